// A screen: one layer of controls read from one interface layout file. It owns its
// controls, its resource script, its alternative control states and the child screens
// registered while it was current, and gives its controls their update, input pass and
// drawing with the screen offset applied. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CBaseGui;
class CResourceManager;

class CInterface
{
public:
    CInterface() = default;
    virtual ~CInterface();
    CInterface(const CInterface&) = delete;
    CInterface& operator=(const CInterface&) = delete;

    // The mouse parallax step, then every control's update with the offset applied.
    void Update(float dt);
    // Moves the controls with the mouse speed within the layout's limits (none: 0, 0);
    // nothing in a frame without time (dt 0 or less).
    void UpdateParallax(float dt);
    void UpdateInput(float dt);
    // Every control that is not a dialog, at its position times its scale plus the offset.
    void Render();
    // The same for a child screen, whose owner is being drawn at `origin`.
    void RenderAt(const engVector& origin);
    // The visible dialogs whose render-over-scene flag equals the argument; by render
    // priority when at least two have one.
    void RenderDialogs(bool overScene);
    void OnCharTyped(int character);
    void OnKeyPressed(int key);
    void SetAlpha(int alpha);
    void SetScale(float value);
    void SetSkin(int skin, int second);

    // Exact names; null when none.
    CBaseGui* FindControl(const std::string& controlName) const;
    CBaseGui* FindControlById(int controlId, int* index = nullptr) const;
    int FindIdByName(const char* controlName) const;
    engVector GetAbsoluteOffset() const;

    // Init and a zero input pass of every control (and of state 1's), once.
    void InitControls();
    void SetState(int state);
    // With destroy: releases and deletes every control, state template and child screen
    // and frees the resource script; the screen stays usable, empty. Without: refreshes.
    void Release(bool destroy);

    int index = -1;
    std::string name;
    std::map<int32_t, CInterface*> childScreens;
    std::vector<CBaseGui*> controls;
    engVector offset;
    CInterface* parentScreen = nullptr;
    bool controlsInitialised = false;
    CResourceManager* resources = nullptr;
    CBaseGui* owner = nullptr;
    std::map<int32_t, std::vector<CBaseGui*>> states;
    int currentState = -1;
    float scale = 1.0f;
    engVector parallaxOffset;
    engVector parallaxVelocity;
    engVector parallaxLimits;
    engVector lastMouse{9999.0f, 9999.0f};

private:
    void DrawControl(CBaseGui* control, const engVector& origin);
};

// True for the three debug buttons that only the cheat mode shows.
bool IsDebugButton(const CBaseGui* control);

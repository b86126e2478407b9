// CTiegel: the crucible, a HUD tool on the control "TiegelButton" of "right_menu" on the
// hidden-object screen. At most one exists (Create/Instance/Destroy). A click on the button picks
// it up, its drag picture follows the cursor, the next press drops it: on a scene object whose
// current state has "iterate_tiegel" it reports that object and hides for the object's
// "sleep_tiegel" seconds; elsewhere the picture flies back to the button. Its pictures come from
// "Data/Scripts/Game/Tiegel.xml"; whether the player has it lives in the current profile's game
// state (ProfileHasTiegel). It draws nothing and tests nothing on its own: the controller steps
// and shows it, the hidden-object game drops it. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class IRunningGame;
class CBaseGui;
class CLayeredMovie;
class CSprite;
class CWorldObject;

class CTiegel
{
public:
    enum : int
    {
        StateIdle = 0,
        StateDragging = 1,
        StateReturning = 2,
    };

    // Makes the single crucible and loads it; true when one exists afterwards. A failed load
    // (no "TiegelButton" under "right_menu", no file, a broken file or a wrong root) is logged
    // and leaves none.
    static bool Create();
    // The crucible that exists now; null when there is none.
    static CTiegel* Instance();
    // Releases and deletes the crucible, if any.
    static void Destroy();

    // The current profile's flag "the player has the crucible"; false without a profile.
    static bool ProfileHasTiegel();
    // Sets or clears that flag; nothing without a profile.
    static void SetProfileHasTiegel(bool value);

    CTiegel(const CTiegel&) = delete;
    CTiegel& operator=(const CTiegel&) = delete;

    // The button's visible and enabled flags.
    void SetButtonVisible(bool value);
    // Shown with alpha 255, or hidden with alpha 0.
    void SetShown(bool value);
    // Reloads the front and drag pictures and the activation effect of skin n (0: the plain
    // names); missing elements keep the old pictures.
    void SetSkin(int skin);
    // The button's click: picks the crucible up when it rests fully visible.
    void StartDrag();
    // The press while dragging: true with the first accepting object under the drag picture in
    // the game's field (then hidden for its "sleep_tiegel"); otherwise the picture flies back.
    bool Drop(CWorldObject** out, IRunningGame* game);
    // Per-frame step; dt in seconds.
    void Update(float dt);
    // Front pass: back picture, hover animation, button, front picture, activation effect.
    void Render();
    // Overlay pass: the drag picture while dragging or returning.
    void RenderDrag();
    // The button's position plus half its size; (0, 0) without a button.
    engVector GetButtonCentre() const;

    CBaseGui* GetButton() const { return m_Button; }
    int GetState() const { return m_State; }
    float GetAlpha() const { return m_Alpha; }
    bool IsShown() const { return m_Shown; }
    float GetSleepTimer() const { return m_SleepTimer; }
    engVector GetDragPosition() const { return m_DragPosition; }
    void SetDragPosition(const engVector& at) { m_DragPosition = at; }
    int GetEmitter() const { return m_Emitter; }
    const std::vector<std::pair<std::string, int>>& GetIterateObjects() const { return m_IterateObjects; }
    CSprite* GetDragSprite() const { return m_DragSprite; }
    // The first object of the running (or mini-window) game's field in a listed state; null
    // when none or no game is played.
    CWorldObject* FindIterateTarget() const;

    // "name,state name2,state": items with fewer than two comma parts are skipped.
    static std::vector<std::pair<std::string, int>> ParseIterateObjects(const std::string& text);

    // One element of the file: its text (a sprite or movie name) and its "x", "y".
    struct TPicture
    {
        bool present = false;
        std::string name;
        engVector offset;
    };
    struct TFileData
    {
        TPicture back;
        TPicture before; // "sprite_before" or "sprite_before_%d"
        TPicture drag;   // "sprite_drag" or "sprite_drag_%d"
        TPicture hover;  // "hover_anim"
    };
    // Parses the file's text for skin n (0: the plain names); false unless it is XML with the
    // root "Tiegel". Missing elements stay absent.
    static bool ParseFile(const char* text, size_t size, int skin, TFileData* out);

private:
    CTiegel() = default;
    ~CTiegel();
    bool Load();
    // Reads the file's pictures for skin n into the members; false without the file or root.
    bool ReadFile(int skin, bool initial);
    void CreateEmitter(const std::string& kind);
    engVector HomePoint() const;
    // The drag position under the cursor (state 1).
    void FollowCursor();
    static void OnHover(uintptr_t source, void* listener);
    static void OnClick(uintptr_t source, void* listener);

    CBaseGui* m_Button = nullptr;
    CSprite* m_BackSprite = nullptr;
    engVector m_BackOffset;
    CSprite* m_BeforeSprite = nullptr;
    engVector m_BeforeOffset;
    CSprite* m_DragSprite = nullptr;
    engVector m_Position;
    bool m_Shown = false;
    engVector m_DragPosition;
    int m_State = StateIdle;
    float m_SleepTimer = 0.0f;
    float m_Alpha = 255.0f;
    CLayeredMovie* m_HoverAnim = nullptr;
    float m_CheckTimer = 0.0f;
    std::vector<std::pair<std::string, int>> m_IterateObjects;
    int m_Emitter = -1;
    bool m_HoverSubscribed = false;
};

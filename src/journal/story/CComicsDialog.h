// CComicsDialog ("comics_dialog"): plays a comic of full-screen page pictures, each shown
// until "button_ok" is clicked or, without that button, for 8 seconds, between fades from
// and to black. Over the hidden-object scene it keeps the game-flow controller's blender
// black while it plays (through the seam below). Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <cstdint>
#include <string>
#include <vector>

class CResourceManager;
class CSprite;

class CComicsDialog : public CXDialog, public CBlackBlender
{
public:
    enum PlayState : int
    {
        kComicIdle = 0,
        kComicPlaying = 1,
        kComicFinishing = 2,
    };
    static constexpr float kPageSeconds = 8.0f;

    CComicsDialog() = default;
    ~CComicsDialog() override;
    CComicsDialog(const CComicsDialog& other);
    CComicsDialog& operator=(const CComicsDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CComicsDialog(*this); }

    void Init() override;
    void OpenDialog() override;
    void UpdateInput(float dt) override;
    void Render() override;
    // While playing: fades to black and closes there; nothing while idle.
    void CloseNow(int result) override;

    // The pages are the sprites that the manager declares under the names, in order (others
    // are skipped); then page 0 and playing. Without a manager nothing changes.
    void SetPages(const std::vector<std::string>& names, CResourceManager* resources);
    void NextPage();

    int PlayStateValue() const { return m_State; }
    int CurrentPage() const { return m_Page; }
    int PageCount() const { return static_cast<int>(m_Pages.size()); }
    float PageTimer() const { return m_PageTimer; }

    // Where the hidden-object scene's game-flow controller keeps its blender alpha; app/
    // installs it. Null (the default, and outside that scene) leaves every alpha alone.
    static float* (*controllerAlpha)();

private:
    static void OnBlenderBlack(uintptr_t source, void* listener);
    static void OnOkClicked(uintptr_t source, void* listener);
    void SetControllerAlpha(float value);

    std::vector<CSprite*> m_Pages; // not owned
    float m_PageTimer = 0.0f;
    CBaseGui* m_OkButton = nullptr;
    int m_State = kComicIdle;
    int m_Page = 0;
};

// CPlayGameConfirmDialog: the main menu's question "continue or start anew"
// ("play_game_confirm_dialog"). Opening shows the thumbnail saved beside the current profile's
// game (the file "screen" in its folder) in "screen_image", and, when the adventure is
// completed, offers "button_restart_ok" in place of "button_new_game" with "button_continue_game"
// disabled. The menu scene handles the buttons. Game thread only.
#pragma once

#include "gui/CXDialog.h"

struct TEngineTexture;
class CSprite;

class CPlayGameConfirmDialog : public CXDialog
{
public:
    CPlayGameConfirmDialog() = default;
    // Releases the thumbnail.
    ~CPlayGameConfirmDialog() override;
    // The copy has no thumbnail of its own until it opens.
    CPlayGameConfirmDialog(const CPlayGameConfirmDialog& other);
    CPlayGameConfirmDialog& operator=(const CPlayGameConfirmDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CPlayGameConfirmDialog(*this); }

    // Keeps the layout size of "screen_image", which the thumbnail is scaled to.
    void Init() override;
    void OpenDialog() override;
    void CloseNow(int result) override;
    // Enter continues the saved game, or, once the adventure is complete, starts it anew.
    CButton* ConfirmButton() override;

    bool HasThumbnail() const { return m_Sprite != nullptr; }

private:
    void LoadThumbnail();
    void ReleaseThumbnail();
    // Shows the buttons for a completed or an open adventure.
    void ArrangeButtons();

    TEngineTexture* m_Texture = nullptr;
    CSprite* m_Sprite = nullptr; // owned
    bool m_OwnsTexture = false;
    int m_ImageWidth = 0;
    int m_ImageHeight = 0;
};

// The main menu's "continue or start anew" question when the player also has a bonus chapter
// ("play_game_confirm_dialog_extra"): the companion profile (the profile's name with ".extra")
// holds the chapter. Opening shows a thumbnail of each game in "screen_image" and
// "screen_image_extra" (the last saved "screen" picture of the profile's folder, else the
// control's "spt_game_finished" or "spt_game_not_started" sprite) and sets the continue, new-game
// and restart buttons by the saved states; the menu scene handles the buttons. It writes nothing
// to the profiles. Game thread only.
#pragma once

#include "gui/CXDialog.h"

#include <string>

struct TEngineTexture;
class CProfile;
class CSprite;

class CPlayGameConfirmDialogExtra : public CXDialog
{
public:
    CPlayGameConfirmDialogExtra() = default;
    // Releases both thumbnails.
    ~CPlayGameConfirmDialogExtra() override;
    // The copy has no thumbnails until it opens.
    CPlayGameConfirmDialogExtra(const CPlayGameConfirmDialogExtra& other);
    CPlayGameConfirmDialogExtra& operator=(const CPlayGameConfirmDialogExtra&) = delete;
    CBaseGui* CreateCopy() const override { return new CPlayGameConfirmDialogExtra(*this); }

    // Keeps the layout sizes of both thumbnail controls, which the pictures are scaled to.
    void Init() override;
    // Stays closed without a current profile or without its companion.
    void OpenDialog() override;
    void CloseNow(int result) override;

    // The file "screen" of the folder as a texture; null when missing, empty, too large or
    // not a picture.
    static TEngineTexture* LoadThumbnail(const std::wstring& profileFolder);
    // A sprite over the whole texture scaled into the control; null without a texture size.
    CSprite* MakeThumbnailSprite(CBaseGui* control, TEngineTexture* texture);
    void FitSprite(CBaseGui* control, CSprite* sprite);
    void ReleaseThumbnails();

    // What each thumbnail shows (tests): 0 nothing, 1 the saved picture, 2 a fixed sprite.
    int ThumbnailKind(int which) const { return m_Thumbs[which].kind; }

private:
    struct TThumbnail
    {
        TEngineTexture* texture = nullptr; // owned
        CSprite* sprite = nullptr;         // owned
        int kind = 0;
        int width = 0; // the control's layout size
        int height = 0;
    };
    // The thumbnail of one game (0 the main game, 1 the bonus chapter).
    void ShowThumbnail(int which, const CProfile* profile);
    TThumbnail m_Thumbs[2];
};

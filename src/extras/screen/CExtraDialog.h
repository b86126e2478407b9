// The extras screen of the main menu: a page per kind of bonus content (bonus chapter,
// wallpapers, concept art, music, scene and mini-game replays, mosaic, objects) behind a row
// of tabs, filled from the current profile's extras. The picture pages show one element at a
// time fitted to the picture's frame and clipped to it; the music page is a track list. Its
// buttons set the wallpaper, save a picture or a track (after their confirmations), start the
// replays and the bonus chapter, and open the pets, shop, collection and achievements.
// When its fade blender reaches black the dialog closes. Game thread only.
#pragma once

#include "extras/screen/CExtraTrackPlayer.h"
#include "extras/screen/ExtraPictureFit.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <string>

class CLayeredMovie;
class CResourceManager;

class CExtraDialog : public CXDialog, public CBlackBlender
{
public:
    CExtraDialog();
    ~CExtraDialog() override;
    CExtraDialog(const CExtraDialog& other);
    CExtraDialog& operator=(const CExtraDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CExtraDialog(*this); }

    void Init() override;
    // Opens on the page of the layout's "marker" (wallpapers for any other text).
    void OpenDialog() override;
    // Hides every page (a playing track stops), closes with result 1, unlocks the menu.
    void CloseNow(int result) override;
    void Render() override;
    void UpdateInput(float dt) override;
    void ReleaseResources() override;
    // Clip the picture child to its frame while it is drawn.
    void OnChildUpdated(CBaseGui* child) override;
    void OnAnimationEnd(CBaseGui* child) override;

    // Called when the dialog closes while the main menu is the scene: unlocks the menu's
    // buttons (app/ installs it; until then nothing).
    static void SetMenuUnlock(void (*unlock)());

    void SwitchPage(int kind);
    void ShowGameplayPage(bool show);
    void ShowWallpapersPage(bool show);
    void ShowConceptArtPage(bool show);
    void ShowMusicPage(bool show);
    void ShowFreeSearchPage(bool show);
    void ShowPuzzlesPage(bool show);
    void ShowMosaicPage(bool show);
    void ShowObjectsPage(bool show);
    void ShowElement(int index);
    void ShowImage(const std::string& spriteName);
    void ShowPrevious();
    void ShowNext();

    void PlayCurrent();
    void StartBonusChapter();
    void RestartBonusChapter();
    void OnSetClicked();
    void OnSaveClicked();
    void SetCurrentAsWallpaper();
    void SaveCurrentConcept();

    void PlayTrack(CBaseGui* button);
    void StopTrack(CBaseGui* button);
    void UpdateMusicProgress();
    void StartPageAnimation();
    void OnSaveTrackClicked(CBaseGui* button);

    CResourceManager* resources = nullptr;
    int currentKind = -1;
    int currentIndex = -1;
    CBaseGui* btnLeft = nullptr;
    CBaseGui* btnRight = nullptr;
    CBaseGui* btnSet = nullptr;
    CBaseGui* btnSave = nullptr;
    CBaseGui* btnPlayGameplay = nullptr;
    CBaseGui* btnPlayGameplay2 = nullptr;
    CBaseGui* btnPlayFreeSearch = nullptr;
    CBaseGui* btnPlayPuzzle = nullptr;
    CBaseGui* btnPlayMosaic = nullptr;
    CBaseGui* wallpapersCount = nullptr;
    CBaseGui* conceptCount = nullptr;
    CBaseGui* mosaicCount = nullptr;
    CBaseGui* objectsCount = nullptr;
    CBaseGui* image = nullptr;
    // The picture's layout rectangle at its home position.
    TExtraFrame imageFrame;
    // The music page's panels, playing track and remembered save button.
    CExtraTrackPlayer music;
    CLayeredMovie* pageMovie = nullptr;

private:
    CExtraTrackPlayer::TClicks MusicClicks();
    void ReleasePageMovie();
    // The movie of that name as the page movie at the position, advanced once.
    void StartPageMovie(const std::string& movieName, const std::string* x, const std::string* y);
    // The common steps of the picture pages: the group's picture or first element.
    void FillPicturePage(int kind, bool sort);
    void ShowTitle(const char* title, bool show);
    void SetTabChecked(const char* tab);
    void DrawElements();
    void StartReplay(int kind, int position);
};

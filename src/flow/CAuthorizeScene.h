// The main-menu scene (scene type 1). Its first creation after start-up shows the slides of
// the branding folder and then the first movie before the menu; later creations go straight
// to the menu. The menu binds the buttons of GUI screen 1 and its dialogs (exit, settings,
// profiles, the play confirmations, the difficulty offer and the custom difficulty) and
// leaves for the game through a fade to black: a handler stores a pending action, the menu
// blender fades to black, and its black event runs the action (play: the new-game movie or
// the hidden-object scene; help, extras, achievements, history: their dialogs; the extras
// content). The play, difficulty and profile paths are in CAuthorizeScene_Play.cpp.
// Game thread only.
#pragma once

#include "media/CBlackBlender.h"
#include "hud/dialogs/TCustomDifficulty.h"
#include "scenes/CBaseScene.h"

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CBaseGui;
class CLayeredMovie;
class CProfile;
class CSprite;
class CToolTip;

class CAuthorizeScene : public CBaseScene, public CBlackBlender
{
public:
    CAuthorizeScene() = default;
    ~CAuthorizeScene() override;

    // False when the scene's resource script fails. A current extras companion whose owner
    // is missing gives way to another profile (the first one that is not a companion).
    bool Create(const char* resPath) override;
    void Update(float dt) override;
    void RenderBack() override;
    void RenderFront() override;
    void RenderLast() override;
    // The base's release, then the slides with their textures.
    void Release() override;

    // The menu phase.
    void ShowSkipButtons(bool show);
    void BindMenuButtons();
    void StartMenuMusic();
    // Ends the new-game movie and requests the hidden-object scene; the menu stays black.
    void FinishNewGameMovie();
    // The menu blender reached black: runs m_PendingAction (which keeps its value).
    void RunPendingAction();
    void OnSkipClicked();
    void OnSkipToContinueClicked();
    void OnHelpClicked();
    void OnExtraClicked();
    void OnAchievementsClicked();
    void OnHistoryClicked();
    void OpenHelp();
    void OpenAchievements();
    void OpenComics();
    // Escape: a playing movie is skipped as by "ButtonSkip"; false when none plays.
    bool SkipMovie();
    // Escape in the new game's opening movie: one step back, to the menu, without the game; false
    // when it does not play.
    bool LeaveNewGameMovie();
    // The clock of the menu's movie while one plays, in seconds; -1 while none does.
    float MovieClock() const;
    // Shows the menu tool tip beside the mouse while it is over its button and no dialog
    // is open; hides it otherwise.
    void UpdateToolTip();
    // The Play button's description for the profile: "tip_play_desc_" and its location's name
    // in small letters, where the table has that token; else "tip_play_desc" (a new game's).
    static std::wstring PlayTipText(const CProfile* profile);

    // The slide show: every file matching the pattern ("folder/*.*"), in name order, that
    // opens as a texture; a missing folder gives none.
    void LoadSlides(const char* pattern);
    void LoadSlideImages(const std::vector<std::string>& paths);
    // "Data/Scripts/Game/History.xml" (root "History") into m_HistoryPages; false, the
    // pages untouched, when it is missing or malformed.
    bool LoadHistory();

    // The play paths (CAuthorizeScene_Play.cpp).
    // Without a profile it asks for one (the new-profile dialog) and plays once it is made.
    void OnPlayClicked();
    void CastPlay();
    void RestartAndCastPlay();
    void RestartAndCastPlayExtra();
    void CastPlayExtraContent();
    // The developer key F9 (cheat mode, no dialog open): the current profile's game starts in
    // its location's scene editor, with no difficulty offer and no movie. Nothing (a log line)
    // without a profile or while the menu leaves already.
    void CastPlaySceneEditor();
    void OnNewGameClicked();
    void OnContinueClicked();
    void OnCancelClicked();
    void OnNewGameExtraButton();
    void OnContinueExtraClicked();
    void OnQueryConfirmed();
    // The difficulty.
    void ShowDifficultyOffer();
    void ApplyDifficultyChoice(int32_t choice);
    void ApplyDifficultyAndPlay(bool relaxOff);
    // Easy, normal, hard (choice 0, 1, 2) from the clicked control of "offer_dialog".
    void OnDifficultyClicked(CBaseGui* clicked, int32_t choice);
    void OnCustomDifficultyClicked(CBaseGui* clicked);
    void OnOfferOk();
    void OnOfferClosed();
    void OnCustomDifficultyClosed();
    // Writes the preset of the choice (0 easy, 1 normal, 2 hard, 3 the custom words) into
    // the profile's settings.
    void WriteDifficultyPreset(CProfile* profile, int32_t choice) const;
    // The profiles.
    void ShowProfileWelcome();
    void OnProfileDialogClosed();
    // A name that a profile already has is refused: the dialog stays open.
    void OnNewProfileOk();
    void OnCorruptedProfileClosed();
    // Merges the owner's extras companion into the owner and saves the owner's game.
    void SyncExtrasIntoProfile(CProfile* owner);
    // Opens "new_profile_dialog" with the default name in its active field; false without it.
    bool OpenNewProfileDialog();

    bool m_DifficultyPending = false;
    CBaseGui* m_OfferDialog = nullptr; // "offer_dialog" of screen 1
    std::vector<std::string> m_HistoryPages;
    CLayeredMovie* m_Movie = nullptr; // one reference held
    bool m_SkipRequested = false;
    bool m_MoviePlaying = false;
    CBaseGui* m_SkipButton = nullptr;           // "ButtonSkip"
    CBaseGui* m_SkipToContinueButton = nullptr; // "ButtonSkipToContinue"
    bool m_HideMenu = false;
    float m_SlideAlpha = 255.0f;
    float m_SkipDelay = 0.0f;
    bool m_SkipShown = false;
    int32_t m_DifficultyChoice = 0; // 0 easy, 1 normal, 2 hard, 3 custom
    TCustomDifficulty m_CustomDifficulty;
    bool m_NewGameExtra = false;
    int32_t m_Phase = 2;          // 0 slide show, 1 first movie, 2 menu
    int32_t m_PendingAction = -1; // what the blender's black event starts (RunPendingAction)
    int32_t m_SlideState = 1;     // 1 start, 2 showing, 4 done
    float m_SlideHold = 0.0f;
    std::list<CSprite*> m_Slides; // owned, with their textures
    int32_t m_SlideStep = 0;      // 0 fading in, 1 fading out, 2 holding
    // Play was clicked without a profile: the profile made by the new-profile dialog plays.
    bool m_PlayAfterNewProfile = false;
    CToolTip* m_ToolTip = nullptr;      // "menu_tool_tip" of screen 1
    CBaseGui* m_ToolTipOwner = nullptr; // the button it describes

private:
    CSprite* m_BlackQuad = nullptr; // owned; untextured, the design screen's size
    void UpdateSlides();
    void UpdateFirstMovie(float dt);
    void UpdateMenu(float dt);
    void EndFirstMovie();
    // The menu's first dialogs after the intro: a broken profile's, else the new profile's.
    void OpenStartDialogs();
    // The profiles folder that start-up could not write into, named by its dialog.
    void TellUnwritableFolder();
    void ReleaseSlides();
    // Toward black, the pending action, the menu buttons disabled (or not).
    void StartPendingAction(int32_t action, bool lockButtons);
};

// The twelve menu buttons of screen 1, in order.
extern const char* const MenuButtonNames[12];
// Enables (lock false) or disables every menu button that exists.
void LockMenuButtons(bool lock);
// Play without saving ("FreePlay", the extras replays); nothing for null.
void CastPlayWithoutSaving(CAuthorizeScene* scene);
void CastPlayExtraContentFromScene(CAuthorizeScene* scene);
// Screen 1's control of that name; null when none.
CBaseGui* FindMenuControl(const char* name);

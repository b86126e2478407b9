// The dialog base: a control whose children live in its own child screen, with a small
// open and close state machine (optional scale or fade effects, a pause before closing),
// a place on the GUI manager's modal list while shown, OK and Cancel children wired to
// closing, close-on-click outside, a full-screen blackout drawn under it, particle
// emitters, and sounds and music switched while it is open. It sends control event 7 on
// opening and 8 (true result) or 9 (false result), then 10, on closing. Game thread only.
#pragma once

#include "gui/CBaseGui.h"

#include <string>
#include <vector>

class CButton;
class CSprite;

// What a dialog tells the layers above the GUI; app/ installs them at start-up. Until then,
// and for a null entry, nothing is told and the scene counts as ready.
struct TDialogHooks
{
    void (*setCursor)(int index) = nullptr;    // the cursor table's current cursor (-1 none)
    bool (*sceneReady)() = nullptr;            // false while a hidden-object scene is made
    void (*dialogOpened)(const std::string& uniqueName) = nullptr; // for the tutorial
    void (*dialogClosed)(const std::string& uniqueName) = nullptr;
    void (*objectEvent)(int kind, const std::string& name) = nullptr; // world objects
};

// A rectangle in whole units: position and size.
struct TDialogRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class CXDialog : public CBaseGui
{
public:
    enum DialogState : int
    {
        kOpening = 0,
        kOpen = 1,
        kClosing = 2,
        kClosed = 3,
        kPauseBeforeClose = 4,
    };

    CXDialog();
    // Destroys the emitters, the blackout sprite and the arrow animation.
    ~CXDialog() override;
    // The copy has its own blackout sprite, emitters of the same kind and arrow animation;
    // no played channels and no subscriptions.
    CXDialog(const CXDialog& other);
    CXDialog& operator=(const CXDialog&) = delete;

    static void SetHooks(const TDialogHooks& hooks);

    // Reads the dialog keys; a dialog left visible and enabled by the layout starts open
    // and goes on the modal list.
    void Init() override;
    void Update(float dt) override;
    void UpdateInput(float dt) override;
    void Render() override;
    // A typed Enter that a text field being edited takes is not the dialog's (see OnKeyPressed).
    void OnCharTyped(int character) override;
    // Enter on a fully open dialog presses its confirming button (the OK child, else the child
    // "button_ok", else "button_close") as a click would, unless a text field of it was being
    // edited, which takes the Enter itself.
    void OnKeyPressed(int key) override;
    // That button while it is shown and enabled; null otherwise. A dialog whose confirming
    // button has another name names it here.
    virtual CButton* ConfirmButton();
    CBaseGui* CreateCopy() const override { return new CXDialog(*this); }
    // "dialog": its state (DialogState).
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    // Nothing while hidden and disabled or pausing; with usePause the parameter
    // "pause_before_closing" (seconds) delays the close.
    virtual void CloseDialog(int result, bool usePause);
    // Closes with the result (0 or 1): with a close effect it runs until the effect ends;
    // after a pause the close goes on with the same result.
    virtual void CloseNow(int result);
    // OpenDialog; the text is for dialogs that show one.
    virtual bool OpenWithText(const std::string& text);
    // Starts opening unless already opening or open (or a lone sub-sub-location dialog is
    // the only modal one).
    virtual void OpenDialog();
    // Popups stay off the modal list.
    virtual bool IsPopupDialog() const { return false; }
    // The point against the background child's size at the dialog's position plus the
    // child screen's offset, edges included; false without a background child.
    virtual bool ContainsPoint(const engVector* point);
    virtual bool UsesOpenSound() const { return true; }
    // A copy under the new name into *out (made here when *out is null) with its own
    // blackout sprite and cloned children.
    virtual void CloneDialog(const char* newName, CXDialog** out);
    virtual bool IsFadeToBlackscreen() const { return fadeToBlackscreen; }
    // The rectangle of the first background child (type 0); out untouched without one.
    virtual void GetContentRect(TDialogRect* out);

    // Off the modal list, hidden, then the close events.
    void FinishClose();
    // Draws the blackout once per frame (derived dialogs may call it early).
    void RenderBlackout();
    bool IsFullyOpen() const;
    CBaseGui* GetOkControl() { return GetChildById(okId); }
    void OnOkClicked();
    void OnCancelClicked();

    int state = kClosed;
    int savedState = kPauseBeforeClose;
    int okId = -1;
    int cancelId = -1;
    bool fadeToBlackscreen = true;
    int openEffect = 0;
    bool openAlphaOnly = false;
    bool openOversize = false;
    int closeEffect = 0;
    bool closeAlphaOnly = false;
    float scalePercent = 100.0f;
    float effectAlpha = 255.0f;
    engVector zoomOrigin;
    bool closeResult = false;
    std::vector<int> emitters;
    engVector lastPosition;
    float emitterAlpha = 0.0f;
    float emitterTimer = 0.0f;
    float emitterRunTime = 0.0f;
    engVector particleOffset;
    bool closeOnClick = false;
    bool closeOnClickCursor = false;
    bool mouseOver = false;
    int arrowAnimation = -1;
    std::string dataFile;
    std::string openSound;
    std::string closeSound;
    std::string backMusic;
    std::string previousMusic;
    std::string pauseSounds;
    std::string playSounds;
    std::vector<int> playedChannels;
    CSprite* blackoutSprite = nullptr; // owned
    bool blackoutDrawn = false;
    int blackoutAlpha = 128;
    float pauseBeforeClosing = 0.0f;
    // The result of the close that a pause holds back.
    int pausedResult = 1;
    // The frame's Enter went to a text field being edited.
    bool enterTyped = false;
    // The emitters' particle kind, so that copies make their own.
    std::string particleKind;
    // The open side of "back_music", "pause_sounds" and "play_sounds" is in effect.
    bool soundsSwitched = false;

private:
    void Opened();
    // The clean-up of every close: the children's content, FinishClose, the close sound,
    // the music back, paused sounds resumed, looping channels stopped.
    void CloseImmediately();
    CGuiManager& Manager();
};

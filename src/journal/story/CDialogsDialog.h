// CDialogsDialog: plays one conversation file at a time ("dialog_dialogs" before and after
// games, "dialog_dialogs_obj" for scene objects): portraits, timed pictures, particles,
// animations and scripted movies with one localised line at a time, fades to black at the
// start, between lines and at the end, and optional OK and skip buttons. It hands the
// screen back through ScreenBlackAlpha and ConversationEnded (shell/ScreenBlack.h) and
// always closes with its close events, also for a missing or broken file. Game thread only.
#pragma once

#include "data/TImage.h"
#include "data/TPersDialogs.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CButton;
class CLayeredMovie;
class CResourceManager;
class CSprite;

class CDialogsDialog : public CXDialog, public CBlackBlender
{
public:
    enum ConversationStateValue : int
    {
        kIdle = 0,
        kLineShown = 1,
        kAdvanceRequested = 3,
        kAllLinesDone = 4,
        kClosingConversation = 5,
        kBlackBetweenLines = 6,
    };

    // One element of a conversation with what playing it holds.
    struct TElement
    {
        TImage image;
        CSprite* sprite = nullptr;       // from the file's resource script; not owned
        int emitter = -1;                // particle emitter handle
        int animation = -1;              // animation instance id
        CLayeredMovie* movie = nullptr;  // one reference held
        float clock = 0.0f;              // seconds since the element's clock started
        float alpha = 0.0f;              // the fading alpha of a timed picture
        bool started = false;            // a conversation particle's emitter was started
    };

    CDialogsDialog();
    // Stops the sounds and releases the elements of a conversation still playing; sends no
    // close event.
    ~CDialogsDialog() override;
    // A copy of the layout settings; it plays nothing.
    CDialogsDialog(const CDialogsDialog& other);
    CDialogsDialog& operator=(const CDialogsDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CDialogsDialog(*this); }

    void Init() override;
    void Render() override;
    void UpdateInput(float dt) override;
    // Ends the conversation: at once when the last dialog has "no_black_blender", else
    // after the fade to black. Nothing while already closing.
    void CloseNow(int result) override;
    bool UsesOpenSound() const override { return false; }
    // Enter goes on to the next line as the skip button does while that shows; else it takes
    // the OK button, which ends the conversation.
    CButton* ConfirmButton() override;
    // SetDialogPath(text) and StartDialog(false).
    bool OpenWithText(const std::string& path) override;
    // "conversation": "open=0|1 dialog=D line=L state=S time=MS left=MS", the line's time and
    // the time it has left in milliseconds of game time.
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    virtual void RenderElements();
    // The conversation elements; with all also the static ones and the record's lists.
    virtual void ReleaseElements(bool all);

    void SetDialogPath(const std::string& path) { m_Path = path; }
    const std::string& GetDialogPath() const { return m_Path; }
    // Opens the dialog and plays the stored file; immediate skips the fade to black first.
    void StartDialog(bool immediate);
    bool LastDialogHasNoBlackBlender() const;
    // A shown OK or skip button is hovered or pressed, or a static movie's own step button is.
    bool IsPointerOverButton();

    int ConversationState() const { return m_State; }
    int CurrentDialog() const { return m_DialogIndex; }
    int CurrentLine() const { return m_LineIndex; }
    float LineTimer() const { return m_LineTimer; }
    float BlackBetweenLines() const { return m_BlackAlpha; }
    const TPersDialogs& Record() const { return m_Record; }
    const std::vector<TElement>& ConversationPictures() const { return m_Pictures; }
    const std::vector<TElement>& StaticPictures() const { return m_StaticPictures; }
    const std::vector<TElement>& StaticMovies() const { return m_StaticMovies; }
    // The conversation picture's alpha as it is drawn now; -1 while it is not drawn.
    int PictureDrawAlpha(const TElement& element) const;

    // Set just before a start: this start begins without the dialog's own fade from black.
    bool ownFadeIn = true;

private:
    enum ElementKind : int
    {
        kStaticPicture,
        kStaticParticle,
        kStaticAnimation,
        kPicture,
        kParticle,
        kAnimation,
        kMovie,
        kStaticMovie,
    };

    static void OnBlenderBlack(uintptr_t source, void* listener);
    static void OnSkipClicked(uintptr_t source, void* listener);

    bool ReadFile();
    void BeginPlayback();
    void BuildCurrentDialog();
    void ShowCurrentLine();
    void Advance();
    void ShowButtons(int mode);
    void HideButtons();
    void EndConversation(int result);
    void StopChannels();
    bool SkipClickedOutsideButton();
    void UpdateTimedPictures(float dt);
    void DrawElement(TElement& element, int kind);
    // Draws a child of the dialog's screen where the screen draws it.
    void RenderChildAgain(CBaseGui* child);
    static void ReleaseList(std::vector<TElement>& list);

    int m_State = kIdle;
    int m_StartCount = 0;
    bool m_WaitingForBlack = false;
    int m_ClosingResult = 0; // the result of a close that fades to black first
    TPersDialogs m_Record;
    std::string m_Path;
    CBaseGui* m_AllText = nullptr;
    CBaseGui* m_PersText = nullptr;
    CButton* m_OkButton = nullptr;
    CButton* m_SkipButton = nullptr;
    int m_DialogIndex = -1;
    int m_LineIndex = 0;
    std::vector<TElement> m_Pictures;
    std::vector<TElement> m_Particles;
    std::vector<TElement> m_Animations;
    std::vector<TElement> m_Movies;
    std::vector<TElement> m_StaticPictures;
    std::vector<TElement> m_StaticParticles;
    std::vector<TElement> m_StaticAnimations;
    std::vector<TElement> m_StaticMovies;
    int m_StaticSoundChannel = 0;
    int m_DialogSoundChannel = 0;
    int m_LineSoundChannel = 0;
    std::unique_ptr<CResourceManager> m_Resources;
    float m_LineTimer = 0.0f;
    float m_BlackAlpha = 0.0f;
    bool m_NoBlackBetweenLines = false;
    float m_ButtonDelay = 0.0f;
    bool m_ClickAnywhere = false;
    bool m_SkipClicked = false;
    std::multimap<int, std::pair<TElement*, int>> m_DrawOrder;
};

/*
 * Plays a conversation from a record file: parts made of timed text lines, over static elements
 * and elements of the current part. StartDialog reads the record and normally fades to black; the
 * blender's "black" event then reaches BeginPlayback through EndConversation. From there
 * UpdateInput drives m_State: a line runs out, the screen may darken, Advance moves the indices
 * and BuildCurrentDialog refills the part's elements. CloseNow fades out, and the next "black"
 * lets EndConversation close and release. Both fades share that one event, told apart by
 * m_WaitingForBlack and m_State.
 */
#include "journal/story/CDialogsDialog.h"
#include "gui/CGuiManager.h"
#include "journal/story/StoryReport.h"

#include "scenes/IWorldObjectHost.h"
#include "profiles/CProfileManager.h"
#include "gui/CButton.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/IMovieGameLink.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/ScreenBlack.h"
#include "shell/ShellFlags.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/EngineRef.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{
constexpr float kFadeSpeed = 300.0f;
constexpr float kQuickFadeSpeed = 10000.0f;
// m_ButtonDelay takes this value once the buttons have been shown, which switches off the delay
// check in UpdateInput until BeginPlayback sets it back to 0.
constexpr float kButtonsShown = 10000.0f;

bool HasProfile()
{
    return g_ProfileManager.GetCurrentProfile() != nullptr;
}

// Returns the channel, or 0 for an empty name or a sound that did not start, so 0 can stand for
// "nothing to stop" in the channel fields.
int PlaySound(const std::string& name)
{
    if (name.empty())
        return 0;
    const int channel = g_SoundManager.Play(name, false);
    return channel > 0 ? channel : 0;
}

// Takes the field itself and zeroes it, so a second stop does not hit a channel number that may
// belong to another sound by then.
void StopChannel(int& channel)
{
    if (channel > 0)
        g_SoundManager.Stop(static_cast<uint32_t>(channel));
    channel = 0;
}

// A layout may lack a control, so null is accepted; visible and enabled change together, so a
// hidden button is also disabled.
void Show(CBaseGui* control, bool on)
{
    if (!control)
        return;
    control->SetVisible(on);
    control->SetEnabled(on);
}

// Puts the alpha in the top byte over white: 128 gives 0x80FFFFFF. The mask would turn 256 into 0,
// so callers keep to 0 to 255, as PictureDrawAlpha does.
uint32_t WhiteWithAlpha(int alpha)
{
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
}
} // namespace

CDialogsDialog::CDialogsDialog() = default;

// Elements, channels, record and control pointers start at their defaults in the copy. Sharing
// them would let two dialogs release the same emitters and movies; the copy's own Init finds its
// controls.
CDialogsDialog::CDialogsDialog(const CDialogsDialog& other) : CXDialog(other), CBlackBlender() {}

CDialogsDialog::~CDialogsDialog()
{
    // Unsubscribed first, so that no event reaches the dialog while its elements are being
    // released.
    g_EventDispatcher.RemoveListener(this);
    ReleaseElements(true);
    StopChannels();
}

void CDialogsDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    m_AllText = FindChild("all_text");
    m_PersText = FindChild("pers_text");
    m_OkButton = dynamic_cast<CButton*>(FindChild("button_ok"));
    m_SkipButton = dynamic_cast<CButton*>(FindChild("button_skip_to_next"));
    // Sources are compared as addresses, and a base class can lie at a different address than the
    // whole object. Hence the casts to the blender here and to CBaseGui for the button below.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK,
                                reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)), this, OnBlenderBlack,
                                false);
    if (m_SkipButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED,
                                    reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(m_SkipButton)), this,
                                    OnSkipClicked, false);
}

// The result says only that a start was made: a file that cannot be read is logged and ends the
// conversation inside StartDialog.
bool CDialogsDialog::OpenWithText(const std::string& path)
{
    SetDialogPath(path);
    StartDialog(false);
    return true;
}

// Gives the length of the current line and the time left in milliseconds: a timer of 1.25 is
// reported as left=1250. The length is 0 when the indices point at no line, as after the end, when
// m_DialogIndex is -1.
bool CDialogsDialog::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "conversation")
        return CXDialog::ReportForTests(question, argument, report);
    const auto& parts = m_Record.Dialogs;
    int time = 0;
    if (m_DialogIndex >= 0 && m_DialogIndex < static_cast<int>(parts.size()) && m_LineIndex >= 0 &&
        m_LineIndex < static_cast<int>(parts[static_cast<size_t>(m_DialogIndex)].Conversations.size()))
        time = parts[static_cast<size_t>(m_DialogIndex)].Conversations[static_cast<size_t>(m_LineIndex)].time * 1000;
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "open=%d dialog=%d line=%d state=%d time=%d left=%ld", IsVisible(true) ? 1 : 0,
                  m_DialogIndex, m_LineIndex, m_State, time, std::lround(m_LineTimer * 1000.0f));
    report.words = buffer;
    return true;
}

void CDialogsDialog::OnBlenderBlack(uintptr_t, void* listener)
{
    auto* dialog = static_cast<CDialogsDialog*>(listener);
    // The fade-in of a start sends "black" at once too; only a waiting start or a close acts.
    if (dialog->m_WaitingForBlack)
        dialog->EndConversation(0);
    else if (dialog->m_State == kClosingConversation)
        dialog->EndConversation(dialog->m_ClosingResult);
}

// Advances at once, without the black between lines; black already drawn fades away afterwards.
// Clicks while idle, closing or out of lines are ignored, so they cannot disturb a close.
void CDialogsDialog::OnSkipClicked(uintptr_t, void* listener)
{
    auto* dialog = static_cast<CDialogsDialog*>(listener);
    const int state = dialog->m_State;
    if (state == kLineShown || state == kAdvanceRequested || state == kBlackBetweenLines)
        dialog->Advance();
}

// Starting and reading.

void CDialogsDialog::StartDialog(bool immediate)
{
    // EndConversation compares this count before and after its close events to notice that a
    // handler has started another conversation.
    ++m_StartCount;
    OpenDialog();
    // Also empties the parts and static lists of the record, so nothing of an earlier conversation
    // is left when the file is read.
    ReleaseElements(true);
    MovieGameLink().HideAllNotifications();
    Show(m_AllText, false);
    Show(m_PersText, false);
    HideButtons();
    m_SkipClicked = false;

    IWorldObjectHost& host = WorldObjectHost();
    if (IRunningGame* game = host.CurrentGame())
        host.FadeOutHints(game);
    if (IRunningGame* game = host.MiniWindowGame())
        host.FadeOutHints(game);

    if (!ReadFile())
    {
        EndConversation(0);
        return;
    }
    // Only the first part is checked, because playback begins on its first line; a later part
    // without lines is stepped over by ShowCurrentLine and Advance.
    if (m_Record.Dialogs.empty() || m_Record.Dialogs.front().Conversations.empty())
    {
        EngineLog("CDialogsDialog: conversation file '%s' has no lines", m_Path.c_str());
        EndConversation(0);
        return;
    }
    // Static and line sounds need a current profile; the part's own sound in ShowCurrentLine does
    // not.
    if (HasProfile())
        for (const std::string& sound : m_Record.Static_Sound)
        {
            const int channel = PlaySound(sound);
            if (channel)
                m_StaticSoundChannel = channel;
        }
    if (immediate || m_Record.Dialogs.front().no_black_start)
    {
        BeginPlayback();
        // A frame of zero length: no timer moves, but with a delay_skip of 0 the buttons appear
        // right away instead of one frame later.
        UpdateInput(0.0f);
        return;
    }
    const float speed = kFadeSpeed;
    CBlackBlender::Start(false, false, false, &speed);
    // Until "black" arrives the state is not yet kLineShown, so no line time runs; the event makes
    // EndConversation call BeginPlayback.
    m_WaitingForBlack = true;
    g_SoundManager.Play("pers_dialog_active", false);
}

bool CDialogsDialog::ReadFile()
{
    if (m_Path.empty())
    {
        EngineLog("CDialogsDialog: no conversation file to play");
        return false;
    }
    if (!LoadRecordFile(m_Path.c_str(), nullptr, &m_Record))
    {
        EngineLog("CDialogsDialog: cannot read conversation file '%s'", m_Path.c_str());
        return false;
    }
    return true;
}

void CDialogsDialog::BeginPlayback()
{
    // Has to exist before BuildCurrentDialog, which takes the sprites of the lines from it.
    m_Resources = std::make_unique<CResourceManager>(m_Record.Resources.c_str());
    m_ButtonDelay = 0.0f;
    // Set before the build, because ShowCurrentLine may replace it, for example with
    // kAdvanceRequested.
    m_State = kLineShown;
    m_DialogIndex = 0;
    m_LineIndex = 0;
    BuildCurrentDialog();

    for (const TImage& image : m_Record.Static_Images)
    {
        TElement element;
        element.image = image;
        element.sprite = m_Resources->ObtainSprite(image.sprite.c_str());
        if (element.sprite)
            m_StaticPictures.push_back(element);
        else
            EngineLog("CDialogsDialog: sprite '%s' is not declared in '%s'", image.sprite.c_str(),
                      m_Record.Resources.c_str());
    }
    for (const TImage& image : m_Record.Static_Particles)
    {
        TElement element;
        element.image = image;
        element.emitter = g_ParticleManager.CreateEmitter(image.sprite.c_str());
        if (element.emitter != -1)
            m_StaticParticles.push_back(element);
        else
            EngineLog("CDialogsDialog: particle kind '%s' is not declared", image.sprite.c_str());
    }
    for (const TImage& image : m_Record.Static_Animations)
    {
        TElement element;
        element.image = image;
        element.animation = g_AnimationManager.Create(image.sprite.c_str());
        if (element.animation != -1)
        {
            g_AnimationManager.Play(element.animation, true, false, false);
            m_StaticAnimations.push_back(element);
        }
        else
        {
            EngineLog("CDialogsDialog: animation '%s' is not declared", image.sprite.c_str());
        }
    }
    ReleaseList(m_StaticMovies);
    for (const TImage& image : m_Record.Static_Movies)
    {
        TElement element;
        element.image = image;
        element.movie = g_MovieManager.CreateMovie(image.sprite.c_str());
        if (!element.movie)
            EngineLog("CDialogsDialog: movie '%s' is not declared", image.sprite.c_str());
        // Kept even without a movie, so that the size check in UpdateInput counts the declared
        // movies; users of the list therefore test the pointer.
        m_StaticMovies.push_back(element);
    }

    const bool firstNoBlack = !m_Record.Dialogs.empty() && m_Record.Dialogs.front().no_black_start;
    if (firstNoBlack)
    {
        const float speed = kQuickFadeSpeed;
        CBlackBlender::Start(true, true, true, &speed);
    }
    else if (ownFadeIn)
    {
        const float speed = kFadeSpeed;
        CBlackBlender::Start(true, false, false, &speed);
    }
    // Skipping the fade-in holds for one start only: whoever cleared ownFadeIn has to clear it
    // again for the next conversation.
    ownFadeIn = true;
}

// Lines.

void CDialogsDialog::BuildCurrentDialog()
{
    // Builds the elements of every line in the part, not only of the current one, then shows the
    // current line. Advance calls it for each new line, so clocks, fades and line sounds of the
    // part begin again with each line.
    m_NoBlackBetweenLines = false;
    ReleaseElements(false);
    const int count = static_cast<int>(m_Record.Dialogs.size());
    if (m_DialogIndex >= count)
    {
        m_State = kAllLinesDone;
        return;
    }
    if (m_DialogIndex < 0)
        return;
    const TPersDialog& dialog = m_Record.Dialogs[static_cast<size_t>(m_DialogIndex)];
    // The last part has no black between its lines: with 3 parts this is true at index 2 whatever
    // its own flag says.
    m_NoBlackBetweenLines = dialog.no_black_blender || m_DialogIndex == count - 1;
    for (const TConversation& line : dialog.Conversations)
    {
        if (!line.image.sprite.empty())
        {
            TElement element;
            element.image = line.image;
            element.sprite = m_Resources ? m_Resources->ObtainSprite(line.image.sprite.c_str()) : nullptr;
            if (element.sprite)
                m_Pictures.push_back(element);
            else
                EngineLog("CDialogsDialog: sprite '%s' is not declared in '%s'", line.image.sprite.c_str(),
                          m_Record.Resources.c_str());
        }
        for (const TImage& image : line.Images)
        {
            TElement element;
            element.image = image;
            element.sprite = m_Resources ? m_Resources->ObtainSprite(image.sprite.c_str()) : nullptr;
            if (!element.sprite)
            {
                EngineLog("CDialogsDialog: sprite '%s' is not declared in '%s'", image.sprite.c_str(),
                          m_Record.Resources.c_str());
                continue;
            }
            // Started on the element's own copy of the image, which is the one that UpdateInput
            // updates and ReleaseList stops.
            element.image.sound.Start();
            m_Pictures.push_back(element);
        }
        for (const TImage& image : line.Particles)
        {
            // No emitter is asked for here: DrawElement creates it on the first draw, and
            // UpdateInput starts it once the clock has passed start_time.
            TElement element;
            element.image = image;
            m_Particles.push_back(element);
        }
        for (const TImage& image : line.Animations)
        {
            TElement element;
            element.image = image;
            element.animation = g_AnimationManager.Create(image.sprite.c_str());
            if (element.animation == -1)
                EngineLog("CDialogsDialog: animation '%s' is not declared", image.sprite.c_str());
            else
                g_AnimationManager.Play(element.animation, true, false, false);
            m_Animations.push_back(element);
        }
        for (const TImage& image : line.Movies)
        {
            TElement element;
            element.image = image;
            element.movie = g_MovieManager.CreateMovie(image.sprite.c_str());
            if (!element.movie)
                EngineLog("CDialogsDialog: movie '%s' is not declared", image.sprite.c_str());
            m_Movies.push_back(element);
        }
        if (HasProfile() && !line.sound.empty())
        {
            const int channel = PlaySound(line.sound);
            if (channel)
                m_LineSoundChannel = channel;
        }
    }
    ShowCurrentLine();
}

void CDialogsDialog::ShowCurrentLine()
{
    if (m_DialogIndex < 0)
        return;
    if (m_DialogIndex >= static_cast<int>(m_Record.Dialogs.size()))
    {
        // Reached when Advance has stepped past the last part; the texts are emptied before the
        // close so that the last line does not stay visible during the fade.
        m_State = kAllLinesDone;
        for (CBaseGui* text : {m_AllText, m_PersText})
            if (text)
            {
                text->SetText(std::wstring());
                Show(text, false);
            }
        CloseNow(1);
        return;
    }
    const TPersDialog& dialog = m_Record.Dialogs[static_cast<size_t>(m_DialogIndex)];
    // Runs for every line, so the part's sound starts from the beginning with each of its lines.
    StopChannel(m_DialogSoundChannel);
    m_DialogSoundChannel = PlaySound(dialog.sound);
    if (m_LineIndex >= static_cast<int>(dialog.Conversations.size()))
    {
        // A part without lines has nothing to time, so the next frame's Advance moves on to the
        // following part.
        m_State = kAdvanceRequested;
        return;
    }
    const TConversation& line = dialog.Conversations[static_cast<size_t>(m_LineIndex)];
    if (StoryReportWanted())
        std::fprintf(stderr, "conversation_report file=%s dialog=%d line=%d\n", m_Path.c_str(), m_DialogIndex,
                     m_LineIndex);
    // Every line lasts its time, with or without text controls.
    m_LineTimer = static_cast<float>(line.time);
    if (!m_AllText || !m_PersText)
        return;
    Show(m_AllText, line.type == 1);
    Show(m_PersText, line.type == 0);
    for (CBaseGui* text : {m_AllText, m_PersText})
    {
        text->SetText(std::wstring());
        text->SetTextOption(line.align);
    }
    // Type 1 speaks through all_text and type 0 through pers_text; any other type shows no text
    // but still lasts its time.
    CBaseGui* target = line.type == 1 ? m_AllText : line.type == 0 ? m_PersText : nullptr;
    if (!target)
        return;
    target->SetText(g_LocalizationTable.GetText(line.speech.c_str()));
    target->MoveTo(line.talk_pos.x, line.talk_pos.y);
}

void CDialogsDialog::Advance()
{
    const int count = static_cast<int>(m_Record.Dialogs.size());
    if (m_DialogIndex >= count)
    {
        m_State = kAllLinesDone;
        return;
    }
    if (m_DialogIndex < 0)
        return;
    // Set before the steps below, since building or showing a line may choose another state, which
    // must remain.
    m_State = kLineShown;
    if (!m_StaticMovies.empty())
    {
        CLayeredMovie* movie = m_StaticMovies.front().movie;
        // While the first static movie still runs and the line has time left, a skip moves the
        // movie to its next step instead of changing the line. An expired line has a negative
        // timer and so passes on to the next line.
        if (movie && !movie->IsFinished() && m_LineTimer > 0.0f)
        {
            movie->AdvanceToNextStep(nullptr);
            // The same line now lasts for the rest of the movie: a life time of 12 at clock 4.5
            // leaves 7.5 seconds.
            m_LineTimer = movie->GetLifeTime() - movie->GetClock();
            return;
        }
    }
    ++m_LineIndex;
    if (m_LineIndex < static_cast<int>(m_Record.Dialogs[static_cast<size_t>(m_DialogIndex)].Conversations.size()))
    {
        BuildCurrentDialog();
        return;
    }
    ++m_DialogIndex;
    m_LineIndex = 0;
    if (m_DialogIndex < count)
        BuildCurrentDialog();
    else
        ShowCurrentLine();
}

// Buttons.

void CDialogsDialog::ShowButtons(int mode)
{
    // Mode 1 shows OK, 2 shows skip and 3 shows both; any other value shows neither. A click
    // outside the skip button counts as a skip only in modes 2 and 3.
    Show(m_OkButton, mode == 1 || mode == 3);
    Show(m_SkipButton, mode == 2 || mode == 3);
    m_ClickAnywhere = mode == 2 || mode == 3;
}

void CDialogsDialog::HideButtons()
{
    Show(m_OkButton, false);
    Show(m_SkipButton, false);
    m_ClickAnywhere = false;
}

// The skip button takes precedence while it can be used; otherwise the base class chooses.
CButton* CDialogsDialog::ConfirmButton()
{
    if (m_SkipButton && m_SkipButton->IsVisible(true) && m_SkipButton->IsEnabled())
        return m_SkipButton;
    return CXDialog::ConfirmButton();
}

// A button state above 0 counts as the pointer being on it. The click buttons inside static movies
// are asked too, because they are not children of this dialog's layout.
bool CDialogsDialog::IsPointerOverButton()
{
    for (CButton* button : {m_OkButton, m_SkipButton})
        if (button && button->IsVisible() && button->GetState() > 0)
            return true;
    for (const TElement& element : m_StaticMovies)
    {
        const CButton* step = element.movie ? element.movie->GetClickButton() : nullptr;
        if (step && step->IsEnabled() && step->IsVisible() && step->GetState() > 0)
            return true;
    }
    return false;
}

bool CDialogsDialog::SkipClickedOutsideButton()
{
    if (!m_ClickAnywhere || !m_SkipButton || !m_SkipButton->IsVisible(true))
        return false;
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyPressed(VK_LBUTTON))
        return false;
    // The button's own area is left out, edges included, because a click there already arrives
    // through OnSkipClicked and would otherwise advance twice. For a button at x 100 with width
    // 50, x from 100 to 150 is inside.
    const engVector mouse = GetDesignMousePos();
    const engVector at = m_SkipButton->GetPosition(true);
    const bool inside = mouse.x >= at.x && mouse.x <= at.x + static_cast<float>(m_SkipButton->width) &&
                        mouse.y >= at.y && mouse.y <= at.y + static_cast<float>(m_SkipButton->height);
    return !inside;
}

// The frame.

void CDialogsDialog::UpdateInput(float dt)
{
    // Both calls can deliver events that change m_State or start and end the conversation, so they
    // come before the state is looked at below.
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();

    if (m_State == kLineShown && m_ButtonDelay < kButtonsShown)
    {
        // Time counts only while a line is shown. With a delay_skip of 2 and frames of 0.5, the
        // fourth frame reaches 2.0 and shows the buttons in that same frame.
        if (g_GameParams.delay_skip > m_ButtonDelay)
            m_ButtonDelay += dt;
        if (!(g_GameParams.delay_skip > m_ButtonDelay))
        {
            ShowButtons(m_Record.Show_button_dialog);
            m_ButtonDelay = kButtonsShown;
        }
    }
    const bool skip = SkipClickedOutsideButton();
    {
        EngineRef engine;
        // The idle and closing states are left alone, so the key neither closes a conversation
        // that is not playing nor interrupts a closing fade.
        if (engine && CheatKeysOn() && engine->Input_IsKeyHeld(VK_F5) && m_State != kIdle &&
            m_State != kClosingConversation)
            m_State = kAllLinesDone;
    }

    switch (m_State)
    {
    case kLineShown:
        m_LineTimer -= dt;
        // Time running out and a click outside the button take the same way, so such a click also
        // goes through the black unless the part forbids it.
        if (m_LineTimer < 0.0f || skip)
            m_State = m_NoBlackBetweenLines ? kAdvanceRequested : kBlackBetweenLines;
        break;
    case kAdvanceRequested:
        Advance();
        break;
    case kAllLinesDone:
        CloseNow(1);
        break;
    case kBlackBetweenLines:
        if (!MoveValueTowardWithStep(m_BlackAlpha, 255.0f, kFadeSpeed, dt))
            m_State = kAdvanceRequested;
        break;
    default:
        break;
    }
    // In every other state the black recedes, so the new line appears out of it while its time is
    // already running.
    if (m_State != kBlackBetweenLines)
        MoveValueTowardWithStep(m_BlackAlpha, 0.0f, kFadeSpeed, dt);

    for (TElement& element : m_Pictures)
        element.image.sound.Update(dt);
    for (TElement& element : m_Particles)
    {
        element.clock += dt;
        if (element.emitter != -1 && element.clock > element.image.start_time && !element.started)
        {
            g_ParticleManager.StartEmitter(element.emitter);
            element.started = true;
        }
        g_ParticleManager.UpdateEmitter(dt, element.emitter);
    }
    for (TElement& element : m_Animations)
        g_AnimationManager.Update(element.animation, dt);
    for (TElement& element : m_Movies)
        if (element.movie)
            CLayeredMovie::Update(element.movie, dt);

    for (size_t i = 0; i < m_StaticMovies.size(); ++i)
    {
        CLayeredMovie* movie = m_StaticMovies[i].movie;
        if (!movie)
            continue;
        CLayeredMovie::Update(movie, dt);
        // Read again for each movie, because an Advance in this loop may have changed it.
        const int state = m_State;
        if (movie->IsFinished() && m_StaticMovies.size() == 1 && state != kIdle && state != kClosingConversation &&
            state != kAllLinesDone)
        {
            // A single static movie that has finished ends the line even if time is left; the
            // negative timer keeps Advance from trying to step the movie.
            m_LineTimer = -1.0f;
            Advance();
        }
    }
    // Static emitters run from the start of the conversation.
    for (TElement& element : m_StaticParticles)
        g_ParticleManager.UpdateEmitter(dt, element.emitter);
    for (TElement& element : m_StaticAnimations)
        g_AnimationManager.Update(element.animation, dt);

    UpdateTimedPictures(dt);
}

// Each picture runs on its own clock. With start_time 2 and life_time 3 it waits until 2, fades in
// and stays until 5, then fades out; a life_time of 0 or less has no end.
void CDialogsDialog::UpdateTimedPictures(float dt)
{
    for (TElement& element : m_Pictures)
    {
        element.clock += dt;
        const TImage& image = element.image;
        if (!(image.start_time < element.clock))
            continue;
        const bool living = image.life_time <= 0.0f || image.life_time >= element.clock - image.start_time;
        if (living)
        {
            MoveValueTowardWithStep(element.alpha, 255.0f, image.coeff_int, dt);
            continue;
        }
        // Remembered before the step, so the looping sound is stopped once, in the frame in which
        // the alpha reaches 0.
        const bool wasVisible = element.alpha > 0.0f;
        MoveValueTowardWithStep(element.alpha, 0.0f, image.coeff_int, dt);
        if (wasVisible && element.alpha == 0.0f)
            element.image.sound.StopLoop(0);
    }
}

// Drawing.

int CDialogsDialog::PictureDrawAlpha(const TElement& element) const
{
    // Returns -1 for a picture whose time has not come, which DrawElement does not draw; otherwise
    // 0 to 255.
    const TImage& image = element.image;
    if (image.start_time > element.clock)
        return -1;
    // A picture without a start time follows the alpha of pers_text during its life, or is opaque
    // without that control. Its own alpha applies after a late start or past its life: with start
    // 0 and life 3, from just after clock 3.
    const bool ownFade = image.start_time > 0.0f || (image.life_time > 0.0f && element.clock - image.start_time > image.life_time);
    const float alpha = ownFade ? element.alpha : m_PersText ? static_cast<float>(m_PersText->GetAlpha()) : 255.0f;
    return alpha <= 0.0f ? 0 : alpha >= 255.0f ? 255 : static_cast<int>(alpha);
}

void CDialogsDialog::DrawElement(TElement& element, int kind)
{
    const engVector at = element.image.pos;
    switch (kind)
    {
    case kStaticPicture:
        DrawSpriteTinted(element.sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
        break;
    case kParticle:
        if (element.emitter == -1)
        {
            element.emitter = g_ParticleManager.CreateEmitter(element.image.sprite.c_str());
            if (element.emitter == -1)
            {
                // Asked once: the element stays without an emitter.
                element.emitter = -2;
                EngineLog("CDialogsDialog: particle kind '%s' is not declared", element.image.sprite.c_str());
            }
        }
        // A line emitter, once created, is drawn just like a static one; the check below also
        // stops the -2 of an undeclared kind.
        [[fallthrough]];
    case kStaticParticle:
        if (element.emitter < 0)
            break;
        g_ParticleManager.SetEmitterPosition(element.emitter, at, false);
        g_ParticleManager.RenderEmitter(element.emitter, nullptr, false);
        break;
    case kStaticAnimation:
    case kAnimation:
        g_AnimationManager.Render(element.animation, at.x, at.y, 0.0f, nullptr, nullptr);
        break;
    case kPicture: {
        const int alpha = PictureDrawAlpha(element);
        if (alpha >= 0)
            DrawSpriteTinted(element.sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(alpha));
        break;
    }
    case kMovie:
    case kStaticMovie:
        if (element.movie)
            CLayeredMovie::Render(element.movie, &at, nullptr);
        break;
    default:
        break;
    }
}

void CDialogsDialog::RenderElements()
{
    const std::pair<std::vector<TElement>*, int> lists[] = {
        {&m_StaticPictures, kStaticPicture}, {&m_StaticParticles, kStaticParticle},
        {&m_StaticAnimations, kStaticAnimation}, {&m_Pictures, kPicture}, {&m_Particles, kParticle},
        {&m_Animations, kAnimation}, {&m_Movies, kMovie}, {&m_StaticMovies, kStaticMovie},
    };
    // Gathers pointers into all eight lists under draw_layer, so static and line elements can lie
    // between each other. The lists must not grow until the pointers are cleared below, as a
    // vector may move its elements.
    for (const auto& [list, kind] : lists)
        for (TElement& element : *list)
            m_DrawOrder.emplace(element.image.draw_layer, std::make_pair(&element, kind));
    for (auto& [layer, entry] : m_DrawOrder)
        DrawElement(*entry.first, entry.second);
    m_DrawOrder.clear();
}

void CDialogsDialog::RenderChildAgain(CBaseGui* child)
{
    CInterface* screen = GetChildInterface();
    if (!child || !screen || !child->IsVisible())
        return;
    // The child is moved to its screen position for one draw and then put back: x 100 at scale 1,
    // with a screen offset of 20 and a dialog at 5, is drawn at 125. Without the restore the
    // offset would add up with every frame.
    const engVector saved = child->pos;
    child->MoveTo(saved.x * child->scale + screen->offset.x + pos.x, saved.y * child->scale + screen->offset.y + pos.y);
    child->Render();
    child->MoveTo(saved.x, saved.y);
}

void CDialogsDialog::Render()
{
    // The save thumbnail shows the game, not the talk over it.
    if (g_ThumbnailRequested)
        return;
    RenderElements();
    CXDialog::Render();
    const int black = static_cast<int>(m_BlackAlpha);
    if (black != 0)
        DrawScreenBlack(static_cast<float>(black));
    // Drawn a second time above the black between lines, which would otherwise cover the buttons;
    // the blender comes last and covers them as well.
    RenderChildAgain(m_OkButton);
    RenderChildAgain(m_SkipButton);
    CBlackBlender::Render();
}

// The end.

void CDialogsDialog::CloseNow(int result)
{
    // A closing fade is already running and keeps its first result; a further call would start the
    // fade anew.
    if (m_State == kClosingConversation)
        return;
    // Cleared first, because otherwise EndConversation would take this close for a start that
    // waits and begin playback.
    m_WaitingForBlack = false;
    HideButtons();
    // No fade when the last part forbids it or when nothing plays yet, as during the fade before a
    // start; the close then happens within this call.
    if (LastDialogHasNoBlackBlender() || m_State == kIdle)
    {
        EndConversation(result);
        return;
    }
    const float speed = kFadeSpeed;
    // Kept until OnBlenderBlack passes it on, since the dialog closes only when the screen is
    // black.
    m_ClosingResult = result;
    CBlackBlender::Start(false, false, false, &speed);
    m_State = kClosingConversation;
}

bool CDialogsDialog::LastDialogHasNoBlackBlender() const
{
    return !m_Record.Dialogs.empty() && m_Record.Dialogs.back().no_black_blender;
}

void CDialogsDialog::EndConversation(int result)
{
    // Serves both ends of a conversation: when a start is waiting, the black screen is the moment
    // to begin, and nothing is closed.
    if (m_WaitingForBlack)
    {
        m_WaitingForBlack = false;
        BeginPlayback();
        return;
    }
    // Taken before the close events go out, as a handler may call StartDialog from inside them. If
    // the count was 3 and is 4 afterwards, elements, record and sounds already belong to the new
    // conversation and must not be released.
    const int startCount = m_StartCount;
    // Reset before closing too, so that a conversation started by a handler does not have its
    // index and state overwritten.
    m_DialogIndex = -1;
    m_State = kIdle;
    // Whatever state the dialog is in, the close events reach the game flow.
    if (!IsVisible() && !IsEnabled())
    {
        closeResult = result != 0;
        FinishClose();
    }
    else
    {
        CXDialog::CloseNow(result);
    }
    // A close handler that started the next conversation keeps it.
    if (startCount != m_StartCount)
        return;
    // Has to be read before ReleaseElements(true), which empties the parts; with no parts left the
    // check would give false and the alpha would always be 255.
    ScreenBlackAlpha = LastDialogHasNoBlackBlender() ? 0.0f : 255.0f;
    ReleaseElements(true);
    // Released after the lists, because their pictures point to sprites obtained from this
    // manager.
    m_Resources.reset();
    StopChannels();
    ConversationEnded = true;
    if (StoryReportWanted())
        std::fprintf(stderr, "conversation_report file=%s ended\n", m_Path.c_str());
}

void CDialogsDialog::StopChannels()
{
    StopChannel(m_StaticSoundChannel);
    StopChannel(m_DialogSoundChannel);
    StopChannel(m_LineSoundChannel);
}

// Works for every kind of element, as each handle is tested by itself. An emitter of -1 or -2 was
// not created, so only values from 0 up are destroyed.
void CDialogsDialog::ReleaseList(std::vector<TElement>& list)
{
    for (TElement& element : list)
    {
        element.image.sound.StopLoop(0);
        if (element.emitter >= 0)
            g_ParticleManager.DestroyEmitter(&element.emitter);
        if (element.animation != -1)
            g_AnimationManager.Destroy(&element.animation, false);
        if (element.movie)
            g_MovieManager.ReleaseMovie(element.movie);
        element.movie = nullptr;
    }
    list.clear();
}

// With false only the current part's elements go, as between lines, and the static ones play on.
// With true the record's parts and static lists are emptied as well, so code that needs
// m_Record.Dialogs has to run before.
void CDialogsDialog::ReleaseElements(bool all)
{
    ReleaseList(m_Pictures);
    ReleaseList(m_Particles);
    ReleaseList(m_Animations);
    ReleaseList(m_Movies);
    if (!all)
        return;
    ReleaseList(m_StaticPictures);
    ReleaseList(m_StaticParticles);
    ReleaseList(m_StaticAnimations);
    ReleaseList(m_StaticMovies);
    m_Record.Static_Images.clear();
    m_Record.Static_Particles.clear();
    m_Record.Static_Animations.clear();
    m_Record.Static_Movies.clear();
    m_Record.Dialogs.clear();
    m_Record.Static_Sound.clear();
}

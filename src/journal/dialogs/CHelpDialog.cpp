/*
 * Reads a list of page sprites and settings from XML and shows one page at a time as the single
 * animation frame of the main picture. Button clicks and the countdown in UpdateInput both go
 * through TurnPage, which moves the index, starts the fade and refreshes picture and buttons. The
 * fade value is shared: UpdateInput runs it down to 0, OnChildUpdated turns it into the new page's
 * alpha, and OnAnimationEnd draws the old page with it. Init has to find the main picture and load
 * the pages before OpenDialog can show page 0.
 */
#include "journal/dialogs/CHelpDialog.h"

#include "shell/ShellHelpers.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableHelp = "[help] %s: the page file cannot be read; the help has no pages";
} // namespace

namespace
{
constexpr int kStepTimer = 1;

const bool* s_WindowActive = nullptr;

// The cast from void* adjusts nothing, so the subscriptions must pass the CHelpDialog pointer
// itself and not one of its two bases.
CHelpDialog* AsHelpDialog(void* listener) { return static_cast<CHelpDialog*>(listener); }

bool WindowActive() { return !s_WindowActive || *s_WindowActive; }

// One "help_report" line per shown page and per close on standard error, for the end-to-end
// tests, while GAME_REPORT_STORY is set.
void Report(const char* what, int page)
{
    // The environment is read once, at the first report; a later change of the variable has no
    // effect.
    static const bool wanted = std::getenv("GAME_REPORT_STORY") != nullptr;
    if (wanted)
        std::fprintf(stderr, "help_report %s page=%d\n", what, page);
}

} // namespace

void CHelpDialog::SetWindowActiveFlag(const bool* active) { s_WindowActive = active; }

CHelpDialog::CHelpDialog() { renderPriority = 50; }

CHelpDialog::~CHelpDialog()
{
    g_EventDispatcher.RemoveListener(this);
    ReleaseMovie();
    // The pages point at sprites of the resource manager, so they go before it is deleted.
    pages.clear();
    delete resources;
}

// Only the bases are copied. Sharing the owned manager would make two destructors delete it, and
// sharing the movie would release one reference twice.
CHelpDialog::CHelpDialog(const CHelpDialog& other) : CXDialog(other), CBlackBlender(other) {}

bool CHelpDialog::LoadPages(const std::string& path)
{
    pages.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableHelp))
        return false;
    return ReadPages(document, path.c_str());
}

bool CHelpDialog::LoadPagesFromText(const char* text, size_t length, const char* sourceName)
{
    pages.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, length, sourceName), kUnreadableHelp))
        return false;
    return ReadPages(document, sourceName);
}

// Needs the pages list emptied by the caller, as sprites are only appended here. A setting that
// the document leaves out keeps its earlier value.
bool CHelpDialog::ReadPages(const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = document.FirstChildElement("pages");
    const char* script = root ? XmlGetChildTextOrNull(root, "resources") : nullptr;
    if (!script)
    {
        EngineLog("[help] %s: no \"pages\" with \"resources\"; the help has no pages", sourceName);
        return false;
    }
    // A second load keeps the first manager, even if its document names another script;
    // ReleaseResources is what makes room for a new one.
    if (!resources)
        resources = new CResourceManager(script);
    if (const char* seconds = XmlGetChildTextOrNull(root, "time_update"))
        pageTime = engParseFloat(seconds).value;
    // The presence of a text is what counts, not its value: "0" switches the cross-fade on as
    // well.
    if (XmlGetChildTextOrNull(root, "alpha"))
        crossFade = true;
    if (const char* speed = XmlGetChildTextOrNull(root, "coef_alpha"))
    {
        // 0, unreadable or negative would never end a fade: the default stays.
        const float value = engParseFloat(speed).value;
        if (value > 0.0f)
            fadeSpeed = value;
    }
    for (const TiXmlElement* page = root->FirstChildElement("page"); page; page = page->NextSiblingElement("page"))
    {
        const char* spriteName = XmlGetChildTextOrNull(page, "name");
        if (!spriteName)
            continue;
        // A page left out leaves no gap: if the second of three sprites is undeclared, the third
        // becomes page 1 and the count is 2.
        if (CSprite* sprite = resources->ObtainSprite(spriteName))
            pages.push_back(sprite);
        else
            EngineLog("[help] %s: the sprite \"%s\" is not declared; the page is left out", sourceName, spriteName);
    }
    return true;
}

void CHelpDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    m_Main = FindChild("MainBackGround");
    LoadPages(kPagesFile);
    if (CBaseGui* next = FindChild("button_next"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(next), this,
                                    [](uintptr_t, void* l) { AsHelpDialog(l)->TurnPage(true); }, false);
    if (CBaseGui* previous = FindChild("button_prev"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(previous), this,
                                    [](uintptr_t, void* l) { AsHelpDialog(l)->TurnPage(false); }, false);
    // The event is keyed by the address of the CBlackBlender base, which is not the address of the
    // dialog as a whole, hence the cast. The listener is still the full dialog, as AsHelpDialog
    // expects.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_BLACK,
                                reinterpret_cast<uintptr_t>(static_cast<CBlackBlender*>(this)), this,
                                [](uintptr_t, void* l) { AsHelpDialog(l)->CloseNow(1); }, false);
}

void CHelpDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    // CloseNow drops the movie, so a normal reopening creates a new one here; opening again
    // without a close keeps the one already playing.
    if (!creditsMovie)
    {
        const std::string movieName = GetParam("credits_movie");
        creditsMovie = movieName.empty() ? nullptr : g_MovieManager.CreateMovie(movieName.c_str());
        if (creditsMovie)
        {
            creditsMovie->position.x = engParseFloat(GetParam("credits_movie_x")).value;
            creditsMovie->position.y = engParseFloat(GetParam("credits_movie_y")).value;
            CLayeredMovie::LoadLayers(creditsMovie, false);
            CLayeredMovie::Update(creditsMovie, 0.0f);
        }
    }
    countdown = pageTime;
    currentPage = 0;
    // A fade left over from the last page of the previous opening is not shown over page 0.
    fade = 0.0f;
    fadingSprite = nullptr;
    ShowPage();
    UpdateButtons();
    Report("shown", currentPage);
    if (CBaseGui* back = FindChild("BgBackGround"))
        back->SetAlpha(0);
    // With cross-fading on, OnChildUpdated replaces this 0 by 255 - fade, which is fully opaque
    // while no fade runs.
    if (m_Main)
        m_Main->SetAlpha(0);
}

void CHelpDialog::ShowPage()
{
    // The range test comes before the indexing. Without pages the picture is left as it was.
    if (currentPage < 0 || currentPage >= static_cast<int>(pages.size()) || !m_Main || !pages[currentPage])
        return;
    CSprite* sprite = pages[static_cast<size_t>(currentPage)];
    m_Main->ClearAnimations();
    m_Main->AddAnimation(TAnimFrame(*sprite), nullptr);
    m_Main->currentFrame = 0;
    m_Main->SetAnimation(0);
    // The control takes the size of the sprite's region, so pages of different sizes are shown
    // unscaled.
    m_Main->frameX = static_cast<int>(sprite->regionX);
    m_Main->frameY = static_cast<int>(sprite->regionY);
    m_Main->width = static_cast<int>(sprite->regionW);
    m_Main->height = static_cast<int>(sprite->regionH);
    m_Main->SetFramesTextureRect(m_Main->frameX, m_Main->frameY, m_Main->width, m_Main->height);
}

void CHelpDialog::UpdateButtons()
{
    const int count = static_cast<int>(pages.size());
    // With 3 pages "next" shows on pages 0 and 1 and hides on 2. The empty list is tested apart
    // because 0 < -1 would hide the button.
    ShowControl(FindChild("button_next"), count == 0 || currentPage < count - 1);
    ShowControl(FindChild("button_prev"), currentPage != 0);
}

void CHelpDialog::TurnPage(bool next)
{
    const int count = static_cast<int>(pages.size());
    if (fade > 0.0f || count == 0)
        return;
    // Set even without cross-fading, so it also holds back further turns: at the default speed 255
    // / 250 gives about one second between two pages.
    fade = 255.0f;
    // Taken before the index moves, while it still names the page being left.
    fadingSprite = currentPage >= 0 && currentPage < count ? pages[static_cast<size_t>(currentPage)] : nullptr;
    if (next)
    {
        if (currentPage < count - 1)
            ++currentPage;
        else
        {
            if (pageTime != 0.0f)
                fade = 0.0f;
            CloseNow(1);
        }
    }
    else if (currentPage > 0)
        --currentPage;
    ShowPage();
    UpdateButtons();
    // A turn that closed the dialog has already reported "closed", so it adds no "shown" line.
    if (IsVisible())
        Report("shown", currentPage);
}

void CHelpDialog::UpdateInput(float /*dt*/)
{
    EngineRef engine;
    // Without an engine the step is 0, and fade, countdown and movie stand still.
    const float step = engine ? engine->Timer_GetStep(kStepTimer) : 0.0f;
    CXDialog::UpdateInput(step);
    CBlackBlender::Update();
    if (WindowActive())
    {
        // A false result means that the fade has reached 0, so the old page is no longer needed.
        if (!MoveValueTowardWithStep(fade, 0.0f, fadeSpeed, step))
            fadingSprite = nullptr;
        countdown -= step;
        // The countdown goes on during a fade, but the turn waits for its end. A click does not
        // restart it: with 5 seconds a page and a click after 4, the next turn is due 1 second
        // later, or when the fade ends if that is later.
        if (countdown < 0.0f && pageTime != 0.0f && fade == 0.0f)
        {
            countdown = pageTime;
            TurnPage(true);
        }
    }
    // Tested only after the automatic turn, which may have closed the dialog and released the
    // movie.
    if (creditsMovie)
    {
        CLayeredMovie::Update(creditsMovie, step);
        if (creditsMovie && creditsMovie->IsFinished())
            CloseNow(1);
    }
}

void CHelpDialog::OnChildUpdated(CBaseGui* child)
{
    // The new page appears as the old one goes: a fade of 255 gives alpha 0, a fade of 55 gives
    // 200.
    if (child && child == m_Main && crossFade)
        child->SetAlpha(255 - static_cast<int>(fade));
}

// Draws over the finished main picture, the leaving page first and the movie on top. The fade
// becomes the top byte of the colour, so 100 gives 0x64FFFFFF.
void CHelpDialog::OnAnimationEnd(CBaseGui* child)
{
    CXDialog::OnAnimationEnd(child);
    if (!child || child != m_Main)
        return;
    // The child stands at its drawn place here: the dialog's position plus its own.
    if (crossFade && fadingSprite)
        DrawSpriteTinted(fadingSprite, child->pos.x, child->pos.y, 0.0f, 1.0f, 1.0f,
                         (static_cast<uint32_t>(static_cast<int>(fade)) << 24) | 0x00FFFFFFu);
    if (creditsMovie)
    {
        const engVector origin(0.0f, 0.0f);
        CLayeredMovie::Render(creditsMovie, &origin, nullptr);
    }
}

void CHelpDialog::CloseNow(int /*result*/)
{
    CXDialog::CloseNow(1);
    ReleaseMovie();
    Report("closed", currentPage);
}

void CHelpDialog::ReleaseMovie()
{
    if (creditsMovie)
        g_MovieManager.ReleaseMovie(creditsMovie);
    // Clearing the pointer lets CloseNow, ReleaseResources and the destructor call this in any
    // order without giving the reference back twice.
    creditsMovie = nullptr;
}

void CHelpDialog::Render()
{
    CXDialog::Render();
    CBlackBlender::Render();
}

void CHelpDialog::ReleaseResources()
{
    // A borrowed pointer to a child, dropped before the base class releases its resources.
    m_Main = nullptr;
    CBaseGui::ReleaseResources();
    pages.clear();
    delete resources;
    // Null makes the next LoadPages create a manager anew and keeps the destructor from deleting
    // this one again.
    resources = nullptr;
    ReleaseMovie();
    g_EventDispatcher.RemoveListener(this);
}

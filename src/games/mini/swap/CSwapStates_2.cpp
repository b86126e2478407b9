/*
 * Runs a puzzle of pieces that stay where they are and trade their "brush" values in pairs, while
 * an optional movie plays. The first press picks a piece, and a second one on another piece swaps
 * the two values and refreshes the looks. The board is won when each piece's value equals its
 * "need_state". The looks depend on the value, so a value has to be changed before the look is
 * set.
 */
#include "games/mini/swap/CSwapStates_2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TReportSheet.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <utility>

namespace {

// Input waits until 700 ms of play have passed (the step runs meanwhile, for the movie) and
// stands still under a dialog; a piece is picked on its press; the pointer finds the shown
// numbered elements and the cursor follows; the game lights what it hovers and sets the solved
// flag in its step; the hint button waits for the delay; shown elements are drawn, turned;
// an empty list is written and never read.
constexpr TMiniGameRow kSwapStates2Row = {
    .name = "CSwapStates_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .step = EStepGate::UnlessFrozen,
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// The order of these numbers matters: Hover lights only looks below 2 and returns only looks below
// 3 to idle, so a picked piece and one in place keep their look as the pointer passes.
constexpr int kGemIdle = 1;
constexpr int kGemOver = 2;
constexpr int kGemPicked = 3;
constexpr int kGemInPlace = 4;

} // namespace

CSwapStates_2::CSwapStates_2() : CTemplateMiniGame(kSwapStates2Row) {}

// The movie belongs to this object from the load on and is handed back to the manager here.
CSwapStates_2::~CSwapStates_2()
{
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
}

bool CSwapStates_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    StartPieces();
    m_Phase = kPlaying;
    m_Picked = -1;
    m_LastUnder = -1;
    // A further load keeps the movie it already has; creating another would lose the pointer to
    // the first, which the destructor must release.
    if (!m_Movie && !m_Words.steam_right_anim.empty())
    {
        m_Movie = g_MovieManager.CreateMovie(m_Words.steam_right_anim.c_str());
        if (m_Movie)
            CLayeredMovie::Update(m_Movie, 0.0f);
        else
            GameLog("the movie \"%s\" (steam_right_anim) is not declared; the board plays without it",
                    m_Words.steam_right_anim.c_str());
    }
    return loaded;
}

void CSwapStates_2::StartPieces()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPiece)
        {
            // The value comes first because ShowState picks the look by it. A piece that starts
            // with the right value still shows idle here; the look for in place is given only
            // after a swap.
            e.brush = e.first_state;
            ShowState(e, kGemIdle);
            e.angle = DegreesToRadians(static_cast<float>(e.need_angle));
        }
}

void CSwapStates_2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    StartPieces();
    m_Phase = kPlaying;
    // A pick whose look went back to idle is let go with it.
    m_Picked = -1;
    m_LastUnder = -1;
}

// Pieces take their look from the block of their "brush" value, other elements directly by the
// state number.
void CSwapStates_2::ShowState(TSpriteStates& element, int state)
{
    if (element.mutex == kPiece)
        SetBlockState(*this, element, state, kBrushBlocksExact);
    else
        SetElementState(&element, static_cast<unsigned>(state));
}

// Elements that are not pieces pass the test, so a board without pieces counts as placed.
bool CSwapStates_2::AreAllPiecesPlaced() const
{
    return std::all_of(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                       [](const TSpriteStates& e) { return e.mutex != kPiece || e.brush == e.need_state; });
}

void CSwapStates_2::Hover(const TMiniInput& input)
{
    TSpriteStates* under = input.under;
    if (under && under->currentState < kGemOver)
        ShowState(*under, kGemOver);
    TSpriteStates* last = ElementAt(m_LastUnder);
    if (last && last != under && last->currentState < kGemPicked)
        ShowState(*last, kGemIdle);
    m_LastUnder = input.underIndex;
}

void CSwapStates_2::Press(TSpriteStates& piece, int index)
{
    TSpriteStates* first = ElementAt(m_Picked);
    if (!first)
    {
        m_Picked = index;
        ShowState(piece, kGemPicked);
        PlayNamedSound(piece.press_sound);
        return;
    }
    // A second press on the picked piece lets it go without a swap.
    if (first == &piece)
    {
        ShowState(piece, kGemIdle);
        PlayNamedSound(piece.press_sound);
        m_Picked = -1;
        return;
    }
    // If the values are 2 and 5, the first piece now holds 5 and the second 2. The calls below
    // then redraw both from their new blocks, which also ends the picked look.
    std::swap(first->brush, piece.brush);
    PlayNamedSound(first->move_sound);
    ShowState(*first, kGemIdle);
    ShowState(piece, kGemIdle);
    m_Picked = -1;
    if (AreAllPiecesPlaced())
        m_Phase = kWon;
    // Runs after both pieces went to idle, so the look for in place is not overwritten. It covers
    // the whole board, and any piece that already matched gets the look again.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPiece && e.brush == e.need_state)
            ShowState(e, kGemInPlace);
}

void CSwapStates_2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
        return;
    // Advanced before the input test, so the movie keeps running while presses are still held
    // back.
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    if (!input.open)
        return;
    Hover(input);
    if (m_Phase == kWon)
    {
        // The solved flag also keeps the win sound from playing again on later steps. Once won,
        // hovering goes on but presses are ignored.
        if (!m_Solved && HasPlayableLoad())
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        return;
    }
    if (input.click && input.under && input.under->mutex == kPiece)
        Press(*input.under, input.underIndex);
}

void CSwapStates_2::DrawExtras()
{
    if (!m_Movie || m_Movie->IsFinished())
        return;
    // Clamped before the conversion, so an alpha of 300 is passed as 255 and a negative one as 0.
    m_Movie->SetAlphaCap(static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f)));
    CLayeredMovie::Render(m_Movie, &m_Words.steam_position, nullptr);
}

void CSwapStates_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("states")
        .Kind("states")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("picked", m_Picked)
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kPiece; },
              {Index(), Click(), Field(&TSpriteStates::brush), Field(&TSpriteStates::need_state)});
}

DEFINE_GAME_CREATOR(CSwapStates_2)

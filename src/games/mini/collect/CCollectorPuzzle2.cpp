/*
 * Pieces are carried to places that belong to one of two modes, and a switch flips the mode, with
 * a movie if there is one. Step handles the hover, then m_Phase: kIdle passes clicks to
 * ClickInIdle, kDragging moves the piece until the next click calls Drop, kReturning takes a
 * refused piece back to its start, and kSwitching runs UpdateSwitch. The mode lives in the state
 * index of the mode element, so code that sets looks has to pass that element over. RefreshPieces
 * shows or hides placed pieces by the mode and must run after it changes.
 */
#include "games/mini/collect/CCollectorPuzzle2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TStateKeeper.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A release over a numbered element is a click; the game hovers itself (a placed piece is no
// hover), and no field step runs.
constexpr TMiniGameRow kCollectorPuzzle2Row = {
    .name = "CCollectorPuzzle2",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::Numbered},
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};
} // namespace

CCollectorPuzzle2::CCollectorPuzzle2() : CTemplateMiniGame(kCollectorPuzzle2Row) {}

CCollectorPuzzle2::~CCollectorPuzzle2()
{
    ReleaseMovies();
}

void CCollectorPuzzle2::ReleaseMovies()
{
    // Only the references this game took: a name that made no movie gives nothing back.
    g_MovieManager.ReleaseMovie(m_WrongMovie);
    g_MovieManager.ReleaseMovie(m_RightMovie);
    // m_RunningMovie is a second pointer to one of the two movies, so it must be dropped with them
    // or it would outlive its reference.
    m_WrongMovie = m_RightMovie = m_RunningMovie = nullptr;
}

bool CCollectorPuzzle2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Dragged = m_HoverIndex = -1;
    m_Phase = kIdle;
    m_GrabOffset = engVector();
    // The switch is looked up first because its sequence names the mutex of the mode element.
    // Without a switch there is no mode element either, and both indices are -1.
    m_Switch = IndexOf(FindElementByMutex(kSwitchMutex));
    const TSpriteStates* toggle = ElementAt(m_Switch);
    m_ModeElement = toggle ? IndexOf(FindElementByMutex(toggle->sequence)) : -1;
    HookOnlyElements({m_ModeElement});
    if (loaded && toggle && m_ModeElement < 0)
        GameLog("no element has the switch's sequence %d as its mutex; no piece can be placed", toggle->sequence);
    // A second load (a restore) must not take the movies twice.
    ReleaseMovies();
    m_WrongMovie = g_MovieManager.CreateMovie(m_Words.steam_wrong_anim.c_str());
    m_RightMovie = g_MovieManager.CreateMovie(m_Words.steam_right_anim.c_str());
    // Comes after m_ModeElement is set, since without that index it returns at once.
    RefreshPieces();
    // A speed of 0 would leave a refused piece in kReturning for good, so 0, NaN and infinity
    // become 1, while 2.5 stays 2.5.
    m_ReturnSpeed = m_Words.step == 0.0f || !std::isfinite(m_Words.step) ? 1.0f : m_Words.step;
    return loaded;
}

void CCollectorPuzzle2::RefreshPieces()
{
    if (!ElementAt(m_ModeElement))
        return;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        if (IsPlaced(e))
        {
            // Placed pieces of the other mode are hidden, not moved, so they show again when the
            // switch goes back. Pieces not yet placed keep their visibility in both modes.
            e.visible = CurrentMode() == e.sequence;
            SetElementState(&e, 3);
        }
        else
        {
            SetElementState(&e, 1);
        }
    }
}

bool CCollectorPuzzle2::AreAllPiecesPlaced()
{
    return AreAllPiecesOnListedPlaces(Elements(), NeedPositionPlaces([this](const TSpriteStates& e) { return IsPiece(e); }));
}

bool CCollectorPuzzle2::IsDropAccepted(const TSpriteStates& piece, const engVector& mouse)
{
    bool there = false;
    if (CSprite* area = piece.mask2Sprite)
    {
        float ax = 0.0f;
        float ay = 0.0f;
        area->GetAnchor(ax, ay);
        // Turns the pointer into the mask's own coordinates. With a target of (100,80), a field at
        // (10,20) and an anchor of (16,16), the mask's corner is at (94,84), and a pointer at
        // (100,90) gives local (6,6). So with a mask it is the pointer that must hit, wherever the
        // piece was gripped.
        const engVector local = mouse - (piece.need_position + m_Puzzle.field_data.position - engVector(ax, ay));
        there = IsSpriteRegionPixelOpaque(area, local, 0.0f, 0.0f, true);
    }
    else
    {
        // Without a mask the piece's own position counts, and a distance equal to divide_min_lim
        // is already too far.
        there = (piece.position - piece.need_position).Length() < m_Words.divide_min_lim;
    }
    // The right place in the wrong mode is refused. The mode element is tested before CurrentMode
    // is asked, so without one no drop is accepted.
    return there && ElementAt(m_ModeElement) && piece.sequence == CurrentMode();
}

void CCollectorPuzzle2::ToggleMode()
{
    TSpriteStates* mode = ElementAt(m_ModeElement);
    if (!mode || mode->statesSprites.size() < 2)
        return;
    // The images and the state index change together. With fewer than two images the return above
    // leaves the mode as it is.
    std::swap(mode->statesSprites[0], mode->statesSprites[1]);
    mode->currentState = mode->currentState == 0 ? 1 : 0;
}

void CCollectorPuzzle2::ResetPlay()
{
    RestoreStartLayout();
    // The mode element is passed over because its state index is the mode: setting it to 1 here
    // would force that mode whatever the layout says.
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (i != m_ModeElement)
            SetElementState(ElementAt(i), 1);
    RefreshPieces();
    m_Phase = kIdle;
    m_HoverIndex = m_Dragged = -1;
    // The movie is just no longer played. Its reference stays in m_RightMovie or m_WrongMovie for
    // the next switching.
    m_RunningMovie = nullptr;
    m_GrabOffset = engVector();
}

void CCollectorPuzzle2::ClickInIdle(int index, const engVector& mouse)
{
    TSpriteStates& element = *ElementAt(index);
    // Look 3 is out of reach of the hover code in Step, which lights looks below 2 and puts back
    // looks below 3, so the element stays lit while it is in use.
    SetElementState(&element, 3);
    PlayNamedSound(element.press_sound);
    if (index == m_Switch)
    {
        // Entered even without a mode element or a movie. UpdateSwitch then finds nothing to wait
        // for and ends the phase on the next step.
        m_Phase = kSwitching;
        if (!ElementAt(m_ModeElement))
            return;
        CLayeredMovie* movie = CurrentMode() == 0 ? m_RightMovie : m_WrongMovie;
        if (movie)
        {
            CLayeredMovie::LoadLayers(movie, false);
            m_RunningMovie = movie;
        }
        // Placed pieces stay hidden while the switch works, and RefreshPieces brings back those of
        // the new mode at its end.
        for (TSpriteStates& e : Elements())
            if (IsPiece(e) && IsPlaced(e))
                e.visible = false;
    }
    else if (IsPiece(element) && !IsPlaced(element))
    {
        m_Dragged = index;
        m_Phase = kDragging;
        // The pointer is in screen coordinates and the position in field coordinates. The offset
        // takes in that difference along with the grip point, so subtracting it from the pointer
        // later gives a field position directly.
        m_GrabOffset = mouse - element.position;
    }
}

void CCollectorPuzzle2::Drop(const engVector& mouse)
{
    TSpriteStates& piece = *ElementAt(m_Dragged);
    if (IsDropAccepted(piece, mouse))
    {
        PlayNamedSound(piece.user_sound1);
        // No look is set here: the piece still has look 3 from the click that picked it up, the
        // same one RefreshPieces gives to placed pieces.
        piece.position = piece.need_position;
        m_Phase = kIdle;
        m_Dragged = -1;
        m_Solved = AreAllPiecesPlaced();
    }
    else
    {
        PlayNamedSound(piece.user_sound2);
        // m_Dragged is kept, since kReturning needs it to know which piece to move. Step clears it
        // on arrival.
        m_Phase = kReturning;
    }
    m_GrabOffset = engVector();
}

void CCollectorPuzzle2::UpdateSwitch(float dt)
{
    TSpriteStates* mode = ElementAt(m_ModeElement);
    if (mode)
        mode->visible = false;
    if (m_RunningMovie)
    {
        CLayeredMovie::Update(m_RunningMovie, dt);
        // The phase is held here until the movie ends. The steps below then run once.
        if (!m_RunningMovie->IsFinished())
            return;
        m_RunningMovie = nullptr;
    }
    SetElementState(ElementAt(m_Switch), 1);
    if (mode && mode->statesSprites.size() >= 2)
    {
        // The order matters: RefreshPieces reads the mode that ToggleMode has just set.
        ToggleMode();
        RefreshPieces();
    }
    m_Phase = kIdle;
    if (mode)
        mode->visible = true;
}

void CCollectorPuzzle2::Step(const TMiniInput& input, float dt)
{
    const engVector mouse = input.mouse;
    TSpriteStates* under = input.under;
    int underIndex = input.underIndex;
    // A placed piece is treated as if nothing were under the pointer, so it cannot be lit or
    // clicked. The hover index is not touched in this case.
    if (under && IsPiece(*under) && IsPlaced(*under))
    {
        under = nullptr;
        underIndex = -1;
    }
    else
    {
        SetElementCursor(under);
        if (under && underIndex != m_ModeElement && under->currentState < 2)
            SetElementState(under, 2);
        TSpriteStates* before = ElementAt(m_HoverIndex);
        if (before && m_HoverIndex != underIndex && m_HoverIndex != m_ModeElement && before->currentState < 3)
            SetElementState(before, 1);
        m_HoverIndex = underIndex;
    }

    TSpriteStates* dragged = ElementAt(m_Dragged);
    switch (m_Phase)
    {
    case kIdle:
        // The mode element holds the mode in its state index: a click does not change it.
        if (input.click && under && underIndex != m_ModeElement)
            ClickInIdle(underIndex, mouse);
        break;
    case kDragging:
        if (!dragged)
        {
            m_Phase = kIdle;
            break;
        }
        // Moved before the click is handled, so the distance test in Drop sees the place under the
        // current pointer. A click is a release of the button, so one click picks the piece up and
        // the next puts it down, with no button held between.
        dragged->position = mouse - m_GrabOffset;
        if (input.click)
            Drop(mouse);
        break;
    case kReturning:
        // Also ends the phase if the index no longer gives an element. On arrival RefreshPieces
        // takes the piece from look 3 back to 1, so it can be lit again.
        if (!dragged || !MovePointToward(dragged->position, dragged->startPosition, m_ReturnSpeed, dt))
        {
            m_Phase = kIdle;
            m_Dragged = -1;
            RefreshPieces();
        }
        break;
    case kSwitching:
        UpdateSwitch(dt);
        break;
    default:
        break;
    }
}

void CCollectorPuzzle2::DrawElement(int index)
{
    DrawChosenLook(index);
    // The mode element's movie plays over it, under the elements after it.
    if (index == m_ModeElement && m_RunningMovie)
        CLayeredMovie::Render(m_RunningMovie, &m_Words.steam_position, nullptr);
}

void CCollectorPuzzle2::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // Saves a carried or returning piece at its start place, as m_Dragged is set in both
        // phases. The local copy lets a save do this without moving the piece on the board.
        engVector at = index == m_Dragged ? e.startPosition : e.position;
        const bool x = item.Float(at.x, "x");
        const bool y = item.Float(at.y, "y");
        // A position is taken over when both coordinates were read, so half a point never moves an
        // element.
        if (!keep.Reading() || !x || !y)
            return;
        e.position = at;
        if (IsPiece(e))
            SnapOntoNeedPosition(e);
    });
    if (!keep.Reading())
        return;
    // Runs after all positions are back and snapped, since looks and visibility depend on which
    // pieces are placed.
    RefreshPieces();
    // Placed pieces take no click: a board restored with every piece home is solved, as its
    // last drop would have made it.
    if (std::any_of(Elements().begin(), Elements().end(), [this](const TSpriteStates& e) { return IsPiece(e); }) &&
        AreAllPiecesPlaced())
        m_Solved = true;
}

void CCollectorPuzzle2::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("collect")
        .Kind("modes")
        .Int("mode", [this] { return static_cast<long>(CurrentMode()); })
        .Int("held", m_Dragged);
    DeclareCollectWords(sheet, *this, m_Phase,
                        [this](int index, const TSpriteStates& e, const engVector&, TCollectPiece* piece) {
                            // The mode element is tested first and the switch second, so either
                            // keeps its own letter even if it would also pass as a piece.
                            piece->role = index == m_ModeElement ? 'm' : index == m_Switch ? 's' : IsPiece(e) ? 'p' : '-';
                            piece->right = piece->role == 'p' && IsPlaced(e);
                        });
}

DEFINE_GAME_CREATOR(CCollectorPuzzle2)

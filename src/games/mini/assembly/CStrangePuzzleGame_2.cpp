/*
 * Moves pieces to their places under one phase value that Step dispatches on: idle steps hover and
 * pick up, carrying steps follow the pointer and put down, and a refused piece may glide to its
 * start. The moved piece is known by index, in m_Carry while carried and in m_Gliding while it
 * flies. A completed move ends in EndMove, which asks for the win, while ForgetMove only clears
 * the bookkeeping. The solved flag follows one open step after the winning move, or at once on a
 * restore.
 */
#include "games/mini/assembly/CStrangePuzzleGame_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <cmath>

namespace
{
// A press picks a piece up and the next puts it down; input opens once 700 ms of play have
// passed since every load; nothing runs under a dialog, and the hint button is set unless the
// start delay holds; the game finds, lights and points at the piece under the pointer itself
// and sets the solved flag; shown elements are drawn turned; each element's place and angle kept.
constexpr TMiniGameRow kStrangePuzzle2Row = {
    .name = "CStrangePuzzleGame_2",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = false,
    .drawTurned = true,
    .kept = EKeptContainer::Points,
};

// Presses that bring any angle of whole eighths round to 0.
constexpr int kTurnsRound = 8;
} // namespace

CStrangePuzzleGame_2::CStrangePuzzleGame_2() : CTemplateMiniGame(kStrangePuzzle2Row) {}

bool CStrangePuzzleGame_2::IsInPlace(const TSpriteStates& e)
{
    // Exact comparison works because PutDown copies need_position into a placed piece and
    // TurnedOnce yields a true 0.
    return e.angle == 0.0f && e.position == e.need_position;
}

float CStrangePuzzleGame_2::FirstAngle(const TSpriteStates& e)
{
    return static_cast<float>(static_cast<double>(e.first_angle) * 3.1415927 / 180.0);
}

float CStrangePuzzleGame_2::TurnedOnce(float angle)
{
    angle += kTurnStep;
    if (angle >= kTwoPi)
        angle -= kTwoPi;
    // A sum just short of a full turn must become a true 0, the only angle at which a piece can be
    // placed. From 310 degrees (5.4105) one step gives 6.1959, which is 0.0873 below 2pi and so
    // counts as 0.
    if (std::fabs(angle - kTwoPi) < kFullTurnSnap)
        angle = 0.0f;
    return angle;
}

bool CStrangePuzzleGame_2::Init()
{
    CFieldMiniGame::Init();
    IgnoreOpeningClick();
    return true;
}

bool CStrangePuzzleGame_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_GlideSpeed = m_Words.step == 0.0f ? kDefaultGlideSpeed
                                        : check.PositiveOr(m_Words.step, kDefaultGlideSpeed, "step (the glide back's speed)");
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        e.angle = FirstAngle(e);
        if (!loaded || e.angle == 0.0f)
            continue;
        // A piece that no run of presses turns to exactly 0 can never be placed.
        float turned = e.angle;
        bool reaches = false;
        // Tries the presses a player could make. From 40 degrees the seventh press reaches 355,
        // near enough to a full turn to become 0; from 50 the eighth is back at 50 without having
        // met 0. With angles at 0 no press turns the piece, so the loop is skipped and a nonzero
        // first angle is logged.
        for (int k = 0; k < kTurnsRound && e.angles != 0 && !reaches; ++k)
        {
            turned = TurnedOnce(turned);
            reaches = turned == 0.0f;
        }
        if (!reaches)
            GameLog("piece %d: its first_angle %d never turns to 0 (angles %d), so it can never be placed", e.id,
                    e.first_angle, e.angles);
    }
    if (loaded && std::none_of(Elements().begin(), Elements().end(), IsPiece))
        GameLog("no element has a nonzero \"mutex\": there are no pieces to place");
    ForgetMove();
    return loaded;
}

void CStrangePuzzleGame_2::ResetPlay()
{
    // Kept aside and put back after the template's reset, so starting the layout over doesn't take
    // away a win already counted.
    const bool won = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = won;
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kNormal);
        e.position = e.startPosition;
        if (IsPiece(e))
            e.angle = FirstAngle(e);
    }
    ForgetMove();
}

void CStrangePuzzleGame_2::ForgetMove()
{
    m_Phase = kIdle;
    m_Carry.Clear();
    m_Gliding = -1;
    m_LastHovered = -1;
    m_GlideSteps.Reset();
}

int CStrangePuzzleGame_2::FindPieceAt(const engVector& point)
{
    TElementFilter pieces;
    pieces.pickableOnly = true;
    return FindElementAtRotated(point, pieces);
}

bool CStrangePuzzleGame_2::CheckPieces() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    return std::all_of(elements.begin(), elements.end(), [](const TSpriteStates& e) { return !IsPiece(e) || IsInPlace(e); });
}

void CStrangePuzzleGame_2::EndMove()
{
    m_Carry.Clear();
    m_Gliding = -1;
    m_GlideSteps.Reset();
    m_Phase = CheckPieces() ? kWon : kIdle;
}

void CStrangePuzzleGame_2::Hover(const TMiniInput& input)
{
    const int under = FindPieceAt(input.mouse);
    TSpriteStates* hovered = ElementAt(under);
    SetElementCursor(hovered);
    // Looks are compared by rank: only a look below 2 is raised here, and only one below 3 is
    // lowered again, so a carried or placed piece keeps its look.
    if (hovered && hovered->currentState < kOver)
        SetElementState(hovered, kOver);
    TSpriteStates* last = ElementAt(m_LastHovered);
    if (last && last != hovered && last->currentState < kCarried)
        SetElementState(last, kNormal);
    m_LastHovered = under;
    if (!hovered || !input.click)
        return;
    // The carry works in field coordinates, so the field's own position is taken off the pointer.
    // PutDown runs only from the next step on, so the press that picks up can't also put down.
    m_Carry.Pick(Elements(), under, input.mouse - m_Puzzle.field_data.position);
    m_Phase = kCarrying;
    SetElementState(hovered, kCarried);
    PlayNamedSound(hovered->user_sound1);
}

void CStrangePuzzleGame_2::PutDown(const TMiniInput& input)
{
    TSpriteStates* piece = ElementAt(m_Carry.Carried());
    m_CursorIndex = -1;
    GameServices().SetCurrentCursor(-1);
    if (!piece)
    {
        ForgetMove();
        return;
    }
    m_Carry.Follow(Elements(), input.mouse - m_Puzzle.field_data.position);
    if (!input.click)
        return;
    // The follow above must come first, since this compares the piece's fresh place with its
    // pick-up place. The turn comes before the test below, so one press can both turn a piece to 0
    // and place it.
    if (piece->position == m_Carry.PickUpPlace() && piece->angles != 0)
    {
        piece->angle = TurnedOnce(piece->angle);
        PlayNamedSound(piece->user_sound_rotate);
    }
    const bool placed = (piece->position - piece->need_position).Length() < piece->min_length && piece->angle == 0.0f;
    if (placed)
    {
        piece->position = piece->need_position;
        SetElementState(piece, kPlaced);
        PlayNamedSound(piece->user_sound2);
    }
    else
        SetElementState(piece, kNormal);
    if (placed || !piece->accept_good_state)
    {
        EndMove();
        return;
    }
    // The piece keeps an angle it was just turned to, since the glide changes only its position.
    PlayNamedSound(piece->user_sound3);
    m_Gliding = m_Carry.Carried();
    m_Carry.Clear();
    m_GlideSteps.Reset();
    m_Phase = kGlidingBack;
}

void CStrangePuzzleGame_2::GlideBack(float dt)
{
    TSpriteStates* piece = ElementAt(m_Gliding);
    if (!piece)
    {
        ForgetMove();
        return;
    }
    // The speed is a speed times the step, and the step is given again, as the glide always was.
    bool arrived = false;
    // The speed is multiplied by the step twice, so fixed steps keep the pace the same at any
    // frame rate: 100 / 60 = 1.67, applied for 1/60 s, moves 0.028 a step or 1.67 units a second.
    // One Advance may run several steps; those after the arrival do nothing.
    m_GlideSteps.Advance(dt, [&](float step) {
        if (!arrived)
            arrived = !MovePointToward(piece->position, piece->startPosition, m_GlideSpeed * step, step);
    });
    // EndMove resets m_GlideSteps, so it waits until Advance has returned.
    if (arrived)
        EndMove();
}

void CStrangePuzzleGame_2::Step(const TMiniInput& input, float dt)
{
    // Handled before the input test, so a move is ended for a save even while input is closed.
    if (input.finishing)
    {
        // A save finds a carried piece where it was picked up and a gliding one at its start.
        if (m_Phase == kCarrying)
        {
            if (TSpriteStates* piece = ElementAt(m_Carry.PutBack(Elements())))
                SetElementState(piece, kNormal);
            EndMove();
        }
        else if (TSpriteStates* piece = m_Phase == kGlidingBack ? ElementAt(m_Gliding) : nullptr)
        {
            piece->position = piece->startPosition;
            EndMove();
        }
        return;
    }
    if (!input.open)
        return;
    switch (m_Phase)
    {
    case kIdle:
        Hover(input);
        break;
    case kCarrying:
        PutDown(input);
        break;
    case kGlidingBack:
        GlideBack(dt);
        break;
    case kWon:
        if (HasPlayableLoad())
            m_Solved = true;
        break;
    default:
        ForgetMove();
        break;
    }
}

void CStrangePuzzleGame_2::KeepState(TStateKeeper& keep)
{
    // The same lines write and read: the locals start with the element's values and go back into
    // it only when reading and both were read. The constant fills a third place in each run, so
    // dropping it would change the saved layout.
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        engVector at = e.position;
        float angle = e.angle;
        const bool placed = run.Point(at, "position");
        const bool turned = run.Float(angle, "angle");
        run.Constant(0.0);
        if (!keep.Reading() || !placed || !turned)
            return;
        e.position = at;
        // Turns stay within one turn; a saved angle past it is brought back.
        const float wrapped = WrapToTwoPi(angle);
        if (wrapped != angle)
            GameLog("element %d: the saved angle %g lies outside [0, 2pi); %g is taken", e.id, static_cast<double>(angle),
                    static_cast<double>(wrapped));
        e.angle = wrapped;
        if (IsInPlace(e))
            SetElementState(&e, kPlaced);
    });
    if (!keep.Reading())
        return;
    // Comes before the win test because it sets the phase to idle.
    ForgetMove();
    // Every piece placed: none can be picked up, so the restore is the win.
    if (HasPlayableLoad() && CheckPieces())
    {
        m_Phase = kWon;
        m_Solved = true;
    }
}

void CStrangePuzzleGame_2::DrawExtras()
{
    TElementLook look;
    // Carried covers the glide too, so a returning piece also passes over the others.
    const TSpriteStates* piece = ElementAt(Carried());
    if (piece && piece->visible && ChosenLook(Carried(), look))
        DrawLook(look);
}

void CStrangePuzzleGame_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("placing")
        .Kind("placing")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Int("carried", [this] { return long{Carried()}; })
        .Rows("p", IsPiece,
              {Index(), TurnedClick(), Place(), NeedPlace(), StartPlace(), Milliradians(), Field(&TSpriteStates::angles),
               Field(&TSpriteStates::accept_good_state), Look()},
              "pieces");
}

DEFINE_GAME_CREATOR(CStrangePuzzleGame_2)

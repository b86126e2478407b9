/*
 * Runs a puzzle in which pieces swap places and angles in pairs until each one lies at its own
 * place and angle. Each piece has a logical pose (position, angle) and a drawn one (drawPosition,
 * spareAngle): a swap changes the first at once, and Step then moves the second after it.
 * Placement is judged on the logical pose alone, while drawing reads the drawn one, so code that
 * sets a pose outside a swap must set both. The state goes from choosing to swapping and back, or
 * to won once CheckPieces finds every piece placed.
 */
#include "games/mini/turning/CFresco.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <cmath>

namespace
{
constexpr int kFrescoNormal = 1;
constexpr int kFrescoChosen = 3;
constexpr int kFrescoInPlace = 4;
// In place: closer than this to its place, and within this of its angle.
constexpr float kFrescoNear = 2.0f;
// In radians, about 5.7 degrees: a piece 5 degrees off (0.087) passes, one 6 degrees off (0.105)
// does not.
constexpr double kFrescoAngleTolerance = 0.10000000149011612;

// Pieces take the press; the game's pick takes every element (mutex 0 too) with its turn
// undone, and the pieces light; input waits more than 500 ms of play.
constexpr TMiniGameRow kFrescoRow = {
    .name = "CFresco",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// Takes whole degrees and returns radians, the unit of angle and spareAngle: 90 gives about 1.571.
float DegreesOf(int degrees)
{
    return static_cast<float>(static_cast<double>(degrees) * static_cast<double>(kPi) / 180.0);
}
} // namespace

CFresco::CFresco() : CTemplateMiniGame(kFrescoRow) {}

int CFresco::PickByGame(const engVector& point)
{
    TElementFilter every;
    every.scenery = true;
    return FindElementAtRotated(point, every);
}

// Elements of mutex 0 keep the angle they have. The drawn pose is set equal to the logical one, so
// nothing starts out gliding.
void CFresco::TurnToFirstAngles()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex != 0)
            e.angle = DegreesOf(e.first_angle);
        e.spareAngle = e.angle;
        e.drawPosition = e.position;
    }
}

bool CFresco::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT_MAX, "piece (mutex not 0)", 2);
    TurnToFirstAngles();
    m_TurnSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    // The result is dropped, so m_Words.step keeps its value: at 0 only pieces at the same spot
    // could still swap.
    if (loaded && !(m_Words.step > 0.0f))
        check.PositiveOr(m_Words.step, 0.0f, "step (the farthest two pieces swap)");
    for (const TSpriteStates& e : Elements())
        if (loaded && e.mutex != 0 && !(e.speed > 0.0f))
            GameLog("the piece %d has a speed of %g; it swaps at once", e.id, static_cast<double>(e.speed));
    m_State = kChoosing;
    m_Exchange = TPickTwoExchange({.motion = TPickTwoExchange::EMotion::AtOnce, .exchangeAngles = true});
    return loaded;
}

void CFresco::ResetPlay()
{
    RestoreStartLayout();
    // Look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kFrescoNormal);
    m_State = kChoosing;
    m_Exchange.Clear();
}

// Both limits are strict: 1 pixel off on each axis (distance 1.41) is in place, exactly 2 pixels
// off is not. The angles are compared without wrapping.
bool CFresco::IsPlaced(const TSpriteStates& piece)
{
    return (piece.position - piece.need_position).Length() < kFrescoNear &&
           std::fabs(static_cast<double>(piece.angle) - static_cast<double>(DegreesOf(piece.angles))) < kFrescoAngleTolerance;
}

// Goes through all the pieces even after a wrong one, because it also sets each piece's look.
// Without any piece it returns true.
bool CFresco::CheckPieces()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        const bool placed = IsPlaced(e);
        SetElementState(&e, placed ? kFrescoInPlace : kFrescoNormal);
        all = all && placed;
    }
    return all;
}

// Brings the drawn pose to its end, so it may be called in mid glide. CheckPieces comes last
// because its in-place look has to replace the normal one set here.
void CFresco::EndSwap()
{
    for (int index : m_Exchange.Chosen())
        if (TSpriteStates* piece = ElementAt(index))
        {
            piece->drawPosition = piece->position;
            piece->spareAngle = piece->angle;
            SetElementState(piece, kFrescoNormal);
        }
    m_Exchange.EndPair(Elements());
    m_State = CheckPieces() ? kWon : kChoosing;
}

void CFresco::Step(const TMiniInput& input, float dt)
{
    switch (m_State)
    {
    case kChoosing:
    {
        TSpriteStates* piece = input.under;
        if (!piece || !input.click)
            break;
        SetElementState(piece, kFrescoChosen);
        PlayNamedSound(piece->press_sound);
        // Only pieces of equal sequence swap, and only up to step apart, that distance included:
        // with a step of 150, places 90 across and 120 down from each other still fit.
        const auto fits = [this](const TSpriteStates& first, const TSpriteStates& second) {
            return first.sequence == second.sequence && (first.position - second.position).Length() <= m_Words.step;
        };
        // A first choice keeps its chosen look and waits for a second; a pair starts the swap; any
        // other outcome returns both pieces to the normal look and stays in choosing.
        const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex, fits);
        if (choice.what == TPickTwoExchange::EChoice::Paired)
        {
            // Places and angles change at once; the glide and the turn are drawn after them.
            m_Exchange.ExchangePair(Elements());
            m_State = kSwapping;
        }
        else if (choice.what != TPickTwoExchange::EChoice::First)
            for (int index : {choice.first, choice.second})
                SetElementState(ElementAt(index), kFrescoNormal);
        break;
    }
    case kSwapping:
    {
        TSpriteStates* first = ElementAt(m_Exchange.PairFirst());
        TSpriteStates* second = ElementAt(m_Exchange.PairSecond());
        if (!first || !second)
        {
            m_Exchange.EndPair(Elements());
            m_State = kChoosing;
            break;
        }
        // Skips the rest of the glide; the places were already exchanged when the pair was made.
        if (input.finishing)
        {
            EndSwap();
            break;
        }
        // Stays true while either piece still turns or glides. The move calls stand left of || so
        // that they run every time; on the right, the first true would skip the later ones and
        // hold those pieces still.
        bool moving = false;
        for (TSpriteStates* piece : {first, second})
        {
            PlayNamedSoundUnlessPlaying(piece->move_sound);
            // The turn gets no dt, so it advances by a set amount per call, while the glide below
            // is scaled by dt.
            moving = MoveAngleToward(piece->spareAngle, piece->angle, m_TurnSpeed) || moving;
            if (piece->speed > 0.0f)
                moving = MovePointToward(piece->drawPosition, piece->position, piece->speed, dt) || moving;
            else
                piece->drawPosition = piece->position;
        }
        if (!moving)
            EndSwap();
        break;
    }
    // Reached on the step after the last swap ended, or after a restored layout that was already
    // whole.
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

// Takes the drawn pose, offset by the field's corner, so a swapping pair is seen on its way
// although its logical places are already exchanged.
bool CFresco::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!ChosenLook(index, look) || !e)
        return false;
    look.place = m_Puzzle.field_data.position + e->drawPosition;
    look.angle = e->spareAngle;
    return true;
}

void CFresco::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CFresco::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.position.x, "x");
        run.Float(e.position.y, "y");
        // A run holding just x and y leaves the angle as it was; a longer one carries the angle
        // and a fixed 0 after it.
        if (run.HasMore())
        {
            run.Float(e.angle, "angle");
            run.Constant(0.0);
        }
        // No glide is resumed: the drawn pose jumps to the logical one, which already holds the
        // result of a swap under way.
        e.drawPosition = e.position;
        e.spareAngle = e.angle;
    });
    // Saving must stop here, since CheckPieces would reset the look of a selected piece and the
    // state would leave a running swap.
    if (!keep.Reading())
        return;
    // The looks show what is in place; a fresco restored whole is won.
    m_State = CheckPieces() ? kWon : kChoosing;
}

void CFresco::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Elements of mutex 0 show "-" because they have no part in the win.
    const auto placed = [](int, const TSpriteStates& e) { return std::string(e.mutex == 0 ? "-" : IsPlaced(e) ? "1" : "0"); };
    sheet.Answer("fresco")
        .Kind("fresco")
        .Int("state", m_State)
        .Open()
        .Solved()
        .Number("step", m_Words.step)
        .Rows("e", nullptr, {Index(), Place(), NeedPlace(), Field(&TSpriteStates::sequence), Of(placed), Look()});
}

DEFINE_GAME_CREATOR(CFresco)

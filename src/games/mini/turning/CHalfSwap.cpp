/*
 * Runs a puzzle in which pairs of pieces trade places around a centre. Loading turns each piece
 * along its ray; Step then alternates between choosing and swapping until CheckPlaces finds the
 * pieces home and the won state follows. A piece carries two sets of values: position and angle
 * are the real ones, used by CanSwap, CheckPlaces and the save, while drawPosition and spareAngle
 * are what LookOf shows. A swap changes the first set at once and lets the second catch up, and
 * EndSwap makes them equal again.
 */
#include "games/mini/turning/CHalfSwap.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <climits>
#include <cmath>

namespace
{
constexpr float kHalfSwapQuarter = kPi / 2.0f;
constexpr int kHalfSwapRest = 1;
constexpr int kHalfSwapChosen = 3;
// Rays at right angles: the cosine between them below this; edges meeting: closer than this.
constexpr double kHalfSwapRightAngle = 0.10000000149011612;
constexpr float kHalfSwapEdgeMeet = 5.0f;
// The saved state fade value: this game never fades its pieces.
constexpr float kHalfSwapFade = 255.0f;

// Pieces take the release; the pointer picks every numbered element with its turn undone, and
// they light by look; input waits more than 700 ms of play.
constexpr TMiniGameRow kHalfSwapRow = {
    .name = "CHalfSwap",
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Release,
    .pointer = kLightTurned,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};

// Angle 0 lies along +x and pi/2 along +y: centre (10, 10), radius 5 and angle 0 give (15, 10).
engVector OnCircle(const engVector& centre, float radius, float angle)
{
    return centre + engVector(std::cos(angle), std::sin(angle)) * radius;
}
} // namespace

CHalfSwap::CHalfSwap() : CTemplateMiniGame(kHalfSwapRow) {}

void CHalfSwap::TurnAlongRays()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        // An inward piece is turned half round, and the sum may pass a full turn: a ray at 3pi/2
        // gives 5pi/2, which wraps to pi/2.
        float angle = GetVectorAngle(e.position - Centre()) + (e.accept_good_state ? kPi : 0.0f);
        e.angle = WrapToTwoPi(angle);
        e.spareAngle = e.angle;
        e.drawPosition = e.position;
    }
}

bool CHalfSwap::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(1, INT_MAX, "piece (mutex not 0)", 2);
    TurnAlongRays();
    // Both speeds fall back to 1 when not positive, because a swap normally ends only once the
    // travel and both turns have arrived.
    m_TurnSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap");
    m_TravelSpeed = check.PositiveOr(m_Words.step, 1.0f, "step");
    m_State = kChoosing;
    m_Exchange = TPickTwoExchange({.motion = TPickTwoExchange::EMotion::AtOnce, .exchangeAngles = true});
    return loaded;
}

void CHalfSwap::ResetPlay()
{
    RestoreStartLayout();
    // At rest: look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kHalfSwapRest);
    m_Exchange.Clear();
    m_State = kChoosing;
}

bool CHalfSwap::CanSwap(const TSpriteStates& first, const TSpriteStates& second) const
{
    // Pieces on one spot pass without the ray test; the compare is exact, so a near miss still
    // goes through it.
    if (first.position.x == second.position.x && first.position.y == second.position.y)
        return true;
    const engVector a = first.position - Centre();
    const engVector b = second.position - Centre();
    const float r = a.Length();
    engVector ua = a;
    engVector ub = b;
    ua.MakeUnitFast();
    ub.MakeUnitFast();
    // The edge point lies a quarter turn from the piece's angle, at the first piece's radius for
    // both. With the centre at (0, 0), a piece at (100, 0) with angle 0 gives (100, 100). One at
    // (0, 100) facing inward, angle 3pi/2, also gives (100, 100), so they meet; facing outward,
    // angle pi/2, it gives (-100, 100), 200 away, and they do not.
    const engVector p1 = first.position + engVector(std::cos(first.angle + kHalfSwapQuarter), std::sin(first.angle + kHalfSwapQuarter)) * r;
    const engVector p2 = second.position + engVector(std::cos(second.angle + kHalfSwapQuarter), std::sin(second.angle + kHalfSwapQuarter)) * r;
    return std::fabs(static_cast<double>(ua.x * ub.x + ua.y * ub.y)) < kHalfSwapRightAngle && (p1 - p2).Length() < kHalfSwapEdgeMeet;
}

// The compare has no tolerance, so a place must equal need_position to the last bit. With no piece
// at all the answer is true.
bool CHalfSwap::CheckPlaces()
{
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0 && (e.position.x != e.need_position.x || e.position.y != e.need_position.y))
            return false;
    return true;
}

void CHalfSwap::EndSwap()
{
    // The drawn values are set to the real ones so that no remainder of the travel stays on
    // screen, even when the swap is cut short. This runs while the exchange still holds the pair,
    // before EndPair.
    for (int index : m_Exchange.Chosen())
        if (TSpriteStates* piece = ElementAt(index))
        {
            piece->drawPosition = piece->position;
            piece->spareAngle = piece->angle;
            SetElementState(piece, kHalfSwapRest);
        }
    m_Exchange.EndPair(Elements());
    m_State = CheckPlaces() ? kWon : kChoosing;
}

void CHalfSwap::Step(const TMiniInput& input, float)
{
    switch (m_State)
    {
    case kChoosing:
    {
        TSpriteStates* piece = input.under;
        if (!piece || !input.click)
            break;
        SetElementState(piece, kHalfSwapChosen);
        PlayNamedSound(piece->press_sound);
        const auto fits = [this](const TSpriteStates& first, const TSpriteStates& second) { return CanSwap(first, second); };
        // The exchange remembers the first pick between frames and asks CanSwap about the second.
        const TPickTwoExchange::TChoice choice = m_Exchange.Choose(Elements(), input.underIndex, fits);
        if (choice.what != TPickTwoExchange::EChoice::Paired)
        {
            // A first pick keeps its chosen look and waits for a partner. Any other result short
            // of a pair puts both elements back at rest.
            if (choice.what != TPickTwoExchange::EChoice::First)
                for (int index : {choice.first, choice.second})
                    SetElementState(ElementAt(index), kHalfSwapRest);
            break;
        }
        TSpriteStates* first = ElementAt(choice.first);
        TSpriteStates* second = ElementAt(choice.second);
        const engVector a = first->position - Centre();
        const engVector b = second->position - Centre();
        // The angles and the radius must be taken before ExchangePair, which changes the positions
        // they come from. Unequal radii are averaged: 100 and 104 travel at 102.
        m_TravelAngle = m_StartAngle = GetVectorAngle(a);
        m_EndAngle = GetVectorAngle(b);
        m_TravelRadius = (a.Length() + b.Length()) / 2.0f;
        // Places and angles change at once; the travel and the turns are drawn after them.
        m_Exchange.ExchangePair(Elements());
        m_State = kSwapping;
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
        // A forced finish skips the rest of the travel; the real places already changed when the
        // pair was made.
        if (input.finishing)
        {
            EndSwap();
            break;
        }
        PlayNamedSoundUnlessPlaying(first->move_sound);
        PlayNamedSoundUnlessPlaying(second->move_sound);
        // The three moves are separate statements so that each advances in every frame. Joined in
        // one || expression, the later ones would wait for the earlier ones to stop.
        const bool travels = MoveAngleToward(m_TravelAngle, m_EndAngle, m_TravelSpeed);
        const bool firstTurns = MoveAngleToward(first->spareAngle, first->angle, m_TurnSpeed);
        const bool secondTurns = MoveAngleToward(second->spareAngle, second->angle, m_TurnSpeed);
        first->drawPosition = OnCircle(Centre(), m_TravelRadius, m_TravelAngle);
        // The second piece mirrors the first along the same arc. From pi/2 to pi, with the first
        // at 2pi/3, it stands at pi - 2pi/3 + pi/2 = 5pi/6; when the first reaches pi, it reaches
        // pi/2.
        second->drawPosition = OnCircle(Centre(), m_TravelRadius, m_EndAngle - m_TravelAngle + m_StartAngle);
        if (!travels && !firstTurns && !secondTurns)
            EndSwap();
        break;
    }
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

bool CHalfSwap::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!ChosenLook(index, look) || !e)
        return false;
    // Pieces are shown at their travelling place and angle, moved from field coordinates by the
    // field's position. Other elements keep what ChosenLook gave them.
    if (e->mutex != 0)
    {
        look.place = m_Puzzle.field_data.position + e->drawPosition;
        look.angle = e->spareAngle;
    }
    return true;
}

void CHalfSwap::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CHalfSwap::KeepState(TStateKeeper& keep)
{
    keep.ElementRuns([&](int index, TKeptItem& run) {
        TSpriteStates& e = *ElementAt(index);
        run.Float(e.position.x, "x");
        run.Float(e.position.y, "y");
        if (!run.HasMore())
            return;
        // The fade is a local value, so whatever is read for it is dropped; it only keeps the
        // saved run in its expected shape.
        float fade = kHalfSwapFade;
        run.Float(fade, "fade");
        run.Float(e.angle, "angle");
        // The drawn values follow the restored ones, so a save made during a swap comes back with
        // both pieces at rest in their new places.
        e.drawPosition = e.position;
        e.spareAngle = e.angle;
    });
    // A save with every piece in place is a won game.
    if (keep.Reading())
        m_State = CheckPlaces() ? kWon : kChoosing;
}

void CHalfSwap::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("halfswap")
        .Kind("halfswap")
        .Int("state", m_State)
        .Open()
        .Solved()
        .Rows("e", [](const TSpriteStates& e) { return e.mutex != 0; }, {Index(), Place(), NeedPlace(), Angle(), Look()});
}

DEFINE_GAME_CREATOR(CHalfSwap)

/*
 * Turns lock discs by hand or by a swap of two, and tests their angles against a tolerance. Step
 * first updates the hover look, then acts on m_Phase: idle takes a disc, holding turns it by the
 * pointer's sweep, exchanging moves two discs at once. LetGo tells a turn from a click by
 * m_GrabAngle and leaves the targets of a swap in spareAngle, which StepExchange then drives to.
 * Both write m_Solved from AllDiscsRight once the angles are at rest.
 */
#include "games/mini/rotation/CDoorAdel.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace
{
constexpr int kDoorIdle = 1;
constexpr int kDoorOver = 2;
// Hover leaves looks from this one on to the game.
constexpr int kDoorLookKept = 3;
// Degrees of the lock's reading: pi as the float below.
constexpr float kDegreePi = 3.1415927f;

// A press takes a disc, a release lets it go; the game's own pick (discs only, their turn
// undone) and hover; the cursor follows the pick. Open at once.
constexpr TMiniGameRow kDoorAdelRow = {
    .name = "CDoorAdel",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByMode,
    .kept = EKeptContainer::Floats,
};

float DoorFirstAngle(const TSpriteStates& e)
{
    return static_cast<float>(static_cast<double>(e.first_angle) * 3.1415927 / 180.0);
}
} // namespace

CDoorAdel::CDoorAdel() : CTemplateMiniGame(kDoorAdelRow) {}

bool CDoorAdel::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    for (TSpriteStates& e : Elements())
        if (IsDisc(e))
            e.angle = DoorFirstAngle(e);
    check.RequireRole(kDiscMutex, kDiscMutex, "disc (mutex 100)");
    check.RequireLength(m_Words.points.size(), 1, "points (the tolerance of the solved test)");
    m_SwapSpeed = m_Words.coeff_swap == 0.0f ? 3.0f : check.PositiveOr(m_Words.coeff_swap, 3.0f, "coeff_swap");
    m_Phase = kIdle;
    m_Held = m_FirstPick = m_SecondPick = m_Hovered = -1;
    m_GrabAngle = 0.0f;
    m_LastMouse = engVector();
    return loaded;
}

void CDoorAdel::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& e : Elements())
    {
        e.angle = DoorFirstAngle(e);
        SetElementState(&e, kDoorIdle);
    }
    m_Phase = kIdle;
    m_Held = m_FirstPick = m_SecondPick = m_Hovered = -1;
    m_Solved = solved;
}

int CDoorAdel::PickByGame(const engVector& point)
{
    TElementFilter discs;
    discs.lowMutex = discs.highMutex = kDiscMutex;
    return FindElementAtRotated(point, discs);
}

// The cut drops the fraction instead of rounding: 1 radian is 57.29 degrees and reads as 57.
int CDoorAdel::Degrees(float angle)
{
    return SaturateCast<int>(std::trunc(angle * 180.0f / kDegreePi));
}

bool CDoorAdel::WithinRange(int degrees, int target, float low, float high)
{
    int lo = SaturateCast<int>(std::trunc(static_cast<float>(target) + low));
    int hi = SaturateCast<int>(std::trunc(static_cast<float>(target) + high));
    // Only a reading in the last quarter turn lifts the bounds by a full turn. With target 0, low
    // -5 and high 5, a reading of 357 moves the bounds to 355 and 365 and passes, while a reading
    // of 3 is tested against -5 and 5 and passes as well.
    if (degrees >= 271 && degrees <= 359)
    {
        if (lo < 0)
            lo += 360;
        if (hi >= 0 && hi <= 89)
            hi += 360;
    }
    return degrees >= lo && degrees <= hi;
}

bool CDoorAdel::AllDiscsRight()
{
    // Must come before front(), which is undefined on an empty vector.
    if (m_Words.points.empty())
        return false;
    const engVector range = m_Words.points.front();
    for (const TSpriteStates& e : Elements())
        if (IsDisc(e) && !WithinRange(Degrees(e.angle), e.angles, range.x, range.y))
            return false;
    return true;
}

void CDoorAdel::LetGo(TSpriteStates& disc)
{
    PlayNamedSoundUnlessPlaying(disc.user_sound1);
    // The exact comparison works because a hold writes the angle only when the pointer moves: an
    // unturned disc still has the very value stored at the take. A real turn goes to the else
    // branch and drops an earlier choice.
    if (disc.angle == m_GrabAngle)
    {
        // A click without a turn chooses the disc; a second one starts the exchange.
        if (m_FirstPick < 0)
            m_FirstPick = m_Held;
        else if (m_SecondPick < 0)
        {
            m_SecondPick = m_Held;
            m_Phase = kExchanging;
            m_Held = -1;
            TSpriteStates* first = ElementAt(m_FirstPick);
            // Each disc stores the other's angle before either moves, since both angles change
            // during the exchange. With 1.0 and 2.5 the first heads for 2.5 and the second for
            // 1.0. The return skips the solved test, which StepExchange makes on arrival.
            first->spareAngle = disc.angle;
            disc.spareAngle = first->angle;
            return;
        }
    }
    else
        m_FirstPick = m_SecondPick = -1;
    disc.angle = WrapAngle(disc.angle, true);
    m_Phase = kIdle;
    m_Solved = HasPlayableLoad() && AllDiscsRight();
    m_Held = -1;
}

void CDoorAdel::StepExchange(float dt, bool finishing)
{
    TSpriteStates* first = ElementAt(m_FirstPick);
    TSpriteStates* second = ElementAt(m_SecondPick);
    // Two clicks on the same disc give equal picks; the exchange then ends at once with no angle
    // changed, which undoes the choice.
    bool ended = !first || !second || first == second;
    if (!ended)
    {
        const float rate = dt * m_SwapSpeed;
        // Both results are taken before the test so that each disc steps in every frame; joined in
        // one condition, the second could be left waiting for the first. Finishing skips the
        // steps, so both count as arrived and land on their targets.
        const bool firstMoving = !finishing && StepAngleToward(first->angle, first->spareAngle, rate);
        const bool secondMoving = !finishing && StepAngleToward(second->angle, second->spareAngle, rate);
        if (!firstMoving && !secondMoving)
        {
            first->angle = first->spareAngle;
            second->angle = second->spareAngle;
            ended = true;
            m_Solved = HasPlayableLoad() && AllDiscsRight();
        }
        else
            return;
    }
    m_FirstPick = m_SecondPick = -1;
    m_Phase = kIdle;
}

void CDoorAdel::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        if (m_Phase == kExchanging)
            StepExchange(0.0f, true);
        return;
    }
    const engVector mouse = input.mouse;
    TSpriteStates* under = input.under;
    if (under && under->mutex != 0 && under->currentState < kDoorOver)
        SetElementState(under, kDoorOver);
    // Needs the index from the last frame, so it runs before m_Hovered is overwritten.
    if (TSpriteStates* left = ElementAt(m_Hovered); left && m_Hovered != input.underIndex && left->currentState < kDoorLookKept)
        SetElementState(left, kDoorIdle);
    m_Hovered = input.underIndex;
    switch (m_Phase)
    {
    case kIdle:
        if (under && input.click)
        {
            m_Held = input.underIndex;
            m_Phase = kHolding;
            m_GrabAngle = under->angle;
            PlayNamedSound(under->press_sound);
        }
        break;
    case kHolding:
    {
        TSpriteStates* disc = ElementAt(m_Held);
        if (!disc)
        {
            m_Phase = kIdle;
            break;
        }
        if (mouse.x != m_LastMouse.x || mouse.y != m_LastMouse.y)
        {
            PlayNamedSoundUnlessPlaying(disc->user_sound_rotate);
            disc->angle = WrapAngle(disc->angle + SweepAngle(m_Puzzle.field_data.position + disc->position, mouse, m_LastMouse),
                                    false);
        }
        // Checked after the turn, so pointer movement in the release frame still counts towards
        // the angle.
        if (input.release)
            LetGo(*disc);
        break;
    }
    case kExchanging:
        StepExchange(dt, false);
        break;
    default:
        break;
    }
    // Recorded in every phase, so the first sweep of a hold starts from where the pointer was at
    // the press and the disc does not jump.
    m_LastMouse = mouse;
}

void CDoorAdel::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        if (item.Float(e.angle, "angle") && keep.Reading())
            e.angle = WrapToTwoPi(e.angle);
    });
}

void CDoorAdel::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Uses the same cut degrees as the solved test, so a row's figure compares directly with its
    // target.
    const auto degrees = [](int, const TSpriteStates& e) { return std::to_string(Degrees(e.angle)); };
    const auto side = [this](bool high) {
        return [this, high] {
            if (m_Words.points.empty())
                return std::string("-");
            return ReportNumber(high ? m_Words.points.front().y : m_Words.points.front().x);
        };
    };
    sheet.Answer("door_discs")
        .Kind("door_discs")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Int("first", m_FirstPick)
        .Int("second", m_SecondPick)
        .Text("low", side(false))
        .Text("high", side(true))
        .Rows("e", IsDisc, {Index(), Angle(), Of(degrees), Field(&TSpriteStates::angles), Place(), TurnedClick()});
}

DEFINE_GAME_CREATOR(CDoorAdel)

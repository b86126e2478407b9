/*
 * Turns two discs by clicks and tests after each click whether both stand at their targets. A
 * press on a disc sends its angle through Turned and sets the phase to kTurned; the later Step
 * that finds the button up runs CheckAngles, which compares Readings, and goes back to kWaiting.
 * LoadDescription has to come before ResetPlay, because it fills m_LoadedAngles, which is matched
 * to the elements by index.
 */
#include "games/mini/rotation/CLockGate.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>

namespace
{
// The gate reads its angles with pi as this float.
constexpr double kGateReadingPi = 3.1400001;
constexpr int kDiscOne = 1;
constexpr int kDiscTwo = 2;
constexpr int kGateLookNormal = 1;

// A new press turns, the release after it tests; open at once, never under a dialog; the hint
// button is not the game's; each element's place is kept.
constexpr TMiniGameRow kLockGateRow = {
    .name = "CLockGate",
    .edge = EClickEdge::NewFromHeld,
    .pointer = {.pick = EPointerPick::ByGame},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Points,
};

bool IsDisc(const TSpriteStates& e)
{
    return e.mutex == kDiscOne || e.mutex == kDiscTwo;
}
} // namespace

CLockGate::CLockGate() : CTemplateMiniGame(kLockGateRow) {}

int CLockGate::Reading(float angle)
{
    if (!std::isfinite(angle))
        return -1;
    // One step from 0 gives 0.785 x 180 / 3.14 = 45. The narrowing to float comes before the ceil
    // on purpose: a sliver left in double, such as 45.0000001, would otherwise read as 46.
    const float degrees = static_cast<float>(static_cast<double>(angle) * 180.0 / kGateReadingPi);
    int d = SaturateCast<int>(std::ceil(degrees));
    // Float sums of steps can end a hair under the full circle, where Turned does not wrap yet;
    // the ceil then gives 360, the same place as 0.
    if (d >= 360)
        d -= 360;
    return d;
}

float CLockGate::Turned(float angle)
{
    const float turned = angle + kTurnStep;
    // The circle is eight steps, about 6.28 and not 2 pi, so a wrap keeps the disc on its own grid
    // of steps. From 5.6 a click gives 6.385, which wraps to about 0.105.
    const double circle = static_cast<double>(kTurnStep) * 8.0;
    if (circle <= static_cast<double>(turned))
        return static_cast<float>(static_cast<double>(turned) - circle);
    return turned;
}

bool CLockGate::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kDiscOne, kDiscOne, "disc 1 (mutex 1)");
    check.RequireRole(kDiscTwo, kDiscTwo, "disc 2 (mutex 2)");
    check.RequireLength(m_Words.points.size(), 1, "points (the targets)");
    m_LoadedAngles.clear();
    for (TSpriteStates& e : Elements())
    {
        if (!std::isfinite(e.angle))
        {
            if (loaded)
                GameLog("the rotate of element %d is no number; it starts at 0", e.id);
            e.angle = 0.0f;
        }
        // Every element gets an entry, disc or not, so that index i here stays element i in
        // ResetPlay.
        m_LoadedAngles.push_back(e.angle);
    }
    m_Phase = kWaiting;
    return loaded;
}

void CLockGate::ResetPlay()
{
    const bool solved = m_Solved;
    RestoreStartLayout();
    for (size_t i = 0; i < Elements().size() && i < m_LoadedAngles.size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        SetElementState(&e, kGateLookNormal);
        e.position = e.startPosition;
        e.angle = m_LoadedAngles[i];
    }
    m_Phase = kWaiting;
    m_Solved = solved;
}

int CLockGate::PickByGame(const engVector& point)
{
    const engVector& origin = m_Puzzle.field_data.position;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        TSpriteStates& e = Elements()[i];
        if (!IsDisc(e) || e.statesSprites.empty())
            continue;
        const engVector place = origin + e.position;
        // The pointer is turned about the disc's centre instead of the picture, so the pixel test
        // can use the unturned sprite.
        if (IsOpaqueAt(GetCurrentSprite(&e), place, RotatePointAround(place, point, e.angle)))
            return static_cast<int>(i);
    }
    return -1;
}

bool CLockGate::CheckAngles()
{
    if (m_Words.points.empty())
        return false;
    const TSpriteStates* one = nullptr;
    const TSpriteStates* two = nullptr;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex == kDiscOne)
            one = &e;
        else if (e.mutex == kDiscTwo)
            two = &e;
    }
    // Without both discs and a finite target the lock stays shut.
    if (!one || !two)
        return false;
    const engVector& target = m_Words.points.front();
    if (!std::isfinite(target.x) || !std::isfinite(target.y))
        return false;
    // With target (45, 0), disc 1 fits at 45, 135, 225 or 315 and disc 2 at 0, 90, 180 or 270. A
    // target of 90 or more can never match a remainder.
    return Reading(one->angle) % 90 == SaturateCast<int>(std::trunc(target.x)) &&
           Reading(two->angle) % 90 == SaturateCast<int>(std::trunc(target.y));
}

void CLockGate::Step(const TMiniInput& input, float)
{
    SetElementCursor(HitTestElement(input.mouse, nullptr));
    // Turn and test are branches of one if, so the test comes one Step after the turn at the
    // earliest, even when press and release arrive together.
    if (m_Phase == kWaiting && input.click && input.under)
    {
        input.under->angle = Turned(input.under->angle);
        m_Phase = kTurned;
    }
    else if (m_Phase == kTurned && (input.release || !input.held))
    {
        m_Phase = kWaiting;
        // The flag is assigned either way: a later turn off the targets clears it again.
        m_Solved = CheckAngles();
    }
}

void CLockGate::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        // The place is held twice, so a read has to update drawPosition as well.
        if (item.Point(e.position, "position") && keep.Reading())
            e.drawPosition = e.position;
    });
}

void CLockGate::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto targets = [this] {
        if (m_Words.points.empty())
            return std::string("-");
        const engVector& t = m_Words.points.front();
        return std::to_string(SaturateCast<int>(std::trunc(t.x))) + "+" + std::to_string(SaturateCast<int>(std::trunc(t.y)));
    };
    sheet.Answer("lockgate")
        .Kind("lockgate")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Text("targets", targets)
        .Rows("e", [](const TSpriteStates& e) { return IsDisc(e); },
              {Index(), Mutex(), Of([](int, const TSpriteStates& e) { return std::to_string(Reading(e.angle)); }),
               TurnedOpaqueClick()});
}

DEFINE_GAME_CREATOR(CLockGate)

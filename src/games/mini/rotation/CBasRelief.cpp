/*
 * Turns groups of pieces at a press and judges the result from the angles as they stand, with no
 * record of moves. Step hands the pressed piece's group and its linked group to TurnGroup, which
 * moves each angle through Turned. Render then runs CheckAngles, which compares Reading of each
 * angle with the target, so the flag can go up and come down again. The load walks the same Turned
 * and Reading in ReachedReadings to see whether a target can be met, so a change to either
 * function alters both the play and that test.
 */
#include "games/mini/rotation/CBasRelief.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TElementFilter.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// The relief's measure takes pi as this (its targets are written in it).
constexpr double kReadingPi = 3.14;
constexpr int kLookNormal = 1;

// A press on any shown piece, its turn undone; the cursor follows the piece under the pointer.
// Open at once, never under a dialog; the hint button is not the game's; nothing is kept.
constexpr TMiniGameRow kBasReliefRow = {
    .name = "CBasRelief",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
};
} // namespace

CBasRelief::CBasRelief() : CTemplateMiniGame(kBasReliefRow) {}

// Truncates twice, so the result falls below the true degrees: one step of 0.7854 rad gives 78
// hundredths, 78 * 1.8 / 3.14 is 44.7, and the reading is 44. Targets are compared exactly, so
// rounding instead of cutting would break them.
int CBasRelief::Reading(float angle)
{
    if (!std::isfinite(angle))
        return -1;
    const double hundredths = std::trunc(static_cast<double>(angle) * 100.0);
    int degrees = static_cast<int>(std::trunc(hundredths * 1.8 / kReadingPi));
    // With pi as 3.14 an angle just short of a full turn reaches 360: 6.283 gives 628 hundredths
    // and 628 * 1.8 / 3.14 = 360, which must read 0 like the start.
    if (degrees >= 360)
        degrees -= 360;
    return degrees;
}

// Takes off or adds at most one full turn, so the angle passed in is expected to lie within one
// turn already.
float CBasRelief::Turned(float angle, bool down)
{
    if (!down)
    {
        angle = angle + kTurnStep;
        if (angle >= kTwoPi)
            angle = angle - kTwoPi;
        return angle;
    }
    angle = angle - kTurnStep;
    if (angle < 0.0f)
        angle = angle + kTwoPi;
    // A tiny negative angle plus a full turn can round in float to the full turn itself, which
    // lies outside the range, so the upper bound is tested here as well.
    if (angle >= kTwoPi)
        angle = angle - kTwoPi;
    return angle;
}

std::vector<int> CBasRelief::ReachedReadings(float angle, bool down)
{
    // Float steps need not close the circle after eight: a few rounds cover every reading.
    std::vector<int> readings;
    // Thirty-two steps are four rounds of eight. The angle is read before it is turned, so the
    // starting position counts as reached.
    for (int turn = 0; turn < 32; ++turn)
    {
        const int reading = Reading(angle);
        if (std::find(readings.begin(), readings.end(), reading) == readings.end())
            readings.push_back(reading);
        angle = Turned(angle, down);
    }
    return readings;
}

bool CBasRelief::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // Must come before the loop below, since ReachedReadings starts from the angle the piece has
    // now.
    TurnToFirstAngles(*this);
    for (TSpriteStates& e : Elements())
    {
        const std::vector<int> reached = ReachedReadings(e.angle, e.rotate != 0.0f);
        if (loaded && std::find(reached.begin(), reached.end(), e.angles) == reached.end())
            GameLog("element %d: its \"angles\" %d is no reading its turns reach from \"first_angle\" %d; the relief "
                    "cannot be solved",
                    e.id, e.angles, e.first_angle);
    }
    return loaded;
}

void CBasRelief::ResetPlay()
{
    // The flag is held across the restore and put back at the end, so a reset does not change it
    // by itself; Render judges the new layout.
    const bool solved = m_Solved;
    RestoreStartLayout();
    TurnToFirstAngles(*this);
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookNormal);
    m_Solved = solved;
}

int CBasRelief::PickByGame(const engVector& point)
{
    TElementFilter shown;
    shown.scenery = true;
    shown.shownOnly = true;
    return FindElementAtRotated(point, shown);
}

void CBasRelief::TurnGroup(int group)
{
    std::vector<TSpriteStates>& elements = Elements();
    // The group number is measured against the element count: with six elements, group 7 turns
    // nothing. Zero and negative groups pass on to the comparison below. Each match turns by its
    // own direction, so one group may turn both ways.
    if (group > 0 && static_cast<size_t>(group) > elements.size())
        return;
    for (TSpriteStates& e : elements)
        if (e.mutex == group)
            e.angle = Turned(e.angle, e.rotate != 0.0f);
}

void CBasRelief::Step(const TMiniInput& input, float)
{
    if (!input.open || !input.click || !input.under)
        return;
    // The element's members are read before the turns (which leave the list as it is).
    const int group = input.under->mutex;
    const int linked = input.under->need_state;
    const std::string sound = input.under->user_sound1;
    TurnGroup(group);
    // 0 means no link here, although TurnGroup(0) would turn the pieces whose group is 0. A piece
    // linked to its own group turns it twice, a quarter turn for one press.
    if (linked != 0)
        TurnGroup(linked);
    PlayNamedSound(sound);
}

bool CBasRelief::CheckAngles()
{
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return Reading(e.angle) == e.angles; });
}

void CBasRelief::Render()
{
    CTemplateMiniGame::Render();
    // CheckAngles is true for an empty list, so the load is asked about first.
    m_Solved = HasPlayableLoad() && CheckAngles();
}

void CBasRelief::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto angle = [](int, const TSpriteStates& e) {
        char text[32];
        // Nine significant digits are enough to give back the same float.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(e.angle));
        return std::string(text);
    };
    sheet.Answer("relief")
        .Kind("relief")
        .Open()
        .Solved()
        .Rows("e", nullptr,
              {Index(), Mutex(), Field(&TSpriteStates::need_state), Of([](int, const TSpriteStates& e) {
                   return std::string(e.rotate != 0.0f ? "1" : "0");
               }),
               Of(angle), Of([](int, const TSpriteStates& e) { return std::to_string(Reading(e.angle)); }),
               Field(&TSpriteStates::angles), TurnedClick()});
}

DEFINE_GAME_CREATOR(CBasRelief)

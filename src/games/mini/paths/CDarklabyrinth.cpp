/*
 * Walks a figure toward the last clicked point, one step per frame, testing walls before it moves
 * and the trap and exit after. LoadDescription finds the figure and the light by id, and Step and
 * the drawing reach them through those stored indices. Step copies the figure's position to the
 * light, and the shade bands are worked out from the light when it is drawn. Touching the exit
 * only sets the phase; the following Step marks the game solved.
 */
#include "games/mini/paths/CDarklabyrinth.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/TGameWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"

#include <cmath>

namespace
{
constexpr float kDegree = kPi / 180.0f;

// Releases send the figure; numbered, shown elements light under the pointer. Input waits
// 700 ms after every load and reset; the hint button is set only on open frames. The saved
// list is empty and never read.
constexpr TMiniGameRow kDarklabyrinthRow = {
    .name = "CDarklabyrinth",
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Release,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
} // namespace

CDarklabyrinth::CDarklabyrinth() : CTemplateMiniGame(kDarklabyrinthRow) {}

bool CDarklabyrinth::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Walker.Find(*this, check);
    m_LightIndex = check.RequireId(kLight, "light");
    if (const TSpriteStates* light = ElementAt(m_LightIndex))
        check.RequireLength(light->statesSprites.size(), 1, "States of the light");
    if (TSpriteStates* figure = ElementAt(m_Walker.Token()))
        figure->speed = check.PositiveOr(figure->speed, kFallbackSpeed, "speed of the figure");
    m_Reach = check.PositiveOr(m_Words.divide_max_lim, kFallbackReach, "divide_max_lim");
    m_Walking = false;
    m_Target = m_Direction = engVector();
    // The description gives degrees while the angle is kept in radians: 90 becomes about 1.57.
    for (TSpriteStates& e : Elements())
        if (e.id == TMaskWalker::kToken)
            e.angle = static_cast<float>(e.need_delta_first_angle) * kDegree;
    m_Phase = kWalking;
    return loaded;
}

void CDarklabyrinth::ResetPlay()
{
    RestoreStartLayout();
    // This also takes back an exit reached in the same step as the trap.
    m_Phase = kWalking;
}

// The test is a square, not a circle, and its edge is outside. With a reach of 2, an offset of
// (1.5, 1.5) is near although about 2.1 away, while (2, 0) is not.
bool CDarklabyrinth::IsNearTarget(const engVector& at) const
{
    return std::fabs(at.x - m_Target.x) < m_Reach && std::fabs(at.y - m_Target.y) < m_Reach;
}

void CDarklabyrinth::Step(const TMiniInput& input, float dt)
{
    TSpriteStates* figure = ElementAt(m_Walker.Token());
    TSpriteStates* light = ElementAt(m_LightIndex);
    // Copied before the move, so the light stands where the figure was when this step began.
    if (light && figure)
        light->position = figure->position;
    if (m_Phase == kExitReached)
    {
        m_Solved = true;
        return;
    }
    if (!figure)
        return;
    if (input.click)
    {
        m_Walking = true;
        // The mouse is measured from the screen's origin and the elements from the field's, so the
        // field's position comes off. A click during a walk simply replaces the target.
        m_Target = input.mouse - m_Puzzle.field_data.position;
        // The angle runs from the target back to the figure: walking straight left gives 0,
        // straight right gives pi. The figure's picture therefore has to face left at angle 0.
        figure->angle = WrapToTwoPi(std::atan2(figure->position.y - m_Target.y, figure->position.x - m_Target.x));
    }
    if (!m_Walking)
        return;
    if (IsNearTarget(figure->position))
    {
        m_Walking = false;
        return;
    }
    SetElementState(figure, 1);
    // Points from the target to the figure, which is why the moves below subtract the direction.
    const engVector away = figure->position - m_Target;
    const float length = away.Length();
    m_Direction = length > 0.0f ? away / length : engVector();
    // At speed 100 and a dt of 0.02 a step is 2 units, and the straight way is probed 4 units
    // ahead. When it is blocked, the slide along x is tried before the one along y. If all three
    // are blocked the figure stays put but keeps walking, so the next Step tries again.
    const float s = figure->speed * dt;
    const engVector at = figure->position;
    const std::vector<TSpriteStates>& elements = Elements();
    // The straight way looks two steps ahead, the slides one.
    if (!m_Walker.BlockedAt(elements, at - m_Direction * (2.0f * s)))
        figure->position = at - m_Direction * s;
    else if (!m_Walker.BlockedAt(elements, engVector(at.x - s * m_Direction.x, at.y)))
        figure->position = engVector(at.x - s * m_Direction.x, at.y);
    else if (!m_Walker.BlockedAt(elements, engVector(at.x, at.y - s * m_Direction.y)))
        figure->position = engVector(at.x, at.y - s * m_Direction.y);
    else
        return;
    // Tested at the new place. The exit is handled first so that the trap's reset can override it.
    const TMaskWalker::TTouch touch = m_Walker.Touches(elements);
    if (touch.exit)
        m_Phase = kExitReached;
    if (touch.trap)
        Reset();
}

TShadeBands CDarklabyrinth::ShadeBands()
{
    const TSpriteStates* light = ElementAt(m_LightIndex);
    if (!light || light->statesSprites.empty())
        return {};
    // The light's place is relative to the field, so the field's position is added to put the
    // bands where the light is drawn.
    return ShadeBandsAround(light->statesSprites.front(), m_Puzzle.field_data.position + light->position,
                            TGameWindow::Of(*this));
}

void CDarklabyrinth::Render()
{
    // The clip has to live to the end of the function to cover the template's drawing.
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CDarklabyrinth::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (index != m_LightIndex || !e)
        return;
    // Drawn straight after the light, so elements drawn later lie over the shade.
    DrawShadeBands(ShadeBands(), std::trunc(m_Alpha));
}

std::string CDarklabyrinth::ReportForTests(const std::string& question)
{
    if (question == "walker_grid")
        return m_Walker.ReportGrid(Elements(), m_Puzzle.field_data.position);
    if (question != "walker")
        return CTemplateMiniGame::ReportForTests(question);
    // Without a figure the answer is count 0, with no phase or position.
    const TSpriteStates* figure = ElementAt(m_Walker.Token());
    if (!figure)
        return "count=0 kind=walker";
    const engVector at = m_Puzzle.field_data.position + figure->position;
    return "count=1 kind=walker phase=" + std::to_string(m_Phase) + " walking=" + (m_Walking ? "1" : "0") +
           " token=" + ReportNumber(at.x) + "," + ReportNumber(at.y) + " input=" + (IsTakingInput() ? "1" : "0");
}

DEFINE_GAME_CREATOR(CDarklabyrinth)

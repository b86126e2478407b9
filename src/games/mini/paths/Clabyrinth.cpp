/*
 * Steers a token through a maze while a direction button is held, testing each step against the
 * walls before taking it. Step maps the button's id to a kWays entry, asks m_Walker whether the
 * new place is blocked, moves the token, and then asks what it touches there. Reaching the exit
 * only changes m_Phase; the next Step turns that into the solved flag. m_Walker finds the token at
 * load and must do so before anything asks for its index.
 */
#include "games/mini/paths/Clabyrinth.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ReportTurnedPoint.h"
#include "games/framework/TLoadCheck.h"

namespace
{
// The held button steers; numbered, shown elements are picked and the buttons light under the
// pointer. Input waits 700 ms after a load; the hint button is set only on open frames. The
// saved list is empty and never read.
constexpr TMiniGameRow kLabyrinthRow = {
    .name = "Clabyrinth",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Held,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByRole, .cursor = true},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

// One direction: the button id that asks for it, the look that faces it, and a unit vector in
// screen coordinates, where y grows downward.
struct TWay
{
    int button;
    int look;
    float dx;
    float dy;
};

// ReportForTests pairs these entries with its own list of names by position, so the order up,
// left, right, down must be the same in both.
constexpr TWay kWays[] = {
    {Clabyrinth::kUp, 1, 0.0f, -1.0f},
    {Clabyrinth::kLeft, 2, -1.0f, 0.0f},
    {Clabyrinth::kRight, 3, 1.0f, 0.0f},
    {Clabyrinth::kDown, 4, 0.0f, 1.0f},
};
} // namespace

Clabyrinth::Clabyrinth() : CTemplateMiniGame(kLabyrinthRow) {}

bool Clabyrinth::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Walker.Find(*this, check);
    check.RequireRole(kButton, kButton, "direction buttons");
    // The fallback is written back into the element, so Step can multiply by the speed without
    // testing it again.
    if (TSpriteStates* token = ElementAt(m_Walker.Token()))
        token->speed = check.PositiveOr(token->speed, kFallbackSpeed, "speed of the token");
    m_Phase = kPlaying;
    return loaded;
}

void Clabyrinth::ResetPlay()
{
    RestoreStartLayout();
    TurnToFirstAngles(*this);
    m_Phase = kPlaying;
}

void Clabyrinth::Step(const TMiniInput& input, float dt)
{
    if (m_Phase != kPlaying)
    {
        // Runs on the step after the exit was touched; from then on the token no longer moves.
        m_Solved = m_Phase == kExitReached;
        return;
    }
    const TSpriteStates* button = input.under;
    if (!button || button->mutex != kButton || !input.held)
        return;
    // Sounds before the id is looked up and before the walls are tested, so it also plays while
    // the token pushes against a wall.
    PlayNamedSoundUnlessPlaying(button->press_sound);
    TSpriteStates* token = ElementAt(m_Walker.Token());
    const TWay* way = nullptr;
    for (const TWay& w : kWays)
        if (w.button == button->id)
            way = &w;
    if (!token || !way)
        return;
    // At speed 100 and dt 0.02 the step is 2 units, so the pace does not depend on the frame rate.
    const float step = token->speed * dt;
    // Set before the wall test, so the token turns to face a wall even when it cannot move.
    SetElementState(token, static_cast<unsigned>(way->look));
    const engVector to = token->position + engVector(way->dx * step, way->dy * step);
    // The step is taken whole or not at all: a blocked token is not moved up to the wall, and a
    // gap smaller than one step can remain.
    if (m_Walker.BlockedAt(Elements(), to))
        return;
    // The position must be stored before Touches, which is given the elements and not the new
    // place.
    token->position = to;
    const TMaskWalker::TTouch touch = m_Walker.Touches(Elements());
    if (touch.exit)
        m_Phase = kExitReached;
    // Tested after the exit so that the reset comes last and its phase replaces kExitReached.
    if (touch.trap)
        Reset();
}

std::string Clabyrinth::ReportForTests(const std::string& question)
{
    if (question == "walker_grid")
        return m_Walker.ReportGrid(Elements(), m_Puzzle.field_data.position);
    if (question != "walker")
        return CTemplateMiniGame::ReportForTests(question);
    const TSpriteStates* token = ElementAt(m_Walker.Token());
    if (!token)
        return "count=0 kind=walker";
    const engVector at = m_Puzzle.field_data.position + token->position;
    std::string answer = "count=1 kind=walker phase=" + std::to_string(m_Phase) + " walking=0 token=" + ReportNumber(at.x) +
                         "," + ReportNumber(at.y) + " input=" + (IsTakingInput() ? "1" : "0");
    const char* names[] = {"up", "left", "right", "down"};
    for (int k = 0; k < 4; ++k)
        for (int i = static_cast<int>(Elements().size()) - 1; i >= 0; --i)
        {
            // The search runs from the last element back and stops at the first visible match, so
            // each way is reported at most once, and a way without a visible button is left out.
            const TSpriteStates& e = *ElementAt(i);
            if (e.mutex != kButton || e.id != kWays[k].button || !e.visible)
                continue;
            const engVector p = ReportTurnedOpaquePoint(*this, e);
            answer += std::string(" ") + names[k] + "=" + ReportNumber(p.x) + "," + ReportNumber(p.y);
            break;
        }
    return answer;
}

DEFINE_GAME_CREATOR(Clabyrinth)

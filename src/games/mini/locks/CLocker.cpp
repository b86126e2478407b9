/*
 * Runs a lock where a limited number of buttons is pressed away and the pattern left showing must
 * match one of several solutions. Step waits out the pause after a restart, finishes a running
 * press movie, updates the hover and then takes a press. Count settles each press, at once or when
 * its movie ends, and tests the pattern on the last allowed one. With the presses used up, Step
 * calls RestartPresses to show the buttons again. Button visibility is the real play state: saving
 * stores only that, and the presses left are worked out from it.
 */
#include "games/mini/locks/CLocker.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/KeyValuePieces.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "gui/IGuiGameLink.h"
#include "platform/SaturateCast.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace
{
// Presses on the release; the game picks any element under the pointer and lights it itself;
// nothing of the hint button.
constexpr TMiniGameRow kLockerRow = {
    .name = "CLocker",
    .edge = EClickEdge::Release,
    .pointer = {.pick = EPointerPick::ByGame},
    .hint = EHintStep::Never,
    .hintOffAtEnd = false,
    .kept = EKeptContainer::Ints,
};
} // namespace

CLocker::CLocker() : CTemplateMiniGame(kLockerRow) {}

bool CLocker::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    std::vector<TSpriteStates>& elements = Elements();
    // m_Values[i][s] says whether button i must show (nonzero) or be hidden (0) in solution s.
    // Elements that are no buttons keep an empty list, so the outer index stays the element index.
    m_Values.assign(elements.size(), {});
    size_t longest = 0;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].mutex == kButtonMutex)
        {
            for (const std::string& value : elements[i].Animations)
                m_Values[i].push_back(LeadingInt(value));
            longest = std::max(longest, m_Values[i].size());
        }
    m_Font = m_Words.steam_def_anim.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainFont(m_Words.steam_def_anim.c_str());
    m_PressesLeft = m_Words.max_count;
    // Starts with the pause already over, so a freshly loaded game takes input at once;
    // RestartPresses sets it to 0 instead.
    m_SinceRestart = kRestartPause;
    m_MoviePlays = false;
    m_Hovered = -1;
    // No solution past the longest list can match: the count is cut there.
    const int solutions = SaturateCast<int>(std::trunc(m_Words.step));
    // A step of 3.7 asks for 3 solutions; if the longest button list has 2 entries, the count
    // becomes 2. Negative values become 0.
    m_SolutionCount = std::clamp(solutions, 0, static_cast<int>(std::min<size_t>(longest, INT_MAX)));
    if (!m_Movie.Holds())
        m_Movie.Take(m_Words.fire_anim);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kButtonMutex, kButtonMutex, "buttons");
    if (loaded)
    {
        if (m_Words.max_count <= 0)
            GameLog("max_count %d allows no press; the buttons are never taken", m_Words.max_count);
        if (solutions <= 0)
            GameLog("the solution count (step %g) is below 1; the locker cannot be opened", static_cast<double>(m_Words.step));
        else if (solutions > m_SolutionCount)
            GameLog("the solution count (step %d) is past the buttons' %zu Animations entries; only %d can match", solutions,
                    longest, m_SolutionCount);
        if (!m_Words.fire_anim.empty() && !m_Movie.Holds())
            GameLog("the movie (fire_anim \"%s\") is not declared; a press is counted at once", m_Words.fire_anim.c_str());
        if (!m_Words.steam_def_anim.empty() && !m_Font)
            GameLog("the counter's font (steam_def_anim \"%s\") is not found; no counter is drawn", m_Words.steam_def_anim.c_str());
    }
    return loaded;
}

void CLocker::ResetPlay()
{
    // Saved around the base reset, so the solved flag outlives it.
    const bool won = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = won;
    m_Hovered = -1;
    RestartPresses();
}

void CLocker::RestartPresses()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kButtonMutex)
            e.visible = true;
    // The press count must return to its full value together with the buttons, as each hidden
    // button stands for one press spent. Clearing m_MoviePlays drops a press whose movie is still
    // running, before it is counted.
    m_PressesLeft = m_Words.max_count;
    m_SinceRestart = 0.0f;
    m_MoviePlays = false;
}

bool CLocker::MatchesSolution() const
{
    // Only the last allowed press can open the lock. With max_count 3, a pattern that already fits
    // after two presses is not accepted.
    if (m_PressesLeft != 1 || m_SolutionCount == 0)
        return false;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t solution = 0; solution < static_cast<size_t>(m_SolutionCount); ++solution)
    {
        bool matches = true;
        // A button with no entry for this solution rules the solution out. Three buttons holding
        // 0, 1, 0 in a solution match when the first and third are hidden and the second shows.
        for (size_t i = 0; i < elements.size() && matches; ++i)
            if (elements[i].mutex == kButtonMutex)
                matches = m_Values[i].size() > solution && elements[i].visible == (m_Values[i][solution] != 0);
        if (matches)
            return true;
    }
    return false;
}

void CLocker::Count()
{
    // Tested before the decrement, because MatchesSolution expects the press being counted to be
    // still included as the one left.
    m_Solved = MatchesSolution();
    m_PressesLeft = m_PressesLeft > INT_MIN ? m_PressesLeft - 1 : m_PressesLeft;
}

int CLocker::PickByGame(const engVector& point)
{
    return IndexOf(HitTestElement(point, nullptr));
}

void CLocker::Step(const TMiniInput& input, float dt)
{
    // Finishing steps skip the pause so that a running movie can be brought to its end. In
    // ordinary steps the early return also holds back hover and clicks.
    if (!input.finishing && m_SinceRestart < kRestartPause)
    {
        // A negative, infinite or NaN dt adds nothing, so it cannot stretch the pause or end it
        // early.
        m_SinceRestart += std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;
        return;
    }
    bool done = true;
    if (m_MoviePlays)
    {
        // The pointer stays on the pressed point while the movie plays (a save's steps move none).
        if (!input.finishing)
            MoveDesignMouse(m_ClickAt.x, m_ClickAt.y);
        m_Movie.Advance(dt);
        // While the movie runs, done stays false and no second button is taken; this keeps one
        // pending press per movie.
        done = false;
        if (m_Movie.Finished())
        {
            m_MoviePlays = false;
            Count();
            done = true;
        }
    }
    // A finishing step may settle the pending press but takes no new input and starts no restart.
    if (input.finishing)
        return;
    TSpriteStates* hit = input.under;
    TSpriteStates* before = ElementAt(m_Hovered);
    if (before && before != hit)
        SetElementState(before, 1);
    m_Hovered = input.underIndex;
    if (hit)
    {
        SetElementState(hit, 2);
        SetElementCursor(hit);
    }
    // Reached on the update that ends the last press's movie, or on the next one when there is no
    // movie.
    if (m_PressesLeft < 1)
        RestartPresses();
    // A button already pressed away is hidden and cannot be spent twice; elements of mutex 0 take
    // no press at all.
    if (!hit || hit->mutex == 0 || !hit->visible || !input.click)
        return;
    if (hit->mutex == kButtonMutex && done)
    {
        hit->visible = false;
        PlayNamedSound(hit->user_sound1);
        if (m_Movie.Holds())
        {
            // The press point is kept because the movie is drawn there and the pointer is held
            // there until it ends.
            m_ClickAt = input.mouse;
            m_Movie.Start();
            m_Movie.Advance(0.0f);
            m_MoviePlays = true;
        }
        else
            Count();
    }
    else if (hit->mutex == kResetMutex)
    {
        PlayNamedSound(hit->user_sound1);
        RestartPresses();
        // Set after the restart, whose pause returns from Step before the hover code; look 3
        // therefore stays until the pause is over.
        SetElementState(hit, 3);
    }
}

void CLocker::KeepState(TStateKeeper& keep)
{
    std::vector<int> shown;
    for (const TSpriteStates& e : Elements())
        shown.push_back(e.visible ? 1 : 0);
    // One past the last item read. A shorter save is checked and applied only up to here, and
    // later elements keep their visibility.
    size_t read = 0;
    keep.EachElement([&](int index, TKeptItem& item) {
        if (item.Int(shown[static_cast<size_t>(index)], INT_MIN, INT_MAX, "shown") && keep.Reading())
            read = static_cast<size_t>(index) + 1;
    });
    if (!keep.Reading())
        return;
    // Play hides buttons only, no more than the presses allowed.
    int hidden = 0;
    for (size_t i = 0; i < read; ++i)
    {
        if (shown[i] != 0)
            continue;
        if (Elements()[i].mutex != kButtonMutex)
        {
            keep.Log("the saved state hides element %zu, which is no button; the game keeps its own", i);
            keep.Refuse();
            return;
        }
        ++hidden;
    }
    if (hidden > std::max(m_Words.max_count, 0))
    {
        keep.Log("the saved state hides %d buttons, past max_count %d; the game keeps its own", hidden, m_Words.max_count);
        keep.Refuse();
        return;
    }
    for (size_t i = 0; i < read; ++i)
        Elements()[i].visible = shown[i] != 0;
    // Each hidden button is one press spent: max_count 5 with two hidden leaves 3. With all
    // presses spent this gives 0, and the next ordinary update past the pause restarts.
    m_PressesLeft = m_Words.max_count - hidden;
}

void CLocker::DrawExtras()
{
    if (m_Font)
        m_Font->DrawText(m_Words.steam_position.x, m_Words.steam_position.y, 2, FormatWideText(L"%d", m_PressesLeft));
    // The movie is drawn only while a press is pending, at the press point and in place of the
    // cursor.
    if (!m_MoviePlays || !m_Movie.Holds() || m_Movie.Finished())
        return;
    GuiGameLink().HideCursor();
    m_Movie.Draw(m_ClickAt, std::floor(m_Alpha));
}

void CLocker::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("locker", [this] { return m_MoviePlays || Paused(); }, [](const TSpriteStates& e) { return !e.visible; })
        .Int("presses", m_PressesLeft)
        .Int("max", [this] { return long{m_Words.max_count}; })
        .Text("solutions",
              [this] {
                  std::string out;
                  const std::vector<TSpriteStates>& elements = Elements();
                  // Lists, per solution, the ids of the buttons to press away. Solutions hiding 3
                  // and 7, then 5, read "3.7+5": dots join ids, so the plus is free to part
                  // solutions. One that hides nothing reads "none", and having no solutions reads
                  // "-".
                  for (size_t s = 0; s < static_cast<size_t>(m_SolutionCount); ++s)
                  {
                      std::vector<int> ids;
                      for (size_t i = 0; i < elements.size(); ++i)
                          if (elements[i].mutex == kButtonMutex && m_Values[i].size() > s && m_Values[i][s] == 0)
                              ids.push_back(elements[i].id);
                      std::string text = ids.empty() ? std::string("none") : ReportJoin(ids);
                      std::replace(text.begin(), text.end(), '+', '.');
                      if (!out.empty())
                          out.push_back('+');
                      out.append(text);
                  }
                  return out.empty() ? std::string("-") : out;
              })
        .Solved();
}

DEFINE_GAME_CREATOR(CLocker)

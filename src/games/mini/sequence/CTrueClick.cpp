/*
 * Runs a pairs game group by group, with m_Group holding the indices of the elements in play.
 * Press counts good picks; when the count reaches max_count the phase becomes kGroupCleared and
 * PlayGroupMovies takes over until the movies are done. NextGroup then loads the following number,
 * and an empty group means the end, so StartWin runs and the solved flag follows when the effect
 * is over. Clicks, first pick, phase and group belong together: load, Reset and the restoring of a
 * saved group set all four.
 */
#include "games/mini/sequence/CTrueClick.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/KeptGroupNumber.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

// Input waits more than 200 ms of play (renewed at every load) and nothing runs under a dialog;
// a piece is picked on its press; the game's own pick finds the current group's pieces, lit by
// look with the cursor following; the step sets the solved flag; the group's elements are drawn,
// turned, shown or not, by the game; the group's number is kept as a list of one.
constexpr TMiniGameRow kTrueClickRow = {
    .name = "CTrueClick",
    .delay = {EStartDelay::MoreThan, 200},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = kLightByGame,
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

} // namespace

CTrueClick::CTrueClick() : CTemplateMiniGame(kTrueClickRow) {}

bool CTrueClick::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Without a single piece the game takes no press and does not set itself solved, since Step
    // tests this flag in both places.
    m_Playable = std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex != 0; });
    if (!m_Playable)
        check.RequireRole(1, INT_MAX, "mutex (pieces)");
    m_Movies.Take(Elements(), GetGameNumber());
    m_WinEffect.Free();
    if (loaded)
        CheckGroups();
    // Play is set up afresh even when the load failed, so nothing of an earlier description's
    // group or picks remains.
    LoadGroup(1);
    m_Phase = kPlaying;
    m_Clicks = 0;
    m_FirstPick = -1;
    return loaded;
}

void CTrueClick::CheckGroups()
{
    if (m_Words.max_count < 1)
        GameLog("max_count is %d: no pick clears a group but a wrong pair", m_Words.max_count);
    std::map<int, int> pieces;
    for (const TSpriteStates& e : Elements())
        if (e.mutex != 0)
            ++pieces[e.sequence];
    // A picked piece cannot be picked again, so a group allows at most as many picks as it has
    // pieces: 3 pieces with max_count 4 are reported. Groups below 1 are passed over because play
    // starts at 1 and counts up.
    for (const auto& [group, count] : pieces)
        if (group >= 1 && count < m_Words.max_count)
            GameLog("max_count %d is more than the %d picks group %d allows: it cannot be cleared", m_Words.max_count, count,
                    group);
}

void CTrueClick::ResetPlay()
{
    // The solved flag stays as it was: a Reset after the win shows group 1 of a won game.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    // Shown as loaded: no movie plays on, no win effect.
    m_Movies.StopAll();
    m_WinEffect.Free();
    LoadGroup(1);
    m_Phase = kPlaying;
    m_Clicks = 0;
    m_FirstPick = -1;
}

void CTrueClick::LoadGroup(int n)
{
    // The number is taken even when no element carries it. An empty m_Group, not the number, tells
    // that the groups are over.
    m_GroupNumber = n;
    m_Group.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].sequence == n)
            m_Group.push_back(static_cast<int>(i));
}

bool CTrueClick::NextGroup()
{
    // The count must still stand at max_count here, so callers clear it only afterwards.
    if (m_Clicks != m_Words.max_count)
        return false;
    // The largest int has no successor, so the groups end there instead of overflowing. Otherwise
    // the first number without elements ends the game: with groups 1, 2 and 4, clearing 2 loads 3,
    // finds it empty and returns true.
    if (m_GroupNumber == INT_MAX)
        m_Group.clear();
    else if (!m_Group.empty())
        LoadGroup(m_GroupNumber + 1);
    return m_Group.empty();
}

int CTrueClick::PickByGame(const engVector& point)
{
    // Where pieces overlap, the later in the list wins. Scenery is passed over, so it does not
    // shield a piece beneath it.
    for (auto it = m_Group.rbegin(); it != m_Group.rend(); ++it)
    {
        TSpriteStates* e = ElementAt(*it);
        if (e && e->mutex != 0 && HitTestElement(point, e))
            return *it;
    }
    return -1;
}

void CTrueClick::Press(TSpriteStates& piece, int index)
{
    PlayNamedSound(piece.press_sound);
    // A picked piece still sounds but changes nothing; otherwise a second press on the first pick
    // would pair it with itself.
    if (piece.currentState == kPicked)
        return;
    // With m_FirstPick at -1 there is no open pick, and this press starts a pair.
    TSpriteStates* first = ElementAt(m_FirstPick);
    if (!first)
    {
        ++m_Clicks;
        m_FirstPick = index;
        SetElementState(&piece, kPicked);
    }
    else if (first->paint == piece.paint)
    {
        ++m_Clicks;
        m_FirstPick = -1;
        SetElementState(&piece, kPicked);
    }
    else
    {
        // Completed pairs are undone as well. With paints 5, 5, 7, 9 picked in that order the
        // count goes 1, 2, 3 and then 0, and all pieces of the group are idle again.
        PlayNamedSound(m_Words.user_sound1);
        m_Clicks = 0;
        m_FirstPick = -1;
        for (int i : m_Group)
            SetElementState(ElementAt(i), kIdle);
    }
    // A wrong pair comes through here as well. With max_count 0 it is the one way to clear a
    // group, because good picks leave the count at 1 or 2.
    if (m_Clicks != m_Words.max_count)
        return;
    m_Phase = kGroupCleared;
    for (int i : m_Group)
        if (!m_Movies.IsPlaying(static_cast<size_t>(i)))
            m_Movies.Start(static_cast<size_t>(i));
}

void CTrueClick::PlayGroupMovies(float dt)
{
    m_Movies.AdvancePlaying(dt);
    // The group is over when the last of its movies in list order ends (or it has none).
    bool had = false;
    // Each movie still playing overwrites lastEnded, so after the loop it speaks for the last of
    // them in the list. If the third of three ends first, the group is over and the other two are
    // cut off; if the first ends first, it is stopped and the wait goes on.
    bool lastEnded = false;
    for (int i : m_Group)
    {
        const size_t at = static_cast<size_t>(i);
        if (!m_Movies.IsPlaying(at))
            continue;
        had = true;
        lastEnded = m_Movies.HasEnded(at);
        if (lastEnded)
            m_Movies.Stop(at);
    }
    // A group without movies has had false and passes on at once.
    if (had && !lastEnded)
        return;
    m_Movies.StopAll();
    // NextGroup tests m_Clicks, so the reset of the count has to stay below this call.
    if (NextGroup())
        StartWin();
    else
        m_Phase = kPlaying;
    m_Clicks = 0;
    m_FirstPick = -1;
}

void CTrueClick::StartWin()
{
    m_Phase = kWon;
    PlayNamedSound(m_Words.sound_win);
    // Without an effect to start, the emitter stays inactive and the next Step in kWon sets the
    // solved flag.
    if (!m_Words.back_fx.empty() && m_WinEffect.Make(m_Words.back_fx))
        m_WinEffect.StartAt(m_Words.back_fx_pos + m_Puzzle.field_data.position);
}

void CTrueClick::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save during the win effect keeps the win.
        if (m_Phase == kWon && m_Playable)
            m_Solved = true;
        return;
    }
    switch (m_Phase)
    {
    case kPlaying:
        if (m_Playable && input.click && input.under)
            Press(*input.under, input.underIndex);
        break;
    case kGroupCleared:
        PlayGroupMovies(dt);
        break;
    case kWon:
        m_WinEffect.Advance(dt);
        if (!m_WinEffect.IsActive() && m_Playable)
            m_Solved = true;
        break;
    default:
        break;
    }
}

void CTrueClick::DrawElement(int index)
{
    // The piece's look goes first, so its movie covers it.
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (e && m_Movies.IsPlaying(static_cast<size_t>(index)))
        m_Movies.Draw(static_cast<size_t>(index), e->position + m_Puzzle.field_data.position, m_Alpha);
}

void CTrueClick::DrawExtras()
{
    m_WinEffect.Draw(m_Alpha);
}

void CTrueClick::KeepState(TStateKeeper& keep)
{
    // No value means there is no group to restore, and play is left untouched.
    const std::optional<int> saved = KeepGroupNumber(keep, !m_Group.empty(), m_GroupNumber, Elements(), &m_SavedNoGroup);
    if (!saved)
        return;
    // The saved group afresh: nothing picked, no movie.
    m_Movies.StopAll();
    // The old group's pieces are set idle before LoadGroup replaces the list that names them.
    for (int i : m_Group)
        SetElementState(ElementAt(i), kIdle);
    LoadGroup(*saved);
    m_Phase = kPlaying;
    m_Clicks = 0;
    m_FirstPick = -1;
}

bool CTrueClick::Deserialize(const char* text)
{
    // Cleared before reading, so that the flag tells about this text and not an earlier one.
    m_SavedNoGroup = false;
    const bool read = CTemplateMiniGame::Deserialize(text);
    // A save without a group counts as finished only if it is also solved. The phase is set
    // directly rather than through StartWin, so sound and effect do not play again.
    if (read && m_SavedNoGroup && m_Solved)
    {
        m_Movies.StopAll();
        m_Group.clear();
        m_Phase = kWon;
    }
    return read;
}

void CTrueClick::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // The group is reported as 0 once none is left, because m_GroupNumber then still holds the
    // number that found no elements.
    sheet.Answer("pairs")
        .Kind("pairs")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("group", [this] { return long{m_Group.empty() ? 0 : m_GroupNumber}; })
        .Int("clicks", m_Clicks)
        .Int("first", m_FirstPick)
        .Rows("e", [this](const TSpriteStates& e) { return e.mutex != 0 && InGroup(e); },
              {Index(), Click(), Field(&TSpriteStates::paint), Look()});
}

DEFINE_GAME_CREATOR(CTrueClick)

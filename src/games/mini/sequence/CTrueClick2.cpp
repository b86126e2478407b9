/*
 * Drives a watch-and-repeat game as a set of phases advanced by Step: showing, the player's turn,
 * the pause after a miss, and won. LoadGroup collects the element indices of one group, then
 * ReadSequence turns the group's text into a list of those indices. m_Position walks that list
 * twice, first to count the movies shown and then to count the right presses. AdvanceAnimations
 * reports whether the group is quiet, and showing, pausing and moving on to the next group all
 * wait for that.
 */
#include "games/mini/sequence/CTrueClick2.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/KeptGroupNumber.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {

// Input waits more than 1000 ms of play (renewed at every load) and nothing runs under a dialog;
// a piece is pressed on its press; the game's own pick finds the current group's pieces, lit by
// look (the cursor the step's, on the player's turn only); the step sets the solved flag; the
// group's shown elements are drawn, turned, by the game; the group's number is kept as a list
// of one.
constexpr TMiniGameRow kTrueClick2Row = {
    .name = "CTrueClick2",
    .delay = {EStartDelay::MoreThan, 1000},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::ByGame, .hover = EHover::ByLook},
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

} // namespace

CTrueClick2::CTrueClick2() : CTemplateMiniGame(kTrueClick2Row) {}

bool CTrueClick2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // A description without pieces has empty groups, which NextGroup would report as finished.
    // This flag keeps Step from turning that into a win.
    m_Playable = std::any_of(Elements().begin(), Elements().end(), [](const TSpriteStates& e) { return e.mutex != 0; });
    if (!m_Playable)
        check.RequireRole(1, INT_MAX, "mutex (pieces)");
    m_Pause = m_Words.pause_time;
    // A NaN or infinite pause would never count down to zero, so the game would stay in kPause for
    // ever.
    if (!std::isfinite(m_Pause) || m_Pause < 0.0f)
    {
        if (loaded)
            GameLog("pause_time is %g: the sequence is shown again without a pause", static_cast<double>(m_Pause));
        m_Pause = 0.0f;
    }
    // ReadSequence consults both m_Logged and m_Speak, so they are set before LoadGroup(1) below.
    m_Logged.clear();
    m_Speak = loaded;
    m_Movies.Take(Elements(), GetGameNumber());
    LoadGroup(1);
    m_Phase = kShowing;
    m_PauseTimer = 0.0f;
    return loaded;
}

void CTrueClick2::ResetPlay()
{
    // The solved flag stays as it was: a Reset after the win starts group 1 of a won game.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kIdle);
    // Shown as loaded: no movie plays on.
    m_Movies.StopAll();
    LoadGroup(1);
    m_Phase = kShowing;
    m_PauseTimer = 0.0f;
}

// Indices are stored in element order, and the same list serves as the draw order. An empty
// m_Group is how the other methods know that no group is left. The phase is not touched here;
// callers set it.
void CTrueClick2::LoadGroup(int n)
{
    m_GroupNumber = n;
    m_Group.clear();
    for (size_t i = 0; i < Elements().size(); ++i)
        if (Elements()[i].sequence == n)
            m_Group.push_back(static_cast<int>(i));
    ReadSequence();
    m_Position = 0;
}

// Needs m_GroupNumber and m_Group already set. If the group's pieces with mutex 3 and 1 are
// elements 4 and 5, the text "3| |1" gives {4, 5}. Without a record the sequence stays empty, so
// the turn counts as complete at once.
void CTrueClick2::ReadSequence()
{
    m_Sequence.clear();
    const auto record = std::find_if(m_Words.Memory_Desc.begin(), m_Words.Memory_Desc.end(),
                                     [this](const TMemoryDesc& d) { return d.cnt == m_GroupNumber; });
    if (record == m_Words.Memory_Desc.end())
        return;
    // insert() reports true only for the first reading of a group in this load, so resets and
    // restores do not log the same entries again.
    const bool speak = m_Speak && m_Logged.insert(m_GroupNumber).second;
    const std::string& text = record->name;
    size_t from = 0;
    while (from <= text.size())
    {
        size_t to = text.find('|', from);
        if (to == std::string::npos)
            to = text.size();
        const std::string piece = StripBlanks(text.substr(from, to - from));
        from = to + 1;
        if (piece.empty())
            continue;
        std::vector<int> value;
        SplitStringToInts(piece, "|", value);
        // An entry without a number becomes 0, which the search below never matches because 0
        // marks scenery.
        const int mutex = value.empty() ? 0 : value.front();
        // The first piece of the group the entry names.
        int found = -1;
        for (int i : m_Group)
            if (mutex != 0 && Elements()[static_cast<size_t>(i)].mutex == mutex)
            {
                found = i;
                break;
            }
        if (found >= 0)
            m_Sequence.push_back(found);
        else if (speak)
            GameLog("the Memory_Desc name of group %d: the entry \"%s\" names no piece of the group; it is passed over",
                    m_GroupNumber, piece.c_str());
    }
}

// Group numbers must run without a gap: with groups 1, 2 and 4, loading 3 finds nothing and the
// game ends after 2.
bool CTrueClick2::NextGroup()
{
    if (m_Position != static_cast<int>(m_Sequence.size()))
    {
        m_Position = 0;
        return false;
    }
    // There is no number after INT_MAX, and adding 1 would overflow. Clearing the lists gives the
    // same "none left" result.
    if (m_GroupNumber == INT_MAX)
    {
        m_Group.clear();
        m_Sequence.clear();
    }
    else if (!m_Group.empty())
    {
        LoadGroup(m_GroupNumber + 1);
        m_Phase = kShowing;
    }
    return m_Group.empty();
}

// Goes backwards through the draw order, so of two overlapping pieces the one drawn later gets the
// press. Scenery is skipped and does not block a piece beneath it.
int CTrueClick2::PickByGame(const engVector& point)
{
    for (auto it = m_Group.rbegin(); it != m_Group.rend(); ++it)
    {
        TSpriteStates* e = ElementAt(*it);
        if (e && e->mutex != 0 && HitTestElement(point, e))
            return *it;
    }
    return -1;
}

void CTrueClick2::StartAnimation(int index)
{
    const size_t at = static_cast<size_t>(index);
    if (!m_Movies.IsPlaying(at))
        m_Movies.Start(at);
    // The piece is hidden only if its movie really runs, because AdvanceAnimations shows it again
    // when that movie ends. Without a movie it would stay hidden.
    if (m_Movies.IsPlaying(at) && Elements()[at].accept_good_state)
        Elements()[at].visible = false;
}

bool CTrueClick2::AdvanceAnimations(float dt)
{
    m_Movies.AdvancePlaying(dt);
    bool quiet = true;
    // The loop does not stop at the first movie still playing, since every ended one must be
    // stopped and its piece made idle and visible again.
    for (int i : m_Group)
    {
        const size_t at = static_cast<size_t>(i);
        if (m_Movies.HasEnded(at))
        {
            m_Movies.Stop(at);
            TSpriteStates& e = Elements()[at];
            SetElementState(&e, kIdle);
            if (e.accept_good_state)
                e.visible = true;
        }
        quiet = quiet && !m_Movies.IsPlaying(at);
    }
    return quiet;
}

void CTrueClick2::ReplayAfterMiss()
{
    // Stopping and starting are separate loops because StartAnimation leaves a playing movie
    // alone. A piece listed twice is thus started once instead of being cut off and begun again.
    PlayNamedSound(m_Words.sound_lose);
    // Every movie of the sequence afresh, at once.
    for (int i : m_Sequence)
        m_Movies.Stop(static_cast<size_t>(i));
    for (int i : m_Sequence)
        StartAnimation(i);
    for (int i : m_Group)
        SetElementState(ElementAt(i), kIdle);
    m_Position = 0;
    m_PauseTimer = m_Pause;
    m_Phase = kPause;
}

void CTrueClick2::Press(TSpriteStates& piece)
{
    PlayNamedSound(piece.press_sound);
    SetElementState(&piece, kPressed);
    // The whole sequence is already repeated and only its last movies are running: an extra press
    // gets its sound and look but cannot count as a miss.
    if (m_Position >= static_cast<int>(m_Sequence.size()))
        return;
    const int expected = m_Sequence[static_cast<size_t>(m_Position)];
    // Pieces are compared by mutex, not by index, so any piece sharing the expected number is
    // right. For the sequence 3, 1, 2 at position 1, pressing a 1 moves on to position 2 and
    // pressing a 2 is a miss.
    if (Elements()[static_cast<size_t>(expected)].mutex != piece.mutex)
    {
        ReplayAfterMiss();
        return;
    }
    ++m_Position;
    StartAnimation(IndexOf(&piece));
}

void CTrueClick2::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
    {
        // A save as the last group ends keeps the win.
        if (m_Phase == kWon && m_Playable)
            SolveWithSound(m_Solved, m_Words.sound_win);
        return;
    }
    if (m_Phase == kTurn)
    {
        SetElementCursor(input.under);
        if (m_Playable && input.click && input.under)
            Press(*input.under);
    }
    const bool quiet = AdvanceAnimations(dt);
    switch (m_Phase)
    {
    case kShowing:
        if (!quiet)
            break;
        // With three entries, three quiet steps each start a movie and the next quiet one hands
        // over to the player. An entry whose movie does not start leaves the group quiet, so the
        // following step goes on.
        if (m_Position >= static_cast<int>(m_Sequence.size()))
        {
            m_Position = 0;
            m_Phase = kTurn;
        }
        else
            StartAnimation(m_Sequence[static_cast<size_t>(m_Position++)]);
        break;
    case kPause:
        if (!quiet)
            break;
        m_PauseTimer -= dt;
        if (m_PauseTimer <= 0.0f)
            m_Phase = kShowing;
        break;
    case kTurn:
        // The position must be compared before NextGroup is called, since that method sets an
        // incomplete position back to 0 and would wipe the player's progress on every quiet step.
        if (quiet && m_Position == static_cast<int>(m_Sequence.size()) && NextGroup())
            m_Phase = kWon;
        break;
    case kWon:
        if (m_Playable)
            SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CTrueClick2::DrawElement(int index)
{
    DrawChosenLook(index);
    const TSpriteStates* e = ElementAt(index);
    if (e && m_Movies.IsPlaying(static_cast<size_t>(index)))
        m_Movies.Draw(static_cast<size_t>(index), e->position + m_Puzzle.field_data.position, m_Alpha);
}

void CTrueClick2::KeepState(TStateKeeper& keep)
{
    const std::optional<int> saved = KeepGroupNumber(keep, !m_Group.empty(), m_GroupNumber, Elements(), &m_SavedNoGroup);
    if (!saved)
        return;
    // The saved group's sequence from its start: nothing pressed, no movie.
    m_Movies.StopAll();
    // StopAll bypasses the ending branch of AdvanceAnimations, so pieces hidden by a movie are
    // made visible here.
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, kIdle);
        if (e.accept_good_state)
            e.visible = true;
    }
    LoadGroup(*saved);
    m_Phase = kShowing;
    m_PauseTimer = 0.0f;
}

bool CTrueClick2::Deserialize(const char* text)
{
    // Cleared first so that the result of an earlier read cannot count for this one. A save
    // without a group leads to kWon only if it is also solved.
    m_SavedNoGroup = false;
    const bool read = CTemplateMiniGame::Deserialize(text);
    if (read && m_SavedNoGroup && m_Solved)
    {
        m_Movies.StopAll();
        m_Group.clear();
        m_Phase = kWon;
    }
    return read;
}

void CTrueClick2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("repeat")
        .Kind("repeat")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("group", [this] { return long{m_Group.empty() ? 0 : m_GroupNumber}; })
        .Int("position", m_Position)
        .Int("length", [this] { return static_cast<long>(m_Sequence.size()); })
        .Int("next", [this] {
            // While the sequence is being shown this is the next piece to play, and on the
            // player's turn the next to press.
            return m_Position >= 0 && static_cast<size_t>(m_Position) < m_Sequence.size()
                       ? long{m_Sequence[static_cast<size_t>(m_Position)]}
                       : -1L;
        })
        .Int("playing", [this] { return long{m_Movies.AnyPlaying()}; })
        .Rows("e", [this](const TSpriteStates& e) { return e.mutex != 0 && InGroup(e); },
              {Index(), Click(), Mutex(), Look()});
}

DEFINE_GAME_CREATOR(CTrueClick2)

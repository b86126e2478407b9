/*
 * Plays a watch-and-repeat lock as a state machine run by Step. Each round goes from starting the
 * show, through lighting its lights one at a time, to the player's turn, where a code entry
 * compares the presses with the level's answer. A wrong press leads back to the start of the show;
 * a finished answer raises the level and leads through a fade-in of new buttons to the next show,
 * or to the win. Show and answer lists are kept by level number, and the count of shows decides
 * how many levels there are.
 */
#include "games/mini/locks/CPressButtonsGame_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/locks/LockReport.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace
{
// Presses on the press, more than 500 ms after the load; shown, fully opaque numbered elements
// are picked. The hint runs under the gates too.
constexpr TMiniGameRow kShownSequenceRow = {
    .name = "CPressButtonsGame_2",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

// The lookups return references, so a miss needs an empty list that outlives the call.
const std::vector<int> kNoSequence;
} // namespace

CPressButtonsGame_2::CPressButtonsGame_2() : CTemplateMiniGame(kShownSequenceRow) {}

const std::vector<int>& CPressButtonsGame_2::ShowOf(int level) const
{
    const auto found = m_Show.find(level);
    return found == m_Show.end() ? kNoSequence : found->second;
}

const std::vector<int>& CPressButtonsGame_2::AnswerOf(int level) const
{
    const auto found = m_Answer.find(level);
    return found == m_Answer.end() ? kNoSequence : found->second;
}

// Turns each text into a list filed by kind and level. "1 | 2 | 101 | 100" loses its spaces,
// splits into four numbers and makes 101, 100 the answer of level 2. A later text with the same
// kind and level replaces the earlier one.
void CPressButtonsGame_2::ReadSequences()
{
    for (const std::string& text : m_Words.random_objects)
    {
        std::string packed;
        for (char c : text)
            if (!std::isspace(static_cast<unsigned char>(c)))
                packed += c;
        std::vector<int> numbers;
        SplitStringToInts(packed, "|", numbers);
        if (numbers.size() < 2)
        {
            GameLog("the sequence \"%s\" (random_objects) has no kind and level; it is passed over", text.c_str());
            continue;
        }
        const int kind = numbers[0];
        if (kind != 0 && kind != 1)
            continue;
        (kind == 0 ? m_Show : m_Answer)[numbers[1]].assign(numbers.begin() + 2, numbers.end());
    }
}

bool CPressButtonsGame_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    ReadSequences();
    m_WrongDialog.Bind("WrongDialog");
    m_Over = -1;
    // An alpha of 0 also keeps these elements from the pointer, since IsPickable asks for exactly
    // 255; a later button cannot be pressed before Reveal has brought it fully in.
    for (TSpriteStates& e : Elements())
        if ((e.mutex >= 1 && e.mutex <= kLastLightMutex) || (IsButton(e) && e.sequence > 1))
            e.alpha = 0.0f;
    FirstLevel();
    if (!loaded)
        return loaded;
    TLoadCheck check(*this, loaded);
    check.RequireRole(kFirstButtonMutex, kLastButtonMutex, "buttons (mutex 100 to 120)");
    check.RequireLength(m_Show.size(), 1, "the shown sequences (random_objects of kind 0)");
    for (const auto& [level, lights] : m_Show)
        for (int light : lights)
            if (!FindElementByMutex(light))
                GameLog("the show of level %d names light %d, which no element has as its mutex; the show passes it "
                        "over",
                        level, light);
    return loaded;
}

void CPressButtonsGame_2::ResetPlay()
{
    const bool won = m_Solved;
    RestoreStartLayout();
    m_Solved = won;
    FirstLevel();
}

void CPressButtonsGame_2::FirstLevel()
{
    m_Level = 1;
    m_State = kStartShow;
    m_Light = -1;
}

void CPressButtonsGame_2::ShowButtonsUpTo(int level)
{
    for (TSpriteStates& e : Elements())
        if (IsButton(e))
            e.alpha = e.sequence > level ? 0.0f : 255.0f;
}

void CPressButtonsGame_2::StartShow()
{
    for (TSpriteStates& e : Elements())
        if (IsButton(e))
            SetElementState(&e, 1);
    m_Index = 0;
    // The answer is set anew with each show, so the entry starts from its first button after a
    // wrong press as well as on a new level.
    m_Entry.SetCode(AnswerOf(m_Level));
    if (TakeLight())
    {
        m_Lighting = true;
        m_State = kShowing;
    }
}

// Leaves m_Index on the light it took; Show steps past it once the light has faded. For a show of
// 3, 99, 5 with no element 99, the first call stops at index 0, and the next starts at 1 and stops
// at 2.
bool CPressButtonsGame_2::TakeLight()
{
    // A level looked up without a show gets an empty one (it counts among the levels).
    const std::vector<int>& show = m_Show[m_Level];
    // A shown value that names no element is passed over.
    while (m_Index < show.size())
    {
        m_Light = IndexOf(FindElementByMutex(show[m_Index]));
        if (m_Light >= 0)
            return true;
        ++m_Index;
    }
    m_Light = -1;
    return false;
}

// Handles one light per update in three stages: fade in, hold, fade out. At 500 alpha a second
// each fade takes about 0.51 s, so with the 0.6 s hold a light lasts about 1.6 s. The timer is
// tested first, so the fade-out cannot begin during the hold.
void CPressButtonsGame_2::Show(float dt)
{
    if (m_LightTimer > 0.0f)
    {
        m_LightTimer -= dt;
        return;
    }
    TSpriteStates* light = ElementAt(m_Light);
    if (!light)
    {
        m_Index = 0;
        m_State = kPlayersTurn;
        return;
    }
    if (m_Lighting)
    {
        if (!MoveValueTowardWithStep(light->alpha, 255.0f, kLightSpeed, dt))
        {
            m_LightTimer = kLightHold;
            m_Lighting = false;
            PlayNamedSound(light->user_sound2);
        }
        return;
    }
    if (MoveValueTowardWithStep(light->alpha, 0.0f, kLightSpeed, dt))
        return;
    ++m_Index;
    if (TakeLight())
        m_Lighting = true;
    else
    {
        m_Index = 0;
        m_State = kPlayersTurn;
    }
}

void CPressButtonsGame_2::Press(const TMiniInput& input)
{
    TSpriteStates* under = input.under;
    if (under && under->currentState < 2)
        SetElementState(under, 2);
    TSpriteStates* before = ElementAt(m_Over);
    if (before && before != under && before->mutex != 0 && before->currentState < 3)
        SetElementState(before, 1);
    SetElementCursor(under);
    m_Over = input.underIndex;
    // An empty answer counts as 0 of 0 entered, so its level takes no press.
    if (!under || !IsButton(*under) || !input.click || m_Entry.Progress() >= m_Entry.Code().size())
        return;
    if (m_Entry.Press(under->mutex) == ECodePress::Wrong)
    {
        PlayNamedSound(under->user_sound2);
        // Without a dialog to wait for, the show starts again on the next update.
        m_State = m_WrongDialog.Open() ? kWrongDialog : kStartShow;
        return;
    }
    PlayNamedSound(under->user_sound3);
    if (!m_Entry.IsComplete())
        return;
    // The level is raised before the test: with three shows, finishing level 3 makes it 4, which
    // is past the last and wins. That 4 is also what KeepState writes for a won game.
    ++m_Level;
    if (m_Level > Levels())
        m_State = kWon;
    else
    {
        PlayNamedSound(m_Words.user_sound1);
        m_State = kReveal;
    }
}

void CPressButtonsGame_2::Reveal(float dt)
{
    // The move stands left of the || so that it runs for each fading button; with the operands
    // swapped, the first one still moving would hold back the others. A full fade takes about 1 s,
    // and a level that adds no buttons goes on to its show in the same update.
    bool fading = false;
    for (TSpriteStates& e : Elements())
        if (IsButton(e) && e.sequence == m_Level && e.sequence != 1 && e.alpha != 255.0f)
            fading = MoveValueTowardWithStep(e.alpha, 255.0f, kRevealSpeed, dt) || fading;
    if (!fading)
        m_State = kStartShow;
}

void CPressButtonsGame_2::Step(const TMiniInput& input, float dt)
{
    switch (m_State)
    {
    case kStartShow:
        StartShow();
        break;
    case kShowing:
        Show(dt);
        break;
    case kPlayersTurn:
        Press(input);
        break;
    case kWrongDialog:
        if (!m_WrongDialog.IsShown())
            m_State = kStartShow;
        break;
    case kReveal:
        Reveal(dt);
        break;
    case kWon:
        SolveWithSound(m_Solved, m_Words.sound_win);
        break;
    default:
        break;
    }
}

void CPressButtonsGame_2::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> points;
    if (!keep.Reading())
        points.emplace_back(static_cast<float>(m_Level), 0.0f);
    keep.List<engVector>(points, [](engVector& at, TKeptItem& item) { return item.Float(at.x, "level") && item.Float(at.y, "y"); });
    if (!keep.Reading())
        return;
    int level = 1;
    if (!points.empty())
    {
        // With three levels, values from 1 up to but not including 5 pass and are cut to whole
        // levels, 4 meaning won. A NaN fails both comparisons and falls back to level 1.
        const float saved = points.front().x;
        // One past the last: every level done, the game won.
        if (saved >= 1.0f && saved < static_cast<float>(Levels()) + 2.0f)
            level = static_cast<int>(saved);
        else
            keep.Log("the saved level %g names no level of the %d; the game starts at level 1", static_cast<double>(saved),
                     Levels());
    }
    m_Level = level;
    // A restore sets the buttons of the reached levels opaque at once, without the fade that
    // Reveal gives them in play.
    ShowButtonsUpTo(m_Level);
    m_State = kStartShow;
    if (m_Level > Levels())
    {
        m_State = kWon;
        m_Solved = true;
    }
}

bool CPressButtonsGame_2::LookOf(int index, TElementLook& look)
{
    if (!ChosenLook(index, look))
        return false;
    const TSpriteStates* e = ElementAt(index);
    // A fading element is drawn at a whole alpha, 127.9 becoming 127. A value that is not finite
    // is drawn clear, because clamp would let a NaN through.
    if (e->alpha != 255.0f)
        look.alpha = std::isfinite(e->alpha) ? std::clamp(std::trunc(e->alpha), 0.0f, 255.0f) : 0.0f;
    return true;
}

void CPressButtonsGame_2::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

void CPressButtonsGame_2::DeclareReport(TReportSheet& sheet)
{
    sheet.Pieces("shownsequence", [this] { return !IsStartDelayOver() || m_State != kPlayersTurn; })
        .Int("level", m_Level)
        .Text("answer", [this] { return ReportJoin(AnswerOf(m_Level)); })
        .Int("pressed", [this] { return static_cast<long>(m_Entry.Progress()); })
        .Int("state", m_State);
}

DEFINE_GAME_CREATOR(CPressButtonsGame_2)

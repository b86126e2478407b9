/*
 * Turns switch presses into finished plates through a latch with three states: idle takes a press,
 * the move state runs the slide that the press may have started, and the won state raises the
 * solved flag. CheckCombination compares the switches that are on with the plate of m_Step and, on
 * a match, marks it in m_Done, picks the slide and moves m_Step on. m_Done runs parallel to the
 * element list, so loading and Reset both size it anew.
 */
#include "games/mini/board/CSetCombinations.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Input waits until 700 ms of play have passed and stands still under a dialog; a switch acts
// on its press; the pointer finds the shown numbered elements, lights them by look and the
// cursor follows; shown elements are drawn, turned; an empty list is written and never read.
constexpr TMiniGameRow kSetCombinationsRow = {
    .name = "CSetCombinations",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .hover = EHover::ByLook, .cursor = true},
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 2;
constexpr int kComboIdle = 1;
constexpr int kComboDone = 3;
// steam_time is ten times the slide's speed; a speed of 1 covers 333 pixels a second.
constexpr float kSlideFallback = 10.0f;

bool IsSwitch(const TSpriteStates& e) { return e.mutex == CSetCombinations::kSwitch; }
bool IsPlate(const TSpriteStates& e) { return e.mutex == CSetCombinations::kPlate; }

} // namespace

CSetCombinations::CSetCombinations() : CTemplateMiniGame(kSetCombinationsRow) {}

bool CSetCombinations::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Done.assign(Elements().size(), false);
    m_Latch = kIdle;
    m_Step = 1;
    m_Sliding = -1;
    // Not just a check: it also sets m_SlideSpeed, so it runs after a failed load too.
    CheckDescription(loaded);
    return loaded;
}

void CSetCombinations::CheckDescription(bool loaded)
{
    TLoadCheck check(*this, loaded);
    // A steam_time of 20 gives speed 2, or 666 pixels a second; the fallback gives 1.
    m_SlideSpeed = check.PositiveOr(m_Words.steam_time, kSlideFallback, "steam_time") / 10.0f;
    check.RequireRole(kSwitch, kSwitch, "mutex (switches)");
    const int plates = check.RequireRole(kPlate, kPlate, "mutex (plates)");
    if (!loaded)
        return;
    // The plates are done by their "paint" 1, 2, ...: one that no step reaches is never done.
    std::map<int, int> steps;
    for (const TSpriteStates& e : Elements())
        if (IsPlate(e))
        {
            ++steps[e.paint];
            for (int id : e.vector_int)
            {
                const TSpriteStates* named = GetElementById(id);
                if (!named)
                    GameLog("the plate id=%d names the switch id=%d (vector_int), which does not exist; it is passed over", e.id, id);
                else if (!IsSwitch(*named))
                    GameLog("the plate id=%d names id=%d (vector_int), which is no switch", e.id, id);
            }
        }
    // Three plates with paint 1, 2 and 4 are reported twice: step 3 has no plate, and 4 is past
    // the last step. In play m_Step would stay at 3, since only a finished plate moves it on.
    for (int s = 1; s <= plates; ++s)
    {
        const auto at = steps.find(s);
        if (at == steps.end())
            GameLog("no plate has the step paint=%d; the plates after it are never current", s);
        else if (at->second > 1)
            GameLog("%d plates have the step paint=%d; only the first of them is done", at->second, s);
    }
    for (const auto& [paint, count] : steps)
        if (paint < 1 || paint > plates)
            GameLog("a plate's paint=%d is past the steps 1 to %d; it is never current", paint, plates);
}

void CSetCombinations::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        // Set before the look, because SetLook picks a switch's block by its brush.
        e.brush = kSwitchOff;
        e.visible = true;
        if (e.statesSprites.size() >= 2)
            SetLook(e, kComboIdle);
    }
    m_Done.assign(Elements().size(), false);
    m_Step = 1;
    m_Latch = kIdle;
    // A slide cut short ends with the Reset; it never resumes.
    m_Sliding = -1;
}

void CSetCombinations::SetLook(TSpriteStates& element, int look)
{
    if (IsSwitch(element))
        SetBlockState(*this, element, look, kBrushBlocksExact);
    else
        SetElementState(&element, static_cast<unsigned>(look));
}

bool CSetCombinations::IsPlateDone(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Done.size() && m_Done[static_cast<size_t>(index)];
}

bool CSetCombinations::AreAllPlatesDone() const
{
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsPlate(elements[i]) && !IsPlateDone(static_cast<int>(i)))
            return false;
    return true;
}

bool CSetCombinations::CheckCombination()
{
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& plate = elements[i];
        if (!IsPlate(plate) || IsPlateDone(static_cast<int>(i)) || plate.paint != m_Step)
            continue;
        const std::vector<int>& named = plate.vector_int;
        // Both directions are tested: here that the named switches are on, in the loop below that
        // no other switch is. For a plate naming 5 and 7, having 5 alone on fails here, and having
        // 5, 7 and 9 on fails there. An empty list fits once all switches are off.
        bool fits = std::all_of(named.begin(), named.end(), [this](int id) {
            const TSpriteStates* e = GetElementById(id);
            // An id that names no element counts as met; otherwise its plate could never be done.
            return !e || e->brush == kSwitchOn;
        });
        for (const TSpriteStates& e : elements)
            if (fits && IsSwitch(e) && e.brush == kSwitchOn && std::find(named.begin(), named.end(), e.id) == named.end())
                fits = false;
        if (!fits)
            continue;
        // Read before m_Step moves on: finishing step 3 slides the element with id 203.
        m_Sliding = IndexOf(GetElementById(kFirstSlide + m_Step));
        ++m_Step;
        m_Done[i] = true;
        // The look is used as an index, so look 3 needs at least four sprites; a plate with fewer
        // keeps its look, and m_Done alone records it.
        if (plate.statesSprites.size() > static_cast<size_t>(kComboDone))
            SetElementState(&plate, kComboDone);
        PlayNamedSound(plate.press_sound);
        PlayNamedSound(plate.user_sound1);
        // Ends the search, as m_Step has already advanced: a plate of the next step further down
        // the list could otherwise be done by the same press.
        return true;
    }
    return false;
}

void CSetCombinations::EndMove()
{
    // Tested whether a slide followed or not: a plate without one may be the last.
    m_Latch = AreAllPlatesDone() ? kWon : kIdle;
}

void CSetCombinations::Step(const TMiniInput& input, float dt)
{
    if (input.finishing || !input.open)
        return;
    if (m_Latch == kMoved)
    {
        TSpriteStates* sliding = ElementAt(m_Sliding);
        // A true result means the element is still on its way. Without an element to slide, the
        // move ends on its first frame.
        if (sliding && MovePointToward(sliding->position, sliding->need_position, m_SlideSpeed, dt))
            return;
        m_Sliding = -1;
        EndMove();
        return;
    }
    if (m_Latch == kWon)
    {
        if (HasPlayableLoad())
            m_Solved = true;
        return;
    }
    TSpriteStates* under = input.under;
    if (!input.click || !under || !IsSwitch(*under))
        return;
    PlayNamedSoundUnlessPlaying(under->press_sound);
    // A brush below 2 counts as off. The new value has to be in place before SetLook and
    // CheckCombination, which both read it.
    under->brush = under->brush < kSwitchOn ? kSwitchOn : kSwitchOff;
    SetLook(*under, kComboIdle);
    CheckCombination();
    // Set whether or not a plate was done, so the win test comes through EndMove on a later frame.
    // The switches keep their setting, and the next plate starts from it.
    m_Latch = kMoved;
}

void CSetCombinations::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("combos")
        .Kind("combos")
        .Open()
        .Ready()
        .Solved()
        .Int("latch", m_Latch)
        .Int("step", m_Step)
        .Int("sliding", m_Sliding)
        .Rows("s", IsSwitch, {Index(), Id(), Click(), Field(&TSpriteStates::brush)}, "switches")
        .Rows("p", IsPlate,
              {Index(), Field(&TSpriteStates::paint), Of([this](int index, const TSpriteStates&) { return std::to_string(IsPlateDone(index) ? 1 : 0); }),
               Of([](int, const TSpriteStates& e) {
                   // Ids 5 and 7 are written as 5+7, and an empty list as a dash, so the field is
                   // never blank.
                   std::string ids;
                   for (int id : e.vector_int)
                   {
                       if (!ids.empty())
                           ids += '+';
                       ids += std::to_string(id);
                   }
                   return ids.empty() ? std::string("-") : ids;
               })},
              "plates");
}

DEFINE_GAME_CREATOR(CSetCombinations)

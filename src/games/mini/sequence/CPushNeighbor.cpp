/*
 * Turns a clicked switch on and the switches it names off, until all are on together.
 * LoadDescription turns the text of each switch into a list of numbers, stored under the element's
 * own index, and Step looks the list up by the index of the element under the pointer. The numbers
 * in a list are "mutex" values, not indices, so one number can reach several elements. The solved
 * flag is worked out anew from the looks after a click, while a Reset carries it over.
 */
#include "games/mini/sequence/CPushNeighbor.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/KeptPlacesAndAngles.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <algorithm>
#include <string>

namespace
{
// Switches take the release, 300 ms after every load; they light by look under the pointer,
// the cursor following; the hint waits out the delay, not a dialog; every element drawn,
// hidden too.
constexpr TMiniGameRow kPushNeighborRow = {
    .name = "CPushNeighbor",
    .delay = {EStartDelay::FewerThan, 300},
    .renewal = EDelayRenewal::AtEveryLoad,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
};
} // namespace

CPushNeighbor::CPushNeighbor() : CTemplateMiniGame(kPushNeighborRow) {}

bool CPushNeighbor::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    // One list per element, scenery included, so that an element's index is also the index of its
    // list. Assigning also drops the lists of an earlier load.
    m_Neighbours.assign(Elements().size(), {});
    bool switches = false;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& element = Elements()[i];
        if (!IsSwitch(element))
            continue;
        switches = true;
        if (!element.neighbors.empty())
            SplitStringToInts(element.neighbors, "|", m_Neighbours[i]);
    }
    if (loaded && !switches)
        GameLog("the description has no switch (mutex not 0); it cannot be solved");
    return loaded;
}

void CPushNeighbor::ResetPlay()
{
    // The flag is held in a local across the restoring of the layout, so whatever that does to it,
    // the win is put back.
    const bool won = m_Solved;
    RestoreStartLayout();
    for (TSpriteStates& element : Elements())
        SetElementState(&element, kOff);
    m_Solved = won;
}

bool CPushNeighbor::AllOn()
{
    // Elements that are no switches pass the test, since their look says nothing about the win.
    return std::all_of(Elements().begin(), Elements().end(),
                       [](const TSpriteStates& e) { return !IsSwitch(e) || e.currentState == kOn; });
}

void CPushNeighbor::Step(const TMiniInput& input, float)
{
    TSpriteStates* pressed = input.under;
    if (!input.click || !pressed)
        return;
    // On first, neighbours off after. With switches 1, 2 and 3, all on but 2, and "1|3" on switch
    // 2, a click leaves 2 on and 1 and 3 off, so the game is not won.
    SetElementState(pressed, kOn);
    PlayNamedSoundUnlessPlaying(pressed->user_sound1);
    const size_t index = static_cast<size_t>(input.underIndex);
    // A negative index turns into a huge size_t and fails this test too. Zero is skipped among the
    // numbers because it marks scenery, which would otherwise be switched.
    if (index < m_Neighbours.size())
        for (int number : m_Neighbours[index])
            for (TSpriteStates& element : Elements())
                if (number != 0 && element.mutex == number)
                    SetElementState(&element, kOff);
    m_Solved = AllOn();
}

void CPushNeighbor::KeepState(TStateKeeper& keep)
{
    KeepPlacesAndAngles(keep, *this);
}

void CPushNeighbor::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto neighbours = [this](int index, const TSpriteStates&) {
        std::string out;
        if (index >= 0 && static_cast<size_t>(index) < m_Neighbours.size())
            for (int number : m_Neighbours[static_cast<size_t>(index)])
            {
                if (!out.empty())
                    out += '+';
                out += std::to_string(number);
            }
        return out.empty() ? std::string("-") : out;
    };
    sheet.Answer("switches")
        .Kind("switches")
        .Open()
        .Ready()
        .Solved()
        .Rows("e", IsSwitch, {Index(), Mutex(), Click(), Look(), Of(neighbours)});
}

DEFINE_GAME_CREATOR(CPushNeighbor)

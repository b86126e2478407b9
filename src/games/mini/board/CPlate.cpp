/*
 * Passes loads between plates in timed moves. Step lights what is under the pointer through Hover,
 * hands a click to Press, and lets Pause carry out the move that Press has set up. They share
 * m_Selected and m_Pending: during a move the first is the giver and the second the receiver, and
 * while a plate is pending Hover does not run. A plate's picture depends on its load as well as
 * its state, so brush has to change before SetPlateState is called.
 */
#include "games/mini/board/CPlate.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cstdint>

namespace
{
// Input opens at 700 ms and stands still under a dialog (the hint button too), with no field
// step; a plate is taken on its press; the pointer finds the shown numbered elements; the game
// sets the cursor, lights what it hovers and sets the solved flag; shown elements are drawn,
// turned; per element a point, its load and whether it is shown.
constexpr TMiniGameRow kPlateRow = {
    .name = "CPlate",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown},
    .solvedAfterStep = false,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Points,
};

// The order of these values matters: Hover compares them with less-than, so that a selected plate
// neither lights up nor goes plain as the pointer passes.
constexpr int kPlateNormal = 1;
constexpr int kPlateOver = 2;
constexpr int kPlateSelected = 3;

} // namespace

CPlate::CPlate() : CTemplateMiniGame(kPlateRow) {}

bool CPlate::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    ResetPlateStates();
    check.RequireId(m_Words.gun_default_strings, "gun_default_strings");
    // Stops the search at the first such plate, so one message is logged at most. A plate naming
    // itself counts as naming none, and the load's result is not affected.
    bool told = false;
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex != kPlate || e.brush != kLoaded || told || !IsDescriptionLoaded())
            continue;
        const bool named = std::any_of(Elements().begin(), Elements().end(), [&e](const TSpriteStates& to) {
            return to.mutex == kPlate && &to != &e && to.id == e.paint;
        });
        if (!named)
        {
            GameLog("plate %d is loaded, but its paint %d names no other plate; its load never moves", e.id, e.paint);
            told = true;
        }
    }
    m_Phase = kIdle;
    m_LastUnder = m_Selected = m_Pending = -1;
    m_Timer = 0.0f;
    return loaded;
}

// Example with "sequence" 3: state 2 of an empty plate is look 2 + (1 - 1) * 3 = 2, of a loaded
// one 2 + (2 - 1) * 3 = 5. currentState keeps the 2 in both cases, so Hover can compare states
// without regard to the load.
void CPlate::SetPlateState(TSpriteStates* element, int state)
{
    if (!element)
        return;
    // Computed in 64 bits, because a restored brush can be any int and its product with "sequence"
    // could overflow an int.
    int64_t look = state;
    if (element->mutex == kPlate)
        look += (static_cast<int64_t>(element->brush) - 1) * element->sequence;
    if (look >= 0 && look < static_cast<int64_t>(element->statesSprites.size()))
    {
        // Slot 0 takes a copy, so the looks from 1 up keep their pictures for later changes. A
        // look outside the list leaves both picture and state as they were.
        element->statesSprites[0] = element->statesSprites[static_cast<size_t>(look)];
        element->currentState = state;
    }
}

void CPlate::ResetPlateStates()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kPlate)
            SetPlateState(&e, kPlateNormal);
}

// Counts plates only, so other shown elements do not hold up the win. Pause hides the giver before
// it asks.
bool CPlate::IsOnePlateLeft() const
{
    return std::count_if(m_Words.Sprites_Desc_States.begin(), m_Words.Sprites_Desc_States.end(),
                         [](const TSpriteStates& e) { return e.mutex == kPlate && e.visible; }) == 1;
}

void CPlate::ResetPlay()
{
    for (TSpriteStates& e : Elements())
    {
        e.brush = kEmpty;
        e.visible = true;
        if (e.statesSprites.size() > 1)
        {
            e.statesSprites[0] = e.statesSprites[1];
            e.currentState = kPlateNormal;
        }
    }
    if (TSpriteStates* loaded = GetElementById(m_Words.gun_default_strings))
    {
        loaded->brush = kLoaded;
        // The first look of the loaded block: with "sequence" 3 this is look 4. An element that is
        // no plate has no such block and takes look 1.
        const int64_t look = loaded->mutex == kPlate ? static_cast<int64_t>(loaded->sequence) + 1 : 1;
        if (look >= 0 && look < static_cast<int64_t>(loaded->statesSprites.size()))
        {
            loaded->statesSprites[0] = loaded->statesSprites[static_cast<size_t>(look)];
            loaded->currentState = kPlateNormal;
        }
    }
    m_Phase = kIdle;
}

void CPlate::Hover(const TMiniInput& input)
{
    SetElementCursor(input.under);
    TSpriteStates* under = input.under;
    if (under && under->mutex != 0 && under->currentState < kPlateOver)
        SetPlateState(under, kPlateOver);
    TSpriteStates* last = ElementAt(m_LastUnder);
    if (last && last != under && last->currentState < kPlateSelected)
        SetPlateState(last, kPlateNormal);
    m_LastUnder = input.underIndex;
}

// Needs the index of an existing element. While no move is pending, Step makes all plates plain
// just before this, so the selected look is set again here; m_Selected still names the earlier
// plate.
void CPlate::Press(int index)
{
    TSpriteStates& e = *ElementAt(index);
    m_Timer = 0.0f;
    PlayNamedSound(e.press_sound);
    TSpriteStates* s = ElementAt(m_Selected);
    if (s == &e)
    {
        SetPlateState(&e, kPlateSelected);
        return;
    }
    // The giver may be pressed first or second. If both plates are loaded and name each other,
    // toSelected decides and the plate pressed second gives.
    const bool toSelected = s && e.brush == kLoaded && e.paint == s->id;
    const bool fromSelected = s && s->brush == kLoaded && s->paint == e.id;
    if (toSelected || fromSelected)
    {
        PlayNamedSound(e.user_sound1);
        SetPlateState(s, kPlateSelected);
        SetPlateState(&e, kPlateSelected);
        if (toSelected)
        {
            // The roles are swapped, so that m_Selected is the giver in both cases; that is the
            // plate Pause hides.
            m_Pending = m_Selected;
            m_Selected = index;
        }
        else
            m_Pending = index;
        m_Phase = kMoving;
        return;
    }
    if (s)
        PlayNamedSound(e.user_sound2);
    // The two cannot be joined, or nothing was selected: the pressed plate becomes the first of
    // the next pair.
    ResetPlateStates();
    SetPlateState(&e, kPlateSelected);
    m_Selected = index;
}

// Serves both pauses of a move. With "pause_time" 0.5 the load moves half a second after the
// press; m_Pending then becomes -1 and the timer restarts, and after another half second the
// missing plate turns the phase idle.
void CPlate::Pause(float dt)
{
    m_Timer += dt;
    if (m_Timer < m_Words.pause_time)
        return;
    TSpriteStates* pending = ElementAt(m_Pending);
    if (!pending)
    {
        m_Phase = kIdle;
        return;
    }
    pending->brush = kLoaded;
    if (TSpriteStates* giver = ElementAt(m_Selected))
        giver->visible = false;
    if (IsOnePlateLeft())
    {
        // m_Pending stays set here, so a click cannot turn the won phase back to idle.
        pending->visible = false;
        m_Phase = kWon;
        return;
    }
    m_Selected = m_Pending;
    SetPlateState(pending, kPlateSelected);
    m_Timer = 0.0f;
    m_Pending = -1;
}

void CPlate::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
        return;
    if (m_Pending < 0)
        Hover(input);
    const bool onPlate = input.under && input.under->mutex == kPlate;
    // In the second pause nothing is pending any more: a click on a plate cuts that pause short
    // and reaches Press in the same step.
    if (onPlate && input.click && m_Pending < 0)
    {
        ResetPlateStates();
        m_Phase = kIdle;
    }
    switch (m_Phase)
    {
    case kIdle:
        if (onPlate && input.click)
            Press(input.underIndex);
        break;
    case kMoving:
        Pause(dt);
        break;
    case kWon:
        m_Solved = HasPlayableLoad();
        break;
    default:
        break;
    }
}

void CPlate::KeepState(TStateKeeper& keep)
{
    keep.EachElement([&](int index, TKeptItem& item) {
        TSpriteStates& e = *ElementAt(index);
        engVector kept{static_cast<float>(e.brush), e.visible ? 1.0f : 0.0f};
        if (item.Point(kept, "load") && keep.Reading())
        {
            // The brush comes back before the look is chosen, so that a loaded plate gets a
            // picture of its loaded block. A pending move is not saved: a game saved in the first
            // pause returns with the load still on the giver.
            e.brush = SaturateCast<int>(kept.x);
            e.visible = kept.y == 1.0f;
            SetPlateState(&e, kPlateNormal);
        }
    });
}

void CPlate::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("plates")
        .Kind("plates")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("selected", m_Selected)
        .Int("pending", m_Pending)
        .Rows("p", [](const TSpriteStates& e) { return e.mutex == kPlate; },
              {Index(), Click(), Id(), Field(&TSpriteStates::brush), Field(&TSpriteStates::paint), Shown()}, "plates");
}

DEFINE_GAME_CREATOR(CPlate)

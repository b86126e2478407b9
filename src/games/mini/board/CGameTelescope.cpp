/*
 * Steps a small state machine over the loaded elements: idle takes a press, panning moves the view
 * while a control is held, clearing puts the stars back one step later, and won raises the solved
 * flag. A chosen star is recorded nowhere but in its element's look, which CheckStep, Lines and
 * DrawBeneath read back. LoadDescription has to run first, as it finds the view and the task list
 * by index and fills the link lists that run parallel to the elements. In drawing, DrawBeneath
 * picks the element before which DrawElement lays the lines.
 */
#include "games/mini/board/CGameTelescope.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/TGameWindow.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <string>

namespace
{
// Input opens once more than 700 ms have passed and stands still under a dialog, with no field
// step; a star or a control is taken on its press (a control let go on the release); the
// pointer finds the numbered elements with their turn undone and the cursor follows; the game
// lights what it hovers and sets the solved flag; the hint button is set on every frame; the
// game draws the lines before the first selected star; the step is kept in an int list.
constexpr TMiniGameRow kTelescopeRow = {
    .name = "CGameTelescope",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .turned = true, .cursor = true},
    .solvedAfterStep = false,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

// Hover compares these looks by size, so their order matters: a look below 2 may light up, one
// below 3 may go back to normal, and 3 stays until Pan, Clear or a reset changes it.
constexpr int kStarNormal = 1;
constexpr int kStarOver = 2;
constexpr int kStarSelected = 3;

// LinksOf returns a reference, so an index outside the lists needs an empty list that outlives the
// call.
const std::vector<int> kNoLinks;

} // namespace

CGameTelescope::CGameTelescope() : CTemplateMiniGame(kTelescopeRow) {}

bool CGameTelescope::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, IsDescriptionLoaded());
    LinkParentsByMutex(*this);
    TurnToFirstAngles(*this);
    // One list per element, at the element's own index; an element without neighbors keeps an
    // empty one. Assigning afresh drops the links of an earlier load.
    m_Links.assign(Elements().size(), {});
    bool told = false;
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        const TSpriteStates& e = Elements()[i];
        if (e.neighbors.empty())
            continue;
        // The numbers are values of paint, not element indices, so Lines has to look up the
        // element for each of them.
        SplitStringToInts(StripBlanks(e.neighbors), "|", m_Links[i]);
        for (int key : m_Links[i])
        {
            const bool found = std::any_of(Elements().begin(), Elements().end(),
                                           [key](const TSpriteStates& s) { return s.paint == key; });
            // Told once per load, for the first key that is missing. The key stays in the list,
            // and Lines passes over it.
            if (!found && !told && IsDescriptionLoaded())
            {
                GameLog("element %d: neighbors names key %d, which no element's paint has; it draws no line", e.id,
                        key);
                told = true;
            }
        }
    }
    check.RequireRole(kTaskList, kTaskList, "mutex 2000 (the task list)");
    check.RequireRole(kView, kView, "mutex 1000 (the view)");
    StartLooks();
    return loaded;
}

// Finds the two role elements again and puts the run back to its first step. It leaves the
// elements' looks alone, which is why ResetPlay sets them itself before calling it.
void CGameTelescope::StartLooks()
{
    m_TaskList = IndexOf(FindElementByMutex(kTaskList));
    m_View = IndexOf(FindElementByMutex(kView));
    m_StepIndex = 0;
    m_Phase = kIdle;
    m_Selected = -1;
    m_LastUnder = -1;
}

void CGameTelescope::ResetPlay()
{
    // Hover, Press and Pan change no element of mutex 0, so those are passed over. The loop takes
    // in the view too, which undoes the panning.
    for (TSpriteStates& e : Elements())
        if (e.mutex != 0)
        {
            SetElementState(&e, kStarNormal);
            e.position = e.startPosition;
            e.angle = FirstAngleOf(e);
        }
    StartLooks();
    TSpriteStates* list = ElementAt(m_TaskList);
    if (list && !list->vector_int.empty())
        SetElementState(list, kStarNormal);
}

const std::vector<int>& CGameTelescope::LinksOf(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_Links.size() ? m_Links[static_cast<size_t>(index)] : kNoLinks;
}

// With a task list of 4 and 2, step 0 gives 4, step 1 gives 2 and step 2, past the end, gives -1.
int CGameTelescope::AskedConstellation() const
{
    const TSpriteStates* list = ElementAt(m_TaskList);
    if (!list || m_StepIndex < 0 || static_cast<size_t>(m_StepIndex) >= list->vector_int.size())
        return -1;
    return list->vector_int[static_cast<size_t>(m_StepIndex)];
}

// Judges by the looks, so the pressed star must already be set to selected. A constellation of
// three stars gives kIdle on the first two presses and moves the step on at the third.
int CGameTelescope::CheckStep()
{
    TSpriteStates* list = ElementAt(m_TaskList);
    if (!list)
        return kIdle;
    const int asked = AskedConstellation();
    for (const TSpriteStates& e : Elements())
        if (e.mutex == kStar && e.sequence == asked && e.currentState != kStarSelected)
            return kIdle;
    ++m_StepIndex;
    // The win returns before the list's look changes and without a clearing, so the last
    // constellation stays lit with its lines.
    if (static_cast<size_t>(m_StepIndex) >= list->vector_int.size())
        return kWon;
    SetElementState(list, static_cast<unsigned>(m_StepIndex + 1));
    return kClearing;
}

void CGameTelescope::Hover(const TMiniInput& input)
{
    // The task list is left out because its look shows how many constellations are found; lighting
    // it would overwrite that.
    const auto lights = [](const TSpriteStates& e) { return e.mutex != 0 && e.mutex != kTaskList; };
    TSpriteStates* under = input.under;
    if (under && lights(*under) && under->currentState < kStarOver)
        SetElementState(under, kStarOver);
    TSpriteStates* last = ElementAt(m_LastUnder);
    // The element the pointer has left goes back to normal unless it is selected. The test against
    // under keeps the one still pointed at from being put back.
    if (last && last != under && lights(*last) && last->currentState < kStarSelected)
        SetElementState(last, kStarNormal);
    m_LastUnder = input.underIndex;
}

void CGameTelescope::Press(const TMiniInput& input)
{
    TSpriteStates* under = input.under;
    if (!input.click || !under)
        return;
    if (under->mutex == kStar)
    {
        SetElementState(under, kStarSelected);
        PlayNamedSound(under->press_sound);
        const int asked = AskedConstellation();
        // -1 means nothing is asked; without this test a star whose sequence is -1 would count as
        // a hit.
        if (asked != -1 && under->sequence == asked)
            m_Phase = CheckStep();
        else
        {
            // A wrong star shows as selected for the rest of this step and goes out with the
            // others when Clear runs on the next one.
            m_Selected = input.underIndex;
            m_Phase = kClearing;
        }
    }
    else if (under->mutex == kControl)
    {
        SetElementState(under, kStarSelected);
        PlayNamedSound(under->press_sound);
        m_Selected = input.underIndex;
        m_Phase = kPanning;
    }
}

// Runs on the steps after the press. The release drops the choice but leaves the phase, so the
// step after it finds no control and returns to idle; a press in that step is not taken.
void CGameTelescope::Pan(const TMiniInput& input, float dt)
{
    TSpriteStates* control = ElementAt(m_Selected);
    if (!control)
    {
        m_Phase = kIdle;
        return;
    }
    if (TSpriteStates* view = ElementAt(m_View))
    {
        engVector& at = view->position;
        // icon_position is a speed: 120 across with a dt of 0.05 s moves the view by 6.
        at = at + control->icon_position * dt;
        // Clamped after the move, so a long dt cannot carry the view past an edge: with x2 at 0, a
        // move that reaches 6 ends at 0.
        at.x = std::max(at.x, view->rect.x1);
        at.x = std::min(at.x, view->rect.x2);
        at.y = std::max(at.y, view->rect.y1);
        at.y = std::min(at.y, view->rect.y2);
    }
    if (input.release)
    {
        SetElementState(control, kStarNormal);
        PlayNamedSound(control->press_sound);
        m_Selected = -1;
    }
}

void CGameTelescope::Clear()
{
    // Stars of all constellations go back, but the step in the task list stays: a wrong press
    // costs the stars chosen for the current constellation, not the constellations already found.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kStar)
            SetElementState(&e, kStarNormal);
    SetElementState(ElementAt(m_Selected), kStarNormal);
    m_Selected = -1;
    m_Phase = kIdle;
}

void CGameTelescope::Step(const TMiniInput& input, float dt)
{
    if (input.finishing)
        return;
    // Stands outside the switch, so elements light up and go dark while a control is held and
    // after the win too.
    Hover(input);
    switch (m_Phase)
    {
    case kIdle:
        Press(input);
        break;
    case kPanning:
        Pan(input, dt);
        break;
    case kClearing:
        Clear();
        break;
    case kWon:
        // The phase stays kWon, where no press is taken; the solved flag keeps the sound from
        // playing again on later steps.
        if (!m_Solved && HasPlayableLoad())
        {
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        break;
    }
}

void CGameTelescope::KeepState(TStateKeeper& keep)
{
    const TSpriteStates* list = ElementAt(m_TaskList);
    const int last = list ? static_cast<int>(std::min<size_t>(list->vector_int.size(), INT_MAX)) : 0;
    std::vector<int> steps(Elements().size(), m_StepIndex);
    bool first = true;
    keep.List<int>(steps, [&](int& step, TKeptItem& item) {
        // The value last is allowed and means that the whole list is found. A refused value does
        // not end the reading of the list, and m_StepIndex then keeps what it had.
        const bool sound = item.Int(step, 0, last, "step");
        if (keep.Reading() && first)
        {
            first = false;
            if (sound)
                m_StepIndex = step;
        }
        return true;
    });
    // With three constellations a saved 2 shows look 3. A saved 3 leaves the list's look as it is,
    // the way CheckStep does at the win.
    if (keep.Reading() && m_StepIndex < last)
        SetElementState(ElementAt(m_TaskList), static_cast<unsigned>(m_StepIndex + 1));
}

// Adds up the element's place, the field's corner and half the sprite less its anchor. A place of
// 100 with a sprite 40 wide anchored at 10 gives 110, before the field's corner is added.
engVector CGameTelescope::GetSpriteCentre(const TSpriteStates& element) const
{
    engVector at = element.position;
    if (element.parentElement)
        element.GetAbsolutePosition(at);
    at = m_Puzzle.field_data.position + at;
    // The first look is measured whichever one is shown, so the end of a line does not depend on
    // the star's current look.
    const CSprite* sprite = element.statesSprites.empty() ? nullptr : element.statesSprites.front();
    if (!sprite)
        return at;
    float hx = 0.0f;
    float hy = 0.0f;
    sprite->GetAnchor(hx, hy);
    return {at.x + sprite->GetRegionWidth() / 2.0f - hx, at.y + sprite->GetRegionHeight() / 2.0f - hy};
}

// A line needs both its stars selected. Two stars that name each other give two pairs, one from
// each end; a key borne by several elements leads to the first of them.
std::vector<std::pair<int, int>> CGameTelescope::Lines() const
{
    std::vector<std::pair<int, int>> lines;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    for (size_t q = 0; q < elements.size(); ++q)
    {
        if (elements[q].currentState != kStarSelected)
            continue;
        for (int key : LinksOf(static_cast<int>(q)))
        {
            const auto to = std::find_if(elements.begin(), elements.end(),
                                         [key](const TSpriteStates& s) { return s.paint == key; });
            if (to != elements.end() && to->currentState == kStarSelected)
                lines.emplace_back(static_cast<int>(q), static_cast<int>(to - elements.begin()));
        }
    }
    return lines;
}

void CGameTelescope::Render()
{
    // The sky runs past the window on both sides.
    TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CGameTelescope::DrawBeneath()
{
    m_LinesBefore = -1;
    const std::vector<TSpriteStates>& elements = m_Words.Sprites_Desc_States;
    // The search ends at the first selected element. With none, m_LinesBefore stays -1, which no
    // element's index equals, and no line is drawn.
    for (size_t i = 0; i < elements.size() && m_LinesBefore < 0; ++i)
        if (elements[i].currentState == kStarSelected)
            m_LinesBefore = static_cast<int>(i);
}

void CGameTelescope::DrawElement(int index)
{
    if (index == m_LinesBefore)
    {
        const uint32_t colour = WhiteWithAlpha(m_Alpha);
        // The lines go down before this element's own look, so they lie beneath it. Lines takes
        // its indices from the same element list, so ElementAt can be dereferenced here.
        for (const auto& [from, to] : Lines())
        {
            const engVector a = GetSpriteCentre(*ElementAt(from));
            const engVector b = GetSpriteCentre(*ElementAt(to));
            DrawThickLine(a.x, a.y, b.x, b.y, colour, 0.0f, 0.0f);
        }
    }
    DrawChosenLook(index);
}

void CGameTelescope::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("telescope")
        .Kind("telescope")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("step", m_StepIndex)
        .Int("asked", [this] { return long{AskedConstellation()}; })
        .Text("view",
              [this] {
                  const TSpriteStates* view = ElementAt(m_View);
                  return view ? FieldPoint(*this, view->position) : std::string("-");
              })
        .Text("window",
              [this] {
                  const TGameWindow w = TGameWindow::Of(*this);
                  // FieldPoint is given places relative to the field, as with the view above, so
                  // the field's corner is taken off the window's first.
                  return FieldPoint(*this, {w.x - m_Puzzle.field_data.position.x, w.y - m_Puzzle.field_data.position.y}) +
                         "," + std::to_string(SaturateCast<int>(w.width)) + "," + std::to_string(SaturateCast<int>(w.height));
              })
        .Rows("s", [](const TSpriteStates& e) { return e.mutex == kStar; },
              {Index(), TurnedOpaqueClick(), Field(&TSpriteStates::sequence), Look()}, "stars")
        .Rows("c", [](const TSpriteStates& e) { return e.mutex == kControl; },
              {Index(), TurnedOpaqueClick(), Of([](int, const TSpriteStates& e) {
                   return std::to_string(SaturateCast<int>(e.icon_position.x)) + "," +
                          std::to_string(SaturateCast<int>(e.icon_position.y));
               })},
              "controls");
}

DEFINE_GAME_CREATOR(CGameTelescope)

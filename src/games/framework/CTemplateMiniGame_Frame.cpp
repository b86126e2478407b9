// The frame of a template game that has a row: the kit's frame (TMiniFrame) with the template's
// parts of it (the field step, the pick and hover, Step and the solved flag) in Update; the
// elements and the game's extras in Render.
#include "games/framework/CTemplateMiniGame.h"

#include "data/TSpriteStates.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/ShownElements.h"

#include <algorithm>

namespace
{
// The looks of hover by look index.
constexpr int kLookIdle = 1;
constexpr int kLookUnderPointer = 2;
constexpr int kLookHeld = 3;
} // namespace

void CTemplateMiniGame::Step(const TMiniInput& input, float dt)
{
    RunElementMachine(input.held, input.click, input.open, dt);
}

int CTemplateMiniGame::PickElementAt(const engVector& point)
{
    if (!m_Row || m_Row->pick == EPointerPick::None)
        return -1;
    if (m_Row->pick == EPointerPick::ByGame)
        return PickByGame(point);
    const TElementFilter filter = {.shownOnly = m_Row->pick == EPointerPick::NumberedShown, .pickableOnly = true};
    return FindElementAt(point, filter, m_Row->pickTurned);
}

int CTemplateMiniGame::FindElementAtRotated(const engVector& point, const TElementFilter& filter)
{
    return FindElementAt(point, filter, true);
}

int CTemplateMiniGame::FindElementAt(const engVector& point, const TElementFilter& filter, bool turned)
{
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TSpriteStates>& elements = Elements();
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        TSpriteStates& e = elements[static_cast<size_t>(i)];
        if (e.mutex < filter.lowMutex || e.mutex > filter.highMutex || (e.mutex == 0 && !filter.scenery) ||
            (filter.shownOnly && !e.visible) || (filter.pickableOnly && !IsPickable(e)))
            continue;
        engVector at = point;
        if (turned)
        {
            engVector absolute;
            e.GetAbsolutePosition(absolute);
            at = RotatePointAround(origin + absolute, point, e.angle);
        }
        if (HitTestElement(at, &e))
            return i;
    }
    return -1;
}

void CTemplateMiniGame::HoverByLook(int under)
{
    TSpriteStates* now = ElementAt(under);
    TSpriteStates* before = ElementAt(m_Hovered);
    const auto mayHover = [this](const TSpriteStates& e) { return m_Row->hover == EHover::ByLook || HoversByRole(e); };
    const auto mayLeave = [&](const TSpriteStates& e) { return m_Row->hover == EHover::ByRoleAnyLeaves || mayHover(e); };
    if (now && mayHover(*now) && now->currentState < kLookUnderPointer)
        SetLook(*now, kLookUnderPointer);
    if (before && before != now && mayLeave(*before) && before->currentState < kLookHeld)
        SetLook(*before, kLookIdle);
    m_Hovered = under;
}

void CTemplateMiniGame::FrameField(float dt)
{
    AdvanceGameEmitters(dt);
    CFieldMiniGame::Update(dt);
}

void CTemplateMiniGame::FrameAim(TMiniInput& input)
{
    input.underIndex = PickElementAt(input.mouse);
    input.under = ElementAt(input.underIndex);
    if (m_Row->cursor)
        SetElementCursor(input.under);
    if (m_Row->hover != EHover::None)
        HoverByLook(input.underIndex);
}

void CTemplateMiniGame::FrameStep(const TMiniInput& input, float dt)
{
    Step(input, dt);
    if (!m_Words.CheckButtonNeed)
        m_Solved = IsSolvedPlayable();
}

void CTemplateMiniGame::Render()
{
    if (!m_Row)
    {
        DrawModeLooks();
        return;
    }
    if (m_Row->drawField)
        CFieldMiniGame::Render();
    DrawBeneath();
    if (m_Row->looks == EDrawnLooks::ByMode)
        DrawModeLooks();
    else
        DrawElementLooks();
    DrawExtras();
}

bool CTemplateMiniGame::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->statesSprites.empty() || !(e->visible || m_Row->drawHidden))
        return false;
    engVector at = e->position;
    if (e->parentElement)
        e->GetAbsolutePosition(at);
    look.sprite = e->statesSprites.front();
    look.place = m_Puzzle.field_data.position + at;
    look.angle = m_Row->drawTurned ? e->angle : 0.0f;
    return true;
}

void CTemplateMiniGame::DrawElementLooks()
{
    // The game's tint once a frame; only an element of a lesser opacity of its own needs another.
    const float alpha = m_Alpha;
    const uint32_t tint = WhiteWithAlpha(alpha);
    const auto draw = [&](int i) {
        DrawBefore(i);
        TElementLook look;
        if (IsElementDrawn(i) && LookOf(i, look) && look.sprite)
            DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, look.scale, look.scale,
                             look.alpha < alpha ? WhiteWithAlpha(look.alpha) : tint);
        DrawAfter(i);
    };
    m_DrawOrder.clear();
    if (DrawOrder(m_DrawOrder))
        for (const int i : m_DrawOrder)
            draw(i);
    else
        for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
            draw(i);
}

bool CTemplateMiniGame::IsTakingInput() const
{
    return IsStartDelayOver() && !IsMiniGameFrozen();
}

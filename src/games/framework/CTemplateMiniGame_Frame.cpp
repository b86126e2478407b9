// The frame of a template game: the kit's frame (TMiniFrame) with the template's
// parts of it (the field step, the pick and hover, Step and the solved flag) in Update; the
// elements and the game's extras in Render.
#include "games/framework/CTemplateMiniGame.h"

#include "data/TSpriteStates.h"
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

int CTemplateMiniGame::Update(float dt)
{
    // The template's own parts are final: the frame calls them directly.
    m_Frame.RunOnEngine(*this, dt, GetDesignMousePos());
    return 0;
}

int CTemplateMiniGame::PickElementAt(const engVector& point)
{
    if (m_Row->pointer.pick == EPointerPick::None)
        return -1;
    if (m_Row->pointer.pick == EPointerPick::ByGame)
        return PickByGame(point);
    const TElementFilter filter = {.shownOnly = m_Row->pointer.pick == EPointerPick::NumberedShown, .pickableOnly = true};
    return FindElementAt(point, filter, m_Row->pointer.turned);
}

int CTemplateMiniGame::FindElementAtRotated(const engVector& point, const TElementFilter& filter)
{
    return FindElementAt(point, filter, true);
}

void CTemplateMiniGame::HoverByLook(int under)
{
    TSpriteStates* now = ElementAt(under);
    // Still over the element it lit, or over none as before: nothing to light or to leave.
    if (under == m_Hovered && (!now || now->currentState >= kLookUnderPointer))
        return;
    const bool byLook = m_Row->pointer.hover == EHover::ByLook;
    // The role is asked only of an element whose look hover would change.
    if (now && now->currentState < kLookUnderPointer && (byLook || HoversByRole(*now)))
        SetLook(*now, kLookUnderPointer);
    // Still over the element it held: nothing left.
    if (under == m_Hovered)
        return;
    TSpriteStates* before = ElementAt(m_Hovered);
    if (before && before != now && before->currentState < kLookHeld &&
        (byLook || m_Row->pointer.hover == EHover::ByRoleAnyLeaves || HoversByRole(*before)))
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
    if (m_Row->pointer.cursor)
        SetElementCursor(input.under);
    if (m_Row->pointer.hover != EHover::None)
        HoverByLook(input.underIndex);
}

void CTemplateMiniGame::Render()
{
    if (m_Row->drawField)
        CFieldMiniGame::Render();
    m_LookTint = WhiteWithAlpha(m_Alpha);
    DrawBeneath();
    switch (m_Row->looks)
    {
    case EDrawnLooks::ByMode:
        DrawModeLooks();
        break;
    case EDrawnLooks::Chosen:
        DrawChosenLooks(0, static_cast<int>(Elements().size()));
        break;
    case EDrawnLooks::ByGame:
        DrawGameLooks();
        break;
    }
    DrawExtras();
}

namespace
{
// The chosen look of an element, for the plain loop and ChosenLook alike.
inline bool ChosenLookOf(const TSpriteStates& e, const engVector& origin, bool hidden, bool turned, TElementLook& look)
{
    if (e.statesSprites.empty() || !(e.visible || hidden))
        return false;
    engVector at = e.position;
    if (e.parentElement)
        e.GetAbsolutePosition(at);
    look.sprite = e.statesSprites.front();
    look.place = origin + at;
    look.angle = turned ? e.angle : 0.0f;
    return true;
}
} // namespace

bool CTemplateMiniGame::ChosenLook(int index, TElementLook& look) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && ChosenLookOf(*e, m_Puzzle.field_data.position, m_Row->drawHidden, m_Row->drawTurned, look);
}

void CTemplateMiniGame::DrawChosenLooks(int from, int to)
{
    // A game without row effects draws the looks alone, with no test per element.
    if (m_RowEffects.empty()) [[likely]]
        DrawChosenLooksOf<false>(from, to);
    else
        DrawChosenLooksOf<true>(from, to);
}

template <bool kEffects>
void CTemplateMiniGame::DrawChosenLooksOf(int from, int to)
{
    // A chosen look has no opacity of its own: the game's tint, once a frame.
    const uint32_t tint = m_LookTint;
    const engVector origin = m_Puzzle.field_data.position;
    const bool hidden = m_Row->drawHidden;
    const bool turned = m_Row->drawTurned;
    const TSpriteStates* const first = Elements().data();
    for (const TSpriteStates *e = first + from, *end = first + to; e != end; ++e)
    {
        TElementLook look;
        if (ChosenLookOf(*e, origin, hidden, turned, look) && look.sprite)
            DrawSpriteTinted(look.sprite, look.place.x, look.place.y, look.angle, 1.0f, 1.0f, tint);
        if constexpr (kEffects)
            if (e->particleFx >= 0 || e->particleFxHighlight >= 0)
                DrawRowEffect(static_cast<int>(e - first), nullptr);
    }
}

void CTemplateMiniGame::HookOnlyElements(std::vector<int> indices)
{
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    indices.erase(indices.begin(), std::lower_bound(indices.begin(), indices.end(), 0));
    m_HookedElements = std::move(indices);
    m_HookSome = true;
}

void CTemplateMiniGame::DrawGameLooks()
{
    // A game without row effects draws by its hook alone, with no test per element.
    if (m_RowEffects.empty()) [[likely]]
        DrawGameLooksOf<false>();
    else
        DrawGameLooksOf<true>();
}

template <bool kEffects>
void CTemplateMiniGame::DrawGameLooksOf()
{
    const auto draw = [this](int i) {
        DrawElement(i);
        if constexpr (kEffects)
            DrawRowEffect(i);
    };
    if (const std::vector<int>* kept = KeptDrawOrder())
    {
        for (const int i : *kept)
            draw(i);
        return;
    }
    m_DrawOrder.clear();
    if (DrawOrder(m_DrawOrder))
        for (const int i : m_DrawOrder)
            draw(i);
    else if (m_HookSome)
    {
        const int count = static_cast<int>(Elements().size());
        int from = 0;
        for (const int i : m_HookedElements)
        {
            if (i >= count)
                break;
            DrawChosenLooks(from, i);
            draw(i);
            from = i + 1;
        }
        DrawChosenLooks(from, count);
    }
    else
        for (int i = 0, count = static_cast<int>(Elements().size()); i < count; ++i)
            draw(i);
}

bool CTemplateMiniGame::IsTakingInput() const
{
    return IsStartDelayOver() && !IsMiniGameFrozen();
}

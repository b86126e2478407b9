/*
 * Drives the looks of elements under the pointer in two ways, by mode with a fade and by state
 * index. In the first, a change of mode sets alpha to 0, the fade step brings it back to 255, and
 * only that value lets the next hover change through. StepPressLooks joins these parts once a
 * frame: fades, hit test, then the mode step of each element.
 */
#include "games/framework/ElementHover.h"

#include "data/TSpriteStates.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TMiniInput.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
constexpr int kStateNormal = 1;
constexpr int kStateUnderMouse = 2;
constexpr int kStateChosen = 3;
} // namespace

void ChangeElementMode(TSpriteStates& element, int mode)
{
    element.prevMode = element.mode;
    element.mode = mode;
    element.alpha = 0.0f;
}

bool UpdateElementHover(TSpriteStates& element, bool over)
{
    // A change made below drops alpha to 0, so a pointer that crosses the edge quickly can't
    // restart a fade still running.
    if (element.alpha < 255.0f)
        return false;
    if (element.mode == 0 && over)
    {
        ChangeElementMode(element, 1);
        return true;
    }
    if (element.mode == 1 && !over)
    {
        ChangeElementMode(element, 0);
        return true;
    }
    return false;
}

void AdvanceElementFades(CTemplateMiniGame& game, float dt)
{
    const float speed = game.m_Words.states_interpolation_speed;
    const float step = (speed > 0.0f ? speed : 1000.0f) * dt;
    for (TSpriteStates& e : game.Elements())
    {
        if (e.alpha == 255.0f)
            continue;
        e.alpha = std::min(255.0f, e.alpha + step);
        // The snap makes alpha exactly 255, which the equality tests in StepPressLook rely on. At
        // 1000 a second and 0.016 s a frame alpha gains 16, so a fade from 0 ends on the 16th
        // frame.
        if (255.0f - e.alpha <= 1.0f)
            e.alpha = 255.0f;
        if (e.alpha == 255.0f)
            e.prevMode = e.frame;
    }
}

std::optional<bool> PointerOnElement(const CTemplateMiniGame& game, const TSpriteStates& element, const engVector& mouse)
{
    CSprite* hit = element.statesSprites.empty() ? nullptr : game.HitSprite(element);
    if (!hit)
        return std::nullopt;
    return CTemplateMiniGame::IsOpaqueAt(hit, game.m_Puzzle.field_data.position + element.position, mouse);
}

bool StepPressLook(TSpriteStates& element, const TPressLook& look, float dt)
{
    switch (element.mode)
    {
    case kElementNormal:
        if (look.hovers && look.over && element.alpha == 255.0f)
            ChangeElementMode(element, kElementOver);
        break;
    case kElementOver:
        if (!look.over && element.alpha == 255.0f)
            ChangeElementMode(element, kElementNormal);
        else if (look.over && look.click)
            ChangeElementMode(element, kElementPressed);
        break;
    case kElementPressed:
        element.pressTimer -= dt;
        // The timer runs on below 0 while the button is held, so the press ends on the first frame
        // without it, provided the fade is done.
        return element.pressTimer <= 0.0f && element.alpha == 255.0f && !look.held;
    default:
        break;
    }
    return false;
}

void StepPressLooks(CTemplateMiniGame& game, const TMiniInput& input, float dt)
{
    // The fades go first, so that one finishing on this frame already allows a change of mode on
    // it.
    AdvanceElementFades(game, dt);
    std::vector<TSpriteStates>& elements = game.Elements();
    for (auto e = elements.rbegin(); e != elements.rend(); ++e)
    {
        const std::optional<bool> over = PointerOnElement(game, *e, input.mouse);
        // The first test asks whether the element has a hit picture, not whether the pointer is on
        // it; without a picture neither the mode nor pressTimer moves.
        if (over && StepPressLook(*e, {.over = *over, .click = input.click, .held = input.held}, dt))
            ChangeElementMode(*e, *over ? kElementOver : kElementNormal);
    }
}

void LightElementUnderMouse(CTemplateMiniGame& game, TSpriteStates* under)
{
    if (under && under->currentState < kStateUnderMouse)
        game.SetElementState(under, kStateUnderMouse);
}

void DimElementLeft(CTemplateMiniGame& game, TSpriteStates* hovered, TSpriteStates* under)
{
    if (hovered && hovered != under && hovered->currentState < kStateChosen)
        game.SetElementState(hovered, kStateNormal);
}

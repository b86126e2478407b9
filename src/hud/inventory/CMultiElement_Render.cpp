// The element row's drawing: the elements of the visible window (and the neighbours that slide
// in during a scroll) clipped to the row's window, then the overlays outside the clip.
#include "hud/inventory/CMultiElement.h"

#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/CText.h"
#include "hud/inventory/IInventoryGame.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "media/CParticleManager.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CResourceManager.h"

#include <algorithm>
#include <vector>

namespace
{
// Objects of the world registry come before the main resources. The result is null for an empty
// name or when neither source has the sprite.
CSprite* FindNamedSprite(const std::string& spriteName)
{
    if (spriteName.empty())
        return nullptr;
    if (CSprite* sprite = g_WorldObjectRegistry.FindSprite(spriteName))
        return sprite;
    return g_MainResources ? g_MainResources->ObtainSprite(spriteName.c_str()) : nullptr;
}

// Packs the alpha into the top byte over full white: 128 gives 0x80FFFFFF. Values outside 0 to 255
// are clamped, since they would otherwise spill out of that byte.
uint32_t White(float alpha)
{
    const int a = std::clamp(static_cast<int>(alpha), 0, 255);
    return (static_cast<uint32_t>(a) << 24) | 0xFFFFFFu;
}

// Draws the lower `fill` percent of the sprite at (x, y), its region restored afterwards.
void DrawFilled(CSprite* sprite, float x, float y, uint32_t color, float fill)
{
    // The blend mode belongs to the sprite itself, so it is remembered and put back for whoever
    // draws the sprite next.
    const uint32_t blend = sprite->quad.blend;
    sprite->SetBlendMode(BLEND_ALPHABLEND | BLEND_ZWRITE);
    if (fill >= 100.0f)
    {
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 1.0f, color);
    }
    else if (fill > 0.0f)
    {
        const float rx = sprite->regionX;
        const float ry = sprite->regionY;
        const float rw = sprite->regionW;
        const float rh = sprite->regionH;
        // The part cut from the top. For a height of 80 and a fill of 25 it is 60: the region
        // keeps its lower 20 and is drawn 60 further down, so the bottom edge stays where it was.
        const float cut = rh * (100.0f - fill) / 100.0f;
        sprite->SetRegion(rx, ry + cut, rw, rh - cut, true);
        DrawSpriteTinted(sprite, x, y + cut, 0.0f, 1.0f, 1.0f, color);
        sprite->SetRegion(rx, ry, rw, rh, true);
    }
    sprite->SetBlendMode(blend);
}
} // namespace

// Draws the held element, then the clipped window of slots, then the particles and overlays that
// may reach beyond it. There is no early return, so m_InRender and the saved clip are always put
// back.
void CMultiElement::Render()
{
    m_InRender = true;
    const int count = static_cast<int>(elements.size());
    // The row may have shrunk since the element was taken. UpdateInput reads the -1 as a lost
    // element and ends the hold.
    if (heldIndex >= count)
        heldIndex = -1;
    CBaseGui::Render();
    IInventoryGame& link = IInventoryGame::Current();

    // A selected element counts as hovered and wins over the cursor. Neither shows while the
    // tutorial forbids the element or the timer is paused.
    int hovered = selectedIndex != -1 ? selectedIndex : GetElementAtCursor();
    {
        EngineRef engine;
        if (!IsElementAllowedByTutorial(hovered) || (engine && engine->Timer_IsPaused(0)))
            hovered = -1;
    }

    CSprite* backlight = nullptr;
    CBaseGui* back = nullptr;
    if (CMultiElement* panel = CToolbarPanel::FindInventory())
    {
        if (CBaseGui* light = panel->FindChild("backlight_inventory_element"))
            backlight = light->GetCurrentSprite();
        back = panel->FindChild("back_inv");
    }

    // Done before the row's clip is applied, so that clip does not cut the held element at the
    // window's edge.
    RenderHeldElement();

    const TFloatPair savedClipPos = renderClipPos;
    const TFloatPair savedClipSize = renderClipSize;
    // An empty clip size means no clipping, not an empty window.
    const bool clipping = g_ProfileManager.GetCurrentProfile() && clipSize.x > 0.0f && clipSize.y > 0.0f;
    if (clipping)
    {
        const engVector at = pos + hotSpot;
        renderClipPos = TFloatPair{at.x, at.y};
        renderClipSize = TFloatPair{clipSize.x, clipSize.y};
        ApplyRenderClip();
    }

    std::vector<std::pair<int, engVector>> keptEmitters;
    // One neighbour on each side is drawn too, as it can be partly in view during a scroll. With
    // firstVisible 3 and maxVisible 5 the loop runs from 2 to 8; a row of one slot takes no
    // neighbours.
    const int extra = maxVisible > 1 ? 1 : 0;
    // Kept within the elements, and 0 for an empty row, where the loop then skips each index.
    const int first = std::min(firstVisible, std::max(count - 1, 0));
    IRunningGame* const mainGame = RunningMainGame();
    const bool board = mainGame && link.UsesBoardLayout(mainGame);
    for (int i = first - extra; i <= first + maxVisible + extra - 1; ++i)
    {
        if (i < 0 || i >= count)
            continue;
        TElement& element = elements[static_cast<size_t>(i)];
        const engVector slot = GetSlotPosition(i, true);
        // The slot follows the alpha of the panel's background if there is one, else the row's
        // own. A running fade overrides both.
        float a = back ? static_cast<float>(back->GetAlpha()) : static_cast<float>(alpha);
        if (auto fade = pendingFades.find(element.name); fade != pendingFades.end())
            a = fade->second;
        // The result of a combination is drawn at full strength beneath the element that fades, so
        // it comes into view as the old one disappears.
        if (replacementSprite && !replacedName.empty() && element.name == replacedName)
            DrawSpriteTinted(replacementSprite, slot.x, slot.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
        // This colour is for the icon sprite alone. The backlight, back sprite, badge and text use
        // the slot's alpha directly.
        uint32_t color = White(a);
        if ((i == hovered && !testPerFirstShift) || i == heldIndex)
            color = White(128.0f);
        else if (g_GameParams.smooth_increase_invobject)
            color = White(0.0f);
        if (backlight)
            DrawSpriteTinted(backlight, slot.x, slot.y, 0.0f, 1.0f, 1.0f, White(a));
        if (element.backSprite)
            DrawFilled(element.backSprite, slot.x, slot.y, White(a), 100.0f);
        const bool inWindow = i >= firstVisible && i < firstVisible + maxVisible;
        for (TElementIcon& icon : element.icons)
        {
            for (int h = 0; h < 2; ++h)
            {
                if (hintIndexes[h] == i)
                    g_ParticleManager.SetEmitterPosition(hintEmitters[h], slot + hintOffset, true);
            }
            CSprite* drawn = (i == hovered && icon.hoverSprite) ? icon.hoverSprite : icon.sprite;
            // The fill is a percentage from the bottom up, so a partly collected item shows just
            // its lower part.
            if (drawn)
                DrawFilled(drawn, slot.x, slot.y, color, GetElementFill(i));
            if (icon.inSlot && icon.emitter != -1)
            {
                g_ParticleManager.SetEmitterPosition(icon.emitter, slot + icon.emitterOffset, true);
                // These emitters are drawn after the clip is lifted, so those of the neighbours
                // must be left out or they would show beside the window.
                if (inWindow)
                    keptEmitters.emplace_back(icon.emitter, slot);
            }
            if (i != heldIndex && element.gameNumber != -1)
            {
                // The question is asked once and the answer kept in playable until morphCheckDue
                // is set again. A game in the mini window is asked before the main game.
                if (element.morphCheckDue)
                {
                    IRunningGame* asked = link.GetMiniWindowGame(link.GetController());
                    if (!asked)
                        asked = RunningMainGame();
                    element.playable = asked && link.HasActionForGame(asked, element.gameNumber);
                    element.morphCheckDue = false;
                }
                // The badge sprites are looked up when first needed. A name that is not found is
                // tried again on the next draw.
                if (!morphEnable && !morphEnableName.empty())
                    morphEnable = FindNamedSprite(morphEnableName);
                if (!morphDisable && !morphDisableName.empty())
                    morphDisable = FindNamedSprite(morphDisableName);
                if (CSprite* badge = element.playable ? morphEnable : morphDisable)
                    DrawSpriteTinted(badge, slot.x + morphOffset.x, slot.y + morphOffset.y, 0.0f, 1.0f, 1.0f,
                                     White(a));
            }
            if (i != heldIndex && textTemplate && !icon.text.empty())
            {
                // One text control serves all icons, so its position and alpha are restored after
                // each use. Its text is not, and holds the last one drawn.
                const engVector saved = textTemplate->GetPos();
                const int savedAlpha = textTemplate->GetAlpha();
                textTemplate->SetAlpha(static_cast<int>(a));
                textTemplate->SetText(icon.text);
                textTemplate->MoveTo(slot.x + icon.textOffset.x, slot.y + icon.textOffset.y);
                textTemplate->Render();
                textTemplate->MoveTo(saved.x, saved.y);
                textTemplate->SetAlpha(savedAlpha);
            }
            // The highlight is never stronger than its slot: at a highlight of 255 and a slot
            // alpha of 100 it is drawn with 100.
            if (icon.highlightSprite)
                DrawFilled(icon.highlightSprite, slot.x, slot.y, White(std::min(icon.highlightAlpha, a)), 100.0f);
        }
        if (element.emitter != -1)
        {
            g_ParticleManager.SetEmitterPosition(element.emitter, slot, true);
            g_ParticleManager.RenderEmitter(element.emitter, nullptr, false);
        }
        // A board layout shows the info of each drawn slot at once. In other layouts
        // RenderOverlays shows it for a single element.
        if (board)
            ShowElementInfo(i, slot);
    }

    if (clipping)
    {
        ResetRenderClip();
        renderClipPos = savedClipPos;
        renderClipSize = savedClipSize;
    }
    const int rowAlpha = alpha;
    // Drawn with no clip of this row, so particles can spread past the edge of the window.
    for (const auto& kept : keptEmitters)
        g_ParticleManager.RenderEmitter(kept.first, &rowAlpha, false);
    RenderOverlays();
    m_InRender = false;
}

// Draws what lies over the row once its clip is gone: the info of one element, then the slot, hint
// and return particles.
void CMultiElement::RenderOverlays()
{
    IInventoryGame& link = IInventoryGame::Current();
    const int count = static_cast<int>(elements.size());
    if (IsVisible())
    {
        // A held element takes precedence over the one under the cursor.
        int index = heldIndex != -1 ? heldIndex : GetElementAtCursor();
        if (index >= 0 && index < count && !elements[static_cast<size_t>(index)].icons.empty() &&
            elements[static_cast<size_t>(index)].icons.front().sprite)
        {
            const CSprite* sprite = elements[static_cast<size_t>(index)].icons.front().sprite;
            engVector at = pos;
            // Only the coordinate along the row is moved to the icon's centre; the other stays at
            // the row's position. With pos.x 100, hotSpot.x 10, two slots of 60, no scroll and an
            // icon 50 wide, x is 100 + 10 + 120 + 25 = 255.
            if (horizontal)
                at.x = pos.x + hotSpot.x + static_cast<float>(index - firstVisible) * segmentSize.x + scrollOffset.x +
                       sprite->GetRegionWidth() / 2.0f;
            else
                at.y = pos.y + hotSpot.y + static_cast<float>(index - firstVisible) * segmentSize.y + scrollOffset.y +
                       sprite->GetRegionHeight() / 2.0f;
            IRunningGame* const mainGame = RunningMainGame();
            const bool board = mainGame && link.UsesBoardLayout(mainGame);
            if (!IsCursorOverToolbarButtons() && !board)
                ShowElementInfo(index, at);
            if (heldIndex != -1)
                RenderHeldParticles(at);
        }
    }
    RenderSlotParticles();
    const int rowAlpha = alpha;
    for (int emitter : hintEmitters)
    {
        if (g_ParticleManager.IsEmitterActive(emitter))
            g_ParticleManager.RenderEmitter(emitter, &rowAlpha, false);
    }
    g_ParticleManager.RenderEmitter(returnEmitter, nullptr, false);
}

// The element row's input pass, its fade-outs and the return flight of a held element.
#include "hud/inventory/CMultiElement.h"

#include "scenes/TTutorialEvents.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "engine/CSprite.h"
#include "engine/EngineKeys.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engMotion.h"
#include "gui/CGuiManager.h"
#include "hud/inventory/IInventoryGame.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"

#include <algorithm>

namespace
{
// The row's own address travels as the event's number, so a receiver can tell which row got its
// element back.
void SendElementBack(CMultiElement* row)
{
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_INVENTORY_ELEMENT_BACK, reinterpret_cast<uintptr_t>(row));
}

engVector SpriteSize(const CSprite* sprite)
{
    return sprite ? engVector(sprite->GetRegionWidth(), sprite->GetRegionHeight()) : engVector();
}
} // namespace

// Ends a hold without a flight. heldIndex is left set, because the state 2 branch of UpdateInput
// still needs it to mark the icon as back in its slot before it clears it.
void CMultiElement::ReturnHeldElement(bool silent)
{
    g_ParticleManager.StopEmitter(returnEmitter, true);
    if (!silent)
        SendEvent(GUI_EVENT_INVENTORY_DROP);
    returnAnimated = false;
    dragState = 2;
}

// Lowers the alpha of each fading element and finishes those that reached zero. Finished entries
// are handled one at a time with a new search after each, so no iterator is kept across the calls
// that change the row.
void CMultiElement::UpdateFadeOuts()
{
    for (auto& [fadeName, fadeAlpha] : pendingFades)
        MoveValueToward(fadeAlpha, 0.0f, 300.0f);
    for (;;)
    {
        auto done = std::find_if(pendingFades.begin(), pendingFades.end(),
                                 [](const auto& entry) { return entry.second < 0.0001f; });
        if (done == pendingFades.end())
            break;
        // Copied because the key is destroyed with the map entry, while the name is needed down to
        // the end of the pass.
        const std::string fadeName = done->first;
        // Taken before the erase: a size of 1 here means this is the final fade.
        const bool last = pendingFades.size() == 1;
        pendingFades.erase(done);
        TInventoryList* inventory = CurrentInventory();
        const int index = FindElementIndex(fadeName);
        // The element being replaced gives its index to the result, both in the row and in the
        // inventory record, so the new element appears where the old one faded. Other faded
        // elements are just removed.
        if (!replacedName.empty() && fadeName == replacedName)
        {
            AddObjectElement(replacementName, 1, index, 0, false, -1);
            if (inventory)
                inventory->AddItem(replacementName, index, 1, 0, -1);
            replacedName.clear();
            replacementSprite = nullptr;
        }
        else
        {
            RemoveElement(fadeName);
        }
        // A combination uses up one unit of the item; the rest of a stack stays.
        if (inventory && inventory->FindItem(fadeName))
            inventory->RemoveItem(fadeName, false);
        // Units left in the stack need their element back in the row. For the last fade the
        // refresh below does this, so it is not done twice.
        if (inventory && inventory->FindItem(fadeName) && !last)
            RefreshState();
        if (last)
        {
            RefreshState();
            // Looked up after RefreshState, since a refresh may rebuild the elements and leave an
            // earlier pointer dangling.
            if (TElement* combined = FindElement(replacementName))
            {
                if (const THidingObjectDesc* desc = FindDesc(replacementName);
                    desc && !desc->particle_combine_objects.empty())
                {
                    g_ParticleManager.DestroyEmitter(&combined->emitter);
                    combined->emitter = g_ParticleManager.CreateEmitter(desc->particle_combine_objects.c_str());
                    g_ParticleManager.StartEmitter(combined->emitter);
                    g_ParticleManager.UpdateEmitter(TimerZeroStep(), combined->emitter);
                }
            }
            // The member is cleared before the tutorial is told, so the name has to outlive it in
            // a copy.
            const std::string combinedName = replacementName;
            replacementName.clear();
            SetTutorialInventoryCombine(combinedName);
        }
    }
}

// Takes the element into the hand, or starts its sub-game if it has one. The index is not checked
// here; UpdateInput passes it through its pickable test first.
void CMultiElement::PickUp(int index, const engVector& cursor)
{
    TElement& element = elements[static_cast<size_t>(index)];
    IInventoryGame& link = IInventoryGame::Current();
    // An element with a game number is never held: the click starts its game, or does nothing
    // while an object movie plays or no main game runs.
    if (element.gameNumber != -1)
    {
        if (!link.IsPlayingObjectMovie(link.GetController()) && RunningMainGame())
            link.StartSubGame(RunningMainGame(), element.gameNumber);
        return;
    }
    const THidingObjectDesc* desc = FindDesc(element.name);
    // UpdateInput lights up the element with this name while the hold lasts. An empty name lights
    // up none.
    combineHighlightName = desc ? desc->inventory_combi : std::string();
    dragState = 1;
    // The slot is counted from the first visible element: with firstVisible 2, index 4 lies two
    // segments from the row's start.
    engVector slot = Origin() + hotSpot;
    if (horizontal)
        slot.x += static_cast<float>(index - firstVisible) * segmentSize.x;
    else
        slot.y += static_cast<float>(index - firstVisible) * segmentSize.y;
    grabOffset = cursor - (slot + segmentSize / 2.0f);
    heldIndex = index;
    g_TutorialEvents.givenInventoryObject = element.name;
    if (!takeSound.empty())
        g_SoundManager.Play(takeSound, false);
    // With inSlot at 0, Render no longer draws this icon's emitter in the empty place. It is set
    // back to 1 when the element returns.
    if (!element.icons.empty())
        element.icons.front().inSlot = 0;
    heldScale = engVector(1.0f, 1.0f);
    if (g_GameParams.smooth_increase_invobject && element.dragSprite && !element.icons.empty() &&
        element.icons.front().sprite)
    {
        const engVector icon = SpriteSize(element.icons.front().sprite);
        const engVector drag = SpriteSize(element.dragSprite);
        if (drag.x > 0.0f && drag.y > 0.0f)
        {
            // The drag sprite starts at the size of the icon: a 60 wide icon and a 120 wide drag
            // sprite give 0.5. If either axis would be enlarged, both fall back to 1.
            heldScale = engVector(icon.x / drag.x, icon.y / drag.y);
            if (heldScale.x > 1.0f || heldScale.y > 1.0f)
                heldScale = engVector(1.0f, 1.0f);
        }
    }
}

// Runs the hold as a state machine on dragState: 0 is idle, 1 is held, 2 is a return just asked
// for, and 3 is the flight back, which Update finishes. The branches are exclusive, so a state set
// in one pass is acted on in the next.
void CMultiElement::UpdateInput(float dt)
{
    // While a dialog is open the whole pass is skipped, so the hint time stands still and
    // mouseWasDown keeps its last value.
    if (!g_ModalDialogs.empty())
        return;
    IInventoryGame& link = IInventoryGame::Current();
    hintTime -= dt;
    if (hintTime <= 0.0f)
    {
        if (hintIndexes[0] != -1 || hintIndexes[1] != -1)
        {
            g_ParticleManager.StopEmitter(hintEmitters[0], false);
            g_ParticleManager.StopEmitter(hintEmitters[1], false);
        }
        hintIndexes[0] = hintIndexes[1] = -1;
    }
    g_ParticleManager.UpdateEmitter(dt, hintEmitters[0]);
    g_ParticleManager.UpdateEmitter(dt, hintEmitters[1]);
    hintWinking.Update(dt);

    CBaseGui::UpdateInput(dt);

    bool held = false;
    {
        EngineRef engine;
        held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    }
    link.RequestCursor(0);
    const engVector cursor = GetDesignMousePos();

    // A row lacking either scroll button gets no fades, picking or dragging.
    if (!leftButton || !rightButton)
        return;
    leftButton->SetEnabled(firstVisible > 0);
    // With 10 elements and 6 visible, the right button works up to firstVisible 3 (3 + 6 < 10) and
    // is disabled at 4.
    rightButton->SetEnabled(firstVisible + maxVisible < GetElementCount());
    UpdateFadeOuts();

    // Counted after UpdateFadeOuts, which can add and remove elements; the range checks below rely
    // on this number.
    const int count = static_cast<int>(elements.size());
    // True for the one pass in which the button goes up. A press that the main game consumed was
    // stored as not down, so it causes no release here.
    const bool released = mouseWasDown && !held;
    if (dragState == 0)
    {
        returnAnimated = false;
        if (!link.IsBlockingMovieRunning() && !IsCursorOverToolbarButtons())
        {
            combineHighlightName.clear();
            if (draggable && IsVisible() && count > 0)
            {
                const engVector clipAt = Origin() + hotSpot;
                const bool inClip = cursor.x >= clipAt.x && cursor.x < clipAt.x + clipSize.x && cursor.y >= clipAt.y &&
                                    cursor.y < clipAt.y + clipSize.y;
                IRunningGame* const mainGame = RunningMainGame();
                const bool board = mainGame && link.UsesBoardLayout(mainGame);
                // The range test comes first because the later ones index the elements; pressIndex
                // and the index under the cursor may both be -1.
                const auto pickable = [&](int index) {
                    if (index < 0 || index >= count || !IsElementAllowedByTutorial(index))
                        return false;
                    const TElement& element = elements[static_cast<size_t>(index)];
                    return element.pickable && CanPickElement(index) && element.group.empty() && element.dragAllowed;
                };
                const int under = GetElementAtCursor();
                if ((inClip || board) && held && !mouseWasDown && !pickingBlocked)
                    pressIndex = under;
                // Pressing on element 2 and letting go over element 3, or over nothing, counts as
                // a drag. Elements that start a sub-game are left out, as they cannot be carried.
                const bool dragged = pressIndex != under && pickable(pressIndex) &&
                                     elements[static_cast<size_t>(pressIndex)].gameNumber == -1;
                if (released && !pickingBlocked && dragged)
                {
                    // Pressed on an element and let go elsewhere: a drag. The item goes where
                    // the button went up, as a click on it and a second click there would.
                    PickUp(pressIndex, cursor);
                    SendEvent(GUI_EVENT_INVENTORY_DROP);
                    // In a board layout nothing stays in the hand after the drop, so the element
                    // goes back at once.
                    if (board)
                        ReturnHeldElement(false);
                }
                else if ((inClip || board) && released && !pickingBlocked && pickable(under))
                    PickUp(under, cursor);
            }
            // A press that hits no element leaves the old selection in place.
            if (selectable && held && !mouseWasDown)
            {
                const int index = GetElementAtCursor();
                if (index >= 0)
                    selectedIndex = index;
            }
        }
    }
    else if (dragState == 1)
    {
        if (g_GameParams.drug_no_cursor)
            link.RequestCursor(-1);
        // Render sets heldIndex to -1 when the row has become shorter than it, so a hold can lose
        // its element and must be ended here.
        if (heldIndex == -1)
            ReturnHeldElement(false);
        if (released)
        {
            SendEvent(GUI_EVENT_INVENTORY_DROP);
            IRunningGame* const mainGame = RunningMainGame();
            if (mainGame && link.UsesBoardLayout(mainGame))
                ReturnHeldElement(false);
        }
    }
    else if (dragState == 2)
    {
        // Without a flight the element is back in this very pass; otherwise the emitter starts at
        // the centre of the sprite and Update takes over.
        if (!returnAnimated || heldIndex == -1)
        {
            // Back in its slot at once: the icon shows its particle again.
            if (heldIndex >= 0 && heldIndex < count && !elements[static_cast<size_t>(heldIndex)].icons.empty())
                elements[static_cast<size_t>(heldIndex)].icons.front().inSlot = 1;
            // The row is idle again before the event goes out, so a receiver that looks at it
            // finds nothing held.
            heldIndex = -1;
            dragState = 0;
            SendElementBack(this);
        }
        else
        {
            const CSprite* drag = GetActiveElementSprite();
            g_ParticleManager.SetEmitterPosition(returnEmitter, returnPos + SpriteSize(drag) / 2.0f, true);
            g_ParticleManager.StartEmitter(returnEmitter);
            dragState = 3;
            returnAnimated = false;
        }
        heldScale = engVector(1.0f, 1.0f);
    }

    // Icons of the matching element rise towards 255 and all others sink towards 0, so a highlight
    // also fades out after the hold ends.
    for (TElement& element : elements)
    {
        const bool target = !combineHighlightName.empty() && element.name == combineHighlightName;
        for (TElementIcon& icon : element.icons)
        {
            MoveValueToward(icon.highlightAlpha, target ? 255.0f : 0.0f, 400.0f);
            g_ParticleManager.UpdateEmitter(dt, icon.emitter);
        }
        if (element.emitter != -1)
        {
            g_ParticleManager.UpdateEmitter(dt, element.emitter);
            // An element's emitter plays once: it is given up as soon as it has run out.
            if (!g_ParticleManager.IsEmitterActive(element.emitter))
                g_ParticleManager.DestroyEmitter(&element.emitter);
        }
    }
    ClampFirstVisible();
    // A remembered press is valid while the button stays down and the row is idle. It is cleared
    // after the release was handled above, which still needs it.
    if (!held || dragState != 0)
        pressIndex = -1;
    IRunningGame* const mainGame = RunningMainGame();
    mouseWasDown = held && !(mainGame && link.ConsumesClick(mainGame));
}

void CMultiElement::Update(float dt)
{
    CBaseGui::Update(dt);
    // The row glides into its slots every frame, also while a dialog holds the input or the
    // panel takes none: a row stopped there stands between two slots until input comes back.
    MovePointToward(scrollOffset, engVector(), 2.0f);
    g_ParticleManager.UpdateEmitter(dt, returnEmitter);
    if (dragState != 3)
        return;
    // Elements may be removed during the flight, so the index is tested before it is used.
    if (heldIndex < 0 || heldIndex >= static_cast<int>(elements.size()))
    {
        // The element went away while flying back.
        heldIndex = -1;
        dragState = 0;
        returnInstantly = false;
        g_ParticleManager.StopEmitter(returnEmitter, false);
        SendElementBack(this);
        return;
    }
    // The target is asked for anew each frame, so the flight still ends in the right place if the
    // row scrolls meanwhile.
    const bool moving = MovePointToward(returnPos, GetSlotPosition(heldIndex, true), 4.1f);
    TElement& element = elements[static_cast<size_t>(heldIndex)];
    const CSprite* follow = element.dragSprite;
    if (!follow && !element.icons.empty())
        follow = element.icons.front().sprite;
    g_ParticleManager.SetEmitterPosition(returnEmitter, returnPos + SpriteSize(follow) / 2.0f, true);
    // returnInstantly ends the flight in this frame, however far the element still has to go.
    if (moving && !returnInstantly)
        return;
    if (!element.icons.empty())
        element.icons.front().inSlot = 1;
    heldIndex = -1;
    dragState = 0;
    SendElementBack(this);
    g_ParticleManager.StopEmitter(returnEmitter, false);
    returnInstantly = false;
}

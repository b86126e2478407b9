/*
 * Keeps an inventory row with a fixed number of slots, where an object's description decides its
 * slot and the index of an element is its slot number. Init reads the number of slots and builds
 * them empty; RefreshState rebuilds them from the current inventory record and merges complete
 * sets of parts on the way. The record is the source of truth, and the elements are a view that
 * can be thrown away at any refresh. The pick test, fill, info and particle methods answer the
 * row's input and drawing passes, looking up descriptions and record entries by the element's
 * name.
 */
#include "hud/inventory/CStaticInventory.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "engine/EngineRef.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/inventory/IInventoryGame.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "scenes/TObjectField.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <map>

namespace
{
const TInventoryItem* FindEntry(TInventoryList* inventory, const std::string& name)
{
    return inventory ? inventory->FindItem(name) : nullptr;
}
} // namespace

void CStaticInventory::Init()
{
    CInventory::Init();
    int reserve = ParamInt("reserve_elements");
    // BuildEmptySlots casts this number to size_t, where a negative one would become a huge
    // reservation. For example, -3 is logged and becomes 0.
    if (reserve < 0 || reserve > kMaxSlots)
    {
        const int clamped = std::clamp(reserve, 0, kMaxSlots);
        EngineLog("CStaticInventory %s: \"reserve_elements\" %d clamped to %d", name.c_str(), reserve, clamped);
        reserve = clamped;
    }
    m_Reserve = reserve;
    BuildEmptySlots();
}

void CStaticInventory::Render()
{
    // The flag stops the drawing alone; the slots and the record stay as they are.
    if (!g_StaticInventoryShown)
        return;
    CInventory::Render();
}

bool CStaticInventory::IsBoardLayoutGame()
{
    IRunningGame* const mainGame = RunningMainGame();
    return mainGame && IInventoryGame::Current().UsesBoardLayout(mainGame);
}

// Finds the background for a slot from whichever objects the running game can put there. The first
// match wins, and the result is null when no game runs or no object belongs to the slot.
CSprite* CStaticInventory::GetSlotBackSprite(int slot)
{
    if (!RunningMainGame())
        return nullptr;
    // For kind 0 the objects placed in the world's fields are searched; for other kinds, the list
    // of names in the game parameters.
    if (IInventoryGame::Current().GetInventoryKind(RunningMainGame()) == 0)
    {
        for (auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        {
            for (CWorldObject* object : field.m_Objects)
            {
                const THidingObjectDesc* desc = object ? object->GetDesc() : nullptr;
                if (desc && !desc->sprite_icon_back.empty() && desc->inventory_slot == slot)
                    return g_WorldObjectRegistry.FindSprite(desc->sprite_icon_back);
            }
        }
        return nullptr;
    }
    for (const std::string& objectName : g_GameParams.match3_elements_objects_inventory)
    {
        const THidingObjectDesc* desc = FindDesc(objectName);
        if (desc && desc->inventory_slot == slot)
            return g_WorldObjectRegistry.FindSprite(desc->sprite_icon_back);
    }
    return nullptr;
}

// Leaves exactly m_Reserve elements, one per slot and in slot order, which the lookups by slot
// number depend on. The back sprites depend on the running game, so they are chosen again at each
// rebuild.
void CStaticInventory::BuildEmptySlots()
{
    Clear();
    elements.reserve(static_cast<size_t>(m_Reserve));
    for (int i = 0; i < m_Reserve; ++i)
    {
        TElement slot;
        slot.backSprite = GetSlotBackSprite(i);
        slot.dragSprite = nullptr;
        slot.appendsIcons = false; // the first object added here takes the slot's place
        elements.push_back(slot);
    }
}

// Replaces the parts in a slot by the finished object once all are there. The record is read
// completely into groups first, because the second loop removes and adds items, which must not
// happen while they are walked.
void CStaticInventory::CombineCompleteSlots()
{
    TInventoryList* inventory = CurrentInventory();
    if (!inventory)
        return;
    struct TGroup
    {
        int parts = 0;
        std::string complete;
        std::vector<std::string> names;
    };
    std::map<int, TGroup> groups;
    for (const TInventoryItem& item : inventory->items)
    {
        const THidingObjectDesc* desc = FindDesc(item.name);
        if (!desc)
            continue;
        // The first item found for a slot sets the number of parts and the finished object; later
        // items of the same slot just add their names.
        auto [it, added] = groups.try_emplace(desc->inventory_slot);
        if (added)
        {
            it->second.parts = desc->inventory_max_parts;
            it->second.complete = desc->complete_inv_obj;
        }
        it->second.names.push_back(item.name);
    }
    for (const auto& [slot, group] : groups)
    {
        // Record entries are counted, not units: with 3 parts needed, two entries are too few even
        // if one has a count of 2. A slot whose parts number is 0 or less is never combined.
        if (group.parts <= 0 || static_cast<int>(group.names.size()) < group.parts)
            continue;
        if (group.complete.empty())
        {
            // Removing the parts would leave the player with nothing for them.
            EngineLog("CStaticInventory: slot %d is complete but \"%s\" names no \"complete_inv_obj\"; parts kept",
                      slot, group.names.front().c_str());
            continue;
        }
        for (const std::string& part : group.names)
            inventory->RemoveItem(part, true);
        inventory->AddItem(group.complete, -1, 1, 0, -1);
    }
}

// Works in a strict order: detach the emitters, empty the slots, combine parts, add the objects
// from the record, then hand the emitters back by slot and icon position.
void CStaticInventory::RefreshState()
{
    // The old icons' emitters move to the rebuilt slots instead of being destroyed with them.
    std::vector<TElement> old = elements;
    bool particlesRun = false;
    for (TElement& element : elements)
    {
        for (TElementIcon& icon : element.icons)
        {
            particlesRun = particlesRun || icon.emitter != -1;
            // The live icons give up their emitter numbers before the slots are cleared, while the
            // copy above still holds them.
            icon.emitter = -1;
        }
    }
    BuildEmptySlots();
    // Combining waits as long as an old icon had an emitter; the parts then stay in the record for
    // a later refresh.
    if (!particlesRun)
        CombineCompleteSlots();

    if (TInventoryList* inventory = CurrentInventory())
    {
        IInventoryGame& link = IInventoryGame::Current();
        IRunningGame* const mainGame = RunningMainGame();
        const int gameKind = mainGame ? link.GetInventoryKind(mainGame) : 0;
        // A copy: adding an object may write to the record while it is walked.
        const std::vector<TInventoryItem> items = inventory->items;
        for (const TInventoryItem& item : items)
        {
            // While a game runs, only items whose value equals its inventory kind are shown.
            // Without a game no item is left out for its value.
            if (RunningMainGame() && item.value != gameKind)
                continue;
            const THidingObjectDesc* desc = FindDesc(item.name);
            // A slot outside the row shows nothing (the row would append a slot of -1).
            if (!desc || desc->inventory_slot < 0 || desc->inventory_slot >= static_cast<int>(elements.size()))
                continue;
            if (desc->inventory_need_cnt < 0 || desc->inventory_max_parts < 0)
                EngineLog("CStaticInventory: \"%s\" has a negative \"inventory_need_cnt\" or \"inventory_max_parts\"; "
                          "read as 0",
                          item.name.c_str());
            AddObjectElement(item.name, item.count, desc->inventory_slot, 0, false, -1);
        }
    }

    for (size_t slot = 0; slot < old.size(); ++slot)
    {
        for (size_t i = 0; i < old[slot].icons.size(); ++i)
        {
            TElementIcon& from = old[slot].icons[i];
            if (from.emitter == -1)
                continue;
            // If slot 2 had two icons and now has one, the first emitter moves over and the second
            // is destroyed. Without that else branch its number would be lost with the copy.
            if (slot < elements.size() && i < elements[slot].icons.size())
            {
                TElementIcon& to = elements[slot].icons[i];
                // The new icon may already have got its own emitter, which has to go before its
                // number is overwritten.
                g_ParticleManager.DestroyEmitter(&to.emitter);
                to.emitter = from.emitter;
                to.emitterOffset = from.emitterOffset;
                to.alpha = from.alpha;
                to.inSlot = from.inSlot;
            }
            else
            {
                g_ParticleManager.DestroyEmitter(&from.emitter);
            }
        }
    }
}

// The position comes from the description, so it is known even before the object is in the
// inventory. An object without a description gets the place just after the last slot.
engVector CStaticInventory::GetElementPosition(const std::string& objectName, bool)
{
    if (const THidingObjectDesc* desc = FindDesc(objectName))
        return GetSlotPosition(desc->inventory_slot, true);
    return GetSlotPosition(GetElementCount(), true);
}

int CStaticInventory::RequiredCount(int need)
{
    return need < 0 ? 0 : need;
}

// An element with no description or no record entry is not refused here; the other conditions of
// the row's pick test decide about it.
bool CStaticInventory::CanPickElement(int index)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return false;
    const std::string& objectName = elements[static_cast<size_t>(index)].name;
    const THidingObjectDesc* desc = FindDesc(objectName);
    TInventoryList* inventory = CurrentInventory();
    const TInventoryItem* entry = FindEntry(inventory, objectName);
    if (!desc || !entry)
        return true;
    const int required = RequiredCount(desc->inventory_need_cnt);
    // With 3 needed, a count of 2 blocks the pick unless there are extra units.
    if (entry->count < required && entry->extraCount == 0)
        return false;
    // Counts the record entries that share the slot. A whole object with 0 parts gives 1 > 0 and
    // can be taken, while the third of 3 parts gives 3 > 3 and cannot.
    int inSlot = 0;
    for (const TInventoryItem& item : inventory->items)
    {
        const THidingObjectDesc* itemDesc = FindDesc(item.name);
        if (itemDesc && itemDesc->inventory_slot == desc->inventory_slot)
            ++inSlot;
    }
    // A part is never picked; a whole object (no parts) is.
    return inSlot > std::max(desc->inventory_max_parts, 0);
}

// Gives the collected share in percent, which Render uses to cut the icon. Objects that need no
// count, or are not in the record, are shown full.
float CStaticInventory::GetElementFill(int index)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return 0.0f;
    const std::string& objectName = elements[static_cast<size_t>(index)].name;
    const THidingObjectDesc* desc = FindDesc(objectName);
    if (!desc)
        return 100.0f;
    const int required = RequiredCount(desc->inventory_need_cnt);
    const TInventoryItem* entry = FindEntry(CurrentInventory(), objectName);
    // This also keeps a required count of 0 out of the division below.
    if (required == 0 || !entry)
        return 100.0f;
    // 1 of 4 gives 25; 6 of 4 gives 150 and is clamped to 100.
    const float fill = static_cast<float>(entry->count) / static_cast<float>(required) * 100.0f;
    return std::clamp(fill, 0.0f, 100.0f);
}

// Borrows one text control for all slots: it is moved to the slot, drawn and moved back, so calls
// for several slots in one frame do not disturb each other.
void CStaticInventory::ShowElementInfo(int index, const engVector& at)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return;
    // Without an inventory panel on the play screen, the control is looked for among this row's
    // own children.
    CBaseGui* panel = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "inventory");
    CBaseGui* counter = (panel ? panel : this)->FindChild("template_desc_text");
    if (!counter)
        return;
    const TInventoryItem* entry = FindEntry(CurrentInventory(), elements[static_cast<size_t>(index)].name);
    // The number is the extra units, not the collected count; a slot with no entry shows x0.
    counter->SetText(FormatWideText(L"x%d", entry ? entry->extraCount : 0));
    engVector shift;
    const std::vector<engVector>& shifts = g_GameParams.inventory_xcount_elements_shift;
    // The list of shifts may be shorter than the row; slots beyond its end use the default vector.
    if (static_cast<size_t>(index) < shifts.size())
        shift = shifts[static_cast<size_t>(index)];
    const engVector home = counter->pos;
    counter->MoveTo(at.x + shift.x, at.y + shift.y);
    counter->Render();
    counter->MoveTo(home.x, home.y);
}

// Called from RenderOverlays, after the row's clip is lifted. The positions are set again on each
// draw, so the particles stay with their slots while the row moves.
void CStaticInventory::RenderSlotParticles()
{
    for (size_t slot = 0; slot < elements.size(); ++slot)
    {
        for (TElementIcon& icon : elements[slot].icons)
        {
            if (!icon.sprite || icon.emitter == -1)
                continue;
            g_ParticleManager.SetEmitterPosition(icon.emitter, GetSlotPosition(static_cast<int>(slot), true) +
                                                                   icon.emitterOffset, true);
            g_ParticleManager.RenderEmitter(icon.emitter, nullptr, false);
        }
    }
}

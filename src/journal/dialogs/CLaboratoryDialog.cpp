/*
 * Runs a shop whose objects come from an XML description, with purchases and money kept in the
 * current save. For each description there is a runtime state at the same index, holding sprites,
 * emitters and a possible flight; code that changes one list must keep the other in step.
 * UpdateInput derives the chosen object from the list's selection, and BuyItem spends that choice,
 * records the purchase, starts the flight and rebuilds the list. Render advances the flights and
 * draws the bought objects under the dialog's controls. The description must be loaded before the
 * list is built, and both need a save to offer anything.
 */
#include "journal/dialogs/CLaboratoryDialog.h"

#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/GuiIds.h"
#include "journal/dialogs/IJournalDialogLink.h"
#include "media/CParticleManager.h"
#include "media/CScaleFadeEffect.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <climits>

namespace
{
// Where an artefact flies: toward the inventory at the bottom of the screen.
const engVector kArtefactTarget(1124.0f, 868.0f);
// The flight: start scales, grow speed and the flight speed of 500 pixels a second (the
// effect counts in units of 333 pixels a second).
constexpr float kArtefactScale = 1.1f;
constexpr float kObjectScale = 1.0f;
constexpr float kGrowSpeed = 350.5f;
constexpr float kFlightSpeed = 500.0f / 333.0f;

void Log(const char* format, const char* text, long value = 0)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, text, value);
}

// Objects with a price below 0 would give money; they are dropped with a log line.
void DropBadObjects(TLaboratoryDesc* desc)
{
    // An empty name is refused too, since the name is the key for the list, the purchases and the
    // inventory.
    auto bad = [](const TLabDesc& object) {
        if (object.money >= 0 && !object.name.empty())
            return false;
        Log("Laboratory: object \"%s\" dropped (no name or a negative price)", object.name.c_str());
        return true;
    };
    desc->Objects_Descs.erase(std::remove_if(desc->Objects_Descs.begin(), desc->Objects_Descs.end(), bad),
                              desc->Objects_Descs.end());
}
} // namespace

CLaboratoryDialog::CLaboratoryDialog() = default;

CLaboratoryDialog::~CLaboratoryDialog() { ReleaseObjectResources(); }

// The states are not copied, because their emitter ids and flights belong to one dialog; the copy
// gets its own when its Init loads the laboratory.
CLaboratoryDialog::CLaboratoryDialog(const CLaboratoryDialog& other) : CXDialog(other), CBlackBlender(other), desc(other.desc)
{
}

bool CLaboratoryDialog::ReadDocument(const TiXmlDocument* doc, const char* sourceName)
{
    // Emitters are destroyed while their ids are still known; clearing the states first would lose
    // them.
    ReleaseObjectResources();
    objects.clear();
    // It points into the description list that is replaced next, so it would dangle.
    chosen = nullptr;
    desc = TLaboratoryDesc();
    const TiXmlElement* root = doc ? CheckedRoot(*doc, nullptr) : nullptr;
    if (!root || !LoadValueFromElement(root, &desc))
    {
        // A failed read may have filled part of the description; starting over keeps half-read
        // objects out of the shop.
        desc = TLaboratoryDesc();
        Log("Laboratory: cannot read %s; the laboratory is empty", sourceName);
        return false;
    }
    // Has to come before the resources are obtained, because erasing an object shifts the indexes
    // that tie objects to states.
    DropBadObjects(&desc);
    ObtainObjectResources();
    return true;
}

bool CLaboratoryDialog::LoadLaboratoryText(const char* text, size_t length, const char* sourceName)
{
    TiXmlDocument doc;
    const bool parsed = ReadXmlOrLog(&doc, TXmlSource::Text(text, length, sourceName), nullptr);
    // A parse failure is passed on as null, so it ends in the same emptied laboratory and log line
    // as a bad root.
    return ReadDocument(parsed ? &doc : nullptr, sourceName);
}

bool CLaboratoryDialog::LoadLaboratory(const std::string& path)
{
    TiXmlDocument doc;
    const bool parsed = ReadXmlOrLog(&doc, TXmlSource::File(path.c_str()), nullptr);
    return ReadDocument(parsed ? &doc : nullptr, path.c_str());
}

// Returns the first object of that name. The pointer leads into the description list and holds
// only until that list changes.
TLabDesc* CLaboratoryDialog::FindItem(const std::string& name)
{
    for (TLabDesc& object : desc.Objects_Descs)
        if (object.name == name)
            return &object;
    return nullptr;
}

bool CLaboratoryDialog::CanAfford(const TLabDesc& object)
{
    const TSaveLocation* save = CurrentSaveLocation();
    // Exact money is enough: a price of 50 can be paid with 50. Without a save nothing can be
    // afforded.
    return save && object.money >= 0 && save->m_Money >= object.money;
}

bool CLaboratoryDialog::DependenciesMet(const TLabDesc& object)
{
    const TSaveLocation* save = CurrentSaveLocation();
    if (!save)
        return false;
    for (const std::string& name : object.dependes_objects)
    {
        auto it = save->m_ShopPurchases.find(name);
        // A recorded count of 0 is treated like a missing entry. An object without dependencies
        // passes the loop at once.
        if (it == save->m_ShopPurchases.end() || it->second <= 0)
            return false;
    }
    return true;
}

CBaseGui* CLaboratoryDialog::List()
{
    CBaseGui* list = m_ListId >= 0 ? GetChildById(m_ListId) : nullptr;
    // A child with the right id that is not an element list is refused, so callers can hand the
    // result to the link's list calls.
    return list && JournalDialogLink().IsElementList(list) ? list : nullptr;
}

// Empties the states but keeps their number and their placed marks, so it can be called again on
// states already released.
void CLaboratoryDialog::ReleaseObjectResources()
{
    for (TObjectState& state : objects)
    {
        if (state.flight)
            state.flight->Stop();
        state.flight.reset();
        state.flying = false;
        for (int& emitter : state.particles)
            g_ParticleManager.DestroyEmitter(&emitter);
        state.particles.clear();
        state.icon = nullptr;
        state.element = nullptr;
    }
}

void CLaboratoryDialog::ObtainObjectResources()
{
    ReleaseObjectResources();
    CResourceManager* own = dynamic_cast<CResourceManager*>(GetResourceManager());
    auto sprite = [own](const std::string& name) -> CSprite* {
        if (name.empty())
            return nullptr;
        CSprite* found = own ? own->ObtainSprite(name.c_str()) : nullptr;
        // The dialog's own manager has precedence; the main one is asked only if it is a different
        // manager.
        if (!found && g_MainResources && g_MainResources != own)
            found = g_MainResources->ObtainSprite(name.c_str());
        return found;
    };
    objects.resize(desc.Objects_Descs.size());
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const TLabDesc& object = desc.Objects_Descs[i];
        TObjectState& state = objects[i];
        state.icon = sprite(object.icon_spt);
        state.element = sprite(object.element_spt);
        if (!object.icon_spt.empty() && !state.icon)
            Log("Laboratory: no icon sprite \"%s\"; the object is not offered", object.icon_spt.c_str());
        // An empty name stores -1 instead of being skipped, so emitter p still matches
        // const_particles[p] when Render looks up its position.
        for (const TParticleConst& particle : object.const_particles)
            state.particles.push_back(particle.particle_constantly.empty()
                                          ? -1
                                          : g_ParticleManager.CreateEmitter(particle.particle_constantly.c_str()));
    }
}

void CLaboratoryDialog::Init()
{
    CXDialog::Init();
    m_ListId = FindChildId("shoping");
    LoadLaboratory(kLaboratoryPath);
    // The listener is handed over as CBaseGui*, and OnBuyClicked must cast back through that same
    // type.
    if (CBaseGui* buy = FindChild("button_buy"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(buy),
                                    static_cast<CBaseGui*>(this), &CLaboratoryDialog::OnBuyClicked, true);
    // The order is the reverse of the one for object sprites: main resources first, then the
    // dialog's own.
    background = g_MainResources ? g_MainResources->ObtainSprite("spt_back_lab") : nullptr;
    if (!background)
        if (CResourceManager* own = dynamic_cast<CResourceManager*>(GetResourceManager()))
            background = own->ObtainSprite("spt_back_lab");
}

void CLaboratoryDialog::OnBuyClicked(uintptr_t, void* listener)
{
    static_cast<CLaboratoryDialog*>(static_cast<CBaseGui*>(listener))->BuyItem();
}

void CLaboratoryDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    RebuildList();
}

void CLaboratoryDialog::RebuildList()
{
    CBaseGui* list = List();
    TSaveLocation* save = CurrentSaveLocation();
    if (!list || !save)
        return;
    IJournalDialogLink& link = JournalDialogLink();
    // Remembered before clearing, so that a rebuild after a purchase leaves the list scrolled
    // where the player had it.
    const int first = link.ListFirstVisible(list);
    link.ListClear(list);
    objects.resize(desc.Objects_Descs.size());
    for (size_t i = 0; i < desc.Objects_Descs.size(); ++i)
    {
        const TLabDesc& object = desc.Objects_Descs[i];
        auto bought = save->m_ShopPurchases.find(object.name);
        // A bought object leaves the shop and stands in the room; an artefact can be bought
        // repeatedly and stays on offer.
        if (bought != save->m_ShopPurchases.end() && bought->second > 0 && !object.artefact)
        {
            objects[i].placed = true;
            continue;
        }
        // The first object of a name stands for the name; a later one is never offered.
        if (FindItem(object.name) != &object)
            continue;
        // An object with unmet dependencies or no icon is simply not listed; the price plays no
        // part here.
        if (DependenciesMet(object) && objects[i].icon)
            link.ListAdd(list, object.name, objects[i].icon);
    }
    const int count = link.ListCount(list);
    // Keeps the position inside the shorter list: first 7 with 5 entries gives 4, and an empty
    // list gives max(0, -1) = 0.
    link.ListScrollTo(list, std::max(0, std::min(first, count - 1)));
}

void CLaboratoryDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    TSaveLocation* save = CurrentSaveLocation();
    if (save)
    {
        if (CBaseGui* money = FindChild("money_text"))
            money->SetText(std::to_wstring(save->m_Money));
        // Blanked first, so the price of an earlier selection does not stay when nothing is
        // selected.
        if (CBaseGui* need = FindChild("money_need_text"))
            need->SetText(std::wstring());
    }
    // Worked out anew at each update, so a change of selection or money shows at once in the buy
    // button. An object that is too dear still shows its price below but is not chosen.
    chosen = nullptr;
    if (CBaseGui* list = List())
    {
        const std::string selected = JournalDialogLink().ListSelected(list);
        TLabDesc* object = selected.empty() ? nullptr : FindItem(selected);
        // The price tested is the one of the object that would be bought.
        if (object && save && CanAfford(*object))
            chosen = object;
        if (object && save)
            if (CBaseGui* need = FindChild("money_need_text"))
                need->SetText(std::to_wstring(object->money));
    }
    if (CBaseGui* buy = FindChild("button_buy"))
        buy->SetEnabled(chosen != nullptr);
    for (TObjectState& state : objects)
    {
        if (!state.placed && !state.flying)
            continue;
        for (int emitter : state.particles)
        {
            if (emitter < 0)
                continue;
            // An emitter that has run out is started again, which keeps the particles going as
            // long as the object is placed or flying.
            if (!g_ParticleManager.IsEmitterActive(emitter))
                g_ParticleManager.StartEmitter(emitter);
            g_ParticleManager.UpdateEmitter(dt, emitter);
        }
    }
}

void CLaboratoryDialog::StartFlight(size_t index)
{
    const TLabDesc& object = desc.Objects_Descs[index];
    TObjectState& state = objects[index];
    if (state.flight)
        state.flight->Stop();
    // An artefact flies from its place to the inventory. Any other object has its own place as
    // both start and target, so it only grows there.
    const engVector target = object.artefact ? kArtefactTarget : object.position;
    state.flightStart = object.position;
    state.flight = std::make_unique<CScaleFadeEffect>(
        state.element, object.artefact ? kArtefactScale : kObjectScale, kGrowSpeed,
        object.particle.empty() ? nullptr : object.particle.c_str(), this, &target, object.artefact ? 10.0f : 0.0f,
        255.0f, object.particle_delta.x, object.particle_delta.y, false, 999999.0f, kFlightSpeed, false);
    // While this is set, Render holds back the placed sprite, so the object is not drawn twice.
    state.flying = true;
}

void CLaboratoryDialog::BuyItem()
{
    TSaveLocation* save = CurrentSaveLocation();
    if (!chosen || !save)
        return;
    TLabDesc* object = chosen;
    // Cleared at once, so a second click before the next UpdateInput buys nothing.
    chosen = nullptr;
    // Money may have changed since the frame that chose it, and a placed object is bought once.
    auto bought = save->m_ShopPurchases.find(object->name);
    const bool owned = bought != save->m_ShopPurchases.end() && bought->second > 0;
    if (!CanAfford(*object) || !DependenciesMet(*object) || (owned && !object->artefact))
        return;
    CBaseGui* list = List();
    // Artefacts keep their entry, as they can be bought again.
    if (!object->artefact && list)
        JournalDialogLink().ListRemoveSelected(list);
    save->m_Money -= object->money;
    // A first purchase creates the entry with 0, which becomes 1; at INT_MAX the count stays put
    // instead of overflowing.
    int& count = save->m_ShopPurchases[object->name];
    count = count < INT_MAX ? count + 1 : count;
    // The subtraction needs a pointer into the description list itself, as FindItem gives; a
    // pointer to a copied object would yield a meaningless index.
    const size_t index = static_cast<size_t>(object - desc.Objects_Descs.data());
    if (index < objects.size())
        StartFlight(index);
    if (object->artefact)
    {
        TInventoryList& items = save->GetInventory(save->m_CurrentPlayer).m_Items;
        TInventoryItem* item = items.FindItem(object->name);
        // Noted before the item is added, since afterwards a new item can't be told from one
        // already owned.
        const bool added = item == nullptr;
        if (item)
            item->count = item->count < INT_MAX ? item->count + 1 : item->count;
        else
            items.AddItem(object->name, -1, 1, 0, -1);
        // Looked up again because the pointer is still null after a new item was added.
        item = items.FindItem(object->name);
        JournalDialogLink().InventoryItemChanged(object->name, item ? item->count : 1, added);
        g_SoundManager.Play("buy_shop_artefact", false);
    }
    else
    {
        g_SoundManager.Play("buy_shop", false);
        if (index < objects.size())
            objects[index].placed = true;
    }
    // The purchase may have met the dependencies of other objects, which now join the list.
    RebuildList();
}

// Draws from back to front: background, objects with their particles, then the dialog itself, so
// that list and buttons lie on top.
void CLaboratoryDialog::Render()
{
    if (!IsVisible())
        return;
    if (background)
        DrawSpriteTinted(background, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
    EngineRef engine;
    // Render is given no time, so the flights advance by the step of engine timer 0.
    const float step = engine ? engine->Timer_GetStep(0) : 0.0f;
    for (size_t i = 0; i < objects.size() && i < desc.Objects_Descs.size(); ++i)
    {
        TObjectState& state = objects[i];
        const TLabDesc& object = desc.Objects_Descs[i];
        if (state.flight)
        {
            state.flight->Update(step);
            state.flight->Render(state.flightStart.x, state.flightStart.y, 0.0f, nullptr, 1.0f, 255.0f);
            // Ended before the test below, so the placed sprite is drawn in the same frame and the
            // object does not blink out between flight and rest.
            if (state.flight->IsFinished())
            {
                state.flying = false;
                state.flight->Stop();
                state.flight.reset();
            }
        }
        if (state.placed && !state.flying && state.element)
            DrawSpriteTinted(state.element, object.position.x, object.position.y, 0.0f, 1.0f, 1.0f, 0xFFFFFFFFu);
        // An artefact is not marked as placed by a purchase, so its particles show only during the
        // flight.
        if (state.placed || state.flying)
            for (size_t p = 0; p < state.particles.size() && p < object.const_particles.size(); ++p)
                if (state.particles[p] >= 0)
                {
                    g_ParticleManager.SetEmitterPosition(state.particles[p],
                                                         object.const_particles[p].particle_constantly_pos, true);
                    g_ParticleManager.RenderEmitter(state.particles[p], nullptr, false);
                }
    }
    CXDialog::Render();
}

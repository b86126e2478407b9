/*
 * Keeps a scrolling row of object icons and the rules for picking them. Init reads the layout from
 * the parameters, finds the buttons and subscribes. AddObjectElement turns an object's name into
 * an icon, using its description and the player's record, and AddElement stores it as a new
 * element, as a further icon of a group, or in place of an old element. Positions, hit tests and
 * scrolling all work from firstVisible and the slot index. Reserved slots count as places for
 * objects not yet in the row, so an index may lie beyond the elements and must be checked before
 * use. Elements own their hover sprites and emitters; their other sprites belong to the shared
 * registry.
 */
#include "hud/inventory/CMultiElement.h"

#include "data/THidingObjectDesc.h"
#include "data/TGameParams.h"
#include "data/TInventoryList.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engParse.h"
#include "platform/PathResolver.h"
#include "gui/CGuiManager.h"
#include "gui/CText.h"
#include "hud/inventory/IInventoryGame.h"
#include "media/CParticleManager.h"
#include "profiles/ActionLog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CRenderTargetList.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/TextRoutines.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
// A hover picture beside the icon's texture file ("a.png" -> "a-hover.png"); null when none.
CSprite* MakeHoverSprite(const std::string& iconName)
{
    CResourceManager* sprites = g_WorldObjectRegistry.m_LocationSprites.get();
    const char* file = sprites ? sprites->GetSpriteTextureFile(iconName.c_str()) : nullptr;
    if (!file || !*file)
        return nullptr;
    std::string path = file;
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "icons.v2/key" has no extension, so it gets
    // no hover picture.
    const size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return nullptr;
    path.insert(dot, "-hover");
    EngineRef engine;
    if (!engine)
        return nullptr;
    // Most icons have no hover picture: only a file that exists is opened, so its absence is quiet.
    std::error_code error;
    if (!std::filesystem::is_regular_file(ResolvePath(path), error))
        return nullptr;
    // The texture opened here stays open for as long as the sprite lives; ReleaseHoverSprite gives
    // it back.
    TEngineTexture* texture = engine->Texture_Open(path.c_str(), 0, false);
    if (!texture)
        return nullptr;
    const float w = static_cast<float>(engine->Texture_Width(&texture, true));
    const float h = static_cast<float>(engine->Texture_Height(&texture, true));
    return new CSprite(texture, 0.0f, 0.0f, w, h);
}

// The sprite drawn at the origin covers the offset with an opaque pixel of its own region
// (an icon cut from a sheet hits only its cell).
bool SpriteHit(const CSprite* sprite, const engVector& offset)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // A sprite is drawn with its anchor on the given point, so adding the anchor turns the offset
    // into a place within the region. With the anchor at (16, 16), an offset of (-16, -16) is the
    // region's top left corner.
    const engVector local = offset + engVector(ax, ay);
    return IsSpriteRegionPixelOpaque(sprite, local, 0.5f);
}

// Gives back the texture before the sprite that refers to it goes. Only the pointer passed in is
// cleared: other copies of the same icon still hold the old address, so just one copy may count as
// the owner and be released.
void ReleaseHoverSprite(CSprite*& sprite)
{
    if (!sprite)
        return;
    EngineRef engine;
    if (engine && sprite->GetTexture())
        engine->Texture_Release(sprite->GetTexture(), 0);
    delete sprite;
    sprite = nullptr;
}

// Icons of a copied row own nothing of the original.
void DropOwned(CMultiElement::TElementIcon& icon)
{
    icon.hoverSprite = nullptr;
    icon.emitter = -1;
}
} // namespace

CMultiElement::CMultiElement() = default;

float CMultiElement::ParamFloat(const char* paramName) const
{
    const std::string text = GetParam(paramName);
    if (text.empty())
        return 0.0f;
    // A missing or empty parameter is 0 without a word; text that does not parse is also 0, but is
    // logged.
    const TEngParsedFloat parsed = engParseFloat(text);
    if (!parsed.ok)
        EngineLog("%s %s: %s is not a number; read as 0", name.c_str(), paramName, text.c_str());
    return parsed.ok ? parsed.value : 0.0f;
}

int CMultiElement::ParamInt(const char* paramName) const
{
    const std::string text = GetParam(paramName);
    if (text.empty())
        return 0;
    // Unlike ParamFloat, this returns the parser's value even after logging a failure, so the log
    // shows the number that is really used.
    const TEngParsedInt parsed = engParseInteger(text, 10, INT32_MIN, INT32_MAX);
    if (!parsed.digits || parsed.overflowed)
        EngineLog("%s %s: %s is not a number; read as %d", name.c_str(), paramName, text.c_str(),
                  static_cast<int>(parsed.value));
    return static_cast<int>(parsed.value);
}

CMultiElement::~CMultiElement()
{
    // The dispatcher holds a bare pointer to this row, so the subscriptions end before anything
    // the handlers use is taken down.
    g_EventDispatcher.RemoveListener(this);
    for (TElement& element : elements)
        ReleaseElement(element);
    DestroyOwnEmitters();
}

// The copy is ready for use only after its own Init. Until then it has no subscriptions, and its
// button and text template pointers are those of the original.
CMultiElement::CMultiElement(const CMultiElement& other)
    : CBaseGui(other), dragState(other.dragState), elements(other.elements), returnPos(other.returnPos),
      returnAnimated(other.returnAnimated), returnInstantly(other.returnInstantly), mouseWasDown(other.mouseWasDown),
      savedFirst(other.savedFirst), reservedSlots(other.reservedSlots), heldIndex(other.heldIndex),
      textOffset(other.textOffset), combineHighlightName(other.combineHighlightName),
      replacementSprite(other.replacementSprite), replacedName(other.replacedName),
      replacementName(other.replacementName), firstVisible(other.firstVisible), segmentSize(other.segmentSize),
      hotSpot(other.hotSpot), hotSpotRenderTarget(other.hotSpotRenderTarget), leftButton(other.leftButton),
      rightButton(other.rightButton), textTemplate(other.textTemplate), draggable(other.draggable),
      grabOffset(other.grabOffset), horizontal(other.horizontal), maxVisible(other.maxVisible),
      scrollOffset(other.scrollOffset), selectedIndex(other.selectedIndex), selectable(other.selectable),
      scrollSound(other.scrollSound), takeSound(other.takeSound), giveSound(other.giveSound),
      testPerFirstShift(other.testPerFirstShift), pendingFades(other.pendingFades), hintWinking(other.hintWinking),
      hintOffset(other.hintOffset), minAlphaHint(other.minAlphaHint), maxAlphaHint(other.maxAlphaHint),
      coeffAlphaHint(other.coeffAlphaHint), clipSize(other.clipSize), heldScale(other.heldScale),
      morphEnableName(other.morphEnableName), morphDisableName(other.morphDisableName),
      morphEnable(other.morphEnable), morphDisable(other.morphDisable), morphOffset(other.morphOffset),
      pickingBlocked(other.pickingBlocked), hintTime(other.hintTime), lastShownName(other.lastShownName),
      returnFx(other.returnFx), hintParticle(other.hintParticle)
{
    hintIndexes[0] = other.hintIndexes[0];
    hintIndexes[1] = other.hintIndexes[1];
    // Hover sprites and emitters stay with the original; the copy makes its own emitters.
    for (TElement& element : elements)
    {
        // The elements were copied with their pointers and ids. Without this reset both rows would
        // release the same hover sprites and emitters.
        element.emitter = -1;
        DropOwned(element.baseIcon);
        for (TElementIcon& icon : element.icons)
            DropOwned(icon);
    }
    CreateOwnEmitters();
}

CBaseGui* CMultiElement::CreateCopy() const
{
    return new CMultiElement(*this);
}

void CMultiElement::Init()
{
    CBaseGui::Init();
    segmentSize = engVector(ParamFloat("width_segment"), ParamFloat("height_segment"));
    hotSpot = engVector(ParamFloat("hos_spot_x"), ParamFloat("hos_spot_y"));
    hotSpotRenderTarget = engVector(ParamFloat("hos_spot_rt_x"), ParamFloat("hos_spot_rt_y"));
    textOffset = engVector(ParamFloat("text_delta_x"), ParamFloat("text_delta_y"));
    hintOffset = engVector(ParamFloat("hint_delta_x"), ParamFloat("hint_delta_y"));
    minAlphaHint = ParamFloat("min_alpha_hint");
    maxAlphaHint = ParamFloat("max_alpha_hint");
    coeffAlphaHint = ParamFloat("coeff_alpha_hint");
    const std::string templateName = GetParam("template_text_id");
    // A control of that name which is not a CText also gives null, and the row then has no counter
    // template.
    textTemplate = templateName.empty() ? nullptr : dynamic_cast<CText*>(FindChild(templateName));
    // The row draws every counter with it at its slot; left to the screen, it would show the
    // last counter a second time at its own place.
    if (textTemplate)
        textTemplate->manualRender = true;
    leftButton = GetParam("left_button_id").empty() ? nullptr : GetChildById(ParamInt("left_button_id"));
    rightButton = GetParam("right_button_id").empty() ? nullptr : GetChildById(ParamInt("right_button_id"));
    if (!leftButton || !rightButton)
        EngineLog("CMultiElement::Init %s: a scroll button is missing; the row takes no mouse input", name.c_str());
    draggable = ParamInt("drugable") != 0;
    horizontal = ParamInt("horizontal") != 0;
    maxVisible = ParamInt("max_visible");
    if (maxVisible <= 0)
    {
        // A negative count is as meaningless as 0.
        if (maxVisible < 0)
            EngineLog("CMultiElement::Init %s: max_visible %d read as 1", name.c_str(), maxVisible);
        maxVisible = 1;
    }
    // A size of zero stands for "no render target" and is set first, so a second Init does not
    // keep the size of an earlier target.
    clipSize = engVector();
    const std::string target = GetParam("render_target");
    if (!target.empty())
    {
        if (const TRenderTargetInfo* info = g_RenderTargetList.Find(target.c_str()))
            clipSize = engVector(static_cast<float>(std::max(info->width, 0)), static_cast<float>(std::max(info->height, 0)));
        else
            EngineLog("CMultiElement::Init %s: no render target %s; its elements take no clicks", name.c_str(),
                      target.c_str());
    }
    selectable = ParamInt("selectable") != 0;
    testPerFirstShift = ParamInt("test_per_first_shift") != 0;
    scrollSound = GetParam("scroll_sound");
    takeSound = GetParam("take_sound");
    giveSound = GetParam("give_sound");
    returnFx = GetParam("return_fx");
    hintParticle = GetParam("hint_particle");
    morphEnableName = GetParam("icon_morph_enable");
    morphDisableName = GetParam("icon_morph_disable");
    morphOffset = engVector(ParamFloat("delta_icon_morph_x"), ParamFloat("delta_icon_morph_y"));
    // CreateOwnEmitters fills only ids that are -1, so the old emitters must go first for changed
    // effect names to take hold.
    DestroyOwnEmitters();
    CreateOwnEmitters();
    // Comes after the button lookup, because the subscriptions are tied to the addresses of the
    // buttons found above.
    Subscribe();
}

void CMultiElement::CreateOwnEmitters()
{
    if (returnEmitter == -1 && !returnFx.empty())
        returnEmitter = g_ParticleManager.CreateEmitter(returnFx.c_str());
    for (int& emitter : hintEmitters)
    {
        if (emitter != -1 || hintParticle.empty())
            continue;
        emitter = g_ParticleManager.CreateEmitter(hintParticle.c_str());
        // Hint emitters are made in advance and kept still until StartHint.
        g_ParticleManager.StopEmitter(emitter, true);
    }
}

void CMultiElement::DestroyOwnEmitters()
{
    g_ParticleManager.DestroyEmitter(&returnEmitter);
    g_ParticleManager.DestroyEmitter(&hintEmitters[0]);
    g_ParticleManager.DestroyEmitter(&hintEmitters[1]);
}

void CMultiElement::Subscribe()
{
    // Removing the old subscriptions first keeps a second Init from doubling them, which would
    // make one click scroll two places.
    g_EventDispatcher.RemoveListener(this);
    if (leftButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(leftButton), this,
                                    OnLeftClick, true);
    if (rightButton)
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(rightButton), this,
                                    OnRightClick, true);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_OBJECT_STATE_CHANGED, EVENT_ANY_SOURCE, this, OnObjectStateChanged,
                                true);
}

void CMultiElement::OnLeftClick(uintptr_t, void* listener)
{
    auto* row = static_cast<CMultiElement*>(listener);
    // Scroll may refuse, at the end of the row or during a slide, and does not say so; the sound
    // is played either way.
    row->Scroll(-1);
    if (!row->scrollSound.empty())
        g_SoundManager.Play(row->scrollSound, false);
}

void CMultiElement::OnRightClick(uintptr_t, void* listener)
{
    auto* row = static_cast<CMultiElement*>(listener);
    row->Scroll(1);
    if (!row->scrollSound.empty())
        g_SoundManager.Play(row->scrollSound, false);
}

void CMultiElement::OnObjectStateChanged(uintptr_t, void* listener)
{
    for (TElement& element : static_cast<CMultiElement*>(listener)->elements)
    {
        // Only marks the elements tied to a game. The check itself is left for later, so the
        // handler does not change the row in the middle of an event.
        if (element.gameNumber != -1)
            element.morphCheckDue = true;
    }
}

TInventoryList* CMultiElement::CurrentInventory()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // The result points into the current profile and is null without one. Fetch it anew when
    // needed, since another profile or player has another list.
    return profile ? &profile->m_SaveLocation.GetInventory(g_CurrentPlayer).m_Items : nullptr;
}

THidingObjectDesc* CMultiElement::FindDesc(const std::string& objectName)
{
    if (objectName.empty())
        return nullptr;
    // The type is tried before the name, so when one object's type equals another's name, the type
    // wins.
    if (THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(objectName))
        return desc;
    return g_WorldObjectRegistry.FindDescByName(objectName);
}

// ---- elements -----------------------------------------------------------------------------

void CMultiElement::ReleaseElement(TElement& element)
{
    // Only hover sprites and emitters are released. Icon, drag and back sprites come from the
    // registry, where other elements may be using them.
    for (TElementIcon& icon : element.icons)
    {
        ReleaseHoverSprite(icon.hoverSprite);
        g_ParticleManager.DestroyEmitter(&icon.emitter);
    }
    ReleaseHoverSprite(element.baseIcon.hoverSprite);
    g_ParticleManager.DestroyEmitter(&element.baseIcon.emitter);
    g_ParticleManager.DestroyEmitter(&element.emitter);
}

// The scroll position, savedFirst and heldIndex are left as they are: CInventory::RefreshState
// needs savedFirst after clearing, and code that uses heldIndex checks it against the new size.
void CMultiElement::Clear()
{
    for (TElement& element : elements)
        ReleaseElement(element);
    elements.clear();
    reservedSlots.clear();
    selectedIndex = -1;
}

// Takes over the hover sprite and emitter of the icon: each way out either stores them in the row
// or releases them, so the caller must not release them afterwards. An index of -1 appends, an
// existing index replaces or extends that element, and any other index drops the new one.
void CMultiElement::AddElement(TElementIcon* icon, const std::string& objectName, int index, std::string group,
                               std::string textName, int count, bool pickable, bool particles, int kind,
                               int gameNumber)
{
    char line[512];
    std::snprintf(line, sizeof(line), "CMultiElement::AddElement: name:%s, c:%d, t:%d, b:%d ", objectName.c_str(),
                  count, kind, gameNumber);
    AddActionLog(line);
    // The object has arrived, so its reserved place goes before anything else is decided.
    // Otherwise GetElementCount would count it twice.
    reservedSlots.erase(std::remove_if(reservedSlots.begin(), reservedSlots.end(),
                                       [&](const TReservedSlot& slot) { return slot.name == objectName; }),
                        reservedSlots.end());
    if (!icon || !icon->sprite)
    {
        if (icon)
            ReleaseHoverSprite(icon->hoverSprite);
        return;
    }
    // Parts of one whole share a single element. A later part adds just its icon; the name, label
    // text and pickable flag stay those of the first part, and the index plays no role.
    if (!group.empty())
    {
        for (TElement& element : elements)
        {
            if (element.group == group)
            {
                element.icons.push_back(*icon);
                return;
            }
        }
    }
    TElement element;
    element.name = objectName;
    element.group = group;
    element.textName = textName;
    element.pickable = pickable;
    TElementIcon added = *icon;
    // For a part the description of the whole is used, so the base icon, drag sprite and game
    // number are those of the finished object. The element's game number comes from here; the
    // gameNumber argument serves only the comparison with the running game below.
    if (THidingObjectDesc* desc = FindDesc(group.empty() ? objectName : group))
    {
        element.baseIcon.sprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon);
        element.baseIcon.highlightSprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon_add);
        element.dragSprite = g_WorldObjectRegistry.FindSprite(desc->drag_spt);
        if (!element.dragSprite)
            element.dragSprite = element.baseIcon.sprite;
        element.backSprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon_back);
        if (particles && added.emitter == -1 && !desc->particle_to_inventory.empty())
        {
            added.emitter = g_ParticleManager.CreateEmitter(desc->particle_to_inventory.c_str());
            added.emitterOffset = desc->particle_to_inventory_delta;
            g_ParticleManager.StartEmitter(added.emitter);
        }
        element.gameNumber = desc->start_game;
        element.dragAllowed = desc->drag;
    }
    element.icons.push_back(added);

    const int size = static_cast<int>(elements.size());
    if (index == -1)
    {
        IInventoryGame& link = IInventoryGame::Current();
        if (RunningMainGame())
        {
            const int gameKind = link.GetInventoryKind(RunningMainGame());
            // While a main game runs, only objects of its inventory kind are appended, and for
            // kind 2 the game number must match too. In game 7 of kind 2, an object of kind 2 with
            // number 7 is kept, while one with number 4 or of kind 0 is dropped. Replacing by
            // index skips this test.
            if (gameKind != kind || (gameKind == 2 && link.GetGameNumber(RunningMainGame()) != gameNumber))
            {
                // The element already holds the hover sprite and perhaps a running emitter, so
                // turning it away means releasing them.
                ReleaseElement(element);
                return;
            }
        }
        elements.push_back(element);
    }
    else if (index >= 0 && index < size)
    {
        TElement& existing = elements[static_cast<size_t>(index)];
        if (existing.appendsIcons)
        {
            existing.icons.push_back(added);
        }
        else
        {
            // The old element's own sprites and emitters must go before the assignment overwrites
            // the only record of them.
            ReleaseElement(existing);
            existing = element;
        }
    }
    else
    {
        ReleaseElement(element);
    }
}

// Builds the icon, counter text and pickable flag for one object and hands them to AddElement. The
// name is taken by value because it changes to that of the whole when the last part has been
// found. An object without a description is ignored.
void CMultiElement::AddObjectElement(std::string objectName, int count, int index, int countAdjust, bool particles,
                                     int gameNumber)
{
    THidingObjectDesc* desc = FindDesc(objectName);
    if (!desc)
        return;
    TInventoryList* inventory = CurrentInventory();
    std::string group;
    if (!desc->general_object_name.empty())
    {
        if (THidingObjectDesc* general = FindDesc(desc->general_object_name))
        {
            size_t present = 0;
            for (const std::string& part : general->parts_names)
            {
                if (inventory && inventory->FindItem(part))
                    ++present;
            }
            // With three parts, two in the record make this object a member of the group; the
            // third completes it. The whole is then entered in the record, the part icons are
            // removed, and the rest of the method works with the whole's name and description.
            if (!general->parts_names.empty() && present == general->parts_names.size())
            {
                // The whole already has its own entry in the record, which gives it its own
                // element, so a part shows nothing more.
                if (inventory && inventory->FindItem(desc->general_object_name))
                    return;
                if (inventory)
                    inventory->AddItem(desc->general_object_name, -1, 0, 0, -1);
                RemoveGroupElements(desc->general_object_name);
                objectName = desc->general_object_name;
                desc = general;
            }
            else
            {
                group = desc->general_object_name;
            }
        }
    }

    TElementIcon icon;
    icon.sprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon);
    if (!icon.sprite)
    {
        EngineLog("CMultiElement::AddObjectElement %s: no icon sprite \"%s\"; not shown", objectName.c_str(),
                  desc->sprite_icon.c_str());
        return;
    }
    icon.highlightSprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon_add);
    icon.hoverSprite = MakeHoverSprite(desc->sprite_icon);
    icon.textOffset = textOffset;

    // Looked up only now, because the name may have become that of the whole, whose entry was
    // added just above.
    TInventoryItem* entry = inventory ? inventory->FindItem(objectName) : nullptr;
    const int parts = desc->inventory_max_parts;
    bool pickable = true;
    if (entry && entry->count > 1 && parts == 0)
        icon.text = FormatWideText(L"x%d", entry->count);
    int collected = 0;
    // For inventory type 2 the count is the number of recorded objects whose description names
    // this slot, so the result depends on the index passed in. For the other types it is the count
    // stored with the object itself.
    if (g_GameParams.inventory_type == 2 && inventory)
    {
        for (const TInventoryItem& item : inventory->items)
        {
            const THidingObjectDesc* itemDesc = FindDesc(item.name);
            if (itemDesc && itemDesc->inventory_slot == index)
                ++collected;
        }
    }
    else
    {
        collected = entry ? entry->count : 0;
    }
    // Objects still in flight are not in the row yet; a count never shows below zero.
    collected = std::max(collected - countAdjust, 0);
    // With five parts needed, four collected and one of them in flight, the text is "3/5" and the
    // object cannot be picked; with all five landed it is "5/5" and it can. Above the maximum
    // there is no text, but it stays pickable.
    if (parts != 0)
    {
        if (collected <= parts)
            icon.text = FormatWideText(L"%d/%d", collected, parts);
        pickable = collected >= parts;
    }
    // The record's value goes in as the kind that AddElement compares with the running game; an
    // object without an entry counts as kind 0.
    AddElement(&icon, objectName, index, group, desc->name_desc, count, pickable, particles, entry ? entry->value : 0,
               gameNumber);
    lastShownName = objectName;
}

void CMultiElement::UpdateObjectElement(const std::string& objectName, int count, int countAdjust, bool particles)
{
    const int index = FindElementIndex(objectName);
    // Builds the element anew in its old place. A valid index avoids the test against the running
    // game, so the -1 for the game number has no effect. The index may be that of a reserved slot,
    // hence the range check.
    if (index >= 0 && index < static_cast<int>(elements.size()))
        AddObjectElement(objectName, count, index, countAdjust, particles, -1);
}

void CMultiElement::RemoveElementAt(int index)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return;
    ReleaseElement(elements[static_cast<size_t>(index)]);
    elements.erase(elements.begin() + index);
    // Later elements move down by one, so the stored indexes follow: with element 3 held, removing
    // element 1 makes it 2. Pointers from FindElement no longer hold after this. The scroll
    // position is not corrected here; RemoveElement does that.
    if (heldIndex == index)
        heldIndex = -1;
    else if (heldIndex > index)
        --heldIndex;
    if (selectedIndex == index)
        selectedIndex = -1;
    else if (selectedIndex > index)
        --selectedIndex;
}

void CMultiElement::RemoveElement(const std::string& objectName)
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].name == objectName)
        {
            RemoveElementAt(static_cast<int>(i));
            break;
        }
    }
    // The name may also be that of a whole whose parts are shown as a group, so those elements go
    // too.
    RemoveGroupElements(objectName);
    const int count = static_cast<int>(elements.size());
    if (firstVisible >= count)
        firstVisible = std::max(count - 1, 0);
}

void CMultiElement::RemoveGroupElements(const std::string& group)
{
    if (group.empty())
        return;
    // Runs from the end, because a removal shifts only the elements behind it; going forward would
    // skip the neighbour of each one removed.
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i)
    {
        if (elements[static_cast<size_t>(i)].group == group)
            RemoveElementAt(i);
    }
}

void CMultiElement::RemoveSelectedElement()
{
    RemoveElementAt(selectedIndex);
    selectedIndex = -1;
}

void CMultiElement::FadeOutElement(int index)
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return;
    // Kept by name and not by index, so the fade still finds its object after others have been
    // removed. It starts from the row's present alpha.
    pendingFades[elements[static_cast<size_t>(index)].name] = static_cast<float>(alpha);
}

void CMultiElement::SetReplacement(const std::string& objectName, int index)
{
    THidingObjectDesc* desc = FindDesc(objectName);
    if (!desc || index < 0 || index >= static_cast<int>(elements.size()))
        return;
    replacementSprite = g_WorldObjectRegistry.FindSprite(desc->sprite_icon);
    replacedName = elements[static_cast<size_t>(index)].name;
    replacementName = objectName;
}

// Looks through the elements first and the reserved slots second. A slot's index may equal or
// exceed the number of elements, so check it before indexing with it; -1 means the object is in
// neither.
int CMultiElement::FindElementIndex(const std::string& objectName) const
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].name == objectName)
            return static_cast<int>(i);
    }
    for (const TReservedSlot& slot : reservedSlots)
    {
        if (slot.name == objectName)
            return slot.index;
    }
    return -1;
}

CMultiElement::TElement* CMultiElement::FindElement(const std::string& objectName)
{
    for (TElement& element : elements)
    {
        if (element.name == objectName)
            return &element;
    }
    return nullptr;
}

int CMultiElement::GetElementCount() const
{
    return static_cast<int>(elements.size() + reservedSlots.size());
}

std::string CMultiElement::GetElementName(int index) const
{
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return std::string();
    return elements[static_cast<size_t>(index)].name;
}

std::string CMultiElement::GetActiveElementName() const
{
    return GetElementName(heldIndex);
}

engVector CMultiElement::GetActiveElementPos()
{
    if (heldIndex < 0 || heldIndex >= static_cast<int>(elements.size()))
        return engVector();
    CSprite* drag = elements[static_cast<size_t>(heldIndex)].dragSprite;
    if (!drag)
        return engVector();
    // Only state 1 follows the cursor here; the other states give returnPos.
    if (dragState == 1)
        return GetDesignMousePos() - engVector(drag->GetRegionWidth(), drag->GetRegionHeight()) / 2.0f;
    return returnPos;
}

CSprite* CMultiElement::GetActiveElementSprite() const
{
    if (heldIndex < 0 || heldIndex >= static_cast<int>(elements.size()))
        return nullptr;
    const TElement& element = elements[static_cast<size_t>(heldIndex)];
    if (element.dragSprite)
        return element.dragSprite;
    return element.icons.empty() ? nullptr : element.icons.front().sprite;
}

CMultiElement::TElement* CMultiElement::GetCurrentElement()
{
    // With testPerFirstShift the current element is the first visible one, otherwise the selected
    // one. The pointer holds only until the row next changes.
    const int index = testPerFirstShift ? firstVisible : selectedIndex;
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return nullptr;
    return &elements[static_cast<size_t>(index)];
}

// ---- geometry -----------------------------------------------------------------------------

engVector CMultiElement::Origin()
{
    return m_InRender ? pos : GetPosition(true);
}

engVector CMultiElement::GetHotSpotPosition()
{
    return Origin() + hotSpot;
}

// Gives the place of a slot, also for an index beyond the last element. With current false,
// outside rendering, it is counted from the panel's home position and not from where the panel is
// at the moment, which suits a target for something that arrives after the panel has settled.
engVector CMultiElement::GetSlotPosition(int index, bool current)
{
    engVector at = Origin();
    if (!current && !m_InRender)
        at += homePos - pos;
    at += hotSpot;
    // With a shift table, the row named "inventory" takes its places from GetSlotOffset alone, and
    // scrolling does not move them. Otherwise slots follow in steps: at segment width 80 and
    // firstVisible 2, element 4 lies 160 from the hot spot, plus whatever is left of a slide.
    const bool shifted = !g_GameParams.inventory_elements_shift.empty() && name == "inventory";
    if (!shifted)
    {
        if (horizontal)
            at.x += static_cast<float>(index - firstVisible) * segmentSize.x + scrollOffset.x;
        else
            at.y += static_cast<float>(index - firstVisible) * segmentSize.y + scrollOffset.y;
    }
    engVector offset;
    GetSlotOffset(index, &offset);
    return at + offset;
}

engVector CMultiElement::GetElementPosition(const std::string& objectName, bool current)
{
    for (size_t i = 0; i < elements.size(); ++i)
    {
        if (elements[i].name == objectName)
            return GetSlotPosition(static_cast<int>(i), current);
    }
    for (const TReservedSlot& slot : reservedSlots)
    {
        if (slot.name == objectName)
            return GetSlotPosition(slot.index, current);
    }
    // An unknown object gets the place behind all elements and reserved slots, where the next one
    // appended would go.
    return GetSlotPosition(GetElementCount(), current);
}

int CMultiElement::GetElementAtCursor()
{
    return GetElementAt(GetDesignMousePos());
}

int CMultiElement::GetElementAt(const engVector& cursor)
{
    const int count = static_cast<int>(elements.size());
    // Only the visible window is tested, and any icon of a group counts as a hit on its element.
    // Where icons overlap, the lower index wins.
    for (int i = std::max(firstVisible, 0); i < firstVisible + maxVisible && i < count; ++i)
    {
        const engVector slot = GetSlotPosition(i, true);
        for (const TElementIcon& icon : elements[static_cast<size_t>(i)].icons)
        {
            if (!icon.sprite)
                continue;
            if (SpriteHit(icon.sprite, cursor - slot))
                return i;
        }
    }
    return -1;
}

// Scrolls as well as measures: an element outside the window is brought into view first, so the
// position returned is one where it can be seen. An unknown name gives (-1000, -1000) and leaves
// the row as it is.
engVector CMultiElement::LocateElement(const std::string& objectName, bool centre)
{
    const int index = FindElementIndex(objectName);
    if (index < 0)
        return engVector(-1000.0f, -1000.0f);
    const int visible = GetMaxVisible();
    // With five places visible from 0, element 7 scrolls to 7 - 5 + 1 = 3, so that it becomes the
    // last of the visible elements 3 to 7.
    if (index >= firstVisible + visible)
        ScrollTo(index - visible + 1);
    else if (index < firstVisible)
        ScrollTo(index);
    engVector at = GetElementPosition(objectName, false);
    if (centre)
        at += GetSegmentSize() / 2.0f;
    return at;
}

void CMultiElement::Scroll(int delta)
{
    const int first = firstVisible + delta;
    // A new step waits until the last slide has come to rest and nothing is being dragged, so
    // offsets do not pile up.
    if (scrollOffset.Length() != 0.0f || dragState != 0 || first < 0 || first >= GetElementCount())
        return;
    // firstVisible jumps at once, and the offset hides the jump: a step of +1 at width 80 moves
    // every slot by -80, and the offset of +80 puts it back where it was. The slide is the offset
    // running down to zero.
    if (horizontal)
        scrollOffset.x += static_cast<float>(delta) * segmentSize.x;
    else
        scrollOffset.y += static_cast<float>(delta) * segmentSize.y;
    firstVisible = first;
    savedFirst = first;
    lastShownName = GetElementName(first);
}

void CMultiElement::ScrollTo(int first)
{
    // Jumps without a slide and has no upper limit. savedFirst stays as it is, so an automatic
    // scroll does not replace the place the player chose.
    firstVisible = std::max(first, 0);
    lastShownName = GetElementName(firstVisible);
}

void CMultiElement::ClampFirstVisible()
{
    const int count = GetElementCount();
    IRunningGame* const mainGame = RunningMainGame();
    const bool flying = mainGame && IInventoryGame::Current().GetFlightCount(mainGame) > 0;
    // Pulls the row back so that no empty places show at its end: with six elements, five places
    // and firstVisible 3, 6 is less than 8, so it becomes 1. While objects are in flight the row
    // stays put, as their target slots would move under them.
    if (!flying && count > 1 && count < firstVisible + maxVisible)
        firstVisible = std::max(count - maxVisible, 0);
}

// ---- hints and gates ----------------------------------------------------------------------

void CMultiElement::StartHint()
{
    for (int emitter : hintEmitters)
    {
        // Stopping first makes a hint that is still running begin again from its start.
        g_ParticleManager.StopEmitter(emitter, true);
        g_ParticleManager.StartEmitter(emitter);
    }
    if (CSprite* hint = g_WorldObjectRegistry.FindSprite("spt_inventory_hint"))
        hintWinking = CWinkingEffect(hint, minAlphaHint, maxAlphaHint, coeffAlphaHint);
}

bool CMultiElement::IsHintActive() const
{
    // Only the emitters decide this; the winking picture is not asked.
    return g_ParticleManager.IsEmitterActive(hintEmitters[0]) || g_ParticleManager.IsEmitterActive(hintEmitters[1]);
}

bool CMultiElement::IsElementAllowedByTutorial(int index)
{
    IInventoryGame& link = IInventoryGame::Current();
    const std::string closeType = link.GetActiveTutorialCloseType();
    // Without an active tutorial step the answer is yes for any index, even one out of range, so
    // callers check the range themselves.
    if (closeType.empty())
        return true;
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return false;
    const std::string& elementName = elements[static_cast<size_t>(index)].name;
    if (closeType == "ET_COMBINE_INVENTORY_OBJ")
    {
        const std::string result = link.GetTutorialStepParam(2);
        const std::string cast = link.GetInventoryCastObject(result);
        if (!cast.empty())
        {
            if (elementName == cast)
                return true;
            // The step's object may hold a list of uses instead of a plain name, so each item
            // named in the list is allowed too.
            for (const TItemUse& use : ParseItemUseText(cast))
                if (use.item == elementName)
                    return true;
            return false;
        }
        // No object of the step names the item to take: the halves that combine into the
        // step's result may be picked, so that the step can still be passed.
        const THidingObjectDesc* desc = g_WorldObjectRegistry.FindDescByType(elementName);
        // Both halves carry the same combi_result, so either one passes. An empty result is
        // excluded, or each object that combines into nothing would match it.
        return desc && !result.empty() && desc->combi_result == result;
    }
    if (closeType == "ET_CLICK_ACTIVE_OBJ")
        return elementName == link.GetTutorialStepParam(2);
    if (closeType == "ET_COMBINE_DRAG_OBJ")
        return elementName == link.GetTutorialStepParam(5);
    // Any other kind of step keeps the whole row locked until it is done.
    return false;
}

bool CMultiElement::IsCursorOverToolbarButtons()
{
    if (g_GameParams.inventory_type == 0)
        return false;
    const engVector cursor = GetDesignMousePos();
    for (const char* buttonName : {"InventoryBtn2", "InventoryBtn", "SearchListBtn"})
    {
        CBaseGui* button = g_GuiManager.FindControlAnywhere(buttonName);
        // A hidden button does not cover the row, so only visible ones count. The test uses the
        // button's rectangle, not the pixels of its picture.
        if (button && button->IsVisible() && button->HitTestRect(cursor.x, cursor.y))
            return true;
    }
    return false;
}

/*
 * Runs a shop whose items are described in an XML text and whose purchases are kept in the current
 * profile. Init loads the groups and subscribes to game events. A click on an item child either
 * switches an owned item or opens the buy dialog, whose closing event leads to OnBuyConfirmed,
 * where the resource is spent and the purchase recorded. The record alone changes nothing in the
 * scene: ApplyPurchases turns it into skins and visible controls, when the shop closes and when a
 * play scene is ready. m_PendingItem carries the item from the click to the confirmation.
 */
#include "hud/dialogs/CGameShopDialog.h"

#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/CEngineFont.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/GameEvents.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>


namespace
{
constexpr int kCentred = 2;
const char* const kBuyDialog = "GameShopBuyDialog";
const char* const kNoMoneyDialog = "GameShopNoMoneyDialog";
// A child control with this parameter is a shop item; the value is matched with the "unique_id" of
// the shop text.
const char* const kItemParam = "shop_item_unique_id";
// The one log line of a text that does not parse or has another root.
constexpr const char* kNoShopFile = "Shop: \"%s\" is no shop file (root \"game_shop_items\"); the shop stays empty";

// The dialog subscribes itself as a CBaseGui*, so the void* goes back through that type; a direct
// cast to the dialog would be wrong if the base does not lie at the same address.
CGameShopDialog* Shop(void* listener)
{
    return static_cast<CGameShopDialog*>(static_cast<CBaseGui*>(listener));
}

void OnItemClicked(uintptr_t source, void* listener)
{
    Shop(listener)->OnItemClick(reinterpret_cast<CBaseGui*>(source));
}

void OnBuyClosed(uintptr_t, void* listener)
{
    Shop(listener)->OnBuyConfirmed();
}

void OnPlaySceneReady(uintptr_t, void* listener)
{
    Shop(listener)->ApplyPurchases();
}

// The argument means hide: openables vanish while the HUD is locked and return with the unlock
// event below.
void OnMiniWindowOpened(uintptr_t, void* listener)
{
    Shop(listener)->ShowActiveOpenables(true);
}

void OnMiniWindowClosed(uintptr_t, void* listener)
{
    Shop(listener)->ShowActiveOpenables(false);
}

// A missing element and one without text both give an empty string; building a std::string from a
// null pointer is undefined.
std::string TextOf(const TiXmlElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? text : "";
}

// The common part of an item element.
void ReadCommon(const TiXmlElement* element, CGameShopDialog::sShopItem* item)
{
    const char* id = element->Attribute("unique_id");
    // An element without an id gets -1.
    item->uniqueId = id ? engParseInt<int>(id) : -1;
    for (const TiXmlElement* resource = element->FirstChildElement("buy_resource"); resource;
         resource = resource->NextSiblingElement("buy_resource"))
    {
        const std::string name = TextOf(resource);
        const char* count = resource->Attribute("count");
        // An entry needs both a name and a count. The map holds one count per name, so of two
        // entries with the same name the later one counts.
        if (!name.empty() && count)
            item->buyResources[name] = engParseInt<int>(count);
    }
    item->iconSprite = TextOf(element->FirstChildElement("spt_icon"));
}

// A skin group has one target control for all its items. Without a target name the result is null
// and LoadShopText drops the group.
std::unique_ptr<CGameShopDialog::sShopItems> ReadSkins(const TiXmlElement* group)
{
    const TiXmlElement* target = group->FirstChildElement("gui_unique_name");
    if (!target || TextOf(target).empty())
        return nullptr;
    auto skins = std::make_unique<CGameShopDialog::sGuiObjectSkins>();
    skins->targetControl = TextOf(target);
    for (const TiXmlElement* element = group->FirstChildElement("item"); element;
         element = element->NextSiblingElement("item"))
    {
        auto item = std::make_unique<CGameShopDialog::sSkinItem>();
        ReadCommon(element, item.get());
        for (const TiXmlElement* sprite = element->FirstChildElement("spt"); sprite;
             sprite = sprite->NextSiblingElement("spt"))
            item->sprites.push_back(TextOf(sprite));
        item->maskSprite = TextOf(element->FirstChildElement("spt_mask"));
        skins->items.push_back(std::move(item));
    }
    return skins;
}

// Unlike a skin group, each item here names its own controls, and a group without items is still
// returned.
std::unique_ptr<CGameShopDialog::sShopItems> ReadOpenables(const TiXmlElement* group)
{
    auto openables = std::make_unique<CGameShopDialog::sGuiObjectGroupOpenables>();
    for (const TiXmlElement* element = group->FirstChildElement("item"); element;
         element = element->NextSiblingElement("item"))
    {
        auto item = std::make_unique<CGameShopDialog::sOpenableItem>();
        ReadCommon(element, item.get());
        for (const TiXmlElement* name = element->FirstChildElement("gui_unique_name"); name;
             name = name->NextSiblingElement("gui_unique_name"))
            item->controls.push_back(TextOf(name));
        openables->items.push_back(std::move(item));
    }
    return openables;
}

CBaseGui* CurrentScreenControl(const char* name)
{
    return g_GuiManager.FindControl(g_GuiManager.currentScreen, name);
}

// The control's own layout look: one single-sprite track per layout sprite, its own mask.
void ShowSprites(CBaseGui* control, const std::vector<std::string>& sprites, const std::string& mask)
{
    // The old tracks go first, so that index 0 below is the first sprite of the list and not one
    // left from the previous look.
    control->ClearTracks();
    for (const std::string& sprite : sprites)
        control->ApplySpriteSettings({sprite}, false, 0.0f);
    control->SetAnimation(0);
    control->SetMaskSprite(mask);
}
} // namespace

CGameShopDialog::CGameShopDialog()
{
    // Maps the "type" attribute of a group to its constant. LoadShopText skips a type that is not
    // in this table, and a new type needs a reader there too.
    m_GroupTypes = {{"gui_object_skin", kSkinGroup}, {"gui_object_group_openable", kOpenableGroup}};
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

// The groups, font, tick sprite and counter are not copied: the copy's Init loads the shop text
// again and looks up its own.
CGameShopDialog::CGameShopDialog(const CGameShopDialog& other)
    : CXDialog(other), m_GroupTypes(other.m_GroupTypes), m_SoundBuy(other.m_SoundBuy),
      m_SoundNoMoney(other.m_SoundNoMoney), m_SoundChoice(other.m_SoundChoice)
{
}

CGameShopDialog::~CGameShopDialog() = default;

// Purchases are keyed by the id as text, 7 as "7". All access goes through here; with another
// form, recorded purchases would no longer be found.
std::string CGameShopDialog::PurchaseKey(int id)
{
    return std::to_string(id);
}

void CGameShopDialog::Init()
{
    CXDialog::Init();
    const std::string path = GetParam("shop_xml");
    if (!path.empty())
        LoadShopFile(path);
    // The dialog's own resource group is preferred, with the main resources in its place when it
    // has none.
    CResourceManager* resources = dynamic_cast<CResourceManager*>(GetResourceManager());
    if (!resources)
        resources = g_MainResources;
    // Engine fonts are declared in the main resources; the dialog's own group may add one.
    const std::string font = GetParam("font_name");
    if (!font.empty() && g_MainResources)
        m_PriceFont = g_MainResources->ObtainFont(font.c_str());
    // Tried only when the main resources gave no font and the dialog has a different manager, so
    // the same search is not made twice.
    if (!m_PriceFont && !font.empty() && resources && resources != g_MainResources)
        m_PriceFont = resources->ObtainFont(font.c_str());
    const std::string tick = GetParam("v_sign_spt");
    if (!tick.empty() && resources)
        m_TickSprite = resources->ObtainSprite(tick.c_str());
    m_MoneyCounter = FindDescendantByName("MoneyCount");
    void* self = static_cast<CBaseGui*>(this);
    // Subscribed in Init, not in OpenDialog, so a play scene gets its purchases even if the shop
    // is never opened.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_PLAY_SCENE_READY, EVENT_ANY_SOURCE, self, OnPlaySceneReady,
                                false);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_HUD_LOCKED, EVENT_ANY_SOURCE, self, OnMiniWindowOpened,
                                false);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_HUD_UNLOCKED, EVENT_ANY_SOURCE, self, OnMiniWindowClosed,
                                false);
}

// The money resource is derived from the groups and must go with them, or the counter would keep
// showing the resource of the previous shop.
void CGameShopDialog::ClearGroups()
{
    m_Groups.clear();
    m_MoneyResource.clear();
}

bool CGameShopDialog::LoadShopFile(const std::string& path)
{
    // Cleared before the path is tested, so a failed load leaves an empty shop and not the old
    // one.
    ClearGroups();
    if (path.empty())
        return false;
    uint32_t size = 0;
    char* data = VfsLoadFile(path.c_str(), &size);
    if (!data)
    {
        EngineLog("Shop: the shop file \"%s\" cannot be read; the shop stays empty", path.c_str());
        return false;
    }
    // The text is copied by its size, as the buffer is given back on the next line and the parser
    // runs after that.
    const std::string text(data, size);
    g_Vfs->FreeFile(&data);
    return LoadShopText(text, path);
}

// Replaces the groups with those of the text. False means the text could not be used; a valid text
// without any groups still gives true.
bool CGameShopDialog::LoadShopText(const std::string& text, const std::string& source)
{
    ClearGroups();
    TiXmlDocument doc;
    const TXmlSource shop = TXmlSource::Text(text.c_str(), text.size(), source.c_str()).Root("game_shop_items");
    if (!ReadXmlOrLog(&doc, shop, kNoShopFile))
        return false;
    const TiXmlElement* root = doc.RootElement();
    // A missing sound element keeps the name set before, while an empty one sets an empty name,
    // which turns that sound off.
    if (const TiXmlElement* e = root->FirstChildElement("sound_buy"))
        m_SoundBuy = TextOf(e);
    if (const TiXmlElement* e = root->FirstChildElement("sound_no_money"))
        m_SoundNoMoney = TextOf(e);
    if (const TiXmlElement* e = root->FirstChildElement("sound_choice_buy_item"))
        m_SoundChoice = TextOf(e);
    for (const TiXmlElement* element = root->FirstChildElement("group"); element;
         element = element->NextSiblingElement("group"))
    {
        const char* typeName = element->Attribute("type");
        const auto type = typeName ? m_GroupTypes.find(typeName) : m_GroupTypes.end();
        if (type == m_GroupTypes.end())
        {
            EngineLog("Shop: a group of unknown type \"%s\" in \"%s\" is skipped", typeName ? typeName : "",
                      source.c_str());
            continue;
        }
        sShopGroup group;
        group.type = type->second;
        group.items = group.type == kSkinGroup ? ReadSkins(element) : ReadOpenables(element);
        // Null comes from a skin group without a target. Skipping it here lets the rest of the
        // class use `items` without a test.
        if (!group.items)
            continue;
        m_Groups.push_back(std::move(group));
    }
    // The counter follows the first item of the first group. Its resources are sorted by name, so
    // a price of 1 "gem" and 50 "coin" makes "coin" the one shown, whatever their order in the
    // text.
    if (!m_Groups.empty() && !m_Groups.front().items->items.empty())
    {
        const auto& resources = m_Groups.front().items->items.front()->buyResources;
        if (!resources.empty())
            m_MoneyResource = resources.begin()->first;
    }
    return true;
}

// Searches in the order of the text, so the first item wins if an id occurs twice. The outputs are
// optional and written only on a hit. The returned map and the group lie inside m_Groups and are
// valid until the next ClearGroups.
const std::map<std::string, int>* CGameShopDialog::FindItem(int id, int* groupType, const sShopGroup** group,
                                                            std::string* icon) const
{
    for (const sShopGroup& candidate : m_Groups)
        for (const auto& item : candidate.items->items)
            if (item->uniqueId == id)
            {
                if (groupType)
                    *groupType = candidate.type;
                if (group)
                    *group = &candidate;
                if (icon)
                    *icon = item->iconSprite;
                return &item->buyResources;
            }
    return nullptr;
}

// A purchase has three states: no record is not bought, a record of 0 is bought but switched off,
// any other value is bought and active. Without a profile both results are false.
void CGameShopDialog::GetPurchaseState(int id, bool* bought, bool* active)
{
    bool isBought = false, isActive = false;
    if (CProfile* profile = CurrentProfile())
    {
        const auto& purchases = profile->m_SaveLocation.m_ShopPurchases;
        const auto found = purchases.find(PurchaseKey(id));
        isBought = found != purchases.end();
        isActive = isBought && found->second != 0;
    }
    if (bought)
        *bought = isBought;
    if (active)
        *active = isActive;
}

void CGameShopDialog::TogglePurchase(int type, int id)
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    auto& purchases = profile->m_SaveLocation.m_ShopPurchases;
    // A new purchase starts active; emplace leaves an existing record alone and the line below
    // flips it instead.
    const auto [entry, added] = purchases.emplace(PurchaseKey(id), 1);
    if (!added)
        entry->second = entry->second ? 0 : 1;
    if (type != kSkinGroup && type != kOpenableGroup)
        return;
    const sShopGroup* group = nullptr;
    if (!FindItem(id, nullptr, &group, nullptr) || !group)
        return;
    // At most one item of a group is active. With 4 active, buying 5 gives 4 = 0 and 5 = 1;
    // clicking 5 again leaves both at 0. The others are looked up with find, since operator[]
    // would create a record and thereby mark them as bought.
    for (const auto& item : group->items->items)
        if (item->uniqueId != id)
            if (auto other = purchases.find(PurchaseKey(item->uniqueId)); other != purchases.end())
                other->second = 0;
}

void CGameShopDialog::OnItemClick(CBaseGui* control)
{
    if (!control)
        return;
    const std::string idText = control->GetParam(kItemParam);
    if (idText.empty())
        return;
    const int id = engParseInt<int>(idText.c_str());
    int type = kNoGroup;
    std::string icon;
    const auto* price = FindItem(id, &type, nullptr, &icon);
    CProfile* profile = CurrentProfile();
    // An item without a price cannot be bought: the code below reads the first entry of the price,
    // which an empty map does not have.
    if (!price || price->empty() || (type != kSkinGroup && type != kOpenableGroup) || !profile)
        return;
    bool bought = false;
    GetPurchaseState(id, &bought, nullptr);
    // An owned item costs nothing more: the click switches it on or off, and the scene follows
    // when the shop closes.
    if (bought)
    {
        TogglePurchase(type, id);
        if (!m_SoundChoice.empty())
            g_SoundManager.Play(m_SoundChoice, false);
        return;
    }
    // The price is the first resource by name; further resources of an item are not charged.
    // OnBuyConfirmed and the drawn price take the same entry.
    const auto& [resource, amount] = *price->begin();
    const TResourceCount* record = profile->m_SaveLocation.FindResource(resource);
    // A null record means that the profile has no entry for this resource, which counts as too
    // little money.
    if (record && record->m_Count >= amount)
    {
        auto* buy = dynamic_cast<CXDialog*>(CurrentScreenControl(kBuyDialog));
        if (!buy)
            return;
        // Set before the dialog opens, because OnBuyConfirmed gets no item with the event and
        // reads it from here.
        m_PendingItem = id;
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED_WITH_RESULT, reinterpret_cast<uintptr_t>(buy),
                                    static_cast<CBaseGui*>(this), OnBuyClosed, false);
        if (CBaseGui* image = buy->FindDescendantByName("IconImage"))
        {
            // The image is shared by all items, so the previous icon is removed even when this
            // item has none.
            image->ClearAnimations();
            CResourceManager* resources = dynamic_cast<CResourceManager*>(GetResourceManager());
            if (!resources)
                resources = g_MainResources;
            if (CSprite* sprite = !icon.empty() && resources ? resources->ObtainSprite(icon.c_str()) : nullptr)
            {
                image->SetSprite(sprite);
                image->SelectTrack(0);
            }
        }
        buy->OpenDialog();
        return;
    }
    if (!m_SoundNoMoney.empty())
        g_SoundManager.Play(m_SoundNoMoney, false);
    if (auto* refusal = dynamic_cast<CXDialog*>(CurrentScreenControl(kNoMoneyDialog)))
        refusal->OpenDialog();
}

// Checks item, price and profile again, since the click that checked them lies before the buy
// dialog. Nothing is recorded until the resource has been spent.
void CGameShopDialog::OnBuyConfirmed()
{
    int type = kNoGroup;
    const auto* price = FindItem(m_PendingItem, &type, nullptr, nullptr);
    CProfile* profile = CurrentProfile();
    if (!price || price->empty() || (type != kSkinGroup && type != kOpenableGroup) || !profile)
        return;
    // A purchase already recorded (a second OK) spends nothing.
    bool bought = false;
    GetPurchaseState(m_PendingItem, &bought, nullptr);
    if (bought)
        return;
    const auto& [resource, amount] = *price->begin();
    // If the amount cannot be spent, the purchase ends here, without sound or record.
    if (!profile->m_SaveLocation.SpendResource(resource, amount))
        return;
    if (!m_SoundBuy.empty())
        g_SoundManager.Play(m_SoundBuy, false);
    TogglePurchase(type, m_PendingItem);
}

void CGameShopDialog::ApplyPurchases()
{
    if (!CurrentProfile())
        return;
    for (const sShopGroup& group : m_Groups)
    {
        if (group.type == kSkinGroup)
        {
            const auto* skins = static_cast<const sGuiObjectSkins*>(group.items.get());
            CBaseGui* target = g_GuiManager.FindControlByUniqueName(skins->targetControl);
            if (!target)
                continue;
            // The layout look comes back first, so a skin that was switched off leaves no trace;
            // an active one then replaces it below.
            ShowSprites(target, target->spriteNames, target->maskSpriteName);
            for (const auto& entry : skins->items)
            {
                const auto* item = static_cast<const sSkinItem*>(entry.get());
                bool bought = false, active = false;
                GetPurchaseState(item->uniqueId, &bought, &active);
                // An active item without sprites is passed over and the target keeps its layout
                // look.
                if (bought && active && !item->sprites.empty())
                {
                    ShowSprites(target, item->sprites, item->maskSprite);
                    // A target has one look, so the first active skin ends the search.
                    break;
                }
            }
        }
        else if (group.type == kOpenableGroup)
            for (const auto& entry : group.items->items)
            {
                bool bought = false, active = false;
                GetPurchaseState(entry->uniqueId, &bought, &active);
                // A bought item sets its controls both ways, visible when active and hidden when
                // switched off. Controls of an item not bought keep the visibility they have.
                if (bought)
                    for (const std::string& name : static_cast<const sOpenableItem*>(entry.get())->controls)
                        g_GuiManager.SetVisibleByUniqueName(name, active);
            }
    }
}

void CGameShopDialog::ShowActiveOpenables(bool hide)
{
    for (const sShopGroup& group : m_Groups)
    {
        if (group.type != kOpenableGroup)
            continue;
        for (const auto& entry : group.items->items)
        {
            bool bought = false, active = false;
            GetPurchaseState(entry->uniqueId, &bought, &active);
            // Limited to active items: showing the others on unlock would undo the player's choice
            // to switch them off.
            if (bought && active)
                for (const std::string& name : static_cast<const sOpenableItem*>(entry.get())->controls)
                    g_GuiManager.SetVisibleByUniqueName(name, !hide);
        }
    }
}

// Drops the earlier subscriptions in both cases, so opening twice does not make one click count
// twice. With false it stops there.
void CGameShopDialog::SubscribeItems(bool subscribe)
{
    void* self = static_cast<CBaseGui*>(this);
    // Goes by the recorded list, not by the present children, so exactly what was subscribed is
    // taken back.
    for (CBaseGui* item : m_SubscribedItems)
        g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(item), self,
                                      OnItemClicked);
    m_SubscribedItems.clear();
    CInterface* children = GetChildInterface();
    if (!subscribe || !children)
        return;
    for (CBaseGui* child : children->controls)
        if (child && !child->GetParam(kItemParam).empty())
        {
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(child), self,
                                        OnItemClicked, false);
            m_SubscribedItems.push_back(child);
        }
}

void CGameShopDialog::OpenDialog()
{
    SubscribeItems(true);
    CXDialog::OpenDialog();
}

void CGameShopDialog::CloseNow(int result)
{
    // Read before the base call, which may change these fields. A dialog that is hidden and
    // disabled, already closing, or still has a pause before closing passes the call on without
    // applying or saving.
    const bool takesEffect = (IsVisible() || IsEnabled()) && state != kPauseBeforeClose && state != kClosing &&
                             pauseBeforeClosing <= 0.0f;
    if (!takesEffect)
    {
        CXDialog::CloseNow(result);
        return;
    }
    // Clicks are cut off first, so that no item can be bought or switched while the dialog closes.
    SubscribeItems(false);
    CXDialog::CloseNow(result);
    ApplyPurchases();
    // Saved once per effective close, after the purchases took effect; a purchase made in the shop
    // is not saved at the click.
    if (CProfile* profile = CurrentProfile())
        profile->SaveLoadGame(false);
}

void CGameShopDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CProfile* profile = CurrentProfile();
    // Written on each update, so a purchase shows in the counter without a separate notice.
    if (m_MoneyCounter && !m_MoneyResource.empty() && profile)
        m_MoneyCounter->SetText(std::to_wstring(profile->m_SaveLocation.GetResourceCount(m_MoneyResource)));
}

// Draws the price or the tick over an item after the base has handled the child. Both need a price
// font, as the guard below returns without one.
void CGameShopDialog::OnAnimationEnd(CBaseGui* child)
{
    CXDialog::OnAnimationEnd(child);
    if (!child || !m_PriceFont)
        return;
    const std::string idText = child->GetParam(kItemParam);
    if (idText.empty())
        return;
    // The offsets are optional and added to the child's position: "price_pos_x" of 12 moves the
    // text from x 300 to 312, and a missing one adds nothing.
    engVector at = child->GetPos();
    const std::string dx = child->GetParam("price_pos_x"), dy = child->GetParam("price_pos_y");
    if (!dx.empty())
        at.x += static_cast<float>(engParseInt<int>(dx.c_str()));
    if (!dy.empty())
        at.y += static_cast<float>(engParseInt<int>(dy.c_str()));
    const int id = engParseInt<int>(idText.c_str());
    const auto* price = FindItem(id, nullptr, nullptr, nullptr);
    if (!price || price->empty())
        return;
    bool bought = false, active = false;
    GetPurchaseState(id, &bought, &active);
    // An item not bought shows its price, an active one the tick; a bought item that is switched
    // off shows neither.
    if (!bought)
        m_PriceFont->DrawText(at.x, at.y, kCentred, std::to_wstring(price->begin()->second));
    else if (active && m_TickSprite)
        DrawSpriteInScene(m_TickSprite, at.x, at.y, 0.0f, 1.0f, 1.0f);
}

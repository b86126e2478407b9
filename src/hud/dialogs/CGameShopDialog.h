// The shop ("GameShopDialog"): the player spends an in-game resource of the current profile on
// shop items read from the file named by "shop_xml" (root "game_shop_items"). A skin item
// replaces the sprites and mask of one control (found by unique name); an openable item shows
// a set of controls. Within one group at most one bought item is active; a bought item is
// switched on and off again for free. Purchases live in the profile's saved game (item id as
// text -> 1 active, 0 inactive) and are applied whenever the shop closes and whenever a
// hidden-object scene has been created. Item controls are children with the parameter
// "shop_item_unique_id" (and optional "price_pos_x", "price_pos_y"); the price or the tick
// sprite "v_sign_spt" is drawn on them with the font "font_name". The buy question is
// "GameShopBuyDialog" (its OK spends), the refusal "GameShopNoMoneyDialog", both of the
// current screen. A broken or missing file leaves the shop empty (one log line). Game thread
// only.
#pragma once

#include "gui/CXDialog.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CEngineFont;
class CSprite;

class CGameShopDialog : public CXDialog
{
public:
    enum GroupType : int
    {
        kNoGroup = 0,
        kSkinGroup = 1,
        kOpenableGroup = 2,
    };

    struct sShopItem
    {
        virtual ~sShopItem() = default;
        int uniqueId = -1;
        std::map<std::string, int> buyResources; // by name; the first one is the price
        std::string iconSprite;
    };
    struct sSkinItem : sShopItem
    {
        std::vector<std::string> sprites;
        std::string maskSprite;
    };
    struct sOpenableItem : sShopItem
    {
        std::vector<std::string> controls; // unique names
    };
    struct sShopItems
    {
        virtual ~sShopItems() = default;
        std::vector<std::unique_ptr<sShopItem>> items;
    };
    struct sGuiObjectSkins : sShopItems
    {
        std::string targetControl; // unique name
    };
    struct sGuiObjectGroupOpenables : sShopItems
    {
    };
    struct sShopGroup
    {
        int type = kNoGroup;
        std::unique_ptr<sShopItems> items;
    };

    CGameShopDialog();
    // The copy shares no groups: it reads the shop file again in Init.
    CGameShopDialog(const CGameShopDialog& other);
    CGameShopDialog& operator=(const CGameShopDialog&) = delete;
    ~CGameShopDialog() override;

    void Init() override;
    CBaseGui* CreateCopy() const override { return new CGameShopDialog(*this); }
    void OpenDialog() override;
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;
    // Called after each visible child is drawn: the item's price, or the tick when it is
    // bought and active.
    void OnAnimationEnd(CBaseGui* child) override;

    // Empties the shop, then reads `path`; false (shop empty, one log line) when the path is
    // empty, the file is missing, does not parse or has another root.
    virtual bool LoadShopFile(const std::string& path);
    // The same from a text already in memory (`source` names it in the log line).
    bool LoadShopText(const std::string& text, const std::string& source);
    void ClearGroups();

    // The item's buy resources, its group type, group and icon; null when no item has `id`.
    const std::map<std::string, int>* FindItem(int id, int* groupType, const sShopGroup** group,
                                               std::string* icon) const;
    // Bought: the current profile's purchases hold `id`; active: its flag.
    static void GetPurchaseState(int id, bool* bought, bool* active);
    // Buys (active) or flips the item; the other bought items of its group go inactive.
    void TogglePurchase(int type, int id);
    void OnItemClick(CBaseGui* control);
    void OnBuyConfirmed();
    void ApplyPurchases();
    void ShowActiveOpenables(bool hide);

    const std::vector<sShopGroup>& GetGroups() const { return m_Groups; }
    const std::string& GetMoneyResource() const { return m_MoneyResource; }
    int GetPendingItem() const { return m_PendingItem; }

    // The profile's purchase key of an item id.
    static std::string PurchaseKey(int id);

private:
    void SubscribeItems(bool subscribe);

    std::map<std::string, int> m_GroupTypes;
    std::vector<sShopGroup> m_Groups;
    CEngineFont* m_PriceFont = nullptr;
    CSprite* m_TickSprite = nullptr;
    CBaseGui* m_MoneyCounter = nullptr;
    std::string m_MoneyResource;
    int m_PendingItem = -1;
    std::string m_SoundBuy;
    std::string m_SoundNoMoney;
    std::string m_SoundChoice;
    std::vector<CBaseGui*> m_SubscribedItems;
};

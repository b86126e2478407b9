// The shop: its file read into skin and openable groups, prices paid in the resource whose name
// sorts first, purchases kept in the current profile, one active item per group, and the looks
// applied to the interface. A screen 2 holds the skin's target, the lantern an openable shows
// and the two questions the shop opens.
#include "HudFixture.h"

#include "engine/CSprite.h"
#include "gui/CXDialog.h"
#include "hud/dialogs/CGameShopDialog.h"

#include <string>

namespace shop_dialog_test {

namespace
{
// The masks differ in width; the looks in their number of tracks (own 2, gold 3, slate 1).
const char* const kSprites = "Texture \"tex_shop\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                             "Sprite \"spt_own\" { texture = \"tex_shop\" rect = 0, 0, 64, 64 }\n"
                             "Sprite \"spt_own_mask\" { texture = \"tex_shop\" rect = 0, 0, 60, 60 }\n"
                             "Sprite \"spt_gold\" { texture = \"tex_shop\" rect = 0, 0, 32, 32 }\n"
                             "Sprite \"spt_gold_mask\" { texture = \"tex_shop\" rect = 0, 0, 30, 30 }\n"
                             "Sprite \"spt_slate\" { texture = \"tex_shop\" rect = 0, 0, 16, 16 }\n";

const char* const kShop = R"(<game_shop_items>
  <sound_buy>buy</sound_buy>
  <group type="gui_object_skin">
    <gui_unique_name>target</gui_unique_name>
    <item unique_id="1"><buy_resource count="2">pearl</buy_resource><buy_resource count="9">shell</buy_resource>
      <spt>spt_gold</spt><spt>spt_gold</spt><spt>spt_gold</spt><spt_mask>spt_gold_mask</spt_mask></item>
    <item unique_id="2"><buy_resource count="3">pearl</buy_resource><spt>spt_slate</spt></item>
  </group>
  <group type="gui_object_skin"><item unique_id="7"><buy_resource count="1">pearl</buy_resource></item></group>
  <group type="gui_object_weather"><item unique_id="8"><buy_resource count="1">pearl</buy_resource></item></group>
  <group><item unique_id="9"/></group>
  <group type="gui_object_group_openable">
    <item unique_id="3"><buy_resource count="5">zinc</buy_resource><buy_resource count="1">amber</buy_resource>
      <buy_resource>nameless</buy_resource><buy_resource count="4"></buy_resource>
      <gui_unique_name>lantern</gui_unique_name></item>
    <item unique_id="4"><buy_resource count="1">pearl</buy_resource><gui_unique_name>flag</gui_unique_name></item>
  </group>
  <unknown_element/>
</game_shop_items>)";

class ShopDialogTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        const std::string res = folder.Write("shop.res", kSprites);
        auto control = [](const char* type, const char* name, const std::string& extra) {
            return std::string("<ctrl><type>") + type + "</type><name>" + name +
                   "</name><pos x=\"10\" y=\"10\"/><size x=\"64\" y=\"64\"/>" + extra + "</ctrl>\n";
        };
        const std::string layout = folder.Write(
            "layout.xml",
            "<?xml version=\"1.0\"?>\n<gui name=\"T\"><Resources>" + res + "</Resources><pos x=\"0\" y=\"0\"/><ctrls>" +
                control("Button", "target",
                        "<unique_name>target</unique_name><sprites><spt>spt_own</spt><spt>spt_own</spt></sprites>"
                        "<mask_sprite>spt_own_mask</mask_sprite>") +
                control("BackGround", "lantern", "<unique_name>lantern</unique_name><visible>0</visible>") +
                control("BackGround", "flag", "<unique_name>flag</unique_name>") +
                control("Dialog", "GameShopBuyDialog", "<visible>0</visible><enable>0</enable>") +
                control("Dialog", "GameShopNoMoneyDialog", "<visible>0</visible><enable>0</enable>") +
                "</ctrls></gui>\n");
        ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        g_GuiManager.currentScreen = 2;
        ASSERT_TRUE(shop.LoadShopText(kShop, "test"));
    }

    CBaseGui* Find(const char* name) { return g_GuiManager.FindControl(2, name); }
    bool Shown(const char* name)
    {
        auto* dialog = dynamic_cast<CXDialog*>(Find(name));
        return dialog && dialog->state != CXDialog::kClosed && dialog->IsVisible();
    }
    void Click(int id)
    {
        CBaseGui item;
        item.SetParam("shop_item_unique_id", std::to_string(id).c_str());
        shop.OnItemClick(&item);
    }
    void Buy(int id)
    {
        Click(id);
        shop.OnBuyConfirmed();
    }
    // The number of tracks of the target's look.
    int TargetLook()
    {
        CBaseGui* target = Find("target");
        return target ? target->GetTrackCount() : -1;
    }
    int Pearls() { return profile->m_SaveLocation.GetResourceCount("pearl"); }
    std::map<std::string, int32_t>& Purchases() { return profile->m_SaveLocation.m_ShopPurchases; }

    CGameShopDialog shop;
};
} // namespace

TEST_F(ShopDialogTest, TheFileGivesSkinAndOpenableGroupsPricedInTheFirstResourceByName)
{
    // The skin group without a target and the groups of unknown or missing type are skipped.
    ASSERT_EQ(shop.GetGroups().size(), 2u);
    EXPECT_EQ(shop.GetGroups()[0].type, CGameShopDialog::kSkinGroup);
    EXPECT_EQ(shop.GetGroups()[1].type, CGameShopDialog::kOpenableGroup);
    EXPECT_EQ(shop.GetMoneyResource(), "pearl");
    int type = 0;
    const auto* price = shop.FindItem(3, &type, nullptr, nullptr);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(type, CGameShopDialog::kOpenableGroup);
    // Entries without a name or a count are not stored; "amber" sorts before "zinc".
    EXPECT_EQ(*price, (std::map<std::string, int>{{"amber", 1}, {"zinc", 5}}));
    EXPECT_EQ(shop.FindItem(7, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(shop.FindItem(8, nullptr, nullptr, nullptr), nullptr);

    // An item with two prices is paid in the first only; the other resource is not touched.
    profile->m_SaveLocation.AddResources("pearl:2|shell:1");
    Buy(1);
    EXPECT_EQ(Pearls(), 0);
    EXPECT_EQ(profile->m_SaveLocation.GetResourceCount("shell"), 1);
    EXPECT_EQ(Purchases(), (std::map<std::string, int32_t>{{"1", 1}}));
}

TEST_F(ShopDialogTest, BrokenOrMissingShopFilesLeaveTheShopEmpty)
{
    const char* const texts[] = {"", "<game_shop_items><group type=\"gui_object_skin\">", "<other/>",
                                 "not xml at all", "<game_shop_items><group type=\"\"/></game_shop_items>"};
    for (const char* text : texts)
    {
        CGameShopDialog broken;
        broken.LoadShopText(text, "broken");
        EXPECT_TRUE(broken.GetGroups().empty()) << text;
        EXPECT_TRUE(broken.GetMoneyResource().empty()) << text;
        profile->m_SaveLocation.AddResources("pearl:5");
        CBaseGui item;
        item.SetParam("shop_item_unique_id", "1");
        broken.OnItemClick(&item);
        broken.OnBuyConfirmed();
        broken.ApplyPurchases();
        EXPECT_TRUE(Purchases().empty()) << text;
        EXPECT_FALSE(Shown("GameShopBuyDialog"));
    }
    CGameShopDialog missing;
    EXPECT_FALSE(missing.LoadShopFile(folder.File("no_such_shop.xml")));
    EXPECT_FALSE(missing.LoadShopFile(""));
    EXPECT_NE(EngineLogText().find("no_such_shop.xml"), std::string::npos);
}

TEST_F(ShopDialogTest, AShopTextThatDoesNotParseOrHasAnotherRootIsLoggedOnceByItsName)
{
    const struct
    {
        const char* source;
        const char* text;
    } cases[] = {{"empty.xml", ""}, {"broken.xml", "<game_shop_items><group>"}, {"other.xml", "<shop/>"}};
    for (const auto& c : cases)
    {
        CGameShopDialog shop;
        EXPECT_FALSE(shop.LoadShopText(c.text, c.source));
        const std::string line = std::string("Shop: \"") + c.source + "\" is no shop file (root \"game_shop_items\")";
        const std::string log = EngineLogText();
        const size_t first = log.find(line);
        EXPECT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(line, first + 1), std::string::npos) << "logged twice: " << line;
    }
}

TEST_F(ShopDialogTest, AnExactPriceBuysAndOneMoreOpensTheRefusal)
{
    profile->m_SaveLocation.AddResources("pearl:2");
    Click(2); // costs 3
    EXPECT_TRUE(Shown("GameShopNoMoneyDialog"));
    EXPECT_FALSE(Shown("GameShopBuyDialog"));
    EXPECT_EQ(Pearls(), 2);
    EXPECT_TRUE(Purchases().empty());

    Click(1); // costs 2: the question opens, nothing is spent before its OK
    EXPECT_TRUE(Shown("GameShopBuyDialog"));
    EXPECT_EQ(shop.GetPendingItem(), 1);
    EXPECT_EQ(Pearls(), 2);
    dynamic_cast<CXDialog*>(Find("GameShopBuyDialog"))->CloseNow(1);
    EXPECT_EQ(Pearls(), 0);
    EXPECT_EQ(Purchases(), (std::map<std::string, int32_t>{{"1", 1}}));
    // A second OK for the same offer spends nothing more.
    shop.OnBuyConfirmed();
    EXPECT_EQ(Pearls(), 0);
}

TEST_F(ShopDialogTest, ACancelledOrFailedPurchaseSpendsAndRecordsNothing)
{
    profile->m_SaveLocation.AddResources("pearl:3");
    Click(1);
    dynamic_cast<CXDialog*>(Find("GameShopBuyDialog"))->CloseNow(0);
    EXPECT_EQ(Pearls(), 3);
    EXPECT_TRUE(Purchases().empty());

    // The count fell below the price between the offer and its OK.
    Click(1);
    ASSERT_TRUE(profile->m_SaveLocation.SpendResource("pearl", 2));
    shop.OnBuyConfirmed();
    EXPECT_EQ(Pearls(), 1);
    EXPECT_TRUE(Purchases().empty());
}

TEST_F(ShopDialogTest, OneSkinOfAGroupIsActiveAndTheTargetShowsIt)
{
    profile->m_SaveLocation.AddResources("pearl:10");
    shop.ApplyPurchases();
    EXPECT_EQ(TargetLook(), 2);

    Buy(1);
    shop.ApplyPurchases();
    EXPECT_EQ(TargetLook(), 3);
    ASSERT_NE(Find("target")->maskSprite, nullptr);
    EXPECT_FLOAT_EQ(Find("target")->maskSprite->GetRegionWidth(), 30.0f);

    // Buying the second switches the first off.
    Buy(2);
    EXPECT_EQ(Purchases(), (std::map<std::string, int32_t>{{"1", 0}, {"2", 1}}));
    shop.ApplyPurchases();
    EXPECT_EQ(TargetLook(), 1);
    EXPECT_EQ(Pearls(), 5);

    // A bought skin is switched back on for free; a click on the active one switches the
    // group off and the target shows its own look and mask again.
    Click(1);
    EXPECT_EQ(Purchases(), (std::map<std::string, int32_t>{{"1", 1}, {"2", 0}}));
    Click(1);
    EXPECT_EQ(Purchases(), (std::map<std::string, int32_t>{{"1", 0}, {"2", 0}}));
    shop.ApplyPurchases();
    EXPECT_EQ(TargetLook(), 2);
    ASSERT_NE(Find("target")->maskSprite, nullptr);
    EXPECT_FLOAT_EQ(Find("target")->maskSprite->GetRegionWidth(), 60.0f);
    EXPECT_EQ(Pearls(), 5);
}

TEST_F(ShopDialogTest, OpenablesShowWhileActiveAndHideUnderAMiniWindow)
{
    profile->m_SaveLocation.AddResources("pearl:1|amber:1");
    shop.ApplyPurchases();
    EXPECT_FALSE(Find("lantern")->IsVisible());
    EXPECT_TRUE(Find("flag")->IsVisible()); // never bought: as the layout made it

    Buy(3);
    Buy(4); // the same group: the lantern goes inactive
    shop.ApplyPurchases();
    EXPECT_FALSE(Find("lantern")->IsVisible());
    EXPECT_TRUE(Find("flag")->IsVisible());

    shop.ShowActiveOpenables(true);
    EXPECT_FALSE(Find("flag")->IsVisible());
    EXPECT_FALSE(Find("lantern")->IsVisible());
    shop.ShowActiveOpenables(false);
    EXPECT_TRUE(Find("flag")->IsVisible());
    EXPECT_FALSE(Find("lantern")->IsVisible()); // bought but inactive stays hidden
}

} // namespace shop_dialog_test

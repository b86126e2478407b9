// The laboratory: prices against the money of the object that would be bought, dependencies
// that put objects on offer, artefacts bought again into the inventory, and files that are
// missing or broken.
#include "MenuShopFixture.h"

#include "hud/inventory/CMultiElement.h"
#include "journal/dialogs/CLaboratoryDialog.h"

#include <vector>

namespace laboratory_dialog_test {

namespace
{
// The extra text lands after the money inside the object element, so a test can add a dependency
// list or the artefact flag without another helper. The price is written as given, negative ones
// included.
std::string Object(const char* name, int price, const std::string& extra = "")
{
    return std::string("<object><name>") + name + "</name><icon_spt>spt_a</icon_spt><element_spt>spt_a</element_spt>"
           "<position x=\"300\" y=\"200\"/><money>" + std::to_string(price) + "</money>" + extra + "</object>";
}
// The count goes into the size attribute and is not derived from the objects text, so the caller
// keeps the two in step: two Object() calls need a count of 2.
std::string File(const std::string& objects, int count)
{
    return "<laboratory><Resources></Resources><Objects_Descs size=\"" + std::to_string(count) + "\">" + objects +
           "</Objects_Descs></laboratory>";
}
} // namespace

class LaboratoryTest : public MenuShopTest
{
protected:
    // Money and purchases belong in the profile before this call, because opening builds the offer
    // from them. The helper is void so that it can use the ASSERT macros, which return from it on
    // failure.
    void Open(const std::string& file)
    {
        LoadScreen(2, Dialog("CLaboratoryDialog", "laboratory_dialog",
                             Layout("lab", Ctrl("MultiElement", "shoping", 1, 100, 600, 600, 100,
                                                "<selectable>1</selectable>") +
                                               Button("button_buy", 2, 800, 650) +
                                               Ctrl("Text", "money_text", 3, 800, 50, 100, 30) +
                                               Ctrl("Text", "money_need_text", 4, 800, 90, 100, 30))));
        lab = Find<CLaboratoryDialog>(2, "laboratory_dialog");
        ASSERT_NE(lab, nullptr);
        list = dynamic_cast<CMultiElement*>(lab->FindChild("shoping"));
        ASSERT_NE(list, nullptr);
        // The result is not checked here, so broken files can take the same path as good ones.
        lab->LoadLaboratoryText(file.data(), file.size(), "test.xml");
        lab->OpenDialog();
        Frames(2);
    }
    // Names come in list order, so the comparisons in the tests also fix the order of the offer.
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < list->GetElementCount(); ++i)
            names.push_back(list->GetElementName(i));
        return names;
    }
    // Selects the offered object and presses buy through the button's click event.
    bool Buy(const std::string& name)
    {
        // The selection is written straight into the list. The frame after it lets the dialog
        // react before the button's enabled state is read.
        list->selectedIndex = list->FindElementIndex(name);
        Frames(1);
        CBaseGui* buy = lab->FindChild("button_buy");
        if (!buy || !buy->IsEnabled())
            return false;
        // The event carries the button's address as its parameter, so no mouse position is
        // involved. The true returned below says only that the click was sent; the tests check
        // money and purchases for the outcome.
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, 1, reinterpret_cast<uintptr_t>(buy));
        Frames(1);
        return true;
    }
    TSaveLocation& Save() { return Ann()->m_SaveLocation; }

    CLaboratoryDialog* lab = nullptr;
    CMultiElement* list = nullptr;
};

TEST_F(LaboratoryTest, MoneyAtLeastThePriceBuys)
{
    struct Case
    {
        int money;
        bool bought;
        int moneyAfter;
    } cases[] = {{49, false, 49}, {50, true, 0}, {51, true, 1}, {0, false, 0}};
    for (const Case& c : cases)
    {
        // The profile outlives each case. Without the reset, the flask bought with 50 would still
        // count as purchased when the case with 51 opens.
        Save().m_Money = c.money;
        Save().m_ShopPurchases.clear();
        Open(File(Object("flask", 50), 1));
        EXPECT_EQ(Buy("flask"), c.bought) << c.money;
        EXPECT_EQ(Save().m_Money, c.moneyAfter) << c.money;
        EXPECT_EQ(Save().m_ShopPurchases.count("flask"), c.bought ? 1u : 0u) << c.money;
        // The needed sum appears only when the money falls short: 49 against a price of 50 shows
        // "50", while 50 or 51 leaves the text empty.
        EXPECT_EQ(lab->FindChild("money_need_text")->GetText(), c.bought ? L"" : L"50") << c.money;
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(LaboratoryTest, TheObjectBoughtIsTheOneWhosePriceIsTested)
{
    // Two objects of one name: the first is offered and priced; a cheaper second one must not
    // let the dear one through.
    Save().m_Money = 40;
    // The 40 lies between the two prices, so testing the second flask's 10 would let the purchase
    // through, and testing the first one's 100 refuses it.
    Open(File(Object("flask", 100) + Object("flask", 10), 2));
    EXPECT_EQ(Offered(), std::vector<std::string>{"flask"});
    EXPECT_FALSE(Buy("flask"));
    EXPECT_EQ(Save().m_Money, 40);
    EXPECT_TRUE(Save().m_ShopPurchases.empty());
    EXPECT_EQ(lab->FindChild("money_need_text")->GetText(), L"100");
}

TEST_F(LaboratoryTest, BuyingAnObjectOffersWhatDependsOnIt)
{
    Save().m_Money = 100;
    // The burner waits for the flask. The still waits for a retort that this file does not
    // contain, so it stays off the list throughout.
    Open(File(Object("flask", 30) + Object("burner", 30, "<dependes_objects size=\"1\"><action>flask</action>"
                                                          "</dependes_objects>") +
                  Object("still", 30, "<dependes_objects size=\"1\"><action>retort</action></dependes_objects>"),
              3));
    EXPECT_EQ(Offered(), std::vector<std::string>{"flask"});
    ASSERT_TRUE(Buy("flask"));
    EXPECT_EQ(Offered(), std::vector<std::string>{"burner"});
    // One frame after the purchase the flask may still be on its way to its place, so either state
    // is accepted.
    EXPECT_TRUE(lab->objects[0].placed || lab->objects[0].flying);
    // The money text follows the profile.
    EXPECT_EQ(lab->FindChild("money_text")->GetText(), L"70");
    // Opening again rebuilds from the profile: the flask stays placed.
    lab->CloseNow(0);
    Frames(1);
    lab->OpenDialog();
    Frames(1);
    EXPECT_EQ(Offered(), std::vector<std::string>{"burner"});
    EXPECT_TRUE(lab->objects[0].placed);
}

TEST_F(LaboratoryTest, AnArtefactGoesToTheInventoryAndStaysOnOffer)
{
    Save().m_Money = 100;
    Open(File(Object("elixir", 20, "<artefact>1</artefact>"), 1));
    // The second purchase can succeed only if the elixir is still listed after the first. The
    // money goes 100, 80, 60.
    ASSERT_TRUE(Buy("elixir"));
    ASSERT_TRUE(Buy("elixir"));
    EXPECT_EQ(Save().m_Money, 60);
    EXPECT_EQ(Save().m_ShopPurchases["elixir"], 2);
    // Both purchases share one inventory item with a count of 2.
    TInventoryItem* item = Save().GetInventory(Save().m_CurrentPlayer).m_Items.FindItem("elixir");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->count, 2);
    EXPECT_EQ(Offered(), std::vector<std::string>{"elixir"});
    EXPECT_FALSE(lab->objects[0].placed);
}

TEST_F(LaboratoryTest, MissingOrBrokenFilesLeaveAnEmptyLaboratory)
{
    // With this much money, a disabled buy button cannot be put down to a price.
    Save().m_Money = 1000;
    const std::string broken[] = {"", "<laboratory><Objects_Descs size=\"1\"><object>", "not xml at all"};
    for (const std::string& file : broken)
    {
        Open(file);
        EXPECT_TRUE(Offered().empty());
        EXPECT_FALSE(lab->FindChild("button_buy")->IsEnabled());
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
    // This dialog belongs to no screen, which shows that reading from a path reports failure and
    // logs it without any controls present.
    CLaboratoryDialog alone;
    EXPECT_FALSE(alone.LoadLaboratory(sandbox.folder.File("absent.xml")));
    EXPECT_NE(sandbox.Log().find("Laboratory: cannot read"), std::string::npos);
    EXPECT_EQ(Save().m_Money, 1000);
}

TEST_F(LaboratoryTest, ANegativePriceIsDroppedAndGivesNoMoney)
{
    // If the price of -500 were accepted, buying the gift would raise the money from 10 to 510.
    Save().m_Money = 10;
    Open(File(Object("gift", -500) + Object("flask", 5), 2));
    EXPECT_EQ(Offered(), std::vector<std::string>{"flask"});
    EXPECT_EQ(lab->FindItem("gift"), nullptr);
    EXPECT_NE(sandbox.Log().find("dropped (no name or a negative price)"), std::string::npos);
    EXPECT_EQ(Save().m_Money, 10);
}

} // namespace laboratory_dialog_test

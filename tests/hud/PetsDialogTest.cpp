// The pets dialog on a small screen: the stored state of each pet at opening (4 and 5 open as
// 3), buying with exactly enough and with one too few of the resource, the states written back
// only into existing records of an opened dialog, the inventory row placed once at the dialog's
// position, and data files that are missing, broken or hold bad prices.
#include "app/UpperControlClasses.h"
#include "hud/pets/CBuyPetsDialog.h"
#include "hud/pets/CPetsDialog.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "shell/CEventDispatcher.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace pets_dialog_test {

namespace
{
// Six states so that every fixed index exists; state 1 sits in the inventory row.
std::string Pet(const char* name, int cost)
{
    // All six states share one sprite and one position, so only the index tells them apart. Index
    // 1 alone gets the INVENTORY type, and the other five states carry no type.
    std::string states;
    for (int i = 0; i < 6; ++i)
        states += std::string("<State>") + (i == 1 ? "<type>INVENTORY</type>" : "") +
                  "<sprite>spt_pet</sprite><position x=\"300\" y=\"200\"/></State>";
    return std::string("<Object><name>") + name + "</name><buy_resource count=\"" + std::to_string(cost) +
           "\">shells</buy_resource><States>" + states + "</States></Object>";
}

// Each test sets its resource counts first, then calls Load to build the screen from files written
// into the sandbox, and then drives the dialog directly. The GUI manager and the modal list are
// globals, so whatever a test leaves in them must be undone in TearDown.
class PetsDialogTest : public ::testing::Test
{
protected:
    // The sandbox is entered first because the profile pointer is taken from it, and the driver
    // must exist before its engine can be given the device. The control classes are installed
    // before any test loads a layout that names them by class_name.
    void SetUp() override
    {
        sandbox.Enter("achpets_pets");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        profile = sandbox.ann;
    }
    // Teardown runs backwards: the screen goes while the control classes, driver and sandbox are
    // still there, and the sandbox is left last because the profile and the written files belong
    // to it.
    void TearDown() override
    {
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        UninstallUpperControlClasses();
        driver.reset();
        sandbox.Leave();
    }
    // Screen 2 with the buy dialog, the no-resource dialog and the pets dialog at (100, 100)
    // whose "Inventory" child sits at (20, 30).
    CPetsDialog* Load(const std::string& pets, const std::string& extra = "")
    {
        // The files are written from the inside out, because each later file embeds the path that
        // Write returned for an earlier one: sprites, pet data, inner layouts, then the screen.
        const std::string res = sandbox.folder.Write(
            "pets.res", "Texture \"tex_pet\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                        "Sprite \"spt_pet\" { texture = \"tex_pet\" rect = 0, 0, 64, 64 }\n");
        // The row is 200 wide and 64 high with a step of 70 between pictures. The sprite is 64
        // wide, so neighbouring pictures leave a gap of 6 between them.
        const std::string data = sandbox.folder.Write(
            "pets.xml", "<Objects><resources>" + res +
                            "</resources><inventory_rect x=\"5\" y=\"6\" w=\"200\" h=\"64\"/>"
                            "<offset_pictures>70</offset_pictures>" +
                            extra + pets + "</Objects>");
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                                 sandbox.folder.Write("none.res", "; nothing\n") + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        // This inner layout serves both the buy dialog and the no-resource dialog.
        const std::string buyInner = sandbox.folder.Write(
            "buy.xml", head + "<ctrls><ctrl><type>Button</type><name>Button_Buy</name><id>1</id><pos x=\"0\" y=\"0\"/>"
                              "<size x=\"50\" y=\"20\"/></ctrl></ctrls></gui>\n");
        const std::string petsInner = sandbox.folder.Write(
            "petsinner.xml", head + "<ctrls><ctrl><type>BackGround</type><name>Inventory</name><id>1</id>"
                                    "<pos x=\"20\" y=\"30\"/><size x=\"10\" y=\"10\"/></ctrl></ctrls></gui>\n");
        // Every dialog starts hidden and disabled at (100, 100), so a test that later finds one
        // visible knows that the code under test opened it.
        auto dialog = [](const char* cls, const char* name, const std::string& inner, const std::string& params) {
            return std::string("<ctrl><class_name>") + cls + "</class_name><type>Dialog</type><name>" + name +
                   "</name><pos x=\"100\" y=\"100\"/><size x=\"400\" y=\"300\"/><visible>0</visible><enable>0</enable>"
                   "<ext_path>" +
                   inner + "</ext_path>" + params + "</ctrl>";
        };
        const std::string layout = sandbox.folder.Write(
            "screen.xml", head + "<ctrls>" + dialog("CBuyPetsDialog", "buy_pet", buyInner, "") +
                              dialog("CXDialog", "no_money", buyInner, "") +
                              dialog("CPetsDialog", "PetsDialog", petsInner,
                                     "<data_file>" + data +
                                         "</data_file><dlg_buy_pet>buy_pet</dlg_buy_pet>"
                                         "<dlg_no_resource>no_money</dlg_no_resource>") +
                              "</ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        // A failed load is recorded here without stopping, since a fatal assertion cannot be used
        // in a function that returns a value. Callers therefore assert that the returned pointer
        // is not null, which also covers a control of another class.
        EXPECT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        return dynamic_cast<CPetsDialog*>(g_GuiManager.FindControl(2, "PetsDialog"));
    }
    CXDialog* Dialog(const char* name) { return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(2, name)); }
    void SetCount(const std::string& resource, int count)
    {
        // Adding a count of 0 makes sure there is a record for FindResource to return. The count
        // is then overwritten, not summed, so a repeated call sets an exact value.
        profile->m_SaveLocation.AddResources(resource + ":0");
        profile->m_SaveLocation.FindResource(resource)->m_Count = count;
    }

    ProfileSandbox sandbox;
    // Declared before the driver, so it is destroyed after the driver whose engine was given its
    // address.
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    // Borrowed from the sandbox and never deleted here.
    CProfile* profile = nullptr;
};

TEST_F(PetsDialogTest, StoredStatesOpenWithReactionsAsActiveAndInvalidOnesUnchanged)
{
    struct Case
    {
        int stored; // -1: no record
        unsigned opened;
    };
    // With six states the valid indexes are 0 to 5, so 6 is the first one out of range and opens
    // as 0, just as 1000 and a missing record do.
    const Case cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 0}, {1000, 0}};
    std::string pets;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        pets += Pet(("pet" + std::to_string(i)).c_str(), 1);
        // The pet's own name is the resource name that holds its state. Skipping -1 leaves that
        // pet without a record, which differs from a stored 0.
        if (cases[i].stored >= 0)
            SetCount("pet" + std::to_string(i), cases[i].stored);
    }
    CPetsDialog* dialog = Load(pets);
    ASSERT_NE(dialog, nullptr);
    // This must stop the test on a mismatch, because the loop below indexes the pets by case
    // number.
    ASSERT_EQ(dialog->pets.size(), std::size(cases));
    dialog->OpenDialog();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(dialog->pets[i]->currentState, cases[i].opened);
    }
}

TEST_F(PetsDialogTest, ExactMoneyBuysAndOneShortSpendsNothing)
{
    struct Case
    {
        int shells;
        bool bought;
    };
    // The price is 5 in each round: 5 shells leave 0 and buy, while 4 and 0 shells stay as they
    // are.
    for (const Case c : {Case{5, true}, Case{4, false}, Case{0, false}})
    {
        SCOPED_TRACE(c.shells);
        // Both counts are set again each round, since a purchase leaves 0 shells and the closing
        // stores state 2 for the crab.
        SetCount("shells", c.shells);
        SetCount("crab", 1);
        CPetsDialog* dialog = Load(Pet("crab", 5));
        ASSERT_NE(dialog, nullptr);
        dialog->OpenDialog();
        TPetObject* crab = dialog->FindPet("crab");
        ASSERT_NE(crab, nullptr);
        ASSERT_EQ(crab->currentState, 1u);
        // The offered pet's click opens the buy dialog with the price.
        crab->OnClick();
        CXDialog* buy = Dialog("buy_pet");
        ASSERT_NE(buy, nullptr);
        EXPECT_TRUE(buy->IsVisible());
        // The pet is assigned and the confirmation called directly, so no button press is needed
        // to reach the purchase step.
        dialog->clickedPet = crab;
        dialog->OnBuyConfirmed();
        EXPECT_EQ(profile->m_SaveLocation.GetResourceCount("shells"), c.bought ? 0 : c.shells);
        EXPECT_EQ(crab->currentState, c.bought ? 2u : 1u);
        // A refusal leaves the buy dialog unclosed and opens the no-resource dialog, so both are
        // open at the end of such a round.
        EXPECT_EQ(buy->state == CXDialog::kClosed, c.bought);
        EXPECT_EQ(Dialog("no_money")->state != CXDialog::kClosed, !c.bought);
        // Closing writes the index into the pet's record.
        dialog->CloseNow(0);
        EXPECT_EQ(profile->m_SaveLocation.GetResourceCount("crab"), c.bought ? 2 : 1);
        // The next round loads screen 2 afresh and looks up every pointer again. The modal list is
        // emptied too, because a refused round ends with dialogs still open.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
    }
}

TEST_F(PetsDialogTest, ClosingWritesOnlyExistingRecordsOfAnOpenedDialog)
{
    // Only the crab gets a record; the gull has none, which the last check relies on.
    SetCount("crab", 3);
    CPetsDialog* dialog = Load(Pet("crab", 1) + Pet("gull", 1));
    ASSERT_NE(dialog, nullptr);
    // Never opened: the pets stand at 0, which must not overwrite the record.
    dialog->CloseNow(1);
    EXPECT_EQ(profile->m_SaveLocation.GetResourceCount("crab"), 3);
    dialog->OpenDialog();
    // State 4 is written back as 4, although a stored 4 would open as 3 the next time.
    dialog->FindPet("crab")->SetState(4);
    dialog->FindPet("gull")->SetState(2);
    dialog->CloseNow(1);
    EXPECT_EQ(profile->m_SaveLocation.GetResourceCount("crab"), 4);
    EXPECT_EQ(profile->m_SaveLocation.FindResource("gull"), nullptr);
}

TEST_F(PetsDialogTest, InventoryRowCountsTheDialogPositionOnce)
{
    // A stored 1 opens both pets in their INVENTORY state, which puts them in the row in file
    // order.
    SetCount("crab", 1);
    SetCount("gull", 1);
    CPetsDialog* dialog = Load(Pet("crab", 1) + Pet("gull", 1));
    ASSERT_NE(dialog, nullptr);
    dialog->OpenDialog();
    // Dialog (100, 100) + "Inventory" (20, 30) + the rectangle's (5, 6).
    EXPECT_FLOAT_EQ(dialog->originX, 125.0f);
    // Adding the dialog's position twice would give 236 here instead of 136.
    EXPECT_FLOAT_EQ(dialog->originY, 136.0f);
    dialog->UpdateInput(0.0f);
    // The pictures stand at the origin, one picture step apart, where the mouse finds them.
    EXPECT_EQ(dialog->FindPetUnderMouse(125.0f + 10.0f, 136.0f + 10.0f), dialog->FindPet("crab"));
    // The second picture starts at 125 + 70 = 195 and ends at 259, so the tested x of 205 lies
    // inside it.
    EXPECT_EQ(dialog->FindPetUnderMouse(125.0f + 70.0f + 10.0f, 136.0f + 10.0f), dialog->FindPet("gull"));
    // Outside the row's rectangle nothing is found, even over a picture.
    EXPECT_EQ(dialog->FindPetUnderMouse(125.0f + 10.0f, 136.0f + 64.0f + 1.0f), nullptr);
    // A pet in the scene is found on its picture (dialog + state position), not past its edge
    // where the texture goes on.
    TPetObject* crab = dialog->FindPet("crab");
    // State 3 has no INVENTORY type, so the crab leaves the row and stands at (100 + 300, 100 +
    // 200) = (400, 300).
    crab->SetState(3);
    EXPECT_EQ(dialog->FindPetUnderMouse(400.0f + 10.0f, 300.0f + 10.0f), crab);
    // The picture is 64 high and ends at 364, so y = 370 is just below it.
    EXPECT_EQ(dialog->FindPetUnderMouse(400.0f + 10.0f, 300.0f + 70.0f), nullptr);
}

TEST_F(PetsDialogTest, BadDataFilesLeaveTheDialogWithoutWhatIsBad)
{
    // One dialog takes all the texts in turn, so a case that expects no pets after one that loaded
    // "b" also shows that a new load drops the earlier pets.
    CPetsDialog dialog;
    EXPECT_FALSE(dialog.LoadPets(sandbox.folder.File("missing.xml")));
    EXPECT_TRUE(dialog.pets.empty());
    struct Case
    {
        const char* text;
        bool loads;
        std::vector<std::string> pets;
        const char* logged;
    };
    // Unreadable text or a wrong root fails the whole load. A bad price drops only its own pet and
    // the load still succeeds, so "b" survives beside "a". The count 99999999999 does not fit in a
    // 32-bit int, and a pet with no price element at all is kept.
    const Case cases[] = {
        {"<Objects><Object><name>a</name>", false, {}, "cannot be read"},
        {"<Pets><Object><name>a</name></Object></Pets>", false, {}, "no root"},
        {"<Objects><Object><name>a</name><buy_resource count=\"abc\">s</buy_resource></Object>"
         "<Object><name>b</name><buy_resource count=\"2\">s</buy_resource></Object></Objects>",
         true, {"b"}, "not a whole number"},
        {"<Objects><Object><name>a</name><buy_resource count=\"-3\">s</buy_resource></Object></Objects>", true, {},
         "no valid price"},
        {"<Objects><Object><name>a</name><buy_resource count=\"99999999999\">s</buy_resource></Object></Objects>",
         true, {}, "no valid price"},
        {"<Objects><Pet/><Object><name>a</name></Object></Objects>", true, {"a"}, "unknown element"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(dialog.LoadPetsFromText(c.text, std::strlen(c.text), "test"), c.loads);
        std::vector<std::string> names;
        for (auto& pet : dialog.pets)
            names.push_back(pet->name);
        // Comparing whole lists checks the order and number of the pets as well as their names.
        EXPECT_EQ(names, c.pets);
        EXPECT_NE(sandbox.Log().find(c.logged), std::string::npos);
    }
}

} // namespace

} // namespace pets_dialog_test

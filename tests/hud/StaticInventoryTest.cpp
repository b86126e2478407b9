// The fixed-slot inventory on descriptions made in the test: empty slots with the back pictures
// of the objects that belong there, a bad slot count, parts that fill a slot and are replaced by
// the complete object (and a slot whose parts name no complete object), the fill gauge and the
// pick test by need and uses, and objects whose slot is not in the row.
#include "HudFixture.h"

#include "data/TGameParams.h"
#include "games/CBaseGame.h"
#include "hud/inventory/CStaticInventory.h"
#include "scenes/CWorldObject.h"
#include "scenes/TObjectField.h"

namespace static_inventory_test {

namespace
{
// The smallest object a field can hold: it draws nothing and is never hit, because these tests
// only need its description and its place in the field.
class Square final : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

class StaticInventoryTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // The whole parameter block is copied because it is a global shared with other tests;
        // TearDown writes the copy back whatever a test has changed in it.
        savedParams = g_GameParams;
        g_GameParams.inventory_type = 2;
        // This is the address of an int and not a built game. Code run by these tests may compare
        // the pointer or hand it on, but nothing may call through it.
        g_MainGame = reinterpret_cast<CBaseGame*>(&gameTag);
    }
    void TearDown() override
    {
        // The teardown runs the set-up backwards: fields made by the test go first, then the base
        // fixture, and the parameters come back last, so the base teardown still runs with
        // inventory type 2.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        HudTest::TearDown();
        g_GameParams = savedParams;
    }
    // The count travels as text so that a test can hand in numbers out of range, and it is set
    // before MakeRow so that the row starts with it. The default gives slots 0 to 2.
    void Make(CStaticInventory& inventory, const char* slots = "3")
    {
        inventory.SetParam("reserve_elements", slots);
        MakeRow(inventory);
    }
    // A scene object of the running game whose description belongs to a slot.
    void PlaceOwner(const std::string& name, int slot, const std::string& back)
    {
        // The field is made by the first call and shared by later ones, so owners stand in it in
        // the order they were placed. Tests that place nothing have no field at all.
        if (!field)
        {
            TRECT rect;
            rect.right = 1024;
            rect.bottom = 768;
            field = g_WorldObjectRegistry.AddField(rect, g_MainGame);
        }
        THidingObjectDesc& desc = AddDesc(name, [&](THidingObjectDesc& d) {
            d.inventory_slot = slot;
            d.sprite_icon_back = back;
        });
        // The test never deletes the object: it is handed to the field, and TearDown releases the
        // fields.
        auto* object = new Square();
        object->desc = &desc;
        object->Init(&desc);
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
    }
    // Three parts of slot 1 that need all three; `complete` is what they make.
    void AddGearParts(const std::string& complete)
    {
        // Each part carries the same slot, the same needed number and the same result name, so the
        // order in which parts arrive does not change what the set makes.
        for (const char* part : {"gear_a", "gear_b", "gear_c"})
            AddDesc(part, [&](THidingObjectDesc& d) {
                d.inventory_slot = 1;
                d.inventory_max_parts = 3;
                d.complete_inv_obj = complete;
            });
        // The whole object is described even when `complete` is empty. Parts that stay in the
        // inventory then do so because of the empty name, not because the result has no
        // description.
        AddDesc("gear", [](THidingObjectDesc& d) { d.inventory_slot = 1; });
    }

    TGameParams savedParams;
    int gameTag = 0;
    // Null until PlaceOwner is first called.
    TObjectField* field = nullptr;
};

TEST_F(StaticInventoryTest, EmptySlotsShowTheBackPicturesOfTheirObjects)
{
    PlaceOwner("lamp", 0, "spt_b");
    PlaceOwner("vase", 2, "spt_c");
    PlaceOwner("bowl", 2, "spt_a"); // a later object of the same slot does not decide
    CStaticInventory inventory;
    Make(inventory);
    ASSERT_EQ(inventory.GetElements().size(), 3u);
    // The sprites are compared by address. Slot 1 has no owner among the three objects above, so
    // no back picture is expected there.
    CSprite* const expected[3] = {g_WorldObjectRegistry.FindSprite("spt_b"), nullptr,
                                  g_WorldObjectRegistry.FindSprite("spt_c")};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const CMultiElement::TElement& slot = inventory.GetElements()[static_cast<size_t>(i)];
        EXPECT_EQ(slot.backSprite, expected[i]);
        EXPECT_TRUE(slot.name.empty());
        EXPECT_TRUE(slot.icons.empty());
        EXPECT_FALSE(slot.appendsIcons);
    }
    // An object fills its own slot and leaves the others empty.
    Inventory().AddItem("vase", -1, 1, 0, -1);
    // The tests call RefreshState after changing the inventory and before reading the row; what
    // the row shows in between is not checked.
    inventory.RefreshState();
    ASSERT_EQ(inventory.GetElements().size(), 3u);
    EXPECT_EQ(inventory.GetElementName(2), "vase");
    EXPECT_TRUE(inventory.GetElementName(0).empty());
    // The vase is the only item held, yet its place is that of slot 2: the row does not move items
    // together to fill gaps.
    EXPECT_EQ(inventory.GetElementPosition("vase", true), inventory.GetSlotPosition(2, true));
}

TEST_F(StaticInventoryTest, ABadSlotCountIsClampedAndLogged)
{
    struct Case
    {
        const char* text;
        int slots;
        bool logged;
    };
    // Zero is a valid count and passes silently. Below the range -2 becomes 0, and above it 100000
    // becomes kMaxSlots; both of these leave a log line.
    const Case cases[] = {{"0", 0, false}, {"5", 5, false}, {"-2", 0, true}, {"100000", CStaticInventory::kMaxSlots, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CStaticInventory inventory;
        Make(inventory, c.text);
        EXPECT_EQ(inventory.GetReserveCount(), c.slots);
        EXPECT_EQ(inventory.GetElements().size(), static_cast<size_t>(c.slots));
        // The line is searched with the number as it was written, not as it was clamped. The match
        // is by prefix, so a silent case such as "1" listed after "100000" could match that case's
        // line.
        const bool logged = EngineLogText().find(std::string("\"reserve_elements\" ") + c.text) != std::string::npos;
        EXPECT_EQ(logged, c.logged) << EngineLogText();
    }
}

TEST_F(StaticInventoryTest, PartsFillTheirSlotUntilTheCompleteObjectReplacesThem)
{
    AddGearParts("gear");
    CStaticInventory inventory;
    Make(inventory);
    Inventory().AddItem("gear_a", -1, 1, 0, -1);
    Inventory().AddItem("gear_b", -1, 1, 0, -1);
    inventory.RefreshState();
    ASSERT_EQ(inventory.GetElements().size(), 3u);
    // The reference is used only up to the next RefreshState. After it the test asks for the
    // elements again, since a refresh may rebuild them.
    const CMultiElement::TElement& slot = inventory.GetElements()[1];
    EXPECT_EQ(slot.name, "gear_a");
    ASSERT_EQ(slot.icons.size(), 2u) << "the second part adds its icon to the slot";
    // The counter sits on the icon added last: two parts held out of an inventory_max_parts of 3
    // give "2/3".
    EXPECT_EQ(slot.icons[1].text, L"2/3");
    EXPECT_FALSE(inventory.CanPickElement(1)) << "a part is never picked";

    // The third part completes the set, and the swap is expected after the refresh that follows.
    Inventory().AddItem("gear_c", -1, 1, 0, -1);
    inventory.RefreshState();
    // CountOf gives -1 for an object that is no longer held, so the parts must be gone entirely
    // and not merely be down to zero.
    EXPECT_EQ(CountOf("gear_a"), -1);
    EXPECT_EQ(CountOf("gear_b"), -1);
    EXPECT_EQ(CountOf("gear_c"), -1);
    EXPECT_EQ(CountOf("gear"), 1);
    EXPECT_EQ(inventory.GetElementName(1), "gear");
    EXPECT_EQ(inventory.GetElements()[1].icons.size(), 1u);
    EXPECT_TRUE(inventory.CanPickElement(1)) << "the whole object is picked";
}

TEST_F(StaticInventoryTest, PartsWithoutACompleteObjectStayInTheInventory)
{
    AddGearParts("");
    CStaticInventory inventory;
    Make(inventory);
    for (const char* part : {"gear_a", "gear_b", "gear_c"})
        Inventory().AddItem(part, -1, 1, 0, -1);
    // All three parts are present here, so the set is complete; only the missing result name keeps
    // the swap from happening.
    inventory.RefreshState();
    for (const char* part : {"gear_a", "gear_b", "gear_c"})
        EXPECT_EQ(CountOf(part), 1) << part;
    EXPECT_EQ(inventory.GetElements()[1].icons.size(), 3u);
    EXPECT_NE(EngineLogText().find("names no \"complete_inv_obj\"; parts kept"), std::string::npos) << EngineLogText();
}

TEST_F(StaticInventoryTest, TheGaugeAndThePickFollowTheNeededCountAndTheUsesLeft)
{
    struct Case
    {
        int need;
        int count;
        int usesLeft;
        float fill;
        bool pickable;
    };
    // The fill is the held count as a percentage of the need, kept at 100 at most: 2 of 4 gives
    // 50, and 5 of 2 would be 250 but reads 100. A need of zero or less counts as full. An object
    // can be picked when it is full or has a use left.
    const Case cases[] = {
        {4, 2, 0, 50.0f, false}, // half full, no uses left
        {4, 2, 1, 50.0f, true},  // half full but a use left
        {4, 4, 0, 100.0f, true}, {0, 1, 0, 100.0f, true}, // needing nothing: always full
        {2, 5, 0, 100.0f, true}, // more than needed draws full, not beyond
        {-3, 1, 0, 100.0f, true}, // a negative need reads as none
    };
    THidingObjectDesc& desc = AddDesc("oil", [](THidingObjectDesc& d) { d.inventory_slot = 0; });
    CStaticInventory inventory;
    Make(inventory);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.need) + " " + std::to_string(c.count) + " " + std::to_string(c.usesLeft));
        // `desc` refers to the registered description itself, so one row serves every case and
        // only the need changes.
        desc.inventory_need_cnt = c.need;
        // The old entry is removed first, otherwise the counts of successive cases could add up.
        Inventory().items.clear();
        Inventory().AddItem("oil", -1, c.count, 0, -1);
        Inventory().FindItem("oil")->extraCount = c.usesLeft;
        inventory.RefreshState();
        ASSERT_EQ(inventory.GetElementName(0), "oil");
        EXPECT_FLOAT_EQ(inventory.GetElementFill(0), c.fill);
        EXPECT_EQ(inventory.CanPickElement(0), c.pickable);
    }
    // The row has slots 0 to 2. Indexes just outside it on either side must give an empty gauge,
    // and 3 must give no pick, instead of reading past the elements.
    EXPECT_EQ(inventory.GetElementFill(-1), 0.0f);
    EXPECT_EQ(inventory.GetElementFill(3), 0.0f);
    EXPECT_FALSE(inventory.CanPickElement(3));
}

TEST_F(StaticInventoryTest, AnObjectOfASlotOutsideTheRowIsNotShownAndKept)
{
    // Three ways to have no slot: 7 lies past the last slot of the row, -1 lies below the first,
    // and "undescribed" has no description to name one.
    AddDesc("mast", [](THidingObjectDesc& d) { d.inventory_slot = 7; });
    AddDesc("ghost", [](THidingObjectDesc& d) { d.inventory_slot = -1; });
    CStaticInventory inventory;
    Make(inventory);
    Inventory().AddItem("mast", -1, 1, 0, -1);
    Inventory().AddItem("ghost", -1, 1, 0, -1);
    Inventory().AddItem("undescribed", -1, 1, 0, -1);
    inventory.RefreshState();
    ASSERT_EQ(inventory.GetElements().size(), 3u);
    for (const CMultiElement::TElement& slot : inventory.GetElements())
        EXPECT_TRUE(slot.name.empty());
    // Having no slot affects only the display; the items must still be held, or the player would
    // lose them.
    EXPECT_EQ(CountOf("mast"), 1);
    EXPECT_EQ(CountOf("ghost"), 1);
    EXPECT_EQ(CountOf("undescribed"), 1);
}
} // namespace

} // namespace static_inventory_test

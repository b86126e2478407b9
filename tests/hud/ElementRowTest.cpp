// The element row and the inventory panel on descriptions and icons made in the test: the
// counter texts and parts, adding, updating and removing by name with reserved slots, the
// combination's fade-out taking one unit of each item, the held element's drop (GUI event 23)
// and return (game event 4), a press dragged off an element, and scrolling.
#include "HudFixture.h"

#include "hud/inventory/CInventory.h"

#include <algorithm>
#include <vector>

namespace element_row_test {

namespace
{
int g_Drops = 0;
int g_Backs = 0;
std::vector<std::string> g_Gone;

void CountDrop(uintptr_t, void*)
{
    ++g_Drops;
}

void CountBack(uintptr_t, void*)
{
    ++g_Backs;
}

void NoteGone(uintptr_t, void*)
{
    const char* name = g_EventDispatcher.GetArgument(0);
    g_Gone.push_back(name ? name : "");
}

class ElementRowTest : public HudTest
{
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        g_Drops = g_Backs = 0;
        g_Gone.clear();
    }
    std::vector<std::string> Names(const CMultiElement& row) const
    {
        std::vector<std::string> names;
        for (const CMultiElement::TElement& element : row.GetElements())
            names.push_back(element.name);
        return names;
    }
};

TEST_F(ElementRowTest, CountersShowStacksAndPartsAndNeverGoBelowZero)
{
    struct Case
    {
        int maxParts;
        int count;
        int inFlight;
        const wchar_t* text;
        bool pickable;
    };
    const Case cases[] = {
        {0, 1, 0, L"", true},      {0, 5, 0, L"x5", true},    {3, 2, 0, L"2/3", false},
        {3, 3, 0, L"3/3", true},   {3, 4, 0, L"", true},      {3, 3, 1, L"2/3", false},
        {3, 1, 4, L"0/3", false}, // more in flight than recorded: nothing shows below zero
    };
    THidingObjectDesc& desc = AddDesc("rope");
    CMultiElement row;
    MakeRow(row);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.maxParts) + " " + std::to_string(c.count) + " " + std::to_string(c.inFlight));
        desc.inventory_max_parts = c.maxParts;
        Inventory().items.clear();
        Inventory().AddItem("rope", -1, c.count, 0, -1);
        row.Clear();
        row.AddObjectElement("rope", c.count, -1, c.inFlight, false, -1);
        ASSERT_EQ(row.GetElements().size(), 1u);
        ASSERT_EQ(row.GetElements()[0].icons.size(), 1u);
        EXPECT_EQ(row.GetElements()[0].icons[0].text, c.text);
        EXPECT_EQ(row.GetElements()[0].pickable, c.pickable);
    }
}

TEST_F(ElementRowTest, ElementsAreAddedUpdatedAndRemovedByNameWithTheirReservedSlots)
{
    AddDesc("a");
    AddDesc("b", [](THidingObjectDesc& d) { d.sprite_icon = "spt_b"; });
    AddDesc("no_icon", [](THidingObjectDesc& d) { d.sprite_icon = "spt_missing"; });
    AddDesc("map", [](THidingObjectDesc& d) { d.parts_names = {"map_left", "map_right"}; });
    AddDesc("map_left", [](THidingObjectDesc& d) { d.general_object_name = "map"; });
    AddDesc("map_right", [](THidingObjectDesc& d) { d.general_object_name = "map"; });
    CMultiElement row;
    MakeRow(row);

    // A flight on its way holds a slot: it counts and is found by name until it lands.
    row.AddObjectElement("a", 1, -1, 0, false, -1);
    row.reservedSlots.push_back({"b", 1});
    EXPECT_EQ(row.GetElementCount(), 2);
    EXPECT_EQ(row.FindElementIndex("b"), 1);
    EXPECT_EQ(row.GetElementPosition("b", true), row.GetSlotPosition(1, true));
    EXPECT_EQ(row.GetElementPosition("nothing", true), row.GetSlotPosition(2, true));
    row.AddObjectElement("b", 1, -1, 0, false, -1);
    EXPECT_TRUE(row.reservedSlots.empty());
    EXPECT_EQ(row.GetElementCount(), 2);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"a", "b"}));

    // Updating re-adds at the element's index: one more icon with the new counter.
    Inventory().AddItem("a", -1, 1, 0, -1);
    Inventory().AddItem("a", -1, 1, 0, -1);
    row.UpdateObjectElement("a", 2, 0, false);
    ASSERT_EQ(row.GetElements()[0].icons.size(), 2u);
    EXPECT_EQ(row.GetElements()[0].icons[1].text, L"x2");
    row.UpdateObjectElement("absent", 1, 0, false);
    EXPECT_EQ(row.GetElementCount(), 2);

    // Names without a description or without an icon add nothing (the missing icon is logged).
    row.AddObjectElement("unknown", 1, -1, 0, false, -1);
    row.AddObjectElement("no_icon", 1, -1, 0, false, -1);
    EXPECT_EQ(row.GetElementCount(), 2);
    EXPECT_NE(EngineLogText().find("no_icon: no icon sprite \"spt_missing\""), std::string::npos);

    // A part joins its complete object's group; the last part turns them into the object.
    Inventory().AddItem("map_left", -1, 1, 0, -1);
    row.AddObjectElement("map_left", 1, -1, 0, false, -1);
    ASSERT_EQ(row.GetElementCount(), 3);
    EXPECT_EQ(row.GetElements()[2].group, "map");
    Inventory().AddItem("map_right", -1, 1, 0, -1);
    row.AddObjectElement("map_right", 1, -1, 0, false, -1);
    EXPECT_EQ(Names(row), (std::vector<std::string>{"a", "b", "map"}));
    ASSERT_NE(Inventory().FindItem("map"), nullptr);
    EXPECT_EQ(Inventory().FindItem("map")->count, 0);

    // Removing by name, by index and out of range.
    row.firstVisible = 2;
    row.RemoveElement("map");
    EXPECT_EQ(Names(row), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(row.firstVisible, 1);
    row.RemoveElementAt(7);
    row.RemoveElementAt(-1);
    row.RemoveElement("a");
    EXPECT_EQ(Names(row), (std::vector<std::string>{"b"}));
    EXPECT_EQ(row.GetElementName(3), "");
    EXPECT_EQ(row.FindElementIndex("a"), -1);
}

TEST_F(ElementRowTest, CombiningFadesBothElementsOutAndTakesOneUnitOfEach)
{
    AddDesc("rope");
    AddDesc("hook", [](THidingObjectDesc& d) { d.sprite_icon = "spt_b"; });
    AddDesc("grapnel", [](THidingObjectDesc& d) { d.sprite_icon = "spt_c"; });
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 28, EVENT_ANY_SOURCE, this, NoteGone, false);
    Inventory().AddItem("rope", -1, 2, 0, -1);
    Inventory().AddItem("hook", -1, 1, 0, -1);
    CInventory row;
    MakeRow(row);
    row.RefreshState();
    ASSERT_EQ(row.GetElementCount(), 2);

    // The rope is replaced by the grapnel when it has faded; the hook simply goes.
    row.SetReplacement("grapnel", 0);
    row.FadeOutElement(0);
    row.FadeOutElement(1);
    row.FadeOutElement(9);
    EXPECT_EQ(row.pendingFades.size(), 2u);
    for (int i = 0; i < 40 && !row.pendingFades.empty(); ++i)
        Step(row);
    EXPECT_TRUE(row.pendingFades.empty());

    EXPECT_EQ(CountOf("rope"), 1) << "one rope of two is used";
    EXPECT_EQ(CountOf("hook"), -1);
    EXPECT_EQ(CountOf("grapnel"), 1);
    EXPECT_EQ(g_Gone, (std::vector<std::string>{"hook"}));
    std::vector<std::string> names = Names(row);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"grapnel", "rope"}));
    EXPECT_TRUE(row.replacementName.empty());
    EXPECT_TRUE(row.replacedName.empty());
}

TEST_F(ElementRowTest, ReleasingTheHeldElementSendsTheDropAndItComesBackOnce)
{
    AddDesc("rope");
    AddDesc("part", [](THidingObjectDesc& d) { d.general_object_name = "whole"; });
    AddDesc("whole", [](THidingObjectDesc& d) { d.parts_names = {"part", "other_part"}; });
    Inventory().AddItem("rope", -1, 1, 0, -1);
    CInventory row;
    MakeRow(row);
    row.RefreshState();
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_INVENTORY_DROP, reinterpret_cast<uintptr_t>(&row), this,
                                CountDrop, false);
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, 4, EVENT_ANY_SOURCE, this, CountBack, false);
    auto click = [&](int x, int y) {
        driver->MoveMouse(x, y);
        driver->ButtonDown();
        Step(row);
        driver->ButtonUp();
        Step(row);
    };

    // Blocked picking, a click beside the element and a click outside the window take nothing.
    row.SetPickingBlocked(true);
    click(120, 120);
    EXPECT_EQ(row.dragState, 0);
    row.SetPickingBlocked(false);
    click(300, 120);
    click(120, 200);
    EXPECT_EQ(row.dragState, 0);

    click(120, 120);
    ASSERT_EQ(row.dragState, 1);
    EXPECT_EQ(row.heldIndex, 0);
    EXPECT_EQ(row.GetActiveElementName(), "rope");
    EXPECT_EQ(row.GetElements()[0].icons[0].inSlot, 0);
    EXPECT_EQ(g_Drops, 0);

    // The release over the scene is the drop; the game decides, here: back to the slot.
    click(400, 400);
    EXPECT_EQ(g_Drops, 1);
    EXPECT_EQ(row.dragState, 1);
    row.ReturnHeldElement(false);
    EXPECT_EQ(g_Drops, 2);
    EXPECT_EQ(row.dragState, 2);
    Step(row);
    EXPECT_EQ(row.dragState, 0);
    EXPECT_EQ(row.heldIndex, -1);
    EXPECT_EQ(g_Backs, 1);
    EXPECT_EQ(row.GetElements()[0].icons[0].inSlot, 1);

    // An animated return flies back to the slot and reports once on arrival.
    click(120, 120);
    ASSERT_EQ(row.dragState, 1);
    row.returnPos = engVector(600.0f, 500.0f);
    row.ReturnHeldElement(true);
    row.returnAnimated = true;
    EXPECT_EQ(g_Drops, 2);
    Step(row);
    EXPECT_EQ(row.dragState, 3);
    for (int i = 0; i < 40 && row.dragState == 3; ++i)
        Step(row);
    EXPECT_EQ(row.dragState, 0);
    EXPECT_EQ(g_Backs, 2);
    EXPECT_EQ(row.GetElements()[0].icons[0].inSlot, 1);

    // A part of an incomplete object is not picked up.
    Inventory().AddItem("part", -1, 1, 0, -1);
    row.RefreshState();
    ASSERT_EQ(row.GetElementCount(), 2);
    click(184, 120);
    EXPECT_EQ(row.dragState, 0);
}

TEST_F(ElementRowTest, APressOnAnElementReleasedElsewhereIsADragThatDropsItThere)
{
    struct Case
    {
        const char* what;
        int pressX, pressY, releaseX, releaseY;
        int drops;
        const char* held;
    };
    const Case cases[] = {
        {"over the scene", 120, 120, 400, 400, 1, "rope"},
        {"over the other element", 120, 120, 184, 120, 1, "rope"},
        {"on the element itself: a click", 120, 120, 125, 122, 0, "rope"},
        {"begun beside the row: the release picks", 400, 400, 184, 120, 0, "hook"},
        {"begun on nothing in the row", 300, 120, 400, 400, 0, ""},
    };
    AddDesc("rope");
    AddDesc("hook", [](THidingObjectDesc& d) { d.sprite_icon = "spt_b"; });
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_INVENTORY_DROP, EVENT_ANY_SOURCE, this, CountDrop, false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Inventory().items.clear();
        Inventory().AddItem("rope", -1, 1, 0, -1);
        Inventory().AddItem("hook", -1, 1, 0, -1);
        g_Drops = 0;
        CInventory row;
        MakeRow(row);
        row.RefreshState();
        ASSERT_EQ(row.GetElementCount(), 2);
        driver->MoveMouse(c.pressX, c.pressY);
        driver->ButtonDown();
        Step(row);
        driver->MoveMouse((c.pressX + c.releaseX) / 2, (c.pressY + c.releaseY) / 2);
        Step(row);
        driver->MoveMouse(c.releaseX, c.releaseY);
        Step(row);
        driver->ButtonUp();
        Step(row);
        EXPECT_EQ(g_Drops, c.drops);
        EXPECT_EQ(row.dragState, c.held[0] ? 1 : 0);
        EXPECT_EQ(row.GetActiveElementName(), c.held);
    }
}

TEST_F(ElementRowTest, ScrollingSlidesOneStepAtATimeAndLocatesElements)
{
    for (const char* name : {"e0", "e1", "e2", "e3", "e4", "e5"})
    {
        AddDesc(name);
        Inventory().AddItem(name, -1, 1, 0, -1);
    }
    CInventory row;
    MakeRow(row, 3);
    row.RefreshState();
    ASSERT_EQ(row.GetElementCount(), 6);
    Step(row);
    EXPECT_FALSE(left.IsEnabled());
    EXPECT_TRUE(right.IsEnabled());

    row.Scroll(1);
    EXPECT_EQ(row.firstVisible, 1);
    EXPECT_EQ(row.scrollOffset.x, 64.0f);
    EXPECT_EQ(row.GetSlotPosition(1, true).x, 164.0f) << "the element slides in from its old slot";
    row.Scroll(1); // still sliding
    EXPECT_EQ(row.firstVisible, 1);
    for (int i = 0; i < 10; ++i)
        Step(row);
    EXPECT_EQ(row.scrollOffset, engVector());
    EXPECT_TRUE(left.IsEnabled());
    row.Scroll(9);
    row.Scroll(-2);
    EXPECT_EQ(row.firstVisible, 1);
    row.dragState = 1;
    row.Scroll(1);
    EXPECT_EQ(row.firstVisible, 1);
    row.dragState = 0;

    // Locating scrolls the element into view; an unknown name neither scrolls nor places.
    EXPECT_EQ(row.LocateElement("nothing", true), engVector(-1000.0f, -1000.0f));
    EXPECT_EQ(row.firstVisible, 1);
    const engVector at = row.LocateElement("e5", true);
    EXPECT_EQ(row.firstVisible, 3);
    EXPECT_EQ(at, row.GetSlotPosition(5, false) + engVector(32.0f, 32.0f));
    row.LocateElement("e0", false);
    EXPECT_EQ(row.firstVisible, 0);

    // Removing from the end pulls the window back so that it stays full.
    row.ScrollTo(3);
    row.RemoveElement("e5");
    Step(row);
    EXPECT_EQ(row.firstVisible, 2);
    EXPECT_FALSE(right.IsEnabled());
}
} // namespace

} // namespace element_row_test

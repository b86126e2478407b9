// The list box driven by whole frames (input pass, then the draw pass that takes clicks):
// selection by click, double click, drag and drop, wheel and button scrolling, columns,
// expanding rows into the child list, editing in place, and the rows' own emitters and
// animation instances, which go with the row; copies of lists start empty.
#include "gui/CBaseListBox.h"
#include "gui/CButton.h"
#include "gui/CCompositeListBox.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CText.h"
#include "gui/CXDialog.h"
#include "shell/CEventDispatcher.h"
#include "shell/CVfs.h"
#include "data/THidingObjectDesc.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "platform/PlatformNullWindow.h"
#include "support/ScratchFolder.h"
#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace list_box_test {

namespace
{
// One sent list event: its id and the row text and value exposed during the send.
struct TSeen
{
    int id = 0;
    std::wstring text;
    int value = 0;
};
std::vector<TSeen> g_Seen;
CBaseListBox* g_Watched = nullptr;

template <int Id>
void Record(uintptr_t, void*)
{
    TSeen seen;
    seen.id = Id;
    if (g_Watched)
    {
        seen.value = g_Watched->eventValue;
        if (g_Watched->eventElement)
            seen.text = g_Watched->eventElement->text;
    }
    g_Seen.push_back(seen);
}

std::vector<int> SeenIds()
{
    std::vector<int> ids;
    for (const TSeen& seen : g_Seen)
        ids.push_back(seen.id);
    return ids;
}

// List at (100, 100), 200 x 100; rows 20 high, stamp 200 x 20 at the list's corner.
constexpr int kListX = 100;
constexpr int kListY = 100;
constexpr int kRow = 20;

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Seen.clear();
        g_Watched = nullptr;
        resources = folder.Write("screen.res", "; nothing\n");
    }

    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(&g_Seen);
        g_Watched = nullptr;
        manager.ReleaseCurrentScreen();
    }

    std::string Head() const
    {
        return "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + resources +
               "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
    }

    // The list "list" of that class; its child screen holds the stamp (1), the edit field
    // (2), a list (3, with a stamp of its own; the child list when `linked`), scroll
    // buttons (4, 5); `keys` are more elements of the list.
    void Load(const std::string& keys, const char* className = "CBaseListBox", bool linked = false)
    {
        const std::string inner = folder.Write(
            "inner.xml", Head() +
                             "<ctrls><ctrl><type>Text</type><name>child_stamp</name><id>1</id>"
                             "<pos x=\"0\" y=\"0\"/><size x=\"180\" y=\"20\"/></ctrl></ctrls></gui>\n");
        const std::string child = folder.Write(
            "child.xml",
            Head() +
                "<ctrls>\n"
                "<ctrl><type>Text</type><name>stamp</name><id>1</id><pos x=\"0\" y=\"0\"/><size x=\"200\" y=\"20\"/></ctrl>\n"
                "<ctrl><type>Edit</type><name>edit</name><id>2</id><pos x=\"0\" y=\"0\"/><size x=\"200\" y=\"20\"/>"
                "<available_chars>abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ</available_chars>"
                "<char_count>8</char_count></ctrl>\n"
                "<ctrl><type>ListBox</type><name>sub</name><id>3</id><pos x=\"20\" y=\"0\"/><size x=\"180\" y=\"100\"/>"
                "<ext_path>" + inner + "</ext_path><text_id>1</text_id><height_step>15</height_step></ctrl>\n"
                "<ctrl><type>Button</type><name>up</name><id>4</id><pos x=\"210\" y=\"0\"/><size x=\"20\" y=\"20\"/></ctrl>\n"
                "<ctrl><type>Button</type><name>down</name><id>5</id><pos x=\"210\" y=\"80\"/><size x=\"20\" y=\"20\"/></ctrl>\n"
                "<ctrl><type>Text</type><name>tip</name><id>6</id><pos x=\"0\" y=\"0\"/><size x=\"50\" y=\"20\"/></ctrl>\n"
                "</ctrls></gui>\n");
        const std::string layout = folder.Write(
            "layout.xml", Head() + "<ctrls><ctrl><class_name>" + className +
                              "</class_name><type>ListBox</type><name>list</name>"
                              "<pos x=\"100\" y=\"100\"/><size x=\"200\" y=\"100\"/>"
                              "<ext_path>" + child + "</ext_path><text_id>1</text_id><edit_id>2</edit_id>"
                              + std::string(linked ? "<listbox_id>3</listbox_id>" : "") + "<button1>4</button1><button2>5</button2>"
                              "<height_step>20</height_step>" + keys + "</ctrl></ctrls></gui>\n");
        ASSERT_TRUE(manager.LoadInterfaceFile(1, layout.c_str()));
        manager.currentScreen = 1;
        list = dynamic_cast<CBaseListBox*>(manager.FindControl(1, "list"));
        ASSERT_NE(list, nullptr);
        g_Watched = list;
        const uintptr_t source = reinterpret_cast<uintptr_t>(static_cast<CBaseGui*>(list));
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 5, source, &g_Seen, Record<5>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 11, source, &g_Seen, Record<11>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 16, source, &g_Seen, Record<16>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 20, source, &g_Seen, Record<20>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 21, source, &g_Seen, Record<21>, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 22, source, &g_Seen, Record<22>, false);
        driver.Frame();
    }

    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            list->AddItem(L"row" + std::to_wstring(i), i + 1);
    }

    // The middle of row `row` counted from the top of an unscrolled list.
    static int RowY(int row) { return kListY + row * kRow + kRow / 2; }

    // A click on a row, then one idle frame so that the next click is a fresh press.
    void ClickRow(int row, int x = kListX + 50)
    {
        driver.MoveMouse(x, RowY(row));
        driver.Frame();
        driver.Click(x, RowY(row));
    }

    ScratchFolder folder;
    std::string resources;
    CGuiManager manager;
    GuiFrameDriver driver{manager};
    CBaseListBox* list = nullptr;
};

class ListBoxClasses : public ListBoxTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ListBoxClasses, AClickSelectsTheRowUnderTheCursorInTheDrawPass)
{
    Load("", GetParam());
    Fill(4);
    EXPECT_EQ(list->selected, -1);
    ClickRow(2);
    EXPECT_EQ(list->selected, 2);
    ClickRow(0);
    EXPECT_EQ(list->selected, 0);
    // Outside the rows and outside the list nothing changes.
    ClickRow(4);
    EXPECT_EQ(list->selected, 0);
    driver.Click(50, 50);
    EXPECT_EQ(list->selected, 0);
    // Owners may turn click selection off.
    list->clickSelectionEnabled = false;
    ClickRow(3);
    EXPECT_EQ(list->selected, 0);
    // A plain click is no drag.
    EXPECT_TRUE(g_Seen.empty());
}

TEST(ListBoxFactory, TypeAndClassNamesMakeTheListClasses)
{
    CGuiManager gui;
    struct Case
    {
        bool byType;
        const char* name;
        const std::type_info* made; // null: nothing
    };
    const Case cases[] = {
        {true, "ListBox", &typeid(CBaseListBox)},
        {true, "listbox", &typeid(CBaseListBox)},
        {false, "CBaseListBox", &typeid(CBaseListBox)},
        {false, "CCompositeListBox", &typeid(CCompositeListBox)},
        {true, "CompositeListBox", nullptr},
        {false, "cbaselistbox", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CBaseGui> control(c.byType ? gui.CreateControlByType(c.name) : gui.CreateControlByClassName(c.name));
        if (!c.made)
        {
            EXPECT_EQ(control, nullptr);
            continue;
        }
        ASSERT_NE(control, nullptr);
        const CBaseGui& made = *control;
        EXPECT_EQ(typeid(made), *c.made);
    }
}

INSTANTIATE_TEST_SUITE_P(BothClassNames, ListBoxClasses, ::testing::Values("CBaseListBox", "CCompositeListBox"));

TEST_F(ListBoxTest, TheDrawPassSelectsWithoutAnInputPass)
{
    Load("");
    Fill(3);
    // Frames while a modal dialog holds the input: the list's input pass does not run.
    CXDialog modal;
    manager.PushModal(&modal);
    driver.MoveMouse(kListX + 10, RowY(1));
    driver.Frame();
    driver.Click(kListX + 10, RowY(1));
    EXPECT_EQ(list->selected, 1);

    // While the new-profile dialog is on top, and for the release that closes it, clicks
    // select nothing.
    modal.name = "new_profile_dialog";
    driver.MoveMouse(kListX + 10, RowY(2));
    driver.Frame();
    driver.Click(kListX + 10, RowY(2));
    EXPECT_EQ(list->selected, 1);
    driver.ButtonDown();
    driver.Frame();
    manager.RemoveModal(&modal); // the dialog goes before the release is drawn
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(list->selected, 1);
    driver.Click(kListX + 10, RowY(2));
    EXPECT_EQ(list->selected, 2);
}

TEST_F(ListBoxTest, ASecondQuickClickReportsOneDoubleClickWithTheSelectedRow)
{
    Load("");
    Fill(3);
    ClickRow(1);
    driver.Click(kListX + 50, RowY(1));
    driver.Frames(3);
    ASSERT_EQ(SeenIds(), std::vector<int>{5});
    EXPECT_EQ(g_Seen[0].text, L"row1");
    EXPECT_EQ(g_Seen[0].value, 2);

    struct Case
    {
        const char* name;
        float pause; // seconds between the two clicks
        int moveX;   // where the second click happens, relative to the first
        bool reported;
    };
    const Case cases[] = {
        {"quick, same place", 0.0f, 0, true},
        {"quick, 3 units away", 0.0f, 3, true},
        {"quick, 6 units away", 0.0f, 6, false},
        {"slow", 0.4f, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        driver.MoveMouse(300, 300);
        driver.Frames(2, 0.5f); // away, and long after every earlier click
        g_Seen.clear();
        ClickRow(0);
        if (c.pause > 0.0f)
            driver.Frame(c.pause);
        driver.Click(kListX + 50 + c.moveX, RowY(0));
        driver.Frames(3);
        EXPECT_EQ(SeenIds(), c.reported ? std::vector<int>{5} : std::vector<int>{});
    }
}

TEST_F(ListBoxTest, ADragSendsTwentyOneWhileHeldAndTwentyOnTheDrop)
{
    Load("", "CBaseListBox", true);
    Fill(3);
    driver.MoveMouse(kListX + 50, RowY(1));
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kDragArmed);
    driver.MoveMouse(kListX + 52, RowY(1) + 2); // under 5 units: still armed
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kDragArmed);
    driver.MoveMouse(kListX + 60, RowY(2));
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kDragging);
    EXPECT_EQ(list->dragged, 1);
    driver.Frames(2);
    driver.ButtonUp();
    driver.Frames(3);
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    EXPECT_EQ(list->dragged, -1);
    EXPECT_EQ(list->eventElement, nullptr);
    ASSERT_EQ(SeenIds(), (std::vector<int>{21, 21, 20}));
    for (const TSeen& seen : g_Seen)
    {
        EXPECT_EQ(seen.text, L"row1");
        EXPECT_EQ(seen.value, 2);
    }

    // Inactive rows and a list with drag turned off arm nothing.
    g_Seen.clear();
    list->GetItem(0)->active = false;
    driver.MoveMouse(kListX + 50, RowY(0));
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    driver.ButtonUp();
    driver.Frame();
    list->SetEnabledLinked(false);
    EXPECT_FALSE(list->GetChildList()->dragEnabled);
    driver.MoveMouse(kListX + 50, RowY(2));
    driver.Frame();
    driver.ButtonDown();
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    driver.ButtonUp();
    driver.Frame();
    EXPECT_TRUE(g_Seen.empty());
}

TEST_F(ListBoxTest, TheTooltipFollowsTheHoveredRowAndTwentyTwoNamesIt)
{
    Load("<tool_tip_id>6</tool_tip_id>");
    Fill(3);
    CBaseGui* tip = list->GetTooltip();
    ASSERT_NE(tip, nullptr);
    driver.MoveMouse(kListX + 50, RowY(1));
    driver.Frames(3);
    EXPECT_TRUE(tip->visible);
    driver.MoveMouse(kListX + 50, RowY(2));
    driver.Frames(2);
    ASSERT_EQ(SeenIds(), (std::vector<int>{22, 22}));
    EXPECT_EQ(g_Seen[0].value, 2);
    EXPECT_EQ(g_Seen[1].value, 3);
    EXPECT_EQ(g_Seen[1].text, L""); // the value only
    driver.MoveMouse(500, 500);
    driver.Frames(2);
    EXPECT_FALSE(tip->visible);
    // Back on a row the event comes again; with tooltip hover off, neither shows.
    driver.MoveMouse(kListX + 50, RowY(2));
    driver.Frames(2);
    EXPECT_EQ(g_Seen.size(), 3u);
    list->tooltipEnabled = false;
    driver.MoveMouse(kListX + 50, RowY(0));
    driver.Frames(2);
    EXPECT_FALSE(tip->visible);
    EXPECT_EQ(g_Seen.size(), 3u);
}

TEST_F(ListBoxTest, InactiveRowsAndTheirIconsTakeTheWordAlpha)
{
    Load("");
    CBaseGui* icon = list->FindChild("up");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->uniqueId, -1);
    CListBoxBaseElement* row = list->AddControlItem(icon, 1);
    ASSERT_NE(row, nullptr);
    row->text = L"icon row";
    driver.Frame();
    EXPECT_FLOAT_EQ(row->alpha, 255.0f);
    EXPECT_EQ(icon->GetAlpha(), 255);
    row->active = false;
    driver.Frame();
    EXPECT_FLOAT_EQ(row->alpha, 128.0f); // "alpha_word" when the parameters do not set it
    EXPECT_EQ(list->GetStamp()->GetAlpha(), 128);
    EXPECT_EQ(icon->GetAlpha(), 128);
    // The list's own alpha caps the row's.
    list->SetAlpha(100);
    driver.Frame();
    EXPECT_EQ(list->GetStamp()->GetAlpha(), 100);
}

TEST_F(ListBoxTest, OddLayoutNumbersNeitherCrashNorOverflow)
{
    struct Case
    {
        const char* keys;
    };
    const Case cases[] = {
        {"<height_step>3e38</height_step><width_step>-3e38</width_step>"},
        {"<max_in_column>0</max_in_column><max_visible>-5</max_visible>"},
        {"<max_in_column>-3</max_in_column><height_step>-20</height_step><oc_factor_dx>1e30</oc_factor_dx>"},
        {"<text_id>99</text_id><edit_id>-7</edit_id><button1>1</button1>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keys);
        Load(c.keys, "CBaseListBox", true);
        EXPECT_LE(list->heightStep, 100000.0f);
        EXPECT_GE(list->widthStep, -100000.0f);
        Fill(6);
        list->GetItem(0)->AddChild(L"child", 7);
        for (int row = 0; row < 3; ++row)
            ClickRow(row);
        driver.Window().PushWheel(-3, kListX + 10, kListY + 10);
        driver.Frames(2);
        list->AddNewForEdit();
        driver.Frames(2);
        list->GetItemPosition("none");
        TearDown();
        SetUp();
    }
}

TEST_F(ListBoxTest, TheWheelAndTheButtonsScrollWithinTheContent)
{
    Load("");
    Fill(10); // content 20 + 9 x 20 = 200 units in a list 100 high: 100 to scroll
    PlatformNullWindow& window = driver.Window();
    driver.MoveMouse(kListX + 50, kListY + 50);
    window.PushWheel(-1, kListX + 50, kListY + 50);
    driver.Frame();
    EXPECT_FLOAT_EQ(list->scrollOffset, 10.0f);
    // The row under the cursor follows the offset.
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 50, kListY + 5)), 0);
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 50, kListY + 15)), 1);
    window.PushWheel(-30, kListX + 50, kListY + 50);
    driver.Frame();
    EXPECT_FLOAT_EQ(list->scrollOffset, 100.0f);
    window.PushWheel(1, kListX + 50, kListY + 50);
    driver.Frame();
    EXPECT_FLOAT_EQ(list->scrollOffset, 90.0f);
    window.PushWheel(20, kListX + 50, kListY + 50);
    driver.Frame();
    EXPECT_FLOAT_EQ(list->scrollOffset, 0.0f);
    // Away from the list the wheel is not the list's.
    driver.MoveMouse(500, 500);
    window.PushWheel(-1, 500, 500);
    driver.Frame();
    EXPECT_FLOAT_EQ(list->scrollOffset, 0.0f);

    // Holding the lower button scrolls one unit a frame down to the end.
    driver.MoveMouse(kListX + 220, kListY + 90);
    driver.Frame();
    driver.ButtonDown();
    driver.Frames(5);
    const float afterFive = list->scrollOffset;
    EXPECT_GE(afterFive, 3.0f);
    EXPECT_LE(afterFive, 5.0f);
    driver.Frames(150);
    EXPECT_FLOAT_EQ(list->scrollOffset, 100.0f);
    driver.ButtonUp();
    driver.Frame();

    // Content shorter than the list never scrolls.
    list->Clear();
    Fill(3);
    list->Scroll(-50);
    EXPECT_FLOAT_EQ(list->scrollOffset, 0.0f);
}

TEST_F(ListBoxTest, RowsFillColumnsOfMaxInColumn)
{
    Load("<max_in_column>5</max_in_column><width_step>100</width_step>");
    Fill(12);
    list->GetStamp()->width = 90; // columns 100 apart with a gap of 10
    struct Case
    {
        int x, y, index;
    };
    // The third column (rows 10, 11) lies right of the list and cannot be hit.
    const Case cases[] = {
        {kListX + 10, RowY(0), 0},  {kListX + 10, RowY(4), 4},   {kListX + 110, RowY(0), 5},
        {kListX + 110, RowY(4), 9}, {kListX + 185, RowY(1), 6},  {kListX + 95, RowY(1), -1},
        {kListX + 210, RowY(0), -1}, {kListX + 10, kListY - 5, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list->HitTestElement(engVector(static_cast<float>(c.x), static_cast<float>(c.y))), c.index)
            << c.x << ", " << c.y;
}

TEST_F(ListBoxTest, EveryRowIsDrawnAtItsOwnPlaceInItsColumn)
{
    Load("<max_in_column>2</max_in_column><width_step>100</width_step>");
    CText* stamp = list->GetStamp();
    ASSERT_NE(stamp, nullptr);
    struct Case
    {
        int rows;
        float x, y; // where the last row is drawn
    };
    const Case cases[] = {{1, kListX, kListY}, {2, kListX, kListY + kRow}, {3, kListX + 100, kListY}, {4, kListX + 100, kListY + kRow}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rows);
        list->Clear();
        Fill(c.rows);
        driver.Frame();
        EXPECT_EQ(stamp->drawnPos.x, c.x);
        EXPECT_EQ(stamp->drawnPos.y, c.y);
        EXPECT_TRUE(stamp->GetPos() == engVector(0.0f, 0.0f)) << "the stamp is not back at its own place";
    }
}

TEST_F(ListBoxTest, ClickingARowWithChildrenShowsThemInTheChildListUnderIt)
{
    Load("", "CBaseListBox", true);
    Fill(3);
    CListBoxBaseElement* parentRow = list->GetItem(0);
    parentRow->AddChild(L"first", 11);
    parentRow->AddChild(L"second", 12);
    parentRow->AddChild(L"", 13); // empty texts add nothing
    ASSERT_EQ(parentRow->ChildCount(), 2u);
    CBaseListBox* child = list->GetChildList();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->linkedChild);

    ClickRow(0);
    EXPECT_EQ(list->selected, 0);
    EXPECT_TRUE(parentRow->expanded);
    ASSERT_EQ(child->GetItemCount(), 2);
    EXPECT_EQ(child->GetItem(1)->text, L"second");
    EXPECT_FALSE(child->visible); // shown only while its parent draws it
    driver.Frames(2);
    // The rows below are pushed down by 2 x 15 units.
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 50, RowY(1))), -1);
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 50, kListY + kRow + 30 + 10)), 1);

    // A click on a child row selects it in the child list (its parent draws it); child
    // rows start 15 apart under the parent row, 20 units right of it.
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 40, kListY + kRow + 28)), -1);
    driver.MoveMouse(kListX + 40, kListY + kRow + 28);
    driver.Frame();
    driver.Click(kListX + 40, kListY + kRow + 28);
    EXPECT_EQ(child->selected, 1);
    EXPECT_EQ(list->selected, 0);

    // A row without children keeps the selection while a child list exists.
    driver.Frame();
    driver.MoveMouse(kListX + 50, kListY + kRow + 30 + 10);
    driver.Frame();
    driver.Click(kListX + 50, kListY + kRow + 30 + 10);
    EXPECT_EQ(list->selected, 0);
    EXPECT_TRUE(parentRow->expanded);

    // The selected row again: it collapses and the selection goes.
    ClickRow(0);
    EXPECT_FALSE(parentRow->expanded);
    EXPECT_EQ(list->selected, -1);
    driver.Frames(2);
    EXPECT_EQ(list->HitTestElement(engVector(kListX + 50, RowY(1))), 1);

    // The child list's drop and double-click events come again from the parent, with the
    // child's row.
    g_Seen.clear();
    child->dragged = 0;
    child->SendEvent(20);
    child->selected = 1;
    child->SendEvent(5);
    ASSERT_EQ(SeenIds(), (std::vector<int>{20, 5}));
    EXPECT_EQ(g_Seen[0].text, L"first");
    EXPECT_EQ(g_Seen[1].value, 12);
    child->dragged = -1;

    // Clear resets the child list too.
    child->selected = 1;
    list->Clear();
    EXPECT_EQ(child->selected, -1);
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(ListBoxTest, EditingInPlaceRenamesConfirmsAndCancels)
{
    Load("");
    Fill(2);
    CEditField* edit = list->GetEditField();
    ASSERT_NE(edit, nullptr);

    // Renaming an existing row: state 2 opens the field on the selected row.
    list->selected = 1;
    list->state = CBaseListBox::kEditRequested;
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kEditing);
    EXPECT_TRUE(edit->IsEditing());
    EXPECT_EQ(edit->GetTextWithoutCaret(), L"row1");
    for (wchar_t c : std::wstring(L"Xy"))
    {
        driver.PressKey(c, c);
        driver.Frame();
    }
    driver.PressKey(13, 13);
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    EXPECT_EQ(list->GetItem(1)->text, L"row1Xy");
    EXPECT_EQ(SeenIds(), std::vector<int>{11});

    // A new placeholder row cancelled with Escape leaves the list as it was.
    g_Seen.clear();
    list->AddNewForEdit();
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->selected, 0);
    driver.Frame();
    EXPECT_TRUE(edit->IsEditing());
    driver.PressKey('Q', 'Q');
    driver.Frame();
    driver.PressKey(27, 27);
    driver.Frame();
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetItem(0)->text, L"row0");
    EXPECT_EQ(list->GetItem(1)->text, L"row1Xy");
    EXPECT_EQ(SeenIds(), std::vector<int>{16});

    // A confirmed placeholder goes too; the owner reads the name from the edit field.
    g_Seen.clear();
    list->AddNewForEdit();
    driver.Frame();
    for (wchar_t c : std::wstring(L"Ann"))
    {
        driver.PressKey(c, c);
        driver.Frame();
    }
    driver.PressKey(13, 13);
    driver.Frame();
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetEditText(), L"Ann");
    EXPECT_EQ(SeenIds(), (std::vector<int>{16, 11}));

    // Clicking another row abandons an edit.
    list->selected = 0;
    list->state = CBaseListBox::kEditRequested;
    driver.Frame();
    EXPECT_TRUE(edit->IsEditing());
    ClickRow(1);
    EXPECT_EQ(list->state, CBaseListBox::kIdle);
    EXPECT_FALSE(edit->IsEditing());
    EXPECT_EQ(list->selected, 1);
}

TEST_F(ListBoxTest, RemovingKeepsOrDropsTheSelectionAsAsked)
{
    Load("");
    Fill(3);
    list->selected = 2;
    list->EraseSelected();
    EXPECT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->selected, 2);
    EXPECT_EQ(list->GetItem(list->selected), nullptr);
    list->EraseSelected();
    EXPECT_EQ(list->selected, -1);
    list->selected = 0;
    list->RemoveSelected();
    EXPECT_EQ(list->selected, -1);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItem(0)->text, L"row1");
    list->RemoveAt(7);
    EXPECT_EQ(SeenIds(), std::vector<int>{16});
    EXPECT_EQ(list->FindItemByText(L"row1"), list->GetItem(0));
    EXPECT_EQ(list->FindItemByText(L"row"), nullptr);
    EXPECT_EQ(list->AddItem(L"", 3), nullptr);
    EXPECT_EQ(list->AddControlItem(nullptr, 3), nullptr);
}

TEST_F(ListBoxTest, ItemPositionFindsTheRowByItsDescriptionSprite)
{
    Load("<max_in_column>2</max_in_column><width_step>100</width_step>");
    THidingObjectDesc cup;
    cup.name_desc = "cup_name";
    cup.name_desc_sprite = "cup_row";
    THidingObjectDesc key;
    key.name_desc_sprite = "key_row";
    list->AddItem(L"a", 1);
    CListBoxBaseElement* named = list->AddItemNamed(L"cup", 2, nullptr, nullptr, &cup, 3);
    list->AddItemNamed(L"key", 4, nullptr, nullptr, &key, 1);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->name, "cup_name");
    EXPECT_EQ(named->number, 3);
    EXPECT_EQ(list->GetItem(2)->number, -1);
    const engVector cupAt = list->GetItemPosition("cup_row");
    EXPECT_FLOAT_EQ(cupAt.x, kListX + 50.0f);
    EXPECT_FLOAT_EQ(cupAt.y, kListY + 20.0f);
    const engVector keyAt = list->GetItemPosition("key_row");
    EXPECT_FLOAT_EQ(keyAt.x, kListX + 150.0f);
    EXPECT_FLOAT_EQ(keyAt.y, kListY + 0.0f);
    list->maxVisible = 2;
    EXPECT_FLOAT_EQ(list->GetItemPosition("key_row").x, 0.0f);
    EXPECT_FLOAT_EQ(list->GetItemPosition("none").y, 0.0f);
}

TEST_F(ListBoxTest, LayoutStacksRestoreTheLatestSavedValue)
{
    Load("");
    CText* stamp = list->GetStamp();
    ASSERT_NE(stamp, nullptr);
    list->PushTextX(7.0f);
    list->PushTextX(9.0f);
    list->PushHeightStep(33.0f);
    EXPECT_FLOAT_EQ(stamp->pos.x, 9.0f);
    list->PopTextX();
    EXPECT_FLOAT_EQ(stamp->pos.x, 7.0f);
    list->PopTextX();
    list->PopTextX(); // empty: nothing
    EXPECT_FLOAT_EQ(stamp->pos.x, 0.0f);
    list->PopHeightStep();
    list->PopHeightStep();
    EXPECT_FLOAT_EQ(list->heightStep, 20.0f);
}

// Counts of the particle layer and the animation registry around rows.
class ListRowEffects : public ListBoxTest
{
protected:
    void SetUp() override
    {
        ListBoxTest::SetUp();
        g_Vfs = CreateVfs();
        g_ParticleManager.DestroyAll();
        ASSERT_TRUE(g_ParticleManager.ReadDeclarationsFile("Data/Scripts/Particles/magic.xml"));
        ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom("data/Scripts/Animations/Animations.xml"));
    }
    void TearDown() override
    {
        ListBoxTest::TearDown();
        g_AnimationManager.UnloadAll();
        g_ParticleManager.DestroyAll();
        delete g_Vfs;
        g_Vfs = nullptr;
    }
};

TEST_F(ListRowEffects, ARowTakesItsEmitterAndAnimationWithIt)
{
    Load("");
    Fill(2);
    const size_t before = g_ParticleManager.LiveCount();
    CListBoxBaseElement* row = list->GetItem(0);
    row->StartParticle("dialog_sparkle");
    ASSERT_NE(row->emitter, -1);
    row->StartParticle("dialog_sparkle"); // a restart replaces the running emitter
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    row->CreateAnimation("menu_sparkle");
    const int animation = row->animation;
    ASSERT_NE(animation, -1);
    row->CreateAnimation("menu_sparkle"); // one per row
    EXPECT_EQ(row->animation, animation);

    {
        // A copy owns effects of its own.
        CListBoxBaseElement copy(*row);
        EXPECT_NE(copy.emitter, -1);
        EXPECT_NE(copy.emitter, row->emitter);
        EXPECT_NE(copy.animation, animation);
        EXPECT_NE(g_AnimationManager.GetInstance(copy.animation), nullptr);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before + 2);
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    EXPECT_NE(g_AnimationManager.GetInstance(animation), nullptr);

    list->RemoveAt(0);
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
    EXPECT_EQ(g_AnimationManager.GetInstance(animation), nullptr);

    // A row's effect ends about 2 s after it started, drawn or not drawn in between.
    list->GetItem(0)->StartParticle("dialog_sparkle");
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    driver.Frames(30, 0.05f);
    EXPECT_EQ(g_ParticleManager.LiveCount(), before + 1);
    driver.Frames(15, 0.05f);
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
    // Clearing the list lets every row's effects go.
    list->GetItem(0)->StartParticle("dialog_sparkle");
    list->GetItem(0)->CreateAnimation("menu_sparkle");
    const int second = list->GetItem(0)->animation;
    list->Clear();
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
    EXPECT_EQ(g_AnimationManager.GetInstance(second), nullptr);
}

TEST_F(ListRowEffects, EveryRowIsDrawnOneStepBelowTheRowAboveIt)
{
    // The stamp stands at (12, 4) of the list: drawing a row moves it, and the next row's place
    // is still taken from where it stands at rest.
    Load("");
    ASSERT_NE(list->GetStamp(), nullptr);
    list->GetStamp()->SetPos(12.0f, 4.0f);
    Fill(3);
    for (int row = 0; row < 3; ++row)
        list->GetItem(row)->StartParticle("dialog_sparkle");
    driver.Frame();
    engVector first;
    g_ParticleManager.GetEmitterPosition(list->GetItem(0)->emitter, &first);
    for (int row = 1; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        engVector at;
        g_ParticleManager.GetEmitterPosition(list->GetItem(row)->emitter, &at);
        EXPECT_FLOAT_EQ(at.x, first.x);
        EXPECT_FLOAT_EQ(at.y, first.y + static_cast<float>(row * kRow));
    }
    EXPECT_FLOAT_EQ(list->GetStamp()->GetPos().x, 12.0f) << "the stamp is back at rest after drawing";
}

TEST_F(ListRowEffects, ACopiedListStartsEmptyAndKeepsItsClass)
{
    struct Case
    {
        const char* className;
    };
    for (const Case& c : {Case{"CBaseListBox"}, Case{"CCompositeListBox"}})
    {
        SCOPED_TRACE(c.className);
        Load("", c.className, true);
        Fill(3);
        list->GetItem(1)->StartParticle("dialog_sparkle");
        list->selected = 1;
        const size_t before = g_ParticleManager.LiveCount();
        std::unique_ptr<CBaseGui> copy(list->CreateCopy());
        ASSERT_NE(copy, nullptr);
        const CBaseGui& made = *copy;
        EXPECT_EQ(typeid(made), typeid(*list));
        auto* copied = static_cast<CBaseListBox*>(copy.get());
        EXPECT_EQ(copied->GetItemCount(), 0);
        EXPECT_EQ(copied->selected, -1);
        EXPECT_FLOAT_EQ(copied->heightStep, 20.0f);
        EXPECT_EQ(g_ParticleManager.LiveCount(), before);
        copy.reset();
        EXPECT_EQ(list->GetItemCount(), 3);
        TearDown();
        SetUp();
    }
}
} // namespace

} // namespace list_box_test

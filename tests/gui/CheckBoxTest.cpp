// The check box in whole frames: toggling on each release over it (wherever the press
// began), the events it sends and the ones it never sends, radio groups of nonzero
// "mutex" boxes, a box that starts checked, and boxes that stay checked on a click.
#include "gui/CCheckBox.h"
#include "data/CActionHolder.h"
#include "ButtonTestSupport.h"

namespace check_box_test {

namespace
{
int g_ActionsRun = 0;
void CountAction(int)
{
    ++g_ActionsRun;
}

// A 40 x 40 box at (x, 100).
std::string Box(const std::string& name, int x, const std::string& extra = "")
{
    return "<ctrl><type>CheckBox</type><name>" + name + "</name><pos x=\"" + std::to_string(x) +
           "\" y=\"100\"/><size x=\"40\" y=\"40\"/>"
           "<actions><actions event=\"Click\"><type>StartGame</type><game_n>1</game_n></actions></actions>" +
           extra + "</ctrl>";
}

class CheckBoxTest : public ButtonScreenTest
{
protected:
    void SetUp() override
    {
        ButtonScreenTest::SetUp();
        g_ActionsRun = 0;
        TActionServices services;
        services.startGame = &CountAction;
        CActionHolder::SetServices(services);
    }
    void TearDown() override
    {
        CActionHolder::SetServices(TActionServices());
        ButtonScreenTest::TearDown();
    }
    void ClickBox(int x) { driver.Click(x + 20, 120); }
};

TEST_F(CheckBoxTest, ReleasesOverTheBoxToggleIt)
{
    Load(1, Box("a", 100));
    auto* a = Find<CCheckBox>("a");
    ASSERT_NE(a, nullptr);
    events.Watch(a);
    EXPECT_EQ(a->hitShape, 0);
    EXPECT_EQ(a->stayPressed, 1);

    ClickBox(100);
    EXPECT_TRUE(a->IsChecked());
    EXPECT_TRUE(a->IsPressed());
    EXPECT_EQ(a->GetState(), CCheckBox::Press);
    EXPECT_EQ(events.Take(), (std::vector<int>{4, 1})); // never the pressed event 0
    const std::vector<std::pair<int, std::string>> registry = {{11, "a"}};
    EXPECT_EQ(link.objectEvents, registry);

    driver.Frame(); // still over it: the checked look with the mouse over
    EXPECT_EQ(a->GetState(), CCheckBox::PressOver);
    EXPECT_EQ(events.Take(), std::vector<int>{4});

    driver.ButtonDown();
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_FALSE(a->IsChecked());
    EXPECT_EQ(a->GetState(), CCheckBox::Normal);
    EXPECT_EQ(events.Take(), std::vector<int>{1});
    EXPECT_EQ(g_ActionsRun, 0); // check boxes run no "Click" actions

    // Pressed elsewhere, released over it: still a toggle.
    driver.MoveMouse(500, 500);
    driver.ButtonDown();
    driver.Frame();
    driver.MoveMouse(120, 120);
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_TRUE(a->IsChecked());

    // Set by code: no event.
    events.Take();
    a->SetChecked(false);
    EXPECT_EQ(a->GetState(), CCheckBox::Normal);
    EXPECT_TRUE(events.Take().empty());

    // A requested click toggles in the next frame wherever the mouse is.
    driver.MoveMouse(600, 600);
    driver.Frame();
    a->RequestClick();
    driver.Frame();
    EXPECT_TRUE(a->IsChecked());
}

TEST_F(CheckBoxTest, NonzeroMutexBoxesOfAScreenFormOneGroup)
{
    Load(1, Box("a", 100, "<mutex>1</mutex>") + Box("b", 200, "<mutex>1</mutex>") + Box("c", 300, "<mutex>2</mutex>") +
                Box("free", 400, "<mutex>0</mutex>") + Box("off", 500, "<mutex>1</mutex>"));
    auto* a = Find<CCheckBox>("a");
    auto* b = Find<CCheckBox>("b");
    auto* c = Find<CCheckBox>("c");
    auto* free = Find<CCheckBox>("free");
    auto* off = Find<CCheckBox>("off");
    ASSERT_TRUE(a && b && c && free && off);
    EXPECT_EQ(free->GetMutexGroup(), 0);

    ClickBox(400);
    off->SetChecked(true);
    off->SetEnabled(false); // disabled members keep their state
    b->SetChecked(true);
    c->SetChecked(true);
    EXPECT_FALSE(b->IsChecked()); // c's group value differs, but every nonzero value is one group
    EXPECT_TRUE(off->IsChecked());

    ClickBox(100);
    EXPECT_TRUE(a->IsChecked());
    EXPECT_FALSE(b->IsChecked());
    EXPECT_FALSE(c->IsChecked());
    EXPECT_EQ(c->GetState(), CCheckBox::Normal);
    EXPECT_TRUE(free->IsChecked()); // mutex 0 is never touched
    EXPECT_TRUE(off->IsChecked());

    // A checked radio box unchecks on a click like any box.
    driver.Frame();
    ClickBox(100);
    EXPECT_FALSE(a->IsChecked());
}

TEST_F(CheckBoxTest, LayoutStateStartsCheckedAndUnchecksTheBoxesBeforeIt)
{
    Load(1, Box("early", 100, "<mutex>1</mutex>") + Box("late", 200, "<mutex>1</mutex><state>2</state>"));
    auto* early = Find<CCheckBox>("early");
    auto* late = Find<CCheckBox>("late");
    ASSERT_TRUE(early && late);
    EXPECT_TRUE(late->IsChecked());
    EXPECT_EQ(late->GetState(), CCheckBox::Press);

    TearDown();
    SetUp();
    Load(1, Box("early", 100, "<mutex>1</mutex><state>3</state>") + Box("late", 200, "<mutex>1</mutex><state>2</state>"));
    EXPECT_FALSE(Find<CCheckBox>("early")->IsChecked());
    EXPECT_TRUE(Find<CCheckBox>("late")->IsChecked());
}

TEST_F(CheckBoxTest, BoxesThatMayNotBeUncheckedStayCheckedAndReportTheClick)
{
    struct Case
    {
        const char* what;
        const char* keys;
        bool byCode;
    };
    const Case cases[] = {
        {"layout parameter", "<disable_check_off>1</disable_check_off>", false},
        {"set by code", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Load(1, Box("a", 100, c.keys));
        auto* a = Find<CCheckBox>("a");
        ASSERT_NE(a, nullptr);
        if (c.byCode)
            a->SetDisableCheckOff(true);
        EXPECT_TRUE(a->IsDisableCheckOff());
        events.Watch(a);
        ClickBox(100);
        EXPECT_TRUE(a->IsChecked());
        driver.Frame();
        ClickBox(100);
        EXPECT_TRUE(a->IsChecked());
        EXPECT_TRUE(a->IsPressed());
        const std::vector<int> sent = events.Take();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), 1), 2);
        // Code can still uncheck it.
        a->SetChecked(false);
        EXPECT_FALSE(a->IsPressed());
    }
}

TEST_F(CheckBoxTest, DisabledBoxIgnoresTheMouseAndComesBackUnchecked)
{
    Load(1, Box("a", 100));
    auto* a = Find<CCheckBox>("a");
    ASSERT_NE(a, nullptr);
    a->SetChecked(true);
    a->SetEnabled(false);
    EXPECT_EQ(a->GetState(), CCheckBox::Disabled);
    ClickBox(100);
    EXPECT_EQ(a->GetState(), CCheckBox::Disabled);
    a->SetEnabled(true);
    EXPECT_EQ(a->GetState(), CCheckBox::Normal);
    EXPECT_TRUE(a->IsChecked()); // the flag stays as it was

    std::unique_ptr<CBaseGui> copy(a->CreateCopy());
    auto* box = dynamic_cast<CCheckBox*>(copy.get());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(box->mutex, a->mutex);
}
} // namespace

} // namespace check_box_test

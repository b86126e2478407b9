// The slide button in whole frames: the default positions applied after each scene is
// created, a click that turns each listed control around even mid-slide, a press
// elsewhere that sends them to their shown position (not the one under the press), and
// controls enabled only while they are away from their shown position.
#include "gui/CControlSlideButton.h"
#include "ButtonTestSupport.h"

namespace slide_button_test {

namespace
{
constexpr int kSceneCreated = 23;

std::string Panel(const std::string& name, int y)
{
    return "<ctrl><type>BackGround</type><name>" + name + "</name><pos x=\"0\" y=\"" + std::to_string(y) +
           "\"/><size x=\"100\" y=\"100\"/><delta_second x=\"200\" y=\"0\"/><coeff_int_second>2</coeff_int_second>"
           "</ctrl>";
}

class SlideButtonTest : public ButtonScreenTest
{
protected:
    void LoadSlider()
    {
        Load(2, Panel("left", 0) + Panel("right", 300) +
                    "<ctrl><type>ControlSlideButton</type><name>slider</name><pos x=\"500\" y=\"500\"/>"
                    "<size x=\"40\" y=\"40\"/><subtype>box</subtype><slide_controls>"
                    "<control><name>left</name><default_pos>second</default_pos>"
                    "<enabled_on_first_pos_only>1</enabled_on_first_pos_only></control>"
                    "<control><name>right</name><default_pos>sideways</default_pos>"
                    "<enabled_on_first_pos_only>0</enabled_on_first_pos_only></control>"
                    "<control><name>missing</name></control>"
                    "</slide_controls></ctrl>");
        slider = Find<CControlSlideButton>("slider");
        left = manager.FindControl(2, "left");
        right = manager.FindControl(2, "right");
        ASSERT_TRUE(slider && left && right);
    }
    void SceneCreated() { g_EventDispatcher.Send(EVENT_KIND_GAME, kSceneCreated, EVENT_ANY_SOURCE); }
    // Two seconds of frames: every slide has arrived.
    void SettleSlides() { driver.Frames(40, 0.05f); }

    CControlSlideButton* slider = nullptr;
    CBaseGui* left = nullptr;
    CBaseGui* right = nullptr;
};

TEST_F(SlideButtonTest, ReadsTheListAndAppliesDefaultPositionsAfterEachScene)
{
    LoadSlider();
    ASSERT_EQ(slider->slideControls.size(), 3u);
    EXPECT_EQ(slider->slideControls[0].defaultPos, 1);
    EXPECT_TRUE(slider->slideControls[0].enabledOnFirstPosOnly);
    EXPECT_EQ(slider->slideControls[1].defaultPos, 0); // anything but "second" is "first"
    EXPECT_FALSE(slider->slideControls[1].enabledOnFirstPosOnly);
    EXPECT_FALSE(slider->slideControls[2].enabledOnFirstPosOnly); // missing: false

    right->pos.x = 50.0f; // somewhere else
    SceneCreated();
    EXPECT_EQ(left->pos.x, 200.0f); // at once, no visible slide
    EXPECT_EQ(right->pos.x, 0.0f);
    EXPECT_FALSE(left->IsEnabled()); // at its shown position
    EXPECT_TRUE(right->IsEnabled());
    SceneCreated(); // again: still one subscription, the same result
    EXPECT_EQ(left->pos.x, 200.0f);

    std::unique_ptr<CBaseGui> copy(slider->CreateCopy());
    auto* copied = dynamic_cast<CControlSlideButton*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->slideControls.size(), 3u);
}

TEST_F(SlideButtonTest, AClickTurnsEachControlAroundEvenMidSlide)
{
    LoadSlider();
    SceneCreated();
    driver.Click(520, 520);
    EXPECT_EQ(left->slideState, 2); // shown: goes home
    EXPECT_EQ(right->slideState, 1); // home: goes to the shown position
    driver.Frame(0.05f);
    const float midway = right->pos.x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 200.0f);
    driver.Click(520, 520); // while still sliding out: back home
    EXPECT_EQ(right->slideState, 2);
    driver.Frame(0.05f);
    EXPECT_LT(right->pos.x, midway);
    driver.Click(520, 520); // while sliding home: out again
    EXPECT_EQ(right->slideState, 1);
}

TEST_F(SlideButtonTest, APressElsewhereShowsEveryControlButTheOneUnderIt)
{
    LoadSlider();
    right->SetDeltaSecond(TFloatPair{0.0f, 0.0f}); // nothing to slide
    SceneCreated();
    driver.Click(520, 520); // left heads home
    SettleSlides();
    ASSERT_EQ(left->pos.x, 0.0f);
    right->SetDeltaSecond(TFloatPair{200.0f, 0.0f});
    right->StartSlide(false, true);

    driver.MoveMouse(50, 50); // on the left panel
    driver.ButtonDown();
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_NE(left->slideState, 1);
    EXPECT_EQ(right->slideState, 1);

    driver.Click(700, 50); // on nothing: both
    EXPECT_EQ(left->slideState, 1);
}

TEST_F(SlideButtonTest, FirstPositionOnlyControlsFollowTheirArrivals)
{
    LoadSlider();
    SceneCreated();
    ASSERT_FALSE(left->IsEnabled());
    driver.Click(520, 520); // left slides home
    EXPECT_FALSE(left->IsEnabled()); // not yet arrived
    SettleSlides();
    EXPECT_EQ(left->pos.x, 0.0f);
    EXPECT_TRUE(left->IsEnabled());
    driver.Click(520, 520); // out again
    SettleSlides();
    EXPECT_TRUE(left->IsAtShownPosition());
    EXPECT_FALSE(left->IsEnabled());
}
} // namespace

} // namespace slide_button_test

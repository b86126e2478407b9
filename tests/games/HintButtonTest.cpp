// The hint button of the HUD through its free functions (the hint mode and the profile's
// hints-off setting), the hint texts and the short hint popup's reading time.
#include "games/hidden/hints/CBBTDialog.h"
#include "games/hidden/hints/HintButton.h"
#include "games/hidden/hints/HintText.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/IGuiGameLink.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGameParams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hint_button_test {

namespace
{
// The HUD as the GUI link shows it: "right_menu" holding "ButtonHint", and a "BBTDialog"
// when one is given; every name asked for is kept.
class TestLink : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override
    {
        // Noted before the name is matched, so lookups that end in null are recorded too.
        asked.push_back(name);
        if (name == "right_menu")
            return menu;
        if (name == "BBTDialog")
            return popup;
        return nullptr;
    }
    CBaseGui* menu = nullptr;
    CBaseGui* popup = nullptr;
    std::vector<std::string> asked;
};

// The tree is a menu holding an interface that holds the button. Binding searches it by name
// through the link, so it has to be complete before BindHintButton runs.
class HintButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        button.name = "ButtonHint";
        button.id = 7;
        children.controls.push_back(&button);
        menu.name = "right_menu";
        menu.childInterface = &children;
        link.menu = &menu;
        SetGuiGameLink(&link);
        g_ProfileManager.m_Profiles.clear();
        // Indexing creates the profile with default settings. It is made current before binding,
        // because the button's state depends on the profile's hint setting.
        g_ProfileManager.m_Profiles[L"Ann"];
        g_ProfileManager.SetCurrentProfile(L"Ann");
        BindHintButton();
        ASSERT_EQ(GetHintButton(), &button);
    }

    void TearDown() override
    {
        // The mode outlives the fixture, so it goes back to 0 while the button is still bound;
        // unbinding then drops the pointer to a member about to be destroyed.
        SetHintMode(0);
        UnbindHintButton();
        SetGuiGameLink(nullptr);
        g_ProfileManager.m_Profiles.clear();
        g_ProfileManager.m_CurrentName.clear();
    }

    // Only the setting is written here; the test calls SetHintMode afterwards to bring the button
    // in line with it.
    void HintsOff() { g_ProfileManager.GetCurrentProfile()->m_Settings.hints_on = false; }

    CButton button;
    CInterface children;
    CBaseGui menu;
    TestLink link;
};

TEST_F(HintButtonTest, HintModesSetTheButtonAndGuardTheSingleSetters)
{
    struct Case
    {
        int mode;
        bool enabled;
        bool visible;
        int state;
        bool settersWork; // SetHintButtonVisible / SetHintButtonEnabled change the button
    };
    // Mode 0 leaves the button free, mode 1 shows it disabled, and mode 2 hides it as well. In the
    // last two the single setters are ignored.
    const Case cases[] = {
        {0, true, true, CButton::Normal, true},
        {1, false, true, CButton::Disabled, false},
        {2, false, false, CButton::Disabled, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        SetHintMode(c.mode);
        EXPECT_EQ(GetHintMode(), c.mode);
        EXPECT_EQ(button.IsEnabled(), c.enabled);
        EXPECT_EQ(IsHintButtonEnabled(), c.enabled);
        EXPECT_EQ(button.IsVisible(), c.visible);
        EXPECT_EQ(button.GetState(), c.state);

        // Each setter is asked for the opposite of the present value, so a change cannot be
        // missed. In mode 1 the button must stay visible and disabled although the calls ask for
        // hidden and enabled.
        SetHintButtonVisible(!c.visible);
        SetHintButtonEnabled(!c.enabled);
        EXPECT_EQ(button.IsVisible(), c.settersWork ? !c.visible : c.visible);
        EXPECT_EQ(button.IsEnabled(), c.settersWork ? !c.enabled : c.enabled);

        // Both at once work in every mode.
        SetHintButtonEnabledVisible(true, true);
        // Both flags end up on, so the next row starts from a shown, enabled button and its mode
        // has to switch them off itself.
        EXPECT_TRUE(button.IsEnabled());
        EXPECT_TRUE(button.IsVisible());
    }
}

TEST_F(HintButtonTest, ProfileWithHintsOffKeepsTheButtonDisabled)
{
    HintsOff();
    SetHintMode(0);
    EXPECT_FALSE(button.IsEnabled());
    EXPECT_EQ(button.GetState(), CButton::Disabled);

    // Normal is turned into Disabled while hints are off, but Hover passes through unchanged.
    SetHintButtonState(CButton::Normal);
    EXPECT_EQ(button.GetState(), CButton::Disabled);
    SetHintButtonState(CButton::Hover);
    EXPECT_EQ(button.GetState(), CButton::Hover);

    SetHintButtonEnabled(true);
    EXPECT_FALSE(button.IsEnabled());
    SetHintButtonEnabledVisible(true, true);
    EXPECT_FALSE(button.IsEnabled());
}

TEST_F(HintButtonTest, WithoutAButtonEveryOperationDoesNothing)
{
    // Without child controls the search finds no button, and binding again replaces the earlier
    // pointer with null.
    menu.childInterface = nullptr;
    BindHintButton();
    EXPECT_EQ(GetHintButton(), nullptr);
    SetHintMode(2);
    SetHintButtonState(CButton::Disabled);
    SetHintButtonEnabledVisible(false, false);
    EXPECT_FALSE(IsHintButtonEnabled());
    EXPECT_FALSE(StartHintReadyParticle());
    EXPECT_EQ(GetHintReadyEmitter(), -1);
    // The fixture's button still exists but is no longer bound. SetHintMode(2) would have hidden
    // and disabled it, so its untouched state shows that no old pointer was used.
    EXPECT_TRUE(button.IsVisible());
    EXPECT_EQ(button.GetState(), CButton::Normal);
}

TEST_F(HintButtonTest, HintTextsGoToThePopupOnlyWhenTheyAreNoDescription)
{
    EXPECT_EQ(ShowHintText(""), nullptr);
    EXPECT_EQ(ShowHintText("hints/lamp.xml"), nullptr);
    // The three calls return null alike, so the result cannot tell them apart. The list of names
    // asked for can: an empty text and an .xml name never look for the popup, a plain token looks
    // once.
    EXPECT_EQ(std::count(link.asked.begin(), link.asked.end(), std::string("BBTDialog")), 0);
    EXPECT_EQ(ShowHintText("no_hint_bbt"), nullptr); // no popup on this HUD
    EXPECT_EQ(std::count(link.asked.begin(), link.asked.end(), std::string("BBTDialog")), 1);
}

// The popup with its "Text" child.
class BBTDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        text.name = "Text";
        text.id = 1;
        children.controls.push_back(&text);
        popup.name = "BBTDialog";
        popup.childInterface = &children;
        // The coefficient is a global game parameter, so its value is kept here and put back in
        // TearDown.
        savedCoeff = g_GameParams.dialog_timeByText_coeff;
    }
    void TearDown() override
    {
        g_GameParams.dialog_timeByText_coeff = savedCoeff;
        // Some tests leave the popup open and others never open it. It is closed only when needed,
        // and the focus is then cleared so that the global manager keeps no pointer to a fixture
        // member.
        if (popup.IsVisible())
            popup.FinishClose();
        g_GuiManager.SetFocusedControl(nullptr);
    }

    CBaseGui text;
    CInterface children;
    CBBTDialog popup;
    float savedCoeff = 0.0f;
};

TEST_F(BBTDialogTest, ReadingTimeFollowsTheTextLengthAndRunsOut)
{
    g_GameParams.dialog_timeByText_coeff = 0.0f; // 0.1 seconds a character
    const std::string token = "abcdefghijklmnopqrstuvwxy"; // an unknown token shows as it is
    ASSERT_TRUE(popup.OpenWithText(token));
    ASSERT_EQ(text.GetText().size(), 25u);
    // 25 characters at 0.1 seconds each give 2.5 seconds.
    EXPECT_FLOAT_EQ(popup.GetReadingTimeLeft(), 2.5f);
    EXPECT_TRUE(popup.IsVisible());
    // 24 frames of 0.1 use up 2.4 of the 2.5 seconds, so the popup must still be open.
    for (int frame = 0; frame < 24; ++frame)
        popup.Update(0.1f);
    EXPECT_FALSE(popup.IsClosedByReader());
    // Two updates rather than one, because repeated subtraction of 0.1 in floats may leave a tiny
    // rest after the 25th frame.
    popup.Update(0.1f);
    popup.Update(0.1f);
    EXPECT_TRUE(popup.IsClosedByReader());
}

TEST_F(BBTDialogTest, PopupWithoutTextChildRefusesToOpenAndLetsClicksThrough)
{
    popup.childInterface = nullptr;
    EXPECT_FALSE(popup.OpenWithText("no_hint_bbt"));
    // A popup that refused to open must not catch clicks meant for what lies under it.
    EXPECT_FALSE(popup.HitTestRect(10.0f, 10.0f));
    EXPECT_TRUE(popup.IsPopupDialog());
}
} // namespace

} // namespace hint_button_test

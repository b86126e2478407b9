// The rename dialog: a table of typed names (accepted, taken, refused by the profiles' name check
// or for a companion's ".extra" ending), Enter, cancel, and the profile's data kept whole.
#include "MenuShopFixture.h"

#include "gui/CEditField.h"
#include "journal/dialogs/CEditProfileDialog.h"
#include "profiles/ProfileNames.h"

namespace edit_profile_dialog_test {

// Every test starts with Ann as the current profile and Bob beside her, and with the rename dialog
// and the taken-name dialog together on screen 1. A test gives the dialog a profile, types through
// Type(), and closes it with 1 to ask for the rename or 0 to give up. The outcome is read from the
// profile manager, and from the dialogs' visibility.
class EditProfileTest : public MenuShopTest
{
protected:
    void SetUp() override
    {
        MenuShopTest::SetUp();
        ASSERT_NE(g_ProfileManager.AddProfile(L"Bob"), nullptr);
        // 77 money and one flask mark Ann's data, so a test can tell a renamed profile from a
        // fresh one made under the new name.
        Ann()->m_SaveLocation.m_Money = 77;
        Ann()->m_SaveLocation.m_ShopPurchases["flask"] = 1;
        ASSERT_TRUE(Ann()->SaveLoadGame(false));
        g_ProfileManager.SetCurrentProfile(L"Ann");
        LoadScreen(1, Dialog("CEditProfileDialog", "edit_profile_dialog",
                             Layout("rename", Ctrl("Edit", "edit_profile", 1, 100, 100, 300, 40,
                                                   "<auto_edit>1</auto_edit><char_count>300</char_count>") +
                                                  Button("button_ok", 2, 100, 200))) +
                             Dialog("CXDialog", "profile_already_exist_dialog",
                                    Layout("taken", Button("button_ok", 1, 100, 200))));
        dialog = Find<CEditProfileDialog>(1, "edit_profile_dialog");
        taken = Find<CXDialog>(1, "profile_already_exist_dialog");
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(taken, nullptr);
        // The cast gives null both for a missing child and for one of another class, so the single
        // check below covers the two.
        field = dynamic_cast<CEditField*>(dialog->FindChild("edit_profile"));
        ASSERT_NE(field, nullptr);
    }
    // Puts the whole text in at once instead of sending keys; the frame then gives the dialog an
    // update before its OK button is looked at.
    void Type(const std::wstring& name)
    {
        field->SetText(name);
        Frames(1);
    }

    CEditProfileDialog* dialog = nullptr;
    CXDialog* taken = nullptr;
    CEditField* field = nullptr;
};

TEST_F(EditProfileTest, TypedNamesAreAcceptedOrRefused)
{
    // At 200 characters the name stays under the field's char_count of 300, so its refusal is a
    // matter of the name and not of the field.
    static const std::wstring kLong(200, L'x');
    struct Case
    {
        const wchar_t* typed;
        bool renamed;       // Ann's profile now has the typed name
        bool takenShown;    // the taken-name dialog opened
    } cases[] = {
        {L"Cleo", true, false},
        {L"ANN", true, false},         // the same profile in another case is not "taken"
        {L" Dora", true, false},       // leading blanks are part of the name
        {L"bob", false, true},         // another profile's name, any case
        {L"Ann.extra", false, false},  // a bonus chapter's companion name
        {L"Ann.EXTRA  ", false, false},
        {L"a/b", false, false},
        {L"..", false, false},
        {L"   ", false, false},
        {L"", false, false},
        {kLong.c_str(), false, false},
    };
    for (const Case& c : cases)
    {
        const std::wstring typed = c.typed;
        SCOPED_TRACE(std::string(typed.begin(), typed.end()));
        // Looked up anew in each round: a rename away and back may leave Ann in another map entry
        // than before.
        CProfile* ann = g_ProfileManager.FindProfile(L"Ann");
        ASSERT_NE(ann, nullptr);
        dialog->SetProfile(ann);
        dialog->OpenDialog();
        Frames(2);
        EXPECT_EQ(field->GetTextWithoutCaret(), L"Ann");
        Type(typed);
        // The button follows HasNameText alone, not the verdict of the case; whether a name is
        // refused shows at the close.
        EXPECT_EQ(dialog->FindChild("button_ok")->IsEnabled(), HasNameText(typed));
        // Closing directly goes past the button, so the refusal is tried even for names that leave
        // the button disabled.
        dialog->CloseNow(1);
        Frames(1);
        // The count comes first because operator[] would add an empty profile for a refused name
        // and upset the count of 2 below.
        CProfile* renamed = g_ProfileManager.m_Profiles.count(typed) ? &g_ProfileManager.m_Profiles[typed] : nullptr;
        if (c.renamed)
        {
            ASSERT_NE(renamed, nullptr);
            EXPECT_FALSE(dialog->IsVisible());
            EXPECT_EQ(g_ProfileManager.m_CurrentName, typed);
            EXPECT_EQ(renamed->m_SaveLocation.m_Money, 77);
            EXPECT_EQ(renamed->m_SaveLocation.m_ShopPurchases["flask"], 1);
            // Back to Ann for the next case.
            ASSERT_TRUE(g_ProfileManager.RenameProfile(typed, L"Ann"));
            // The next case expects Ann to be both present and current, so the state is restored
            // in full.
            g_ProfileManager.SetCurrentProfile(L"Ann");
        }
        else
        {
            // A refusal leaves the dialog open with the old profile untouched; the close with 0
            // then clears the way for the next case.
            EXPECT_TRUE(dialog->IsVisible());
            ASSERT_NE(g_ProfileManager.FindProfile(L"Ann"), nullptr);
            EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann")->m_SaveLocation.m_Money, 77);
            EXPECT_NE(g_ProfileManager.FindProfile(L"Bob"), nullptr);
            dialog->CloseNow(0);
            Frames(1);
        }
        EXPECT_EQ(taken->IsVisible(), c.takenShown);
        if (taken->IsVisible())
        {
            taken->CloseNow(0);
            Frames(1);
        }
        // Still two: a rename neither leaves the old entry behind nor swallows Bob.
        EXPECT_EQ(g_ProfileManager.CountProfiles(), 2);
    }
}

// The same text is typed in both halves, so the way of closing alone decides whether Eve comes to
// exist.
TEST_F(EditProfileTest, EnterRenamesAndCancelKeepsTheName)
{
    ASSERT_TRUE(dialog->OpenWithText("ann")); // any case finds the profile
    Frames(2);
    EXPECT_EQ(field->GetTextWithoutCaret(), L"Ann");
    Type(L"Eve");
    dialog->CloseNow(0);
    Frames(1);
    EXPECT_NE(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Eve"), nullptr);

    ASSERT_TRUE(dialog->OpenWithText("Ann"));
    Frames(2);
    Type(L"Eve");
    // Sent by hand in place of the Enter key, with the field's address telling whose editing has
    // finished.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_FINISHED, reinterpret_cast<uintptr_t>(field));
    Frames(1);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    ASSERT_NE(g_ProfileManager.FindProfile(L"Eve"), nullptr);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Eve")->m_SaveLocation.m_Money, 77);
    EXPECT_FALSE(dialog->IsVisible());
    // Closed: a second close renames nothing.
    dialog->CloseNow(1);
    EXPECT_NE(g_ProfileManager.FindProfile(L"Eve"), nullptr);
}

TEST_F(EditProfileTest, OpeningWithoutAProfileRenamesNothing)
{
    // A marker set before the opening: finding it afterwards shows that an unknown profile name
    // leaves the field's text alone, although OpenWithText still returns true.
    field->SetText(L"Old");
    ASSERT_TRUE(dialog->OpenWithText("Nobody"));
    Frames(2);
    EXPECT_EQ(field->GetTextWithoutCaret(), L"Old");
    Type(L"Zed");
    dialog->CloseNow(1);
    Frames(1);
    EXPECT_EQ(g_ProfileManager.FindProfile(L"Zed"), nullptr);
    EXPECT_NE(g_ProfileManager.FindProfile(L"Ann"), nullptr);
    EXPECT_NE(g_ProfileManager.FindProfile(L"Bob"), nullptr);
}

} // namespace edit_profile_dialog_test

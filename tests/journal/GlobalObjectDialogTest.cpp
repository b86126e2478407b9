// The global objects' collection screen: the pictures of found parts chosen anew at each
// opening (two pictures of one part both), none without found parts, the root checked, and
// the found part's picture drawn over the notice.
#include "JournalFixture.h"

#include "journal/dialogs/CGlobalObjectDialog.h"
#include "journal/dialogs/CGlobalObjectFindDialog.h"

#include <string>

namespace global_object_dialog_test {

namespace
{
// The wheel stands at indexes 0 and 2 with the mast between them, so the index lists below show
// both which pictures were chosen and in what order.
const char* const kImages = "<Global_Object><Images size=\"3\">"
                            "<image><part_name>wheel</part_name><sprite>spt_a</sprite><pos x=\"10\" y=\"20\"/></image>"
                            "<image><part_name>mast</part_name><sprite>spt_b</sprite></image>"
                            "<image><part_name>wheel</part_name><sprite>spt_c</sprite></image>"
                            "</Images></Global_Object>";
} // namespace

class GlobalObjectDialogTest : public JournalTest
{
protected:
    // Returns null when the dialog is not on the screen, which callers must check. A failure to
    // read the pictures is recorded with EXPECT, as ASSERT cannot be used in a function that
    // returns a value.
    CGlobalObjectDialog* Load()
    {
        LoadScreen(Dialog("CGlobalObjectDialog", "global_objects", Inner("global", Ctrl("Button", "button_Menu", 1, 0, 0, 64, 32)), ""));
        auto* dialog = Find<CGlobalObjectDialog>("global_objects");
        if (dialog)
        {
            EXPECT_TRUE(dialog->LoadImagesFromText(kImages, std::char_traits<char>::length(kImages), "images.xml"));
        }
        return dialog;
    }
};

TEST_F(GlobalObjectDialogTest, FoundPartsShowAllTheirPicturesFromTheNextOpening)
{
    CGlobalObjectDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->Images().Images.size(), 3u);
    EXPECT_EQ(dialog->Images().Images[0].pos.y, 20.0f);
    dialog->OpenDialog();
    EXPECT_TRUE(dialog->Shown().empty());

    // The picture list names parts but no objects, so a part counts as found whichever object it
    // is filed under, "ship" here and "boat" below.
    profile->m_SaveLocation.m_FoundGlobalObjects["ship"].insert("wheel");
    EXPECT_TRUE(dialog->Shown().empty()); // chosen at the opening only
    // Makes the choice that an opening makes, without closing and opening the dialog again.
    dialog->ChooseShownImages();
    EXPECT_EQ(dialog->Shown(), (std::vector<size_t>{0, 2}));
    profile->m_SaveLocation.m_FoundGlobalObjects["boat"].insert("mast");
    dialog->ChooseShownImages();
    // The mast's index 1 lands between the wheel's 0 and 2: the choice is rebuilt in file order,
    // not appended to.
    EXPECT_EQ(dialog->Shown(), (std::vector<size_t>{0, 1, 2}));
    driver->Frames(3);
}

TEST_F(GlobalObjectDialogTest, AnotherRootOrNoFileLeavesNoPictures)
{
    // Load() leaves three pictures in the dialog, so an empty list after the first bad text shows
    // that a failed load drops the old ones too.
    CGlobalObjectDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    // In turn a wrong root around a good image, a right root that is never closed, and no text at
    // all.
    const char* cases[] = {"<Images><image><part_name>wheel</part_name></image></Images>", "<Global_Object><Images>", ""};
    for (const char* text : cases)
    {
        EXPECT_FALSE(dialog->LoadImagesFromText(text, std::char_traits<char>::length(text), "bad.xml")) << text;
        EXPECT_TRUE(dialog->Images().Images.empty()) << text;
    }
    EXPECT_FALSE(dialog->LoadImages(nullptr));
    EXPECT_FALSE(dialog->LoadImages(sandbox.folder.File("none.xml").c_str()));
    // With a part found but no pictures loaded, the opening has nothing to choose from and the
    // frames draw an empty screen.
    profile->m_SaveLocation.m_FoundGlobalObjects["ship"].insert("wheel");
    dialog->OpenDialog();
    EXPECT_TRUE(dialog->Shown().empty());
    driver->Frames(3);
    EXPECT_NE(sandbox.Log().find("[global objects]"), std::string::npos);
}

TEST_F(GlobalObjectDialogTest, TheNoticeDrawsItsPictureAtItsPlaceOnTheDialog)
{
    LoadScreen(Dialog("CGlobalObjectFindDialog", "find_global_obj_dialog",
                      Inner("found", Ctrl("BackGround", "Data_Spt", 1, 30, 40, 64, 64, "<sprites><spt>spt_a</spt></sprites>")), ""));
    auto* notice = Find<CGlobalObjectFindDialog>("find_global_obj_dialog");
    ASSERT_NE(notice, nullptr);
    notice->OpenDialog();
    // The dialog stands at (100, 50) by Dialog()'s defaults and the picture at (30, 40) within it.
    // Over three frames a shift that was not undone would show in the picture's position.
    driver->Frames(3);
    // Drawn at the dialog's place and moved back afterwards.
    EXPECT_EQ(notice->FindChild("Data_Spt")->GetPos().x, 30.0f);
    EXPECT_EQ(notice->FindChild("Data_Spt")->GetPos().y, 40.0f);
}

// The notice holds nothing up: it is never on the modal list (the scene below takes the clicks),
// a click beside it closes it, and untouched it closes by itself.
TEST_F(GlobalObjectDialogTest, TheNoticeNeitherHoldsThePlayNorOutstaysItsTime)
{
    LoadScreen(Dialog("CGlobalObjectFindDialog", "find_global_obj_dialog",
                      Inner("found", Ctrl("BackGround", "back", 1, 0, 0, 320, 96)), "<close_on_click>1</close_on_click>"));
    auto* notice = Find<CGlobalObjectFindDialog>("find_global_obj_dialog");
    ASSERT_NE(notice, nullptr);
    // Both rounds use the same dialog, so the second also shows that the notice opens again after
    // a click has closed it.
    for (const bool byClick : {true, false})
    {
        SCOPED_TRACE(byClick ? "a click beside it" : "its time");
        notice->OpenDialog();
        driver->Frames(30);
        ASSERT_TRUE(notice->IsFullyOpen());
        EXPECT_TRUE(g_ModalDialogs.empty()) << "the notice holds the modal list";
        if (byClick)
        {
            // The dialog covers x 100 to 740 and y 50 to 530, so this point lies outside it.
            driver->Click(900, 700);
            driver->Frames(30);
        }
        else
        {
            // In steps of 0.1 s the ten frames taken off are one second, a margin for the time
            // already spent on the opening. The 40 frames after the check add four seconds, enough
            // to pass the limit and finish the closing.
            driver->Frames(static_cast<int>(CGlobalObjectFindDialog::kShownSeconds / 0.1f) - 10, 0.1f);
            EXPECT_TRUE(notice->IsVisible()) << "closed before its time";
            driver->Frames(40, 0.1f);
        }
        EXPECT_FALSE(notice->IsVisible());
    }
}

} // namespace global_object_dialog_test

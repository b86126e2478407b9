// The bonus-chapter confirmation: its buttons by the saved states of the profile and its
// ".extra" companion, the thumbnails (saved picture, finished or not-started sprite, nothing),
// and staying closed without a companion.
#include "MenuShopFixture.h"

#include "data/TSaveSubLocation.h"
#include "engine/CSprite.h"
#include "journal/dialogs/CPlayGameConfirmDialogExtra.h"
#include "shell/TextConversion.h"

#include <filesystem>
#include <fstream>

namespace play_game_confirm_extra_test {

class PlayGameConfirmExtraTest : public MenuShopTest
{
protected:
    void SetUp() override
    {
        MenuShopTest::SetUp();
        companion = g_ProfileManager.AddProfile(L"Ann.extra");
        ASSERT_NE(companion, nullptr);
        const std::string image = "<visible>1</visible><enable>1</enable>";
        LoadScreen(1, Dialog("CPlayGameConfirmDialogExtra", "play_game_confirm_dialog_extra",
                             Layout("confirm",
                                    Ctrl("BackGround", "screen_image", 1, 100, 100, 200, 150,
                                         "<spt_game_finished>spt_star</spt_game_finished>") +
                                        Ctrl("BackGround", "screen_image_extra", 2, 400, 100, 200, 150,
                                             "<spt_game_not_started>spt_star</spt_game_not_started>") +
                                        Button("button_new_game", 3, 100, 300) + Button("button_restart_ok", 4, 100, 300) +
                                        Ctrl("Text", "restart_game_text", 5, 100, 380, 200, 30) +
                                        Button("button_continue_game", 6, 200, 300) +
                                        Button("button_continue_game_extra", 7, 400, 300) +
                                        Button("button_new_game_extra", 8, 500, 300))));
        dialog = Find<CPlayGameConfirmDialogExtra>(1, "play_game_confirm_dialog_extra");
        ASSERT_NE(dialog, nullptr);
    }
    bool Enabled(const char* name) { return dialog->FindChild(name)->IsEnabled(); }
    bool Visible(const char* name) { return dialog->FindChild(name)->IsVisible(); }
    void WriteScreen(CProfile* profile, const std::string& bytes)
    {
        std::string folder;
        WideToUtf8(GetProfileFolder(profile), &folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "screen", std::ios::binary) << bytes;
    }

    CProfile* companion = nullptr;
    CPlayGameConfirmDialogExtra* dialog = nullptr;
};

TEST_F(PlayGameConfirmExtraTest, ButtonsFollowTheSavedStates)
{
    struct Case
    {
        bool mainFinished;
        bool chapterFinished;
        bool chapterPlayed;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mainFinished << c.chapterFinished << c.chapterPlayed);
        Ann()->m_SaveLocation.m_GameFinished = c.mainFinished;
        companion = g_ProfileManager.FindExtraProfile(L"Ann");
        companion->m_SaveLocation.m_GameFinished = c.chapterFinished;
        companion->m_SaveLocation.m_SubLocations.clear();
        if (c.chapterPlayed)
            companion->m_SaveLocation.m_SubLocations[0] = TSaveSubLocation();
        dialog->FindChild("button_new_game_extra")->SetEnabled(true);
        dialog->OpenDialog();
        Frames(2);
        EXPECT_TRUE(dialog->IsVisible());
        EXPECT_EQ(Visible("button_restart_ok"), c.mainFinished);
        EXPECT_EQ(Visible("button_new_game"), !c.mainFinished);
        EXPECT_EQ(Visible("restart_game_text"), c.mainFinished);
        EXPECT_EQ(Enabled("button_continue_game"), !c.mainFinished);
        EXPECT_EQ(Enabled("button_continue_game_extra"), !c.chapterFinished);
        // A chapter never played cannot be started anew, even while it can be continued.
        EXPECT_EQ(Enabled("button_new_game_extra"), c.chapterPlayed);
        dialog->CloseNow(0);
        Frames(1);
    }
}

// The width the picture is drawn at: the whole picture (the control's frame rectangle) times
// the sprite's scale, which fits it into the laid-out place.
float DrawnWidth(CBaseGui* image)
{
    const CSprite* sprite = image ? image->GetCurrentSprite() : nullptr;
    return sprite ? sprite->GetRegionWidth() * sprite->scaleX : 0.0f;
}

TEST_F(PlayGameConfirmExtraTest, ThumbnailsShowTheSavedPictureOrAFixedSprite)
{
    // The main game is finished with a "spt_game_finished" sprite: that sprite. The chapter has
    // no saved picture: its "spt_game_not_started" sprite.
    Ann()->m_SaveLocation.m_GameFinished = true;
    dialog->OpenDialog();
    Frames(1);
    EXPECT_EQ(dialog->ThumbnailKind(0), 2);
    EXPECT_EQ(dialog->ThumbnailKind(1), 2);
    EXPECT_FLOAT_EQ(DrawnWidth(dialog->FindChild("screen_image")), 200.0f);
    dialog->CloseNow(0);
    Frames(1);
    EXPECT_EQ(dialog->FindChild("screen_image")->GetTrackCount(), 0);

    // A saved picture of the chapter wins over its fixed sprite; a broken one counts as none.
    std::ifstream picture("Data/Textures/notice_star.png", std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(picture)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(png.empty());
    WriteScreen(g_ProfileManager.FindExtraProfile(L"Ann"), png);
    dialog->OpenDialog();
    Frames(1);
    EXPECT_EQ(dialog->ThumbnailKind(1), 1);
    EXPECT_FLOAT_EQ(DrawnWidth(dialog->FindChild("screen_image_extra")), 200.0f);
    dialog->CloseNow(0);
    Frames(1);
    WriteScreen(g_ProfileManager.FindExtraProfile(L"Ann"), "not a picture");
    dialog->OpenDialog();
    Frames(1);
    EXPECT_EQ(dialog->ThumbnailKind(1), 2);
    dialog->CloseNow(0);
}

TEST_F(PlayGameConfirmExtraTest, WithoutACompanionTheDialogStaysClosed)
{
    ASSERT_TRUE(g_ProfileManager.DeleteProfile(L"Ann.extra"));
    dialog->OpenDialog();
    Frames(2);
    EXPECT_FALSE(dialog->IsVisible());
    EXPECT_NE(Ann(), nullptr);
}

} // namespace play_game_confirm_extra_test

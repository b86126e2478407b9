// The records table, the title card and the play confirmation: the records' order by the score
// they show (free play of the first sub-location included), their numbers and times, the current
// profile's game left as it is in memory while the others are read from their files; the title
// card's close that always reports 1; the confirmation's buttons for a completed adventure and
// its thumbnail from the profile's folder.
#include "app/UpperControlClasses.h"
#include "support/TestPaths.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"
#include "engine/CSprite.h"
#include "gui/CGuiManager.h"
#include "hud/dialogs/CPlayGameConfirmDialog.h"
#include "hud/dialogs/CRecordsDialog.h"
#include "hud/dialogs/CTitleGame.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/TextConversion.h"

#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace menu_dialogs_test {

namespace
{
int g_TrueCloses = 0;
int g_FalseCloses = 0;

void CountTrue(uintptr_t, void*)
{
    ++g_TrueCloses;
}

void CountFalse(uintptr_t, void*)
{
    ++g_FalseCloses;
}

class MenuDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Enter("hudtools_dialogs");
        // Only the players of the test.
        for (auto it = g_ProfileManager.m_Profiles.begin(); it != g_ProfileManager.m_Profiles.end();)
            it = it->first == L"Ann" ? std::next(it) : g_ProfileManager.m_Profiles.erase(it);
        sandbox.ann = g_ProfileManager.FindProfile(L"Ann");
        static_cast<Engine_Impl*>(sandbox.engine)->Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        g_TrueCloses = g_FalseCloses = 0;
    }
    void TearDown() override
    {
        g_EventDispatcher.RemoveListener(&g_TrueCloses);
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        UninstallUpperControlClasses();
        static_cast<Engine_Impl*>(sandbox.engine)->Gfx_SetDevice(nullptr);
        sandbox.Leave();
    }
    CProfile* Add(const wchar_t* name, int score)
    {
        CProfile* profile = g_ProfileManager.AddProfile(name);
        EXPECT_NE(profile, nullptr);
        if (profile)
            profile->m_Score = profile->m_SaveLocation.m_Score = score;
        return profile;
    }
    // Screen 1 with one dialog of the class and its children (entries of <ctrl>).
    CXDialog* LoadDialog(const char* className, const std::string& children)
    {
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" +
                                 sandbox.folder.Write("none.res", "; nothing\n") + "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        const std::string inner = sandbox.folder.Write("inner.xml", head + "<ctrls>" + children + "</ctrls></gui>\n");
        const std::string layout = sandbox.folder.Write(
            "screen.xml", head + "<ctrls><ctrl><class_name>" + className +
                              "</class_name><type>Dialog</type><name>dialog</name><id>1</id><pos x=\"100\" y=\"100\"/>"
                              "<size x=\"400\" y=\"300\"/><visible>0</visible><enable>0</enable><ext_path>" +
                              inner + "</ext_path></ctrl></ctrls></gui>\n");
        EXPECT_TRUE(g_GuiManager.LoadInterfaceFile(1, layout.c_str()));
        g_GuiManager.currentScreen = 1;
        return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(1, "dialog"));
    }
    static std::string Child(const char* type, const char* name, int id)
    {
        return std::string("<ctrl><type>") + type + "</type><name>" + name + "</name><id>" + std::to_string(id) +
               "</id><pos x=\"10\" y=\"10\"/><size x=\"100\" y=\"40\"/></ctrl>";
    }
    static std::vector<std::wstring> Names(const CRecordsDialog& records)
    {
        std::vector<std::wstring> names;
        for (const CRecordsDialog::TRecordsRow& row : records.GetRows())
            names.push_back(row.name);
        return names;
    }

    ProfileSandbox sandbox;
    NullGfxDevice device;
};

TEST_F(MenuDialogsTest, RecordsShowScoresGroupedAndTimesAsHoursMinutesSeconds)
{
    struct Case
    {
        int score;
        int freePlay; // the first sub-location's free-play score; -1: no record of it
        float playTime;
        const wchar_t* scoreText;
        const wchar_t* timeText;
    };
    const Case cases[] = {
        {0, -1, 0.0f, L"0", L"00:00:00"},
        {999, -1, 59.9f, L"999", L"00:00:59"},
        {1000, -1, 60.0f, L"1,000", L"00:01:00"},
        {1234000, 567, 3725.7f, L"1,234,567", L"01:02:05"},
        {-1500, -1, 360000.0f, L"-1,500", L"100:00:00"},
        {std::numeric_limits<int>::max(), 10, -5.0f, L"2,147,483,647", L"00:00:00"}, // no overflow, no negative time
        {5, -1, std::numeric_limits<float>::quiet_NaN(), L"5", L"00:00:00"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.score);
        CProfile profile;
        profile.m_Name = L"Eve";
        profile.m_Score = c.score;
        profile.m_SaveLocation.m_PlayTime = c.playTime;
        if (c.freePlay >= 0)
            profile.m_SaveLocation.m_SubLocations[0].m_ValueA = c.freePlay;
        profile.m_SaveLocation.m_SubLocations[1].m_ValueA = 1000000; // other sub-locations do not count
        const CRecordsDialog::TRecordsRow row = CRecordsDialog::MakeRow(profile, profile.m_SaveLocation);
        EXPECT_EQ(row.scoreText, c.scoreText);
        EXPECT_EQ(row.timeText, c.timeText);
    }
}

TEST_F(MenuDialogsTest, RecordsSortByTheScoreTheyShowBestFirstAndNumberTheRows)
{
    Add(L"Bob", 300);
    Add(L"Cid", 200);
    Add(L"Dan", 300);
    Add(L"Ann.extra", 5000); // a companion is no player of its own
    sandbox.ann->m_Score = 100;
    // Ann's free play lifts her shown score above the others.
    sandbox.ann->m_SaveLocation.m_SubLocations[0].m_ValueA = 250;
    CRecordsDialog records;
    records.BuildRows();
    EXPECT_EQ(Names(records), (std::vector<std::wstring>{L"Ann", L"Bob", L"Dan", L"Cid"}))
        << "by shown score; Bob and Dan tie and keep their order";
    std::vector<std::wstring> positions;
    for (const CRecordsDialog::TRecordsRow& row : records.GetRows())
        positions.push_back(row.positionText);
    EXPECT_EQ(positions, (std::vector<std::wstring>{L"01", L"02", L"03", L"04"}));
    EXPECT_EQ(records.GetRows()[0].scoreText, L"350");
}

TEST_F(MenuDialogsTest, RecordsReadOtherProfilesFromTheirFilesAndLeaveTheCurrentGameInMemory)
{
    // Bob's file says 700; his profile in memory was left at 10.
    CProfile* bob = Add(L"Bob", 700);
    bob->m_SaveLocation.m_PlayTime = 42.0f;
    ASSERT_TRUE(bob->SaveGame());
    bob->m_Score = 10;
    bob->m_SaveLocation.m_PlayTime = 0.0f;
    // Ann saved at 100 and has played on since: her game in memory is newer than her file.
    sandbox.ann->m_Score = sandbox.ann->m_SaveLocation.m_Score = 100;
    ASSERT_TRUE(sandbox.ann->SaveGame());
    sandbox.ann->m_Score = sandbox.ann->m_SaveLocation.m_Score = 900;
    sandbox.ann->m_SaveLocation.m_PlayTime = 3725.0f;
    sandbox.ann->m_SaveLocation.m_ShownHelpGames.insert("played since the save");
    const TSaveLocation annBefore = sandbox.ann->m_SaveLocation;
    const TSaveLocation bobBefore = bob->m_SaveLocation;

    CRecordsDialog records;
    records.BuildRows();
    ASSERT_EQ(records.GetRows().size(), 2u);
    EXPECT_EQ(records.GetRows()[0].name, L"Ann");
    EXPECT_EQ(records.GetRows()[0].scoreText, L"900");
    EXPECT_EQ(records.GetRows()[0].timeText, L"01:02:05");
    EXPECT_EQ(records.GetRows()[1].scoreText, L"700") << "from Bob's file";
    EXPECT_EQ(records.GetRows()[1].timeText, L"00:00:42");
    // The reading of Bob's file leaves its trace lines in the current log; the game itself is kept.
    TSaveLocation annAfter = sandbox.ann->m_SaveLocation;
    annAfter.m_PendingActionLog = annBefore.m_PendingActionLog;
    EXPECT_TRUE(annAfter == annBefore) << "the current game is not read over";
    EXPECT_EQ(sandbox.ann->m_Score, 900);
    EXPECT_TRUE(bob->m_SaveLocation == bobBefore) << "the table reads a copy";
    EXPECT_EQ(bob->m_Score, 10);
}

TEST_F(MenuDialogsTest, TheTitleCardAlwaysClosesWithResultOne)
{
    CXDialog* dialog = LoadDialog("CTitleGame", Child("TextBox", "title", 2) + Child("TextBox", "text", 3) +
                                                    Child("Button", "button_close", 4));
    auto* card = dynamic_cast<CTitleGame*>(dialog);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetRenderPriority(), 50);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 8, reinterpret_cast<uintptr_t>(dialog), &g_TrueCloses, CountTrue,
                                false);
    g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, 9, reinterpret_cast<uintptr_t>(dialog), &g_FalseCloses, CountFalse,
                                false);
    card->SetTitle("Der Pier \xC3\xBC");
    card->SetDescription("Find the coins.");
    EXPECT_EQ(card->FindChild("title")->GetText(), L"Der Pier \u00FC");
    EXPECT_EQ(card->FindChild("text")->GetText(), L"Find the coins.");
    for (int result : {0, 1, 0})
    {
        SCOPED_TRACE(result);
        card->OpenDialog();
        card->CloseNow(result);
        for (int i = 0; i < 200 && card->state != CXDialog::kClosed; ++i)
            dialog->Update(0.05f);
    }
    EXPECT_EQ(g_TrueCloses, 3);
    EXPECT_EQ(g_FalseCloses, 0);
}

TEST_F(MenuDialogsTest, TheConfirmationOffersRestartForACompletedAdventureAndShowsTheThumbnail)
{
    CXDialog* dialog =
        LoadDialog("CPlayGameConfirmDialog", Child("Button", "button_new_game", 2) + Child("Button", "button_restart_ok", 3) +
                                                 Child("Button", "button_continue_game", 4) +
                                                 Child("TextBox", "restart_game_text", 5) +
                                                 Child("BackGround", "screen_image", 6));
    auto* confirm = dynamic_cast<CPlayGameConfirmDialog*>(dialog);
    ASSERT_NE(confirm, nullptr);
    for (bool completed : {true, false})
    {
        SCOPED_TRACE(completed);
        sandbox.ann->m_SaveLocation.m_GameFinished = completed;
        confirm->OpenDialog();
        EXPECT_EQ(confirm->FindChild("button_restart_ok")->IsVisible(), completed);
        EXPECT_EQ(confirm->FindChild("restart_game_text")->IsVisible(), completed);
        EXPECT_EQ(confirm->FindChild("button_new_game")->IsVisible(), !completed);
        EXPECT_EQ(confirm->FindChild("button_continue_game")->IsEnabled(), !completed);
        EXPECT_FALSE(confirm->HasThumbnail()) << "no \"screen\" file yet";
        confirm->CloseNow(0);
    }

    // The picture saved with the game fills the image's laid-out place.
    std::string utf8;
    WideToUtf8(GetProfileFolder(sandbox.ann), &utf8);
    std::filesystem::create_directories(utf8);
    std::filesystem::copy_file(TestSourceDir() + "/Data/Textures/particle.png", utf8 + "screen");
    confirm->OpenDialog();
    EXPECT_TRUE(confirm->HasThumbnail());
    // Drawn whole (the control's frame rectangle is the picture), scaled into the place; a
    // control cut to the place would draw only the picture's corner.
    CBaseGui* image = confirm->FindChild("screen_image");
    const CSprite* picture = image->GetCurrentSprite();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(image->width, static_cast<int>(picture->GetRegionWidth()));
    EXPECT_FLOAT_EQ(picture->GetRegionWidth() * picture->scaleX, 100.0f);
    EXPECT_FLOAT_EQ(picture->GetRegionHeight() * picture->scaleY, 40.0f);
    confirm->OpenDialog(); // opening again replaces the picture
    EXPECT_TRUE(confirm->HasThumbnail());
    confirm->CloseNow(1);
    EXPECT_FALSE(confirm->HasThumbnail());

    // A broken picture leaves the image empty.
    std::filesystem::resize_file(utf8 + "screen", 7);
    confirm->OpenDialog();
    EXPECT_FALSE(confirm->HasThumbnail());
    confirm->CloseNow(1);
}
} // namespace

} // namespace menu_dialogs_test

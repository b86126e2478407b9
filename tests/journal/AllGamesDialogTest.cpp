// The developer's list of all games: the quests of the current sub-location and their games
// with their kinds (in a sub-location without quests, its top games and every game under them),
// the hit test over two columns (none without a line height), the scroll of a long column, the
// jump to a game, the restart of a mini-game with its saved state removed, and closing from the
// list only.
#include "JournalFixture.h"

#include "journal/dialogs/CShowAllGameDialog.h"
#include "data/TLocation.h"
#include "data/TSaveSubLocation.h"
#include "data/TSubLocation.h"
#include "data/TSubGameDesc.h"
#include "scenes/SceneGlobals.h"

#include <string>
#include <vector>

namespace all_games_dialog_test {

namespace
{
std::vector<int> s_Requested;
std::vector<int> s_MiniGames;

TGame Game(int n, const char* name, bool quest = false, bool subGame = false)
{
    TGame game;
    game.n = n;
    game.game_name = name;
    game.Location = quest;
    game.sub_game = subGame;
    return game;
}

TSubGameDesc SubGame(int n, bool miniWindow = false)
{
    TSubGameDesc entry;
    entry.game = n;
    entry.mini_window = miniWindow;
    return entry;
}
} // namespace

class AllGamesDialogTest : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        savedLocation = g_CurrentLocation;
        savedNumber = g_CurrentSubLocationNumber;
        s_Requested.clear();
        s_MiniGames.clear();
        CShowAllGameDialog::THooks hooks;
        hooks.requestGame = [](int game) {
            s_Requested.push_back(game);
            return true;
        };
        hooks.playMiniGame = [](int game, TSubGameDesc* entry) {
            s_MiniGames.push_back(entry && entry->game == game ? game : -1);
            return true;
        };
        CShowAllGameDialog::SetHooks(hooks);
        // Six games: quest 0 lists a mini-game (1), a hidden-object game (2), another quest (3),
        // a plain game (4), a number without a game (5) and one past the count (9).
        TSubLocation sub;
        sub.n = 0;
        TGame quest = Game(0, "pier", true);
        for (const TSubGameDesc& entry : {SubGame(1, true), SubGame(2), SubGame(3), SubGame(4), SubGame(5), SubGame(9)})
            quest.subgames.push_back(entry);
        sub.Games = {quest, Game(1, "puzzle"), Game(2, "cellar", false, true), Game(3, "tower", true), Game(4, "four"),
                     Game(9, "far")};
        g_CurrentLocation.Location = {sub};
        g_CurrentSubLocationNumber = 0;
    }
    void TearDown() override
    {
        CShowAllGameDialog::SetHooks(CShowAllGameDialog::THooks());
        g_CurrentLocation = savedLocation;
        g_CurrentSubLocationNumber = savedNumber;
        JournalTest::TearDown();
    }
    CShowAllGameDialog* Load()
    {
        const std::string res = sandbox.folder.Write("big.res", "Texture \"tex_big\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
                                                                "Sprite \"spt_big\" { texture = \"tex_big\" rect = 0, 0, 600, 400 }\n");
        const std::string inner = sandbox.folder.Write(
            "allgames.xml", "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + res + "</Resources><pos x=\"0\" y=\"0\"/><ctrls>" +
                                Ctrl("BackGround", "BgBackGround", 1, 0, 0, 600, 400,
                                     "<sprites><spt>spt_big</spt></sprites><manual_render>1</manual_render>") +
                                Ctrl("Button", "button_ok", 2, 500, 420, 64, 32) + "</ctrls></gui>\n");
        LoadScreen(Dialog("CShowAllGameDialog", "show_all_game_dialog", inner, "", 0, 0));
        auto* dialog = Find<CShowAllGameDialog>("show_all_game_dialog");
        if (dialog)
        {
            dialog->SetLineHeight(20.0f);
            dialog->BuildGameList();
        }
        return dialog;
    }
    static std::vector<std::wstring> Texts(const std::map<int, CShowAllGameDialog::TRow>& column)
    {
        std::vector<std::wstring> texts;
        for (const auto& [row, entry] : column)
            texts.push_back(entry.text);
        return texts;
    }

    TLocation savedLocation;
    int savedNumber = -1;
};

TEST_F(AllGamesDialogTest, QuestsListTheirGamesByKind)
{
    CShowAllGameDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Texts(dialog->LeftColumn()), (std::vector<std::wstring>{L"Quest Game 0(pier)", L"Quest Game 3(tower)"}));
    EXPECT_NE(sandbox.Log().find("Can't find game with n=5"), std::string::npos);
    dialog->Click(10, 5); // left column, row 0
    EXPECT_EQ(Texts(dialog->RightColumn()),
              (std::vector<std::wstring>{L"QuestGame 0(pier)", L"MiniGame 1(puzzle)", L"HiddenGame 2(cellar)", L" 4(four)",
                                         L" 5()", L" 9()"}));
    dialog->Click(10, 25); // the second quest lists only itself
    EXPECT_EQ(Texts(dialog->RightColumn()), (std::vector<std::wstring>{L"QuestGame 3(tower)"}));
}

TEST_F(AllGamesDialogTest, TheHitTestSplitsTheBackgroundInTwoColumnsOfLines)
{
    CShowAllGameDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    struct Case
    {
        float x, y;
        int column, row;
    };
    const Case cases[] = {{10, 5, 0, 0}, {299, 39, 0, 1}, {300, 41, 1, 2}, {599, 399, 1, 19}, {601, 10, -1, -1}, {-1, 10, -1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(dialog->HitTestAt(c.x, c.y), std::make_pair(c.column, c.row)) << c.x << "," << c.y;
    dialog->SetLineHeight(0.0f);
    EXPECT_EQ(dialog->HitTestAt(10, 5), std::make_pair(-1, -1));
    dialog->Click(10, 5);
    EXPECT_TRUE(dialog->RightColumn().empty());
}

TEST_F(AllGamesDialogTest, AChoiceJumpsToAGameOrRestartsAMiniGame)
{
    CShowAllGameDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    TSaveSubLocation& record = profile->m_SaveLocation.m_SubLocations[0];
    record.m_NumberSet = {1, 2};
    record.m_GameStates[1] = "saved";
    dialog->OpenDialog();
    driver->Frames(3);
    dialog->Click(10, 5);
    // Escape-like requests do not close it.
    dialog->CloseNow(0);
    driver->Frames(3);
    EXPECT_TRUE(dialog->IsVisible());
    // Row 5 of the right column while the left has two rows: nothing.
    dialog->Click(310, 105);
    EXPECT_TRUE(s_Requested.empty());
    EXPECT_TRUE(dialog->IsVisible());

    dialog->Click(310, 25); // MiniGame 1
    EXPECT_EQ(s_MiniGames, std::vector<int>{1});
    EXPECT_EQ(record.m_NumberSet, (std::set<int32_t>{2}));
    EXPECT_FALSE(record.m_GameStates.count(1));
    driver->Frames(30);
    EXPECT_FALSE(dialog->IsVisible());

    dialog->OpenDialog();
    driver->Frames(3);
    dialog->Click(10, 5);
    dialog->Click(310, 5); // QuestGame 0
    EXPECT_EQ(s_Requested, std::vector<int>{0});
    driver->Frames(30);
    EXPECT_FALSE(dialog->IsVisible());
}

// A sub-location without quests, as the demo's hall: one top game naming many mini-games in
// windows and a sub-game no entry names. All are listed, a column longer than the panel
// scrolls, and a row far below the left column's rows is chosen.
TEST_F(AllGamesDialogTest, ASubLocationWithoutQuestsListsEveryGameUnderItsTopGames)
{
    TSubLocation sub;
    sub.n = 0;
    TGame hall = Game(0, "");
    hall.unique_name = "hall";
    constexpr int kMiniGames = 40;
    sub.Games.push_back(hall);
    for (int n = 1; n <= kMiniGames; ++n)
    {
        sub.Games[0].subgames.push_back(SubGame(n, true));
        TGame game = Game(n, "");
        game.unique_name = "exhibit" + std::to_string(n);
        game.sub_game = true;
        sub.Games.push_back(game);
    }
    sub.Games.push_back(Game(kMiniGames + 1, "cellar", false, true));
    // A door into another room names a sub-location and no game: no row, no missing game.
    TSubGameDesc door;
    door.clk_object = "door";
    door.sublocation = 1;
    sub.Games[0].subgames.push_back(door);
    g_CurrentLocation.Location = {sub};
    CShowAllGameDialog* dialog = Load();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sandbox.Log().find("Can't find game"), std::string::npos) << sandbox.Log();
    EXPECT_EQ(Texts(dialog->LeftColumn()), (std::vector<std::wstring>{L"Game 0(hall)"}));
    dialog->Click(10, 5);
    const std::vector<std::wstring> right = Texts(dialog->RightColumn());
    ASSERT_EQ(right.size(), static_cast<size_t>(kMiniGames + 2));
    EXPECT_EQ(right.front(), L"HiddenGame 0(hall)");
    EXPECT_EQ(right[1], L"MiniGame 1(exhibit1)");
    EXPECT_EQ(right.back(), L"HiddenGame 41(cellar)");

    // 600 x 400 panel, OK button below it, 20 high lines from 8: 19 lines, the last says "more".
    const int shown = dialog->VisibleRows();
    EXPECT_EQ(shown, 19);
    EXPECT_FALSE(dialog->IsMoreLine(1, 0));
    EXPECT_TRUE(dialog->IsMoreLine(1, shown - 1));
    EXPECT_FALSE(dialog->IsMoreLine(0, 0));
    dialog->Click(310, 5 + 20.0f * static_cast<float>(shown - 1)); // the "more" line chooses nothing
    EXPECT_TRUE(s_MiniGames.empty());

    // Scrolled to its end and past it: the column stops with its last row on the last line.
    dialog->Scroll(1, -1000);
    EXPECT_EQ(dialog->FirstShownRow(1), kMiniGames + 2 - shown);
    EXPECT_TRUE(dialog->IsMoreLine(1, 0));
    EXPECT_FALSE(dialog->IsMoreLine(1, shown - 1));
    dialog->Click(310, 5 + 20.0f * static_cast<float>(shown - 2)); // the next to last row: MiniGame 40
    EXPECT_EQ(s_MiniGames, std::vector<int>{kMiniGames});
    dialog->Scroll(1, 1000);
    EXPECT_EQ(dialog->FirstShownRow(1), 0);

    // Opened again, the list is built anew from the current sub-location, scrolled to its top.
    g_CurrentLocation.Location[0].Games[0].unique_name = "hall2";
    dialog->OpenDialog();
    EXPECT_EQ(Texts(dialog->LeftColumn()), (std::vector<std::wstring>{L"Game 0(hall2)"}));
    EXPECT_TRUE(dialog->RightColumn().empty());
}

} // namespace all_games_dialog_test

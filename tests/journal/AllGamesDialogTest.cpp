// The developer's list of all games: the quests of the current sub-location and their games
// with their kinds, the hit test over two columns (none without a line height), the jump to a
// game, the restart of a mini-game with its saved state removed, and closing from the list only.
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

} // namespace all_games_dialog_test

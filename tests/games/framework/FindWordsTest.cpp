// The word search: the cells a selection takes in against a brute-force walk along the grid,
// words found forwards, backwards and with letters beyond ASCII by clicks, letters past the end
// of "words", the cells drawn lit (the selection and the found words, by the active picture), and
// its saved state (golden text, restore, refusals); the gallery's word search
// opened over a scene that keeps its own find list, with the play screen's toolbar: its words in
// the toolbar's list, a found word leaving it, the scene's view back after the window.
#include "FrameworkFixture.h"
#include "MaskedSprite.h"

#include "app/UpperControlClasses.h"
#include "data/TSaveSubLocation.h"
#include "engine/Engine_Impl.h"
#include "games/framework/CFindWords.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "hud/inventory/IInventoryGame.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "platform/NullGfxDevice.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CRenderTargetList.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace find_words_test {

using framework_fixture::DrivenEngine;
using framework_fixture::StageFlowLink;

namespace
{
std::string WordsXml(int n, int width, int height, const std::string& letters, const std::string& pictures = "")
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><width>" + std::to_string(width) +
           "</width><height>" + std::to_string(height) + "</height><segments>" + std::to_string(n * n) +
           "</segments><position x=\"100\" y=\"50\"/></field_data>" + pictures + "</Puzzle>\n<words>" + letters +
           "</words>\n<color_stat>ff0000</color_stat>\n</TWordsDesc>\n";
}

class FindWordsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 4;
        desc.game_type = 11;
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    std::unique_ptr<CFindWords> Started(int n, int width, int height, const std::string& letters,
                                        const std::string& finds)
    {
        desc.path = folder.Write("words.xml", WordsXml(n, width, height, letters));
        auto game = std::make_unique<CFindWords>();
        game->SetDescription(&desc);
        game->SetParams({"finds:" + finds, "char_score:10"});
        game->Start(&desc);
        game->Init();
        return game;
    }

    // The cells from one to the other, walking the grid one step at a time, when the two lie on
    // a row, a column or a diagonal of cells; none otherwise.
    static std::vector<int> RayWalk(int n, int from, int to)
    {
        const int c0 = from % n, r0 = from / n, c1 = to % n, r1 = to / n;
        const int dc = c1 - c0, dr = r1 - r0;
        if (!(dc == 0 || dr == 0 || std::abs(dc) == std::abs(dr)))
            return {};
        const int steps = std::max(std::abs(dc), std::abs(dr));
        const int sc = dc > 0 ? 1 : dc < 0 ? -1 : 0, sr = dr > 0 ? 1 : dr < 0 ? -1 : 0;
        std::vector<int> cells;
        for (int k = 0; k <= steps; ++k)
            cells.push_back((r0 + k * sr) * n + c0 + k * sc);
        return cells;
    }

    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST_F(FindWordsTest, SelectionsTakeInTheCellsOfABruteForceWalkAlongTheGrid)
{
    struct Case
    {
        const char* label;
        int n;
        int width;
        int height;
    };
    const Case cases[] = {
        {"square cells", 5, 200, 200},
        {"wide cells", 4, 200, 120},
        {"tall cells", 6, 180, 300},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started(c.n, c.width, c.height, std::string(static_cast<size_t>(c.n * c.n), 'a'), "x#1");
        const int cells = c.n * c.n;
        for (int from = 0; from < cells; ++from)
            for (int to = 0; to < cells; ++to)
                ASSERT_EQ(game->CellsBetween(from, to), RayWalk(c.n, from, to)) << "from " << from << " to " << to;
    }
}

TEST_F(FindWordsTest, WordsAreFoundByClicksEitherWayAndLeaveTheList)
{
    GuiFrameDriver driver(g_GuiManager);
    // Cells of 40 x 40 from (100, 50); row by row.
    const std::string letters = "\xC3\x84PFEL"  // Ä P F E L
                                "CATQZ"
                                "XOYWV"
                                "GODKM"
                                "BNRSU";
    auto game = Started(5, 200, 200, letters.substr(0, 2) + letters.substr(2), "\xC3\xA4pfel#1|cat#1|dog#1|cod#1");
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    const auto centre = [](int column, int row) { return std::pair<int, int>(120 + 40 * column, 70 + 40 * row); };
    const auto select = [&](int c0, int r0, int c1, int r1) {
        const auto [x0, y0] = centre(c0, r0);
        const auto [x1, y1] = centre(c1, r1);
        driver.Click(x0, y0);
        driver.MoveMouse(x1, y1);
        driver.Frame();
        driver.Click(x1, y1);
        driver.Frame();
    };
    ASSERT_EQ(game->RemainingWords().size(), 4u);
    select(0, 1, 2, 1); // C A T
    EXPECT_EQ(game->RemainingWords().size(), 3u);
    EXPECT_EQ(game->m_FoundWords.count("CAT"), 1u);
    select(2, 3, 0, 3); // D O G, clicked backwards over "GOD"
    EXPECT_EQ(game->m_FoundWords.count("DOG"), 1u) << "the found word keeps the letters in the order clicked";
    select(0, 1, 1, 2); // C O: not a word
    EXPECT_EQ(game->RemainingWords().size(), 2u);
    select(0, 1, 2, 3); // C O D on the diagonal
    select(0, 0, 4, 0); // Ä P F E L
    EXPECT_TRUE(game->RemainingWords().empty());
    EXPECT_EQ(game->m_FoundWords.count("\xC3\x84PFEL"), 1u);
    driver.Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->m_LineColour, 0xFF0000u);
}

// Press, move, press chooses a word: a drag from the first letter lights only that letter, as
// its release takes nothing; once let go the letters up to the pointer light and the next press
// takes exactly them. A press that closes a dialog chooses no letter.
TEST_F(FindWordsTest, ADragLightsOnlyItsFirstLetterAndWhatIsLitIsWhatTheNextPressTakes)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(3, 120, 120, "CATXXXXXX", "cat#1");
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    // Cells of 40 x 40 from (100, 50).
    driver.MoveMouse(120, 70);
    driver.ButtonDown();
    driver.Frame();
    driver.MoveMouse(200, 70);
    driver.Frame();
    EXPECT_EQ(game->m_SelectedCells, (std::vector<int>{0})) << "the drag lights no word";
    driver.ButtonUp();
    driver.Frame();
    EXPECT_TRUE(game->m_FoundWords.empty()) << "nor takes one at its release";
    EXPECT_EQ(game->m_SelectedCells, (std::vector<int>{0, 1, 2}));
    driver.ButtonDown();
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(game->m_FoundWords.count("CAT"), 1u);

    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    driver.MoveMouse(120, 110);
    driver.Frame();
    g_ModalDialogs.clear();
    driver.ButtonDown();
    driver.Frame();
    driver.ButtonUp();
    driver.Frame();
    EXPECT_EQ(game->m_WordPhase, 0) << "the press that closed the dialog chose no letter";
}

// A Reset leaves the play as it is: a first letter chosen before it stays chosen (the hook's
// "words" answer names it), and the next click on a last letter takes the word.
TEST_F(FindWordsTest, AResetKeepsAFirstLetterChosenAndTheHookNamesIt)
{
    GuiFrameDriver driver(g_GuiManager);
    auto game = Started(3, 120, 120, "CATDOGXXX", "cat#1|dog#1");
    driver.afterGuiUpdate = [&](float dt) { game->Update(dt); };
    // Cells of 40 x 40 from (100, 50): C A T on the first row, D O G on the second.
    EXPECT_NE(game->ReportForTests("words").find(" chosen=-1"), std::string::npos);
    driver.Click(120, 110);
    driver.Frame();
    game->Reset();
    driver.Frame();
    EXPECT_EQ(game->m_WordPhase, 1);
    EXPECT_NE(game->ReportForTests("words").find(" chosen=3"), std::string::npos) << game->ReportForTests("words");
    driver.MoveMouse(200, 110);
    driver.Frame();
    driver.Click(200, 110);
    driver.Frame();
    EXPECT_EQ(game->m_FoundWords.count("DOG"), 1u);
    EXPECT_NE(game->ReportForTests("words").find(" chosen=-1"), std::string::npos);
}

// The word search with a lit and a dim picture of its own.
class PicturedWords : public CFindWords
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "lit" ? lit : name == "dim" ? dim : nullptr;
    }
    CSprite* lit = nullptr;
    CSprite* dim = nullptr;
};

TEST_F(FindWordsTest, TheSelectionAndTheFoundWordsAreDrawnLitAndNoOtherCell)
{
    DrivenEngine screen;
    framework_fixture::MaskedSprite lit{folder, "lit", 120, 0, 0, 120, 120};
    framework_fixture::MaskedSprite dim{folder, "dim", 120, 0, 0, 120, 120};
    desc.path = folder.Write("words.xml", WordsXml(3, 120, 120, "CATDOGXXX",
                                                   "<active_image>lit</active_image><inactive_image>dim</inactive_image>"));
    PicturedWords game;
    game.lit = lit.get();
    game.dim = dim.get();
    game.SetDescription(&desc);
    game.SetParams({"finds:dog#1"});
    game.Start(&desc);
    game.Init();
    game.m_SelectedCells = {3, 4, 5};
    game.CheckSelection();
    ASSERT_EQ(game.m_FoundWords.count("DOG"), 1u);
    // The selection under way, with indices no cell has.
    game.m_SelectedCells = {0, -1, 99};

    Engine_Impl& engine = screen.driver.Engine();
    ASSERT_TRUE(engine.Gfx_BeginScene(nullptr));
    screen.device.ClearDraws();
    game.Render();
    engine.Gfx_CloseScene();
    // Cells of 40 x 40 from (100, 50): the cell of each drawn quad by its middle, and its picture.
    std::map<int, GfxTexture*> drawn;
    for (const GfxDrawRecord& d : screen.device.Draws())
        for (size_t q = 0; q + 4 <= d.vertices.size(); q += 4)
        {
            const float x = (d.vertices[q].x + d.vertices[q + 2].x) / 2.0f;
            const float y = (d.vertices[q].y + d.vertices[q + 2].y) / 2.0f;
            drawn[static_cast<int>((y - 50.0f) / 40.0f) * 3 + static_cast<int>((x - 100.0f) / 40.0f)] = d.texture;
        }
    ASSERT_EQ(drawn.size(), 9u);
    const GfxTexture* litTexture = drawn[0];
    for (const auto& [cell, texture] : drawn)
    {
        const bool shouldLight = cell == 0 || (cell >= 3 && cell <= 5);
        EXPECT_EQ(texture == litTexture, shouldLight) << "cell " << cell;
    }
}

TEST_F(FindWordsTest, CellsPastTheLettersOfWordsMatchNothing)
{
    // 9 cells, 8 letters: "ABC / DEF / GH?" and the word "GHI" cannot be spelled.
    auto game = Started(3, 90, 90, "ABCDEFGH", "ghi#1|gh#1");
    game->m_SelectedCells = {6, 7, 8};
    game->CheckSelection();
    EXPECT_EQ(game->RemainingWords().size(), 2u);
    game->m_SelectedCells = {6, 7};
    game->CheckSelection();
    EXPECT_EQ(game->RemainingWords().size(), 1u);
}

TEST_F(FindWordsTest, TheSavedWordsComeBackAndTextsNamingNoWordChangeNothing)
{
    auto game = Started(2, 80, 80, "ABCD", "ab#1|ca#1");
    game->m_SelectedCells = {0, 1};
    game->CheckSelection();
    ASSERT_EQ(game->m_FoundWords.size(), 1u);
    TSaveSubLocation record;
    game->SaveState(record);
    const std::string cells = "    <fields size=\"4\">\n"
                              "        <coords>\n            <i>0</i>\n            <x>0</x>\n            <y>0</y>\n        </coords>\n"
                              "        <coords>\n            <i>2</i>\n            <x>0</x>\n            <y>1</y>\n        </coords>\n"
                              "        <coords>\n            <i>1</i>\n            <x>1</x>\n            <y>0</y>\n        </coords>\n"
                              "        <coords>\n            <i>3</i>\n            <x>1</x>\n            <y>1</y>\n        </coords>\n"
                              "    </fields>\n";
    EXPECT_EQ(record.m_TextA, "<?xml version=\"1.0\" ?>\n<Serialize>\n" + cells +
                                  "    <findings size=\"1\">\n        <action>AB</action>\n    </findings>\n"
                                  "    <indicies size=\"1\">\n        <iv>\n            <indicies size=\"2\">\n"
                                  "                <param>0</param>\n                <param>1</param>\n"
                                  "            </indicies>\n        </iv>\n    </indicies>\n</Serialize>\n");

    auto again = std::make_unique<CFindWords>();
    again->SetDescription(&desc);
    again->SetParams({"finds:ab#1|ca#1"});
    record.m_TextB = desc.path;
    ASSERT_TRUE(again->RestoreFromSave(record, false));
    again->Init();
    EXPECT_EQ(again->m_FoundWords, game->m_FoundWords);
    ASSERT_EQ(again->RemainingWords().size(), 1u) << "the list is built without the saved words";
    TSaveSubLocation second;
    again->SaveState(second);
    EXPECT_EQ(second.m_TextA, record.m_TextA);

    const auto found = [](const std::string& word, const std::string& indices) {
        return "<Serialize><findings><action>" + word + "</action></findings><indicies><iv><indicies>" + indices +
               "</indicies></iv></indicies></Serialize>";
    };
    const struct
    {
        const char* label;
        std::string text;
    } refused[] = {
        {"a word of no list", found("BD", "<param>1</param><param>3</param>")},
        {"an index outside the grid", found("AB", "<param>0</param><param>9</param>")},
        {"cells that spell another word", found("CA", "<param>0</param><param>1</param>")},
        {"a cell that is not its own", "<Serialize><fields><coords><x>0</x><y>0</y><i>3</i></coords></fields></Serialize>"},
        {"another root", "<Serialise/>"},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.label);
        EXPECT_FALSE(again->Deserialize(c.text.c_str()));
        EXPECT_EQ(again->m_FoundWords, game->m_FoundWords);
    }
    EXPECT_TRUE(again->Deserialize(found("CA", "<param>0</param><param>2</param>").c_str())) << "A over C read upwards";
}

// The toolbar's questions answered from the games as the program's link does; every game is
// in its playing stage.
class PlayingGames : public IInventoryGame
{
public:
    PlayingGames() { IInventoryGame::Install(this); }
    ~PlayingGames() override { IInventoryGame::Install(nullptr); }
    PlayingGames(const PlayingGames&) = delete;
    PlayingGames& operator=(const PlayingGames&) = delete;
    int GetGameType(IRunningGame* game) override
    {
        CBaseGame* base = CBaseGame::From(game);
        return base && base->m_Desc ? base->m_Desc->game_type : -1;
    }
    bool HasFindList(IRunningGame* game) override { return game && CBaseGame::From(game)->HasFindList(); }
    TGame* GetDescription(IRunningGame* game) override { return game ? CBaseGame::From(game)->m_Desc : nullptr; }
    int GetRecordedGameState(IRunningGame*) override { return 1; }
};

std::vector<std::wstring> Lines(CBaseListBox* box)
{
    std::vector<std::wstring> lines;
    for (int i = 0; box && i < box->GetItemCount(); ++i)
        lines.push_back(box->GetItem(i)->text);
    return lines;
}

TEST_F(FindWordsTest, OverASceneWithItsOwnFindListTheToolbarListsTheWordsAndGivesTheSceneItsViewBack)
{
    DrivenEngine screen;
    InstallUpperControlClasses();
    ASSERT_NE(g_RenderTargetList.Create("inventory_rt", 640, 128, false), nullptr);
    ASSERT_TRUE(g_GuiManager.LoadInterfaceFile(GUI_SCREEN_PLAY, "Data/Gui/Hiding/main.xml"));
    g_GuiManager.currentScreen = GUI_SCREEN_PLAY;
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    ASSERT_NE(toolbar, nullptr);
    auto* list = dynamic_cast<CBaseListBox*>(toolbar->GetPanel(CToolbarPanel::PanelFindList));
    CBaseGui* inventory = toolbar->GetPanel(CToolbarPanel::PanelInventory);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(inventory, nullptr);
    PlayingGames link;

    // The hall: a hidden-object scene with a find list (one line of its own when it shows it).
    TGame hallDesc;
    hallDesc.n = 0;
    hallDesc.game_type = 0;
    CBaseGame hall;
    hall.SetDescription(&hallDesc);
    ASSERT_TRUE(hall.HasFindList());
    g_MainGame = &hall;
    const std::vector<std::wstring> words = {L"na\u00efve", L"owl", L"bark", L"sea", L"caf\u00e9"};
    for (const bool hallListShown : {false, true})
    {
        SCOPED_TRACE(hallListShown ? "the hall shows its list" : "the hall shows its inventory");
        list->Clear();
        if (hallListShown)
            list->AddItem(L"Pairs", 0);
        list->SetVisible(hallListShown);
        inventory->SetVisible(!hallListShown);

        // The gallery's word search as its exhibit opens it.
        desc.n = 13;
        desc.sub_game = true;
        desc.path = "Data/Maps/Gallery/words_gallery.xml";
        CFindWords game;
        game.SetDescription(&desc);
        game.SetParams({"finds:na\xC3\xAFve#1|owl#1|bark#1|sea#1|caf\xC3\xA9#1", "find_count:5", "char_score:10"});
        game.Start(&desc);
        game.Init();
        toolbar->SetupForGame(&game);
        EXPECT_EQ(Lines(list), words);
        EXPECT_TRUE(list->IsVisible()) << "the words are not shown";
        EXPECT_FALSE(toolbar->IsPanelClosed(CToolbarPanel::PanelFindList));
        EXPECT_FALSE(inventory->IsVisible());

        // O W L along the second row; the game's stage moves on and the toolbar is set up again.
        game.m_SelectedCells = {6, 7, 8};
        game.CheckSelection();
        EXPECT_EQ(Lines(list), (std::vector<std::wstring>{L"na\u00efve", L"bark", L"sea", L"caf\u00e9"}));
        toolbar->SetupForGame(&game);

        // The window closes: the scene refills its box and has its own view again.
        list->Clear();
        if (hallListShown)
            list->AddItem(L"Pairs", 0);
        toolbar->RestoreInventoryView(&desc);
        EXPECT_EQ(list->IsVisible(), hallListShown);
        EXPECT_EQ(inventory->IsVisible(), !hallListShown);
    }

    g_MainGame = nullptr;
    g_GuiManager.ReleaseCurrentScreen();
    g_GuiManager.currentScreen = -1;
    if (TRenderTargetInfo* target = g_RenderTargetList.Find("inventory_rt"))
        g_RenderTargetList.Remove(target);
    UninstallUpperControlClasses();
}
} // namespace

} // namespace find_words_test

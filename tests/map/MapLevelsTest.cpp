// The level map on a small screen: the game tasks of a profile (texts, save and load), the
// looks an element takes from its list of sprite names, the hit test, "MAP_IGNORE_GAME", the
// Levels of several locations and their arrows, clicks on the running and on another game,
// the zoom of a frame and the popup's geometry against a computation of their own, no popup
// when the frame's middle sprite has no height, and map files with broken parts.
#include "app/UpperControlClasses.h"
#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "map/levels/CMapLevels.h"
#include "map/levels/GameTasks.h"
#include "map/levels/IMapLevelsGame.h"
#include "games/CBaseGame.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "gui/CTextBox.h"
#include "shell/CResourceManager.h"
#include "data/TGame.h"
#include "data/TSaveLocation.h"
#include "data/TSubLocation.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "engine/engVector.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ProfileSandbox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace map_levels_test {

namespace
{
// Opaque pictures: every pixel of an element's sprite hits.
const char kSprites[] =
    "Texture \"tex\" { filename = \"Data/Textures/menu_back.jpg\" }\n"
    "Sprite \"s0\" { texture = \"tex\" rect = 0, 0, 64, 64 }\n"
    "Sprite \"s1\" { texture = \"tex\" rect = 64, 0, 64, 64 }\n"
    "Sprite \"s2\" { texture = \"tex\" rect = 128, 0, 64, 64 }\n"
    "Sprite \"s3\" { texture = \"tex\" rect = 192, 0, 64, 64 }\n"
    "Sprite \"s4\" { texture = \"tex\" rect = 256, 0, 64, 64 }\n"
    "Sprite \"s5\" { texture = \"tex\" rect = 320, 0, 64, 64 }\n"
    "Sprite \"s6\" { texture = \"tex\" rect = 384, 0, 64, 64 }\n"
    "Sprite \"s7\" { texture = \"tex\" rect = 448, 0, 64, 64 }\n"
    "Sprite \"s8\" { texture = \"tex\" rect = 512, 0, 64, 64 }\n"
    "Sprite \"s9\" { texture = \"tex\" rect = 576, 0, 64, 64 }\n"
    "Sprite \"top\" { texture = \"tex\" rect = 0, 100, 128, 16 }\n"
    "Sprite \"mid\" { texture = \"tex\" rect = 0, 120, 128, 8 }\n"
    "Sprite \"flat\" { texture = \"tex\" rect = 0, 130, 128, 0 }\n"
    "Sprite \"bottom\" { texture = \"tex\" rect = 0, 140, 128, 16 }\n";

// Names(3) gives s0, s1 and s2 in that order. kSprites declares s0 to s9, so a count above 10
// would name sprites that are not there.
std::string Names(int count)
{
    std::string names;
    for (int i = 0; i < count; ++i)
        names += "<sprite>s" + std::to_string(i) + "</sprite>";
    return names;
}

// A game element with all ten looks at (x, y).
std::string GameCtrl(int game, int x, int y, const std::string& extra = "")
{
    return "<ctrl><type>Game</type><game>" + std::to_string(game) + "</game><sprites x=\"" + std::to_string(x) +
           "\" y=\"" + std::to_string(y) + "\">" + Names(10) + "</sprites>" + extra + "</ctrl>";
}

// An arrow gets three looks. Its layer is the number of the Level it leads to, counted across all
// locations of the map file, and its game is the one that has to be open for the arrow to work.
std::string ArrowCtrl(int game, int layer, int x, int y)
{
    return "<ctrl><type>Arrow</type><game>" + std::to_string(game) + "</game><layer>" + std::to_string(layer) +
           "</layer><sprites x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\">" + Names(3) +
           "</sprites></ctrl>";
}

// Takes the place of the game the map talks to. A request is recorded and nothing is switched, so
// running keeps its value until Run() sets another.
class FakeGame : public IMapLevelsGame
{
public:
    int RunningGameNumber() override { return running; }
    void RequestGame(int game) override { requests.push_back(game); }
    int running = 0;
    std::vector<int> requests;
};

// Ties the map to a sandboxed profile, a device that records its draws and a fake game. Much of
// the state is global (screen, modal dialogs, running game, current sub-location), so what SetUp()
// and the tests put there has to be taken back in TearDown().
class MapLevelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sandbox has to be entered first: the profile and the folder the files are written to
        // come from it.
        sandbox.Enter("levelmap_map");
        driver = std::make_unique<GuiFrameDriver>(g_GuiManager);
        driver->Engine().Gfx_SetDevice(&device);
        InstallUpperControlClasses();
        // The map gets the address of a fixture member, which ends with the test. TearDown()
        // therefore has to set the pointer back to null.
        SetMapLevelsGame(&game);
        profile = sandbox.ann;
        // The save's location name selects which Location of the map file is shown, and
        // sub-location 0 is the record that OpenGames() fills. Tests whose map lacks a "Harbour"
        // would have no Levels to open.
        profile->m_SaveLocation.m_LocationName = "Harbour";
        g_CurrentSubLocationNumber = 0;
        script = sandbox.folder.Write("map.res", kSprites);
    }
    void TearDown() override
    {
        // The screen goes first, while the control classes, the fake game and the driver that its
        // controls were made with still exist.
        g_GuiManager.ReleaseCurrentScreen();
        g_GuiManager.currentScreen = -1;
        g_ModalDialogs.clear();
        SetMapLevelsGame(nullptr);
        UninstallUpperControlClasses();
        // The global is cleared before the object it points to is destroyed, so it does not dangle
        // in between.
        g_MainGame = nullptr;
        runningGame.reset();
        g_CurrentSubLocationNumber = -1;
        driver.reset();
        sandbox.Leave();
    }
    // Replaces the set of played games and does not add to it. Indexing with 0 creates the
    // sub-location's record if there is none yet.
    void OpenGames(std::set<int32_t> games) { profile->m_SaveLocation.m_SubLocations[0].m_NumberSet = games; }
    // The map dialog at (100, 50) on screen 2 with its OK button, the two check boxes and the
    // map file of `body` (the resources and frames come first).
    CMapLevels* Load(const std::string& body, const std::string& frameMiddle = "mid")
    {
        // Three files are written from the inside out, because the later ones contain the path of
        // the earlier: the map file, the dialog's inner controls, then the screen that refers to
        // both.
        const std::string data = sandbox.folder.Write(
            "levels.xml", "<MapLevels><resources>" + script +
                              "</resources><Frame x=\"10\" y=\"-20\"><frame_top>top</frame_top><frame_center>" +
                              frameMiddle + "</frame_center><frame_bottom>bottom</frame_bottom></Frame>" + body +
                              "</MapLevels>");
        const std::string head = "<?xml version=\"1.0\"?>\n<gui name=\"T\">\n<Resources>" + script +
                                 "</Resources>\n<pos x=\"0\" y=\"0\"/>\n";
        const std::string inner = sandbox.folder.Write(
            "inner.xml",
            head + "<ctrls><ctrl><type>Button</type><name>button_ok</name><id>1</id><pos x=\"700\" y=\"500\"/>"
                   "<size x=\"50\" y=\"20\"/></ctrl>"
                   "<ctrl><type>CheckBox</type><name>CB_HideHint</name><id>2</id><pos x=\"10\" y=\"500\"/>"
                   "<size x=\"20\" y=\"20\"/></ctrl>"
                   "<ctrl><type>CheckBox</type><name>CB_HideExtra</name><id>3</id><pos x=\"40\" y=\"500\"/>"
                   "<size x=\"20\" y=\"20\"/></ctrl></ctrls></gui>\n");
        // The dialog starts hidden and disabled, so tests have to call OpenDialog(). Its position
        // is added to every element's: a game at (0, 0) with a 64 by 64 look covers x 100 to 164
        // and y 50 to 114 of the screen, which is why tests click it at (130, 80).
        const std::string layout = sandbox.folder.Write(
            "screen.xml", head +
                              "<ctrls><ctrl><class_name>CMapLevels</class_name><type>Dialog</type>"
                              "<name>map_levels_dialog</name><pos x=\"100\" y=\"50\"/><size x=\"800\" y=\"600\"/>"
                              "<visible>0</visible><enable>0</enable><ext_path>" +
                              inner + "</ext_path><data_file>" + data + "</data_file></ctrl></ctrls></gui>\n");
        g_GuiManager.currentScreen = 2;
        EXPECT_TRUE(g_GuiManager.LoadInterfaceFile(2, layout.c_str()));
        // The result is null when the control is missing or is not a CMapLevels, so callers check
        // it before use.
        return dynamic_cast<CMapLevels*>(g_GuiManager.FindControl(2, "map_levels_dialog"));
    }
    // A game runs with that number.
    void Run(int number)
    {
        // The global game and the number the fake reports belong together. A test that does not
        // call Run() opens the map with no running game.
        runningGame = std::make_unique<CBaseGame>();
        g_MainGame = runningGame.get();
        game.running = number;
    }
    // Valid once OpenDialog() has set currentLevels. The level is the number across locations, not
    // the position within one, and at() throws for a number that the current location does not
    // have.
    std::vector<CControl*>& Elements(CMapLevels* map, int level) { return map->currentLevels->at(level); }
    // Adds up vertices and not draw calls, so the result does not depend on how sprites are
    // grouped into calls. It covers what was drawn since the device's last ClearDraws().
    size_t DrawnVertices()
    {
        size_t count = 0;
        for (const GfxDrawRecord& draw : device.Draws())
            count += draw.vertices.size();
        return count;
    }

    ProfileSandbox sandbox;
    NullGfxDevice device;
    std::unique_ptr<GuiFrameDriver> driver;
    FakeGame game;
    // Owns the object that g_MainGame points to.
    std::unique_ptr<CBaseGame> runningGame;
    // Points to the sandbox's profile and does not own it.
    CProfile* profile = nullptr;
    // Path of the written sprite script. The map file, both interface files and the tests' own
    // CResourceManager objects use the same one.
    std::string script;
};

TEST_F(MapLevelsTest, TaskTextsAddAndDeleteTaskNumbersPerGame)
{
    // The two numbers are read one by one. A bad game number also drops the task, so "x|3" gives
    // -1 and -1, while a bad task leaves the game, so "5|x" gives 5 and -1. A number beyond the
    // int range counts as bad, and blanks before a number are accepted.
    struct Case
    {
        const char* text;
        bool read;
        int game;
        int task;
    };
    const Case cases[] = {
        {"3|2", true, 3, 2},          {"7", true, 7, -1},           {"-4|-5", true, -4, -5},
        {" 6| 8", true, 6, 8},        {"x|3", true, -1, -1},        {"5|x", true, 5, -1},
        {"9:1", true, 9, -1},         {"99999999999|1", true, -1, -1}, {"", false, -1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Starting at 0 shows that both outputs are written even when the text is empty and the
        // function returns false.
        int g = 0;
        int t = 0;
        EXPECT_EQ(ParseGameTask(c.text, &g, &t), c.read);
        EXPECT_EQ(g, c.game);
        EXPECT_EQ(t, c.task);
    }

    TSaveLocation save;
    AddGameTask(save, "7");
    AddGameTask(save, "3|2");
    AddGameTask(save, "3|1");
    AddGameTask(save, "");
    // Before the deletions the save holds 7 with {-1} and 3 with {1, 2}. Deleting "3|2" leaves
    // {1}; deleting the unknown "8|1" must not create an entry for game 8, which the comparison of
    // the whole map would show.
    DeleteGameTask(save, "3|2");
    DeleteGameTask(save, "8|1");
    DeleteGameTask(save, "");
    EXPECT_EQ(save.m_GameTasks, (std::map<int32_t, std::set<int32_t>>{{7, {-1}}, {3, {1}}}));

    // The current profile's tasks go into its save and come back with it.
    AddGameTask("12|4");
    AddGameTask("12|5");
    DeleteGameTask("12|5");
    ASSERT_TRUE(profile->SaveGame());
    CProfile copy;
    // The copy finds the save through the profile's name, so it reads back what SaveGame() has
    // just written.
    copy.m_Name = profile->m_Name;
    ASSERT_TRUE(copy.LoadGame());
    EXPECT_EQ(copy.m_SaveLocation.m_GameTasks, (std::map<int32_t, std::set<int32_t>>{{12, {4}}}));

    // Without a current profile both calls have nothing to change. There is no value to compare:
    // the test passes if they return.
    g_ProfileManager.m_CurrentName = L"Nobody";
    g_ProfileManager.m_Profiles.clear();
    AddGameTask("1|1");
    DeleteGameTask("1|1");
}

TEST_F(MapLevelsTest, LooksNeedEnoughSpriteNamesForTheirKind)
{
    CResourceManager resources(script.c_str());
    struct Case
    {
        int names;
        int kind;
        int first; // the name of entries 1 and 2 (9: entries 1 to 9); -1 none
    };
    // The kind is the index of the first name used. Kinds 1, 3, 5 and 7 need two names from there
    // on, so kind 3 fails with 4 names and works with 5 (s3 and s4). Kind 9 needs just s9, so 10
    // names are enough. Kinds 0 and 4 give no look beyond entry 0.
    const Case cases[] = {{2, 1, -1}, {3, 1, 1}, {4, 3, -1}, {5, 3, 3}, {6, 5, -1}, {7, 5, 5},
                          {8, 7, -1}, {9, 7, 7}, {9, 9, -1}, {10, 9, 9}, {10, 0, -1}, {10, 4, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.names << " names, kind " << c.kind);
        CControl element;
        for (int i = 0; i < c.names; ++i)
            element.spriteNames.push_back(std::string("s").append(std::to_string(i)));
        element.SetStateSprites(&resources, c.kind);
        // The list has ten entries even when the names do not suffice, with null for a missing
        // look. Entry 0 is s0 in every case of the table.
        ASSERT_EQ(element.stateSprites.size(), 10u);
        EXPECT_EQ(element.stateSprites[0], resources.ObtainSprite("s0"));
        const std::string first = "s" + std::to_string(c.first);
        // For kind 5 with 7 names, entry 1 is s5, entry 2 is s6 and entries 3 to 9 are null. Kind
        // 9 puts s9 into all of 1 to 9.
        for (int entry = 1; entry < 10; ++entry)
        {
            CSprite* expected = nullptr;
            if (c.first >= 0 && c.kind == 9)
                expected = resources.ObtainSprite("s9");
            else if (c.first >= 0 && entry <= 2)
                expected = resources.ObtainSprite(std::string("s").append(std::to_string(c.first + entry - 1)).c_str());
            EXPECT_EQ(element.stateSprites[entry], expected) << "entry " << entry;
        }
    }
    CControl none;
    none.spriteNames = {"s0", "s1", "s2"};
    // With no resource manager no sprite can be looked up, and the list still gets its ten
    // entries.
    none.SetStateSprites(nullptr, 1);
    EXPECT_EQ(none.stateSprites, std::vector<CSprite*>(10, nullptr));
}

TEST_F(MapLevelsTest, HitTestUsesTheStateSpriteAndFallsBackFromHovered)
{
    CResourceManager resources(script.c_str());
    CControl element;
    element.x = 100.0f;
    element.y = 40.0f;
    element.spriteNames = {"s0", "s1"};
    element.SetStateSprites(&resources, 1);
    // The origin is added to the element's position: the 64 by 64 sprite starts at (110, 50) and
    // ends at (174, 114). The inside point lies 30 pixels in on both axes, and x = 100 is 10
    // pixels left of it.
    const engVector origin(10.0f, 10.0f);
    const engVector inside(140.0f, 80.0f);
    element.state = CControl::kAvailable;
    EXPECT_FALSE(element.HitTest(origin, inside)) << "kind 1 with two names has no available look";

    element.spriteNames.push_back("s2");
    element.SetStateSprites(&resources, 1);
    // The point is the same one that hits below, so the miss comes from the locked state and not
    // from the geometry.
    element.state = CControl::kLocked;
    EXPECT_FALSE(element.HitTest(origin, inside));
    element.state = CControl::kAvailable;
    EXPECT_FALSE(element.HitTest(origin, engVector(100.0f, 80.0f))) << "left of the sprite";
    EXPECT_TRUE(element.HitTest(origin, inside));
    // The test also changes the element: a hit turns available into hovered, and the miss that
    // follows turns it back. Callers depend on this for the hover look.
    EXPECT_EQ(element.state, CControl::kHovered);
    EXPECT_FALSE(element.HitTest(origin, engVector(300.0f, 300.0f)));
    EXPECT_EQ(element.state, CControl::kAvailable);

    // A hovered element without a hovered look draws none and is available at the next test.
    element.stateSprites[2] = nullptr;
    element.state = CControl::kHovered;
    EXPECT_EQ(element.CurrentStateSprite(), nullptr);
    EXPECT_TRUE(element.HitTest(origin, inside));
    EXPECT_EQ(element.state, CControl::kHovered);
}

TEST_F(MapLevelsTest, IgnoredGamesLoseTheirLooksOrShowTheIgnoredOne)
{
    OpenGames({0, 1, 2});
    const std::string text = "<text_ctrl><text_size x=\"80\" y=\"20\"/><text>name</text></text_ctrl>";
    CMapLevels* map = Load("<Location name=\"Harbour\"><Level>" + GameCtrl(0, 0, 0, text) +
                           GameCtrl(1, 100, 0, text) + GameCtrl(2, 200, 0, text) + "</Level></Location>");
    ASSERT_NE(map, nullptr);
    // The values are read from the location's text table under the game's number when the dialog
    // opens, so they have to be set before OpenDialog().
    auto& params = profile->m_SaveLocation.m_TextTables["Harbour"];
    params[0]["MAP_IGNORE_GAME"] = "1";
    params[1]["MAP_IGNORE_GAME"] = "2";
    params[2]["MAP_IGNORE_GAME"] = "0";
    map->OpenDialog();
    ASSERT_NE(map->currentLevels, nullptr);
    CControl* released = Elements(map, 0)[0];
    CControl* ignored = Elements(map, 0)[1];
    CControl* plain = Elements(map, 0)[2];
    // A value of "1" empties the list, unlike a missing look, which leaves a null entry. Code that
    // indexes stateSprites by state must allow for an empty list.
    EXPECT_TRUE(released->stateSprites.empty());
    EXPECT_EQ(released->textBox, nullptr);
    // The point lies (30, 30) inside where the element's sprite would be, so the miss is due to
    // the released looks.
    EXPECT_FALSE(released->HitTest(map->GetPosition(true), engVector(130.0f, 80.0f)));
    EXPECT_EQ(ignored->state, CControl::kIgnored);
    // A value of "2" keeps the element and its text box and shows the tenth look.
    EXPECT_EQ(ignored->CurrentStateSprite(), map->resources->ObtainSprite("s9"));
    EXPECT_NE(ignored->textBox, nullptr);
    EXPECT_EQ(plain->state, CControl::kAvailable);

    // The released game's text box does not come back when the value changes.
    params.clear();
    // States are worked out again at each opening, so the cleared table takes effect after closing
    // and opening once more.
    map->CloseNow(1);
    map->OpenDialog();
    EXPECT_EQ(released->textBox, nullptr);
    EXPECT_EQ(released->state, CControl::kAvailable);
    EXPECT_EQ(ignored->state, CControl::kAvailable);
}

TEST_F(MapLevelsTest, GamesAreOpenOncePlayedOrThroughTheirParallelGame)
{
    CMapLevels map;
    TSubLocation sub;
    sub.Games.resize(3);
    // Game 3 has no record of its own but names 1 as its parallel game, which has been played.
    // Game 5 names 6, which has not, so it stays closed.
    sub.Games[0].n = 3;
    sub.Games[0].parallel_game = 1;
    sub.Games[1].n = 4;
    sub.Games[2].n = 5;
    sub.Games[2].parallel_game = 6;
    // The global points to a local object. The checks below are EXPECTs, which do not leave the
    // function on failure, so the reset at the end is reached.
    g_CurrentSubLocation = &sub;
    EXPECT_FALSE(map.IsGameOpen(1)) << "no record of the sub-location";
    // This access creates the record that was missing in the check above.
    TSaveSubLocation& record = profile->m_SaveLocation.m_SubLocations[0];
    record.m_NumberSet = {1};
    // A saved state opens a game just as an entry in the number set does: game 2 is in this table
    // and not in the set.
    record.m_GameStates[2] = "state";
    for (int number : {1, 2, 3})
        EXPECT_TRUE(map.IsGameOpen(number)) << number;
    for (int number : {4, 5, 6, -1})
        EXPECT_FALSE(map.IsGameOpen(number)) << number;
    // There is no record under 7, so game 1, open a moment ago, counts as closed.
    g_CurrentSubLocationNumber = 7;
    EXPECT_FALSE(map.IsGameOpen(1)) << "another sub-location";
    g_CurrentSubLocationNumber = 0;
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName = L"Nobody";
    EXPECT_FALSE(map.IsGameOpen(1)) << "no profile";
    g_CurrentSubLocation = nullptr;
}

TEST_F(MapLevelsTest, LevelsAreNumberedAcrossLocationsAndArrowsNeedTheirLevel)
{
    OpenGames({0, 1, 5});
    CMapLevels* map = Load("<Location name=\"Tower\"><Level>" + GameCtrl(5, 0, 0) + ArrowCtrl(5, 2, 300, 300) +
                           "</Level></Location>"
                           "<Location name=\"Harbour\"><Level>" +
                           GameCtrl(0, 0, 0) + ArrowCtrl(0, 0, 300, 300) + ArrowCtrl(0, 2, 400, 300) +
                           "</Level><Level>" + GameCtrl(1, 0, 0) + ArrowCtrl(7, 1, 300, 300) +
                           "</Level></Location>");
    ASSERT_NE(map, nullptr);
    // Numbering runs on through the file: Tower's one Level is 0, so Harbour's two are 1 and 2.
    // Putting another Level before them would shift every arrow's target.
    EXPECT_EQ(map->levels.at("Tower").count(0), 1u);
    ASSERT_EQ(map->levels.at("Harbour").count(1), 1u);
    EXPECT_EQ(map->levels.at("Harbour").count(2), 1u);
    EXPECT_EQ(map->levels.at("Harbour").count(0), 0u);
    ASSERT_NE(map->GetGameText("Harbour", 1), nullptr);
    EXPECT_EQ(map->GetGameText("Harbour", 9), nullptr);

    // Game 0 sits in Harbour's first Level, so the map opens on number 1.
    Run(0);
    map->OpenDialog();
    driver->Frames(30);
    EXPECT_EQ(map->currentLevel, 1) << "the Level of the running game";
    // The arrow to Level 0 (the other location's) does nothing; the one to Level 2 switches.
    driver->Click(430, 380);
    EXPECT_EQ(map->currentLevel, 1);
    // This arrow stands at (400, 300) in the dialog, which is (500, 350) to (564, 414) on the
    // screen. Its game 0 is open, so the click is taken.
    driver->Click(530, 380);
    EXPECT_EQ(map->currentLevel, 2);
    // The arrow back needs game 7, which is not open.
    EXPECT_EQ(Elements(map, 2)[1]->state, CControl::kLocked);
    // The same screen point as the first click, but Level 2 has its own arrow there, leading back
    // to Level 1.
    driver->Click(430, 380);
    EXPECT_EQ(map->currentLevel, 2);
}

TEST_F(MapLevelsTest, ClicksOnGamesCloseTheMapOrAskTheRunningGameForAnother)
{
    OpenGames({0, 1});
    CMapLevels* map = Load("<Location name=\"Harbour\"><Level>" + GameCtrl(0, 0, 0) + GameCtrl(1, 100, 0) +
                           GameCtrl(2, 200, 0) + "</Level></Location>");
    ASSERT_NE(map, nullptr);
    Run(0);
    map->OpenDialog();
    driver->Frames(30);
    ASSERT_TRUE(map->IsVisible());
    // Game 2 is not open: nothing happens.
    driver->Click(330, 80);
    EXPECT_TRUE(game.requests.empty());
    // Game 1 is drawn at x 200 to 264 on the screen. It is open but not running, so the map passes
    // its number on.
    driver->Click(230, 80);
    EXPECT_EQ(game.requests, std::vector<int>{1});
    EXPECT_NE(map->state, CXDialog::kClosing) << "another game leaves the map open";
    driver->Click(130, 80);
    // The list is unchanged: a click on the running game sends no request. The dialog is given
    // more frames to close before its visibility is checked.
    EXPECT_EQ(game.requests, std::vector<int>{1});
    driver->Frames(30);
    EXPECT_FALSE(map->IsVisible()) << "the running game closes the map";

    // The game a hint points at shows as open even when it is not.
    map->SetParam("hint_game", "2");
    map->OpenDialog();
    EXPECT_EQ(Elements(map, 0)[2]->state, CControl::kAvailable);
    EXPECT_EQ(map->hintTarget, 2);
}

TEST_F(MapLevelsTest, FramesZoomOutOfTheMousePoint)
{
    OpenGames({3});
    CMapLevels* map = Load("<Location name=\"Harbour\"><Level><ctrl><type>Frame</type><sprites x=\"200\" y=\"100\">" +
                           Names(3) + "</sprites><child_ctrls>" + GameCtrl(3, 300, 200) +
                           "<ctrl><type>FrameCloseButton</type><sprites x=\"500\" y=\"200\">" + Names(3) +
                           "</sprites></ctrl></child_ctrls></ctrl></Level></Location>");
    ASSERT_NE(map, nullptr);
    map->OpenDialog();
    driver->Frames(30);
    auto* frame = dynamic_cast<CFrameControl*>(Elements(map, 0)[0]);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->children.size(), 2u);
    // The link to the parent has to be set for children of a frame, which are held in its own list
    // and not in the Level's.
    EXPECT_EQ(frame->children[0]->parent, frame);
    EXPECT_EQ(frame->openState, CFrameControl::kClosed);

    // Hovering the frame opens it about the mouse.
    driver->MoveMouse(320, 180);
    // A frame of no duration lets the hover be noticed without the zoom moving on, so the loop
    // below starts from 0.01 percent.
    driver->Frame(0.0f);
    ASSERT_EQ(map->openFrames.size(), 1u);
    EXPECT_EQ(frame->openState, CFrameControl::kOpening);
    EXPECT_FLOAT_EQ(frame->anchorX, 320.0f);
    EXPECT_FLOAT_EQ(frame->anchorY, 180.0f);
    EXPECT_FALSE(frame->Open()) << "an opening frame is not reset";

    // 400 percent a second from 0.01: the child at p is drawn at anchor * (1 - s) + s * p.
    float expected = 0.01f;
    for (int step = 0; step < 8; ++step)
    {
        const float dt = 0.04f;
        driver->Frame(dt);
        // A step adds 16 percent: 16.01, 32.01 and so on up to 96.01 after six steps. The seventh
        // would be 112.01 and is capped at 100, the eighth stays there.
        expected = std::min(100.0f, expected + 400.0f * dt);
        if (100.0f - expected < 1.0f)
            expected = 100.0f;
        SCOPED_TRACE(step);
        EXPECT_NEAR(frame->scale, expected, 1e-3f);
        const float s = expected / 100.0f;
        const engVector offset = frame->GetZoomOffset();
        const CControl* child = frame->children[0];
        // At 16.01 percent the child at x = 300 is drawn at 320 * 0.8399 + 0.1601 * 300 = 316.8,
        // still near the mouse. At 100 percent the offset is 0 and it is drawn at its own
        // position.
        EXPECT_NEAR(offset.x + s * child->x, 320.0f * (1.0f - s) + s * 300.0f, 1e-2f);
        EXPECT_NEAR(offset.y + s * child->y, 180.0f * (1.0f - s) + s * 200.0f, 1e-2f);
    }
    EXPECT_EQ(frame->openState, CFrameControl::kOpen);

    // The close button closes the frame and gives OK back.
    driver->Click(630, 280);
    EXPECT_TRUE(map->openFrames.empty());
    EXPECT_EQ(frame->openState, CFrameControl::kClosed);
}

TEST_F(MapLevelsTest, PopupGeometryFollowsTheAnchorAndStaysOnScreen)
{
    struct Case
    {
        float px, py, height;
    };
    // Width and heights are those of the fixture's "top" and "mid" sprites.
    const float tw = 128.0f, th = 16.0f, mh = 8.0f, screen = 1024.0f, miniX = 12.0f, miniY = 30.0f;
    // The cases are an anchor with room around it, one too near the top, one too near the right
    // edge, one left of the screen, and a popup of no height near the right edge.
    const Case cases[] = {{300.0f, 400.0f, 60.0f}, {300.0f, 20.0f, 60.0f}, {950.0f, 400.0f, 60.0f},
                          {-10.0f, 400.0f, 60.0f}, {950.0f, 5.0f, 0.0f}};
    for (const Case& c : cases)
        for (float s : {0.0f, 0.5f, 1.0f})
        {
            SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " H " << c.height << " s " << s);
            CMapLevels::TPopupGeometry g;
            ASSERT_TRUE(CMapLevels::ComputePopupGeometry(c.px, c.py, c.height, tw, th, mh, screen, s, miniX, miniY, &g));
            // Pushed down by what sticks out above the screen, left by what passes its right edge.
            const float dy = std::max(0.0f, c.height - c.py);
            // For px = 950 the shift is 1024 - 950 - 128 = -54, so the popup ends exactly at the
            // right edge. A negative px is left as it is.
            const float dx = c.px < 0.0f ? 0.0f : std::min(0.0f, screen - c.px - tw);
            // The popup grows out of its middle. With py = 400 and height 60 the top is at 370 for
            // s = 0 and at 340 for s = 1, where the bottom meets the anchor.
            const float top = c.py + dy - c.height / 2.0f - s * c.height / 2.0f;
            const float left = c.px + dx + tw / 2.0f - s * tw / 2.0f;
            EXPECT_FLOAT_EQ(g.topX, left);
            EXPECT_FLOAT_EQ(g.topY, top);
            EXPECT_FLOAT_EQ(g.bottomY, top + s * c.height);
            EXPECT_FLOAT_EQ(g.middleY, top + s * th);
            // The middle sprite is stretched over the height less the top: |60 - 16| / 8 = 5.5 at
            // full size. For height 0 the absolute value gives 2 and not -2.
            EXPECT_FLOAT_EQ(g.middleScaleY, s * std::fabs(c.height - th) / mh);
            EXPECT_FLOAT_EQ(g.miniX, left + s * miniX);
            EXPECT_FLOAT_EQ(g.miniY, top + s * miniY);
        }
    CMapLevels::TPopupGeometry g;
    // The stretch divides by the middle sprite's height, so a height of 0 gives no geometry and
    // the function returns false.
    EXPECT_FALSE(CMapLevels::ComputePopupGeometry(300, 400, 60, tw, th, 0.0f, screen, 1.0f, 0, 0, &g));
}

TEST_F(MapLevelsTest, NoPopupWhenTheFramesMiddleSpriteHasNoHeight)
{
    // Vertices drawn in one frame with the mouse on the game; the map without a hovered game
    // draws the same minus the popup's three sprites.
    const auto hoveredVertices = [this](const std::string& middle) {
        OpenGames({0});
        CMapLevels* map = Load("<Location name=\"Harbour\"><Level>" + GameCtrl(0, 0, 0) + "</Level></Location>", middle);
        EXPECT_NE(map, nullptr);
        const std::vector<CSprite*>& style = map->frameSprites.at(0);
        // The "flat" sprite is found and not null, so a missing popup is due to its height and not
        // to a failed lookup.
        EXPECT_NE(style.at(1), nullptr);
        map->OpenDialog();
        const auto drawn = [&] {
            // Drops what the driver's frames have drawn, so that the count covers one Render() of
            // the map alone.
            device.ClearDraws();
            EXPECT_TRUE(driver->Engine().Gfx_BeginScene(nullptr));
            map->Render();
            driver->Engine().Gfx_CloseScene();
            return DrawnVertices();
        };
        // The mouse first rests on an empty part of the dialog while it opens, then moves onto the
        // game and stays there long enough for the popup to show.
        driver->MoveMouse(600, 500);
        driver->Frames(30);
        driver->MoveMouse(130, 80);
        driver->Frames(40);
        EXPECT_EQ(map->hovered, Elements(map, 0)[0]);
        const size_t hovered = drawn();
        driver->MoveMouse(600, 500);
        driver->Frame();
        const size_t away = drawn();
        // The helper runs twice in one test, so the first screen and its modal dialog have to be
        // gone before the second map is loaded.
        g_GuiManager.ReleaseCurrentScreen();
        g_ModalDialogs.clear();
        // Both counts are unsigned. Fewer vertices with the mouse on the game would give a huge
        // number, which fails the comparison as well.
        return hovered - away;
    };
    // The hovered look has as many vertices as the available one.
    EXPECT_EQ(hoveredVertices("mid"), 12u);
    EXPECT_EQ(hoveredVertices("flat"), 0u);
}

TEST_F(MapLevelsTest, BrokenPartsOfTheMapFileAreLoggedAndLeftOut)
{
    CMapLevels map;
    const std::string good = GameCtrl(1, 10, 10);
    const std::string body =
        "<MapLevels><resources>" + script + "</resources><Bogus/>"
        "<Location><Level>" + good + "</Level></Location>"
        "<Location name=\"Harbour\"><Level>" + good +
        "<ctrl><type>Window</type><child_ctrls>" + good + "</child_ctrls></ctrl>"
        "<ctrl><game>4</game></ctrl>"
        "<ctrl><type>game</type></ctrl>"
        "<ctrl><type>Game</type><game>twelve</game><sprite x=\"1e99\" y=\"nan\">nosuch</sprite>"
        "<mini_frame x=\"abc\">missing</mini_frame><text_ctrl><text_size x=\"1e30\" y=\"-5\"/><text>t</text>"
        "</text_ctrl></ctrl>"
        "</Level></Location>"
        "<Tasks><Location name=\"Harbour\"><task game=\"1\" number=\"2\">task_a</task><task game=\"x\">task_b</task>"
        "<task game=\"1\" number=\"3\"></task></Location><Location><task game=\"1\">t</task></Location></Tasks>"
        "<Frame x=\"oops\"><frame_top>nosuch</frame_top></Frame></MapLevels>";
    // Loading succeeds in spite of the broken parts: each is logged and left out or given a
    // default value.
    ASSERT_TRUE(map.LoadMapText(body.c_str(), body.size(), "broken.xml"));
    ASSERT_EQ(map.levels.size(), 1u);
    const auto& list = map.levels.at("Harbour").at(0);
    // The good game and the one with bad values remain. The Window goes together with the game
    // inside it, and "game" is dropped because type names are case-sensitive.
    ASSERT_EQ(list.size(), 2u);
    CControl* bad = list[1];
    EXPECT_EQ(bad->game, -1);
    EXPECT_EQ(bad->sprite, nullptr);
    EXPECT_FLOAT_EQ(bad->x, 0.0f);
    EXPECT_EQ(bad->miniFrame, nullptr);
    ASSERT_NE(bad->textBox, nullptr);
    // Text sizes are limited to a range and not rejected: 1e30 becomes 4096 and -5 becomes 0.
    EXPECT_EQ(bad->textBox->width, 4096);
    EXPECT_EQ(bad->textBox->height, 0);
    // What remains is task_a. The others lack a valid game number, a text or a location name.
    EXPECT_EQ(map.tasks.at("Harbour").size(), 1u);
    EXPECT_EQ(map.tasks.size(), 1u);
    EXPECT_FLOAT_EQ(map.frameX, 0.0f);
    // The frame keeps its place in the list with a null top, so code that draws it has to check
    // the sprites.
    EXPECT_EQ(map.frameSprites.at(0)[0], nullptr);

    const std::string log = sandbox.Log();
    for (const char* line : {"unknown element \"Bogus\"", "a \"Location\" without a name", "of type \"Window\"",
                             "of type \"\"", "of type \"game\"", "game \"twelve\" is not a whole number",
                             "sprite x \"1e99\" is not a number", "sprite y \"nan\" is not a number", "sprite \"nosuch\" is not declared",
                             "mini_frame x \"abc\" is not a number", "task game \"x\""})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    // Files that cannot be used leave the tables as they were.
    for (const char* text : {"<Other/>", "<MapLevels><Location", ""})
        EXPECT_FALSE(map.LoadMapText(text, std::string(text).size(), "other.xml")) << text;
    // The earlier map is still there, so a file that cannot be used does not clear it.
    EXPECT_EQ(map.levels.size(), 1u);
    EXPECT_FALSE(map.LoadMapFile(""));
    EXPECT_FALSE(map.LoadMapFile(sandbox.folder.File("absent.xml")));
}
} // namespace

} // namespace map_levels_test

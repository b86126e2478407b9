// The real program with cheats on: F9 on the pier opens the scene editor over it; a click
// selects the chest, a drag moves it, Page Up lifts its layer, "E" opens its dialog (which keeps
// the keys off the scene) and Enter closes it with OK; the menu's export writes the scene, and
// the exported files load back with the chest where it was put.
#include "support/GameSession.h"
#include "support/LinkedGameRoot.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"
#include "scenes/CWorldObjectRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace editor_play_test {

namespace
{
// Where the chest is hit, in design pixels of the screen.
bool ChestAt(GameSession& game, int& x, int& y)
{
    const THookAnswer answer = game.Ask("object", "harbour_chest");
    if (answer.Int("found") != 1 || answer.Int("hit") != 1)
        return false;
    x = answer.Int("sx");
    y = answer.Int("sy");
    return true;
}

testing::AssertionResult ChestMovesTo(GameSession& game, int x, int y, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        int cx = 0;
        int cy = 0;
        return ChestAt(game, cx, cy) && std::abs(cx - x) <= 1 && std::abs(cy - y) <= 1;
    });
}
} // namespace

TEST(EditorPlayTest, CheatsOpenTheEditorOverThePierWhoseEditsAreExportedAndLoadBack)
{
    ScratchFolder root;
    // The export goes into the game's folder: a linked copy of the tree, whose main.xml of the
    // harbour is its own (the same text).
    const std::string harbour = "Data/Maps/Harbour/main.xml";
    const std::string gameRoot = LinkedGameRoot(root, harbour, ScratchFolder::Read(harbour));
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession::Options options;
    options.gameRoot = gameRoot;
    options.commandLine = "cheats_on";
    GameSession game(root, options);
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true));
    ASSERT_TRUE(PanToEdge(game, false));

    game.Key("F9");
    ASSERT_TRUE(game.WaitUntil("the editor over the pier", [&] {
        const THookAnswer state = game.Ask("state");
        return state.Int("type") == 555 && state.Int("sub") == 9;
    }, [&] { game.Key("F9"); }, std::chrono::milliseconds(1000)));

    int x = 0;
    int y = 0;
    ASSERT_TRUE(game.WaitUntil("the chest on the screen", [&] { return ChestAt(game, x, y); }));
    // Selected by the press, dragged 60 to the right and 30 down, let go.
    game.MoveToDesign(x, y);
    game.Ask("state");
    game.PressButton(true);
    for (int step = 1; step <= 6; ++step)
    {
        game.MoveToDesign(x + 10 * step, y + 5 * step);
        game.Ask("state");
    }
    game.PressButton(false);
    ASSERT_TRUE(ChestMovesTo(game, x + 60, y + 30, "the chest dragged"));

    game.Key("Prior"); // its layer one up
    game.Key("e");     // its dialog: the arrows leave the scene alone while it is open
    game.Key("Right");
    game.Ask("state");
    game.Ask("state");
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(ChestAt(game, cx, cy));
    EXPECT_EQ(cx, x + 60) << "an arrow moved the chest while its dialog was open";
    game.Key("Return"); // OK
    game.Key("Right");
    ASSERT_TRUE(ChestMovesTo(game, x + 61, y + 30, "the chest nudged after the dialog closed"));

    // The menu opens at the mouse (window pixels); its seventh item, "Экспорт", exports: the
    // items are a line of the 15-pixel font and 4 pixels apart, 8 pixels inside the menu.
    const std::string exported = gameRoot + "/ExportEditor/Sub.xml";
    ASSERT_TRUE(game.WaitUntil("the export", [&] {
        if (std::ifstream(exported).good())
            return true;
        game.MoveTo(300, 300);
        game.Ask("state");
        game.RightClick();
        game.Ask("state");
        game.Ask("state");
        game.ClickAt(340, 300 + 8 + 6 * 19 + 7);
        return false;
    }, nullptr, std::chrono::milliseconds(1000)));

    THOScene scene;
    ASSERT_TRUE(LoadRecordFile(exported.c_str(), "Scene", &scene));
    ASSERT_EQ(scene.fields.size(), 1u);
    bool found = false;
    for (const THOObject& object : scene.fields[0].objects)
    {
        if (object.name != "harbour_chest")
            continue;
        found = true;
        EXPECT_NEAR(object.position.x, 520 + 61, 1.0f);
        EXPECT_NEAR(object.position.y, 494 + 30, 1.0f);
    }
    EXPECT_TRUE(found) << "the chest is not in the exported scene";
    THidingObjectDesc chest;
    ASSERT_TRUE(LoadRecordFile((gameRoot + "/ExportEditor/Object/harbour_chest.xml").c_str(), nullptr, &chest));
    EXPECT_EQ(chest.name, "harbour_chest");
    EXPECT_EQ(chest.layer, 2) << "the layer lifted by Page Up";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace editor_play_test

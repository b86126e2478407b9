// The real program with cheats on: F9 on the pier opens the scene editor over it; a click
// selects the chest, a drag moves it, Page Up lifts its layer, "E" opens its dialog (which keeps
// the keys off the scene) and Enter closes it with OK; the menu's sprite dialog loads a picture
// picked in the file browser and cuts a sprite from it; the menu's export writes the scene and
// the sprite, and the exported files load back with the chest where it was put.
#include "support/GameSession.h"
#include "support/LinkedGameRoot.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"
#include "scenes/CWorldObjectRegistry.h"
#include "editor/CFileBrowser.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The dialogs stand at fixed places (window pixels, the 15-pixel font): the sprite dialog at
// (40, 40), the texture dialog at (80, 120), the file browser at (120, 160).
constexpr int kLoadTextureX = 501, kLoadTextureY = 106;
constexpr int kSpriteNameEndX = 440, kSpriteNameY = 81;
constexpr int kCreateSpriteX = 95, kCreateSpriteY = 258;
constexpr int kBrowseX = 527, kBrowseY = 186;
constexpr int kTextureOkX = 102, kTextureOkY = 213;
constexpr int kBrowserRowX = 150, kBrowserFirstRowY = 223, kBrowserRowStep = 19;
constexpr int kBrowserOpenX = 150, kBrowserOpenY = 542;
// The object dialog at (60, 4): the value cell of its first state's "sprite" row, and the
// second entry of that row's drop-down list (the first is the empty one).
constexpr int kStateSpriteX = 400, kStateSpriteY = 351;
constexpr int kSecondChoiceY = 393;

// A click on a Dear ImGui button, which takes it when the button goes up over it: the pointer
// stays there for frames after the release.
void ClickWindowAt(GameSession& game, int x, int y)
{
    game.ClickAt(x, y);
    game.Ask("state");
    game.Ask("state");
}

// The menu opens at the mouse (window pixels): its items are a line of the 15-pixel font and 4
// pixels apart, 8 pixels inside the menu.
void ChooseMenuItem(GameSession& game, int item)
{
    game.MoveTo(300, 300);
    game.Ask("state");
    game.RightClick();
    game.Ask("state");
    game.Ask("state");
    ClickWindowAt(game, 340, 300 + 8 + item * 19 + 7);
}

// Picks a row of the file browser's list as the game's folder lists it there, and "Open".
testing::AssertionResult OpenInBrowser(GameSession& game, CFileBrowser& listing, const std::string& name)
{
    const std::vector<CFileBrowser::TEntry>& entries = listing.Entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    if (it == entries.end())
        return testing::AssertionFailure() << name << " is not listed in /" << listing.Folder();
    const int row = static_cast<int>(it - entries.begin()) + (listing.Folder().empty() ? 0 : 1); // ".." first
    ClickWindowAt(game, kBrowserRowX, kBrowserFirstRowY + row * kBrowserRowStep);
    ClickWindowAt(game, kBrowserOpenX, kBrowserOpenY);
    if (it->folder)
        listing.Enter(name);
    return testing::AssertionSuccess();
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

    // "Создать спрайт": "Load Texture", "..." and the placeholder picture picked folder by
    // folder; OK registers it as "tex_" and selects it, whole, in the sprite dialog, which cuts
    // "spt_placeholder" from it.
    ChooseMenuItem(game, 3);
    ClickWindowAt(game, kLoadTextureX, kLoadTextureY);
    ClickWindowAt(game, kBrowseX, kBrowseY);
    CFileBrowser listing(gameRoot);
    listing.Open();
    ASSERT_TRUE(OpenInBrowser(game, listing, "Data"));
    ASSERT_TRUE(OpenInBrowser(game, listing, "Sprites"));
    ASSERT_TRUE(OpenInBrowser(game, listing, "test_wo.png"));
    ClickWindowAt(game, kTextureOkX, kTextureOkY);
    ClickWindowAt(game, kSpriteNameEndX, kSpriteNameY);
    game.Type("placeholder");
    ClickWindowAt(game, kCreateSpriteX, kCreateSpriteY);

    // The chest's dialog again: a double click on its state's sprite opens the list of the
    // editor's sprites; the new one is chosen, and OK keeps it.
    game.Key("e");
    game.Ask("state");
    game.MoveTo(kStateSpriteX, kStateSpriteY);
    game.Ask("state");
    game.Ask("state");
    game.DoubleClick();
    game.Ask("state");
    game.Ask("state");
    ClickWindowAt(game, kStateSpriteX, kSecondChoiceY);
    game.Key("Return");

    // The seventh item, "Экспорт", exports.
    const std::string exported = gameRoot + "/ExportEditor/Sub.xml";
    ASSERT_TRUE(game.WaitUntil("the export", [&] {
        if (std::ifstream(exported).good())
            return true;
        ChooseMenuItem(game, 6);
        return false;
    }, nullptr, std::chrono::milliseconds(1000)));

    const std::string script = ScratchFolder::Read(gameRoot + "/ExportEditor/Object.res");
    EXPECT_NE(script.find("Texture tex_\n{\n\tfilename=Data/Sprites/test_wo.png\n"), std::string::npos) << script;
    EXPECT_NE(script.find("Sprite spt_placeholder\n{\n\trect=0,0,64,64\n\thotspot=0,0\n\tresgroup=1\n\ttexture=tex_\n}"),
              std::string::npos)
        << script;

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
    ASSERT_FALSE(chest.states.empty());
    EXPECT_EQ(chest.states[0].sprite, "spt_placeholder") << "the sprite chosen in the drop-down list";
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace editor_play_test

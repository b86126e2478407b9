// The real program with cheats on: F9 on the pier opens the scene editor over it; a click
// selects the chest, a drag moves it, Page Up lifts its layer, "E" opens its dialog (which keeps
// the keys off the scene) and Enter closes it with OK; the menu's sprite dialog loads a picture
// picked in the file browser and cuts a sprite from it. Its dialog again: the first state's
// action parameter is typed as a dialog file, whose text window opens and edits the file's first
// text; the script window adds a line to that file. The menu's export writes the scene and the
// sprite, and the exported files load back with the chest where it was put, the new parameter
// and the new text. F9 in the main menu starts the game straight in the editor over the pier,
// where a state takes one of the location's own sprites and shows it, and whose export loads
// back too; Escape closes the editor's menu, its message, and then leads back to the menu. A
// rename of the chest to the name of another object of the pier is refused, with a message.
#include "support/GameSession.h"
#include "support/LinkedGameRoot.h"
#include "support/PlayerSteps.h"
#include "support/ScratchFolder.h"

#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"
#include "data/TStateHidingObjDesc.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CVfs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// A click on a Dear ImGui item, which takes it when the button goes up over it: the pointer
// stays there for frames after the release.
void ClickWindowAt(GameSession& game, int x, int y)
{
    game.ClickAt(x, y);
    game.Ask("state");
    game.Ask("state");
}

// The menu opens at the mouse (window pixels), over the scene left of the object dialog.
void OpenEditorMenu(GameSession& game)
{
    game.MoveTo(300, 300);
    game.Ask("state");
    game.RightClick();
    game.Ask("state");
    game.Ask("state");
}

// Where the editor's windows drew an item, in window pixels.
struct TItem
{
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool visible = false;
    int X() const { return (x0 + x1) / 2; }
    int Y() const { return (y0 + y1) / 2; }
    bool operator==(const TItem&) const = default;
};

// The item of that id, or "WINDOW/LABEL", as the editor's windows drew it in their last frame.
bool ItemAt(GameSession& game, const std::string& id, TItem& item)
{
    const THookAnswer answer = game.Ask("editor_item", id);
    if (answer.Int("found") != 1)
        return false;
    item = TItem{answer.Int("x0"), answer.Int("y0"), answer.Int("x1"), answer.Int("y1"), answer.Int("visible") == 1};
    return true;
}

// Until the item is shown where it was drawn a frame before too (a window that opens is placed
// and sized in its first frames); `poke` between looks, at most once per `every` of game time.
testing::AssertionResult WaitForItem(GameSession& game, const std::string& id, TItem& item,
                                     const std::function<void()>& poke = nullptr,
                                     std::chrono::milliseconds every = std::chrono::milliseconds(200))
{
    TItem last;
    return game.WaitUntil("the editor's item " + id, [&] {
        TItem now;
        const bool shown = ItemAt(game, id, now) && now.visible;
        const bool still = shown && last.visible && now == last;
        last = shown ? now : TItem();
        if (still)
            item = now;
        return still;
    }, poke, every);
}

// A key (with Ctrl when asked) held for frames: Dear ImGui reads the keys as they stand at each
// frame, so a press and release within one frame would go unseen.
void HeldKey(GameSession& game, const std::string& key, bool ctrl = false)
{
    if (ctrl)
        game.KeyDown("ctrl");
    game.KeyDown(key);
    game.Ask("state");
    game.Ask("state");
    game.KeyUp(key);
    if (ctrl)
        game.KeyUp("ctrl");
    game.Ask("state");
}

// A key for the editor's scene, seen in a frame of its own (it takes one key a frame).
void SceneKey(GameSession& game, const std::string& key)
{
    game.Key(key);
    LetFramesPass(game, 2);
}

testing::AssertionResult ClickItem(GameSession& game, const std::string& id)
{
    TItem item;
    if (auto shown = WaitForItem(game, id, item); !shown)
        return shown;
    ClickWindowAt(game, item.X(), item.Y());
    return testing::AssertionSuccess();
}

testing::AssertionResult ItemGone(GameSession& game, const std::string& id)
{
    TItem item;
    return game.WaitUntil(id + " gone", [&] { return !ItemAt(game, id, item); });
}

// The entry of the editor's menu by its label, the menu opened (again, where a busy frame let
// the right click pass) until it shows; until the menu has closed.
testing::AssertionResult ChooseMenuEntry(GameSession& game, const std::string& label)
{
    const std::string id = "menu/" + label;
    TItem entry;
    testing::AssertionResult shown = WaitForItem(game, id, entry, [&] {
        TItem open;
        if (!ItemAt(game, id, open))
            OpenEditorMenu(game);
    }, std::chrono::milliseconds(1000));
    if (!shown)
        return shown;
    ClickWindowAt(game, entry.X(), entry.Y());
    return ItemGone(game, id);
}

// The file browser's row of that name ("NAME/" for a folder) selected and "Open" pressed (again
// while it has not taken), until the browser lists another folder or, for a file, has closed.
testing::AssertionResult OpenInBrowser(GameSession& game, const std::string& name)
{
    const std::string row = "browser/" + name;
    TItem item;
    if (auto listed = WaitForItem(game, row, item); !listed)
        return listed;
    return game.WaitUntil("the browser past " + name, [&] { return !ItemAt(game, row, item); }, [&] {
        TItem open;
        if (!ItemAt(game, row, item) || !item.visible)
            return;
        ClickWindowAt(game, item.X(), item.Y());
        if (ItemAt(game, "browser/Open", open))
            ClickWindowAt(game, open.X(), open.Y());
    }, std::chrono::milliseconds(1500));
}

// A double click on the value cell of the property row (again, where a busy frame took the two
// clicks as one) until its drop-down list shows; the entry `choice` of it clicked, until the list
// has closed.
testing::AssertionResult ChooseFromDropDown(GameSession& game, const std::string& row, const std::string& choice)
{
    TItem cell;
    if (auto shown = game.WaitUntil("the row " + row, [&] { return ItemAt(game, row, cell) && cell.visible; }); !shown)
        return shown;
    TItem entry;
    testing::AssertionResult listed = WaitForItem(game, choice, entry, [&] {
        TItem first;
        if (!ItemAt(game, "choices/#0", first) && ItemAt(game, row, cell))
            game.DoubleClickAt(cell.X(), cell.Y());
    }, std::chrono::milliseconds(1500));
    if (!listed)
        return listed;
    ClickWindowAt(game, entry.X(), entry.Y());
    return ItemGone(game, "choices/#0");
}

// E (again, where a loaded frame let it pass unseen) until the selected object's dialog shows;
// the dialog's list where it is drawn.
testing::AssertionResult OpenObjectDialog(GameSession& game, TItem& list)
{
    game.Key("e");
    return WaitForItem(game, "object_properties", list, [&] {
        TItem open;
        if (!ItemAt(game, "object_properties", open))
            game.Key("e");
    }, std::chrono::milliseconds(1500));
}

testing::AssertionResult ChestMovesTo(GameSession& game, int x, int y, const std::string& step)
{
    return game.WaitUntil(step, [&] {
        int cx = 0;
        int cy = 0;
        return ChestAt(game, cx, cy) && std::abs(cx - x) <= 1 && std::abs(cy - y) <= 1;
    });
}

// Where the harbour's main.xml puts the chest, in scene pixels.
constexpr float kChestX = 520.0f;
constexpr float kChestY = 494.0f;
const std::string kHarbour = "Data/Maps/Harbour/main.xml";

// The export goes into the game's folder: a linked copy of the tree, whose main.xml of the
// harbour is its own (the same text). Empty when it could not be made.
std::string HarbourGameRoot(const ScratchFolder& root)
{
    return LinkedGameRoot(root, kHarbour, ScratchFolder::Read(kHarbour));
}

GameSession::Options CheatOptions(const std::string& gameRoot)
{
    GameSession::Options options;
    options.gameRoot = gameRoot;
    options.commandLine = "cheats_on";
    return options;
}

// F9 (again while a fade or a loading swallows it) until the editor runs over the pier.
testing::AssertionResult EditorOverPierAfterF9(GameSession& game)
{
    return game.WaitUntil("the editor over the pier", [&] {
        const THookAnswer state = game.Ask("state");
        return state.Int("type") == 555 && state.Int("sub") == 9;
    }, [&] { game.Key("F9"); }, std::chrono::milliseconds(1000));
}

// The chest selected by the press, dragged 60 to the right and 30 down, let go; where it was
// on the screen before.
testing::AssertionResult DragChest(GameSession& game, int& x, int& y)
{
    if (auto shown = game.WaitUntil("the chest on the screen", [&] { return ChestAt(game, x, y); }); !shown)
        return shown;
    // Each move is seen in a frame of its own with the button held.
    game.MoveToDesign(x, y);
    LetFramesPass(game, 2);
    game.PressButton(true);
    for (int step = 1; step <= 6; ++step)
    {
        game.MoveToDesign(x + 10 * step, y + 5 * step);
        LetFramesPass(game, 2);
    }
    game.PressButton(false);
    return ChestMovesTo(game, x + 60, y + 30, "the chest dragged");
}

// The editor's menu entry "Экспорт", until the exported scene is there.
testing::AssertionResult ExportScene(GameSession& game, const std::string& gameRoot)
{
    const std::string exported = gameRoot + "/ExportEditor/Sub.xml";
    if (auto chosen = ChooseMenuEntry(game, "Экспорт"); !chosen)
        return chosen;
    return game.WaitUntil("the export", [&] { return std::ifstream(exported).good(); });
}

// The exported scene loads back as a scene whose one field holds the chest at that place, and
// its object file as the chest's description.
testing::AssertionResult ExportedChestLoads(const std::string& gameRoot, float x, float y, THidingObjectDesc& chest)
{
    THOScene scene;
    const std::string exported = gameRoot + "/ExportEditor/Sub.xml";
    if (!LoadRecordFile(exported.c_str(), "Scene", &scene))
        return testing::AssertionFailure() << exported << " does not load as a scene";
    if (scene.fields.size() != 1u)
        return testing::AssertionFailure() << "the exported scene has " << scene.fields.size() << " fields";
    const auto& objects = scene.fields[0].objects;
    const auto it = std::find_if(objects.begin(), objects.end(), [](const THOObject& o) { return o.name == "harbour_chest"; });
    if (it == objects.end())
        return testing::AssertionFailure() << "the chest is not in the exported scene";
    if (std::abs(it->position.x - x) > 1.0f || std::abs(it->position.y - y) > 1.0f)
        return testing::AssertionFailure() << "the chest was exported at (" << it->position.x << ", " << it->position.y
                                           << "), not (" << x << ", " << y << ")";
    if (!LoadRecordFile((gameRoot + "/ExportEditor/Object/harbour_chest.xml").c_str(), nullptr, &chest))
        return testing::AssertionFailure() << "the chest's object file does not load";
    if (chest.name != "harbour_chest")
        return testing::AssertionFailure() << "the chest's object file names " << chest.name;
    return testing::AssertionSuccess();
}
} // namespace

TEST(EditorPlayTest, CheatsOpenTheEditorOverThePierWhoseEditsAreExportedAndLoadBack)
{
    ScratchFolder root;
    const std::string gameRoot = HarbourGameRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    // A dialog file of the harbour's own (its folder is a real one of the linked tree), with
    // Windows line ends.
    const std::string hintFile = "Data/Maps/Harbour/editor_hint.xml";
    const std::string hintText = "<?xml version=\"1.0\"?>\r\n<Desc>\r\n    <Dialog>\r\n"
                                 "        <list_text size=\"1\"><item>harbour_hint_edge</item></list_text>\r\n"
                                 "    </Dialog>\r\n</Desc>\r\n";
    {
        std::ofstream out(gameRoot + "/" + hintFile, std::ios::binary);
        out << hintText;
        ASSERT_TRUE(out.good());
    }
    GameSession game(root, CheatOptions(gameRoot));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(StartNewGame(game));
    ASSERT_TRUE(PassPierIntro(game, true));
    ASSERT_TRUE(PanToEdge(game, false));

    ASSERT_TRUE(EditorOverPierAfterF9(game));
    int x = 0;
    int y = 0;
    ASSERT_TRUE(DragChest(game, x, y));

    SceneKey(game, "Prior"); // its layer one up
    // Its dialog: the arrows leave the scene alone while it is open.
    TItem list;
    ASSERT_TRUE(OpenObjectDialog(game, list));
    SceneKey(game, "Right");
    int cx = 0;
    int cy = 0;
    ASSERT_TRUE(ChestAt(game, cx, cy));
    EXPECT_EQ(cx, x + 60) << "an arrow moved the chest while its dialog was open";
    HeldKey(game, "Return"); // OK
    ASSERT_TRUE(ItemGone(game, "object_ok"));
    SceneKey(game, "Right");
    ASSERT_TRUE(ChestMovesTo(game, x + 61, y + 30, "the chest nudged after the dialog closed"));

    // "Создать спрайт": "Load Texture", "..." and the placeholder picture picked folder by
    // folder; OK registers it as "tex_" and selects it, whole, in the sprite dialog, which cuts
    // "spt_placeholder" from it.
    ASSERT_TRUE(ChooseMenuEntry(game, "Создать спрайт"));
    ASSERT_TRUE(ClickItem(game, "sprite/Load Texture"));
    ASSERT_TRUE(ClickItem(game, "texture/..."));
    ASSERT_TRUE(OpenInBrowser(game, "Data/"));
    ASSERT_TRUE(OpenInBrowser(game, "Sprites/"));
    ASSERT_TRUE(OpenInBrowser(game, "test_wo.png"));
    ASSERT_TRUE(ClickItem(game, "texture/OK"));
    ASSERT_TRUE(ItemGone(game, "texture/OK"));
    TItem name;
    ASSERT_TRUE(WaitForItem(game, "sprite/Name Sprite", name));
    ClickWindowAt(game, name.x1 - 4, name.Y()); // after the "spt_" it holds
    game.Type("placeholder");
    ASSERT_TRUE(ClickItem(game, "sprite/Create Sprite"));
    ASSERT_TRUE(ItemGone(game, "sprite/Create Sprite"));

    // The chest's dialog again: a double click on its state's sprite opens the list of the
    // editor's sprites; the new one is chosen, and OK keeps it.
    ASSERT_TRUE(OpenObjectDialog(game, list));
    ASSERT_TRUE(ChooseFromDropDown(game, "row:sprite", "choices/spt_placeholder"));
    HeldKey(game, "Return");
    ASSERT_TRUE(ItemGone(game, "object_ok"));

    // A rename to the name another object of the pier has is refused at the rename, with a
    // message: the chest keeps its name.
    ASSERT_TRUE(OpenObjectDialog(game, list));
    TItem nameRow;
    ASSERT_TRUE(WaitForItem(game, "row:name", nameRow));
    TItem nameEdit;
    ASSERT_TRUE(game.WaitUntil("the name row edited in place", [&] {
        if (ItemAt(game, "row_edit", nameEdit))
            return true;
        game.DoubleClickAt(nameRow.X(), nameRow.Y());
        return false;
    }));
    HeldKey(game, "a", true);
    game.Type("harbour_anchor");
    HeldKey(game, "Return");
    ASSERT_TRUE(ClickItem(game, "message/OK"));
    ASSERT_TRUE(ItemGone(game, "message/OK"));
    EXPECT_EQ(game.Ask("object", "harbour_chest").Int("found"), 1) << "the chest lost its name";
    ASSERT_TRUE(ClickItem(game, "object_ok"));
    ASSERT_TRUE(ItemGone(game, "object_ok"));

    // The dialog again; its list scrolled until the first state's "mode_param" row shows whole.
    TItem row;
    ASSERT_TRUE(OpenObjectDialog(game, list));
    ASSERT_TRUE(game.WaitUntil("the action parameter's row in view", [&] {
        if (!ItemAt(game, "row:mode_param", row) || !ItemAt(game, "object_properties", list))
            return false;
        if (row.visible && row.y0 >= list.y0 + 30 && row.y1 <= list.y1 - 4)
            return true;
        game.MoveTo(list.X(), list.Y());
        game.Wheel(row.y0 < list.y0 + 30 ? -1 : 1);
        return false;
    }));
    // A double click edits it in place; Enter commits the path, which opens its dialog texts.
    TItem edit;
    ASSERT_TRUE(game.WaitUntil("the row edited in place", [&] {
        if (ItemAt(game, "row_edit", edit))
            return true;
        game.DoubleClickAt(row.X(), row.Y());
        return false;
    }));
    HeldKey(game, "a", true);
    game.Type(hintFile);
    HeldKey(game, "Return");
    TItem text;
    ASSERT_TRUE(game.WaitUntil("the dialog-text window", [&] { return ItemAt(game, "dialog_text", text); }));
    game.ClickAt(text.X(), text.Y());
    HeldKey(game, "a", true);
    game.Type("Walk to the end of the pier.");
    ASSERT_TRUE(ClickItem(game, "dialog_text_ok"));
    ASSERT_TRUE(ItemGone(game, "dialog_text"));

    // The row selected, "Открыть скрипт" opens the file in the script window; a line is added.
    ASSERT_TRUE(ItemAt(game, "row:mode_param", row));
    game.ClickAt(row.X(), row.Y());
    ASSERT_TRUE(ClickItem(game, "object_script"));
    ASSERT_TRUE(game.WaitUntil("the script window", [&] { return ItemAt(game, "script_text", text); }));
    game.ClickAt(text.X(), text.Y());
    HeldKey(game, "End", true);
    game.Type("<!-- seen by the editor -->");
    ASSERT_TRUE(ClickItem(game, "script_save"));
    ASSERT_TRUE(ItemGone(game, "script_text"));
    EXPECT_EQ(ScratchFolder::Read(gameRoot + "/" + hintFile), hintText + "<!-- seen by the editor -->\r\n")
        << "the script is saved whole with its own line ends";
    ASSERT_TRUE(ClickItem(game, "object_ok"));
    ASSERT_TRUE(ItemGone(game, "object_ok"));

    ASSERT_TRUE(ExportScene(game, gameRoot));

    const std::string script = ScratchFolder::Read(gameRoot + "/ExportEditor/Object.res");
    EXPECT_NE(script.find("Texture tex_\n{\n\tfilename=Data/Sprites/test_wo.png\n"), std::string::npos) << script;
    EXPECT_NE(script.find("Sprite spt_placeholder\n{\n\trect=0,0,64,64\n\thotspot=0,0\n\tresgroup=1\n\ttexture=tex_\n}"),
              std::string::npos)
        << script;

    THidingObjectDesc chest;
    ASSERT_TRUE(ExportedChestLoads(gameRoot, kChestX + 61, kChestY + 30, chest));
    EXPECT_EQ(chest.layer, 2) << "the layer lifted by Page Up";
    ASSERT_FALSE(chest.states.empty());
    EXPECT_EQ(chest.states[0].sprite, "spt_placeholder") << "the sprite chosen in the drop-down list";
    EXPECT_EQ(chest.states[0].mode_param, hintFile);

    const bool ownVfs = g_Vfs == nullptr;
    if (ownVfs)
        g_Vfs = CreateVfs();
    CLocalizationTable texts;
    texts.LoadForEditing((gameRoot + "/ExportEditor/Localization.xml").c_str());
    EXPECT_EQ(texts.GetStoredText("harbour_hint_edge"), L"Walk to the end of the pier.");
    EXPECT_EQ(texts.GetStoredText("harbour_chest_name"), L"Sea chest") << "the other texts are exported as they were";
    if (ownVfs)
    {
        delete g_Vfs;
        g_Vfs = nullptr;
    }
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

TEST(EditorPlayTest, CheatsOpenTheEditorFromTheMenuWhoseExportLoadsBackAndEscapeLeadsBack)
{
    ScratchFolder root;
    const std::string gameRoot = HarbourGameRoot(root);
    ASSERT_FALSE(gameRoot.empty()) << "the game's folder could not be linked";
    GameSession game(root, CheatOptions(gameRoot));
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(ReachMenuAsNewPlayer(game));
    ASSERT_TRUE(SkipToMenu(game));

    // No difficulty offer, no movie, no map and no conversation on the way.
    ASSERT_TRUE(EditorOverPierAfterF9(game));
    EXPECT_FALSE(game.Reported("map_report room=")) << "the map showed on the way to the editor";
    int x = 0;
    int y = 0;
    ASSERT_TRUE(DragChest(game, x, y));
    // Its dialog: with "Все спрайты" ticked, the first state's sprite list offers the location's
    // own sprites; the first of them (after the empty one) is chosen, and the chest shows it.
    TItem list;
    ASSERT_TRUE(OpenObjectDialog(game, list));
    ASSERT_TRUE(ClickItem(game, "object/Все спрайты"));
    ASSERT_TRUE(ChooseFromDropDown(game, "row:sprite", "choices/#1"));
    HeldKey(game, "Return");
    ASSERT_TRUE(ItemGone(game, "object_ok"));
    ASSERT_TRUE(game.WaitUntil("the chest showing the location's sprite", [&] {
        int cx = 0;
        int cy = 0;
        return ChestAt(game, cx, cy);
    }));
    // Escape closes the editor's context menu and goes no further.
    TItem item;
    ASSERT_TRUE(WaitForItem(game, "menu_export", item, [&] {
        if (!ItemAt(game, "menu_export", item))
            OpenEditorMenu(game);
    }, std::chrono::milliseconds(1000)));
    HeldKey(game, "Escape");
    ASSERT_TRUE(ItemGone(game, "menu_export"));
    LetFramesPass(game, 10);
    EXPECT_EQ(game.Ask("state").Int("type"), 555) << "Escape over the editor's menu left the editor";
    ASSERT_TRUE(ExportScene(game, gameRoot));
    THidingObjectDesc chest;
    EXPECT_TRUE(ExportedChestLoads(gameRoot, kChestX + 60, kChestY + 30, chest));
    ASSERT_FALSE(chest.states.empty());
    EXPECT_FALSE(chest.states[0].sprite.empty()) << "the location's sprite chosen in the drop-down list";
    EXPECT_EQ(chest.states[0].sprite.find("common"), std::string::npos);

    // The editor never ends itself: Escape (the first closes the export's message) leads back
    // to the menu.
    ASSERT_TRUE(game.WaitUntil("the menu after Escape", [&] {
        return game.Screen() == 1 && game.Ask("control", "Play").Int("hit") == 1;
    }, [&] { HeldKey(game, "Escape"); }, std::chrono::milliseconds(1500)));
    EXPECT_EQ(game.Close(), 0) << game.Log();
}

} // namespace editor_play_test

// The jigsaw beside a scene on a small description: sixteen pieces of 40 pixels on a field at
// (100, 100), a tray of two columns of cells of 60 right of the board, the scene beside it a
// counting stand-in (its found count set by the test, its finds counted), the scene's menu with
// the tray's arrows and the help button. Play goes through the frame driver with the pointer.
#include "games/framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "engine/EngineKeys.h"
#include "games/hidden/CFindObject.h"
#include "games/mini/helper/CHelperPuzzle.h"
#include "gui/CButton.h"
#include "gui/CInterface.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"
#include "shell/CEventDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace helper_puzzle_test {

using framework_fixture::PaintedSprite;

namespace
{
// Must match the field position written into the XML by HelperXml: element positions are relative
// to the field, so screen points are this origin plus a position.
constexpr float kOrigin = 100.0f;
constexpr int kPieces = 16;
constexpr float kSide = 40.0f;

// Pieces k (ids k + 1) home on a 4 x 4 board at (10, 10); those in `home` start there.
std::string HelperXml(int maxCount, const std::vector<int>& home = {})
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<max_count>" +
                      std::to_string(maxCount) +
                      "</max_count>\n<points><point x=\"300\" y=\"0\"/><point x=\"130\" y=\"400\"/>"
                      "<point x=\"300\" y=\"0\"/><point x=\"60\" y=\"60\"/><point x=\"360\" y=\"30\"/><point x=\"60\" y=\"60\"/>"
                      "</points>\n<Sprites_Desc_States>\n";
    // k % 4 picks the column and k / 4 the row, so piece 6 has its home at (10 + 2 * 40, 10 + 1 *
    // 40) = (90, 50). Pieces not listed in `home` share the start (300, 0); the tests read their
    // real places from the tray after opening.
    for (int k = 0; k < kPieces; ++k)
    {
        const float nx = 10.0f + kSide * static_cast<float>(k % 4);
        const float ny = 10.0f + kSide * static_cast<float>(k / 4);
        const bool atHome = std::find(home.begin(), home.end(), k) != home.end();
        xml += "<Sprite><States><action>piece</action></States><id>" + std::to_string(k + 1) + "</id><position x=\"" +
               std::to_string(atHome ? nx : 300.0f) + "\" y=\"" + std::to_string(atHome ? ny : 0.0f) +
               "\"/><need_position x=\"" + std::to_string(nx) + "\" y=\"" + std::to_string(ny) +
               "\"/><min_length>10</min_length></Sprite>\n";
    }
    // One more element follows the sixteen, so Elements() is longer than kPieces. It has a mutex
    // other than 0 and no need_position, and PlacedOnBoard passes over it by that mutex.
    return xml + "<Sprite><States><action>piece</action></States><id>50</id><mutex>42</mutex></Sprite>\n"
                 "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The sprite is borrowed, not owned: whoever creates the game sets `piece` before the description
// is loaded, and the sprite has to outlive the game.
class TestHelper : public CHelperPuzzle
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "piece" ? piece : nullptr; }
    CSprite* piece = nullptr;
};

// The scene beside the helper: its found count as the test sets it, its finds counted.
class CountingScene : public CFindObject
{
public:
    int GetDoneCount() override { return found; }
    // Returns false each time, so a call leaves no trace but the count; `found` changes only when
    // a test sets it.
    bool CheckFindList() override
    {
        ++checks;
        return false;
    }
    int found = 0;
    int checks = 0;
};

// The scene's menu: the tray's arrows, the help button and the switch buttons.
class HelperMenu : public IGuiGameLink
{
public:
    // The constructor wires the controls by address and registers the link last, once names and
    // children are in place. The names have to match those the game looks its buttons up by.
    HelperMenu()
    {
        for (CButton* button : {&up, &down, &help, &toHelper, &toScene})
            children.controls.push_back(button);
        up.name = "ButtonHelperHiddenArrowUp";
        down.name = "ButtonHelperHiddenArrowDown";
        help.name = "ButtonHelperGameHelp";
        toHelper.name = "ButtonSwitchToHelperGame";
        toScene.name = "ButtonSwitchToHiddenGame";
        menu.name = "right_menu";
        menu.childInterface = &children;
        SetGuiGameLink(this);
    }
    ~HelperMenu() override { SetGuiGameLink(nullptr); }
    // A copy's lists would point at the buttons of the object copied from, and its destructor
    // would clear the link while the first menu still needs it.
    HelperMenu(const HelperMenu&) = delete;
    HelperMenu& operator=(const HelperMenu&) = delete;
    CBaseGui* FindGameGui(const std::string& name) override { return name == "right_menu" ? &menu : nullptr; }

    CButton up;
    CButton down;
    CButton help;
    CButton toHelper;
    CButton toScene;
    CInterface children;
    CBaseGui menu;
};

// The helper reaches the counting scene through g_MainGame, so the scene is put there for the
// length of each test and the earlier value restored. Games are locals of the test bodies and are
// gone before the scene, menu and sprite they use.
class HelperPuzzleTest : public mini_game_fixture::MiniGameTest
{
protected:
    HelperPuzzleTest() : MiniGameTest(12, 64) {}
    void SetUp() override
    {
        MiniGameTest::SetUp();
        previous = g_MainGame;
        g_MainGame = &scene;
    }
    void TearDown() override
    {
        g_MainGame = previous;
        MiniGameTest::TearDown();
    }

    std::unique_ptr<TestHelper> Opened(const std::string& xml)
    {
        auto game = std::make_unique<TestHelper>();
        game->piece = square.sprite.get();
        return Enter(std::move(game), "helper.xml", xml, {.frames = 2});
    }
    // The frame hook is dropped before the game is destroyed, so that no later frame can call into
    // a dead game through it. The caller's pointer is null afterwards.
    void Close(std::unique_ptr<TestHelper>& game)
    {
        driver().afterGuiUpdate = nullptr;
        game.reset();
    }
    // Counts from the layout itself, as a check independent of the game's own PlacedCount().
    // Positions are compared exactly, which holds because a placed piece is snapped to its home.
    static int PlacedOnBoard(TestHelper& game)
    {
        int placed = 0;
        for (const TSpriteStates& e : game.Elements())
            placed += e.mutex == 0 && e.position == e.need_position ? 1 : 0;
        return placed;
    }
    // The first piece of the tray taken by a click, carried onto its place plus `off` and
    // dropped by a second click.
    int PlaceFirst(TestHelper& game, engVector off = engVector())
    {
        const TSpriteStates& piece = game.Elements()[static_cast<size_t>(game.Tray().front().piece)];
        const int id = piece.id;
        // The press lies 16 pixels in from the piece's corner. Both points are worked out before
        // the click, since the position changes once the piece is carried. A piece at (300, 0)
        // with its home at (10, 10) is pressed at (416, 116) and dropped at (126, 126): the grip
        // cancels out and the piece lands on its home plus `off`.
        const engVector press = engVector(kOrigin, kOrigin) + piece.position + engVector(kSide, kSide) * 0.4f;
        const engVector to = press + piece.need_position - piece.position + off;
        Click(press.x, press.y);
        // The mouse takes whole pixels; rounding keeps a float such as 125.999 from being cut to
        // 125 and shifting the drop.
        driver().MoveMouse(static_cast<int>(std::lround(to.x)), static_cast<int>(std::lround(to.y)));
        driver().Frames(2);
        Click(to.x, to.y);
        // The id is returned because a placed piece leaves the tray, so the front slot may name
        // another piece by now.
        return id;
    }
    // Fails the test if the movement does not end within RunWhile's frame limit, instead of
    // looping on.
    void UntilAtRest(TestHelper& game)
    {
        EXPECT_TRUE(RunWhile([&] { return game.IsMidMove(); }));
    }

    CountingScene scene;
    CBaseGame* previous = nullptr;
    HelperMenu menu;
    PaintedSprite square{64, 0, 0, 40, 40};
};

TEST_F(HelperPuzzleTest, OpeningPlacesThePiecesOfTheObjectsTheSceneFoundBeyondThosePlaced)
{
    struct Case
    {
        const char* label;
        int found;
        int maxCount;
        std::vector<int> home;
        int placed;
        int batch;
    };
    // The expected numbers follow from batches: placed / batch size objects are already paid for,
    // and each further found object brings a full batch, up to the pieces left. Two placed with
    // one found gives 2 / 4 = 0 paid, so 4 are added, making 6, with 6 % 4 = 2 in the batch under
    // way. Five found would ask for 20, but only 16 exist.
    const Case cases[] = {
        {"three found, four a batch, nothing saved: twelve placed", 3, 4, {}, 12, 0},
        {"max_count 0 counts four", 3, 0, {}, 12, 0},
        {"five placed, one found: none more, a batch of one under way", 1, 4, {0, 3, 6, 9, 12}, 5, 1},
        {"two placed, one found: four more (pieces short of a batch stand for no object)", 1, 4, {2, 5}, 6, 2},
        {"nothing found: none", 0, 4, {}, 0, 0},
        {"more found than pieces: the tray gives all it holds and no more", 5, 4, {}, 16, 0},
        {"more placed than found: the batch counts on from the last full one", 0, 4, {0, 1, 2, 3, 4, 5}, 6, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Set before opening, because the catch-up happens while the game opens.
        scene.found = c.found;
        auto game = Opened(HelperXml(c.maxCount, c.home));
        EXPECT_EQ(game->PlacedCount(), c.placed);
        EXPECT_EQ(PlacedOnBoard(*game), c.placed);
        EXPECT_EQ(game->BatchCount(), c.batch);
        EXPECT_EQ(static_cast<int>(game->Tray().size()), kPieces - c.placed);
        // No piece still in the tray may lie on its home, or it would count as placed and be
        // offered to the player as well.
        for (const CHelperPuzzle::TTraySlot& slot : game->Tray())
            EXPECT_NE(game->Elements()[static_cast<size_t>(slot.piece)].position,
                      game->Elements()[static_cast<size_t>(slot.piece)].need_position);
        EXPECT_EQ(game->IsWon(), c.placed == kPieces);
        EXPECT_EQ(scene.checks, 0) << "the catch-up asks the scene for nothing";
        Close(game);
    }
}

TEST_F(HelperPuzzleTest, EveryFourthPlacementFindsOneObjectAndTheLampsClearASecondLater)
{
    auto game = Opened(HelperXml(4));
    ASSERT_EQ(game->Tray().size(), static_cast<size_t>(kPieces));
    for (int placement = 1; placement <= 4; ++placement)
    {
        SCOPED_TRACE(placement);
        const int id = PlaceFirst(*game);
        EXPECT_EQ(game->PlacedCount(), placement);
        EXPECT_EQ(game->BatchCount(), placement);
        EXPECT_EQ(scene.checks, placement == 4 ? 1 : 0);
        const TSpriteStates* piece = game->GetElementById(id);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->position, piece->need_position) << "it snapped home";
        EXPECT_EQ(piece->mode, kElementFinished);
        EXPECT_EQ(static_cast<int>(game->Tray().size()), kPieces - placement) << "the tray closed up";
        // The next PlaceFirst aims at the front piece's current position, so the tray has to
        // finish closing up first.
        UntilAtRest(*game);
    }
    // Half a second here, on top of the frames spent settling, is still within the lamps' second;
    // the 40 frames after it bring the total to at least 70 / 60, about 1.17 seconds, and past it.
    driver().Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(game->BatchCount(), 4) << "the full batch shows for a second";
    driver().Frames(40, 1.0f / 60.0f);
    EXPECT_EQ(game->BatchCount(), 0);
    EXPECT_EQ(scene.checks, 1);

    // Escape held while a piece is carried puts it back on its slot at once.
    {
        // The slot is copied to keep its home for comparison, while `piece` is a reference and
        // follows the element as it is carried.
        const CHelperPuzzle::TTraySlot slot = game->Tray().front();
        const TSpriteStates& piece = game->Elements()[static_cast<size_t>(slot.piece)];
        const engVector press = engVector(kOrigin, kOrigin) + piece.position + engVector(kSide, kSide) * 0.4f;
        Click(press.x, press.y);
        driver().MoveMouse(static_cast<int>(press.x) - 150, static_cast<int>(press.y) + 40);
        driver().Frames(2);
        ASSERT_EQ(game->DragState(), CStrangePuzzleGame::kDragCarry);
        EXPECT_NE(piece.position, slot.home);
        driver().PressKey(VK_ESCAPE);
        driver().Frame();
        EXPECT_EQ(game->DragState(), CStrangePuzzleGame::kDragIdle);
        EXPECT_EQ(piece.position, slot.home);
        EXPECT_EQ(game->ReturningCount(), 0) << "put back, not flown";
        EXPECT_EQ(game->PlacedCount(), 4);
    }

    // A drop astray (or at its tolerance's edge) flies back, and nothing is taken meanwhile.
    for (const float off : {30.0f, 10.0f})
    {
        SCOPED_TRACE(off);
        const int id = PlaceFirst(*game, engVector(off, 0.0f));
        const TSpriteStates* piece = game->GetElementById(id);
        EXPECT_EQ(game->PlacedCount(), 4);
        EXPECT_EQ(game->ReturningCount(), 1);
        EXPECT_EQ(game->DragState(), CStrangePuzzleGame::kDragIdle);
        UntilAtRest(*game);
        EXPECT_EQ(piece->position, game->Tray().front().home) << "back on its slot";
    }
    EXPECT_EQ(scene.checks, 1);
    Close(game);
}

TEST_F(HelperPuzzleTest, TheArrowsScrollAPageOfSixAndGoDeafWithTheHelper)
{
    scene.found = 2; // eight placed, eight in the tray
    auto game = Opened(HelperXml(4));
    ASSERT_EQ(game->Tray().size(), 8u);
    EXPECT_TRUE(menu.up.visible);
    EXPECT_TRUE(menu.down.enabled) << "eight slots, six shown";
    EXPECT_FALSE(menu.up.enabled);
    // Sends the click event straight to the button's listeners, past the pointer and the enabled
    // flag. That is how a click on the disabled down arrow below still reaches the game, which has
    // to hold the limit itself.
    const auto clicked = [](CButton& button) {
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(&button));
    };
    clicked(menu.down);
    UntilAtRest(*game);
    EXPECT_EQ(game->FirstVisibleSlot(), 1);
    EXPECT_FLOAT_EQ(game->Tray()[1].y, 0.0f) << "the second slot at the tray's top";
    clicked(menu.down);
    UntilAtRest(*game);
    // Each click moves the tray by one slot, and with eight slots and six shown the last first
    // slot is 8 - 6 = 2.
    EXPECT_EQ(game->FirstVisibleSlot(), 2);
    driver().Frame();
    EXPECT_FALSE(menu.down.enabled);
    EXPECT_TRUE(menu.up.enabled);
    clicked(menu.down);
    UntilAtRest(*game);
    EXPECT_EQ(game->FirstVisibleSlot(), 2) << "no page past the last";
    clicked(menu.up);
    UntilAtRest(*game);
    EXPECT_EQ(game->FirstVisibleSlot(), 1);

    // Gone, the helper leaves no listener on the buttons that stay, and the switch back.
    Close(game);
    // The buttons outlive the game, so a listener left behind would be called on a destroyed
    // object; the click sent to each one exercises just that.
    for (CButton* button : {&menu.up, &menu.down, &menu.help})
    {
        EXPECT_FALSE(g_EventDispatcher.HasListener(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button)));
        EXPECT_FALSE(button->visible);
        clicked(*button);
    }
    EXPECT_TRUE(menu.toHelper.visible);
    EXPECT_FALSE(menu.toScene.visible);
}

TEST_F(HelperPuzzleTest, TheSaveKeepsThePlacedPiecesAndASavedEntryNamingNothingIsRefused)
{
    auto game = Opened(HelperXml(4));
    for (int placement = 0; placement < 2; ++placement)
    {
        PlaceFirst(*game);
        UntilAtRest(*game);
    }
    ASSERT_EQ(game->PlacedCount(), 2);
    // Serialize hands over a new[] buffer that the caller frees with delete[], so the text is
    // copied out first.
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    Close(game);

    // Reopened from the save: the two pieces stay placed, the rest in the tray as they lay.
    auto again = std::make_unique<TestHelper>();
    // Opened is not used here because the saved record has to go in between SetDescription and
    // Init. With scene.found still 0, Init's catch-up adds nothing to the two restored pieces.
    again->piece = square.sprite.get();
    again->SetDescription(&desc);
    TSaveSubLocation record;
    record.m_TextA = saved;
    ASSERT_TRUE(again->RestoreFromSave(record, false));
    again->Init();
    EXPECT_EQ(again->PlacedCount(), 2);
    EXPECT_EQ(again->BatchCount(), 2);
    EXPECT_EQ(again->Tray().size(), static_cast<size_t>(kPieces - 2));
    char* resaved = again->Serialize();
    ASSERT_NE(resaved, nullptr);
    EXPECT_EQ(std::string(resaved), saved) << "the tray keeps the order it was saved in";
    delete[] resaved;

    // An entry naming no element: refused whole, the layout as it stood.
    const std::vector<TSpriteStates> before = again->Elements();
    // Only the first matching entry is changed, so the rest of the save stays valid and one bad
    // entry alone has to cause the refusal. 99 is beyond the seventeen elements and is no
    // element's id. The check after it makes sure that the text really changed; otherwise the
    // refusal would be tested on a good save.
    const std::string stranger = std::regex_replace(saved, std::regex("<int>0</int>"), "<int>99</int>", std::regex_constants::format_first_only);
    ASSERT_NE(stranger, saved) << saved;
    EXPECT_FALSE(again->Deserialize(stranger.c_str()));
    ASSERT_EQ(again->Elements().size(), before.size());
    // Comparing every position with the copy taken before shows that entries read ahead of the
    // refusal have not moved anything.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(again->Elements()[i].position, before[i].position) << i;
    EXPECT_EQ(again->PlacedCount(), 2);
}

} // namespace
} // namespace helper_puzzle_test

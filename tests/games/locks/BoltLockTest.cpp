// The sliding bolt lock on tiles: a bolt slid out and back by clicks, a linked bolt taken along
// unless it slides already, the lock opening one update after its last slide, the 2-pixel
// tolerance of a bolt's place, a turned bolt hit and slid along its turn, scenery over a bolt,
// a save during a slide, and its gates (the delay of more than 200 ms, a dialog, the hint).
#include "games/framework/StateGamesFixture.h"

#include "games/hidden/hints/HintButton.h"
#include "games/mini/locks/CGameCombinationLock_3.h"
#include "gui/CButton.h"
#include "gui/CXDialog.h"

namespace bolt_lock_test {

using namespace state_games_fixture;

namespace
{
// A bolt of "mutex" `mutex` at (x, y) sliding 60 px at speed 1 along `degrees`; `out` when it
// must end slid out.
std::string Bolt(int id, int mutex, float x, float y, bool out, const std::vector<int>& links = {}, int degrees = 0,
                 const std::string& more = std::string())
{
    return Element(id, x, y,
                   Tag("mutex", mutex) + "<max_height>60</max_height><min_height>" + (out ? "60" : "0") +
                       "</min_height><speed>1</speed>" + Tag("first_angle", degrees) + IntList("vector_int", links) + more);
}

// Bolt 1 must go out and takes bolt 2 along; bolt 2 must stay in; bolt 3 (turned 90 degrees)
// must go out.
std::string Lock()
{
    return Description({Bolt(1, 1, 100.0f, 100.0f, true, {2}), Bolt(2, 2, 100.0f, 200.0f, false),
                        Bolt(3, 3, 300.0f, 100.0f, true, {}, 90)});
}

// The bar: 80 x 20 across the middle of its 80-pixel square.
template <class Base>
class BarLooks : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "bar" ? bar : name == "tile" ? tile : nullptr; }
    CSprite* tile = nullptr;
    CSprite* bar = nullptr;
};
} // namespace

class BoltLockTest : public StateGamesTest
{
protected:
    using Lock3 = Tiles<CGameCombinationLock_3>;
    std::unique_ptr<Lock3> Open(const std::string& xml = Lock())
    {
        auto game = Started<CGameCombinationLock_3>(xml);
        Frames(15); // past the delay
        return game;
    }
    void Settle(CGameCombinationLock_3& game) { EXPECT_TRUE(RunWhile([&] { return !game.m_Moving.empty(); })); }
    static engVector Offset(CGameCombinationLock_3& game, int id)
    {
        TSpriteStates& e = ById(game, id);
        return e.position - e.startPosition;
    }
};

TEST_F(BoltLockTest, ClicksSlideABoltOutAndBackAndLinkedBoltsAlong)
{
    auto game = Open();
    ClickOn(ById(*game, 1));
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    EXPECT_FALSE(game->m_Moving.empty());
    // A click while it slides is ignored.
    const engVector target = ById(*game, 1).drawPosition;
    ClickOn(ById(*game, 1));
    EXPECT_EQ(ById(*game, 1).drawPosition, target);
    Settle(*game);
    EXPECT_EQ(Offset(*game, 1), engVector(60.0f, 0.0f));
    // The linked bolt slid along without the clicked look.
    EXPECT_EQ(Offset(*game, 2), engVector(60.0f, 0.0f));
    EXPECT_NE(ById(*game, 2).currentState, 3);
    // The turned bolt slides along its turn.
    ClickOn(ById(*game, 3));
    Settle(*game);
    EXPECT_NEAR(Offset(*game, 3).x, 0.0f, 1e-3f);
    EXPECT_NEAR(Offset(*game, 3).y, 60.0f, 1e-3f);
    // Bolt 2 back alone: the lock opens one update after that slide ends, and is solved the
    // update after.
    ClickAt(ById(*game, 2).position.x, ById(*game, 2).position.y);
    for (int i = 0; i < 60 && !game->m_Moving.empty(); ++i)
    {
        EXPECT_EQ(game->m_Phase, CGameCombinationLock_3::kPlaying);
        Frames(1);
    }
    EXPECT_EQ(game->m_Phase, CGameCombinationLock_3::kOpening);
    EXPECT_FALSE(game->IsWon());
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    // Open, the lock takes no click.
    ClickOn(ById(*game, 1));
    EXPECT_TRUE(game->m_Moving.empty());
}

TEST_F(BoltLockTest, ALinkedBoltThatSlidesAlreadyKeepsItsTarget)
{
    auto game = Open();
    ClickOn(ById(*game, 2));
    const engVector target = ById(*game, 2).drawPosition;
    ASSERT_EQ(target, ById(*game, 2).startPosition + engVector(60.0f, 0.0f));
    // Bolt 1 links bolt 2, which is under way: it keeps sliding out, not back.
    Frames(3);
    ClickOn(ById(*game, 1));
    EXPECT_EQ(ById(*game, 2).drawPosition, target);
    EXPECT_EQ(game->m_Moving.size(), 2u);
    Settle(*game);
    EXPECT_EQ(Offset(*game, 2), engVector(60.0f, 0.0f));
}

TEST_F(BoltLockTest, ABoltPassesWithinTwoPixelsOfItsPlace)
{
    struct TCase
    {
        const char* what;
        engVector off; // of bolt 1 from its required place
        bool open;
    };
    const TCase cases[] = {
        {"on its place", {0.0f, 0.0f}, true},
        {"1.99 px off", {1.99f, 0.0f}, true},
        {"1.99 px off the other way", {0.0f, -1.99f}, true},
        {"2.0 px off", {2.0f, 0.0f}, false},
        {"2.0 px off across its way", {0.0f, 2.0f}, false},
    };
    auto game = Open();
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ById(*game, 1).position = ById(*game, 1).startPosition + engVector(60.0f, 0.0f) + c.off;
        ById(*game, 3).position = ById(*game, 3).startPosition + engVector(0.0f, 60.0f);
        EXPECT_EQ(game->IsOpen(), c.open);
    }
}

TEST_F(BoltLockTest, ATurnedBoltIsHitByItsTurnAndSceneryOverABoltTakesThePointer)
{
    framework_fixture::MaskedSprite bar{folder, "bar", 80, 0, 30, 80, 50};
    const std::string xml = Description({Element(1, 100.0f, 100.0f,
                                                 "<States><action>bar</action><action>bar</action><action>bar</action>"
                                                 "<action>bar</action></States><mutex>1</mutex><max_height>60</max_height>"
                                                 "<speed>1</speed><first_angle>90</first_angle>"),
                                         Element(2, 300.0f, 100.0f, Tag("mutex", 2) + "<max_height>60</max_height>"),
                                         Element(3, 300.0f, 100.0f, Tag("mutex", 0))});
    auto game = std::make_unique<BarLooks<CGameCombinationLock_3>>();
    game->tile = tile.get();
    game->bar = bar.get();
    game = Enter(std::move(game), "game.xml", xml, {.frames = 15});
    EXPECT_NEAR(ById(*game, 1).angle, 1.5707964f, 1e-6f);
    // Across the bar's unturned band: missed; along its turned band: hit.
    ClickAt(130.0f, 100.0f);
    EXPECT_TRUE(game->m_Moving.empty());
    ClickAt(100.0f, 130.0f);
    EXPECT_EQ(game->m_Moving.size(), 1u);
    EXPECT_EQ(ById(*game, 1).drawPosition.y, 160.0f);
    // The scenery tile over bolt 2 takes the click.
    ClickAt(300.0f, 100.0f);
    EXPECT_EQ(game->m_Moving.size(), 1u);
}

TEST_F(BoltLockTest, ASaveDuringASlideRecordsTheTargetsAndRestoresToTheSameText)
{
    auto game = Open();
    ClickOn(ById(*game, 1));
    Frames(2);
    ASSERT_EQ(game->m_Moving.size(), 2u);
    const std::string saved = Saved(game->Serialize());
    // The bolts stand at their targets and take clicks again.
    EXPECT_TRUE(game->m_Moving.empty());
    EXPECT_EQ(Offset(*game, 1), engVector(60.0f, 0.0f));
    EXPECT_NE(saved.find("<eng_vec_array size=\"3\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("x=\"160\" y=\"100\""), std::string::npos) << saved;
    ClickOn(ById(*game, 1));
    EXPECT_EQ(game->m_Moving.size(), 2u);

    bool read = false;
    auto restored = Restored<CGameCombinationLock_3>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(Offset(*restored, 2), engVector(60.0f, 0.0f));
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    // A shorter list moves the elements it reaches; a foreign text none.
    auto partial = Restored<CGameCombinationLock_3>(
        "<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"7\" y=\"8\"/></eng_vec_array></Serialize>", &read);
    EXPECT_EQ(ById(*partial, 1).position, engVector(7.0f, 8.0f));
    EXPECT_EQ(Offset(*partial, 2), engVector(0.0f, 0.0f));
    auto foreign = Restored<CGameCombinationLock_3>("<serialize/>", &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(Offset(*foreign, 1), engVector(0.0f, 0.0f));
}

TEST_F(BoltLockTest, TheGatesOfTheLock)
{
    framework_fixture::HudHintButton hud;
    CXDialog modal;
    struct TCase
    {
        const char* what;
        float waited; // game time before the click
        bool dialog;
        bool taken;
    };
    const TCase cases[] = {
        {"a click at 200 ms", 0.2f, false, false},
        {"a click past 200 ms", 0.201f, false, true},
        {"a click under a dialog", 1.0f, true, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = std::make_unique<Lock3>();
        game->tile = tile.get();
        game = Enter(std::move(game), "game.xml", Lock());
        driver().Frame(c.waited);
        if (c.dialog)
            g_ModalDialogs.push_back(&modal);
        hud.button.SetState(CButton::Press);
        driver().MoveMouse(static_cast<int>(kField.x + 100.0f), static_cast<int>(kField.y + 100.0f));
        driver().ButtonDown();
        driver().Frame(0.0f);
        driver().ButtonUp();
        driver().Frame(0.0f);
        EXPECT_EQ(!game->m_Moving.empty(), c.taken);
        // The hint button is set under every gate.
        EXPECT_EQ(hud.button.GetState(), CButton::Disabled);
        g_ModalDialogs.clear();
    }
}

} // namespace bolt_lock_test

namespace bolt_lock_test {

TEST_F(BoltLockTest, DescriptionsThatCannotBePlayedAreLoggedAndTheLockGoesOn)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"no bolt", Description({Element(1, 100.0f, 100.0f)}), "CGameCombinationLock_3 game_n=9: the description has no bolt"},
        {"a bolt of speed 0", Description({Bolt(1, 1, 100.0f, 100.0f, true, {}, 0, "<speed>0</speed>")}),
         "speed is 0, not above 0; 1 is used"},
        {"a bolt of speed -1", Description({Bolt(1, 1, 100.0f, 100.0f, true, {}, 0, "<speed>-1</speed>")}),
         "speed is -1, not above 0; 1 is used"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        // Slides end however the description gave its speed.
        ClickAt(100.0f, 100.0f);
        EXPECT_TRUE(RunWhile([&] { return !game->m_Moving.empty(); }));
    }
}

} // namespace bolt_lock_test

namespace bolt_lock_test {

TEST_F(BoltLockTest, ASaveThatEndsTheLastSlideOpensTheLock)
{
    auto game = Open();
    ClickOn(ById(*game, 3));
    Settle(*game);
    ClickOn(ById(*game, 1));
    Settle(*game);
    // Bolt 2 sliding back is the last slide; the save puts it home, which opens the lock as the
    // slide's end would have.
    ClickAt(ById(*game, 2).position.x, ById(*game, 2).position.y);
    ASSERT_EQ(game->m_Moving.size(), 1u);
    Saved(game->Serialize());
    EXPECT_EQ(Offset(*game, 2), engVector(0.0f, 0.0f));
    EXPECT_EQ(game->m_Phase, CGameCombinationLock_3::kOpening);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

} // namespace bolt_lock_test

namespace bolt_lock_test {

// A saved number that is none (or no float) is refused on its own: the bolt stays where the game
// has it and the log names the game and the field; the next bolt's sound point is still taken.
TEST_F(BoltLockTest, AHostileSavedNumberLeavesTheBoltWhereItIsAndIsLogged)
{
    for (const char* bad : {"nan", "inf", "-inf", "1e39", "-1e39", "0x1p3", "abc"})
    {
        SCOPED_TRACE(bad);
        bool read = false;
        Open();
        NewLog();
        auto restored = Restored<CGameCombinationLock_3>(std::string("<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"") +
                                                             bad + "\" y=\"5\"/><eng_vector x=\"7\" y=\"8\"/></eng_vec_array></Serialize>",
                                                         &read);
        EXPECT_TRUE(read);
        EXPECT_EQ(ById(*restored, 1).position, engVector(100.0f, 100.0f));
        EXPECT_EQ(ById(*restored, 2).position, engVector(7.0f, 8.0f));
        const std::string log = NewLog();
        EXPECT_NE(log.find("CGameCombinationLock_3 game_n=9: the saved position x of item 0 is no number"), std::string::npos)
            << log;
    }
}

} // namespace bolt_lock_test

// The two click games on a row of 40 x 40 elements:
// - click in order: series of clicks by a table (groups in any order, a switch too early that
//   throws every button back, clicked buttons and scenery that take no click), hover, the win
//   one update after the last click, a board without buttons, and the saved states and pending
//   group that a restore puts back;
// - three of a kind: series of picks by a table (three that vanish, a wrong pick shown until
//   its time is up or the next click, the same card twice, a wild card that fits only ahead of
//   the others in the element list), the start delay, and the removed cards of a saved state.
#include "MaskedSprite.h"
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace click_games_test {

using framework_fixture::MaskedSprite;

namespace
{

// Element i of the row stands at x = 30 + 60 i of a field at (200, 200), with four looks.
std::string Element(int i, const std::string& members)
{
    return "<Sprite><States><action>tile</action><action>tile</action><action>tile</action><action>tile</action></States>"
           "<id>" + std::to_string(i + 1) + "</id><position x=\"" + std::to_string(30 + 60 * i) + "\" y=\"30\"/>" + members +
           "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& members, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (size_t i = 0; i < members.size(); ++i)
        xml += Element(static_cast<int>(i), members[i]);
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

std::string Mutex(int mutex)
{
    return "<mutex>" + std::to_string(mutex) + "</mutex>";
}

std::string Card(int sequence)
{
    return "<mutex>100</mutex><sequence>" + std::to_string(sequence) + "</sequence>";
}

template <class Base>
class Tiles : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    CSprite* tile = nullptr;
};

using InOrder = Tiles<CClickInOrder>;
using Triples = Tiles<CClickSameSprites>;

class ClickGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    ClickGamesTest() : MiniGameTest(9, 117) {}

    // The game loaded from the description, two frames run; with `delayOver` a frame steps past
    // any start delay.
    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml, bool delayOver = true)
    {
        auto game = std::make_unique<Game>();
        game->tile = tile.get();
        auto started = Enter(std::move(game), "click.xml", xml, {.frames = 2});
        if (delayOver)
            driver().Frame(0.7f);
        return started;
    }

    // A player's click on element i (pointer over it, down, up), the pointer then off the row,
    // in frames of `dt`.
    void Click(int i, float dt = 0.016f)
    {
        driver().MoveMouse(230 + 60 * i, 230);
        driver().Frames(1, dt);
        driver().ButtonDown();
        driver().Frames(1, dt);
        driver().ButtonUp();
        driver().Frames(1, dt);
        driver().MoveMouse(10, 10);
        driver().Frames(1, dt);
    }

    template <class Game>
    static std::vector<int> States(Game& game)
    {
        std::vector<int> states;
        for (const TSpriteStates& e : game.Elements())
            states.push_back(e.currentState);
        return states;
    }

    MaskedSprite tile{folder, "tile", 40, 0, 0, 40, 40};
};

// --- Click in order ---

// Two groups of two (11 and 12), and the scenery of "mutex" 10 and 100.
const std::vector<std::string> kGroups = {Mutex(11), Mutex(12), Mutex(11), Mutex(12), Mutex(10), Mutex(100)};

TEST_F(ClickGamesTest, ButtonsAreClickedAGroupAtATimeInAnyOrder)
{
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        std::vector<int> states;
        size_t pending;
        bool solved;
    };
    const TCase cases[] = {
        {"group 11, then group 12", {0, 2, 1, 3}, {3, 3, 3, 3, 0, 0}, 0, true},
        {"group 12 first, each group backwards", {3, 1, 2, 0}, {3, 3, 3, 3, 0, 0}, 0, true},
        {"one of 11, then one of 12: every button back", {0, 1}, {1, 1, 1, 1, 0, 0}, 0, false},
        {"after a throw-back the game goes on", {0, 1, 1, 3}, {1, 3, 1, 3, 0, 0}, 0, false},
        {"a clicked button takes no click", {0, 0}, {3, 1, 1, 1, 0, 0}, 1, false},
        {"scenery of mutex 10 and 100 takes no click", {0, 4, 5, 2}, {3, 1, 3, 1, 1, 1}, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<InOrder>(Description(kGroups));
        for (int i : c.clicks)
            Click(i);
        EXPECT_EQ(States(*game), c.states);
        EXPECT_EQ(game->m_Pending.size(), c.pending);
        EXPECT_EQ(game->IsWon(), c.solved);
        EXPECT_EQ(game->IsFinished(), c.solved);
    }
}

TEST_F(ClickGamesTest, TheWinComesOneUpdateAfterTheLastClick)
{
    auto game = Started<InOrder>(Description({Mutex(11)}));
    engine.driver.MoveMouse(230, 230);
    engine.driver.Frames(1);
    engine.driver.ButtonDown();
    engine.driver.Frames(1);
    engine.driver.ButtonUp();
    engine.driver.Frames(1);
    EXPECT_EQ(game->m_Phase, CClickInOrder::kAllClicked);
    EXPECT_FALSE(game->IsWon());
    engine.driver.Frames(1);
    EXPECT_TRUE(game->IsWon());
    // Reset plays again but leaves the win alone.
    game->Reset();
    EXPECT_EQ(game->m_Phase, CClickInOrder::kPlaying);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ClickGamesTest, HoverLightsWhatIsUnderThePointerButNotAClickedButton)
{
    auto game = Started<InOrder>(Description(kGroups));
    engine.driver.MoveMouse(230 + 60 * 4, 230);
    engine.driver.Frames(1);
    EXPECT_EQ(game->Elements()[4].currentState, 2) << "scenery of mutex 10 lights too";
    engine.driver.MoveMouse(230, 230);
    engine.driver.Frames(1);
    EXPECT_EQ(game->Elements()[4].currentState, 1);
    EXPECT_EQ(game->Elements()[0].currentState, 2);
    Click(0);
    EXPECT_EQ(game->Elements()[0].currentState, 3) << "the pointer gone, a clicked button stays clicked";

    // A board without buttons never ends, whatever is clicked.
    auto scenery = Started<InOrder>(Description({Mutex(10), Mutex(0), Mutex(100)}));
    for (int i = 0; i < 3; ++i)
        Click(i);
    engine.driver.Frames(3);
    EXPECT_FALSE(scenery->IsWon());
}

TEST_F(ClickGamesTest, ARestoreBringsBackTheStatesAndTheOpenGroup)
{
    auto game = Started<InOrder>(Description(kGroups));
    Click(0);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;

    // The open group must still be finished before the other is started.
    auto restored = Started<InOrder>(Description(kGroups));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(States(*restored), (std::vector<int>{3, 1, 1, 1, 0, 0}));
    ASSERT_EQ(restored->m_Pending.size(), 1u);
    Click(1);
    EXPECT_EQ(States(*restored), (std::vector<int>{1, 1, 1, 1, 0, 0})) << "12 while 11 is open";

    auto points = [](const std::string& body, int size) {
        return "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"" + std::to_string(size) + "\">" + body +
               "</eng_vec_array></Serialize>";
    };
    auto point = [](const std::string& x, const std::string& y) {
        return "<eng_vector><x>" + x + "</x><y>" + y + "</y></eng_vector>";
    };
    // Fewer points than elements restore the first elements only; no state index is taken
    // from a number that cannot be one.
    auto partial = Started<InOrder>(Description(kGroups));
    ASSERT_TRUE(partial->Deserialize(points(point("3", "0") + point("1e30", "0") + point("-2", "0"), 3).c_str()));
    EXPECT_EQ(States(*partial), (std::vector<int>{3, 1, 1, 1, 0, 0}));
    EXPECT_TRUE(partial->m_Pending.empty());

    // Every button restored as clicked: the game ends on the next update.
    auto done = Started<InOrder>(Description(kGroups));
    const std::string all = point("3", "0") + point("3", "0") + point("3", "0") + point("3", "0");
    ASSERT_TRUE(done->Deserialize(points(all, 4).c_str()));
    engine.driver.Frames(1);
    EXPECT_TRUE(done->IsWon());

    // A text that does not read changes nothing.
    auto kept = Started<InOrder>(Description(kGroups));
    Click(0);
    for (const char* bad : {"", "<Serialize>", "<Other><eng_vec_array size=\"1\"/></Other>"})
        EXPECT_FALSE(kept->Deserialize(bad)) << bad;
    EXPECT_FALSE(kept->Deserialize(nullptr));
    EXPECT_EQ(States(*kept), (std::vector<int>{3, 1, 1, 1, 0, 0}));
    EXPECT_EQ(kept->m_Pending.size(), 1u);
}

// --- Three of a kind ---

TEST_F(ClickGamesTest, ThreeCardsOfAKindVanishAndAWrongPickShowsUntilItsTimeOrTheNextClick)
{
    const std::string head = "<max_time_limit>0.5</max_time_limit>";
    const std::vector<std::string> cards = {Card(1), Card(1), Card(2), Card(1), Card(2), Card(2)};
    struct TCase
    {
        const char* what;
        std::vector<int> picks;
        float waitSeconds;
        std::vector<int> states;
        std::vector<bool> visible;
        bool wrong;
    };
    const TCase cases[] = {
        {"three of kind 1 vanish", {0, 1, 3}, 0.0f, {3, 3, 0, 3, 0, 0}, {false, false, true, false, true, true}, false},
        {"a card of another kind: both shown picked", {0, 2}, 0.0f, {3, 0, 3, 0, 0, 0}, {true, true, true, true, true, true}, true},
        {"the wrong picks drop once their time is up", {0, 2}, 0.6f, {1, 0, 1, 0, 0, 0}, {true, true, true, true, true, true}, false},
        {"the next click drops them at once and picks", {0, 2, 4}, 0.0f, {1, 0, 1, 0, 3, 0}, {true, true, true, true, true, true}, false},
        {"the same card twice stays one pick", {2, 2}, 0.0f, {0, 0, 3, 0, 0, 0}, {true, true, true, true, true, true}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<Triples>(Description(cards, head));
        for (int i : c.picks)
            Click(i);
        for (float t = 0.0f; t < c.waitSeconds; t += 0.05f)
            engine.driver.Frame(0.05f);
        EXPECT_EQ(States(*game), c.states);
        std::vector<bool> visible;
        for (const TSpriteStates& e : game->Elements())
            visible.push_back(e.visible);
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(game->m_WrongPick, c.wrong);
        EXPECT_FALSE(game->IsWon());
    }

    // Both kinds gone: the game is won one update later.
    auto game = Started<Triples>(Description(cards, head));
    for (int i : {0, 1, 3, 2, 4})
        Click(i);
    engine.driver.MoveMouse(230 + 60 * 5, 230);
    engine.driver.Frames(1);
    engine.driver.ButtonDown();
    engine.driver.Frames(1);
    EXPECT_EQ(game->m_Phase, CClickSameSprites::kAllRemoved);
    EXPECT_FALSE(game->IsWon());
    engine.driver.Frames(1);
    EXPECT_TRUE(game->IsWon());
    engine.driver.ButtonUp();
}

TEST_F(ClickGamesTest, AWildCardFitsOnlyAheadOfTheOthersInTheElementList)
{
    // The same picks (the wild card of "sequence" 0 last) on two boards: the selection is read
    // in element order, not in the order of the picks.
    auto ahead = Started<Triples>(Description({Card(0), Card(1), Card(1)}));
    for (int i : {1, 2, 0})
        Click(i);
    EXPECT_FALSE(ahead->m_WrongPick);
    EXPECT_FALSE(ahead->Elements()[0].visible) << "the three vanish";

    auto between = Started<Triples>(Description({Card(1), Card(0), Card(1)}, "<max_time_limit>5</max_time_limit>"));
    for (int i : {0, 2, 1})
        Click(i);
    EXPECT_TRUE(between->m_WrongPick);
    EXPECT_TRUE(between->Elements()[1].visible);
}

TEST_F(ClickGamesTest, ClicksOfTheFirst700MillisecondsAreIgnored)
{
    auto game = Started<Triples>(Description({Card(1), Card(1), Card(1)}, "<fire_anim>no_such_effect</fire_anim>"), false);
    EXPECT_FALSE(game->m_Emitter.Has()) << "an unknown effect: the game runs without it";
    // Two frames of 16 ms have run.
    engine.driver.Frame(0.667f);
    Click(0, 0.0f);
    EXPECT_EQ(game->Elements()[0].currentState, 0) << "not even lit";
    EXPECT_TRUE(game->m_Selection.empty());
    engine.driver.Frame(0.001f);
    Click(0, 0.0f);
    EXPECT_EQ(game->Elements()[0].currentState, 3);
}

TEST_F(ClickGamesTest, ASavedStateListsTheRemovedCardsOnly)
{
    const std::vector<std::string> cards = {Card(1), Card(1), Card(1), Card(2), Card(2), Card(2)};
    auto game = Started<Triples>(Description(cards));
    for (int i : {0, 1, 2, 3})
        Click(i);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;

    auto restored = Started<Triples>(Description(cards));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    std::vector<bool> visible;
    for (const TSpriteStates& e : restored->Elements())
        visible.push_back(e.visible);
    EXPECT_EQ(visible, (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_TRUE(restored->m_Selection.empty()) << "the pick of card 3 is not kept";
    EXPECT_EQ(restored->Elements()[3].currentState, 0);

    auto ints = [](const std::string& body, int size) {
        return "<?xml version=\"1.0\" ?><Serialize><int_array size=\"" + std::to_string(size) + "\">" + body +
               "</int_array></Serialize>";
    };
    // An id of no element is passed over; every card restored as removed ends the game.
    auto done = Started<Triples>(Description(cards));
    ASSERT_TRUE(done->Deserialize(ints("<param>1</param><param>99</param><param>2</param><param>3</param><param>4</param>"
                                       "<param>5</param><param>6</param>",
                                       7)
                                      .c_str()));
    engine.driver.Frames(1);
    EXPECT_TRUE(done->IsWon());

    auto kept = Started<Triples>(Description(cards));
    EXPECT_FALSE(kept->Deserialize("<Other><int_array size=\"1\"><param>1</param></int_array></Other>"));
    EXPECT_FALSE(kept->Deserialize(nullptr));
    EXPECT_TRUE(kept->Elements()[0].visible);
}
} // namespace

} // namespace click_games_test

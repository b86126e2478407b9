// The lock and the ordering puzzle: dials right by one or several states, dials that hold and
// dials turned back by their partner, saved frames checked against the dial, Reset that clears
// the win; the exchange rules of the ordering puzzle, its pieces that never react, its quick
// exchanges, and its saved order and "sequence" values that restore a solved puzzle as solved.
#include "MiniGameFixture.h"
#include "MaskedSprite.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace lock_games_test {

using framework_fixture::MaskedSprite;

namespace
{
// An element of the 40 x 40 sprite "knob" with that many looks, on a field at (200, 200).
std::string Element(float x, const std::string& members, int looks = 3)
{
    // The number of action entries is the number of states a dial can take, so three looks give
    // frames 0 to 2. The fixed y of 20 matters to Click, which aims at 200 + 20 = 220.
    std::string states = "<States>";
    for (int i = 0; i < looks; ++i)
        states += "<action>knob</action>";
    return "<Sprite>" + states + "</States><position x=\"" + std::to_string(x) + "\" y=\"20\"/>" + members + "</Sprite>\n";
}

// The head is put between the puzzle block and the elements; the ordering puzzle's own settings,
// such as its points, go in there.
std::string Description(const std::vector<std::string>& elements, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Adds the sprite lookup to either game, so both run on one painted knob. A name other than "knob"
// gives null, which is how a state without a sprite is made.
template <class Base>
class Knobs : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "knob" ? knob : nullptr; }
    CSprite* knob = nullptr;
};

using Lock = Knobs<COpenSafeGame>;
using Door = Knobs<COpenDoorGame>;

class LockGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    LockGamesTest() : MiniGameTest(8, 17) {}

    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml)
    {
        auto game = std::make_unique<Game>();
        // Set before Enter reads the description, so that the dials find their sprite; the fixture
        // keeps the sprite and the game only points to it.
        game->knob = knob.get();
        return Enter(std::move(game), "knobs.xml", xml, {.frames = 3});
    }

    // Clicks at x within the field, which begins at 200, so an element is hit by giving its own
    // position. Frames run after the move, the press and the release, so the game gets to see each
    // of them; two run after the release, which one test below has to avoid.
    void Click(float x)
    {
        engine.driver.MoveMouse(static_cast<int>(std::lround(200.0f + x)), 220);
        engine.driver.Frames(1);
        engine.driver.ButtonDown();
        engine.driver.Frames(2);
        engine.driver.ButtonUp();
        engine.driver.Frames(2);
    }

    MaskedSprite knob{folder, "knob", 40, 0, 0, 40, 40};
};

// Two dials of three states whose middle one shows no sprite: clicked or turned by its
// partner, a dial goes through the two looks it shows, and a state it cannot show never opens
// the lock.
TEST_F(LockGamesTest, ClickedAndLinkedDialsTurnThroughTheLooksTheyShow)
{
    // Three states are described but only two get a sprite, so the dial has frames 0 and 1, and
    // the needed state 2 is never reached.
    const auto dial = [](float x, const std::string& members) {
        return "<Sprite><States><action>knob</action><action>no_such_sprite</action><action>knob</action></States>"
               "<position x=\"" + std::to_string(x) + "\" y=\"20\"/>" + members + "</Sprite>\n";
    };
    auto lock = Started<Lock>(Description(
        {dial(20, "<mutex>1</mutex><need_state>2</need_state><vector_int><param>2</param></vector_int>"),
         dial(100, "<mutex>2</mutex><need_state>2</need_state>")}));
    ASSERT_EQ(lock->Elements()[1].statesSprites.size(), 2u);
    // From 0 the frames go to 1, wrap to 0 and reach 1 again. Only the first dial is clicked; the
    // second follows because the first lists its mutex, 2. With two looks a step forward and a
    // step back end on the same frame, so the direction of a linked turn shows only in the next
    // test.
    for (const int frame : {1, 0, 1})
    {
        Click(20);
        EXPECT_EQ(lock->Elements()[0].frame, frame);
        EXPECT_EQ(lock->Elements()[1].frame, frame);
        EXPECT_FALSE(lock->IsWon());
    }
}

TEST_F(LockGamesTest, ADialIsRightByOneOfItsStatesAndAHeldDialTurnsBackWithItsPartner)
{
    // A dial right at 1 or 2, beside one that never is (so the lock stays shut).
    auto lock = Started<Lock>(Description(
        {Element(20, "<id>1</id><mutex>1</mutex><need_states> 1 | 2 </need_states>"), Element(100, "<need_state>9</need_state>")}));
    // From frame 0 the four clicks give 1, 2, 0 and 1, and only 0 is not among the needed states.
    const bool rightAfter[] = {true, true, false, true};
    for (bool right : rightAfter)
    {
        Click(20);
        EXPECT_EQ(lock->IsElementRight(&lock->Elements()[0]), right) << "at frame " << lock->Elements()[0].frame;
    }
    EXPECT_FALSE(lock->IsWon());

    // The first holds once right; the second turns it back when clicked.
    auto held = Started<Lock>(Description(
        {Element(20, "<mutex>1</mutex><first_state>2</first_state><accept_good_state>1</accept_good_state>"),
         Element(100, "<mutex>2</mutex><need_state>9</need_state><vector_int><param>1</param></vector_int>")}));
    // No needed state is given for the first dial, and it counts as right at 0.
    Click(20);
    EXPECT_EQ(held->Elements()[0].frame, 0) << "2 wraps to 0, which is right";
    Click(20);
    EXPECT_EQ(held->Elements()[0].frame, 0) << "a right dial that holds takes no click";
    // The click moves the clicked dial from 0 to 1 and its partner from 0 back to 2. Holding keeps
    // off only the dial's own clicks, not a turn by its partner.
    Click(100);
    EXPECT_EQ(held->Elements()[1].frame, 1);
    EXPECT_EQ(held->Elements()[0].frame, 2) << "turned back by its partner, below 0 to its last state";
}

TEST_F(LockGamesTest, SavedFramesOutsideTheirDialAreRefusedAndResetShutsTheLock)
{
    // The first dial starts at 0 and needs 1; the second starts at 2 and, with no need given, is
    // right at 0.
    const std::string xml = Description({Element(20, "<need_state>1</need_state>"), Element(100, "<first_state>2</first_state>")});
    // Builds a saved text with one frame for each dial, in the order of the elements, and a size
    // that agrees with the count.
    auto ints = [](const std::vector<int>& values) {
        std::string text = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"" + std::to_string(values.size()) + "\">";
        for (int v : values)
            text += "<param>" + std::to_string(v) + "</param>";
        return text + "</int_array></Serialize>";
    };
    auto lock = Started<Lock>(xml);
    // The 1 for the first dial is sound, yet it is not taken over either: the frames are checked
    // before any is set, so a refused text leaves both dials as they were.
    EXPECT_FALSE(lock->Deserialize(ints({1, 7}).c_str())) << "the second dial has three states";
    EXPECT_FALSE(lock->Deserialize(ints({-1}).c_str()));
    EXPECT_EQ(lock->Elements()[0].frame, 0);
    EXPECT_EQ(lock->Elements()[1].frame, 2);
    EXPECT_TRUE(lock->Deserialize(ints({1}).c_str())) << "a shorter array sets what it covers";
    EXPECT_EQ(lock->Elements()[0].frame, 1);
    // Left at its first state, since the array has no value for it.
    EXPECT_EQ(lock->Elements()[1].frame, 2);

    Click(100); // 2 -> 0: both right
    EXPECT_TRUE(lock->IsWon());
    lock->Reset();
    // The frames give the game time to test the dials again; with the first back at 0 while it
    // needs 1, the win must not return.
    engine.driver.Frames(3);
    EXPECT_FALSE(lock->IsWon()) << "the dials are back at their first states";
    EXPECT_EQ(lock->Elements()[0].frame, 0);
    EXPECT_EQ(lock->Elements()[1].frame, 2);
}

// The rail at place 0 (mutex 100), then pieces at 100, 180 (places 1 and 2).
std::string DoorXml(const std::string& head, int firstSequence, int secondSequence, int firstNeed = 2, int secondNeed = 1)
{
    // By default each piece needs the other's place, 2 and 1, so a single exchange solves the
    // puzzle and the win can serve as a sign that it took place.
    return Description({Element(20, "<id>100</id><mutex>100</mutex>", 1),
                        Element(100, "<id>1</id><sequence>" + std::to_string(firstSequence) + "</sequence><need_state>" +
                                         std::to_string(firstNeed) + "</need_state>",
                                5),
                        Element(180, "<id>2</id><sequence>" + std::to_string(secondSequence) + "</sequence><need_state>" +
                                         std::to_string(secondNeed) + "</need_state>",
                                5)},
                       head);
}

TEST_F(LockGamesTest, OrderingPiecesExchangeOnlyAsTheirSequencesAllow)
{
    // A point is a pair of sequence values that may exchange, here 1 with 2, and it holds in both
    // directions.
    const std::string pairs = "<points><eng_vector x=\"1\" y=\"2\"/></points>";
    struct Case
    {
        const char* label;
        std::string head;
        int firstSequence, secondSequence;
        std::vector<float> clicks;
        bool exchanged;
    };
    // In the two cases with 1e30 the number becomes the nearest int limit, so the pair matches
    // neither piece and the exchange is refused. In the last case the click on the rail picks
    // nothing, so the click on the piece is a first pick with no second.
    const Case cases[] = {
        {"without points different sequences are refused", "", 1, 2, {100, 180}, false},
        {"without points equal sequences exchange", "", 3, 3, {100, 180}, true},
        {"a listed pair exchanges", pairs, 1, 2, {100, 180}, true},
        {"a listed pair exchanges the other way round", pairs, 1, 2, {180, 100}, true},
        {"a pair that is not listed is refused", pairs, 1, 3, {100, 180}, false},
        {"a pair beyond the integers is read once, as their limit", "<points><eng_vector x=\"1e30\" y=\"2\"/></points>", 1, 2,
         {100, 180}, false},
        {"a pair below int is read once, as its limit", "<points><eng_vector x=\"1\" y=\"-1e30\"/></points>", 1, 2, {180, 100}, false},
        {"the rail never becomes a pick", "", 3, 3, {20, 100}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto door = Started<Door>(DoorXml(c.head, c.firstSequence, c.secondSequence));
        for (float x : c.clicks)
            Click(x);
        // One second in all, enough for a moving exchange to finish, so the state is idle whether
        // the pair was exchanged or refused.
        engine.driver.Frames(60, 1.0f / 60.0f);
        EXPECT_EQ(door->ExchangeState(), COpenDoorGame::kExchangeIdle);
        const std::vector<TSpriteStates>& elements = door->Elements();
        EXPECT_EQ(elements[0].id, 100);
        // An element's index is its place: after the exchange piece 2 is found at index 1, while
        // the position stays with the index.
        EXPECT_EQ(elements[1].id, c.exchanged ? 2 : 1);
        EXPECT_FLOAT_EQ(elements[1].position.x, 100.0f) << "a place keeps its position";
        EXPECT_EQ(door->IsWon(), c.exchanged) << "both pieces stand at their places after the exchange";
        // Piece 2 came with sequence 2, so a 1 here shows that the value did not travel with it.
        // Without points both values are 3 and there is nothing to tell apart.
        if (c.exchanged && !c.head.empty()) {
            EXPECT_EQ(elements[1].sequence, 1) << "with points the sequence stays with the place";
        }
        if (c.exchanged) {
            // -1 stands for no pick, so the next click begins a new pair.
            EXPECT_EQ(door->m_FirstPick, -1);
        }
    }

    // With "type_no_demo" the exchange is done on the update after the second pick.
    auto quick = Started<Door>(DoorXml("<type_no_demo>1</type_no_demo>", 3, 3));
    // The first pick can use Click. The second is written out because Click runs two frames after
    // the release, and the exchange would already be over before its moving state could be seen.
    Click(100);
    engine.driver.MoveMouse(380, 220);
    engine.driver.Frames(1);
    engine.driver.ButtonDown();
    engine.driver.Frames(2);
    engine.driver.ButtonUp();
    engine.driver.Frames(1);
    EXPECT_EQ(quick->ExchangeState(), COpenDoorGame::kExchangeMoving);
    engine.driver.Frames(1);
    EXPECT_EQ(quick->ExchangeState(), COpenDoorGame::kExchangeIdle);
    EXPECT_EQ(quick->Elements()[1].id, 2);
}

TEST_F(LockGamesTest, TheOrderingPuzzleRestoresItsOrderSequencesAndWin)
{
    const std::string xml = DoorXml("<points><eng_vector x=\"1\" y=\"2\"/></points>", 1, 2);
    auto door = Started<Door>(xml);
    Click(100);
    Click(180);
    // The save is taken only after the exchange has finished and the win has been found.
    engine.driver.Frames(60, 1.0f / 60.0f);
    ASSERT_TRUE(door->IsWon());
    TSaveSubLocation record;
    door->SaveState(record);

    // Not entered through Started: RestoreFromSave is what brings this game up, so the sprite, the
    // description and the record's path are set by hand first.
    auto restored = std::make_unique<Door>();
    restored->knob = knob.get();
    restored->SetDescription(&desc);
    record.m_TextB = desc.path;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_TRUE(restored->IsWon()) << "solved by the puzzle's own test";
    const std::vector<TSpriteStates>& elements = restored->Elements();
    EXPECT_EQ(elements[1].id, 2);
    EXPECT_EQ(elements[2].id, 1);
    // The sequences read 1 and 2 in order of place although the pieces have changed places, so
    // both the order and the values came back.
    EXPECT_EQ(elements[1].sequence, 1);
    EXPECT_EQ(elements[2].sequence, 2);
    EXPECT_FLOAT_EQ(elements[2].position.x, 180.0f);
    // The lookup by id has to follow the restored order; piece 2 now lives at index 1.
    EXPECT_EQ(restored->GetElementById(2), &elements[1]);

    auto fresh = Started<Door>(xml);
    // Six values, as three elements have, and well formed apart from the 9, which lies past the
    // last index, 2.
    const std::string foreign =
        "<?xml version=\"1.0\" ?><Serialize><int_array size=\"6\"><param>0</param><param>0</param><param>9</param>"
        "<param>1</param><param>1</param><param>2</param></int_array></Serialize>";
    EXPECT_FALSE(fresh->Deserialize(foreign.c_str())) << "index 9 names no piece";
    // A refused text changes nothing: the pieces stand in the order of the description, which is
    // not the solved one.
    EXPECT_EQ(fresh->Elements()[1].id, 1);
    EXPECT_EQ(fresh->Elements()[2].id, 2);
    EXPECT_FALSE(fresh->IsWon());
}
TEST(OpenSafeNeedStatesTest, PiecesBetweenBarsLoseTheirBlanksAndReadLikeAtoiWithinInt)
{
    struct Case
    {
        const char* text;
        std::vector<int> states;
    };
    // Blanks go from inside a piece too, so "1 2" is 12 and not 1. A piece without digits counts
    // as 0, which makes an empty text one state and a lone bar two. Numbers beyond int stop at its
    // limits.
    const Case cases[] = {
        {"", {0}},
        {" 1 | 2 ", {1, 2}},
        {"1 2|\t3", {12, 3}},
        {"+4|-5|x|7y", {4, -5, 0, 7}},
        {"99999999999|-99999999999", {INT_MAX, INT_MIN}},
        {"|", {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(COpenSafeGame::ParseNeedStates(c.text), c.states) << '"' << c.text << '"';
}
} // namespace

} // namespace lock_games_test

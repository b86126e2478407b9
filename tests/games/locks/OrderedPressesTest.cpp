// The ordered presses with a lever (type 220): buttons 11 to 13, the order 12, 11, 13 on the
// sequence element, a lever moving a part inside its rectangle. Presses by a table (a wrong one
// costs nothing, done buttons stay), the win in the frame of the last press with the solved
// flag one update later, an empty order, the lever's move and its bounds, and the progress
// saved, restored, refused past the order, and won when restored at the order's end.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/COwl.h"

namespace ordered_presses_test {

using namespace state_games_fixture;

namespace
{
// The order goes into vector_int of element 20, and the lever's speed into the x of icon_position
// on element 30, with y left at 0 so that the part moves sideways.
std::string Owl(const std::vector<int>& order = {12, 11, 13}, float leverSpeed = 100.0f)
{
    std::vector<std::string> elements;
    for (int id : {11, 12, 13})
        elements.push_back(Element(id, 60.0f * static_cast<float>(id - 10), 40.0f, Tag("mutex", 100)));
    elements.push_back(Element(20, 300.0f, 300.0f, Tag("mutex", 2000) + IntList("vector_int", order)));
    elements.push_back(Element(30, 400.0f, 40.0f,
                               Tag("mutex", 3000) + PointTag("icon_position", leverSpeed, 0.0f)));
    // The part starts at x 100, and its rectangle ends at 150. That leaves it 50 pixels of travel
    // to the right, half a second at the default speed.
    elements.push_back(Element(40, 100.0f, 400.0f,
                               Tag("mutex", 1000) + "<rect><x1>0</x1><y1>0</y1><x2>150</x2><y2>500</y2></rect>"));
    return Description(elements);
}

using TGame = Tiles<COwl>;
} // namespace

class OrderedPressesTest : public StateGamesTest
{
protected:
    std::unique_ptr<TGame> Opened(const std::string& xml)
    {
        auto game = Started<COwl>(xml);
        Frames(1, 0.75f);
        return game;
    }
    void Press(TGame& game, const std::vector<int>& ids)
    {
        for (int id : ids)
            ClickOn(ById(game, id));
    }
};

TEST_F(OrderedPressesTest, ButtonsCountOnlyInTheOrderAndAWrongPressCostsNothing)
{
    struct TCase
    {
        std::vector<int> presses;
        size_t progress;
        int sequenceLook;
        bool won;
    };
    // The order is 12, 11, 13. In {12, 13, 11} the 13 comes too early and is passed over, so 11
    // still counts as the second; a second press on 12 adds nothing either. The sequence element
    // shows progress plus one but stops at 3, so two and three right presses look alike.
    const TCase cases[] = {
        {{11}, 0, 1, false},
        {{12}, 1, 2, false},
        {{12, 13, 11}, 2, 3, false},
        {{12, 12, 11}, 2, 3, false},
        {{12, 11, 13}, 3, 3, true},
        {{11, 12, 13, 11, 13}, 3, 3, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        auto game = Opened(Owl());
        // The presses follow the Reset with no pause in between, so they have to count straight
        // after it.
        game->Reset();
        Press(*game, c.presses);
        EXPECT_EQ(game->Progress(), c.progress);
        EXPECT_EQ(ById(*game, 20).currentState, c.sequenceLook);
        EXPECT_EQ(game->IsSolved(), c.won);
        // 12 is the first of the order, so with any progress at all it must be the one that is
        // done.
        if (c.progress > 0) {
            EXPECT_EQ(ById(*game, 12).currentState, COwl::kDone);
        }
    }
}

TEST_F(OrderedPressesTest, TheLastPressWinsInItsFrameAndTheSolvedFlagFollows)
{
    auto game = Opened(Owl({11}));
    const TSpriteStates& button = ById(*game, 11);
    // Written out with one frame per step, because the test has to look between the frame of the
    // press and the one after it. The button is not released before the win is checked.
    driver().MoveMouse(static_cast<int>(kField.x + button.position.x), static_cast<int>(kField.y + button.position.y));
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->State(), COwl::kWon);
    EXPECT_FALSE(game->IsSolved());
    driver().Frame();
    EXPECT_TRUE(game->IsSolved());

    // With no order the progress of 0 already equals the length, and that must not be taken for a
    // win. The presses find nothing to match, and the gap is logged.
    auto empty = Opened(Owl({}));
    EXPECT_NE(NewLog().find("vector_int"), std::string::npos);
    Press(*empty, {11, 12, 13});
    EXPECT_EQ(empty->Progress(), 0u);
    EXPECT_FALSE(empty->IsSolved());
}

TEST_F(OrderedPressesTest, AHeldLeverMovesThePartInsideItsRectangle)
{
    for (float speed : {100.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        auto game = Opened(Owl({11}, speed));
        const TSpriteStates& lever = ById(*game, 30);
        driver().MoveMouse(static_cast<int>(kField.x + lever.position.x), static_cast<int>(kField.y + lever.position.y));
        driver().Frame();
        driver().ButtonDown();
        // The first frame of 0.1 s only takes hold of the lever; the part does not move in it.
        driver().Frame(0.1f);
        ASSERT_EQ(game->State(), COwl::kLeverHeld);
        Frames(2, 0.1f);
        // At 100 a second each frame of 0.1 s moves the part 10 pixels, so two frames after the
        // press it stands at 100 + 20 = 120. With a speed of 0 it stays at 100.
        EXPECT_FLOAT_EQ(ById(*game, 40).position.x, speed == 0.0f ? 100.0f : 120.0f) << "it moves from the frame after the press";
        Frames(10, 0.1f);
        // Ten more frames would carry it to 220; the rectangle stops it at 150.
        EXPECT_FLOAT_EQ(ById(*game, 40).position.x, speed == 0.0f ? 100.0f : 150.0f) << "held at the rectangle's right";
        driver().ButtonUp();
        Frames(2);
        EXPECT_EQ(game->State(), COwl::kIdle);
        // The lever is a reference into the game, so this reads its look now and not the one
        // before the press.
        EXPECT_LT(lever.currentState, COwl::kPressed) << "let go";
    }
}

TEST_F(OrderedPressesTest, TheProgressIsSavedPerElementAndRestored)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses;
        bool won;
    };
    const TCase cases[] = {
        {"one right press", {12}, false},
        {"the whole order", {12, 11, 13}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Opened(Owl());
        Press(*game, c.presses);
        const std::string saved = Saved(game->Serialize());
        bool read = false;
        auto again = Restored<COwl>(saved, &read);
        EXPECT_TRUE(read);
        // Both lists hold right presses alone, so the number of presses is the progress expected
        // back.
        EXPECT_EQ(again->Progress(), c.presses.size());
        EXPECT_EQ(Saved(again->Serialize()), saved);
        // A win is not set by the restore itself; the game needs to run before a full order shows
        // as solved. The frames are long so that the start of the restored game is over.
        Frames(2, 0.75f);
        EXPECT_EQ(again->IsSolved(), c.won) << "restored at the order's end it is won";
        if (!c.won) {
            // The looks are not left at their start values: the done button and the sequence
            // element have to be set again from the progress that was read.
            EXPECT_EQ(ById(*again, 12).currentState, COwl::kDone);
            EXPECT_EQ(ById(*again, 20).currentState, 2);
        }
    }
    auto game = Opened(Owl());
    // The order has three entries and the text says 4. Deserialize still returns true here, so the
    // return value does not show the refusal; the progress left at 0 and the log do.
    EXPECT_TRUE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"1\"><param>4</param>"
                                  "</int_array></Serialize>"));
    EXPECT_EQ(game->Progress(), 0u);
    EXPECT_NE(NewLog().find("past the order"), std::string::npos);
}

} // namespace ordered_presses_test

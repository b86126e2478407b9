// The barn gate (type 40): six boards (ids 1 to 6) with the combination boards 2, 3 and 5,
// and a piece of scenery. Presses by a table (any order of the right three solves and they stay
// down; a wrong three send all but the last pressed back up), a press held across boards while
// one slides, the slide in steps of game time whatever the frame rate, a gate of four boards and
// a combination of another length (logged, never opened), and the positions saved, restored
// (three right boards restored down solve at the next update), saved at rest when a board was
// sliding, and refused at a place no play reaches.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CBarnGate.h"

namespace barn_gate_test {

using namespace state_games_fixture;

namespace
{
std::string Gate(int boards = 6, const std::vector<int>& chosen = {2, 3, 5})
{
    std::vector<std::string> elements;
    elements.push_back(Element(50, 200.0f, 300.0f, Tag("mutex", 1)));
    std::string points = "<points>";
    for (int id = 1; id <= boards; ++id) {
        elements.push_back(Element(id, 60.0f * static_cast<float>(id), 40.0f, Tag("mutex", 0)));
        const bool in = std::find(chosen.begin(), chosen.end(), id) != chosen.end();
        points += "<point x=\"" + std::string(in ? "1.5" : "0.9") + "\" y=\"7\"/>";
    }
    return Description(elements, points + "</points>\n");
}

using TGame = Tiles<CBarnGate>;
constexpr float kUpY = 40.0f;
constexpr float kDownY = 88.0f;
} // namespace

class BarnGateTest : public StateGamesTest
{
protected:
    // The button held on the board's start for a frame, released, and frames until no board slides.
    void Press(TGame& game, int id, float dt = 0.1f)
    {
        driver().MoveMouse(static_cast<int>(kField.x + 60.0f * static_cast<float>(id)), static_cast<int>(kField.y + kUpY));
        driver().Frame(0.0f);
        driver().ButtonDown();
        driver().Frame(dt);
        driver().ButtonUp();
        driver().Frame(0.0f);
        EXPECT_TRUE(RunWhile([&] { return game.IsMidMove(); }));
    }
    // The ids of the boards down.
    static std::vector<int> Down(TGame& game)
    {
        std::vector<int> down;
        for (int id = 1; id <= static_cast<int>(game.Boards().size()); ++id) {
            const float y = ById(game, id).position.y;
            if (y == kDownY)
                down.push_back(id);
            else
                EXPECT_EQ(y, kUpY) << "board " << id << " at rest";
        }
        return down;
    }
};

TEST_F(BarnGateTest, TheRightThreeInAnyOrderOpenAndAWrongThreeKeepOnlyTheLastPressed)
{
    struct TCase
    {
        std::vector<int> presses;
        std::vector<int> down;
        bool solved;
    };
    const TCase cases[] = {
        {{2}, {2}, false},
        {{2, 3, 5}, {2, 3, 5}, true},
        {{5, 2, 3}, {2, 3, 5}, true},
        {{1, 2, 3}, {3}, false},
        {{2, 3, 6}, {6}, false},
        {{2, 2, 4}, {2, 4}, false},                  // pressed again it stays down
        {{1, 4, 6, 2, 3, 1, 2}, {2}, false},       // 6 stays, then 3, then 2
        {{1, 4, 6, 2, 3, 5, 2}, {2, 3, 5}, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        auto game = Started<CBarnGate>(Gate());
        for (int id : c.presses)
            Press(*game, id);
        EXPECT_EQ(Down(*game), c.down);
        EXPECT_EQ(game->IsSolved(), c.solved);
    }
}

TEST_F(BarnGateTest, APressHeldAcrossBoardsWhileOneSlidesMovesNoOtherAndScenerySlidesNot)
{
    auto game = Started<CBarnGate>(Gate());
    driver().MoveMouse(static_cast<int>(kField.x + 60.0f), static_cast<int>(kField.y + kUpY));
    driver().Frame(0.0f);
    driver().ButtonDown();
    driver().Frame(1.0f / 60.0f);
    EXPECT_EQ(game->BoardStates()[0], CBarnGate::kSlidingDown);
    EXPECT_FLOAT_EQ(ById(*game, 1).position.y, kUpY + CBarnGate::kSlideStep);
    driver().MoveMouse(static_cast<int>(kField.x + 120.0f), static_cast<int>(kField.y + kUpY));
    driver().Frames(3, 1.0f / 60.0f);
    EXPECT_EQ(game->BoardStates()[1], CBarnGate::kUp) << "no press while a board slides";
    driver().MoveMouse(static_cast<int>(kField.x + 200.0f), static_cast<int>(kField.y + 300.0f));
    driver().Frames(40, 1.0f / 60.0f);
    driver().ButtonUp();
    driver().Frame(0.0f);
    EXPECT_EQ(Down(*game), std::vector<int>({1}));
    EXPECT_EQ(ById(*game, 50).position, engVector(200.0f, 300.0f));
    EXPECT_EQ(game->LastPressed(), 1);
}

TEST_F(BarnGateTest, TheSlideTakesTheSameGameTimeAtAnyFrameRate)
{
    for (float hz : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(hz);
        auto game = Started<CBarnGate>(Gate());
        driver().MoveMouse(static_cast<int>(kField.x + 60.0f), static_cast<int>(kField.y + kUpY));
        driver().Frame(0.0f);
        driver().ButtonDown();
        float time = 0.0f;
        // 24 steps of 2 px, and the step that finds the board at rest.
        while (game->BoardStates()[0] != CBarnGate::kDown && time < 2.0f) {
            driver().Frame(1.0f / hz);
            time += 1.0f / hz;
        }
        driver().ButtonUp();
        // Time carried from the frames before the press shortens it by less than a step.
        EXPECT_NEAR(time, 25.0f / 60.0f, 1.0f / 60.0f + 1.0f / hz);
        EXPECT_FLOAT_EQ(ById(*game, 1).position.y, kDownY);
    }
    EXPECT_FLOAT_EQ(CBarnGate::DownY(kUpY), kDownY);
}

TEST_F(BarnGateTest, AGateOfFourBoardsOrAnotherCombinationIsLoggedAndNeverOpens)
{
    auto four = Started<CBarnGate>(Gate(4, {1, 2, 3}));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CBarnGate game_n="), std::string::npos);
    EXPECT_NE(log.find("boards"), std::string::npos);
    for (int id : {1, 2, 3})
        Press(*four, id);
    EXPECT_EQ(Down(*four), std::vector<int>({1, 2})) << "two down leave two up: no third press";
    EXPECT_FALSE(four->IsSolved());

    struct TCase
    {
        const char* what;
        std::string xml;
    };
    std::string shortPoints = Gate();
    shortPoints.replace(shortPoints.find("<point "), shortPoints.find("/>", shortPoints.find("<point ")) + 2 - shortPoints.find("<point "), "");
    const TCase cases[] = {
        {"points, one short", shortPoints},
        {"points choosing four", Gate(6, {1, 2, 3, 5})},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Started<CBarnGate>(c.xml);
        EXPECT_NE(NewLog().find("points"), std::string::npos);
        for (int id : {2, 3, 5})
            Press(*game, id);
        EXPECT_FALSE(game->IsSolved());
    }
}

TEST_F(BarnGateTest, PositionsAreSavedAtRestRestoredAndRefusedOffPlay)
{
    auto game = Started<CBarnGate>(Gate());
    Press(*game, 2);
    Press(*game, 3);
    // The third press is saved while its board slides: the save runs it down first, which opens
    // the gate.
    driver().MoveMouse(static_cast<int>(kField.x + 300.0f), static_cast<int>(kField.y + kUpY));
    driver().Frame(0.0f);
    driver().ButtonDown();
    driver().Frame(2.0f / 60.0f);
    driver().ButtonUp();
    ASSERT_TRUE(game->IsMidMove());
    const std::string three = Saved(game->Serialize());
    EXPECT_EQ(Down(*game), std::vector<int>({2, 3, 5}));
    EXPECT_TRUE(game->IsSolved());
    EXPECT_TRUE(CTemplateMiniGame::IsMarkedSolved(three.c_str()));
    // Unmarked, the three right boards restored down open at the next update.
    std::string unmarked = three;
    unmarked.erase(unmarked.find(" solved=\"1\""), 11);
    bool read = false;
    auto restored = Restored<CBarnGate>(unmarked, &read);
    EXPECT_TRUE(read);
    EXPECT_FALSE(restored->IsSolved());
    EXPECT_EQ(restored->BoardStates(), std::vector<int>({0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(Saved(restored->Serialize()), unmarked);
    driver().Frame(1.0f / 60.0f);
    EXPECT_TRUE(restored->IsSolved());

    auto refused = Started<CBarnGate>(Gate());
    std::string bad = unmarked;
    for (const std::string from : {"y=\"88\"", "<y>88</y>"}) {
        const size_t at = bad.find(from);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at + from.find("88"), 2, "87");
    }
    EXPECT_FALSE(refused->Deserialize(bad.c_str()));
    EXPECT_NE(NewLog().find("position"), std::string::npos);
    EXPECT_EQ(Down(*refused), std::vector<int>());
}

} // namespace barn_gate_test

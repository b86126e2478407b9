// The balance paths on a field at (100, 100), painted squares of 64 x 64 centred on their
// places, neighbours less than 101 apart either way. Token 12 (0, 200) goes first to 105
// (100, 200), then up to 106 (200, 100), a rising step; token 11 (0, 400) first to 107
// (100, 400), then down to 108 (200, 500), a falling one. Each diagonal has a connector of
// either kind on its middle; the first steps have one each. The beam turns 0.01 a step, 10
// degrees per 10 units of weight; its pans move 2 a step.
// - the win: exactly 11 coloured nodes with equal sums; a path's steps and the connectors
//   they colour; the beam alike at 60 and 144 Hz; nothing kept; missing elements, inert.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMaze_3.h"

namespace maze_3_test {

using namespace collect_fixture;

namespace
{
using Balance = Painted<CMaze_3>;

std::string Piece(int id, int mutex, float x, float y, const std::string& more = "")
{
    return Element(id, mutex, "square", x, y, more);
}

// Nodes have four looks after the display slot.
std::string Node(int id, float x, float y, int weight)
{
    return Element(id, 100, "square", x, y, Tag("angles", weight), std::vector<std::string>(5, "square"));
}

std::vector<std::string> Net(const std::vector<int>& leaveOut = {})
{
    std::vector<std::string> all = {
        Piece(201, 200, 50, 200),  Piece(202, 200, 50, 400),  Piece(232, 200, 150, 150), Piece(228, 200, 150, 150),
        Piece(229, 200, 150, 450), Piece(231, 200, 150, 450), Piece(12, 10, 0, 200, Tag("brush", 3)),
        Piece(11, 10, 0, 400, Tag("brush", 2)), Node(105, 100, 200, 5), Node(106, 200, 100, 4), Node(107, 100, 400, 5),
        Node(108, 200, 500, 3),
        Piece(301, 50, 500, 300, "<rotate>0.01</rotate>" + Tag("need_delta_first_angle", 10)),
        Piece(302, 50, 450, 350, "<speed>2</speed>"), Piece(303, 50, 550, 350, "<speed>2</speed>"),
    };
    std::vector<std::string> net;
    for (const std::string& e : all)
    {
        bool out = false;
        for (int id : leaveOut)
            out = out || e.find("<id>" + std::to_string(id) + "</id>") != std::string::npos;
        if (!out)
            net.push_back(e);
    }
    return net;
}

const std::string kHead = "<divide_max_lim>101</divide_max_lim><divide_min_lim>101</divide_min_lim>\n";

class Maze3Test : public CollectTest
{
protected:
    std::unique_ptr<Balance> Start(const std::vector<std::string>& elements = Net())
    {
        auto game = Started<Balance>(Description(elements, kHead));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickOn(Balance& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
        RunWhile([&] { return game.m_State == CMaze_3::kTurning; });
    }
};
} // namespace

TEST_F(Maze3Test, ExactlyElevenColouredNodesWithEqualSumsWin)
{
    struct Case
    {
        const char* what;
        int colour2;
        int colour3;
        bool won;
    };
    // Nodes 120.. weigh 1, node 119 weighs nothing: colour 2 takes it first.
    const Case cases[] = {
        {"ten, equal", 5, 5, false},
        {"eleven, equal", 6, 5, true},
        {"eleven, unequal", 7, 4, false},
        {"twelve, equal", 7, 5, false},
    };
    std::vector<std::string> elements = Net();
    elements.push_back(Node(119, 700, 0, 0));
    for (int k = 0; k < 12; ++k)
        elements.push_back(Node(120 + k, 700, static_cast<float>(40 * k), 1));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(elements);
        int given = 0;
        for (int id = 119; id < 132; ++id)
            game->E(id).paint = given < c.colour2 ? 2 : given < c.colour2 + c.colour3 ? 3 : 1, ++given;
        EXPECT_EQ(game->Tally(), c.won);
    }
}

TEST_F(Maze3Test, StepsColourTheirNodesAndTheConnectorOfTheirDirection)
{
    struct Case
    {
        const char* what;
        int token;
        int first;
        int firstConnector;
        int second;
        int coloured;
        int passedOver;
        int colour;
    };
    const Case cases[] = {
        {"rising", 12, 105, 201, 106, 228, 232, 3},
        {"falling", 11, 107, 202, 108, 231, 229, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start();
        // A node clicked with no head selected does nothing.
        ClickOn(*game, c.first);
        EXPECT_EQ(game->E(c.first).paint, 1);
        ClickOn(*game, c.token);
        EXPECT_EQ(game->m_Selected, game->IndexOf(&game->E(c.token)));
        EXPECT_EQ(game->E(c.first).currentState, 2);
        ClickOn(*game, c.first);
        EXPECT_EQ(game->E(c.first).paint, c.colour);
        EXPECT_EQ(game->E(c.firstConnector).brush, c.colour);
        ClickOn(*game, c.second);
        EXPECT_EQ(game->E(c.second).paint, c.colour);
        EXPECT_EQ(game->E(c.second).currentState, 4);
        EXPECT_EQ(game->E(c.first).currentState, 1);
        EXPECT_EQ(game->E(c.coloured).brush, c.colour);
        EXPECT_EQ(game->E(c.passedOver).brush, 1);
        // The beam comes to rest at 1 degree per unit of weight, colour 2 turning it up.
        const float angle = game->E(301).angle;
        EXPECT_NEAR(angle, (c.colour == 2 ? 8.0f : -9.0f) * 3.14159265f / 180.0f, 1e-5f);
        EXPECT_FALSE(game->IsSolved());
    }
}

TEST_F(Maze3Test, TheBeamAndThePansMoveAlikeAt60And144Hertz)
{
    struct Rate
    {
        float dt;
        int framesMidway;
    };
    // 0.1 s at 60 Hz and 0.104 s at 144 Hz: six steps of 1/60 s each way.
    const Rate rates[] = {{1.0f / 60.0f, 6}, {1.0f / 144.0f, 15}};
    float midway[2] = {0.0f, 0.0f};
    float end[2] = {0.0f, 0.0f};
    float panEnd[2] = {0.0f, 0.0f};
    for (int r = 0; r < 2; ++r)
    {
        SCOPED_TRACE(r);
        auto game = Start();
        game->m_Selected = game->IndexOf(&game->E(12));
        game->Click(game->IndexOf(&game->E(105)));
        ASSERT_EQ(game->m_State, CMaze_3::kTurning);
        // Time carried from the frames before the click would shift the steps.
        game->m_FixedStep.Reset();
        for (int f = 0; f < rates[r].framesMidway; ++f)
            driver().Frame(rates[r].dt);
        midway[r] = game->E(301).angle;
        for (int f = 0; f < 600 && game->m_State == CMaze_3::kTurning; ++f)
            driver().Frame(rates[r].dt);
        end[r] = game->E(301).angle;
        panEnd[r] = game->E(303).position.y;
    }
    EXPECT_NEAR(midway[0], -0.06f, 1e-6f);
    EXPECT_NEAR(midway[1], -0.06f, 1e-6f);
    EXPECT_FLOAT_EQ(end[0], end[1]);
    // Nine steps: the last passes the target and the pans are not put back.
    EXPECT_FLOAT_EQ(panEnd[0], 350.0f - 9 * 2.0f);
    EXPECT_FLOAT_EQ(panEnd[0], panEnd[1]);
}

TEST_F(Maze3Test, NothingIsKept)
{
    auto game = Start();
    ClickOn(*game, 12);
    ClickOn(*game, 105);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("<Serialize size=\"0\""), std::string::npos) << text;
    auto restored = Start();
    EXPECT_FALSE(restored->Deserialize(text));
    EXPECT_EQ(restored->E(105).paint, 1);
    delete[] text;
}

TEST_F(Maze3Test, AMissingRequiredElementIsLoggedAndTheGameTakesNoClick)
{
    struct Case
    {
        int missing;
        const char* logged;
    };
    const Case cases[] = {
        {11, "the token of colour 2 (id 11)"}, {105, "the first node of token 12 (id 105)"}, {301, "the beam (id 301)"},
        {303, "the pan (id 303)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logged);
        auto game = Start(Net({c.missing}));
        const std::string log = NewLog();
        EXPECT_NE(log.find("CMaze_3 game_n=9"), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        ClickOn(*game, 12);
        EXPECT_EQ(game->m_Selected, -1);
        EXPECT_EQ(game->m_State, CMaze_3::kWaiting);
    }
}

} // namespace maze_3_test

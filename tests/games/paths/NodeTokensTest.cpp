// The tokens between path nodes on a field at (100, 100), looks painted squares of 64 x 64 (hot
// spot in the middle). Nodes 201 (colour 1) at field (0, 0), 202 (colour 2) at (300, 0), 203
// (colour 2) at (0, 300); waypoints (no looks) join them by "vector_int":
// - the route taken between two nodes, by a table of networks (fewest elements, the first
//   stored of equal ones, none of 999 elements or more);
// - a token sent to a free node passes the route's waypoints, a Reset puts it back, the only
//   free node takes it by itself, a second click on it lets go, a node no route joins is
//   refused;
// - turning: a token is home only upright;
// - tokens lower on the screen are drawn over higher ones;
// - the saved nodes restored and saved again; a save in a move, under a dialog too, stores its
//   end; saved nodes naming nothing, or leaving two tokens on one node;
// - a save in the win effect restores won; a Reset in it stops it.
#include "../collect/CollectFixture.h"
#include "../framework/FrameworkFixture.h"

#include "games/mini/paths/CMoveInPath_5.h"
#include "gui/CXDialog.h"

#include <cmath>

namespace node_tokens_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveInPath_5>;

std::string Links(const std::vector<int>& ids)
{
    std::string out = "<vector_int>";
    for (int id : ids)
        out += Tag("param", id);
    return out + "</vector_int>";
}

std::string Node(int id, float x, float y, int paint, const std::vector<int>& links)
{
    return Element(id, CMoveInPath_5::kNodeMutex, "square", x, y, Tag("paint", paint) + Links(links),
                   std::vector<std::string>(5, "square"));
}

std::string Waypoint(int id, float x, float y, const std::vector<int>& links)
{
    return "<Sprite><States></States>" + Tag("id", id) + Tag("mutex", 0) + Point("position", x, y) + Links(links) +
           "</Sprite>\n";
}

std::string Token(int id, int node, int paint, bool turned = false)
{
    return Element(id, CMoveInPath_5::kMoverMutex, "square", 0, 0,
                   Tag("sequence", node) + Tag("paint", paint) + Tag("accept_good_state", turned ? 1 : 0),
                   std::vector<std::string>(5, "square"));
}

std::string Head(bool turning = false, const std::string& winEffect = std::string())
{
    return std::string("<divide_min_lim>3</divide_min_lim><arroy_rotation>6</arroy_rotation>") +
           (turning ? "<type_no_demo>1</type_no_demo>" : "") +
           (winEffect.empty() ? "" : "<fire_anim>" + winEffect + "</fire_anim>") + "\n";
}

// The three nodes; 201 and 202 joined through waypoint 11 at (150, 0), 201 and 203 through 12
// at (0, 150).
std::vector<std::string> Triangle()
{
    return {Node(201, 0, 0, 1, {11, 12}), Node(202, 300, 0, 2, {11}), Node(203, 0, 300, 2, {12}),
            Waypoint(11, 150, 0, {201, 202}), Waypoint(12, 0, 150, {201, 203})};
}

class NodeTokensTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements, bool turning = false,
                                const std::string& winEffect = std::string())
    {
        auto game = Started<Game>(Description(elements, Head(turning, winEffect)));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click at the field point.
    void ClickAt(float x, float y) { ClickAndLeave(100 + x, 100 + y); }
    // The ids of a route's elements.
    static std::vector<int> Ids(Game& game, int route)
    {
        std::vector<int> ids;
        if (route >= 0)
            for (int e : game.Routes()[static_cast<size_t>(route)].elements)
                ids.push_back(game.ElementAt(e)->id);
        return ids;
    }
};
} // namespace

TEST_F(NodeTokensTest, TheRouteTakenHasTheFewestElementsTheFirstStoredOnATie)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        std::vector<int> route; // from 201 to 202; empty for none
    };
    // A chain of `n` waypoints from 201 to 202.
    const auto chain = [](int n) {
        std::vector<std::string> out = {Node(201, 0, 0, 1, {1000}), Node(202, 300, 0, 2, {})};
        for (int k = 0; k < n; ++k)
            out.push_back(Waypoint(1000 + k, 0, 0, {k + 1 < n ? 1001 + k : 202}));
        return out;
    };
    std::vector<int> longest = {201};
    for (int k = 0; k < 996; ++k)
        longest.push_back(1000 + k);
    longest.push_back(202);
    const Case cases[] = {
        {"the shorter of two",
         {Node(201, 0, 0, 1, {1, 2}), Node(202, 300, 0, 2, {}), Waypoint(1, 0, 0, {3}), Waypoint(3, 0, 0, {202}),
          Waypoint(2, 0, 0, {202})},
         {201, 2, 202}},
        {"the first stored of two alike",
         {Node(201, 0, 0, 1, {2, 1}), Node(202, 300, 0, 2, {}), Waypoint(1, 0, 0, {202}), Waypoint(2, 0, 0, {202})},
         {201, 2, 202}},
        {"never through a third node",
         {Node(201, 0, 0, 1, {3}), Node(202, 300, 0, 2, {}), Node(203, 0, 0, 2, {202})},
         {}},
        {"loops and links naming nothing walked past",
         {Node(201, 0, 0, 1, {1, 77}), Node(202, 300, 0, 2, {}), Waypoint(1, 0, 0, {1, 201, 2}), Waypoint(2, 0, 0, {1, 202})},
         {201, 1, 2, 202}},
        {"a route of 998 elements is taken", chain(996), longest},
        {"one of 999 never", chain(997), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = c.elements;
        elements.push_back(Token(90, 201, 2));
        auto game = Start(elements);
        const int from = game->IndexOf(game->GetElementById(201));
        const int to = game->IndexOf(game->GetElementById(202));
        EXPECT_EQ(Ids(*game, game->FindShortestRoute(from, to)), c.route);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(NodeTokensTest, ARouteTablePastItsBoundIsCutAndLogged)
{
    // Ten waypoints each linked to every other and to node 202: more simple routes than the
    // table holds.
    std::vector<std::string> elements = {Node(201, 0, 0, 1, {1}), Node(202, 300, 0, 2, {})};
    for (int k = 1; k <= 10; ++k)
    {
        std::vector<int> links;
        for (int j = 1; j <= 10; ++j)
            if (j != k)
                links.push_back(j);
        links.push_back(202);
        elements.push_back(Waypoint(k, 0, 0, links));
    }
    elements.push_back(Token(90, 201, 2));
    NewLog();
    auto game = Start(elements);
    EXPECT_EQ(game->Routes().size(), CMoveInPath_5::kRouteBound);
    EXPECT_NE(NewLog().find("pass the bound"), std::string::npos);
    const int from = game->IndexOf(game->GetElementById(201));
    const int to = game->IndexOf(game->GetElementById(202));
    EXPECT_EQ(Ids(*game, game->FindShortestRoute(from, to)), (std::vector<int>{201, 1, 202}));
}

TEST_F(NodeTokensTest, ATokenSentToAFreeNodePassesItsRoute)
{
    auto elements = Triangle();
    elements.push_back(Token(1, 201, 2));
    auto game = Start(elements);
    EXPECT_EQ(game->E(1).position, engVector(0, 0));
    // Selected and let go again: the free nodes light, then go back.
    ClickAt(0, 0);
    EXPECT_EQ(game->State(), CMoveInPath_5::kChoosing);
    EXPECT_EQ(game->E(1).currentState, CMoveInPath_5::kLookChosen);
    EXPECT_EQ(game->E(202).currentState, CMoveInPath_5::kLookChosen);
    EXPECT_EQ(game->E(203).currentState, CMoveInPath_5::kLookChosen);
    ClickAt(0, 0);
    EXPECT_EQ(game->State(), CMoveInPath_5::kIdle);
    EXPECT_EQ(game->E(202).currentState, CMoveInPath_5::kLookIdle);
    EXPECT_EQ(game->E(203).currentState, CMoveInPath_5::kLookIdle);
    // Sent to 202, its colour: it passes waypoint 11, and wins.
    ClickAt(0, 0);
    ClickAt(300, 0);
    float nearest = 1e9f;
    ASSERT_TRUE(RunWhile([&] {
        nearest = std::min(nearest, (game->E(1).position - engVector(150, 0)).Length());
        return game->State() == CMoveInPath_5::kTravelling;
    }));
    EXPECT_LT(nearest, 1.0f);
    EXPECT_EQ(game->E(1).position, engVector(300, 0));
    EXPECT_EQ(game->E(1).brush, 202);
    EXPECT_EQ(game->E(1).currentState, CMoveInPath_5::kLookHome);
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(202))), game->IndexOf(game->GetElementById(1)));
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(201))), -1);
    driver().Frames(2);
    EXPECT_TRUE(game->IsWon()) << "no effect to wait for";

    // A Reset puts the token back on 201, which it holds again; the saved text is a fresh load's.
    game->Reset();
    driver().Frame();
    EXPECT_EQ(game->E(1).position, engVector(0, 0));
    EXPECT_EQ(game->E(1).brush, 201);
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(201))), game->IndexOf(game->GetElementById(1)));
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(202))), -1);
    char* reset = game->Serialize();
    auto fresh = Start(elements);
    char* loaded = fresh->Serialize();
    EXPECT_STREQ(reset, loaded);
    delete[] reset;
    delete[] loaded;
}

TEST_F(NodeTokensTest, TheOnlyFreeNodeTakesTheTokenByItself)
{
    auto elements = Triangle();
    elements.push_back(Token(1, 201, 2));
    elements.push_back(Token(2, 203, 1));
    auto game = Start(elements);
    ClickAt(0, 0);
    EXPECT_EQ(game->State(), CMoveInPath_5::kTravelling);
    EXPECT_EQ(game->E(1).brush, 202);
    ASSERT_TRUE(RunWhile([&] { return game->State() == CMoveInPath_5::kTravelling; }));
    EXPECT_FALSE(game->IsWon()) << "token 2 is not home";
    ClickAt(0, 300);
    ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_EQ(game->E(2).position, engVector(0, 0));
}

TEST_F(NodeTokensTest, AFreeNodeNoRouteJoinsIsRefused)
{
    // Node 204 stands apart: two free nodes, one of them joined.
    auto elements = Triangle();
    elements.push_back(Node(204, 300, 300, 1, {}));
    elements.push_back(Token(1, 201, 2));
    auto game = Start(elements);
    ClickAt(0, 0);
    ClickAt(300, 300);
    driver().Frames(30);
    EXPECT_EQ(game->State(), CMoveInPath_5::kChoosing) << "still choosing";
    EXPECT_EQ(game->E(1).brush, 201);
    EXPECT_EQ(game->E(1).position, engVector(0, 0));
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(204))), -1);
    EXPECT_EQ(game->OccupantOf(game->IndexOf(game->GetElementById(201))), game->IndexOf(game->GetElementById(1)));
    ClickAt(300, 0);
    ASSERT_TRUE(RunWhile([&] { return game->State() == CMoveInPath_5::kTravelling; }));
    EXPECT_EQ(game->E(1).brush, 202) << "a joined node is taken";
    EXPECT_EQ(game->E(1).position, engVector(300, 0));
}

TEST_F(NodeTokensTest, TurningATokenIsHomeOnlyUpright)
{
    struct Case
    {
        bool startsTurned;
        bool won; // after one move onto its colour
    };
    for (const Case& c : {Case{false, false}, Case{true, true}})
    {
        SCOPED_TRACE(c.startsTurned ? "turned over at the start" : "upright at the start");
        auto elements = Triangle();
        elements.push_back(Token(1, 201, 2, c.startsTurned));
        auto game = Start(elements, true);
        EXPECT_NEAR(game->E(1).angle, c.startsTurned ? 3.1415927f : 0.0f, 1e-4f);
        ClickAt(0, 0);
        ClickAt(300, 0);
        ASSERT_TRUE(RunWhile([&] { return game->State() != CMoveInPath_5::kIdle && game->State() != CMoveInPath_5::kWon; }));
        EXPECT_EQ(game->E(1).accept_good_state, !c.startsTurned) << "the move turns it over";
        EXPECT_NEAR(game->E(1).angle, c.startsTurned ? 0.0f : 3.1415927f, 1e-4f);
        EXPECT_EQ(game->E(1).brush, 202);
        driver().Frames(2);
        EXPECT_EQ(game->IsWon(), c.won);
        EXPECT_FALSE(game->Deserialize("<Serialize><int_array size=\"0\"></int_array></Serialize>"))
            << "the turning game keeps nothing";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(NodeTokensTest, TokensLowerOnTheScreenAreDrawnLater)
{
    auto elements = Triangle();
    elements.push_back(Token(1, 203, 2));
    elements.push_back(Token(2, 201, 1));
    elements.push_back(Token(3, 202, 1));
    auto game = Start(elements);
    std::vector<int> order;
    ASSERT_TRUE(game->DrawOrder(order));
    std::vector<int> ids;
    for (int i : order)
        ids.push_back(game->ElementAt(i)->id);
    // Tokens 2 and 3 (y 0) in element order, then token 1 (y 300), after every other element.
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(std::vector<int>(ids.end() - 3, ids.end()), (std::vector<int>{2, 3, 1}));
}

TEST_F(NodeTokensTest, TheSavedNodesComeBackAndASaveEndsTheMoveFirst)
{
    auto elements = Triangle();
    elements.push_back(Token(1, 201, 2));
    elements.push_back(Token(2, 203, 1));
    auto game = Start(elements);
    ClickAt(0, 0);
    driver().Frame();
    ASSERT_EQ(game->State(), CMoveInPath_5::kTravelling);
    // A dialog opens over the move: the save still ends it, at its node.
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    g_ModalDialogs.clear();
    EXPECT_EQ(game->E(1).position, engVector(300, 0));
    EXPECT_EQ(game->State(), CMoveInPath_5::kIdle);
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"7\">\n"
                     "        <param>0</param>\n        <param>0</param>\n        <param>0</param>\n"
                     "        <param>0</param>\n        <param>0</param>\n        <param>202</param>\n"
                     "        <param>203</param>\n    </int_array>\n</Serialize>\n");
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(1).position, engVector(300, 0));
    EXPECT_EQ(restored->OccupantOf(restored->IndexOf(restored->GetElementById(202))),
              restored->IndexOf(restored->GetElementById(1)));
    EXPECT_EQ(restored->OccupantOf(restored->IndexOf(restored->GetElementById(201))), -1);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    // A node id naming nothing, a waypoint, a node another token took: each token stays.
    NewLog();
    ASSERT_TRUE(restored->Deserialize("<Serialize><int_array size=\"7\"><param>0</param><param>0</param><param>0</param>"
                                      "<param>0</param><param>0</param><param>77</param><param>1</param>"
                                      "</int_array></Serialize>"));
    EXPECT_EQ(restored->E(1).brush, 202);
    EXPECT_EQ(restored->E(2).brush, 203);
    EXPECT_EQ(restored->E(2).position, engVector(0, 300));
    ASSERT_TRUE(restored->Deserialize("<Serialize><int_array size=\"7\"><param>0</param><param>0</param><param>0</param>"
                                      "<param>0</param><param>0</param><param>201</param><param>201</param>"
                                      "</int_array></Serialize>"));
    EXPECT_EQ(restored->E(1).brush, 201);
    EXPECT_EQ(restored->E(2).brush, 203);
    EXPECT_NE(NewLog().find("saved node 201 of token 2"), std::string::npos);
}

TEST_F(NodeTokensTest, SavedNodesLeavingTwoTokensOnOneNodeAreRefusedWhole)
{
    // Token 1 saved onto 203, where token 2 stays: its own node refused, or not saved at all.
    struct Case
    {
        const char* what;
        const char* text;
    };
    const Case cases[] = {
        {"the other's node refused",
         "<Serialize><int_array size=\"7\"><param>0</param><param>0</param><param>0</param><param>0</param>"
         "<param>0</param><param>203</param><param>77</param></int_array></Serialize>"},
        {"the other's node not saved",
         "<Serialize><int_array size=\"6\"><param>0</param><param>0</param><param>0</param><param>0</param>"
         "<param>0</param><param>203</param></int_array></Serialize>"},
    };
    auto elements = Triangle();
    elements.push_back(Token(1, 201, 2));
    elements.push_back(Token(2, 203, 1));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(elements);
        NewLog();
        EXPECT_FALSE(game->Deserialize(c.text));
        EXPECT_NE(NewLog().find("put two tokens on node 203"), std::string::npos);
        EXPECT_EQ(game->E(1).brush, 201);
        EXPECT_EQ(game->E(1).position, engVector(0, 0));
        EXPECT_EQ(game->E(2).brush, 203);
        const auto occupant = [&](int node) { return game->OccupantOf(game->IndexOf(game->GetElementById(node))); };
        EXPECT_EQ(occupant(201), game->IndexOf(game->GetElementById(1)));
        EXPECT_EQ(occupant(202), -1);
        EXPECT_EQ(occupant(203), game->IndexOf(game->GetElementById(2)));
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(NodeTokensTest, ASaveInTheWinEffectRestoresWonAndAResetInItStopsIt)
{
    const std::string effect = framework_fixture::MakeableParticleKind();
    if (effect.empty())
        GTEST_SKIP() << "no particle kind can be made";
    auto elements = Triangle();
    elements.push_back(Token(1, 201, 2));
    auto game = Start(elements, false, effect);
    const auto winHome = [&] {
        ClickAt(0, 0);
        ClickAt(300, 0);
        ASSERT_TRUE(RunWhile([&] { return game->State() == CMoveInPath_5::kTravelling; }));
        ASSERT_EQ(game->State(), CMoveInPath_5::kWon);
        driver().Frame();
    };
    winHome();
    if (!game->IsWinEffectActive())
        GTEST_SKIP() << "the effect " << effect << " ends at once";
    EXPECT_FALSE(game->IsWon()) << "won once the effect has ended";
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;

    auto restored = Start(elements, false, effect);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_TRUE(restored->IsSolved()) << "every token home reads back won";
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());
    restored.reset();

    // The first game, reset in its effect: the effect stops, nothing is won, and the next win
    // plays it afresh.
    driver().afterGuiUpdate = [&](float dt) { game->Update(dt); };
    game->Reset();
    EXPECT_FALSE(game->IsWinEffectActive());
    driver().Frames(3);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->E(1).brush, 201);
    winHome();
    EXPECT_TRUE(game->IsWinEffectActive());
    EXPECT_FALSE(game->IsWon());
}

} // namespace node_tokens_test

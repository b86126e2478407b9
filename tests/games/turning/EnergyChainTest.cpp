// The link chain on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle): the source (id 1000) at field (100, 100), a piece (id 11) at (200, 100) and the sink
// (id 2000) at (300, 100), in a row; the source's connector faces right (direction 0) with code
// 1, the sink's faces left with code 3, and the piece holds code 2 at both ends, so that it joins
// them when it lies across and not when it stands upright (its first angle, 90).
// - links read as "d|n", the rest passed over;
// - which codes and directions fit, by a table;
// - the flow reaches the sink after a turn, not along a link only the far element lists, and a
//   layout connected at the load waits for a turn;
// - a turn's end tidies the angle; the saved angles, refusals and all; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/EnergyChain2.h"
#include "support/SolvedMark.h"

#include <cmath>

namespace energy_chain_test {

using namespace collect_fixture;

namespace
{
using Chain = Painted<EnergyChain2>;

constexpr float kPi = 3.1415927f;

std::string Links(const std::vector<std::string>& links)
{
    std::string out = "<Animations>";
    for (const std::string& l : links)
        out += "<action>" + l + "</action>";
    return out + "</Animations>";
}

std::string Connectors(const std::vector<std::pair<float, float>>& points)
{
    std::string out = "<Points>";
    for (const auto& [x, y] : points)
        out += "<eng_vector x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"/>";
    return out + "</Points>";
}

// Five looks: the display slot and looks 1 to 4.
std::string Chained(int id, int mutex, float x, const std::string& members)
{
    return Element(id, mutex, "square", x, 100, members, std::vector<std::string>(5, "square"));
}

struct TRow
{
    int sourceCode = 1;
    int sinkCode = 3;
    int pieceAngle = 90;
    float rotate = 90.0f;
    std::vector<std::string> pieceLinks = {"0|2000"};
    std::vector<std::string> sinkLinks = {};
    std::string pieceExtra = "";
};

std::vector<std::string> Row(const TRow& r)
{
    return {Chained(1000, 0, 100, Connectors({{0, static_cast<float>(r.sourceCode)}}) + Links({"0|11"})),
            Chained(11, EnergyChain2::kPieceMutex, 200,
                    Connectors({{0, 2}, {180, 2}}) + Links(r.pieceLinks) + Tag("first_angle", r.pieceAngle) +
                        "<rotate>" + Num(r.rotate) + "</rotate><speed>20</speed>" + r.pieceExtra),
            Chained(2000, 0, 300, Connectors({{180, static_cast<float>(r.sinkCode)}}) + Links(r.sinkLinks))};
}

class EnergyChainTest : public CollectTest
{
protected:
    std::unique_ptr<Chain> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Chain>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click on the piece, then frames until its turn ends.
    void Turn(Chain& game)
    {
        Click(300, 200);
        driver().MoveMouse(5, 5);
        ASSERT_TRUE(RunWhile([&] { return game.m_Phase == EnergyChain2::kTurning; }));
    }
};
} // namespace

TEST(EnergyChainLinks, LinksReadAsTwoNumbersAroundABar)
{
    const std::vector<EnergyChain2::TLink> links =
        EnergyChain2::ReadLinks({"0|11", " 90| 12", "-90|3", "90 |12", "x|1", "7", "5|", "|5", "270|2000tail"});
    ASSERT_EQ(links.size(), 4u);
    const int expected[4][2] = {{0, 11}, {90, 12}, {-90, 3}, {270, 2000}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(links[i].direction, expected[i][0]) << i;
        EXPECT_EQ(links[i].id, expected[i][1]) << i;
    }
}

TEST(EnergyChainLinks, TurnedDirectionsAndTheirMatch)
{
    struct Case
    {
        float angle; // radians
        float x;     // degrees
        int other;
        bool matches;
    };
    const Case cases[] = {
        {0, 359, 1, false},      // 358 apart
        {0, 361, 1, true},       // brought to 1 first
        {kPi / 2, 0, 90, true},  // the turn counts
        {kPi / 2, 0, 94, true},  // within 5
        {kPi / 2, 0, 96, false}, // 5 or more apart
        {-0.05f, 0, 0, true},    // -2.86 rounds up to -2; stays negative
        {-0.05f, 0, 358, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EnergyChain2::DirectionsMatch(EnergyChain2::TurnedDirection(c.angle, c.x), c.other), c.matches)
            << c.angle << " + " << c.x << " against " << c.other;
}

TEST_F(EnergyChainTest, CodesThatDifferByOneFit)
{
    struct Case
    {
        int source, sink;
        bool fits;
    };
    const Case cases[] = {{1, 2, true}, {2, 3, true}, {3, 2, true}, {1, 1, false}, {1, 3, false}, {0, 1, false}, {1, 0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.source) + " against " + std::to_string(c.sink));
        // Source and sink side by side, the source linked to the sink.
        auto game = Start({Chained(1000, 0, 100, Connectors({{0, static_cast<float>(c.source)}}) + Links({"0|2000"})),
                           Chained(2000, 0, 200, Connectors({{180, static_cast<float>(c.sink)}})),
                           Chained(11, EnergyChain2::kPieceMutex, 400, "<rotate>90</rotate>")});
        EXPECT_EQ(game->CheckChain(), c.fits);
        EXPECT_EQ(game->E(2000).currentState == EnergyChain2::kLookConnected, c.fits);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(EnergyChainTest, TheFlowReachesTheSinkAfterATurnAlongLinksTheNearElementLists)
{
    struct Case
    {
        const char* what;
        TRow row;
        bool won;
        bool sinkLit;
    };
    const Case cases[] = {
        {"the piece lists the sink", {}, true, true},
        {"only the sink lists the piece", {.pieceLinks = {}, .sinkLinks = {"180|11"}}, false, false},
        {"the piece's link points up", {.pieceLinks = {"270|2000"}}, false, false},
        {"a negative direction faces nothing", {.pieceLinks = {"-360|2000"}}, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Row(c.row));
        ASSERT_FALSE(game->IsWon());
        Click(300, 200);
        EXPECT_EQ(game->m_Phase, EnergyChain2::kTurning);
        EXPECT_EQ(game->E(11).currentState, EnergyChain2::kLookTurning);
        driver().MoveMouse(5, 5);
        ASSERT_TRUE(RunWhile([&] { return game->m_Phase == EnergyChain2::kTurning; }));
        EXPECT_NEAR(game->E(11).angle, kPi, 1e-4f);
        EXPECT_EQ(game->E(11).currentState, EnergyChain2::kLookConnected) << "the source reaches the piece";
        EXPECT_EQ(game->E(2000).currentState == EnergyChain2::kLookConnected, c.sinkLit);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.won);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(EnergyChainTest, ALayoutConnectedAtTheLoadWaitsForATurnThatKeepsIt)
{
    auto game = Start(Row({.pieceAngle = 0, .rotate = 180.0f}));
    driver().Frames(3);
    EXPECT_FALSE(game->IsWon()) << "the flow is traced only after a turn";
    EXPECT_NE(game->E(2000).currentState, EnergyChain2::kLookConnected);
    Click(300, 200);
    EXPECT_EQ(game->m_Phase, EnergyChain2::kTurning);
    Click(300, 200);
    driver().MoveMouse(5, 5);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == EnergyChain2::kTurning; }));
    EXPECT_NEAR(game->E(11).angle, kPi, 1e-4f) << "a click during the turn is ignored";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(EnergyChainTest, ATurnsEndTidiesTheAngleAndTheElementsItNames)
{
    // The piece's "vector_int" names the scenery (mutex 7), whose angle is tidied with it.
    struct Case
    {
        int first;   // degrees
        float rotate; // degrees
        float angle;  // radians after the turn
    };
    const Case cases[] = {{0, 90, kPi / 2}, {270, 90, 0.0f}, {0, 357.135f, -0.05f}, {90, -180, -kPi / 2 + 2 * kPi}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.rotate));
        std::vector<std::string> row = Row({.pieceAngle = c.first, .rotate = c.rotate,
                                            .pieceExtra = "<vector_int><param>7</param></vector_int>"});
        row.push_back(Chained(50, 7, 500, Tag("first_angle", 400)));
        auto game = Start(row);
        Turn(*game);
        EXPECT_NEAR(game->E(11).angle, c.angle, 2e-4f);
        EXPECT_NEAR(game->E(50).angle, 40.0f * kPi / 180.0f, 1e-4f) << "400 degrees tidied";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(EnergyChainTest, TheSavedAnglesComeBackAndLightTheChain)
{
    const std::vector<std::string> row = Row({});
    auto game = Start(row);
    Turn(*game);
    ASSERT_TRUE(game->CheckChain());
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<float_array size=\"3\">"), std::string::npos) << text;

    auto restored = Start(row);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_NEAR(restored->E(11).angle, kPi, 1e-4f);
    EXPECT_EQ(restored->E(2000).currentState, EnergyChain2::kLookConnected) << "traced again after the restore";
    EXPECT_TRUE(restored->IsWon()) << "a chain saved solved restores solved";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // A short list: the rest keep theirs.
    auto other = Start(row);
    EXPECT_TRUE(other->Deserialize("<Serialize><float_array size=\"2\"><param>1.5</param><param>0.25</param>"
                                   "</float_array></Serialize>"));
    EXPECT_FLOAT_EQ(other->E(1000).angle, 1.5f);
    EXPECT_FLOAT_EQ(other->E(11).angle, 0.25f);
    EXPECT_FLOAT_EQ(other->E(2000).angle, 0.0f);
    EXPECT_NE(Log().find("EnergyChain2 game_n=9: the save holds 2 elements"), std::string::npos) << Log();
    EXPECT_FALSE(other->Deserialize("<serialize><float_array size=\"0\"/></serialize>"));
}

TEST_F(EnergyChainTest, ASaveDuringATurnEndsItAtItsTargetSoThatTheRestoredGameCanStillWin)
{
    // Lying across at the load, the piece turns upright: the save ends that turn at 90 degrees,
    // never between steps, and the restored game joins the chain with one more turn.
    const std::vector<std::string> row = Row({.pieceAngle = 0, .pieceExtra = "<speed>0.5</speed>"});
    auto game = Start(row);
    Click(300, 200);
    driver().Frames(5);
    ASSERT_EQ(game->m_Phase, EnergyChain2::kTurning);
    ASSERT_GT(std::fabs(game->E(11).angle - kPi / 2), 0.1f) << "caught between steps";
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NEAR(game->E(11).angle, kPi / 2, 1e-4f) << "the turn ended at its target";
    EXPECT_EQ(game->m_Phase, EnergyChain2::kIdle);
    EXPECT_EQ(game->E(11).currentState, EnergyChain2::kLookNormal) << "the chain traced again, the piece not lit";
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(row);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_NEAR(restored->E(11).angle, kPi / 2, 1e-4f) << text;
    Turn(*restored);
    EXPECT_NEAR(restored->E(11).angle, kPi, 1e-4f);
    EXPECT_TRUE(restored->IsWon()) << "the turn after the restore carries the flow to the sink";
}

TEST_F(EnergyChainTest, WhatTheLoadLacksIsLoggedAndATurnAtNoSpeedStillEnds)
{
    auto game = Start({Chained(11, EnergyChain2::kPieceMutex, 200,
                               "<rotate>90</rotate><speed>0</speed>" + Links({"0|77"}) +
                                   "<vector_int><param>55</param></vector_int>"),
                       Chained(12, EnergyChain2::kPieceMutex, 300, "<rotate>0</rotate>")});
    const std::string log = Log();
    EXPECT_NE(log.find("EnergyChain2 game_n=9: "), std::string::npos) << log;
    for (const char* field : {"id 1000", "id 2000", "speed", "the piece 12 has a rotate (turning step) of 0",
                              "the element 11 links to the id 77", "the piece 11 tidies the mutex 55"})
        EXPECT_NE(log.find(field), std::string::npos) << field << "\n" << log;
    Click(300, 200);
    driver().MoveMouse(5, 5);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == EnergyChain2::kTurning; }));
    EXPECT_NEAR(game->E(11).angle, kPi / 2, 1e-4f);
    EXPECT_FALSE(game->IsWon()) << "no source, no flow";
}

} // namespace energy_chain_test

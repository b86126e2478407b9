// The energy chain on the lock of stepping pictures: a field at (100, 100); carriers are
// painted squares of 64 x 64 (hot spot in the middle) standing 60 apart, so that neighbours
// overlap by a strip of 4; a connector is an opaque dot of 8 x 8 in the middle of its picture,
// set on the strip, and the look of a piece that touches neither neighbour.
// - energy passes where two pictures and a connector overlap, the first update on;
// - a click steps a piece and the flow follows; a win takes no more clicks; only pieces step;
// - a piece reachable two ways is entered once, lighting the first way's connectors only;
// - a Reset works the flow out again; no source is logged; nothing is saved.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CEnergyChain.h"

namespace energy_flow_test {

using namespace collect_fixture;

namespace
{
class Flow : public CEnergyChain
{
public:
    Flow()
    {
        for (framework_fixture::PaintedSprite* s : {&block, &dot})
            s->sprite->SetAnchor(32.0f, 32.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "block")
            return block.sprite.get();
        if (name == "dot")
            return dot.sprite.get();
        return nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }

    framework_fixture::PaintedSprite block{64, 0, 0, 64, 64};
    framework_fixture::PaintedSprite dot{64, 28, 28, 36, 36};
};

std::string Carrier(int id, int mutex, float x, float y, const std::vector<std::string>& looks = {"block"},
                    int first = 0)
{
    return Element(id, mutex, "block", x, y, Tag("first_state", first), looks);
}

std::string Joint(int id, float x, float y) { return Element(id, CEnergyChain::kConnector, "dot", x, y, "", {"dot", "dot"}); }

class EnergyFlowTest : public CollectTest
{
protected:
    std::unique_ptr<Flow> Start(const std::vector<std::string>& elements)
    {
        return Started<Flow>(Description(elements));
    }
};
} // namespace

TEST_F(EnergyFlowTest, EnergyPassesWherePicturesAndAConnectorOverlapFromTheFirstUpdate)
{
    struct TCase
    {
        const char* what;
        std::vector<std::string> joints;
        float targetX;
        bool reached;
    };
    const std::vector<TCase> cases = {
        {"a connector on both", {Joint(10, 30, 0)}, 60, true},
        {"no connector", {}, 60, false},
        {"a connector on the source only", {Joint(10, -20, 0)}, 60, false},
        {"pictures apart", {Joint(10, 30, 0)}, 70, false},
    };
    for (const TCase& c : cases)
    {
        std::vector<std::string> board = c.joints;
        board.push_back(Carrier(1, CEnergyChain::kSource, 0, 0));
        board.push_back(Carrier(2, CEnergyChain::kTarget, c.targetX, 0));
        auto game = Start(board);
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.reached) << c.what;
        if (!c.joints.empty())
            EXPECT_EQ(game->E(10).frame, c.reached ? 1 : 0) << c.what;
    }
}

TEST_F(EnergyFlowTest, AClickStepsAPieceTheFlowFollowsAndAWinTakesNoMoreClicks)
{
    // Source, piece, target in a row; the piece shows a dot that touches neither until clicked.
    auto game = Start({Joint(10, 30, 0), Joint(11, 90, 0), Carrier(1, CEnergyChain::kSource, 0, 0),
                       Carrier(3, CEnergyChain::kPiece, 60, 0, {"dot", "block", "dot"}),
                       Carrier(2, CEnergyChain::kTarget, 120, 0)});
    driver().Frame();
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->E(10).frame, 0);
    // The source and the target take no click.
    Click(100, 100);
    Click(100 + 150, 100);
    EXPECT_EQ(game->E(10).frame, 0);
    EXPECT_EQ(game->E(1).frame, 0);
    Click(100 + 60, 100);
    EXPECT_EQ(game->E(3).frame, 1);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(10).frame, 1);
    EXPECT_EQ(game->E(11).frame, 1);
    Click(100 + 60, 100);
    EXPECT_EQ(game->E(3).frame, 1) << "won: no more clicks";
    EXPECT_TRUE(game->IsWon());

    // A Reset takes the piece back and the flow with it.
    game->Reset();
    driver().Frame();
    EXPECT_EQ(game->E(3).frame, 0);
    EXPECT_EQ(game->E(10).frame, 0);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(EnergyFlowTest, APieceReachableTwoWaysIsEnteredOnceAlongTheFirstWay)
{
    // The source at (0, 0), pieces at (60, 0) and (0, 60), the target at (60, 60): the walk
    // goes to the first piece, on to the target and from it to the second piece, so that the
    // connector between the source and the second piece stays out.
    auto game = Start({Joint(10, 30, 0), Joint(11, 0, 30), Joint(12, 60, 30), Joint(13, 30, 60),
                       Carrier(1, CEnergyChain::kSource, 0, 0), Carrier(3, CEnergyChain::kPiece, 60, 0),
                       Carrier(4, CEnergyChain::kPiece, 0, 60), Carrier(2, CEnergyChain::kTarget, 60, 60)});
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(10).frame, 1);
    EXPECT_EQ(game->E(11).frame, 0) << "the second piece was reached from the target first";
    EXPECT_EQ(game->E(12).frame, 1);
    EXPECT_EQ(game->E(13).frame, 1);
    const size_t source = static_cast<size_t>(game->IndexOf(&game->E(1)));
    EXPECT_FALSE(game->m_Flagged[source]) << "the source itself is never flagged";
}

TEST_F(EnergyFlowTest, WithoutASourceTheLoadSaysSoNothingFlowsAndNothingIsSaved)
{
    auto game = Start({Joint(10, 30, 0), Carrier(3, CEnergyChain::kPiece, 0, 0), Carrier(2, CEnergyChain::kTarget, 60, 0)});
    driver().Frames(3);
    EXPECT_NE(Log().find("CEnergyChain game_n=9: the description has no energy source"), std::string::npos) << Log();
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->E(10).frame, 0);
    EXPECT_EQ(game->Serialize(), nullptr);
    EXPECT_FALSE(game->Deserialize("<Serialize><int_array size=\"1\"><param>1</param></int_array></Serialize>"));
    EXPECT_EQ(game->E(3).frame, 0);
}

} // namespace energy_flow_test

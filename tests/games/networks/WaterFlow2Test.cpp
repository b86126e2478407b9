// The turned pipes on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle), water the "water_flow" effect:
// - a turn cycles the shapes up to "max_height" and back to 1 (and one of 1 or less stays);
// - turning a piece whose feeder is dry changes only its picture, and the water that comes later
//   takes the new shape; turning one whose feeder is wet restarts the feeder: its water
//   downstream fades and refills after the delays, in the new shape;
// - the targets all wet win, under a dialog too once it closes; a description without targets
//   is won as the delay ends;
// - a save stops the background sound's channel; a restore takes the shapes and leaves the
//   water running.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CWaterFlow2.h"
#include "gui/CXDialog.h"
#include "media/CParticleManager.h"

#include <memory>

namespace water_flow2_test {

using namespace collect_fixture;

namespace
{
using Pipes = Painted<CWaterFlow2>;

std::string List(const char* tag, const std::vector<std::string>& entries)
{
    std::string out = std::string("<") + tag + ">";
    for (const std::string& e : entries)
        out += "<action>" + e + "</action>";
    return out + "</" + tag + ">";
}

// A piece of `variants` shapes (sequence 1: one look per shape, look_a for odd, look_b for even)
// at field (x, 50), fed by `feeder`.
std::string Piece(int id, float x, int brush, int variants, int feeder)
{
    std::vector<std::string> looks{"square"};
    for (int v = 1; v <= variants; ++v)
        looks.push_back(v % 2 ? "look_a" : "look_b");
    return Element(id, CWaterFlow2::kPieceMutex, "", x, 50,
                   Tag("brush", brush) + Tag("sequence", 1) + Tag("max_height", variants) + Tag("need_state", feeder), looks);
}

// A carrier (no looks) that takes the variant of element `by`, its water passing on in each
// variant of `links`.
std::string Carrier(int id, int by, const std::vector<std::string>& links, const std::string& more = "")
{
    return "<Sprite>" + Tag("id", id) + Tag("mutex", 0) + Point("position", 0, 0) + Tag("brush", 1) + Tag("need_state", by) +
           List("Animations", {"water_flow|10|10", "water_flow|20|20", "water_flow|30|30", "water_flow|40|40"}) +
           List("strings", links) + more + "</Sprite>\n";
}

// The spring 1 feeds carrier 31 (piece 11's shape, 4 shapes) after a second; in shape 2 it feeds
// target 41 after a second.
std::vector<std::string> Way(int b11, bool target = true)
{
    return {Element(1, CWaterFlow2::kSourceMutex, "square", 50, 250,
                    Tag("brush", 1) + List("Animations", {"water_flow|0|0"}) + List("strings", {"1|31|1"})),
            Piece(11, 150, b11, 4, 31), Carrier(31, 11, {"2|41|1"}),
            Carrier(41, 0, {}, target ? "<need_angle>1</need_angle>" : "")};
}

class WaterFlow2Test : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    }
    std::unique_ptr<Pipes> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Pipes>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Turn() { ClickAndLeave(250, 150); }
    static bool Wet(Pipes& game, int id) { return game.m_Flow.Flows(static_cast<size_t>(game.IndexOf(&game.E(id)))); }
};
} // namespace

TEST_F(WaterFlow2Test, ATurnCyclesTheShapesUpToMaxHeightAndBack)
{
    struct TCase
    {
        float variants;
        int from;
        std::vector<int> turns;
    };
    const TCase cases[] = {{4, 1, {2, 3, 4, 1, 2}}, {1, 1, {1, 1}}, {0, 1, {1}}, {2.5f, 2, {3, 1}}, {3, 7, {1, 2}}};
    for (const TCase& c : cases)
    {
        TSpriteStates piece;
        piece.max_height = c.variants;
        piece.brush = c.from;
        for (const int expected : c.turns)
        {
            CWaterFlow2::TurnPiece(piece);
            EXPECT_EQ(piece.brush, expected) << "max_height " << c.variants;
        }
    }
    auto game = Start(Way(1));
    Turn();
    EXPECT_EQ(game->E(11).brush, 2);
    EXPECT_EQ(game->E(11).statesSprites[0], game->lookB.sprite.get()) << "the look of shape 2";
}

TEST_F(WaterFlow2Test, TurningADryFeedersPieceChangesItsPictureAndTheWaterTakesTheNewShape)
{
    auto game = Start(Way(1));
    ASSERT_FALSE(Wet(*game, 31));
    Turn();
    EXPECT_FALSE(Wet(*game, 31));
    ASSERT_TRUE(RunWhile([&] { return !Wet(*game, 31); }, 120));
    ASSERT_TRUE(RunWhile([&] { return !game->m_Solved; }, 120)) << "shape 2 leads to the target";
}

TEST_F(WaterFlow2Test, TurningAWetFeedersPieceRestartsItsWaterAndEverythingDownstreamRefills)
{
    auto game = Start(Way(3));
    ASSERT_TRUE(RunWhile([&] { return !Wet(*game, 31); }, 120));
    driver().Frames(90);
    ASSERT_FALSE(Wet(*game, 41)) << "shape 3 leads nowhere";
    Turn(); // 4
    Turn(); // 1
    Turn(); // 2
    EXPECT_EQ(game->E(11).brush, 2);
    EXPECT_TRUE(Wet(*game, 31)) << "the feeder's water restarted";
    EXPECT_GT(game->m_Flow.FadingCount(), 0u) << "its old water fades";
    EXPECT_EQ(game->m_Flow.TimerCount(), 1u) << "on to the target";
    ASSERT_TRUE(RunWhile([&] { return !game->m_Solved; }, 120));
    EXPECT_TRUE(Wet(*game, 41));
    // A turn after the win changes nothing.
    Turn();
    EXPECT_EQ(game->E(11).brush, 2);
}

TEST_F(WaterFlow2Test, TheWinWaitsForADialogAndADescriptionWithoutTargetsIsWonAtOnce)
{
    auto game = Start(Way(2));
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CWaterFlow2::kWon; }, 300)) << "the water runs under the dialog";
    driver().Frames(3);
    EXPECT_FALSE(game->m_Solved);
    g_ModalDialogs.clear();
    driver().Frames(3);
    EXPECT_TRUE(game->m_Solved);

    auto bare = Start(Way(1, false));
    driver().Frame();
    EXPECT_TRUE(bare->m_Solved);
}

TEST_F(WaterFlow2Test, ARestoreTakesTheShapesAndLeavesTheWaterRunning)
{
    auto game = Start(Way(1));
    Turn();
    std::unique_ptr<char[]> saved(game->Serialize());
    ASSERT_TRUE(saved);
    EXPECT_EQ(game->m_Channel, 0u) << "the save stops the background sound";
    auto restored = Start(Way(1));
    const size_t timers = restored->m_Flow.TimerCount();
    ASSERT_TRUE(restored->Deserialize(saved.get()));
    EXPECT_EQ(restored->E(11).brush, 2);
    EXPECT_EQ(restored->E(11).statesSprites[0], restored->lookB.sprite.get());
    EXPECT_EQ(restored->m_Flow.TimerCount(), timers) << "the water on its way is left as it runs";
    ASSERT_TRUE(RunWhile([&] { return !restored->m_Solved; }, 300));
    EXPECT_FALSE(restored->Deserialize("not xml"));
}

} // namespace water_flow2_test

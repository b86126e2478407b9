// The swapped pipes on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle), water the "water_flow" effect:
// - a dry swap changes only the pictures, and the water that comes later takes the new shapes
//   and fills the goal: the win;
// - a swap of a wet piece into a shape without a way on cuts everything downstream: its water
//   fades, the full goal empties;
// - under a dialog the water runs and the goal fills, the win shows once the dialog closes;
// - the due timers of one frame fire in element order, and one whose water an earlier firing
//   cut does not;
// - a restore rebuilds the water from the sources and refills the goal; a second load frees the
//   first's emitters.
#include "../collect/CollectFixture.h"

#include "games/mini/networks/CWaterFlow.h"
#include "gui/CXDialog.h"
#include "media/CParticleManager.h"

#include <memory>

namespace water_flow_test {

using namespace collect_fixture;

namespace
{
using Pipes = Painted<CWaterFlow>;

std::string List(const char* tag, const std::vector<std::string>& entries)
{
    std::string out = std::string("<") + tag + ">";
    for (const std::string& e : entries)
        out += "<action>" + e + "</action>";
    return out + "</" + tag + ">";
}

const std::vector<std::string> kPipeLooks{"square", "look_a", "look_a", "look_b", "look_b"};
const std::vector<std::string> kGoalLooks{"square", "square", "square", "look_b"};

// A piece (two shapes: look_a, look_b) at field (x, y).
std::string Piece(int id, float x, float y, int brush, const std::vector<std::string>& links, const std::string& more = "")
{
    return Element(id, CWaterFlow::kPieceMutex, "", x, y,
                   Tag("brush", brush) + Tag("sequence", 2) + List("Animations", {"water_flow|0|0", "water_flow|0|0"}) +
                       List("strings", links) + more,
                   kPipeLooks);
}

std::string Source(int id, float x, const std::vector<std::string>& links)
{
    return Element(id, CWaterFlow::kSourceMutex, "square", x, 250,
                   Tag("brush", 1) + List("Animations", {"water_flow|0|0"}) + List("strings", links));
}

std::string Goal(int id, float x, float y)
{
    return Element(id, CWaterFlow::kGoalMutex, "", x, y, Tag("brush", 1), kGoalLooks);
}

// The spring 1 feeds piece 11 after a second; 11 in shape 1 feeds 12 after a second; 12 in
// shape 1 fills goal 21. Piece 13 lies off the way.
std::vector<std::string> Way(int b11, int b12, int b13)
{
    return {Source(1, 50, {"1|11|1"}), Piece(11, 150, 50, b11, {"1|12|1"}),
            Piece(12, 250, 50, b12, {}, Point("need_position", 1, 21)), Piece(13, 150, 150, b13, {}),
            Goal(21, 350, 50)};
}

class WaterFlowTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
        ASSERT_TRUE(g_ParticleManager.IsKindAvailable("water_flow"));
        m_Base = g_ParticleManager.LiveCount();
    }
    size_t m_Base = 0;
    std::unique_ptr<Pipes> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Pipes>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the element at field (x, y).
    void Pick(float x, float y) { ClickAndLeave(x + 100, y + 100); }
    static size_t Index(Pipes& game, int id) { return static_cast<size_t>(game.IndexOf(&game.E(id))); }
    static bool Wet(Pipes& game, int id) { return game.m_Flow.Flows(Index(game, id)); }
};
} // namespace

TEST_F(WaterFlowTest, ADrySwapChangesThePicturesAndTheWaterTakesTheNewShapesToTheWin)
{
    auto game = Start(Way(1, 2, 1));
    ASSERT_FALSE(Wet(*game, 12));
    Pick(250, 50);
    EXPECT_EQ(game->m_Selected, game->IndexOf(&game->E(12)));
    EXPECT_EQ(game->E(12).statesSprites[0], game->lookB.sprite.get()) << "picked: shape 2 lit";
    Pick(150, 150);
    EXPECT_EQ(game->m_Selected, -1);
    EXPECT_EQ(game->E(12).brush, 1);
    EXPECT_EQ(game->E(13).brush, 2);
    EXPECT_EQ(game->E(12).statesSprites[0], game->lookA.sprite.get());
    EXPECT_EQ(game->E(13).statesSprites[0], game->lookB.sprite.get());
    EXPECT_FALSE(Wet(*game, 12));
    EXPECT_FALSE(Wet(*game, 13));
    ASSERT_TRUE(RunWhile([&] { return game->E(21).currentState != CWaterFlow::kGoalFull; }, 300));
    EXPECT_TRUE(Wet(*game, 12));
    EXPECT_FALSE(game->m_Solved) << "the goal's fill still runs";
    ASSERT_TRUE(RunWhile([&] { return !game->m_Solved; }, 120));
    EXPECT_EQ(game->m_Phase, CWaterFlow::kWon);
    EXPECT_FALSE(Wet(*game, 13)) << "the piece off the way stays dry";
}

TEST_F(WaterFlowTest, AWetPieceSwappedIntoADeadShapeCutsEverythingDownstream)
{
    auto elements = Way(1, 1, 2);
    elements.push_back(Goal(22, 350, 150)); // never filled: no win
    auto game = Start(elements);
    ASSERT_TRUE(RunWhile([&] { return game->E(21).currentState != CWaterFlow::kGoalFull || !game->m_Filling.empty(); }, 300));
    ASSERT_TRUE(Wet(*game, 11));
    ASSERT_TRUE(Wet(*game, 12));
    const size_t fadingBefore = game->m_Flow.FadingCount();
    Pick(150, 50);
    Pick(150, 150);
    EXPECT_EQ(game->E(11).brush, 2);
    EXPECT_TRUE(Wet(*game, 11)) << "its water restarts in the new shape";
    EXPECT_FALSE(Wet(*game, 12));
    EXPECT_FALSE(Wet(*game, 13)) << "the dry piece swapped stays dry";
    EXPECT_EQ(game->E(21).currentState, 1) << "the goal downstream empties";
    EXPECT_EQ(game->m_Filling.count(game->IndexOf(&game->E(21))), 1u) << "with its fade";
    EXPECT_GT(game->m_Flow.FadingCount(), fadingBefore) << "the cut water fades out";
    EXPECT_EQ(game->m_Flow.TimerCount(), 0u);
    driver().Frames(200);
    EXPECT_EQ(game->E(21).currentState, 1);
    EXPECT_FALSE(Wet(*game, 12));
    EXPECT_FALSE(game->m_Solved);
    EXPECT_EQ(game->m_Phase, CWaterFlow::kPlaying);
}

TEST_F(WaterFlowTest, UnderADialogTheWaterRunsAndTheWinShowsOnceItCloses)
{
    auto game = Start(Way(1, 1, 1));
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CWaterFlow::kWon; }, 300));
    driver().Frames(5);
    EXPECT_FALSE(game->m_Solved) << "the win waits for the dialog";
    g_ModalDialogs.clear();
    driver().Frames(3);
    EXPECT_TRUE(game->m_Solved);
}

TEST_F(WaterFlowTest, NothingRunsUnderTheStartDelay)
{
    auto game = Start(Way(1, 1, 1), false);
    driver().Frames(30); // 0.48 s
    EXPECT_EQ(game->m_Flow.TimerCount(), 1u);
    EXPECT_FALSE(Wet(*game, 11));
    driver().Frames(100);
    EXPECT_TRUE(Wet(*game, 11));
}

// Frames of 0.25 s: the delay opens on the third, then the spring 1 wets 11 (1 s), 11 wets 12
// (1 s), 12 wets 13 (1 s); the spring 2 sends water into 11 again after 3 s, on the frame 12's
// timer falls due. 11's restart cuts 12 first (element order): 12's due water is cut too.
TEST_F(WaterFlowTest, TheDueTimersFireInElementOrderAndWaterCutOnTheSameFrameDoesNotPassOn)
{
    std::vector<std::string> elements{
        Source(1, 50, {"1|11|1"}),
        Source(2, 350, {"1|11|3"}),
        Piece(11, 150, 50, 1, {"1|12|1"}),
        Piece(12, 250, 50, 1, {"1|13|1"}),
        Piece(13, 350, 50, 1, {}),
        Goal(21, 50, 150),
    };
    auto game = Started<Pipes>(Description(elements), false);
    for (int frame = 1; frame <= 13; ++frame)
        driver().Frame(0.25f);
    ASSERT_TRUE(Wet(*game, 12));
    ASSERT_FALSE(Wet(*game, 13));
    driver().Frame(0.25f);
    EXPECT_TRUE(Wet(*game, 11));
    EXPECT_FALSE(Wet(*game, 12)) << "cut by 11's restart";
    EXPECT_FALSE(Wet(*game, 13)) << "12's water was cut on the frame it fell due";
    for (int frame = 0; frame < 8; ++frame)
        driver().Frame(0.25f);
    EXPECT_TRUE(Wet(*game, 13)) << "the restarted water passes on";
}

TEST_F(WaterFlowTest, ARestoreRebuildsTheWaterAndASecondLoadFreesTheFirstsEmitters)
{
    auto game = Start(Way(1, 2, 1));
    Pick(250, 50);
    Pick(150, 150);
    ASSERT_TRUE(RunWhile([&] { return !Wet(*game, 11); }, 300));
    std::unique_ptr<char[]> saved(game->Serialize());
    ASSERT_TRUE(saved);
    const size_t live = g_ParticleManager.LiveCount();

    auto restored = Start(Way(1, 2, 1));
    ASSERT_TRUE(restored->Deserialize(saved.get()));
    EXPECT_EQ(restored->E(12).brush, 1);
    EXPECT_EQ(restored->E(12).statesSprites[0], restored->lookA.sprite.get());
    ASSERT_TRUE(RunWhile([&] { return !restored->m_Solved; }, 400)) << "the water refills the goal";
    game.reset();

    ASSERT_TRUE(restored->LoadDescription(desc.path.c_str()));
    const size_t once = g_ParticleManager.LiveCount();
    ASSERT_TRUE(restored->LoadDescription(desc.path.c_str()));
    EXPECT_EQ(g_ParticleManager.LiveCount(), once) << "a load frees what the last one made";
    EXPECT_GT(live, once);
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
    restored.reset();
    EXPECT_EQ(g_ParticleManager.LiveCount(), m_Base) << "the game's end frees every emitter";
}

TEST_F(WaterFlowTest, WaterEntriesNamingNothingAreLoggedAndSkipped)
{
    std::vector<std::string> elements{
        Source(1, 50, {"1|11|0.1", "1|99|0.1", "1|12"}),
        Element(11, CWaterFlow::kPieceMutex, "", 150, 50,
                Tag("brush", 3) + Tag("sequence", 2) + List("Animations", {"water_flow|0"}) + Point("need_position", 1, 77),
                kPipeLooks),
        Piece(12, 250, 50, 1, {}),
        Goal(21, 350, 50),
    };
    auto game = Start(elements);
    const std::string log = Log();
    for (const char* line : {"CWaterFlow game_n=9: the element 1: strings entry 2 names the id 99, which no element has",
                             "CWaterFlow game_n=9: the element 1: strings entry 3 has fewer than three parts",
                             "CWaterFlow game_n=9: the element 11: its brush (variant) 3 has no Animations entry",
                             "CWaterFlow game_n=9: the element 11: Animations entry 1 has fewer than three parts",
                             "CWaterFlow game_n=9: the element 11: its need_position names the goal 77"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    driver().Frames(60);
    EXPECT_FALSE(Wet(*game, 11)) << "no entry for its variant: no water";
    EXPECT_FALSE(Wet(*game, 12)) << "a connection of two parts is none";
    EXPECT_EQ(game->m_Flow.TimerCount(), 0u);
}

} // namespace water_flow_test

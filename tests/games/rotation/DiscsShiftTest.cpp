// The shifting discs on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in
// the middle). Disc A (mutex 1001) at field (200, 200) holds what lies within 60: its places
// are 40 out, right (240, 200), below (200, 240), left (160, 200) and above (200, 160). Disc B
// (mutex 1002) at (280, 200) shares A's right place as its left one and has places right
// (320, 200) and below (280, 240). Pieces 1-4 (values 1, 2, 4, 8) lie on A's places from the
// right round, piece 5 (value 16) right of B and piece 6 (value 32) below it. Lamps 2001 and
// 2002 stand out of reach.
// - one click puts each piece exactly on its neighbour's place, either way, at any frame rate;
// - what a disc holds moves (the shared place too), a disc of one piece, two at one angle;
// - the sums: lamps at load, no win before a click, a disc without a sum; the win and its effect;
// - ShowSolved; the save of a shift or of the wait for the effect, the restore; Reset.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround3.h"
#include "media/CParticleManager.h"

namespace discs_shift_test {

using namespace collect_fixture;

namespace
{
using Shift = Painted<CRotationAround3>;

struct TBoard
{
    bool back = false;
    // Never right unless a test says.
    int needA = 100;
    int needB = 0;
    std::string solutionA;
    std::string effect;
    std::vector<std::string> more;
};

std::string Description(const TBoard& b)
{
    const auto disc = [](int mutex, float x, int need, const std::string& more) {
        return Element(mutex, mutex, "square", x, 200,
                       "<min_length>60</min_length>" + Tag("need_state", need) + Tag("sequence", mutex + 1000) + more);
    };
    const auto piece = [](int mutex, float x, float y, int value) { return Element(mutex, mutex, "square", x, y, Tag("need_state", value)); };
    std::vector<std::string> elements = {disc(1001, 200, b.needA, b.solutionA), disc(1002, 280, b.needB, ""),
                                         piece(1, 240, 200, 1),
                                         piece(2, 200, 240, 2),
                                         piece(3, 160, 200, 4),
                                         piece(4, 200, 160, 8),
                                         piece(5, 320, 200, 16),
                                         piece(6, 280, 240, 32)};
    elements.insert(elements.end(), b.more.begin(), b.more.end());
    elements.push_back(Element(2001, 2001, "square", 200, 400, ""));
    elements.push_back(Element(2002, 2002, "square", 300, 400, ""));
    std::string head = "<step>2</step>" + Tag("type_no_demo", b.back ? 1 : 0);
    if (!b.effect.empty())
        head += "<back_fx>" + b.effect + "</back_fx>" + Point("back_fx_pos", 300, 300);
    return collect_fixture::Description(elements, head + "\n");
}

class DiscsShiftTest : public CollectTest
{
protected:
    std::unique_ptr<Shift> Start(const TBoard& board = TBoard())
    {
        auto game = Started<Shift>(Description(board));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void ClickDisc(Shift& game, int id)
    {
        const engVector at = game.E(id).position;
        ClickAndLeave(100.0f + at.x, 100.0f + at.y);
    }
    bool Settles(Shift& game, float dt = 0.016f)
    {
        for (int i = 0; i < 2000 && game.m_Phase == CRotationAround3::kShifting; ++i)
            driver().Frame(dt);
        return game.m_Phase != CRotationAround3::kShifting;
    }
    std::string Saved(Shift& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};

void ExpectExactlyAt(const TSpriteStates& e, float x, float y, const char* what)
{
    EXPECT_EQ(e.position, (engVector{x, y})) << what << ": " << e.position.x << ", " << e.position.y;
}
} // namespace

TEST_F(DiscsShiftTest, AClickPutsEachPieceExactlyOnItsNeighboursPlaceEitherWayAtAnyFrameRate)
{
    struct Case
    {
        bool back;
        float dt;
        // Where pieces 1-4 go: the right, below, left and above places in turn.
        float to[4][2];
    };
    const Case cases[] = {
        {false, 1.0f / 60.0f, {{200, 240}, {160, 200}, {200, 160}, {240, 200}}},
        {false, 1.0f / 144.0f, {{200, 240}, {160, 200}, {200, 160}, {240, 200}}},
        {true, 1.0f / 60.0f, {{200, 160}, {240, 200}, {200, 240}, {160, 200}}},
        {true, 0.1f, {{200, 160}, {240, 200}, {200, 240}, {160, 200}}},
    };
    for (const Case& c : cases)
    {
        TBoard board;
        board.back = c.back;
        auto game = Start(board);
        ClickDisc(*game, 1001);
        ASSERT_EQ(game->m_Phase, CRotationAround3::kShifting);
        driver().Frame(c.dt);
        // On the way each keeps its distance from the centre.
        EXPECT_NEAR((game->E(1).position - engVector{200, 200}).Length(), 40.0f, 0.01f);
        ASSERT_TRUE(Settles(*game, c.dt));
        for (int k = 0; k < 4; ++k)
            ExpectExactlyAt(game->E(k + 1), c.to[k][0], c.to[k][1], c.back ? "back" : "on");
        ExpectExactlyAt(game->E(5), 320, 200, "B's piece stays");
        EXPECT_EQ(game->E(1001).currentState, CRotationAround3::kNormal);
    }
}

TEST_F(DiscsShiftTest, TheSharedPlaceMovesWithEitherDiscAndADiscOfOneOrTwoAtOneAngleMovesNoneOfThem)
{
    auto game = Start();
    ClickDisc(*game, 1002);
    ASSERT_TRUE(Settles(*game));
    // B's places by angle: right (0), below (90), left (180): each one on.
    ExpectExactlyAt(game->E(5), 280, 240, "piece 5");
    ExpectExactlyAt(game->E(6), 240, 200, "piece 6 to the shared place");
    ExpectExactlyAt(game->E(1), 320, 200, "piece 1 off A");
    EXPECT_EQ(game->PiecesOf(game->IndexOf(&game->E(1001))).size(), 4u) << "piece 6 now on A";

    // Disc C holds one piece, disc D two at one angle from its centre: the later takes the
    // entry, the earlier stays, and the later goes to its own place.
    TBoard board;
    board.more = {Element(1003, 1003, "square", 500, 100, "<min_length>60</min_length>"),
                  Element(7, 7, "square", 530, 100, ""),
                  Element(1004, 1004, "square", 500, 300, "<min_length>60</min_length>"),
                  Element(8, 8, "square", 520, 300, ""),
                  Element(9, 9, "square", 540, 300, "")};
    auto other = Start(board);
    Click(600, 200);
    EXPECT_EQ(other->m_Phase, CRotationAround3::kShifting);
    driver().Frame();
    EXPECT_EQ(other->m_Phase, CRotationAround3::kIdle) << "ended in the next frame";
    ExpectExactlyAt(other->E(7), 530, 100, "alone");
    ClickDisc(*other, 1004);
    ASSERT_TRUE(Settles(*other));
    ExpectExactlyAt(other->E(8), 520, 300, "the earlier of two at one angle");
    ExpectExactlyAt(other->E(9), 540, 300, "the later, alone in the shift");
}

TEST_F(DiscsShiftTest, LampsFollowTheSumsButOnlyAClickWinsAndADiscWithoutASumNeverBlocks)
{
    TBoard board;
    board.needA = 1 + 2 + 4 + 8;
    auto game = Start(board);
    EXPECT_EQ(game->E(2001).currentState, CRotationAround3::kClicked) << "lit at the load";
    EXPECT_EQ(game->E(2002).currentState, 0) << "disc B has no sum: its lamp is left alone";
    driver().Frames(10);
    EXPECT_FALSE(game->IsWon()) << "the sums are right, but nothing was clicked";
    ClickDisc(*game, 1001);
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->m_Phase, CRotationAround3::kWon) << "A's four pieces still add up";
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "without an effect the wait ends in the next frame";

    board.needB = 1 + 16 + 32;
    auto wrong = Start(board);
    ClickDisc(*wrong, 1002);
    ASSERT_TRUE(Settles(*wrong));
    EXPECT_EQ(wrong->m_Phase, CRotationAround3::kIdle) << "piece 1 left A for B's right, piece 6 came onto the shared place";
    EXPECT_EQ(wrong->E(2001).currentState, CRotationAround3::kNormal);
    EXPECT_EQ(wrong->E(2002).currentState, CRotationAround3::kClicked) << "B still holds 1, 16 and 32";
}

TEST_F(DiscsShiftTest, TheWinWaitsForItsEffectWhichIsMadeOnceAGameAndASaveEndsTheWait)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    if (kind.empty())
        GTEST_SKIP() << "no particle kind to make";
    TBoard board;
    board.needA = 15;
    board.effect = kind;
    const size_t before = g_ParticleManager.LiveCount();
    auto game = Start(board);
    const size_t made = g_ParticleManager.LiveCount();
    EXPECT_GT(made, before);
    ASSERT_TRUE(game->m_WinEffect.Exists());
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    EXPECT_EQ(g_ParticleManager.LiveCount(), made) << "a second load leaves one effect";
    ClickDisc(*game, 1001);
    ASSERT_TRUE(Settles(*game));
    ASSERT_EQ(game->m_Phase, CRotationAround3::kWon);
    driver().Frames(3);
    EXPECT_TRUE(game->m_WinEffect.IsActive());
    EXPECT_FALSE(game->IsWon()) << "the effect plays";
    const std::string saved = Saved(*game);
    EXPECT_TRUE(game->IsWon()) << "a save does not wait for it";
    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_TRUE(restored->IsWon());
    game.reset();
    restored.reset();
    EXPECT_EQ(g_ParticleManager.LiveCount(), before);
}

TEST_F(DiscsShiftTest, ShowSolvedPutsTheListedPiecesOnTheHeldPlacesAndWins)
{
    TBoard board;
    board.needA = 1;
    // A holds 1-4 in list order: piece 2 belongs on piece 1's place (they exchange); then the
    // second held piece, 2, is named where it now stands, an entry names no element and the
    // last the piece already there: nothing more changes.
    board.solutionA = "<vector_int size=\"4\"><param>2</param><param>2</param><param>77</param><param>4</param></vector_int>";
    auto game = Start(board);
    EXPECT_FALSE(game->ShowSolved());
    ExpectExactlyAt(game->E(1), 200, 240, "piece 1 on piece 2's place");
    ExpectExactlyAt(game->E(2), 240, 200, "piece 2 on piece 1's place");
    ExpectExactlyAt(game->E(3), 160, 200, "no element 77");
    ExpectExactlyAt(game->E(4), 200, 160, "already there");
    ExpectExactlyAt(game->E(5), 320, 200, "disc B has no sum: not rearranged");
    EXPECT_EQ(game->m_Phase, CRotationAround3::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(DiscsShiftTest, ASaveEndsTheShiftFirstAndARestoreLightsTheLampsByTheArrangement)
{
    TBoard board;
    board.needA = 2 + 4 + 8 + 32;
    auto game = Start(board);
    ClickDisc(*game, 1002);
    driver().Frames(3);
    ASSERT_EQ(game->m_Phase, CRotationAround3::kShifting);
    const std::string saved = Saved(*game);
    ExpectExactlyAt(game->E(6), 240, 200, "the shift ended on its places");
    EXPECT_EQ(game->m_Phase, CRotationAround3::kWon) << "piece 6 made A's sum";

    auto restored = Start(board);
    EXPECT_EQ(restored->E(2001).currentState, CRotationAround3::kNormal);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    ExpectExactlyAt(restored->E(6), 240, 200, "restored");
    EXPECT_EQ(restored->E(2001).currentState, CRotationAround3::kClicked) << "the lamp follows the restored places";
    EXPECT_TRUE(restored->IsWon()) << "saved won";
    EXPECT_EQ(Saved(*restored), saved) << "saved again, the same text";

    auto fresh = Start();
    EXPECT_FALSE(fresh->Deserialize("<Other/>"));
    ExpectExactlyAt(fresh->E(1), 240, 200, "a text that is no state changes nothing");
}

TEST_F(DiscsShiftTest, ResetPutsThePiecesBackAndLightsTheLampsAgain)
{
    TBoard board;
    board.needA = 15;
    auto game = Start(board);
    ClickDisc(*game, 1002);
    ASSERT_TRUE(Settles(*game));
    EXPECT_EQ(game->E(2001).currentState, CRotationAround3::kNormal);
    game->Reset();
    ExpectExactlyAt(game->E(1), 240, 200, "piece 1 home");
    ExpectExactlyAt(game->E(6), 280, 240, "piece 6 home");
    EXPECT_EQ(game->E(2001).currentState, CRotationAround3::kClicked);
    ClickDisc(*game, 1001);
    EXPECT_EQ(game->m_Phase, CRotationAround3::kShifting) << "input stays open after a Reset";
}

} // namespace discs_shift_test

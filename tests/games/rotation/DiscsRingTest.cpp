// The ring of turning discs on a field at (100, 100); looks are painted squares of 64 x 64 (hot
// spot in the middle). The ring centre is field (200, 200); disc A (mutex 1001) stands 100 to
// its left at (100, 200), disc B (mutex 1002) 100 to its right at (300, 200), each turning a
// quarter a click and holding what lies within 60. Piece 1 (value 2) rides A at 0 degrees,
// 40 out: (140, 200); piece 2 (value 3) rides A at 180: (60, 200); piece 3 (value 5) rides B at
// 180: (260, 200); piece 4 (value 7) rides B at 0: (340, 200). A needs 8 and B 9, so that the
// ring swap of pieces 1 and 3 wins. Lamps 2001 and 2002 stand out of reach.
// - the ring swap: only strictly under "divide_min_lim", only to a partner A lists, along the ring;
// - the straight swap, the deselection, clicks that do nothing;
// - a turn carries what lies within the radius (also a piece within both), k turns end k steps on
//   at any frame rate; sums right at load win only after a move;
// - speeds of 0 or below; a save mid-move, the restore, bad saved texts; Reset.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CRotationAround2.h"

#include <cmath>

namespace discs_ring_test {

using namespace collect_fixture;

namespace
{
using Ring = Painted<CRotationAround2>;

// The settings a test varies; the rest of the field is fixed. The defaults leave the board one
// move from the win: A holds 2 + 3 = 5 and needs 8, B holds 5 + 7 = 12 and needs 9. Changing a
// piece's value or the needs changes which tests end in kWon.
struct TBoard
{
    // Pieces 1 and 3 start 260 - 140 = 120 apart, so 130 lets them swap and 120 is the exact
    // boundary.
    float limit = 130.0f;
    std::string partnersOfA = "<vector_int size=\"1\"><param>1002</param></vector_int>";
    // "step" becomes the game's m_TurnSpeed and "coeff_swap" its m_SwapSpeed; neither changes
    // where a move ends, just how long it takes.
    float step = 2.0f;
    float swapSpeed = 1.0f;
    // Pieces ride 40 out, so 60 takes in a disc's own two and leaves out the other disc's nearest,
    // which is 160 away.
    float reach = 60.0f;
    float turn = 90.0f;
    int needA = 8;
    int needB = 9;
    // Elements after the four pieces.
    std::vector<std::string> more;
};

// The element's own position is left at (0, 0), since the load works it out from "angles" and
// "max_height" about the ring centre: 180 degrees and 100 out give (100, 200). "min_height" is the
// turn in degrees a click, "min_length" the reach. "sequence" comes to 2001 for A and 2002 for B,
// the ids of the two lamps.
std::string Disc(int mutex, int ringAngle, const TBoard& b, int need, const std::string& partners)
{
    return Element(mutex, mutex, "square", 0, 0,
                   Tag("angles", ringAngle) + "<max_height>100</max_height>" + Tag("first_angle", 0) +
                       "<min_height>" + Num(b.turn) + "</min_height><min_length>" + Num(b.reach) + "</min_length>" +
                       Tag("need_state", need) + Tag("sequence", mutex + 1000) + partners);
}

// "sequence" names the disc the piece is laid on at load, at `angle` degrees and 40 out: piece 3
// on B at 180 gives 300 - 40 = 260. Which disc holds the piece later goes by distance, not by this
// tag. "need_state" is the piece's value here, while on a disc it is the sum wanted.
std::string Piece(int mutex, int disc, int angle, int value)
{
    return Element(mutex, mutex, "square", 0, 0,
                   Tag("sequence", disc) + Tag("angles", angle) + "<max_height>40</max_height>" + Tag("need_state", value));
}

std::string Description(const TBoard& b)
{
    // The order matters: the discs are elements 0 and 1, the pieces 2 to 5, and `more` starts at
    // 6. The index lists expected from PiecesOf and the short saved text, which fills elements
    // from the front, both depend on it.
    std::vector<std::string> elements = {Disc(1001, 180, b, b.needA, b.partnersOfA), Disc(1002, 0, b, b.needB, ""),
                                         Piece(1, 1001, 0, 2), Piece(2, 1001, 180, 3), Piece(3, 1002, 180, 5),
                                         Piece(4, 1002, 0, 7)};
    elements.insert(elements.end(), b.more.begin(), b.more.end());
    elements.push_back(Element(2001, 2001, "square", 100, 400, ""));
    elements.push_back(Element(2002, 2002, "square", 300, 400, ""));
    const std::string head = Point("border_local_position", 200, 200) + "<step>" + Num(b.step) + "</step><coeff_swap>" +
                             Num(b.swapSpeed) + "</coeff_swap><divide_min_lim>" + Num(b.limit) + "</divide_min_lim>\n";
    // The qualifier is needed because the Description above hides the fixture's function of the
    // same name.
    return collect_fixture::Description(elements, head);
}

class DiscsRingTest : public CollectTest
{
protected:
    // With `ready` false the game is returned while its 700 ms start delay is still running, for
    // the test of early clicks. The pointer is parked at (5, 5), clear of the elements, so that
    // none starts out under it.
    std::unique_ptr<Ring> Start(const TBoard& board = TBoard(), bool ready = true)
    {
        auto game = Started<Ring>(Description(board), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Design points: the field origin plus the element's position.
    void ClickElement(Ring& game, int id, float dy = 0.0f)
    {
        // The position is read at the moment of the click, so an element is found where earlier
        // moves left it, not where it was laid.
        const engVector at = game.E(id).position;
        ClickAndLeave(100.0f + at.x, 100.0f + at.y + dy);
    }
    // A disc is clicked at its centre, between its pieces.
    void ClickDisc(Ring& game, int id) { ClickElement(game, id); }
    // Runs frames until the move is over, won or not. The cap of 2000 frames (32 seconds at the
    // default step) turns a move that never ends into a failed assertion instead of a hanging
    // test.
    bool Settles(Ring& game, float dt = 0.016f)
    {
        for (int i = 0; i < 2000 && game.m_Phase != CRotationAround2::kIdle && game.m_Phase != CRotationAround2::kWon; ++i)
            driver().Frame(dt);
        return game.m_Phase == CRotationAround2::kIdle || game.m_Phase == CRotationAround2::kWon;
    }
    // Serialize hands over an array the caller must delete[]; a null result reads as an empty
    // text. The call is not passive: it ends a move in progress first, so the game may differ
    // afterwards.
    std::string Saved(Ring& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};

// The places come from sines and cosines of float angles, hence a tolerance instead of equality.
void ExpectAt(const TSpriteStates& e, float x, float y, const char* what)
{
    EXPECT_NEAR(e.position.x, x, 0.01f) << what;
    EXPECT_NEAR(e.position.y, y, 0.01f) << what;
}
} // namespace

// The discs and pieces are all declared at (0, 0), so these places can come only from the load's
// layout: piece 4, for one, is 200 + 100 + 40 = 340 across.
TEST_F(DiscsRingTest, TheLoadLaysTheDiscsOnTheRingAndThePiecesOnTheirDiscs)
{
    auto game = Start();
    ExpectAt(game->E(1001), 100, 200, "disc A");
    ExpectAt(game->E(1002), 300, 200, "disc B");
    ExpectAt(game->E(1), 140, 200, "piece 1");
    ExpectAt(game->E(2), 60, 200, "piece 2");
    ExpectAt(game->E(3), 260, 200, "piece 3");
    ExpectAt(game->E(4), 340, 200, "piece 4");
    EXPECT_FLOAT_EQ(game->E(3).spareAngle, 3.1415927f) << "the orbit angle about its disc";
}

TEST_F(DiscsRingTest, TwoPiecesOfTwoDiscsSwapAlongTheRingOnlyStrictlyCloserThanTheLimitAndToAListedPartner)
{
    struct Case
    {
        const char* what;
        float limit;
        const char* partnersOfA;
        int first, second;
        bool swaps;
    };
    // The two strings must outlive `cases`, which keeps bare pointers into them. Id 1003 belongs
    // to no element, so that list is not empty but does not name B.
    const std::string listed = "<vector_int size=\"1\"><param>1002</param></vector_int>";
    const std::string other = "<vector_int size=\"1\"><param>1003</param></vector_int>";
    const Case cases[] = {
        {"closer than the limit, B listed by A", 130.0f, listed.c_str(), 1, 3, true},
        {"exactly the limit apart", 120.0f, listed.c_str(), 1, 3, false},
        {"B not listed by A", 130.0f, other.c_str(), 1, 3, false},
        {"chosen from B first: B lists no partner", 130.0f, listed.c_str(), 3, 1, false},
    };
    for (const Case& c : cases)
    {
        TBoard board;
        board.limit = c.limit;
        board.partnersOfA = c.partnersOfA;
        auto game = Start(board);
        ClickElement(*game, c.first);
        EXPECT_EQ(game->E(c.first).currentState, CRotationAround2::kClicked) << c.what;
        ClickElement(*game, c.second);
        // A refused swap also drops both choices and their looks, so the next click starts a fresh
        // pair.
        if (!c.swaps)
        {
            EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle) << c.what;
            EXPECT_EQ(game->m_First, -1) << c.what;
            EXPECT_EQ(game->m_Second, -1) << c.what;
            EXPECT_EQ(game->E(c.first).currentState, CRotationAround2::kNormal) << c.what;
            EXPECT_EQ(game->E(c.second).currentState, CRotationAround2::kNormal) << c.what;
            ExpectAt(game->E(1), 140, 200, c.what);
            ExpectAt(game->E(3), 260, 200, c.what);
            continue;
        }
        ASSERT_EQ(game->m_Phase, CRotationAround2::kRingSwap) << c.what;
        // On the way both stay on the ring of their mean distance from the centre (sqrt 60^2).
        driver().Frames(10);
        // Ten frames must leave the swap under way for these checks to mean anything. A straight
        // path would keep y at 200 and bring the pieces through the centre; on the ring they stay
        // 60 out, and equal heights show them mirrored, going round the same side in opposite
        // directions.
        const engVector centre{200, 200};
        EXPECT_NEAR((game->E(1).position - centre).Length(), 60.0f, 0.01f);
        EXPECT_NEAR((game->E(3).position - centre).Length(), 60.0f, 0.01f);
        EXPECT_GT(std::fabs(game->E(1).position.y - 200.0f), 5.0f) << "round the centre, not straight across";
        EXPECT_NEAR(game->E(3).position.y, game->E(1).position.y, 0.01f) << "the two pass each other";
        ASSERT_TRUE(Settles(*game));
        ExpectAt(game->E(1), 260, 200, c.what);
        ExpectAt(game->E(3), 140, 200, c.what);
        // An orbit angle belongs to the place, not the piece: piece 1 takes over the 180 degrees
        // piece 3 had about B, and piece 3 the 0 that piece 1 had about A. Later turns start from
        // these angles.
        EXPECT_FLOAT_EQ(game->E(1).spareAngle, 3.1415927f) << "the orbit angles are exchanged";
        EXPECT_FLOAT_EQ(game->E(3).spareAngle, 0.0f);
        EXPECT_EQ(game->m_Phase, CRotationAround2::kWon) << "A holds 5 + 3, B 2 + 7";
        // The phase turns to kWon as the swap ends, but IsWon follows a frame later, so a caller
        // has to run one more frame before asking.
        EXPECT_FALSE(game->IsWon()) << "won in the next frame";
        driver().Frame();
        EXPECT_TRUE(game->IsWon());
        EXPECT_EQ(game->E(2001).currentState, CRotationAround2::kClicked) << "the lamps lit";
        EXPECT_EQ(game->E(2002).currentState, CRotationAround2::kClicked);
    }
}

TEST_F(DiscsRingTest, TwoPiecesOfOneDiscSwapStraightAndAPieceChosenTwiceIsLetGo)
{
    auto game = Start();
    ClickElement(*game, 2);
    ClickElement(*game, 2);
    EXPECT_EQ(game->m_First, -1);
    EXPECT_EQ(game->E(2).currentState, CRotationAround2::kNormal);
    EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle);

    // Both pieces ride A, so neither the limit nor the partner list stands in the way, and the sum
    // on A stays 2 + 3 = 5.
    ClickElement(*game, 1);
    ClickElement(*game, 2);
    ASSERT_EQ(game->m_Phase, CRotationAround2::kStraightSwap);
    driver().Frame();
    EXPECT_NEAR(game->E(1).position.y, 200.0f, 0.001f) << "straight across";
    ASSERT_TRUE(Settles(*game));
    ExpectAt(game->E(1), 60, 200, "piece 1");
    ExpectAt(game->E(2), 140, 200, "piece 2");
    EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle) << "the sums did not change";
}

TEST_F(DiscsRingTest, ClicksBeforeTheDelayDuringAMoveOrOnOtherElementsDoNothing)
{
    TBoard board;
    auto early = Start(board, false);
    ClickDisc(*early, 1001);
    EXPECT_EQ(early->m_Phase, CRotationAround2::kIdle) << "within 700 ms of the load";

    // Mutex 2000 is the last value that keeps the clicked look, and lamp 2001 the first that loses
    // it when the pointer leaves. The element stands between the lamps without overlapping them.
    board.more = {Element(2000, 2000, "square", 200, 400, "")};
    auto game = Start(board);
    ClickDisc(*game, 1001);
    ASSERT_EQ(game->m_Phase, CRotationAround2::kTurning);
    ClickElement(*game, 3);
    EXPECT_EQ(game->m_First, -1) << "no piece is chosen while a disc turns";
    ASSERT_TRUE(Settles(*game));
    ClickElement(*game, 2000);
    EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle);
    EXPECT_EQ(game->E(2000).currentState, CRotationAround2::kClicked) << "another element up to 2000 only takes the look";
    ClickElement(*game, 2001);
    EXPECT_EQ(game->E(2001).currentState, CRotationAround2::kNormal) << "a lamp past 2000 is only lit under the pointer";
}

TEST_F(DiscsRingTest, ATurnCarriesWhatLiesWithinTheRadiusAndEndsKStepsOnAtAnyFrameRate)
{
    // Piece 5 (value 4) on A at 0 degrees, 100 out: the ring centre, within 110 of both discs;
    // a lamp of A within its reach and a scenery piece too.
    for (const float dt : {1.0f / 60.0f, 1.0f / 144.0f, 0.1f})
    {
        TBoard board;
        board.reach = 110.0f;
        // Piece 5 lies within both reaches and counts for both discs: A holds 2 + 3 + 4 = 9 and B
        // 5 + 7 + 4 = 16, which is right from the start.
        board.needA = 2 + 3 + 4;
        board.needB = 5 + 7 + 4;
        board.more = {Element(5, 5, "square", 0, 0,
                              Tag("sequence", 1001) + Tag("angles", 0) + "<max_height>100</max_height>" + Tag("need_state", 4)),
                      Element(3001, 3001, "square", 100, 250, "<max_height>50</max_height>"),
                      Element(6, 0, "square", 100, 150, "<max_height>50</max_height>")};
        auto game = Start(board);
        // These are element indices, not ids: 2 and 3 are pieces 1 and 2, and 6 is piece 5, in
        // both lists. The lamp at index 7 is carried by a turn but is not counted as a piece.
        EXPECT_EQ(game->PiecesOf(game->IndexOf(&game->E(1001))), (std::vector<int>{2, 3, 6}));
        EXPECT_EQ(game->PiecesOf(game->IndexOf(&game->E(1002))), (std::vector<int>{4, 5, 6}));
        driver().Frames(5);
        EXPECT_FALSE(game->IsWon()) << "the sums are right at the load, but no move was made";
        for (int k = 0; k < 3; ++k)
        {
            ClickDisc(*game, 1001);
            ASSERT_TRUE(Settles(*game, dt));
        }
        // Three quarters on: what A carried stands a quarter back from where it started.
        ExpectAt(game->E(1), 100, 160, "piece 1");
        ExpectAt(game->E(2), 100, 240, "piece 2");
        ExpectAt(game->E(5), 100, 100, "piece 5");
        // The lamp was declared below A's centre, yet its orbit angle is 0, as no "angles" is
        // given. A turn places it from that angle, so three quarters bring it to 270 degrees,
        // straight above the centre, and not to three quarters on from (100, 250).
        ExpectAt(game->E(3001), 100, 150, "a lamp within A's reach: 50 out at its orbit angle");
        ExpectAt(game->E(6), 100, 150, "scenery stays");
        ExpectAt(game->E(3), 260, 200, "B's pieces stay");
        EXPECT_NEAR(game->E(1001).angle, 3.0f * 1.5707964f, 0.0001f);
        EXPECT_NEAR(game->E(1).spareAngle, 3.0f * 1.5707964f, 0.0001f);
        // A still holds its 9, but one disc short of its sum is enough to withhold the win: B has
        // 12 of 16.
        EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle) << "piece 5 left B: B holds 5 + 7";
        EXPECT_EQ(game->E(2002).currentState, CRotationAround2::kNormal);
        ClickDisc(*game, 1001);
        ASSERT_TRUE(Settles(*game, dt));
        EXPECT_NEAR(game->E(1001).angle, 0.0f, 0.0001f) << "a whole turn, wrapped";
        ExpectAt(game->E(5), 200, 200, "back within both");
        EXPECT_EQ(game->m_Phase, CRotationAround2::kWon) << dt;
    }
}

TEST_F(DiscsRingTest, SpeedsOfZeroAreOneAndNegativeOnesAreLoggedAndTakenByTheirSize)
{
    struct Case
    {
        float step;
        float swapSpeed;
        float turnSpeed, expectedSwap;
        bool logged;
    };
    // Zero becomes 1 without a log line, while a negative speed is logged and loses its sign: -2
    // turns at 2, -0.5 swaps at 0.5. The third case shows that the two speeds are checked
    // separately.
    const Case cases[] = {{0.0f, 0.0f, 1.0f, 1.0f, false}, {-2.0f, 1.0f, 2.0f, 1.0f, true}, {3.0f, -0.5f, 3.0f, 0.5f, true}};
    for (const Case& c : cases)
    {
        TBoard board;
        board.step = c.step;
        board.swapSpeed = c.swapSpeed;
        NewLog();
        auto game = Start(board);
        EXPECT_FLOAT_EQ(game->m_TurnSpeed, c.turnSpeed) << c.step;
        EXPECT_FLOAT_EQ(game->m_SwapSpeed, c.expectedSwap) << c.swapSpeed;
        EXPECT_EQ(NewLog().find("CRotationAround2") != std::string::npos, c.logged) << c.step << " " << c.swapSpeed;
        ClickDisc(*game, 1001);
        EXPECT_TRUE(Settles(*game)) << "the turn ends";
    }
}

TEST_F(DiscsRingTest, ATurnPastTenRoundsIsLoggedAndTakenAsTenSoThatItEnds)
{
    TBoard board;
    board.turn = 1e9f;
    NewLog();
    auto game = Start(board);
    EXPECT_NE(NewLog().find("min_height"), std::string::npos);
    // Ten rounds are 10 x 360 = 3600 degrees, written back to the element itself. Being whole
    // rounds, they bring piece 1 back to where it began.
    EXPECT_FLOAT_EQ(game->E(1001).min_height, 3600.0f);
    ClickDisc(*game, 1001);
    ASSERT_TRUE(Settles(*game, 0.1f));
    ExpectAt(game->E(1), 140, 200, "ten whole rounds");
}

TEST_F(DiscsRingTest, ASaveEndsTheMoveFirstAndRestoresWhereItEnded)
{
    auto game = Start();
    ClickDisc(*game, 1001);
    driver().Frames(5);
    ASSERT_EQ(game->m_Phase, CRotationAround2::kTurning);
    // Saving five frames into the turn finishes it: piece 1 goes from 0 to 90 degrees, which is
    // below the centre as y grows downwards, at 200 + 40 = 240.
    const std::string turned = Saved(*game);
    ExpectAt(game->E(1), 100, 240, "the turn ended at once");
    EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle);

    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(turned.c_str()));
    ExpectAt(restored->E(1), 100, 240, "restored");
    EXPECT_NEAR(restored->E(1001).angle, 1.5707964f, 0.0001f);
    EXPECT_EQ(Saved(*restored), turned) << "saved again, the same text";

    // A ring swap saved half way is saved swapped, and won (marked solved).
    auto swap = Start();
    ClickElement(*swap, 1);
    ClickElement(*swap, 3);
    ASSERT_EQ(swap->m_Phase, CRotationAround2::kRingSwap);
    const std::string swapped = Saved(*swap);
    // No frame is run between the save and this check: unlike a swap that plays out, one ended by
    // the save is won at once, so the text already carries the win.
    EXPECT_TRUE(swap->IsWon());
    auto won = Start();
    ASSERT_TRUE(won->Deserialize(swapped.c_str()));
    ExpectAt(won->E(1), 260, 200, "piece 1 on B");
    ExpectAt(won->E(3), 140, 200, "piece 3 on A");
    EXPECT_TRUE(won->IsWon());
}

TEST_F(DiscsRingTest, SavedTextsThatAreNoStateChangeNothingAndShortOnesSetTheFirstElements)
{
    auto game = Start();
    for (const char* bad : {"", "<Serialize>", "<?xml version=\"1.0\" ?><Other><eng_vec_array size=\"1\"/></Other>"})
    {
        EXPECT_FALSE(game->Deserialize(bad)) << bad;
        ExpectAt(game->E(1001), 100, 200, bad);
    }
    // An element takes two vectors, first its place, then its orbit angle as x and its own angle
    // as y. Three vectors therefore fill disc A and give disc B a place alone; the elements after
    // it keep their layout.
    const char* shortText = "<?xml version=\"1.0\" ?>\n<Serialize>\n<eng_vec_array size=\"3\"><eng_vector x=\"1\" y=\"2\"/>"
                            "<eng_vector x=\"0.5\" y=\"0.25\"/><eng_vector x=\"7\" y=\"8\"/></eng_vec_array>\n</Serialize>";
    ASSERT_TRUE(game->Deserialize(shortText));
    ExpectAt(game->E(1001), 1, 2, "disc A's place");
    EXPECT_FLOAT_EQ(game->E(1001).spareAngle, 0.5f);
    EXPECT_FLOAT_EQ(game->E(1001).angle, 0.25f);
    ExpectAt(game->E(1002), 7, 8, "disc B's place");
    EXPECT_FLOAT_EQ(game->E(1002).angle, 0.0f) << "no angle saved for it";
    ExpectAt(game->E(1), 140, 200, "past the saved items");
}

TEST_F(DiscsRingTest, ResetPutsTheLayoutBackAndWaitsForTheDelayAgain)
{
    auto game = Start();
    ClickElement(*game, 1);
    ClickElement(*game, 3);
    ASSERT_TRUE(Settles(*game));
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    ExpectAt(game->E(1), 140, 200, "piece 1 home");
    ExpectAt(game->E(3), 260, 200, "piece 3 home");
    EXPECT_EQ(game->E(1).currentState, CRotationAround2::kNormal);
    // Reset starts the 700 ms delay again, so this click is lost. The frame of 0.7 seconds after
    // it uses the delay up, and the same click then turns the disc.
    ClickDisc(*game, 1001);
    EXPECT_EQ(game->m_Phase, CRotationAround2::kIdle) << "within 700 ms of the Reset";
    driver().Frame(0.7f);
    ClickDisc(*game, 1001);
    EXPECT_EQ(game->m_Phase, CRotationAround2::kTurning);
}

} // namespace discs_ring_test

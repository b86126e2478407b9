// The knot games: the two crossing rules (the board's and the knots') by one table against a
// plain segment geometry, and over every segment of a small grid; the untangle game's drops
// (anchor order, taken anchors, the radius, the drag area), its win after a drop only, parallel
// ropes that never untangle, a save while a knot is carried, a Reset of the won game (a hung
// knot back with its parent), its refusals and its delay; the places game's knots on their own
// places whatever crosses, a carry that only the release ends, and a knot without places.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/ropes/CGameConnectRope_2.h"
#include "games/mini/ropes/CGameConnectRope_3.h"
#include "games/mini/ropes/RopeCrossings.h"

#include "RopeDrag.h"

#include <cmath>

namespace knot_ropes_test {

using namespace state_games_fixture;

namespace
{
// Doubles, apart from the float vectors the game's rules take, so the expected answers are
// computed independently of them.
struct TSegment
{
    double x1, y1, x2, y2;
};

// Zero when the two vectors are parallel or when either has no length.
double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// Where the segments' lines meet, as parameters along a and b; false for parallel lines.
bool MeetAt(const TSegment& a, const TSegment& b, double* t, double* u)
{
    // For (0, 0)-(30, 30) and (0, 20)-(30, 20) this is -900, and t and u both come to 600 / 900 =
    // 0.67, the point (20, 20). On false, t and u are left as they were.
    const double den = Cross(a.x2 - a.x1, a.y2 - a.y1, b.x2 - b.x1, b.y2 - b.y1);
    if (den == 0.0)
        return false;
    *t = Cross(b.x1 - a.x1, b.y1 - a.y1, b.x2 - b.x1, b.y2 - b.y1) / den;
    *u = Cross(b.x1 - a.x1, b.y1 - a.y1, a.x2 - a.x1, a.y2 - a.y1) / den;
    return true;
}

bool SharesAnEnd(const TSegment& a, const TSegment& b)
{
    // Compares coordinates exactly and tries all four pairings, so the direction in which a
    // segment is written does not matter.
    const auto same = [](double x0, double y0, double x1, double y1) { return x0 == x1 && y0 == y1; };
    return same(a.x1, a.y1, b.x1, b.y1) || same(a.x1, a.y1, b.x2, b.y2) || same(a.x2, a.y2, b.x1, b.y1) ||
           same(a.x2, a.y2, b.x2, b.y2);
}

// The board's rule: the segments meet, ends included, without an end in common; parallel never.
bool BoardCrossing(const TSegment& a, const TSegment& b)
{
    double t = 0.0, u = 0.0;
    // The shared end has to be ruled out separately: there t and u are 0 or 1, which the inclusive
    // ranges would accept as a crossing.
    return !SharesAnEnd(a, b) && MeetAt(a, b, &t, &u) && t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0;
}

// The meeting point at parameter `t` lies more than 0.1 inside the segment's ends and more
// than 0.9 from its middle.
bool OffEndsAndMiddle(const TSegment& s, double t)
{
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    // On a segment of length 20, a meeting at x = 10.8 is 0.8 from the middle and too near it, and
    // 11 is 1.0 away and counts. At 0.05 the distance is 9.95, beyond the limit of 9.9. A t
    // outside 0 to 1 gives more than half the length and fails the same way, so no separate range
    // check is needed.
    const double fromMiddle = std::fabs(t - 0.5) * length;
    return fromMiddle > 0.9 && fromMiddle < length / 2.0 - 0.1;
}

// The knots' rule: parallel always; else the meeting point off both segments' ends and middles.
bool KnotCrossing(const TSegment& a, const TSegment& b)
{
    double t = 0.0, u = 0.0;
    // The order matters: only when the lines meet are t and u filled in, and only then does the
    // right-hand side run. A segment of length 2 or less has no room between the two margins, so
    // it can cross only as a parallel.
    return !MeetAt(a, b, &t, &u) || (OffEndsAndMiddle(a, t) && OffEndsAndMiddle(b, u));
}

engVector P(double x, double y)
{
    return engVector(static_cast<float>(x), static_cast<float>(y));
}

bool BoardRule(const TSegment& a, const TSegment& b)
{
    const engVector a1 = P(a.x1, a.y1), a2 = P(a.x2, a.y2), b1 = P(b.x1, b.y1), b2 = P(b.x2, b.y2);
    // Puts the game's two functions together in the order of BoardCrossing: a common end first,
    // then the meeting, where a touching end counts.
    return !RopesShareAnEnd(a1, a2, b1, b2) && SegmentsIntersect(a1, a2, b1, b2);
}

bool KnotRule(const TSegment& a, const TSegment& b)
{
    return KnotRopesCross(P(a.x1, a.y1), P(a.x2, a.y2), P(b.x1, b.y1), P(b.x2, b.y2));
}
} // namespace

TEST(RopeRulesTest, EachRuleAsTheGeometrySaysOfEachKindOfMeeting)
{
    struct TCase
    {
        const char* what;
        TSegment a, b;
        bool board, knots;
    };
    // The rules part on touching ends, middles and parallels. In the third case the ropes touch at
    // (4, 0): the board counts it, while for the knots it is the end of the second rope. In the
    // 0.8, 1.0 and 0.05 cases the second rope is met 2.5 from its own middle, so the first rope
    // alone decides.
    const TCase cases[] = {
        {"crossing off the middles", {0, 0, 30, 30}, {0, 20, 30, 20}, true, true},
        {"a shared end", {0, 0, 10, 0}, {10, 0, 10, 10}, false, false},
        {"an end on the other rope", {0, 0, 10, 0}, {4, 0, 4, 10}, true, false},
        {"parallel, apart", {0, 0, 10, 0}, {0, 10, 10, 10}, false, true},
        {"collinear and overlapping", {0, 0, 10, 0}, {5, 0, 20, 0}, false, true},
        {"collinear and apart", {0, 0, 10, 0}, {30, 0, 40, 0}, false, true},
        {"through both midpoints", {0, 0, 10, 10}, {0, 10, 10, 0}, true, false},
        {"0.8 from one midpoint", {0, 0, 20, 0}, {10.8, -10, 10.8, 5}, true, false},
        {"1.0 from one midpoint", {0, 0, 20, 0}, {11, -10, 11, 5}, true, true},
        {"0.05 inside an end", {0, 0, 20, 0}, {0.05, -10, 0.05, 5}, true, false},
        {"missing each other", {0, 0, 10, 0}, {20, -5, 20, 5}, false, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The test's own geometry is held to the table first, then the game's rules. A failure in
        // the first pair points at the reference, one in the second at the game.
        EXPECT_EQ(BoardCrossing(c.a, c.b), c.board);
        EXPECT_EQ(KnotCrossing(c.a, c.b), c.knots);
        EXPECT_EQ(BoardRule(c.a, c.b), c.board);
        EXPECT_EQ(KnotRule(c.a, c.b), c.knots);
        // The knots' answer must not depend on which rope is named first.
        EXPECT_EQ(KnotRule(c.b, c.a), c.knots);
    }
}

TEST(RopeRulesTest, TheKnotsRuleAgreesWithTheGeometryOverEverySegmentOfAGrid)
{
    // Sixteen points 3 apart, from (0, 0) to (9, 9), give 240 directed segments with length, so
    // 240 x 240 = 57600 pairs are compared, each segment in both directions and also against
    // itself.
    std::vector<std::pair<double, double>> points;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            points.emplace_back(3.0 * x, 3.0 * y);
    int crossings = 0;
    for (const auto& [ax1, ay1] : points)
        for (const auto& [ax2, ay2] : points)
            for (const auto& [bx1, by1] : points)
                for (const auto& [bx2, by2] : points)
                {
                    const TSegment a{ax1, ay1, ax2, ay2}, b{bx1, by1, bx2, by2};
                    // A segment of no length has no direction; the reference would take it for
                    // parallel to everything.
                    if ((ax1 == ax2 && ay1 == ay2) || (bx1 == bx2 && by1 == by2))
                        continue;
                    const bool crossing = KnotRule(a, b);
                    crossings += crossing ? 1 : 0;
                    ASSERT_EQ(crossing, KnotCrossing(a, b)) << ax1 << "," << ay1 << "-" << ax2 << "," << ay2 << " / " << bx1
                                                            << "," << by1 << "-" << bx2 << "," << by2;
                }
    // Guards against a rule that answers false throughout.
    EXPECT_GT(crossings, 0);
}

namespace
{
// Knot `mutex` (id the same) at (x, y), tied to the knots `ties`.
std::string Knot(int mutex, float x, float y, const std::vector<int>& ties, const std::string& more = std::string())
{
    // The id and the mutex are the same number, so a tie names a knot by the number that ById
    // looks it up with. `more` carries what only some knots have, such as a parent or a list of
    // places.
    return Element(mutex, x, y, Tag("mutex", mutex) + IntList("vector_int", ties) + more);
}

// An empty list still writes the tag pair, which the game reports as 0 entries.
std::string Places(const std::vector<engVector>& points, const char* tag = "Points")
{
    std::string out = std::string("<") + tag + ">";
    for (const engVector& p : points)
        out += PointTag("param", p.x, p.y);
    return out + "</" + tag + ">";
}

std::string Holder(const std::vector<engVector>& points, float radius = 20.0f)
{
    // Mutex 1000 marks the element as the anchor holder; min_length carries the radius within
    // which a dropped knot is caught.
    return Element(50, 0.0f, 0.0f, Tag("mutex", 1000) + "<min_length>" + std::to_string(radius) + "</min_length>" + Places(points));
}

// With the corner at (0, 0) the drag area is 400 by 300, so a pointer at x = 405 is outside it
// although the anchor at (395, 150) is only 10 away.
const std::string kArea = "<gun_delta_pos x=\"0\" y=\"0\"/><arroy_pos x=\"400\" y=\"300\"/><sound_win>snd_win</sound_win>\n";

// Ropes 1-3 and 2-4 cross; anchors: one under knot 3, one beside it, two near (255, 150) and
// one at the drag area's right edge.
std::string Tangle(float fourX = 50.0f)
{
    // Rope 2-4 is named by both its knots, rope 1-3 by knot 1 alone. With knot 4 at x = 50 they
    // meet near (105, 95), about 7 from the middle of each; at x = 250 their lines meet far beyond
    // the ends and nothing crosses. The order of the anchors is part of the tests, as the first
    // free one in reach wins.
    return Description({Knot(1, 50.0f, 50.0f, {3}), Knot(2, 150.0f, 50.0f, {4}), Knot(3, 170.0f, 150.0f, {}),
                        Knot(4, fourX, 150.0f, {2}),
                        Holder({{170.0f, 150.0f}, {180.0f, 160.0f}, {250.0f, 150.0f}, {262.0f, 150.0f}, {395.0f, 150.0f}})},
                       kArea);
}
} // namespace

class KnotRopesTest : public StateGamesTest
{
protected:
    template <class Game>
    std::unique_ptr<Tiles<Game>> Open(const std::string& xml)
    {
        // Tests that press a knot right away open their game here, since presses in the first 500
        // ms are ignored.
        auto game = Started<Game>(xml);
        Frames(40); // past the delay
        return game;
    }
    // With `release` false the button is still down on return, and the test has to let it up
    // itself.
    template <class Game>
    void Drag(Game& game, int id, float x, float y, bool release = true)
    {
        rope_drag::Drag(driver(), game, id, x, y, release);
    }
};

TEST_F(KnotRopesTest, ADroppedKnotTakesTheFirstFreeAnchorInReachWhileInsideTheDragArea)
{
    struct TCase
    {
        const char* what;
        float x, y;
        engVector ends;
    };
    // Distances against the radius of 20: (258, 150) is 8 from the first anchor and 4 from the
    // second, and the first is taken. (172, 152) is 2.8 from the anchor under knot 3 and 11.3 from
    // the next. (230, 150) is exactly 20 from its anchor, which is already out of reach. A knot
    // that finds no anchor goes back to (50, 150).
    const TCase cases[] = {
        {"two anchors in reach: the first listed, not the nearer", 258.0f, 150.0f, {250.0f, 150.0f}},
        {"an anchor a knot stands on is passed over", 172.0f, 152.0f, {180.0f, 160.0f}},
        {"right on a free anchor", 250.0f, 150.0f, {250.0f, 150.0f}},
        {"an anchor exactly at the radius", 230.0f, 150.0f, {50.0f, 150.0f}},
        {"none in reach", 330.0f, 250.0f, {50.0f, 150.0f}},
        {"the pointer out of the drag area over a free anchor", 405.0f, 150.0f, {50.0f, 150.0f}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new game for each case, so every drop starts from the same tangle with knot 4 at its
        // first place.
        auto game = Open<CGameConnectRope_2>(Tangle());
        Drag(*game, 4, c.x, c.y);
        EXPECT_EQ(ById(*game, 4).position, c.ends);
        EXPECT_FALSE(game->m_Carry.IsCarrying());
        EXPECT_EQ(ById(*game, 4).currentState, 1);
    }
}

TEST_F(KnotRopesTest, AKnotLeavingTheDragAreaDropsThereWithTheButtonStillDown)
{
    auto game = Open<CGameConnectRope_2>(Tangle());
    Drag(*game, 4, 405.0f, 150.0f, false);
    // The drag has ended although the button was not released: crossing the area's edge counts as
    // the drop, and the knot returns to where it was picked up.
    EXPECT_EQ(game->m_Phase, CGameConnectRope_2::kWaiting);
    EXPECT_EQ(ById(*game, 4).position, engVector(50.0f, 150.0f));
    driver().ButtonUp();
    driver().Frame();
}

TEST_F(KnotRopesTest, ADropThatLeavesNoCrossingWinsOnTheNextFrame)
{
    auto game = Open<CGameConnectRope_2>(Tangle());
    ASSERT_FALSE(game->IsUntangled());
    // No anchor is near (330, 250), so the knot goes back, the ropes still cross and the game
    // waits for the next press.
    Drag(*game, 4, 330.0f, 250.0f);
    EXPECT_EQ(game->m_Phase, CGameConnectRope_2::kWaiting);
    Drag(*game, 4, 250.0f, 150.0f);
    // The drop itself only changes the phase; IsWon follows one frame later, so a test has to run
    // that frame before it asks.
    EXPECT_EQ(game->m_Phase, CGameConnectRope_2::kDone);
    EXPECT_FALSE(game->IsWon());
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    // Won, a press takes no knot.
    Drag(*game, 4, 262.0f, 150.0f);
    EXPECT_EQ(ById(*game, 4).position, engVector(250.0f, 150.0f));
}

TEST_F(KnotRopesTest, OnlyADropTestsTheLayout)
{
    // Loaded untangled: not solved until a knot is dropped, even back where it was.
    auto game = Open<CGameConnectRope_2>(Tangle(250.0f));
    ASSERT_TRUE(game->IsUntangled());
    // The layout is already untangled, so any test of it outside a drop would show up as a win in
    // these frames.
    Frames(20);
    EXPECT_FALSE(game->IsWon());
    // The drop fails and knot 1 returns to (50, 50), yet the layout is tested: a failed drop
    // counts as a drop.
    Drag(*game, 1, 330.0f, 250.0f);
    EXPECT_EQ(ById(*game, 1).position, engVector(50.0f, 50.0f));
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KnotRopesTest, ParallelRopesNeverUntangle)
{
    const std::string xml = Description(
        {Knot(1, 50.0f, 50.0f, {2}), Knot(2, 150.0f, 50.0f, {}), Knot(3, 50.0f, 150.0f, {4}), Knot(4, 150.0f, 150.0f, {}),
         Holder({{250.0f, 150.0f}})},
        kArea);
    auto game = Open<CGameConnectRope_2>(xml);
    // Rope 3-4 only grows along y = 150 and stays parallel to rope 1-2 at y = 50, which the knots'
    // rule counts as a crossing at any distance.
    Drag(*game, 4, 250.0f, 150.0f);
    // Shows that the knot did land, so the missing win below comes from the crossing rule and not
    // from a failed drop.
    ASSERT_EQ(ById(*game, 4).position, engVector(250.0f, 150.0f));
    Frames(2);
    EXPECT_FALSE(game->IsWon());
    EXPECT_FALSE(game->IsUntangled());
}

TEST_F(KnotRopesTest, ASaveWhileAKnotIsCarriedRecordsItsPickUpPlace)
{
    auto game = Open<CGameConnectRope_2>(Tangle());
    Drag(*game, 4, 300.0f, 250.0f, false);
    ASSERT_TRUE(game->m_Carry.IsCarrying());
    // Saving has a side effect: it ends the carry and puts the knot back, so the text holds (50,
    // 150) and no trace of the pointer's x of 300.
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<eng_vector x=\"50\" y=\"150\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("x=\"300\""), std::string::npos) << saved;
    EXPECT_FALSE(game->m_Carry.IsCarrying());
    bool read = false;
    auto restored = Restored<CGameConnectRope_2>(saved, &read);
    EXPECT_TRUE(read);
    // Saving the restored game gives the same text again, so nothing in it is lost on the way
    // through.
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    // A shorter list moves the first elements only.
    auto moved = Restored<CGameConnectRope_2>(
        "<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"70\" y=\"80\"/></eng_vec_array></Serialize>", &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(ById(*moved, 1).position, engVector(70.0f, 80.0f));
    EXPECT_EQ(ById(*moved, 2).position, engVector(150.0f, 50.0f));
    driver().ButtonUp();
    driver().Frame();
}

TEST_F(KnotRopesTest, AResetPutsTheKnotsBackAsLoadedAndTheWonGameUnsolved)
{
    // Knot 5 hangs below knot 4, the knot the win moves.
    const std::string xml = Description({Knot(1, 50.0f, 50.0f, {3}), Knot(2, 150.0f, 50.0f, {4}), Knot(3, 170.0f, 150.0f, {}),
                                         Knot(4, 50.0f, 150.0f, {2}), Knot(5, 0.0f, 100.0f, {}, Tag("parent", 4)),
                                         Holder({{170.0f, 150.0f}, {250.0f, 150.0f}})},
                                        kArea);
    // Left unplayed, as the reference for the states and the saved text a Reset has to bring back.
    auto fresh = Open<CGameConnectRope_2>(xml);
    const std::string loaded = Saved(fresh->Serialize());
    auto game = Open<CGameConnectRope_2>(xml);
    Drag(*game, 4, 250.0f, 150.0f);
    Frames(1);
    ASSERT_TRUE(game->IsWon());
    // The position of knot 5 is an offset from its parent: (250, 150) + (0, 100) = (250, 250).
    // With knot 4 back at (50, 150) it comes to (50, 250).
    ASSERT_EQ(CGameConnectRope_2::PlaceOf(ById(*game, 5)), engVector(250.0f, 250.0f));
    game->Reset();
    // Here Reset clears the win, unlike the Reset of CGameConnectRope, which keeps it.
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->m_Phase, CGameConnectRope_2::kWaiting);
    EXPECT_EQ(CGameConnectRope_2::PlaceOf(ById(*game, 5)), engVector(50.0f, 250.0f)) << "the child follows its parent back";
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(ById(*game, id).currentState, ById(*fresh, id).currentState) << id;
    EXPECT_EQ(Saved(game->Serialize()), loaded);
    // Played again from there.
    Drag(*game, 4, 250.0f, 150.0f);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KnotRopesTest, APressAt500MsIsIgnoredAndOnePastItTaken)
{
    // The limit is exclusive: at exactly 500 ms the press is still ignored.
    for (const auto& [waited, taken] : {std::pair{0.5f, false}, std::pair{0.501f, true}})
    {
        SCOPED_TRACE(waited);
        // Built by hand because Open would run its 40 frames first, and the wait could no longer
        // be set to the millisecond.
        auto game = std::make_unique<Tiles<CGameConnectRope_2>>();
        game->tile = tile.get();
        game = Enter(std::move(game), "game.xml", Tangle());
        driver().Frame(waited);
        driver().MoveMouse(static_cast<int>(kField.x + 50.0f), static_cast<int>(kField.y + 50.0f));
        driver().ButtonDown();
        // A frame of zero length handles the press without moving the clock, so the game sees
        // exactly the time waited above.
        driver().Frame(0.0f);
        EXPECT_EQ(game->m_Phase == CGameConnectRope_2::kDragging, taken);
        driver().ButtonUp();
        driver().Frame(0.0f);
    }
}

TEST_F(KnotRopesTest, DescriptionsThatCannotBePlayedAreLoggedAndKnotsGoBack)
{
    // A valid pair of tied knots; each case below spoils one thing around it or replaces one of
    // the two.
    const std::vector<std::string> two = {Knot(1, 50.0f, 50.0f, {2}), Knot(2, 150.0f, 50.0f, {})};
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"no anchor holder", Description(two, kArea), "the description has no anchor holder (mutex 1000)"},
        {"an anchor holder without points", Description({two[0], two[1], Holder({})}, kArea), "Points has 0 entries, fewer than 1"},
        {"a radius of 0", Description({two[0], two[1], Holder({{400.0f, 400.0f}}, 0.0f)}, kArea), "min_length is 0, not above 0"},
        {"a tie naming no knot", Description({Knot(1, 50.0f, 50.0f, {7}), two[1], Holder({{400.0f, 400.0f}})}, kArea),
         "knot 1 is tied to mutex 7, which names no knot"},
        {"an empty drag area", Description({two[0], two[1], Holder({{400.0f, 400.0f}})}, "<arroy_pos x=\"0\" y=\"300\"/>"),
         "arroy_pos x is 0, not above 0"},
        {"one knot", Description({Knot(1, 50.0f, 50.0f, {}), Holder({{400.0f, 400.0f}})}, kArea), "has 1 knot"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open<CGameConnectRope_2>(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("CGameConnectRope_2 game_n=9: "), std::string::npos);
        // The point is far from every anchor used in the cases. Whether the game refuses the press
        // or the drop finds nothing, knot 1 has to end at (50, 50).
        Drag(*game, 1, 210.0f, 210.0f);
        EXPECT_EQ(ById(*game, 1).position, engVector(50.0f, 50.0f));
        EXPECT_FALSE(game->m_Carry.IsCarrying());
    }
}

namespace
{
// Knot 1 belongs at (250, 250); knots 3 and 4 cross rope 1-2 there but stand on their places.
std::string Placed(const std::string& twoPlaces = Places({{300.0f, 50.0f}}))
{
    // Knots 2, 3 and 4 start on their own places, so moving knot 1 alone solves the game. Rope 1-2
    // then runs from (250, 250) to (300, 50) and cuts rope 3-4 near (265, 188), away from both
    // middles.
    return Description({Knot(1, 50.0f, 50.0f, {2}, Places({{250.0f, 250.0f}})), Knot(2, 300.0f, 50.0f, {}, twoPlaces),
                        Knot(3, 50.0f, 150.0f, {4}, Places({{50.0f, 150.0f}})), Knot(4, 330.0f, 200.0f, {}, Places({{330.0f, 200.0f}})),
                        Holder({{50.0f, 150.0f}, {60.0f, 160.0f}, {250.0f, 250.0f}, {100.0f, 300.0f}})});
}
} // namespace

TEST_F(KnotRopesTest, EveryKnotOnOneOfItsOwnPlacesWinsWhateverCrosses)
{
    struct TCase
    {
        const char* what;
        int knot;
        float x, y;
        engVector ends;
        bool won;
    };
    // An anchor catches a knot whether or not it is one of that knot's places, so landing and
    // winning are separate. In the fourth case knot 3 holds (50, 150), so knot 2 goes to (60, 160)
    // and leaves its own place.
    const TCase cases[] = {
        {"onto its own place", 1, 252.0f, 248.0f, {250.0f, 250.0f}, true},
        {"exactly onto its own place", 1, 250.0f, 250.0f, {250.0f, 250.0f}, true},
        {"onto an anchor not its own", 1, 100.0f, 300.0f, {100.0f, 300.0f}, false},
        {"onto a taken anchor: the next one", 2, 52.0f, 152.0f, {60.0f, 160.0f}, false},
        {"near no anchor", 1, 400.0f, 300.0f, {50.0f, 50.0f}, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open<CGameConnectRope_3>(Placed());
        Drag(*game, c.knot, c.x, c.y);
        EXPECT_EQ(ById(*game, c.knot).position, c.ends);
        Frames(1);
        EXPECT_EQ(game->IsWon(), c.won);
        if (c.won)
        {
            // The crossing is still there, so the win came from the places and not from the rule
            // of CGameConnectRope_2.
            EXPECT_FALSE(game->IsUntangled());
        }
    }
}

TEST_F(KnotRopesTest, AKnotFollowsThePointerAnywhereUntilTheButtonComesUp)
{
    auto game = Open<CGameConnectRope_3>(Placed());
    // Leaving the field does not end the carry here, as it does in CGameConnectRope_2; the knot
    // stays at the pointer while the button is down.
    Drag(*game, 1, 600.0f, 450.0f, false);
    EXPECT_TRUE(game->m_Carry.IsCarrying());
    EXPECT_EQ(ById(*game, 1).position, engVector(600.0f, 450.0f));
    // (251, 251) is 1.4 from the anchor at (250, 250), so the release there catches the knot and
    // completes the layout.
    driver().MoveMouse(static_cast<int>(kField.x + 251.0f), static_cast<int>(kField.y + 251.0f));
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    Frames(1);
    EXPECT_EQ(ById(*game, 1).position, engVector(250.0f, 250.0f));
    EXPECT_TRUE(game->IsWon());
}

TEST_F(KnotRopesTest, AKnotWithoutPlacesIsLoggedAndKeepsTheGameUnsolved)
{
    // The empty string leaves knot 2 without a list of places. The game still opens and knots can
    // be dragged.
    auto game = Open<CGameConnectRope_3>(Placed(""));
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGameConnectRope_3 game_n=9: knot 2 Points has 0 entries"), std::string::npos) << log;
    Drag(*game, 1, 250.0f, 250.0f);
    Frames(1);
    // Knot 1 reaches its place and knots 3 and 4 stand on theirs, so only knot 2, which has no
    // place to be on, holds back the win.
    EXPECT_EQ(ById(*game, 1).position, engVector(250.0f, 250.0f));
    EXPECT_FALSE(game->IsWon());
}

} // namespace knot_ropes_test

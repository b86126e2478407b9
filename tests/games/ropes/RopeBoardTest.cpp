// The rope board: the crossing test against an exhaustive exact check over a small grid, the
// ropes a board draws (a tie listed by one peg or both, shared pegs, ends on a rope, parallel
// ropes), a peg dragged to a layout without crossings and the win after the second, a Reset of
// the won board, a peg dragged out of the play area, the anchors (the radius, a taken anchor), a
// save while a peg is held, the ropes' pictures, the movie behind the board, and the start delay
// of more than 500 ms.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/ropes/CConnectRope_4.h"
#include "games/mini/ropes/RopeCrossings.h"

#include "RopeDrag.h"

#include "engine/TEngineTexture.h"
#include "gui/CLayeredMovie.h"
#include "support/MovieDeclarations.h"

#include <cstdint>
#include <random>

namespace rope_board_test {

using namespace state_games_fixture;

namespace
{
// The sign of the turn from a to b to c in exact integers.
int Turn(const engVector& a, const engVector& b, const engVector& c)
{
    // The casts drop any fraction, so the result is exact only for whole-number ends, which the
    // grids here use. For a (0, 0), b (4, 4), c (0, 4) v is 4 * 4 - 4 * 0 = 16, a turn of 1.
    const int64_t v = static_cast<int64_t>(b.x - a.x) * static_cast<int64_t>(c.y - a.y) -
                      static_cast<int64_t>(b.y - a.y) * static_cast<int64_t>(c.x - a.x);
    // Gives 1, 0 or -1. Zero means c lies on the line through a and b, which MeetExactly counts as
    // touching.
    return (v > 0) - (v < 0);
}

// Two segments of integer ends meet (ends included), not counting parallel ones.
bool MeetExactly(const engVector& a1, const engVector& a2, const engVector& b1, const engVector& b2)
{
    // The cross product of the two directions. It is also 0 when a segment has no length, so two
    // tied pegs on one spot meet nothing.
    const int64_t cross = static_cast<int64_t>(a2.x - a1.x) * static_cast<int64_t>(b2.y - b1.y) -
                          static_cast<int64_t>(a2.y - a1.y) * static_cast<int64_t>(b2.x - b1.x);
    if (cross == 0)
        return false;
    // A product of 0 or less means the two ends lie on different sides of the other line, or one
    // lies on it. Both halves are needed: (0, 0)-(1, 0) and (3, -1)-(3, 1) pass the first with -1
    // * 1, but fail the second, since both ends of the first segment lie on one side of x = 3.
    return Turn(a1, a2, b1) * Turn(a1, a2, b2) <= 0 && Turn(b1, b2, a1) * Turn(b1, b2, a2) <= 0;
}

// Peg `mutex` at (x, y) tied to the pegs `ties`.
std::string Peg(int mutex, float x, float y, const std::vector<int>& ties, const std::string& more = std::string())
{
    // One number serves as the element's id and its mutex, so a test can look a peg up by the
    // number that ties use.
    return Element(mutex, x, y, Tag("mutex", mutex) + IntList("vector_int", ties) + more);
}

std::string Head(bool stays)
{
    // With "1" a peg stays where it is dropped; with "0" the board wants anchors, and a peg that
    // finds none goes back.
    return "<gun_delta_pos x=\"0\" y=\"0\"/><arroy_pos x=\"400\" y=\"300\"/><type_no_demo>" + std::string(stays ? "1" : "0") +
           "</type_no_demo><border_spt>tile</border_spt><dynamic_border_spt>tile</dynamic_border_spt>\n";
}

// Ropes 1-3 and 2-4 cross as the diagonals of a square.
std::string Board(bool stays = true, const std::string& extra = std::string())
{
    // Peg 1 alone lists the rope 1-3, while 2-4 is listed from both ends. These three listings
    // must fold into two ropes, which cross at (100, 100).
    std::vector<std::string> elements = {Peg(1, 50.0f, 50.0f, {3}), Peg(2, 150.0f, 50.0f, {4}), Peg(3, 150.0f, 150.0f, {}),
                                         Peg(4, 50.0f, 150.0f, {2})};
    // The anchor tests pass their holder here; without one the board has just its four pegs.
    if (!extra.empty())
        elements.push_back(extra);
    return Description(elements, Head(stays));
}
} // namespace

TEST(RopeCrossingsTest, SegmentsMeetAsAnExactCheckSaysOverEverySegmentOfAGrid)
{
    // 16 points give 240 directed segments, so 57,600 ordered pairs are compared, including
    // reversed ends, shared ends and collinear overlaps.
    std::vector<engVector> points;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    int meetings = 0;
    for (const engVector& a1 : points)
        for (const engVector& a2 : points)
            for (const engVector& b1 : points)
                for (const engVector& b2 : points)
                {
                    // Segments without length are left out, so this test says nothing about how
                    // SegmentsIntersect treats them.
                    if (a1 == a2 || b1 == b2)
                        continue;
                    const bool meet = SegmentsIntersect(a1, a2, b1, b2);
                    meetings += meet ? 1 : 0;
                    // An assert rather than an expectation, so the first disagreement ends the run
                    // instead of thousands being printed.
                    ASSERT_EQ(meet, MeetExactly(a1, a2, b1, b2))
                        << a1.x << "," << a1.y << "-" << a2.x << "," << a2.y << " / " << b1.x << "," << b1.y << "-" << b2.x << ","
                        << b2.y;
                }
    // Guards against both checks agreeing merely because they answer false everywhere.
    EXPECT_GT(meetings, 0);
    engVector at;
    ASSERT_TRUE(SegmentsIntersect({0.0f, 0.0f}, {4.0f, 4.0f}, {0.0f, 4.0f}, {4.0f, 0.0f}, &at));
    EXPECT_EQ(at, engVector(2.0f, 2.0f));
}

TEST(RopeCrossingsTest, LayoutsCrossNowhereAsEveryPairOfTiesSays)
{
    // The fixed seed repeats the same layouts from run to run. The standard does not fix the
    // distribution's algorithm, so another standard library may draw different ones.
    std::mt19937 random(20261219u);
    // Five pegs on 49 places make coinciding pegs, collinear ropes and ends lying on another rope
    // frequent.
    std::uniform_int_distribution<int> coordinate(0, 6);
    for (int layout = 0; layout < 400; ++layout)
    {
        std::vector<engVector> pegs;
        for (int i = 0; i < 5; ++i)
            pegs.emplace_back(static_cast<float>(coordinate(random)), static_cast<float>(coordinate(random)));
        // j starts past i, so a pair of pegs is tied at most once. Ten pairs at about one chance
        // in three give roughly three ropes a layout.
        std::vector<TRopeTie> ties;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                if (random() % 3 == 0)
                    ties.push_back({pegs[static_cast<size_t>(i)], pegs[static_cast<size_t>(j)]});
        bool crossed = false;
        // A tie is also compared with itself, which is harmless because it shares its own ends.
        for (const TRopeTie& a : ties)
            for (const TRopeTie& b : ties)
            {
                // Ends are compared by place, not by peg, so ropes of two different pegs on one
                // spot count as joined there and not as crossing.
                const bool common = a.start == b.start || a.start == b.end || a.end == b.start || a.end == b.end;
                crossed = crossed || (!common && MeetExactly(a.start, a.end, b.start, b.end));
            }
        ASSERT_EQ(TiesCrossNowhere(ties), !crossed) << "layout " << layout;
    }
}

TEST(RopeCrossingsTest, TheRopesABoardDraws)
{
    // a to d are the corners of a square of side 10; mid lies halfway along a-b, and far lies
    // beyond b on the same line.
    const engVector a(0.0f, 0.0f), b(10.0f, 0.0f), c(10.0f, 10.0f), d(0.0f, 10.0f), mid(5.0f, 0.0f), far(20.0f, 0.0f);
    struct TCase
    {
        const char* what;
        std::vector<TRopeSegment> listed;
        std::vector<TRopeSegment> drawn;
    };
    // The later listing of a tie survives, with its own direction and its own place in the order.
    // In the last case c-a replaces a-c, so b-d comes first in the result.
    const TCase cases[] = {
        {"a tie listed by both pegs: once, as the later", {{a, b}, {b, a}}, {{b, a, false}}},
        {"a tie listed by one peg", {{a, b}}, {{a, b, false}}},
        {"crossing diagonals", {{a, c}, {b, d}}, {{a, c, true}, {b, d, true}}},
        {"ropes meeting at a shared peg", {{a, b}, {b, c}}, {{a, b, false}, {b, c, false}}},
        {"an end on another rope", {{a, b}, {mid, c}}, {{a, b, true}, {mid, c, true}}},
        {"parallel ropes", {{a, b}, {d, c}}, {{a, b, false}, {d, c, false}}},
        {"collinear overlapping ropes", {{a, b}, {mid, far}}, {{a, b, false}, {mid, far, false}}},
        {"a crossing tie listed twice", {{a, c}, {b, d}, {c, a}}, {{b, d, true}, {c, a, true}}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // MarkAndFoldRopes works in place, so it gets a copy of the const case.
        std::vector<TRopeSegment> ropes = c.listed;
        MarkAndFoldRopes(ropes);
        // Must hold before the loop, which indexes the expected ropes by the result's size.
        ASSERT_EQ(ropes.size(), c.drawn.size());
        for (size_t i = 0; i < ropes.size(); ++i)
        {
            EXPECT_EQ(ropes[i].start, c.drawn[i].start) << i;
            EXPECT_EQ(ropes[i].end, c.drawn[i].end) << i;
            EXPECT_EQ(ropes[i].crossing, c.drawn[i].crossing) << i;
        }
    }
}

class RopeBoardTest : public StateGamesTest
{
protected:
    std::unique_ptr<Tiles<CConnectRope_4>> Open(const std::string& xml)
    {
        auto game = Started<CConnectRope_4>(xml);
        // Too few frames here would make the board ignore the press of a following Drag, and tests
        // would fail for the wrong reason.
        Frames(40); // past the delay
        return game;
    }
    // The peg pressed, carried to (x, y) of the field in steps and let go there.
    void Drag(CConnectRope_4& game, int id, float x, float y, bool release = true)
    {
        // With release false the button is still down on return, and the test has to let it go
        // itself.
        rope_drag::Drag(driver(), game, id, x, y, release);
    }
};

TEST_F(RopeBoardTest, APegDraggedOutOfEveryCrossingWinsAfterASecond)
{
    auto game = Open(Board());
    ASSERT_EQ(game->m_Ropes.size(), 2u);
    EXPECT_TRUE(game->m_Ropes[0].crossing);
    EXPECT_FALSE(game->HasNoCrossings());
    // Peg 1 a little aside: still crossing.
    Drag(*game, 1, 40.0f, 60.0f);
    // Rope 2-4 lies on x + y = 200. Peg 1 now has the sum 100 and peg 3 has 300, so they are still
    // on opposite sides. The peg keeps its new place although the ropes cross.
    EXPECT_EQ(ById(*game, 1).position, engVector(40.0f, 60.0f));
    EXPECT_EQ(game->m_Phase, CConnectRope_4::kIdle);
    // Peg 4 beside peg 2's line: no crossing left.
    Drag(*game, 1, 50.0f, 50.0f);
    // Rope 2-4 now runs from (150, 50) to (250, 150), parallel to 1-3, so the two cannot meet.
    Drag(*game, 4, 250.0f, 150.0f);
    EXPECT_FALSE(game->m_Ropes[0].crossing);
    EXPECT_EQ(game->m_Phase, CConnectRope_4::kWon);
    // The phase turns to kWon at the drop, but IsWon follows later, here somewhere between 60 and
    // 70 further frames.
    Frames(60);
    EXPECT_FALSE(game->IsWon());
    Frames(10);
    EXPECT_TRUE(game->IsWon());
    // Won, a press takes no peg.
    Drag(*game, 4, 300.0f, 200.0f);
    EXPECT_EQ(ById(*game, 4).position, engVector(250.0f, 150.0f));
}

TEST_F(RopeBoardTest, AResetPutsThePegsBackAsLoadedAndTheWonBoardUnsolved)
{
    // A second board that is never played supplies the saved text and the peg states to compare
    // with.
    auto fresh = Open(Board());
    const std::string loaded = Saved(fresh->Serialize());
    auto game = Open(Board());
    Drag(*game, 4, 250.0f, 150.0f);
    Frames(70);
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->m_Phase, CConnectRope_4::kIdle);
    EXPECT_EQ(ById(*game, 4).position, engVector(50.0f, 150.0f));
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(ById(*game, id).currentState, ById(*fresh, id).currentState) << id;
    ASSERT_EQ(game->m_Ropes.size(), 2u);
    EXPECT_TRUE(game->m_Ropes[0].crossing) << "the ropes as loaded";
    // Comparing the whole text also catches saved values that the checks above do not name.
    EXPECT_EQ(Saved(game->Serialize()), loaded);
}

TEST_F(RopeBoardTest, APegLeavingThePlayAreaDropsAtOnceAndGoesBack)
{
    auto game = Open(Board());
    // y 330 is past the 300 that Head gives in arroy_pos, while x 350 is within its 400. The
    // button stays down, so the drop cannot come from a release.
    Drag(*game, 3, 350.0f, 330.0f, false);
    EXPECT_EQ(game->m_Phase, CConnectRope_4::kIdle);
    EXPECT_EQ(ById(*game, 3).position, engVector(150.0f, 150.0f));
    EXPECT_EQ(ById(*game, 3).currentState, 1);
    driver().ButtonUp();
    driver().Frame();
}

TEST_F(RopeBoardTest, ADroppedPegTakesTheFirstFreeAnchorWithinItsRadius)
{
    // min_length is the radius, 20. The first anchor lies under peg 2 and is therefore taken; the
    // other two are free.
    const std::string holder = Element(50, 0.0f, 0.0f,
                                       Tag("mutex", 1000) + "<min_length>20</min_length><Points>" +
                                           PointTag("param", 150.0f, 50.0f) + PointTag("param", 260.0f, 150.0f) +
                                           PointTag("param", 240.0f, 160.0f) + "</Points>");
    struct TCase
    {
        const char* what;
        float x, y;
        engVector ends;
    };
    // Peg 4 starts at (50, 150) and returns there when no anchor fits. (255, 152) is about 5 from
    // the second anchor and 17 from the third, and the earlier one wins. (240, 160) is about 22
    // from the second, so the third takes it. (280, 150) is exactly 20 from the second, which is
    // already too far.
    const TCase cases[] = {
        {"near an anchor", 255.0f, 152.0f, {260.0f, 150.0f}},
        {"right on a free anchor", 240.0f, 160.0f, {240.0f, 160.0f}},
        {"an anchor exactly at the radius", 280.0f, 150.0f, {50.0f, 150.0f}},
        {"an anchor a peg holds is passed over", 150.0f, 60.0f, {50.0f, 150.0f}},
        {"near none", 350.0f, 250.0f, {50.0f, 150.0f}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh board for each case, since a successful drop moves peg 4 and would change the
        // next case's start.
        auto game = Open(Board(false, holder));
        Drag(*game, 4, c.x, c.y);
        EXPECT_EQ(ById(*game, 4).position, c.ends);
    }
}

TEST_F(RopeBoardTest, ASaveWhileAPegIsHeldRecordsItsPickUpPlace)
{
    auto game = Open(Board());
    Drag(*game, 3, 300.0f, 250.0f, false);
    // (300, 250) is inside the play area, so the peg is still in hand; otherwise the save would
    // not test a held peg.
    ASSERT_EQ(game->m_Phase, CConnectRope_4::kHolding);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("x=\"150\" y=\"150\""), std::string::npos) << saved;
    // The place under the mouse must not leak into the text.
    EXPECT_EQ(saved.find("x=\"300\""), std::string::npos) << saved;
    bool read = false;
    auto restored = Restored<CConnectRope_4>(saved, &read);
    EXPECT_TRUE(read);
    // Saving the restored board again must give the same text, so nothing is lost or shifted on
    // the way.
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    EXPECT_EQ(restored->m_Ropes.size(), 2u);
    // A restored layout without crossings waits for a drop.
    auto untangled = Restored<CConnectRope_4>("<Serialize><eng_vec_array size=\"4\"><eng_vector x=\"50\" y=\"50\"/>"
                                              "<eng_vector x=\"150\" y=\"50\"/><eng_vector x=\"150\" y=\"150\"/>"
                                              "<eng_vector x=\"250\" y=\"150\"/></eng_vec_array></Serialize>",
                                              &read);
    // The vectors are pegs 1 to 4 in order, with peg 4 at (250, 150), the layout that wins when it
    // is reached by a drop.
    EXPECT_TRUE(read);
    EXPECT_TRUE(untangled->HasNoCrossings());
    EXPECT_FALSE(untangled->m_Ropes[0].crossing);
    EXPECT_EQ(untangled->m_Phase, CConnectRope_4::kIdle);
    driver().ButtonUp();
    driver().Frame();
}

TEST_F(RopeBoardTest, APressAt500MsIsIgnoredAndOnePastItTaken)
{
    // The limit is exclusive: 0.5 s is still too early and 0.501 s is enough.
    for (const auto& [waited, taken] : {std::pair{0.5f, false}, std::pair{0.501f, true}})
    {
        SCOPED_TRACE(waited);
        // Built by hand because Open would run 40 frames and pass the delay.
        auto game = std::make_unique<Tiles<CConnectRope_4>>();
        game->tile = tile.get();
        game = Enter(std::move(game), "game.xml", Board());
        driver().Frame(waited);
        driver().MoveMouse(static_cast<int>(kField.x + 50.0f), static_cast<int>(kField.y + 50.0f));
        driver().ButtonDown();
        // A frame of no length handles the press without adding to the wait; any added time would
        // push the 0.5 s case over the limit.
        driver().Frame(0.0f);
        EXPECT_EQ(game->m_Phase == CConnectRope_4::kHolding, taken);
        driver().ButtonUp();
        driver().Frame(0.0f);
    }
}

} // namespace rope_board_test

namespace rope_board_test {

TEST_F(RopeBoardTest, DescriptionsThatCannotBePlayedAreLoggedAndPegsGoBack)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    // The first two boards ask for anchors and get no usable ones; the third has a single peg and
    // so nothing to tie.
    const TCase cases[] = {
        {"anchors asked for and none there", Board(false), "the description has no anchor holder (mutex 1000)"},
        {"an anchor holder without points", Board(false, Element(50, 0.0f, 0.0f, Tag("mutex", 1000))),
         "Points has 0 entries, fewer than 1"},
        {"one peg", Description({Peg(1, 50.0f, 50.0f, {})}, Head(false)), "has 1 peg"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("CConnectRope_4 game_n=9: "), std::string::npos);
        // The peg can be dragged without harm on such a board, but it must end at its loaded
        // place.
        Drag(*game, 1, 200.0f, 200.0f);
        EXPECT_EQ(ById(*game, 1).position, engVector(50.0f, 50.0f));
    }
}

} // namespace rope_board_test

namespace rope_board_test {

namespace
{
// The pegs are tiles; the ropes two pictures of their own.
template <class Base>
class RopeLooks : public Base
{
public:
    // Any other name gives null, as does "cross" once the test clears that pointer.
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "rope" ? plain : name == "cross" ? crossing : name == "tile" ? tile : nullptr;
    }
    // The three pointers are borrowed; whoever sets them must keep the pictures alive as long as
    // the board draws.
    CSprite* tile = nullptr;
    CSprite* plain = nullptr;
    CSprite* crossing = nullptr;
};
} // namespace

TEST_F(RopeBoardTest, RopesAreDrawnRepeatedWithTheCrossingPictureWhileTheyCross)
{
    // Declared before the game, so both pictures are destroyed after it.
    framework_fixture::PaintedSprite plain{16, 0, 4, 16, 12};
    framework_fixture::PaintedSprite crossing{16, 0, 4, 16, 12};
    std::string xml = Board();
    // 16 and 24 are the lengths of the searched texts, tag and "tile" together. The leading "<"
    // keeps the first search from matching inside dynamic_border_spt.
    xml.replace(xml.find("<border_spt>tile"), 16, "<border_spt>rope");
    xml.replace(xml.find("<dynamic_border_spt>tile"), 24, "<dynamic_border_spt>cross");
    auto game = std::make_unique<RopeLooks<CConnectRope_4>>();
    game->tile = tile.get();
    game->plain = plain.sprite.get();
    game->crossing = crossing.sprite.get();
    game = Enter(std::move(game), "game.xml", xml, {.frames = 40});
    // The pictures of the ropes one frame draws (the quads drawn repeated; the device takes a
    // run of quads of one picture in one draw).
    const auto ropeTextures = [&] {
        Engine_Impl& e = driver().Engine();
        EXPECT_TRUE(e.Gfx_BeginScene(nullptr));
        // Forgets the draws of earlier frames, so the list holds this Render alone.
        engine.device.ClearDraws();
        game->Render();
        e.Gfx_CloseScene();
        // One entry for each quad, not for each draw: two ropes of one picture may arrive as a
        // single draw with a count of 2.
        std::vector<GfxTexture*> textures;
        for (const GfxDrawRecord& draw : engine.device.Draws())
            if (draw.blendMode & kGfxBlendRepeat)
                textures.insert(textures.end(), static_cast<size_t>(draw.count), draw.texture);
        return textures;
    };
    GfxTexture* const crossed = crossing.texture->deviceTexture;
    GfxTexture* const straight = plain.texture->deviceTexture;
    // If both pictures shared a texture, the comparisons below could not tell crossing ropes from
    // straight ones.
    ASSERT_NE(crossed, straight);
    EXPECT_EQ(ropeTextures(), (std::vector<GfxTexture*>{crossed, crossed}));
    Drag(*game, 4, 250.0f, 150.0f);
    EXPECT_EQ(ropeTextures(), (std::vector<GfxTexture*>{straight, straight}));
    // Without its crossing picture the board draws no rope.
    game->crossing = nullptr;
    // The ropes no longer cross at this point, yet none is drawn, so the plain picture alone is
    // not enough. The board also has to look the picture up after loading for this change to show.
    EXPECT_TRUE(ropeTextures().empty());
}

} // namespace rope_board_test

namespace rope_board_test {

TEST_F(RopeBoardTest, TheMovieItNamesPlaysBehindTheBoardOnceInputIsOpen)
{
    // The movie has to be declared before the board loads, because the board finds it by name
    // then.
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"rope_glow"}));
    const std::vector<std::string> pegs = {Peg(1, 50.0f, 50.0f, {2}), Peg(2, 150.0f, 50.0f, {})};
    const std::string movie = "<steam_def_anim>rope_glow</steam_def_anim>" + PointTag("steam_position", 30.0f, 40.0f);
    auto game = Started<CConnectRope_4>(Description(pegs, Head(true) + movie));
    ASSERT_NE(game->m_Movie, nullptr);
    EXPECT_EQ(game->m_Movie->position, engVector(30.0f, 40.0f));
    // The later checks compare with this reading, so they do not depend on where the clock starts.
    const float loaded = game->m_Movie->GetClock();
    Frames(20); // within the start delay
    // The movie is there from the load but stands still until the start delay is over.
    EXPECT_EQ(game->m_Movie->GetClock(), loaded);
    Frames(20);
    EXPECT_GT(game->m_Movie->GetClock(), loaded);
    // A name no movie is declared by leaves the board without one.
    auto plain = Started<CConnectRope_4>(Description(pegs, Head(true) + "<steam_def_anim>none</steam_def_anim>"));
    // An undeclared name leaves the pointer null, so code using m_Movie has to allow for that.
    EXPECT_EQ(plain->m_Movie, nullptr);
}

} // namespace rope_board_test

// The rays aimed at one point, a field at (100, 100) with painted squares of 64 x 64 (hot spot in
// the middle). A source's track runs straight along y = 100 through (0, 100) ... (500, 100): its
// segments 0, 1 and 2 from x 100 to 200, 200 to 300 and 300 to 400; its "floats" 0, 30, 60, 90
// degrees turn it along them:
// - a source stands on its track's nearest sample, turned by that segment's angles;
// - a drag follows the pointer on the track; the release with every source within 40 px (40
//   itself counts) wins; a pushed partner snaps back onto its own track;
// - a track without a segment leaves its source where it stands, logged; a press keeps look 3
//   until Reset; it saves the positions and restores none.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CIntersecRaysInPoint.h"

#include <cmath>

namespace intersec_rays_test {

using namespace collect_fixture;

namespace
{
using Rays = Painted<CIntersecRaysInPoint>;
constexpr float kDegree = 3.1415927f / 180.0f;

std::string Track(float y = 100.0f, int points = 6)
{
    std::string out = "<Points>";
    for (int i = 0; i < points; ++i)
        out += Point("point", 100.0f * static_cast<float>(i), y);
    return out + "</Points>";
}

std::string Angles(std::initializer_list<float> degrees)
{
    std::string out = "<floats>";
    for (float d : degrees)
        out += "<param>" + Num(d) + "</param>";
    return out + "</floats>";
}

std::string Source(int id, float x, float y, const std::string& members)
{
    return Element(id, CIntersecRaysInPoint::kSourceMutex, "square", x, y, members);
}

class IntersecRaysTest : public CollectTest
{
protected:
    std::unique_ptr<Rays> Start(const std::vector<std::string>& elements, const std::string& head = "")
    {
        auto game = Started<Rays>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the field point, moves to the others, the release there.
    void DragThrough(const std::vector<engVector>& field)
    {
        const auto to = [](const engVector& f) { return engVector{f.x + 100.0f, f.y + 100.0f}; };
        engVector at = to(field.front());
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        driver().ButtonDown();
        driver().Frame();
        for (size_t i = 1; i < field.size(); ++i)
        {
            at = to(field[i]);
            driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
            driver().Frame();
        }
        driver().ButtonUp();
        driver().Frame();
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
};
} // namespace

TEST_F(IntersecRaysTest, ASourceStandsOnItsNearestSampleTurnedByItsSegment)
{
    struct Case
    {
        const char* what;
        engVector at;
        std::string angles;
        engVector place;
        float degrees;
    };
    const Case cases[] = {
        {"half way along segment 0", {150, 130}, Angles({0, 30, 60, 90}), {150, 100}, 15},
        {"a quarter into segment 1", {226, 90}, Angles({0, 30, 60, 90}), {225, 100}, 37.5f},
        {"past the end: the last sample", {520, 100}, Angles({0, 30, 60, 90}), {395, 100}, 88.5f},
        {"no angles for segment 2: it keeps its own", {350, 100}, Angles({0, 30}) + "<rotate>0.5</rotate>", {350, 100}, 0.5f / kDegree},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Source(1, c.at.x, c.at.y, Track() + c.angles)});
        EXPECT_NEAR(game->E(1).position.x, c.place.x, 1e-3f);
        EXPECT_NEAR(game->E(1).position.y, c.place.y, 1e-3f);
        EXPECT_NEAR(game->E(1).angle / kDegree, c.degrees, 1e-3f);
    }
}

TEST_F(IntersecRaysTest, TheReleaseWithEverySourceWithinFortyWins)
{
    // The source is dragged from (150, 100) to the sample (200, 100), exactly on a control point.
    struct Case
    {
        const char* what;
        float needY;
        bool won;
    };
    const Case cases[] = {{"exactly 40 away", 140, true}, {"41 away", 141, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Source(1, 150, 100, Track() + Angles({0, 30, 60, 90}) + Point("need_position", 200, c.needY)),
                           Element(9, CIntersecRaysInPoint::kRayMutex, "look_a", 0, 0, "")});
        DragThrough({{150, 100}, {170, 120}, {200, 110}});
        EXPECT_EQ(game->E(1).position, (engVector{200, 100}));
        EXPECT_NEAR(game->E(1).angle / kDegree, 30.0f, 1e-3f);
        EXPECT_EQ(game->E(1).currentState, CIntersecRaysInPoint::kPressed) << "a pressed source keeps look 3";
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.won);
        if (!c.won)
        {
            game->Reset();
            EXPECT_EQ(game->E(1).currentState, 1);
            EXPECT_NEAR(game->E(1).position.x, 150.0f, 1e-3f);
        }
    }
}

TEST_F(IntersecRaysTest, ADragPushesItsPartnerWhichSnapsBackOntoItsTrack)
{
    // Source 1 names source 2 as its partner; 2 is pushed 10 px along +x a moved frame (its
    // "brush" is set) and snapped onto its track along y = 300.
    const std::string partner = Source(2, 150, 300, Track(300) + "<brush>1</brush><speed>10</speed>");
    auto game = Start({Source(1, 150, 100, Track() + Tag("parent", 2)), partner}, "<type_no_demo>1</type_no_demo>\n");
    DragThrough({{150, 100}, {160, 100}, {170, 100}, {180, 100}});
    EXPECT_NEAR(game->E(1).position.x, 180.0f, 1e-3f);
    EXPECT_NEAR(game->E(2).position.x, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(game->E(2).position.y, 300.0f);
    // Without "type_no_demo" the partner stays.
    auto alone = Start({Source(1, 150, 100, Track() + Tag("parent", 2)), partner});
    DragThrough({{150, 100}, {160, 100}, {170, 100}});
    EXPECT_NEAR(alone->E(2).position.x, 150.0f, 1e-3f);
}

TEST_F(IntersecRaysTest, ASourceWithoutASegmentStaysWhereItStands)
{
    // Three points make no segment: no sample is found, the source keeps its place (the literal
    // search would put it at the search's unset best point).
    auto game = Start({Source(4, 123, 77, Track(100, 3) + Point("need_position", 123, 77))});
    EXPECT_NE(Log().find("CIntersecRaysInPoint game_n=9: the source 4 has 3 track points (Points), fewer than 4"),
              std::string::npos)
        << Log();
    EXPECT_EQ(game->E(4).position, (engVector{123, 77}));
    DragThrough({{123, 77}, {140, 90}, {160, 95}});
    EXPECT_EQ(game->E(4).position, (engVector{123, 77}));
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "it stands on its target";
}

TEST_F(IntersecRaysTest, ItSavesThePositionsAndRestoresNone)
{
    auto game = Start({Source(1, 150, 100, Track() + Angles({0, 30, 60, 90})), Element(2, 5, "square", 500, 500, "")});
    DragThrough({{150, 100}, {250, 100}});
    char* saved = game->Serialize();
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<eng_vec_array size=\"2\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<eng_vector x=\"250\" y=\"100\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<eng_vector x=\"500\" y=\"500\">"), std::string::npos) << text;
    auto fresh = Start({Source(1, 150, 100, Track() + Angles({0, 30, 60, 90})), Element(2, 5, "square", 500, 500, "")});
    EXPECT_FALSE(fresh->Deserialize(text.c_str()));
    EXPECT_NEAR(fresh->E(1).position.x, 150.0f, 1e-3f);
}

} // namespace intersec_rays_test

// The ring shift, a field at (100, 100): pieces (mutex 100) of 40 x 40 on y 100 at field x 100,
// 150, ... in ring order, each spot's steps in its piece's "paint".
// - a press walks the piece backwards, trading place, angle and "paint" with the one before it
//   (the first with the last), until the steps reach the "paint" of its spot: a table of walks,
//   then random presses against a plain list model;
// - the win is exact and shows the placed look; presses before 700 ms or during a walk count not;
// - Reset puts the load's places, angles and "paint" back; nothing is read back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapObject_8.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace swap_object8_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapObject_8>;

float SpotX(size_t i)
{
    return 100.0f + 50.0f * static_cast<float>(i);
}

// Pieces of ids 1, 2, ... on spots 0, 1, ... with the steps `paint` of their spots; piece id n
// wants spot `need[n - 1]`.
std::string Description(const std::vector<int>& paint, const std::vector<size_t>& need, float needDy = 0.0f)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<pause_time>0.05</pause_time>\n<Sprites_Desc_States>\n"
                      "<Sprite><id>90</id><mutex>0</mutex></Sprite>\n";
    for (size_t i = 0; i < paint.size(); ++i)
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>"
               "<id>" + std::to_string(i + 1) + "</id><mutex>100</mutex>" + XmlPoint("position", SpotX(i), 100) +
               XmlPoint("need_position", SpotX(need[i]), 100 + needDy) + XmlTag("paint", std::to_string(paint[i])) +
               "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

std::vector<size_t> Unplaced(size_t n)
{
    // Every piece wants spot 0: no walk wins.
    return std::vector<size_t>(n, 0);
}

// The model: the piece on spot j walks back until its steps reach the spot's steps.
std::vector<int> ModelPress(std::vector<int> ids, const std::vector<int>& paint, size_t j)
{
    int steps = 0;
    do {
        const size_t before = j == 0 ? ids.size() - 1 : j - 1;
        std::swap(ids[j], ids[before]);
        j = before;
        ++steps;
    } while (steps < paint[j]);
    return ids;
}

class SwapObject8Test : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(40), "ring.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Painted& game, int id)
    {
        ClickAndLeave(game.E(id).position.x + 100.0f, 200.0f);
        ASSERT_TRUE(RunWhile([&] { return game.Phase() == CSwapObject_8::kWalking; }));
    }
    // The ids on the spots, left to right, from the pieces' places.
    static std::vector<int> OnSpots(Painted& game, size_t n)
    {
        std::vector<int> ids(n, -1);
        for (TSpriteStates& e : game.Elements())
            for (size_t i = 0; i < n; ++i)
                if (e.mutex == 100 && e.position == engVector(SpotX(i), 100))
                    ids[i] = e.id;
        return ids;
    }
};
} // namespace

TEST_F(SwapObject8Test, APressWalksBackUntilTheStepsReachTheSpotsPaintThePaintAndAngleStayingWithTheSpot)
{
    struct Case
    {
        const char* what;
        std::vector<int> paint;
        int pressed;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"one step onto a spot of 1", {1, 1, 1, 1}, 3, {1, 3, 2, 4}},
        {"the first trades with the last", {1, 1, 1, 1}, 1, {4, 2, 3, 1}},
        {"a spot of 3 walks on to a spot of 1 after two steps", {1, 1, 3, 1}, 4, {1, 4, 2, 3}},
        {"round the ring's end", {2, 1, 1, 3}, 1, {4, 2, 1, 3}},
        {"a spot of 0 ends the walk at its first step", {1, 0, 4, -2}, 3, {1, 3, 2, 4}},
        {"so does one below 0", {1, 0, 4, -2}, 1, {4, 2, 3, 1}},
        {"three steps round the end", {3, 3, 3, 3}, 2, {4, 1, 2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Description(c.paint, Unplaced(4)));
        // The angles the walk carries: a quarter turn per spot.
        for (size_t i = 0; i < 4; ++i)
            game->E(static_cast<int>(i) + 1).angle = 0.25f * static_cast<float>(i);
        Press(*game, c.pressed);
        EXPECT_EQ(OnSpots(*game, 4), c.after);
        for (const TSpriteStates& e : game->Elements())
            for (size_t i = 0; i < 4; ++i)
                if (e.mutex == 100 && e.position == engVector(SpotX(i), 100))
                {
                    EXPECT_EQ(e.paint, c.paint[i]) << "paint on spot " << i;
                    EXPECT_EQ(e.angle, 0.25f * static_cast<float>(i)) << "angle on spot " << i;
                }
        EXPECT_EQ(game->Phase(), CSwapObject_8::kPicking);
    }

    // Random presses against the model.
    const std::vector<int> paint = {1, 2, 1, 3, 2};
    auto game = Start(Description(paint, Unplaced(5)));
    std::vector<int> model = {1, 2, 3, 4, 5};
    std::mt19937 random(11);
    for (int press = 0; press < 40; ++press)
    {
        const size_t j = random() % model.size();
        Press(*game, model[j]);
        model = ModelPress(model, paint, j);
        ASSERT_EQ(OnSpots(*game, 5), model) << "press " << press << " on spot " << j;
        std::vector<int> ring;
        for (const int index : game->Ring())
            ring.push_back(game->ElementAt(index)->id);
        ASSERT_EQ(ring, model) << "the ring lists the pieces in ring order";
    }
}

TEST_F(SwapObject8Test, TheWinIsExactAndPressesCountOnlyPastTheWaitAndBetweenWalks)
{
    // Piece 3 walks over the spot of 2 onto the spot of 1: 1 2 3 -> 3 1 2, each on its place.
    const std::vector<int> paint = {1, 2, 1};
    auto game = Start(Description(paint, {1, 2, 0}));
    EXPECT_EQ(game->E(1).currentState, CSwapObject_8::kIdle);
    Press(*game, 3);
    EXPECT_EQ(OnSpots(*game, 3), (std::vector<int>{3, 1, 2}));
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(game->E(id).currentState, CSwapObject_8::kPlaced);

    // A goal a thousandth off is no place.
    auto near = Start(Description(paint, {1, 2, 0}, 0.001f));
    Press(*near, 3);
    EXPECT_EQ(OnSpots(*near, 3), (std::vector<int>{3, 1, 2}));
    driver().Frames(3);
    EXPECT_FALSE(near->IsWon());
    EXPECT_EQ(near->E(3).currentState, CSwapObject_8::kIdle);

    auto early = Start(Description(paint, {1, 2, 0}), false);
    ClickAndLeave(SpotX(2) + 100.0f, 200.0f);
    EXPECT_EQ(early->Phase(), CSwapObject_8::kPicking);
    EXPECT_EQ(OnSpots(*early, 3), (std::vector<int>{1, 2, 3}));

    // A press during a walk is not taken.
    auto walking = Start(Description({1, 4, 4, 1}, Unplaced(4)));
    ClickAndLeave(SpotX(3) + 100.0f, 200.0f);
    ASSERT_EQ(walking->Phase(), CSwapObject_8::kWalking);
    const int walker = walking->Walker();
    ClickAndLeave(SpotX(0) + 100.0f, 200.0f);
    EXPECT_EQ(walking->Walker(), walker);
    RunWhile([&] { return walking->Phase() == CSwapObject_8::kWalking; });
    EXPECT_EQ(OnSpots(*walking, 4), (std::vector<int>{4, 1, 2, 3}));
}

TEST_F(SwapObject8Test, ResetPutsTheLoadsPlacesAnglesAndPaintBackAndNothingIsReadBack)
{
    const std::vector<int> paint = {1, 2, 3, 1};
    auto game = Start(Description(paint, Unplaced(4)));
    const std::string saved = SavedText(*game);
    Press(*game, 4);
    Press(*game, 2);
    ASSERT_NE(OnSpots(*game, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(game->Deserialize(saved.c_str()));
    game->Reset();
    EXPECT_EQ(OnSpots(*game, 4), (std::vector<int>{1, 2, 3, 4}));
    for (int id = 1; id <= 4; ++id)
    {
        EXPECT_EQ(game->E(id).paint, paint[static_cast<size_t>(id - 1)]) << "piece " << id;
        EXPECT_EQ(game->E(id).angle, 0.0f) << "piece " << id;
    }
    // The ring after Reset is the load's: the same press walks as on the fresh board.
    Press(*game, 4);
    EXPECT_EQ(OnSpots(*game, 4), ModelPress({1, 2, 3, 4}, paint, 3));
    EXPECT_EQ(SavedText(*game), saved);
}

} // namespace swap_object8_test

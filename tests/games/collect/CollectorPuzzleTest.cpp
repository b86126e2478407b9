// The pieces on tracks, their field at (100, 100): piece 1 on a track across, piece 2 on a
// slant, each with a target on its track and a snapping distance of 10:
// - a drag by a table: along the track, grabbed off its middle with the pointer off the line
//   (the grab point stays under the pointer, the field's origin away from 0), past the end in
//   steps or at once, across a slanted track;
// - a release by a table: within, at and past the snapping distance; the last piece home wins,
//   a Reset keeps the win;
// - a track of no length and a board without pieces logged, such a piece never grabbed;
// - input waits 700 ms after the load;
// - saved states: a save while dragging keeps the piece at its pick-up place, a board restored
//   with every piece home is solved at once (a target with more digits than the text keeps),
//   texts with the wrong root, too many points or a point that is no number.
#include "CollectFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/collect/CCollectorPuzzle.h"

#include <cmath>
#include <memory>
#include <vector>

namespace collector_puzzle_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CCollectorPuzzle>;

const engVector kOrigin(100.0f, 100.0f);
const std::vector<std::string> kLooks(5, "square");

std::string Piece(int id, float x, float y, float nx, float ny, float ax, float ay, float bx, float by)
{
    return Element(id, id, "", x, y,
                   Point("need_position", nx, ny) + Point("particle_fx_delta", ax, ay) +
                       Point("particle_fx_highlight_delta", bx, by) + Tag("min_length", 10) + Tag("first_state", 0),
                   kLooks);
}

std::string Board(float needX1 = 300.0f)
{
    return Description({Element(50, 0, "square", 0, 0, ""), Piece(1, 100, 100, needX1, 100, 50, 100, 350, 100),
                        Piece(2, 100, 300, 200, 400, 50, 250, 250, 450)});
}

std::string PointsText(const std::vector<engVector>& points)
{
    std::unique_ptr<char[]> text(SerializePoints(points));
    return text ? std::string(text.get()) : std::string();
}

class CollectorPuzzleTest : public CollectTest
{
protected:
    void MoveTo(const engVector& at)
    {
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        driver().Frame();
    }
    void Press(const engVector& at)
    {
        MoveTo(at);
        driver().ButtonDown();
        driver().Frame();
    }
    void Release()
    {
        driver().ButtonUp();
        driver().Frame();
    }
    // Pressed at `grab` from the piece's middle, the pointer moved by `by` in `steps` even steps.
    void Drag(Game& game, int id, const engVector& grab, const engVector& by, int steps)
    {
        const engVector from = kOrigin + game.E(id).position + grab;
        Press(from);
        for (int k = 1; k <= steps; ++k)
            MoveTo(from + by * (static_cast<float>(k) / static_cast<float>(steps)));
    }
    // A press and release on the piece, the pointer still.
    void PressAndRelease(Game& game, int id)
    {
        Press(kOrigin + game.E(id).position);
        Release();
    }
};

TEST_F(CollectorPuzzleTest, ADraggedPieceRunsAlongItsTrackUnderTheGrabPoint)
{
    struct Case
    {
        const char* label;
        int piece;
        engVector grab;
        engVector by;
        int steps;
        engVector expected;
    };
    const Case cases[] = {
        {"along the track", 1, {0, 0}, {50, 0}, 5, {150, 100}},
        {"grabbed off its middle, the pointer off the line", 1, {12, -20}, {80, 30}, 8, {180, 100}},
        {"past the end in steps: the last place on the track", 1, {0, 0}, {260, 0}, 13, {340, 100}},
        {"past the end at once: where it was", 1, {0, 0}, {300, 0}, 1, {100, 100}},
        {"across the slant: it stays", 2, {0, 0}, {30, -30}, 3, {100, 300}},
        {"along the slant", 2, {5, 5}, {50, 50}, 5, {150, 350}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Game>(Board());
        TSpriteStates& piece = game->E(c.piece);
        Drag(*game, c.piece, c.grab, c.by, c.steps);
        EXPECT_EQ(game->Grabbed(), game->IndexOf(&piece));
        EXPECT_EQ(piece.currentState, CCollectorPuzzle::kLookGrabbed);
        // The track's direction is normalised approximately.
        EXPECT_NEAR(piece.position.x, c.expected.x, 1.0f);
        EXPECT_NEAR(piece.position.y, c.expected.y, 1.0f);
        EXPECT_TRUE(CCollectorPuzzle::IsOnTrack(piece, piece.position));
        Release();
        EXPECT_EQ(game->Grabbed(), -1);
        EXPECT_EQ(piece.currentState, CCollectorPuzzle::kLookIdle);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectorPuzzleTest, AReleaseWithinTheSnappingDistancePutsThePieceExactlyOnItsTarget)
{
    struct Case
    {
        const char* label;
        float x;
        bool placed;
    };
    const Case cases[] = {
        {"on it", 300, true}, {"5 short", 295, true}, {"at min_length", 290, true}, {"past min_length", 289, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<Game>(Board());
        TSpriteStates& piece = game->E(1);
        piece.position = engVector(c.x, 100.0f);
        PressAndRelease(*game, 1);
        EXPECT_EQ(piece.position, c.placed ? piece.need_position : engVector(c.x, 100.0f));
        EXPECT_EQ(piece.currentState, c.placed ? CCollectorPuzzle::kLookPlaced : CCollectorPuzzle::kLookIdle);
        EXPECT_FALSE(game->IsWon()) << "piece 2 is still off";
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CollectorPuzzleTest, TheLastPieceHomeWinsAtItsReleaseAndAResetKeepsTheWin)
{
    auto game = Started<Game>(Board());
    Drag(*game, 1, {0, 0}, {196, 0}, 14);
    Release();
    ASSERT_EQ(game->E(1).position, game->E(1).need_position);
    Drag(*game, 2, {0, 0}, {104, 104}, 13);
    EXPECT_FALSE(game->IsWon()) << "not before the release";
    Release();
    EXPECT_EQ(game->E(2).position, game->E(2).need_position);
    EXPECT_TRUE(game->IsWon());

    // A placed piece can be taken off again, which undoes the win at its release.
    Drag(*game, 1, {0, 0}, {-60, 0}, 6);
    Release();
    EXPECT_FALSE(game->IsWon());
    Drag(*game, 1, {0, 0}, {60, 0}, 6);
    Release();
    ASSERT_TRUE(game->IsWon());

    Drag(*game, 2, {0, 0}, {-40, -40}, 4);
    game->Reset();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->Grabbed(), -1);
    for (int id : {1, 2})
    {
        EXPECT_EQ(game->E(id).position, game->E(id).startPosition);
        EXPECT_EQ(game->E(id).currentState, CCollectorPuzzle::kLookIdle);
    }
}

TEST_F(CollectorPuzzleTest, ATrackOfNoLengthIsLoggedAndItsPieceStaysPut)
{
    auto game = Started<Game>(
        Description({Piece(5, 60, 60, 60, 60, 80, 80, 80, 80), Piece(6, 200, 60, 300, 60, 150, 60, 400, 60)}));
    EXPECT_NE(Log().find("CCollectorPuzzle game_n=9: piece 0 (id 5): particle_fx_delta and particle_fx_highlight_delta give "
                         "its track no length"),
              std::string::npos);
    TSpriteStates& fixed = game->E(5);
    Drag(*game, 5, {0, 0}, {40, 30}, 4);
    EXPECT_EQ(game->Grabbed(), -1);
    EXPECT_EQ(fixed.position, engVector(60.0f, 60.0f));
    Release();
    EXPECT_EQ(fixed.position, engVector(60.0f, 60.0f));
    EXPECT_FALSE(game->IsWon()) << "piece 6 is off";

    auto empty = Started<Game>(Description({Element(50, 0, "square", 0, 0, "")}));
    EXPECT_NE(Log().find("CCollectorPuzzle game_n=9: the description has no pieces (mutex not 0)"), std::string::npos);
    PressAndRelease(*empty, 50);
    EXPECT_FALSE(empty->IsWon());
}

TEST_F(CollectorPuzzleTest, InputWaitsSevenHundredMillisecondsAfterTheLoad)
{
    auto game = Started<Game>(Board(), false);
    Drag(*game, 1, {0, 0}, {50, 0}, 5);
    EXPECT_EQ(game->Grabbed(), -1);
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f));
    Release();
    driver().Frame(0.7f);
    Drag(*game, 1, {0, 0}, {50, 0}, 5);
    EXPECT_EQ(game->Grabbed(), game->IndexOf(&game->E(1)));
    EXPECT_NEAR(game->E(1).position.x, 150.0f, 1.0f);
}

TEST_F(CollectorPuzzleTest, SavedStatesKeepThePickUpPlaceAndARestoredFinishedBoardIsSolved)
{
    // A target with more digits than the saved text keeps.
    auto game = Started<Game>(Board(300.12345f));
    Drag(*game, 1, {0, 0}, {40, 0}, 4);
    ASSERT_EQ(game->Grabbed(), game->IndexOf(&game->E(1)));
    std::unique_ptr<char[]> text(game->Serialize());
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(text.get(), &points));
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1], engVector(100.0f, 100.0f)) << "saved at its pick-up place";
    EXPECT_EQ(game->Grabbed(), -1) << "the save ends the drag";
    EXPECT_EQ(game->E(1).position, engVector(100.0f, 100.0f));
    EXPECT_EQ(game->E(1).currentState, CCollectorPuzzle::kLookIdle);

    std::vector<engVector> home = points;
    home[1] = game->E(1).need_position;
    home[2] = game->E(2).need_position;
    std::unique_ptr<char[]> all(SerializePoints(home));
    auto restored = Started<Game>(Board(300.12345f));
    ASSERT_TRUE(restored->Deserialize(all.get()));
    EXPECT_EQ(restored->E(1).position, restored->E(1).need_position) << "home again though the text keeps six digits";
    EXPECT_EQ(restored->E(1).currentState, CCollectorPuzzle::kLookPlaced);
    EXPECT_TRUE(restored->IsWon()) << "without waiting for a release";
    std::unique_ptr<char[]> again(restored->Serialize());
    EXPECT_TRUE(CTemplateMiniGame::IsMarkedSolved(again.get()));

    struct Hostile
    {
        const char* label;
        std::string text;
        bool read;
        const char* logged;
    };
    const Hostile hostile[] = {
        {"the wrong root",
         "<?xml version=\"1.0\" ?><serialize><eng_vec_array size=\"1\"><eng_vector x=\"1\" y=\"1\"/></eng_vec_array>"
         "</serialize>",
         false, nullptr},
        {"a point that is no number",
         "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><eng_vector x=\"0\" y=\"0\"/>"
         "<eng_vector x=\"nan\" y=\"150\"/></eng_vec_array></Serialize>",
         true, "CCollectorPuzzle game_n=9: the saved position x of item 1 is no number"},
        {"more points than elements", PointsText({{0, 0}, {140, 100}, {100, 300}, {9, 9}}), true,
         "CCollectorPuzzle game_n=9: the save holds 4 elements, the description 3"},
    };
    for (const Hostile& h : hostile)
    {
        SCOPED_TRACE(h.label);
        auto target = Started<Game>(Board());
        NewLog();
        EXPECT_EQ(target->Deserialize(h.text.c_str()), h.read);
        EXPECT_TRUE(std::isfinite(target->E(1).position.x));
        EXPECT_TRUE(CCollectorPuzzle::IsOnTrack(target->E(1), target->E(1).position));
        EXPECT_FALSE(target->IsWon());
        if (h.logged)
            EXPECT_NE(NewLog().find(h.logged), std::string::npos);
        driver().afterGuiUpdate = nullptr;
    }
    auto untouched = Started<Game>(Board());
    EXPECT_FALSE(untouched->Deserialize(nullptr));
}

} // namespace
} // namespace collector_puzzle_test

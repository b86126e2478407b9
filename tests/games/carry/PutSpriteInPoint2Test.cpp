// Pieces dragged onto their points: two points (A wants "mutex" 1, B wants 2, masks the tile)
// and three pieces (1 and 3 of "mutex" 1, 2 of "mutex" 2) in a tray. A drop on an occupied
// point hands its occupant to the hand, a missed drop flies home at 3330 px/s and leaves the
// point it came from empty, every point right solves the game on the update after; the lock of
// "type_no_demo", the strip that wraps at "gun_delta_pos_kernel".y and glides after the win,
// the saved text (a save while a piece hangs, restored and saved again, a restored right board)
// and the descriptions without what the drag needs.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CPutSpriteInPoint_2.h"

#include <cmath>

namespace put_sprite_in_point_2_test {

using namespace state_games_fixture;

namespace
{
const std::string kMask = Tag("mask_spt", "tile");

std::string Point(int id, float x, int need, const std::string& more = kMask)
{
    return Element(id, x, 0.0f, Tag("mutex", 100) + PointTag("need_position", x, 0.0f) + Tag("need_state", need) + more);
}

std::string Piece(int id, int mutex, float x, const std::string& more = std::string())
{
    return Element(id, x, 200.0f, Tag("mutex", mutex) + Tag("press_sound", "snd_drop") + more);
}

std::string Board(const std::string& head = std::string(), const std::string& more = std::string())
{
    return Description({Point(11, 100.0f, 1), Point(12, 200.0f, 2), Piece(1, 1, 0.0f), Piece(2, 2, 100.0f), Piece(3, 1, 200.0f),
                        Element(201, 0.0f, 300.0f, Tag("mutex", 200)), Element(202, 100.0f, 300.0f, Tag("mutex", 200)), more},
                       Tag("sound_lose", "snd_lose") + head);
}

// The strip: "step" 100, wrapped into [-50, 50] by 100, gliding to 30 after the win; a
// frieze element (mutex 0) that moves with it.
const std::string kStrip = Tag("gun_default_strings", 1) + Tag("step", 100) + PointTag("gun_delta_pos_kernel", -50.0f, 50.0f) +
                           Tag("arroy_rotation", 100) + PointTag("arroy_pos", 30.0f, 0.0f);
const std::string kFrieze = Element(90, 0.0f, 100.0f, Tag("sequence", 1));
} // namespace

class PutSpriteInPoint2Test : public StateGamesTest
{
protected:
    using Game = Tiles<CPutSpriteInPoint_2>;

    std::unique_ptr<Game> Open(const std::string& xml = Board())
    {
        auto game = Started<CPutSpriteInPoint_2>(xml);
        Frames(2);
        return game;
    }
    int Index(Game& game, int id) { return game.IndexOf(&ById(game, id)); }
    // Takes the piece at its place and drops it where its corner meets the point's.
    void Carry(Game& game, int piece, int point)
    {
        ClickOn(ById(game, piece));
        DropOn(game, point);
    }
    void DropOn(Game& game, int point)
    {
        const TSpriteStates& p = ById(game, point);
        ClickAt(p.position.x + 20.0f, p.position.y + 20.0f);
    }
};

TEST_F(PutSpriteInPoint2Test, ADropOnAnOccupiedPointHandsItsOccupantToTheHand)
{
    auto game = Open();
    Carry(*game, 3, 11);
    ASSERT_EQ(game->OccupantOf(Index(*game, 11)), Index(*game, 3));
    EXPECT_EQ(ById(*game, 3).position, engVector(100.0f, 0.0f));
    Carry(*game, 1, 11);
    EXPECT_EQ(ById(*game, 1).position, engVector(100.0f, 0.0f));
    EXPECT_EQ(game->OccupantOf(Index(*game, 11)), Index(*game, 1));
    EXPECT_EQ(game->Held(), Index(*game, 3));
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint_2::kHanging);
    // The occupant hangs from the pointer now; dropped on nothing it flies to its tray place.
    ClickAt(400.0f, 400.0f);
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint_2::kFlyingBack);
    EXPECT_TRUE(RunWhile([&] { return game->Phase() == CPutSpriteInPoint_2::kFlyingBack; }));
    EXPECT_EQ(ById(*game, 3).position, engVector(200.0f, 200.0f));
    EXPECT_EQ(game->OccupantOf(Index(*game, 11)), Index(*game, 1));
}

TEST_F(PutSpriteInPoint2Test, AMissedDropFliesHomeAt3330PixelsASecondLeavingItsPointEmpty)
{
    auto game = Open();
    Carry(*game, 1, 11);
    ClickOn(ById(*game, 1));
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint_2::kHanging);
    EXPECT_EQ(game->OccupantOf(Index(*game, 11)), -1);
    ClickAt(400.0f, 400.0f);
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint_2::kFlyingBack);
    const engVector from = ById(*game, 1).position;
    Frames(1, 0.01f);
    const engVector step = ById(*game, 1).position - from;
    EXPECT_NEAR(std::hypot(step.x, step.y), 33.3f, 0.01f);
    EXPECT_TRUE(RunWhile([&] { return game->Phase() == CPutSpriteInPoint_2::kFlyingBack; }));
    EXPECT_EQ(ById(*game, 1).position, engVector(0.0f, 200.0f));
    EXPECT_EQ(game->OccupantOf(Index(*game, 11)), -1);
}

TEST_F(PutSpriteInPoint2Test, EveryPointRightSolvesOnTheUpdateAfterTheDrop)
{
    struct TCase
    {
        const char* what;
        int first, second;
        bool solved;
    };
    const TCase cases[] = {
        {"both right", 1, 2, true},
        {"the other piece of mutex 1 on A", 3, 2, true},
        {"A wrong", 2, 1, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        Carry(*game, c.first, 11);
        Carry(*game, c.second, 12);
        Frames(2);
        EXPECT_EQ(game->IsWon(), c.solved);
    }
}

TEST_F(PutSpriteInPoint2Test, TypeNoDemoLocksARightPieceOnItsPoint)
{
    auto game = Open(Board(Tag("type_no_demo", 1)));
    Carry(*game, 1, 11);
    ASSERT_EQ(ById(*game, 1).currentState, 3);
    // Neither hovered nor taken.
    driver().MoveMouse(static_cast<int>(kField.x + 100.0f), static_cast<int>(kField.y));
    Frames(1);
    EXPECT_EQ(ById(*game, 1).currentState, 3);
    ClickAt(100.0f, 0.0f);
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint_2::kIdle);
    // Its point is no target: piece 3 misses there.
    Carry(*game, 3, 11);
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint_2::kFlyingBack);
    EXPECT_EQ(game->OccupantOf(Index(*game, 11)), Index(*game, 1));
}

TEST_F(PutSpriteInPoint2Test, TheStripWrapsAtTheKernelsUpperBoundAndGlidesAfterTheWin)
{
    auto game = Open(Board(kStrip, kFrieze));
    const TSpriteStates& arrow = ById(*game, 201);
    driver().MoveMouse(static_cast<int>(kField.x + arrow.position.x), static_cast<int>(kField.y + arrow.position.y));
    // 10 px a frame: 10 .. 50 stay, 60 goes back by 100.
    Frames(5, 0.1f);
    EXPECT_NEAR(game->StripOffset().x, 50.0f, 0.01f);
    Frames(1, 0.1f);
    EXPECT_NEAR(game->StripOffset().x, -40.0f, 0.01f);
    EXPECT_NEAR(ById(*game, 90).position.x, -40.0f, 0.01f);
    const TSpriteStates& left = ById(*game, 202);
    driver().MoveMouse(static_cast<int>(kField.x + left.position.x), static_cast<int>(kField.y + left.position.y));
    Frames(2, 0.1f);
    EXPECT_NEAR(game->StripOffset().x, 40.0f, 0.01f);

    // A placed piece joins the strip at its point's place plus the offset.
    Carry(*game, 1, 11);
    EXPECT_EQ(ById(*game, 1).sequence, 1);
    EXPECT_NEAR(ById(*game, 1).position.x, 140.0f, 0.01f);
    Carry(*game, 2, 12);
    Frames(1);
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint_2::kGliding);
    EXPECT_FALSE(game->IsWon());
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_NEAR(game->StripOffset().x, 30.0f, 0.01f);
    EXPECT_NEAR(ById(*game, 1).position.x, 130.0f, 0.01f);
    EXPECT_NEAR(ById(*game, 90).position.x, 30.0f, 0.01f);
}

TEST_F(PutSpriteInPoint2Test, SavedPlacesRestoreAndSaveAgain)
{
    auto game = Open();
    Carry(*game, 1, 11);
    Carry(*game, 3, 12);
    ClickOn(ById(*game, 2));
    ASSERT_EQ(game->Phase(), CPutSpriteInPoint_2::kHanging);
    // The hanging piece is kept at its start, and still hangs.
    const std::string saved = Saved(game->Serialize());
    EXPECT_EQ(game->Phase(), CPutSpriteInPoint_2::kHanging);
    EXPECT_NE(saved.find("<eng_vector x=\"100\" y=\"200\""), std::string::npos) << saved;
    bool read = false;
    auto restored = Restored<CPutSpriteInPoint_2>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(restored->OccupantOf(Index(*restored, 11)), Index(*restored, 1));
    EXPECT_EQ(restored->OccupantOf(Index(*restored, 12)), Index(*restored, 3));
    EXPECT_EQ(ById(*restored, 2).position, engVector(100.0f, 200.0f));
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    Frames(2);
    EXPECT_FALSE(restored->IsWon());

    // A right board restored is solved without a drop.
    auto right = Open();
    Carry(*right, 1, 11);
    Carry(*right, 2, 12);
    const std::string won = Saved(right->Serialize());
    auto solved = Restored<CPutSpriteInPoint_2>(won, &read);
    Frames(2);
    EXPECT_TRUE(solved->IsWon());

    // Without points, a restore counts every point right.
    Open(Description({Piece(1, 1, 0.0f)}));
    auto empty = Restored<CPutSpriteInPoint_2>("<Serialize><eng_vec_array size=\"0\"/></Serialize>", &read);
    EXPECT_TRUE(read);
    Frames(2);
    EXPECT_TRUE(empty->IsWon());
}

TEST_F(PutSpriteInPoint2Test, DescriptionsWithoutWhatTheDragNeedsAreLoggedAndSurvive)
{
    struct TCase
    {
        const char* what;
        std::string xml;
        const char* line;
    };
    const TCase cases[] = {
        {"no point", Description({Piece(1, 1, 0.0f)}), "point"},
        {"the first point without a mask", Description({Point(11, 100.0f, 1, ""), Piece(1, 1, 0.0f)}), "mask_spt"},
        {"a strip that cannot move", Board(Tag("gun_default_strings", 1) + Tag("step", -5)), "step"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(c.xml);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CPutSpriteInPoint_2 game_n="), std::string::npos) << log;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        ClickAt(0.0f, 200.0f);
        ClickAt(100.0f, 0.0f);
        Frames(2);
        ClickAt(0.0f, 200.0f);
        ClickAt(400.0f, 400.0f);
        Frames(30);
    }
    // The strip's glide after the win still ends, at the fallback speed.
    auto game = Open(Board(Tag("gun_default_strings", 1) + Tag("step", -5) + PointTag("arroy_pos", 20.0f, 0.0f)));
    Carry(*game, 1, 11);
    Carry(*game, 2, 12);
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_EQ(game->StripOffset().x, 20.0f);
}

} // namespace put_sprite_in_point_2_test

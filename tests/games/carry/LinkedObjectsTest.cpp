// Pieces onto sockets on 40 px tiles: pieces 1 (its place socket 101) and 2 (socket 102) on the
// left; sockets 101 at (200, 0), 102 at (300, 0) and 103 at (225, 0); a catch radius of 30. The
// drops by a table (its own socket, exactly the radius away, two sockets in reach, an occupied
// socket, its own former socket), the win judged at each drop, a save while carrying or gliding,
// and a description without a radius or with a bad step.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/carry/CLinkedObjects.h"

namespace linked_objects_test {

using namespace state_games_fixture;

namespace
{
// `head` carries the catch radius and the glide step, so a case can leave one out or spoil it.
// Sockets are described in the order 101, 102, 103, which decides between two in reach.
std::string Sockets(const std::string& head = Tag("divide_min_lim", 30) + Tag("step", 3))
{
    const auto piece = [](int id, float y, float nx) {
        return Element(id, 0.0f, y, Tag("mutex", id) + PointTag("need_position", nx, 0.0f) + "<States_Press><action>tile</action></States_Press>");
    };
    return Description({Element(101, 200.0f, 0.0f, Tag("mutex", 100)), Element(102, 300.0f, 0.0f, Tag("mutex", 100)),
                        Element(103, 225.0f, 0.0f, Tag("mutex", 100)), piece(1, 0.0f, 200.0f), piece(2, 60.0f, 300.0f)},
                       head);
}

class LinkedObjectsTest : public StateGamesTest
{
protected:
    using Game = Tiles<CLinkedObjects>;

    // The tile is set before Enter, and the start delay is passed, so the first click already
    // counts.
    std::unique_ptr<Game> Open(const std::string& xml = Sockets())
    {
        auto game = std::make_unique<Game>();
        game->tile = tile.get();
        return Enter(std::move(game), "game.xml", xml, {.frames = 2, .pastDelay = true});
    }
    // The piece picked up where it stands and put down at (x, y) of the field, then at rest.
    void Carry(Game& game, int piece, float x, float y)
    {
        // A failed ASSERT here leaves Carry, not the calling test, which then runs on to its own
        // checks.
        ClickOn(ById(game, piece));
        ASSERT_EQ(game.Phase(), CLinkedObjects::kCarrying);
        ClickAt(x, y);
        // A refused drop glides over several frames, so positions are compared once the phase is
        // idle again.
        ASSERT_TRUE(RunWhile([&] { return game.Phase() != CLinkedObjects::kIdle; }));
    }
};
} // namespace

TEST_F(LinkedObjectsTest, ADropSnapsOntoTheFirstFreeSocketInReachElseGlidesHome)
{
    struct TCase
    {
        const char* what;
        std::vector<std::tuple<int, float, float>> drops; // piece, drop point
        engVector piece1;
        bool onSocket;
    };
    // Distances decide. (200, 30) is exactly 30 from socket 101, and the radius is exclusive.
    // (215, 0) is 15 from 101 and 10 from 103, yet 101 wins by order. (205, 0) is 5 from the
    // occupied 101 and 20 from 103, so 103 takes it.
    const TCase cases[] = {
        {"onto its own socket", {{1, 200.0f, 0.0f}}, {200.0f, 0.0f}, true},
        {"exactly the radius away: not caught", {{1, 200.0f, 30.0f}}, {0.0f, 0.0f}, false},
        {"two in reach: the first described, not the nearer", {{1, 215.0f, 0.0f}}, {200.0f, 0.0f}, true},
        {"an occupied socket is passed over", {{2, 200.0f, 0.0f}, {1, 205.0f, 0.0f}}, {225.0f, 0.0f}, true},
        {"its own former socket is free while it is carried", {{1, 200.0f, 0.0f}, {1, 203.0f, 0.0f}}, {200.0f, 0.0f}, true},
        {"taken off a socket and dropped nowhere: back to its start", {{1, 200.0f, 0.0f}, {1, 100.0f, 100.0f}}, {0.0f, 0.0f}, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open();
        for (const auto& [piece, x, y] : c.drops)
            Carry(*game, piece, x, y);
        EXPECT_EQ(ById(*game, 1).position, c.piece1);
        // The mark means resting on some socket, not on the right one: the occupied-socket case
        // ends on 103 and still expects it.
        EXPECT_EQ(ById(*game, 1).accept_good_state, c.onSocket);
        EXPECT_EQ(ById(*game, 1).currentState, 3) << "picked up once";
    }
}

TEST_F(LinkedObjectsTest, TheWinIsJudgedAtEachDropOnASocket)
{
    auto game = Open();
    // The pieces are swapped, each on the other's socket.
    Carry(*game, 2, 200.0f, 0.0f);
    Carry(*game, 1, 300.0f, 0.0f);
    EXPECT_FALSE(game->IsWon()) << "every socket taken, none by its piece";
    // Sends piece 2 home first, because piece 1 cannot enter socket 101 while it is occupied.
    Carry(*game, 2, 100.0f, 100.0f);
    Carry(*game, 1, 200.0f, 0.0f);
    Carry(*game, 2, 300.0f, 0.0f);
    // Socket 103 is still empty: the win asks for both pieces in place, not for full sockets.
    EXPECT_TRUE(game->IsWon());
    // (240, 0) is 15 from 103 but 40 from 101 and 60 from 102, so the piece lands on 103 and the
    // win is taken back.
    Carry(*game, 2, 240.0f, 0.0f);
    ASSERT_EQ(ById(*game, 2).position, engVector(225.0f, 0.0f));
    EXPECT_FALSE(game->IsWon()) << "a piece moved off its place";
}

TEST_F(LinkedObjectsTest, ASaveFindsACarriedPieceAtItsPickUpPlaceAndAGlidingOneHome)
{
    for (const bool gliding : {false, true})
    {
        SCOPED_TRACE(gliding ? "gliding back" : "carried");
        auto game = Open();
        // Starting from a socket makes the pick-up place (200, 0) differ from the start (0, 0), so
        // the two outcomes can be told apart.
        Carry(*game, 1, 200.0f, 0.0f);
        ClickOn(ById(*game, 1));
        ASSERT_EQ(game->Phase(), CLinkedObjects::kCarrying);
        driver().MoveMouse(static_cast<int>(kField.x + 100.0f), static_cast<int>(kField.y + 100.0f));
        Frames(1);
        if (gliding)
        {
            // No waiting for rest here, unlike Carry: the save has to come in the middle of the
            // glide.
            ClickAt(100.0f, 100.0f);
            ASSERT_EQ(game->Phase(), CLinkedObjects::kGlidingBack);
        }
        EXPECT_NE(ById(*game, 1).position, engVector(200.0f, 0.0f));
        const std::string saved = Saved(game->Serialize());
        const engVector kept = gliding ? engVector(0.0f, 0.0f) : engVector(200.0f, 0.0f);
        // Serialize itself settles the piece and ends the carry or glide; the running game
        // changes, not just the text.
        EXPECT_EQ(ById(*game, 1).position, kept);
        EXPECT_EQ(game->Phase(), CLinkedObjects::kIdle);
        EXPECT_NE(saved.find("<eng_vector x=\"" + std::to_string(static_cast<int>(kept.x)) + "\" y=\"0\""), std::string::npos)
            << saved;

        bool read = false;
        auto restored = Restored<CLinkedObjects>(saved, &read);
        ASSERT_TRUE(read);
        EXPECT_EQ(ById(*restored, 1).position, kept);
        // The mark must come back with the piece: true on socket 101, false at home.
        EXPECT_EQ(ById(*restored, 1).accept_good_state, !gliding) << "on a socket: its mark beneath";
        EXPECT_EQ(Saved(restored->Serialize()), saved);
    }
}

TEST_F(LinkedObjectsTest, NoCatchRadiusOrABadStepIsLoggedAndPlayGoesOn)
{
    struct TCase
    {
        const char* what;
        std::string head;
        const char* field;
        engVector piece1;
    };
    // Without a radius even a drop right on the socket is not caught. A negative step is replaced,
    // so the catch still works.
    const TCase cases[] = {
        {"no radius: every drop glides home", Tag("step", 3), "divide_min_lim", {0.0f, 0.0f}},
        {"a step below 0: the speed 1", Tag("divide_min_lim", 30) + Tag("step", -2), "step", {200.0f, 0.0f}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Open(Sockets(c.head));
        const std::string log = NewLog();
        EXPECT_NE(log.find(std::string("CLinkedObjects game_n=9: ") + c.field), std::string::npos) << log;
        // Dropped exactly on socket 101, so the distance is 0 and the outcome depends on the
        // header alone.
        Carry(*game, 1, 200.0f, 0.0f);
        EXPECT_EQ(ById(*game, 1).position, c.piece1);
    }
}

} // namespace linked_objects_test

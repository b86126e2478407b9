// The locks in order: A free, B after A, C after A and B, and D and E waiting for each other.
// Presses by a table open only locks whose locks are open; the win comes when the last slide
// ends; the 700 ms gate; the empty save that still reads positions; an id that names nothing.
#include "LocksFixture.h"

#include "games/mini/locks/CMovingLocks.h"

namespace moving_locks_test {

using namespace locks_fixture;

namespace
{
// A lock slides 100 pixels down from (x, 40). The ids in after are the locks that must be open
// before it, and an empty list leaves it free from the start.
std::string Lock(int id, float x, const std::vector<int>& after)
{
    return Element(id, x, 40, Tag("mutex", 100) + PointTag("need_position", x, 140) + IntList("vector_int", after));
}

std::string Locks(bool withCycle = true)
{
    // Element 90 is no lock and stands first, so a lock's index in the element list equals its id.
    // The test of saved points relies on this.
    std::vector<std::string> elements = {Element(90, 600, 600), Lock(1, 40, {}), Lock(2, 100, {1}), Lock(3, 160, {1, 2})};
    // Locks 4 and 5 can never open, and a game that holds them cannot be won. The tests that need
    // a win leave them out.
    if (withCycle)
    {
        elements.push_back(Lock(4, 220, {5}));
        elements.push_back(Lock(5, 280, {4}));
    }
    return Description(elements, "<coeff_swap>0.5</coeff_swap>");
}
} // namespace

class MovingLocksTest : public LocksTest
{
protected:
    std::vector<int> Open(CMovingLocks& game, int locks)
    {
        std::vector<int> open;
        // Collects by rising id, whatever the order of the presses, so the expected lists have to
        // be sorted.
        for (int id = 1; id <= locks; ++id)
            if (ById(game, id).currentState == CMovingLocks::kLockOpen)
                open.push_back(id);
        return open;
    }
    void PressAndSettle(CMovingLocks& game, int id)
    {
        ClickOn(ById(game, id));
        // A refused press starts no slide, and the wait then ends at once.
        RunWhile([&] { return game.m_Phase == CMovingLocks::kSliding; });
    }
};

TEST_F(MovingLocksTest, ALockOpensOnlyOnceTheLocksItNamesAreOpen)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses;
        std::vector<int> open;
    };
    // Lock 3 names 1 and 2, so with 1 alone open it stays shut. The third press in the last case
    // goes back to 4 to show that pressing 5 has not freed it.
    const TCase cases[] = {
        {"a lock that names none opens at once", {1}, {1}},
        {"a lock before its lock stays shut", {2}, {}},
        {"one of two named locks open is not enough", {1, 3}, {1}},
        {"in order", {1, 2, 3}, {1, 2, 3}},
        {"locks that wait for each other never open", {4, 5, 4}, {}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CMovingLocks>(Locks());
        // Presses do not count in the first 700 ms, and these frames take the game beyond that.
        Frames(45);
        for (int id : c.presses)
            PressAndSettle(*game, id);
        EXPECT_EQ(Open(*game, 5), c.open);
        for (int id : c.open)
            EXPECT_EQ(ById(*game, id).position.y, 140.0f) << "lock " << id << " slid to its open place";
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(MovingLocksTest, TheWinComesWhenTheLastSlideEnds)
{
    auto game = Started<CMovingLocks>(Locks(false));
    Frames(45);
    PressAndSettle(*game, 1);
    PressAndSettle(*game, 2);
    // A bare click, since PressAndSettle would run past the slide. The lock counts as open from
    // the press on, so the win has to be seen waiting for the movement.
    ClickOn(ById(*game, 3));
    EXPECT_EQ(game->m_Phase, CMovingLocks::kSliding);
    EXPECT_FALSE(game->IsWon()) << "the last lock still slides";
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_EQ(ById(*game, 3).position.y, 140.0f);
    game->Reset();
    EXPECT_EQ(Open(*game, 3), std::vector<int>{});
    EXPECT_EQ(ById(*game, 3).position.y, 40.0f);
    // After Reset, accept_good_state tells which locks may open now: lock 1 names none and is
    // ready, while lock 2 waits again for 1, although it was open before.
    EXPECT_TRUE(ById(*game, 1).accept_good_state);
    EXPECT_FALSE(ById(*game, 2).accept_good_state);
}

TEST_F(MovingLocksTest, APressCountsOnlyOnceMoreThan700MsHavePassed)
{
    // The limit itself is still too early: 700 is refused and 701 taken. Entered runs no frame, so
    // the one long frame of ClickAfter is all the time the game has seen, and (40, 40) is the
    // place of lock 1.
    for (const auto& [ms, taken] : {std::pair{700.0f, false}, std::pair{701.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CMovingLocks>(Locks());
        ClickAfter(ms, 40, 40);
        EXPECT_EQ(ById(*game, 1).currentState == CMovingLocks::kLockOpen, taken);
    }
}

TEST_F(MovingLocksTest, TheSaveHoldsNoPointsYetASavedListPlacesTheElements)
{
    auto game = Started<CMovingLocks>(Locks(false));
    Frames(45);
    PressAndSettle(*game, 1);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<eng_vec_array size=\"0\""), std::string::npos) << saved;
    bool read = false;
    // A list of no points is read successfully but holds nothing of the open lock, so the new game
    // has all its locks shut and saves the same text again.
    auto restored = Restored<CMovingLocks>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(Open(*restored, 3), std::vector<int>{}) << "the restored game stands at its start";
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // Points go to the elements in description order: (1, 2) to element 90 and (30, 140) to lock
    // 1. Lock 2 gets none and keeps its y of 40. This moves elements without opening any lock by a
    // press.
    const std::string points = "<Serialize><eng_vec_array size=\"2\"><eng_vector x=\"1\" y=\"2\"/>"
                               "<eng_vector x=\"30\" y=\"140\"/></eng_vec_array></Serialize>";
    auto placed = Restored<CMovingLocks>(points, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(placed->Elements()[1].position.x, 30.0f);
    EXPECT_EQ(placed->Elements()[1].position.y, 140.0f);
    EXPECT_EQ(placed->Elements()[2].position.y, 40.0f) << "the points ran out";
}

TEST_F(MovingLocksTest, AnIdThatNamesNoElementAndASpeedOfNoneAreLoggedAndPassedOver)
{
    // Two faults in one description: lock 1 waits for an id that is not there, and coeff_swap is
    // left out. Both are logged under the game's number.
    auto game = Started<CMovingLocks>(Description({Lock(1, 40, {77})}));
    EXPECT_NE(Log().find("CMovingLocks game_n=9: lock 1 waits for 77 (vector_int), which no element carries"),
              std::string::npos);
    EXPECT_NE(Log().find("CMovingLocks game_n=9: coeff_swap"), std::string::npos) << Log();
    Frames(45);
    // The unknown id must not hold the lock back, and the slide must still reach its end without a
    // speed given, or the win would never come.
    PressAndSettle(*game, 1);
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
}

} // namespace moving_locks_test

// The wheel lock on three wheels of three values (wheel 2 turning back) with a lamp each, a
// lever that shows one extra element, and a bolt: turns by a table (round past the last value,
// back past the first), a trial with one wheel wrong lighting the right wheels' lamps only,
// the opening, a wheel without values, the 700 ms gate, the saved values, a Reset saving what
// the load saved, and an element's effect, which plays on through a Reset.
#include "LocksFixture.h"

#include "games/mini/locks/CGameCombinationLock4.h"
#include "media/CParticleManager.h"

namespace wheel_lock_test {

using namespace locks_fixture;

namespace
{
// The XML list of one wheel's pictures: the tag named by list around count "action" entries, all
// the same tile, since the tests look at how many there are and not at which one is drawn.
std::string Looks(const char* list, int count)
{
    std::string out = std::string("<") + list + ">";
    for (int i = 0; i < count; ++i)
        out += "<action>tile</action>";
    return out + "</" + list + ">";
}

// A wheel at (x, 40) whose trial place is (x, 200). Its "sequence" is 40 + id, the mutex of its
// lamp, so wheel 2 lights element 42. "accept_good_state" of 1 makes it turn back. Three
// "States_Press" looks make one value: 9 give the values 0 to 2, and 2 give none.
std::string Wheel(int id, float x, int first, int need, bool back, int pressLooks = 9)
{
    return Element(id, x, 40,
                   Tag("mutex", id) + Tag("first_state", first) + Tag("need_state", need) + Tag("sequence", 40 + id) +
                       Tag("accept_good_state", back ? 1 : 0) + PointTag("need_position", x, 200) +
                       Looks("States_Press", pressLooks) + Looks("States_Finished", 3));
}

// Wheel 1 wants 1 (from 0), wheel 2 turns back and wants 2 (from 0), wheel 3 stands on its 2.
std::string Lock(int thirdPressLooks = 9)
{
    // Element 20 is the lever, and its vector_int of 300 is the mutex of element 30, which starts
    // hidden and is shown by a trial. Element 50 is the bolt, which slides from y 40 to y 100. The
    // lamps' mutexes must match the wheels' "sequence" values.
    return Description(
        {
            Wheel(1, 40, 0, 1, false),
            Wheel(2, 100, 0, 2, true),
            Wheel(3, 160, 2, 2, false, thirdPressLooks),
            Element(41, 40, 300, Tag("mutex", 41)),
            Element(42, 100, 300, Tag("mutex", 42)),
            Element(43, 160, 300, Tag("mutex", 43)),
            Element(20, 300, 40, Tag("mutex", 200) + IntList("vector_int", {300})),
            Element(30, 300, 150, Tag("mutex", 300) + Tag("visible", 0)),
            Element(50, 400, 40, Tag("mutex", 1000) + PointTag("need_position", 400, 100) + Tag("speed", 2)),
        },
        "<pause_time>0.3</pause_time>");
}
} // namespace

class WheelLockTest : public LocksTest
{
protected:
    // Clicks the wheel and runs 15 frames after each click, so that the wheel's pause is over
    // before the next one. Without these frames a second turn would be ignored.
    void Turn(CGameCombinationLock4& game, int id, int times = 1)
    {
        for (int i = 0; i < times; ++i)
        {
            ClickOn(ById(game, id));
            Frames(15);
        }
    }
    // A wheel's value is read from its "paint", in the order of wheels 1 to 3.
    std::vector<int> Values(CGameCombinationLock4& game)
    {
        return {ById(game, 1).paint, ById(game, 2).paint, ById(game, 3).paint};
    }
    // The lamps' states in the order of their wheels: 3 is lit in a trial, 1 is what every lamp
    // gets after a failed one.
    std::vector<int> Lamps(CGameCombinationLock4& game)
    {
        return {ById(game, 41).currentState, ById(game, 42).currentState, ById(game, 43).currentState};
    }
};

TEST_F(WheelLockTest, AReleaseTurnsAWheelOneValueRound)
{
    struct TCase
    {
        const char* what;
        int wheel;
        int turns;
        int value;
    };
    // All wheels here have three values and start at 0: forward runs 0, 1, 2, 0, and back runs 0,
    // 2, 1.
    const TCase cases[] = {
        {"forward", 1, 2, 2},
        {"forward past the last value", 1, 3, 0},
        {"back past the first value", 2, 1, 2},
        {"back twice", 2, 2, 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CGameCombinationLock4>(Lock());
        // Clicks count only after more than 700 ms, so these frames must pass before the first
        // turn.
        Frames(45);
        Turn(*game, c.wheel, c.turns);
        EXPECT_EQ(ById(*game, c.wheel).paint, c.value);
        EXPECT_EQ(game->m_Phase, CGameCombinationLock4::kWaiting);
    }
}

TEST_F(WheelLockTest, ASecondClickWithinTheWheelsPauseIsIgnored)
{
    auto game = Started<CGameCombinationLock4>(Lock());
    Frames(45);
    ClickOn(ById(*game, 1));
    // No frames are run by the test between the two clicks, so the wheel is still in its pause and
    // stands at 1, not 2.
    ClickOn(ById(*game, 1));
    EXPECT_EQ(ById(*game, 1).paint, 1);
}

TEST_F(WheelLockTest, ATrialWithOneWheelWrongLightsTheRightWheelsLampsOnly)
{
    auto game = Started<CGameCombinationLock4>(Lock());
    Frames(45);
    // One turn brings wheel 1 to its needed 1. Wheel 3 already stands on its 2, so only wheel 2,
    // at 0 instead of 2, is wrong.
    Turn(*game, 1);
    ClickOn(ById(*game, 20));
    EXPECT_EQ(ById(*game, 1).position.y, 200.0f) << "the wheels at their trial places at once";
    EXPECT_TRUE(ById(*game, 30).visible);
    EXPECT_TRUE(RunWhile([&] { return game->m_Phase == CGameCombinationLock4::kBoltSliding; }));
    EXPECT_EQ(ById(*game, 50).position.y, 100.0f);
    // Read before the pause runs out, because its end sets all three lamps to 1, the untouched one
    // too.
    EXPECT_EQ(Lamps(*game), (std::vector<int>{3, 0, 3})) << "the wrong wheel's lamp untouched";
    EXPECT_TRUE(RunWhile([&] { return game->m_Phase == CGameCombinationLock4::kPause; }));
    EXPECT_EQ(game->m_Phase, CGameCombinationLock4::kWaiting);
    EXPECT_EQ(Lamps(*game), (std::vector<int>{1, 1, 1}));
    // A failed trial undoes itself: wheels and bolt return to y 40 and the extra element is hidden
    // again.
    EXPECT_EQ(ById(*game, 1).position.y, 40.0f);
    EXPECT_EQ(ById(*game, 50).position.y, 40.0f);
    EXPECT_FALSE(ById(*game, 30).visible);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(WheelLockTest, ATrialWithEveryWheelRightOpensTheLock)
{
    auto game = Started<CGameCombinationLock4>(Lock());
    Frames(45);
    Turn(*game, 1);
    // A single turn is enough, as wheel 2 goes back from 0 past the first value to its needed 2.
    Turn(*game, 2);
    ClickOn(ById(*game, 20));
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_EQ(game->m_Phase, CGameCombinationLock4::kOpening);
    game->Reset();
    // Each wheel is back at its "first_state", not at the values that opened the lock.
    EXPECT_EQ(Values(*game), (std::vector<int>{0, 0, 2}));
    EXPECT_TRUE(game->IsWon()) << "a reset keeps the solved flag";
}

TEST_F(WheelLockTest, AWheelWithoutValuesIsLoggedAndIgnoresItsTurns)
{
    // Two "States_Press" looks: no whole value. Turned back it would reach value -1.
    auto game = Started<CGameCombinationLock4>(Description({Wheel(1, 40, 0, 0, true, 2)}));
    EXPECT_NE(Log().find("CGameCombinationLock4 game_n=9: wheel 1 starts at value 0 (first_state) of its 0"),
              std::string::npos);
    Frames(45);
    Turn(*game, 1, 2);
    EXPECT_EQ(ById(*game, 1).paint, 0);
}

TEST_F(WheelLockTest, AClickCountsOnlyOnceMoreThan700MsHavePassed)
{
    // The limit is strict: at exactly 700 ms the click is still refused. ClickAfter sets the time
    // itself, so no frames are run first; (40, 40) is the place of wheel 1.
    for (const auto& [ms, taken] : {std::pair{700.0f, false}, std::pair{701.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CGameCombinationLock4>(Lock());
        ClickAfter(ms, 40, 40);
        EXPECT_EQ(ById(*game, 1).paint, taken ? 1 : 0);
    }
}

TEST_F(WheelLockTest, TheSavedValuesComeBackAndAValueTheWheelLacksIsRefused)
{
    auto game = Started<CGameCombinationLock4>(Lock());
    Frames(45);
    Turn(*game, 2);
    const std::string saved = Saved(game->Serialize());
    auto restored = Restored<CGameCombinationLock4>(saved);
    // Only wheel 2 was turned, from 0 back to 2; saving the restored game must give the same text
    // again.
    EXPECT_EQ(Values(*restored), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    auto refused = Restored<CGameCombinationLock4>(
        "<Serialize><int_array size=\"2\"><param>5</param><param>1</param></int_array></Serialize>");
    // Each value is judged by itself: wheel 1 keeps its 0, wheel 2 takes the 1, and wheel 3, for
    // which the short array has no item, keeps its 2.
    EXPECT_EQ(Values(*refused), (std::vector<int>{0, 1, 2})) << "value 5 of three refused, the rest as loaded";
    EXPECT_NE(Log().find("CGameCombinationLock4 game_n=9: the saved value"), std::string::npos);

    // A value past an int is held at its limit, which no wheel has: refused, not read as 0.
    auto huge = Restored<CGameCombinationLock4>("<Serialize><int_array size=\"3\"><param>1</param><param>2</param>"
                                                "<param>99999999999</param></int_array></Serialize>");
    // Wheels 1 and 2 take their saved 1 and 2, while wheel 3 keeps the 2 it was loaded with.
    EXPECT_EQ(Values(*huge), (std::vector<int>{1, 2, 2}));
    // The limit of an int, 2147483647, is logged as 2.14748e+09; items are counted from 0, so
    // wheel 3 is item 2.
    EXPECT_NE(Log().find("CGameCombinationLock4 game_n=9: the saved value 2.14748e+09 of item 2 lies outside"), std::string::npos)
        << Log();
}

TEST_F(WheelLockTest, AResetSavesWhatTheLoadSaved)
{
    // An ornament's value is its "paint" as loaded, whatever its "first_state".
    const std::string ornament = Element(60, 300, 300, Tag("mutex", 150) + Tag("paint", 4) + Tag("first_state", 1));
    auto game = Started<CGameCombinationLock4>(Description({Wheel(1, 40, 0, 1, false), ornament}));
    const std::string loaded = Saved(game->Serialize());
    Frames(45);
    Turn(*game, 1);
    // Makes sure the wheel has really left its loaded value; otherwise the comparison after the
    // Reset would prove nothing.
    ASSERT_EQ(ById(*game, 1).paint, 1);
    game->Reset();
    // Equal only if the wheel returns to 0 and the ornament keeps its 4 rather than taking its
    // "first_state" of 1.
    EXPECT_EQ(Saved(game->Serialize()), loaded);
}

TEST_F(WheelLockTest, AnElementsEffectPlaysFromTheLoadThroughAResetAndLeavesWithTheGame)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    // Declared outside the block so that the emitter can still be asked about once the game is
    // gone.
    int handle = -1;
    {
        const std::string smoking = Element(60, 300, 300, Tag("particle_fx", "Get_Hint"));
        auto game = Started<CGameCombinationLock4>(Description({Wheel(1, 40, 0, 1, false), smoking}));
        // m_Effects runs parallel to the elements, so an element's index finds its effect. The
        // reference is good only while the game lives.
        const TOwnedEmitter& effect = game->m_Effects[static_cast<size_t>(game->IndexOf(&ById(*game, 60)))];
        ASSERT_TRUE(effect.Has());
        EXPECT_TRUE(effect.IsActive());
        const size_t live = g_ParticleManager.LiveCount();
        handle = effect.Handle();
        game->Reset();
        EXPECT_EQ(effect.Handle(), handle) << "not made again";
        EXPECT_TRUE(effect.IsActive());
        // An unchanged count shows that the Reset neither added a second emitter nor dropped one.
        EXPECT_EQ(g_ParticleManager.LiveCount(), live);
    }
    // The game was destroyed at the end of the block and took its emitter with it.
    EXPECT_FALSE(g_ParticleManager.IsEmitterActive(handle));
}

} // namespace wheel_lock_test

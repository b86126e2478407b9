// Each lock's start wait as its rules give it, on the stepped clock: closed on the frame its
// wait ends ("more than" N: at N ms; "N ms" passed: at N - 1), open one millisecond later.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CCombinationLock_8.h"
#include "games/mini/locks/CCombinationLock_9.h"
#include "games/mini/locks/CEnterCode.h"
#include "games/mini/locks/CEnterCode_2.h"
#include "games/mini/locks/CEnterCode_3.h"
#include "games/mini/locks/CGameCombinationLock4.h"
#include "games/mini/locks/CGameCombinationLock_3.h"
#include "games/mini/locks/CGameCombinationLock_5.h"
#include "games/mini/locks/CGameCombinationLock_6.h"
#include "games/mini/locks/CGameCombinationLock_7.h"
#include "games/mini/locks/CLockpick.h"
#include "games/mini/locks/CMovingLocks.h"
#include "games/mini/locks/COwl.h"
#include "games/mini/locks/CPressButtonsGame_2.h"
#include "games/mini/locks/CPuzzleAround.h"

#include <functional>

namespace lock_delays_test {

using namespace state_games_fixture;

class LockDelaysTest : public StateGamesTest
{
protected:
    // Gives a function that builds the lock when called, not when the table is filled, so locks of
    // different classes share one table and one loop. The function captures the fixture and must
    // not outlive it.
    template <class Game>
    std::function<CTemplateMiniGame*()> Starter()
    {
        return [this]() -> CTemplateMiniGame* {
            auto game = std::make_unique<Tiles<Game>>();
            // The fixture keeps ownership of the tile; the game gets a plain pointer, set before
            // it is entered.
            game->tile = tile.get();
            // No frames are run on entry, so the clock is still at the start and the loop can
            // measure the whole wait itself. The fixture's member takes ownership, and the pointer
            // returned is valid until that member is reset or replaced.
            held = Enter(std::unique_ptr<CTemplateMiniGame>(std::move(game)), "lock.xml", Lock(), {.frames = 0});
            return held.get();
        };
    }

    // A few buttons and scenery: every lock loads it, whatever it lacks is only logged.
    static std::string Lock()
    {
        std::vector<std::string> elements;
        // Each button carries both "mutex" and "sequence", so one description serves locks that
        // read either.
        for (int i = 1; i <= 3; ++i)
            elements.push_back(Element(i, 60.0f * static_cast<float>(i), 40.0f, Tag("mutex", i) + Tag("sequence", i)));
        elements.push_back(Element(50, 400.0f, 300.0f));
        return Description(elements, Tag("words", "1|2|3") + "\n");
    }

    std::unique_ptr<CTemplateMiniGame> held;
};

TEST_F(LockDelaysTest, EachLockTakesInputOnlyPastItsWait)
{
    struct TCase
    {
        const char* lock;
        // The last whole millisecond at which the lock is still closed. A rule of more than 700
        // gives 700 and opens at 701; a rule of 700 passed gives 699 and opens at 700.
        int lastClosedMs;
        std::function<CTemplateMiniGame*()> start;
    };
    const TCase cases[] = {
        {"bolts (more than 200 ms)", 200, Starter<CGameCombinationLock_3>()},
        {"wheels and lever (more than 700 ms)", 700, Starter<CGameCombinationLock4>()},
        {"button code (more than 700 ms)", 700, Starter<CGameCombinationLock_5>()},
        {"pick and pins (more than 700 ms)", 700, Starter<CGameCombinationLock_6>()},
        {"buttons with clips (more than 700 ms)", 700, Starter<CGameCombinationLock_7>()},
        {"paired tiles (700 ms passed)", 699, Starter<CCombinationLock_8>()},
        {"chained steps (700 ms passed)", 699, Starter<CCombinationLock_9>()},
        {"keypad (more than 500 ms)", 500, Starter<CEnterCode>()},
        {"code wheels (700 ms passed)", 699, Starter<CEnterCode_2>()},
        {"keys and screen (700 ms passed)", 699, Starter<CEnterCode_3>()},
        {"lock picking (more than 700 ms)", 700, Starter<CLockpick>()},
        {"locks in order (more than 700 ms)", 700, Starter<CMovingLocks>()},
        {"ordered presses (more than 700 ms)", 700, Starter<COwl>()},
        {"shown sequence (more than 500 ms)", 500, Starter<CPressButtonsGame_2>()},
        {"dial groups (more than 200 ms)", 200, Starter<CPuzzleAround>()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.lock);
        CTemplateMiniGame* game = c.start();
        ASSERT_NE(game, nullptr);
        // The wait is crossed in a single frame, which avoids the rounding that many small ones
        // would add up.
        Frames(1, static_cast<float>(c.lastClosedMs) / 1000.0f);
        EXPECT_FALSE(game->IsStartDelayOver());
        // One more millisecond must open the lock, so each wait is pinned from both sides: too
        // short fails the check above, too long the one below.
        Frames(1, 0.001f);
        EXPECT_TRUE(game->IsStartDelayOver());
        // Destroys this lock before the next is started; the local pointer must not be used after
        // this.
        held.reset();
    }
}

} // namespace lock_delays_test

// Reset of the mechanism games, each played on its gallery description: after a few clicks the
// game is put back as a fresh load of the same description left it (every element's place,
// look, turn, frame and showing) and saves the same text; the ordering puzzle's exchange ends
// first.
#include "games/framework/KeptTextsFixture.h"

#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"

#include <string>
#include <vector>

namespace mechanism_reset_test {

using namespace kept_texts_fixture;

class MechanismResetTest : public kept_texts_fixture::KeptTextsTest
{
protected:
    // The game played on the demo by clicks on those ids (`frames` of a tenth after them),
    // then Reset: each element as a fresh load of the description leaves it, and the same
    // saved text.
    template <class Game>
    void ExpectResetAsLoaded(const std::string& demo, const std::vector<int>& ids, int frames = 0)
    {
        SCOPED_TRACE(demo);
        auto played = Play<Game>(demo);
        auto fresh = Loaded<Game>();
        ClickIds(*played, ids);
        Frames(frames, 0.1f);
        ASSERT_FALSE(SameLayout(played->Elements(), fresh->Elements())) << "the clicks played";
        played->Reset();
        EXPECT_TRUE(SameLayout(played->Elements(), fresh->Elements()));
        EXPECT_EQ(Saved(played->Serialize()), Saved(fresh->Serialize()));
        EXPECT_FALSE(played->IsWon());
    }
};

TEST_F(MechanismResetTest, ResetPutsEachGameBackAsItsDescriptionLoads)
{
    ExpectResetAsLoaded<COpenSafeGame>("lock", {1, 4, 4});
    ExpectResetAsLoaded<COpenDoorGame>("order", {3, 5}, 100);
    ExpectResetAsLoaded<CAbacus>("abacus", {1, 7});
    // A turn of the first station's gears, then the hand on the next station.
    ExpectResetAsLoaded<CClock2>("gears", {103, 101});
}

} // namespace mechanism_reset_test

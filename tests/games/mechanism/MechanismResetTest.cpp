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

using MechanismResetTest = kept_texts_fixture::KeptTextsTest;

TEST_F(MechanismResetTest, ResetPutsEachGameBackAsItsDescriptionLoads)
{
    ExpectResetAsLoaded<COpenSafeGame>("lock", {1, 4, 4});
    ExpectResetAsLoaded<COpenDoorGame>("order", {3, 5}, {.afterClicks = 100});
    ExpectResetAsLoaded<CAbacus>("abacus", {1, 7});
    // A turn of the first station's gears, then the hand on the next station.
    ExpectResetAsLoaded<CClock2>("gears", {103, 101});
}

} // namespace mechanism_reset_test

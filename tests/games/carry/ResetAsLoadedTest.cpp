// A Reset after play gives each carry game back as it was loaded: the text it saves then is the
// one it saved right after its load. Each game is played on its gallery description by clicks
// on elements that change what it keeps (a piece carried onto a place, a cover opened, a slot
// filled, a depth chosen, a lamp switched), so that the Reset has something to undo.
#include "games/framework/KeptTextsFixture.h"

#include "games/mini/carry/CExposition.h"
#include "games/mini/carry/CFindSameObjects.h"
#include "games/mini/carry/CFindSameObjects2.h"
#include "games/mini/carry/CHanoiTower.h"
#include "games/mini/carry/CKnightsMove_2.h"
#include "games/mini/carry/CLinkedObjects.h"
#include "games/mini/carry/CMakeTheKey.h"
#include "games/mini/carry/CPutSpriteInPoint.h"
#include "games/mini/carry/CPutSpriteInPoint_2.h"

#include <array>
#include <string>
#include <vector>

namespace reset_as_loaded_test {

using namespace kept_texts_fixture;

namespace
{
class ResetAsLoadedTest : public KeptTextsTest
{
public:
    // What the game played on the demo saves after its load, after the clicks on those ids and
    // after a Reset then.
    template <class Game>
    std::array<std::string, 3> ResetTexts(const std::string& demo, const std::vector<int>& clicks)
    {
        auto game = Play<Game>(demo);
        const std::string loaded = Saved(game->Serialize());
        ClickIds(*game, clicks);
        const std::string played = Saved(game->Serialize());
        game->Reset();
        return {loaded, played, Saved(game->Serialize())};
    }
};
} // namespace

TEST_F(ResetAsLoadedTest, EachGameSavesAfterAResetWhatItSavedAfterItsLoad)
{
    using TTexts = std::array<std::string, 3> (ResetAsLoadedTest::*)(const std::string&, const std::vector<int>&);
    struct TCase
    {
        const char* demo;
        TTexts texts;
        std::vector<int> clicks;
    };
    const TCase cases[] = {
        {"exhibition", &ResetAsLoadedTest::ResetTexts<CExposition>, {1, 11}},
        {"covers", &ResetAsLoadedTest::ResetTexts<CFindSameObjects>, {21}},
        {"panels", &ResetAsLoadedTest::ResetTexts<CFindSameObjects2>, {11, 201}},
        {"hanoi", &ResetAsLoadedTest::ResetTexts<CHanoiTower>, {1, 502}},
        {"knights", &ResetAsLoadedTest::ResetTexts<CKnightsMove_2>, {101, 1}},
        {"sockets", &ResetAsLoadedTest::ResetTexts<CLinkedObjects>, {1, 104}},
        {"key", &ResetAsLoadedTest::ResetTexts<CMakeTheKey>, {312}},
        {"switch", &ResetAsLoadedTest::ResetTexts<CPutSpriteInPoint>, {1, 11}},
        {"drag", &ResetAsLoadedTest::ResetTexts<CPutSpriteInPoint_2>, {1, 13}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.demo);
        const auto [loaded, played, reset] = (this->*c.texts)(c.demo, c.clicks);
        EXPECT_NE(played, loaded) << "the clicks change what the game keeps";
        EXPECT_EQ(reset, loaded);
    }
}

} // namespace reset_as_loaded_test

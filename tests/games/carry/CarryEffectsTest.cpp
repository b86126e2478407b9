// The carry games' own effects, counted by the particle manager while each game is played on its
// gallery description (its effects of one kind that can be made): what the load makes, what the
// clicks make (a group's trails, a filled slot's sparkle, the trail of a piece moved off its
// start), what a Reset leaves (the drag game's effects run on), that a second load holds one set
// and that the game takes them with it.
#include "games/framework/KeptTextsFixture.h"

#include "games/mini/carry/CFindSameObjects.h"
#include "games/mini/carry/CFindSameObjects2.h"
#include "games/mini/carry/CKnightsMove_2.h"
#include "games/mini/carry/CPutSpriteInPoint_2.h"
#include "media/CParticleManager.h"

#include <regex>
#include <string>
#include <vector>

namespace carry_effects_test {

using namespace kept_texts_fixture;

namespace
{
// The description's "particle_fx" all of that kind (or none, for an empty kind).
std::string WithEffects(const std::string& xml, const std::string& kind)
{
    return std::regex_replace(xml, std::regex("<particle_fx>[^<]*</particle_fx>"),
                              kind.empty() ? std::string() : "<particle_fx>" + kind + "</particle_fx>");
}

// Emitters the particle manager holds beyond those held before `from`.
long Beyond(size_t from)
{
    return static_cast<long>(g_ParticleManager.LiveCount()) - static_cast<long>(from);
}

class CarryEffectsTest : public KeptTextsTest
{
public:
    void TearDown() override
    {
        KeptTextsTest::TearDown();
        g_ParticleManager.DestroyAll();
    }

    // The counts of one game played on the description with its effects of `kind`: the load's,
    // after the clicks, after a Reset and after a second load, each beyond the same game loaded
    // without effects; then whether the game took its effects with it.
    struct TCounts
    {
        long load = 0;
        long clicks = 0;
        long reset = 0;
        long reload = 0;
        bool freed = false;
    };
    template <class Game>
    TCounts Count(const std::string& xml, const std::string& kind, const std::vector<int>& clicks)
    {
        const size_t before = g_ParticleManager.LiveCount();
        size_t bare = 0;
        {
            auto game = Started<Game, AnyTile>(WithEffects(xml, std::string()));
            bare = g_ParticleManager.LiveCount();
        }
        TCounts counts;
        {
            auto game = Started<Game, AnyTile>(WithEffects(xml, kind));
            Frames(10, 0.1f);
            counts.load = Beyond(bare);
            ClickIds(*game, clicks);
            counts.clicks = Beyond(bare);
            game->Reset();
            Frames(1);
            counts.reset = Beyond(bare);
            game->LoadDescription(desc.path.c_str());
            counts.reload = Beyond(bare);
        }
        counts.freed = g_ParticleManager.LiveCount() == before;
        return counts;
    }
};
} // namespace

TEST_F(CarryEffectsTest, EachGameMakesItsEffectsByItsPlayAndFreesThemAtAResetAReloadAndItsEnd)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    // The knights' gallery has no effect: the first piece gets one.
    const std::string knights = std::regex_replace(Demo("knights"), std::regex("<id>101</id>"),
                                                   "<id>101</id><particle_fx>none</particle_fx>");
    using TCount = TCounts (CarryEffectsTest::*)(const std::string&, const std::string&, const std::vector<int>&);
    struct TCase
    {
        const char* what;
        TCount count;
        std::string xml;
        std::vector<int> clicks;
        long load, clicked, reset;
    };
    const TCase cases[] = {
        {"a group of two flies with its trails; a Reset ends them", &CarryEffectsTest::Count<CFindSameObjects>, Demo("covers"),
         {11, 12}, 0, 2, 0},
        {"a filled slot sparkles; a Reset ends it", &CarryEffectsTest::Count<CFindSameObjects2>, Demo("panels"), {11, 201}, 0,
         1, 0},
        {"a piece off its start trails; a Reset ends it", &CarryEffectsTest::Count<CKnightsMove_2>, knights, {101, 1}, 0, 1, 0},
        {"every element's effect from the load on, through a Reset", &CarryEffectsTest::Count<CPutSpriteInPoint_2>,
         Demo("drag"), {1, 13}, 1, 1, 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const TCounts counts = (this->*c.count)(c.xml, kind, c.clicks);
        EXPECT_EQ(counts.load, c.load) << "made at the load";
        EXPECT_EQ(counts.clicks, c.clicked) << "after the clicks";
        EXPECT_EQ(counts.reset, c.reset) << "after a Reset";
        EXPECT_EQ(counts.reload, c.load) << "a second load holds one set";
        EXPECT_TRUE(counts.freed) << "the game takes its effects with it";
    }
}

} // namespace carry_effects_test

// The turning parts on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in
// the middle). The centre part (mutex 1, four steps) at (200, 100) carries a sign (mutex 2000)
// 20 east of it; part 2 at (300, 100) (reach 40) carries tokens (mutex 1000) 20 north of it.
// - the nearest step rounds away from zero from the first decimal 5;
// - a drag a quarter round turns the part and what it carries, the linked part the other way,
//   and settles on the step; a token in two reaches turns with the part picked;
// - the signs see the tokens of mutex 1000 on the part they face within half a step;
// - "angles" 0 is logged and the part stays; a save mid-drag is the settled layout.
#include "../collect/CollectFixture.h"

#include "games/mini/rotation/CTurnGeneralParts.h"

#include <cmath>
#include <string>
#include <vector>

namespace turn_parts_test {

using namespace collect_fixture;

namespace
{
using Parts = Painted<CTurnGeneralParts>;

std::string Part(int id, int mutex, float x, int angles, float reach, int link = 0, bool same = false)
{
    return Element(id, mutex, "square", x, 100,
                   Tag("angles", angles) + Tag("min_length", static_cast<int>(reach)) + Tag("sequence", link) +
                       "<accept_good_state>" + (same ? "1" : "0") + "</accept_good_state>");
}

std::string Carried(int id, int mutex, int around, int degrees, int paint, int radius = 20)
{
    return Element(id, mutex, "square", 0, 0,
                   Tag("first_state", around) + Tag("max_height", radius) + Tag("first_angle", degrees) + Tag("paint", paint));
}

const std::string kHead = "<max_count>1</max_count><coeff_swap>4</coeff_swap>";

class TurnPartsTest : public CollectTest
{
protected:
    std::unique_ptr<Parts> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Parts>(Description(elements, kHead));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Grabs the part whose middle is at design (cx, 200) 25 below it and sweeps the pointer a
    // quarter round it, clockwise on the screen (way 1) or back (-1); `release` lets go.
    void Drag(float cx, int way, bool release = true)
    {
        const float cy = 200.0f;
        const auto at = [&](float a) {
            driver().MoveMouse(static_cast<int>(std::lround(cx + 25.0f * std::cos(a))), static_cast<int>(std::lround(cy + 25.0f * std::sin(a))));
        };
        at(1.5707964f);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        for (int k = 1; k <= 12; ++k)
        {
            at(1.5707964f + static_cast<float>(way) * 1.5707964f * static_cast<float>(k) / 12.0f);
            driver().Frame();
        }
        if (release)
            driver().ButtonUp();
    }
    bool Settles(Parts& game)
    {
        return RunWhile([&] { return game.m_State != CTurnGeneralParts::kIdle; });
    }
    std::string Saved(CTurnGeneralParts& game)
    {
        char* text = game.Serialize();
        std::string out = text ? text : "";
        delete[] text;
        return out;
    }
};
} // namespace

TEST_F(TurnPartsTest, TheNearestStepRoundsAwayFromZeroFromTheFirstDecimalFive)
{
    struct Case
    {
        float steps; // the angle in steps of an eighth
        float nearest;
    };
    const Case cases[] = {{4.5f, 5.0f}, {4.49f, 4.0f}, {4.0f, 4.0f}, {-4.5f, -5.0f}, {7.5f, 8.0f}, {0.2f, 0.0f}};
    for (const Case& c : cases)
    {
        TSpriteStates part;
        part.mutex = 2;
        part.angles = 8;
        part.angle = c.steps * 6.2831855f / 8.0f;
        EXPECT_NEAR(CTurnGeneralParts::NearestStep(part), c.nearest * 6.2831855f / 8.0f, 1e-5f) << c.steps;
    }
}

TEST_F(TurnPartsTest, ADragTurnsThePartWithWhatItCarriesAndTheLinkedPartTheOtherWay)
{
    for (const int way : {1, -1})
    {
        // Part 2 links the centre (sequence 1), the other way; token 31 lies in both reaches
        // (between them), token 30 on part 2 alone.
        auto game = Start({Part(1, 1, 200, 4, 40), Part(2, 2, 300, 4, 40, 1), Carried(30, 1000, 2, 270, 3),
                           Element(31, 1000, "square", 250, 100, Tag("paint", 1))});
        Drag(400, way);
        ASSERT_TRUE(Settles(*game)) << way;
        const float quarter = way > 0 ? 1.57f : 4.71f;
        EXPECT_FLOAT_EQ(game->E(2).angle, quarter) << way;
        // The linked part the other way: a quarter back from 0 is cut to hundredths below 0 and
        // brought up by a whole turn (2pi - 1.57).
        EXPECT_NEAR(game->E(1).angle, way > 0 ? 4.7131853f : 1.57f, 1e-6f) << way << ": the linked part the other way";
        // Token 30 from north of part 2 (300, 80) a quarter clockwise to its east (320, 100),
        // or back to its west; token 31 from its west (250 is 50 away: out of its reach of 40).
        EXPECT_NEAR(game->E(30).position.x, way > 0 ? 320.0f : 280.0f, 0.1f) << way;
        EXPECT_NEAR(game->E(30).position.y, 100.0f, 0.1f) << way;
        EXPECT_EQ(game->E(31).position, engVector(250.0f, 100.0f)) << way << ": out of part 2's reach";
    }
    // A token in both reaches turns with the part picked only.
    auto both = Start({Part(1, 1, 200, 4, 60), Part(2, 2, 300, 4, 60), Element(31, 1000, "square", 250, 100, Tag("paint", 1))});
    Drag(300, 1);
    ASSERT_TRUE(Settles(*both));
    EXPECT_NEAR(both->E(31).position.x, 200.0f, 0.1f) << "a quarter about the centre part: from its east to its south";
    EXPECT_NEAR(both->E(31).position.y, 150.0f, 0.1f);
    EXPECT_EQ(both->E(2).angle, 0.0f);
}

TEST_F(TurnPartsTest, TheSignsSeeTheCountedTokensOfThePartTheyFaceWithinHalfAStep)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> extra;
        bool won;
    };
    const Case cases[] = {
        {"3 and 4 make 7", {Carried(30, 1000, 2, 270, 3), Carried(31, 1000, 2, 90, 4)}, true},
        {"3 alone is no 7", {Carried(30, 1000, 2, 270, 3)}, false},
        {"a token above 1000 does not count", {Carried(30, 1000, 2, 270, 3), Carried(31, 1001, 2, 90, 4)}, false},
        {"a sign facing no part asks nothing", {Carried(30, 1000, 2, 270, 7), Carried(41, 2000, 1, 90, 5)}, true},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> elements = {Part(1, 1, 200, 4, 40), Part(2, 2, 300, 4, 40), Carried(40, 2000, 1, 0, 7)};
        elements.insert(elements.end(), c.extra.begin(), c.extra.end());
        auto game = Start(elements);
        EXPECT_EQ(game->CheckSums(), c.won) << c.what;
        EXPECT_EQ(game->E(40).currentState, c.won ? 3 : 1) << c.what;
    }
    // Turned a quarter, the sign faces no part any more: nothing is asked.
    auto game = Start({Part(1, 1, 200, 4, 40), Part(2, 2, 300, 4, 40), Carried(40, 2000, 1, 0, 7), Carried(30, 1000, 2, 270, 3)});
    EXPECT_FALSE(game->CheckSums());
    Drag(300, 1);
    ASSERT_TRUE(Settles(*game));
    EXPECT_TRUE(game->IsWon());
}

TEST_F(TurnPartsTest, APartOfNoStepsIsLoggedAndStaysAndASaveMidDragIsTheSettledLayout)
{
    auto fixed = Start({Part(1, 1, 200, 4, 40), Part(2, 2, 300, 0, 40)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CTurnGeneralParts"), std::string::npos) << log;
    EXPECT_NE(log.find("\"angles\" 0"), std::string::npos) << log;
    Drag(400, 1);
    ASSERT_TRUE(Settles(*fixed));
    EXPECT_EQ(fixed->E(2).angle, 0.0f);
    EXPECT_TRUE(std::isfinite(fixed->E(1).angle));

    auto game = Start({Part(1, 1, 200, 4, 40), Part(2, 2, 300, 4, 40, 1), Carried(30, 1000, 2, 270, 3)});
    Drag(400, 1, false);
    ASSERT_EQ(game->m_State, CTurnGeneralParts::kTurning);
    const std::string text = Saved(*game);
    EXPECT_EQ(game->m_State, CTurnGeneralParts::kIdle);
    EXPECT_FLOAT_EQ(game->E(2).angle, 1.57f);
    EXPECT_NEAR(game->E(1).angle, 4.7131853f, 1e-6f);
    driver().ButtonUp();
    driver().Frame();
    auto restored = Start({Part(1, 1, 200, 4, 40), Part(2, 2, 300, 4, 40, 1), Carried(30, 1000, 2, 270, 3)});
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_FLOAT_EQ(restored->E(2).angle, 1.57f);
    EXPECT_EQ(restored->E(30).position, game->E(30).position);
    EXPECT_EQ(Saved(*restored), text);
    restored->Reset();
    EXPECT_EQ(restored->E(2).angle, 0.0f);
    EXPECT_NEAR(restored->E(30).position.y, 80.0f, 0.01f);
}

} // namespace turn_parts_test

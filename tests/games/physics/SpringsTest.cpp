// The springs and weights on a field at the origin: springs (mutex 100) in rows at (100, 100),
// (100, 200), (100, 300), a weight (mutex 200) for each row, the check button (mutex 300) at
// (800, 600); every look the 64 x 64 square, its hot spot in the middle. Frames are 1/60 s.
// - the check stretches the springs; all arriving in the same update win, one arriving first
//   loses: the pause, then every spring back at its start and its weight at its end;
// - a click on two springs swaps them, weight i staying on the spring at place i; a spring
//   clicked twice is let go;
// - the stretch plays the same at any frame rate;
// - the saved text is an empty list that changes nothing; bad descriptions are logged.
#include "../framework/MiniGameFixture.h"

#include "games/mini/physics/CGameSprings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace springs_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class SpringRow : public framework_fixture::SquareLooks<CGameSprings>
{
public:
    SpringRow() : SquareLooks(64) {}
};

struct TSpringData
{
    float from;
    float to;
    float rate;
};

std::string Sprite(int id, int mutex, float x, float y, const std::string& members)
{
    return "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(mutex)) + XmlPoint("position", x, y) +
           members + "</Sprite>\n";
}

std::string Description(const std::vector<TSpringData>& springs, const std::vector<float>& weights, bool button = true)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"0\" y=\"0\"/>"
                      "</field_data></Puzzle>\n<coeff_swap>2</coeff_swap><pause_time>0.5</pause_time>\n"
                      "<Sprites_Desc_States>\n";
    for (size_t i = 0; i < springs.size(); ++i)
        xml += Sprite(101 + static_cast<int>(i), 100, 100, 100.0f + 100.0f * static_cast<float>(i),
                      XmlTag("min_height", std::to_string(springs[i].from)) +
                          XmlTag("max_height", std::to_string(springs[i].to)) +
                          XmlTag("min_length", std::to_string(springs[i].rate)));
    for (size_t i = 0; i < weights.size(); ++i)
        xml += Sprite(201 + static_cast<int>(i), 200, 164, 100.0f + 100.0f * static_cast<float>(i),
                      XmlTag("min_length", std::to_string(weights[i])));
    if (button)
        xml += Sprite(301, 300, 800, 600, "");
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Stretches of 1, 1.5 and 2 that arrive together after 40.5 steps with these rates, each over 2
// hundredths a step (the snap within 1 then takes all on the same step).
const std::vector<TSpringData> kTogether = {{1.0f, 2.0f, 100.0f}, {1.0f, 2.5f, 100.0f}, {1.0f, 3.0f, 100.0f}};
const std::vector<float> kTogetherWeights = {788.889f, 1233.333f, 1677.778f};

class SpringsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<SpringRow> Load(const std::vector<TSpringData>& springs = kTogether,
                              const std::vector<float>& weights = kTogetherWeights, bool button = true)
    {
        return Enter(std::make_unique<SpringRow>(), "springs.xml", Description(springs, weights, button),
                     mini_game_fixture::TStart{.pastDelay = true});
    }
    void Check() { Click(800.0f, 600.0f); }
};
} // namespace

TEST_F(SpringsTest, TheCheckWinsWhenEverySpringArrivesInOneUpdateAndElseSpringsBackAfterThePause)
{
    struct TCase
    {
        const char* what;
        std::vector<TSpringData> springs;
        std::vector<float> weights;
        bool won;
    };
    const TCase cases[] = {
        {"all three in the same update", kTogether, kTogetherWeights, true},
        {"already at their lengths: the first update checks", {{2.0f, 2.0f, 1.0f}, {1.5f, 1.5f, 0.0f}}, {0.0f, 5.0f}, true},
        {"the first row's weight on the last row", kTogether, {1677.778f, 1233.333f, 788.889f}, false},
        {"a spring without a weight stretches at its own rate", kTogether, {788.889f, 1233.333f}, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Load(c.springs, c.weights);
        Check();
        ASSERT_TRUE(RunWhile([&] { return game->Phase() == CGameSprings::kStretching; }, 400));
        driver().Frame();
        EXPECT_EQ(game->IsWon(), c.won);
        const TSpriteStates& first = game->E(101);
        if (c.won)
        {
            EXPECT_EQ(game->Phase(), CGameSprings::kChecking);
            for (size_t i = 0; i < c.springs.size(); ++i)
                EXPECT_EQ(game->LengthOf(game->Springs()[i]), c.springs[i].to);
            if (!c.weights.empty())
                EXPECT_FLOAT_EQ(game->E(201).position.x, 100.0f + c.springs[0].to * 64.0f);
            continue;
        }
        EXPECT_EQ(game->Phase(), CGameSprings::kPause);
        ASSERT_TRUE(RunWhile([&] { return game->Phase() == CGameSprings::kPause; }, 60));
        EXPECT_EQ(game->Phase(), CGameSprings::kIdle);
        EXPECT_EQ(game->LengthOf(game->IndexOf(&first)), 1.0f);
        EXPECT_FLOAT_EQ(game->E(201).position.x, 164.0f) << "the weight back at its spring's end";
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(SpringsTest, TwoSpringsClickedSwapPlacesAndTheWeightsStayWithThePlaces)
{
    auto game = Load(kTogether, {1677.778f, 1233.333f, 788.889f});
    const int a = game->IndexOf(&game->E(101));
    const int c = game->IndexOf(&game->E(103));
    Click(100.0f, 100.0f);
    Click(100.0f, 100.0f);
    EXPECT_EQ(game->E(101).currentState, 2) << "clicked twice: let go, lit under the pointer";
    EXPECT_EQ(game->Phase(), CGameSprings::kIdle);

    Click(100.0f, 100.0f);
    Click(100.0f, 300.0f);
    EXPECT_EQ(game->Phase(), CGameSprings::kSwapping);
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CGameSprings::kSwapping; }, 200));
    EXPECT_EQ(game->Springs(), (std::vector<int>{c, game->IndexOf(&game->E(102)), a}));
    EXPECT_FLOAT_EQ(game->E(101).position.y, 300.0f);
    EXPECT_FLOAT_EQ(game->E(103).position.y, 100.0f);

    // Now every spring has the weight that brings it home with the others.
    Check();
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CGameSprings::kStretching; }, 400));
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_FLOAT_EQ(game->E(201).position.x, 100.0f + 3.0f * 64.0f) << "weight 0 on the spring moved into place 0";
}

TEST_F(SpringsTest, TheStretchIsTheSameAtAnyFrameRate)
{
    std::vector<float> lengths;
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f})
    {
        auto game = Load();
        Check();
        const int frames = static_cast<int>(0.5f / dt + 0.5f);
        for (int i = 0; i < frames; ++i)
            driver().Frame(dt);
        lengths.push_back(game->LengthOf(game->Springs()[0]));
    }
    // Half a second: up to one step of 1/60 s apart (0.025 of length).
    for (const float l : lengths)
        EXPECT_NEAR(l, lengths[1], 0.03f);
    EXPECT_GT(lengths[1], 1.3f);
}

TEST_F(SpringsTest, TheSavedTextIsAnEmptyListThatChangesNothingAndBadDataIsLogged)
{
    auto game = Load();
    Click(100.0f, 100.0f);
    Click(100.0f, 200.0f);
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CGameSprings::kSwapping; }, 200));
    const std::vector<int> swapped = game->Springs();
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("size=\"0\""), std::string::npos) << saved;
    EXPECT_TRUE(game->Deserialize(saved.c_str()));
    EXPECT_EQ(game->Springs(), swapped);
    EXPECT_FALSE(game->Deserialize(nullptr));
    EXPECT_FALSE(game->Deserialize("<Other/>"));
    EXPECT_FALSE(game->Deserialize("not xml <"));

    auto bare = Load({}, {1.0f}, false);
    Check();
    driver().Frames(5);
    EXPECT_FALSE(bare->IsWon());
    const std::string log = Log();
    EXPECT_NE(log.find("CGameSprings"), std::string::npos) << log;
    EXPECT_NE(log.find("mutex 300"), std::string::npos) << log;
    EXPECT_NE(log.find("mutex 100"), std::string::npos) << log;
}

} // namespace springs_test

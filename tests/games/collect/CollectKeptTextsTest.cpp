// The saved texts of the demo's collecting and flower games, byte for byte: each game is played
// on its gallery description (pictures of the gallery's sizes and hot spots, opaque all over)
// and saved at a few points, a move under way among them; the texts are the ones the games
// wrote before they moved onto the kit, so that saves made then restore now. Each text restored
// into a new game and saved again gives the same bytes.
#include "../framework/StateGamesFixture.h"

#include "games/mini/collect/CAddsCorrect.h"
#include "games/mini/collect/CCollectObject.h"
#include "games/mini/collect/CCollectSprites.h"
#include "games/mini/collect/CCollectSprites_2.h"
#include "games/mini/collect/CCollectorPuzzle2.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_2.h"
#include "games/mini/flower/CCollectFlower_3.h"
#include "games/mini/flower/CCollectFlower_4.h"

#include "support/TestPaths.h"

#include <charconv>
#include <string>
#include <vector>

namespace collect_kept_texts_test {

using namespace state_games_fixture;

namespace
{
std::string Demo(const std::string& name)
{
    return ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + name + "_gallery.xml");
}

// As the saved texts write a float: the shortest form that reads back exactly.
std::string Number(float v)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

// A text of the points form.
std::string PointsText(const std::vector<std::pair<float, float>>& points)
{
    if (points.empty())
        return "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"0\" />\n</Serialize>\n";
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" + std::to_string(points.size()) + "\">\n";
    for (const auto& [fx, fy] : points)
    {
        const std::string x = Number(fx);
        const std::string y = Number(fy);
        text += "        <eng_vector x=\"" + x + "\" y=\"" + y + "\">\n            <x>" + x + "</x>\n            <y>" + y +
                "</y>\n        </eng_vector>\n";
    }
    return text + "    </eng_vec_array>\n</Serialize>\n";
}

// The flower's angles: a quarter, a half and three quarters of a turn, and what four quarter
// turns leave of a whole one.
constexpr float kQ = 1.5707964f;
constexpr float kH = 3.1415927f;
constexpr float kT = 4.712389f;
constexpr float kE = 2.2910535e-07f;

const std::string kNoInts = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"0\" />\n</Serialize>\n";

// One element of the flower's text: (angle, offset), (paint, sequence), position.
struct TFlowerEntry
{
    float angle, offset;
    int paint, sequence;
    float x, y;
};

std::string FlowerText(const std::vector<TFlowerEntry>& entries)
{
    std::vector<std::pair<float, float>> points;
    for (const TFlowerEntry& e : entries)
    {
        points.emplace_back(e.angle, e.offset);
        points.emplace_back(static_cast<float>(e.paint), static_cast<float>(e.sequence));
        points.emplace_back(e.x, e.y);
    }
    return PointsText(points);
}

// The gallery's pictures by their names: petals of 96 x 40 turning about their root, rotors of
// 64 x 64, buttons of 40 x 40, gems of 36 x 36, wheels of 150 x 150 about their middles; the
// flower bed none; any other name the 40 x 40 tile.
template <class Base>
class GalleryLooks : public Base
{
public:
    GalleryLooks() { petal.sprite->SetAnchor(0.0f, 20.0f); }
    CSprite* GetSprite(const std::string& name) override
    {
        const auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
        if (name.empty() || has("bed"))
            return nullptr;
        if (has("petal"))
            return petal.get();
        if (has("rotor"))
            return rotor.get();
        if (has("button"))
            return button.get();
        if (has("gem"))
            return gem.get();
        if (has("wheel"))
            return wheel.get();
        return tile;
    }
    CSprite* tile = nullptr;
    ScratchFolder looks;
    framework_fixture::MaskedSprite petal{looks, "petal", 96, 0, 0, 96, 40};
    framework_fixture::MaskedSprite rotor{looks, "rotor", 64, 0, 0, 64, 64};
    framework_fixture::MaskedSprite button{looks, "button", 40, 0, 0, 40, 40};
    framework_fixture::MaskedSprite gem{looks, "gem", 36, 0, 0, 36, 36};
    framework_fixture::MaskedSprite wheel{looks, "wheel", 150, 0, 0, 150, 150};
};

// A click at a point of the field, the pointer moved there, or a step of game time.
struct TPlay
{
    float x, y;
    int frames = 0;
    bool press = true;
};
using TRun = std::vector<TPlay>;
TPlay PressAt(float x, float y)
{
    return TPlay{x, y, 0, true};
}
TPlay MoveTo(float x, float y)
{
    return TPlay{x, y, 0, false};
}
// Frames of 50 ms.
TPlay Wait(int frames)
{
    return TPlay{0.0f, 0.0f, frames, false};
}

class CollectKeptTextsTest : public StateGamesTest
{
protected:
    template <class Game>
    std::unique_ptr<GalleryLooks<Game>> Play(const std::string& demo)
    {
        auto game = Started<Game, GalleryLooks>(Demo(demo));
        // Past every start delay, in game time and on the old clock alike.
        Frames(10, 0.1f);
        return game;
    }
    template <class Game>
    void Run(Game& game, const std::vector<TPlay>& steps)
    {
        for (const TPlay& step : steps)
        {
            if (step.frames > 0)
            {
                Frames(step.frames, 0.05f);
                continue;
            }
            const engVector at = game.m_Puzzle.field_data.position + engVector(step.x, step.y);
            engine.driver.MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
            Frames(1);
            if (!step.press)
                continue;
            engine.driver.ButtonDown();
            Frames(1);
            engine.driver.ButtonUp();
            Frames(1);
        }
    }
    // The game played on the demo, saved after its load and after each run: the texts
    // expected, each of which also restores to the same bytes.
    template <class Game>
    void ExpectTexts(const std::string& demo, const std::vector<std::vector<TPlay>>& runs,
                     const std::vector<std::string>& expected)
    {
        auto game = Play<Game>(demo);
        std::vector<std::string> texts = {Saved(game->Serialize())};
        for (const std::vector<TPlay>& run : runs)
        {
            Run(*game, run);
            texts.push_back(Saved(game->Serialize()));
        }
        ASSERT_EQ(texts.size(), expected.size());
        for (size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i], expected[i]) << "save " << i;
        for (const std::string& text : expected)
            EXPECT_EQ(Again<Game>(text), text);
    }
    // The text restored into a new game of the same description, saved again.
    template <class Game>
    std::string Again(const std::string& text)
    {
        auto game = std::make_unique<GalleryLooks<Game>>();
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        game->Deserialize(text.c_str());
        return Saved(game->Serialize());
    }
};

TEST_F(CollectKeptTextsTest, TheFlowerKeepsEachElementsAnglesRotorAndPlaceAndSavesATurnAsFinished)
{
    ExpectTexts<CCollectFlower>("flower", {TRun{PressAt(230, 192), PressAt(282, 192), Wait(100)}, TRun{PressAt(160, 192)}, TRun{Wait(40)}},
                    {FlowerText({{0, 0, 0, 0, 32, 64}, {0, 0, 1, 1, 160, 192}, {kQ, kQ, 2, 1, 160, 192}, {kH, kH, 1, 1, 160, 192}, {kT, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kH, kH, 2, 2, 352, 192}, {kT, kT, 1, 2, 352, 192}, {0, 0, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kQ, kQ, 2, 1, 160, 192}, {kH, kH, 1, 1, 160, 192}, {kT, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {0, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {0, 0, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kE, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kQ, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kE, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kQ, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}})});
}

// The swap buttons stand where they are described (no rotor carries them), and the first
// swaps the petals in slot 0 of both rotors.
TEST_F(CollectKeptTextsTest, TheSwapButtonsFlowerKeepsTheFlowersText)
{
    ExpectTexts<CCollectFlower_2>("flower_swaps", {TRun{PressAt(160, 192), Wait(40)}, TRun{PressAt(196, 350), Wait(100)}, TRun{PressAt(352, 192)}},
                    {FlowerText({{0, 0, 0, 0, 32, 64}, {0, 0, 1, 1, 160, 192}, {kQ, kQ, 2, 1, 160, 192}, {kH, kH, 1, 1, 160, 192}, {kT, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kH, kH, 2, 2, 352, 192}, {kT, kT, 1, 2, 352, 192}, {0, 0, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}, {0, 0, 0, 0, 196, 350}, {0, 0, 0, 0, 236, 350}, {0, 0, 0, 0, 276, 350}, {0, 0, 0, 0, 316, 350}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kQ, 0, 1, 1, 160, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kE, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kH, kH, 2, 2, 352, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}, {0, 0, 0, 0, 196, 350}, {0, 0, 0, 0, 236, 350}, {0, 0, 0, 0, 276, 350}, {0, 0, 0, 0, 316, 350}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kQ, 0, 1, 1, 160, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kE, kT, 2, 1, 160, 192}, {kQ, kQ, 1, 2, 352, 192}, {kH, kH, 2, 2, 352, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}, {0, 0, 0, 0, 196, 350}, {0, 0, 0, 0, 236, 350}, {0, 0, 0, 0, 276, 350}, {0, 0, 0, 0, 316, 350}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kQ, 0, 1, 1, 160, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kQ, 0, 2, 2, 352, 192}, {kE, kT, 2, 1, 160, 192}, {kH, kQ, 1, 2, 352, 192}, {kT, kH, 2, 2, 352, 192}, {kE, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {kQ, kQ, 0, 0, 352, 192}, {0, 0, 0, 0, 196, 350}, {0, 0, 0, 0, 236, 350}, {0, 0, 0, 0, 276, 350}, {0, 0, 0, 0, 316, 350}})});
}

TEST_F(CollectKeptTextsTest, TheChoosyFlowerKeepsTheFlowersTextAfterPlayingTheTurnToItsEnd)
{
    ExpectTexts<CCollectFlower_3>("flower_lists", {TRun{PressAt(230, 192), PressAt(282, 192), Wait(100)}, TRun{PressAt(160, 192)}, TRun{Wait(40)}},
                    {FlowerText({{0, 0, 0, 0, 32, 64}, {0, 0, 1, 1, 160, 192}, {kQ, kQ, 2, 1, 160, 192}, {kH, kH, 1, 1, 160, 192}, {kT, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kH, kH, 2, 2, 352, 192}, {kT, kT, 1, 2, 352, 192}, {0, 0, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kQ, kQ, 2, 1, 160, 192}, {kH, kH, 1, 1, 160, 192}, {kT, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {0, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {0, 0, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kE, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kQ, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}}),
                     FlowerText({{0, 0, 0, 0, 32, 64}, {kH, kH, 1, 2, 352, 192}, {kH, kQ, 2, 1, 160, 192}, {kT, kH, 1, 1, 160, 192}, {kE, kT, 2, 1, 160, 192}, {0, 0, 2, 2, 352, 192}, {kQ, kQ, 1, 2, 352, 192}, {kQ, 0, 2, 1, 160, 192}, {kT, kT, 1, 2, 352, 192}, {kQ, kQ, 0, 0, 160, 192}, {0, 0, 0, 0, 352, 192}})});
}

TEST_F(CollectKeptTextsTest, TheWheelsKeepAnglesPlacesAndItemListsAfterPlayingTheTurnToItsEnd)
{
    ExpectTexts<CCollectFlower_4>("flower_wheels", {TRun{PressAt(150, 302)}, TRun{Wait(40)}, TRun{PressAt(256, 302), Wait(100)}},
                    {PointsText({{0, 0}, {32, 64}, {0, 0}, {150, 192}, {4, 0}, {400, 0}, {401, 0}, {402, 0}, {403, 0}, {0, 0}, {362, 192}, {4, 0}, {410, 0}, {411, 0}, {412, 0}, {413, 0}, {0, 0}, {205, 192}, {0, 0}, {150, 247}, {0, 0}, {95, 192}, {0, 0}, {150, 137}, {0, 0}, {417, 192}, {0, 0}, {362, 247}, {0, 0}, {307, 192}, {0, 0}, {362, 137}, {0, 0}, {150, 302}, {0, 0}, {362, 302}, {0, 0}, {256, 302}}),
                     PointsText({{0, 0}, {32, 64}, {kQ, 0}, {150, 192}, {4, 0}, {400, 0}, {401, 0}, {402, 0}, {403, 0}, {0, 0}, {362, 192}, {4, 0}, {410, 0}, {411, 0}, {412, 0}, {413, 0}, {0, 0}, {150, 246.99998f}, {0, 0}, {95.00003f, 192.00003f}, {0, 0}, {149.99998f, 136.99998f}, {0, 0}, {204.99998f, 191.99998f}, {0, 0}, {417, 192}, {0, 0}, {362, 247}, {0, 0}, {307, 192}, {0, 0}, {362, 137}, {0, 0}, {150, 302}, {0, 0}, {362, 302}, {0, 0}, {256, 302}}),
                     PointsText({{0, 0}, {32, 64}, {kQ, 0}, {150, 192}, {4, 0}, {400, 0}, {401, 0}, {402, 0}, {403, 0}, {0, 0}, {362, 192}, {4, 0}, {410, 0}, {411, 0}, {412, 0}, {413, 0}, {0, 0}, {150, 246.99998f}, {0, 0}, {95.00003f, 192.00003f}, {0, 0}, {149.99998f, 136.99998f}, {0, 0}, {204.99998f, 191.99998f}, {0, 0}, {417, 192}, {0, 0}, {362, 247}, {0, 0}, {307, 192}, {0, 0}, {362, 137}, {0, 0}, {150, 302}, {0, 0}, {362, 302}, {0, 0}, {256, 302}}),
                     PointsText({{0, 0}, {32, 64}, {kQ, 0}, {150, 192}, {4, 0}, {400, 0}, {401, 0}, {402, 0}, {412, 0}, {0, 0}, {362, 192}, {4, 0}, {410, 0}, {411, 0}, {413, 0}, {403, 0}, {0, 0}, {150, 246.99998f}, {0, 0}, {95.00003f, 192.00003f}, {0, 0}, {149.99998f, 136.99998f}, {0, 0}, {307, 192}, {0, 0}, {417, 192}, {0, 0}, {362, 247}, {0, 0}, {204.99998f, 191.99998f}, {0, 0}, {362, 137}, {0, 0}, {150, 302}, {0, 0}, {362, 302}, {0, 0}, {256, 302}})});
}

TEST_F(CollectKeptTextsTest, TheTwoModeCollectorKeepsPlacesWithACarriedPieceAtItsStart)
{
    ExpectTexts<CCollectorPuzzle2>("modes", {TRun{PressAt(75, 95), MoveTo(2, 2)}, TRun{PressAt(305, 115), Wait(40)}},
                    {PointsText({{0, 0}, {70, 90}, {70, 180}, {160, 270}, {70, 300}, {190, 60}, {190, 150}}),
                     PointsText({{0, 0}, {70, 90}, {70, 180}, {160, 270}, {70, 300}, {190, 60}, {190, 150}}),
                     PointsText({{0, 0}, {300, 110}, {70, 180}, {160, 270}, {70, 300}, {190, 60}, {190, 150}})});
}

// Played (a piece placed, the mode switched), reset and played again, the board saves what it
// saved from its load on, and shows the mode and the pieces as loaded.
TEST_F(CollectKeptTextsTest, TheTwoModeCollectorsResetGivesTheBoardBackAsLoaded)
{
    const std::vector<TRun> runs = {TRun{PressAt(75, 95), MoveTo(2, 2), PressAt(305, 115), Wait(40)},
                                    TRun{PressAt(195, 155), Wait(40)}};
    auto game = Play<CCollectorPuzzle2>("modes");
    std::vector<std::string> loaded = {Saved(game->Serialize())};
    for (const TRun& run : runs)
    {
        Run(*game, run);
        loaded.push_back(Saved(game->Serialize()));
    }
    ASSERT_EQ(game->CurrentMode(), 1) << "the switch has run";
    ASSERT_FALSE(ById(*game, 10).visible) << "the placed piece of mode 0 is hidden";

    game->Reset();
    EXPECT_EQ(game->CurrentMode(), 0);
    EXPECT_TRUE(ById(*game, 10).visible);
    EXPECT_FALSE(game->IsWon());
    std::vector<std::string> again = {Saved(game->Serialize())};
    for (const TRun& run : runs)
    {
        Run(*game, run);
        again.push_back(Saved(game->Serialize()));
    }
    EXPECT_EQ(again, loaded);
}

TEST_F(CollectKeptTextsTest, TheOtherCollectingGamesKeepNothingOfTheirPlay)
{
    const std::string noPoints = PointsText({});
    EXPECT_EQ(Saved(Play<CCollectObject>("curve")->Serialize()), noPoints);
    EXPECT_EQ(Again<CCollectObject>(noPoints), noPoints);
    EXPECT_TRUE(Play<CCollectObject>("curve")->Deserialize(noPoints.c_str())) << "the curve reads its empty list";
    const auto emptyListNotRead = [](CTemplateMiniGame& game) {
        EXPECT_EQ(Saved(game.Serialize()), kNoInts);
        EXPECT_FALSE(game.Deserialize(kNoInts.c_str())) << "nothing is read back";
    };
    emptyListNotRead(*Play<CCollectSprites>("groups"));
    emptyListNotRead(*Play<CCollectSprites_2>("launch"));
    auto drop = Play<CAddsCorrect>("drop");
    EXPECT_EQ(drop->Serialize(), nullptr);
    EXPECT_FALSE(drop->Deserialize(kNoInts.c_str()));
}

} // namespace
} // namespace collect_kept_texts_test

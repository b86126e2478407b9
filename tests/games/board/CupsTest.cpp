// The cups, a field at (100, 100): three cups (mutex 1 to 3) of 40 x 40 drawn about their
// places (0, 0), (100, 0), (200, 0); the piece (mutex 1000) rides cup 2 at (0, 0) from it;
// "points" a curve for each way between two places, bent up; 2 s of open cups, then the shuffle.
// - seeded, the piece follows its cup through max_count + 1 swaps, every swap two different
//   cups on the curves' ends; max_count 0 makes one swap;
// - right, wrong, right, right, right wins with need_state 3; a click before the guess, on the
//   piece or on mutex 100 is no guess;
// - a swap between places no curve joins goes straight (its cup's own "Points" too short);
// - a save mid-swap writes the cups where the swap ends; its restore starts a new cycle at the
//   loaded places and leaves the solved flag down, also with every element at its target.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/Engine_Impl.h"
#include "games/mini/board/CThimbles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace cups_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Cups : public framework_fixture::SquareLooks<CThimbles>
{
public:
    Cups() : SquareLooks(40) {}
};

constexpr float kPlaces[3] = {0.0f, 100.0f, 200.0f};

struct TLayout
{
    int maxCount = 2;
    int need = 3;
    bool curves = true;
    // Every element's "need_position" at its place.
    bool targetsAtStart = false;
    std::string extra = std::string();
    int pieces = 1;
};

std::string Description(const TLayout& layout)
{
    const std::string looks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";
    std::string points;
    if (layout.curves)
    {
        int count = 0;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                if (a != b)
                {
                    const float x0 = kPlaces[a], x3 = kPlaces[b];
                    points += XmlPoint("point", x0, 0) + XmlPoint("point", x0, -40) + XmlPoint("point", x3, -40) +
                              XmlPoint("point", x3, 0);
                    count += 4;
                }
        points = "<points size=\"" + std::to_string(count) + "\">" + points + "</points>\n";
    }
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      points + "<step>2</step>" + XmlTag("max_count", std::to_string(layout.maxCount)) +
                      "\n<Sprites_Desc_States>\n";
    // The piece first, under the cups.
    for (int k = 0; k < layout.pieces; ++k)
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(80 + k)) + "<mutex>1000</mutex><parent>2</parent>" +
               XmlTag("need_state", std::to_string(layout.need)) + XmlPoint("position", 0, 0) + "</Sprite>\n";
    for (int i = 0; i < 3; ++i)
        xml += "<Sprite>" + looks + XmlTag("id", std::to_string(i + 1)) + XmlTag("mutex", std::to_string(i + 1)) +
               XmlPoint("position", kPlaces[i], 0) +
               (layout.targetsAtStart ? XmlPoint("need_position", kPlaces[i], 0) : std::string()) + "</Sprite>\n";
    xml += layout.extra;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class CupsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Cups> Start(const TLayout& layout, bool pastDelay = true)
    {
        driver().Engine().Random_SetSeed(1234);
        auto game = Enter(std::make_unique<Cups>(), "cups.xml", Description(layout), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Frames until the game waits for a guess.
    bool RunToGuess(Cups& game)
    {
        return RunWhile([&] { return game.Phase() != CThimbles::kGuessing && game.Phase() != CThimbles::kWon; }, 2000);
    }
    void ClickCup(Cups& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    // The cup holding the piece, by id.
    int CupWithPiece(Cups& game)
    {
        const TSpriteStates* cup = game.ElementAt(game.CupOfPiece());
        return cup ? cup->id : 0;
    }
    // A guess, right or wrong, played through its judging to the next cycle's show.
    void GuessAndJudge(Cups& game, bool right)
    {
        ASSERT_TRUE(RunToGuess(game));
        const int holder = CupWithPiece(game);
        ASSERT_NE(holder, 0);
        ClickCup(game, right ? holder : (holder % 3) + 1);
        EXPECT_EQ(game.Phase(), CThimbles::kShowingPick);
        RunWhile([&] { return game.Phase() == CThimbles::kShowingPick || game.Phase() == CThimbles::kJudging; });
    }
};
} // namespace

TEST_F(CupsTest, SeededShufflesKeepThePieceWithItsCupThroughEverySwap)
{
    for (const int maxCount : {0, 4})
    {
        auto game = Start({.maxCount = maxCount});
        EXPECT_EQ(game->Phase(), CThimbles::kShowing);
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(game->E(id).currentState, CThimbles::kOpen) << "cups show open";
        int swaps = 0;
        int lastSwaps = 0;
        for (int frame = 0; frame < 2000 && game->Phase() != CThimbles::kGuessing; ++frame)
        {
            driver().Frame();
            if (game->SwapsDone() != lastSwaps)
            {
                ++swaps;
                lastSwaps = game->SwapsDone();
                // Between swaps every cup stands on a place of its own, the piece with cup 2.
                std::set<float> places;
                for (int id = 1; id <= 3; ++id)
                {
                    places.insert(game->E(id).position.x);
                    EXPECT_EQ(game->E(id).position.y, 0.0f);
                }
                EXPECT_EQ(places, (std::set<float>{0.0f, 100.0f, 200.0f}));
                EXPECT_EQ(CupWithPiece(*game), 2);
            }
        }
        ASSERT_EQ(game->Phase(), CThimbles::kGuessing);
        EXPECT_EQ(swaps, maxCount + 1);
        EXPECT_EQ(CupWithPiece(*game), 2);
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(game->E(id).currentState == CThimbles::kOpen, false) << "closed for the guess";
    }
}

TEST_F(CupsTest, AWrongGuessSetsTheRunBackAndThreeRightInARowWin)
{
    auto early = Start({}, false);
    ClickCup(*early, 2);
    EXPECT_EQ(early->Phase(), CThimbles::kShowing) << "no click counts before the guess";

    auto game = Start({.maxCount = 1, .extra = "<Sprite><States><action>sq</action></States><id>70</id><mutex>100</mutex>" +
                                                XmlPoint("position", 300, 0) + "</Sprite>\n"});
    ASSERT_TRUE(RunToGuess(*game));
    // The piece's own place and an element of mutex 100 take no guess.
    ClickAndLeave(400, 100);
    EXPECT_EQ(game->Phase(), CThimbles::kGuessing);
    GuessAndJudge(*game, true);
    EXPECT_EQ(game->RightGuesses(), 1);
    GuessAndJudge(*game, false);
    EXPECT_EQ(game->RightGuesses(), 0);
    EXPECT_EQ(game->Phase(), CThimbles::kShowing);
    GuessAndJudge(*game, true);
    GuessAndJudge(*game, true);
    EXPECT_FALSE(game->IsWon());
    GuessAndJudge(*game, true);
    EXPECT_EQ(game->RightGuesses(), 3);
    EXPECT_EQ(game->Phase(), CThimbles::kWon);
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "solved on the frame after the judging";
    // Reset starts a new cycle with the cups open.
    game->Reset();
    EXPECT_EQ(game->Phase(), CThimbles::kShowing);
    EXPECT_EQ(game->RightGuesses(), 0);
    EXPECT_EQ(game->E(1).currentState, CThimbles::kOpen);
    EXPECT_EQ(CupWithPiece(*game), 2);
}

TEST_F(CupsTest, ASwapThatNoCurveJoinsGoesStraight)
{
    auto game = Start({.maxCount = 0, .curves = false});
    ASSERT_TRUE(RunWhile([&] { return !game->SwapRuns(); }));
    const TSpriteStates* moving[2] = {nullptr, nullptr};
    int n = 0;
    engVector from[2];
    for (int id = 1; id <= 3; ++id)
        if (game->E(id).Points.size() == 4 && n < 2)
        {
            moving[n] = &game->E(id);
            from[n++] = game->E(id).Points[0];
        }
    ASSERT_EQ(n, 2);
    driver().Frame(0.1f);
    EXPECT_EQ(moving[0]->position.y, 0.0f) << "along the line between the two places";
    ASSERT_TRUE(RunToGuess(*game));
    EXPECT_EQ(moving[0]->position.x, from[1].x);
    EXPECT_EQ(moving[1]->position.x, from[0].x);
}

TEST_F(CupsTest, ARestoreStartsANewCycleFromTheLoadedPlacesAndLeavesTheSolvedFlag)
{
    auto game = Start({.maxCount = 6, .targetsAtStart = true});
    ASSERT_TRUE(RunWhile([&] { return !game->SwapRuns(); }));
    driver().Frame(0.1f);
    ASSERT_TRUE(game->SwapRuns());
    const std::string saved = SavedText(*game);
    EXPECT_FALSE(game->SwapRuns()) << "the save ended the swap";
    EXPECT_EQ(game->SwapsDone(), 1);
    std::set<float> places;
    for (int id = 1; id <= 3; ++id)
        places.insert(game->E(id).position.x);
    EXPECT_EQ(places, (std::set<float>{0.0f, 100.0f, 200.0f})) << "written where the swap ends";
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos) << saved;

    auto restored = Start({.maxCount = 6, .targetsAtStart = true});
    EXPECT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_FALSE(restored->IsWon()) << "every element at its target is no win";
    EXPECT_EQ(restored->Phase(), CThimbles::kShowing);
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(restored->E(id).position.x, kPlaces[id - 1]) << "the loaded places";
    driver().Frame();
    EXPECT_FALSE(restored->IsWon());
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
}

TEST_F(CupsTest, AMissingOrDoubledPieceIsLoggedAndAGuessWithoutOneIsNeverJudged)
{
    NewLog();
    auto doubled = Start({.pieces = 2});
    EXPECT_NE(NewLog().find("CThimbles game_n=9: mutex 1000 (the hidden piece) is given to more than one"),
              std::string::npos);
    EXPECT_EQ(CupWithPiece(*doubled), 2);

    auto game = Start({.maxCount = 0, .pieces = 0});
    EXPECT_NE(NewLog().find("mutex 1000 (the hidden piece)"), std::string::npos);
    ASSERT_TRUE(RunToGuess(*game));
    ClickCup(*game, 1);
    driver().Frames(200);
    EXPECT_EQ(game->Phase(), CThimbles::kJudging) << "judging waits for a piece";
    EXPECT_FALSE(game->IsWon());
}

} // namespace cups_test

// The doll on a field at (100, 100): parts are painted squares of 64 x 64 (hot spot in the
// middle) whose pictures are told apart by sprite ("square", "look_a", "look_b").
// - the click table: pictures stepped on and round, the win judged at a click, a single
//   picture, a loaded frame past the pictures;
// - the start delay, scenery and clicks beside every part;
// - the saved frames restored and written again, the refused ones, and Reset.
#include "../collect/CollectFixture.h"

#include "games/mini/sequence/CDoll.h"
#include "support/SolvedMark.h"

namespace doll_test {

using namespace collect_fixture;

namespace
{
using Doll = Painted<CDoll>;

const std::vector<std::string> kThree = {"square", "look_a", "look_b"};

std::string Part(int id, float x, int first, int need, const std::vector<std::string>& looks = kThree, int mutex = 1)
{
    return Element(id, mutex, "square", x, 100, Tag("first_state", first) + Tag("need_state", need), looks);
}

std::string Saved(CDoll& game)
{
    char* text = game.Serialize();
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

class DollTest : public CollectTest
{
protected:
    std::unique_ptr<Doll> Start(const std::vector<std::string>& elements, bool ready = true)
    {
        auto game = Started<Doll>(Description(elements), ready);
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A click on the element at field x (y 100).
    void ClickAt(float x, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ClickAndLeave(100 + x, 200);
    }
};
} // namespace

TEST_F(DollTest, AClickShowsThePartsNextPictureAndTheWinIsJudgedAtEachClick)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> looks;
        int first;
        int need;
        int clicks;
        int frame;
        bool won;
    };
    const Case cases[] = {
        {"from the last picture round to the first, the wanted one", kThree, 2, 0, 1, 0, true},
        {"started on the wanted picture: not won before a click", kThree, 0, 0, 0, 0, false},
        {"started on the wanted picture: round again to it", kThree, 0, 0, 3, 0, true},
        {"one click short", kThree, 0, 2, 1, 1, false},
        {"a single picture stays on it", {"square"}, 0, 0, 2, 0, true},
    };
    for (const Case& c : cases)
    {
        auto game = Start({Part(1, 100, c.first, c.need, c.looks)});
        EXPECT_EQ(game->E(1).frame, c.first) << c.what;
        ClickAt(100, c.clicks);
        EXPECT_EQ(game->E(1).frame, c.frame) << c.what;
        EXPECT_EQ(game->IsWon(), c.won) << c.what;
    }
}

TEST_F(DollTest, EveryPartMustBeRightAndSceneryOrEmptySpaceTakesNoClick)
{
    // Scenery (mutex 0) with a first_state shows its first picture as loaded and is never clicked.
    auto game = Start({Part(1, 100, 0, 1), Part(2, 250, 1, 1), Part(3, 400, 2, 2, kThree, 0)});
    EXPECT_EQ(game->E(3).frame, 0);
    ClickAt(400);
    ClickAt(-60);
    EXPECT_EQ(game->E(3).frame, 0);
    EXPECT_EQ(game->E(1).frame, 0);
    // Part 2 right, part 1 not: no win. Part 1 right next: won.
    ClickAt(250, 3);
    EXPECT_FALSE(game->IsWon());
    ClickAt(100);
    EXPECT_TRUE(game->IsWon());
    // A click taking a part off its picture again takes the win back.
    ClickAt(250);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(DollTest, NoClickIsTakenBeforeSevenHundredMilliseconds)
{
    auto game = Start({Part(1, 100, 0, 1)}, false);
    ClickAt(100);
    EXPECT_EQ(game->E(1).frame, 0);
    driver().Frame(0.7f);
    ClickAt(100);
    EXPECT_EQ(game->E(1).frame, 1);
}

TEST_F(DollTest, AFirstOrWantedPictureThePartLacksIsLoggedAndAPartWithoutOneIsNeitherDrawnNorClicked)
{
    auto game = Start({Part(1, 100, 5, 1), Part(2, 250, 0, 3)});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CDoll game_n=9: part id=1: first_state 5"), std::string::npos) << log;
    EXPECT_NE(log.find("part id=2: need_state 3"), std::string::npos) << log;
    ClickAt(100);
    EXPECT_EQ(game->E(1).frame, 5) << "no picture under the pointer";
    game->Render();
}

TEST_F(DollTest, TheSavedFramesComeBackAndAreWrittenAgainTheSameAndAFrameThePartLacksIsRefused)
{
    const std::vector<std::string> board = {Part(1, 100, 0, 2), Part(2, 250, 0, 1, {"square", "look_a"}),
                                            Part(3, 400, 1, 1, kThree, 0)};
    auto game = Start(board);
    ClickAt(100, 2);
    ClickAt(250);
    ASSERT_TRUE(game->IsWon());
    const std::string text = Saved(*game);
    EXPECT_NE(text.find("<int_array size=\"3\">"), std::string::npos) << text;

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).frame, 2);
    EXPECT_EQ(restored->E(2).frame, 1);
    EXPECT_EQ(restored->E(3).frame, 0);
    EXPECT_TRUE(restored->IsWon()) << "written solved";
    EXPECT_EQ(Saved(*restored), text);

    // A frame past the pictures, or below 0, keeps the part's own; a shorter list the rest.
    auto refused = Start(board);
    NewLog();
    EXPECT_TRUE(refused->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"2\"><param>3</param>"
                                     "<param>-1</param></int_array></Serialize>"));
    EXPECT_EQ(refused->E(1).frame, 0);
    EXPECT_EQ(refused->E(2).frame, 0);
    EXPECT_NE(NewLog().find("CDoll game_n=9: the saved frame 3"), std::string::npos);
    EXPECT_FALSE(refused->Deserialize("<Other/>"));
    EXPECT_FALSE(refused->IsWon());
}

TEST_F(DollTest, ResetShowsTheLayoutAsLoadedAndAWinStays)
{
    auto game = Start({Part(1, 100, 2, 0), Part(2, 250, 1, 1, kThree, 0)});
    const std::string fresh = Saved(*game);
    ClickAt(100);
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(game->E(1).frame, 2);
    EXPECT_EQ(game->E(2).frame, 0) << "scenery as loaded";
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(WithoutSolvedMark(Saved(*game)), fresh);
}

} // namespace doll_test

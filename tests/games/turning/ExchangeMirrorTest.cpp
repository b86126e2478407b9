// The two-sided mirrors on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in
// the middle): side 0 shows "look_a", side 1 "look_b" ("square" under the pointer). Mirror 1 at
// field (100, 100) turns with mutex 10 partner mirror 2 at (300, 100); mirror 3 at (100, 300)
// has none. The turning movies play for half a second.
// - a release turns a mirror and its partner once the movie has ended, both hidden meanwhile;
// - the solved flag follows the sides after every turn, and a later turn undoes it;
// - a movie that cannot be made turns the mirror on the next update; the first side at the load
//   and at Reset; a Reset during a turn shows the mirror again;
// - the saved sides, short lists and refusals; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CExchangeMirror.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"

namespace exchange_mirror_test {

using namespace collect_fixture;

namespace
{
using Mirrors = Painted<CExchangeMirror>;

std::string Mirror(int id, int mutex, float x, float y, int need, const std::string& extra = "")
{
    return Element(id, mutex, "square", x, y,
                   Tag("need_state", need) + "<dialog>turn_to_b</dialog><need_states>turn_to_a</need_states>" + extra,
                   {"look_a", "look_a", "square", "look_b", "square"});
}

// Mirror 1 and its partner want side 1, mirror 3 side 0 unless told.
std::vector<std::string> Board(int needOfThree = 0, const std::string& extraOfOne = "")
{
    return {Mirror(1, 5, 100, 100, 1, Tag("sequence", 10) + extraOfOne), Mirror(2, 10, 300, 100, 1),
            Mirror(3, 7, 100, 300, needOfThree), Element(4, 0, "square", 500, 300, "")};
}

class ExchangeMirrorTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"turn_to_a", "turn_to_b"}));
    }
    void TearDown() override
    {
        CollectTest::TearDown();
        g_MovieManager.DestroyAll();
    }
    std::unique_ptr<Mirrors> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Mirrors>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A release over the mirror at a field place, then frames until its turn ends.
    void Turn(Mirrors& game, float x, float y)
    {
        ClickAndLeave(x + 100, y + 100);
        ASSERT_TRUE(RunWhile([&] { return game.m_Phase == CExchangeMirror::kTurning; }));
    }
    static bool Shows(Mirrors& game, int id, const CSprite* look) { return game.E(id).statesSprites.front() == look; }
};
} // namespace

TEST_F(ExchangeMirrorTest, AMirrorAndItsPartnerHideWhileTheMovieRunsAndThenShowTheOtherSide)
{
    auto game = Start(Board());
    ClickAndLeave(200, 200);
    ASSERT_EQ(game->m_Phase, CExchangeMirror::kTurning);
    EXPECT_FALSE(game->E(1).visible);
    EXPECT_FALSE(game->E(2).visible);
    EXPECT_TRUE(game->E(3).visible);
    EXPECT_EQ(game->E(1).frame, 0) << "the side changes when the movie ends";
    ClickAndLeave(200, 400);
    EXPECT_EQ(game->E(3).frame, 0) << "a release during a turn is ignored";
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CExchangeMirror::kTurning; }));
    for (int id : {1, 2})
    {
        EXPECT_TRUE(game->E(id).visible) << id;
        EXPECT_EQ(game->E(id).frame, 1) << id;
        EXPECT_EQ(game->E(id).statesSprites[1], game->lookB.sprite.get()) << "the shown side's look is look 1";
        EXPECT_EQ(game->E(id).statesSprites[3], game->lookA.sprite.get());
    }
    EXPECT_EQ(game->E(3).frame, 0);
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u) << "the movie was given back";
}

TEST_F(ExchangeMirrorTest, TheSolvedFlagFollowsTheSidesAfterEveryTurn)
{
    auto game = Start(Board());
    EXPECT_FALSE(game->IsWon());
    ClickAndLeave(200, 200);
    EXPECT_FALSE(game->IsWon()) << "not at the release";
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CExchangeMirror::kTurning; }));
    EXPECT_TRUE(game->IsWon()) << "when the movie has ended";
    Turn(*game, 100, 300);
    EXPECT_FALSE(game->IsWon()) << "a later turn undoes it";
    Turn(*game, 100, 300);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(ExchangeMirrorTest, FirstSidesAtTheLoadAndAtResetAndAMovieThatCannotBeMade)
{
    // Mirror 3 starts on side 1 (any first_state but 0) and has no movie of that name.
    std::vector<std::string> board = Board();
    board[2] = Mirror(3, 7, 100, 300, 0, "<first_state>2</first_state><need_states>no_such_movie</need_states>");
    auto game = Start(board);
    EXPECT_EQ(game->E(3).frame, 1);
    EXPECT_TRUE(Shows(*game, 3, game->lookB.sprite.get()));
    ClickAndLeave(200, 400);
    EXPECT_TRUE(game->E(3).visible) << "no movie: the mirror stays";
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CExchangeMirror::kWaiting);
    EXPECT_EQ(game->E(3).frame, 0) << "turned on the next update";

    Turn(*game, 100, 100);
    ASSERT_EQ(game->E(1).frame, 1);
    game->Reset();
    EXPECT_EQ(game->E(1).frame, 0);
    EXPECT_EQ(game->E(2).frame, 0);
    EXPECT_EQ(game->E(3).frame, 1) << "back to its first side, and only once";
    game->Reset();
    EXPECT_EQ(game->E(3).frame, 1);
    EXPECT_TRUE(Shows(*game, 3, game->lookB.sprite.get()));
}

TEST_F(ExchangeMirrorTest, AResetDuringATurnShowsTheMirrorAndItsPartnerAgain)
{
    auto game = Start(Board());
    ClickAndLeave(200, 200);
    ASSERT_FALSE(game->E(1).visible);
    game->Reset();
    EXPECT_TRUE(game->E(1).visible);
    EXPECT_TRUE(game->E(2).visible);
    EXPECT_EQ(game->E(1).frame, 0);
    EXPECT_EQ(g_MovieManager.LiveCount(), 0u);
    Turn(*game, 100, 100);
    EXPECT_EQ(game->E(1).frame, 1) << "the next turn plays as ever";
}

TEST_F(ExchangeMirrorTest, TheSavedSidesComeBackAndSetTheSolvedFlag)
{
    auto game = Start(Board());
    Turn(*game, 100, 100);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<int_array size=\"4\">"), std::string::npos) << text;

    auto restored = Start(Board());
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->E(1).frame, 1);
    EXPECT_TRUE(Shows(*restored, 1, restored->lookB.sprite.get()));
    EXPECT_TRUE(restored->IsWon());
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;

    // A short list turns the first only; a side that is neither 0 nor 1 is refused.
    auto other = Start(Board());
    EXPECT_TRUE(other->Deserialize("<Serialize><int_array size=\"2\"><param>1</param><param>7</param></int_array></Serialize>"));
    EXPECT_EQ(other->E(1).frame, 1);
    EXPECT_EQ(other->E(2).frame, 0);
    EXPECT_FALSE(other->IsWon());
    EXPECT_NE(Log().find("CExchangeMirror game_n=9: the saved side"), std::string::npos) << Log();
    EXPECT_FALSE(other->Deserialize("<serialize><int_array size=\"1\"><param>1</param></int_array></serialize>"));
}

TEST_F(ExchangeMirrorTest, WhatTheLoadLacksIsLogged)
{
    auto game = Start({Mirror(1, 5, 100, 100, 3, Tag("sequence", 99))});
    const std::string log = Log();
    EXPECT_NE(log.find("CExchangeMirror game_n=9: the mirror 1 names the partner mutex 99"), std::string::npos) << log;
    EXPECT_NE(log.find("the mirror 1 wants the side 3"), std::string::npos) << log;
    Turn(*game, 100, 100);
    EXPECT_EQ(game->E(1).frame, 1) << "turned alone";
    EXPECT_FALSE(game->IsWon());
    auto empty = Start({Element(4, 0, "square", 500, 300, "")});
    EXPECT_NE(Log().find("has no mirror"), std::string::npos);
}

} // namespace exchange_mirror_test

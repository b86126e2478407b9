// The eyes on a field at (100, 100): eyes are painted squares of 64 x 64 (hot spot in the
// middle) at field x 100, 250 and 400, looks 0 and 1 shut, 2 open.
// - the lists by a table: an eye shutting the others and opening itself, an eye in both lists;
//   three eyes with empty lists won on the frame after the third effect;
// - the 300 ms after an effect, and no second press before the effect;
// - indexes outside the elements logged and left out;
// - a save before the effect writes it done; a restore with every eye open is won at once, as
//   no press could win it; Reset.
#include "../collect/CollectFixture.h"

#include "games/mini/sequence/CGameEyes.h"
#include "support/SolvedMark.h"

namespace game_eyes_test {

using namespace collect_fixture;

namespace
{
using Eyes = Painted<CGameEyes>;

constexpr float kX[3] = {100, 250, 400};

std::string Eye(int i, const std::string& opens = "", const std::string& shuts = "")
{
    std::string members;
    if (!opens.empty())
        members += "<neighbors>" + opens + "</neighbors>";
    if (!shuts.empty())
        members += "<drop_spt>" + shuts + "</drop_spt>";
    return Element(i + 1, 1, "square", kX[i], 100, members, {"square", "square", "look_a"});
}

std::string Saved(CGameEyes& game)
{
    char* text = game.Serialize();
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

std::string IntArray(const std::vector<int>& values)
{
    std::string out = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"" + std::to_string(values.size()) + "\">";
    for (int v : values)
        out += "<param>" + std::to_string(v) + "</param>";
    return out + "</int_array></Serialize>";
}

class GameEyesTest : public CollectTest
{
protected:
    std::unique_ptr<Eyes> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Eyes>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on eye i and its release (the effect comes on the release's frame), then the wait.
    void Press(int i)
    {
        ClickAndLeave(100 + kX[i], 200);
        driver().Frame(0.3f);
    }
    static std::vector<int> Looks(Eyes& game)
    {
        return {game.E(1).currentState, game.E(2).currentState, game.E(3).currentState};
    }
};
} // namespace

TEST_F(GameEyesTest, AnEyeOpensThenShutsItsFirstListAndOpensItsSecond)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> eyes;
        std::vector<int> presses;
        std::vector<int> looks;
    };
    const Case cases[] = {
        {"empty lists: each press opens its eye", {Eye(0), Eye(1), Eye(2)}, {1}, {0, 2, 0}},
        {"itself opened, every other shut", {Eye(0, "0", "1|2"), Eye(1), Eye(2)}, {1, 2, 0}, {2, 1, 1}},
        {"in both lists: ends open", {Eye(0, "1", "0|1"), Eye(1), Eye(2)}, {0}, {1, 2, 0}},
        {"an open eye takes no press", {Eye(0, "", "1"), Eye(1), Eye(2)}, {1, 1}, {0, 2, 0}},
        {"a shut eye opens again", {Eye(0, "", "1"), Eye(1), Eye(2)}, {1, 0, 1}, {2, 2, 0}},
    };
    for (const Case& c : cases)
    {
        auto game = Start(c.eyes);
        for (int i : c.presses)
            Press(i);
        EXPECT_EQ(Looks(*game), c.looks) << c.what;
        EXPECT_FALSE(game->IsWon()) << c.what;
    }
}

TEST_F(GameEyesTest, ThreeEyesOfEmptyListsAreWonOnTheFrameAfterTheLastEffect)
{
    auto game = Start({Eye(0), Eye(1), Eye(2)});
    Press(0);
    Press(1);
    driver().MoveMouse(static_cast<int>(100 + kX[2]), 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CGameEyes::kEffect);
    EXPECT_FALSE(game->IsWon());
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CGameEyes::kAllOpen) << "the effect";
    EXPECT_FALSE(game->IsWon());
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(GameEyesTest, APressWithinThreeHundredMillisecondsOfAnEffectIsNotTaken)
{
    auto game = Start({Eye(0), Eye(1), Eye(2)});
    ClickAndLeave(100 + kX[0], 200);
    ClickAndLeave(100 + kX[1], 200);
    EXPECT_EQ(Looks(*game), (std::vector<int>{2, 0, 0}));
    driver().Frame(0.25f);
    ClickAndLeave(100 + kX[1], 200);
    EXPECT_EQ(Looks(*game), (std::vector<int>{2, 2, 0})) << "past 300 ms";
}

TEST_F(GameEyesTest, AnIndexOutsideTheElementsIsLoggedAndLeftOut)
{
    auto game = Start({Eye(0, "-1|2|3", "-2|1|2147483647"), Eye(1), Eye(2)});
    const std::string log = NewLog();
    for (const char* line : {"CGameEyes game_n=9: eye 0: the neighbors index -1 names no element (0 to 2)",
                             "the neighbors index 3 names", "the drop_spt index -2 names", "the drop_spt index 2147483647"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(game->m_Opens[0], (std::vector<int>{2}));
    EXPECT_EQ(game->m_Shuts[0], (std::vector<int>{1}));
    Press(1);
    Press(0);
    EXPECT_EQ(Looks(*game), (std::vector<int>{2, 1, 2}));
}

TEST_F(GameEyesTest, ASaveBeforeTheEffectWritesItDoneAndItsRestoreReadsTheLooksBack)
{
    const std::vector<std::string> board = {Eye(0, "2"), Eye(1), Eye(2)};
    auto game = Start(board);
    driver().MoveMouse(static_cast<int>(100 + kX[0]), 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove());
    const std::string text = Saved(*game);
    EXPECT_EQ(text.find("solved"), std::string::npos);
    EXPECT_EQ(Looks(*game), (std::vector<int>{2, 0, 2}));
    EXPECT_EQ(game->m_Phase, CGameEyes::kWaiting);

    auto restored = Start(board);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(Looks(*restored), (std::vector<int>{2, 0, 2}));
    EXPECT_FALSE(restored->IsWon());
    EXPECT_EQ(Saved(*restored), text);
    Press(1);
    driver().Frame();
    EXPECT_TRUE(restored->IsWon());

    // A look the eye lacks keeps its own; a text that is no saved state changes nothing.
    auto refused = Start(board);
    EXPECT_TRUE(refused->Deserialize(IntArray({3, 2}).c_str()));
    EXPECT_EQ(Looks(*refused), (std::vector<int>{0, 2, 0}));
    EXPECT_FALSE(refused->Deserialize("<Other/>"));
}

TEST_F(GameEyesTest, ARestoreWithEveryEyeOpenIsWonAtOnce)
{
    // No eye is left to press: without its win test the restored game could never be won.
    auto game = Start({Eye(0), Eye(1), Eye(2)});
    ASSERT_TRUE(game->Deserialize(IntArray({2, 2, 2}).c_str()));
    EXPECT_TRUE(game->IsWon());
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(GameEyesTest, ResetShowsTheEyesAsLoadedAndAWinStays)
{
    auto game = Start({Eye(0), Eye(1), Eye(2)});
    const std::string fresh = Saved(*game);
    Press(0);
    Press(1);
    Press(2);
    driver().Frame();
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(Looks(*game), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(game->m_Phase, CGameEyes::kWaiting);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(WithoutSolvedMark(Saved(*game)), fresh);
}

} // namespace game_eyes_test

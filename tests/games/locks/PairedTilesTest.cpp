// The paired tiles lock: tiles 11-14 and 21-24, a runner pair a stage, one slider and rewards
// 1-3. Picks by a table (either order, the stage's pair only, a first pick taken again, a wrong
// pair back to stage 1), the four stages to the open lock with the slider 240 pixels down, a
// lock without runners, rewards or slider logged and still opening, the 700 ms gate, and no
// progress across a save.
#include "LocksFixture.h"

#include "games/mini/locks/CCombinationLock_8.h"

namespace paired_tiles_test {

using namespace locks_fixture;

namespace
{
// In row r the pair is 10 + r and 20 + r, with runners 200 + r and 210 + r, so stage 3 uses tiles
// 13 and 23 and runners 203 and 213. The three flags leave out a whole kind of element for the
// test of missing ones.
std::string Lock(bool runners = true, bool rewards = true, bool slider = true)
{
    std::vector<std::string> elements;
    for (int r = 1; r <= 4; ++r)
    {
        elements.push_back(Element(10 + r, 60.0f * static_cast<float>(r), 40, Tag("mutex", 100)));
        elements.push_back(Element(20 + r, 60.0f * static_cast<float>(r), 100, Tag("mutex", 100)));
        if (runners)
            for (int id : {200 + r, 210 + r})
                elements.push_back(Element(id, 400, 40, Tag("mutex", 200) + PointTag("need_position", 400, 100) +
                                                            Tag("speed", 2)));
        // The fourth stage has no reward, since it opens the lock.
        if (rewards && r < 4)
            elements.push_back(Element(r, 500, 40.0f * static_cast<float>(r), Tag("mutex", 400)));
    }
    if (slider)
        elements.push_back(Element(300, 600, 40, Tag("mutex", 300)));
    return Description(elements);
}
} // namespace

class PairedTilesTest : public LocksTest
{
protected:
    void Pick(CCombinationLock_8& game, const std::vector<int>& ids)
    {
        for (int id : ids)
        {
            ClickOn(ById(game, id));
            // A pick may start runners or a slide, and the next one has to wait until picking is
            // possible again. A won lock ends the wait as well, whatever its phase.
            RunWhile([&] { return game.m_Phase != CCombinationLock_8::kPicking && !game.IsWon(); });
        }
    }
};

TEST_F(PairedTilesTest, OnlyTheStagesPairInEitherOrderMovesTheLockOn)
{
    struct TCase
    {
        const char* what;
        std::vector<int> picks;
        int stage;
        std::vector<int> looks; // tiles 11, 21, 12, 22
        bool reward1;
    };
    // The looks are 1 for a free tile, 3 for a first pick and 4 for a tile of a finished pair. In
    // the last case 11 and 21 open stage 2, then 12 with 23 is wrong and sends the lock back to
    // stage 1: both finished tiles are free again, the reward is hidden, and the last 12 is a new
    // first pick.
    const TCase cases[] = {
        {"the pair of stage 1", {11, 21}, 2, {4, 4, 1, 1}, true},
        {"in the other order", {21, 11}, 2, {4, 4, 1, 1}, true},
        {"a wrong second tile starts again", {11, 22}, 1, {1, 1, 1, 1}, false},
        {"stage 2's pair in stage 1", {12, 22}, 1, {1, 1, 1, 1}, false},
        {"the first pick again is not taken", {11, 11}, 1, {3, 1, 1, 1}, false},
        {"a wrong pair in stage 2 frees stage 1's tiles", {11, 21, 12, 23, 12}, 1, {1, 1, 3, 1}, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CCombinationLock_8>(Lock());
        Frames(45);
        Pick(*game, c.picks);
        EXPECT_EQ(game->m_Stage, c.stage);
        EXPECT_EQ((std::vector<int>{ById(*game, 11).currentState, ById(*game, 21).currentState,
                                    ById(*game, 12).currentState, ById(*game, 22).currentState}),
                  c.looks);
        // The first reward shows just as long as stage 1 is behind: it appears with the pair and
        // goes when the lock falls back.
        EXPECT_EQ(ById(*game, 1).visible, c.reward1);
    }
}

TEST_F(PairedTilesTest, FourStagesOpenTheLock)
{
    auto game = Started<CCombinationLock_8>(Lock());
    Frames(45);
    Pick(*game, {11, 21, 12, 22, 13, 23});
    // Each finished stage moves the slider 60 pixels down, so after three it stands 180 below its
    // start and after the fourth 240.
    EXPECT_EQ(ById(*game, 300).position.y, 40.0f + 180.0f);
    EXPECT_FALSE(ById(*game, 203).visible) << "a runner that arrived is hidden";
    // The last pair is picked in the other order, and the win is waited for separately, because
    // Pick may also return before it.
    Pick(*game, {24, 14});
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    EXPECT_EQ(ById(*game, 300).position.y, 40.0f + 240.0f);
    game->Reset();
    EXPECT_EQ(ById(*game, 300).position.y, 40.0f);
    // Reset has to take back the rewards as well as the slider; the third is the last one shown.
    EXPECT_FALSE(ById(*game, 3).visible);
}

TEST_F(PairedTilesTest, ALockWithoutRunnersRewardsOrSliderIsLoggedAndStillOpens)
{
    // None of the optional elements is there. A missing runner pair is reported once per stage
    // under its first id, and the rewards just up to stage 3.
    auto game = Started<CCombinationLock_8>(Lock(false, false, false));
    const std::string log = Log();
    EXPECT_NE(log.find("CCombinationLock_8 game_n=9: the description has no stage 1 runners (id 201)"), std::string::npos)
        << log;
    EXPECT_NE(log.find("the description has no stage 4 runners (id 204)"), std::string::npos);
    EXPECT_NE(log.find("the description has no stage 3 reward (id 3)"), std::string::npos);
    EXPECT_NE(log.find("sliders"), std::string::npos);
    Frames(45);
    // With no runners and no slider there is nothing whose arrival could end a stage, so the
    // stages have to go on by themselves for the win to come.
    Pick(*game, {11, 21, 12, 22, 13, 23, 14, 24});
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }, 5));
}

TEST_F(PairedTilesTest, APickCountsFrom700Ms)
{
    // Here the limit itself counts: 699 is refused and 700 taken. The point (60, 40) is the place
    // of tile 11, and look 3 marks it as a first pick.
    for (const auto& [ms, taken] : {std::pair{699.0f, false}, std::pair{700.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CCombinationLock_8>(Lock());
        ClickAfter(ms, 60, 40);
        EXPECT_EQ(ById(*game, 11).currentState == 3, taken);
    }
}

TEST_F(PairedTilesTest, NoProgressIsKeptAcrossASave)
{
    auto game = Started<CCombinationLock_8>(Lock());
    Frames(45);
    Pick(*game, {11, 21});
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<int_array size=\"0\""), std::string::npos) << saved;
    // Starts as true, so the false below is the answer of the restore: an empty list counts as not
    // read. The saved game stood in stage 2, the new one begins in stage 1.
    bool read = true;
    auto restored = Restored<CCombinationLock_8>(saved, &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(restored->m_Stage, 1);
}

} // namespace paired_tiles_test

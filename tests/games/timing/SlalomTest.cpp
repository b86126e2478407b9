// The slalom on a field at (100, 100); looks are painted squares of 64 x 64 (hot spot in the
// middle). The runner's paths are at field x 100, 200 and 300 (y 400); tracks in file order 1,
// 11, 2, 12, 3 (11 and 12 the finish's lanes), none spawning unless a case says; a run of 5 s.
// - presses left and right of the runner's line after the 2 s countdown, on the line, past the
//   outer paths, while it moves;
// - hits by a table: past 70 on the runner's path, two at once, on another path, while moving;
//   the last life runs again with the game state kept;
// - path tracks spawn in real time, the others by the run's speed;
// - the win: the finish on the second and fourth tracks, the halt, the indicator past its start;
// - bad descriptions: scenery of no height, fewer than four tracks, no obstacle to spawn, a
//   warm-up past bounds, no runner; no saved text.
#include "../collect/CollectFixture.h"

#include "games/mini/timing/CSlalom.h"

#include <string>
#include <vector>

namespace slalom_test {

using namespace collect_fixture;

namespace
{
using Slalom = Painted<CSlalom>;

constexpr float kRowY = 500.0f;

std::string Track(int id, float x, const std::string& more = Point("position", 0, 0))
{
    return "<Sprite>" + Tag("id", id) + Tag("mutex", 10) + Point("need_position", 200, 0) + Point("need_position2", x, 400) +
           "<min_height>0.5</min_height><max_height>1</max_height>" + more + "</Sprite>\n";
}

std::string Runner()
{
    return Element(300, 300, "square", 200, 400,
                   "<Points size=\"3\">" + Point("point", 100, 400) + Point("point", 200, 400) + Point("point", 300, 400) +
                       "</Points><floats size=\"3\"><param>-0.5</param><param>0</param><param>0.5</param></floats>");
}

std::vector<std::string> Board(const std::vector<std::string>& tracks = {Track(1, 100), Track(11, 0), Track(2, 200),
                                                                         Track(12, 400), Track(3, 300)})
{
    std::vector<std::string> elements = tracks;
    elements.push_back(Element(101, 100, "square", 0, 0, "<speed>20</speed>"));
    elements.push_back(Element(1001, 101, "square", 0, 0, "<speed>30</speed>"));
    elements.push_back(Element(1002, 101, "square", 0, 0, "<speed>30</speed>"));
    elements.push_back(Runner());
    elements.push_back(Element(500, 500, "square", 0, 0, "", {"square", "look_a", "look_b", "square"}));
    elements.push_back(Element(600, 600, "square", 0, 50, "<max_height>200</max_height>"));
    return elements;
}

const std::string kHead = "<max_time_limit>5</max_time_limit><coeff_swap>0</coeff_swap>";

class SlalomTest : public CollectTest
{
protected:
    std::unique_ptr<Slalom> Start(const std::vector<std::string>& elements = Board(), const std::string& head = kHead)
    {
        auto game = Enter(std::make_unique<Slalom>(), "slalom.xml", Description(elements, head), {.draws = true});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Frames through the 2 s countdown.
    void PastCountdown(Slalom& game)
    {
        RunWhile([&] { return !game.IsStartDelayOver(); }, 400);
        driver().Frame();
    }
    CSlalom::TTrack& TrackOf(Slalom& game, int id)
    {
        for (CSlalom::TTrack& t : game.m_Tracks)
            if (t.id == id)
                return t;
        return game.m_Tracks.front();
    }
    void Press(float x)
    {
        Click(x, kRowY);
    }
};
} // namespace

TEST_F(SlalomTest, PressesLeftAndRightOfTheRunnersLineMoveItAPathOnceTheCountdownIsOver)
{
    auto game = Start();
    ASSERT_EQ(game->m_Path, 1);
    Press(200);
    EXPECT_EQ(game->m_Path, 1) << "the countdown takes no press";
    PastCountdown(*game);
    struct Step
    {
        float offset; // from the runner's line
        int path;
    };
    // The line is the runner's x on the screen (field 100 + its x).
    const Step steps[] = {{-40, 0}, {0, 0}, {-40, 0}, {40, 1}, {40, 2}, {40, 2}, {0, 2}, {-40, 1}};
    for (const Step& s : steps)
    {
        const float line = 100.0f + game->Player()->position.x;
        Press(line + s.offset);
        RunWhile([&] { return game->m_PlayerMoving; });
        EXPECT_EQ(game->m_Path, s.path) << s.offset;
        EXPECT_EQ(game->Player()->position.x, 100.0f * static_cast<float>(s.path + 1));
    }
    // While it moves a path change is refused.
    game->m_PlayerMoving = true;
    game->MoveRight();
    EXPECT_EQ(game->m_Path, 1);
    // A Reset in mid-move leaves it at rest on the middle path.
    game->Player()->need_position = game->Player()->Points[2];
    game->Reset();
    PastCountdown(*game);
    driver().Frames(5);
    EXPECT_FALSE(game->m_PlayerMoving);
    EXPECT_EQ(game->m_Path, 1);
    EXPECT_EQ(game->Player()->position.x, 200.0f);
}

TEST_F(SlalomTest, AnObstaclePast70OnTheRunnersPathCostsALifeAndTheLastRunsAgain)
{
    struct Case
    {
        const char* what;
        int track;
        std::vector<float> progress;
        bool moving;
        int lives;
    };
    const Case cases[] = {
        {"one past 70", 2, {75}, false, 2},
        {"two past 70 in one frame", 2, {75, 80}, false, 1},
        {"one short of 70", 2, {60}, false, 3},
        {"past 70 on another path", 1, {90}, false, 3},
        {"past 70 while the runner moves", 2, {90}, true, 3},
    };
    for (const Case& c : cases)
    {
        auto game = Start();
        PastCountdown(*game);
        for (const float p : c.progress)
            TrackOf(*game, c.track).obstacles.push_back({game->IndexOf(game->GetElementById(101)), p});
        game->m_PlayerMoving = c.moving;
        if (c.moving)
            game->Player()->need_position = game->Player()->Points[2];
        driver().Frame();
        EXPECT_EQ(game->m_LivesLeft, c.lives) << c.what;
        TrackOf(*game, c.track).obstacles.clear();
        driver().Frame();
        EXPECT_EQ(game->E(500).currentState, game->m_LivesLeft) << c.what << ": the lives display, a frame on";
    }
    auto game = Start();
    PastCountdown(*game);
    driver().Frames(30);
    const float left = game->m_TimeLeft;
    game->m_LivesLeft = 1;
    TrackOf(*game, 2).obstacles.push_back({game->IndexOf(game->GetElementById(101)), 90});
    driver().Frame();
    EXPECT_EQ(game->m_LivesLeft, 3) << "run again";
    EXPECT_GT(game->m_TimeLeft, left);
    EXPECT_FALSE(game->IsStartDelayOver()) << "the countdown again";
    EXPECT_EQ(game->CountdownLeftMs(), static_cast<long>(CSlalom::kStartDelayMs));
    EXPECT_EQ(game->m_State, CSlalom::kRunning);
}

TEST_F(SlalomTest, PathTracksSpawnInRealTimeOtherTracksByTheRunsSpeed)
{
    auto game = Start(Board({Track(1, 100, Point("position", 1, 1) + "<need_states>101</need_states>"),
                             Track(11, 0, Point("position", 1, 1) + "<need_states> 101 | 101 </need_states>"),
                             Track(2, 200), Track(12, 400), Track(3, 300)}));
    for (CSlalom::TTrack& t : game->m_Tracks)
        t.obstacles.clear();
    TrackOf(*game, 1).spawnTimer = 1.0f;
    TrackOf(*game, 11).spawnTimer = 1.0f;
    game->m_RunSpeed = game->m_TopSpeed / 2.0f;
    game->SpawnObstacles(0.6f, nullptr);
    EXPECT_FLOAT_EQ(TrackOf(*game, 1).spawnTimer, 0.4f);
    EXPECT_FLOAT_EQ(TrackOf(*game, 11).spawnTimer, 0.7f);
    game->SpawnObstacles(0.6f, nullptr);
    EXPECT_EQ(TrackOf(*game, 1).obstacles.size(), 1u);
    EXPECT_FLOAT_EQ(TrackOf(*game, 1).spawnTimer, 1.0f) << "a new wait between position.x and .y";
    EXPECT_EQ(TrackOf(*game, 11).obstacles.size(), 0u);
}

TEST_F(SlalomTest, WhenTheTimeIsUpTheFinishComesDownTheSecondAndFourthTracksAndTheHaltWins)
{
    auto game = Start();
    PastCountdown(*game);
    const float start = game->E(600).startPosition.x;
    ASSERT_TRUE(RunWhile([&] { return game->m_TimeLeft >= 0.0f; }, 1000));
    driver().Frame();
    ASSERT_TRUE(game->m_FinishPlaced);
    ASSERT_FALSE(TrackOf(*game, 11).obstacles.empty());
    EXPECT_EQ(TrackOf(*game, 11).obstacles.front().element, game->IndexOf(game->GetElementById(1001)));
    ASSERT_FALSE(TrackOf(*game, 12).obstacles.empty());
    EXPECT_EQ(TrackOf(*game, 12).obstacles.front().element, game->IndexOf(game->GetElementById(1002)));
    EXPECT_FALSE(game->IsWon()) << "still slowing";
    ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }, 1000));
    EXPECT_EQ(game->m_State, CSlalom::kWon);
    EXPECT_EQ(game->m_RunSpeed, 0.0f);
    EXPECT_LT(game->E(600).position.x, start) << "the indicator runs on past its start";
    // A Reset keeps the game state and the solved flag.
    game->Reset();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->m_State, CSlalom::kWon);
}

TEST_F(SlalomTest, BadDescriptionsAreLoggedAndPlayedAsLoadedWithoutHanging)
{
    // Scenery of no height: the chain stops at once.
    {
        NewLog();
        std::vector<std::string> board = Board();
        board[0] = "<Sprite>" + Tag("id", 1) + Tag("mutex", 10) + Point("need_position", 200, 0) + Point("need_position2", 100, 400) +
                   "<min_height>0</min_height><max_height>0</max_height><drop_spt>201</drop_spt></Sprite>\n";
        board.push_back(Element(201, 200, "square", 0, 0, "<min_height>1</min_height><max_height>1</max_height>"));
        auto game = Start(board);
        EXPECT_EQ(TrackOf(*game, 1).scenery.size(), 1u);
        driver().Frames(200);
        EXPECT_LE(TrackOf(*game, 1).scenery.size(), CSlalom::kMostNodes);
    }
    // Fewer than four tracks: no finish.
    {
        NewLog();
        auto game = Start(Board({Track(1, 100), Track(2, 200), Track(3, 300)}));
        EXPECT_NE(NewLog().find("CSlalom game_n=9: 3 tracks"), std::string::npos);
        ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }, 1500));
        for (const CSlalom::TTrack& t : game->m_Tracks)
            for (const CSlalom::TObstacle& o : t.obstacles)
                EXPECT_NE(game->ElementAt(o.element)->mutex, 101);
    }
    // A spawning track that names no obstacle, and a warm-up past bounds.
    {
        NewLog();
        auto game = Start(Board({Track(1, 100, Point("position", 0.5f, 0.5f) + "<first_state>100000</first_state>"),
                                 Track(11, 0), Track(2, 200), Track(12, 400), Track(3, 300)}));
        const std::string log = NewLog();
        EXPECT_NE(log.find("track 1: need_states names no obstacle"), std::string::npos) << log;
        EXPECT_NE(log.find("track 1: first_state"), std::string::npos) << log;
        PastCountdown(*game);
        driver().Frames(100);
        EXPECT_TRUE(TrackOf(*game, 1).obstacles.empty());
    }
    // No runner: logged once, nothing runs, never won.
    {
        NewLog();
        std::vector<std::string> board = Board();
        board.erase(board.begin() + 8);
        auto game = Start(board);
        const std::string log = NewLog();
        EXPECT_NE(log.find("mutex 300"), std::string::npos) << log;
        driver().Frames(800);
        EXPECT_FALSE(game->IsWon());
        EXPECT_EQ(game->m_TimeLeft, 5.0f);
        game->Reset();
        EXPECT_EQ(NewLog().find("mutex 300"), std::string::npos) << "once a load";
    }
    // Nothing is saved.
    auto game = Start();
    EXPECT_EQ(game->Serialize(), nullptr);
    EXPECT_FALSE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"0\"/></Serialize>"));
}

} // namespace slalom_test

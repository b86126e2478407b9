// The duel's rules (ZummaFixture.h), played through the frame driver:
// - the turns: a press fires (0 -> 3), a shot that leaves the screen hands the turn to the
//   computer (1), which aims and fires (2 -> 9), its resolved shot hands it back (0);
// - the first 700 ms take no press and the chains stand still; under a dialog nothing moves;
// - scores never pass "max_count": the player's goal wins, the computer's opens the loss dialog,
//   whose close with a result (event 8) restarts the duel; without the dialog it restarts at once;
// - the line of fire against a plain segment-to-point distance;
// - the computer's choice: a pair of the loaded colour with a clear line, else a random ball;
// - nothing is kept: a save mid-duel restores a fresh duel;
// - bad descriptions are logged and play on: short paths, no colours, shared keys, a muzzle at
//   the centre, speeds of 0.
#include "ZummaFixture.h"

#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zumma_duel_test {

namespace
{
using framework_fixture::SavedText;
using zumma_fixture::Duel;
using zumma_fixture::TDuelText;
using zumma_fixture::ZummaTest;

constexpr float kDt = 1.0f / 60.0f;

// The distance from the point to the segment, computed plainly.
float DistanceToSegment(const engVector& p, const engVector& a, const engVector& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double cx = a.x + t * dx - p.x, cy = a.y + t * dy - p.y;
    return static_cast<float>(std::sqrt(cx * cx + cy * cy));
}

class ZummaDuelTest : public ZummaTest
{
protected:
    void SetUp() override
    {
        ZummaTest::SetUp();
        lose.name = "LoseDialog";
        lose.SetVisible(false);
        Controls().push_back(&lose);
    }
    void TearDown() override
    {
        Controls().erase(std::remove(Controls().begin(), Controls().end(), &lose), Controls().end());
        ZummaTest::TearDown();
    }
    static std::vector<CBaseGui*>& Controls() { return g_GuiManager.screens[GUI_SCREEN_PLAY]->controls; }

    // A press and release at a design point, a frame each.
    void Press(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
        driver().ButtonDown();
        driver().Frame(kDt);
        driver().ButtonUp();
        driver().Frame(kDt);
    }

    int Balls(Duel& game)
    {
        int n = 0;
        for (const auto& path : game.Paths())
            for (const CZumma::BallGroup& g : path->groups)
                n += static_cast<int>(g.balls.size());
        return n;
    }

    CXDialog lose;
};
} // namespace

TEST_F(ZummaDuelTest, TheTurnsGoFromThePlayersShotToTheComputersAndBack)
{
    driver().Engine().Random_SetSeed(3);
    auto game = Start();
    driver().Frames(60); // a chain enters
    ASSERT_GT(Balls(*game), 0);
    EXPECT_EQ(game->TurnState(), CZumma::kPlayerAims);
    // Straight down, away from the chain: the shot leaves the screen.
    std::vector<int> turns = {game->TurnState()};
    driver().MoveMouse(500, 760);
    driver().Frame(kDt);
    const float aimed = game->Shooter()->angle;
    EXPECT_NEAR(aimed, 3.1415927f, 1e-4f) << "straight down is half a turn from straight up";
    driver().ButtonDown();
    driver().Frame(kDt);
    EXPECT_EQ(game->TurnState(), CZumma::kPlayerShot);
    EXPECT_EQ(game->Shots().size(), 1u);
    const CZumma::Ball& shot = game->Shots().front();
    EXPECT_NEAR(shot.step.x, 0.0f, 1e-5f);
    EXPECT_NEAR(shot.step.y, 1.0f, 1e-5f) << "a unit vector from the centre through the muzzle";
    driver().ButtonUp();
    // Pressed again while the shot flies: nothing more is fired; aiming goes on.
    driver().ButtonDown();
    driver().MoveMouse(700, 760);
    driver().Frame(kDt);
    driver().ButtonUp();
    EXPECT_EQ(game->Shots().size(), 1u);
    EXPECT_NE(game->Shooter()->angle, aimed) << "the shooter follows the pointer while its shot flies";
    for (int f = 0; f < 600 && !(game->TurnState() == CZumma::kPlayerAims && turns.size() > 1); ++f)
    {
        driver().Frame(kDt);
        if (game->TurnState() != turns.back())
            turns.push_back(game->TurnState());
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 3, 1, 2, 9, 0}));
}

TEST_F(ZummaDuelTest, TheFirst700MsAndADialogHoldEverything)
{
    auto game = Start(TDuelText(), false);
    driver().MoveMouse(400, 100);
    driver().Frame(0.3f);
    driver().ButtonDown();
    driver().Frame(0.3f);
    driver().ButtonUp();
    driver().Frame(0.1f);
    EXPECT_EQ(game->TurnState(), CZumma::kPlayerAims);
    EXPECT_TRUE(game->Shots().empty());
    EXPECT_EQ(Balls(*game), 0) << "the chains stand still meanwhile";
    driver().Frame(0.1f);
    EXPECT_GT(Balls(*game), 0);

    lose.OpenDialog();
    const int balls = Balls(*game);
    const engVector first = game->Paths()[0]->groups.front().balls.back().position;
    driver().Frames(30);
    EXPECT_EQ(Balls(*game), balls);
    EXPECT_EQ(game->Paths()[0]->groups.front().balls.back().position, first);
    lose.SetVisible(true);
    lose.CloseNow(0);
}

TEST_F(ZummaDuelTest, ScoresStopAtTheGoalThePlayersWinsAndTheComputersOpensTheLossDialog)
{
    // Five 2s of brush 5 against a goal of 20.
    for (const int turn : {CZumma::kPlayerShot, CZumma::kComputerShot})
    {
        SCOPED_TRACE(turn);
        TDuelText text;
        text.head += "<fire_anim>LoseDialog</fire_anim><back_translate_4>snd</back_translate_4>";
        auto game = Start(text);
        CZumma::Path& path = *game->Paths().at(0);
        path.groups.push_back(Group(*game, path, 200.0f, {1, 2, 2, 2, 2, 2, 3}));
        path.pending = &Nth(path.groups.back(), 3);
        game->SetTurnState(turn);
        game->ResolvePendingBall(path);
        if (turn == CZumma::kPlayerShot)
        {
            EXPECT_FLOAT_EQ(game->PlayerScore(), 20.0f);
            EXPECT_EQ(game->TurnState(), CZumma::kWon);
            EXPECT_EQ(path.pending, nullptr);
            EXPECT_EQ(Paints(*game, path.groups.front()), (std::vector<int>{1}));
            driver().Frame(kDt);
            EXPECT_TRUE(game->IsWon()) << "the solved flag follows on the next update";
            const engVector ahead = path.groups.back().balls.front().position;
            driver().Frames(10);
            EXPECT_EQ(path.groups.back().balls.front().position, ahead) << "the chains stop once won";
            continue;
        }
        EXPECT_FLOAT_EQ(game->ComputerScore(), 20.0f);
        EXPECT_TRUE(lose.IsVisible() || !g_ModalDialogs.empty()) << "the loss dialog opens";
        EXPECT_EQ(Paints(*game, path.groups.front()), (std::vector<int>{1, 2, 2, 3}))
            << "the removal stops at the ball that reached the goal";
        ASSERT_NE(path.pending, nullptr) << "the pending ball stays, on what is left of the run";
        EXPECT_EQ(path.pending->colour, Colour(*game, 2));
        // Closed without a result: play goes on, what is left of the run is judged unscored.
        lose.SetVisible(true);
        lose.CloseNow(0);
        game->SetTurnState(CZumma::kPlayerAims);
        game->MovePaths(kDt);
        EXPECT_EQ(path.pending, nullptr);
        EXPECT_FLOAT_EQ(game->ComputerScore(), 20.0f);
        EXPECT_FLOAT_EQ(game->PlayerScore(), 0.0f);
        // The next computer run opens it again; OK (event 8) restarts the duel.
        path.groups.clear();
        path.groups.push_back(Group(*game, path, 200.0f, {1, 1, 1}));
        path.pending = &Nth(path.groups.back(), 1);
        game->SetTurnState(CZumma::kComputerShot);
        game->ResolvePendingBall(path);
        EXPECT_FALSE(g_ModalDialogs.empty());
        lose.SetVisible(true);
        lose.CloseNow(1);
        EXPECT_FLOAT_EQ(game->ComputerScore(), 0.0f) << "restarted";
        EXPECT_EQ(game->TurnState(), CZumma::kPlayerAims);
        EXPECT_TRUE(path.groups.empty());
        EXPECT_EQ(path.pending, nullptr);
        game.reset();
        lose.OpenDialog();
        lose.SetVisible(true);
        lose.CloseNow(1); // heard by nothing once the game is gone
    }
}

TEST_F(ZummaDuelTest, WithoutALossDialogTheComputersWinRestartsAtOnce)
{
    auto game = Start();
    game->Shots().emplace_back();
    CZumma::Path& path = *game->Paths().at(0);
    path.groups.push_back(Group(*game, path, 200.0f, {2, 2, 2, 2, 2}));
    path.pending = &Nth(path.groups.back(), 0);
    game->SetTurnState(CZumma::kComputerShot);
    game->ResolvePendingBall(path);
    EXPECT_FLOAT_EQ(game->ComputerScore(), 0.0f);
    EXPECT_TRUE(path.groups.empty());
    EXPECT_EQ(path.pending, nullptr);
    EXPECT_TRUE(game->Shots().empty());
    EXPECT_EQ(game->TurnState(), CZumma::kPlayerAims);
}

TEST_F(ZummaDuelTest, ALossDialogTheScreenGainsAfterTheLoadIsHeardToo)
{
    Controls().erase(std::remove(Controls().begin(), Controls().end(), &lose), Controls().end());
    TDuelText text;
    text.head += "<fire_anim>LoseDialog</fire_anim>";
    auto game = Start(text);
    Controls().push_back(&lose);
    CZumma::Path& path = *game->Paths().at(0);
    path.groups.push_back(Group(*game, path, 200.0f, {2, 2, 2, 2, 2}));
    path.pending = &Nth(path.groups.back(), 0);
    game->SetTurnState(CZumma::kComputerShot);
    game->ResolvePendingBall(path);
    ASSERT_FALSE(g_ModalDialogs.empty()) << "opened";
    EXPECT_FLOAT_EQ(game->ComputerScore(), 20.0f);
    lose.SetVisible(true);
    lose.CloseNow(1);
    EXPECT_FLOAT_EQ(game->ComputerScore(), 0.0f) << "its OK restarts the duel";
    EXPECT_TRUE(path.groups.empty());
}

TEST_F(ZummaDuelTest, TheLineOfFireMatchesAPlainSegmentDistance)
{
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> place(0.0f, 800.0f);
    const engVector origin(100.0f, 100.0f);
    const engVector shooter = origin + engVector(400.0f, 400.0f);
    int blocked = 0, clear = 0;
    for (int round = 0; round < 300; ++round)
    {
        path.groups.clear();
        CZumma::BallGroup group;
        for (int b = 0; b < 6; ++b)
        {
            CZumma::Ball ball(&path.spline);
            ball.colour = Colour(*game, 1 + b % 3);
            ball.position = engVector(place(random), place(random) * 0.6f);
            group.balls.push_back(ball);
        }
        path.groups.push_back(group);
        const CZumma::Ball& target = path.groups.front().balls.front();
        bool expected = true, nearEdge = false;
        for (const CZumma::Ball& other : path.groups.front().balls)
        {
            if (&other == &target)
                continue;
            const float d = DistanceToSegment(origin + other.position, shooter, origin + target.position);
            nearEdge = nearEdge || std::fabs(d - 10.0f) < 0.01f;
            expected = expected && d >= 10.0f;
        }
        if (nearEdge)
            continue;
        EXPECT_EQ(game->IsLineOfFireClear(target), expected) << "round " << round;
        (expected ? clear : blocked) += 1;
    }
    EXPECT_GT(blocked, 20);
    EXPECT_GT(clear, 20);
}

TEST_F(ZummaDuelTest, TheComputerPrefersAClearPairOfItsColourElseAnyBallElsePasses)
{
    auto game = Start();
    CZumma::Path& path = *game->Paths().at(0);
    game->SetLoadedColour(Colour(*game, 2));
    EXPECT_FALSE(game->ChooseComputerTarget()) << "every path empty: 20 fruitless tries";
    // 1 3 2 2 3 along y = 100 (screen 200): only the second 2 closes a pair of the loaded colour.
    path.groups.push_back(Group(*game, path, 100.0f, {1, 3, 2, 2, 3}));
    for (int seed = 0; seed < 5; ++seed)
    {
        driver().Engine().Random_SetSeed(static_cast<uint32_t>(seed));
        ASSERT_TRUE(game->ChooseComputerTarget());
        EXPECT_EQ(game->TargetPoint(), engVector(100.0f, 100.0f) + Nth(path.groups.front(), 3).position);
    }
    // Without a pair of its colour it aims at some ball.
    game->SetLoadedColour(Colour(*game, 1));
    ASSERT_TRUE(game->ChooseComputerTarget());
    bool onABall = false;
    for (const CZumma::Ball& b : path.groups.front().balls)
        onABall = onABall || game->TargetPoint() == engVector(100.0f, 100.0f) + b.position;
    EXPECT_TRUE(onABall);
}

TEST_F(ZummaDuelTest, NothingIsKeptASaveMidDuelRestoresAFreshDuel)
{
    driver().Engine().Random_SetSeed(5);
    auto game = Start();
    driver().Frames(90);
    Press(400.0f, 150.0f); // up into the chain
    ASSERT_EQ(game->TurnState(), CZumma::kPlayerShot);
    EXPECT_EQ(SavedText(*game), "");
    auto restored = Start();
    EXPECT_FALSE(restored->Deserialize("<Serialize><eng_vec_array/></Serialize>"));
    EXPECT_FALSE(restored->Deserialize("<Other/>"));
    EXPECT_EQ(restored->TurnState(), CZumma::kPlayerAims);
    EXPECT_EQ(Balls(*restored), 0);
    EXPECT_FLOAT_EQ(restored->PlayerScore(), 0.0f);
}

TEST_F(ZummaDuelTest, BadDescriptionsAreLoggedAndPlayOn)
{
    struct TCase
    {
        const char* what;
        TDuelText text;
        const char* logged;
        bool fires;
        bool feeds;
    };
    TDuelText shortPath;
    shortPath.paths = {"0,0|100,0|200,0", zumma_fixture::kStraightPath};
    TDuelText noColours;
    noColours.paints = {};
    TDuelText sharedKey;
    sharedKey.paints = {1, 1, 2};
    TDuelText centreMuzzle;
    centreMuzzle.shooter = "<icon_position x=\"0\" y=\"0\"/><min_length>600</min_length>";
    TDuelText stillShot;
    stillShot.shooter = "<icon_position x=\"0\" y=\"-30\"/><min_length>0</min_length>";
    TDuelText stillChain;
    stillChain.head = "<coeff_swap>0</coeff_swap><max_count>0</max_count>";
    TDuelText noShooter;
    noShooter.withShooter = false;
    TDuelText blankColour;
    blankColour.extra = "<Sprite><States><action>none</action></States><id>20</id><mutex>10</mutex><paint>7</paint>"
                        "</Sprite>\n";
    TDuelText blankMuzzle;
    blankMuzzle.muzzleLook = "none";
    const TCase cases[] = {
        {"a path of three points", shortPath, "strings entry 0 (a path) has 3 points", true, true},
        {"no colours", noColours, "mutex 10 (the ball colours)", false, false},
        {"two colours of one key", sharedKey, "repeats paint 1", true, true},
        {"a muzzle at the centre", centreMuzzle, "icon_position is (0, 0)", false, true},
        {"a shot speed of 0", stillShot, "min_length (the shooter's shot speed)", true, true},
        {"a chain speed and goal of 0", stillChain, "coeff_swap (the chain speed)", true, true},
        {"no shooter", noShooter, "mutex 1 (the shooter)", false, true},
        {"a colour without a picture", blankColour, "paint 7) has no picture; no ball takes it", true, true},
        {"a muzzle without a picture", blankMuzzle, "the muzzle (mutex 2) has no picture", false, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.text);
        const std::string log = NewLog();
        EXPECT_NE(log.find("CZumma game_n=9: "), std::string::npos) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(game->Paths().size(), 1u);
        driver().Frames(60);
        EXPECT_EQ(Balls(*game) > 0, c.feeds);
        EXPECT_EQ(game->Shoot() != nullptr, c.fires);
        EXPECT_GT(game->ChainSpeed(), 0.0f);
        EXPECT_GE(game->Goal(), 1);
        // A press passes the turn whatever could be fired; the duel goes on.
        game->Shots().clear();
        game->SetTurnState(CZumma::kPlayerAims);
        Press(400.0f, 760.0f);
        driver().Frames(120);
        game->Render();
    }
    // Colours share no ball with the second of a key.
    auto game = Start(sharedKey);
    EXPECT_EQ(game->Colours().size(), 2u);
    EXPECT_EQ(game->Colours().at(1), game->IndexOf(game->GetElementById(11)));
    auto blank = Start(blankColour);
    EXPECT_EQ(blank->Colours().size(), 3u) << "a colour without a picture takes no ball";
}

} // namespace zumma_duel_test

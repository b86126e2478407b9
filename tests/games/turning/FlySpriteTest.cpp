// The steered flight, a field at (100, 100): a flyer of 8 x 8 (hot spot at its top left) at
// field (200, 300), a slider of 64 x 64 (hot spot in the middle) at (300, 350) that may take x in
// (200, 400), a goal of 8 x 8 and walls whose sprite is opaque on the field's top 20 rows:
// - the flyer rises by "min_height" onto the rise point and never past it, whatever its speed;
// - the slider's offset from its start turns the course each update, the same at 60 and 144 Hz;
// - a wall stops the flyer for that update and turns its course back, a floor it comes down
//   onto too; the goal wins;
// - what is missing is logged and the game survives; it saves an empty list, restores nothing.
#include "../collect/CollectFixture.h"
#include "../framework/MaskedSprite.h"

#include "games/framework/MiniGameAngles.h"
#include "games/mini/turning/CFlySprite.h"

#include <algorithm>

#include <cmath>

namespace fly_sprite_test {

using namespace collect_fixture;

namespace
{
// The looks, loaded from files so that the engine builds their masks.
struct FlightLooks
{
    explicit FlightLooks(ScratchFolder& folder)
        : small(folder, "small", 8, 0, 0, 8, 8), knob(folder, "knob", 64, 0, 0, 64, 64), walls(folder, "walls", 512, 0, 0, 512, 20),
          floor(folder, "floor", 512, 0, 380, 512, 400)
    {
        small.sprite->SetAnchor(0.0f, 0.0f);
        walls.sprite->SetAnchor(0.0f, 0.0f);
        floor.sprite->SetAnchor(0.0f, 0.0f);
    }
    framework_fixture::MaskedSprite small;
    framework_fixture::MaskedSprite knob;
    framework_fixture::MaskedSprite walls;
    // Opaque on the field's rows 380 to 399 only.
    framework_fixture::MaskedSprite floor;
};
FlightLooks* g_Looks = nullptr;

class Flight : public CFlySprite
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "flyer" || name == "goal")
            return g_Looks->small.get();
        if (name == "slider")
            return g_Looks->knob.get();
        if (name == "floor")
            return g_Looks->floor.get();
        return name == "walls" ? g_Looks->walls.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
};

const engVector kOrigin{100, 100};

std::string Flyer(float height, float speed, float x = 200, float y = 300)
{
    return Element(1, CFlySprite::kFlyerMutex, "flyer", x, y,
                   "<min_height>" + Num(height) + "</min_height><speed>" + Num(speed) + "</speed>");
}
std::string Slider()
{
    return Element(2, CFlySprite::kSliderMutex, "slider", 300, 350, "<min_height>200</min_height><max_height>400</max_height>");
}
std::string Goal(float x, float y) { return Element(3, CFlySprite::kGoalMutex, "goal", x, y, ""); }
std::string Walls() { return Element(4, CFlySprite::kWallsMutex, "walls", 0, 0, ""); }
std::string Floor() { return Element(4, CFlySprite::kWallsMutex, "floor", 0, 0, ""); }
std::string Head(float steering = 100) { return "<arroy_rotation>" + Num(steering) + "</arroy_rotation>\n"; }

class FlySpriteTest : public CollectTest
{
protected:
    void SetUp() override
    {
        CollectTest::SetUp();
        looks = std::make_unique<FlightLooks>(folder);
        g_Looks = looks.get();
    }
    void TearDown() override
    {
        CollectTest::TearDown();
        g_Looks = nullptr;
        looks.reset();
    }
    // Started and stepped through its delay in updates of 1/60 s.
    std::unique_ptr<Flight> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Flight>(Description(elements, head), false);
        driver().MoveMouse(5, 5);
        for (int i = 0; i < 600 && !game->IsTakingInput(); ++i)
            driver().Frame(1.0f / 60.0f);
        return game;
    }
    std::unique_ptr<FlightLooks> looks;
    // Frames of `dt` until the flyer flies (at most `limit`).
    void UntilFlying(Flight& game, float dt = 1.0f / 60.0f, int limit = 600)
    {
        for (int i = 0; i < limit && game.m_State != CFlySprite::kFlying; ++i)
            driver().Frame(dt);
    }
    // The slider dragged to the field x: pressed on it, moved there in small steps, held.
    void DragSliderTo(Flight& game, float x)
    {
        float at = kOrigin.x + game.E(2).position.x;
        const float y = kOrigin.y + game.E(2).position.y;
        driver().MoveMouse(static_cast<int>(at), static_cast<int>(y));
        driver().ButtonDown();
        driver().Frame(0.0f);
        const float to = kOrigin.x + x;
        while (std::fabs(to - at) > 0.5f)
        {
            at += std::clamp(to - at, -8.0f, 8.0f);
            driver().MoveMouse(static_cast<int>(std::lround(at)), static_cast<int>(y));
            driver().Frame(0.0f);
        }
    }
};
} // namespace

TEST_F(FlySpriteTest, TheRiseEndsOnTheRisePointEvenWhenAStepPassesIt)
{
    // 600 px/s passes the 2 px window in one step of 10 px: the rise still ends on the point.
    struct Case
    {
        float height;
        float speed;
        float dt;
    };
    const Case cases[] = {{45, 60, 1.0f / 60.0f}, {45, 600, 1.0f / 60.0f}, {45, 600, 0.1f}, {0, 60, 1.0f / 60.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", speed " << c.speed << ", dt " << c.dt);
        auto game = Start({Flyer(c.height, c.speed), Slider()});
        UntilFlying(*game, c.dt);
        ASSERT_EQ(game->m_State, CFlySprite::kFlying);
        if (c.dt <= 1.0f / 60.0f)
            EXPECT_FLOAT_EQ(game->E(1).position.y, 300.0f - c.height);
        else
            EXPECT_LE(game->E(1).position.y, 300.0f - c.height) << "flies on up after the rise";
        EXPECT_FLOAT_EQ(game->E(1).position.x, 200.0f);
        if (c.height == 0)
        {
            driver().Frames(30);
            EXPECT_EQ(game->E(1).position, (engVector{200, 300})) << "a zero course never moves";
        }
    }
}

TEST_F(FlySpriteTest, TheSlidersOffsetTurnsTheCourseEachUpdateAtAnyFrameRate)
{
    // Offset 40 over a steering of 1000: 40 / 1000 / 2pi radians an update; the course starts
    // (0, 1), the flyer going up; a positive turn sends it to the right.
    struct Case
    {
        const char* what;
        float sliderTo;
        float hz;
        float turn;
    };
    const float perUpdate = 40.0f / 1000.0f / kTwoPi;
    const Case cases[] = {
        {"right at 60 Hz", 340, 60, perUpdate},
        {"right at 144 Hz", 340, 144, perUpdate},
        {"left", 260, 60, -perUpdate},
        {"not moved", 300, 60, 0},
        {"outside the range", 450, 60, perUpdate},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Flyer(10, 30), Slider()}, Head(1000));
        UntilFlying(*game);
        const engVector start = game->E(1).position;
        DragSliderTo(*game, c.sliderTo);
        const float expectedX = c.sliderTo < 400 ? c.sliderTo : 399.0f;
        if (c.sliderTo < 400)
            EXPECT_FLOAT_EQ(game->E(2).position.x, expectedX) << "the slider stays under the pointer";
        else
            EXPECT_LT(game->E(2).position.x, 400.0f) << "the slider stops inside its range";
        const float offset = game->E(2).position.x - 300.0f;
        EXPECT_FLOAT_EQ(game->m_SteerOffset, offset);
        for (int i = 0; i < static_cast<int>(c.hz); ++i)
            driver().Frame(1.0f / c.hz);
        // 60 updates of the fixed step in a second, whatever the frame rate.
        const float turned = 60.0f * offset / 1000.0f / kTwoPi;
        EXPECT_NEAR(std::atan2(game->m_Course.x, game->m_Course.y), -turned, 1e-3f) << "the course's turn";
        if (c.turn > 0)
            EXPECT_GT(game->E(1).position.x, start.x);
        else if (c.turn < 0)
            EXPECT_LT(game->E(1).position.x, start.x);
        else
            EXPECT_FLOAT_EQ(game->E(1).position.x, start.x);
        EXPECT_NEAR(std::hypot(game->m_Course.x, game->m_Course.y), 1.0f, 1e-5f);
        driver().ButtonUp();
    }
}

TEST_F(FlySpriteTest, AWallStopsTheFlyerForAnUpdateAndTurnsItBack)
{
    // Straight up into the ceiling (its rows 0..19 of the field): the flyer's top never enters
    // it, the course turns to (0, -1) and the flyer goes down again.
    auto game = Start({Walls(), Flyer(10, 120, 200, 60), Slider()});
    float highest = 1000.0f;
    bool bounced = false;
    for (int i = 0; i < 120 && !bounced; ++i)
    {
        driver().Frame(1.0f / 60.0f);
        highest = std::min(highest, game->E(1).position.y);
        bounced = game->m_Course.y < 0.0f;
    }
    ASSERT_TRUE(bounced);
    EXPECT_GE(highest, 20.0f);
    EXPECT_LT(highest, 22.0f);
    EXPECT_FLOAT_EQ(game->m_Course.x, 0.0f);
    EXPECT_FLOAT_EQ(game->m_Course.y, -1.0f);
    const float y = game->E(1).position.y;
    driver().Frames(10);
    EXPECT_GT(game->E(1).position.y, y + 5.0f) << "flies down after the bounce";
}

TEST_F(FlySpriteTest, AFlyerThatComesDownOntoAFloorBouncesOffItAndTheSliderSteersItAway)
{
    // A negative rise sends the flyer down from (200, 300) onto the floor (field rows 380 up):
    // it bounces up, never into the floor, the slider left alone or dragged to the right.
    struct Case
    {
        const char* what;
        float sliderTo;
    };
    for (const Case c : {Case{"the slider left alone", 300}, Case{"the slider dragged", 340}})
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Floor(), Flyer(-10, 120), Slider()}, Head(1000));
        UntilFlying(*game);
        ASSERT_LT(game->m_Course.y, 0.0f) << "flies down";
        float lowest = 0.0f;
        for (int i = 0; i < 60; ++i)
        {
            driver().Frame(1.0f / 60.0f);
            lowest = std::max(lowest, game->E(1).position.y);
        }
        EXPECT_GT(lowest, 360.0f) << "reached the floor";
        EXPECT_LE(lowest + 8.0f, 380.0f) << "never into it";
        if (c.sliderTo != 300)
            DragSliderTo(*game, c.sliderTo);
        const engVector landed = game->E(1).position;
        driver().Frames(60, 1.0f / 60.0f);
        EXPECT_LT(game->E(1).position.y, landed.y - 40.0f) << "off the floor";
        if (c.sliderTo != 300)
        {
            EXPECT_NE(game->E(1).position.x, landed.x) << "steered";
        }
        driver().ButtonUp();
    }
}

TEST_F(FlySpriteTest, TouchingTheGoalWinsAndAGameWithoutOneNeverDoes)
{
    struct Case
    {
        bool goal;
        bool won;
    };
    for (const Case c : {Case{true, true}, Case{false, false}})
    {
        SCOPED_TRACE(c.goal ? "with a goal" : "without a goal");
        std::vector<std::string> elements = {Flyer(10, 240), Slider()};
        if (c.goal)
            elements.push_back(Goal(202, 150));
        auto game = Start(elements);
        EXPECT_FALSE(game->IsWon());
        for (int i = 0; i < 120 && !game->IsWon(); ++i)
            driver().Frame(1.0f / 60.0f);
        EXPECT_EQ(game->IsWon(), c.won);
        if (c.won)
            EXPECT_EQ(game->m_State, CFlySprite::kWon);
        else
            EXPECT_NE(Log().find("CFlySprite game_n=9: the description has no goal (mutex 300)"), std::string::npos) << Log();
    }
}

TEST_F(FlySpriteTest, LacksAreLoggedAndTheGameGoesOnAsLoaded)
{
    // No flyer: it stays at the start. A steering of 0 and a speed of 0 take fallbacks, never a
    // division by zero.
    {
        auto game = Start({Slider(), Goal(0, 0)}, Head(0));
        driver().Frames(30);
        EXPECT_EQ(game->m_State, CFlySprite::kStart);
        EXPECT_FALSE(game->IsWon());
        EXPECT_NE(Log().find("CFlySprite game_n=9: the description has no flyer (mutex 100)"), std::string::npos) << Log();
        EXPECT_NE(Log().find("arroy_rotation"), std::string::npos) << Log();
    }
    auto game = Start({Flyer(10, 0), Slider()}, Head(-5));
    EXPECT_NE(NewLog().find("speed of the flyer"), std::string::npos);
    UntilFlying(*game);
    DragSliderTo(*game, 350);
    driver().Frames(30);
    EXPECT_TRUE(std::isfinite(game->m_Course.x) && std::isfinite(game->m_Course.y));
    EXPECT_TRUE(std::isfinite(game->E(1).position.x) && std::isfinite(game->E(1).position.y));
}

TEST_F(FlySpriteTest, ResetPutsTheFlyerAndSliderBackAndStopsTheTurn)
{
    auto game = Start({Flyer(10, 30), Slider()});
    UntilFlying(*game);
    DragSliderTo(*game, 340);
    driver().ButtonUp();
    driver().Frames(20);
    game->Reset();
    EXPECT_EQ(game->E(1).position, (engVector{200, 300}));
    EXPECT_EQ(game->E(2).position, (engVector{300, 350}));
    EXPECT_EQ(game->m_SteerOffset, 0.0f);
    UntilFlying(*game);
    driver().Frames(30);
    EXPECT_FLOAT_EQ(game->E(1).position.x, 200.0f) << "flies straight after the reset";
}

TEST_F(FlySpriteTest, ItSavesAnEmptyListAndRestoresNothing)
{
    auto game = Start({Flyer(10, 30), Slider()});
    UntilFlying(*game);
    driver().Frames(10);
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<int_array size=\"0\""), std::string::npos) << text;
    const engVector at = game->E(1).position;
    EXPECT_FALSE(game->Deserialize(text.c_str()));
    EXPECT_EQ(game->E(1).position, at);
}

} // namespace fly_sprite_test

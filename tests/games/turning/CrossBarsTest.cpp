// The door of crossed bars on a field at (100, 100): bars 100 long (a stripe 10 high across a
// square look, its middle the place), pins 20 across about their place.
// - a click that turns a bar is judged on the pins its new line covers: the door opens on that
//   release; without "type_no_demo" a click only plays the place sound;
// - a pin beyond a bar's end on its line counts covered; bars crossing at their ends cross,
//   parallel or collinear ones never;
// - eight clicks bring a bar back to its angle, a drag back to where it was taken is a click;
// - the solved flag comes strictly after "steam_time" seconds of the open door;
// - a restore finds the covered pins, a laid-out restore opens on the next release, and a save
//   while the door opens is won.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "games/mini/turning/CDoorPolice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace cross_bars_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

constexpr float kDt = 0.25f;

class Bars : public CDoorPolice
{
public:
    Bars()
    {
        bar.sprite->SetAnchor(50.0f, 50.0f);
        pin.sprite->SetAnchor(10.0f, 10.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "bar")
            return bar.sprite.get();
        return name == "pin" ? pin.sprite.get() : nullptr;
    }
    TSpriteStates& E(int id) { return *GetElementById(id); }
    framework_fixture::PaintedSprite bar{100, 0, 45, 100, 55};
    framework_fixture::PaintedSprite pin{20, 0, 0, 20, 20};
};

std::string Bar(int id, float x, float y, float angle)
{
    return "<Sprite><States><action>bar</action><action>bar</action><action>bar</action><action>bar</action></States>" +
           XmlTag("id", std::to_string(id)) + XmlTag("mutex", "1") + XmlPoint("position", x, y) +
           XmlTag("rotate", std::to_string(angle)) + "</Sprite>\n";
}

std::string Pin(int id, float x, float y)
{
    return "<Sprite><States><action>pin</action></States>" + XmlTag("id", std::to_string(id)) + XmlTag("mutex", "2") +
           XmlPoint("position", x, y) + "</Sprite>\n";
}

std::string Description(const std::string& elements, bool turns = true)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
           "</field_data></Puzzle>\n" +
           XmlTag("type_no_demo", turns ? "1" : "0") + XmlTag("steam_time", "1") + "<Sprites_Desc_States>\n" + elements +
           "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Pins beyond bar 1's end on its line (300, 100) and under bar 2's line once it is upright
// (100, 200); bar 1 lies flat through (100, 100), bar 2 at an eighth across it there.
const std::string kDoor = Pin(11, 300, 100) + Pin(12, 100, 200) + Bar(1, 100, 100, 0.0f) + Bar(2, 100, 100, 0.7853982f);
// Bar 2 apart from bar 1, so that the door never opens.
const std::string kApart = Pin(11, 300, 100) + Bar(1, 100, 100, 0.0f) + Bar(2, 100, 300, 0.7853982f);

class CrossBarsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Bars> Start(const std::string& elements = kDoor, bool turns = true)
    {
        auto game = Enter(std::make_unique<Bars>(), "bars.xml", Description(elements, turns));
        Aim(5, 5);
        return game;
    }
    void Aim(float x, float y)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame(kDt);
    }
    void PressAt(float x, float y)
    {
        Aim(x, y);
        driver().ButtonDown();
        driver().Frame(kDt);
        driver().ButtonUp();
        driver().Frame(kDt);
    }
    // Bar 2 of the door, 30 along it from its middle (clear of bar 1), on the screen.
    static constexpr float kOnBar2X = 221.0f;
    static constexpr float kOnBar2Y = 221.0f;
};
} // namespace

TEST_F(CrossBarsTest, AClickTurnIsJudgedOnThePinsItsNewLineCovers)
{
    for (const bool turns : {true, false})
    {
        SCOPED_TRACE(turns);
        auto game = Start(kDoor, turns);
        PressAt(kOnBar2X, kOnBar2Y);
        if (turns)
        {
            EXPECT_NEAR(game->E(2).angle, 1.5707964f, 1e-6f);
            EXPECT_EQ(game->CoveredPins().size(), 2u) << "the pin beyond bar 1's end and the one under bar 2";
            EXPECT_EQ(game->Phase(), CDoorPolice::kOpened);
        }
        else
        {
            EXPECT_NEAR(game->E(2).angle, 0.7853982f, 1e-6f);
            EXPECT_EQ(game->Phase(), CDoorPolice::kPlaying);
        }
        EXPECT_EQ(game->Held(), -1);
    }
}

TEST_F(CrossBarsTest, TheDoorIsWonStrictlyAfterItsSteamTime)
{
    auto game = Start();
    PressAt(kOnBar2X, kOnBar2Y);
    ASSERT_EQ(game->Phase(), CDoorPolice::kOpened);
    // 0.25 s a frame after the release's: 1 s after four frames is not yet more than 1 s.
    driver().Frames(4, kDt);
    EXPECT_FALSE(game->IsWon());
    EXPECT_FLOAT_EQ(game->OpenTime(), 1.0f);
    driver().Frame(kDt);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CrossBarsTest, SegmentsCrossWithTheirEndsIncludedAndParallelOnesNever)
{
    struct TCase
    {
        const char* what;
        engVector a, b, c, d;
        bool cross;
    };
    const TCase cases[] = {
        {"an X", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true},
        {"meeting at both ends", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true},
        {"short of the other", {0, 0}, {10, 0}, {5, 2}, {5, 10}, false},
        {"parallel", {0, 0}, {10, 0}, {0, 5}, {10, 5}, false},
        {"collinear and overlapping", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CDoorPolice::SegmentsCross(c.a, c.b, c.c, c.d), c.cross);
        EXPECT_EQ(CDoorPolice::SegmentsCross(c.d, c.c, c.b, c.a), c.cross);
    }
}

TEST_F(CrossBarsTest, EightClicksComeRoundAndADragBackWhereItWasTakenIsAClick)
{
    auto game = Start(kApart);
    TSpriteStates& bar = game->E(2);
    // 30 along the bar from its middle, as it lies now.
    const auto along = [&](float& x, float& y) {
        x = 100 + bar.position.x + 30.0f * std::cos(bar.angle);
        y = 100 + bar.position.y + 30.0f * std::sin(bar.angle);
    };
    float screenX = 0.0f, screenY = 0.0f;
    for (int k = 0; k < 8; ++k)
    {
        along(screenX, screenY);
        PressAt(screenX, screenY);
    }
    EXPECT_NEAR(bar.angle, 0.7853982f, 1e-5f);
    EXPECT_EQ(bar.position, engVector(100, 300));

    // Taken, dragged away and back: turned at the release.
    along(screenX, screenY);
    Aim(screenX, screenY);
    driver().ButtonDown();
    driver().Frame(kDt);
    Aim(screenX + 30, screenY);
    EXPECT_EQ(bar.position, engVector(130, 300));
    Aim(screenX, screenY);
    driver().ButtonUp();
    driver().Frame(kDt);
    EXPECT_NEAR(bar.angle, 1.5707964f, 1e-5f);
    EXPECT_EQ(bar.position, engVector(100, 300));
    // A press beside every bar takes nothing.
    PressAt(600, 600);
    EXPECT_EQ(game->Held(), -1);
}

TEST_F(CrossBarsTest, RestoresFindTheCoveredPinsAndASaveWhileOpeningIsWon)
{
    auto game = Start();
    const std::string fresh = SavedText(*game);
    auto copy = Start();
    ASSERT_TRUE(copy->Deserialize(fresh.c_str()));
    EXPECT_EQ(SavedText(*copy), fresh);

    // Laid out by a restore: the pins are found, and the next release (after a move) opens it.
    auto laid = Start();
    laid->E(2).angle = 1.5707964f;
    const std::string open = SavedText(*laid);
    auto restored = Start();
    ASSERT_TRUE(restored->Deserialize(open.c_str()));
    EXPECT_EQ(restored->CoveredPins().size(), 2u);
    EXPECT_EQ(restored->Phase(), CDoorPolice::kPlaying);
    Aim(200, 200);
    driver().ButtonDown();
    driver().Frame(kDt);
    Aim(200, 201);
    driver().ButtonUp();
    driver().Frame(kDt);
    ASSERT_EQ(restored->Phase(), CDoorPolice::kOpened);
    // Saved while the door opens: the wait is over, and the restore is won.
    const std::string opening = SavedText(*restored);
    EXPECT_TRUE(restored->IsWon());
    EXPECT_TRUE(CDoorPolice::IsMarkedSolved(opening.c_str()));
}

TEST_F(CrossBarsTest, MissingRolesAndLooksAreLogged)
{
    Start(Bar(1, 100, 100, 0.0f));
    const std::string log = Log();
    EXPECT_NE(log.find("CDoorPolice"), std::string::npos);
    EXPECT_NE(log.find("bars (mutex 1)"), std::string::npos);
    EXPECT_NE(log.find("pins (mutex 2)"), std::string::npos);
    auto game = Start(Pin(11, 50, 50) + Bar(1, 100, 100, 0.0f) +
                      "<Sprite><States><action>none</action></States><id>2</id><mutex>1</mutex></Sprite>\n");
    EXPECT_NE(NewLog().find("element 2: a bar without a look"), std::string::npos);
    PressAt(200, 200);
    driver().Frames(4, kDt);
    EXPECT_FALSE(game->IsWon());
}

} // namespace cross_bars_test

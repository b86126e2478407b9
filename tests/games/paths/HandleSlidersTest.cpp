// The handles and sliders on a field at (100, 100), looks painted squares of 64 x 64 (hot spot
// in the middle). Handle 1 (number 1) stands at field (0, 0), handle 2 (number 2) at (0, 200);
// sliders run along tracks of 100 units from x = 200 to 300:
// - the link texts read by a table;
// - holding a handle turns it and glides its sliders at their rates, stopping at the track's
//   ends; the pointer off the handle stops it, back on it goes on;
// - the release, anywhere, wins with every slider at its goal, and only then; a Reset saves what
//   a fresh load saves;
// - the saved positions and angles restored and saved again; the load check.
#include "../collect/CollectFixture.h"

#include "games/mini/paths/CMoveInPath_2.h"

#include <cmath>

namespace handle_sliders_test {

using namespace collect_fixture;

namespace
{
using Game = Painted<CMoveInPath_2>;

std::string Handle(int id, int number, float y, float speed = 1.0f)
{
    return Element(id, CMoveInPath_2::kHandleMutex, "square", 0, y,
                   Tag("sequence", number) + "<speed>" + Num(speed) + "</speed>");
}

// A slider on the track from (200, y) to (300, y), starting at `brush` percent, its goal at
// `goal` units along with a tolerance of 2.
std::string Slider(int id, float y, int brush, float goal, const std::string& links)
{
    return Element(id, CMoveInPath_2::kSliderMutex, "square", 0, 0,
                   "<Points>" + Point("engVector", 200, y) + Point("engVector", 300, y) + "</Points>" +
                       Tag("brush", brush) + Point("need_position", 200 + goal, y) + "<min_length>2</min_length>" +
                       "<neighbors>" + links + "</neighbors>");
}

class HandleSlidersTest : public CollectTest
{
protected:
    std::unique_ptr<Game> Start(const std::vector<std::string>& elements)
    {
        auto game = Started<Game>(Description(elements));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // The button held on the design point for `frames` frames of 1/60 s, then let go there.
    void Hold(float x, float y, int frames)
    {
        driver().MoveMouse(static_cast<int>(x), static_cast<int>(y));
        driver().Frame();
        driver().ButtonDown();
        for (int i = 0; i < frames; ++i)
            driver().Frame(1.0f / 60.0f);
        driver().ButtonUp();
        driver().Frame();
    }
};
} // namespace

TEST_F(HandleSlidersTest, LinkTextsReadHandleAndRate)
{
    struct Case
    {
        const char* text;
        std::map<int, float> links;
    };
    const Case cases[] = {
        {"1,50", {{1, 50.0f}}},
        {" 1 , 5 0 | 2,\t-20 ", {{1, 50.0f}, {2, -20.0f}}},
        {"1,50|3|2,7", {{1, 50.0f}, {2, 7.0f}}},
        {"1,50|1,80", {{1, 80.0f}}},
        {"", {}},
        {"||,|", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMoveInPath_2::ParseLinks(c.text), c.links) << "\"" << c.text << "\"";
}

TEST_F(HandleSlidersTest, AHeldHandleTurnsAndGlidesItsSlidersToTheTrackEnds)
{
    // Slider 11 forward at 60 a second, slider 12 back at 30, slider 13 on handle 2 only.
    auto game = Start({Handle(1, 1, 0, 2.0f), Handle(2, 2, 200), Slider(11, 0, 0, 100, "1,60"),
                       Slider(12, 100, 50, 0, "1,-30|2,10"), Slider(13, 200, 50, 0, "2,60")});
    EXPECT_EQ(game->E(12).position, engVector(250, 100)) << "placed at its brush percent";
    Hold(100, 100, 60);
    EXPECT_NEAR(game->E(11).position.x, 260.0f, 0.1f);
    EXPECT_NEAR(game->E(12).position.x, 220.0f, 0.1f);
    EXPECT_EQ(game->E(13).position, engVector(250, 200));
    EXPECT_NEAR(game->E(1).angle, 2.0f, 0.01f);
    EXPECT_EQ(game->E(1).currentState, CMoveInPath_2::kLookIdle) << "let go";
    // Held long: the angle wraps, the sliders stop short of their ends.
    Hold(100, 100, 240);
    EXPECT_GE(game->E(1).angle, 0.0f);
    EXPECT_LT(game->E(1).angle, 6.2831855f);
    EXPECT_NEAR(game->E(1).angle, std::fmod(10.0f, 6.2831855f), 0.01f);
    EXPECT_GT(game->E(11).position.x, 299.0f);
    EXPECT_LE(game->E(11).position.x, 300.0f);
    EXPECT_GE(game->E(12).position.x, 200.0f);
    EXPECT_LT(game->E(12).position.x, 201.0f);
    EXPECT_EQ(game->E(11).currentState, CMoveInPath_2::kLookLit) << "its goal is at 300, tolerance 2: within";
    EXPECT_EQ(game->E(13).currentState, 0) << "never moved: the look of the load";
}

TEST_F(HandleSlidersTest, ThePointerOffTheHandleStopsItAndBackOnItGoesOn)
{
    auto game = Start({Handle(1, 1, 0), Slider(11, 0, 0, 100, "1,60")});
    driver().MoveMouse(100, 100);
    driver().Frame();
    driver().ButtonDown();
    for (int i = 0; i < 30; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(game->E(11).position.x, 230.0f, 0.1f);
    driver().MoveMouse(600, 600);
    for (int i = 0; i < 30; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(game->E(11).position.x, 230.0f, 0.1f);
    EXPECT_EQ(game->HeldHandle(), 0) << "held until the button goes up";
    EXPECT_EQ(game->E(1).currentState, CMoveInPath_2::kLookHeld);
    driver().MoveMouse(100, 100);
    for (int i = 0; i < 30; ++i)
        driver().Frame(1.0f / 60.0f);
    EXPECT_NEAR(game->E(11).position.x, 260.0f, 0.1f);
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->HeldHandle(), -1);
}

TEST_F(HandleSlidersTest, TheReleaseAnywhereWinsWithEverySliderAtItsGoal)
{
    // Slider 11 reaches its goal at 60 after a second; slider 12 is at its goal from the start.
    auto game = Start({Handle(1, 1, 0), Slider(11, 0, 0, 60, "1,60"), Slider(12, 100, 40, 40, "2,5")});
    Hold(100, 100, 30);
    EXPECT_FALSE(game->IsWon()) << "slider 11 is 30 short";
    Hold(100, 100, 29);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->E(11).currentState, CMoveInPath_2::kLookLit);
    // Reset puts the sliders and the turned handle back, saving what a fresh load saves; a
    // release off every handle wins again once they are there.
    EXPECT_GT(game->E(1).angle, 0.9f);
    game->Reset();
    driver().Frame();
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->E(11).position, engVector(200, 0));
    EXPECT_EQ(game->E(1).angle, 0.0f);
    char* reset = game->Serialize();
    const std::string afterReset = reset;
    delete[] reset;
    {
        auto fresh = Start({Handle(1, 1, 0), Slider(11, 0, 0, 60, "1,60"), Slider(12, 100, 40, 40, "2,5")});
        char* loaded = fresh->Serialize();
        EXPECT_EQ(afterReset, std::string(loaded));
        delete[] loaded;
    }
    driver().afterGuiUpdate = [&](float dt) { game->Update(dt); };
    game->E(11).position = engVector(261, 0);
    Hold(600, 600, 1);
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "within the tolerance of 2";
}

TEST_F(HandleSlidersTest, TheSavedPositionsAndAnglesComeBackAndSaveAlike)
{
    const std::vector<std::string> elements = {Handle(1, 1, 0), Slider(11, 0, 0, 100, "1,60")};
    auto game = Start(elements);
    Hold(100, 100, 30);
    // Thirty steps of 1/60 s add up to a hair past 0.5.
    game->E(1).angle = 0.5f;
    char* text = game->Serialize();
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(saved, "<?xml version=\"1.0\" ?>\n<Serialize>\n    <float_array size=\"6\">\n        <param>0</param>\n"
                     "        <param>0</param>\n        <param>0.5</param>\n        <param>230</param>\n"
                     "        <param>0</param>\n        <param>0</param>\n    </float_array>\n</Serialize>\n");
    driver().afterGuiUpdate = nullptr;

    auto restored = Start(elements);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->E(11).position, engVector(230, 0));
    EXPECT_FLOAT_EQ(restored->E(1).angle, 0.5f);
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), saved);
    delete[] again;
    // A short list leaves the rest; a part of an element's three is not taken.
    ASSERT_TRUE(restored->Deserialize("<Serialize><float_array size=\"4\"><param>5</param><param>6</param>"
                                      "<param>1</param><param>210</param></float_array></Serialize>"));
    EXPECT_EQ(restored->E(1).position, engVector(5, 6));
    EXPECT_EQ(restored->E(11).position, engVector(230, 0));
    EXPECT_FALSE(restored->Deserialize("<serialize><float_array size=\"3\"><param>1</param><param>1</param>"
                                       "<param>1</param></float_array></serialize>"));
    EXPECT_EQ(restored->E(1).position, engVector(5, 6));
}

TEST_F(HandleSlidersTest, TheLoadLogsWhatTheGameLacks)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> elements;
        const char* logged;
    };
    const Case cases[] = {
        {"no handles", {Slider(11, 0, 0, 100, "")}, "mutex 10 (handles)"},
        {"no sliders", {Handle(1, 1, 0)}, "mutex 20 (sliders)"},
        {"a track of one point",
         {Handle(1, 1, 0), Element(11, CMoveInPath_2::kSliderMutex, "square", 7, 8, "<Points>" + Point("engVector", 1, 1) + "</Points>")},
         "slider 11 has 1 of the 2 Points"},
        {"a link to no handle", {Handle(1, 1, 0), Slider(11, 0, 0, 100, "1,5|4,5")}, "slider 11 is linked (neighbors) to handle 4"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewLog();
        auto game = Start(c.elements);
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        Hold(100, 100, 10);
        driver().afterGuiUpdate = nullptr;
    }
}

} // namespace handle_sliders_test

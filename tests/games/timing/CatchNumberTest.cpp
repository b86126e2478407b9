// Stopping numbered tokens in their zones, a field at (100, 100): token 101 (number 2) stands
// still at (50, y) and runs between 0 and 100, its zones 11 (number 1, [0, 30)), 12 (number 2,
// [30, 60)) and 13 (number 1, [40, 80)) in that order, its strip 20 and its button at (300, 50):
// - the input delay and the release edge by a table on stepped frames;
// - the win test by a table: the first zone holding the token decides, the zone's lower edge
//   inside and its upper edge outside, a token in no zone caught; another token still running
//   never wins;
// - the strip cut from low in an atlas by a table, and its region and hot spot back at the end;
// - tokens moving while a dialog is open, a stopped token starting again;
// - each restore, and bad descriptions.
#include "TimingFixture.h"

#include "data/TSaveSubLocation.h"
#include "games/mini/timing/CCatchNumber.h"
#include "gui/CXDialog.h"

#include <cmath>

namespace catch_number_test {

using namespace timing_fixture;

namespace
{
using Game = WithStrip<CCatchNumber>;

// The button on the design screen.
constexpr float kButtonX = 400.0f;
constexpr float kButtonY = 150.0f;

std::string Token(int mutex, float y, const std::string& zones, const std::string& extra = "<speed>0</speed>")
{
    return Element(mutex, mutex, "square", 50, y,
                   "<min_height>0</min_height><max_height>100</max_height>" + Tag("first_state", 2) + zones +
                       Tag("sequence", 20) + extra);
}

std::string Zones(const std::vector<int>& mutexes)
{
    std::string xml = "<vector_int size=\"" + std::to_string(mutexes.size()) + "\">";
    for (int m : mutexes)
        xml += Tag("param", m);
    return xml + "</vector_int>";
}

std::string Zone(int mutex, int number, float from, float to)
{
    return Element(mutex, mutex, "square", 200, 250,
                   Tag("first_state", number) + "<min_height>" + Num(from) + "</min_height><max_height>" + Num(to) +
                       "</max_height>");
}

std::string Button(int token, float x = 300)
{
    return Element(200 + token, CCatchNumber::kButtonMutex, "square", x, 50, Tag("sequence", token));
}

std::string Board(float y, const std::string& extra = "<speed>0</speed>")
{
    return Description({Token(101, y, Zones({11, 12, 13}), extra), Zone(11, 1, 0, 30), Zone(12, 2, 30, 60),
                        Zone(13, 1, 40, 80), Element(20, 20, "strip", 50, 200, ""), Button(101)});
}

class CatchNumberTest : public CollectTest
{
protected:
    // With `ready` a frame steps past the input delay.
    std::unique_ptr<Game> Made(const std::string& xml, bool ready = true)
    {
        auto game = Started<Game>(xml, false);
        game->strip = &strip.sprite;
        game->ResolveElements();
        if (ready)
            driver().Frame(0.2f);
        return game;
    }
    // Frames of `dt` seconds each.
    void Press(float dt = 0.016f)
    {
        driver().MoveMouse(static_cast<int>(kButtonX), static_cast<int>(kButtonY));
        driver().Frame(dt);
        driver().ButtonDown();
        driver().Frame(dt);
    }

    TAtlasStrip strip;
};

TEST_F(CatchNumberTest, InputOpensOnceMoreThanItsDelayHasPassedAndTheReleaseStopsTheToken)
{
    struct Case
    {
        const char* what;
        uint32_t afterLoadMs;
        bool release;
        bool stopped;
    };
    const uint32_t delayMs = CCatchNumber().Row()->delay.ms;
    const Case cases[] = {
        {"a click at the delay's end is not taken", delayMs, true, false},
        {"a click a millisecond later stops the token", delayMs + 1, true, true},
        {"a press alone does nothing", 1000, false, false},
        {"the release stops it", 1000, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Made(Board(90), false);
        driver().Frame(static_cast<float>(c.afterLoadMs) / 1000.0f);
        Press(0.0f);
        if (c.release)
        {
            driver().ButtonUp();
            driver().Frame(0.0f);
        }
        EXPECT_EQ(!game->RunOf(&game->E(101))->running, c.stopped);
        EXPECT_EQ(game->E(301).currentState == 3, c.stopped) << "the button shows the stop";
        driver().ButtonUp();
        driver().Frames(2);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CatchNumberTest, TheFirstZoneThatHoldsTheTokenDecides)
{
    struct Case
    {
        float y;
        bool won;
    };
    // 20 in a zone of 1; 30 on zone 12's lower edge (inside); 45 in 12 before 13; 60 on 12's upper
    // edge, so in 13 (of 1); 90 in none.
    const Case cases[] = {{20, false}, {30, true}, {45, true}, {60, false}, {90, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("token at y " + Num(c.y));
        auto game = Made(Board(c.y));
        Click(kButtonX, kButtonY);
        driver().Frame();
        EXPECT_EQ(game->m_Phase == CCatchNumber::kWon, c.won);
        EXPECT_EQ(game->IsWon(), c.won);
        EXPECT_EQ(game->IsFinished(), c.won);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CatchNumberTest, AnotherTokenStillRunningNeverWinsAndAStoppedTokenRunsAgainOnTheNextRelease)
{
    const std::string second = Element(102, 102, "square", 500, 45,
                                       "<min_height>0</min_height><max_height>100</max_height>" + Tag("first_state", 2) +
                                           Zones({12}) + Tag("sequence", 20) + "<speed>0</speed>");
    auto game = Made(Description({Token(101, 45, Zones({12})), Zone(12, 2, 30, 60), second,
                                  Element(20, 20, "strip", 50, 200, ""), Button(101), Button(102, 400)}));
    Click(kButtonX, kButtonY);
    driver().Frame();
    EXPECT_FALSE(game->RunOf(&game->E(101))->running);
    EXPECT_FALSE(game->IsWon()) << "token 102 still runs";

    Click(kButtonX, kButtonY);
    driver().Frame();
    EXPECT_TRUE(game->RunOf(&game->E(101))->running) << "a second release starts it again";
    EXPECT_EQ(game->E(301).currentState, 2) << "its button back under the mouse";

    Click(kButtonX, kButtonY);
    Click(kButtonX + 100, kButtonY);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
}

TEST_F(CatchNumberTest, TheStripIsCutFromItsOwnTopInTheAtlasAndGetsItsRegionBackAtTheEnd)
{
    struct Case
    {
        float y;
        float minHeight;
        float regionY;
        float height;
        float anchorY;
    };
    const Case cases[] = {
        {0, 0, 64, 48, 0},    // uncut at the top
        {20, 0, 84, 28, -20}, // 20 texels below the strip's top, not the atlas's
        {20, 10, 74, 38, -10},
        {70, 0, 112, 0, -48}, // below its foot: nothing left, never a negative height
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("token at y " + Num(c.y) + " from " + Num(c.minHeight));
        {
            auto game = Made(Description({Element(101, 101, "square", 50, c.y,
                                                  "<min_height>" + Num(c.minHeight) +
                                                      "</min_height><max_height>100</max_height><speed>0</speed>" +
                                                      Tag("sequence", 20)),
                                          Element(20, 20, "strip", 50, 200, "")}));
            driver().Frame();
            const CSprite& s = strip.sprite;
            EXPECT_FLOAT_EQ(s.regionX, 16.0f);
            EXPECT_FLOAT_EQ(s.regionY, c.regionY);
            EXPECT_FLOAT_EQ(s.regionW, 32.0f);
            EXPECT_FLOAT_EQ(s.regionH, c.height);
            EXPECT_FLOAT_EQ(s.anchorX, 0.0f);
            EXPECT_FLOAT_EQ(s.anchorY, c.anchorY);
            driver().afterGuiUpdate = nullptr;
        }
        const CSprite& s = strip.sprite;
        EXPECT_FLOAT_EQ(s.regionY, 64.0f) << "back when the game is gone";
        EXPECT_FLOAT_EQ(s.regionH, 48.0f);
        EXPECT_FLOAT_EQ(s.anchorY, 0.0f);
    }
}

TEST_F(CatchNumberTest, TokensRunWhileADialogIsOpenButItsInputWaits)
{
    auto game = Made(Board(20, "<speed>0.3</speed>"));
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    const float before = game->E(101).position.y;
    Click(kButtonX, kButtonY);
    EXPECT_NE(game->E(101).position.y, before) << "the token moves on";
    EXPECT_TRUE(game->RunOf(&game->E(101))->running) << "the click belongs to the dialog";
    g_ModalDialogs.clear();

    // Up and down between its heights, turning at each end.
    float lowest = 1000.0f;
    float highest = -1000.0f;
    for (int i = 0; i < 200; ++i)
    {
        driver().Frame();
        lowest = std::min(lowest, game->E(101).position.y);
        highest = std::max(highest, game->E(101).position.y);
    }
    EXPECT_FLOAT_EQ(lowest, 0.0f);
    EXPECT_FLOAT_EQ(highest, 100.0f);
    EXPECT_EQ(game->E(12).currentState, game->E(101).position.y >= 30 && game->E(101).position.y < 60 ? 3 : 1)
        << "a zone lights while its token passes";
}

TEST_F(CatchNumberTest, ASavedTextIsReadAndDroppedAndAReloadFindsTheStripUncut)
{
    auto game = Made(Board(20));
    driver().Frame();
    ASSERT_FLOAT_EQ(strip.sprite.regionY, 84.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text).find("int_array"), std::string::npos);
    EXPECT_TRUE(game->Deserialize(text));
    delete[] text;
    EXPECT_TRUE(game->Deserialize("<?xml version=\"1.0\" ?><Serialize><int_array size=\"2\"><param>7</param>"
                                  "<param>9</param></int_array></Serialize>"))
        << "values it never wrote are dropped";
    EXPECT_FALSE(game->Deserialize("<Serialise/>"));
    EXPECT_FALSE(game->Deserialize(nullptr));

    TSaveSubLocation record;
    record.m_TextB = desc.path;
    record.m_SceneText3 = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"0\"/></Serialize>";
    EXPECT_TRUE(game->RestoreFromSave(record, false));
    driver().Frame();
    EXPECT_FLOAT_EQ(strip.sprite.regionY, 84.0f) << "cut from its first region again, not from the cut one";
    EXPECT_FLOAT_EQ(strip.sprite.regionH, 28.0f);
    EXPECT_FALSE(game->IsWon());
}

TEST_F(CatchNumberTest, MissingOrDoubledRolesAreLoggedAndPlayGoesOn)
{
    // Zone 14 and strip 20 missing, token 101 doubled, a button naming no token.
    auto game = Made(Description({Token(101, 45, Zones({14, 12})), Token(101, 45, Zones({12})),
                                  Zone(12, 2, 30, 60), Button(101), Button(150, 500)}));
    const std::string log = Log();
    EXPECT_NE(log.find("names zone 14"), std::string::npos) << log;
    EXPECT_NE(log.find("names strip 20"), std::string::npos) << log;
    EXPECT_NE(log.find("mutex 101 is doubled"), std::string::npos) << log;
    EXPECT_NE(log.find("button 350 names token 150"), std::string::npos) << log;
    Click(500 + 100, kButtonY);
    Click(kButtonX, kButtonY);
    driver().Frames(3);
    EXPECT_FALSE(game->IsWon()) << "the second token 101 still runs";
}

} // namespace

} // namespace catch_number_test

// The gears game on three stations in a row (300, 301, 302) and two gears of four steps (30 driven
// by 300 with the button's way, 30 and 31 by 301 against it): the goal test by a table of angles (a
// goal of 0 degrees met in [0, 0.4) only), each way of a turn by a table, a game played to its end
// and again after a Reset, the hand's steps and travels with the highlights that follow it, the
// start delay in game time, a speed that never ends a turn, a description without a hand, and the
// restore that starts from the description.
#include "games/framework/StateGamesFixture.h"

#include "games/framework/MiniGameSavedState.h"
#include "games/mini/mechanism/CClock2.h"

#include <cmath>

namespace clock2_test {

using namespace state_games_fixture;

namespace
{
constexpr float kPi = 3.14159265f;

std::string Button(int id, float x)
{
    return Element(id, x, 300.0f, Tag("mutex", 50));
}

std::string Clock(const std::string& speed = "20", bool stationAccepts = true, bool gearAccepts = false, int goal0 = 90,
                  bool withHand = true)
{
    std::vector<std::string> elements = {
        Element(300, 40.0f, 40.0f, Tag("mutex", 200) + IntList("vector_int", {30}) +
                                       Tag("accept_good_state", stationAccepts ? 1 : 0)),
        Element(301, 140.0f, 40.0f, Tag("mutex", 200) + IntList("vector_int", {30, 31})),
        Element(302, 240.0f, 40.0f, Tag("mutex", 200)),
        Element(30, 100.0f, 160.0f, Tag("mutex", 10) + Tag("rotate", "4") + Tag("need_angle", goal0) +
                                        Tag("accept_good_state", gearAccepts ? 1 : 0)),
        Element(31, 200.0f, 160.0f, Tag("mutex", 10) + Tag("rotate", "4") + Tag("first_angle", 90) + Tag("need_angle", 90)),
        Element(1, 600.0f, 600.0f, IntList("vector_int", {30, 31})),
        Button(101, 40.0f), Button(102, 100.0f), Button(103, 160.0f), Button(104, 220.0f),
    };
    if (withHand)
        elements.push_back(Element(777, 0.0f, 0.0f, Tag("mutex", 5) + IntList("vector_int", {300, 301, 302})));
    return Description(elements, "<states_interpolation_speed>" + speed + "</states_interpolation_speed>\n");
}
} // namespace

class Clock2Test : public StateGamesTest
{
protected:
    // Started, and with `ready` a frame past the start delay of game time.
    std::unique_ptr<Tiles<CClock2>> Made(const std::string& xml, bool ready = true)
    {
        auto game = Started<CClock2>(xml);
        if (ready)
            Frames(1, 0.7f);
        return game;
    }
    void Press(CClock2& game, float x, float y)
    {
        ClickAt(x, y);
        for (int i = 0; i < 600 && game.m_Phase != CClock2::kIdle && game.m_Phase != CClock2::kDone; ++i)
            Frames(1);
        Frames(1);
    }
    void PressButton(CClock2& game, int id) { Press(game, ById(game, id).position.x, ById(game, id).position.y); }
};

TEST_F(Clock2Test, AGoalIsMetWithinAFewTenthsOfARadianWithoutWrappingRound)
{
    struct TCase
    {
        int goalDegrees;
        float angle;
        bool met;
    };
    const TCase cases[] = {
        {0, 0.0f, true},         {0, 0.39f, true},         {0, 0.4f, false},
        {0, 2 * kPi - 0.1f, false}, {0, -0.1f, false},     {0, 2 * kPi + 0.2f, true},
        {90, kPi / 2 + 0.3f, true}, {90, kPi / 2 - 0.45f, false},
    };
    auto game = Made(Clock());
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.goalDegrees) + " degrees at " + std::to_string(c.angle));
        ById(*game, 30).need_angle = c.goalDegrees;
        ById(*game, 30).angle = c.angle;
        ById(*game, 31).angle = kPi / 2;
        EXPECT_EQ(game->IsClockSet(), c.met);
        EXPECT_EQ(ById(*game, 30).currentState, c.met ? 4 : 1);
        EXPECT_EQ(ById(*game, 31).currentState, 4);
    }
}

TEST_F(Clock2Test, ATurnMovesEachDrivenGearAQuarterItsOwnWay)
{
    struct TCase
    {
        bool stationAccepts;
        bool gearAccepts;
        int button;
        float turn; // quarter turns of gear 30
    };
    const TCase cases[] = {
        {true, true, 103, +1}, {true, false, 103, -1}, {false, true, 103, -1}, {false, false, 103, +1},
        {true, true, 104, -1}, {true, false, 104, +1}, {false, false, 104, -1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("station " + std::to_string(c.stationAccepts) + ", gear " + std::to_string(c.gearAccepts) +
                     ", button " + std::to_string(c.button));
        auto game = Made(Clock("20", c.stationAccepts, c.gearAccepts, 180));
        PressButton(*game, c.button);
        EXPECT_EQ(game->m_Phase, CClock2::kIdle);
        EXPECT_FLOAT_EQ(ById(*game, 30).angle, c.turn * kPi / 2);
        // Gear 31 belongs to another station.
        EXPECT_FLOAT_EQ(ById(*game, 31).angle, kPi / 2);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(Clock2Test, TurningEveryGoalIntoPlaceSolvesTheGame)
{
    // Gear 30 must reach 90 degrees: one forward turn at station 300 (station and gear agree).
    auto game = Made(Clock("20", true, true));
    PressButton(*game, 103);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(ById(*game, 30).currentState, 4);
    // Solved is final.
    PressButton(*game, 104);
    EXPECT_TRUE(game->IsWon());
    EXPECT_FLOAT_EQ(ById(*game, 30).angle, kPi / 2);
}

TEST_F(Clock2Test, ResetTakesASetClockBackAsLoadedAndItIsSetAgain)
{
    auto game = Made(Clock("20", true, true));
    PressButton(*game, 103);
    Frames(1);
    ASSERT_TRUE(game->IsWon());
    game->Reset();
    Frames(1);
    EXPECT_FALSE(game->IsWon());
    EXPECT_FLOAT_EQ(ById(*game, 30).angle, 0.0f);
    EXPECT_EQ(ById(*game, 30).currentState, 3) << "listed by the hand's first station, as loaded";
    PressButton(*game, 103);
    Frames(1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(Clock2Test, TheHandStepsAndTravelsBetweenStationsAndTheHighlightsFollowIt)
{
    auto game = Made(Clock());
    TSpriteStates& hand = ById(*game, 777);
    EXPECT_EQ(hand.position, ById(*game, 300).position);
    // At station 300 gear 30 is listed.
    EXPECT_EQ(ById(*game, 30).currentState, 3);
    EXPECT_EQ(ById(*game, 31).currentState, 1);

    PressButton(*game, 102); // previous at the first station
    EXPECT_EQ(hand.position, ById(*game, 300).position);
    EXPECT_EQ(hand.paint, 0);

    PressButton(*game, 101);
    EXPECT_EQ(hand.position, ById(*game, 301).position);
    EXPECT_EQ(ById(*game, 31).currentState, 3);
    PressButton(*game, 101);
    PressButton(*game, 101); // next at the last station
    EXPECT_EQ(hand.position, ById(*game, 302).position);
    EXPECT_EQ(hand.paint, 2);
    EXPECT_EQ(ById(*game, 30).currentState, 1);

    // A travel to the far station passes the one between.
    ClickOn(ById(*game, 300));
    std::vector<int> passed;
    for (int i = 0; i < 600 && game->m_Phase == CClock2::kTravelling; ++i) {
        Frames(1);
        const int at = game->GetStationIndex(hand.position);
        if (at >= 0 && (passed.empty() || passed.back() != at))
            passed.push_back(at);
    }
    EXPECT_EQ(passed, (std::vector<int>{1, 0}));
    EXPECT_EQ(hand.paint, 0);
    EXPECT_EQ(ById(*game, 30).currentState, 3);

    // A click on the hand's own station does nothing.
    ClickOn(ById(*game, 300));
    EXPECT_EQ(game->m_Phase, CClock2::kIdle);
}

TEST_F(Clock2Test, ClicksWaitFor700MsOfGameTime)
{
    struct TCase
    {
        const char* what;
        float seconds; // of game time since the load when the button goes down
        int paint;     // the hand's station after a click on next
    };
    const TCase cases[] = {
        {"at 699 ms", 0.699f, 0},
        {"at 700 ms", 0.7f, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Made(Clock(), false);
        // The start ran two frames of 16 ms.
        Frames(1, c.seconds - 0.032f);
        const TSpriteStates& next = ById(*game, 101);
        engine.driver.MoveMouse(static_cast<int>(kField.x + next.position.x), static_cast<int>(kField.y + next.position.y));
        Frames(1, 0.0f);
        engine.driver.ButtonDown();
        Frames(1, 0.0f);
        engine.driver.ButtonUp();
        Frames(60);
        EXPECT_EQ(ById(*game, 777).paint, c.paint);
    }
}

TEST_F(Clock2Test, ASpeedThatTurnsNothingIsLoggedAndTheTurnNeverEnds)
{
    auto game = Made(Clock("0"));
    EXPECT_NE(NewLog().find("states_interpolation_speed 0 turns no gear"), std::string::npos);
    ClickOn(ById(*game, 103));
    Frames(30);
    EXPECT_EQ(game->m_Phase, CClock2::kTurning);
    EXPECT_FLOAT_EQ(ById(*game, 30).angle, 0.0f);
}

TEST_F(Clock2Test, AFastTurnStopsOnItsTarget)
{
    auto game = Made(Clock("5000"));
    PressButton(*game, 103);
    EXPECT_EQ(game->m_Phase, CClock2::kIdle);
    EXPECT_FLOAT_EQ(ById(*game, 30).angle, -kPi / 2);
}

TEST_F(Clock2Test, WithoutAHandTheGameIsSolvedAndSaysSo)
{
    auto game = Made(Clock("20", true, false, 90, false));
    EXPECT_NE(NewLog().find("has no hand (id 777)"), std::string::npos);
    EXPECT_TRUE(game->IsWon());
    // A description that cannot be read is no game to let through.
    auto unread = std::make_unique<Tiles<CClock2>>();
    EXPECT_FALSE(unread->LoadDescription(folder.File("missing.xml").c_str()));
    EXPECT_NE(unread->m_Phase, CClock2::kDone);
}

TEST_F(Clock2Test, FaultsOfTheDescriptionAreLoggedAndTheGameStillPlays)
{
    struct TCase
    {
        const char* what;
        std::string from;
        std::string to;
        const char* line;
    };
    const TCase cases[] = {
        {"a gear of no steps", "<rotate>4</rotate><need_angle>90</need_angle><accept_good_state>0",
         "<rotate>0</rotate><need_angle>90</need_angle><accept_good_state>0", "element 30 turns in 0 steps"},
        {"the hand twice", "<Sprite><States>", "<Sprite><States><action>tile</action></States><id>777</id></Sprite><Sprite><States>",
         "id 777 is given twice"},
        {"a station that is no station", "<param>300</param><param>301</param>", "<param>300</param><param>31</param>",
         "the hand's station 31 is no station"},
        {"no goal list", "<id>1</id>", "<id>2</id>", "has no goal list (id 1)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string xml = Clock();
        const size_t at = xml.find(c.from);
        ASSERT_NE(at, std::string::npos);
        xml.replace(at, c.from.size(), c.to);
        auto game = Made(xml);
        EXPECT_NE(NewLog().find(c.line), std::string::npos);
        PressButton(*game, 101);
        PressButton(*game, 103);
        EXPECT_EQ(game->m_Phase, CClock2::kIdle);
    }
}

TEST_F(Clock2Test, NothingIsSavedAndARestoreStartsFromTheDescription)
{
    auto game = Made(Clock());
    PressButton(*game, 103);
    PressButton(*game, 101);
    const std::string saved = Saved(game->Serialize());
    std::vector<int> ints = {7};
    EXPECT_TRUE(DeserializeInts(saved.c_str(), &ints));
    EXPECT_TRUE(ints.empty());
    bool read = true;
    auto restored = Restored<CClock2>(saved, &read);
    EXPECT_FALSE(read);
    EXPECT_FLOAT_EQ(ById(*restored, 30).angle, 0.0f);
    EXPECT_EQ(ById(*restored, 777).position, ById(*restored, 300).position);
    EXPECT_EQ(ById(*restored, 777).paint, 0);
}

} // namespace clock2_test

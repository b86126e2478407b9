// The turning board on a field at (100, 100), looks painted squares of 64 x 64 (hot spot in the
// middle, so that a ball's probe is its position plus "min_length"): ball 1 (size class 1,
// indicator mutex 500) and ball 2 at field (200, 0), one element under them at (200, 150),
// the pivot there, a turn button of 90 degrees at (400, 300).
// - a ball's fall onto a wall, its own hole, another hole, or below the limit, by a table;
// - the fall goes in fixed steps: 60 and 144 Hz fall alike;
// - a turn button turns the board about the pivot only while the ball rests;
// - the failure dialog holds the board until it closes; the saved text; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CEqualDiameters.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"

#include <algorithm>
#include <cmath>

namespace equal_diameters_test {

using namespace collect_fixture;

namespace
{
using Board = Painted<CEqualDiameters>;

constexpr float kPi = 3.1415927f;

// The "sequence" of 499 + id ties a ball to the lamp that carries that number as its mutex: ball 1
// names 500, ball 2 names 501. "paint" is the size class matched against a hole's.
std::string Ball(int id, int paint, const std::string& extra = "")
{
    return Element(id, CEqualDiameters::kBallMutex, "square", 200, 0,
                   Tag("paint", paint) + Tag("sequence", 499 + id) + extra);
}

// The square reaches 32 pixels up from its middle, so its top edge lies at y = 150 - 32 = 118,
// straight under the balls, which start at y = 0.
std::string Below(int mutex, int paint)
{
    return Element(20, mutex, "square", 200, 150, Tag("paint", paint));
}

// The lamp of ball 1 or 2: id and mutex 500 or 501.
std::string Lamp(int ball)
{
    return Element(499 + ball, 499 + ball, "square", 500, 50 * static_cast<float>(ball), "");
}

// Field (400, 300) is screen (500, 400), the point the tests click, well clear of the falling
// balls.
std::string Button(int angles = 90)
{
    return Element(50, CEqualDiameters::kButtonMutex, "square", 400, 300, Tag("angles", angles));
}

// The step of 2 sets the pixels fallen in one fixed step, and the limit is the depth at which a
// fall counts as lost. The pivot is the middle of the element that Below() places.
std::string Head(const char* dialog = "", float limit = 300)
{
    return Point("border_local_position", 200, 150) + "<step>2</step><coeff_swap>20</coeff_swap><divide_max_lim>" +
           Num(limit) + "</divide_max_lim><steam_def_anim>" + dialog + "</steam_def_anim>\n";
}

class EqualDiametersTest : public CollectTest
{
protected:
    // The dialog joins the play screen's controls so that the board can find it by the name given
    // in its description. It starts hidden, since a visible one would look like a failure already
    // showing.
    void SetUp() override
    {
        CollectTest::SetUp();
        fail.name = "FailDialog";
        fail.SetVisible(false);
        Controls().push_back(&fail);
    }
    // The list outlives the fixture and holds a plain pointer to its member, so the dialog has to
    // leave the list before the fixture is destroyed.
    void TearDown() override
    {
        Controls().erase(std::remove(Controls().begin(), Controls().end(), &fail), Controls().end());
        CollectTest::TearDown();
    }
    static std::vector<CBaseGui*>& Controls() { return g_GuiManager.screens[GUI_SCREEN_PLAY]->controls; }

    // The mouse is parked at (5, 5), outside the field, so that it hovers over no element when the
    // test begins.
    std::unique_ptr<Board> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Board>(Description(elements, head));
        driver().MoveMouse(5, 5);
        return game;
    }

    CXDialog fail;
};
} // namespace

TEST_F(EqualDiametersTest, AFallEndsOnAWallItsOwnHoleAnotherHoleOrBelowTheLimit)
{
    enum EEnd
    {
        Rests,
        Taken,
        DialogShown,
        StartsAgain,
    };
    struct Case
    {
        const char* what;
        int mutex; // of the element below; 0 for none
        int paint;
        const char* dialog;
        EEnd end;
    };
    // Only the last four rows lose the ball. The dialog decides what follows: the board waits if
    // the named one is found, and otherwise starts again at once, also when the name matches no
    // control.
    const Case cases[] = {
        {"a wall", CEqualDiameters::kWallMutex, 1, "", Rests},
        {"a hole of its size", CEqualDiameters::kHoleMutex, 1, "", Taken},
        {"a hole of another size, with the dialog", CEqualDiameters::kHoleMutex, 2, "FailDialog", DialogShown},
        {"a hole of another size, no dialog", CEqualDiameters::kHoleMutex, 2, "", StartsAgain},
        {"nothing: below the limit", 0, 1, "", StartsAgain},
        {"nothing, a dialog named that is not there", 0, 1, "NoSuchDialog", StartsAgain},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> elements = {Ball(1, 1), Ball(2, 2), Lamp(1), Lamp(2), Button()};
        if (c.mutex != 0)
            elements.push_back(Below(c.mutex, c.paint));
        auto game = Start(elements, Head(c.dialog));
        float lowest = 0.0f;
        bool rose = false;
        // A restart changes neither the phase nor the current ball, so it shows only as the ball
        // rising. The 400 frames are a bound against hanging: at 2 pixels each they cover 800
        // pixels, far beyond the limit of 300.
        for (int frame = 0; frame < 400 && game->m_Current == 0 && game->m_BallMoving && game->m_Phase == 0 && !rose; ++frame)
        {
            driver().Frame(1.0f / 60.0f);
            rose = game->E(1).position.y < lowest;
            // y grows downwards, so the lowest place reached is the largest y.
            lowest = std::max(lowest, game->E(1).position.y);
        }
        switch (c.end)
        {
        case Rests:
            EXPECT_FALSE(game->m_BallMoving);
            // The ball falls 0, 2, 4 and so on to 116; the next step would put its probe at 118,
            // the wall's first row, so it is not taken.
            EXPECT_FLOAT_EQ(game->E(1).position.y, 116.0f) << "the last place above the wall (its top at 118)";
            break;
        case Taken:
            EXPECT_EQ(game->m_Current, 1) << "the next ball falls";
            EXPECT_EQ(game->E(500).currentState, 3) << "the taken ball's lamp";
            EXPECT_NE(game->E(501).currentState, 3);
            break;
        case DialogShown:
            EXPECT_EQ(game->m_Phase, CEqualDiameters::kFailed);
            EXPECT_EQ(g_ModalDialogs.size(), 1u) << "the dialog opened";
            break;
        case StartsAgain:
            EXPECT_TRUE(rose) << "the ball went back to its start";
            EXPECT_EQ(game->m_Phase, CEqualDiameters::kPlay);
            EXPECT_EQ(game->m_Queue.size(), 2u);
            break;
        }
        // Even the taken ball does not win here, because ball 2 is still in the queue.
        EXPECT_FALSE(game->IsWon());
        driver().afterGuiUpdate = nullptr;
        // The modal list is global and the dialog is shared by all rows, so both are cleared or
        // the rows after the failure would start with a dialog open.
        g_ModalDialogs.clear();
        fail.SetVisible(false);
    }
}

TEST_F(EqualDiametersTest, EveryBallTakenWinsAndAWrongOneWaitsForTheDialog)
{
    // Ball 2 has no lamp ("sequence" 0): the scenery, of mutex 0, stays as it is.
    auto game = Start({Element(30, 0, "square", 500, 300, ""), Ball(1, 1),
                       Element(2, CEqualDiameters::kBallMutex, "square", 200, 0, Tag("paint", 1)), Lamp(1),
                       Below(CEqualDiameters::kHoleMutex, 1), Button()});
    // The scenery's look is read before the fall and compared afterwards. A lamp number of 0 taken
    // literally would match its mutex 0 and change it.
    const int scenery = game->E(30).currentState;
    ASSERT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    // With the queue used up there is no current ball, which the board marks by -1.
    EXPECT_EQ(game->m_Current, -1);
    EXPECT_EQ(game->E(500).currentState, 3);
    EXPECT_EQ(game->E(30).currentState, scenery) << "no lamp is no scenery";

    auto wrong = Start({Ball(1, 2), Lamp(1), Below(CEqualDiameters::kHoleMutex, 1), Button()}, Head("FailDialog"));
    ASSERT_TRUE(RunWhile([&] { return wrong->m_Phase == CEqualDiameters::kPlay; }));
    ASSERT_EQ(wrong->m_Phase, CEqualDiameters::kFailed);
    const float at = wrong->E(1).position.y;
    driver().Frames(10);
    EXPECT_EQ(wrong->m_Phase, CEqualDiameters::kFailed) << "held while the dialog shows";
    EXPECT_FLOAT_EQ(wrong->E(1).position.y, at);
    // Closing is finished by hand: the dialog is hidden and taken off the modal list before the
    // next frame, in which the board sees it gone and starts again.
    fail.CloseNow(1);
    fail.SetVisible(false);
    g_ModalDialogs.clear();
    driver().Frame();
    EXPECT_EQ(wrong->m_Phase, CEqualDiameters::kPlay);
    EXPECT_LT(wrong->E(1).position.y, at) << "the board started again";
}

TEST_F(EqualDiametersTest, TheFallTakesFixedStepsSo60And144HzFallAlike)
{
    float fallen[2] = {0.0f, 0.0f};
    const int rates[2] = {60, 144};
    for (int r = 0; r < 2; ++r)
    {
        // The limit of 10000 keeps the ball falling for the whole second, so that no restart
        // disturbs the distance measured.
        auto game = Start({Ball(1, 1), Button()}, Head("", 10000));
        const float from = game->E(1).position.y;
        driver().Frames(rates[r], 1.0f / static_cast<float>(rates[r]));
        fallen[r] = game->E(1).position.y - from;
        driver().afterGuiUpdate = nullptr;
    }
    EXPECT_NEAR(fallen[0], 120.0f, 2.0f) << "60 steps of 2 pixels";
    // One step per frame would give 144 * 2 = 288 pixels at 144 Hz. The tolerance of 2 is a single
    // step, for time left over at the end of the second.
    EXPECT_NEAR(fallen[1], fallen[0], 2.0f);
}

TEST_F(EqualDiametersTest, AButtonTurnsTheBoardAboutThePivotOnlyWhileTheBallRests)
{
    auto game = Start({Ball(1, 1), Lamp(1), Below(CEqualDiameters::kWallMutex, 1), Button()});
    driver().Frame(1.0f / 60.0f);
    ASSERT_TRUE(game->m_BallMoving);
    Click(500, 400);
    EXPECT_EQ(game->m_Phase, CEqualDiameters::kPlay) << "a press while the ball falls does nothing";
    driver().MoveMouse(5, 5);
    ASSERT_TRUE(RunWhile([&] { return game->m_BallMoving; }));
    // Both places are copied before the turn, as the turn moves the elements themselves.
    const engVector rest = game->E(1).position;
    const engVector lamp = game->E(500).position;

    Click(500, 400);
    EXPECT_EQ(game->m_Phase, CEqualDiameters::kTurning);
    // The ball is set falling again as soon as the turn starts, but it drops only after the turn,
    // when its support may have moved away.
    EXPECT_TRUE(game->m_BallMoving);
    driver().MoveMouse(5, 5);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CEqualDiameters::kTurning; }));
    EXPECT_NEAR(game->m_BoardAngle, kPi / 2, 1e-4f);
    // A quarter turn on the screen: (dx, dy) about the pivot becomes (-dy, dx).
    const engVector pivot(200, 150);
    // The ball rests at (200, 116), which is (0, -34) from the pivot, and goes to (234, 150). The
    // lamp at (500, 50) is (300, -100) away and goes to (300, 450). The tolerance of 0.5 is less
    // than one fall step, so a ball that fell during the turn would be noticed.
    for (const auto& [before, id] : {std::pair{rest, 1}, std::pair{lamp, 500}})
    {
        const engVector now = game->E(id).position;
        EXPECT_NEAR(now.x, pivot.x - (before.y - pivot.y), 0.5f) << id;
        EXPECT_NEAR(now.y, pivot.y + (before.x - pivot.x), 0.5f) << id;
        EXPECT_NEAR(game->E(id).angle, kPi / 2, 1e-4f) << id;
    }
    EXPECT_FLOAT_EQ(game->E(50).angle, 0.0f) << "the button does not turn";
    EXPECT_EQ(game->E(50).currentState, 1);
    // The wall's middle is the pivot, so it turns in place and only its angle shows the turn.
    EXPECT_NEAR(game->E(20).angle, kPi / 2, 1e-4f);

    game->Reset();
    EXPECT_EQ(game->E(1).position, game->E(1).startPosition);
    EXPECT_FLOAT_EQ(game->E(20).angle, 0.0f);
    // Reset puts back the elements' places and angles but not the board's angle, so after it the
    // two no longer agree.
    EXPECT_NEAR(game->m_BoardAngle, kPi / 2, 1e-4f) << "the board angle stays";
}

TEST_F(EqualDiametersTest, TheSavedTextIsAnEmptyList)
{
    auto game = Start({Ball(1, 1), Button()});
    // The caller owns the returned array and frees it with delete[], hence the copy into a string
    // first.
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    const std::string text = saved;
    delete[] saved;
    EXPECT_NE(text.find("<int_array size=\"0\" />"), std::string::npos) << text;
    EXPECT_TRUE(game->Deserialize(text.c_str()));
    // An empty list is not enough to be accepted: under a lower-case root it is refused.
    EXPECT_FALSE(game->Deserialize("<serialize><int_array size=\"0\"/></serialize>"));
}

TEST_F(EqualDiametersTest, WhatTheLoadLacksIsLoggedAndFallsBack)
{
    auto game = Start({Element(20, CEqualDiameters::kWallMutex, "square", 200, 150, ""),
                       Element(50, CEqualDiameters::kButtonMutex, "square", 400, 300, Tag("angles", 0))},
                      "<divide_max_lim>0</divide_max_lim>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CEqualDiameters game_n=9: "), std::string::npos) << log;
    for (const char* field : {"mutex 100 (the balls)", "coeff_swap", "step", "divide_max_lim", "the turn button 50 has angles 0"})
        EXPECT_NE(log.find(field), std::string::npos) << field << "\n" << log;
    // The missing "step" and "coeff_swap" each fall back to 1, so that falls and turns still
    // advance.
    EXPECT_FLOAT_EQ(game->m_FallStep, 1.0f);
    EXPECT_FLOAT_EQ(game->m_TurnSpeed, 1.0f);
    driver().Frames(30);
    // An empty queue must not pass for one whose balls have all been taken.
    EXPECT_FALSE(game->IsWon()) << "no ball, never won";
}

} // namespace equal_diameters_test

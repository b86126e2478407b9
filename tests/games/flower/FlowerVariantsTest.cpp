// The three flower variants: the swap buttons' petal lookup by a table of angles and a button
// swap that solves the flower only once it ends; the acceptance lists ("number|angle") by a
// table with and without "type_no_demo", the facing picks and a save taken during a turn; the
// wheels' direction lookup by a table (359 degrees meets 0), four quarter turns home, a swap,
// a wheel that never ends its turn and its save, and the saved points read back. Where the
// flower games' shared turns and swaps differ, a table over them: where a turn ends, and
// whether two petals make a half turn where they meet. A Reset after a turn saves a fresh
// load's text.
#include "games/framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_2.h"
#include "games/mini/flower/CCollectFlower_3.h"
#include "games/mini/flower/CCollectFlower_4.h"

#include "support/GuiFrameDriver.h"
#include "support/SolvedMark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace flower_variants_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
constexpr float kQuarter = kTwoPi / 4.0f;

std::string Num(float v)
{
    return std::to_string(v);
}

// One element; `extra` is appended inside it.
std::string Element(int id, int mutex, const char* look, int sequence, int paint, int firstAngle, float x, float y,
                    const std::string& extra = std::string())
{
    return "<Sprite><States><action>" + std::string(look) + "</action><action>" + look + "</action><action>" + look +
           "</action><action>" + look + "</action></States><id>" + std::to_string(id) + "</id><mutex>" +
           std::to_string(mutex) + "</mutex><sequence>" + std::to_string(sequence) + "</sequence><paint>" +
           std::to_string(paint) + "</paint><first_angle>" + std::to_string(firstAngle) +
           "</first_angle><angles>4</angles><position x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"/>" + extra + "</Sprite>\n";
}

std::string Description(const std::string& head, const std::string& elements)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"0\" y=\"0\"/></field_data></Puzzle>\n"
           "<step>3</step><divide_max_lim>250</divide_max_lim>" +
           head + "\n<Sprites_Desc_States>\n" + elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Rotor 1 at (100, 100) holds petal 10 pointing right (slot 0); rotor 2 at (300, 100) holds
// petal 11 pointing left (slot 2); each petal wants the other rotor.
std::string TwoRotors(const std::string& rotorExtra1, const std::string& rotorExtra2, const std::string& petalExtra = "",
                      int paint11 = 1)
{
    return Element(10, 100, "petal", 1, 2, 0, 0, 0, petalExtra) + Element(11, 100, "petal", 2, paint11, 2, 0, 0, petalExtra) +
           Element(1, 1, "rotor", 0, 0, 0, 100, 100, rotorExtra1) + Element(2, 2, "rotor", 0, 0, 0, 300, 100, rotorExtra2);
}

template <class Game>
class TestFlower : public Game
{
public:
    TestFlower()
    {
        petal.sprite->SetAnchor(0.0f, 20.0f);
        rotor.sprite->SetAnchor(32.0f, 32.0f);
        button.sprite->SetAnchor(16.0f, 16.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "petal")
            return petal.sprite.get();
        if (name == "rotor")
            return rotor.sprite.get();
        if (name == "button")
            return button.sprite.get();
        return nullptr;
    }
    TSpriteStates& E(int id) { return *this->GetElementById(id); }

    // A petal of 96 x 40 turning about its root, bare for its first 30 pixels; a rotor disc; a
    // square button.
    PaintedSprite petal{96, 30, 10, 96, 30};
    PaintedSprite rotor{64, 8, 8, 56, 56};
    PaintedSprite button{32, 0, 0, 32, 32};
};

class FlowerVariantsTest : public mini_game_fixture::MiniGameTest
{
protected:
    FlowerVariantsTest() : MiniGameTest(9, 119) {}

    template <class Game>
    std::unique_ptr<TestFlower<Game>> Started(const std::string& xml)
    {
        return Enter(std::make_unique<TestFlower<Game>>(), "flower.xml", xml, {.pastDelay = true});
    }
    template <class Game>
    void RunWhileMoving(Game& game)
    {
        for (int i = 0; i < 600 && (game.m_ActionState == CCollectFlower::kTurning ||
                                    game.m_ActionState == CCollectFlower::kSwapping);
             ++i)
            driver().Frame();
        ASSERT_NE(game.m_ActionState, CCollectFlower::kTurning);
        ASSERT_NE(game.m_ActionState, CCollectFlower::kSwapping);
    }

    // The game on the description, a click there (a turn) played out and a Reset: the text it
    // saves then is a fresh load's.
    template <class Game>
    void ExpectResetSavesTheLoad(const std::string& xml, float x, float y)
    {
        auto fresh = Started<Game>(xml);
        const std::string loaded = Owned(fresh->Serialize());
        auto game = Started<Game>(xml);
        Click(x, y);
        RunWhileMoving(*game);
        EXPECT_NE(Owned(game->Serialize()), loaded) << "the click turns";
        game->Reset();
        EXPECT_EQ(Owned(game->Serialize()), loaded);
    }
    static std::string Owned(char* text)
    {
        const std::string out = text ? text : "";
        delete[] text;
        return out;
    }

public:
    // Where a turn of rotor 1 (linking rotor 2 the same way) ends, both starting at `start`.
    struct TLanded
    {
        float angle = 0.0f;
        float target = 0.0f;
        float linked = 0.0f;
    };
    template <class Game>
    TLanded TurnFrom(float start)
    {
        auto game = Started<Game>(Description("", TwoRotors("<Points><eng_vector x=\"2\" y=\"0\"/></Points>", "")));
        game->E(1).angle = start;
        game->E(2).angle = start;
        Click(100.0f, 100.0f);
        EXPECT_EQ(game->m_ActionState, CCollectFlower::kTurning);
        RunWhileMoving(*game);
        return {game->E(1).angle, game->E(1).spareAngle, game->E(2).angle};
    }

    // Petals 10 and 11 swapped (by a click on each, or by a swap button): the most petal 10's
    // angle turns from its start while the swap runs, and whether they changed rotors.
    template <class Game>
    std::pair<float, bool> TurnWhileSwapping(bool byButton)
    {
        const std::string button = Element(20, 200, "button", 0, 0, 0, 200, 300,
                                           "<Points><eng_vector x=\"1\" y=\"0\"/><eng_vector x=\"2\" y=\"2\"/></Points>");
        auto game = Started<Game>(Description("", TwoRotors("", "") + button));
        const float start = game->E(10).angle;
        if (byButton)
        {
            Click(200.0f, 300.0f);
        }
        else
        {
            Click(162.0f, 100.0f);
            Click(238.0f, 100.0f);
        }
        EXPECT_EQ(game->m_ActionState, CCollectFlower::kSwapping);
        float most = 0.0f;
        for (int i = 0; i < 600 && game->m_ActionState == CCollectFlower::kSwapping; ++i)
        {
            most = std::max(most, std::fabs(game->E(10).angle - start));
            driver().Frame();
        }
        return {most, game->E(10).sequence == 2 && game->E(11).sequence == 1};
    }
};

TEST_F(FlowerVariantsTest, ASwapButtonFindsItsPetalsBySlotWithinATenthOfARadian)
{
    auto game = Started<CCollectFlower_2>(Description("", TwoRotors("", "")));
    TSpriteStates& petal = game->E(10);
    struct Case
    {
        const char* label;
        float petalAngle;
        float asked;
        float dx; // the point asked off the petal's place
        bool found;
    };
    const Case cases[] = {
        {"on the slot", 0.0f, 0.0f, 0.0f, true},
        {"0.09 above", 0.09f, 0.0f, 0.0f, true},
        {"0.09 below", 0.0f, 0.09f, 0.0f, true},
        {"0.095 off", 0.095f, 0.0f, 0.0f, false},
        {"within 0.01 of a whole turn", kTwoPi - 0.005f, 0.0f, 0.0f, true},
        {"another place", 0.0f, 0.0f, 0.5f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        petal.angle = c.petalAngle;
        TSpriteStates* found = game->FindPetalAt(100, engVector(100.0f + c.dx, 100.0f), c.asked);
        EXPECT_EQ(found == &petal, c.found);
    }
}

TEST_F(FlowerVariantsTest, AButtonSwapSolvesTheFlowerWhenItEndsAndTakesAPetalsSecondRotor)
{
    // Petal 11 wants rotor 5 by "paint" and rotor 1 by "need_delta_first_angle"; buttons name
    // the petals by rotor and slot; the second names a slot where no petal stands.
    const std::string buttons =
        Element(20, 200, "button", 0, 0, 0, 200, 300, "<Points><eng_vector x=\"1\" y=\"0\"/><eng_vector x=\"2\" y=\"2\"/></Points>") +
        Element(21, 200, "button", 0, 0, 0, 260, 300, "<Points><eng_vector x=\"1\" y=\"1\"/><eng_vector x=\"2\" y=\"2\"/></Points>");
    auto game = Started<CCollectFlower_2>(
        Description("", TwoRotors("", "", "", 5) + buttons));
    game->E(11).need_delta_first_angle = 1;
    ASSERT_FALSE(game->IsWon());

    Click(260.0f, 300.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle) << "no petal in slot 1: nothing";

    Click(200.0f, 300.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kSwapping);
    driver().Frame();
    EXPECT_FALSE(game->IsWon()) << "not while the petals slide";
    RunWhileMoving(*game);
    EXPECT_EQ(game->E(10).sequence, 2);
    EXPECT_EQ(game->E(11).sequence, 1);
    EXPECT_EQ(game->E(10).position, engVector(300.0f, 100.0f));
    EXPECT_NEAR(game->E(10).angle, 2.0f * kQuarter, 1e-5f) << "it takes the other's slot";
    EXPECT_TRUE(game->IsWon());
}

TEST_F(FlowerVariantsTest, OnlyARotorCarriesElements)
{
    // Scenery first, then the rotors and their petals, a swap button naming no rotor (its
    // "sequence" 0 is the scenery's "mutex") and a petal naming the button.
    const std::string scenery = Element(1, 0, "button", 0, 0, 0, 5, 5);
    const std::string button = Element(20, 200, "button", 0, 0, 0, 200, 300,
                                       "<Points><eng_vector x=\"1\" y=\"0\"/><eng_vector x=\"2\" y=\"2\"/></Points>");
    const std::string onButton = Element(12, 100, "petal", 200, 1, 0, 400, 50);
    auto game = Started<CCollectFlower_2>(Description("", scenery + TwoRotors("", "") + button + onButton));
    EXPECT_EQ(game->E(20).position, engVector(200.0f, 300.0f)) << "the button stands where it is described";
    EXPECT_EQ(game->E(12).position, engVector(400.0f, 50.0f)) << "a button carries no petal";
    EXPECT_EQ(game->RotorOf(game->E(20)), nullptr);
    EXPECT_EQ(game->RotorOf(game->E(10)), &game->E(1));

    Click(200.0f, 300.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kSwapping) << "the button takes its click where it stands";
}

TEST_F(FlowerVariantsTest, TheAcceptanceListsReadNumberAndAngleAndCheckTheAngleOnlyWhenAsked)
{
    struct Case
    {
        const char* label;
        const char* accepts;   // rotor 2's string for petal 10 (paint 2)
        float petalAngle;      // petal 10's angle
        bool byAngle;          // "type_no_demo"
        bool assembled;
    };
    const Case cases[] = {
        {"the number alone", "2|1.0", 3.0f, false, true},
        {"blanks anywhere", " 2 |\t1.0 ", 3.0f, false, true},
        {"another number", "3|1.0", 1.0f, false, false},
        {"not two pieces", "2|1.0|5", 1.0f, false, false},
        {"the angle within 0.1", "2|1.0", 1.09f, true, true},
        {"the angle off by 0.15", "2|1.0", 1.15f, true, false},
        {"359 degrees meets 0", "2|0", -0.0175f + kTwoPi, true, true},
        {"0 meets 359 degrees", "2|6.2657", 0.0f, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started<CCollectFlower_3>(Description(
            c.byAngle ? "<type_no_demo>1</type_no_demo>" : "",
            // Petals start on the rotors they are to be accepted on.
            Element(10, 100, "petal", 2, 2, 0, 0, 0) + Element(11, 100, "petal", 1, 1, 2, 0, 0) +
                Element(1, 1, "rotor", 0, 0, 0, 100, 100, "<Animations><action>1|0</action></Animations>") +
                Element(2, 2, "rotor", 0, 0, 0, 300, 100,
                        std::string("<Animations><action>") + c.accepts + "</action></Animations>")));
        game->E(10).angle = c.petalAngle;
        game->E(11).angle = 0.0f;
        EXPECT_EQ(game->IsFlowerAssembled(), c.assembled);
    }
}

TEST_F(FlowerVariantsTest, PicksThatDoNotFaceDropAndAFacingSwapEndsTheGameOneUpdateLater)
{
    auto game = Started<CCollectFlower_3>(Description(
        "", TwoRotors("<Animations><action>1|0</action></Animations>", "<Animations><action>2|0</action></Animations>")));
    // The same petal twice.
    Click(162.0f, 100.0f);
    Click(162.0f, 100.0f);
    EXPECT_EQ(game->m_FirstSelected, -1);
    EXPECT_EQ(game->E(10).currentState, 1);

    // Turned a quarter, petal 10 points down and no longer faces petal 11.
    Click(100.0f, 100.0f);
    RunWhileMoving(*game);
    Click(100.0f, 162.0f);
    Click(238.0f, 100.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle);
    EXPECT_EQ(game->E(10).currentState, 1);
    EXPECT_EQ(game->E(11).currentState, 1);

    // Three more quarters: facing again, then the swap.
    for (int turn = 0; turn < 3; ++turn)
    {
        Click(100.0f, 100.0f);
        RunWhileMoving(*game);
    }
    Click(162.0f, 100.0f);
    Click(238.0f, 100.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kSwapping);
    RunWhileMoving(*game);
    EXPECT_EQ(game->m_ActionState, CCollectFlower_3::kAssembled);
    EXPECT_FALSE(game->IsWon()) << "the assembling move's own frame";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    Click(100.0f, 100.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower_3::kAssembled) << "no input once assembled";
}

TEST_F(FlowerVariantsTest, ASaveDuringATurnFinishesTheTurnFirst)
{
    auto game = Started<CCollectFlower_3>(Description("", TwoRotors("", "")));
    Click(100.0f, 100.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kTurning);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(text, &points));
    delete[] text;
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle);
    EXPECT_NEAR(game->E(1).angle, kQuarter, 1e-5f);
    // Element order: petals 10, 11, rotor 1 (three points each): the rotor's angle.
    ASSERT_GE(points.size(), 9u);
    EXPECT_NEAR(points[6].x, kQuarter, 1e-5f);
    EXPECT_NEAR(points[0].x, kQuarter, 1e-5f) << "its petal turned with it";
}

TEST_F(FlowerVariantsTest, ATurnEndsOnTheAngleEachFlowerLandsItOn)
{
    // The flower and its swap buttons wrap into [0, 2 pi) and leave the rotor's target as it
    // was; the acceptance lists' flower lands just below zero and its target with it.
    const float below = kTwoPi - 0.005f;
    const float past = kTwoPi + 0.005f;
    struct Case
    {
        const char* label;
        TLanded (FlowerVariantsTest::*turn)(float);
        float target;
        TLanded landed;
    };
    const Case cases[] = {
        {"93 below a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower>, below, {below, below, below}},
        {"93 past a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower>, past, {0.005f, past, 0.005f}},
        {"119 below a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower_2>, below, {below, below, below}},
        {"119 past a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower_2>, past, {0.005f, past, 0.005f}},
        {"141 below a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower_3>, below, {-0.005f, -0.005f, -0.005f}},
        {"141 past a whole turn", &FlowerVariantsTest::TurnFrom<CCollectFlower_3>, past, {0.005f, 0.005f, 0.005f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const TLanded landed = (this->*c.turn)(c.target - kQuarter);
        EXPECT_NEAR(landed.angle, c.landed.angle, 1e-4f);
        EXPECT_NEAR(landed.target, c.landed.target, 1e-4f);
        EXPECT_NEAR(landed.linked, c.landed.linked, 1e-4f);
    }
}

TEST_F(FlowerVariantsTest, OnlyTheFlowerGameTurnsItsPetalsHalfWhereTheyMeet)
{
    struct Case
    {
        const char* label;
        std::pair<float, bool> (FlowerVariantsTest::*swap)(bool);
        bool byButton;
        bool halfTurn;
    };
    const Case cases[] = {
        {"93 by the petals", &FlowerVariantsTest::TurnWhileSwapping<CCollectFlower>, false, true},
        {"119 by its button", &FlowerVariantsTest::TurnWhileSwapping<CCollectFlower_2>, true, false},
        {"141 by the petals", &FlowerVariantsTest::TurnWhileSwapping<CCollectFlower_3>, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto [most, swapped] = (this->*c.swap)(c.byButton);
        if (c.halfTurn)
            EXPECT_NEAR(most, kTwoPi / 2.0f, 1e-3f);
        else
            EXPECT_EQ(most, 0.0f) << "straight on: no turn until they take their new rotors";
        EXPECT_TRUE(swapped);
    }
}

// Wheel 100 at (200, 200) holds items 400 (right, kind 1) and 401 (down, kind 2); wheel 101
// at (500, 200) holds 410 (left, kind 1) and 411 (up, kind 2); the goal strings are given.
// Button 60 turns wheel 100, button 62 swaps the item right of wheel 100 with the one left of
// wheel 101.
std::string Wheels(const std::string& goals100, const std::string& goals101, float speed = 3.0f)
{
    const auto wheel = [&](int id, int mutex, float x, const char* items, const std::string& goals) {
        return Element(id, mutex, "rotor", 0, 0, 0, x, 200,
                       std::string("<vector_int>") + items + "</vector_int><Animations>" + goals + "</Animations><speed>" +
                           Num(speed) + "</speed><min_length>0.3</min_length>");
    };
    return Description("", wheel(2, 100, 200, "<param>400</param><param>401</param>", goals100) +
                               wheel(3, 101, 500, "<param>410</param><param>411</param>", goals101) +
                               Element(30, 400, "button", 0, 1, 0, 260, 200) + Element(31, 401, "button", 0, 2, 0, 200, 260) +
                               Element(40, 410, "button", 0, 1, 0, 440, 200) + Element(41, 411, "button", 0, 2, 0, 500, 140) +
                               Element(60, 200, "button", 100, 0, 0, 200, 400) +
                               Element(62, 300, "button", 0, 0, 0, 350, 400,
                                       "<rect><x1>100</x1><y1>0</y1><x2>101</x2><y2>3.1415927</y2></rect>"
                                       "<min_length>0.3</min_length>"));
}

TEST_F(FlowerVariantsTest, AnItemIsFoundByItsDirectionFromTheWheelRoundTheCircle)
{
    auto game = Started<CCollectFlower_4>(Wheels("", ""));
    TSpriteStates* wheel = &game->E(2);
    struct Case
    {
        const char* label;
        float angle;
        float tolerance;
        int found; // the item's "mutex", 0 for none
    };
    const Case cases[] = {
        {"right", 0.0f, 0.3f, 400},
        {"down", kQuarter, 0.3f, 401},
        {"359 degrees meets 0", kTwoPi - 0.0175f, 0.3f, 400},
        {"a whole turn on", kTwoPi + 0.1f, 0.3f, 400},
        {"between, outside the tolerance", kQuarter / 2.0f, 0.3f, 0},
        {"between, inside a wide tolerance: the first listed", kQuarter / 2.0f, 0.8f, 400},
        {"up: nothing there", 3.0f * kQuarter, 0.3f, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        TSpriteStates* item = game->FindItemInDirection(wheel, c.angle, c.tolerance);
        EXPECT_EQ(item ? item->mutex : 0, c.found);
    }
    EXPECT_EQ(game->FindItemInDirection(nullptr, 0.0f, 0.3f), nullptr);
}

TEST_F(FlowerVariantsTest, FourQuarterTurnsBringAWheelHomeAndTheGoalTestTurnsWithIt)
{
    auto game = Started<CCollectFlower_4>(
        Wheels("<action>1|0</action><action>2|1.5708</action>", "<action>1|3.1416</action><action>2 | 4.7124</action>"));
    EXPECT_TRUE(game->IsFlowerAssembled());
    const engVector right = game->E(30).position;
    const engVector down = game->E(31).position;
    for (int turn = 1; turn <= 4; ++turn)
    {
        SCOPED_TRACE(turn);
        Click(200.0f, 400.0f);
        RunWhileMoving(*game);
        EXPECT_NEAR(game->E(2).angle, WrapToTwoPi(static_cast<float>(turn) * kQuarter), 1e-4f);
        EXPECT_TRUE(game->IsFlowerAssembled()) << "a turn keeps the answer";
    }
    EXPECT_NEAR(game->E(30).position.x, right.x, 1e-3f);
    EXPECT_NEAR(game->E(30).position.y, right.y, 1e-3f);
    EXPECT_NEAR(game->E(31).position.x, down.x, 1e-3f);
    EXPECT_NEAR(game->E(31).position.y, down.y, 1e-3f);
}

TEST_F(FlowerVariantsTest, ASwapTradesTheItemsBetweenTheWheelsAndResetTradesThemBack)
{
    auto game = Started<CCollectFlower_4>(Wheels("<action>1|0</action><action>2|1.5708</action>",
                                                 "<action>1|3.1416</action><action>1|4.7124</action>"));
    game->E(41).paint = 1;
    game->E(30).paint = 2; // wheel 100's right item is of the wrong kind
    ASSERT_FALSE(game->IsFlowerAssembled());
    Click(350.0f, 400.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kSwapping);
    EXPECT_EQ(game->E(2).vector_int, (std::vector<int>{401, 410}));
    EXPECT_EQ(game->E(3).vector_int, (std::vector<int>{411, 400}));
    RunWhileMoving(*game);
    EXPECT_EQ(game->E(30).position, engVector(440.0f, 200.0f));
    EXPECT_EQ(game->E(40).position, engVector(260.0f, 200.0f));
    EXPECT_FALSE(game->IsFlowerAssembled()) << "wheel 101 now has kind 2 on its left";

    game->Reset();
    EXPECT_EQ(game->E(2).vector_int, (std::vector<int>{400, 401})) << "Reset gives the start lists back";
    EXPECT_EQ(game->E(30).position, engVector(260.0f, 200.0f));
}

// The flowers' rotors and pieces, and a wheel loaded turned by "rotate", as loaded again.
TEST_F(FlowerVariantsTest, AResetAfterATurnSavesTheTextOfAFreshLoad)
{
    const std::string rotors = Description("", TwoRotors("", ""));
    std::string wheels = Wheels("", "");
    wheels.insert(wheels.find("<speed>"), "<rotate>0.5</rotate>");
    ExpectResetSavesTheLoad<CCollectFlower>(rotors, 100.0f, 100.0f);
    ExpectResetSavesTheLoad<CCollectFlower_2>(rotors, 100.0f, 100.0f);
    ExpectResetSavesTheLoad<CCollectFlower_3>(rotors, 100.0f, 100.0f);
    ExpectResetSavesTheLoad<CCollectFlower_4>(wheels, 200.0f, 400.0f);
}

TEST_F(FlowerVariantsTest, AWheelOfSpeedZeroTurnsForEverAndItsSaveStillReturns)
{
    auto game = Started<CCollectFlower_4>(Wheels("", "", 0.0f));
    Click(200.0f, 400.0f);
    driver().Frames(20);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kTurning) << "the turn never ends";
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kTurning);

    auto restored = Started<CCollectFlower_4>(Wheels("", "", 0.0f));
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    char* again = restored->Serialize();
    // Its wheels ask for nothing: the restore finds them solved and writes so.
    EXPECT_EQ(WithoutSolvedMark(saved), WithoutSolvedMark(again)) << "save -> restore -> save";
    delete[] again;
}

TEST_F(FlowerVariantsTest, ARestoredWheelGameTakesItsPointsAndRecomputesTheGoals)
{
    const std::string xml =
        Wheels("<action>1|0</action><action>2|1.5708</action>", "<action>1|3.1416</action><action>2|4.7124</action>");
    auto game = Started<CCollectFlower_4>(xml);
    Click(200.0f, 400.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string turned = text;
    delete[] text;
    EXPECT_NEAR(game->E(2).angle, kQuarter, 1e-4f) << "the save finished the turn";

    auto restored = Started<CCollectFlower_4>(xml);
    ASSERT_TRUE(restored->Deserialize(turned.c_str()));
    EXPECT_NEAR(restored->E(2).angle, kQuarter, 1e-4f);
    EXPECT_NEAR(restored->E(30).position.x, 200.0f, 1e-3f) << "the right item went down";
    EXPECT_NEAR(restored->E(30).position.y, 260.0f, 1e-3f);
    EXPECT_TRUE(restored->IsWon());

    // Texts that are not a save leave the game as it was; a wheel naming no element loses that entry.
    EXPECT_FALSE(restored->Deserialize("<Serialize"));
    EXPECT_FALSE(restored->Deserialize("<?xml version=\"1.0\" ?><Other/>"));
    EXPECT_NEAR(restored->E(2).angle, kQuarter, 1e-4f);
    std::vector<engVector> points;
    ASSERT_TRUE(DeserializePoints(turned.c_str(), &points));
    // Element order: wheel 100 (angle, position, count, two items) first.
    points[3].x = 999.0f;
    char* bad = SerializePoints(points);
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(restored->Deserialize(bad));
    delete[] bad;
    EXPECT_EQ(restored->E(2).vector_int, (std::vector<int>{401}));
}

} // namespace
} // namespace flower_variants_test

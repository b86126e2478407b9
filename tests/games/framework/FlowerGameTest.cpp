// The flower of rotors: its pair test by a table, turns on release after the input delay (game
// time) with the linked rotors, a swap of two facing petals to the assembled flower, saves
// taken in the middle of a turn or a swap, Reset, and saved states that are no flower's or
// hold numbers past an int.
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/flower/CCollectFlower.h"
#include "gui/CGuiManager.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace flower_game_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// One step of a rotor in these tests: every element in FlowerXml has "angles" 4, so a step is 2π /
// 4, about 1.571, and expected angles are counted in it.
constexpr float kQuarter = kTwoPi / 4.0f;
// Rotor 1's links: rotor 5 the same way, rotor 6 the other way.
const std::string kLinks = "<eng_vector x=\"5\" y=\"-1\"/><eng_vector x=\"6\" y=\"1\"/>";

// Rotor 1 at (100, 100) holds petal 10 pointing right; rotor 2 at (300, 100) holds petal 11
// pointing left; each petal wants the other rotor. Rotor 1 links rotor 5 (same way) and rotor 6
// (the other way), both far off.
std::string FlowerXml(float turnSpeed, const std::string& links)
{
    // Petals and rotors are the same kind of element and differ in their numbers. For a petal
    // "sequence" is the id of the rotor it sits on and "paint" the one it wants: petal 10 has 1
    // and 2. "first_angle" counts steps, not radians, so petal 11's 2 loads as half a turn.
    const auto element = [](int id, int mutex, const char* look, int sequence, int paint, int firstAngle, int x, int y,
                            const std::string& extra = std::string()) {
        return "<Sprite><States><action>" + std::string(look) + "</action><action>" + look + "</action><action>" + look +
               "</action><action>" + look + "</action></States><id>" + std::to_string(id) + "</id><mutex>" +
               std::to_string(mutex) + "</mutex><sequence>" + std::to_string(sequence) + "</sequence><paint>" +
               std::to_string(paint) + "</paint><first_angle>" + std::to_string(firstAngle) +
               "</first_angle><angles>4</angles><position x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
               "\"/>" + extra + "</Sprite>\n";
    };
    // The petals are written at (0, 0) and take their place from their rotor: petal 10 stands at
    // (100, 100) once loaded. They also come first in the list, and the saved-state test relies on
    // that when it edits points by index.
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"0\" y=\"0\"/></field_data></Puzzle>\n"
           "<step>" +
           std::to_string(turnSpeed) + "</step><divide_max_lim>250</divide_max_lim>\n<Sprites_Desc_States>\n" +
           element(10, 100, "petal", 1, 2, 0, 0, 0) + element(11, 100, "petal", 2, 1, 2, 0, 0) +
           element(1, 1, "rotor", 0, 0, 0, 100, 100,
                   "<Points>" + links + "</Points>") +
           element(2, 2, "rotor", 0, 0, 0, 300, 100) + element(5, 5, "rotor", 0, 0, 0, 400, 400) +
           element(6, 6, "rotor", 0, 0, 0, 600, 400) + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The flower with painted pictures in place of loaded ones. GetSprite answers the two looks
// FlowerXml uses, so picking by pixel works on shapes whose bare and filled parts are known.
class TestFlower : public CCollectFlower
{
public:
    // An anchor is the point that lands on the element's position and that it turns about. The
    // petal's is the middle of its left edge, the rotor's its centre, so both share one point when
    // a petal sits on its rotor.
    TestFlower()
    {
        petal.sprite->SetAnchor(0.0f, 20.0f);
        rotor.sprite->SetAnchor(32.0f, 32.0f);
    }
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "petal")
            return petal.sprite.get();
        if (name == "rotor")
            return rotor.sprite.get();
        return nullptr;
    }
    // Dereferences without a check, so the id has to be one that FlowerXml writes: 1, 2, 5, 6, 10
    // or 11.
    TSpriteStates& E(int id) { return *GetElementById(id); }

    // A petal of 96 x 40 turning about its root, bare for its first 30 pixels; a rotor disc.
    PaintedSprite petal{96, 30, 10, 96, 30};
    // Filled from 8 to 56 around the centre 32, so rotor 1 covers 76 to 124 on the screen. Petal
    // 10 is filled from 130 to 196, which lets a click at (100, 100) reach the rotor and one at
    // (162, 100) the petal.
    PaintedSprite rotor{64, 8, 8, 56, 56};
};

class FlowerGameTest : public mini_game_fixture::MiniGameTest
{
protected:
    FlowerGameTest() : MiniGameTest(9, 93) {}

    // Writes the flower anew and enters it as a fresh game, so a second call in the same test
    // gives the scrambled start again, whatever was done to the first game.
    std::unique_ptr<TestFlower> Started(float turnSpeed = 3.0f, const std::string& links = kLinks)
    {
        return Enter(std::make_unique<TestFlower>(), "flower.xml", FlowerXml(turnSpeed, links));
    }
    // A frame past the input delay.
    void PastTheDelay() { driver().Frame(0.75f); }
    // Stops after 600 frames so that a move that never ends fails instead of hanging. A failed
    // ASSERT here leaves only this helper; the calling test goes on to its next line.
    void RunUntilIdle(TestFlower& game)
    {
        for (int i = 0; i < 600 && game.m_ActionState != CCollectFlower::kIdle; ++i)
            driver().Frame();
        ASSERT_EQ(game.m_ActionState, CCollectFlower::kIdle);
    }
};

// Each case breaks one condition and keeps the others, so a pair test that dropped a condition
// would let its case through.
TEST_F(FlowerGameTest, ThePairTestTakesOnlyPetalsThatFaceEachOtherCloseAndSquare)
{
    auto game = Started();
    struct Case
    {
        const char* label;
        float a;       // the first petal's angle
        float b;       // the second's
        float bx, by;  // the second's position (the first stands at 100, 100)
        float limit;   // "divide_max_lim"
        bool same;     // the first petal twice
        bool passes;
    };
    // Each leg of the diagonal, about 141.4, so the second petal stands 200 away as in the level
    // cases. That is within the limit of 250, so only the angle of an eighth of a turn can refuse
    // the pair.
    const float d = 200.0f / std::sqrt(2.0f);
    const Case cases[] = {
        {"facing across the gap", 0.0f, 2.0f * kQuarter, 300.0f, 100.0f, 250.0f, false, true},
        {"just under a whole turn", -0.005f, 2.0f * kQuarter - 0.005f, 300.0f, 100.0f, 250.0f, false, true},
        {"the same petal twice", 0.0f, 0.0f, 300.0f, 100.0f, 250.0f, true, false},
        {"pointing the same way", 0.0f, 0.0f, 300.0f, 100.0f, 250.0f, false, false},
        {"pointing away from each other", 2.0f * kQuarter, 0.0f, 300.0f, 100.0f, 250.0f, false, false},
        {"farther than the limit", 0.0f, 2.0f * kQuarter, 300.0f, 100.0f, 199.0f, false, false},
        {"facing on a diagonal, off the quarter", kQuarter / 2.0f, 5.0f * kQuarter / 2.0f, 100.0f + d, 100.0f + d, 250.0f,
         false, false},
    };
    // Both petals are reused from case to case, so the loop has to set every value that the pair
    // test may read.
    TSpriteStates& a = game->E(10);
    TSpriteStates& b = game->E(11);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        a.position = engVector(100.0f, 100.0f);
        a.angle = c.a;
        b.angle = c.b;
        b.position = engVector(c.bx, c.by);
        game->m_Words.divide_max_lim = c.limit;
        EXPECT_EQ(game->PassesPairTest(&a, c.same ? &a : &b), c.passes);
    }
}

TEST_F(FlowerGameTest, ARotorTurnsOnReleaseAfterTheInputDelayAndTurnsItsLinks)
{
    auto game = Started();
    // Derived from the "angles" of 4 in the description; the angles expected below hold only while
    // this does.
    ASSERT_FLOAT_EQ(game->m_TurnStep, kQuarter);
    driver().Frame(0.5f);
    Click(100.0f, 100.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle) << "clicks in the first 700 ms do nothing";

    // The 0.2 s added to the 0.5 s above, with the frames of the click between them, takes the
    // game past 700 ms.
    driver().Frame(0.2f);
    driver().MoveMouse(100, 100);
    driver().Frame();
    driver().ButtonDown();
    driver().Frames(3);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle) << "the press alone does not turn it";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kTurning);
    RunUntilIdle(*game);
    EXPECT_FLOAT_EQ(game->E(1).angle, kQuarter);
    EXPECT_FLOAT_EQ(game->E(5).angle, kQuarter) << "linked the same way";
    // Angles are kept within a whole turn: one step back from 0 reads as three quarters, about
    // 4.712, not -1.571.
    EXPECT_FLOAT_EQ(game->E(6).angle, kTwoPi - kQuarter) << "linked the other way";
    EXPECT_NEAR(game->E(10).angle, kQuarter, 1e-5f) << "the petal turns with its rotor";
    EXPECT_FLOAT_EQ(game->E(2).angle, 0.0f) << "an unlinked rotor stays";
}

// A link past an int names no rotor: it is logged once at the load and turns nothing.
TEST_F(FlowerGameTest, ALinkPastAnIntIsLoggedAndTurnsNothing)
{
    // The log goes to a scratch file only around the load, because the links are checked there and
    // not when the rotor turns.
    driver().Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    // 1e30 has no int value, and converting such a float to int is undefined in C++, so the range
    // has to be checked before the link is used as an id. The good link comes last to show that
    // the bad ones don't end the reading.
    auto game = Started(3.0f, "<eng_vector x=\"1e30\" y=\"-1\"/><eng_vector x=\"-1e30\" y=\"1\"/><eng_vector x=\"5\" y=\"-1\"/>");
    driver().Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
    const std::string log = ScratchFolder::Read(folder.File("engine.log"));
    EXPECT_NE(log.find("rotor 1 links 1e+30, which is no rotor"), std::string::npos) << log;
    EXPECT_NE(log.find("rotor 1 links -1e+30, which is no rotor"), std::string::npos) << log;
    PastTheDelay();
    Click(100.0f, 100.0f);
    RunUntilIdle(*game);
    EXPECT_FLOAT_EQ(game->E(5).angle, kQuarter) << "the link that names a rotor still turns it";
    EXPECT_FLOAT_EQ(game->E(6).angle, 0.0f);
}

// Petal 10 is clicked 62 pixels right of its root, petal 11 at 238, 62 pixels left of its root at
// 300; both points lie in the filled part, 30 to 96 from the root.
TEST_F(FlowerGameTest, TwoFacingPetalsSwapRotorsAndAssembleTheFlower)
{
    auto game = Started();
    PastTheDelay();
    // The same petal twice clears the pick.
    Click(162.0f, 100.0f);
    Click(162.0f, 100.0f);
    EXPECT_EQ(game->m_FirstSelected, -1);
    EXPECT_EQ(game->m_SecondSelected, -1);
    EXPECT_FALSE(game->IsWon());

    Click(162.0f, 100.0f);
    EXPECT_EQ(game->m_FirstSelected, game->IndexOf(&game->E(10)));
    // Asked before the click, so a failure of picking shows apart from a failure of the pair test
    // or the swap.
    EXPECT_EQ(game->PickElementAt(engVector(238.0f, 100.0f)), game->IndexOf(&game->E(11)))
        << "the petal pointing left is found with its turn undone";
    EXPECT_TRUE(game->PassesPairTest(&game->E(10), &game->E(11)));
    Click(238.0f, 100.0f);
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kSwapping);
    RunUntilIdle(*game);
    const TSpriteStates& a = game->E(10);
    const TSpriteStates& b = game->E(11);
    // The petals trade rotor, position and angle. Both now have "sequence" equal to "paint", 2 for
    // petal 10 and 1 for petal 11, which is the assembled flower.
    EXPECT_EQ(a.sequence, 2);
    EXPECT_EQ(b.sequence, 1);
    EXPECT_EQ(a.position, engVector(300.0f, 100.0f));
    EXPECT_EQ(b.position, engVector(100.0f, 100.0f));
    EXPECT_NEAR(a.angle, 2.0f * kQuarter, 1e-5f) << "it points where the other pointed";
    EXPECT_TRUE(game->IsFlowerAssembled());
    EXPECT_TRUE(game->IsWon());
}

// A save writes the state the move will end in, without ending the move in the running game.
// Otherwise a restored rotor could stand between steps, where the pair test accepts no petal.
TEST_F(FlowerGameTest, ASaveInTheMiddleOfAMoveStandsOnWholeSteps)
{
    auto game = Started();
    PastTheDelay();
    Click(100.0f, 100.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kTurning);
    driver().Frames(3);
    const float midway = game->E(1).angle;
    // Makes sure the save really falls inside the turn; at 0 or at a full step the checks below
    // would prove nothing.
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, kQuarter);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string turned = text;
    // The text of Serialize is an array the caller owns and frees with delete[].
    delete[] text;
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kTurning) << "the running turn goes on";
    EXPECT_FLOAT_EQ(game->E(1).angle, midway);

    auto restored = Started();
    ASSERT_TRUE(restored->Deserialize(turned.c_str()));
    EXPECT_FLOAT_EQ(restored->E(1).angle, kQuarter);
    EXPECT_FLOAT_EQ(restored->E(6).angle, kTwoPi - kQuarter);
    EXPECT_EQ(restored->m_ActionState, CCollectFlower::kIdle);
    char* again = restored->Serialize();
    EXPECT_EQ(turned, again) << "save -> restore -> save";
    delete[] again;

    // A swap half done is saved as done.
    auto swapping = Started();
    PastTheDelay();
    Click(162.0f, 100.0f);
    Click(238.0f, 100.0f);
    ASSERT_EQ(swapping->m_ActionState, CCollectFlower::kSwapping);
    driver().Frames(3);
    ASSERT_EQ(swapping->m_ActionState, CCollectFlower::kSwapping);
    char* swapText = swapping->Serialize();
    ASSERT_NE(swapText, nullptr);
    // A fresh flower has petal 10 on rotor 1 and is not won, so the values checked below can come
    // only from the saved text.
    auto afterSwap = Started();
    ASSERT_TRUE(afterSwap->Deserialize(swapText));
    delete[] swapText;
    EXPECT_EQ(afterSwap->E(10).sequence, 2);
    EXPECT_EQ(afterSwap->E(10).position, engVector(300.0f, 100.0f));
    EXPECT_TRUE(afterSwap->IsWon());
}

// Reset is called with a rotor in mid-turn after a finished swap, so it has to undo both the
// completed move and the one under way.
TEST_F(FlowerGameTest, ResetPutsTheFlowerBackAndForgetsTheMoveUnderWay)
{
    auto game = Started();
    PastTheDelay();
    Click(162.0f, 100.0f);
    Click(238.0f, 100.0f);
    RunUntilIdle(*game);
    ASSERT_TRUE(game->IsWon());
    Click(100.0f, 100.0f);
    ASSERT_EQ(game->m_ActionState, CCollectFlower::kTurning);
    ASSERT_GE(game->m_Turning, 0);

    game->Reset();
    EXPECT_EQ(game->m_ActionState, CCollectFlower::kIdle);
    EXPECT_EQ(game->m_Turning, -1);
    EXPECT_EQ(game->m_FirstSelected, -1);
    EXPECT_EQ(game->m_SecondSelected, -1);
    EXPECT_EQ(game->E(10).sequence, 1);
    EXPECT_EQ(game->E(10).position, engVector(100.0f, 100.0f));
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f);
    EXPECT_FALSE(game->IsWon()) << "the flower is scrambled again";
    // A turn left running would move the rotor in these frames, even if the angle was right
    // straight after Reset.
    driver().Frames(30);
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.0f) << "no turn goes on after Reset";
}

TEST_F(FlowerGameTest, ASavedStateThatIsNoFlowersChangesNothingAndNumbersPastAnIntAreHeldAtItsLimits)
{
    auto game = Started(0.0f);
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string before = text;
    delete[] text;
    // One text is well formed but holds no points, the other breaks off inside its tag. Comparing
    // whole saves before and after shows that a refusal leaves nothing half written.
    for (const char* foreign : {"<?xml version=\"1.0\" ?><serialize><eng_vec_array size=\"0\"/></serialize>", "<Serialize"})
    {
        SCOPED_TRACE(foreign);
        EXPECT_FALSE(game->Deserialize(foreign));
        char* after = game->Serialize();
        // A null save is compared as an empty text, so it fails the check instead of being read
        // through a null pointer.
        EXPECT_EQ(before, after ? after : "");
        delete[] after;
    }
    // Petal 10's "paint" and "sequence" (its second point) far past an int.
    std::vector<engVector> points;
    // Editing the points and writing them back keeps the text well formed, so only the numbers are
    // put to the test.
    ASSERT_TRUE(DeserializePoints(before.c_str(), &points));
    points[1] = engVector(3.0e30f, -3.0e30f);
    char* huge = SerializePoints(points);
    ASSERT_TRUE(game->Deserialize(huge));
    delete[] huge;
    EXPECT_EQ(game->E(10).paint, INT_MAX);
    EXPECT_EQ(game->E(10).sequence, INT_MIN);
    EXPECT_EQ(game->RotorOf(game->E(10)), nullptr) << "that names no rotor";
    EXPECT_FLOAT_EQ(game->E(11).angle, 2.0f * kQuarter) << "the rest is read";
    // A text that ends inside petal 11's run: petal 10 whole, petal 11's angle and offset, the
    // rest as they stand.
    std::vector<engVector> cut;
    ASSERT_TRUE(DeserializePoints(before.c_str(), &cut));
    // An element takes three points: petal 10 has 0 to 2, and index 3 is petal 11's first, its
    // angle and spare angle. Its "paint" and "sequence" would be at index 4, which is cut off.
    cut.resize(4);
    cut[3] = engVector(1.0f, 2.0f);
    // A value that neither the full save nor a fresh flower holds, so it survives only if the
    // short text leaves rotor 1 alone.
    game->E(1).angle = 0.5f;
    char* shortText = SerializePoints(cut);
    ASSERT_TRUE(game->Deserialize(shortText));
    delete[] shortText;
    // It was INT_MIN after the text before, so 1 shows that petal 10 was read again in full.
    EXPECT_EQ(game->E(10).sequence, 1);
    EXPECT_FLOAT_EQ(game->E(11).spareAngle, 2.0f);
    EXPECT_EQ(game->E(11).sequence, 2) << "what the text does not hold stays";
    EXPECT_FLOAT_EQ(game->E(1).angle, 0.5f);
    // Back on a whole step, so that the turn below ends at exactly one quarter.
    game->E(1).angle = 0.0f;
    // With "step" 0 a turn takes one step's worth of seconds and still ends on the step.
    PastTheDelay();
    Click(100.0f, 100.0f);
    RunUntilIdle(*game);
    EXPECT_FLOAT_EQ(game->E(1).angle, kQuarter);
}

} // namespace
} // namespace flower_game_test

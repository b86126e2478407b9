// The rotating rings: the snap of a released ring to its nearest position (halfway goes up, the
// last position wraps to 0), the win test by step indices (two-decimal angles match), a drag
// that grabs a ring under a held button, and the saved angles with their refusals.
#include "FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/rings/CMagicCircles.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace magic_circles_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// A ring is given by its count of positions, the position it starts on and the steps it must stand
// past the first ring. With 4 positions, a first ring on 3 and a need of 1, the right place is 4,
// which wraps to 0.
struct TRing
{
    int angles;
    int first;
    int need;
};

// Rings of 200 x 200 (their centre the top-left corner) side by side in a field at (100, 100).
std::string RingsXml(const std::vector<TRing>& rings)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    // Ids count from 1 and the rings stand 300 apart, so with the field at 100 the second ring
    // turns about (400, 100), the point the drag test moves around.
    for (size_t i = 0; i < rings.size(); ++i)
        xml += "<Sprite><States><action>ring</action></States><id>" + std::to_string(i + 1) + "</id><position x=\"" +
               std::to_string(i * 300) + "\" y=\"0\"/><angles>" + std::to_string(rings[i].angles) + "</angles><first_angle>" +
               std::to_string(rings[i].first) + "</first_angle><need_delta_first_angle>" + std::to_string(rings[i].need) +
               "</need_delta_first_angle></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The game owns its ring sprite, so it can be built without any help from the fixture.
class TestGame : public CMagicCircles
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "ring" ? ring.sprite.get() : nullptr; }
    PaintedSprite ring{200, 0, 0, 200, 200};
};

// Takes over the array that Serialize returns: the text is copied first and the array then freed.
// A null becomes an empty text, and deleting null does nothing.
std::string Take(char* text)
{
    const std::string out = text ? text : "";
    delete[] text;
    return out;
}

class MagicCirclesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 23;
        desc.game_type = 23;
        link.stages[desc.n] = 1;
    }
    void TearDown() override
    {
        // The hook holds a bare pointer to a game that was local to the test body and is gone by
        // now, so it must be dropped before another frame can run.
        engine.driver.afterGuiUpdate = nullptr;
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // Writes the rings to a file and takes the game through its description, Start and Init in
    // that order. Nothing updates the game afterwards unless a test hooks it to the driver or
    // calls Update itself.
    std::unique_ptr<TestGame> Started(const std::vector<TRing>& rings)
    {
        desc.path = folder.Write("rings.xml", RingsXml(rings));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        return game;
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};

TEST(MagicCirclesSnapTest, AReleasedRingSnapsToItsNearestPosition)
{
    const float quarter = kTwoPi / 4.0f;
    struct Case
    {
        const char* label;
        float released;
        float target;
        float rests; // after the snap, kept to two decimals
    };
    // With four positions a step is about 1.571: 0.7 is 0.45 steps and goes down, 0.9 is 0.57
    // steps and goes up. 6.0 is 3.82 steps and goes to step 4, a full turn, which the target keeps
    // as it is.
    const Case cases[] = {
        {"nearer the lower", 0.7f, 0.0f, 0.0f},
        {"nearer the upper", 0.9f, quarter, 1.57f},
        {"halfway goes up", quarter / 2.0f, quarter, 1.57f},
        {"on a position stays", quarter, quarter, 1.57f},
        {"past the last position wraps to 0", 6.0f, kTwoPi, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        TSpriteStates ring;
        ring.angles = 4;
        ring.angle = c.released;
        EXPECT_FLOAT_EQ(CMagicCircles::SnapTarget(ring), c.target);
        // The full turn becomes 0 only here, when the target is normalised, and the rounding to
        // two decimals comes after that.
        ring.angle = CMagicCircles::NormaliseAngle(CMagicCircles::SnapTarget(ring));
        EXPECT_FLOAT_EQ(CMagicCircles::QuantisedAngle(ring), c.rests);
    }
    TSpriteStates eight;
    eight.angles = 8;
    eight.angle = 2.0f * kTwoPi / 8.0f;
    // Step 2 of 8 and step 1 of 4 round to the same number, so rings with different counts of
    // positions can be compared.
    EXPECT_FLOAT_EQ(CMagicCircles::QuantisedAngle(eight), 1.57f) << "a quarter turn on 8 positions too";
    TSpriteStates none;
    none.angles = 0;
    none.angle = 1.0f;
    EXPECT_FLOAT_EQ(CMagicCircles::SnapTarget(none), 0.0f) << "no positions count as one, no division by 0";
}

TEST_F(MagicCirclesTest, RingsMatchByTheirStepIndices)
{
    struct Case
    {
        const char* label;
        std::vector<TRing> rings;
        bool solved;
    };
    // A quarter turn is step 1 of 4 and step 2 of 8, so those rings agree. An eighth falls between
    // the positions of a ring of 4, and no place of that ring can match it.
    const Case cases[] = {
        {"one step on", {{4, 1, 0}, {4, 2, 1}}, true},
        {"the same position", {{4, 1, 0}, {4, 1, 0}}, true},
        {"a quarter on 4 and on 8 positions", {{4, 1, 0}, {8, 2, 0}}, true},
        {"round past the last position", {{4, 3, 0}, {4, 0, 1}}, true},
        {"a step short", {{4, 1, 0}, {4, 3, 1}}, false},
        {"the first ring between this ring's positions", {{8, 1, 0}, {4, 0, 0}}, false},
        {"three rings, the last wrong", {{6, 2, 0}, {6, 3, 1}, {6, 2, 1}}, false},
        {"one ring", {{4, 3, 0}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started(c.rings);
        // As after a snap: the angles kept to two decimals.
        for (TSpriteStates& ring : game->Elements())
            ring.angle = CMagicCircles::QuantisedAngle(ring);
        EXPECT_EQ(game->IsSolved(), c.solved);
    }
    // Not solved because of the second ring, which stands on 0 but must be one step past the first
    // ring's 1, on 2.
    auto game = Started({{4, 1, 0}, {4, 0, 1}, {8, 5, 3}});
    EXPECT_FALSE(game->IsSolved());
    // The false it returns does not mean that nothing was done: the rings now stand solved, as the
    // next check shows.
    EXPECT_FALSE(game->ShowSolved());
    EXPECT_TRUE(game->IsSolved()) << "the solution ShowSolved sets counts as solved";
}

TEST_F(MagicCirclesTest, AHeldButtonGrabsARingAndTheReleasedRingGlidesToAPosition)
{
    // The second ring needs one step, so it wins when it comes to rest at 1.57.
    auto game = Started({{4, 0, 0}, {4, 0, 1}});
    GuiFrameDriver& driver = engine.driver;
    // The game gets its Update from this hook, once in each frame after the GUI. The pointer is
    // bare, and TearDown clears the hook.
    driver.afterGuiUpdate = [g = game.get()](float dt) { g->Update(dt); };
    driver.MoveMouse(700, 600);
    driver.Frames(3);
    EXPECT_FALSE(game->IsWon());
    // The button goes down off the rings; moving onto the second ring grabs it.
    driver.ButtonDown();
    driver.Frames(2);
    EXPECT_EQ(game->HeldRing(), nullptr);
    // Just inside the second ring, whose image begins at x 400, and 100 below the centre it turns
    // about.
    driver.MoveMouse(401, 200);
    driver.Frames(2);
    ASSERT_EQ(game->HeldRing(), &game->Elements()[1]);
    EXPECT_EQ(game->m_TurnState, CMagicCircles::kTurning);
    // Below the centre (400, 100), leftwards: the angle grows.
    for (int x = 401; x >= 261; x -= 4)
    {
        driver.MoveMouse(x, 200);
        driver.Frame();
    }
    const float released = game->Elements()[1].angle;
    EXPECT_GT(released, 0.8f);
    EXPECT_LT(released, 1.2f);
    EXPECT_FALSE(game->IsWon()) << "not while the ring is held";
    driver.ButtonUp();
    // The limit makes a glide that never ends fail the check below instead of hanging the test.
    for (int frame = 0; frame < 120 && game->m_TurnState != CMagicCircles::kIdle; ++frame)
        driver.Frame();
    EXPECT_EQ(game->m_TurnState, CMagicCircles::kIdle);
    EXPECT_EQ(game->HeldRing(), nullptr);
    EXPECT_FLOAT_EQ(game->Elements()[1].angle, 1.57f);
    driver.Frames(2);
    EXPECT_TRUE(game->IsWon());
    // Solved, the rings take no more drags.
    driver.ButtonDown();
    for (int x = 401; x >= 261; x -= 4)
    {
        driver.MoveMouse(x, 200);
        driver.Frame();
    }
    driver.ButtonUp();
    driver.Frames(30);
    EXPECT_EQ(game->HeldRing(), nullptr);
    EXPECT_FLOAT_EQ(game->Elements()[1].angle, 1.57f);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(MagicCirclesTest, TheSavedAnglesComeBackAndBadTextsChangeNothing)
{
    auto game = Started({{4, 1, 0}, {8, 3, 0}});
    const std::string saved = Take(game->Serialize());
    EXPECT_NE(saved.find("<float_array size=\"2\">"), std::string::npos) << saved;
    // Both rings start on 0, so the angles compared below can only have come from the text.
    auto again = Started({{4, 0, 0}, {8, 0, 0}});
    ASSERT_TRUE(again->Deserialize(saved.c_str()));
    EXPECT_EQ(Take(again->Serialize()), saved);

    // The root's name has to match as a whole and in its case, so a longer or a lower-case one is
    // refused, as is a value that is no number.
    const std::string bad[] = {
        "",
        "<Serialize><int_array><param>1</param></int_array><float_array><param>2</param>",
        "<SerializeX><float_array><param>1</param></float_array></SerializeX>",
        "<serialize><float_array><param>1</param></float_array></serialize>",
        "<Serialize><float_array><param>x</param></float_array>",
    };
    for (const std::string& text : bad)
    {
        EXPECT_FALSE(again->Deserialize(text.c_str())) << text;
        // Compared after each text, so a refusal that had already moved a ring would show at once.
        EXPECT_EQ(Take(again->Serialize()), saved) << text;
    }
    // A ring saved while it turned comes back on a position; one angle for two rings moves one.
    ASSERT_TRUE(again->Deserialize("<Serialize><float_array><param>1.2</param></float_array></Serialize>"));
    EXPECT_FLOAT_EQ(again->Elements()[0].angle, 1.57f);
    EXPECT_FLOAT_EQ(again->Elements()[1].angle, 3.0f * kTwoPi / 8.0f);
}

TEST_F(MagicCirclesTest, ADescriptionThatCannotBeReadIsNoWonGame)
{
    TSaveSubLocation record;
    record.m_TextB = folder.File("missing.xml");
    // Well formed and for no rings at all, which is what the game has when its description is
    // missing; an empty set of rings must not pass for a solved one.
    record.m_TextA = "<Serialize><float_array size=\"0\"/></Serialize>";
    TestGame game;
    desc.path = record.m_TextB;
    game.SetDescription(&desc);
    EXPECT_FALSE(game.RestoreFromSave(record, false));
    // Started and updated in spite of the failed restore, so the win test gets its chance to run
    // on a game without rings.
    game.Start(&desc);
    game.Init();
    for (int frame = 0; frame < 5; ++frame)
        game.Update(0.02f);
    EXPECT_FALSE(game.IsWon());
}
} // namespace

} // namespace magic_circles_test

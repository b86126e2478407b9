// The partner rings: rings of 200 x 200 (their centre the top-left corner) side by side in a
// field at (100, 100), each with a partner by index in "mutex".
// - a drag turns the partner the other way by as much, across the wrap too, and both settle;
// - a ring that is its own partner does not turn; one whose partner is no index is logged and
//   cannot be grabbed.
#include "FrameworkFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/MiniGameAngles.h"
#include "games/mini/rings/CSuperMagicCircles.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace super_magic_circles_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
struct TRing
{
    int partner;
    int first;
};

std::string RingsXml(const std::vector<TRing>& rings)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n<Sprites_Desc_States>\n";
    for (size_t i = 0; i < rings.size(); ++i)
        xml += "<Sprite><States><action>ring</action></States><id>" + std::to_string(i + 1) + "</id><mutex>" +
               std::to_string(rings[i].partner) + "</mutex><position x=\"" + std::to_string(i * 300) +
               "\" y=\"0\"/><angles>4</angles><first_angle>" + std::to_string(rings[i].first) +
               "</first_angle><need_delta_first_angle>2</need_delta_first_angle></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class TestGame : public CSuperMagicCircles
{
public:
    CSprite* GetSprite(const std::string& name) override { return name == "ring" ? ring.sprite.get() : nullptr; }
    PaintedSprite ring{200, 0, 0, 200, 200};
};

class SuperMagicCirclesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 30;
        desc.game_type = 30;
        link.stages[desc.n] = 1;
        engine.driver.Engine().System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    }
    void TearDown() override
    {
        engine.driver.afterGuiUpdate = nullptr;
        engine.driver.Engine().System_SetText(ENGINE_LOG_FILE, nullptr);
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    std::unique_ptr<TestGame> Started(const std::vector<TRing>& rings)
    {
        desc.path = folder.Write("rings.xml", RingsXml(rings));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        engine.driver.afterGuiUpdate = [g = game.get()](float dt) { g->Update(dt); };
        engine.driver.MoveMouse(700, 600);
        engine.driver.Frames(3);
        return game;
    }
    // Grabs the ring whose centre is at design x `centreX` (y 100) below its centre and drags
    // it leftwards (its angle growing) or, for a negative `distance`, rightwards, then lets go.
    // A held button grabs whatever ring it comes over: leftwards leaves a ring for the one before.
    void Drag(int centreX, int distance, bool release = true)
    {
        GuiFrameDriver& driver = engine.driver;
        driver.MoveMouse(centreX + 1, 200);
        driver.Frame();
        driver.ButtonDown();
        driver.Frames(2);
        const int way = distance > 0 ? -4 : 4;
        for (int moved = 0; moved < std::abs(distance); moved += 4)
        {
            driver.MoveMouse(centreX + 1 + (moved + 4) * (way < 0 ? -1 : 1), 200);
            driver.Frame();
        }
        if (release)
            driver.ButtonUp();
    }
    void Settle(CSuperMagicCircles& game)
    {
        for (int frame = 0; frame < 240 && game.m_TurnState != CMagicCircles::kIdle; ++frame)
            engine.driver.Frame();
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    TGame desc;
};
} // namespace

TEST_F(SuperMagicCirclesTest, ADragTurnsThePartnerTheOtherWayByAsMuchAndBothSettle)
{
    struct Case
    {
        const char* what;
        int first0; // the partner's first position
        float settled0;
    };
    // A quarter forward on ring 2 is a quarter back on ring 1: from position 1 to 0, and from 0
    // across the wrap to 3.
    const Case cases[] = {{"from position 1", 1, 0.0f}, {"across the wrap", 0, 4.71f}};
    for (const Case& c : cases)
    {
        auto game = Started({{1, c.first0}, {0, 0}});
        Drag(400, 140, false);
        std::vector<TSpriteStates>& rings = game->Elements();
        ASSERT_EQ(game->HeldRing(), &rings[1]) << c.what;
        const float turned = rings[1].angle;
        EXPECT_GT(turned, 0.8f) << c.what;
        const float start0 = static_cast<float>(c.first0) * kTwoPi / 4.0f;
        EXPECT_NEAR(WrapToTwoPi(rings[0].angle + turned), start0, 1e-4f) << c.what << ": the sum stays";
        engine.driver.ButtonUp();
        Settle(*game);
        EXPECT_FLOAT_EQ(rings[1].angle, 1.57f) << c.what;
        EXPECT_FLOAT_EQ(rings[0].angle, c.settled0) << c.what;
    }
}

TEST_F(SuperMagicCirclesTest, ARingThatIsItsOwnPartnerStaysAndOneWithoutAPartnerCannotBeGrabbed)
{
    auto own = Started({{1, 0}, {1, 0}});
    Drag(400, -140);
    Settle(*own);
    EXPECT_FLOAT_EQ(own->Elements()[1].angle, 0.0f);
    EXPECT_FLOAT_EQ(own->Elements()[0].angle, 0.0f);

    for (const int partner : {2, -1})
    {
        auto none = Started({{1, 0}, {partner, 0}});
        const std::string log = ScratchFolder::Read(folder.File("engine.log"));
        EXPECT_NE(log.find("CSuperMagicCircles"), std::string::npos) << log;
        EXPECT_NE(log.find("ring 2: its partner \"mutex\" " + std::to_string(partner)), std::string::npos) << log;
        // Rightwards, so that the pointer stays on it.
        Drag(400, -140, false);
        EXPECT_EQ(none->HeldRing(), nullptr) << partner;
        engine.driver.ButtonUp();
        engine.driver.Frames(2);
        EXPECT_FLOAT_EQ(none->Elements()[1].angle, 0.0f) << partner;
        // The ring that has it for partner still turns, and turns it: a quarter back, a quarter on.
        Drag(100, -140);
        Settle(*none);
        EXPECT_FLOAT_EQ(none->Elements()[0].angle, 4.71f) << partner;
        EXPECT_FLOAT_EQ(none->Elements()[1].angle, 1.57f) << partner;
    }
}

} // namespace super_magic_circles_test

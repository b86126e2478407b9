// The drop-the-wanted-element game: a run of right and wrong drops against "max_count", a drop
// beside the target that only lets go, and its four effect emitters across reloads and a failed
// restore.
#include "FrameworkFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/collect/CAddsCorrect.h"
#include "media/CParticleManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "support/GuiFrameDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace adds_correct_test {

using framework_fixture::DrivenEngine;
using framework_fixture::PaintedSprite;
using framework_fixture::StageFlowLink;

namespace
{
// A target of 100 x 100 at the field's origin (200, 200); three elements of 40 x 40 below it at
// x 0, 100 and 200, y 200.
std::string DropXml(int maxCount, const std::string& particle = std::string())
{
    // Each of the four effect fields gets the same particle kind, so one name gives four emitters;
    // with the default empty name the fields stay empty.
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n<max_count>" +
                      std::to_string(maxCount) + "</max_count><mask_boiler>pot</mask_boiler><steam_time>0.5</steam_time>\n" +
                      "<fire_anim>" + particle + "</fire_anim><steam_def_anim>" + particle +
                      "</steam_def_anim><steam_right_anim>" + particle + "</steam_right_anim><steam_wrong_anim>" + particle +
                      "</steam_wrong_anim>\n<Sprites_Desc_States>\n";
    // Ids run from 1 while the tests index elements from 0. Positions are relative to the field's
    // origin, so element 2 (id 3) at (200, 200) covers 400 to 440 both ways on the screen.
    for (int i = 0; i < 3; ++i)
        xml += "<Sprite><States><action>box</action></States><drop_spt>box</drop_spt><id>" + std::to_string(i + 1) +
               "</id><position x=\"" + std::to_string(i * 100) + "\" y=\"200\"/></Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Serves the two sprite names the description uses from sprites painted in memory; another name
// gives null.
class TestGame : public CAddsCorrect
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "box")
            return box.sprite.get();
        return name == "pot" ? pot.sprite.get() : nullptr;
    }
    PaintedSprite box{40, 0, 0, 40, 40};
    PaintedSprite pot{100, 0, 0, 100, 100};
};

class AddsCorrectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        desc.n = 22;
        desc.game_type = 22;
        link.stages[desc.n] = 1;
        // A fixed seed makes the game's random draws repeat from run to run.
        engine.driver.Engine().Random_SetSeed(7);
    }
    void TearDown() override
    {
        // The hook holds a plain pointer to a game that died with the test body, so it is cleared
        // before anything else.
        engine.driver.afterGuiUpdate = nullptr;
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
    }

    // The game gets its description before Start and Init, and joins the frame loop only after
    // both. The hook's raw pointer stays good when the unique_ptr is returned, but it does not
    // keep the game alive: a test that drops its game early must clear the hook first.
    std::unique_ptr<TestGame> Started(int maxCount, const std::string& particle = std::string())
    {
        desc.path = folder.Write("drop.xml", DropXml(maxCount, particle));
        auto game = std::make_unique<TestGame>();
        game->SetDescription(&desc);
        game->Start(&desc);
        game->Init();
        engine.driver.afterGuiUpdate = [g = game.get()](float dt) { g->Update(dt); };
        engine.driver.Frames(2);
        return game;
    }

    // Frames run between the move, the press and the release, so the game's updates meet each of
    // them separately.
    void ClickAt(int x, int y)
    {
        GuiFrameDriver& driver = engine.driver;
        driver.MoveMouse(x, y);
        driver.Frames(2);
        driver.ButtonDown();
        driver.Frames(2);
        driver.ButtonUp();
        driver.Frames(2);
    }
    // Picks up element i and drops it into the target.
    void Drop(int i)
    {
        // The first click lands in the middle of the element, (320, 420) for element 1, and the
        // second in the middle of the target, which spans 200 to 300 both ways.
        ClickAt(220 + 100 * i, 420);
        ClickAt(250, 250);
    }

    DrivenEngine engine;
    ScratchFolder folder;
    StageFlowLink link;
    // Games are handed this member's address, so it has to outlive them.
    TGame desc;
};

TEST_F(AddsCorrectTest, AWrongDropSetsTheRunBackAndThreeRightOnesInARowWin)
{
    auto game = Started(3);
    // The value becomes an index below, and -1 would turn into a huge size_t.
    ASSERT_GE(game->m_Wanted, 0);
    const bool run[] = {true, true, false, true, true, true};
    int drops = 0;
    for (bool right : run)
    {
        EXPECT_FALSE(game->IsWon()) << "before drop " << drops + 1;
        // Read afresh on each pass, because a drop on the target can change the wanted element.
        const int wanted = game->m_Wanted;
        // The neighbour, wrapping round, is sure to be wrong: with 2 wanted it is element 0.
        const int element = right ? wanted : (wanted + 1) % 3;
        const engVector start = game->Elements()[static_cast<size_t>(element)].position;
        Drop(element);
        ++drops;
        EXPECT_EQ(game->Elements()[static_cast<size_t>(element)].position, start) << "only its drop sprite moved";
        EXPECT_EQ(game->m_Carried, -1);
        // The expected counts are 1, 2, 0, 1, 2, 3: the third drop clears the run, so drop 4
        // counts as 4 - 3 = 1.
        EXPECT_EQ(game->m_RightCount, right ? (drops <= 2 ? drops : drops - 3) : 0) << "after drop " << drops;
        EXPECT_EQ(game->m_EffectState, CAddsCorrect::kEffectRunning);
    }
    EXPECT_TRUE(game->IsWon());
}

TEST_F(AddsCorrectTest, ADropBesideTheTargetOnlyLetsGo)
{
    auto game = Started(3);
    const int wanted = game->m_Wanted;
    ClickAt(220 + 100 * wanted, 420);
    EXPECT_EQ(game->m_CarryState, CAddsCorrect::kCarrying);
    EXPECT_EQ(game->m_Carried, wanted);
    // Level with the target but far to the right of its edge at 300.
    ClickAt(600, 250);
    EXPECT_EQ(game->m_CarryState, CAddsCorrect::kCarryNone);
    EXPECT_EQ(game->m_Carried, -1);
    EXPECT_EQ(game->m_Wanted, wanted) << "no new wanted element";
    EXPECT_EQ(game->m_RightCount, 0);
    EXPECT_EQ(game->m_EffectState, CAddsCorrect::kEffectIdle);
    Drop(wanted);
    EXPECT_EQ(game->m_RightCount, 1);
}

TEST_F(AddsCorrectTest, ReloadsAndAFailedRestoreThenStartKeepOneSetOfEmitters)
{
    const std::string kind = framework_fixture::MakeableParticleKind();
    ASSERT_FALSE(kind.empty()) << "no particle kind of the game's declarations can be made";
    const size_t initial = g_ParticleManager.LiveCount();
    {
        auto game = Started(3, kind);
        const size_t running = g_ParticleManager.LiveCount();
        EXPECT_GE(running, initial + 4) << "fire, idle steam, right and wrong steam";
        game->LoadDescription(desc.path.c_str());
        EXPECT_EQ(g_ParticleManager.LiveCount(), running) << "a reload frees the emitters of the last load";
        TSaveSubLocation record;
        record.m_TextB = desc.path;
        EXPECT_FALSE(game->RestoreFromSave(record, false)) << "the game keeps no state";
        game->Start(&desc);
        EXPECT_EQ(g_ParticleManager.LiveCount(), running);
        // The game dies at the end of this block, and the hook must not outlast it.
        engine.driver.afterGuiUpdate = nullptr;
    }
    EXPECT_EQ(g_ParticleManager.LiveCount(), initial) << "the game takes its emitters with it";
    // The manager is global, so whatever still lives in it would reach later tests.
    g_ParticleManager.DestroyAll();
}
TEST_F(AddsCorrectTest, WithoutADescriptionNothingIsWonAndNothingIsWanted)
{
    TestGame game;
    // The path is only named and no file is written there, so the load finds nothing.
    desc.path = folder.File("missing.xml");
    game.SetDescription(&desc);
    game.Start(&desc);
    game.Init();
    // Updated by hand, without the driver. A right count of 0 already equals a "max_count" of 0,
    // and these updates must not take that for a win.
    for (int frame = 0; frame < 5; ++frame)
        game.Update(0.02f);
    EXPECT_FALSE(game.IsWon()) << "\"max_count\" 0 of a description never read";
    EXPECT_EQ(game.m_Wanted, -1);
}
} // namespace

} // namespace adds_correct_test

// The match-3 board's drawing on the recording null device: a chip of a dragged row, pushed past
// one end of the board, is drawn in two parts, one at each end, with the gallery's ruby.
#include "games/match3/CMatch3.h"
#include "games/match3/CMatch3WorldObject.h"

#include "media/CAnimationManager.h"
#include "scenes/CWorldObjectRegistry.h"

#include "data/THidingObjectDesc.h"
#include "data/TWorldAnimBind.h"
#include "engine/Engine_Impl.h"
#include "platform/NullGfxDevice.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace match3_drawing_test {
namespace
{
class Match3DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = static_cast<Engine_Impl*>(AcquireEngine(ENGINE_VERSION));
        ASSERT_NE(engine, nullptr);
        engine->Gfx_SetDevice(&device);
        const std::string list = folder.Write("Animations.xml", "<Animations><Animation><name>m3_ruby_base</name>"
                                                                "<path>Data/Maps/Gallery/m3_anims/m3_ruby_base.xml</path>"
                                                                "</Animation></Animations>");
        ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom(list.c_str()));
        ruby.name = ruby.type = "m3_ruby";
        TWorldAnimBind look;
        look.name = "base_default";
        look.states = {"m3_ruby_base"};
        ruby.animation_descs = {look};
    }
    void TearDown() override
    {
        game.m_Chips.clear();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        g_AnimationManager.UnloadAll();
        engine->Gfx_SetDevice(nullptr);
        engine->System_DropReference();
    }

    // A row of four cells of 40 from (100, 100), a ruby on each at its cell's centre.
    void Row()
    {
        game.m_Words.width = 4;
        game.m_Words.height = 1;
        game.m_Words.width_segment = game.m_Words.height_segment = 40;
        game.m_CellWidth = game.m_CellHeight = 40;
        game.m_BoardCorner = engVector(100.0f, 100.0f);
        game.m_Words.words = "1111";
        ASSERT_TRUE(game.ReadMatrices());
        game.m_Field = g_WorldObjectRegistry.AddField(TRECT{0, 0, 1024, 768}, &game);
        for (int cell = 0; cell < 4; ++cell) {
            auto* chip = new CMatch3WorldObject();
            ASSERT_TRUE(chip->Init(&ruby));
            g_WorldObjectRegistry.AddObjectToField(game.m_Field, chip);
            const engVector at = game.GetCellCentre(cell);
            chip->SetPos(at.x, at.y);
            chip->alpha = 255.0f;
            game.m_Chips[cell] = chip;
        }
    }

    // The left and right edges of the pictures drawn by one board pass, in drawing order.
    std::vector<std::pair<float, float>> DrawBoard()
    {
        device.ClearDraws();
        EXPECT_TRUE(engine->Gfx_BeginScene(nullptr));
        game.Render();
        engine->Gfx_CloseScene();
        std::vector<std::pair<float, float>> out;
        for (const GfxDrawRecord& draw : device.Draws())
            for (size_t n = 0; n + 3 < draw.vertices.size(); n += 4) {
                float left = draw.vertices[n].x, right = left;
                for (size_t k = n; k < n + 4; ++k) {
                    left = std::min(left, draw.vertices[k].x);
                    right = std::max(right, draw.vertices[k].x);
                }
                out.emplace_back(left, right);
            }
        // A chip without a second layer draws its first one twice.
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    Engine_Impl* engine = nullptr;
    NullGfxDevice device{1024, 768};
    ScratchFolder folder;
    THidingObjectDesc ruby;
    CMatch3 game;
};

TEST_F(Match3DrawingTest, AChipDraggedPastTheRowsEndShowsAtBothEnds)
{
    Row();
    game.m_RuleSet = CMatch3::kStretch;
    game.m_StretchState = 1;
    game.m_StretchAxis = 1;
    game.m_StretchLine = 0;
    // The last ruby dragged 10 pixels right: a quarter of it is past the board's right end (260).
    CMatch3WorldObject* last = game.GetChipAt(3);
    last->SetPos(250.0f, 120.0f);
    const auto parts = DrawBoard();
    ASSERT_EQ(parts.size(), 2u) << "the chip is drawn at the far end and on its own side";
    EXPECT_NEAR(parts[0].first, 100.0f, 0.5f) << "the part past the end comes in at the left end";
    EXPECT_NEAR(parts[0].second, 110.0f, 0.5f);
    EXPECT_NEAR(parts[1].first, 230.0f, 0.5f) << "the part still on the board";
    EXPECT_NEAR(parts[1].second, 260.0f, 0.5f);
    EXPECT_EQ(last->position.x, 250.0f) << "the chip is put back";
    // The scene passes over it while it is drawn in parts; once whole again the board draws it
    // in the frame the scene passed over it.
    device.ClearDraws();
    ASSERT_TRUE(engine->Gfx_BeginScene(nullptr));
    last->Render();
    engine->Gfx_CloseScene();
    EXPECT_TRUE(device.Draws().empty() || device.Draws().front().vertices.empty());
    EXPECT_TRUE(last->skippedLastDraw);
    last->SetPos(240.0f, 120.0f);
    const auto whole = DrawBoard();
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_NEAR(whole[0].first, 220.0f, 0.5f);
    EXPECT_NEAR(whole[0].second, 260.0f, 0.5f);
    // Without a drag nothing of the chips is drawn by the board.
    game.m_StretchState = 0;
    last->SetPos(250.0f, 120.0f);
    EXPECT_TRUE(DrawBoard().empty());
}
} // namespace
} // namespace match3_drawing_test

// The flower painted in order with the palette's brush, on tiles 40 x 40 px 50 px apart: a
// first layer of three parts (sequence 1, 2, 0 at ids 1, 2, 3) and a second of two (ids 4, 5),
// and a scenery tile. The brush is a tile too, grabbed at (5, 5): a press with the pointer 5 px
// into a part paints that part.
// - the order by a table: 1,2,0 and 2,0,1 complete the layer, 1,0 and 0,2 restart it (the wrong
//   part shows its error look, the others idle);
// - both layers complete win; without a dipped brush nothing is painted and a press is a hint;
// - the exit mask of a mini window holds the painting and tells the palette not to draw;
// - the saved parts: restored with the painted parts in their order; a "coormove" outside the
//   layer's parts refused; without the palette the game logs it once and stays inert.
#include "games/palette/PaintingPaletteFake.h"

#include "games/framework/StateGamesFixture.h"

#include "data/TGame.h"
#include "games/mini/palette/CFlower.h"
#include "scenes/SceneGlobals.h"

#include <string>
#include <vector>

namespace flower_test {

using namespace state_games_fixture;
using painting_palette_fake::FakePalette;
using painting_palette_fake::OnPlayScreen;

namespace
{
std::string Part(int id, float x, int layer, int sequence)
{
    return Element(id, x, 0, Tag("mutex", layer) + Tag("sequence", sequence) + Tag("dialog", "hint_" + std::to_string(id)) +
                                 Tag("error_dialog", "wrong_" + std::to_string(id)));
}

const std::string kFlower = Description({Part(1, 0, 0, 1), Part(2, 50, 0, 2), Part(3, 100, 0, 0), Part(4, 0, 1, 0),
                                         Part(5, 50, 1, 1), Element(6, 200, 0, Tag("mutex", 2))},
                                        Tag("bonus_matrix", "layer_done"));

class FlowerTest : public StateGamesTest
{
protected:
    void SetUp() override
    {
        StateGamesTest::SetUp();
        palette.picture = tile.get();
        palette.grab = engVector(5.0f, 5.0f);
    }
    std::unique_ptr<Tiles<CFlower>> Flower()
    {
        auto game = Started<CFlower>(kFlower);
        palette.Dip();
        Frames(1);
        return game;
    }
    // A press with the pointer 5 px into the part of that id.
    void Paint(CFlower& game, int id)
    {
        const engVector at = kField + ById(game, id).position + engVector(5.0f, 5.0f);
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        Frames(1);
        driver().ButtonDown();
        Frames(1);
        driver().ButtonUp();
        Frames(1);
    }
    static std::vector<int> Looks(CFlower& game, std::vector<int> ids)
    {
        for (int& id : ids)
            id = ById(game, id).currentState;
        return ids;
    }

    FakePalette palette;
    OnPlayScreen onScreen{palette};
};

TEST_F(FlowerTest, TheLayersPartsFollowTheirCircularOrderFromAnyPart)
{
    struct Case
    {
        std::vector<int> ids;
        int layer;
        std::vector<int> looks; // of ids 1, 2, 3 after the presses
    };
    const Case cases[] = {
        {{1, 2, 3}, 1, {5, 5, 5}},  // sequence 1, 2, 0
        {{2, 3, 1}, 1, {5, 5, 5}},  // sequence 2, 0, 1
        {{3, 1, 2}, 1, {5, 5, 5}},  // sequence 0, 1, 2
        {{1, 3}, 0, {1, 1, 4}},     // sequence 1, 0: the second is wrong
        {{3, 2}, 0, {1, 4, 1}},     // sequence 0, 2
        {{1, 2}, 0, {3, 3, 1}},     // two of three, in order
        {{1, 1}, 0, {4, 1, 1}},     // the same part twice
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        auto game = Flower();
        for (int id : c.ids)
            Paint(*game, id);
        EXPECT_EQ(game->m_Layer, c.layer);
        EXPECT_EQ(Looks(*game, {1, 2, 3}), c.looks);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(FlowerTest, AWrongPartRestartsTheLayerAndItsErrorLookPassesAfterHalfASecond)
{
    auto game = Flower();
    Paint(*game, 1);
    Paint(*game, 3);
    EXPECT_TRUE(game->m_Painted.empty());
    EXPECT_EQ(ById(*game, 3).currentState, CFlower::kWrong);
    driver().MoveMouse(5, 5);
    Frames(40);
    EXPECT_EQ(ById(*game, 3).currentState, CFlower::kIdle);
    // The layer from the start again: 1, 2, 0 completes it.
    Paint(*game, 1);
    Paint(*game, 2);
    Paint(*game, 3);
    EXPECT_EQ(game->m_Layer, 1);
}

TEST_F(FlowerTest, BothLayersCompleteWinAndNothingPaintsWithoutADippedBrush)
{
    auto game = Flower();
    palette.loaded = false;
    palette.phase = FakePalette::kIdle;
    Paint(*game, 1);
    EXPECT_TRUE(game->m_Painted.empty()) << "a press without paint is a hint";
    palette.Dip();
    for (int id : {1, 2, 3})
        Paint(*game, id);
    ASSERT_EQ(game->m_Layer, 1);
    EXPECT_EQ(Looks(*game, {4, 5}), (std::vector<int>{1, 1})) << "the second layer's parts wait idle";
    Paint(*game, 5);
    Paint(*game, 4);
    EXPECT_EQ(game->m_Layer, 2);
    EXPECT_TRUE(game->IsWon());
    // Started again, the flower is bare and the hand empty: a press paints nothing until a dip.
    game->ResetPlay();
    EXPECT_EQ(palette.phase, FakePalette::kIdle);
    EXPECT_FALSE(palette.loaded);
    Paint(*game, 1);
    EXPECT_TRUE(game->m_Painted.empty());
}

TEST_F(FlowerTest, OnAWindowsExitMaskNothingIsPaintedAndThePaletteDrawsNoBrush)
{
    auto game = Flower();
    TGame shown;
    TGame window;
    window.runtimeMaskExitSprite = tile.get();
    window.mask_exit_pos = kField + ById(*game, 1).position;
    shown.runtimeWindowDescs.push_back(&window);
    TGame* saved = g_CurrentGameDesc;
    g_CurrentGameDesc = &shown;
    Paint(*game, 1);
    EXPECT_TRUE(game->m_Painted.empty());
    EXPECT_FALSE(palette.mayPaint);
    g_CurrentGameDesc = saved;
    Paint(*game, 1);
    EXPECT_EQ(game->m_Painted, (std::vector<int>{0}));
    EXPECT_TRUE(palette.mayPaint);
}

TEST_F(FlowerTest, ASaveRestoresThePaintedPartsInTheirOrderAndRefusesAFirstPartOutside)
{
    auto game = Flower();
    Paint(*game, 2);
    Paint(*game, 3);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<coormove>1</coormove>"), std::string::npos) << saved;

    auto restored = Restored<CFlower>(saved);
    EXPECT_EQ(restored->m_Painted, (std::vector<int>{1, 2}));
    EXPECT_EQ(palette.drops, 1) << "the restored game starts with an empty hand";
    EXPECT_EQ(Saved(restored->Serialize()), saved);
    palette.Dip();
    Paint(*restored, 1);
    EXPECT_EQ(restored->m_Layer, 1) << "the third part completes the restored layer";

    NewLog();
    std::string outside = saved;
    for (size_t at = outside.find("<coormove>1</coormove>"); at != std::string::npos;
         at = outside.find("<coormove>1</coormove>", at))
        outside.replace(at, 22, "<coormove>3</coormove>");
    auto refused = Restored<CFlower>(outside);
    EXPECT_TRUE(refused->m_Painted.empty());
    EXPECT_EQ(Looks(*refused, {2, 3}), (std::vector<int>{3, 3})) << "the looks stand as saved";
    EXPECT_NE(NewLog().find("CFlower game_n=9: the saved coormove 3 names none of the 3 parts of layer 0"),
              std::string::npos);
}

TEST_F(FlowerTest, WithoutThePaletteTheGameLogsItOnceAndPaintsNothing)
{
    FakePalette unused;
    OnPlayScreen bare{unused};
    g_GuiManager.screens[GUI_SCREEN_PLAY]->controls.clear();
    NewLog();
    auto game = Started<CFlower>(kFlower);
    Paint(*game, 1);
    Paint(*game, 2);
    EXPECT_TRUE(game->m_Painted.empty());
    const std::string log = NewLog();
    const std::string line = "CFlower game_n=9: the play screen has no painting palette";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << "once";
}

} // namespace
} // namespace flower_test

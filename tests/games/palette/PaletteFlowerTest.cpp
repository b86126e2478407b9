// The flower painted layer by layer: petals a, b, c (ids 1, 2, 3) of layer 0 under brush 1 and
// paint 1, petal d (id 4) of layer 1 under paint 2, tiles 50 px apart, no demonstration.
// - the order by a table: c,a,b and b,a,c complete the layer, a,c makes c the first and
//   unpaints a (then a,b completes it); a petal of the wrong paint takes no press;
// - the last layer complete wins;
// - the saved record: the painted petals and the layer, restored to the same bytes; an index
//   outside the elements refused with its line.
#include "games/palette/PaintingPaletteFake.h"

#include "games/framework/StateGamesFixture.h"

#include "games/mini/palette/CPaletteFlower.h"

#include <string>
#include <vector>

namespace palette_flower_test {

using namespace state_games_fixture;
using painting_palette_fake::FakePalette;
using painting_palette_fake::OnPlayScreen;

namespace
{
std::string Petal(int id, float x, int layer, int paint)
{
    return Element(id, x, 0, Tag("mutex", layer) + Tag("brush", 1) + Tag("paint", paint));
}

const std::string kPetals = Description({Petal(1, 0, 0, 1), Petal(2, 50, 0, 1), Petal(3, 100, 0, 1), Petal(4, 150, 1, 2)},
                                        Tag("type_no_demo", 1));

class PaletteFlowerTest : public StateGamesTest
{
protected:
    std::unique_ptr<Tiles<CPaletteFlower>> Flower()
    {
        auto game = Started<CPaletteFlower>(kPetals);
        palette.Dip(1, 1);
        Frames(5);
        return game;
    }
    // The pointer onto the petal until it lights, a press and release, the pointer away.
    void Paint(int id, CPaletteFlower& game)
    {
        const engVector at = kField + ById(game, id).position + engVector(5.0f, 5.0f);
        driver().MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        Frames(30);
        driver().ButtonDown();
        Frames(3);
        driver().ButtonUp();
        Frames(3);
        driver().MoveMouse(5, 5);
        Frames(30);
    }
    static std::vector<int> Modes(CPaletteFlower& game)
    {
        std::vector<int> modes;
        for (int id : {1, 2, 3})
            modes.push_back(ById(game, id).mode);
        return modes;
    }

    FakePalette palette;
    OnPlayScreen onScreen{palette};
};

constexpr int kOpen = kElementNormal;
constexpr int kDone = kElementFinished;

TEST_F(PaletteFlowerTest, ALayerIsCompleteOnceItsOtherPetalsFollowTheFirstInListOrder)
{
    struct Case
    {
        std::vector<int> ids;
        int level;
        std::vector<int> modes; // of a, b, c
    };
    const Case cases[] = {
        {{3, 1, 2}, 1, {kDone, kDone, kDone}},
        {{2, 1, 3}, 1, {kDone, kDone, kDone}},
        {{1, 2, 3}, 1, {kDone, kDone, kDone}},
        {{1, 3}, 0, {kOpen, kOpen, kDone}},
        {{1, 3, 1, 2}, 1, {kDone, kDone, kDone}},
        {{1}, 0, {kDone, kOpen, kOpen}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.ids));
        auto game = Flower();
        for (int id : c.ids)
            Paint(id, *game);
        EXPECT_EQ(game->m_Level, c.level);
        EXPECT_EQ(Modes(*game), c.modes);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(PaletteFlowerTest, APetalTakesPressesOnlyUnderItsPaintAndTheLastLayerWins)
{
    auto game = Flower();
    palette.Dip(1, 2);
    Paint(1, *game);
    EXPECT_EQ(ById(*game, 1).mode, kOpen) << "paint 2 is not petal a's";
    palette.Dip(1, 1);
    for (int id : {1, 2, 3})
        Paint(id, *game);
    ASSERT_EQ(game->m_Level, 1);
    EXPECT_EQ(ById(*game, 4).mode, kOpen);
    Paint(4, *game);
    EXPECT_EQ(ById(*game, 4).mode, kOpen) << "petal d takes paint 2";
    palette.Dip(1, 2);
    Paint(4, *game);
    EXPECT_EQ(game->m_Level, 2);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(PaletteFlowerTest, TheSavedLayerAndPaintedPetalsRestoreAndAnIndexOutsideIsRefused)
{
    auto game = Flower();
    Paint(2, *game);
    const std::string saved = Saved(game->Serialize());
    EXPECT_NE(saved.find("<param>1</param>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<current>0</current>"), std::string::npos) << saved;

    auto restored = Restored<CPaletteFlower>(saved);
    EXPECT_EQ(Modes(*restored), (std::vector<int>{kOpen, kDone, kOpen}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    NewLog();
    std::string outside = saved;
    outside.replace(outside.find("<param>1</param>"), 16, "<param>7</param>");
    auto refused = Restored<CPaletteFlower>(outside);
    EXPECT_EQ(Modes(*refused), (std::vector<int>{kOpen, kOpen, kOpen}));
    EXPECT_NE(NewLog().find("CPaletteFlower game_n=9: the saved disabled 7"), std::string::npos);
}

} // namespace
} // namespace palette_flower_test

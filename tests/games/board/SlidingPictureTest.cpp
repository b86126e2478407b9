// The sliding picture (type 57), a grid of 4 x 4 cut from pictures of 400 x 400, its corner at
// (120, 60) on the screen:
// - the cut: cells of 100, the last tile empty, each tile's pictures from its cell of each
//   picture found (a missing one moves the later ones up); a grid or picture that gives no cells
//   is logged and leaves no tiles;
// - the start: a thousand seeded deals, each solvable by the parity rule and none solved; a start
//   in "points" is kept as given, also by Reset;
// - a press beside the gap slides tile and gap past each other; a press elsewhere, on the gap,
//   during a slide or within 300 ms of the load does nothing; the slide home solves it;
// - the save: a slide ended first, restored to the same bytes with the pictures of each place;
//   a list that does not put every tile on a cell of its own is refused and logged.
#include "../framework/MiniGameFixture.h"

#include "engine/CSprite.h"
#include "games/mini/board/CGameNewTag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace sliding_picture_test {

using framework_fixture::SavedText;

namespace
{
constexpr float kCornerX = 120.0f;
constexpr float kCornerY = 60.0f;
constexpr float kCell = 100.0f;

class PicturedTag : public CGameNewTag
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        if (name == "home")
            return moved ? &homeMoved : &home;
        if (name == "away")
            return &away;
        return name == "over" ? &over : nullptr;
    }
    CSprite home{nullptr, 0.0f, 0.0f, 400.0f, 400.0f};
    // The home picture of a later load, elsewhere in its texture.
    CSprite homeMoved{nullptr, 0.0f, 500.0f, 400.0f, 400.0f};
    bool moved = false;
    CSprite away{nullptr, 400.0f, 0.0f, 400.0f, 400.0f};
    CSprite over{nullptr, 800.0f, 0.0f, 400.0f, 400.0f};
};

const std::string kAllImages =
    "<inactive_image>home</inactive_image><active_image>away</active_image><over_image>over</over_image>";

std::string Board(const std::string& images = kAllImages, int columns = 4, int rows = 4, const std::string& more = "")
{
    return "<TWordsDesc><Puzzle><field_data><width>" + std::to_string(columns) + "</width><height>" + std::to_string(rows) +
           "</height><position x=\"100\" y=\"50\"/></field_data>" + images +
           "<back_position x=\"20\" y=\"10\"/></Puzzle><user_sound1>snd_slide</user_sound1>" + more +
           "<Sprites_Desc_States></Sprites_Desc_States></TWordsDesc>";
}

// Points placing tile i on cell cells[i] of the 4 x 4 grid.
std::string StartPoints(const std::vector<int>& cells)
{
    std::string out = "<points size=\"" + std::to_string(cells.size()) + "\">";
    for (int cell : cells)
        out += "<point x=\"" + std::to_string(cell % 4) + "\" y=\"" + std::to_string(cell / 4) + "\"/>";
    return out + "</points>";
}

// Solved but for tile 14, which stands on the empty tile's cell: one slide from home.
std::vector<int> OneSlideAway()
{
    std::vector<int> cells;
    for (int i = 0; i < 16; ++i)
        cells.push_back(i == 14 ? 15 : i == 15 ? 14 : i);
    return cells;
}

engVector CellPlace(int cell)
{
    return engVector(kCornerX + kCell * static_cast<float>(cell % 4), kCornerY + kCell * static_cast<float>(cell / 4));
}

// The tile on each cell (-1 for none, -2 for a tile off every cell).
std::vector<int> Order(const CGameNewTag& game)
{
    std::vector<int> order(16, -1);
    const std::vector<TTagTile>& tiles = game.Tiles();
    for (size_t t = 0; t < tiles.size(); ++t)
    {
        const float c = (tiles[t].position.x - kCornerX) / kCell, r = (tiles[t].position.y - kCornerY) / kCell;
        if (c < 0.0f || r < 0.0f || c > 3.0f || r > 3.0f || c != std::floor(c) || r != std::floor(r))
            return std::vector<int>(16, -2);
        order[static_cast<size_t>(r) * 4 + static_cast<size_t>(c)] = static_cast<int>(t);
    }
    return order;
}

// The parity rule of a board of even width whose empty tile belongs on the last cell: the
// inversions among the other tiles plus the rows between the empty tile and the bottom row are
// even.
bool SolvableByParity(const std::vector<int>& order, int columns, int rows, int gap)
{
    int inversions = 0;
    int gapRow = -1;
    for (size_t i = 0; i < order.size(); ++i)
    {
        if (order[i] == gap)
        {
            gapRow = static_cast<int>(i) / columns;
            continue;
        }
        for (size_t j = i + 1; j < order.size(); ++j)
            if (order[j] != gap && order[j] < order[i])
                ++inversions;
    }
    const int parity = columns % 2 == 1 ? inversions : inversions + (rows - 1 - gapRow);
    return gapRow >= 0 && parity % 2 == 0;
}

class SlidingPictureTest : public mini_game_fixture::MiniGameTest
{
protected:
    SlidingPictureTest() : MiniGameTest(9, 57) {}

    std::unique_ptr<PicturedTag> Started(const std::string& xml, bool ready = true)
    {
        return Enter(std::make_unique<PicturedTag>(), "tag.xml", xml, {.pastDelay = ready});
    }
    void Press(int cell)
    {
        const engVector at = CellPlace(cell) + engVector(50.0f, 50.0f);
        Click(at.x, at.y);
    }
    bool Rest(CGameNewTag& game)
    {
        return RunWhile([&] { return game.MovePhase() == CGameNewTag::kSliding; });
    }
};
} // namespace

TEST_F(SlidingPictureTest, TheTilesAreCutFromEachPictureFoundAndAGridWithoutCellsIsLogged)
{
    struct TCase
    {
        const char* label;
        std::string images;
        int columns;
        int rows;
        size_t tiles;
        int pictures;
        const char* logged;
    };
    const TCase cases[] = {
        {"all three pictures", kAllImages, 4, 4, 16, 3, nullptr},
        {"no active picture", "<inactive_image>home</inactive_image><over_image>over</over_image>", 4, 4, 16, 2, nullptr},
        {"an active picture not found", "<inactive_image>home</inactive_image><active_image>none</active_image>", 4, 4, 16, 1,
         "\"active_image\""},
        {"no inactive picture", "<active_image>away</active_image>", 4, 4, 0, 0, "\"inactive_image\""},
        {"a width of 0", kAllImages, 0, 4, 0, 0, "\"width\" 0"},
        {"a height below 0", kAllImages, 4, -2, 0, 0, "\"height\" -2"},
        {"more columns than the picture has texels", kAllImages, 401, 1, 0, 0, "\"width\" 401"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        NewLog();
        auto game = Started(Board(c.images, c.columns, c.rows, StartPoints({})));
        ASSERT_EQ(game->Tiles().size(), c.tiles);
        if (c.logged)
            EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        if (c.tiles == 0)
        {
            Press(0);
            EXPECT_FALSE(game->IsSolved());
            continue;
        }
        for (size_t i = 0; i < c.tiles; ++i)
        {
            const TTagTile& tile = game->Tiles()[i];
            EXPECT_EQ(tile.home, CellPlace(static_cast<int>(i)));
            EXPECT_EQ(tile.isEmpty, i == 15);
            ASSERT_EQ(tile.PictureCount(), c.pictures);
            for (int k = 0; k < c.pictures; ++k)
            {
                const CSprite& p = *tile.pictures[static_cast<size_t>(k)];
                EXPECT_EQ(p.GetRegionWidth(), 100.0f);
                EXPECT_EQ(p.regionY, 100.0f * static_cast<float>(i / 4));
            }
            // The first picture's cell of the home picture, the second's of the next one found.
            EXPECT_EQ(tile.pictures[0]->regionX, 100.0f * static_cast<float>(i % 4));
            if (c.pictures == 3)
                EXPECT_EQ(tile.pictures[2]->regionX, 800.0f + 100.0f * static_cast<float>(i % 4));
        }
    }
}

TEST_F(SlidingPictureTest, AThousandSeededStartsAreSolvableByParityAndNoneIsSolved)
{
    auto game = Started(Board());
    ASSERT_EQ(game->Tiles().size(), 16u);
    int moved = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed)
    {
        driver().Engine().Random_SetSeed(seed * 2654435761u);
        game->Reset();
        const std::vector<int> order = Order(*game);
        ASSERT_EQ(std::count(order.begin(), order.end(), -1), 0) << "seed " << seed;
        ASSERT_EQ(std::count(order.begin(), order.end(), -2), 0) << "seed " << seed;
        ASSERT_TRUE(SolvableByParity(order, 4, 4, 15)) << "seed " << seed;
        ASSERT_FALSE(game->AllTilesHome()) << "seed " << seed;
        for (int cell = 0; cell < 16; ++cell)
            moved += order[static_cast<size_t>(cell)] != cell;
        // Each tile shows the picture of its place.
        for (const TTagTile& tile : game->Tiles())
            ASSERT_EQ(tile.pictureIndex, tile.position == tile.home ? 0 : 1);
    }
    // A real scramble, not a slide or two: most tiles away on average.
    EXPECT_GT(moved, 1000 * 10);
}

TEST_F(SlidingPictureTest, AStartInPointsIsKeptAsGivenAlsoByReset)
{
    // Fewer points than tiles: only the first are placed; two tiles on one place stay so.
    auto game = Started(Board(kAllImages, 4, 4, StartPoints({5, 5, 0})));
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass ? "after a Reset" : "as loaded");
        EXPECT_EQ(game->Tiles()[0].position, CellPlace(5));
        EXPECT_EQ(game->Tiles()[1].position, CellPlace(5));
        EXPECT_EQ(game->Tiles()[2].position, CellPlace(0));
        for (int i = 3; i < 16; ++i)
            EXPECT_EQ(game->Tiles()[static_cast<size_t>(i)].position, CellPlace(i));
        game->Reset();
    }
}

TEST_F(SlidingPictureTest, APressBesideTheGapSlidesAndTheSlideHomeSolvesIt)
{
    // Tile 14 on the last cell, the empty tile on cell 14.
    auto game = Started(Board(kAllImages, 4, 4, StartPoints(OneSlideAway())));
    const std::vector<int> start = Order(*game);
    // Not beside the gap (diagonal, two cells away), the gap itself: nothing.
    for (int cell : {9, 12, 14})
    {
        Press(cell);
        EXPECT_EQ(game->MovePhase(), CGameNewTag::kWaiting) << "cell " << cell;
        EXPECT_EQ(Order(*game), start) << "cell " << cell;
    }
    // Tile 10 above the gap slides down and back: the board as it was, not solved.
    Press(10);
    EXPECT_EQ(game->MovePhase(), CGameNewTag::kSliding);
    // A press during the slide counts for nothing.
    Press(13);
    ASSERT_TRUE(Rest(*game));
    std::vector<int> slid = start;
    std::swap(slid[10], slid[14]);
    EXPECT_EQ(Order(*game), slid);
    Press(14);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(Order(*game), start);
    EXPECT_FALSE(game->IsSolved());
    // Tile 14 from the last cell into the gap: home.
    Press(15);
    ASSERT_TRUE(Rest(*game));
    EXPECT_TRUE(game->AllTilesHome());
    EXPECT_TRUE(game->IsSolved());
    for (const TTagTile& tile : game->Tiles())
        EXPECT_EQ(tile.pictureIndex, 0);
}

TEST_F(SlidingPictureTest, WithinTheFirst300MsAPressDoesNothing)
{
    auto game = Started(Board(kAllImages, 4, 4, StartPoints(OneSlideAway())), false);
    Press(15);
    EXPECT_EQ(game->MovePhase(), CGameNewTag::kWaiting);
    driver().Frame(0.3f);
    Press(15);
    EXPECT_EQ(game->MovePhase(), CGameNewTag::kSliding);
}

TEST_F(SlidingPictureTest, ASaveDuringASlideRestoresEveryTileOnACellWithItsPicture)
{
    auto game = Started(Board(kAllImages, 4, 4, StartPoints(OneSlideAway())));
    Press(10);
    ASSERT_EQ(game->MovePhase(), CGameNewTag::kSliding);
    const std::string saved = SavedText(*game);
    const std::vector<int> slid = Order(*game);
    EXPECT_EQ(game->MovePhase(), CGameNewTag::kWaiting);
    ASSERT_EQ(std::count(slid.begin(), slid.end(), -2), 0);
    EXPECT_EQ(slid[10], 15);
    EXPECT_EQ(slid[14], 10);

    auto copy = Started(Board());
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(Order(*copy), slid);
    for (const TTagTile& tile : copy->Tiles())
        EXPECT_EQ(tile.pictureIndex, tile.position == tile.home ? 0 : 1);
    EXPECT_EQ(SavedText(*copy), saved);

    // The restored game plays on (the driver updates the game entered last); a save of the board
    // home restores solved.
    Press(14);
    ASSERT_TRUE(Rest(*copy));
    Press(15);
    ASSERT_TRUE(Rest(*copy));
    ASSERT_TRUE(copy->AllTilesHome());
    auto home = Started(Board());
    ASSERT_TRUE(home->Deserialize(SavedText(*copy).c_str()));
    EXPECT_TRUE(home->IsSolved());
}

TEST_F(SlidingPictureTest, ASavedListThatDoesNotPutEachTileOnACellOfItsOwnIsRefused)
{
    const auto list = [](const std::vector<engVector>& points) {
        std::string out = "<Serialize><eng_vec_array size=\"" + std::to_string(points.size()) + "\">";
        for (const engVector& p : points)
            out += "<eng_vector x=\"" + std::to_string(p.x) + "\" y=\"" + std::to_string(p.y) + "\"/>";
        return out + "</eng_vec_array></Serialize>";
    };
    std::vector<engVector> home;
    for (int i = 0; i < 16; ++i)
        home.push_back(CellPlace(i));
    std::vector<engVector> twice = home;
    twice[3] = twice[4];
    std::vector<engVector> off = home;
    off[2].x += 30.0f;
    std::vector<engVector> short_ = home;
    short_.pop_back();
    struct TCase
    {
        const char* label;
        std::string text;
    };
    const TCase cases[] = {
        {"a cell saved twice", list(twice)},
        {"a place on no cell", list(off)},
        {"one place too few", list(short_)},
        {"a place that is no number",
         list(home).replace(list(home).find("x=\"") + 3, 3, "nan")},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto game = Started(Board());
        const std::string loaded = SavedText(*game);
        NewLog();
        EXPECT_FALSE(game->Deserialize(c.text.c_str()));
        EXPECT_EQ(SavedText(*game), loaded);
        EXPECT_NE(NewLog().find("CGameNewTag game_n=9"), std::string::npos);
    }
    auto game = Started(Board());
    EXPECT_TRUE(game->Deserialize(list(home).c_str()));
    EXPECT_TRUE(game->AllTilesHome());
}

TEST_F(SlidingPictureTest, ALaterLoadCutsThePicturesAgainFromItsImagesAndTheTilesStay)
{
    // The pictures of a load live with its resources: a later load's tiles show its own.
    auto game = Started(Board());
    std::vector<engVector> places;
    for (const TTagTile& tile : game->Tiles())
        places.push_back(tile.position);
    game->moved = true;
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    ASSERT_EQ(game->Tiles().size(), 16u);
    for (size_t i = 0; i < 16; ++i)
    {
        const TTagTile& tile = game->Tiles()[i];
        EXPECT_EQ(tile.position, places[i]);
        EXPECT_EQ(tile.pictures[0]->regionY, 500.0f + 100.0f * static_cast<float>(i / 4));
        EXPECT_EQ(tile.pictureIndex, tile.position == tile.home ? 0 : 1);
    }
}

} // namespace sliding_picture_test

// The picture of swapped tiles (type 55), grids cut from pictures of 300 x 300 with the corner
// at (120, 60) on the screen:
// - the cut needs all three pictures and a grid with cells, else it is logged and leaves none;
// - the deal leaves no tile home on any seed; a grid of one cell is left as it is;
// - two presses trade the two tiles (their pictures with them) after a glide; the first pressed
//   again is dropped; presses during the glide or within 300 ms of the load do nothing; the swap
//   that brings the last tiles home solves it; a Reset or a load during the glide puts every tile
//   back on its cell;
// - the save lists each cell's home; restored, every cell shows its tile's pictures; a list with
//   a repeated or missing cell, or one past the grid, is refused and logged.
#include "../framework/MiniGameFixture.h"

#include "engine/CSprite.h"
#include "games/mini/board/CGamePuzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace swapped_picture_test {

using framework_fixture::SavedText;

namespace
{
class PicturedPuzzle : public CGamePuzzle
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
    CSprite home{nullptr, 0.0f, 0.0f, 300.0f, 300.0f};
    // The home picture of a later load, elsewhere in its texture.
    CSprite homeMoved{nullptr, 0.0f, 500.0f, 300.0f, 300.0f};
    bool moved = false;
    CSprite away{nullptr, 300.0f, 0.0f, 300.0f, 300.0f};
    CSprite over{nullptr, 600.0f, 0.0f, 300.0f, 300.0f};
};

const std::string kAllImages =
    "<inactive_image>home</inactive_image><active_image>away</active_image><over_image>over</over_image>";

std::string Board(int columns = 3, int rows = 3, const std::string& images = kAllImages)
{
    return "<TWordsDesc><Puzzle><field_data><width>" + std::to_string(columns) + "</width><height>" + std::to_string(rows) +
           "</height><position x=\"100\" y=\"50\"/></field_data>" + images +
           "<back_position x=\"20\" y=\"10\"/></Puzzle><user_sound2>snd_done</user_sound2>"
           "<Sprites_Desc_States></Sprites_Desc_States></TWordsDesc>";
}

std::string Saved(const std::vector<int>& homes)
{
    std::string out = "<Serialize><int_array size=\"" + std::to_string(homes.size()) + "\">";
    for (int h : homes)
        out += "<param>" + std::to_string(h) + "</param>";
    return out + "</int_array></Serialize>";
}

std::vector<int> Homes(const CGamePuzzle& game)
{
    std::vector<int> homes;
    for (const TPuzzleTile& tile : game.Tiles())
        homes.push_back(tile.homeCell);
    return homes;
}

// Each cell shows its tile's own picture: the home picture's region of the tile's home cell.
void ExpectPicturesOfTheirTiles(const CGamePuzzle& game, int columns, float cell)
{
    for (const TPuzzleTile& tile : game.Tiles())
    {
        ASSERT_EQ(tile.PictureCount(), 3);
        EXPECT_EQ(tile.pictures[0]->regionX, cell * static_cast<float>(tile.homeCell % columns)) << "cell " << tile.cell;
        EXPECT_EQ(tile.pictures[0]->regionY, cell * static_cast<float>(tile.homeCell / columns)) << "cell " << tile.cell;
        EXPECT_EQ(tile.pictures[2]->regionX, 600.0f + cell * static_cast<float>(tile.homeCell % columns));
        EXPECT_EQ(tile.pictureIndex, tile.cell == tile.homeCell ? 0 : 1) << "cell " << tile.cell;
    }
}

class SwappedPictureTest : public mini_game_fixture::MiniGameTest
{
protected:
    SwappedPictureTest() : MiniGameTest(9, 55) {}

    // Loaded with the pointer off the grid.
    std::unique_ptr<PicturedPuzzle> Started(const std::string& xml, bool ready = true)
    {
        driver().MoveMouse(5, 5);
        return Enter(std::make_unique<PicturedPuzzle>(), "puzzle.xml", xml, {.pastDelay = ready});
    }
    // A press on cell k of the 3 x 3 grid of cells of 100.
    void Press(int k) { Click(120.0f + 100.0f * static_cast<float>(k % 3) + 50.0f, 60.0f + 100.0f * static_cast<float>(k / 3) + 50.0f); }
    bool Rest(CGamePuzzle& game)
    {
        return RunWhile([&] { return game.SwapPhase() == CGamePuzzle::kSwapping; });
    }
};
} // namespace

TEST_F(SwappedPictureTest, AMissingPictureOrAGridWithoutCellsIsLoggedAndLeavesNoTiles)
{
    struct TCase
    {
        const char* label;
        std::string xml;
        const char* logged;
    };
    const TCase cases[] = {
        {"no active picture", Board(3, 3, "<inactive_image>home</inactive_image><over_image>over</over_image>"),
         "\"active_image\""},
        {"an over picture not found", Board(3, 3, "<inactive_image>home</inactive_image><active_image>away</active_image>"
                                                  "<over_image>gone</over_image>"),
         "\"over_image\" gone"},
        {"no inactive picture", Board(3, 3, "<active_image>away</active_image>"), "\"inactive_image\""},
        {"a width of 0", Board(0, 3), "\"width\" 0"},
        {"a height below 0", Board(3, -1), "\"height\" -1"},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.label);
        NewLog();
        auto game = Started(c.xml);
        EXPECT_TRUE(game->Tiles().empty());
        EXPECT_NE(NewLog().find(c.logged), std::string::npos);
        Press(0);
        Press(1);
        EXPECT_FALSE(game->IsSolved());
        game->Reset();
    }
}

TEST_F(SwappedPictureTest, TheDealLeavesNoTileHomeAndAGridOfOneCellAsItIs)
{
    auto game = Started(Board());
    ASSERT_EQ(game->Tiles().size(), 9u);
    for (uint32_t seed = 1; seed <= 500; ++seed)
    {
        driver().Engine().Random_SetSeed(seed * 2654435761u);
        game->Reset();
        std::vector<int> homes = Homes(*game);
        for (int cell = 0; cell < 9; ++cell)
            ASSERT_NE(homes[static_cast<size_t>(cell)], cell) << "seed " << seed;
        std::sort(homes.begin(), homes.end());
        for (int cell = 0; cell < 9; ++cell)
            ASSERT_EQ(homes[static_cast<size_t>(cell)], cell) << "seed " << seed;
        ExpectPicturesOfTheirTiles(*game, 3, 100.0f);
    }
    auto one = Started(Board(1, 1));
    ASSERT_EQ(one->Tiles().size(), 1u);
    EXPECT_EQ(one->Tiles()[0].homeCell, 0);
    one->Reset();
    auto two = Started(Board(2, 1));
    EXPECT_EQ(Homes(*two), (std::vector<int>{1, 0}));
}

TEST_F(SwappedPictureTest, TwoPressesTradeTheTilesAndTheLastSwapHomeSolvesIt)
{
    auto game = Started(Board());
    // Solved but for cells 0 and 4, traded.
    ASSERT_TRUE(game->Deserialize(Saved({4, 1, 2, 3, 0, 5, 6, 7, 8}).c_str()));
    EXPECT_FALSE(game->IsSolved());
    // The first pressed again is dropped.
    Press(2);
    EXPECT_EQ(game->FirstSelected(), 2);
    Press(2);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(game->FirstSelected(), -1);
    EXPECT_EQ(Homes(*game), (std::vector<int>{4, 1, 2, 3, 0, 5, 6, 7, 8}));
    // Cells 0 and 1 traded; a press during the glide counts for nothing.
    Press(0);
    Press(1);
    ASSERT_EQ(game->SwapPhase(), CGamePuzzle::kSwapping);
    Press(5);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(Homes(*game), (std::vector<int>{1, 4, 2, 3, 0, 5, 6, 7, 8}));
    EXPECT_EQ(game->FirstSelected(), -1);
    ExpectPicturesOfTheirTiles(*game, 3, 100.0f);
    EXPECT_EQ(game->Tiles()[1].position, engVector(220.0f, 60.0f)) << "the cells keep their places";
    // Back, then the last two home.
    Press(1);
    Press(0);
    ASSERT_TRUE(Rest(*game));
    EXPECT_FALSE(game->IsSolved());
    Press(4);
    Press(0);
    ASSERT_TRUE(Rest(*game));
    EXPECT_TRUE(game->AllHome());
    EXPECT_TRUE(game->IsSolved());
}

// A swap cut short by a Reset or a load leaves no tile between cells: a press on a cell's middle
// then takes that cell.
TEST_F(SwappedPictureTest, AResetOrALoadDuringTheGlidePutsEveryTileBackOnItsCell)
{
    const auto expectOnCells = [](const CGamePuzzle& game) {
        for (const TPuzzleTile& tile : game.Tiles())
        {
            const engVector corner(120.0f + 100.0f * static_cast<float>(tile.cell % 3), 60.0f + 100.0f * static_cast<float>(tile.cell / 3));
            EXPECT_EQ(tile.position, corner) << "cell " << tile.cell;
            EXPECT_EQ(tile.target, corner) << "cell " << tile.cell;
        }
    };
    for (const bool reset : {true, false})
    {
        SCOPED_TRACE(reset ? "a Reset" : "a load");
        auto game = Started(Board());
        ASSERT_TRUE(game->Deserialize(Saved({4, 1, 2, 3, 0, 5, 6, 7, 8}).c_str()));
        Press(0);
        Press(8);
        driver().Frame(1.0f / 60.0f);
        driver().Frame(1.0f / 60.0f);
        ASSERT_EQ(game->SwapPhase(), CGamePuzzle::kSwapping);
        ASSERT_NE(game->Tiles()[0].position, engVector(120.0f, 60.0f)) << "the glide has begun";
        if (reset)
        {
            game->Reset();
            driver().Frame(0.3f);
        }
        else
            ASSERT_TRUE(game->Deserialize(Saved({4, 1, 2, 3, 0, 5, 6, 7, 8}).c_str()));
        EXPECT_EQ(game->SwapPhase(), CGamePuzzle::kWaiting);
        expectOnCells(*game);
        // Cells 0 and 8 traded, and each stays on its own place.
        const std::vector<int> before = Homes(*game);
        Press(0);
        Press(8);
        ASSERT_TRUE(Rest(*game));
        std::vector<int> after = before;
        std::swap(after[0], after[8]);
        EXPECT_EQ(Homes(*game), after);
        expectOnCells(*game);
        ExpectPicturesOfTheirTiles(*game, 3, 100.0f);
    }
}

TEST_F(SwappedPictureTest, WithinTheFirst300MsAPressDoesNothing)
{
    auto game = Started(Board(), false);
    Press(0);
    EXPECT_EQ(game->FirstSelected(), -1);
    driver().Frame(0.3f);
    Press(0);
    EXPECT_EQ(game->FirstSelected(), 0);
}

TEST_F(SwappedPictureTest, ASaveRestoresEachCellsTileAndAListThatIsNoOrderOfTheCellsIsRefused)
{
    auto game = Started(Board());
    Press(0);
    Press(8);
    ASSERT_EQ(game->SwapPhase(), CGamePuzzle::kSwapping);
    const std::string saved = SavedText(*game);
    EXPECT_EQ(game->SwapPhase(), CGamePuzzle::kWaiting) << "the save ends the swap";
    const std::vector<int> homes = Homes(*game);
    auto copy = Started(Board());
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(Homes(*copy), homes);
    ExpectPicturesOfTheirTiles(*copy, 3, 100.0f);
    EXPECT_EQ(SavedText(*copy), saved);

    struct TCase
    {
        const char* label;
        std::vector<int> homes;
    };
    const TCase refused[] = {
        {"a cell saved twice", {0, 0, 2, 3, 4, 5, 6, 7, 8}},
        {"a cell missing", {0, 1, 2, 3, 4, 5, 6, 7}},
        {"one past the grid", {9, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"below the grid", {-1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"a cell too many", {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}},
    };
    for (const TCase& c : refused)
    {
        SCOPED_TRACE(c.label);
        auto other = Started(Board());
        const std::string loaded = SavedText(*other);
        NewLog();
        EXPECT_FALSE(other->Deserialize(Saved(c.homes).c_str()));
        EXPECT_EQ(SavedText(*other), loaded);
        ExpectPicturesOfTheirTiles(*other, 3, 100.0f);
        EXPECT_NE(NewLog().find("CGamePuzzle game_n=9"), std::string::npos);
    }
    // An empty list changes nothing; a home layout restores solved.
    auto other = Started(Board());
    const std::string loaded = SavedText(*other);
    EXPECT_TRUE(other->Deserialize(Saved({}).c_str()));
    EXPECT_EQ(SavedText(*other), loaded);
    EXPECT_TRUE(other->Deserialize(Saved({0, 1, 2, 3, 4, 5, 6, 7, 8}).c_str()));
    EXPECT_TRUE(other->IsSolved());
}

TEST_F(SwappedPictureTest, ALaterLoadCutsThePicturesAgainFromItsImagesAndTheTilesStay)
{
    // The pictures of a load live with its resources: a later load's cells show its own.
    auto game = Started(Board());
    const std::vector<int> homes = Homes(*game);
    game->moved = true;
    ASSERT_TRUE(game->LoadDescription(desc.path.c_str()));
    EXPECT_EQ(Homes(*game), homes);
    for (const TPuzzleTile& tile : game->Tiles())
        EXPECT_EQ(tile.pictures[0]->regionY, 500.0f + 100.0f * static_cast<float>(tile.homeCell / 3)) << "cell " << tile.cell;
}

} // namespace swapped_picture_test

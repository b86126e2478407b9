// The sliding tiles around an empty cell, a field at (100, 100): cells of 64 from (40, 40) of
// the field, tiles painted as squares of 64 about their place, the gap (mutex 1000) in the
// middle cell unless a case says otherwise:
// - a click (its release) moves a tile beside the gap, in its row or column one segment away,
//   or the gap itself; the others only sound and show their clicked look;
// - the glide ends with the placement test: won on the update after, with "sound_win";
// - a save in mid-glide ends it; restored to the same bytes; a restored home layout is won;
// - bad input: no gap, a speed of 0, a parent naming nothing; Reset in mid-glide.
#include "../collect/CollectFixture.h"

#include "games/mini/board/CTag2.h"

#include <string>
#include <vector>

namespace tiles_tag2_test {

using namespace collect_fixture;
using framework_fixture::SavedText;

namespace
{
using Tag2 = Painted<CTag2>;

constexpr float kCell = 64.0f;

float At(int cell)
{
    return 40.0f + kCell * static_cast<float>(cell);
}

struct TTile
{
    int id;
    int column;
    int row;
    int needColumn = -1;
    int needRow = -1;
    std::string extra = "";
};

// Ids 1 to 9 on the cells row by row, the gap (id 5) in the middle; each wants its own cell.
std::vector<TTile> Grid()
{
    std::vector<TTile> tiles;
    for (int i = 0; i < 9; ++i)
        tiles.push_back({i + 1, i % 3, i / 3, i % 3, i / 3});
    return tiles;
}

std::string Board(const std::vector<TTile>& tiles, const std::string& head = "", int gapId = 5)
{
    std::vector<std::string> elements;
    for (const TTile& t : tiles)
    {
        std::string members = "<press_sound>snd_press</press_sound>" +
                              (t.extra.find("<speed>") == std::string::npos ? std::string("<speed>2</speed>") : "") + t.extra;
        if (t.needColumn >= 0)
            members += Point("need_position", At(t.needColumn), At(t.needRow));
        elements.push_back(Element(t.id, t.id == gapId ? 1000 : 1, "square", At(t.column), At(t.row), members));
    }
    return Description(elements, "<width_segment>64</width_segment><height_segment>64</height_segment>"
                                 "<sound_win>snd_win</sound_win>" + head);
}

class TilesTag2Test : public CollectTest
{
protected:
    void ClickCell(int column, int row) { ClickAndLeave(100.0f + At(column), 100.0f + At(row)); }
    bool Rest(CTag2& game)
    {
        return RunWhile([&] { return game.Phase() == CTag2::kGliding; });
    }
    // The id standing on each cell row by row, 0 for none.
    static std::vector<int> Cells(Tag2& game)
    {
        std::vector<int> cells(9, 0);
        for (const TSpriteStates& e : game.Elements())
            for (int i = 0; i < 9; ++i)
                if (std::fabs(e.position.x - At(i % 3)) < 0.01f && std::fabs(e.position.y - At(i / 3)) < 0.01f)
                    cells[static_cast<size_t>(i)] = e.id;
        return cells;
    }
};

} // namespace

TEST_F(TilesTag2Test, AClickMovesATileBesideTheGapOrTheGapItselfAndNoOther)
{
    struct Case
    {
        const char* what;
        int column;
        int row;
        bool moves;
    };
    const Case cases[] = {
        {"left of the gap", 0, 1, true}, {"right", 2, 1, true},     {"above", 1, 0, true},
        {"below", 1, 2, true},           {"a corner", 0, 0, false}, {"the gap itself", 1, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Tag2>(Board(Grid()));
        const int id = c.row * 3 + c.column + 1;
        ClickCell(c.column, c.row);
        EXPECT_EQ(game->E(id).currentState >= 3, true) << "clicked look";
        ASSERT_TRUE(Rest(*game));
        std::vector<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (c.moves)
            std::swap(expected[4], expected[static_cast<size_t>(id - 1)]);
        EXPECT_EQ(Cells(*game), expected);
        // The grid starts home: only the gap onto itself ends a glide there and wins.
        driver().Frames(2);
        EXPECT_EQ(game->IsWon(), id == 5);
    }
}

TEST_F(TilesTag2Test, TheLastMoveWinsOnTheNextUpdateAndAPressHoldsNothingUntilItsRelease)
{
    std::vector<TTile> tiles = Grid();
    // Tile 4 stands in the middle, the gap on its left: one move home.
    tiles[3].column = 1;
    tiles[4].column = 0;
    auto game = Started<Tag2>(Board(tiles));
    driver().MoveMouse(static_cast<int>(100 + At(1)), static_cast<int>(100 + At(1)));
    driver().Frame();
    driver().ButtonDown();
    driver().Frames(3);
    EXPECT_EQ(game->Phase(), CTag2::kIdle) << "the press alone moves nothing";
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Phase(), CTag2::kGliding);
    ASSERT_TRUE(Rest(*game));
    EXPECT_EQ(game->Phase(), CTag2::kWon);
    EXPECT_FALSE(game->IsWon()) << "the solved flag follows on the next update";
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TilesTag2Test, ASaveInMidGlideEndsItAndARestoredHomeLayoutIsWon)
{
    std::vector<TTile> tiles = Grid();
    tiles[3].column = 1;
    tiles[4].column = 0;
    auto game = Started<Tag2>(Board(tiles));
    ClickCell(1, 1);
    ASSERT_EQ(game->Phase(), CTag2::kGliding);
    const std::string saved = SavedText(*game);
    EXPECT_NE(game->Phase(), CTag2::kGliding) << "the save ended the glide";
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(saved.find("<eng_vec_array size=\"9\">"), std::string::npos) << saved;

    auto copy = Started<Tag2>(Board(tiles));
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(Cells(*copy), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SavedText(*copy), saved);
    driver().Frame();
    EXPECT_TRUE(copy->IsWon()) << "the layout the last glide left is the won one";

    // A shorter list moves the first elements only; a foreign text changes nothing.
    auto other = Started<Tag2>(Board(tiles));
    ASSERT_TRUE(other->Deserialize("<Serialize><eng_vec_array size=\"1\"><eng_vector x=\"7\" y=\"8\"/></eng_vec_array></Serialize>"));
    EXPECT_FLOAT_EQ(other->E(1).position.x, 7.0f);
    EXPECT_FLOAT_EQ(other->E(2).position.x, At(1));
    EXPECT_FALSE(other->Deserialize("<Other/>"));
    EXPECT_FALSE(other->Deserialize(nullptr));
}

TEST_F(TilesTag2Test, ResetInMidGlidePutsTheLoadBack)
{
    auto game = Started<Tag2>(Board(Grid()));
    const std::string loaded = SavedText(*game);
    ClickCell(0, 1);
    ASSERT_EQ(game->Phase(), CTag2::kGliding);
    game->Reset();
    EXPECT_EQ(game->Phase(), CTag2::kIdle);
    driver().Frames(30);
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "no glide goes on";
    EXPECT_EQ(SavedText(*game), loaded);
}

TEST_F(TilesTag2Test, BadInputIsLoggedAndTheGamePlaysAsLoaded)
{
    {
        NewLog();
        auto game = Started<Tag2>(Board(Grid(), "", 0));
        EXPECT_NE(NewLog().find("CTag2 game_n=9: "), std::string::npos);
        ClickCell(0, 1);
        EXPECT_EQ(game->Phase(), CTag2::kIdle) << "without a gap nothing moves";
        EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
    {
        std::vector<TTile> tiles = Grid();
        tiles[3].extra = "<speed>0</speed>";
        tiles[0].extra = "<parent>77</parent>";
        auto game = Started<Tag2>(Board(tiles));
        const std::string log = NewLog();
        EXPECT_NE(log.find("speed of element 4"), std::string::npos) << log;
        EXPECT_NE(log.find("element 1"), std::string::npos) << log;
        ClickCell(0, 1);
        ASSERT_TRUE(Rest(*game));
        EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 5, 4, 6, 7, 8, 9}));
    }
}

} // namespace tiles_tag2_test

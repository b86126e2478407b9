// The row and column shift, a field at (100, 100): a grid of 3 x 3 cells of 50 at (40, 40) of
// the field, tiles (mutex 10) of 40 x 40 drawn about their place, ids 1 to 9 row by row unless a
// case says otherwise; arrows 300 / 301 (column up / down) and 310 / 311 (row left / right).
// - each arrow turns its line one cell round, against the cells a plain model gives; the tile
//   pushed out is put one cell beyond the other end at the press and glides in;
// - a tile off the grid never moves, a line with a cell missing shifts nothing, a line outside
//   0 to 8 and the kinds between the arrows' are refused;
// - a solved start is won once the start delay has passed, not before;
// - a save in mid-glide ends the glide first: the tiles on their cells, restored to the same
//   bytes; Reset puts the start back.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapSprites_2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace swapc_row_shift_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapSprites_2>;

constexpr float kOrigin = 40.0f;
constexpr float kCell = 50.0f;

float At(int cell)
{
    return kOrigin + kCell * static_cast<float>(cell);
}

// A tile, its place and its goal.
struct TTileAt
{
    int id;
    float x;
    float y;
    float nx = 0.0f;
    float ny = 0.0f;
};

// Tiles 1 to 9 on the grid row by row, each wanting its own cell (solved) or the next one.
std::vector<TTileAt> FullGrid(bool solved = false)
{
    std::vector<TTileAt> tiles;
    for (int i = 0; i < 9; ++i)
    {
        const int goal = solved ? i : (i + 1) % 9;
        tiles.push_back({i + 1, At(i % 3), At(i / 3), At(goal % 3), At(goal / 3)});
    }
    return tiles;
}

struct TArrowAt
{
    int id;
    int kind;
    int line;
};

// The arrows stand in a row below the grid, 50 apart from x 20.
std::string Description(const std::vector<TTileAt>& tiles, const std::vector<TArrowAt>& arrows,
                        const std::string& head = XmlPoint("gun_delta_pos", 50, 50))
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + XmlPoint("gun_delta_pos_kernel", kOrigin, kOrigin) +
                      XmlPoint("dynamic_border_local_position", 3, 3) + "<step>1</step>\n<Sprites_Desc_States>\n";
    for (const TTileAt& t : tiles)
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States>" + XmlTag("id", std::to_string(t.id)) +
               "<mutex>10</mutex><brush>1</brush><sequence>2</sequence>" + XmlPoint("position", t.x, t.y) +
               XmlPoint("need_position", t.nx, t.ny) + "</Sprite>\n";
    float x = 20.0f;
    for (const TArrowAt& a : arrows)
    {
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(a.id)) + XmlTag("mutex", std::to_string(a.kind)) +
               XmlTag("paint", std::to_string(a.line)) + XmlPoint("position", x, 250) + "</Sprite>\n";
        x += 50.0f;
    }
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

const std::vector<TArrowAt> kArrows = {{101, 300, 1}, {102, 301, 2}, {103, 310, 0}, {104, 311, 2}};

class SwapcRowShiftTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(40), "shift.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // A press on the arrow of that id, the glide not waited for.
    void Press(Painted& game, int id)
    {
        const TSpriteStates& arrow = game.E(id);
        driver().MoveMouse(static_cast<int>(arrow.position.x + 100.0f), static_cast<int>(arrow.position.y + 100.0f));
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().MoveMouse(5, 5);
    }
    void PressAndRest(Painted& game, int id)
    {
        Press(game, id);
        driver().Frame();
        ASSERT_TRUE(RunWhile([&] { return game.Phase() == CSwapSprites_2::kGliding; }));
    }
    // The ids on the cells row by row, 0 for an empty cell, -1 for a tile off the grid.
    static std::vector<int> Cells(Painted& game)
    {
        std::vector<int> cells(9, 0);
        for (TSpriteStates& e : game.Elements())
        {
            if (e.mutex != CSwapSprites_2::kTile)
                continue;
            bool on = false;
            for (int i = 0; i < 9; ++i)
                if (e.position == engVector(At(i % 3), At(i / 3)))
                {
                    cells[static_cast<size_t>(i)] = e.id;
                    on = true;
                }
            if (!on)
                cells.push_back(-1);
        }
        return cells;
    }
};
} // namespace

TEST_F(SwapcRowShiftTest, EachArrowTurnsItsLineOneCellRoundAndThePushedTileSlidesInFromBeyond)
{
    struct Case
    {
        int arrow;
        std::vector<int> cells;
        // Where the wrapping tile is put at the press.
        int wrapping;
        float x;
        float y;
    };
    const Case cases[] = {
        {103, {2, 3, 1, 4, 5, 6, 7, 8, 9}, 1, At(3), At(0)},  // row 0 left: 1 one cell right of 3
        {104, {1, 2, 3, 4, 5, 6, 9, 7, 8}, 9, At(-1), At(2)}, // row 2 right: 9 one cell left of 7
        {101, {1, 5, 3, 4, 8, 6, 7, 2, 9}, 2, At(1), At(3)},  // column 1 up: 2 one cell below 8
        {102, {1, 2, 9, 4, 5, 3, 7, 8, 6}, 9, At(2), At(-1)}, // column 2 down: 9 one cell above 3
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arrow);
        auto game = Start(Description(FullGrid(), kArrows));
        Press(*game, c.arrow);
        driver().Frame(0.0f);
        ASSERT_EQ(game->Phase(), CSwapSprites_2::kGliding);
        EXPECT_EQ(game->E(c.wrapping).position, engVector(c.x, c.y)) << "put beyond the line's other end";
        EXPECT_EQ(game->E(c.arrow).currentState, 3) << "the pressed look";
        ASSERT_TRUE(RunWhile([&] { return game->Phase() == CSwapSprites_2::kGliding; }));
        EXPECT_EQ(Cells(*game), c.cells);
    }
}

TEST_F(SwapcRowShiftTest, ShiftsRunRoundAPlainModelOfTheGrid)
{
    // Every arrow pressed in turn, twice round: the model turns the same lines.
    auto game = Start(Description(FullGrid(), kArrows));
    std::vector<int> model = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto turn = [&](const TArrowAt& a) {
        const bool column = a.kind < 310;
        const auto cell = [&](int i) -> int& { return model[static_cast<size_t>(column ? i * 3 + a.line : a.line * 3 + i)]; };
        if (a.kind == 300 || a.kind == 310)
        {
            const int first = cell(0);
            cell(0) = cell(1);
            cell(1) = cell(2);
            cell(2) = first;
        }
        else
        {
            const int last = cell(2);
            cell(2) = cell(1);
            cell(1) = cell(0);
            cell(0) = last;
        }
    };
    for (int round = 0; round < 2; ++round)
        for (const TArrowAt& a : kArrows)
        {
            PressAndRest(*game, a.id);
            turn(a);
            ASSERT_EQ(Cells(*game), model) << "after arrow " << a.id;
        }
}

TEST_F(SwapcRowShiftTest, TilesOffTheGridGapsAndForeignButtonsMoveNothing)
{
    // Row 0 holds 1 on cell 0 and 3 on cell 2 (cell 1 empty); 5 stands a fraction below row 1;
    // 7 and 8 on row 2.
    const std::vector<TTileAt> tiles = {{1, At(0), At(0)}, {3, At(2), At(0)}, {5, At(1), At(1) + 0.001f},
                                        {7, At(0), At(2)}, {8, At(1), At(2)}};
    const std::vector<TArrowAt> arrows = {{101, 310, 0}, {102, 310, 1}, {103, 311, 2}, {104, 305, 2}, {105, 310, 9},
                                          {106, 300, 1}};
    NewLog();
    auto game = Start(Description(tiles, arrows));
    EXPECT_NE(NewLog().find("CSwapSprites_2 game_n=9: the button id 105 names line 9"), std::string::npos);
    const std::vector<int> start = Cells(*game);
    for (int id : {101, 102, 104, 105})
    {
        SCOPED_TRACE(id);
        PressAndRest(*game, id);
        EXPECT_EQ(Cells(*game), start);
    }
    EXPECT_EQ(game->E(104).currentState, 1) << "a kind between the arrows' is no button";
    EXPECT_EQ(game->E(105).currentState, 1) << "a line past the list is no button";
    // Column 1 holds 5 (a fraction into cell 1) and 8 on cell 2: cell 0 is missing, nothing moves.
    PressAndRest(*game, 106);
    EXPECT_EQ(Cells(*game), start);
    EXPECT_EQ(game->E(5).position, engVector(At(1), At(1) + 0.001f));
    // Row 2 runs without a gap: it turns.
    PressAndRest(*game, 103);
    EXPECT_EQ(game->E(7).position, engVector(At(1), At(2)));
    EXPECT_EQ(game->E(8).position, engVector(At(0), At(2)));
}

TEST_F(SwapcRowShiftTest, TheWinComesWithExactPlacesAndASolvedStartIsWonOnceTheDelayHasPassed)
{
    {
        auto game = Start(Description(FullGrid(true), kArrows), false);
        driver().Frames(3, 0.1f);
        EXPECT_FALSE(game->IsWon()) << "the start delay holds the test";
        driver().Frames(6, 0.1f);
        EXPECT_TRUE(game->IsWon());
        EXPECT_EQ(game->E(5).currentState, 2) << "a tile on its cell shows its look on it";
        const std::vector<int> won = Cells(*game);
        PressAndRest(*game, 103);
        EXPECT_EQ(Cells(*game), won) << "a won grid takes no press";
    }
    // One shift away (row 0 turned right), a goal a fraction off for tile 9: never won.
    std::vector<TTileAt> shifted = FullGrid(true);
    shifted[0].x = At(1);
    shifted[1].x = At(2);
    shifted[2].x = At(0);
    for (const bool exact : {true, false})
    {
        SCOPED_TRACE(exact);
        if (!exact)
            shifted[8].nx = At(2) + 0.0001f;
        auto game = Start(Description(shifted, kArrows));
        driver().Frames(3);
        EXPECT_FALSE(game->IsWon());
        EXPECT_EQ(game->E(1).currentState, 1);
        PressAndRest(*game, 103);
        driver().Frames(2);
        EXPECT_EQ(game->IsWon(), exact);
    }
}

TEST_F(SwapcRowShiftTest, ASaveInMidGlideEndsItAndRestoresTheTilesOnTheirCells)
{
    auto game = Start(Description(FullGrid(), kArrows));
    Press(*game, 103);
    driver().Frames(2);
    ASSERT_EQ(game->Phase(), CSwapSprites_2::kGliding);
    const std::string saved = SavedText(*game);
    EXPECT_EQ(game->Phase(), CSwapSprites_2::kIdle) << "the save ended the glide";
    EXPECT_EQ(Cells(*game), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
    EXPECT_NE(saved.find("<vectors size=\"13\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("strings1"), std::string::npos) << saved;

    auto copy = Enter(std::make_unique<Painted>(40), "shift.xml", Description(FullGrid(), kArrows), {.pastDelay = true});
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(Cells(*copy), (std::vector<int>{2, 3, 1, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(SavedText(*copy), saved);
    // The tile that wrapped takes part in the next shift of its row.
    PressAndRest(*copy, 103);
    EXPECT_EQ(Cells(*copy), (std::vector<int>{3, 1, 2, 4, 5, 6, 7, 8, 9}));

    EXPECT_FALSE(copy->Deserialize("<Serialize><vectors size=\"1\"></Other>"));
    EXPECT_FALSE(copy->Deserialize(nullptr));
}

TEST_F(SwapcRowShiftTest, ResetInMidGlidePutsTheStartBack)
{
    auto game = Start(Description(FullGrid(), kArrows));
    Press(*game, 101);
    driver().Frames(2);
    ASSERT_EQ(game->Phase(), CSwapSprites_2::kGliding);
    game->Reset();
    EXPECT_EQ(game->Phase(), CSwapSprites_2::kIdle);
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    driver().Frames(30);
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << "no glide goes on";
}

TEST_F(SwapcRowShiftTest, AGridWithoutCellsIsLoggedAndShiftsNothing)
{
    NewLog();
    auto game = Start(Description(FullGrid(), kArrows, XmlPoint("gun_delta_pos", 0, 50)));
    EXPECT_NE(NewLog().find("gun_delta_pos x"), std::string::npos);
    PressAndRest(*game, 103);
    EXPECT_EQ(Cells(*game), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

} // namespace swapc_row_shift_test

// The magic rows, a field at (100, 100): a grid of 5 x 5 cells of 40 at (0, 0) of the field,
// tiles (mutex 10) of 30 x 30 drawn about their place, ids 1 to 25 row by row unless a case
// says otherwise, each sliding 40 ("min_height"); lamps 201 to 208 (mutex 200).
// - a press on an inner row's tile turns the row's numbers left from columns 0 and 1, right from
//   2 on, over the number table's whole width; the tiles stay;
// - the eight line sums light their lamps and win against a plain magic-square check;
// - a press on a top or bottom tile slides its column, the last tile pushed out of both tables
//   and left where it went until Reset; hovering lights the row or the column;
// - the first 700 ms take no press; a magic start is won only after a press;
// - the tables are kept row by row ("1| 2| 3") and restored to the same bytes.
#include "../framework/MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapSprites_1.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace swapc_magic_rows_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Painted = framework_fixture::SquareLooks<CSwapSprites_1>;

constexpr float kCell = 40.0f;

using TTable = std::vector<std::vector<int>>;

std::string Rows(const char* tag, const TTable& table)
{
    std::string xml = std::string("<") + tag + " size=\"" + std::to_string(table.size()) + "\">";
    for (const std::vector<int>& row : table)
    {
        std::string text;
        for (size_t x = 0; x < row.size(); ++x)
        {
            if (x)
                text += " | ";
            text += std::to_string(row[x]);
        }
        xml += "<action>" + text + "</action>";
    }
    return xml + "</" + tag + ">\n";
}

// Every cell of a 5 x 5 grid holds a tile, ids 1 to 25 row by row.
TTable FullIds()
{
    TTable ids(5, std::vector<int>(5));
    for (int i = 0; i < 25; ++i)
        ids[static_cast<size_t>(i / 5)][static_cast<size_t>(i % 5)] = i + 1;
    return ids;
}

// Tiles with the ids of the table (each at its cell), the lamps, the tables and the sum.
std::string Description(const TTable& ids, const TTable& numbers, int sum = 15)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("max_count", std::to_string(sum)) + Rows("random_objects", ids) + Rows("strings", numbers) +
                      "<Sprites_Desc_States>\n";
    std::string looks = "<States>";
    for (int i = 0; i < 20; ++i)
        looks += "<action>sq</action>";
    looks += "</States>";
    for (size_t y = 0; y < ids.size(); ++y)
        for (size_t x = 0; x < ids[y].size(); ++x)
            if (ids[y][x] != 0)
                xml += "<Sprite>" + looks + XmlTag("id", std::to_string(ids[y][x])) +
                       "<mutex>10</mutex><sequence>2</sequence><min_height>40</min_height>" +
                       XmlPoint("position", kCell * static_cast<float>(x), kCell * static_cast<float>(y)) + "</Sprite>\n";
    for (int lamp = 201; lamp <= 208; ++lamp)
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(lamp)) + "<mutex>200</mutex>" + XmlPoint("position", 400, 0) + "</Sprite>\n";
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The magic square 2 7 6 / 9 5 1 / 4 3 8 in the middle block, other cells 1.
TTable MagicNumbers()
{
    return {{1, 1, 1, 1, 1}, {1, 2, 7, 6, 1}, {1, 9, 5, 1, 1}, {1, 4, 3, 8, 1}, {1, 1, 1, 1, 1}};
}

class SwapcMagicRowsTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Painted> Start(const std::string& xml, bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Painted>(30), "magic.xml", xml, {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void PressCell(int x, int y)
    {
        ClickAndLeave(100.0f + kCell * static_cast<float>(x), 100.0f + kCell * static_cast<float>(y));
    }
    static std::vector<int> Row(const Painted& game, int y)
    {
        std::vector<int> row;
        for (int x = 0; x < game.Numbers().Width(); ++x)
            row.push_back(game.Numbers().At(x, y));
        return row;
    }
};
} // namespace

TEST_F(SwapcMagicRowsTest, APressOnAnInnerRowTurnsItsNumbersBySideOverTheWholeTable)
{
    // Row 1's last cell holds no tile: its number turns all the same.
    TTable ids = FullIds();
    ids[1][4] = 0;
    const TTable numbers = {{0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}};
    struct Case
    {
        int x;
        std::vector<int> row;
    };
    const Case cases[] = {
        {0, {2, 3, 4, 5, 1}},
        {1, {2, 3, 4, 5, 1}},
        {2, {5, 1, 2, 3, 4}},
        {3, {5, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        auto game = Start(Description(ids, numbers));
        const engVector before = game->E(7).position;
        PressCell(c.x, 1);
        EXPECT_EQ(Row(*game, 1), c.row);
        EXPECT_EQ(game->E(7).position, before) << "the tiles stay";
        EXPECT_EQ(game->E(6 + c.x).brush, c.row[static_cast<size_t>(c.x)]) << "the tile shows its cell's number";
    }
}

TEST_F(SwapcMagicRowsTest, TheEightLineSumsLightTheirLampsAndWinAsAPlainMagicSquareCheck)
{
    // Lamps in summing order and each one's cells.
    const int lines[8][4][2] = {
        {{206, 0}, {1, 1}, {2, 1}, {3, 1}}, {{207, 0}, {1, 2}, {2, 2}, {3, 2}}, {{208, 0}, {1, 3}, {2, 3}, {3, 3}},
        {{202, 0}, {1, 1}, {1, 2}, {1, 3}}, {{203, 0}, {2, 1}, {2, 2}, {2, 3}}, {{204, 0}, {3, 1}, {3, 2}, {3, 3}},
        {{201, 0}, {1, 1}, {2, 2}, {3, 3}}, {{205, 0}, {1, 3}, {2, 2}, {3, 1}},
    };
    std::mt19937 random(11);
    for (int trial = 0; trial < 40; ++trial)
    {
        SCOPED_TRACE(trial);
        TTable numbers = MagicNumbers();
        // Some trials keep the square, some change a cell or two of it.
        for (int changes = static_cast<int>(random() % 3); changes > 0; --changes)
            numbers[1 + random() % 3][1 + random() % 3] = static_cast<int>(random() % 9) + 1;
        auto game = Start(Description(FullIds(), numbers));
        bool magic = true;
        for (const auto& line : lines)
        {
            int sum = 0;
            for (int c = 1; c < 4; ++c)
                sum += numbers[static_cast<size_t>(line[c][1])][static_cast<size_t>(line[c][0])];
            magic = magic && sum == 15;
            game->CheckMagicSquare();
            EXPECT_EQ(game->E(line[0][0]).currentState, sum == 15 ? 2 : 1) << "lamp " << line[0][0];
        }
        EXPECT_EQ(game->CheckMagicSquare(), magic);
    }
    // A cell without a tile counts 0; another sum is the description's.
    TTable ids = FullIds();
    ids[1][1] = 0;
    TTable numbers = MagicNumbers();
    auto game = Start(Description(ids, numbers));
    EXPECT_FALSE(game->CheckMagicSquare());
    EXPECT_EQ(game->E(206).currentState, 1);
    EXPECT_EQ(game->E(207).currentState, 2);
    auto doubled = Start(Description(FullIds(), {{2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}, {2, 2, 2, 2, 2}}, 6));
    EXPECT_TRUE(doubled->CheckMagicSquare());
}

TEST_F(SwapcMagicRowsTest, AColumnSlidePushesItsLastTileOutOfTheTablesUntilReset)
{
    TTable numbers(5, std::vector<int>(5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            numbers[static_cast<size_t>(y)][static_cast<size_t>(x)] = 10 * y + x;
    auto game = Start(Description(FullIds(), numbers));
    // Down from the top of column 2: tile 23 (row 4) leaves the tables and moves down with the rest.
    PressCell(2, 0);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(game->E(3 + 5 * y).position, engVector(80.0f, kCell * static_cast<float>(y + 1))) << "tile " << 3 + 5 * y;
    const std::vector<int> column = {0, 3, 8, 13, 18};
    for (int y = 0; y < 5; ++y)
    {
        EXPECT_EQ(game->Ids().At(2, y), column[static_cast<size_t>(y)]) << y;
        EXPECT_EQ(game->Numbers().At(2, y), y == 0 ? 0 : 10 * (y - 1) + 2) << y;
    }
    int x = -1;
    int y = -1;
    game->FindCellOfId(23, &x, &y);
    EXPECT_EQ(x * 10 + y, 0) << "a tile out of the table counts as cell (0, 0)";
    // Up from the bottom of the same column (tile 18 now): the column comes back up, the last
    // row left empty; 23, out of the tables, stays where it went.
    PressCell(2, 4);
    EXPECT_EQ(game->E(23).position, engVector(80.0f, 200.0f));
    EXPECT_EQ(game->E(3).position, engVector(80.0f, 0.0f));
    EXPECT_EQ(game->Ids().At(2, 4), 0);
    EXPECT_EQ(game->Ids().At(2, 0), 3) << "row 1's tile came up to row 0";
    game->Reset();
    EXPECT_EQ(game->E(23).position, engVector(80.0f, 160.0f));
    EXPECT_EQ(game->Ids().At(2, 4), 23);
    EXPECT_EQ(game->Numbers().At(2, 0), 2);
}

TEST_F(SwapcMagicRowsTest, HoveringLightsTheRowOrTheColumnAndTheDelayAndTheFirstPressGateTheWin)
{
    auto game = Start(Description(FullIds(), MagicNumbers()));
    driver().MoveMouse(100 + 40, 100 + 80);
    driver().Frames(2);
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(game->E(11 + x).currentState, 2) << "row 2, tile " << 11 + x;
    EXPECT_EQ(game->E(6).currentState, 1);
    driver().MoveMouse(100 + 120, 100 + 160);
    driver().Frames(2);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(game->E(4 + 5 * y).currentState, 2) << "column 3, tile " << 4 + 5 * y;
    EXPECT_EQ(game->E(11).currentState, 1);
    driver().Frames(30);
    EXPECT_FALSE(game->IsWon()) << "a magic start is tested after a press only";
    // Row 3 turned left, then right: magic again, won on the next frame.
    PressCell(0, 3);
    EXPECT_FALSE(game->IsWon());
    PressCell(4, 3);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    const TTable won = {{1, 1, 1, 1, 1}, {1, 2, 7, 6, 1}, {1, 9, 5, 1, 1}, {1, 4, 3, 8, 1}, {1, 1, 1, 1, 1}};
    PressCell(0, 1);
    EXPECT_EQ(Row(*game, 1), won[1]) << "a won square takes no press";

    auto early = Start(Description(FullIds(), MagicNumbers()), false);
    PressCell(0, 1);
    EXPECT_EQ(Row(*early, 1), won[1]) << "the first 700 ms take no press";
}

TEST_F(SwapcMagicRowsTest, TheTablesAreKeptRowByRowAndRestoredToTheSameBytes)
{
    const std::string xml = Description(FullIds(), MagicNumbers());
    auto game = Start(xml);
    PressCell(1, 0);
    PressCell(0, 2);
    const std::string saved = SavedText(*game);
    EXPECT_NE(saved.find("<vectors size=\"33\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find(">1| 0| 3| 4| 5<"), std::string::npos) << "the id row 0 after the slide: " << saved;
    EXPECT_NE(saved.find(">2| 5| 1| 1| 1<"), std::string::npos) << "the number row 2 turned left: " << saved;

    auto copy = Enter(std::make_unique<Painted>(30), "magic.xml", xml, {.pastDelay = true});
    ASSERT_TRUE(copy->Deserialize(saved.c_str()));
    EXPECT_EQ(copy->Ids().At(1, 1), 2);
    EXPECT_EQ(copy->E(2).position, engVector(40.0f, 40.0f));
    EXPECT_EQ(copy->E(12).brush, 9) << "numbers assigned from the restored tables";
    EXPECT_EQ(SavedText(*copy), saved);

    // A saved id that no element carries is logged; the game takes the tables as saved.
    NewLog();
    const size_t at = saved.find(">1| 0| 3| 4| 5<");
    ASSERT_NE(at, std::string::npos);
    std::string strange = saved;
    strange.replace(at, 15, ">1| 0| 3| 4| 77<");
    ASSERT_TRUE(copy->Deserialize(strange.c_str()));
    EXPECT_NE(NewLog().find("CSwapSprites_1 game_n=9: the saved strings1 names id 77"), std::string::npos);
    EXPECT_FALSE(copy->Deserialize("<Serialize><strings1 size=\"1\"></Other>"));
}

} // namespace swapc_magic_rows_test

// The connector tiles on a field at (100, 100), cells of 80 x 80 with cell (0, 0) at field
// (100, 100): cell (c, r) stands at design (200 + 80 c, 200 + 80 r). Tiles are painted squares
// of 64 x 64 (hot spot in the middle).
// - the connectors of a layout and whether it is connected, by a table;
// - which two picks swap (neighbours, diagonals too), which drop, a tile picked twice, a Reset
//   during a glide;
// - the save during a glide writes cells and comes back connected; the load's checks.
#include "../collect/CollectFixture.h"

#include "games/mini/turning/CCommunicationLink.h"

namespace communication_link_test {

using namespace collect_fixture;

namespace
{
using Links = Painted<CCommunicationLink>;

// Cell indices, counted from (0, 0), and a connector count; the directions are not given here, the
// game picks them from the neighbours.
struct TTile
{
    int column;
    int row;
    int connectors;
};

// The element's place holds the column and row as they are, not pixels. The game makes field
// places of them: cell (1, 0) is later saved as x = 100 + 1 * 80 = 180.
std::string Tile(int id, const TTile& t)
{
    return Element(id, CCommunicationLink::kTileMutex, "square", static_cast<float>(t.column), static_cast<float>(t.row),
                   Tag("sequence", t.connectors));
}

// Tiles 1, 2, ... in the order given.
std::vector<std::string> Layout(const std::vector<TTile>& tiles)
{
    // Ids count from 1 but the game's own indices from 0, so E(1), ConnectorsOf(0) and a 0 in
    // Chosen() all mean the first tile.
    std::vector<std::string> elements;
    for (size_t i = 0; i < tiles.size(); ++i)
        elements.push_back(Tile(static_cast<int>(i) + 1, tiles[i]));
    return elements;
}

// The step is text that goes into the description unchanged. The default lets a glide finish
// within a test; "0.01" keeps it running long enough to interrupt.
std::string Head(const char* step = "2")
{
    return std::string("<width_segment>80</width_segment><height_segment>80</height_segment>") +
           Point("border_local_position", 100, 100) + "<step>" + step + "</step>\n";
}

float CellX(int column)
{
    return 200.0f + 80.0f * static_cast<float>(column);
}

float CellY(int row)
{
    return 200.0f + 80.0f * static_cast<float>(row);
}

class CommunicationLinkTest : public CollectTest
{
protected:
    // The mouse is parked at (5, 5), clear of the tiles (the one in cell (0, 0) spans 168 to 232),
    // so that no tile is under it in the first frame.
    std::unique_ptr<Links> Start(const std::vector<std::string>& elements, const std::string& head = Head())
    {
        auto game = Started<Links>(Description(elements, head));
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Pick(int column, int row) { Click(CellX(column), CellY(row)); }
};
} // namespace

// Direction 1 is left, 2 right and 4 below. Directions with a neighbour are taken first, then free
// ones from the lowest number: with a tile only below, two connectors give {4, 1}, and the 1 meets
// nothing, so the layout is not connected. Without connectors there is nothing left to meet, which
// counts as connected.
TEST_F(CommunicationLinkTest, TheConnectorsOfALayoutAndWhetherTheyMeet)
{
    struct Case
    {
        const char* what;
        std::vector<TTile> tiles;
        std::vector<int> first; // the connectors of the first tile
        bool connected;
    };
    const Case cases[] = {
        {"two connectors between a left and a right neighbour", {{1, 0, 2}, {0, 0, 1}, {2, 0, 1}}, {1, 2}, true},
        {"two connectors with only a lower neighbour", {{0, 0, 2}, {0, 1, 1}}, {4, 1}, false},
        {"two one-connector tiles side by side", {{0, 0, 1}, {1, 0, 1}}, {2}, true},
        {"a connector off the grid", {{0, 0, 1}}, {1}, false},
        {"a diagonal neighbour is none", {{0, 0, 1}, {1, 1, 1}}, {1}, false},
        {"no connectors at all", {{0, 0, 0}, {1, 0, 0}}, {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Layout(c.tiles));
        EXPECT_EQ(game->ConnectorsOf(0), c.first);
        EXPECT_EQ(game->IsConnected(), c.connected);
        EXPECT_EQ(game->IsWon(), c.connected) << "a layout connected at the load is solved at once";
        // The game is destroyed at the end of this pass while the driver lives on, so its callback
        // is cleared before the next case starts.
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CommunicationLinkTest, NeighboursSwapDiagonalsTooAndFartherTilesAreDropped)
{
    // None of these layouts is connected at the load: tile 1 or tile 2 always has a connector that
    // meets no tile.
    struct Case
    {
        const char* what;
        int column, row; // of the second pick; the first is tile 1 at (0, 0)
        bool swaps;
    };
    const Case cases[] = {
        {"the right neighbour", 1, 0, true},
        {"the diagonal neighbour", 1, 1, true},
        {"two cells to the right", 2, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start(Layout({{0, 0, 1}, {c.column, c.row, 2}}));
        // Both cells are noted before the picks, since a swap changes the positions compared
        // below.
        const engVector firstAt = game->E(1).position;
        const engVector secondAt = game->E(2).position;
        Pick(0, 0);
        EXPECT_EQ(game->E(1).currentState, 3);
        Pick(c.column, c.row);
        if (!c.swaps)
        {
            EXPECT_EQ(game->m_Phase, CCommunicationLink::kWaiting);
            // -1 is an empty slot. Both are empty, so the far tile does not become the first pick
            // of a new pair.
            EXPECT_EQ(game->m_Exchange.Chosen()[0], -1);
            EXPECT_EQ(game->m_Exchange.Chosen()[1], -1);
            EXPECT_NE(game->E(1).currentState, 3);
            driver().afterGuiUpdate = nullptr;
            continue;
        }
        EXPECT_EQ(game->m_Phase, CCommunicationLink::kSwapping);
        ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CCommunicationLink::kSwapping; }));
        EXPECT_EQ(game->E(1).position, secondAt);
        EXPECT_EQ(game->E(2).position, firstAt);
        // The position is the tile's cell, the draw position where it is painted; they differ
        // while it glides and must agree once the phase is over.
        EXPECT_EQ(game->E(2).drawPosition, firstAt) << "the glide ends in the cell";
        EXPECT_EQ(game->m_Exchange.Chosen()[0], -1);
        driver().afterGuiUpdate = nullptr;
    }
}

TEST_F(CommunicationLinkTest, ATilePickedTwiceStaysTheFirstAtRestAndPairsWithTheNext)
{
    // These two tiles are connected from the start, as the table above has it, so picks are
    // expected to work on a solved board too.
    auto game = Start(Layout({{0, 0, 1}, {1, 0, 1}}));
    Pick(0, 0);
    Pick(0, 0);
    // The second pick of the same tile neither fills the second slot nor empties the first; only
    // the look goes back. The next neighbour therefore swaps at once.
    EXPECT_EQ(game->m_Exchange.Chosen()[0], 0);
    EXPECT_EQ(game->m_Exchange.Chosen()[1], -1);
    EXPECT_EQ(game->E(1).currentState, 1) << "back at rest";
    Pick(1, 0);
    EXPECT_EQ(game->m_Phase, CCommunicationLink::kSwapping);
}

TEST_F(CommunicationLinkTest, AResetDuringAGlideDropsThePairAndTheNextTileIsAFirstPick)
{
    // Tile 3 at (0, 1) touches both others, tile 2 diagonally. A pick left over from before the
    // Reset would pair with it and start a swap instead of waiting.
    auto game = Start(Layout({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}), Head("0.01"));
    const engVector firstAt = game->E(1).startPosition;
    const engVector secondAt = game->E(2).startPosition;
    Pick(0, 0);
    Pick(1, 0);
    ASSERT_EQ(game->m_Phase, CCommunicationLink::kSwapping);
    game->Reset();
    EXPECT_EQ(game->E(1).position, firstAt);
    Pick(0, 1);
    EXPECT_EQ(game->m_Phase, CCommunicationLink::kWaiting) << "the pair before the Reset is not exchanged again";
    // Index 2 is tile 3, now the only one selected.
    EXPECT_EQ(game->m_Exchange.Selected(), 2);
    EXPECT_EQ(game->E(1).position, firstAt);
    EXPECT_EQ(game->E(2).position, secondAt);
    EXPECT_EQ(game->E(3).currentState, 3);
}

// At (0, 0) tile 1 has a neighbour on the right only, so its connectors are {2, 1} and the left
// one is open. In the middle they are {1, 2} and both meet a tile.
TEST_F(CommunicationLinkTest, ASaveDuringAGlideWritesCellsAndComesBackConnected)
{
    // Tile 1 with two connectors stands left; swapped into the middle it joins both.
    const std::vector<std::string> layout = Layout({{0, 0, 2}, {1, 0, 1}, {2, 0, 1}});
    auto game = Start(layout, Head("0.01"));
    ASSERT_FALSE(game->IsWon());
    Pick(0, 0);
    Pick(1, 0);
    ASSERT_EQ(game->m_Phase, CCommunicationLink::kSwapping);
    driver().Frames(3);
    // Guards the test's premise: had the glide ended by now, the save below would prove nothing
    // about one in progress.
    ASSERT_NE(game->E(1).drawPosition, game->E(1).position) << "still gliding";
    char* saved = game->Serialize();
    ASSERT_NE(saved, nullptr);
    // Serialize hands over an array that the caller frees with delete[], so the text is copied
    // first.
    const std::string text = saved;
    delete[] saved;
    // Saving is not a read-only call: it finishes the glide, and the game stays in that state
    // afterwards.
    EXPECT_EQ(game->m_Phase, CCommunicationLink::kWaiting) << "the glide ended before the save";
    EXPECT_NE(text.find("<eng_vector x=\"180\" y=\"100\">"), std::string::npos) << "tile 1 in the middle cell\n" << text;
    EXPECT_NE(text.find("<eng_vector x=\"100\" y=\"100\">"), std::string::npos) << text;
    EXPECT_TRUE(game->IsConnected());

    // A fresh game starts from the unconnected layout, so being won can only come from the
    // restored cells.
    auto restored = Start(layout);
    ASSERT_TRUE(restored->Deserialize(text.c_str()));
    EXPECT_EQ(restored->ConnectorsOf(0), (std::vector<int>{1, 2}));
    EXPECT_TRUE(restored->IsWon()) << "the restored layout is connected";
    char* again = restored->Serialize();
    EXPECT_EQ(std::string(again), text);
    delete[] again;
    // A list without any places is refused, not taken as an unchanged board.
    EXPECT_FALSE(restored->Deserialize("<serialize><eng_vec_array size=\"0\"/></serialize>"));
}

TEST_F(CommunicationLinkTest, WhatTheLoadLacksIsLogged)
{
    auto game = Start({Element(1, 200, "square", 0, 0, ""), Element(2, 1, "square", 0, 0, ""),
                       Tile(3, {2, 2, 6})},
                      "<width_segment>0</width_segment><height_segment>80</height_segment><step>0</step>\n");
    const std::string log = Log();
    EXPECT_NE(log.find("CCommunicationLink game_n=9: "), std::string::npos) << log;
    EXPECT_NE(log.find("width_segment"), std::string::npos) << log;
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_NE(log.find("the tile 3 has a sequence (connector count) of 6; it has 4"), std::string::npos) << log;
    // Index 2 is the tile with id 3, because the two elements before it count as well. Its count
    // of 6 is cut to the four directions.
    EXPECT_EQ(game->ConnectorsOf(2), (std::vector<int>{1, 2, 3, 4})) << "no direction past 4";
    // A step of 0 is replaced by a speed of 1.
    EXPECT_FLOAT_EQ(game->m_SwapSpeed, 1.0f);
}

} // namespace communication_link_test

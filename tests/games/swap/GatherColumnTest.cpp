// The column swap, a field at (100, 100), looks of 64 x 64: pieces by "mutex" (their column),
// scenery 0, on y 100 unless said.
// - a press on a piece and one on another at most "step" away glide them into each other's
//   places; one farther away (or the same piece) is refused as the game says;
// - the columns test: exact x per column, rising x by number, "max_count" 0 always gathered,
//   pieces above "max_count" ignored, a piece at x 0 no column;
// - the glide runs by fixed steps: the same places after a second at 60 and 144 Hz;
// - the places are kept; a save ends a glide; Reset gives the load back; bad counts are logged.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CGameGatherColumn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace gather_column_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;
using Board = framework_fixture::SquareLooks<CGameGatherColumn>;

// All four states show the same square, so the picture cannot tell them apart; the tests read
// currentState instead.
const std::string kLooks = "<States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>";

// The column goes into "mutex" and x and y are field coordinates, so a piece at x 100 is found at
// screen x 200. Column 0 would make it scenery.
std::string Piece(int id, int column, float x, float y = 100)
{
    return "<Sprite>" + kLooks + XmlTag("id", std::to_string(id)) + XmlTag("mutex", std::to_string(column)) +
           XmlPoint("position", x, y) + "</Sprite>\n";
}

struct TDesc
{
    // Written as "max_count". The default step of 100 equals the distance between pieces at 100
    // and 200, so such neighbours are just within reach.
    int columns = 2;
    // Step and coeff are text and go into the XML as given, so a test can pass "0" or "-5000"
    // unchanged.
    std::string step = "100";
    std::string coeff = "500";
};

// The elements keep the order of the vector. That order matters to the columns test, where a piece
// at x 0 counts differently before and after others of its column.
std::string Description(const std::vector<std::string>& elements, const TDesc& d)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("max_count", std::to_string(d.columns)) + XmlTag("step", d.step) +
                      XmlTag("coeff_swap", d.coeff) + "\n<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class GatherColumnTest : public mini_game_fixture::MiniGameTest
{
protected:
    std::unique_ptr<Board> Start(const std::vector<std::string>& elements, const TDesc& d = {})
    {
        auto game = Enter(std::make_unique<Board>(), "columns.xml", Description(elements, d), {.pastDelay = true});
        // Parks the pointer in the screen corner, off every piece, so that no test begins with one
        // under the pointer.
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    // Takes field coordinates and adds the field's origin: Press(100) clicks at screen (200, 200).
    void Press(float x, float y = 100) { ClickAndLeave(x + 100.0f, y + 100.0f); }
    bool Settle(Board& game)
    {
        // Waits until no glide runs and the phase is back at kPicking. It also serves after a
        // press that started no glide.
        return RunWhile([&] { return game.IsMidMove() || game.Phase() != CGameGatherColumn::kPicking; });
    }
};
} // namespace

TEST_F(GatherColumnTest, APairWithinStepGlidesAndOtherChoicesAreRefusedAsTheGameSays)
{
    struct Case
    {
        const char* what;
        // The distance to piece 1 is x2 - 100: 200 gives exactly the step of 100, while 200.01
        // gives 100.01 and is refused.
        float x2;                 // piece 2's x (piece 1 at 100, piece 3 at 400)
        std::vector<float> presses;
        bool swapped;             // 1 and 2 exchanged
        int chosen;               // the chosen piece's id afterwards, 0 for none
        int look1;                // piece 1's look afterwards
    };
    // A refused second press does not clear the choice but moves it to the later piece. In the
    // fourth case piece 3 at 400 is chosen first; piece 2 is 200 away, more than 100, so piece 2
    // ends up chosen and piece 1 keeps its starting look.
    const Case cases[] = {
        {"exactly step apart", 200, {100, 200}, true, 0, CGameGatherColumn::kIdle},
        {"a little more than step", 200.01f, {100, 200.01f}, false, 2, CGameGatherColumn::kIdle},
        {"the same piece twice stays chosen, shown idle", 200, {100, 100}, false, 1, CGameGatherColumn::kIdle},
        {"far, then near the later one (1 untouched)", 200, {400, 200}, false, 2, 0},
        {"one chosen", 200, {100}, false, 1, CGameGatherColumn::kChosen},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Start({Piece(1, 1, 100), Piece(2, 2, c.x2), Piece(3, 1, 400)});
        for (const float x : c.presses)
        {
            Press(x);
            // Each press must settle before the next, since the game takes presses only while
            // picking.
            ASSERT_TRUE(Settle(*game));
        }
        EXPECT_FLOAT_EQ(game->E(1).position.x, c.swapped ? c.x2 : 100.0f);
        EXPECT_FLOAT_EQ(game->E(2).position.x, c.swapped ? 100.0f : c.x2);
        // Selected() gives an index into the elements, not an id, and -1 for none, so the expected
        // id is turned into an index first.
        EXPECT_EQ(game->Selected(), c.chosen == 0 ? -1 : game->IndexOf(&game->E(c.chosen)));
        EXPECT_EQ(game->E(1).currentState, c.look1);
        if (c.chosen == 2)
        {
            EXPECT_EQ(game->E(2).currentState, CGameGatherColumn::kChosen);
        }
    }
    // Scenery is never chosen, and a press during a glide is not taken.
    auto game = Start({"<Sprite>" + kLooks + "<id>9</id><mutex>0</mutex>" + XmlPoint("position", 300, 300) + "</Sprite>",
                       Piece(1, 1, 100), Piece(2, 2, 200)});
    Press(300, 300);
    EXPECT_EQ(game->Selected(), -1);
    Press(100);
    // The second press is driven by hand so that the glide can be seen running on the very frame
    // of the button down. Screen (300, 200) is piece 2 at field (200, 100).
    driver().MoveMouse(300, 200);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    ASSERT_TRUE(game->IsMidMove());
    driver().ButtonUp();
    driver().Frame();
    ASSERT_TRUE(Settle(*game));
    EXPECT_EQ(game->Selected(), -1) << "the press that came during the glide";
}

TEST_F(GatherColumnTest, TheColumnsAreGatheredWhenEachSharesOneXAndTheirXRiseByNumber)
{
    // Each case swaps pieces 1 and 2 (at 100 and 200) and then tests the columns.
    struct Case
    {
        const char* what;
        int columns;
        std::vector<std::string> others;
        int mutex1, mutex2;
        bool won;
        bool othersFirst = false;
    };
    // With mutex 2 and 1 the swap puts piece 1 (column 2) on 200 and piece 2 (column 1) on 100. In
    // the third case column 1 then stands on 100 and 100, column 2 on 200 and 200, and the board
    // is won. In the second case pieces 3 and 4 stand the other way round, so both columns are
    // split.
    const Case cases[] = {
        {"no columns: the first swap wins", 0, {}, 5, 6, true},
        {"two columns in order", 2, {Piece(3, 1, 200, 200), Piece(4, 2, 100, 200)}, 2, 1, false},
        {"the same, straightened by the swap", 2, {Piece(3, 1, 100, 200), Piece(4, 2, 200, 200)}, 2, 1, true},
        {"columns 1 and 2 on 300 and 200 are out of order", 2, {Piece(3, 1, 300, 200)}, 1, 2, false},
        {"a piece above max_count is never tested", 1, {Piece(3, 7, 900, 200)}, 2, 1, true},
        {"a column without pieces keeps the last x", 3, {Piece(3, 3, 250, 200)}, 3, 1, false},
        {"a piece at x 0 is no column", 2, {Piece(3, 1, 0, 200)}, 2, 1, true, true},
        {"but a later one at x 0 breaks its column", 2, {Piece(3, 1, 0, 200)}, 2, 1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> board = {Piece(1, c.mutex1, 100), Piece(2, c.mutex2, 200)};
        // Puts the other pieces before or after 1 and 2. With piece 3 at x 0 first, column 1 takes
        // its x from piece 2 at 100; with it last, 0 is compared with that 100 and fails.
        board.insert(c.othersFirst ? board.begin() : board.end(), c.others.begin(), c.others.end());
        auto game = Start(board, {.columns = c.columns});
        // Holds even for 0 columns: the board is tested when a swap ends, not on entry.
        EXPECT_FALSE(game->IsWon());
        Press(100);
        Press(200);
        ASSERT_TRUE(Settle(*game));
        EXPECT_EQ(game->IsWon(), c.won);
    }
}

TEST_F(GatherColumnTest, TheGlideIsTheSameAt60And144HzAndAZeroRateIsWrittenAs100)
{
    std::vector<float> after;
    for (const float hz : {60.0f, 144.0f})
    {
        SCOPED_TRACE(hz);
        // Step 400 lets the pair 300 apart trade places, and the long way keeps the glide running
        // for the whole second measured.
        auto game = Start({Piece(1, 1, 100), Piece(2, 2, 400)}, {.step = "400", .coeff = "0"});
        EXPECT_FLOAT_EQ(game->m_Words.coeff_swap, 100.0f);
        Press(100);
        driver().MoveMouse(500, 200);
        driver().Frame(1.0f / hz);
        driver().ButtonDown();
        driver().Frame(1.0f / hz);
        ASSERT_TRUE(game->IsMidMove());
        // Runs as many frames as the rate has per second, so both rounds cover one second after
        // the press.
        for (int i = 0; i < static_cast<int>(hz); ++i)
            driver().Frame(1.0f / hz);
        ASSERT_TRUE(game->IsMidMove()) << "300 pixels at (100 / 1000 + 1/60) x 333 take longer than a second";
        after.push_back(game->E(1).drawPosition.x);
        after.push_back(game->E(2).drawPosition.x);
    }
    // 60 steps of 1/60 s, each moving (0.1 + 1/60) x 333 / 60 pixels.
    EXPECT_NEAR(after[0], 100.0f + 60.0f * (0.1f + 1.0f / 60.0f) * 333.0f / 60.0f, 0.5f);
    // Entries 0 and 1 come from 60 Hz, 2 and 3 from 144 Hz. They are compared exactly, because
    // equal fixed steps must give equal floats; a step scaled by frame time would break this.
    EXPECT_EQ(after[0], after[2]);
    EXPECT_EQ(after[1], after[3]);
}

TEST_F(GatherColumnTest, ThePlacesAreKeptASaveEndsTheGlideAndResetGivesTheLoadBack)
{
    // Swapping 1 and 2 puts column 1 on 100 and 100 and column 2 on 200, a won board.
    const std::vector<std::string> board = {Piece(1, 2, 100), Piece(2, 1, 200), Piece(3, 1, 100, 200)};
    auto game = Start(board, {.columns = 2});
    Press(100);
    Press(200);
    ASSERT_TRUE(game->IsMidMove());
    // Saving changes the game: it finishes the running swap. The check for a running glide must
    // therefore come before this line.
    const std::string saved = SavedText(*game);
    EXPECT_FALSE(game->IsMidMove()) << "the save ended the glide";
    EXPECT_TRUE(game->IsWon()) << "the ended swap was tested";
    EXPECT_NE(saved.find("eng_vec_array"), std::string::npos);

    // A new game starts with the pieces on 100 and 200, so the exchanged places below can only
    // come from the record.
    auto restored = Start(board, {.columns = 2});
    TSaveSubLocation record;
    record.m_TextA = saved;
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_FLOAT_EQ(restored->E(1).position.x, 200.0f);
    EXPECT_FLOAT_EQ(restored->E(2).position.x, 100.0f);
    EXPECT_EQ(SavedText(*restored), saved);

    game->Reset();
    EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    EXPECT_FALSE(game->IsWon());
    EXPECT_EQ(game->Selected(), -1);
    EXPECT_EQ(game->E(2).currentState, CGameGatherColumn::kIdle);

    // Not the container, or no text: nothing changes.
    for (const char* text : {"<Serialize><int_array size=\"1\"><param>1</param></int_array></Serialize>", "<Other/>", ""})
    {
        SCOPED_TRACE(text);
        // Splits the texts by length: "" and "<Other/>" (8 characters) must be refused, while for
        // the longer one only the unchanged places are checked.
        if (std::strlen(text) < 10)
        {
            EXPECT_FALSE(game->Deserialize(text));
        }
        else
        {
            game->Deserialize(text);
        }
        EXPECT_FLOAT_EQ(game->E(1).position.x, 100.0f);
    }
}

TEST_F(GatherColumnTest, ColumnsWithoutPiecesAndAStillRateAreLoggedAndTheGamePlays)
{
    // Two of the 2147483647 columns have pieces, which leaves the 2147483645 in the log.
    auto game = Start({Piece(1, 1, 100), Piece(2, 2, 200)}, {.columns = 2147483647});
    EXPECT_NE(NewLog().find("max_count 2147483647 names 2147483645 columns without pieces"), std::string::npos);
    Press(100);
    Press(200);
    ASSERT_TRUE(Settle(*game));
    // After the swap column 1 stands on 200 and column 2 on 100, so x does not rise.
    EXPECT_FALSE(game->IsWon());

    // By the glide's formula the rate is -5000 / 1000 + 1/60, below zero, so no step could bring
    // the pieces nearer.
    auto still = Start({Piece(1, 1, 100), Piece(2, 2, 200)}, {.coeff = "-5000"});
    EXPECT_NE(NewLog().find("coeff_swap -5000"), std::string::npos);
    Press(100);
    Press(200);
    driver().Frame();
    EXPECT_FALSE(still->IsMidMove()) << "no rate: the swap ends at once";
    // The places are exchanged all the same, only without a glide.
    EXPECT_FLOAT_EQ(still->E(1).position.x, 200.0f);
}

} // namespace gather_column_test

// The kit's container of places and two lists of texts ("vectors", "strings1", "strings2"), on a
// probe of three tiles that keeps each tile's place and two tables written one text per row.
// Written as its text, the rows as a table writes them back ("4| 0| 7"); read back into a new
// probe to the same bytes; empty lists written and read as empty; a place that is no number
// refused with a line naming the field; a foreign text not read at all.
#include "StateGamesFixture.h"

#include "games/framework/TRowTable.h"
#include "games/framework/TStateKeeper.h"

#include <string>
#include <vector>

namespace kit_places_and_tables_test {

using namespace state_games_fixture;

namespace
{
// One KeepState serves both directions: the keeper it is handed either collects the places and
// rows for Serialize or supplies them for Deserialize, so the written and the read order cannot
// drift apart.
class Probe : public CTemplateMiniGame
{
public:
    explicit Probe(const TMiniGameRow& row) : CTemplateMiniGame(row) {}
    // Only "tile" has a sprite; every other name gets null.
    CSprite* GetSprite(const std::string& name) override { return name == "tile" ? tile : nullptr; }
    void KeepState(TStateKeeper& keep) override
    {
        // The keeper drives the loop and passes the index, which is used unchecked, so it must lie
        // within Elements(). The string names the field in the refusal line that a bad place puts
        // in the log.
        keep.EachElement([&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "vectors"); });
        KeepTable(keep, EKeptTexts::First, ids);
        KeepTable(keep, EKeptTexts::Second, values);
    }
    // The rows are first taken from the table as it stands. On writing they are what is saved; on
    // reading Texts puts the saved rows in their place, an empty list included, and the table is
    // then built from those.
    static void KeepTable(TStateKeeper& keep, EKeptTexts which, TRowTable& table)
    {
        std::vector<std::string> rows;
        for (int y = 0; y < table.Height(); ++y)
            rows.push_back(table.RowText(y, "| "));
        keep.Texts(which, rows);
        // On writing the table is the source and is left as it is; only a read hands rows back to
        // it.
        if (keep.Reading())
            table.Read(rows);
    }

    CSprite* tile = nullptr;
    TRowTable ids{0, TRowTable::EWidth::Padded};
    // The -1 given here is not what fills a short row: "7" in a table three wide is expected back
    // as "7| 0| 0", just as the first table fills with 0.
    TRowTable values{-1, TRowTable::EWidth::Padded};
};

// The ids run from 1 and the x values differ, so a place that went to the wrong tile would show.
// The refusal test relies on tile 2 standing at x 50.
const std::string kBoard = Description({Element(1, 0, 0), Element(2, 50, 0), Element(3, 100, 0)});

// The name opens the log line of a refused place, and the kept container has to match the calls
// KeepState makes: places and both text lists.
constexpr TMiniGameRow kRow = {.name = "Probe", .kept = EKeptContainer::VectorsAndStrings};

// Replaces each occurrence and searches on behind the inserted text, so a replacement that
// contains the searched text does not loop: "a" to "aa" turns "aba" into "aabaa". The searched
// text must not be empty, or the search would never run out.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class KitPlacesAndTablesTest : public StateGamesTest
{
protected:
    std::unique_ptr<Probe> Make(const TMiniGameRow& row = kRow)
    {
        auto game = std::make_unique<Probe>(row);
        // Set before the description is loaded, so that a sprite asked for during loading is
        // found. The fixture keeps the sprite; the game has a bare pointer and must not outlive
        // it.
        game->tile = tile.get();
        game->SetDescription(&desc);
        EXPECT_TRUE(game->LoadDescription(desc.path.c_str()));
        return game;
    }
    void SetUp() override
    {
        StateGamesTest::SetUp();
        desc.path = folder.Write("probe.xml", kBoard);
    }
};
} // namespace

TEST_F(KitPlacesAndTablesTest, PlacesAndTablesAreWrittenRowByRowAndReadBackToTheSameBytes)
{
    auto game = Make();
    // Both numbers are exact in binary, so the place can be compared for equality after its trip
    // through text.
    ById(*game, 3).position = engVector(120.5f, 7.25f);
    // The second row is one cell short of the first and is saved filled up, as "0| 3| 0".
    game->ids.Read({"1|2|3", "0|3"});
    game->values.Read({"4|-9|2", "7"});
    const std::string written = Saved(game->Serialize());
    EXPECT_NE(written.find("<vectors size=\"3\">"), std::string::npos) << written;
    EXPECT_NE(written.find("<x>120.5</x>"), std::string::npos) << written;
    for (const char* row : {"1| 2| 3", "0| 3| 0", "4| -9| 2", "7| 0| 0"})
        EXPECT_NE(written.find(std::string(">") + row + "<"), std::string::npos) << row << " in " << written;
    EXPECT_LT(written.find("<strings1"), written.find("<strings2")) << written;
    EXPECT_LT(written.find("1| 2| 3"), written.find("<strings2")) << "the first table in the first list";

    auto copy = Make();
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_EQ(ById(*copy, 3).position, engVector(120.5f, 7.25f));
    // At takes the column first and then the row: (1, 1) is the 3 of "0|3", and (1, 0) of the
    // other table is the -9 of its first row.
    EXPECT_EQ(copy->ids.At(1, 1), 3);
    EXPECT_EQ(copy->values.At(1, 0), -9);
    EXPECT_EQ(copy->values.Height(), 2);
    EXPECT_EQ(Saved(copy->Serialize()), written);
}

TEST_F(KitPlacesAndTablesTest, EmptyTablesAreWrittenAsEmptyListsAndReadAsEmpty)
{
    auto game = Make();
    const std::string written = Saved(game->Serialize());
    EXPECT_NE(written.find("strings1"), std::string::npos) << written;
    EXPECT_NE(written.find("strings2"), std::string::npos) << written;
    auto copy = Make();
    // The copy holds a row before the read, so an empty list that was skipped would leave a height
    // of 1.
    copy->ids.Read({"5|6"});
    ASSERT_TRUE(copy->Deserialize(written.c_str()));
    EXPECT_EQ(copy->ids.Height(), 0) << "the saved empty list is handed back";
    EXPECT_EQ(Saved(copy->Serialize()), written);
}

TEST_F(KitPlacesAndTablesTest, AnUnsoundPlaceIsRefusedAndAForeignTextNotRead)
{
    auto game = Make();
    game->ids.Read({"1|2|3"});
    const std::string written = Saved(game->Serialize());

    auto other = Make();
    // Called for its effect: what was logged up to here is dropped, so the next call returns the
    // lines of this read alone.
    NewLog();
    ASSERT_TRUE(other->Deserialize(Replaced(written, "<x>50</x>", "<x>nan</x>").c_str()));
    const std::string log = NewLog();
    EXPECT_NE(log.find("Probe game_n=9: the saved vectors x"), std::string::npos) << log;
    // The refused tile stays where the description put it, and one bad place does not make the
    // whole read fail.
    EXPECT_EQ(ById(*other, 2).position, engVector(50.0f, 0.0f));
    EXPECT_EQ(other->ids.At(2, 0), 3) << "the tables are read all the same";

    auto fresh = Make();
    fresh->ids.Read({"9"});
    EXPECT_FALSE(fresh->Deserialize(nullptr));
    // Both the opening and the closing tag are renamed, so the text stays well formed and only its
    // root is foreign.
    EXPECT_FALSE(fresh->Deserialize(Replaced(written, "Serialize", "Serialise").c_str()));
    EXPECT_FALSE(fresh->Deserialize("<Serialize><vectors size=\"1\"></Other>"));
    // The 9 put in beforehand shows that none of the three refused texts reached the table.
    EXPECT_EQ(fresh->ids.At(0, 0), 9);
}

} // namespace kit_places_and_tables_test

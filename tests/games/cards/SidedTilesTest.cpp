// The two-sided tiles (94) on a row of 40 x 40 tiles (tile i at x = 30 + 60 i of a field at
// (200, 200)), each look a picture of its own: the counts of the sides up by a table, the
// "words" pieces that are no item#count, a turn with its linked tiles framed by the two movies,
// the looks a turn exchanges, and the saved sides.
#include "CardLooks.h"
#include "support/MovieDeclarations.h"

#include "data/TSpriteStates.h"
#include "games/mini/cards/CCollectIdenticObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sided_tiles_test {

namespace
{

constexpr int kLooks = 5;

struct TTileDesc
{
    int mutex = 1;
    std::string sideA;
    std::string sideB;
    std::string more;
    int looks = kLooks;
};

std::string Element(int i, const TTileDesc& t)
{
    std::string states = "<States>";
    for (int k = 0; k < t.looks; ++k)
        states += "<action>look" + std::to_string(k) + "</action>";
    return "<Sprite>" + states + "</States><id>" + std::to_string(i + 1) + "</id><mutex>" + std::to_string(t.mutex) +
           "</mutex><position x=\"" + std::to_string(30 + 60 * i) + "\" y=\"30\"/><Animations><action>" + t.sideA +
           "</action><action>" + t.sideB + "</action></Animations>" + t.more + "</Sprite>\n";
}

std::string Description(const std::vector<TTileDesc>& tiles, const std::string& words, const std::string& head = "")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n<words>" +
                      words + "</words>" + head + "<Sprites_Desc_States>\n";
    for (size_t i = 0; i < tiles.size(); ++i)
        xml += Element(static_cast<int>(i), tiles[i]);
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

using Tiles = card_looks::WithLooks<CCollectIdenticObject, kLooks>;

class SidedTilesTest : public card_looks::CardLooksTest
{
protected:
    SidedTilesTest() : CardLooksTest(94, kLooks) {}

    std::unique_ptr<Tiles> Started(const std::string& xml)
    {
        return Enter(WithPictures<Tiles>(), "sided_tiles.xml", xml, {.frames = 1, .pastDelay = true});
    }

    void ClickTile(int i) { ClickAndLeave(230.0f + 60.0f * static_cast<float>(i), 230.0f); }

    // The picture entry k of element i shows: the index of its look.
    int LookAt(Tiles& game, int i, size_t k) { return LookOf(game.Elements()[static_cast<size_t>(i)].statesSprites[k]); }
};

// Three tiles and the indicators of items 2 and 5.
const std::vector<TTileDesc> kCounted = {
    {1, "2|2", "5", ""}, {2, "2", "2|5", ""}, {3, "5", "7", ""}, {252, "", "", "", 4}, {255, "", "", "", 4},
};

TEST_F(SidedTilesTest, TheCountsOfTheSidesUpDecideTheWinAndLightTheIndicators)
{
    struct TCase
    {
        const char* what;
        std::vector<int> flipped; // tiles turned to side B
        bool solved;
        int look2; // the indicators' looks (3 right, 1 not)
        int look5;
    };
    const TCase cases[] = {
        {"2 three times and 5 once", {}, true, 3, 3},
        {"5 twice", {1}, false, 3, 1},
        {"2 once, 5 twice", {0}, false, 1, 1},
        {"5 not up at all; 7 does not matter", {2}, false, 3, 1},
        {"2 three times, 5 once, 7 besides", {0, 1, 2}, false, 1, 1},
        {"back to the right counts", {1, 1}, true, 3, 3},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started(Description(kCounted, "2#3|5#1"));
        for (const int t : c.flipped)
            game->FlipElement(t);
        EXPECT_EQ(game->Evaluate(), c.solved);
        EXPECT_EQ(game->Elements()[3].currentState, c.look2);
        EXPECT_EQ(game->Elements()[4].currentState, c.look5);
    }
}

TEST_F(SidedTilesTest, WordsPiecesThatAreNoItemAndCountAreLoggedAndLeftOut)
{
    NewLog();
    auto game = Started(Description(kCounted, "2#3| abc |5#|#4|5#1|9#0|"));
    EXPECT_EQ(game->m_TargetCounts, (std::map<int, int>{{2, 3}, {5, 1}}));
    EXPECT_TRUE(game->Evaluate()) << "the pieces left out do not block the win";
    const std::string log = NewLog();
    EXPECT_NE(log.find("CCollectIdenticObject game_n=9"), std::string::npos) << log;
    for (const char* piece : {"abc", "\"5#\"", "\"#4\"", "\"9#0\""})
        EXPECT_NE(log.find(piece), std::string::npos) << piece << " in " << log;

    // An item that is no number is left out of its side.
    auto items = Started(Description({{1, "2|x|3", "", ""}}, "2#1|3#1"));
    EXPECT_EQ(items->m_ItemsA[0], (std::vector<int>{2, 3}));
    EXPECT_NE(NewLog().find("Animations"), std::string::npos);
}

TEST_F(SidedTilesTest, AClickTurnsTheTileAndItsLinkedTilesBetweenTheTwoMovies)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"close", "open"}));
    const std::string movies = "<dialog>close</dialog><error_dialog>open</error_dialog>";
    // Tile 0 names tiles of mutex 2 and 3; tile 3 starts on side B.
    const std::vector<TTileDesc> tiles = {
        {1, "1", "2", movies + "<Points><point x=\"2\" y=\"3\"/></Points>"},
        {2, "1", "2", movies},
        {3, "1", "2", movies},
        {4, "1", "2", movies + "<first_state>1</first_state>"},
    };
    auto game = Started(Description(tiles, "2#4", "<type_no_demo>1</type_no_demo>"));
    EXPECT_EQ(game->m_Side, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(LookAt(*game, 3, 1), 3) << "a tile starting on side B shows that side's looks";
    ClickTile(0);
    EXPECT_EQ(game->m_Phase, CCollectIdenticObject::kClosing);
    EXPECT_FALSE(game->Elements()[1].visible) << "hidden while its movie plays";
    ClickTile(3);
    driver().Frames(20, 0.02f);
    EXPECT_EQ(game->m_Side, (std::vector<int>{0, 0, 0, 1})) << "nothing turns before the closing movie ends";
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CCollectIdenticObject::kClosing; }));
    EXPECT_EQ(game->m_Side, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(game->IsWon()) << "the win comes with the turn";
    EXPECT_EQ(game->m_Phase, CCollectIdenticObject::kOpening);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CCollectIdenticObject::kIdle; }));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(game->Elements()[static_cast<size_t>(i)].visible) << i;
    EXPECT_EQ(game->m_Clicked, -1);

    // A save in the middle of a turn ends it first.
    auto other = Started(Description(tiles, "2#4"));
    ClickTile(1);
    ASSERT_EQ(other->m_Phase, CCollectIdenticObject::kClosing);
    const std::string saved = Saved(*other);
    EXPECT_EQ(other->m_Phase, CCollectIdenticObject::kIdle);
    EXPECT_EQ(other->m_Side, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(SidedTilesTest, ATurnExchangesTheLooksOfBothSidesAndTwoTurnsBringThemBack)
{
    struct TCase
    {
        const char* what;
        int looks;
        std::vector<int> afterOne; // looks at entries 1 .. looks-1 after one turn
    };
    const TCase cases[] = {
        {"five looks", 5, {3, 4, 1, 2}},
        {"four looks", 4, {3, 2, 1}},
        {"three looks keep their picture", 3, {1, 2}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started(Description({{1, "1", "2", "", c.looks}}, "2#1"));
        game->FlipElement(0);
        for (size_t k = 1; k < static_cast<size_t>(c.looks); ++k)
            EXPECT_EQ(LookAt(*game, 0, k), c.afterOne[k - 1]) << k;
        EXPECT_TRUE(game->Evaluate()) << "the side (and its items) turns whatever the looks";
        game->FlipElement(0);
        for (size_t k = 1; k < static_cast<size_t>(c.looks); ++k)
            EXPECT_EQ(LookAt(*game, 0, k), static_cast<int>(k)) << k;
        EXPECT_EQ(game->m_Side[0], 0);
    }
}

TEST_F(SidedTilesTest, TheSavedSidesComeBackAndDecideTheWin)
{
    const std::string xml = Description(kCounted, "2#3|5#1");
    auto game = Started(xml);
    ClickTile(1);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CCollectIdenticObject::kIdle; }));
    EXPECT_FALSE(game->IsWon());
    const std::string saved = Saved(*game);

    auto restored = Started(xml);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->m_Side, game->m_Side);
    EXPECT_EQ(LookAt(*restored, 1, 1), 3);
    EXPECT_EQ(restored->Elements()[4].currentState, 1) << "the indicators follow the restored sides";
    EXPECT_EQ(Saved(*restored), saved);
    EXPECT_FALSE(restored->IsWon());

    // Sides that are right are a win on restore; a side other than 0 or 1 is logged and kept.
    const std::string right = "<?xml version=\"1.0\" ?><Serialize><int_array size=\"5\"><param>0</param><param>0</param>"
                              "<param>0</param><param>2</param><param>0</param></int_array></Serialize>";
    auto won = Started(xml);
    NewLog();
    ASSERT_TRUE(won->Deserialize(right.c_str()));
    EXPECT_TRUE(won->IsWon());
    EXPECT_EQ(won->m_Side, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_NE(NewLog().find("side"), std::string::npos);

    // A text that is not the game's changes nothing.
    auto untouched = Started(xml);
    EXPECT_FALSE(untouched->Deserialize("<Other/>"));
    EXPECT_EQ(untouched->m_Side, (std::vector<int>{0, 0, 0, 0, 0}));
}

} // namespace

} // namespace sided_tiles_test

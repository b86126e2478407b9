// The kit's helpers for the games that check their description at load and search turned
// elements: the load check's lacks (each logged once a load), the text and number helpers (the
// row tables and the distance of two directions among them), the game type, the first angles,
// the parents linked by "mutex" and the turned search with its filter.
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "data/TGameParams.h"
#include "scenes/SceneGlobals.h"
#include "games/framework/ElementLinks.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TRowTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit_helpers_test {

using framework_fixture::PaintedSprite;
using mini_game_fixture::MiniGameTest;

namespace
{
// The name here is what the expected log lines below start with.
constexpr TMiniGameRow kKitTestRow = {.name = "CKitTestGame"};

// The smallest concrete game: it is not solved by anything and knows one sprite, "bar". Other
// names get null. The game owns the sprite, so an element's pointer to it is good as long as the
// game lives.
class KitTestGame : public CTemplateMiniGame
{
public:
    KitTestGame() : CTemplateMiniGame(kKitTestRow) {}
    bool IsSolved() override { return false; }
    CSprite* GetSprite(const std::string& name) override { return name == "bar" ? bar.sprite.get() : nullptr; }

    // 40 x 10 opaque along the top of a 40 x 40 picture.
    PaintedSprite bar{40, 0, 0, 40, 10};
};

// A description of a field at (200, 200) with the elements given.
std::string Description(const std::string& elements)
{
    return "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/></field_data>"
           "</Puzzle>\n<Sprites_Desc_States>\n" +
           elements + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The extra text goes in as raw XML before the closing tag, which is how the tests add positions,
// parents and states. Id and mutex are separate numbers: roles and parents go by mutex, single
// elements by id.
std::string Element(int id, int mutex, const std::string& more = std::string())
{
    return "<Sprite><id>" + std::to_string(id) + "</id><mutex>" + std::to_string(mutex) + "</mutex>" + more +
           "</Sprite>\n";
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class KitHelpersTest : public MiniGameTest
{
protected:
    // Enters a fresh game with the given elements and throws away what the load itself logged, so
    // that the next NewLog() holds just the lines the test caused.
    std::unique_ptr<KitTestGame> Load(const std::string& elements)
    {
        auto game = Enter(std::make_unique<KitTestGame>(), "kit.xml", Description(elements));
        NewLog();
        return game;
    }
};
} // namespace

TEST_F(KitHelpersTest, EachLackOfALoadIsLoggedOnceNamingTheClassAndTheField)
{
    struct Case
    {
        const char* name;
        std::string elements;
        std::function<void(TLoadCheck&)> ask; // asked twice in one load
        std::string logged;                   // empty: nothing logged
    };
    const std::string two = Element(1, 10) + Element(2, 20);
    // RequireId answers the index in the description, not the id: with ids 3, 1, 1 the lever with
    // id 1 is at index 1, and a missing one gives -1. RequireRole answers how many elements have a
    // mutex in the range, both ends included, so 10 to 20 counts both elements of the pair.
    const Case cases[] = {
        {"a required id missing", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.RequireId(7, "lever"), -1); },
         "CKitTestGame game_n=9: the description has no lever (id 7)"},
        {"a required id doubled: the first is answered", Element(3, 10) + Element(1, 10) + Element(1, 20),
         [](TLoadCheck& c) { EXPECT_EQ(c.RequireId(1, "lever"), 1); },
         "CKitTestGame game_n=9: lever (id 1) is given 2 times; the first is used"},
        {"a required id once", two, [](TLoadCheck& c) { EXPECT_EQ(c.RequireId(2, "lever"), 1); }, ""},
        {"a role absent", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.RequireRole(100, 199, "card"), 0); },
         "CKitTestGame game_n=9: the description has no card (mutex 100 to 199)"},
        {"a role short of its minimum", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.RequireRole(10, 20, "peg", 3), 2); },
         "CKitTestGame game_n=9: the description has 2 peg (mutex 10 to 20), fewer than 3"},
        {"a role present", two, [](TLoadCheck& c) { EXPECT_EQ(c.RequireRole(20, 20, "peg"), 1); }, ""},
        {"a speed of 0 falls back", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.PositiveOr(0.0f, 2.5f, "step"), 2.5f); },
         "CKitTestGame game_n=9: step is 0, not above 0; 2.5 is used"},
        {"a speed of -1 falls back", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.PositiveOr(-1.0f, 2.5f, "step"), 2.5f); },
         "CKitTestGame game_n=9: step is -1, not above 0; 2.5 is used"},
        {"a speed that is no number falls back", two,
         [](TLoadCheck& c) { EXPECT_EQ(c.PositiveOr(std::nanf(""), 1.0f, "speed"), 1.0f); },
         "CKitTestGame game_n=9: speed is nan, not above 0; 1 is used"},
        {"a speed above 0 stays", two, [](TLoadCheck& c) { EXPECT_EQ(c.PositiveOr(0.01f, 2.5f, "step"), 0.01f); }, ""},
        {"a list one short", two,
         [](TLoadCheck& c) { EXPECT_FALSE(c.RequireLength(2, 3, "Points")); },
         "CKitTestGame game_n=9: Points has 2 entries, fewer than 3"},
        {"a list long enough", two, [](TLoadCheck& c) { EXPECT_TRUE(c.RequireLength(3, 3, "Points")); }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto game = Load(c.elements);
        {
            TLoadCheck check(*game);
            c.ask(check);
            c.ask(check);
            // Repeated asks are counted but not logged again: a lack asked twice gives 2 lacks and
            // a single line.
            EXPECT_EQ(check.Lacks(), c.logged.empty() ? 0 : 2) << "both asks count";
        }
        const std::string log = NewLog();
        EXPECT_EQ(Count(log, "game_n="), c.logged.empty() ? 0u : 1u) << log;
        if (!c.logged.empty())
        {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }

        // With false the check answers as before, since the expectations inside ask run again
        // here, but it writes nothing.
        TLoadCheck quiet(*game, false);
        c.ask(quiet);
        EXPECT_EQ(NewLog(), "") << "a load that read nothing checks without a word";
        // What was already logged is remembered by the check object, not by the game, so a new
        // check on the same game writes the line once more.
        TLoadCheck next(*game);
        c.ask(next);
        EXPECT_EQ(Count(NewLog(), "game_n="), c.logged.empty() ? 0u : 1u) << "the next load says it again";
    }
}

TEST_F(KitHelpersTest, TwoLacksOfOneLoadAreTwoLines)
{
    auto game = Load(Element(1, 10));
    TLoadCheck check(*game);
    // Three different lacks give three lines: a second missing id is not swallowed by the first,
    // and a bad number is told apart from both.
    check.RequireId(5, "lever");
    check.RequireId(6, "handle");
    check.PositiveOr(0.0f, 1.0f, "step");
    EXPECT_EQ(Count(NewLog(), "game_n="), 3u);
}

TEST(KitTextTest, SplitStringToIntsAppendsOneNumberPerPiece)
{
    struct Case
    {
        const char* text;
        const char* delimiters;
        std::vector<int> appended;
    };
    // A number too large for an int stops at the limit instead of wrapping: 99999999999 becomes
    // INT_MAX. Because the last piece is taken even when empty, an empty text still appends one 0,
    // and callers can't use an empty result to spot empty input.
    const Case cases[] = {
        {"3|1|2", "|", {3, 1, 2}},
        {"4||5", "|", {4, 5}},         // the empty piece between two bars is skipped
        {"1|2|", "|", {1, 2, 0}},      // the piece after the last bar is taken, empty or not
        {"", "|", {0}},
        {"7", "|", {7}},
        {"x", "|", {0}},               // a piece without digits
        {"7a|b8", "|", {7, 0}},        // digits up to the first other character
        {" -3| +4", "|", {-3, 4}},     // blanks and a sign first
        {"1,2;3", ",;", {1, 2, 3}},    // any character of the set
        {"99999999999|-99999999999", "|", {INT_MAX, INT_MIN}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The list starts with a 9 so that a split which cleared it, rather than appending, would
        // be seen.
        std::vector<int> out = {9};
        SplitStringToInts(c.text, c.delimiters, out);
        std::vector<int> expected = {9};
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(out, expected) << "appended after what was there";
    }
}

TEST(KitTextTest, StringStartsWithComparesThePrefixBytes)
{
    EXPECT_TRUE(StringStartsWith("anything", ""));
    EXPECT_TRUE(StringStartsWith("", ""));
    EXPECT_TRUE(StringStartsWith("mutex_10", "mutex_"));
    EXPECT_FALSE(StringStartsWith("ab", "abc")) << "a text shorter than the prefix";
    EXPECT_FALSE(StringStartsWith("Mutex", "mutex"));
    // The lengths are given because the texts hold a zero byte; built from the bare literals, both
    // strings would end at "a" and the byte after it would go untested.
    EXPECT_TRUE(StringStartsWith(std::string("a\0b", 3), std::string("a\0", 2)));
}

TEST(KitTextTest, StripBlanksLeavesEveryOtherCharacter)
{
    EXPECT_EQ(StripBlanks(" 1 ,\t50 |\r\n2, -7 "), "1,50|2,-7");
    EXPECT_EQ(StripBlanks(" \t\n"), "");
    // The literal is in two parts since a hex escape takes every hex digit that follows, and the
    // "b" would be read as part of it. Bytes above 127 are negative where char is signed, so a
    // blank test must not mistake them.
    EXPECT_EQ(StripBlanks("a\xc3\xa9" "b"), "a\xc3\xa9" "b") << "bytes above 127 are not blanks";
}

TEST(KitNumbersTest, ClampFloatAndFirstAngles)
{
    EXPECT_EQ(ClampFloat(5.0f, 0.0f, 10.0f), 5.0f);
    EXPECT_EQ(ClampFloat(-1.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_EQ(ClampFloat(11.0f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(ClampFloat(5.0f, 10.0f, 0.0f), 10.0f) << "low when low exceeds high";
    EXPECT_EQ(ClampFloat(-5.0f, 10.0f, 0.0f), 10.0f);

    const float pi = 3.1415927f;
    // Whole turns are taken off or added until the angle is within one turn: 450 - 360 = 90
    // degrees gives pi / 2, and -90 + 360 = 270 gives 3 * pi / 2.
    const struct
    {
        int degrees;
        float radians;
    } angles[] = {{0, 0.0f}, {90, pi / 2}, {180, pi}, {360, 0.0f}, {-90, 3 * pi / 2}, {450, pi / 2}, {-720, 0.0f}};
    for (const auto& a : angles)
    {
        TSpriteStates e;
        e.first_angle = a.degrees;
        const float got = FirstAngleOf(e);
        EXPECT_NEAR(got, a.radians, 1e-5f) << a.degrees;
        // The upper end is excluded, so 360 degrees must come out as 0 and not as a full turn.
        EXPECT_TRUE(got >= 0.0f && got < kTwoPi) << a.degrees;
    }
}

TEST(KitTextTest, RowTablesReadEachRowAsBarredIntegersAndAnswerTheOutsideValueBeyondThem)
{
    // Read by the same piece rules as SplitStringToInts, the rows are 1 2 3, then 4 5, then 0,
    // then 0 7 -8 0. Their lengths 3, 2, 1 and 4 make every row but the last shorter than the
    // table's width.
    const std::vector<std::string> rows = {" 1 | 2|3", "4||5", "", "x|7a|-8|"};
    // Both tables read the same rows. They differ in what a cell past a short row's end is:
    // outside, answering -1, in the first; a real cell holding 0 in the second.
    TRowTable own(-1, TRowTable::EWidth::OwnLengths);
    own.Read(rows);
    TRowTable padded(0, TRowTable::EWidth::Padded);
    padded.Read(rows);

    EXPECT_EQ(own.Height(), 4);
    EXPECT_EQ(own.Width(), 4) << "the longest row";
    EXPECT_EQ(padded.Width(), 4);
    struct Case
    {
        int x, y;
        int own;    // rows as written, -1 outside
        int padded; // rows as long as the longest, 0 outside
    };
    // The last line probes each side of the table, and the extreme ints show that a position far
    // outside is answered like one just outside.
    const Case cases[] = {
        {0, 0, 1, 1},   {2, 0, 3, 3},   {3, 0, -1, 0},  // past the first row's own end: padded with 0
        {1, 1, 5, 5},                                    // the empty piece between two bars skipped
        {2, 1, -1, 0},  {0, 2, 0, 0},                    // an empty row is one 0
        {1, 2, -1, 0},  {0, 3, 0, 0},                    // no digits
        {1, 3, 7, 7},   {2, 3, -8, -8}, {3, 3, 0, 0},    // the empty piece after the last bar taken
        {-1, 0, -1, 0}, {0, -1, -1, 0}, {0, 4, -1, 0}, {4, 3, -1, 0}, {INT_MIN, INT_MAX, -1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(own.At(c.x, c.y), c.own);
        EXPECT_EQ(padded.At(c.x, c.y), c.padded);
    }

    // A write follows the same bounds as a read: (1, 1) is inside row "4||5" and (2, 1) is not,
    // although the table is 4 wide.
    EXPECT_TRUE(own.Set(1, 1, 9));
    EXPECT_EQ(own.At(1, 1), 9);
    EXPECT_FALSE(own.Set(2, 1, 9)) << "past the row's own end";
    EXPECT_FALSE(own.Set(-1, 0, 9));
    EXPECT_FALSE(own.Set(0, 4, 9));
    EXPECT_EQ(own.At(2, 1), -1) << "a write outside changes nothing";
    EXPECT_TRUE(padded.Set(3, 0, 6)) << "a padded cell is inside";

    // The start values lie outside the table, so a position that Find had left unset would show.
    int x = -5, y = -5;
    EXPECT_TRUE(padded.Find(0, &x, &y));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1) << "row by row from the top (the padding of row 0 was set to 6 above), then from the left";
    EXPECT_FALSE(own.Find(42, &x, &y));
    EXPECT_EQ(x, 2) << "untouched when no cell holds the value";

    // RowText joins the numbers with the given separator and puts none after the last one; a
    // trailing bar would be read back as one more 0. A row beyond the table gives an empty text.
    EXPECT_EQ(own.RowText(0, "| "), "1| 2| 3");
    EXPECT_EQ(padded.RowText(1, "| "), "4| 5| 0| 0");
    EXPECT_EQ(own.RowText(9, "| "), "");
    // The fourth row is written as "0| 7| -8| 0": the original "x" and "7a" come back as the
    // numbers they were read as, not as their text.
    TRowTable again(-1, TRowTable::EWidth::OwnLengths);
    again.Read({own.RowText(0, "| "), own.RowText(3, "| ")});
    EXPECT_EQ(again.RowText(1, "|"), "0|7|-8|0") << "a row written back reads as it was";

    own.Read({"5"});
    EXPECT_EQ(own.Height(), 1) << "a new read replaces the table";
    // Row 1 existed before the second read; now it must answer the outside value, with nothing
    // left over from the old rows.
    EXPECT_EQ(own.At(0, 1), -1);
}

TEST(KitNumbersTest, AngularDistanceIsTheSmallerWayRoundForAnyTwoAngles)
{
    const float pi = 3.1415927f;
    // The expected values are the shorter way after whole turns are dropped. From 0.1 to 6.2 the
    // direct way is 6.1, so the other way, 2 * pi - 6.1 = 0.183, counts. From 7 to -7 it is 14 - 4
    // * pi = 1.434.
    const struct
    {
        float a, b, distance;
    } cases[] = {
        {0.1f, 6.2f, 0.1831853f}, {0.0f, pi, pi},        {3.0f, 3.0f, 0.0f},   {1.0f, 2.5f, 1.5f},
        {6.0f, 0.5f, 0.7831853f}, {-0.1f, 0.1f, 0.2f},   {-6.0f, 6.0f, 0.5663706f}, // negative and beyond half a turn
        {4 * pi + 1.0f, 1.0f, 0.0f}, {-3 * pi, 0.0f, pi}, {7.0f, -7.0f, 1.4336293f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.a) + " to " + std::to_string(c.b));
        const float ab = GetAngularDistance(c.a, c.b);
        EXPECT_NEAR(ab, c.distance, 2e-5f);
        // This one is compared exactly: swapping the two angles must not change even the last bit,
        // whereas the value itself is allowed a rounding error.
        EXPECT_EQ(ab, GetAngularDistance(c.b, c.a)) << "the same both ways";
        EXPECT_GE(ab, 0.0f);
        EXPECT_LE(ab, pi + 1e-6f);
    }
    EXPECT_EQ(GetAngularDistance(NAN, 1.0f), 1.0f) << "a non-finite angle counts as 0";
}

// An element of 13 looks, each a sprite of its own (look i is Look(i)), 4 looks a block.
class BlockLooksTest : public KitHelpersTest
{
protected:
    // 13 looks are look 0, the one drawn, plus three blocks of four: looks 1-4, 5-8 and 9-12. The
    // sequence of 4 is the block size that the brush and paint cases start from.
    BlockLooksTest()
    {
        for (int i = 0; i < 13; ++i)
            own.push_back(std::make_unique<CSprite>(nullptr, 0.0f, 0.0f, 1.0f, 1.0f));
        Refill();
        e.sequence = 4;
    }
    // Puts the looks back in their first order. The element holds plain pointers while the list of
    // owned sprites keeps the objects alive, so a test may overwrite entries freely without losing
    // a sprite.
    void Refill()
    {
        e.statesSprites.clear();
        for (const auto& sprite : own)
            e.statesSprites.push_back(sprite.get());
    }
    CSprite* Look(int i) const { return own[static_cast<size_t>(i)].get(); }

    std::vector<std::unique_ptr<CSprite>> own;
    TSpriteStates e;
};

TEST_F(BlockLooksTest, AStatesLookIsChosenInTheBlockOfTheMemberTheGameNames)
{
    constexpr int kBig = INT_MAX;
    struct Case
    {
        const char* name;
        const TLookBlocks* blocks;
        int brush, paint, sequence, state;
        int look; // -1: none
    };
    // The index is (block - 1) * size + state: brush 2 with size 4 and state 1 gives 4 + 1 = 5. A
    // result below 0 or above 12 means no look. The level cases take the block from brush and the
    // size from paint, so level 3 of 3 looks in state 2 is 2 * 3 + 2 = 8 and sequence plays no
    // part.
    const Case cases[] = {
        {"brush 1, normal", &kBrushBlocks, 1, 0, 4, 1, 1},
        {"brush 1, pressed", &kBrushBlocks, 1, 0, 4, 3, 3},
        {"brush 2, normal", &kBrushBlocks, 2, 0, 4, 1, 5},
        {"brush 2, pressed", &kBrushBlocks, 2, 0, 4, 3, 7},
        {"brush 3, last look", &kBrushBlocks, 3, 0, 4, 4, 12},
        {"brush 4, past the list", &kBrushBlocks, 4, 0, 4, 1, -1},
        {"brush 0 is one block of all", &kBrushBlocks, 0, 0, 4, 2, 2},
        {"sequence 0 is one block of all", &kBrushBlocks, 3, 0, 0, 2, 2},
        {"brush 0 as the sum falls: below 0", &kBrushBlocksExact, 0, 0, 4, 2, -1},
        {"brush 2 as the sum falls", &kBrushBlocksExact, 2, 0, 4, 2, 6},
        {"paint 1", &kPaintBlocks, 9, 1, 4, 1, 1},
        {"paint 2", &kPaintBlocks, 9, 2, 4, 3, 7},
        {"paint 0, state below the block: below 0", &kPaintBlocks, 1, 0, 4, 3, -1},
        {"paint 0, state of a whole block: look 0", &kPaintBlocks, 1, 0, 4, 4, 0},
        {"paint past the list", &kPaintBlocks, 1, 4, 4, 1, -1},
        {"level 2 of 3 looks", &kLevelBlocks, 2, 3, 4, 1, 4},
        {"level 3 of 3 looks, hovered", &kLevelBlocks, 3, 3, 4, 2, 8},
        {"level of no size", &kLevelBlocks, 5, 0, 4, 2, 2},
        {"a state below 0", &kBrushBlocks, 1, 0, 4, -1, -1},
        {"a state past the list", &kBrushBlocks, 1, 0, 4, 13, -1},
        {"huge numbers", &kBrushBlocksExact, kBig, 0, kBig, kBig, -1},
        {"huge negative block", &kPaintBlocks, 0, -kBig, kBig, 1, -1},
    };
    // One element serves all cases, so each sets every member the sum reads. With the exact
    // variant, brush 0 gives -4 + 2 = -2 and so none, while the plain one takes state 2 as it
    // stands. The huge cases have products far beyond an int, which must end as none and not wrap
    // round to a valid index.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        e.brush = c.brush;
        e.paint = c.paint;
        e.sequence = c.sequence;
        // Choosing a state overwrites entry 0, so it is put back before each case. The state
        // starts at 77, which no case sets, to tell "left alone" from "set".
        e.statesSprites[0] = Look(0);
        e.currentState = 77;
        EXPECT_EQ(BlockStateIndex(e, c.state, *c.blocks), c.look);
        KitTestGame game;
        SetBlockState(game, e, c.state, *c.blocks);
        if (c.look < 0)
        {
            EXPECT_EQ(e.statesSprites[0], Look(0)) << "no look: the drawn look stays";
            EXPECT_EQ(e.currentState, 77) << "and so does the state";
        }
        else
        {
            // Entry 0 is the drawn look. The chosen sprite is copied there while currentState
            // keeps the state asked for: brush 2 pressed draws look 7 but remembers state 3.
            EXPECT_EQ(e.statesSprites[0], Look(c.look));
            EXPECT_EQ(e.currentState, c.state) << "the state number, not the look index";
        }
    }
}

// A game that shows every state of its elements in their "paint" block by overriding
// SetElementState, so that the kit's hover and every state it sets go by the block.
class PaintBlocksGame : public KitTestGame
{
public:
    // Null is passed through untouched. The override relies on SetBlockState not calling
    // SetElementState on the game, otherwise the two would call each other without end.
    TSpriteStates* SetElementState(TSpriteStates* element, unsigned state) override
    {
        if (element)
            SetBlockState(*this, *element, static_cast<int>(state), kPaintBlocks);
        return element;
    }
};

TEST_F(BlockLooksTest, AGamesOwnSetElementStateMayChooseItsLooksByBlock)
{
    PaintBlocksGame game;
    // Paint 2 is the second block of four, so state 2 is look 4 + 2 = 6 and state 1 is look 5.
    e.paint = 2;
    EXPECT_EQ(game.SetElementState(&e, 2), &e) << "chosen without calling back into the override";
    EXPECT_EQ(e.statesSprites[0], Look(6));
    EXPECT_EQ(e.currentState, 2);
    // SetLook is not overridden here, yet it ends in the second block, which shows that it goes
    // through the game's own SetElementState.
    game.SetLook(e, 1);
    EXPECT_EQ(e.statesSprites[0], Look(5)) << "the kit's looks go by the game's blocks";
}

TEST_F(BlockLooksTest, ABlockCopiedOverTheWorkingBlockStaysUntilTheLooksAreResolvedAgain)
{
    struct Case
    {
        int block, size;
        bool copied;
        std::vector<int> working; // looks 1 to 4 after the copy, by their old index
    };
    // Blocks count from 0 here, unlike the brush and paint numbers above: block b of size n starts
    // at look 1 + b * n and lands on looks 1 to n. Block 2 of 3 copies looks 7, 8 and 9 and leaves
    // look 4. Block 3 of 4 would need looks 13 to 16, so nothing is copied.
    const Case cases[] = {
        {1, 4, true, {5, 6, 7, 8}},   {2, 4, true, {9, 10, 11, 12}}, // the last whole block
        {0, 4, true, {1, 2, 3, 4}},                                  // block 0 is the working block
        {2, 3, true, {7, 8, 9, 4}},                                  // blocks of 3: only looks 1-3
        {3, 4, false, {1, 2, 3, 4}},                                 // ends past the list
        {-1, 4, false, {1, 2, 3, 4}}, {1, -1, false, {1, 2, 3, 4}},
        {5, 0, true, {1, 2, 3, 4}},                                  // blocks of none copy nothing
        {INT_MAX, INT_MAX, false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.block) + " of " + std::to_string(c.size));
        // Each case copies over the working block, so the order is renewed first; without it the
        // next case would start from the looks the last one moved.
        Refill();
        EXPECT_EQ(CopyLookBlock(e, c.block, c.size), c.copied);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(e.statesSprites[static_cast<size_t>(1 + i)], Look(c.working[static_cast<size_t>(i)])) << i + 1;
        EXPECT_EQ(e.statesSprites[0], Look(0));
        EXPECT_EQ(e.statesSprites[12], Look(12)) << "the blocks after the working one stay";
    }

    // On a loaded element: the copy shows by state, and a load resolves the looks again.
    auto game = Load(Element(1, 10, "<States><action>bar</action><action>bar</action><action>bar</action></States>"));
    TSpriteStates& loaded = game->Elements()[0];
    // The test must stop here if a look is missing, as the lines below write to index 2.
    ASSERT_EQ(loaded.statesSprites.size(), 3u);
    CSprite other(nullptr, 0.0f, 0.0f, 1.0f, 1.0f);
    // All three looks are the same bar at first, so a different sprite in the last one makes the
    // copy visible: block 1 of size 1 is look 2, which lands on look 1 and is drawn by state 1.
    loaded.statesSprites[2] = &other;
    EXPECT_TRUE(CopyLookBlock(loaded, 1, 1));
    game->SetElementState(&loaded, 1);
    EXPECT_EQ(loaded.statesSprites[0], &other);
    game->LoadDescription(desc.path.c_str());
    // The element is fetched anew because the load may have rebuilt the list, and the earlier
    // reference can't be relied on after it.
    EXPECT_EQ(game->Elements()[0].statesSprites[1], game->bar.sprite.get()) << "the stored order back";
}

TEST_F(KitHelpersTest, TheFieldsClipMapsOntoTheWindowAsItIsAlsoWhileAMiniWindowShows)
{
    // A full screen at the desktop's size, or a window the desktop resized: the game parameters'
    // window size is still the one of the start. A window game is drawn on that same screen,
    // so its clip must map onto the screen as it is, as the pointer's mapping does.
    Engine_Impl& engine = driver().Engine();
    // The engine, the parameters and the two window globals outlive this test, so their values are
    // kept here and put back at the end. The checks in between are EXPECTs, which go on after a
    // failure; an ASSERT there would leave the test before the values are restored.
    const int keptW = engine.m_screenWidth, keptH = engine.m_screenHeight;
    const int paramsW = g_GameParams.default_window_width, paramsH = g_GameParams.default_window_height;
    CBaseGame* const keptWindowGame = g_AddlyGame;
    const bool keptOpen = g_MiniWindowOpen;
    auto game = Load(Element(1, 10));
    // The parameters stay at 1024 x 768 while the screen changes, so a clip worked out from them
    // would differ from the expected one on the other two screens.
    g_GameParams.default_window_width = 1024;
    g_GameParams.default_window_height = 768;
    // A wide, a 4:3 and an upright screen, since the shape decides the scale and where the margins
    // fall.
    const struct
    {
        int w, h;
    } screens[] = {{1920, 1080}, {1024, 768}, {800, 1000}};
    for (const auto& screen : screens)
        for (const bool windowShown : {false, true})
        {
            SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h) + (windowShown ? ", window" : ""));
            engine.m_screenWidth = screen.w;
            engine.m_screenHeight = screen.h;
            g_MiniWindowOpen = windowShown;
            g_AddlyGame = windowShown ? game.get() : nullptr;
            // The expected clip is built from the screen size alone and doesn't look at the window
            // flag, so the same numbers must come out with and without a mini window.
            const TWindowClip expected = DesignRectToWindow(
                DesignToWindowTransform(static_cast<float>(screen.w), static_cast<float>(screen.h), DESIGN_SCREEN_WIDTH,
                                        DESIGN_SCREEN_HEIGHT, false),
                212.0f, 100.0f, 600.0f, 400.0f);
            const TWindowClip clip = MiniGameLetterboxClip(212.0f, 100.0f, 600.0f, 400.0f);
            EXPECT_EQ(clip.x, expected.x);
            EXPECT_EQ(clip.y, expected.y);
            EXPECT_EQ(clip.width, expected.width);
            EXPECT_EQ(clip.height, expected.height);
        }
    engine.m_screenWidth = keptW;
    engine.m_screenHeight = keptH;
    g_GameParams.default_window_width = paramsW;
    g_GameParams.default_window_height = paramsH;
    // The global is a plain pointer to a game that is destroyed at the end of this test, so it
    // must be given back its old value before then.
    g_AddlyGame = keptWindowGame;
    g_MiniWindowOpen = keptOpen;
}

TEST_F(KitHelpersTest, GameTypeComesFromTheDescription)
{
    KitTestGame bare;
    EXPECT_EQ(bare.GetGameType(), -1) << "no description";
    // The type is set before the load, because the game takes it from the description it is
    // entered with.
    desc.game_type = 172;
    auto game = Load(Element(1, 10));
    EXPECT_EQ(game->GetGameType(), 172);
}

TEST_F(KitHelpersTest, ParentsAreLinkedByMutexAndBadLinksLogged)
{
    // The parent tag names a mutex, not an id: element 3 names 11, which is element 2, and that
    // names 10, which is element 1. Element 4 names a mutex that nobody has, and element 5 its
    // own.
    auto game = Load(Element(1, 10, "<position x=\"100\" y=\"0\"/>") +
                     Element(2, 11, "<parent>10</parent><position x=\"5\" y=\"5\"/>") +
                     Element(3, 12, "<parent>11</parent><position x=\"1\" y=\"1\"/>") +
                     Element(4, 13, "<parent>77</parent><position x=\"7\" y=\"7\"/>") +
                     Element(5, 14, "<parent>14</parent>"));
    LinkParentsByMutex(*game);
    engVector at;
    // ElementAt takes the index, so 2 is the element with id 3. Its place is the sum up the chain:
    // (1, 1) + (5, 5) + (100, 0) = (106, 6).
    EXPECT_EQ(game->ElementAt(2)->GetAbsolutePosition(at), engVector(106.0f, 6.0f)) << "through two parents";
    EXPECT_EQ(game->ElementAt(3)->parentElement, nullptr);
    // A link that can't be made leaves the element without a parent, and its own position then
    // counts as the absolute one.
    EXPECT_EQ(game->ElementAt(3)->GetAbsolutePosition(at), engVector(7.0f, 7.0f));
    EXPECT_EQ(game->ElementAt(4)->parentElement, nullptr) << "its own parent";
    const std::string log = NewLog();
    // The log names the element by its id, 4, although its index is 3.
    EXPECT_NE(log.find("CKitTestGame game_n=9: element 4 names parent 77"), std::string::npos) << log;
    EXPECT_NE(log.find("CKitTestGame game_n=9: element 5 would be its own parent"), std::string::npos) << log;
}

TEST_F(KitHelpersTest, TheTurnedSearchTurnsBackAboutTheAbsolutePosition)
{
    // The bar (mutex 5) stands at (20, 0) on its parent (mutex 50, no look) at (100, 50): its
    // absolute place is (120, 50), on the screen (320, 250). Under it lies scenery (mutex 0).
    auto game = Load(Element(1, 50, "<position x=\"100\" y=\"50\"/>") +
                     Element(2, 0, "<States><action>bar</action></States><parent>50</parent><position x=\"20\" y=\"0\"/>") +
                     Element(3, 5, "<States><action>bar</action></States><parent>50</parent><position x=\"20\" y=\"0\"/>"));
    LinkParentsByMutex(*game);
    // Index 2 is the bar and index 1 the scenery, which has the same picture at the same place, so
    // any point on one is on the other.
    TSpriteStates& bar = *game->ElementAt(2);
    // Seen from the bar's place at (320, 250) the three points are (30, 5), (-5, 30) and (-30,
    // -5). Turned back by 0, 90 and 180 degrees, each becomes (30, 5), inside the opaque 40 x 10
    // strip.
    const engVector right(350.0f, 255.0f); // the unturned bar
    const engVector down(315.0f, 280.0f);  // turned a quarter: it hangs down, left of its place
    const engVector left(290.0f, 245.0f);  // turned a half: left of its place and above
    struct Case
    {
        const char* name;
        float degrees;
        bool visible;
        TElementFilter filter;
        engVector point;
        int found;
    };
    // An empty filter skips scenery but does find hidden elements; shownOnly leaves those out.
    // Where both bar and scenery qualify, the later one in the list is answered. Scenery is found
    // by itself when the mutex range is narrowed to 0 and scenery is allowed as well.
    const Case cases[] = {
        {"0 degrees", 0, true, {}, right, 2},
        {"0 degrees, off the bar", 0, true, {}, down, -1},
        {"90 degrees", 90, true, {}, down, 2},
        {"90 degrees, where the unturned bar lies", 90, true, {}, right, -1},
        {"180 degrees", 180, true, {}, left, 2},
        {"180 degrees, off the bar", 180, true, {}, right, -1},
        {"a mutex range that holds the bar", 0, true, {.lowMutex = 1, .highMutex = 9}, right, 2},
        {"a mutex range without the bar", 0, true, {.lowMutex = 10, .highMutex = 99}, right, -1},
        {"with scenery, the bar still first", 0, true, {.scenery = true}, right, 2},
        {"scenery alone by its range", 0, true, {.lowMutex = 0, .highMutex = 0, .scenery = true}, right, 1},
        {"hidden, hidden or not", 0, false, {}, right, 2},
        {"hidden, shown only", 0, false, {.shownOnly = true}, right, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The elements live through all cases, so angle and visibility are set each time. The
        // scenery is turned along with the bar to keep the two covering each other.
        bar.angle = DegreesToRadians(c.degrees);
        game->ElementAt(1)->angle = bar.angle;
        bar.visible = c.visible;
        EXPECT_EQ(game->FindElementAtRotated(c.point, c.filter), c.found);
    }
}

} // namespace kit_helpers_test

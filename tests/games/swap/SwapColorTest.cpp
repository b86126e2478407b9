// The colour and state swaps, a field at (100, 100), pieces (mutex 1) of 64 x 64 at field x 100,
// 200 and 300 on y 100, each look of their lists a sprite of its own ("l0" ... "l20"), so that
// the drawn look tells which entry was chosen:
// - the state swap's table of looks: value p, state s at (p - 1) x sequence + s; a place below 0
//   or past the list changes neither the drawn look nor the state;
// - the colour swap's lock mode: a piece in its colour is neither lit nor picked, the hover
//   staying where it was; the win test locks every piece in place, picked or not;
// - a swap comes on the update after the second release; the same piece twice drops the pick;
// - a restore shows the saved colours (colour 0 too, after another was copied over the working
//   block), lights the indicators, locks what is in place and is won when every piece is;
//   Reset gives the scenery its start value too.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/swap/CSwapColor.h"
#include "games/mini/swap/CSwapStates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace swap_color_test {

namespace
{
constexpr int kLooks = 21;

// A swap game whose looks "l0" ... "l20" are squares of their own, hot spot in the middle.
template <class Base>
class Painted : public Base
{
public:
    Painted()
    {
        for (int i = 0; i < kLooks; ++i)
        {
            looks.push_back(std::make_unique<framework_fixture::PaintedSprite>(64, 0, 0, 64, 64));
            looks.back()->sprite->SetAnchor(32.0f, 32.0f);
        }
    }
    CSprite* GetSprite(const std::string& name) override
    {
        int i = -1;
        if (std::sscanf(name.c_str(), "l%d", &i) == 1 && i >= 0 && i < kLooks)
            return looks[static_cast<size_t>(i)]->sprite.get();
        return nullptr;
    }
    CSprite* Look(int i) { return looks[static_cast<size_t>(i)]->sprite.get(); }
    TSpriteStates& E(int id) { return *this->GetElementById(id); }
    // The entry of the element's loaded list now drawn; -1 for none.
    int Drawn(int id)
    {
        for (int i = 0; i < kLooks; ++i)
            if (E(id).statesSprites.front() == Look(i))
                return i;
        return -1;
    }

    std::vector<std::unique_ptr<framework_fixture::PaintedSprite>> looks;
};

std::string Tag(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

// An element of `count` looks "l0" ... and the members given.
std::string Piece(int id, int mutex, float x, int first, int need, const std::string& more = "", int count = 13,
                  int sequence = 4)
{
    std::string states = "<States>";
    for (int i = 0; i < count; ++i)
        states += "<action>l" + std::to_string(i) + "</action>";
    return "<Sprite>" + states + "</States>" + Tag("id", std::to_string(id)) + Tag("mutex", std::to_string(mutex)) +
           "<position x=\"" + std::to_string(x) + "\" y=\"100\"/>" + Tag("sequence", std::to_string(sequence)) +
           Tag("first_state", std::to_string(first)) + Tag("need_state", std::to_string(need)) + more + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& elements, bool lock = false)
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n";
    if (lock)
        xml += "<gun_default_strings>1</gun_default_strings>\n";
    xml += "<Sprites_Desc_States>\n";
    for (const std::string& e : elements)
        xml += e;
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

class SwapColorTest : public mini_game_fixture::MiniGameTest
{
protected:
    template <class Game>
    std::unique_ptr<Painted<Game>> Start(const std::vector<std::string>& elements, bool lock = false)
    {
        auto game = Enter(std::make_unique<Painted<Game>>(), "swap.xml", Description(elements, lock), {.pastDelay = true});
        Away();
        return game;
    }
    void Away()
    {
        driver().MoveMouse(5, 5);
        driver().Frame();
    }
    // A release on the piece at field x: pointer there, press, release (the release's frame
    // takes the pick).
    void Release(float fieldX)
    {
        driver().MoveMouse(static_cast<int>(fieldX + 100.0f), 200);
        driver().Frame();
        driver().ButtonDown();
        driver().Frame();
        driver().ButtonUp();
        driver().Frame();
    }
    template <class Game>
    std::string Saved(Game& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }
    static std::string Paints(const std::vector<int>& paints)
    {
        std::string xml = "<Serialize><int_array size=\"" + std::to_string(paints.size()) + "\">";
        for (int p : paints)
            xml += "<param>" + std::to_string(p) + "</param>";
        return xml + "</int_array></Serialize>";
    }
};
} // namespace

TEST_F(SwapColorTest, TheStateSwapChoosesItsLookFromTheTableOfValueBlocks)
{
    // Thirteen looks, blocks of four: value p in state s at (p - 1) x 4 + s.
    struct Case
    {
        int paint;
        unsigned state;
        int drawn; // -1: nothing changes (the look and state of state 1 of value 1 stay)
    };
    const Case cases[] = {
        {1, 1, 1}, {1, 3, 3}, {2, 1, 5}, {2, 3, 7}, {3, 4, 12},
        {0, 1, -1}, // (0 - 1) x 4 + 1 lies below 0
        {0, 4, 0},  // (0 - 1) x 4 + 4 is entry 0 itself
        {4, 1, -1}, // entry 13 is past the list
        {3, 5, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("paint " + std::to_string(c.paint) + " state " + std::to_string(c.state));
        auto game = Start<CSwapStates>({Piece(1, 1, 100, 1, 2), Piece(2, 1, 200, 2, 1)});
        ASSERT_EQ(game->Drawn(1), 1);
        ASSERT_EQ(game->E(1).currentState, 1);
        game->E(1).paint = c.paint;
        game->SetElementState(&game->E(1), c.state);
        if (c.drawn < 0)
        {
            EXPECT_EQ(game->Drawn(1), 1);
            EXPECT_EQ(game->E(1).currentState, 1);
        }
        else
        {
            EXPECT_EQ(game->E(1).statesSprites.front(), game->E(1).statesSprites[static_cast<size_t>(c.drawn)]);
            EXPECT_EQ(game->E(1).currentState, static_cast<int>(c.state)) << "the state, not the entry";
        }
        // The list itself is never rearranged.
        for (int i = 1; i < 13; ++i)
            EXPECT_EQ(game->E(1).statesSprites[static_cast<size_t>(i)], game->Look(i));
    }
}

TEST_F(SwapColorTest, TheStateSwapShowsSwappedValuesAndResetGivesScenerySomeToo)
{
    // Scenery (mutex 0) starting from value 3 but with "paint" 0 in the file.
    auto game = Start<CSwapStates>({Piece(1, 1, 100, 1, 2), Piece(2, 1, 200, 2, 1), Piece(9, 0, 300, 3, 3)});
    EXPECT_EQ(game->Drawn(1), 1);
    EXPECT_EQ(game->Drawn(2), 5);
    Release(100);
    EXPECT_EQ(game->Drawn(1), 3) << "value 1 picked";
    Release(200);
    driver().Frame();
    EXPECT_EQ(game->E(1).paint, 2);
    EXPECT_EQ(game->E(2).paint, 1);
    Away();
    EXPECT_EQ(game->Drawn(1), 5) << "value 2 idle";
    EXPECT_EQ(game->Drawn(2), 1);
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(game->E(1).paint, 1);
    EXPECT_EQ(game->E(9).paint, 3) << "Reset gives scenery its start value";
    EXPECT_EQ(game->Drawn(9), 9);
    EXPECT_EQ(game->E(9).currentState, 1);
}

TEST_F(SwapColorTest, ASwapComesOnTheUpdateAfterTheSecondReleaseAndTheSamePieceTwiceDropsIt)
{
    // Colours in blocks of four after the working block: colour c's idle look at 1 + 4c.
    auto game = Start<CSwapColor>({Piece(1, 1, 100, 1, 2), Piece(2, 1, 200, 2, 1), Piece(3, 1, 300, 1, 1)});
    EXPECT_EQ(game->E(1).statesSprites[1], game->Look(5)) << "colour 1 copied over the working block";
    EXPECT_EQ(game->Drawn(2), 9);
    Release(100);
    Release(100);
    EXPECT_EQ(game->m_FirstPick, -1);
    EXPECT_EQ(game->E(1).currentState, CSwapColor::kIdle);
    Release(100);
    EXPECT_EQ(game->E(1).currentState, CSwapColor::kPicked);
    Release(200);
    EXPECT_EQ(game->m_Phase, CSwapColor::kSwapping);
    EXPECT_EQ(game->E(1).paint, 1) << "not on the release itself";
    driver().Frame();
    EXPECT_EQ(game->m_Phase, CSwapColor::kPicking);
    EXPECT_EQ(game->E(1).paint, 2);
    EXPECT_EQ(game->E(2).paint, 1);
    EXPECT_TRUE(game->IsWon());
}

TEST_F(SwapColorTest, LockModeKeepsPiecesInTheirColourOutOfPlayAndLocksThemAtEachSwap)
{
    // Piece 3 starts in its colour; pieces 1, 2 and 4 are wrong (4 stays wrong).
    auto game = Start<CSwapColor>({Piece(1, 1, 100, 1, 2), Piece(2, 1, 200, 2, 1), Piece(3, 1, 300, 1, 1),
                                   Piece(4, 1, 400, 2, 0)},
                                  true);
    driver().MoveMouse(200, 200);
    driver().Frame();
    ASSERT_EQ(game->E(1).currentState, CSwapColor::kOver);
    // Onto the locked piece: not lit, and piece 1 stays lit.
    driver().MoveMouse(400, 200);
    driver().Frame();
    EXPECT_EQ(game->E(3).currentState, CSwapColor::kIdle);
    EXPECT_EQ(game->E(1).currentState, CSwapColor::kOver);
    Release(300);
    EXPECT_EQ(game->m_FirstPick, -1) << "a locked piece is not picked";
    EXPECT_EQ(game->E(3).currentState, CSwapColor::kIdle);
    Release(100);
    Release(200);
    driver().Frame();
    EXPECT_EQ(game->E(1).currentState, CSwapColor::kLocked);
    EXPECT_EQ(game->E(2).currentState, CSwapColor::kLocked);
    EXPECT_EQ(game->E(3).currentState, CSwapColor::kLocked) << "locked by the win test without being picked";
    EXPECT_EQ(game->Drawn(3), 8) << "colour 1's locked look";
    EXPECT_EQ(game->E(4).currentState, CSwapColor::kIdle);
    EXPECT_FALSE(game->IsWon());
    Release(100);
    EXPECT_EQ(game->m_FirstPick, -1) << "now locked";
}

TEST_F(SwapColorTest, ARestoreShowsTheColoursLightsIndicatorsLocksAndWinsACompleteBoard)
{
    // Pieces 1 and 2 light indicators of mutex 7 and 8 (three looks: drawn, off, on).
    const std::vector<std::string> board = {
        Piece(1, 1, 100, 1, 0, "<min_length>7.9</min_length>"), Piece(2, 1, 200, 0, 1, "<min_length>8</min_length>"),
        Piece(7, 7, 300, 0, 0, "", 3, 2), Piece(8, 8, 400, 0, 0, "", 3, 2)};
    auto game = Start<CSwapColor>(board, true);
    const std::string start = Saved(*game);
    // Colour 0 after colour 1 was copied over the working block shows colour 0's own looks.
    ASSERT_TRUE(game->Deserialize(Paints({0, 1, 0, 0}).c_str()));
    EXPECT_EQ(game->E(1).statesSprites[1], game->Look(1));
    EXPECT_EQ(game->Drawn(1), 4) << "in its colour and locked";
    EXPECT_EQ(game->Drawn(2), 8);
    EXPECT_EQ(game->E(7).currentState, 2) << "piece 1's indicator lit (min_length truncated)";
    EXPECT_EQ(game->E(8).currentState, 2);
    EXPECT_EQ(Saved(*game).find("solved"), std::string::npos) << "Deserialize alone decides nothing";

    // Restored as the controller restores, a complete board is won: in lock mode no swap is
    // left to make.
    TSaveSubLocation record;
    record.m_TextA = Paints({0, 1, 0, 0});
    auto restored = std::make_unique<Painted<CSwapColor>>();
    restored->SetDescription(&desc);
    ASSERT_TRUE(restored->RestoreFromSave(record, false));
    EXPECT_TRUE(restored->IsWon());
    // An incomplete one is not; items past the elements are ignored, fewer leave the rest.
    record.m_TextA = Paints({2});
    auto partial = std::make_unique<Painted<CSwapColor>>();
    partial->SetDescription(&desc);
    ASSERT_TRUE(partial->RestoreFromSave(record, false));
    EXPECT_FALSE(partial->IsWon());
    EXPECT_EQ(partial->E(1).paint, 2);
    EXPECT_EQ(partial->E(2).paint, 0);
    EXPECT_FALSE(partial->Deserialize("<serialize/>"));
    EXPECT_EQ(partial->E(1).paint, 2);
    // A start layout saved is the text of a Reset.
    game->Reset();
    EXPECT_EQ(Saved(*game), start);
}

} // namespace swap_color_test

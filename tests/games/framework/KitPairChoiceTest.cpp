// The kit's pair choice: a first piece, the same piece again (dropped, or kept where the game
// keeps it), a second piece the game's test takes (a held pair) or refuses, no piece, and a
// held pair refusing choices; a glided pair ends at its places when its move ends, a save in the
// middle of the exchange ends it first, and a click while the pair glides chooses nothing.
#include "MiniGameFixture.h"

#include "data/TSpriteStates.h"
#include "games/framework/TKeptItem.h"
#include "games/framework/TPickTwoExchange.h"
#include "games/framework/TStateKeeper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kit_pair_choice_test {

using framework_fixture::PaintedSprite;
using mini_game_fixture::MiniGameTest;
using EChoice = TPickTwoExchange::EChoice;

namespace
{
// Three pieces in a row, 100 apart; the first two of group 1, the third of group 2.
std::vector<TSpriteStates> ThreePieces()
{
    // The pieces stand at x 100, 200 and 300, all at y 50. Place and drawn place start out equal,
    // so any later difference comes from an exchange.
    std::vector<TSpriteStates> elements(3);
    for (size_t i = 0; i < elements.size(); ++i)
    {
        elements[i].position = elements[i].drawPosition = engVector(100.0f * static_cast<float>(i + 1), 50.0f);
        elements[i].sequence = i < 2 ? 1 : 2;
    }
    return elements;
}
} // namespace

TEST(KitPairChoiceTest, ChoicesByTheTable)
{
    // The test of the game: two pieces fit when their sequence numbers match, so 0 and 1 make a
    // pair, and 2 fits neither of them.
    const TPickTwoExchange::TFits sameGroup = [](const TSpriteStates& a, const TSpriteStates& b) {
        return a.sequence == b.sequence;
    };
    struct Case
    {
        const char* what;
        bool keepsFirst;
        bool groups; // the game takes only two of one group
        std::vector<int> picks;
        std::vector<EChoice> choices;
        int selected;            // after the picks
        int pairFirst, pairSecond; // the held pair after the picks
    };
    // In the selected and pair columns -1 means none. Take the picks 0, 2, 2 with groups: 0
    // becomes the first, 2 is of another group, so the pair is rejected and both are dropped, and
    // the second 2 starts over as a first, leaving 2 selected.
    const Case cases[] = {
        {"a first piece is selected", false, false, {1}, {EChoice::First}, 1, -1, -1},
        {"the same piece again drops it", false, false, {1, 1}, {EChoice::First, EChoice::Again}, -1, -1, -1},
        {"kept, the same piece again stays the first", true, false, {1, 1}, {EChoice::First, EChoice::Again}, 1, -1, -1},
        {"kept, the first pairs with the next", true, false, {1, 1, 0}, {EChoice::First, EChoice::Again, EChoice::Paired}, -1,
         1, 0},
        {"a second piece makes the pair", false, false, {2, 0}, {EChoice::First, EChoice::Paired}, -1, 2, 0},
        {"a pair the game takes", false, true, {0, 1}, {EChoice::First, EChoice::Paired}, -1, 0, 1},
        {"a pair the game refuses drops both", false, true, {0, 2}, {EChoice::First, EChoice::Rejected}, -1, -1, -1},
        {"after a refusal the next piece is a first again", false, true, {0, 2, 2}, {EChoice::First, EChoice::Rejected, EChoice::First},
         2, -1, -1},
        {"no piece, or one outside the list, changes nothing", false, false, {0, -1, 3}, {EChoice::First, EChoice::Refused, EChoice::Refused},
         0, -1, -1},
        {"a held pair refuses choices", false, false, {0, 1, 2, 0}, {EChoice::First, EChoice::Paired, EChoice::Refused, EChoice::Refused},
         -1, 0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Fresh pieces and a fresh exchange for each case, so that no selection or held pair
        // carries over.
        std::vector<TSpriteStates> elements = ThreePieces();
        TPickTwoExchange exchange({.sameAgainKeepsFirst = c.keepsFirst});
        std::vector<EChoice> choices;
        // An empty test takes any two pieces, which is why 2 and 0 can pair in the cases without
        // groups.
        for (int index : c.picks)
            choices.push_back(exchange.Choose(elements, index, c.groups ? sameGroup : TPickTwoExchange::TFits()).what);
        EXPECT_EQ(choices, c.choices);
        EXPECT_EQ(exchange.Selected(), c.selected);
        EXPECT_EQ(exchange.PairFirst(), c.pairFirst);
        EXPECT_EQ(exchange.PairSecond(), c.pairSecond);
        EXPECT_EQ(exchange.HasPair(), c.pairFirst >= 0);
        EXPECT_EQ(exchange.Chosen()[0], c.pairFirst >= 0 ? c.pairFirst : c.selected) << "the selection, or the pair in order";
        for (size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(elements[i].position, ThreePieces()[i].position) << "a choice moves nothing by itself";
    }
}

TEST(KitPairChoiceTest, TheChoiceTellsWhichPiecesItConcerns)
{
    std::vector<TSpriteStates> elements = ThreePieces();
    TPickTwoExchange exchange;
    // Refuses every pair, so the second choice below must end as a rejection.
    const TPickTwoExchange::TFits never = [](const TSpriteStates&, const TSpriteStates&) { return false; };
    const TPickTwoExchange::TChoice first = exchange.Choose(elements, 2, never);
    EXPECT_EQ(first.first, 2);
    EXPECT_EQ(first.second, -1);
    // The exchange has dropped both pieces by now, so the returned choice is where the game still
    // learns which two were concerned.
    const TPickTwoExchange::TChoice rejected = exchange.Choose(elements, 0, never);
    EXPECT_EQ(rejected.what, EChoice::Rejected);
    EXPECT_EQ(rejected.first, 2) << "the game sets both looks back";
    EXPECT_EQ(rejected.second, 0);
}

TEST(KitPairChoiceTest, AHeldPairStaysAfterItsGlideUntilItsMoveEndsAndEndsAtItsPlaces)
{
    // The same exchange is ended twice: once after a single step of the glide, once after the
    // glide has run out. Both must leave the pieces in the same places.
    for (const bool cutShort : {false, true})
    {
        SCOPED_TRACE(cutShort ? "ended in the middle of the glide" : "ended after the glide");
        std::vector<TSpriteStates> elements = ThreePieces();
        TPickTwoExchange exchange({.motion = TPickTwoExchange::EMotion::Glided});
        exchange.Choose(elements, 0);
        ASSERT_EQ(exchange.Choose(elements, 1).what, EChoice::Paired);
        // The places are swapped at once, while the drawn places stay behind and are brought along
        // by Glide. Piece 0 now belongs at x 200 but is still drawn at 100.
        exchange.ExchangePair(elements);
        EXPECT_EQ(elements[0].position, engVector(200.0f, 50.0f));
        EXPECT_EQ(elements[0].drawPosition, engVector(100.0f, 50.0f)) << "drawn where it was";
        EXPECT_TRUE(exchange.Glide(elements, 0.1f));
        if (!cutShort)
        {
            // Glide returns true while the pieces are on their way, so the loop stops at the first
            // false. The pair is still held then, and a new choice is refused until EndPair.
            while (exchange.Glide(elements, 0.1f))
            {
            }
            EXPECT_FALSE(exchange.IsGliding());
            EXPECT_TRUE(exchange.HasPair()) << "the pair is the game's until it ends its move";
            EXPECT_EQ(exchange.Choose(elements, 2).what, EChoice::Refused);
        }
        // Puts both drawn places on the real ones and releases the pair, however far the glide has
        // come.
        exchange.EndPair(elements);
        EXPECT_FALSE(exchange.HasPair());
        EXPECT_FALSE(exchange.IsGliding());
        EXPECT_EQ(elements[0].drawPosition, engVector(200.0f, 50.0f));
        EXPECT_EQ(elements[1].drawPosition, engVector(100.0f, 50.0f));
        EXPECT_EQ(exchange.Choose(elements, 2).what, EChoice::First);
    }
}

namespace
{
// A press chooses a piece; two pieces glide into each other's places. It keeps every piece's
// position.
constexpr TMiniGameRow kPairGameRow = {
    .name = "CKitPairGame",
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered},
    .kept = EKeptContainer::Points,
};

class PairGame : public CTemplateMiniGame
{
public:
    PairGame() : CTemplateMiniGame(kPairGameRow) {}
    bool IsSolved() override { return false; }
    CSprite* GetSprite(const std::string& name) override { return name == "piece" ? piece.sprite.get() : nullptr; }
    // The game counts as in the middle of a move for as long as the pair is held, not just while
    // it glides. Step answers a finishing input by ending that pair.
    bool IsMidMove() override { return exchange.HasPair(); }
    // The click is handled before the glide, so a pair chosen in this step is exchanged and starts
    // to move in the same step.
    void Step(const TMiniInput& input, float dt) override
    {
        // Every click goes to the choice: the kit refuses it while the pair moves.
        if (input.click && exchange.Choose(Elements(), input.underIndex).what == EChoice::Paired)
            exchange.ExchangePair(Elements());
        // A finishing step ends the pair without gliding any further. Otherwise Glide advances it,
        // and its first false ends the pair. The test for a held pair comes first, so Glide is not
        // called when there is nothing to move.
        if (exchange.HasPair() && (input.finishing || !exchange.Glide(Elements(), dt)))
            exchange.EndPair(Elements());
    }
    void KeepState(TStateKeeper& keep) override
    {
        // Only the real place is saved. The drawn place is set to match it, so that after a load
        // the pieces do not appear at their old places. During a save this changes nothing,
        // because the exchange has been ended by then.
        keep.EachElement([&](int index, TKeptItem& item) {
            TSpriteStates& e = *ElementAt(index);
            item.Float(e.position.x, "x");
            item.Float(e.position.y, "y");
            e.drawPosition = e.position;
        });
    }

    PaintedSprite piece{40, 0, 0, 40, 40};
    // The speed has to be low enough for the glide to be still running after the third click of
    // the test; a faster one would end the pair before that click could be refused.
    static constexpr TPickTwoExchange::TOptions kGlided{.motion = TPickTwoExchange::EMotion::Glided, .glideSpeed = 0.5f};
    TPickTwoExchange exchange{kGlided};
};

class KitPairGameTest : public MiniGameTest
{
protected:
    // Three pieces with ids 1 to 3 at x 100, 200 and 300 and y 100. The tests address them by
    // index, which is the id less one.
    std::string Board()
    {
        std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Sprites_Desc_States>\n";
        for (int k = 1; k <= 3; ++k)
            xml += "<Sprite><States><action>piece</action></States><id>" + std::to_string(k) + "</id><mutex>1</mutex>"
                   "<position x=\"" + std::to_string(100 * k) + "\" y=\"100\"/></Sprite>\n";
        return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
    }
};
} // namespace

TEST_F(KitPairGameTest, ASaveInTheMiddleOfTheExchangeEndsItFirstAndAClickWhileItGlidesChoosesNothing)
{
    auto game = Enter(std::make_unique<PairGame>(), "pairs.xml", Board(), {.frames = 1});
    // The clicks fall 10 units in from a piece's place, so this one hits the piece at (100, 100).
    Click(110.0f, 110.0f);
    EXPECT_EQ(game->exchange.Selected(), 0);
    Click(210.0f, 110.0f);
    ASSERT_TRUE(game->exchange.IsGliding());
    EXPECT_EQ(game->ElementAt(0)->position, engVector(200.0f, 100.0f)) << "the places change at once";

    // The third piece is free and under the pointer, so only the held pair keeps it from being
    // chosen. The selection was already cleared when the pair was made, hence -1 and not 0.
    Click(310.0f, 110.0f);
    EXPECT_TRUE(game->exchange.IsGliding()) << "still on its way";
    EXPECT_EQ(game->exchange.Selected(), -1) << "the click while the pair glides chose nothing";
    EXPECT_NE(game->ElementAt(0)->drawPosition, game->ElementAt(0)->position);

    // The caller owns the returned array, so the text is copied into a string before the array is
    // freed.
    char* text = game->Serialize();
    ASSERT_NE(text, nullptr);
    const std::string saved = text;
    delete[] text;
    EXPECT_FALSE(game->exchange.HasPair()) << "the save ended the exchange";
    EXPECT_FALSE(game->exchange.IsGliding());
    EXPECT_EQ(game->ElementAt(0)->drawPosition, engVector(200.0f, 100.0f));
    EXPECT_EQ(game->ElementAt(1)->drawPosition, engVector(100.0f, 100.0f));
    EXPECT_NE(saved.find("<eng_vector x=\"200\" y=\"100\">"), std::string::npos) << saved;

    // The second game loads the original board, with piece 1 at x 200, so finding it at 100 shows
    // that the place came from the save.
    auto restored = Enter(std::make_unique<PairGame>(), "again.xml", Board(), {.frames = 1});
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(restored->ElementAt(1)->position, engVector(100.0f, 100.0f));
    char* again = restored->Serialize();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(std::string(again), saved);
    delete[] again;

    // The same spot as the first click of the test, but after the exchange piece 1 lies there, so
    // the selection is 1 where it was 0 before.
    Click(110.0f, 110.0f);
    EXPECT_EQ(restored->exchange.Selected(), 1) << "the piece now at the first place; choosing goes on";
}

} // namespace kit_pair_choice_test

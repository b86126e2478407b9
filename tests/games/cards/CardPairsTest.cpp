// The card pairs (54) on a row of 40 x 40 cards (card i at x = 30 + 60 i of a field at (200, 200)),
// each look a picture of its own: a try matched or turned back (swapping places, or in place),
// the turn at once, the cards that do not count for the win, the saved text with its last pair
// vanishing, and saved states that are not the game's.
#include "CardLooks.h"

#include "data/TSpriteStates.h"
#include "games/framework/TStateKeeper.h"
#include "games/mini/cards/CGameCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace card_pairs_test {

namespace
{

constexpr int kLooks = 5;

std::string Element(int i, int mutex, int sequence)
{
    std::string states = "<States>";
    for (int k = 0; k < kLooks; ++k)
        states += "<action>look" + std::to_string(k) + "</action>";
    return "<Sprite>" + states + "</States><id>" + std::to_string(i + 1) + "</id><mutex>" + std::to_string(mutex) +
           "</mutex><sequence>" + std::to_string(sequence) + "</sequence><position x=\"" + std::to_string(30 + 60 * i) +
           "\" y=\"30\"/></Sprite>\n";
}

// Cards of "mutex" 1 by their "sequence", unless a pair (mutex, sequence) is given.
std::string Description(const std::vector<std::pair<int, int>>& cards, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (size_t i = 0; i < cards.size(); ++i)
        xml += Element(static_cast<int>(i), cards[i].first, cards[i].second);
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

using Cards = card_looks::WithLooks<CGameCard, kLooks>;

// Fast turns (scale 10 a second) and a swap of 1 (333 pixels a second).
const std::string kFast = "<step>10</step><pause_time>0.5</pause_time>";

class CardPairsTest : public card_looks::CardLooksTest
{
protected:
    CardPairsTest() : CardLooksTest(54, kLooks) {}

    std::unique_ptr<Cards> Started(const std::string& xml)
    {
        return Enter(WithPictures<Cards>(), "card_pairs.xml", xml, {.frames = 1, .pastDelay = true});
    }

    // A release over card i (the pointer then off the row).
    void ClickCard(int i) { ClickAndLeave(230.0f + 60.0f * static_cast<float>(i), 230.0f); }

    static std::vector<int> States(Cards& game)
    {
        std::vector<int> states;
        for (const TSpriteStates& e : game.Elements())
            states.push_back(e.mode);
        return states;
    }

    bool Settle(Cards& game)
    {
        return RunWhile([&] { return game.m_Phase == CGameCard::kShowingMismatch || game.m_Phase == CGameCard::kSwapping ||
                                     game.IsMidMove(); });
    }
};

TEST_F(CardPairsTest, ATryMatchesOrTurnsBackSwappedOrInPlace)
{
    struct TCase
    {
        const char* what;
        std::string head;
        std::vector<int> clicks;
        std::vector<int> states; // card states once the board has settled
        std::vector<float> xs;   // their places
        int look0;               // the look card 0 shows
    };
    const TCase cases[] = {
        {"a pair vanishes", kFast, {0, 1}, {6, 6, 0, 0}, {30, 90, 150, 210}, 4},
        {"two kinds swap places and turn back", kFast, {0, 2}, {0, 0, 0, 0}, {150, 90, 30, 210}, 1},
        {"two kinds turn back in place without the swap", kFast + "<type_no_demo>1</type_no_demo>", {0, 2}, {0, 0, 0, 0},
         {30, 90, 150, 210}, 1},
        {"a second click on the first card takes nothing", kFast, {0, 0}, {0, 0, 0, 0}, {30, 90, 150, 210}, 4},
        {"a third card waits while two are up", kFast, {0, 2, 3}, {0, 0, 0, 0}, {150, 90, 30, 210}, 1},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started(Description({{1, 1}, {1, 1}, {1, 2}, {1, 2}}, c.head));
        for (const int i : c.clicks)
            ClickCard(i);
        ASSERT_TRUE(Settle(*game));
        EXPECT_EQ(States(*game), c.states);
        for (size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_FLOAT_EQ(game->Elements()[i].position.x, c.xs[i]) << "card " << i;
        EXPECT_EQ(game->Elements()[0].statesSprites.front(), sprites[static_cast<size_t>(c.look0)]->get());
        EXPECT_FALSE(game->IsWon());
    }

    // The swap runs at 333 pixels a second: 120 pixels take about 0.36 s.
    auto game = Started(Description({{1, 1}, {1, 1}, {1, 2}, {1, 2}}, kFast));
    ClickCard(0);
    ClickCard(2);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CGameCard::kSwapping; }));
    driver().Frames(10, 0.02f);
    EXPECT_NEAR(game->Elements()[0].position.x, 30.0f + 333.0f * 0.2f, 8.0f);
}

TEST_F(CardPairsTest, TheCheckButtonTurnsAtOnceAndOnlyCardsBelow1000CountForTheWin)
{
    auto game = Started(Description({{1, 1}, {1, 1}, {1000, 2}, {1000, 2}}, kFast + "<CheckButtonNeed>1</CheckButtonNeed>"));
    driver().MoveMouse(230, 230);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(game->Elements()[0].currentState, CGameCard::kLookFace) << "the face shows in the click's update";
    EXPECT_EQ(game->Elements()[0].mode, CGameCard::kCardIdle);
    ClickCard(1);
    EXPECT_EQ(game->Elements()[1].mode, CGameCard::kCardVanishing) << "a pair starts vanishing at once";
    ASSERT_TRUE(Settle(*game));
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "the cards of 1000 and more are not needed";

    // Those cards alone never end the game while a card below 1000 stays.
    auto other = Started(Description({{1, 1}, {1, 1}, {1000, 2}, {1000, 2}}, kFast));
    ClickCard(2);
    ClickCard(3);
    ASSERT_TRUE(Settle(*other));
    driver().Frames(3);
    EXPECT_EQ(States(*other), (std::vector<int>{0, 0, 6, 6}));
    EXPECT_FALSE(other->IsWon());
}

TEST_F(CardPairsTest, ASaveAsTheLastPairVanishesComesBackSolved)
{
    const std::string xml = Description({{1, 1}, {1, 1}, {1, 2}, {1, 2}}, kFast);
    auto game = Started(xml);
    ClickCard(0);
    ClickCard(1);
    ASSERT_TRUE(Settle(*game));
    ClickCard(2);
    ClickCard(3);
    ASSERT_TRUE(RunWhile([&] { return game->Elements()[3].mode != CGameCard::kCardVanishing; }));
    ASSERT_FALSE(game->IsWon());
    const std::string saved = Saved(*game);
    EXPECT_FALSE(game->IsMidMove()) << "the save ends the vanishing first";
    EXPECT_EQ(States(*game), (std::vector<int>{6, 6, 6, 6}));

    // Restored from the text without its solved mark too: every card gone is a win.
    std::string unmarked = saved;
    const size_t mark = unmarked.find(" solved=\"1\"");
    if (mark != std::string::npos)
        unmarked.erase(mark, 11);
    for (const std::string& text : {saved, unmarked})
    {
        auto restored = Started(xml);
        ASSERT_TRUE(restored->Deserialize(text.c_str()));
        EXPECT_TRUE(restored->IsWon());
        EXPECT_EQ(States(*restored), (std::vector<int>{6, 6, 6, 6}));
        EXPECT_EQ(Saved(*restored), saved);
    }

    // A restore with a pair left is not won, and the pair left can be played.
    auto partly = Started(xml);
    ClickCard(0);
    ClickCard(1);
    ASSERT_TRUE(Settle(*partly));
    const std::string half = Saved(*partly);
    auto again = Started(xml);
    ASSERT_TRUE(again->Deserialize(half.c_str()));
    EXPECT_FALSE(again->IsWon());
    driver().Frame();
    EXPECT_FALSE(again->IsWon());
    ClickCard(2);
    ClickCard(3);
    ASSERT_TRUE(Settle(*again));
    driver().Frame();
    EXPECT_TRUE(again->IsWon());
}

TEST_F(CardPairsTest, ASaveInTheMiddleOfASwapEndsItAndSavedStatesThatAreNotTheGamesAreRest)
{
    const std::string xml = Description({{1, 1}, {1, 1}, {1, 2}, {1, 2}}, kFast);
    auto game = Started(xml);
    ClickCard(0);
    ClickCard(2);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CGameCard::kSwapping; }));
    driver().Frames(3);
    const std::string saved = Saved(*game);
    EXPECT_FLOAT_EQ(game->Elements()[0].position.x, 150.0f);
    EXPECT_FLOAT_EQ(game->Elements()[2].position.x, 30.0f);
    EXPECT_EQ(States(*game), (std::vector<int>{0, 0, 0, 0}));
    auto restored = Started(xml);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_FLOAT_EQ(restored->Elements()[0].position.x, 150.0f);

    // A card saved mid-turn or at another scale would never take a click again: it rests.
    const std::string hostile = "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"4\">"
                                "<eng_vector x=\"30\" y=\"30\"/><eng_vector x=\"0.5\" y=\"3\"/>"
                                "<eng_vector x=\"90\" y=\"30\"/><eng_vector x=\"1\" y=\"99\"/>"
                                "</eng_vec_array></Serialize>";
    auto odd = Started(xml);
    NewLog();
    ASSERT_TRUE(odd->Deserialize(hostile.c_str()));
    EXPECT_EQ(States(*odd), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(odd->ScaleOf(0), 1.0f);
    const std::string log = NewLog();
    EXPECT_NE(log.find("CGameCard game_n=9"), std::string::npos) << log;
    EXPECT_NE(log.find("card state"), std::string::npos) << log;
    ClickCard(0);
    ClickCard(1);
    ASSERT_TRUE(Settle(*odd));
    EXPECT_EQ(States(*odd), (std::vector<int>{6, 6, 0, 0}));
}

TEST_F(CardPairsTest, SpeedsOfZeroAreOneAndSpeedsBelowZeroAreLogged)
{
    auto game = Started(Description({{1, 1}, {1, 1}}));
    EXPECT_EQ(game->m_Words.step, 1.0f);
    EXPECT_EQ(game->m_Words.coeff_swap, 1.0f);
    NewLog();
    auto bad = Started(Description({{1, 1}, {1, 1}}, "<step>-2</step><coeff_swap>-1</coeff_swap>"));
    EXPECT_EQ(bad->m_AnimationSpeed, 1.0f);
    EXPECT_EQ(bad->m_SwapSpeed, 1.0f);
    const std::string log = NewLog();
    EXPECT_NE(log.find("step"), std::string::npos) << log;
    EXPECT_NE(log.find("coeff_swap"), std::string::npos) << log;
}

} // namespace

} // namespace card_pairs_test

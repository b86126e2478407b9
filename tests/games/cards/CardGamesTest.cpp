// The card games on a row of 40 x 40 cards (card i at x = 30 + 60 i of a field at (200, 200)),
// each look a picture of its own so that the drawn look can be told:
// - the double image (172): series of clicks by a table (a pair matched after its pause, two
//   kinds turned back, a card clicked twice turned back at once, clicks a matched card, scenery
//   or the pause do not take), the start delay and a dialog, the flip that runs only as the
//   cards are drawn and goes on through a Reset, a card placed on its parent and turned, the
//   saved text;
// - the carousel pairs (236): a trip after a try, the cards on the places moving on and
//   changing side, a save with a dialog open that ends the trip first, its saved text, the win;
// - the memory pairs (146): series of clicks by a table, the turn's speed from "coeff_swap",
//   the hint's pair, the win after the last wait, the saved gone cards.
#include "../framework/MaskedSprite.h"
#include "CardLooks.h"
#include "../framework/MiniGameFixture.h"
#include "support/MovieDeclarations.h"

#include "data/TSpriteStates.h"
#include "games/hidden/hints/CParticleHint.h"
#include "games/mini/cards/CFindPair.h"
#include "games/mini/cards/CMemory.h"
#include "games/mini/cards/CShowDoubleImage.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace card_games_test {

using framework_fixture::MaskedSprite;

namespace
{

constexpr int kLooks = 9;

// Looks "look0" .. "look8"; a card lists them all, so that States[k] is "lookK".
std::string AllLooks()
{
    std::string states = "<States>";
    for (int k = 0; k < kLooks; ++k)
        states += "<action>look" + std::to_string(k) + "</action>";
    return states + "</States>";
}

std::string Element(int i, const std::string& members)
{
    return "<Sprite>" + AllLooks() + "<id>" + std::to_string(i + 1) + "</id><position x=\"" + std::to_string(30 + 60 * i) +
           "\" y=\"30\"/>" + members + "</Sprite>\n";
}

std::string Description(const std::vector<std::string>& members, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"200\" y=\"200\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Sprites_Desc_States>\n";
    for (size_t i = 0; i < members.size(); ++i)
        xml += Element(static_cast<int>(i), members[i]);
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// A card of the double image and the carousel.
std::string Card(int sequence, const std::string& more = std::string())
{
    return "<mutex>100</mutex><sequence>" + std::to_string(sequence) + "</sequence>" + more;
}

template <class Base>
using Looks = card_looks::WithLooks<Base, kLooks>;

using Double = Looks<CShowDoubleImage>;
using Carousel = Looks<CFindPair>;
using Memory = Looks<CMemory>;

class CardGamesTest : public mini_game_fixture::MiniGameTest
{
protected:
    CardGamesTest() : MiniGameTest(9, 172)
    {
        for (int k = 0; k < kLooks; ++k)
            sprites.push_back(std::make_unique<MaskedSprite>(folder, "look" + std::to_string(k), 40, 0, 0, 40, 40));
    }

    // The game loaded from the description; with `delayOver` a frame steps past any start delay.
    template <class Game>
    std::unique_ptr<Game> Started(const std::string& xml, bool draws = false, bool delayOver = true)
    {
        auto game = std::make_unique<Game>();
        for (int k = 0; k < kLooks; ++k)
            game->looks[k] = sprites[static_cast<size_t>(k)]->get();
        auto started = Enter(std::move(game), "cards.xml", xml, {.frames = 1, .draws = draws});
        if (delayOver)
            driver().Frame(0.6f);
        return started;
    }

    // A player's click on card i in frames of `dt`, the pointer then off the row.
    void ClickCard(int i, float dt = 0.016f)
    {
        driver().MoveMouse(230 + 60 * i, 230);
        driver().Frames(1, dt);
        driver().ButtonDown();
        driver().Frames(1, dt);
        driver().ButtonUp();
        driver().Frames(1, dt);
        driver().MoveMouse(5, 5);
        driver().Frames(1, dt);
    }

    template <class Game>
    static std::vector<int> States(Game& game)
    {
        std::vector<int> states;
        for (const TSpriteStates& e : game.Elements())
            states.push_back(e.currentState);
        return states;
    }

    // The look drawn for the element now: the index of its picture among the looks.
    template <class Game>
    int DrawnLook(Game& game, int index)
    {
        const CSprite* drawn = game.Elements()[static_cast<size_t>(index)].statesSprites.front();
        for (int k = 0; k < kLooks; ++k)
            if (sprites[static_cast<size_t>(k)]->get() == drawn)
                return k;
        return -1;
    }

    static std::string Saved(CTemplateMiniGame& game)
    {
        char* text = game.Serialize();
        const std::string saved = text ? text : "";
        delete[] text;
        return saved;
    }

    void OpenDialog() { g_ModalDialogs.push_back(&dialog); }
    void CloseDialog() { g_ModalDialogs.clear(); }

    std::vector<std::unique_ptr<MaskedSprite>> sprites;
    CXDialog dialog;
};

// --- The double image ---

const std::string kPause = "<pause_time>0.5</pause_time><step>1000</step>";

TEST_F(CardGamesTest, DoubleImageTurnsTwoCardsAndMatchesOrTurnsThemBack)
{
    // Cards 0 and 1 a pair, 2 and 3 a pair, then scenery of mutex 5.
    const std::vector<std::string> row = {Card(1), Card(1), Card(2), Card(2), "<mutex>5</mutex>"};
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        float wait; // seconds of frames after the clicks
        std::vector<int> states;
        int phase;
    };
    const TCase cases[] = {
        {"a pair stays up until its pause ends", {0, 1}, 0.2f, {3, 3, 0, 0, 0}, CShowDoubleImage::kPairShown},
        {"a pair is matched after its pause", {0, 1}, 0.6f, {4, 4, 0, 0, 0}, CShowDoubleImage::kChoosing},
        {"two kinds turn back after the pause", {0, 2}, 0.6f, {1, 0, 1, 0, 0}, CShowDoubleImage::kChoosing},
        {"a card clicked twice turns back at once", {0, 0}, 0.0f, {1, 0, 0, 0, 0}, CShowDoubleImage::kChoosing},
        {"a click in the pause is not taken", {0, 2, 1}, 0.6f, {1, 1, 1, 0, 0}, CShowDoubleImage::kChoosing},
        {"a matched card takes no click", {0, 1, -1, 0}, 0.0f, {4, 4, 0, 0, 0}, CShowDoubleImage::kChoosing},
        {"scenery takes no click", {4, 2}, 0.0f, {0, 0, 3, 0, 1}, CShowDoubleImage::kChoosing},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Double>(Description(row, kPause));
        for (const int i : c.clicks)
            if (i < 0)
                driver().Frames(40);
            else
                ClickCard(i);
        driver().Frames(static_cast<int>(std::lround(c.wait / 0.016f)));
        EXPECT_EQ(States(*game), c.states);
        EXPECT_EQ(game->m_Phase, c.phase);
        EXPECT_FALSE(game->IsWon());
    }

    // A card clicked twice is face down at once: no flip left, its alpha whole.
    auto game = Started<Double>(Description(row, kPause));
    ClickCard(2);
    ClickCard(2);
    const TSpriteStates& card = game->Elements()[2];
    EXPECT_EQ(card.paint, CShowDoubleImage::kFlipNone);
    EXPECT_EQ(card.alpha, 255.0f);
    EXPECT_EQ(game->m_First, -1);
}

TEST_F(CardGamesTest, DoubleImageIsWonOneUpdateAfterTheLastPairAndResetPlaysAgain)
{
    auto game = Started<Double>(Description({Card(1), Card(1)}, kPause));
    ClickCard(0);
    ClickCard(1);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CShowDoubleImage::kPairShown; }));
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kAllMatched);
    EXPECT_FALSE(game->IsWon());
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(States(*game), (std::vector<int>{1, 1}));
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kChoosing);
    EXPECT_TRUE(game->IsWon()) << "the win stays through a Reset";
}

TEST_F(CardGamesTest, DoubleImageTakesNoClickWithinItsDelayOrUnderADialog)
{
    struct TCase
    {
        const char* what;
        float before; // seconds after the load
        bool dialog;
        bool taken;
    };
    const TCase cases[] = {
        {"at 0.5 s", 0.5f, false, false},
        {"just past 0.5 s", 0.51f, false, true},
        {"past the delay, a dialog open", 0.6f, true, false},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Double>(Description({Card(1), Card(1)}, kPause), false, false);
        driver().Frame(c.before - 0.016f);
        if (c.dialog)
            OpenDialog();
        ClickCard(0, 0.0f);
        CloseDialog();
        EXPECT_EQ(game->Elements()[0].currentState == CShowDoubleImage::kFaceUp, c.taken);
    }

    // The pause waits while a dialog is open.
    auto game = Started<Double>(Description({Card(1), Card(1)}, kPause));
    ClickCard(0);
    ClickCard(1);
    OpenDialog();
    driver().Frames(60);
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kPairShown);
    CloseDialog();
    driver().Frames(60);
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kAllMatched);
}

TEST_F(CardGamesTest, DoubleImageFlipsACardOnlyAsItIsDrawnAndAResetLeavesTheFlipRunning)
{
    // Not drawn: the flip waits.
    {
        auto game = Started<Double>(Description({Card(1), Card(1)}, kPause));
        ClickCard(0);
        EXPECT_EQ(game->Elements()[0].paint, CShowDoubleImage::kFlipOut);
        EXPECT_EQ(game->Elements()[0].alpha, 255.0f);
    }
    // Drawn at 1000 alpha a second: out through look 2, in through look 3, then the face.
    auto game = Started<Double>(Description({Card(1), Card(1)}, kPause), true);
    ClickCard(0);
    TSpriteStates& card = game->Elements()[0];
    ASSERT_EQ(card.paint, CShowDoubleImage::kFlipOut);
    TElementLook look;
    ASSERT_TRUE(game->LookOf(0, look));
    EXPECT_EQ(look.sprite, sprites[2]->get());
    EXPECT_LT(look.alpha, 255.0f);
    ASSERT_TRUE(RunWhile([&] { return card.paint == CShowDoubleImage::kFlipOut; }, 60));
    EXPECT_EQ(card.paint, CShowDoubleImage::kFlipIn);
    ASSERT_TRUE(game->LookOf(0, look));
    EXPECT_EQ(look.sprite, sprites[3]->get());

    // A Reset in the flip: the card is face down, its flip goes on to its end.
    game->Reset();
    EXPECT_EQ(card.currentState, CShowDoubleImage::kFaceDown);
    EXPECT_EQ(card.paint, CShowDoubleImage::kFlipIn);
    ASSERT_TRUE(RunWhile([&] { return card.paint != CShowDoubleImage::kFlipNone; }, 60));
    EXPECT_EQ(card.alpha, 255.0f);
    ASSERT_TRUE(game->LookOf(0, look));
    EXPECT_EQ(look.sprite, sprites[1]->get()) << "the face-down look once the flip is over";
}

TEST_F(CardGamesTest, DoubleImageFlipsAtTheUsualSpeedForAStepNotAboveZero)
{
    for (const char* step : {"", "<step>0</step>", "<step>-20</step>"})
    {
        SCOPED_TRACE(step);
        auto game = Started<Double>(Description({Card(1), Card(1)}, std::string("<pause_time>0.5</pause_time>") + step), true);
        ClickCard(0);
        TSpriteStates& card = game->Elements()[0];
        // 1000 alpha a second: each half within a quarter second of frames.
        EXPECT_TRUE(RunWhile([&] { return card.paint != CShowDoubleImage::kFlipNone; }, 40));
        EXPECT_NE(Log().find("CShowDoubleImage game_n=9: step is"), std::string::npos) << Log();
    }
}

TEST_F(CardGamesTest, DoubleImagePlacesACardOnItsParentAndTurnsItByItsFirstAngle)
{
    // Card 2 (at x = 150 in the row) stands on element 1 of mutex 7 at (90, 30): absolute
    // (240, 60), turned by 450 degrees = pi / 2; a hidden card takes no click.
    auto game = Started<Double>(Description({"<mutex>0</mutex>", "<mutex>7</mutex>",
                                             Card(1, "<parent>7</parent><first_angle>450</first_angle>"),
                                             Card(1, "<visible>0</visible>")},
                                            kPause));
    const TSpriteStates& card = game->Elements()[2];
    ASSERT_EQ(card.parentElement, &game->Elements()[1]);
    EXPECT_NEAR(card.angle, 3.1415927f / 2.0f, 1e-6f);
    driver().MoveMouse(200 + 240, 200 + 60);
    driver().Frame();
    driver().ButtonDown();
    driver().Frame();
    driver().ButtonUp();
    driver().Frame();
    EXPECT_EQ(card.currentState, CShowDoubleImage::kFaceUp);
    ClickCard(3);
    EXPECT_EQ(game->Elements()[3].currentState, 0);
}

TEST_F(CardGamesTest, DoubleImageSavesAnEmptyListAndARestoreKeepsTheCardsAsLoaded)
{
    auto game = Started<Double>(Description({Card(1), Card(1)}, kPause));
    ClickCard(0);
    const std::string saved = Saved(*game);
    EXPECT_NE(saved.find("<eng_vec_array size=\"0\""), std::string::npos) << saved;
    auto restored = Started<Double>(Description({Card(1), Card(1)}, kPause));
    EXPECT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(Saved(*restored), saved);
    EXPECT_FALSE(restored->IsWon());
    EXPECT_FALSE(restored->Deserialize("<?xml version=\"1.0\" ?><serialize><eng_vec_array size=\"0\"/></serialize>"));
}

// --- The carousel pairs ---

// Four places on a ring round (300, 30) of radius 60, clockwise on the screen from the left; each
// place's first point halfway in; a trip turns a quarter.
const std::string kCarousel = "<pause_time>0.2</pause_time><step>1000</step><fire_anim>90</fire_anim>"
                              "<fire_position x=\"300\" y=\"30\"/>"
                              "<points><point x=\"240\" y=\"30\"/><point x=\"300\" y=\"-30\"/><point x=\"360\" y=\"30\"/>"
                              "<point x=\"300\" y=\"90\"/></points>"
                              "<final_cells><point x=\"270\" y=\"30\"/><point x=\"300\" y=\"0\"/><point x=\"330\" y=\"30\"/>"
                              "<point x=\"300\" y=\"60\"/></final_cells>";

// A card of two sides of four looks each: side 1 looks 1-4, side 2 looks 5-8.
std::string SideCard(int sequence)
{
    return Card(sequence, "<brush>1</brush><need_state>4</need_state>");
}

// Cards 0-3 in the row, card 4 (x = 270) moved onto the first place, card 5 left off the ring.
std::string CarouselGame(const std::string& more = std::string())
{
    std::string xml = Description({SideCard(1), SideCard(2), SideCard(1), SideCard(3), SideCard(2), SideCard(3)}, kCarousel + more);
    const std::string off = "<position x=\"270\" y=\"30\"/>";
    xml.replace(xml.find(off), off.size(), "<position x=\"240\" y=\"30\"/>");
    return xml;
}

TEST_F(CardGamesTest, CarouselCardsOnThePlacesTravelOnAfterATryAndChangeSide)
{
    auto game = Started<Carousel>(CarouselGame());
    ClickCard(0);
    ClickCard(1);
    ASSERT_EQ(game->m_Phase, CShowDoubleImage::kPairShown);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CShowDoubleImage::kPairShown; }));
    ASSERT_EQ(game->m_Phase, CFindPair::kMovingIn);
    ASSERT_EQ(game->m_Travelling, (std::vector<int>{4})) << "only the card on a place travels";
    std::vector<int> phases;
    ASSERT_TRUE(RunWhile([&] {
        if (phases.empty() || phases.back() != game->m_Phase)
            phases.push_back(game->m_Phase);
        return game->m_Phase != CShowDoubleImage::kChoosing;
    }));
    EXPECT_EQ(phases, (std::vector<int>{CFindPair::kMovingIn, CFindPair::kTurning, CFindPair::kMovingOn, CShowDoubleImage::kChoosing}));
    const TSpriteStates& moved = game->Elements()[4];
    EXPECT_EQ(moved.position, engVector(300.0f, -30.0f)) << "on the next place";
    EXPECT_EQ(moved.angle, 0.0f);
    EXPECT_EQ(moved.brush, 2);
    EXPECT_EQ(moved.currentState, CShowDoubleImage::kFaceDown);
    EXPECT_EQ(DrawnLook(*game, 4), 5) << "face down on its second side";
    EXPECT_EQ(game->Elements()[5].position, engVector(330.0f, 30.0f)) << "off the ring, it stays";
    EXPECT_EQ(game->Elements()[0].brush, 1);

    // Under the pointer it lights with its second side's look 2.
    driver().MoveMouse(200 + 300, 200 - 30);
    driver().Frame();
    EXPECT_EQ(DrawnLook(*game, 4), 6);
}

TEST_F(CardGamesTest, CarouselCardOfNoSideIsLoggedShowsNoSidesLookAndTurnsAfterAReset)
{
    for (const int side : {3, INT_MIN})
    {
        SCOPED_TRACE(side);
        NewLog();
        auto game = Started<Carousel>(Description(
            {Card(1, "<brush>" + std::to_string(side) + "</brush><need_state>4</need_state>"), SideCard(1)}, kCarousel));
        EXPECT_NE(NewLog().find("card 1 has brush (its side) " + std::to_string(side) + ", not 1 or 2"), std::string::npos);
        const int loaded = DrawnLook(*game, 0);
        ClickCard(0);
        driver().Frames(5);
        EXPECT_EQ(DrawnLook(*game, 0), loaded) << "no look of a side";
        game->Reset();
        EXPECT_EQ(game->Elements()[0].brush, 1);
    }
}

TEST_F(CardGamesTest, CarouselFoundPairStaysFoundAndACardClickedTwiceTurnsBack)
{
    auto game = Started<Carousel>(CarouselGame());
    ClickCard(1);
    ClickCard(1);
    EXPECT_EQ(game->Elements()[1].currentState, CShowDoubleImage::kFaceDown);
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kChoosing);
    ClickCard(0);
    ClickCard(2);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase != CShowDoubleImage::kChoosing; }));
    for (const int i : {0, 2})
    {
        EXPECT_EQ(game->Elements()[static_cast<size_t>(i)].first_state, 1);
        EXPECT_EQ(DrawnLook(*game, i), 4);
    }
    ClickCard(0);
    EXPECT_EQ(game->Elements()[0].currentState, CShowDoubleImage::kMatched) << "a found card takes no click";
    EXPECT_EQ(game->m_First, -1);
}

TEST_F(CardGamesTest, CarouselSaveWithADialogOpenEndsThePauseAndTheTripFirst)
{
    auto game = Started<Carousel>(CarouselGame("<user_sound1>none</user_sound1>"));
    ClickCard(0);
    ClickCard(1);
    ASSERT_EQ(game->m_Phase, CShowDoubleImage::kPairShown);
    OpenDialog();
    driver().Frames(30);
    ASSERT_EQ(game->m_Phase, CShowDoubleImage::kPairShown) << "the pause waits under the dialog";
    const std::string saved = Saved(*game);
    CloseDialog();
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kChoosing);
    EXPECT_TRUE(game->m_Travelling.empty());
    EXPECT_EQ(game->Elements()[4].position, engVector(300.0f, -30.0f));
    EXPECT_EQ(game->Elements()[4].brush, 2);
    // Per element its position, then (side, found).
    EXPECT_NE(saved.find("<eng_vec_array size=\"12\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<eng_vector x=\"300\" y=\"-30\">\n            <x>300</x>\n            <y>-30</y>\n        </eng_vector>\n"
                         "        <eng_vector x=\"2\" y=\"0\">"),
              std::string::npos)
        << saved;

    // Restored and saved again: the same bytes, the card on its place with its side's look.
    auto restored = Started<Carousel>(CarouselGame());
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(Saved(*restored), saved);
    EXPECT_EQ(restored->Elements()[4].position, engVector(300.0f, -30.0f));
    EXPECT_EQ(DrawnLook(*restored, 4), 5);
    EXPECT_FALSE(restored->IsWon());
}

TEST_F(CardGamesTest, CarouselRestoresWhatItsTextHoldsAndIsWonWhenEveryCardIsFound)
{
    const auto text = [](const std::string& vectors, int size) {
        return "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" + std::to_string(size) + "\">" + vectors +
               "</eng_vec_array>\n</Serialize>\n";
    };
    const std::string found = "<eng_vector x=\"30\" y=\"30\" /><eng_vector x=\"1\" y=\"1\" />"
                              "<eng_vector x=\"90\" y=\"30\" /><eng_vector x=\"2\" y=\"1\" />";
    // Every card found: solved by the restore.
    auto won = Started<Carousel>(Description({SideCard(1), SideCard(1)}, kCarousel));
    ASSERT_TRUE(won->Deserialize(text(found, 4).c_str()));
    EXPECT_TRUE(won->IsWon());
    EXPECT_EQ(DrawnLook(*won, 1), 8) << "found, on its second side";

    // A half pair sets only the position; a side out of range is passed over.
    auto half = Started<Carousel>(Description({SideCard(1), SideCard(1)}, kCarousel));
    ASSERT_TRUE(half->Deserialize(text("<eng_vector x=\"31\" y=\"32\" /><eng_vector x=\"7\" y=\"1\" />"
                                       "<eng_vector x=\"91\" y=\"33\" />",
                                       3)
                                      .c_str()));
    EXPECT_EQ(half->Elements()[0].position, engVector(31.0f, 32.0f));
    EXPECT_EQ(half->Elements()[0].brush, 1);
    EXPECT_EQ(half->Elements()[1].position, engVector(91.0f, 33.0f));
    EXPECT_EQ(half->Elements()[1].first_state, 0);
    EXPECT_FALSE(half->IsWon());
    EXPECT_NE(Log().find("CFindPair game_n=9: the saved side 7"), std::string::npos) << Log();

    // The last pair found in play: no win effect, so won on the first update of the end.
    auto game = Started<Carousel>(Description({SideCard(1), SideCard(1)}, kCarousel));
    ClickCard(0);
    ClickCard(1);
    ASSERT_TRUE(RunWhile([&] { return game->m_Phase == CShowDoubleImage::kPairShown; }));
    EXPECT_EQ(game->m_Phase, CShowDoubleImage::kAllMatched);
    driver().Frame();
    EXPECT_TRUE(game->IsWon());
    game->Reset();
    EXPECT_EQ(game->Elements()[0].first_state, 0);
    EXPECT_EQ(DrawnLook(*game, 0), 1);
}

// --- The memory pairs ---

std::string MemoryCard(int sequence)
{
    return "<mutex>1</mutex><sequence>" + std::to_string(sequence) + "</sequence>";
}

// 800 alpha a second unless said otherwise: a turn takes 0.32 s.
const std::string kMemory = "<pause_time>0.3</pause_time>";

TEST_F(CardGamesTest, MemoryTurnsPairsAwayAndOthersBack)
{
    const std::vector<std::string> row = {MemoryCard(1), MemoryCard(2), MemoryCard(1), MemoryCard(2), "<mutex>0</mutex>"};
    struct TCase
    {
        const char* what;
        std::vector<int> clicks; // -1: half a second of frames
        std::vector<int> modes;
        std::vector<int> looks;
    };
    const TCase cases[] = {
        {"a card turning up", {0}, {1, 0, 0, 0, 0}, {3, 1, 1, 1, 0}},
        {"a pair vanishes once both have turned", {0, 2, -1, -1}, {5, 0, 5, 0, 0}, {3, 1, 3, 1, 0}},
        {"two kinds turn back", {0, 1, -1, -1}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 0}},
        {"the turning card clicked again does nothing", {0, 0, -1}, {2, 0, 0, 0, 0}, {3, 1, 1, 1, 0}},
        {"a third card waits while two are up", {0, 1, 2}, {1, 1, 0, 0, 0}, {3, 3, 1, 1, 0}},
        {"a gone card takes no click", {0, 2, -1, -1, 0}, {5, 0, 5, 0, 0}, {3, 1, 3, 1, 0}},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Memory>(Description(row, kMemory));
        for (const int i : c.clicks)
            if (i < 0)
                driver().Frames(30);
            else
                ClickCard(i);
        std::vector<int> modes;
        for (const TSpriteStates& e : game->Elements())
            modes.push_back(e.mode);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(States(*game), c.looks);
        EXPECT_FALSE(game->IsWon());
    }
}

TEST_F(CardGamesTest, MemoryPlaysItsTurnMovieWhereThePointerTurnedTheCard)
{
    ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"turn_ring"}));
    auto game = Started<Memory>(Description({MemoryCard(1), MemoryCard(2)},
                                            kMemory + "<fire_anim>turn_ring</fire_anim><fire_position x=\"10\" y=\"-5\"/>"));
    // Card 1 is clicked at (290, 230) on the screen, the field standing at (200, 200).
    ClickCard(1);
    ASSERT_TRUE(game->m_MovieShown);
    // Drawn from the field's origin: at (300, 225), the pointer plus the offset, and not the
    // origin further on.
    EXPECT_EQ(game->m_MoviePosition, engVector(100.0f, 25.0f));
}

TEST_F(CardGamesTest, MemoryTurnsAtItsSpeedAndAtTheUsualOneForNoneAboveZero)
{
    struct TCase
    {
        const char* coeff;
        float seconds; // of a turn
        bool logged;
    };
    const TCase cases[] = {
        {"<coeff_swap>2550</coeff_swap>", 0.1f, false},
        {"", 0.32f, false},
        {"<coeff_swap>0</coeff_swap>", 0.32f, false},
        {"<coeff_swap>-50</coeff_swap>", 0.32f, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.coeff);
        auto game = Started<Memory>(Description({MemoryCard(1), MemoryCard(1)}, kMemory + c.coeff));
        driver().MoveMouse(230, 230);
        driver().Frame(0.0f);
        driver().ButtonDown();
        driver().Frame(0.0f);
        driver().ButtonUp();
        driver().Frame(0.0f);
        ASSERT_EQ(game->Elements()[0].mode, CMemory::kCardTurningUp);
        driver().Frame(c.seconds - 0.01f);
        EXPECT_EQ(game->Elements()[0].mode, CMemory::kCardTurningUp);
        driver().Frame(0.02f);
        EXPECT_EQ(game->Elements()[0].mode, CMemory::kCardUp);
        // A Reset keeps the speed of the load.
        game->Reset();
        ClickCard(0, 0.0f);
        driver().Frame(c.seconds + 0.01f);
        EXPECT_EQ(game->Elements()[0].mode, CMemory::kCardUp);
        EXPECT_EQ(Log().find("CMemory game_n=9: coeff_swap is -50") != std::string::npos, c.logged);
    }
}

TEST_F(CardGamesTest, MemoryHintShowsTheTurnedCardsPartnerElseTheLastPair)
{
    // Kinds 1 2 1 2 3 3: the last pair in element order is (4, 5)... and (5, 4).
    const std::vector<std::string> row = {MemoryCard(1), MemoryCard(2), MemoryCard(1), MemoryCard(2), MemoryCard(3), MemoryCard(3)};
    struct TCase
    {
        const char* what;
        std::vector<int> clicks;
        int card;
        int partner;
    };
    const TCase cases[] = {
        {"no card turned: the last pair", {}, 5, 4},
        {"card 1 turning up: it and its partner", {1}, 1, 3},
        {"card 0 up, card 4 gone with its partner", {4, 5, 0}, 0, 2},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<Memory>(Description(row, kMemory));
        for (const int i : c.clicks)
        {
            ClickCard(i);
            driver().Frames(30);
        }
        game->UseHint();
        EXPECT_EQ(game->m_HintState, 1);
        // Flying, or at once at the target where no flight can be made.
        EXPECT_NE(game->m_SceneHint->GetMode(), 0);
        EXPECT_NE(game->m_InventoryHint->GetMode(), 0);
        // The middle of each card's picture on the design screen.
        EXPECT_EQ(game->m_SceneHint->GetTargetPos(), engVector(230.0f + 60.0f * static_cast<float>(c.card), 230.0f));
        EXPECT_EQ(game->m_InventoryHint->GetTargetPos(), engVector(230.0f + 60.0f * static_cast<float>(c.partner), 230.0f));
    }

    // Odd cards: no pair, no hint.
    auto odd = Started<Memory>(Description({MemoryCard(1), MemoryCard(2)}, kMemory));
    odd->UseHint();
    EXPECT_EQ(odd->m_SceneHint->GetMode(), 0);
}

TEST_F(CardGamesTest, MemoryIsWonAfterItsWaitAndKeepsItsGoneCards)
{
    const std::string xml = Description({MemoryCard(1), MemoryCard(2), MemoryCard(1), MemoryCard(2)}, kMemory);
    auto game = Started<Memory>(xml);
    ClickCard(1);
    ClickCard(3);
    driver().Frames(60);
    const std::string saved = Saved(*game);
    EXPECT_NE(saved.find("<eng_vec_array size=\"2\">\n        <eng_vector x=\"1\" y=\"0\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<eng_vector x=\"3\" y=\"0\">"), std::string::npos) << saved;

    auto restored = Started<Memory>(xml);
    ASSERT_TRUE(restored->Deserialize(saved.c_str()));
    EXPECT_EQ(Saved(*restored), saved);
    EXPECT_EQ(restored->Elements()[3].mode, CMemory::kCardGone);
    ClickCard(0);
    ClickCard(2);
    ASSERT_TRUE(RunWhile([&] { return restored->m_State != CMemory::kAllGone; }));
    driver().Frames(16);
    EXPECT_FALSE(restored->IsWon());
    driver().Frames(3);
    EXPECT_TRUE(restored->IsWon()) << "0.3 s after the last card went";

    // An index past the list is passed over (logged); a foreign text changes nothing.
    auto other = Started<Memory>(xml);
    EXPECT_TRUE(other->Deserialize("<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"2\"><eng_vector x=\"9\" y=\"0\" />"
                                   "<eng_vector x=\"2\" y=\"0\" /></eng_vec_array></Serialize>"));
    EXPECT_EQ(other->Elements()[2].mode, CMemory::kCardGone);
    EXPECT_NE(Log().find("CMemory game_n=9: the saved card index 9"), std::string::npos) << Log();
    EXPECT_FALSE(other->Deserialize("<?xml version=\"1.0\" ?><Serialise><eng_vec_array size=\"0\"/></Serialise>"));

    // Only scenery: won after the wait.
    auto scenery = Started<Memory>(Description({"<mutex>0</mutex>"}, kMemory), false, false);
    ASSERT_EQ(scenery->m_State, CMemory::kAllGone);
    driver().Frames(16);
    EXPECT_FALSE(scenery->IsWon());
    driver().Frames(3);
    EXPECT_TRUE(scenery->IsWon());
}

} // namespace
} // namespace card_games_test

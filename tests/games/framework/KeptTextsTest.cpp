// The saved texts of the demo's sequence, timing, assembly, mechanism, rings and bubble games,
// byte for byte: each game is played on its gallery description (every look a tile) and saved
// at a few points; the texts are the ones
// the games wrote before they moved onto the kit, so that saves made then restore now. Each text
// restored into a new game and saved again gives the same bytes.
#include "KeptTextsFixture.h"

#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CBubble.h"
#include "games/mini/bubble/CBubbleGravitation.h"
#include "games/mini/mechanism/CAbacus.h"
#include "games/mini/mechanism/CClock2.h"
#include "games/mini/mechanism/COpenDoorGame.h"
#include "games/mini/mechanism/COpenSafeGame.h"
#include "games/mini/rings/CMagicCircles.h"

#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"

#include <string>
#include <vector>

namespace kept_texts_test {

using namespace kept_texts_fixture;

namespace
{
// A text of the points form, one (x, y) point each.
std::string PointsText(const std::vector<std::pair<std::string, std::string>>& points)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <eng_vec_array size=\"" + std::to_string(points.size()) + "\">\n";
    for (const auto& [x, y] : points)
        text += "        <eng_vector x=\"" + x + "\" y=\"" + y + "\">\n            <x>" + x + "</x>\n            <y>" + y +
                "</y>\n        </eng_vector>\n";
    return text + "    </eng_vec_array>\n</Serialize>\n";
}

std::string IntsText(const std::vector<int>& values)
{
    if (values.empty())
        return "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"0\" />\n</Serialize>\n";
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"" + std::to_string(values.size()) + "\">\n";
    for (int v : values)
        text += "        <param>" + std::to_string(v) + "</param>\n";
    return text + "    </int_array>\n</Serialize>\n";
}

// The (element index, position) pairs of the jigsaw family, the indices in list order.
std::string PiecesText(const std::vector<std::pair<std::string, std::string>>& positions)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize size=\"" + std::to_string(positions.size()) + "\">\n";
    for (size_t i = 0; i < positions.size(); ++i)
    {
        const auto& [x, y] = positions[i];
        text += "    <intAndEngVector>\n        <coord x=\"" + x + "\" y=\"" + y + "\">\n            <x>" + x +
                "</x>\n            <y>" + y + "</y>\n        </coord>\n        <int>" + std::to_string(i) +
                "</int>\n    </intAndEngVector>\n";
    }
    return text + "</Serialize>\n";
}
// The circles record with its first point list and two of its numbers.
std::string CirclesText(const std::vector<std::pair<std::string, std::string>>& points, const std::string& wait,
                        const std::string& play)
{
    std::string list;
    if (points.empty())
        list = "    <Circles1_pos size=\"0\" />\n";
    else
    {
        list = "    <Circles1_pos size=\"" + std::to_string(points.size()) + "\">\n";
        for (const auto& [x, y] : points)
            list += "        <eng_vector x=\"" + x + "\" y=\"" + y + "\">\n            <x>" + x + "</x>\n            <y>" + y +
                    "</y>\n        </eng_vector>\n";
        list += "    </Circles1_pos>\n";
    }
    return "<?xml version=\"1.0\" ?>\n<Serialize>\n    <Circle_Light1 />\n    <Circle_Light2 />\n    <Circle_Open />\n" + list +
           "    <Circles2_pos size=\"0\" />\n    <Open_Pos size=\"0\" />\n    <counters_delta x=\"0\" y=\"0\">\n"
           "        <x>0</x>\n        <y>0</y>\n    </counters_delta>\n    <max_random_limit_play>" +
           play + "</max_random_limit_play>\n    <max_random_limit_wait>" + wait +
           "</max_random_limit_wait>\n    <min_random_limit_play>0</min_random_limit_play>\n"
           "    <min_random_limit_wait>0</min_random_limit_wait>\n</Serialize>\n";
}

// Each element's (-1, shown) of the accordion's gallery: keys, accordion and lamps shown, marks
// hidden; `hiddenLamps` of the first level's lamps gone.
std::vector<std::pair<std::string, std::string>> AccordionShown(bool firstLevelGone)
{
    std::vector<std::pair<std::string, std::string>> points;
    for (int i = 0; i < 5; ++i)
        points.emplace_back("-1", "1");
    for (int i = 0; i < 3; ++i)
        points.emplace_back("-1", firstLevelGone ? "0" : "1");
    for (int i = 0; i < 9; ++i)
        points.emplace_back("-1", "1");
    for (int i = 0; i < 12; ++i)
        points.emplace_back("-1", "0");
    points.emplace_back("-1", "1");
    return points;
}

class KeptTextsTest : public kept_texts_fixture::KeptTextsTest
{
protected:
    // The game played on the demo, saved after its load and after each run of clicks: the texts
    // expected, each of which also restores to the same bytes.
    template <class Game>
    void ExpectTexts(const std::string& demo, const std::vector<std::vector<int>>& runs, const std::vector<std::string>& expected)
    {
        EXPECT_EQ(Texts<Game>(demo, runs), expected);
        for (const std::string& text : expected)
            EXPECT_EQ(Again<Game>(text), text);
    }
    // The pointer at the field point of the game, one frame.
    template <class Game>
    void PointAt(Game& game, float x, float y)
    {
        const engVector at = game.m_Puzzle.field_data.position + engVector(x, y);
        engine.driver.MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
        Frames(1);
    }
};

TEST_F(KeptTextsTest, TheClickInOrderGameKeepsEachElementsLookAndItsOpenGroup)
{
    ExpectTexts<CClickInOrder>("inorder", {{1, 6, 2}},
                               {PointsText({{"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "0"}}),
                                PointsText({{"3", "0"}, {"3", "1"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"3", "0"}, {"1", "0"}})});
}

TEST_F(KeptTextsTest, TheThreesGameKeepsTheIdsOfItsRemovedCards)
{
    ExpectTexts<CClickSameSprites>("triples", {{1, 6, 8, 2}}, {IntsText({}), IntsText({1, 6, 8})});
}

TEST_F(KeptTextsTest, TheAccordionKeepsWhatIsShownAndItsLevel)
{
    ExpectTexts<CAccordion>("accordion", {{1, 3, 2, 401}},
                            {CirclesText(AccordionShown(false), "0", "1"), CirclesText(AccordionShown(true), "0", "2")});
    // A save of a game reset once carries the counter's slot.
    const std::string afterReset = CirclesText(AccordionShown(false), "101", "1");
    EXPECT_EQ(Again<CAccordion>(afterReset), afterReset);
}

TEST_F(KeptTextsTest, TheCasketKeepsItsCompositionAsKeyAndLook)
{
    ExpectTexts<CCasket>("casket", {{13, 11}, {14, 11}},
                         {CirclesText({}, "0", "0"), CirclesText({{"13", "3"}, {"11", "4"}}, "0", "0"),
                          CirclesText({{"13", "3"}}, "0", "0")});
}

TEST_F(KeptTextsTest, TheTimingGamesKeepAnEmptyListAndThePressGameNothing)
{
    const std::string empty = IntsText({});
    EXPECT_EQ(Saved(Play<CCatchNumber>("numbers")->Serialize()), empty);
    EXPECT_EQ(Again<CCatchNumber>(empty), empty);
    EXPECT_EQ(Saved(Play<CCatchRunner>("runner")->Serialize()), empty);
    EXPECT_EQ(Saved(Play<CCatchRunner_2>("runner2")->Serialize()), empty);
    auto runner = Play<CCatchRunner_2>("runner2");
    EXPECT_FALSE(runner->Deserialize(empty.c_str())) << "the runners read nothing back";
    auto buttons = Play<CPressButtonsGame>("buttons");
    EXPECT_EQ(buttons->Serialize(), nullptr);
    EXPECT_FALSE(buttons->Deserialize(empty.c_str()));
}

// The demo jigsaw's and swaps' pieces where the description lays them.
const std::vector<std::pair<std::string, std::string>> kJigsawLaid = {
    {"372", "280"}, {"300", "120"}, {"444", "200"}, {"444", "120"}, {"372", "200"},
    {"300", "280"}, {"300", "200"}, {"444", "280"}, {"372", "120"}};
const std::vector<std::pair<std::string, std::string>> kSwapsLaid = {
    {"256", "192"}, {"336", "272"}, {"176", "272"}, {"176", "112"}, {"336", "112"},
    {"256", "272"}, {"256", "112"}, {"176", "192"}, {"336", "192"}};

TEST_F(KeptTextsTest, TheJigsawKeepsEachPieceByIndexWithItsPosition)
{
    auto game = Play<CStrangePuzzleGame>("jigsaw");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    // Piece 1 carried from where it lies onto its place, where it snaps.
    PointAt(*game, 377, 285);
    engine.driver.ButtonDown();
    Frames(1);
    PointAt(*game, 77, 133);
    engine.driver.ButtonUp();
    Frames(10, 0.1f);
    texts.push_back(Saved(game->Serialize()));
    std::vector<std::pair<std::string, std::string>> home = kJigsawLaid;
    home[0] = {"72", "128"};
    const std::vector<std::string> expected = {PiecesText(kJigsawLaid), PiecesText(home)};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CStrangePuzzleGame>(text), text);
}

TEST_F(KeptTextsTest, TheGlideSwapsKeepThePiecesAsTheJigsawDoes)
{
    std::vector<std::pair<std::string, std::string>> swapped = kSwapsLaid;
    std::swap(swapped[0], swapped[3]);
    ExpectTexts<CCollectRightGame>("swaps", {{1, 4}}, {PiecesText(kSwapsLaid), PiecesText(swapped)});
}

TEST_F(KeptTextsTest, TheFigureAndTheWordsKeepTheirStageOrLevel)
{
    ExpectTexts<CAssembleFigure>("figure", {{10, 11, 12, 13}}, {IntsText({1}), IntsText({2})});
    ExpectTexts<CAssembleWords>("letters", {{1, 3, 1, 2}}, {IntsText({1}), IntsText({2})});
}

TEST_F(KeptTextsTest, TheBishopsKeepEveryElementsPosition)
{
    auto game = Play<CBishopsMove>("bishops");
    std::vector<std::string> texts = {Saved(game->Serialize())};
    // Piece 1 from cell (0, 0) to cell (1, 1).
    ClickIds(*game, {1});
    PointAt(*game, 197, 133);
    engine.driver.ButtonDown();
    Frames(1);
    engine.driver.ButtonUp();
    Frames(30, 0.1f);
    texts.push_back(Saved(game->Serialize()));
    const std::vector<std::string> expected = {
        PointsText({{"128", "64"}, {"128", "64"}, {"320", "64"}, {"192", "64"}, {"128", "64"}}),
        PointsText({{"128", "64"}, {"192", "128"}, {"320", "64"}, {"192", "64"}, {"128", "64"}}),
    };
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CBishopsMove>(text), text);
}

TEST_F(KeptTextsTest, TheAssemblyGamesThatKeepNoProgressWriteWhatTheyWrote)
{
    auto sprites = Play<CAssembleSprites>("sprites");
    ClickIds(*sprites, {1, 2});
    EXPECT_EQ(sprites->Serialize(), nullptr);
    EXPECT_FALSE(sprites->Deserialize(IntsText({}).c_str()));

    auto partners = Play<CAssembleSprites_2>("partners");
    ClickIds(*partners, {2});
    EXPECT_EQ(Saved(partners->Serialize()), IntsText({}));
    EXPECT_FALSE(partners->Deserialize(IntsText({}).c_str()));

    // The record's text stays empty (the game wrote an empty text, now none).
    auto frame = Play<CAssembleWords_2>("frame");
    ClickIds(*frame, {202, 203});
    EXPECT_EQ(Saved(frame->Serialize()), "");
    EXPECT_FALSE(frame->Deserialize(IntsText({}).c_str()));
}

TEST_F(KeptTextsTest, TheLockKeepsEachDialsFrameAndTheOrderingPuzzleItsPiecesAndPlaces)
{
    // Dial 1 turns dial 2 with it, dial 4 turns dial 3 back.
    ExpectTexts<COpenSafeGame>("lock", {{1, 4, 4}}, {IntsText({0, 1, 3, 0}), IntsText({1, 2, 1, 2})});
    // The first two plates exchanged: each place keeps its "sequence", the pieces change places.
    auto order = Play<COpenDoorGame>("order");
    std::vector<std::string> texts = {Saved(order->Serialize())};
    ClickIds(*order, {3, 5});
    Frames(100, 0.1f);
    texts.push_back(Saved(order->Serialize()));
    const std::vector<std::string> expected = {IntsText({0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}),
                                               IntsText({0, 0, 2, 1, 1, 2, 3, 3, 4, 4, 5, 5})};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<COpenDoorGame>(text), text);
}

// The abacus's beads as (rod, place), the gallery's three rods.
std::string BeadsText(const std::vector<std::pair<int, int>>& beads)
{
    std::vector<std::pair<std::string, std::string>> points;
    for (const auto& [rod, place] : beads)
        points.emplace_back(std::to_string(rod), std::to_string(place));
    return PointsText(points);
}

TEST_F(KeptTextsTest, TheAbacusKeepsEachBeadsRodAndPlaceAndEndsASlideBeforeItSaves)
{
    const std::string laid = BeadsText({{0, 0}, {0, 2}, {0, 4}, {1, 0}, {1, 1}, {1, 3}, {1, 5}, {2, 1}, {2, 2}});
    const std::string firstSlid = BeadsText({{0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 3}, {1, 5}, {2, 1}, {2, 2}});
    const std::string secondSlid = BeadsText({{0, 3}, {0, 4}, {0, 5}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}});
    ExpectTexts<CAbacus>("abacus", {{1}, {7}}, {laid, firstSlid, secondSlid});
    // Saved on the frame the bead starts: the slide is played to its end first.
    auto abacus = Play<CAbacus>("abacus");
    const TSpriteStates& bead = ById(*abacus, 1);
    PointAt(*abacus, bead.position.x + 5.0f, bead.position.y + 5.0f);
    engine.driver.ButtonDown();
    Frames(1);
    EXPECT_EQ(Saved(abacus->Serialize()), firstSlid);
    engine.driver.ButtonUp();
}

std::string FloatsText(const std::vector<std::string>& values)
{
    std::string text = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <float_array size=\"" + std::to_string(values.size()) + "\">\n";
    for (const std::string& v : values)
        text += "        <param>" + v + "</param>\n";
    return text + "    </float_array>\n</Serialize>\n";
}

TEST_F(KeptTextsTest, TheRingsKeepEachRingsAngleAlsoWhileOneSnaps)
{
    auto rings = Play<CMagicCircles>("rings");
    std::vector<std::string> texts = {Saved(rings->Serialize())};
    // The outer ring dragged a little, saved while it snaps, then at rest.
    PointAt(*rings, 15, 0);
    engine.driver.ButtonDown();
    Frames(1);
    for (int k = 1; k <= 10; ++k)
        PointAt(*rings, 15, static_cast<float>(k));
    engine.driver.ButtonUp();
    Frames(1);
    texts.push_back(Saved(rings->Serialize()));
    Frames(30, 0.1f);
    texts.push_back(Saved(rings->Serialize()));
    // The ring saved while it snaps is written on the position its restore brings it to.
    const std::vector<std::string> expected = {FloatsText({"0", "2.3561945", "4.712389"}),
                                               FloatsText({"0", "2.3561945", "5.49"}),
                                               FloatsText({"0", "2.35", "5.49"})};
    EXPECT_EQ(texts, expected);
    for (const std::string& text : expected)
        EXPECT_EQ(Again<CMagicCircles>(text), text);
    // A ring a text gives off its positions comes back on its nearest one.
    EXPECT_EQ(Again<CMagicCircles>(FloatsText({"0", "2.3561945", "5.196299"})), expected[1]);
}

TEST_F(KeptTextsTest, TheGearsAndTheBubbleShootersKeepAnEmptyListAndReadNothing)
{
    const std::string empty = IntsText({});
    auto gears = Play<CClock2>("gears");
    EXPECT_EQ(Saved(gears->Serialize()), empty);
    EXPECT_FALSE(gears->Deserialize(empty.c_str()));
    auto bubble = Play<CBubble>("bubble");
    EXPECT_EQ(Saved(bubble->Serialize()), empty);
    EXPECT_FALSE(bubble->Deserialize(empty.c_str()));
    auto falling = Play<CBubbleGravitation>("bubble_fall");
    EXPECT_EQ(Saved(falling->Serialize()), empty);
    EXPECT_FALSE(falling->Deserialize(empty.c_str()));
}

} // namespace
} // namespace kept_texts_test

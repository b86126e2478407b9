// The pairs in groups, a field at (100, 100): pieces (mutex 1) of 40 x 40 drawn about their place,
// group g on row y = 100 x (g - 1), x = 0, 50, ...; "paint" the pair; a scenery element (mutex 0)
// in group 1. Movies "pop" (half a second) where asked.
// - picks count two by two, a wrong pair undoes the whole group, a picked piece pressed again
//   counts nothing; max_count picks clear the group: its movies play, the next group follows
//   when the last one ends (at once without movies); after the last group the win;
// - the start delay, a dialog and the cleared phases take no press;
// - a restore starts the saved group afresh (saved mid-pair and mid-movie too); a save as the
//   last group ends keeps the win; a saved group that names nothing is logged and refused;
// - Reset gives group 1 back with the solved flag as it was; without pieces, no play.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/sequence/CTrueClick.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"
#include "support/MovieDeclarations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace true_click_pairs_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Pairs : public framework_fixture::SquareLooks<CTrueClick>
{
public:
    Pairs() : SquareLooks(40) {}
};

struct TPiece
{
    int id;
    int group;
    int paint;
    bool movie = false;
};

std::string Description(const std::vector<TPiece>& pieces, int maxCount, const std::string& head = std::string())
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      XmlTag("max_count", std::to_string(maxCount)) + head + "<Sprites_Desc_States>\n"
                      "<Sprite><States><action>sq</action></States><id>90</id><sequence>1</sequence>" +
                      XmlPoint("position", 300, 300) + "</Sprite>\n";
    std::vector<int> placed(8, 0);
    for (const TPiece& p : pieces)
    {
        const int slot = placed[static_cast<size_t>(p.group)]++;
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(p.id)) + "<mutex>1</mutex>" + XmlTag("sequence", std::to_string(p.group)) +
               XmlTag("paint", std::to_string(p.paint)) + (p.movie ? "<movie>pop</movie>" : "") +
               XmlPoint("position", 50.0f * static_cast<float>(slot), 100.0f * static_cast<float>(p.group - 1)) + "</Sprite>\n";
    }
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Group 1: paints 1 2 3 1 2 3, the first three with movies; group 2: paints 4 4 5 5 6 6.
const std::vector<TPiece> kTwoGroups = {{1, 1, 1, true}, {2, 1, 2, true}, {3, 1, 3, true}, {4, 1, 1},  {5, 1, 2},
                                        {6, 1, 3},       {7, 2, 4},       {8, 2, 4},       {9, 2, 5},  {10, 2, 5},
                                        {11, 2, 6},      {12, 2, 6}};

class TrueClickPairsTest : public mini_game_fixture::MiniGameTest
{
protected:
    TrueClickPairsTest() : MiniGameTest(9, 125) {}
    void SetUp() override
    {
        MiniGameTest::SetUp();
        ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"pop"}));
    }
    void TearDown() override
    {
        MiniGameTest::TearDown();
        g_MovieManager.DestroyAll();
        g_MovieManager.LoadDeclarationsFrom(nullptr);
    }
    std::unique_ptr<Pairs> Start(const std::vector<TPiece>& pieces, int maxCount, bool pastDelay = true,
                                 const std::string& head = std::string())
    {
        auto game = Enter(std::make_unique<Pairs>(), "pairs.xml", Description(pieces, maxCount, head), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Pairs& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    std::unique_ptr<Pairs> Restored(const std::string& text)
    {
        TSaveSubLocation record;
        record.m_TextA = text;
        auto restored = std::make_unique<Pairs>();
        restored->SetDescription(&desc);
        EXPECT_TRUE(restored->RestoreFromSave(record, false));
        return restored;
    }
    static std::vector<int> Looks(Pairs& game, const std::vector<int>& ids)
    {
        std::vector<int> looks;
        for (int id : ids)
            looks.push_back(game.E(id).currentState);
        return looks;
    }
};
} // namespace

TEST_F(TrueClickPairsTest, PairsClearTheGroupAWrongPairUndoesItAndTheLastMovieLeadsOn)
{
    auto game = Start(kTwoGroups, 6);
    ASSERT_EQ(game->Group().size(), 7u) << "group 1 with its scenery";
    Press(*game, 1);
    Press(*game, 4);
    EXPECT_EQ(game->Clicks(), 2);
    EXPECT_EQ(game->FirstPick(), -1);
    Press(*game, 4);
    EXPECT_EQ(game->Clicks(), 2) << "a picked piece pressed again counts nothing";
    Press(*game, 2);
    EXPECT_EQ(game->FirstPick(), game->IndexOf(&game->E(2)));
    Press(*game, 3);
    EXPECT_EQ(game->Clicks(), 0) << "a wrong pair";
    EXPECT_EQ(Looks(*game, {1, 2, 3, 4, 5, 6}), (std::vector<int>{1, 1, 1, 1, 1, 1})) << "the found pair undone too";
    for (int id : {3, 6, 5, 2, 1})
        Press(*game, id);
    EXPECT_EQ(game->Phase(), CTrueClick::kPlaying);
    // The last pick clears the group on its press: the pieces with a movie play it.
    Click(100.0f + game->E(4).position.x, 100.0f + game->E(4).position.y);
    EXPECT_EQ(game->Phase(), CTrueClick::kGroupCleared);
    EXPECT_TRUE(game->IsMoviePlaying(game->IndexOf(&game->E(1))));
    EXPECT_FALSE(game->IsMoviePlaying(game->IndexOf(&game->E(4))));
    Press(*game, 90);
    Press(*game, 5);
    EXPECT_EQ(game->Clicks(), 6) << "no press counts while the movies play";
    EXPECT_TRUE(RunWhile([&] { return game->Phase() == CTrueClick::kGroupCleared; }, 200));
    EXPECT_EQ(game->GroupNumber(), 2);
    EXPECT_EQ(game->Clicks(), 0);
    EXPECT_FALSE(game->IsMoviePlaying(game->IndexOf(&game->E(1))));
    // Group 2 has no movies: cleared, it leads on in the next frame, and the win follows.
    for (int id : {7, 8, 9, 10, 11})
        Press(*game, id);
    Click(100.0f + game->E(12).position.x, 100.0f + game->E(12).position.y);
    EXPECT_EQ(game->Phase(), CTrueClick::kWon) << "two frames: cleared, then no further group";
    EXPECT_FALSE(game->IsWon());
    driver().Frame();
    EXPECT_TRUE(game->IsWon()) << "no win effect: won at once";
    EXPECT_TRUE(game->Group().empty());
}

TEST_F(TrueClickPairsTest, AnOddCountEndsOnAFirstPickAndTooLargeACountIsLogged)
{
    auto odd = Start({{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {4, 1, 2}}, 3);
    for (int id : {1, 2, 3})
        Press(*odd, id);
    EXPECT_TRUE(odd->IsWon()) << "the third pick, a first pick, clears the only group";

    NewLog();
    auto large = Start({{1, 1, 1}, {2, 1, 1}}, 4);
    EXPECT_NE(NewLog().find("CTrueClick game_n=9: max_count 4 is more than the 2 picks group 1 allows"), std::string::npos);
    Press(*large, 1);
    Press(*large, 2);
    driver().Frames(3);
    EXPECT_FALSE(large->IsWon());
}

TEST_F(TrueClickPairsTest, TheDelayAndADialogTakeNoPress)
{
    auto early = Start(kTwoGroups, 6, false);
    Press(*early, 1);
    EXPECT_EQ(early->Clicks(), 0) << "the first 200 ms";

    auto game = Start(kTwoGroups, 6);
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(*game, 1);
    EXPECT_EQ(game->Clicks(), 0) << "a dialog holds the game";
    g_ModalDialogs.clear();
    driver().Frames(2);
    Press(*game, 1);
    EXPECT_EQ(game->Clicks(), 1);
}

TEST_F(TrueClickPairsTest, ARestoreStartsTheSavedGroupAfreshAndASaveAsTheGameEndsKeepsTheWin)
{
    auto game = Start(kTwoGroups, 6);
    const std::string start = SavedText(*game);
    for (int id : {1, 4, 2, 5, 3, 6})
        Press(*game, id);
    ASSERT_EQ(game->Phase(), CTrueClick::kGroupCleared);
    // Saved while the movies play: group 1 again.
    {
        auto restored = Restored(SavedText(*game));
        EXPECT_EQ(restored->GroupNumber(), 1);
        EXPECT_EQ(restored->Phase(), CTrueClick::kPlaying);
        EXPECT_EQ(Looks(*restored, {1, 4}), (std::vector<int>{1, 1}));
    }
    ASSERT_TRUE(RunWhile([&] { return game->Phase() == CTrueClick::kGroupCleared; }, 200));
    Press(*game, 7);
    const std::string midPair = SavedText(*game);
    EXPECT_NE(midPair.find("<int_array size=\"1\""), std::string::npos) << midPair;
    {
        auto restored = Restored(midPair);
        EXPECT_EQ(restored->GroupNumber(), 2) << midPair;
        EXPECT_EQ(restored->Clicks(), 0);
        EXPECT_EQ(restored->FirstPick(), -1);
        EXPECT_NE(restored->E(7).currentState, 3) << "nothing picked";
        EXPECT_EQ(SavedText(*restored), midPair);
    }
    for (int id : {8, 9, 10, 11})
        Press(*game, id);
    Click(100.0f + game->E(12).position.x, 100.0f + game->E(12).position.y);
    ASSERT_EQ(game->Phase(), CTrueClick::kWon);
    ASSERT_FALSE(game->IsWon());
    const std::string ending = SavedText(*game);
    EXPECT_NE(ending.find("solved=\"1\""), std::string::npos) << "the save ends the win: " << ending;
    EXPECT_TRUE(Restored(ending)->IsWon());

    // Reset after the win: group 1 of a won game; a fresh load's text but for the mark.
    game->Reset();
    EXPECT_TRUE(game->IsWon());
    EXPECT_EQ(game->GroupNumber(), 1);
    EXPECT_EQ(game->Phase(), CTrueClick::kPlaying);
    EXPECT_EQ(Looks(*game, {1, 4, 7}), (std::vector<int>{1, 1, 1}));
    (void)start;
}

TEST_F(TrueClickPairsTest, AResetMidGroupGivesTheLoadBackAndBadSavesAreRefused)
{
    auto game = Start(kTwoGroups, 6);
    const std::string start = SavedText(*game);
    for (int id : {1, 4, 2, 5, 3, 6})
        Press(*game, id);
    game->Reset();
    EXPECT_EQ(game->Phase(), CTrueClick::kPlaying);
    EXPECT_EQ(game->Clicks(), 0);
    EXPECT_FALSE(game->IsMoviePlaying(game->IndexOf(&game->E(1)))) << "the movies end with the Reset";
    EXPECT_EQ(SavedText(*game), start);

    NewLog();
    const std::string nowhere = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"1\">\n        <param>7</param>\n"
                                "    </int_array>\n</Serialize>\n";
    auto restored = Restored(nowhere);
    EXPECT_EQ(restored->GroupNumber(), 1) << "as loaded";
    EXPECT_NE(NewLog().find("CTrueClick game_n=9: the saved group 7 names no element"), std::string::npos);
    EXPECT_FALSE(game->Deserialize("<Other/>"));
}

TEST_F(TrueClickPairsTest, WithoutPiecesTheLackIsLoggedAndNothingPlays)
{
    NewLog();
    auto game = Start({}, 0);
    EXPECT_NE(NewLog().find("CTrueClick game_n=9: "), std::string::npos);
    const std::string log = Log();
    EXPECT_NE(log.find("mutex (pieces)"), std::string::npos) << log;
    Click(400, 400);
    driver().Frames(5);
    EXPECT_FALSE(game->IsWon());
}

} // namespace true_click_pairs_test

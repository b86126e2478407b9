// The repeated shown sequence (type 143) over two levels: lights 1 and 2 (and a show value 7
// that names nothing), buttons 101 and 102 from the start and 103 from level 2. The show lights,
// holds and fades each light; the answers by a table (a wrong press shows the level again and
// its whole answer is pressed again); a later level's button refused until it has faded in; the
// level saved and restored with its buttons shown, the won game's restored won; a level
// restored that names none refused.
#include "games/framework/StateGamesFixture.h"

#include "games/mini/locks/CPressButtonsGame_2.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"

#include <algorithm>

namespace shown_sequence_test {

using namespace state_games_fixture;

namespace
{
// Each string reads kind, level, values: kind 0 lists the lights to show and kind 1 the buttons of
// the answer, both by "mutex". Spaces around the bars are allowed, and "5|1|9", of neither kind,
// adds no level. Button 13 has "sequence" 2, the level from which it is shown.
std::string Sequences()
{
    std::vector<std::string> elements = {
        Element(1, 40.0f, 300.0f, Tag("mutex", 1)),
        Element(2, 100.0f, 300.0f, Tag("mutex", 2)),
        Element(11, 40.0f, 40.0f, Tag("mutex", 101)),
        Element(12, 100.0f, 40.0f, Tag("mutex", 102)),
        Element(13, 160.0f, 40.0f, Tag("mutex", 103) + Tag("sequence", 2)),
    };
    std::string head = "<random_objects>";
    for (const char* s : {"0|1|1|7|2", "1|1|101|102", "0 | 2 | 2", "1|2|103|101", "5|1|9"})
        head += Tag("param", s);
    return Description(elements, head + "</random_objects>\n");
}

using TGame = Tiles<CPressButtonsGame_2>;
} // namespace

class ShownSequenceTest : public StateGamesTest
{
protected:
    // One frame of 0.55 s gets the game past its opening; the first show has yet to run.
    std::unique_ptr<TGame> Opened()
    {
        auto game = Started<CPressButtonsGame_2>(Sequences());
        Frames(1, 0.55f);
        return game;
    }
    // A won game gets no further turn, so the wait has to end on the win as well.
    bool UntilTurn(TGame& game)
    {
        return RunWhile([&] { return game.State() != CPressButtonsGame_2::kPlayersTurn && !game.IsSolved(); }, 1200);
    }
    // The wait comes before each click, since a wrong press or a finished level starts another
    // show during which clicks do not count. After the last click only one frame runs, so a test
    // can still see the state that press led to.
    void Press(TGame& game, const std::vector<int>& ids)
    {
        for (int id : ids) {
            UntilTurn(game);
            ClickOn(ById(game, id));
        }
        Frames(1);
    }
};

TEST_F(ShownSequenceTest, TheShowLightsHoldsAndFadesEachLightAndPassesOverOneThatNamesNothing)
{
    auto game = Opened();
    EXPECT_NE(NewLog().find("names light 7"), std::string::npos);
    EXPECT_EQ(game->Levels(), 2);
    // Level 2's show is written with spaces, "0 | 2 | 2", and still reads as the single light 2.
    EXPECT_EQ(game->ShowOf(2), (std::vector<int>{2}));
    EXPECT_FLOAT_EQ(ById(*game, 1).alpha, 0.0f);
    EXPECT_FLOAT_EQ(ById(*game, 13).alpha, 0.0f);
    // Records a light when it reaches full alpha, 255, and skips the further frames it is held at,
    // so each showing is noted once. The result 1, 2 shows that the unknown 7 between them neither
    // stops the show nor lights anything.
    std::vector<int> litOrder;
    for (int i = 0; i < 600 && game->State() != CPressButtonsGame_2::kPlayersTurn; ++i) {
        Frames(1);
        for (int id : {1, 2})
            if (ById(*game, id).alpha == 255.0f && (litOrder.empty() || litOrder.back() != id))
                litOrder.push_back(id);
    }
    EXPECT_EQ(game->State(), CPressButtonsGame_2::kPlayersTurn);
    EXPECT_EQ(litOrder, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(ById(*game, 1).alpha, 0.0f) << "lights end clear";
    EXPECT_FLOAT_EQ(ById(*game, 2).alpha, 0.0f);
}

TEST_F(ShownSequenceTest, EachLevelsAnswerPressedInOrderLeadsToTheNextAndAWrongPressShowsItAgain)
{
    struct TCase
    {
        std::vector<int> presses;
        int level;
        bool won;
    };
    // In the third row the second 11 is wrong, since 102 is due. The level starts over, and the 11
    // and 12 that follow are a whole new answer. In the fourth, level 2 begins with 103, so 11 is
    // wrong and the level stays 2. The last row ends on 3, one past the two levels, which stands
    // for won.
    const TCase cases[] = {
        {{11, 12}, 2, false},
        {{12}, 1, false},
        {{11, 11, 11, 12}, 2, false},
        {{11, 12, 11}, 2, false},
        {{11, 12, 13, 11}, 3, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        auto game = Opened();
        Press(*game, c.presses);
        UntilTurn(*game);
        EXPECT_EQ(game->Level(), c.level);
        EXPECT_EQ(game->IsSolved(), c.won);
    }
}

TEST_F(ShownSequenceTest, ALaterLevelsButtonIsRefusedUntilItHasFadedIn)
{
    auto game = Opened();
    UntilTurn(*game);
    // Button 13 is still clear during level 1. If the click counted it would be a wrong press and
    // the state would leave the player's turn.
    ClickOn(ById(*game, 13));
    EXPECT_EQ(game->State(), CPressButtonsGame_2::kPlayersTurn) << "a clear button is no wrong press";
    // `Press` leaves the game one frame after the answer, which is where the reveal of the new
    // button can be seen.
    Press(*game, {11, 12});
    EXPECT_EQ(game->State(), CPressButtonsGame_2::kReveal);
    UntilTurn(*game);
    EXPECT_FLOAT_EQ(ById(*game, 13).alpha, 255.0f);
}

TEST_F(ShownSequenceTest, TheLevelIsSavedAndRestoredWithItsButtonsShown)
{
    auto game = Opened();
    Press(*game, {11, 12});
    // Saved while button 13 is still to fade in. The restored game skips the fade: the button
    // stands at full alpha and the show of level 2 is about to start.
    const std::string saved = Saved(game->Serialize());
    bool read = false;
    auto again = Restored<CPressButtonsGame_2>(saved, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(again->Level(), 2);
    EXPECT_FLOAT_EQ(ById(*again, 13).alpha, 255.0f);
    EXPECT_EQ(again->State(), CPressButtonsGame_2::kStartShow);
    EXPECT_EQ(Saved(again->Serialize()), saved);

    // The x of the saved vector is the level. 9 is past both the two levels and the 3 of a won
    // game, so the game begins at level 1 with button 13 clear.
    auto past = Restored<CPressButtonsGame_2>(
        "<?xml version=\"1.0\" ?><Serialize><eng_vec_array size=\"1\"><eng_vector x=\"9\" y=\"0\"><x>9</x><y>0</y>"
        "</eng_vector></eng_vec_array></Serialize>",
        &read);
    EXPECT_EQ(past->Level(), 1);
    EXPECT_FLOAT_EQ(ById(*past, 13).alpha, 0.0f);
    EXPECT_NE(NewLog().find("names no level"), std::string::npos);
}

TEST_F(ShownSequenceTest, AWonGameSavesOnePastTheLastLevelAndRestoresWonAndTheSame)
{
    auto game = Opened();
    Press(*game, {11, 12, 13, 11});
    UntilTurn(*game);
    // Guards the save: taken before the win, it would hold a level still in play and the test
    // would check something else.
    ASSERT_TRUE(game->IsWon());
    const std::string saved = Saved(game->Serialize());
    bool read = false;
    auto again = Restored<CPressButtonsGame_2>(saved, &read);
    EXPECT_TRUE(read);
    // 3 names no level to play but is a valid saved value, so it must not be refused as 9 is. The
    // log is checked for that at the end.
    EXPECT_EQ(again->Level(), 3) << saved;
    EXPECT_TRUE(again->IsWon()) << "won at once, without another play";
    EXPECT_EQ(again->State(), CPressButtonsGame_2::kWon);
    EXPECT_FLOAT_EQ(ById(*again, 13).alpha, 255.0f);
    EXPECT_EQ(Saved(again->Serialize()), saved);
    EXPECT_EQ(NewLog().find("names no level"), std::string::npos);
}

TEST_F(ShownSequenceTest, AWrongPressWaitsForTheWrongDialogToCloseBeforeTheShowRunsAgain)
{
    CXDialog wrong;
    // The dialog goes by this name and starts hidden, so that finding it visible later shows the
    // wrong press opened it.
    wrong.name = "WrongDialog";
    wrong.SetVisible(false);
    std::vector<CBaseGui*>& controls = g_GuiManager.screens[GUI_SCREEN_PLAY]->controls;
    // The screen's list takes a pointer to a local. It has to come out again before the test
    // returns, and the inner block ends the game first, while the dialog is still there.
    controls.push_back(&wrong);
    {
        auto game = Opened();
        Press(*game, {12});
        EXPECT_EQ(game->State(), CPressButtonsGame_2::kWrongDialog);
        EXPECT_TRUE(wrong.IsVisible());
        // Thirty frames with the dialog open must not move the game on; it waits for the closing,
        // not for a time.
        Frames(30);
        EXPECT_EQ(game->State(), CPressButtonsGame_2::kWrongDialog) << "the show waits for the dialog";
        wrong.CloseNow(1);
        wrong.SetVisible(false);
        Frames(3);
        EXPECT_NE(game->State(), CPressButtonsGame_2::kWrongDialog);
        EXPECT_EQ(game->Level(), 1);
        // The level is pressed from its first button after the dialog, and the answer is taken as
        // usual.
        Press(*game, {11, 12});
        UntilTurn(*game);
        EXPECT_EQ(game->Level(), 2);
    }
    // Removes this dialog by its address and leaves the screen's other controls in their order.
    controls.erase(std::remove(controls.begin(), controls.end(), &wrong), controls.end());
}

} // namespace shown_sequence_test

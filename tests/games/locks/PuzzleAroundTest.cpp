// The dial groups on three dials of three pictures (looks 1-3) and three buttons: A turns dials
// 1 and 2, B dial 2 and dial 3 twice, C dial 3; A and B light their lamps while their groups are
// right. Presses
// by a table, the win at once without an effect and once the effect has ended with one, the
// 200 ms gate, and the saved looks restored and saved again.
#include "LocksFixture.h"

#include "games/mini/locks/CPuzzleAround.h"
#include "media/CParticleManager.h"

namespace puzzle_around_test {

using namespace locks_fixture;

namespace
{
// Four looks, 0 to 3, of which the pictures are 1 to 3: a turn past 3 comes back to 1, not to 0.
// `need` is the picture at which the dial is right.
std::string Dial(int id, int mutex, float x, int need)
{
    return Element(id, x, 40, Tag("mutex", mutex) + Tag("first_state", 1) + Tag("need_state", need), 4);
}

// Solved by A once and B twice, in any order.
std::string Board(const std::string& head = std::string())
{
    // "vector_int" lists the dials a button turns, and a dial named twice, as in {2, 3, 3}, turns
    // twice. "paint" names the button's lamp and "sequence" a mirror, element 31, that repeats A's
    // look. Element 90 is plain scenery and comes first, so it takes the first value of a saved
    // list.
    return Description(
        {
            Element(90, 600, 600),
            Dial(1, 1, 40, 2),
            Dial(2, 2, 100, 1),
            Dial(3, 3, 160, 2),
            Element(11, 40, 150, Tag("mutex", 1001) + IntList("vector_int", {1, 2}) + Tag("paint", 2001) +
                                     Tag("sequence", 3001)),
            Element(12, 100, 150, Tag("mutex", 1002) + IntList("vector_int", {2, 3, 3}) + Tag("paint", 2002)),
            Element(13, 160, 150, Tag("mutex", 1003) + IntList("vector_int", {3})),
            Element(21, 40, 250, Tag("mutex", 2001)),
            Element(22, 100, 250, Tag("mutex", 2002)),
            Element(31, 300, 250, Tag("mutex", 3001)),
        },
        head);
}
} // namespace

class PuzzleAroundTest : public LocksTest
{
protected:
    // The looks come back in the order of `ids`, so an expected list must follow the same order.
    std::vector<int> Looks(CPuzzleAround& game, const std::vector<int>& ids)
    {
        std::vector<int> looks;
        for (int id : ids)
            looks.push_back(ById(game, id).currentState);
        return looks;
    }
};

TEST_F(PuzzleAroundTest, EachPressTurnsItsGroupAndTheLampsShowTheRightGroups)
{
    struct TCase
    {
        const char* what;
        std::vector<int> presses;
        std::vector<int> dials;
        std::vector<int> lamps;
        bool won;
    };
    // The last row from 1, 1, 1: B gives 1, 2, 3, A gives 2, 3, 3, and B again gives 2, 1, 2, the
    // needed pictures. A lamp's look is 3 while its group is right, 1 once judged wrong and 0 as
    // loaded. In the fifth row dial 3 ends on 3 where 2 is needed, so B's lamp alone stays at 1.
    const TCase cases[] = {
        {"nothing pressed: the lamps as loaded", {}, {1, 1, 1}, {0, 0}, false},
        {"A turns dials 1 and 2", {11}, {2, 2, 1}, {1, 1}, false},
        {"B turns dial 3 twice, wrapping past its last picture", {12, 12}, {1, 3, 2}, {1, 1}, false},
        {"three presses of B turn its group round", {12, 12, 12}, {1, 1, 1}, {1, 1}, false},
        {"A's group right, B's not", {11, 13, 12, 12}, {2, 1, 3}, {3, 1}, false},
        {"both groups right", {12, 11, 12}, {2, 1, 2}, {3, 3}, true},
    };
    for (const TCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto game = Started<CPuzzleAround>(Board());
        Frames(15);
        // A Reset before the first press must not judge the lamps: the first row still expects
        // look 0 for both.
        game->Reset();
        for (int id : c.presses)
            ClickOn(ById(*game, id));
        // The mirror and the win are checked after a further frame, not straight after the click.
        Frames(1);
        EXPECT_EQ(Looks(*game, {1, 2, 3}), c.dials);
        EXPECT_EQ(Looks(*game, {21, 22}), c.lamps);
        EXPECT_EQ(game->IsWon(), c.won) << "without an effect: solved with the press applied";
        EXPECT_LT(ById(*game, 12).currentState, 3) << "the pressed look ends with the press applied";
        EXPECT_EQ(ById(*game, 31).currentState, ById(*game, 11).currentState) << "the mirror repeats A's look";
    }
}

TEST_F(PuzzleAroundTest, TheWinWaitsForItsEffectToEnd)
{
    // The declarations have to be loaded before the game is made, since its effect is looked up by
    // name. The check on `Exists` further down keeps the test from passing as a game without an
    // effect, which wins at once.
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    auto game = Started<CPuzzleAround>(Board("<back_fx>Get_Hint</back_fx>"));
    Frames(15);
    ASSERT_TRUE(game->m_WinEffect.Exists());
    for (int id : {11, 12, 12})
        ClickOn(ById(*game, id));
    // The phase changes with the last press, while `IsWon` stays false until the effect has ended;
    // the two must not be used for one another.
    EXPECT_EQ(game->m_Phase, CPuzzleAround::kWon);
    EXPECT_FALSE(game->IsWon()) << "the effect still plays";
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
    // If this press were taken, A would turn dials 1 and 2 to 3 and 2.
    ClickOn(ById(*game, 11));
    EXPECT_EQ(Looks(*game, {1, 2, 3}), (std::vector<int>{2, 1, 2})) << "no press once won";
}

TEST_F(PuzzleAroundTest, AResetDuringTheWinEffectFreesItAndTheNextWinPlaysItAfresh)
{
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    auto game = Started<CPuzzleAround>(Board("<back_fx>Get_Hint</back_fx>"));
    Frames(15);
    // Counted with the unplayed effect already in place, so it is the number a game at rest holds.
    // A Reset that dropped the playing effect without freeing it would leave the count one higher.
    const size_t live = g_ParticleManager.LiveCount();
    for (int id : {11, 12, 12})
        ClickOn(ById(*game, id));
    ASSERT_EQ(game->m_Phase, CPuzzleAround::kWon);
    ASSERT_TRUE(game->m_WinEffect.IsActive());
    game->Reset();
    EXPECT_FALSE(game->m_WinEffect.IsActive()) << "the effect is stopped and freed, not left drawn";
    EXPECT_TRUE(game->m_WinEffect.Exists()) << "a fresh one stands ready, as the load leaves it";
    EXPECT_EQ(g_ParticleManager.LiveCount(), live) << "the effects a fresh load holds";
    // Gives a win left over from before the Reset time to show itself.
    Frames(30);
    EXPECT_FALSE(game->IsWon());

    for (int id : {11, 12, 12})
        ClickOn(ById(*game, id));
    EXPECT_TRUE(game->m_WinEffect.IsActive()) << "the next win makes its effect again";
    // Playing the effect adds none to the count, so repeated rounds of winning and resetting do
    // not pile effects up.
    EXPECT_EQ(g_ParticleManager.LiveCount(), live);
    EXPECT_FALSE(game->IsWon()) << "and waits for it";
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }));
}

TEST_F(PuzzleAroundTest, AResetAndARestoreLeaveTheLampsAsTheLoadLeftThem)
{
    // Nothing pressed yet: the lamps stand as loaded (look index 0), and a Reset or a restore of
    // that save leaves them so, to save the same text.
    auto game = Started<CPuzzleAround>(Board());
    Frames(15);
    // This text from an untouched game is the yardstick for both halves: restoring it, and
    // resetting a game that has been played.
    const std::string fresh = Saved(game->Serialize());
    EXPECT_EQ(Saved(Restored<CPuzzleAround>(fresh)->Serialize()), fresh);
    auto played = Started<CPuzzleAround>(Board());
    Frames(15);
    ClickOn(ById(*played, 11));
    // Makes sure the press moved the lamps from 0 to 1. Without that, the Reset would have nothing
    // to undo and the comparison would prove nothing.
    ASSERT_EQ(Looks(*played, {21, 22}), (std::vector<int>{1, 1}));
    played->Reset();
    EXPECT_EQ(Saved(played->Serialize()), fresh);
}

TEST_F(PuzzleAroundTest, ARestoredLayoutWithEveryGroupRightIsWonWithoutAnotherPress)
{
    // Saved while its win effect played (or once won): the restore ends it without the effect.
    ASSERT_TRUE(g_ParticleManager.LoadDeclarations());
    auto game = Started<CPuzzleAround>(Board("<back_fx>Get_Hint</back_fx>"));
    Frames(15);
    for (int id : {11, 12, 12})
        ClickOn(ById(*game, id));
    // The save must be taken before the win is reported; once the effect had ended, the test would
    // no longer cover a save made in the middle of it.
    ASSERT_FALSE(game->IsWon()) << "the effect still plays";
    const std::string saved = Saved(game->Serialize());
    auto restored = Restored<CPuzzleAround>(saved);
    EXPECT_EQ(restored->m_Phase, CPuzzleAround::kWon);
    EXPECT_TRUE(restored->IsSolved());
    // The restored game counts as won through its layout alone, and nothing is left playing that
    // the win would have to wait for.
    EXPECT_FALSE(restored->m_WinEffect.IsActive());
    EXPECT_EQ(Saved(restored->Serialize()), saved);
}

TEST_F(PuzzleAroundTest, APressCountsOnlyOnceMoreThan200MsHavePassed)
{
    // The limit is strict, 200 ms refused and 201 ms taken. The click at 40, 150 lands on button
    // A, so a press that counts turns dial 1 from 1 to 2.
    for (const auto& [ms, taken] : {std::pair{200.0f, false}, std::pair{201.0f, true}})
    {
        SCOPED_TRACE(ms);
        auto game = Entered<CPuzzleAround>(Board());
        ClickAfter(ms, 40, 150);
        Frames(1);
        EXPECT_EQ(ById(*game, 1).currentState, taken ? 2 : 1);
    }
}

TEST_F(PuzzleAroundTest, TheSavedLooksComeBackAndSaveTheSame)
{
    auto game = Started<CPuzzleAround>(Board());
    Frames(15);
    ClickOn(ById(*game, 11));
    ClickOn(ById(*game, 12));
    const std::string saved = Saved(game->Serialize());
    auto restored = Restored<CPuzzleAround>(saved);
    // A gives 2, 2, 1, then B turns dial 2 once and dial 3 twice: 2, 3, 3. The layout is unsolved,
    // so the restore is checked apart from the win.
    EXPECT_EQ(Looks(*restored, {1, 2, 3}), (std::vector<int>{2, 3, 3}));
    EXPECT_EQ(Saved(restored->Serialize()), saved);

    // The second value would put dial 1 on look 9, beyond its four; it keeps its first picture.
    const std::string foreign = "<Serialize><int_array size=\"2\"><param>3</param><param>9</param></int_array></Serialize>";
    auto refused = Restored<CPuzzleAround>(foreign);
    EXPECT_EQ(Looks(*refused, {1}), (std::vector<int>{1})) << "look 3 of the scenery is not one it has";
    EXPECT_NE(Log().find("CPuzzleAround game_n=9: the saved look"), std::string::npos);
}

TEST_F(PuzzleAroundTest, NamesThatFindNothingAreLoggedAndPassedOver)
{
    // Three names lead nowhere: picture 7 on a dial of four looks, dial 5 and lamp 2009. The log
    // is read before any press, so the load itself has to report them.
    const std::string xml = Description({
        Element(1, 40, 40, Tag("mutex", 1) + Tag("first_state", 1) + Tag("need_state", 7), 4),
        Element(11, 40, 150, Tag("mutex", 1001) + IntList("vector_int", {1, 5}) + Tag("paint", 2009)),
    });
    auto game = Started<CPuzzleAround>(xml);
    const std::string log = Log();
    EXPECT_NE(log.find("dial 1 wants picture 7 (need_state)"), std::string::npos);
    EXPECT_NE(log.find("button 11 turns dial 5 (vector_int), which no element has"), std::string::npos);
    EXPECT_NE(log.find("element 11 names lamp 2009 (paint)"), std::string::npos);
    Frames(15);
    // A bad entry is dropped by itself: the button still turns dial 1, the valid half of its list.
    ClickOn(ById(*game, 11));
    EXPECT_EQ(ById(*game, 1).currentState, 2);
}

} // namespace puzzle_around_test

// The watched sequence, a field at (100, 100): pieces of 40 x 40 drawn about their place, group g
// on row y = 100 x (g - 1), x = 0, 50, ...; "mutex" the name the sequence gives; movies "pop"
// (half a second) on every piece; Memory_Desc records give the sequences.
// - the show plays each entry's movie in turn once none plays, then the player's turn; presses in
//   order lead on to the next group once the movies have ended, and after the last to the win;
// - a wrong press pops every piece of the sequence at once and, "pause_time" after they ended,
//   the show starts over; a piece named twice is pressed twice; "accept_good_state" hides a
//   piece while it pops;
// - a trailing "|" and an entry naming no piece of the group are passed over (logged); a record
//   without "cnt" is no group's; an empty sequence passes its group at once;
// - the start delay and a dialog take no press, nor does the show;
// - a restore shows the saved group from its start (saved mid-show and mid-pause too), a save as
//   the game ends keeps the win, Reset gives group 1 back with the solved flag as it was.
#include "../framework/MiniGameFixture.h"

#include "data/TSaveSubLocation.h"
#include "data/TSpriteStates.h"
#include "games/mini/sequence/CTrueClick2.h"
#include "gui/CMovieManager.h"
#include "gui/CXDialog.h"
#include "support/MovieDeclarations.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace true_click_repeat_test {

namespace
{
using framework_fixture::SavedText;
using framework_fixture::XmlPoint;
using framework_fixture::XmlTag;

class Repeat : public framework_fixture::SquareLooks<CTrueClick2>
{
public:
    Repeat() : SquareLooks(40) {}
};

struct TPiece
{
    int id;
    int group;
    int mutex;
    bool hides = false;
};

// Records: (name, cnt), cnt < 0 for none written.
std::string Description(const std::vector<TPiece>& pieces, const std::vector<std::pair<std::string, int>>& records,
                        const std::string& head = "<pause_time>1</pause_time>")
{
    std::string xml = "<?xml version=\"1.0\" ?>\n<TWordsDesc>\n<Puzzle><field_data><position x=\"100\" y=\"100\"/>"
                      "</field_data></Puzzle>\n" +
                      head + "<Memory_Desc>";
    for (const auto& [name, cnt] : records)
        xml += "<object_pair>" + XmlTag("name", name) + (cnt >= 0 ? XmlTag("cnt", std::to_string(cnt)) : "") + "</object_pair>";
    xml += "</Memory_Desc>\n<Sprites_Desc_States>\n<Sprite><States><action>sq</action></States><id>90</id>"
           "<sequence>1</sequence>" +
           XmlPoint("position", 300, 300) + "</Sprite>\n";
    std::vector<int> placed(8, 0);
    for (const TPiece& p : pieces)
    {
        const int slot = placed[static_cast<size_t>(p.group)]++;
        xml += "<Sprite><States><action>sq</action><action>sq</action><action>sq</action><action>sq</action></States>" +
               XmlTag("id", std::to_string(p.id)) + XmlTag("mutex", std::to_string(p.mutex)) +
               XmlTag("sequence", std::to_string(p.group)) + "<movie>pop</movie>" +
               (p.hides ? "<accept_good_state>1</accept_good_state>" : "") +
               XmlPoint("position", 50.0f * static_cast<float>(slot), 100.0f * static_cast<float>(p.group - 1)) + "</Sprite>\n";
    }
    return xml + "</Sprites_Desc_States>\n</TWordsDesc>\n";
}

// Group 1: mutex 1 2 3 (ids 1 2 3), group 2: mutex 1 2 (ids 11 12, 12 hiding while it pops).
const std::vector<TPiece> kTwoGroups = {{1, 1, 1}, {2, 1, 2}, {3, 1, 3}, {11, 2, 1}, {12, 2, 2, true}};

class TrueClickRepeatTest : public mini_game_fixture::MiniGameTest
{
protected:
    TrueClickRepeatTest() : MiniGameTest(9, 161) {}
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
    std::unique_ptr<Repeat> Start(const std::vector<TPiece>& pieces, const std::vector<std::pair<std::string, int>>& records,
                                  bool pastDelay = true)
    {
        auto game = Enter(std::make_unique<Repeat>(), "repeat.xml", Description(pieces, records), {.pastDelay = pastDelay});
        driver().MoveMouse(5, 5);
        driver().Frame();
        return game;
    }
    void Press(Repeat& game, int id)
    {
        const TSpriteStates& e = game.E(id);
        ClickAndLeave(e.position.x + 100.0f, e.position.y + 100.0f);
    }
    int Index(Repeat& game, int id) { return game.IndexOf(&game.E(id)); }
    // The ids whose movies play, in id order.
    std::vector<int> Playing(Repeat& game, const std::vector<int>& ids)
    {
        std::vector<int> playing;
        for (int id : ids)
            if (game.IsMoviePlaying(Index(game, id)))
                playing.push_back(id);
        return playing;
    }
    // The ids in the order the show starts their movies, until the player's turn (a movie run
    // again at once is not told apart).
    std::vector<int> Show(Repeat& game, const std::vector<int>& ids)
    {
        std::vector<int> shown;
        std::set<int> before;
        for (int frame = 0; frame < 400 && game.Phase() != CTrueClick2::kTurn; ++frame)
        {
            driver().Frame();
            std::set<int> now;
            for (int id : Playing(game, ids))
            {
                now.insert(id);
                if (!before.count(id))
                    shown.push_back(id);
            }
            before = now;
        }
        return shown;
    }
    std::unique_ptr<Repeat> Restored(const std::string& text)
    {
        TSaveSubLocation record;
        record.m_TextA = text;
        auto restored = std::make_unique<Repeat>();
        restored->SetDescription(&desc);
        EXPECT_TRUE(restored->RestoreFromSave(record, false));
        return restored;
    }
};
} // namespace

TEST_F(TrueClickRepeatTest, TheShowPlaysEachPieceInTurnAndPressesInOrderLeadToTheWin)
{
    auto game = Start(kTwoGroups, {{"3|1|2", 1}, {"2|1", 2}}, false);
    driver().Frames(10);
    EXPECT_EQ(game->Phase(), CTrueClick2::kShowing);
    EXPECT_TRUE(Playing(*game, {1, 2, 3}).empty()) << "the show waits for the first second";
    Press(*game, 3);
    EXPECT_LT(game->E(3).currentState, 3) << "nor takes the press";
    driver().Frame(1.0f);
    EXPECT_EQ(Show(*game, {1, 2, 3}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(game->Position(), 0);
    for (int id : {3, 1})
        Press(*game, id);
    EXPECT_EQ(game->Position(), 2);
    EXPECT_EQ(game->E(1).currentState, 3) << "pressed until its movie ends";
    Press(*game, 2);
    EXPECT_TRUE(RunWhile([&] { return game->GroupNumber() == 1; }, 200));
    EXPECT_EQ(game->Phase(), CTrueClick2::kShowing);
    // Group 2: the piece that hides is hidden while it pops, in the show and after a press.
    const std::vector<int> shown = Show(*game, {11, 12});
    EXPECT_EQ(shown, (std::vector<int>{12, 11}));
    Press(*game, 12);
    EXPECT_TRUE(game->IsMoviePlaying(Index(*game, 12)));
    EXPECT_FALSE(game->E(12).visible);
    Press(*game, 11);
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }, 200));
    EXPECT_TRUE(game->E(12).visible) << "shown again when its movie ended";
}

TEST_F(TrueClickRepeatTest, AWrongPressPopsTheWholeSequenceAndThePauseCountsOnceTheyEnded)
{
    auto game = Start(kTwoGroups, {{"1|1|3", 1}, {"1", 2}});
    EXPECT_EQ(Show(*game, {1, 2, 3}), (std::vector<int>{1, 3})) << "1 twice: one run of its movie after the other";
    Press(*game, 1);
    Press(*game, 2);
    EXPECT_EQ(game->Phase(), CTrueClick2::kPause);
    EXPECT_EQ(Playing(*game, {1, 2, 3}), (std::vector<int>{1, 3}));
    EXPECT_EQ(game->Position(), 0);
    EXPECT_EQ(game->E(2).currentState, 1);
    // The pause of one second counts once the movies have ended.
    EXPECT_TRUE(RunWhile([&] { return !Playing(*game, {1, 3}).empty(); }, 200));
    EXPECT_EQ(game->Phase(), CTrueClick2::kPause);
    int frames = 0;
    while (game->Phase() == CTrueClick2::kPause && frames < 200)
    {
        driver().Frame(0.05f);
        ++frames;
    }
    EXPECT_GE(frames, 19) << "1 s of pause at 0.05 s a frame";
    EXPECT_LE(frames, 21);
    EXPECT_EQ(game->Phase(), CTrueClick2::kShowing);
    Show(*game, {1, 2, 3});
    // Named twice, pressed twice.
    Press(*game, 1);
    Press(*game, 1);
    EXPECT_EQ(game->Position(), 2);
    Press(*game, 3);
    EXPECT_EQ(game->Position(), 3);
}

TEST_F(TrueClickRepeatTest, EmptyAndUnknownEntriesArePassedOverAndTheGameStaysPlayable)
{
    NewLog();
    // A trailing "|" (once a 0 that named the scenery), an entry naming no piece (once the show's
    // end), a record without cnt (group 0's), and a group whose sequence is empty.
    auto game = Start(kTwoGroups, {{"1", -1}, {"2||9|x|1|", 1}, {"|", 2}});
    const std::string log = NewLog();
    EXPECT_NE(log.find("CTrueClick2 game_n=9: the Memory_Desc name of group 1: the entry \"9\" names no piece"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the entry \"x\""), std::string::npos) << log;
    EXPECT_EQ(game->Sequence(), (std::vector<int>{Index(*game, 2), Index(*game, 1)}));
    EXPECT_EQ(Show(*game, {1, 2, 3}), (std::vector<int>{2, 1}));
    Press(*game, 2);
    Press(*game, 1);
    // Group 2's sequence is empty: passed once group 1's movies end.
    EXPECT_TRUE(RunWhile([&] { return !game->IsWon(); }, 200));
    EXPECT_EQ(game->Phase(), CTrueClick2::kWon);
}

TEST_F(TrueClickRepeatTest, TheDelayADialogAndTheShowTakeNoPress)
{
    auto game = Start(kTwoGroups, {{"1|2", 1}, {"1", 2}});
    driver().Frame();
    ASSERT_EQ(game->Phase(), CTrueClick2::kShowing);
    Press(*game, 1);
    EXPECT_EQ(game->Position(), 1) << "the show's own step, not the press";
    Show(*game, {1, 2, 3});
    CXDialog modal;
    g_ModalDialogs.push_back(&modal);
    Press(*game, 1);
    EXPECT_EQ(game->Position(), 0) << "a dialog holds the game";
    g_ModalDialogs.clear();
    driver().Frames(2);
    Press(*game, 1);
    EXPECT_EQ(game->Position(), 1);
}

TEST_F(TrueClickRepeatTest, ARestoreShowsTheSavedGroupFromItsStartAndASaveAsTheGameEndsKeepsTheWin)
{
    auto game = Start(kTwoGroups, {{"1|2", 1}, {"2|1", 2}});
    const std::string start = SavedText(*game);
    Show(*game, {1, 2, 3});
    Press(*game, 1);
    Press(*game, 3);
    ASSERT_EQ(game->Phase(), CTrueClick2::kPause);
    {
        // Saved in the pause, its movies playing.
        auto restored = Restored(SavedText(*game));
        EXPECT_EQ(restored->GroupNumber(), 1);
        EXPECT_EQ(restored->Phase(), CTrueClick2::kShowing);
        EXPECT_EQ(restored->Position(), 0);
        EXPECT_FALSE(restored->IsMoviePlaying(Index(*restored, 1)));
    }
    Show(*game, {1, 2, 3});
    Press(*game, 1);
    Press(*game, 2);
    ASSERT_TRUE(RunWhile([&] { return game->GroupNumber() == 1; }, 200));
    driver().Frames(3);
    ASSERT_TRUE(game->IsMoviePlaying(Index(*game, 12))) << "group 2's show under way";
    const std::string midShow = SavedText(*game);
    {
        auto restored = Restored(midShow);
        EXPECT_EQ(restored->GroupNumber(), 2);
        EXPECT_EQ(restored->Phase(), CTrueClick2::kShowing);
        EXPECT_EQ(restored->Position(), 0);
        EXPECT_TRUE(restored->E(12).visible) << "shown, nothing playing";
        EXPECT_EQ(SavedText(*restored), midShow);
    }
    Show(*game, {11, 12});
    Press(*game, 12);
    Press(*game, 11);
    ASSERT_TRUE(RunWhile([&] { return game->Phase() != CTrueClick2::kWon; }, 200));
    ASSERT_FALSE(game->IsWon()) << "the won phase sets the flag in the next frame";
    const std::string ending = SavedText(*game);
    EXPECT_NE(ending.find("solved=\"1\""), std::string::npos) << ending;
    EXPECT_TRUE(Restored(ending)->IsWon());

    game->Reset();
    EXPECT_TRUE(game->IsWon()) << "the flag stays";
    EXPECT_EQ(game->GroupNumber(), 1);
    EXPECT_EQ(game->Phase(), CTrueClick2::kShowing);
    EXPECT_EQ(SavedText(*game).find("<param>1</param>") != std::string::npos, true);

    NewLog();
    const std::string nowhere = "<?xml version=\"1.0\" ?>\n<Serialize>\n    <int_array size=\"1\">\n        <param>5</param>\n"
                                "    </int_array>\n</Serialize>\n";
    EXPECT_EQ(Restored(nowhere)->GroupNumber(), 1);
    EXPECT_NE(NewLog().find("CTrueClick2 game_n=9: the saved group 5 names no element"), std::string::npos);
    (void)start;
}

TEST_F(TrueClickRepeatTest, WithoutPiecesTheLackIsLoggedAndTheGameIsNeverWon)
{
    NewLog();
    auto game = Start({}, {});
    EXPECT_NE(NewLog().find("mutex (pieces)"), std::string::npos);
    driver().Frames(20);
    EXPECT_FALSE(game->IsWon());
}

} // namespace true_click_repeat_test

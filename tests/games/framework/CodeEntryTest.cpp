// The kit's code entry and clip holder: codes read from text both ways, presses judged by the
// three ways a wrong press can go, a restored progress; a clip that plays to its end and is
// given back at Reset, at a new Take and by its holder's end.
#include "FrameworkFixture.h"

#include "games/framework/TClipHolder.h"
#include "games/framework/TCodeEntry.h"
#include "games/framework/MiniGameStrings.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include "support/MovieDeclarations.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace code_entry_test {

TEST(CodeEntryTest, CodesAreReadFromTextWithTheirEmptyPiecesUnlikeSplitStringToInts)
{
    // Pieces are read by their leading number: "2b" gives 2, " 3" gives 3, "+2" gives 2, and "x"
    // or an empty piece gives 0.
    struct TCase
    {
        const char* text;
        std::vector<int> everyPiece;
        // This reader drops an empty piece that a separator closes but still converts the last
        // one. So "4||5" gives 4, 5 and "|4" gives 4, while "4|5|" keeps a closing 0 and an empty
        // text gives a single 0.
        std::vector<int> skippingEmpty;
    };
    const TCase cases[] = {
        {"3|1|2", {3, 1, 2}, {3, 1, 2}},
        {"4||5", {4, 0, 5}, {4, 5}},
        {"4|5|", {4, 5, 0}, {4, 5, 0}},
        {"|4", {0, 4}, {4}},
        {"", {0}, {0}},
        {"7", {7}, {7}},
        {"x|2b| 3", {0, 2, 3}, {0, 2, 3}},
        {"-1|+2", {-1, 2}, {-1, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TCodeEntry::ReadEveryPiece(c.text, "|"), c.everyPiece);
        std::vector<int> split;
        SplitStringToInts(c.text, "|", split);
        EXPECT_EQ(split, c.skippingEmpty);
    }
}

TEST(CodeEntryTest, PressesAreJudgedByWhatAWrongPressDoes)
{
    using P = ECodePress;
    struct TCase
    {
        const char* what;
        ECodeMiss miss;
        std::vector<int> code;
        std::vector<int> presses;
        std::vector<P> verdicts;
        // What the entry holds after the last press of the row, not after each one.
        std::vector<int> entry;
    };
    // Clears empties the entry and does not keep the wrong press as a new first one: 3 then 2
    // leaves nothing. Ignored leaves the entry as it was. Slides never answers Wrong: with code 3
    // 1 2 4, the fifth press pushes the leading 9 out and completes the code. With an empty code
    // no press completes; Clears lets the entry grow, Slides keeps the last press.
    const TCase cases[] = {
        {"clears: the code opens", ECodeMiss::Clears, {3, 1, 2}, {3, 1, 2}, {P::Right, P::Right, P::Complete}, {3, 1, 2}},
        {"clears: 3 then 2", ECodeMiss::Clears, {3, 1, 2}, {3, 2}, {P::Right, P::Wrong}, {}},
        {"clears: again after a wrong press", ECodeMiss::Clears, {3, 1}, {1, 3, 1}, {P::Wrong, P::Right, P::Complete}, {3, 1}},
        {"clears: an empty code never completes", ECodeMiss::Clears, {}, {1, 2}, {P::Right, P::Right}, {1, 2}},
        {"ignored: a wrong press costs nothing", ECodeMiss::Ignored, {5, 2}, {2, 5, 7, 2}, {P::Wrong, P::Right, P::Wrong, P::Complete}, {5, 2}},
        {"ignored: past the end", ECodeMiss::Ignored, {5}, {5, 5}, {P::Complete, P::Wrong}, {5}},
        {"slides: the last presses count", ECodeMiss::Slides, {3, 1, 2, 4}, {9, 3, 1, 2, 4},
         {P::Right, P::Right, P::Right, P::Right, P::Complete}, {3, 1, 2, 4}},
        {"slides: never longer than the code", ECodeMiss::Slides, {1, 2}, {1, 2, 2}, {P::Right, P::Complete, P::Right}, {2, 2}},
        {"slides: an empty code", ECodeMiss::Slides, {}, {1, 2}, {P::Right, P::Right}, {2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TCodeEntry entry(c.miss);
        entry.SetCode(c.code);
        std::vector<P> verdicts;
        for (int press : c.presses)
            verdicts.push_back(entry.Press(press));
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(entry.Entry(), c.entry);
    }
}

TEST(CodeEntryTest, AProgressIsRestoredOnlyWithinTheCode)
{
    // Progress is a count of leading code values, so 2 of {4, 6, 8} rebuilds the entry 4, 6 and
    // leaves 8 as the next.
    TCodeEntry entry(ECodeMiss::Ignored);
    entry.SetCode({4, 6, 8});
    EXPECT_TRUE(entry.SetProgress(2));
    EXPECT_EQ(entry.Entry(), (std::vector<int>{4, 6}));
    int next = 0;
    EXPECT_TRUE(entry.Next(next));
    EXPECT_EQ(next, 8);
    // A count past the code's length is refused and the earlier progress stays; a count equal to
    // the length is accepted and means complete, with no next value to give.
    EXPECT_FALSE(entry.SetProgress(4));
    EXPECT_EQ(entry.Progress(), 2u);
    EXPECT_TRUE(entry.SetProgress(3));
    EXPECT_TRUE(entry.IsComplete());
    EXPECT_FALSE(entry.Next(next));
}

class ClipHolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(DeclareHalfSecondMovies(folder, {"clip_a", "clip_b"})); }
    // The movie manager is global, so what a test leaves in it would reach the next one. TearDown
    // runs before the fixture's members are destroyed, so the engine still exists here.
    void TearDown() override { g_MovieManager.DestroyAll(); }

    framework_fixture::DrivenEngine engine;
    ScratchFolder folder;
};

TEST_F(ClipHolderTest, AClipPlaysToItsEndAndIsGivenBackAtResetAndAtItsHoldersEnd)
{
    // Later counts are compared with this one, so the test does not depend on the manager starting
    // empty.
    const size_t before = g_MovieManager.LiveCount();
    {
        TClipHolder holder;
        EXPECT_FALSE(holder.Take("undeclared"));
        EXPECT_FALSE(holder.Take(""));
        ASSERT_TRUE(holder.Take("clip_a"));
        holder.Start();
        holder.Advance(0.0f);
        EXPECT_FALSE(holder.Finished());
        // The clip's fade at its end goes by the engine's frame step.
        for (int i = 0; i < 200 && !holder.Finished(); ++i) {
            // Engine and holder move by the same 0.05 s. The limit of 200 steps is 10 s for a
            // half-second clip, so a clip that never ends fails the check below instead of hanging
            // the test.
            engine.driver.Frame(0.05f);
            holder.Advance(0.05f);
        }
        EXPECT_TRUE(holder.Finished());
        // A new clip taken over a held one gives the old one back.
        ASSERT_TRUE(holder.Take("clip_b"));
        EXPECT_EQ(g_MovieManager.FindMovie("clip_a"), nullptr);
        holder.Start();
        holder.Advance(0.1f);
        // A plain pointer into the held clip: it is read before Reset, which gives the clip back.
        CLayeredMovie* playing = holder.Clip();
        EXPECT_TRUE(playing->IsStarted());
        holder.Reset();
        EXPECT_FALSE(holder.Holds());
        EXPECT_FALSE(holder.Finished());
        EXPECT_EQ(g_MovieManager.LiveCount(), before);

        ASSERT_TRUE(holder.Take("clip_a"));
        // The move hands the clip over and leaves the source empty. Both holders end at the
        // closing brace, and the clip must be given back by one of them.
        TClipHolder moved(std::move(holder));
        EXPECT_FALSE(holder.Holds());
        EXPECT_TRUE(moved.Holds());
    }
    EXPECT_EQ(g_MovieManager.LiveCount(), before) << "the holder's end gives its clip back";
}

} // namespace code_entry_test

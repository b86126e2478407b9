// The quiz on screen 2: answers tallied in the profile's named counts, the result chosen by
// count, then priority, then name, progress resumed and finished quizzes reopened on their
// results, Reset clearing the tallies, answers found by their shown text, and missing or broken
// quiz files.
#include "JournalFixture.h"

#include "journal/dialogs/Quiz.h"
#include "data/TSaveLocation.h"

#include <string>

namespace quiz_test {

namespace
{
// Three questions against three answer buttons, each with its own edge. The second has two
// answers, so a3 has nothing to show for it. The third lists "stars" twice with different results,
// puts extra words after r_sailor, and leaves "nothing" without a result. Keeper has the higher
// priority, 2 against 1, so a win for sailor has to come from the counts.
const char* const kQuizFile =
    "<quiz><controls><text>q</text><answers><answer>a1</answer><answer>a2</answer><answer>a3</answer>"
    "</answers></controls>"
    "<question><text>q_sea</text><correct_answer>none</correct_answer><answers>"
    "<answer result=\"r_sailor\">sea</answer><answer result=\"r_keeper\">light</answer>"
    "<answer result=\"r_keeper\">lamp</answer></answers></question>"
    "<question><text>q_home</text><answers><answer result=\"r_sailor\">ship</answer>"
    "<answer result=\"r_keeper\">tower</answer></answers></question>"
    "<question><text>q_night</text><answers><answer result=\"r_sailor extra words\">stars</answer>"
    "<answer>nothing</answer><answer result=\"r_keeper\">stars</answer></answers></question>"
    "<results><result dialog=\"r_sailor\" priority=\"1\"/><result dialog=\"r_keeper\" priority=\"2\"/></results>"
    "</quiz>";
} // namespace

class QuizTest : public JournalTest
{
protected:
    // The quiz file is written before the screen loads because the dialog gets its path through
    // data_file. The two result dialogs carry the names used in the result attributes, which is
    // how the quiz finds them, and each has its own Reset button.
    Quiz* Load(const std::string& quizText = kQuizFile)
    {
        const std::string file = sandbox.folder.Write("quiz_questions.xml", quizText);
        const std::string inner =
            Inner("quiz", Ctrl("TextBox", "q", 1, 20, 20, 400, 30) + Ctrl("Button", "a1", 2, 20, 100, 200, 32) +
                              Ctrl("Button", "a2", 3, 20, 140, 200, 32) + Ctrl("Button", "a3", 4, 20, 180, 200, 32));
        const std::string result = Inner("result", Ctrl("Button", "Reset", 1, 20, 20, 64, 32));
        LoadScreen(Dialog("Quiz", "quiz", inner, "<data_file>" + file + "</data_file>") +
                   Dialog("CXDialog", "r_sailor", result, "") + Dialog("CXDialog", "r_keeper", result, ""));
        return Find<Quiz>("quiz");
    }
    std::wstring Shown(Quiz* quiz, const char* child) { return quiz->FindChild(child)->GetText(); }
    // Calls the click handler directly, without mouse or frames, so a test can check the next
    // question's text right after it.
    void Answer(Quiz* quiz, const char* child) { quiz->OnAnswerClicked(quiz->FindChild(child)); }
    int Count(const std::string& key) { return profile->m_SaveLocation.GetResourceCount(key); }
    bool Shown(const char* dialog) { return Find<CXDialog>(dialog)->IsVisible(); }
};

// One run through all three questions: light counts for keeper, ship and stars for sailor, so
// sailor wins 2 to 1 despite its lower priority.
TEST_F(QuizTest, AnswersAreTalliedAndTheMostChosenResultOpensOverTheQuiz)
{
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    ASSERT_EQ(quiz->questions.size(), 3u) << sandbox.Log();
    quiz->OpenDialog();
    driver->Frames(5);
    EXPECT_EQ(Shown(quiz, "q"), L"q_sea");
    EXPECT_EQ(Shown(quiz, "a3"), L"lamp");

    Answer(quiz, "a2"); // light: keeper
    EXPECT_EQ(Shown(quiz, "q"), L"q_home");
    EXPECT_EQ(Shown(quiz, "a3"), L"lamp") << "a control beyond the question's answers keeps its text";
    Answer(quiz, "a1"); // ship: sailor
    Answer(quiz, "a3"); // "stars" again: the first answer of that text counts, sailor ("extra words" cut)
    // The count named after the quiz is the number of answered questions, which also serves as the
    // saved progress.
    EXPECT_EQ(Count("quiz"), 3);
    EXPECT_EQ(Count("selected_r_sailor"), 2);
    EXPECT_EQ(Count("selected_r_keeper"), 1);
    EXPECT_TRUE(Shown("r_sailor"));
    EXPECT_FALSE(Shown("r_keeper"));
    EXPECT_EQ(Count("r_sailor"), 1) << "the result's shown count";
    EXPECT_TRUE(quiz->resultShown);

    // A click past the last question counts nothing.
    Answer(quiz, "a1");
    EXPECT_EQ(Count("quiz"), 3);

    Find<CXDialog>("r_sailor")->CloseNow(1);
    driver->Frames(5);
    EXPECT_FALSE(quiz->IsVisible()) << "the quiz closes once its result is gone";
}

TEST_F(QuizTest, TiesGoToTheHigherPriorityThenToTheFirstName)
{
    struct Case
    {
        int sailor, keeper;           // "selected_" counts
        int sailorPriority, keeperPriority;
        const char* expected;         // nullptr: no result opens
    };
    // Rows in order: 2 beats 1 although keeper has the higher priority; at 1 to 1 priority 2 beats
    // 1; with equal priorities r_keeper sorts before r_sailor. With no answers counted, priority 5
    // still opens sailor, but priorities 0 and -1 open nothing. Last, a single answer beats
    // priority 9.
    const Case cases[] = {
        {2, 1, 1, 2, "r_sailor"}, {1, 1, 1, 2, "r_keeper"}, {1, 1, 3, 3, "r_keeper"},
        {0, 0, 5, 1, "r_sailor"}, {0, 0, 0, -1, nullptr},   {1, 0, 0, 9, "r_sailor"},
    };
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.sailor) + "/" + std::to_string(c.keeper) + " " +
                     std::to_string(c.sailorPriority) + "/" + std::to_string(c.keeperPriority));
        // A result left open by the previous row would still be visible and spoil the checks
        // below, so both are closed first.
        for (const char* name : {"r_sailor", "r_keeper"})
            Find<CXDialog>(name)->CloseNow(0);
        driver->Frames(2);
        SetCount("selected_r_sailor", c.sailor);
        SetCount("selected_r_keeper", c.keeper);
        // Replaces the results read from the file, so each row sets its own priorities without
        // loading the screen again.
        quiz->results = {{"r_sailor", c.sailorPriority}, {"r_keeper", c.keeperPriority}};
        quiz->ShowResult();
        driver->Frames(2);
        EXPECT_EQ(Shown("r_sailor"), c.expected && std::string(c.expected) == "r_sailor");
        EXPECT_EQ(Shown("r_keeper"), c.expected && std::string(c.expected) == "r_keeper");
    }
}

TEST_F(QuizTest, ReopeningResumesAndAFinishedQuizShowsEveryResultShownBefore)
{
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    quiz->OpenDialog();
    driver->Frames(5);
    // Moves the saved progress to 1, so the quiz must reopen on the question with index 1, q_home.
    Answer(quiz, "a3");
    quiz->CloseNow(1);
    driver->Frames(5);
    quiz->OpenDialog();
    driver->Frames(5);
    EXPECT_EQ(quiz->currentIndex, 1u);
    EXPECT_EQ(Shown(quiz, "q"), L"q_home");
    quiz->CloseNow(1);
    driver->Frames(5);

    // Three answered out of three questions marks the quiz as finished. Both results then open
    // because their shown counts are above zero; the "selected_" tallies play no part, as sailor
    // has none here.
    SetCount("quiz", 3);
    SetCount("r_sailor", 1);
    SetCount("r_keeper", 2);
    quiz->OpenDialog();
    driver->Frames(5);
    EXPECT_TRUE(quiz->IsVisible());
    EXPECT_TRUE(Shown("r_sailor"));
    EXPECT_TRUE(Shown("r_keeper"));
}

TEST_F(QuizTest, ResetClearsTheTalliesAndTheShownCountOfItsOwnResultOnly)
{
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    SetCount("quiz", 3);
    SetCount("selected_r_sailor", 2);
    SetCount("selected_r_keeper", 1);
    SetCount("r_sailor", 1);
    SetCount("r_keeper", 4);
    quiz->OpenDialog();
    driver->Frames(5);
    ASSERT_TRUE(Shown("r_sailor"));

    CBaseGui* reset = Find<CXDialog>("r_sailor")->FindChild("Reset");
    ASSERT_NE(reset, nullptr);
    // The absolute position is taken because the click is given in screen coordinates; 5 pixels
    // further in lies inside the 64 by 32 button.
    const engVector at = reset->GetPosition(true);
    driver->Click(static_cast<int>(at.x) + 5, static_cast<int>(at.y) + 5);
    driver->Frames(5);
    EXPECT_EQ(Count("quiz"), 0);
    EXPECT_EQ(Count("selected_r_sailor"), 0);
    // The tallies belong to the whole quiz, so both go to 0, while the shown count is cleared just
    // for the result whose Reset was pressed. Keeper's 4 therefore stays.
    EXPECT_EQ(Count("selected_r_keeper"), 0);
    EXPECT_EQ(Count("r_sailor"), 0);
    EXPECT_EQ(Count("r_keeper"), 4);
    EXPECT_FALSE(Shown("r_sailor"));
    EXPECT_TRUE(quiz->IsVisible()) << "the quiz stays open on its first question";
    EXPECT_EQ(quiz->currentIndex, 0u);
    EXPECT_EQ(Shown(quiz, "q"), L"q_sea");
}

TEST_F(QuizTest, AnAnswerWithoutResultCountsForTheBarePrefix)
{
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    // Two answered questions open the quiz on the third, the one that has an answer without a
    // result.
    SetCount("quiz", 2);
    quiz->OpenDialog();
    driver->Frames(5);
    Answer(quiz, "a2"); // "nothing", no result attribute
    // The key is the prefix plus an empty result name, so the answer is still tallied but favours
    // neither result.
    EXPECT_EQ(Count("selected_"), 1);
    EXPECT_EQ(Count("selected_r_sailor"), 0);
    EXPECT_EQ(Count("selected_r_keeper"), 0);
}

TEST_F(QuizTest, MissingOrBrokenFilesLeaveAQuizWithoutQuestionsThatOpensNothing)
{
    // An empty file, one cut off in the middle, and well-formed XML with the wrong root element.
    const char* const files[] = {"", "<quiz><question>", "<other><question/></other>"};
    for (const char* text : files)
    {
        SCOPED_TRACE(text);
        // Searching from the old end of the log keeps a line from an earlier round from satisfying
        // this one.
        const size_t logged = sandbox.Log().size();
        Quiz* quiz = Load(text);
        ASSERT_NE(quiz, nullptr);
        EXPECT_TRUE(quiz->questions.empty());
        EXPECT_NE(sandbox.Log().find("[quiz]", logged), std::string::npos) << sandbox.Log();
        quiz->OpenDialog();
        driver->Frames(3);
        EXPECT_FALSE(quiz->IsVisible());
        EXPECT_FALSE(Shown("r_sailor"));
        g_GuiManager.ReleaseCurrentScreen();
    }
    Quiz* quiz = Load();
    ASSERT_NE(quiz, nullptr);
    // A missing file and an empty path both report failure, even on a quiz that has already loaded
    // a good file.
    EXPECT_FALSE(quiz->LoadQuiz(sandbox.folder.File("absent.xml")));
    EXPECT_FALSE(quiz->LoadQuiz(""));
}

} // namespace quiz_test

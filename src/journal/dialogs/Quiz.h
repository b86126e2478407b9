// The quiz ("Quiz"): a fixed series of multiple-choice questions from the "data_file" file;
// every answer counts for one named result and, after the last question, the result chosen most
// often (ties: the higher priority, then the first name) opens as its own dialog of the current
// screen. Progress and tallies are named resource counts of the current profile, saved after
// every change, so a quiz resumes where it was left and a finished one shows its results again.
// A "Reset" child of a result dialog starts it over. Game thread only.
#pragma once

#include "gui/CXDialog.h"
#include "journal/dialogs/TQuizQuestion.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;

class Quiz : public CXDialog
{
public:
    // Drawn before the black blender, no fade to the black screen (layout keys may change both).
    Quiz();
    ~Quiz() override;
    // A copy has no questions and no result dialog.
    Quiz(const Quiz& other);
    Quiz& operator=(const Quiz&) = delete;

    CBaseGui* CreateCopy() const override { return new Quiz(*this); }
    void ReleaseResources() override;
    void Render() override;
    // Closes the quiz once the result dialog it opened is no longer visible.
    void UpdateInput(float dt) override;
    void Init() override;
    // Slides out, then closes with the result.
    void CloseNow(int result) override;
    // Resumes at the stored progress; a finished quiz opens the results shown before instead.
    void OpenDialog() override;

    // Empties the questions, then reads the file (see the .cpp); false for an empty path, a file
    // that cannot be read (logged) or one without a "quiz" element.
    bool LoadQuiz(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    bool LoadQuizFromText(const char* text, size_t length, const char* sourceName);
    // The question and its answers on the controls, or the result after the last question.
    void ShowQuestion();
    void OnAnswerClicked(CBaseGui* source);
    void OnResetClicked(CBaseGui* source);
    // Picks the result by the tallies and opens its dialog; nothing without a current profile.
    void ShowResult();

    unsigned currentIndex = 0;
    std::vector<std::unique_ptr<TQuizQuestion>> questions;
    TQuizQuestion controls; // control names: text the question's, answers the answers'
    std::map<std::string, int> results; // result dialog name -> priority
    bool resultShown = false;
    CXDialog* resultDialog = nullptr; // not owned; a dialog of the same screen

private:
    bool ReadQuiz(const TiXmlDocument& document, const char* sourceName);
    // The result dialog opened over the quiz, with its "Reset" bound.
    void OpenResultDialog(CXDialog* dialog);
};

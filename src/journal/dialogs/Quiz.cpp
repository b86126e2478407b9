/*
 * Runs a quiz dialog that puts one question at a time on named child controls, counts a vote for
 * the result behind each answer, and finally opens the dialog of the winning result. Its lasting
 * state is three kinds of counts in the current profile's save: answered questions under the
 * quiz's own name, votes under a prefixed result name, and a mark under the name of a result
 * dialog that was opened. OpenDialog reads them to resume or to show the result again, and a click
 * on Reset clears them. Init must run before clicks arrive, as it loads the file and subscribes to
 * the answer controls.
 */
#include "journal/dialogs/Quiz.h"

#include "shell/ShellHelpers.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CGuiManager.h"
#include "data/TSaveLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "engine/EngineRef.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

#include <limits>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableQuiz = "[quiz] %s: the quiz file cannot be read; the quiz has no questions";
} // namespace

namespace
{
constexpr int kQuestionPriority = 81;
constexpr int kResultPriority = 82;
// Keeps votes apart from the opened mark, which uses the plain name: votes for a result "dlg_a"
// are under "selected_dlg_a".
const std::string kSelectedPrefix = "selected_";

// The cast is valid only because the subscriptions pass a Quiz pointer as the listener; a pointer
// to a base class must not be passed instead.
Quiz* AsQuiz(void* listener) { return static_cast<Quiz*>(listener); }
CBaseGui* Source(uintptr_t source) { return reinterpret_cast<CBaseGui*>(source); }

void AnswerClicked(uintptr_t source, void* listener) { AsQuiz(listener)->OnAnswerClicked(Source(source)); }
void ResetClicked(uintptr_t source, void* listener) { AsQuiz(listener)->OnResetClicked(Source(source)); }

// An attribute up to its first white space; empty when missing.
std::string FirstWord(const TiXmlElement* element, const char* attribute)
{
    const char* value = element->Attribute(attribute);
    std::string word;
    for (const char* c = value; c && *c && *c != ' ' && *c != '\t' && *c != '\n' && *c != '\r' && *c != '\v' &&
                                *c != '\f';
         ++c)
        word += *c;
    return word;
}

// One more of the named count, as TSaveLocation::AddResources does for one name, but without its
// list syntax: a name from data holding "|" or ":" still counts as one name.
void AddOne(TSaveLocation& save, const std::string& key)
{
    auto it = save.m_Resources.find(key);
    if (it == save.m_Resources.end())
    {
        save.m_Resources[key] = TResourceCount{1, 1, 0};
        return;
    }
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Both counts stop at the largest value, since a signed increment beyond it is undefined.
    if (it->second.m_Count < kMax)
        ++it->second.m_Count;
    if (it->second.m_Total < kMax)
        ++it->second.m_Total;
}

// The whole current count spent; a negative count from a damaged save becomes 0 as well.
void Clear(TSaveLocation& save, const std::string& key)
{
    const int32_t count = save.GetResourceCount(key);
    if (count != 0)
        save.SpendResource(key, count);
}

unsigned StoredProgress(const TSaveLocation& save, const std::string& key)
{
    // A negative count must not reach the cast: -1 would become a huge index, and the quiz would
    // count as finished.
    const int32_t count = save.GetResourceCount(key);
    return count > 0 ? static_cast<unsigned>(count) : 0u;
}

CXDialog* ScreenDialog(const std::string& dialogName)
{
    if (dialogName.empty())
        return nullptr;
    // Null also when the current screen has a control of that name that is not a dialog; the
    // callers then open nothing.
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, dialogName.c_str()));
}
} // namespace

Quiz::Quiz()
{
    renderBeforeBlackBlender = true;
    fadeToBlackscreen = false;
}

// The dispatcher was given this object's raw address, so it has to forget it before the memory
// goes.
Quiz::~Quiz() { g_EventDispatcher.RemoveListener(this); }

// Only the dialog part is copied. The questions are held by unique pointers and the subscriptions
// belong to one object, so a copy gets its own of both in its Init.
Quiz::Quiz(const Quiz& other) : CXDialog(other) {}

bool Quiz::LoadQuiz(const std::string& path)
{
    // Cleared before anything can fail, so a failed load leaves no questions from an earlier file.
    questions.clear();
    if (path.empty())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableQuiz))
        return false;
    return ReadQuiz(document, path.c_str());
}

bool Quiz::LoadQuizFromText(const char* text, size_t length, const char* sourceName)
{
    questions.clear();
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text, length, sourceName), kUnreadableQuiz))
        return false;
    return ReadQuiz(document, sourceName);
}

bool Quiz::ReadQuiz(const TiXmlDocument& document, const char* sourceName)
{
    const TiXmlElement* root = document.FirstChildElement("quiz");
    if (!root)
    {
        EngineLog("[quiz] %s: no \"quiz\" element; the quiz has no questions", sourceName);
        return false;
    }
    if (const TiXmlElement* names = root->FirstChildElement("controls"))
    {
        controls = TQuizQuestion();
        if (const char* text = XmlGetChildTextOrNull(names, "text"))
            controls.text = text;
        if (const TiXmlElement* answers = names->FirstChildElement("answers"))
            for (const TiXmlElement* answer = answers->FirstChildElement("answer"); answer;
                 answer = answer->NextSiblingElement("answer"))
                if (answer->GetText())
                    controls.answers.push_back(answer->GetText());
    }
    for (const TiXmlElement* element = root->FirstChildElement("question"); element;
         element = element->NextSiblingElement("question"))
    {
        auto question = std::make_unique<TQuizQuestion>();
        if (const char* text = XmlGetChildTextOrNull(element, "text"))
            question->text = text;
        if (const char* correct = XmlGetChildTextOrNull(element, "correct_answer"))
            question->correct_answer = correct;
        if (const TiXmlElement* answers = element->FirstChildElement("answers"))
            for (const TiXmlElement* answer = answers->FirstChildElement("answer"); answer;
                 answer = answer->NextSiblingElement("answer"))
            {
                // An answer without text is skipped together with its result, and one without a
                // "result" attribute adds an empty string, so both lists keep the same length and
                // one index serves both.
                if (!answer->GetText())
                    continue;
                question->answers.push_back(answer->GetText());
                question->results.push_back(FirstWord(answer, "result"));
            }
        questions.push_back(std::move(question));
    }
    if (const TiXmlElement* list = root->FirstChildElement("results"))
        for (const TiXmlElement* result = list->FirstChildElement("result"); result;
             result = result->NextSiblingElement("result"))
            results[FirstWord(result, "dialog")] = engParseInt<int>(result->Attribute("priority"));
    // True means a "quiz" element was found; it may still hold no questions.
    return true;
}

void Quiz::Init()
{
    CXDialog::Init();
    LoadQuiz(GetParam("data_file"));
    for (const std::string& answerName : controls.answers)
        if (CBaseGui* answer = FindChild(answerName))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(answer), this,
                                        AnswerClicked, false);
    // Only the first question's texts: a quiz without questions opens no result at load time.
    if (currentIndex < questions.size())
        ShowQuestion();
}

void Quiz::ShowQuestion()
{
    if (currentIndex >= questions.size())
    {
        ShowResult();
        return;
    }
    const TQuizQuestion& question = *questions[currentIndex];
    if (CBaseGui* text = FindChild(controls.text))
        text->SetText(g_LocalizationTable.GetText(question.text.c_str()));
    // Stops at the shorter list, so neither surplus controls nor surplus answers are indexed out
    // of range.
    for (size_t i = 0; i < controls.answers.size() && i < question.answers.size(); ++i)
        if (CBaseGui* answer = FindChild(controls.answers[i]))
            answer->SetText(g_LocalizationTable.GetText(question.answers[i].c_str()));
}

void Quiz::OnAnswerClicked(CBaseGui* source)
{
    if (!source || currentIndex >= questions.size())
        return;
    // The source is compared with the quiz's own answer controls, looked up again by name, so a
    // click from anything else neither votes nor advances.
    bool ours = false;
    for (const std::string& answerName : controls.answers)
        if (FindChild(answerName) == source)
        {
            ours = true;
            break;
        }
    if (!ours)
        return;
    const TQuizQuestion& question = *questions[currentIndex];
    // The answer is the first whose text is the one shown, whatever control shows it.
    int chosen = -1;
    // Texts are compared after localization, as the control shows them. If two answers read the
    // same, the first one takes the vote.
    for (size_t i = 0; i < question.answers.size(); ++i)
        if (g_LocalizationTable.GetText(question.answers[i].c_str()) == source->GetText())
        {
            chosen = static_cast<int>(i);
            break;
        }
    CProfile* profile = CurrentProfile();
    // Without a profile the quiz still moves on, but nothing is counted or saved.
    if (profile && chosen >= 0 && static_cast<size_t>(chosen) < question.results.size())
        AddOne(profile->m_SaveLocation, kSelectedPrefix + question.results[static_cast<size_t>(chosen)]);
    ++currentIndex;
    if (profile)
    {
        // The stored progress grows in step with currentIndex, and both vote and progress are in
        // the save before the next question or the result shows. Leaving after two answers
        // therefore stores 2.
        AddOne(profile->m_SaveLocation, name);
        profile->SaveGame();
    }
    ShowQuestion();
}

void Quiz::ShowResult()
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    std::string best;
    int bestCount = 0;
    int bestPriority = 0;
    for (const auto& [resultName, priority] : results)
    {
        const int count = profile->m_SaveLocation.GetResourceCount(kSelectedPrefix + resultName);
        // More votes win, and the priority only breaks a tie: with 3 votes each, priority 2 beats
        // priority 1. If the priorities are equal too, the result met first stays. Since the
        // search starts from 0 votes and priority 0, a result nobody voted for can win only with a
        // positive priority and while no result has votes; if none qualifies, the name stays empty
        // and no dialog opens.
        if (count > bestCount || (count == bestCount && priority > bestPriority))
        {
            best = resultName;
            bestCount = count;
            bestPriority = priority;
        }
    }
    CXDialog* dialog = ScreenDialog(best);
    if (!dialog)
        return;
    OpenResultDialog(dialog);
    // The mark by which OpenDialog knows that this result was reached and shows it again.
    AddOne(profile->m_SaveLocation, dialog->name);
    profile->SaveGame();
}

void Quiz::OpenResultDialog(CXDialog* dialog)
{
    if (CBaseGui* reset = dialog->FindChild("Reset"))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(reset), this,
                                    ResetClicked, false);
    dialog->SetRenderBeforeBlackBlender(true);
    dialog->SetRenderPriority(kResultPriority);
    dialog->OpenDialog();
    // UpdateInput watches this dialog from now on and closes the quiz once it is no longer
    // visible.
    resultDialog = dialog;
    resultShown = true;
}

void Quiz::OpenDialog()
{
    CProfile* profile = CurrentProfile();
    // The count of answered questions is also the index of the next one: a stored 2 resumes at the
    // third question. A count at or beyond the number of questions means the quiz is finished.
    if (profile)
        currentIndex = StoredProgress(profile->m_SaveLocation, name);
    if (currentIndex < questions.size())
    {
        if (deltaSecond.x != 0.0f || deltaSecond.y != 0.0f)
            StartSlide(true, false);
        CXDialog::OpenDialog();
        SetRenderPriority(kQuestionPriority);
        ShowQuestion();
        resultShown = false;
        return;
    }
    if (!profile)
        return;
    // A finished quiz asks nothing more: each result marked as opened shows its dialog again. The
    // quiz opens beneath it as well, so that UpdateInput can close both in turn.
    for (const auto& entry : results)
    {
        if (profile->m_SaveLocation.GetResourceCount(entry.first) <= 0)
            continue;
        CXDialog* dialog = ScreenDialog(entry.first);
        if (!dialog)
            continue;
        CXDialog::OpenDialog();
        OpenResultDialog(dialog);
    }
}

void Quiz::OnResetClicked(CBaseGui* source)
{
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    TSaveLocation& save = profile->m_SaveLocation;
    Clear(save, name);
    if (source)
    {
        currentIndex = 0;
        // Cleared before the result dialog closes; otherwise UpdateInput would see it gone and
        // close the quiz, which should stay open at its first question.
        resultShown = false;
        if (auto* dialog = dynamic_cast<CXDialog*>(source->parent))
        {
            // Without its mark, this result is not shown again by a later OpenDialog.
            Clear(save, dialog->name);
            dialog->CloseNow(0);
        }
    }
    // Votes are cleared for each known result, not just the winner, so the next round counts from
    // zero.
    for (const auto& entry : results)
        Clear(save, kSelectedPrefix + entry.first);
    profile->SaveGame();
    ShowQuestion();
}

void Quiz::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    if (resultShown && resultDialog && !resultDialog->IsVisible())
    {
        // The flag drops first, so the quiz closes once and not on each following frame.
        resultShown = false;
        CloseNow(1);
    }
}

void Quiz::CloseNow(int result)
{
    StartSlide(false, false);
    CXDialog::CloseNow(result);
}

void Quiz::Render()
{
    // The blackout is drawn first so that the dialog appears over it.
    RenderBlackout();
    CXDialog::Render();
}

void Quiz::ReleaseResources()
{
    questions.clear();
    // The result dialog belongs to the screen, not to the quiz, so only the pointer is dropped.
    resultDialog = nullptr;
    resultShown = false;
    // Ends the answer and Reset subscriptions alike; Init has to run again before answers respond.
    g_EventDispatcher.RemoveListener(this);
    CBaseGui::ReleaseResources();
}

// The quiz, strategy-guide, help-page and slideshow files from arbitrary bytes, the kind picked by
// the first byte; each is read twice and must give the same records, then the dialog's steps run
// on what was read (no screen, no profile).
#include "journal/dialogs/CHelpDialog.h"
#include "journal/dialogs/CRateGameDialog.h"
#include "journal/dialogs/CStrategyGuide.h"
#include "journal/dialogs/Quiz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The first byte modulo 4 picks the loader, so 0x06 goes to the help pages. Each branch works on a
// fresh local dialog, and a broken rule ends in abort, which the fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is no kind to read, and size - 1 below would wrap round to a huge
    // length.
    if (size == 0)
        return 0;
    const int kind = data[0] % 4;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (kind == 0)
    {
        Quiz quiz;
        const bool first = quiz.LoadQuizFromText(text.data(), text.size(), "fuzz.xml");
        const size_t questions = quiz.questions.size();
        // The second read runs before the count is compared, since || evaluates left to right. An
        // equal count means that loading replaces the questions instead of adding to them.
        if (first != quiz.LoadQuizFromText(text.data(), text.size(), "fuzz.xml") || questions != quiz.questions.size())
            std::abort();
        // Answers and results are parallel lists, so their lengths must agree for every question.
        for (const auto& question : quiz.questions)
            if (question->answers.size() != question->results.size())
                std::abort();
        quiz.ShowQuestion();
        quiz.OnAnswerClicked(nullptr);
        quiz.ShowResult();
        quiz.OnResetClicked(nullptr);
        return 0;
    }
    if (kind == 1)
    {
        CStrategyGuide guide;
        const bool first = guide.LoadGuideFromText(text.data(), text.size(), "fuzz.xml");
        const size_t pages = guide.pages.size();
        // The guide appends: a second read doubles the pages.
        if (first != guide.LoadGuideFromText(text.data(), text.size(), "fuzz.xml") || guide.pages.size() != 2 * pages)
            std::abort();
        guide.ShowPage();
        guide.OnNextClicked();
        // One step forward and two back also asks for a step before the page where the walk began.
        guide.OnPrevClicked();
        guide.OnPrevClicked();
        guide.OnReturnBeginClicked();
        guide.LineAt(10.0f, 10.0f);
        return 0;
    }
    if (kind == 2)
    {
        CHelpDialog help;
        const bool first = help.LoadPagesFromText(text.data(), text.size(), "fuzz.xml");
        const size_t pages = help.pages.size();
        if (first != help.LoadPagesFromText(text.data(), text.size(), "fuzz.xml") || pages != help.pages.size())
            std::abort();
        help.TurnPage(true);
        // No update runs between the two turns, so the fade is set to zero by hand.
        help.fade = 0.0f;
        help.TurnPage(false);
        help.ShowPage();
        help.UpdateButtons();
        return 0;
    }
    CRateGameDialog dialog;
    dialog.LoadParamsFromText(text.data(), text.size(), "fuzz.xml");
    // The slideshow may be null after a read. That counts as zero images, so a missing slideshow
    // and an empty one compare as equal.
    const size_t images = dialog.slideshow ? dialog.slideshow->images.size() : 0;
    dialog.LoadParamsFromText(text.data(), text.size(), "fuzz.xml");
    if (images != (dialog.slideshow ? dialog.slideshow->images.size() : 0))
        std::abort();
    if (dialog.slideshow)
    {
        // The reference is taken only after the second read, so it names the slideshow which that
        // read left in place.
        CZoomableImage& show = *dialog.slideshow;
        for (int frame = 0; frame < 8; ++frame)
            show.Update(0.5f);
        show.StartZoom();
        show.Update(0.5f);
        show.StartZoomOut();
        show.Update(0.5f);
        show.Reset();
    }
    return 0;
}

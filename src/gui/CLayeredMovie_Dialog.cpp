// Dialog steps (layers with a parent id, ended early by a click or the last answer) and
// the answers: the answer's own movie plays in place of the movie, then its closing
// phrase shows and, with no answer left, the movie goes on to its next step.
#include "gui/CLayeredMovie.h"

#include "data/TLayerMovieDialogAnswer.h"
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/CMovieManager.h"
#include "gui/GuiIds.h"
#include "gui/TMovieAnswer.h"
#include "gui/TMovieLayer.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"

// Moves a dialog along by jumping the movie's clock to the end of the step on show, and runs the
// movies that belong to answers. ChooseAnswer remembers the answer and queues its movie in
// m_subMovies. OnAnswerMovieFinished then marks the answer as used, shows its closing phrase and,
// when no answer is left, calls AdvanceToNextStep; SkipAnswerMovie reaches the same point early. A
// step is a layer with a nonzero parent.
bool CLayeredMovie::AdvanceToNextStep(const std::string* textKey)
{
    TMovieLayer* step = nullptr;
    for (auto& layer : m_layers)
        if (layer->on && !layer->off && layer->parent != 0)
        {
            step = layer.get();
            break;
        }
    bool result = false;
    if (!step)
    {
        for (auto& layer : m_layers)
            if (layer->parent != 0 && !layer->on)
                result = true;
    }
    else
    {
        if (step == m_currentStep)
        {
            // Already ending: its off flag comes with the next update.
            m_skip = false;
            return false;
        }
        m_currentStep = step;
        const int shotMode = m_skip ? 0 : 2;
        ReleaseLayerSound(*step, shotMode);
        step->lifeClock = step->lifeTime;
        // Example: a step enabled at 5 with a life time of 3 sets the clock to 8. Below, a layer
        // on since 2 gets a life clock of 6, and one not yet on gets a wait clock of 8.
        m_clock = step->enableTime + step->lifeTime;
        for (auto& layer : m_layers)
        {
            TMovieLayer& R = *layer;
            // A nonzero childSecond is matched instead of child: with child 3 and childSecond 5, a
            // step with parent 5 matches and one with parent 3 does not.
            if ((R.child == step->parent && R.childSecond == 0) || (R.childSecond != 0 && R.childSecond == step->parent))
            {
                R.lifeClock = R.lifeTime;
                ReleaseLayerSound(R, shotMode);
            }
        }
        for (auto& layer : m_layers)
        {
            TMovieLayer& R = *layer;
            if (R.on)
                R.lifeClock = m_clock - R.enableTime;
            else
                R.waitClock = m_clock;
        }
        result = true;
    }
    if (textKey && !textKey->empty())
    {
        for (auto& layer : m_layers)
        {
            TMovieLayer& R = *layer;
            // Only a layer due exactly at the new clock, directly after the ended step, takes the
            // phrase.
            if (R.textFromLastAnswer && !R.on && R.textBox && R.enableTime == m_clock)
                R.textBox->SetText(g_LocalizationTable.GetText(textKey->c_str()));
        }
    }
    // Nothing is left to show, so the clock goes to the end of the movie.
    if (!result)
        m_clock = m_lifeTime;
    m_skip = false;
    return result;
}

void CLayeredMovie::OnClickToContinue(uintptr_t, void* listener)
{
    auto* movie = static_cast<CLayeredMovie*>(listener);
    if (!movie)
        return;
    // Makes the step's one-shot sounds stop with mode 0 instead of 2; AdvanceToNextStep lowers the
    // flag again.
    movie->m_skip = true;
    movie->AdvanceToNextStep(nullptr);
}

void CLayeredMovie::ChooseAnswer(TMovieAnswer* answer)
{
    if (!answer || !answer->description)
        return;
    CLayeredMovie* sub = g_MovieManager.CreateMovie(answer->description->movie.c_str());
    if (!sub)
        return;
    m_chosenAnswer = answer;
    if (CBaseGui* skip = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ButtonSkip"))
        answer->savedSkipVisibility = skip->visible;
    if (sub->IsEnabled())
        Update(sub, 0.0f);
    m_subMovies.push_back(sub);
    if (m_engine)
        m_engine->Input_ClearKeyFlags();
}

void CLayeredMovie::OnAnswerMovieFinished()
{
    TMovieAnswer* answer = m_chosenAnswer;
    if (!answer)
        return;
    answer->available = false;
    if (CBaseGui* skip = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ButtonSkip"))
        skip->SetVisible(answer->savedSkipVisibility);
    for (auto& layer : m_layers)
    {
        TMovieLayer& L = *layer;
        if (!L.dialog.HasAnswer(answer))
            continue;
        const std::string* key = nullptr;
        if (L.textBox && answer->description)
        {
            key = &answer->description->last_phrase;
            if (!key->empty())
                L.textBox->SetText(g_LocalizationTable.GetText(key->c_str()));
        }
        if (L.dialog.CountAvailableAnswers() == 0)
        {
            // The phrase key outlives the answer's use here: the description stays.
            m_chosenAnswer = nullptr;
            AdvanceToNextStep(key);
            Update(this, 0.0f);
        }
        // Only the first layer that holds the answer is handled.
        break;
    }
    m_chosenAnswer = nullptr;
}

bool CLayeredMovie::SkipAnswerMovie()
{
    if (m_subMovies.empty())
        return true;
    CLayeredMovie* sub = m_subMovies.front();
    // Removed from the queue before its release, because OnAnswerMovieFinished may update this
    // movie, which must not find the released one there.
    m_subMovies.pop_front();
    g_EventDispatcher.RemoveListener(sub);
    g_MovieManager.ReleaseMovie(sub);
    if (m_engine)
        m_engine->Input_ClearKeyFlags();
    OnAnswerMovieFinished();
    return false;
}

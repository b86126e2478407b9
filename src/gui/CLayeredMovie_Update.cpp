// The per-frame update of a movie: the time-line procedure with its start and end effects,
// layer clocks, fades, sounds, behaviours and clicks, and the reduced "last_movie_system"
// procedure in which behaviours move at a speed, one after the other.
#include "gui/CLayeredMovie.h"

#include "data/ObjectEventKinds.h"
#include "data/TArdwynMovie.h"
#include "data/TGameParams.h"
#include "engine/Engine.h"
#include "engine/engMotion.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CMovieManager.h"
#include "gui/GuiIds.h"
#include "gui/IGuiGameLink.h"
#include "gui/IMovieGameLink.h"
#include "gui/TMovieLayer.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CSoundManager.h"
#include "shell/GameEvents.h"

namespace
{
// The control is looked up again on each call, so no pointer to it is kept between frames; both
// callers test the result for null.
CBaseGui* SkipButton()
{
    return g_GuiManager.FindControl(GUI_SCREEN_PLAY, "ButtonSkip");
}

// The alpha (0-255) moved toward the target as a point ten times its size, at the speed.
bool FadeAlpha(float& alpha, float target, float speed)
{
    // MovePointToward works on points, so the alpha travels on x with y held at 0: an alpha of
    // 25.5 is sent as 255 and divided by ten afterwards. Speeds passed in therefore apply to the
    // tenfold value.
    engVector point(alpha * 10.0f, 0.0f);
    const bool moving = MovePointToward(point, engVector(target * 10.0f, 0.0f), speed);
    alpha = point.x / 10.0f;
    return moving;
}

// A volume lowered by a percentage, in whole units as the profile keeps it.
float Reduced(int volume, unsigned percent)
{
    // Whole-number division drops the fraction of the cut: 75 lowered by 30 percent loses 2250 /
    // 100 = 22 and gives 53. Callers cap the percentage at 100, which gives 0, so a volume of 0 or
    // more never turns negative.
    return static_cast<float>(volume - volume * static_cast<int>(percent) / 100);
}
} // namespace

// Taking the movie as a pointer lets a null one be ignored here. The parameter is read on each
// call, so it alone decides which of the two procedures advances the clocks in this frame.
void CLayeredMovie::Update(CLayeredMovie* movie, float dt)
{
    if (!movie || !movie->m_enabled)
        return;
    if (g_GameParams.last_movie_system)
        movie->UpdateLastSystem(dt);
    else
        movie->UpdateTimeline(dt);
}

// Called by UpdateTimeline while m_started is false and m_description is set. The flags go first
// and the events near the end, so a listener to the start events already finds the movie marked as
// started, the skip button hidden and the sound levels changed.
void CLayeredMovie::StartEffects()
{
    const TArdwynMovie& desc = *m_description;
    m_started = true;
    m_stopped = false;
    IMovieGameLink& link = MovieGameLink();
    m_playGuiHidden = desc.hide_gui_element;
    if (m_playGuiHidden)
        link.SetPlayGuiHidden(true);
    // Actions 1 and 2 both hide the button here, but UpdateTimeline brings it back for action 2
    // alone, once delay_skip has passed.
    if (desc.button_skip_action == 1 || desc.button_skip_action == 2)
        if (CBaseGui* skip = SkipButton())
            skip->SetVisible(false);

    const bool profile = GuiGameLink().HasCurrentProfile();
    if (desc.cut_scene)
    {
        // A cut scene fades the music to zero whatever volume_back_music_reduce says; that
        // percentage counts just for the other movies, and no music volume is saved on this path.
        const float silent = 0.0f;
        g_SoundManager.SetMusicFade(2, &silent);
        g_SoundManager.SetMusicDelay(3600.0f);
    }
    else
    {
        // A percentage above 99 counts as 100, so 250 means silence and not a negative volume.
        const unsigned reduce = desc.volume_back_music_reduce > 99 ? 100u : desc.volume_back_music_reduce;
        if (reduce != 0 && profile)
        {
            const int v = CSoundManager::GetCategoryVolume(SOUND_CATEGORY_MUSIC);
            // The volume from before the reduction is kept. The pointer is filled just when a
            // reduction was made, so an unset one means there is nothing to put back.
            m_savedMusicVolume = std::make_unique<int32_t>(v);
            const float level = Reduced(v, reduce);
            g_SoundManager.SetMusicFade(2, &level);
        }
    }
    // Unlike the music percentage, this one applies to cut scenes as well.
    const unsigned surround = desc.volume_surround_sound_reduce > 99 ? 100u : desc.volume_surround_sound_reduce;
    if (surround != 0 && profile)
    {
        const int v = CSoundManager::GetCategoryVolume(SOUND_CATEGORY_ENVIRONMENT);
        m_savedSurroundVolume = std::make_unique<int32_t>(v);
        const float level = Reduced(v, surround);
        g_SoundManager.SetEnvironmentFade(2, &level);
    }
    if (desc.cut_scene && !desc.start_music_after_start.empty())
    {
        // Undoes the delay set above for cut scenes; it must come before PlayMusic, as this movie
        // brings its own music. The channel is reserved only if that music started, while the
        // playlist is suspended either way.
        g_SoundManager.SetMusicDelay(0.0f);
        if (g_SoundManager.PlayMusic(desc.start_music_after_start, g_GameParams.pause_between_sound, false, true))
            g_SoundManager.m_ReservedMusicChannel = g_SoundManager.GetMusicChannel();
        g_SoundManager.SuspendPlaylist();
    }
    m_disableGameObjectTest = desc.disable_game_object_test;

    link.SendObjectEvent(OBJECT_EVENT_BEGIN_MOVIE, m_name);
    // The name has to be pushed before Send, since it travels as the argument of that event.
    g_EventDispatcher.PushArgument(m_name);
    g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STARTED, EVENT_ANY_SOURCE);

    if (desc.top_video)
    {
        link.HideAllNotifications();
        TopMovie = this;
    }
}

// Advances the front sub-movie, then this movie's clock, its end and its layers, and last the
// click and the restart. The early returns matter: a movie waiting behind another top movie gets
// no time at all, so it later goes on from where it stood.
void CLayeredMovie::UpdateTimeline(float dt)
{
    if (!m_subMovies.empty())
    {
        // Sub-movies play one after the other: the front one alone is advanced, and the next gets
        // its turn once this one has finished and left the queue.
        CLayeredMovie* sub = m_subMovies.front();
        sub->UpdateTimeline(dt);
        if (sub->IsFinished() && !m_subMovies.empty() && m_subMovies.front() == sub)
        {
            // Taken out of the queue and the dispatcher before the release, because ReleaseMovie
            // deletes the sub-movie when its last reference goes.
            m_subMovies.pop_front();
            g_EventDispatcher.RemoveListener(sub);
            g_MovieManager.ReleaseMovie(sub);
            OnAnswerMovieFinished();
        }
    }
    if (!m_description)
        return;
    // A finished movie that does not loop stays finished: it does not start again.
    if (m_finished && !(m_flags & 1u))
        return;
    // Runs before the TopMovie test, so a movie that then has to wait has already sent its start
    // events and changed the sound.
    if (!m_started)
        StartEffects();

    // The top place is given up shortly before the end: with a life time of 8, once the clock is
    // past 7.5. Movies waiting at the next test then start moving while this one finishes.
    if (TopMovie == this && m_clock > m_lifeTime - 0.5f)
        TopMovie = nullptr;
    if (TopMovie && TopMovie != this && !MovieGameLink().IsLeavingWithSave())
        return;
    // Asked a second time because StartEffects sends events in between, and a listener can change
    // this movie's state.
    if (m_finished && !(m_flags & 1u))
        return;
    if (m_description->hide_button_close)
        HideCloseButtonFlag = true;

    m_clock += dt;
    // Cleared for a looping movie, whose flag is still set from the round before; the code below
    // sets it again at the end of this round.
    m_finished = false;

    if (m_description->button_skip_action == 2 && m_clock >= g_GameParams.delay_skip)
        if (CBaseGui* skip = SkipButton())
        {
            skip->SetEnabled(true);
            skip->SetVisible(true);
        }

    if (m_broken)
    {
        // Something the layers name is missing: end now so that whoever waits goes on.
        Stop();
        m_finished = true;
        return;
    }

    // With m_fastStop the movie ends in the frame that reaches the life time. Otherwise it fades
    // first and counts as finished once the alpha has arrived, so it lasts longer than m_lifeTime,
    // and its layers go on being updated meanwhile.
    if (m_clock >= m_lifeTime)
    {
        if (m_fastStop)
        {
            Stop();
            m_finished = true;
        }
        else
        {
            if (!FadeAlpha(m_alpha, 0.0f, 10.0f))
            {
                Stop();
                m_finished = true;
            }
        }
    }

    for (auto& layer : m_layers)
        UpdateLayerTimeline(*layer, dt);

    // Clicks are looked at only while a layer that asks for one is on; m_pendingClicks goes up
    // when such a layer turns on and down when its life ends.
    if (m_clickButton && m_pendingClicks != 0)
    {
        m_clickButton->UpdateInput(dt);
        if (m_engine && m_engine->Input_WasKeyReleased(1))
        {
            m_skip = true;
            AdvanceToNextStep(nullptr);
        }
    }

    // Bit 0 of m_flags makes the movie loop. Reloading comes last, when the loop over m_layers is
    // done with them.
    if (m_finished && (m_flags & 1u))
        LoadLayers(this, false);
}

// A layer waits, is on, and then is off. While waiting it counts waitClock up to enableTime, while
// on it counts lifeClock up to lifeTime, and once off it just fades out. The sound block stands
// before the switch to on, so a layer's sounds start one frame after it appears.
void CLayeredMovie::UpdateLayerTimeline(TMovieLayer& L, float dt)
{
    float c = dt;
    if (L.on && !L.off)
    {
        if (!L.soundStarted)
        {
            L.sound.Start();
            // Channel 0 stands for no channel yet, so a global sound that already has one is not
            // played twice.
            if (!L.globalSound.empty() && L.globalSoundChannel == 0)
                L.globalSoundChannel = g_SoundManager.Play(L.globalSound, false);
            L.soundStarted = true;
        }
        L.sound.Update(dt);
    }
    g_ParticleManager.UpdateEmitter(dt, L.emitter);
    if (!L.animation.empty() && L.animationId == -1)
        CreateAnimation(L);
    if (L.video.IsStopped())
        L.on = false;
    if (L.on && !L.off)
    {
        g_AnimationManager.Update(L.animationId, dt);
        L.video.Update(dt);
        L.dialog.Update(dt);
    }
    if (L.off)
    {
        FadeAlpha(L.alpha, 0.0f, L.fadeOutSpeed);
        return;
    }
    if (!L.on)
    {
        L.waitClock += dt;
        if (L.waitClock >= L.enableTime)
        {
            if (!L.videoFile.empty())
            {
                if (!L.video.Open(L.videoFile))
                    MarkBroken("clip", L.videoFile);
                L.video.SetLooping(L.loop);
                if (!L.video.IsPlaying())
                    L.video.Play();
                L.video.Update(dt);
            }
            // In the frame that turns the layer on, only the time beyond enableTime counts. With
            // an enableTime of 2, a waitClock of 1.9 and a step of 0.25, c is 0.15, which keeps
            // the layer's life independent of the frame rate.
            c = L.waitClock - L.enableTime;
            L.on = true;
            if (L.clickToContinue)
                ++m_pendingClicks;
        }
        if (!L.on)
            return;
    }
    FadeAlpha(L.alpha, L.maxAlpha, L.fadeInSpeed);
    L.lifeClock += c;
    if (L.lifeClock >= L.lifeTime)
    {
        // The layer leaves before its behaviours are advanced, so they keep the values of the
        // frame before while it fades out.
        L.off = true;
        ReleaseLayerSound(L, 0);
        if (L.clickToContinue)
            --m_pendingClicks;
        return;
    }
    UpdateBehavioursTimeline(L, c);
}

// Moves, rotations and scalings run side by side, but within one type the behaviours take turns in
// list order. A flag per type, true at the start of each frame, is cleared by the first unfinished
// behaviour of that type and holds back those after it.
void CLayeredMovie::UpdateBehavioursTimeline(TMovieLayer& L, float c)
{
    bool moveFree = true;
    bool rotateFree = true;
    bool scaleFree = true;
    bool allDone = true;
    for (TMovieBehavior& B : L.behaviours)
    {
        if (B.done)
            continue;
        if (!B.running)
        {
            B.waitClock += c;
            if (B.waitClock < B.onTime)
                continue;
            B.running = true;
            B.startPosition = L.position;
            B.startFxPosition = L.fxPosition;
            B.startAnimPosition = L.animPosition;
            B.startRotation = L.rotation;
            B.startScale = L.scale;
            // Time beyond onTime is carried into the step: with onTime 1 and a waitClock of 1.1,
            // it begins at 0.1.
            B.elapsed = B.waitClock - B.onTime;
        }
        else
            B.elapsed += c;

        // A step of no duration is at its end at once.
        const float p = B.duration > 0.0f ? B.elapsed / B.duration * 100.0f : 100.0f;
        bool* typeFree = nullptr;
        if (B.type == "move")
        {
            typeFree = &moveFree;
            if (!moveFree)
            {
                B.waitClock = B.onTime;
                continue;
            }
            // Straight interpolation by percentage: from x 100 to x 300, with 0.5 of a duration of
            // 2 elapsed, p is 25 and x becomes 150.
            L.position = B.startPosition + (B.targetPosition - B.startPosition) * p / 100.0f;
            L.fxPosition = B.startFxPosition + (B.targetFxPosition - B.startFxPosition) * p / 100.0f;
            L.animPosition = B.startAnimPosition + (B.targetAnimPosition - B.startAnimPosition) * p / 100.0f;
        }
        else if (B.type == "rotate")
        {
            typeFree = &rotateFree;
            if (!rotateFree)
            {
                B.waitClock = B.onTime;
                continue;
            }
            L.rotation = B.startRotation + (B.targetRotation - B.startRotation) * p / 100.0f;
        }
        else if (B.type == "scale")
        {
            typeFree = &scaleFree;
            if (!scaleFree)
            {
                B.waitClock = B.onTime;
                continue;
            }
            L.scale = B.startScale + (B.targetScale - B.startScale) * p / 100.0f;
        }

        if (typeFree && B.elapsed >= B.duration)
        {
            B.done = true;
            for (TMovieBehavior& other : L.behaviours)
            {
                // The end values become the start values of the other behaviours too. One that was
                // held back took its start from the layer before this step had ended, and without
                // the handover it would jump back to that older place.
                if (typeFree == &moveFree)
                {
                    other.startPosition = L.position;
                    other.startFxPosition = L.fxPosition;
                    other.startAnimPosition = L.animPosition;
                }
                else if (typeFree == &rotateFree)
                    other.startRotation = L.rotation;
                else
                    other.startScale = L.scale;
            }
        }
        if (!B.done)
        {
            allDone = false;
            // Claims the type for the rest of this pass; later behaviours of the same type see the
            // flag and skip their step.
            if (typeFree)
                *typeFree = false;
        }
    }
    if (allDone && L.loop)
    {
        L.rotation = 0.0f;
        L.scale = 1.0f;
        L.ResetPositions();
        for (TMovieBehavior& B : L.behaviours)
            B.Reset();
    }
}

// Does without start effects, sub-movies, the top movie rule and clicks, and ends by setting
// m_finished without calling Stop. A broken movie still has its layers updated in its last frame.
void CLayeredMovie::UpdateLastSystem(float dt)
{
    if (!m_description)
        return;
    if (m_finished && !(m_flags & 1u))
        return;
    m_clock += dt;
    m_finished = false;
    if (m_broken)
        m_finished = true;
    else if (m_clock >= m_lifeTime)
    {
        if (m_fastStop)
            m_finished = true;
        else if (!FadeAlpha(m_alpha, 0.0f, 2.0f))
            m_finished = true;
    }
    for (auto& layer : m_layers)
        UpdateLayerLastSystem(*layer, dt);
    if (m_finished && (m_flags & 1u))
        LoadLayers(this, false);
}

void CLayeredMovie::UpdateLayerLastSystem(TMovieLayer& L, float dt)
{
    // These three run before the on and off tests, so they advance while the layer is still
    // waiting and while it fades out.
    g_ParticleManager.UpdateEmitter(dt, L.emitter);
    g_AnimationManager.Update(L.animationId, dt);
    L.video.Update(dt);
    if (L.off)
    {
        FadeAlpha(L.alpha, 0.0f, L.fadeOutSpeed);
        return;
    }
    if (!L.on)
    {
        L.waitClock += dt;
        if (L.waitClock >= L.enableTime)
            L.on = true;
        if (!L.on)
            return;
    }
    FadeAlpha(L.alpha, L.maxAlpha, L.fadeInSpeed);
    L.lifeClock += dt;
    if (L.lifeClock >= L.lifeTime)
    {
        L.off = true;
        return;
    }
    bool busy = false;
    for (TMovieBehavior& B : L.behaviours)
    {
        if (B.done)
            continue;
        if (!B.running)
        {
            B.waitClock += dt;
            if (B.waitClock < B.onTime)
                continue;
            B.running = true;
        }
        // The same field that is a length of time in the time-line procedure is read as a speed
        // here.
        const float speed = B.duration;
        if (B.type == "move")
        {
            const bool a = MovePointToward(L.position, B.targetPosition, speed);
            MovePointToward(L.fxPosition, B.targetFxPosition, speed);
            MovePointToward(L.animPosition, B.targetAnimPosition, speed);
            B.done = !a;
        }
        else if (B.type == "rotate" || B.type == "scale")
        {
            float& value = B.type == "rotate" ? L.rotation : L.scale;
            const float target = B.type == "rotate" ? B.targetRotation : B.targetScale;
            // Rotation and scale are enlarged a thousandfold for the move, so a scale of 1.5
            // travels as 1500 and a speed of whole units still gives small steps.
            engVector point(value * 1000.0f, 0.0f);
            B.done = !MovePointToward(point, engVector(target * 1000.0f, 0.0f), speed);
            value = point.x / 1000.0f;
        }
        if (!B.done)
        {
            busy = true;
            // Later behaviours wait for this one, and even their waitClock stands still until it
            // is done.
            break;
        }
    }
    if (!busy && L.loop)
    {
        L.rotation = 0.0f;
        L.scale = 1.0f;
        L.ResetPositions();
        // Just the done flag is cleared. A behaviour that has run keeps its running flag, so its
        // onTime delay is not waited for again in later rounds.
        for (TMovieBehavior& B : L.behaviours)
            B.done = false;
    }
}

// A live scripted movie: the run-time form of a declared movie description, one layer per
// described layer (sprite, mask, emitter, frame animation, video, sounds, text box, answer
// dialog), its clock, alpha, start and end effects, dialog steps and answer sub-movies, and
// the click-to-continue button. The movie manager creates, shares and deletes movies; their
// owners update and draw them each frame. The description stays the manager's. Game thread
// only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class CButton;
class Engine;
class TMovieAnswer;
struct TArdwynMovie;
struct TLayerMovie;
struct TMovieLayer;

class CLayeredMovie
{
public:
    // Points at the description (kept, not copied; null: none) and builds nothing: the
    // manager then calls LoadLayers(movie, true). One reference.
    CLayeredMovie(const std::string& name, const TArdwynMovie* description);
    // ReleaseLayers, Stop; queued sub-movies are not released.
    ~CLayeredMovie();
    CLayeredMovie(const CLayeredMovie&) = delete;
    CLayeredMovie& operator=(const CLayeredMovie&) = delete;

    // rebuild true: frees the old layers and builds every layer from the description (a
    // missing picture, clip, particle kind, animation or sprite is logged and makes the
    // movie end on its first update); false: restarts the layers from the beginning. Both
    // clear finished and started. Nothing for a null movie or one without a description.
    static void LoadLayers(CLayeredMovie* movie, bool rebuild);
    // The frame's update, dt in seconds: UpdateLastSystem with the game parameter
    // "last_movie_system", else UpdateTimeline. Nothing for null or while not enabled.
    static void Update(CLayeredMovie* movie, float dt);
    // Draws the layers (only the first sub-movie while one plays), each position plus
    // `pos` and the draw offset when `pos` is given, scaled by `scale` (null: 1).
    static void Render(CLayeredMovie* movie, const engVector* pos, const float* scale);

    void UpdateTimeline(float dt);
    void UpdateLastSystem(float dt);
    // Leaves the playing state: the stop events (world-object kind 1, game event 22 with
    // the name) once for a started movie, the music and surround volumes back.
    void Stop();
    // Frees everything the layers hold and removes them; the click button goes too.
    void ReleaseLayers();
    // False for null; else points at the description and rebuilds the layers.
    bool SetDeclaration(const TArdwynMovie* description);
    void PauseSounds();
    void ResumeSounds();
    // Creates the layers' animation instances and opens their videos before the start.
    void PrepareMedia();
    // A click button exists, a click-to-continue layer shows and the button is not idle.
    bool IsWaitingForClick() const;

    // Ends the step that is showing (textKey: the phrase for the next "from last answer"
    // layer; null or empty: none). False when nothing further is to show: the movie ends.
    bool AdvanceToNextStep(const std::string* textKey);
    // Click callback of the click button (listener: the movie).
    static void OnClickToContinue(uintptr_t source, void* listener);
    // Plays the answer's movie in place of this one; nothing for null or an answer whose
    // movie is not declared.
    void ChooseAnswer(TMovieAnswer* answer);
    void OnAnswerMovieFinished();
    // True when no answer movie plays; else ends the first one at once and answers false.
    bool SkipAnswerMovie();

    // Bit 0: loop.
    void AddFlags(uint32_t bits) { m_flags |= bits; }
    uint32_t GetFlags() const { return m_flags; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    bool IsFinished() const { return m_finished; }
    // Ends the movie as if it had played out: its owners stop drawing it.
    void MarkFinished() { m_finished = true; }
    bool IsStarted() const { return m_started; }
    bool IsStopped() const { return m_stopped; }
    // Lets the next Stop send the stop events again (a release that keeps the movie).
    void ClearStopped() { m_stopped = false; }
    // The next Stop sends no stop events (its owner goes with it and nobody is to hear).
    void MarkStopped() { m_stopped = true; }
    // The next step change or stop ends sounds at once instead of fading them.
    void SetSkip(bool skip) { m_skip = skip; }
    bool GetSkip() const { return m_skip; }
    bool IsGameObjectTestDisabled() const { return m_disableGameObjectTest; }
    // Playing now (started, neither finished nor stopped) with either of its two flags that
    // keep the scene's objects from the mouse ("block_scene", "disable_game_object_test").
    bool BlocksSceneInput() const
    {
        return m_started && !m_finished && !m_stopped && (m_blockScene || m_disableGameObjectTest);
    }
    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    // Null when none.
    const TArdwynMovie* GetDescription() const { return m_description; }
    float GetClock() const { return m_clock; }
    float GetAlpha() const { return m_alpha; }
    // Caps every layer's alpha (0..255) when drawn; the owner that fades the movie sets it.
    void SetAlphaCap(int32_t cap) { m_alphaCap = cap; }
    float GetLifeTime() const { return m_lifeTime; }
    int GetPendingClicks() const { return m_pendingClicks; }
    CButton* GetClickButton() const { return m_clickButton.get(); }
    const std::vector<std::unique_ptr<TMovieLayer>>& GetLayers() const { return m_layers; }
    const std::deque<CLayeredMovie*>& GetSubMovies() const { return m_subMovies; }
    TMovieAnswer* GetChosenAnswer() const { return m_chosenAnswer; }
    void SetDrawOffset(const engVector& offset) { m_drawOffset = offset; }

    // Where the scene owners keep the movie's own place and size.
    engVector position;
    float scale = 1.0f;
    // Set to 1 by the record that takes the movie (an attached movie).
    uint8_t attached = 0;
    // Kept by the manager; it deletes the movie at the last release.
    int references = 1;

private:
    void BuildLayer(const TLayerMovie& described);
    void RestartLayers();
    void StopLayerSounds();
    void StartEffects();
    void UpdateLayerTimeline(TMovieLayer& layer, float dt);
    void UpdateBehavioursTimeline(TMovieLayer& layer, float c);
    void UpdateLayerLastSystem(TMovieLayer& layer, float dt);
    void RenderLayers(const engVector* pos, const float* scale);
    void CreateTextBox(TMovieLayer& layer, const TLayerMovie& described);
    void CreateRichText(TMovieLayer& layer, const TLayerMovie& described);
    void CreateClickButton();
    void ReleaseLayerSound(TMovieLayer& layer, int shotMode);
    void CreateAnimation(TMovieLayer& layer);
    // Logs the missing item once and makes the movie end on its next update.
    void MarkBroken(const char* what, const std::string& name);

    std::deque<CLayeredMovie*> m_subMovies;
    TMovieAnswer* m_chosenAnswer = nullptr;
    std::string m_name;
    bool m_skip = false;
    const TArdwynMovie* m_description = nullptr;
    std::vector<std::unique_ptr<TMovieLayer>> m_layers;
    uint32_t m_flags = 0;
    bool m_finished = false;
    float m_lifeTime = 0.0f;
    float m_clock = 0.0f;
    float m_alpha = 255.0f;
    engVector m_drawOffset;
    bool m_fastStop = false;
    int32_t m_alphaCap = 255;
    bool m_playGuiHidden = false;
    bool m_blockScene = false;
    bool m_started = false;
    bool m_hideCloseButton = false;
    bool m_disableGameObjectTest = false;
    std::unique_ptr<int32_t> m_savedMusicVolume;
    std::unique_ptr<int32_t> m_savedSurroundVolume;
    TMovieLayer* m_currentStep = nullptr;
    bool m_enabled = true;
    bool m_stopped = false;
    std::unique_ptr<CButton> m_clickButton;
    int32_t m_pendingClicks = 0;
    // A layer named something that is not there: the movie ends on its next update.
    bool m_broken = false;
    Engine* m_engine = nullptr;
};

// The movie that plays above all others ("top_video"); null when none.
extern CLayeredMovie* TopMovie;
// Raised by a playing movie with "hide_button_close"; the HUD hides its close button.
extern bool HideCloseButtonFlag;

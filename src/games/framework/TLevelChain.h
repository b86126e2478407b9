// The steps a game plays between two of its levels, one after the other: a particle effect until
// it has died out, a scripted movie until it has played to its end, or a step of the game's own
// that runs until it says it is done. A step whose effect or movie is missing is skipped with a
// log line, so the chain always reaches its end, where the game's end of the chain runs (the
// next level's pieces shown, the game finished). Each step carries the game's phase value for
// it, which the game reads while the step runs (for its drawing, its hover, its saved state).
// The chain owns neither emitters nor movies. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <functional>
#include <string>
#include <vector>

class CLayeredMovie;

class TLevelChain
{
public:
    // A step of the game's own, dt in seconds: true while it still runs.
    using Step = std::function<bool(float dt)>;
    // Called once a frame while a movie step runs, with the seconds since the movie began.
    using MovieFrame = std::function<void(float clock)>;

    // Forgets the steps; `owner` starts the log lines of skipped steps.
    void Begin(const std::string& owner);
    // Starts the emitter (-1: missing) at `at`, then waits until it is no longer active.
    void AddEffect(int phase, int emitter, const engVector& at, const std::string& what);
    // Restarts the movie (null: missing) from its beginning, then waits until it has finished.
    void AddMovie(int phase, CLayeredMovie* movie, const std::string& what, MovieFrame everyFrame = nullptr);
    void AddStep(int phase, Step step);
    // Runs once, after the last step (also when every step was skipped).
    void SetEnd(std::function<void()> end);
    // Starts the first step that is there; with none, the end runs now.
    void Start();
    // One frame of the running step; when it is done the next one starts (in the next frame).
    void Update(float dt);
    // Stops where it is: no further step, no end.
    void Clear();

    bool IsRunning() const { return m_Running; }
    // The phase of the running step; `idle` when none runs.
    int Phase(int idle) const;
    // The movie of the running step; null when it is no movie step.
    CLayeredMovie* RunningMovie() const;
    int RunningEmitter() const;

private:
    enum class EKind
    {
        Effect,
        Movie,
        Own,
    };
    struct TStep
    {
        EKind kind = EKind::Own;
        int phase = 0;
        int emitter = -1;
        engVector at;
        CLayeredMovie* movie = nullptr;
        std::string what;
        MovieFrame everyFrame;
        Step own;
    };

    // Starts steps from m_Current on until one is there; the end when none is.
    void StartFrom(size_t index);
    void Finish();

    std::string m_Owner;
    std::vector<TStep> m_Steps;
    std::function<void()> m_End;
    size_t m_Current = 0;
    float m_Clock = 0.0f;
    bool m_Running = false;
};

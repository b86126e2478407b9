// A scripted movie made from one declared movie description: its layers, its play time,
// its position and scale, and the reference count that the movie manager keeps. The
// movie manager creates and deletes movies; everyone else holds references.
#pragma once

#include "data/TArdwynMovie.h"
#include "engine/engVector.h"

#include <cstdint>
#include <string>

class CLayeredMovie
{
public:
    CLayeredMovie(const std::string& name, const TArdwynMovie& description);
    ~CLayeredMovie();
    CLayeredMovie(const CLayeredMovie&) = delete;
    CLayeredMovie& operator=(const CLayeredMovie&) = delete;

    // Builds the layers from the description; the flag is passed on as given (0 here).
    static void LoadLayers(CLayeredMovie* movie, int flag);
    // Starts playing from the beginning; sends game event 21 with the name.
    void Start();
    // Advances the play time; a movie with a life time stops once it has passed.
    static void Update(CLayeredMovie* movie, float dt);
    // Draws the layers at the movie's position (null: its own) and scale (null: its own).
    static void Render(CLayeredMovie* movie, const engVector* pos, const float* scale);
    // Stops the movie; sends game event 22 with the name when it was playing.
    void Stop();

    void AddFlags(uint32_t flags) { m_flags |= flags; }
    uint32_t GetFlags() const { return m_flags; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    bool IsPlaying() const { return m_playing; }
    // True once a movie with a life time has played it out.
    bool IsFinished() const { return m_finished; }
    // Ends the movie as if its life time had passed: its owners stop drawing it.
    void MarkFinished() { m_finished = true; }
    const std::string& GetName() const { return m_name; }
    const TArdwynMovie& GetDescription() const { return m_description; }

    engVector position;
    float scale = 1.0f;
    // Set to 1 by the record that takes the movie (an attached movie).
    uint8_t attached = 0;
    // References held; the manager deletes the movie at the last release.
    int references = 0;

private:
    std::string m_name;
    TArdwynMovie m_description;
    uint32_t m_flags = 0;
    bool enabled_ = true;
    bool m_playing = false;
    bool m_finished = false;
    bool m_layersLoaded = false;
    float m_time = 0.0f;
};

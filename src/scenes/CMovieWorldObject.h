// CMovieWorldObject: a world object that plays a layered movie at its position. It is made
// from a movie name (never from a description) and has no name of its own, so lookups by
// name never find it. It holds one reference on the movie from InitFromName until
// FinishPendingActions (or its destructor) hands it back to the movie manager.
#pragma once

#include "scenes/CWorldObject.h"

#include "data/THidingObjectDesc.h"

#include <string>

class CLayeredMovie;

class CMovieWorldObject : public CWorldObject
{
public:
    CMovieWorldObject() = default;
    // Returns a movie still held to the movie manager.
    ~CMovieWorldObject() override;

    // Takes the movie of that name from the movie manager (the live one or a new one); false
    // for null or an undeclared name. With the loop flag set the movie loops.
    bool InitFromName(const char* name) override;
    // False: a movie object is made only by name.
    bool Init(THidingObjectDesc*) override { return false; }
    THidingObjectDesc* GetDesc() override { return &m_OwnDesc; }
    void GetMovieName(std::string* out) override;
    // Gives the movie back to the movie manager; the base's pending-action work does not run.
    void FinishPendingActions() override;
    // Advances the movie; the base's update does not run.
    void Update(float dt) override;
    void Render() override;
    bool HitTest(float, float) override { return false; }

    // Set by the registry before InitFromName.
    void SetLoop(bool loop) { m_Loop = loop; }
    CLayeredMovie* GetMovie() const { return m_Movie; }

private:
    CLayeredMovie* m_Movie = nullptr;
    THidingObjectDesc m_OwnDesc;
    std::string m_MovieName;
    bool m_Loop = false;
};

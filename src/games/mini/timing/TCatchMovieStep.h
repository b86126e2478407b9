// The movie step of a catch game between two of its levels, or after a failed catch: the movie
// taken by name, put back to its start and played until it has finished. A name that gives no
// movie logs a line and the step is skipped, so that play goes on with what follows it. Holds
// one reference of the movie while it has one. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <string>

class CLayeredMovie;

class TCatchMovieStep
{
public:
    TCatchMovieStep() = default;
    ~TCatchMovieStep() { Release(); }
    TCatchMovieStep(const TCatchMovieStep&) = delete;
    TCatchMovieStep& operator=(const TCatchMovieStep&) = delete;

    // Releases the movie held before; takes the movie of that name, sets its own position to
    // `at` (null: left as it is), restarts it and updates it once by 0 s. False, with a log
    // line that starts with `owner` and names `what`, when the name gives no movie.
    bool Start(const std::string& name, const engVector* at, const std::string& owner, const char* what);
    // One frame of the movie: true while it still plays; false once it has finished or when
    // there is none.
    bool Update(float dt);
    void Release();
    CLayeredMovie* Movie() const { return m_Movie; }

private:
    CLayeredMovie* m_Movie = nullptr;
};

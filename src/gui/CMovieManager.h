// The registry of scripted movies: the declarations ("Name" -> movie file) read at
// start-up, the movie descriptions read from those files, and the live movies, shared
// by name and reference-counted. Game thread only.
#pragma once

#include "data/TArdwynMovie.h"

#include <map>
#include <string>
#include <vector>

class CLayeredMovie;

class CMovieManager
{
public:
    CMovieManager() = default;
    ~CMovieManager();
    CMovieManager(const CMovieManager&) = delete;
    CMovieManager& operator=(const CMovieManager&) = delete;

    // Reads the declarations (root "Movies"), then each declared movie file (root "Scene");
    // a movie file that cannot be read is skipped. False when the declarations file
    // cannot be read or has another root; nothing is declared then.
    bool LoadDeclarations();
    bool LoadDeclarationsFrom(const char* path);

    // The live movie of that name with one more reference, built when none is live; null
    // for an undeclared name.
    CLayeredMovie* CreateMovie(const char* name);
    // Drops one reference; the last one stops, unlists and deletes the movie. Null is
    // ignored.
    void ReleaseMovie(CLayeredMovie* movie);
    void ReleaseMovieByName(const char* name);
    // Queues a release for the next FlushReleaseQueue.
    void QueueRelease(CLayeredMovie* movie);
    // Releases every queued movie (first thing in each frame).
    void FlushReleaseQueue(float dt);
    // Deletes every live movie and clears the registry (shut-down).
    void DestroyAll();

    // The live movie of that name (no reference is added); null when none is live.
    CLayeredMovie* FindMovie(const std::string& name) const;
    bool IsDeclared(const std::string& name) const { return m_movies.count(name) != 0; }
    size_t LiveCount() const { return m_live.size(); }

private:
    std::map<std::string, TArdwynMovie> m_movies;
    std::map<std::string, CLayeredMovie*> m_live;
    std::vector<CLayeredMovie*> m_releaseQueue;
};

extern CMovieManager g_MovieManager;

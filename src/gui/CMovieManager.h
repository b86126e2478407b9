// The registry of scripted movies: the declarations ("Name" -> movie file) read at start-up,
// the movie descriptions read from those files when a name is first asked for (so that the
// movies of games not played cost nothing) and kept for the whole run, and the live
// movies, shared by name and reference-counted, with the queue of releases deferred to the
// next frame. Owners update and draw their movies themselves. Game thread only.
#pragma once

#include "data/TArdwynMovie.h"
#include "data/TMovieDesc.h"

#include <list>
#include <map>
#include <set>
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

    // Reads "Data/Scripts/Objects/Ardwyn_Movie/Declared.xml" (root "Movies"). The file of a
    // declared movie (root "Scene", from disk first, else through the virtual file system) is
    // read when its name is first asked for after that (CreateMovie, GetDeclaration,
    // IsDeclared, ReloadDeclaration), those of the live movies at once; of a name declared
    // twice the last file that reads wins. A movie file that cannot be read, or has another
    // root, is logged then and skipped (that name creates nothing). False, logged, when the
    // declarations cannot be read or have another root; nothing is declared by that read then
    // (what an earlier read declared stays, since live movies point at their descriptions).
    bool LoadDeclarations();
    bool LoadDeclarationsFrom(const char* path);

    // The live movie of that name with one more reference, else a new one built from its
    // description (enabled, not started: it starts on its first update). Null for null, an
    // empty or an undeclared name.
    CLayeredMovie* CreateMovie(const char* name);
    // The live movie of that name; no reference is taken. Null when none is live.
    CLayeredMovie* FindMovie(const std::string& name) const;
    // Stops the movie (also when others still hold it) and drops one reference; the last
    // one unlists and deletes it. Null, or a movie that is not live, is ignored.
    void ReleaseMovie(CLayeredMovie* movie);
    void ReleaseMovieByName(const char* name);
    // Defers a release to the next FlushReleaseQueue; null is ignored.
    void QueueRelease(CLayeredMovie* movie);
    // Once per frame: releases the queued movies in order (dt is not used).
    void FlushReleaseQueue(float dt);
    // Stops every live movie that has started and is not stopped yet; true when one was.
    bool StopAllPlaying();
    // True while a live movie plays that keeps the scene's objects from the mouse.
    bool IsInputBlockedByMovie() const;
    // Deletes every live movie whatever its references and empties the release queue; the
    // descriptions stay (shut-down, and when the game-flow controller goes).
    void DestroyAll();

    // The stored description of that name (its file read now when it was not yet); null when
    // none could be read.
    const TArdwynMovie* GetDeclaration(const std::string& name) const;
    // The "Dir" path of the first declared movie of that name; empty when undeclared.
    std::string GetMovieFile(const std::string& name) const;
    // Reads that movie's file again over its stored description (members the file leaves
    // out keep their values) and rebuilds the live movie of the name. False, with the
    // description untouched, when the name is undeclared, was never read, or its file
    // cannot be read or has another root.
    bool ReloadDeclaration(const std::string& name);

    const std::vector<TMovieDesc>& GetDeclared() const { return m_declared; }
    bool IsDeclared(const std::string& name) const;
    size_t LiveCount() const { return m_live.size(); }
    size_t QueuedCount() const { return m_releaseQueue.size(); }

private:
    // The description of that name, its declared files read first when they were not yet.
    TArdwynMovie* Described(const std::string& name) const;
    bool IsLive(const CLayeredMovie* movie) const;
    // Stops the movie; a stop listener that lets it go meanwhile only marks it, and it is
    // deleted when its Stop has returned. False when it was deleted so.
    bool StopHeld(CLayeredMovie* movie);
    // Unlists the movie, drops its queued releases and deletes it.
    void Destroy(CLayeredMovie* movie);
    // Deletes now, or after its Stop when the movie is inside it.
    void Delete(CLayeredMovie* movie);

    std::vector<TMovieDesc> m_declared;
    // Map nodes never move: live movies point at their description here. Filled on demand,
    // also by the const questions.
    mutable std::map<std::string, TArdwynMovie> m_descriptions;
    // Declared names whose files have not been read since the declarations were.
    mutable std::set<std::string> m_unread;
    std::map<std::string, CLayeredMovie*> m_live;
    std::list<CLayeredMovie*> m_releaseQueue;
    // Movies inside StopHeld, and those of them to delete when their Stop returns.
    std::vector<CLayeredMovie*> m_held;
    std::vector<CLayeredMovie*> m_doomed;
};

extern CMovieManager g_MovieManager;

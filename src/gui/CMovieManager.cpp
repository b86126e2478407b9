/*
 * Keeps the declared movies, their descriptions and the live movie objects, one object per name.
 * Descriptions are read from disk when a name is first asked for, and live movies point into that
 * map. CreateMovie and ReleaseMovie count references, and the last release deletes the object.
 * Stopping a movie can call listeners that release or create movies, so the code holds a movie
 * during its Stop and puts off its deletion until that has returned.
 */
#include "gui/CMovieManager.h"

#include "data/TMovieDescStr.h"
#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"
#include "gui/CLayeredMovie.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

CMovieManager g_MovieManager;

namespace
{
const char* const kDeclarationsPath = "Data/Scripts/Objects/Ardwyn_Movie/Declared.xml";


// Reads a movie file over `movie`; false leaves it as it was.
bool ReadMovieFile(const std::string& path, TArdwynMovie* movie)
{
    // The loader fills a copy, so a file that fails halfway cannot leave a half-changed
    // description behind.
    TArdwynMovie read = *movie;
    if (path.empty() || !LoadRecordFile(path.c_str(), "Scene", &read))
        return false;
    *movie = std::move(read);
    return true;
}
} // namespace

CMovieManager::~CMovieManager()
{
    DestroyAll();
}

bool CMovieManager::LoadDeclarations()
{
    return LoadDeclarationsFrom(kDeclarationsPath);
}

bool CMovieManager::LoadDeclarationsFrom(const char* path)
{
    // Read into a local first: if the file fails, the declarations from before stay in force.
    TMovieDescStr declarations;
    if (!LoadRecordFile(path, "Movies", &declarations))
    {
        EngineLog("Can't read movie declarations '%s' (root \"Movies\").", path ? path : "");
        return false;
    }
    m_declared = std::move(declarations.Movies_array);
    // Each movie file is read when its name is first asked for; those of live movies now.
    m_unread.clear();
    for (const TMovieDesc& desc : m_declared)
        m_unread.insert(desc.Name);
    // A live movie keeps a pointer to its description, so that has to be refreshed now and not at
    // some later request.
    for (const auto& entry : m_live)
        Described(entry.first);
    return true;
}

TArdwynMovie* CMovieManager::Described(const std::string& name) const
{
    // The erase succeeds once per name after each loading of the declarations, so the file is read
    // once and a failed read is not tried again. If a name is declared twice, both files are read
    // and the later readable one wins.
    if (m_unread.erase(name))
        for (const TMovieDesc& desc : m_declared)
        {
            if (desc.Name != name)
                continue;
            TArdwynMovie movie;
            if (!ReadMovieFile(desc.Dir, &movie))
            {
                EngineLog("Movie '%s': file '%s' can't be read or its root is not \"Scene\".", desc.Name.c_str(),
                    desc.Dir.c_str());
                continue;
            }
            // Assigned in place: a live movie of that name keeps pointing at its node.
            m_descriptions[desc.Name] = std::move(movie);
        }
    auto it = m_descriptions.find(name);
    // After a failed read this can still find the description from an earlier loading.
    return it == m_descriptions.end() ? nullptr : &it->second;
}

CLayeredMovie* CMovieManager::CreateMovie(const char* name)
{
    if (!name || !*name)
        return nullptr;
    TArdwynMovie* described = Described(name);
    if (!described)
        return nullptr;
    auto live = m_live.find(name);
    if (live != m_live.end())
    {
        // Two calls with the same name return the same object with references at 2, so it takes
        // two releases to delete it.
        ++live->second->references;
        return live->second;
    }
    CLayeredMovie* movie = new CLayeredMovie(name, described);
    movie->references = 1;
    CLayeredMovie::LoadLayers(movie, true);
    movie->SetName(name);
    m_live[name] = movie;
    return movie;
}

bool CMovieManager::IsInputBlockedByMovie() const
{
    for (const auto& [name, movie] : m_live)
        if (movie && movie->BlocksSceneInput())
            return true;
    return false;
}

CLayeredMovie* CMovieManager::FindMovie(const std::string& name) const
{
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second;
}

bool CMovieManager::IsLive(const CLayeredMovie* movie) const
{
    // Compares addresses and does not look into the movie, so the question can be asked about a
    // pointer whose movie may be gone.
    return std::any_of(m_live.begin(), m_live.end(), [movie](const auto& entry) { return entry.second == movie; });
}

// Stops the movie while it is listed in m_held, which makes Delete postpone. A result of false
// means the movie has been let go and the caller must not touch it again.
bool CMovieManager::StopHeld(CLayeredMovie* movie)
{
    m_held.push_back(movie);
    movie->Stop();
    // Removes one entry, not all: a listener may stop the same movie again, and the outer call
    // still needs its own entry.
    m_held.erase(std::find(m_held.begin(), m_held.end(), movie));
    auto doomed = std::find(m_doomed.begin(), m_doomed.end(), movie);
    if (doomed == m_doomed.end())
        return true;
    m_doomed.erase(doomed);
    // If an outer Stop of this movie is still running, Delete puts it back on the doomed list and
    // the outer call finishes the job.
    Delete(movie);
    return false;
}

void CMovieManager::Delete(CLayeredMovie* movie)
{
    // Inside its own Stop (a stop listener let it go): deleted once that Stop returns.
    if (std::find(m_held.begin(), m_held.end(), movie) != m_held.end())
    {
        // Listed once however often it is let go, so it is deleted once.
        if (std::find(m_doomed.begin(), m_doomed.end(), movie) == m_doomed.end())
            m_doomed.push_back(movie);
        return;
    }
    delete movie;
}

// Takes no notice of the reference count; ReleaseMovie checks that before. The movie leaves m_live
// first, so a lookup made during its deletion no longer finds it.
void CMovieManager::Destroy(CLayeredMovie* movie)
{
    for (auto it = m_live.begin(); it != m_live.end(); ++it)
        if (it->second == movie)
        {
            m_live.erase(it);
            break;
        }
    // Every queued entry goes: none may outlive the movie.
    m_releaseQueue.remove(movie);
    Delete(movie);
}

void CMovieManager::ReleaseMovie(CLayeredMovie* movie)
{
    // A pointer that is not live was deleted already (or never was ours).
    if (!movie || !IsLive(movie))
        return;
    movie->SetSkip(true);
    // The order of the two tests counts: after a false from StopHeld the movie may no longer
    // exist.
    if (!StopHeld(movie) || !IsLive(movie))
        return; // a stop listener released it
    if (movie->references < 2)
    {
        Destroy(movie);
        return;
    }
    // Other holders remain, so the movie was stopped but lives on: from 3 references it goes to 2,
    // and the stopped state is cleared for them.
    --movie->references;
    movie->ClearStopped();
}

void CMovieManager::ReleaseMovieByName(const char* name)
{
    if (name)
        ReleaseMovie(FindMovie(name));
}

void CMovieManager::QueueRelease(CLayeredMovie* movie)
{
    if (movie)
        m_releaseQueue.push_back(movie);
}

void CMovieManager::FlushReleaseQueue(float)
{
    while (!m_releaseQueue.empty())
    {
        CLayeredMovie* movie = m_releaseQueue.front();
        // Popped before the release, because Destroy removes entries from this same list. Entries
        // queued by listeners meanwhile are handled in the same flush.
        m_releaseQueue.pop_front();
        ReleaseMovie(movie);
    }
}

bool CMovieManager::StopAllPlaying()
{
    // By name, looked up again each time: a stop event may release or create movies.
    std::vector<std::string> names;
    names.reserve(m_live.size());
    for (const auto& entry : m_live)
        names.push_back(entry.first);
    bool stopped = false;
    for (const std::string& name : names)
    {
        CLayeredMovie* movie = FindMovie(name);
        if (movie && movie->IsStarted() && !movie->IsStopped())
        {
            // The result can be ignored, as the pointer is not used again and the next round
            // starts from a name.
            StopHeld(movie);
            stopped = true;
        }
    }
    return stopped;
}

void CMovieManager::DestroyAll()
{
    // Taken out first: a movie's stop events during its deletion find nothing to release.
    std::map<std::string, CLayeredMovie*> live;
    live.swap(m_live);
    m_releaseQueue.clear();
    for (auto& entry : live)
        Delete(entry.second);
    // Cleared again, as events during the deletions may have queued movies that no longer exist.
    m_releaseQueue.clear();
}

const TArdwynMovie* CMovieManager::GetDeclaration(const std::string& name) const
{
    return Described(name);
}

bool CMovieManager::IsDeclared(const std::string& name) const
{
    return Described(name) != nullptr;
}

std::string CMovieManager::GetMovieFile(const std::string& name) const
{
    // The first declaration of the name counts here, whereas Described lets a later one replace
    // it.
    for (const TMovieDesc& desc : m_declared)
        if (desc.Name == name)
            return desc.Dir;
    return std::string();
}

bool CMovieManager::ReloadDeclaration(const std::string& name)
{
    auto declared = std::find_if(m_declared.begin(), m_declared.end(),
                                 [&name](const TMovieDesc& desc) { return desc.Name == name; });
    TArdwynMovie* described = Described(name);
    if (declared == m_declared.end() || !described)
        return false;
    // Written into the existing description, so a live movie's pointer stays good; on failure the
    // old content remains and the layers are not rebuilt.
    if (!ReadMovieFile(declared->Dir, described))
    {
        EngineLog("Movie '%s': file '%s' can't be read again or its root is not \"Scene\".", name.c_str(),
            declared->Dir.c_str());
        return false;
    }
    if (CLayeredMovie* movie = FindMovie(name))
        CLayeredMovie::LoadLayers(movie, true);
    return true;
}

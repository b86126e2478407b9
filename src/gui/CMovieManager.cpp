#include "gui/CMovieManager.h"

#include "data/TMovieDescStr.h"
#include "data/XmlDocuments.h"
#include "gui/CLayeredMovie.h"

#include <algorithm>

CMovieManager g_MovieManager;

namespace
{
const char* const kDeclarationsPath = "Data/Scripts/Objects/Ardwyn_Movie/Declared.xml";
}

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
    TMovieDescStr declarations;
    if (!LoadRecordFile(path, "Movies", &declarations))
        return false;
    for (const TMovieDesc& desc : declarations.Movies_array)
    {
        TArdwynMovie movie;
        if (LoadRecordFile(desc.Dir.c_str(), "Scene", &movie))
            m_movies[desc.Name] = movie;
    }
    return true;
}

CLayeredMovie* CMovieManager::CreateMovie(const char* name)
{
    if (!name)
        return nullptr;
    auto live = m_live.find(name);
    if (live != m_live.end())
    {
        ++live->second->references;
        return live->second;
    }
    auto declared = m_movies.find(name);
    if (declared == m_movies.end())
        return nullptr;
    CLayeredMovie* movie = new CLayeredMovie(name, declared->second);
    CLayeredMovie::LoadLayers(movie, 0);
    movie->references = 1;
    m_live[name] = movie;
    return movie;
}

void CMovieManager::ReleaseMovie(CLayeredMovie* movie)
{
    if (!movie)
        return;
    auto it = std::find_if(m_live.begin(), m_live.end(), [movie](const auto& entry) { return entry.second == movie; });
    if (it == m_live.end())
        return; // not one of ours (already deleted or never listed)
    if (--movie->references > 0)
        return;
    movie->Stop();
    m_live.erase(it);
    m_releaseQueue.erase(std::remove(m_releaseQueue.begin(), m_releaseQueue.end(), movie), m_releaseQueue.end());
    delete movie;
}

void CMovieManager::ReleaseMovieByName(const char* name)
{
    if (!name)
        return;
    auto it = m_live.find(name);
    if (it != m_live.end())
        ReleaseMovie(it->second);
}

void CMovieManager::QueueRelease(CLayeredMovie* movie)
{
    if (movie)
        m_releaseQueue.push_back(movie);
}

void CMovieManager::FlushReleaseQueue(float)
{
    std::vector<CLayeredMovie*> queue;
    queue.swap(m_releaseQueue);
    for (CLayeredMovie* movie : queue)
        ReleaseMovie(movie);
}

void CMovieManager::DestroyAll()
{
    std::map<std::string, CLayeredMovie*> live;
    live.swap(m_live);
    for (auto& entry : live)
        delete entry.second;
    m_releaseQueue.clear();
    m_movies.clear();
}

CLayeredMovie* CMovieManager::FindMovie(const std::string& name) const
{
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second;
}

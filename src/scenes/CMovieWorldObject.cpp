#include "scenes/CMovieWorldObject.h"

#include "shell/CSceneCamera.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

namespace
{
// CLayeredMovie flag bit: the movie starts again when it ends.
constexpr uint32_t kMovieLoopFlag = 1;
} // namespace

CMovieWorldObject::~CMovieWorldObject()
{
    // The base destructor would run only the base's pending-action work, so the movie goes here.
    CMovieWorldObject::FinishPendingActions();
}

bool CMovieWorldObject::InitFromName(const char* name)
{
    if (!name)
        return false;
    m_MovieName = name;
    m_Movie = g_MovieManager.CreateMovie(name);
    if (!m_Movie)
        return false;
    if (m_Loop)
        m_Movie->AddFlags(kMovieLoopFlag);
    return true;
}

void CMovieWorldObject::GetMovieName(std::string* out)
{
    if (out)
        *out = m_MovieName;
}

void CMovieWorldObject::FinishPendingActions()
{
    pendingActionsFinished = true;
    if (!m_Movie)
        return;
    // The manager shares movies by name: it stops this one and deletes it with its last holder.
    g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
}

void CMovieWorldObject::Update(float dt)
{
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
}

void CMovieWorldObject::Render()
{
    if (!m_Movie)
        return;
    // The movie draws in screen coordinates; the object stands in the scene.
    engVector screen;
    g_SceneCamera.SceneToScreen(screen, position);
    CLayeredMovie::Render(m_Movie, &screen, nullptr);
}

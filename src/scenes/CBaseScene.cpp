/*
 * Loads a scene's decorative elements from record files, steps them every frame and draws them in
 * lower, middle and upper passes. Each loader copies the record lists into the scene and creates
 * the matching animation, emitter or movie. The scene keeps ids and pointers to these, while the
 * global managers do the playing. Update advances every list, and the render passes choose what
 * lies under or over the GUI. Release hands the elements back to their managers, so it must run
 * before the scene is deleted.
 */
#include "scenes/CBaseScene.h"

#include "shell/CResourceManager.h"
#include "data/TSceneAnimations.h"
#include "data/TSceneMagicParticles.h"
#include "data/XmlDocuments.h"
#include "engine/engMotion.h"
#include "gui/CGuiManager.h"
#include "media/CAnimationManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "engine/EngineRef.h"

// Frees the resource group alone; animations, emitters and movies go back to their managers in
// Release, which has to be called first.
CBaseScene::~CBaseScene()
{
    delete m_Resources;
}

bool CBaseScene::Create(const char* resPath)
{
    if (!resPath)
        return false;
    // A second call replaces the group. A null path has already returned by now and leaves the old
    // group in place.
    delete m_Resources;
    m_Resources = new CResourceManager(resPath);
    return m_Resources != nullptr;
}

bool CBaseScene::LoadAnimations(const char* path)
{
    TSceneAnimations list;
    // A null or empty path returns false before any list changes, so a scene without such a file
    // simply gets no elements of this kind.
    if (!path || !*path || !LoadRecordFile(path, "Animations", &list))
        return false;
    m_Objects = list.Objects;
    for (const THOObject& desc : m_Objects)
    {
        // Type 1 becomes an animation and type 3 a layered movie. Other types create nothing here
        // but stay listed in m_Objects.
        if (desc.type == 1)
        {
            int id = g_AnimationManager.Create(desc.name.c_str());
            // An animation that cannot be created is skipped, so m_Animations never holds the id
            // -1 and may be shorter than m_Objects.
            if (id == -1)
                continue;
            TSceneAnim anim;
            anim.anim = id;
            // The first wait is anim_begin; the waits between later runs use anim_idle, set in
            // Update.
            anim.timer = desc.anim_begin;
            anim.under_gui = desc.under_gui;
            anim.desc = desc;
            m_Animations.push_back(anim);
            // Play comes at once, but the entry starts in state 0, so Update does not advance the
            // animation until its wait has run out.
            g_AnimationManager.Play(id, true, false, false);
        }
        else if (desc.type == 3)
        {
            CLayeredMovie* movie = g_MovieManager.CreateMovie(desc.name.c_str());
            if (!movie)
                continue;
            if (desc.loop)
                movie->AddFlags(1);
            movie->position = desc.position;
            m_ObjectMovies.push_back(movie);
        }
    }
    return true;
}

bool CBaseScene::LoadParticles(const char* path)
{
    TSceneMagicParticles list;
    if (!path || !*path || !LoadRecordFile(path, "ParticlesScene", &list))
        return false;
    m_ParticlesLower = list.lower_layer;
    m_ParticlesMiddle = list.middle_layer;
    m_ParticlesUpper = list.upper_layer;
    StartSceneParticles(m_ParticlesLower);
    StartSceneParticles(m_ParticlesMiddle);
    StartSceneParticles(m_ParticlesUpper);
    return true;
}

bool CBaseScene::LoadMovies(const char* path)
{
    // Movie files use the same record type as particle files. For these lists the item's movie
    // pointer is used and its emitter id is not.
    TSceneMagicParticles list;
    if (!path || !*path || !LoadRecordFile(path, "MoviesScene", &list))
        return false;
    m_MoviesLower = list.lower_layer;
    m_MoviesMiddle = list.middle_layer;
    m_MoviesUpper = list.upper_layer;
    CreateSceneMovies(m_MoviesLower);
    CreateSceneMovies(m_MoviesMiddle);
    CreateSceneMovies(m_MoviesUpper);
    return true;
}

void CBaseScene::SilenceParticleSounds()
{
    SilenceMagicParticleSounds(m_ParticlesLower);
    SilenceMagicParticleSounds(m_ParticlesMiddle);
    SilenceMagicParticleSounds(m_ParticlesUpper);
}

void CBaseScene::Update(float dt)
{
    // Each animation alternates between waiting (state 0) and playing (state 1). A false result
    // from the timer step ends the wait. At the end of a sequence the animation is rewound and
    // waits for anim_idle.
    for (TSceneAnim& anim : m_Animations)
    {
        if (anim.state == 0)
        {
            if (!MoveValueTowardWithStep(anim.timer, 0.0f, 1.0f))
                anim.state = 1;
        }
        else
        {
            g_AnimationManager.Update(anim.anim, dt);
            // sequenceEnded belongs to the manager, not to one animation, so it must be read right
            // after this animation's Update and before the next one's.
            if (g_AnimationManager.sequenceEnded)
            {
                g_AnimationManager.Restart(anim.anim);
                anim.state = 0;
                anim.timer = anim.desc.anim_idle;
            }
        }
    }
    UpdateMagicParticles(m_ParticlesLower, dt);
    UpdateMagicParticles(m_ParticlesMiddle, dt);
    UpdateMagicParticles(m_ParticlesUpper, dt);
    for (auto* list : {&m_MoviesLower, &m_MoviesMiddle, &m_MoviesUpper})
        for (TMagicParticleDescStruct& item : *list)
            CLayeredMovie::Update(static_cast<CLayeredMovie*>(item.movie), dt);
    for (CLayeredMovie* movie : m_ObjectMovies)
        CLayeredMovie::Update(movie, dt);
}

void CBaseScene::RenderAnimations(bool underGui)
{
    for (TSceneAnim& anim : m_Animations)
        if (anim.under_gui == underGui)
            g_AnimationManager.Render(anim.anim, anim.desc.position.x, anim.desc.position.y, anim.desc.rotation,
                                      nullptr, nullptr);
}

void CBaseScene::RenderBase()
{
    RenderSceneMovies(m_MoviesLower);
    RenderMagicParticles(m_ParticlesLower, nullptr);
}

// The middle pass: under-GUI animations come first, so the middle movies and then the middle
// particles cover them.
void CBaseScene::RenderBack()
{
    RenderAnimations(true);
    RenderSceneMovies(m_MoviesMiddle);
    RenderMagicParticles(m_ParticlesMiddle, nullptr);
}

void CBaseScene::RenderFront()
{
    RenderAnimations(false);
    for (CLayeredMovie* movie : m_ObjectMovies)
        CLayeredMovie::Render(movie, nullptr, nullptr);
    RenderSceneMovies(m_MoviesUpper);
    RenderMagicParticles(m_ParticlesUpper, nullptr);
}

void CBaseScene::Release()
{
    delete m_Resources;
    m_Resources = nullptr;
    g_GuiManager.ReleaseCurrentScreen();
    // Each id is given back to the manager before the list that holds it is cleared. The cleared
    // lists also make a second Release find no elements.
    for (TSceneAnim& anim : m_Animations)
        g_AnimationManager.Destroy(&anim.anim, true);
    m_Animations.clear();
    for (CLayeredMovie* movie : m_ObjectMovies)
        g_MovieManager.ReleaseMovie(movie);
    m_ObjectMovies.clear();
    ReleaseMagicParticles(m_ParticlesLower);
    ReleaseMagicParticles(m_ParticlesMiddle);
    ReleaseMagicParticles(m_ParticlesUpper);
    ReleaseSceneMovies(m_MoviesUpper);
    ReleaseSceneMovies(m_MoviesMiddle);
    ReleaseSceneMovies(m_MoviesLower);
}

void StartSceneParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
    {
        // The emitter must exist before it can be started or given its loop mode. Its sound starts
        // together with it.
        item.emitter = g_ParticleManager.CreateEmitter(item.name.c_str());
        g_ParticleManager.StartEmitter(item.emitter);
        g_ParticleManager.SetLoopMode(item.emitter, item.loop);
        item.sound.Start();
    }
}

// Runs each emitter until it goes inactive, then waits a random time within the item's period
// limits and starts it again along with its sound. With a wait of 2 seconds and dt of 0.5, the
// fourth update after the one that set the timer restarts it.
void UpdateMagicParticles(std::vector<TMagicParticleDescStruct>& list, float dt)
{
    for (TMagicParticleDescStruct& item : list)
    {
        if (item.emitter == -1)
            continue;
        g_ParticleManager.UpdateEmitter(dt, item.emitter);
        item.sound.Update(dt);
        if (g_ParticleManager.IsEmitterActive(item.emitter))
            continue;
        if (!item.waiting)
        {
            // This branch runs once per pause: the waiting flag sends later updates to the
            // countdown, so the timer is not drawn anew each frame.
            item.sound.StopLoop(0);
            item.waiting = true;
            EngineRef engine;
            // Without an engine there is no random source, and the lower limit serves as the wait.
            item.restartTimer = engine ? engine->Random_NextFloat(item.period_time_min_limit, item.period_time_max_limit)
                                       : item.period_time_min_limit;
        }
        else
        {
            item.restartTimer -= dt;
            if (item.restartTimer <= 0.0f)
            {
                g_ParticleManager.StartEmitter(item.emitter);
                item.waiting = false;
                item.sound.Start();
            }
        }
    }
}

void RenderMagicParticles(std::vector<TMagicParticleDescStruct>& list, const engVector* origin)
{
    for (TMagicParticleDescStruct& item : list)
    {
        // Emitters that are pausing between runs are inactive and are not drawn.
        if (item.emitter == -1 || !g_ParticleManager.IsEmitterActive(item.emitter))
            continue;
        // The origin is added to a copy; adding it to item.position would shift the emitter
        // further with every frame.
        engVector position = item.position;
        if (origin)
        {
            position.x += origin->x;
            position.y += origin->y;
        }
        g_ParticleManager.SetEmitterPosition(item.emitter, position, true);
        g_ParticleManager.RenderEmitter(item.emitter, nullptr, false);
    }
}

void ReleaseMagicParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
        g_ParticleManager.DestroyEmitter(&item.emitter);
    list.clear();
}

// Stops the running loops, sets the shot timers far ahead and clears the sound names. The emitters
// themselves are untouched and go on being drawn. The names are lost, so the sounds return only
// when the list is loaded again.
void SilenceMagicParticleSounds(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
    {
        item.sound.StopLoop(0);
        item.sound.shotTimer = 1000000.0f;
        item.sound.name.clear();
    }
}

void CreateSceneMovies(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
        item.movie = g_MovieManager.CreateMovie(item.name.c_str());
}

void RenderSceneMovies(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
        if (CLayeredMovie* movie = static_cast<CLayeredMovie*>(item.movie))
            CLayeredMovie::Render(movie, &movie->position, &movie->scale);
}

void ReleaseSceneMovies(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
    {
        g_MovieManager.ReleaseMovie(static_cast<CLayeredMovie*>(item.movie));
        item.movie = nullptr;
    }
    list.clear();
}

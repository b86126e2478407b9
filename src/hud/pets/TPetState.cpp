/*
 * Loads, plays, hit-tests and draws one state of a pet. Resolve fills the handles and pointers,
 * Start rewinds them, and Update and Render then work on whatever is present, with -1 or null
 * standing for a part the state lacks. When the wait of the random movie is over, the movie takes
 * the place of the usual picture until it finishes. HitTest leaves the hovered flag that Render
 * reads, so the highlight follows the latest test.
 */
#include "hud/pets/TPetState.h"

#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "shell/CResourceManager.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "shell/TextRoutines.h"

#include <algorithm>

namespace
{
CSprite* Obtain(CResourceManager* resources, const std::string& name)
{
    return resources && !name.empty() ? resources->ObtainSprite(name.c_str()) : nullptr;
}

int CreateEmitter(const std::string& name)
{
    return name.empty() ? -1 : g_ParticleManager.CreateEmitter(name.c_str());
}

CLayeredMovie* CreateMovie(const std::string& name)
{
    return name.empty() ? nullptr : g_MovieManager.CreateMovie(name.c_str());
}

void UpdateEmitterAt(int handle, const engVector& position, float dt)
{
    if (handle < 0 || !g_ParticleManager.IsEmitterActive(handle))
        return;
    g_ParticleManager.SetEmitterPosition(handle, position, false);
    g_ParticleManager.UpdateEmitter(dt, handle);
}

void RenderEmitter(int handle)
{
    if (handle >= 0 && g_ParticleManager.IsEmitterActive(handle))
        g_ParticleManager.RenderEmitter(handle, nullptr, false);
}

void DrawSprite(CSprite* sprite, float x, float y, uint32_t color)
{
    if (sprite)
        DrawSpriteTinted(sprite, x, y, 0.0f, 1.0f, 0.0f, color);
}
} // namespace

void TPetState::Resolve(CResourceManager* resources)
{
    sprite = Obtain(resources, spriteName);
    intersect = Obtain(resources, intersectName);
    mask = Obtain(resources, maskName);
    backgroundDialog = Obtain(resources, backgroundDialogName);
    background = Obtain(resources, backgroundName);
    lightPoint = Obtain(resources, lightPointName);
    // Handles that exist are kept, so a second Resolve without Release makes no duplicates; the
    // sprites above are looked up again.
    if (animation < 0 && !animationName.empty())
        animation = g_AnimationManager.Create(animationName.c_str());
    if (!movie)
        movie = CreateMovie(movieName);
    if (!randomMovie)
        randomMovie = CreateMovie(randomMovieName);
    if (particle < 0)
        particle = CreateEmitter(particleName);
    randomMovieCountdown = RandomFloatBetween(randomMovieWaitMin, randomMovieWaitMax);
}

void TPetState::Start()
{
    if (animation >= 0)
    {
        g_AnimationManager.Restart(animation);
        g_AnimationManager.Play(animation, false, true, true);
    }
    if (movie)
        CLayeredMovie::LoadLayers(movie, false);
    if (randomMovie)
        CLayeredMovie::LoadLayers(randomMovie, false);
    if (particle >= 0)
    {
        // Stopped first so that an emitter still running from an earlier Start begins afresh.
        g_ParticleManager.StopEmitter(particle, true);
        g_ParticleManager.StartEmitter(particle);
    }
}

void TPetState::Update(float dt)
{
    if (randomMovie)
    {
        // With a wait of 2.0 and steps of 0.5 the fourth update reaches 0, and the movie already
        // moves in that same call.
        if (randomMovieCountdown > 0.0f)
            randomMovieCountdown -= dt;
        if (randomMovieCountdown <= 0.0f)
        {
            // A finished movie gets a new wait, and the usual parts below are updated in this same
            // call.
            if (randomMovie->IsFinished())
                ResetRandomMovie();
            else
            {
                CLayeredMovie::Update(randomMovie, dt);
                return;
            }
        }
    }
    if (animation >= 0)
        g_AnimationManager.Update(animation, dt);
    if (movie)
        CLayeredMovie::Update(movie, dt);
    UpdateEmitterAt(particle, particlePos, dt);
    UpdateEmitterAt(buyParticle, buyParticlePos, dt);
}

bool TPetState::IsDone() const
{
    if (buyParticle >= 0)
        return !g_ParticleManager.IsEmitterActive(buyParticle);
    // A missing part counts as done, so without a buy particle a state with neither animation nor
    // movie is done at once.
    const bool animationDone = animation < 0 || !g_AnimationManager.IsPlaying(animation);
    return animationDone && (!movie || movie->IsFinished());
}

bool TPetState::HitTest(float x, float y, const engVector& base)
{
    const CSprite* test = mask ? mask : sprite;
    // Cleared first, so a state without a mask or sprite cannot stay hovered from an earlier test.
    hovered = false;
    if (!test)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    test->GetAnchor(ax, ay);
    // With base 100, position 50 and anchor 10 the left edge is 140, and x 145 gives local 5.
    const float left = base.x + position.x - ax;
    const float top = base.y + position.y - ay;
    const engVector local(x - left, y - top);
    // The texture's mask reaches past the sprite's region; a point outside the picture misses.
    hovered = local.x >= 0.0f && local.y >= 0.0f && local.x < test->GetRegionWidth() && local.y < test->GetRegionHeight() &&
              IsSpriteRegionPixelOpaque(test, local);
    return hovered;
}

void TPetState::Render(const engVector& base, int alphaCap)
{
    // The fraction is cut off: alpha 127.9 with a cap of 255 shows 127, with a cap of 80 it shows
    // 80.
    const int shown = std::clamp(std::min(alphaCap, static_cast<int>(alpha)), 0, 255);
    // The alpha goes into the top byte: 128 gives 0x80FFFFFF.
    const uint32_t color = (static_cast<uint32_t>(shown) << 24) | 0x00FFFFFFu;
    const float x = base.x + position.x;
    const float y = base.y + position.y;
    DrawSprite(background, backgroundPos.x, backgroundPos.y, color);
    if (!inventory)
    {
        // Matches the branch of Update that moves the random movie. The return also leaves out the
        // light point, animation, movie and emitters.
        if (randomMovie && !randomMovie->IsFinished() && randomMovieCountdown <= 0.0f)
        {
            const engVector at(x, y);
            CLayeredMovie::Render(randomMovie, &at, nullptr);
            return;
        }
        DrawSprite(hovered && intersect ? intersect : sprite, x, y, color);
    }
    if (hovered)
        DrawSprite(lightPoint, base.x + lightPointOffset.x, base.y + lightPointOffset.y, color);
    if (animation >= 0)
    {
        const int animationAlpha = shown;
        g_AnimationManager.Render(animation, x, y, 0.0f, nullptr, &animationAlpha);
    }
    if (movie)
    {
        const engVector at(x, y);
        CLayeredMovie::Render(movie, &at, nullptr);
    }
    RenderEmitter(particle);
    RenderEmitter(buyParticle);
}

void TPetState::ResetRandomMovie()
{
    randomMovieCountdown = RandomFloatBetween(randomMovieWaitMin, randomMovieWaitMax);
    // Without the rewind the movie would still count as finished after the next wait, and Update
    // would draw another wait instead of playing it.
    if (randomMovie)
        CLayeredMovie::LoadLayers(randomMovie, false);
}

void TPetState::Release()
{
    if (movie)
        g_MovieManager.ReleaseMovie(movie);
    if (randomMovie)
        g_MovieManager.ReleaseMovie(randomMovie);
    // Resolve makes movies, emitter and animation only where it finds null or -1, so these resets
    // let the state be resolved again.
    movie = nullptr;
    randomMovie = nullptr;
    g_ParticleManager.DestroyEmitter(&particle);
    g_ParticleManager.DestroyEmitter(&buyParticle);
    particle = -1;
    buyParticle = -1;
    if (animation >= 0)
        g_AnimationManager.Destroy(&animation, false);
    animation = -1;
    sprite = intersect = mask = backgroundDialog = background = lightPoint = nullptr;
    hovered = false;
}

/*
 * Frees what a movie layer holds, on request or on destruction, and puts its positions back to
 * their start values.
 */
#include "gui/TMovieLayer.h"

#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "gui/CBaseGui.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"

namespace
{
void FreeSprite(Engine* engine, std::unique_ptr<CSprite>& sprite)
{
    if (!sprite)
        return;
    // The texture is known only through the sprite, so it is given back before the sprite goes.
    // Without an engine just the sprite object is deleted.
    if (TEngineTexture* texture = sprite->GetTexture(); texture && engine)
        engine->Texture_Release(texture, 0);
    sprite.reset();
}
} // namespace

TMovieLayer::~TMovieLayer()
{
    Release();
}

void TMovieLayer::Release()
{
    FreeSprite(engine, sprite);
    FreeSprite(engine, maskSprite);
    sound.StopLoop(0);
    sound.StopShot(0);
    g_ParticleManager.DestroyEmitter(&emitter);
    g_AnimationManager.Destroy(&animationId, true);
    video.Close();
    dialog.Clear();
    textBox.reset();
}

void TMovieLayer::ResetPositions()
{
    position = initialPosition;
    fxPosition = initialFxPosition;
    animPosition = initialAnimPosition;
}

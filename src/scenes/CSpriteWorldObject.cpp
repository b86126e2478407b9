/*
 * Runs and draws a world object shown as a sprite: hover, clicks, state changes with a cross-fade,
 * flip animations and removal. Update advances the timers and effects, and Render draws the
 * result, though Render also moves the hover fade and plays the hover sound. removePhase steers
 * both: 0 is normal, 1 plays a removal effect, 2 a collect effect after which the object stays,
 * and 3 waits for flights to end. Render zooms position and the shared camera offset for its own
 * duration and must put both back before it returns. Hit tests work in scene coordinates, so the
 * mouse is converted first.
 */
#include "engine/EngineKeys.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CSpriteWorldObject_internal.h"
#include "scenes/WorldObjectNames.h"

#include "data/StaticText.h"
#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "engine/engSceneView.h"
#include "gui/CBaseListBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CLayeredMovie.h"
#include "gui/CListBoxBaseElement.h"
#include "gui/CMovieManager.h"
#include "media/CAnimationManager.h"
#include "media/CParticleEffect.h"
#include "media/CParticleManager.h"
#include "media/CScaleFadeEffect.h"
#include "media/CSpriteEffectCurveFly.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/IWorldObjectHost.h"
#include "scenes/SceneGlobals.h"
#include "shell/CFontRegistry.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "shell/TextConversion.h"

#include <algorithm>

namespace
{

constexpr uint32_t kBlendAdditive = 0;
// Used for the hover fade when the object has no current state record to give a speed.
constexpr float kDefaultHoverSpeed = 400.0f;

// Hit tests compare with the object's scene position, so a design mouse point has to pass through
// here before HitTest.
engVector ToScene(const engVector& screen)
{
    engVector scene;
    CurrentSceneView().ScreenToScene(scene, screen);
    return scene;
}

engVector SceneViewToScreen(const engVector& scene)
{
    engVector screen;
    CurrentSceneView().SceneToScreen(screen, scene);
    return screen;
}

bool NoModalDialog()
{
    return g_ModalDialogs.empty();
}

} // namespace

CSpriteWorldObject::~CSpriteWorldObject()
{
    // The base destructor would run only its own step and keep the swap movie.
    if (!pendingActionsFinished)
        FinishPendingActions();
    // An id of -1 means that no animation was created, so there is nothing to destroy.
    if (toImageAnim != -1)
        g_AnimationManager.Destroy(&toImageAnim, true);
    if (toShirtAnim != -1)
        g_AnimationManager.Destroy(&toShirtAnim, true);
}

bool CSpriteWorldObject::Init(THidingObjectDesc* description)
{
    desc = description;
    // On failure the method ends before sprites and flip animations are acquired, though desc is
    // already set.
    if (!CWorldObject::Init(description) || !desc)
        return false;
    AcquireObjectSprites();
    basePosition = position;
    // An id left from an earlier Init is destroyed first, so that repeated calls do not pile up
    // animations. An empty name leaves -1, and a flip to that side then plays nothing.
    auto make = [](int& id, const std::string& name) {
        if (id != -1)
            g_AnimationManager.Destroy(&id, true);
        id = name.empty() ? -1 : g_AnimationManager.Create(name.c_str());
        if (id != -1)
            g_AnimationManager.Play(id, true, false, false);
    };
    make(toImageAnim, desc->to_image_anim);
    make(toShirtAnim, desc->to_shirt_anim);
    return true;
}

// Phase 2 goes back to 0 when the effect ends, so unlike phases 1 and 3 it does not take the
// object out of the registry.
void CSpriteWorldObject::StartCollectEffect()
{
    removePhase = 2;
    scaleEffect = CScaleEffect(desc ? desc->descSprite : nullptr, 120.0f, 700.0f);
}

void CSpriteWorldObject::FinishPendingActions()
{
    // The swap movie is given back here and its pointer cleared, so a second call does not release
    // it twice; the base step follows.
    if (swapMovie) {
        g_MovieManager.ReleaseMovie(swapMovie);
        swapMovie = nullptr;
    }
    CWorldObject::FinishPendingActions();
}

// basePosition is where the removal effects are drawn. Setting both keeps it current until Render
// computes it anew.
void CSpriteWorldObject::SetPos(float x, float y)
{
    position = engVector(x, y);
    basePosition = position;
}

// --- Update ---

void CSpriteWorldObject::Update(float dt)
{
    CWorldObject::Update(dt);
    UpdateRemoval(dt);
    // While an object is being removed or collected it neither flips nor answers the mouse with
    // sounds or particles.
    if (removePhase == 0) {
        UpdateFlip(dt);
        UpdateClickSound();
        UpdateMouseParticle(dt);
    }
    // IterateState loads swapDelay with the translate_time of the state being left. With 0.5 the
    // cross-fade stands still until the dt values have summed to 0.5; after that the negative
    // value lets it run.
    swapDelay -= dt;
    if (swapDelay <= 0.0f)
        UpdateCrossFade(dt);
    UpdateVisibilityFade(dt);
}

void CSpriteWorldObject::UpdateRemoval(float dt)
{
    switch (removePhase) {
    case 1:
        if (removeEffect)
            removeEffect->Update(dt);
        // Without an effect, as when OnRemove found no description, the object leaves the registry
        // at the next update.
        if (!removeEffect || removeEffect->IsFinished())
            g_WorldObjectRegistry.RemoveObject(this);
        break;
    case 2:
        scaleEffect.Update(dt);
        if (scaleEffect.IsFinished())
            removePhase = 0;
        break;
    case 3: {
        // Without a game no flight can be left (the default host drops flights at once).
        IWorldObjectHost& host = WorldObjectHost();
        IRunningGame* game = host.CurrentGame();
        if (!game || host.FlightsEmpty(game))
            g_WorldObjectRegistry.RemoveObject(this);
        break;
    }
    default:
        break;
    }
}

void CSpriteWorldObject::UpdateFlip(float dt)
{
    // A change of the wanted side picks the animation for it and restarts it from its beginning.
    // The return leaves its first advance to the next update. With an id of -1 the ordinary sprite
    // simply stays on show.
    if (animSideWanted != animSide) {
        animSide = animSideWanted;
        currentAnim = animSide ? toImageAnim : toShirtAnim;
        if (currentAnim != -1) {
            g_AnimationManager.Restart(currentAnim);
            g_AnimationManager.Play(currentAnim, true, false, false);
        }
        return;
    }
    if (currentAnim == -1)
        return;
    g_AnimationManager.Update(currentAnim, dt);
    // A flip to the back keeps its last frame; a flip to the image gives the sprite back.
    if (g_AnimationManager.IsFinished(currentAnim) && animSide)
        currentAnim = -1;
}

void CSpriteWorldObject::UpdateClickSound()
{
    // The sound needs a state that names one, a fresh left press on an opaque pixel, an object in
    // the newest field and no modal dialog. Objects in fields beneath therefore stay silent.
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || state->click_sprite_sound.empty())
        return;
    EngineRef engine;
    if (!engine || !engine->Input_WasKeyPressed(VK_LBUTTON))
        return;
    const engVector mouse = ToScene(GetDesignMousePos());
    if (HitTest(mouse.x, mouse.y) && g_WorldObjectRegistry.IsInNewestField(this) && NoModalDialog())
        g_SoundManager.Play(state->click_sprite_sound, false);
}

void CSpriteWorldObject::UpdateMouseParticle(float dt)
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || state->particle_on_mouse.empty())
        return;
    // One emitter per state record: objects of one description share it.
    int& handle = state->particleOnMouseEmitter;
    const engVector mouse = ToScene(GetDesignMousePos());
    if (HitTest(mouse.x, mouse.y)) {
        // An emitter still fading from an earlier hover is started again instead of creating a
        // second one.
        if (handle != -1) {
            g_ParticleManager.StartEmitter(handle);
            g_ParticleManager.UpdateEmitter(dt, handle);
            return;
        }
        handle = g_ParticleManager.CreateEmitter(state->particle_on_mouse.c_str());
        if (handle != -1) {
            // The position is set when the emitter is created and not on later frames, so the
            // emitter does not follow an object that moves during the hover.
            g_ParticleManager.SetEmitterPosition(handle, position + state->particle_om_pos, true);
            g_ParticleManager.StartEmitter(handle);
        }
        return;
    }
    if (handle == -1)
        return;
    // After the pointer leaves, the emitter is stopped but still updated until it is no longer
    // active. Destroying it at once would cut off the particles in flight.
    g_ParticleManager.StopEmitter(handle, true);
    if (!g_ParticleManager.IsEmitterActive(handle))
        g_ParticleManager.DestroyEmitter(&handle);
    else
        g_ParticleManager.UpdateEmitter(dt, handle);
}

void CSpriteWorldObject::UpdateVisibilityFade(float dt)
{
    // The object is hidden only once alpha has reached 0, since Render skips invisible objects and
    // the fade would not be seen. At 300 units per second a full fade of 255 takes 255 / 300 =
    // 0.85 s.
    if (visibilityFade == 1) {
        if (!MoveValueTowardWithStep(alpha, 0.0f, 300.0f, dt)) {
            visibilityFade = 0;
            SetVisible(false);
        }
    } else if (visibilityFade == 2) {
        if (!MoveValueTowardWithStep(alpha, 255.0f, 300.0f, dt)) {
            visibilityFade = 0;
            SetVisible(true);
        }
    }
}

// --- States ---

void CSpriteWorldObject::IterateState(int next)
{
    hoverAlpha = 0.0f;
    std::string name;
    // Taken before the base call changes the state; the cross-fade below needs the old picture as
    // well as the new one.
    CSprite* before = GetSpriteWithName(&name);
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    swapDelay = state ? state->translate_time : 0.0f;
    const bool fast = state && state->fast_iterate;
    if (swapMovie) {
        g_MovieManager.ReleaseMovie(swapMovie);
        swapMovie = nullptr;
    }
    // True in the last two states: with 5 states, currentState 3 gives 3 + 3 > 5, while 2 gives 5
    // > 5 and fails. It has to run before the base call, because it looks at the state being left.
    if (state && desc && currentState + 3 > static_cast<int>(desc->states.size()) && !state->linked_objects.empty())
        MarkLinkedLine();

    CWorldObject::IterateState(next);

    CSprite* after = GetSpriteWithName(&name);
    // A cross-fade needs two different sprites. swapAlpha starts at 255, with the old picture
    // full, and the texts of the new state use 255 - swapAlpha.
    if (before && after && before != after) {
        swapFrom = before;
        swapTo = after;
        swapAlpha = 255.0f;
    }
    // A fast state change shows the new sprite at once, and this also ends a cross-fade that was
    // still running.
    if (fast) {
        swapFrom = nullptr;
        swapTo = nullptr;
        swapAlpha = 0.0f;
    }
}

// Restyles the object's line in the find list with the font named by the "text_template" control.
// The line is found by its displayed text, so name_desc must convert to exactly that wide string;
// if the list, line or template is absent, nothing changes.
void CSpriteWorldObject::MarkLinkedLine()
{
    CBaseListBox* list = WorldObjectHost().FindListBox();
    if (!list || !desc)
        return;
    std::wstring text;
    if (!Utf8ToWide(desc->name_desc, &text))
        return;
    CListBoxBaseElement* line = list->FindItemByText(text);
    CInterface* child = list->GetChildInterface();
    CBaseGui* stamp = child ? child->FindControl("text_template") : nullptr;
    if (!line || !stamp)
        return;
    const std::string fontName = stamp->GetParam("font_name");
    // The one font name is looked up as a bitmap font and as an engine font. Where a lookup finds
    // nothing, the line keeps the font it had.
    if (CBitmapFont* font = FindFont(fontName))
        line->bitmapFont = font;
    if (g_MainResources)
        if (CEngineFont* font = g_MainResources->ObtainFont(fontName.c_str()))
            line->engineFont = font;
}

// --- Hit test and removal ---

bool CSpriteWorldObject::HitTest(float x, float y)
{
    // GetCurrentSprite already picks the second mask while the second sprite shows.
    CSprite* sprite = GetCurrentSprite();
    if (!sprite)
        return false;
    // The point within the sprite's region, then in the pixels of its texture: sprites of
    // one picture sheet share a texture, so a point outside the region hits nothing.
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    sprite->GetAnchor(anchorX, anchorY);
    // With the object at (400, 300), an anchor of (32, 32) and no swap offset, the point (410,
    // 290) becomes (42, 22) in the sprite's region. Scale and angle take no part in this.
    const float localX = x - (position.x + swapOffset.x) + anchorX;
    const float localY = y - (position.y + swapOffset.y) + anchorY;
    return IsSpriteRegionPixelOpaque(sprite, engVector(localX, localY));
}

void CSpriteWorldObject::OnRemove()
{
    // Set before the description is checked, so that an object without one is still removed by
    // UpdateRemoval.
    removePhase = 1;
    if (!desc)
        return;
    AcquireObjectSprites();
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    std::string name;
    // The state's own effect sprite goes before the sprite on show.
    CSprite* sprite = state && state->loadedEffectSprite ? state->loadedEffectSprite : GetSpriteWithName(&name);
    const std::string trail = desc->accept_particle.empty() ? std::string("find_object") : desc->accept_particle;
    IWorldObjectHost& host = WorldObjectHost();

    // In fly mode a copy of the picture travels to the object's line in the find list; without a
    // list the target stays a default vector. The host is handed the flight, and phase 3 keeps the
    // object registered until the game has no flights left.
    if (g_GameParams.hidden_object_fly) {
        engVector target;
        if (CBaseListBox* list = host.FindListBox())
            target = list->GetLinePosition(desc->type);
        auto* flight = new CSpriteEffectCurveFly(sprite, position, target, 100.0f, trail.c_str());
        flight->position = position;
        flight->name = desc->type;
        host.AddFlight(host.CurrentGame(), flight);
        removePhase = 3;
        return;
    }

    // The object owns its removal effect, so an earlier one is stopped and deleted before the
    // pointer is replaced.
    if (removeEffect) {
        removeEffect->Stop();
        delete removeEffect;
        removeEffect = nullptr;
    }
    CScaleFadeEffect* effect = nullptr;
    // Type 1 uses the description's own particle name, even when empty, while the other types use
    // the trail name with its "find_object" default.
    if (desc->type_accept_effect == 1)
        effect = new CParticleEffect(sprite, desc->accept_particle.c_str(), desc->delta_accept_particle);
    else
        effect = new CScaleFadeEffect(sprite, 1.2f, 350.5f, trail.c_str(), this, nullptr, 10.0f, 255.0f,
                                      desc->delta_accept_particle.x, desc->delta_accept_particle.y, true, 999999.0f,
                                      3.0f, false);
    effect->vanish = g_GameParams.alpha_kill;
    // The state keeps the emitter (and destroys it); the effect only draws it from now on.
    if (state && state->particleEmitter != -1) {
        effect->secondEmitter = state->particleEmitter;
        effect->secondOffset = state->particle_pos;
    }
    removeEffect = effect;
}

// --- Drawing ---

bool CSpriteWorldObject::IsHovered(const engVector& mouse, bool* cursorOverGui)
{
    IWorldObjectHost& host = WorldObjectHost();
    IRunningGame* game = host.CurrentGame();
    *cursorOverGui = false;
    // cursorOverGui becomes true only after the earlier tests have passed, so false does not prove
    // that the pointer is clear of the controls.
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state || state->over_sprite.empty() || !state->loadedOverSprite)
        return false;
    if (!HitTest(mouse.x, mouse.y) || !g_WorldObjectRegistry.IsInNewestField(this) || !NoModalDialog())
        return false;
    // Asked of the object under the pointer only: the controls' hit tests are not cheap.
    *cursorOverGui = game && host.IsCursorOverGui(game);
    if (*cursorOverGui)
        return false;
    // Where objects overlap, the game that owns the field may already have settled on one under
    // the cursor; the others then do not light up.
    if (TObjectField* field = g_WorldObjectRegistry.FindFieldOfObject(this)) {
        CWorldObject* taken = field->m_OwnerGame ? host.ObjectUnderCursor(field->m_OwnerGame) : nullptr;
        if (taken && taken != this)
            return false;
    }
    return true;
}

void CSpriteWorldObject::Render()
{
    IWorldObjectHost& host = WorldObjectHost();
    // A dragged object is left out here, and its hover fade does not advance either, since that
    // happens further down.
    if (!visible || host.DraggedObject() == this)
        return;
    TStateHidingObjDesc* state = GetCurrentStateDesc();

    // 1-3: hover, its sound and the hover fade.
    const engVector mouse = ToScene(GetDesignMousePos());
    bool overGui = false;
    const bool hovered = IsHovered(mouse, &overGui);
    // A hoverAlpha of exactly 0 marks the start of a hover, so the sound is not started again
    // while the fade is under way. state cannot be null here, because IsHovered is false without
    // one.
    if (hovered && !overGui && hoverAlpha == 0.0f && !host.IsShowingMiniGameView(host.MiniWindowGame())) {
        const std::string& sound = state->over_sprite_sound;
        if (!sound.empty() && !g_SoundManager.IsPlaying(sound) && !host.IsAnyMoviePlaying())
            g_SoundManager.Play(sound, false);
    }
    const float hoverSpeed = state ? state->over_sprite_change_speed : kDefaultHoverSpeed;
    MoveValueToward(hoverAlpha, hovered ? 255.0f : 0.0f, hoverSpeed);

    // 4: the field zoom about the design screen's centre, undone at the end.
    const engVector savedPosition = position;
    engSceneView& view = CurrentSceneView();
    const float savedOffsetX = view.offsetX;
    const float savedOffsetY = view.offsetY;
    basePosition = position;
    const engVector centre(g_GameParams.DesignWidth * 0.5f, g_GameParams.DesignHeight * 0.5f);
    // For a design width of 1024 the centre is 512: an object at x 612 with renderScale 1.5 goes
    // to 100 * 1.5 + 512 = 662. The camera offset is scaled as well, so that a panned scene zooms
    // about the same centre.
    position = (position - centre) * renderScale + centre;
    view.offsetX *= renderScale;
    view.offsetY *= renderScale;
    engVector d = position + swapOffset;

    // 5: the object's scale, and the dialog's frame for its objects.
    TSubSubDialogView dialog;
    const bool inDialog = subObject != 0 && host.OpenSubSubDialog(&dialog) && dialog.subObject == subObject;
    // Dialog objects are placed relative to the dialog, and the last term keeps the content
    // centred as it shrinks: a width of 400 at scale 0.5 shifts it by 400 * 0.5 * 0.5 = 100.
    if (desc && desc->descSprite && desc->descSprite->GetTexture()) {
        d = d * scale;
        if (inDialog)
            d = dialog.position + d + engVector(dialog.width, dialog.height) * 0.5f * (1.0f - scale);
        basePosition = d;
    }

    // 6-7: removal effects, the mode movie and the cross replacement draw instead.
    if (auto* effect = dynamic_cast<CScaleFadeEffect*>(removeEffect))
        effect->inScene = removeEffectInScene;
    const bool crossReplaces =
        state && state->crossMovie && !state->crossMovie->IsFinished() && state->cross_anim.type == 1;
    const bool modeMovieRuns = state && state->modeMovie && !state->modeMovie->IsFinished();
    // A mini-window game's objects take the game's alpha in place of their own.
    const bool useGameAlpha = host.RenderingWindowObjects() && ownerGame;
    const float gameAlpha = useGameAlpha ? host.GameAlpha(ownerGame) : 255.0f;
    // Handed to RenderStateEffects at the end, so the state's effects fade with the object; the
    // hidden case below replaces it with hide_alpha.
    int effectAlpha = static_cast<int>(useGameAlpha ? gameAlpha : alpha);
    CSprite* sprite = nullptr;
    // In these cases the object's own sprite and flip animation are not drawn. sprite stays null,
    // so the texts below are placed without an anchor.
    if (removePhase != 0 || modeMovieRuns || crossReplaces) {
        if (!crossReplaces) {
            if (removePhase == 1 && removeEffect)
                removeEffect->Render(basePosition.x, basePosition.y, angle, nullptr, 1.0f, 255.0f);
            else if (removePhase == 2)
                scaleEffect.Render(basePosition.x, basePosition.y, angle, nullptr, 1.0f, 255.0f);
        }
    } else {
        // 8: the sprite drawn now (or the silhouette).
        std::string name;
        // drawSilhouette lasts for one drawn frame: it is cleared near the end, so it has to be
        // set again for the next.
        sprite = drawSilhouette && desc ? desc->silhouetteSprite : GetSpriteWithName(&name);
        if (sprite && desc && currentAnim == -1) {
            if (inDialog) {
                // The dialog's scale and alpha are written into the object itself and stay there
                // after Render, unlike position and the camera offset.
                scale = dialog.scale;
                removeEffectInScene = false;
                alpha = dialog.alpha;
            }
            if (swapFrom && swapTo) {
                RenderSwap(d, inDialog);
            } else {
                // 11: hidden objects take "hide_alpha"; the hover sprite fades the sprite out.
                const float ownAlpha = useGameAlpha ? gameAlpha : alpha;
                const float a = hidden ? static_cast<float>(desc->hide_alpha) : ownAlpha;
                effectAlpha = static_cast<int>(a);
                // The sprite gives way as the hover sprite comes in: with a at 255 and hoverAlpha
                // at 100 it is drawn at 155, while an a of 120 is already lower and stays.
                const uint32_t colour = White(std::min(a, 255.0f - hoverAlpha));
                if (inDialog) {
                    DrawSpriteTinted(sprite, d.x, d.y, angle, scale, scale, colour);
                    sprite->SetBlendMode(kBlendAdditive);
                    DrawSpriteTinted(sprite, d.x, d.y, angle, scale, scale, 0xFFFFFFFFu);
                    sprite->SetBlendMode(BLEND_ALPHABLEND);
                } else {
                    // 12: the scene pass with the glow and the hover sprite.
                    const float s = std::max(scale, renderScale) * actionScale;
                    // Drawn before the object so that the highlight lies behind it.
                    if (comboHighlight)
                        DrawComboHighlight(sprite, d, angle, s, colour);
                    DrawSpriteInScene(sprite, d.x, d.y, angle, s, s, colour);
                    const int mode = GetCurrentMode();
                    const bool glows = mode == ACTION_TO_INVENTORY || mode == ACTION_CLICK || mode == ACTION_DIALOG_ACTIVE ||
                                       mode == ACTION_PERS_DIALOG || (state && !state->cursor.empty());
                    if (glows) {
                        // The glow is the same sprite drawn again additively. Its blend mode is
                        // saved and put back, or later draws of this sprite would stay additive.
                        const uint32_t blend = sprite->quad.blend;
                        sprite->SetBlendMode(kBlendAdditive);
                        DrawSpriteInScene(sprite, d.x, d.y, angle, s, s, White(glowAlpha));
                        sprite->SetBlendMode(blend);
                    }
                    // The product keeps a faded object's hover sprite equally faint: ownAlpha 128
                    // at a full hover of 255 gives 128.
                    const float hoverDrawAlpha = ownAlpha * hoverAlpha / 255.0f;
                    if (state && state->loadedOverSprite && hoverDrawAlpha != 0.0f)
                        DrawSpriteInScene(state->loadedOverSprite, d.x, d.y, angle, s, s, White(hoverDrawAlpha));
                    if (host.ShowActiveObjects())
                        RenderDebugHighlight(sprite, d, s, colour);
                }
            }
        }
        // 14: the flip animation in screen coordinates.
        if (currentAnim != -1) {
            const engVector at = SceneViewToScreen(d);
            const float animScale = renderScale;
            g_AnimationManager.Render(currentAnim, at.x, at.y, 0.0f, &animScale, nullptr);
        }
    }
    // 15: the state's texts.
    if (!crossReplaces)
        RenderStaticTexts(d, sprite);

    // 16-17: the state effects, then position and camera back, then the mouse particle.
    drawSilhouette = false;
    // d was computed for the zoomed view, so the effects have to be drawn before the camera offset
    // is put back.
    RenderStateEffects(d, &effectAlpha);
    position = savedPosition;
    view.offsetX = savedOffsetX;
    view.offsetY = savedOffsetY;
    if (!crossReplaces && state && state->particleOnMouseEmitter != -1)
        g_ParticleManager.RenderEmitter(state->particleOnMouseEmitter, nullptr, true);
}

void CSpriteWorldObject::RenderStaticTexts(const engVector& d, CSprite* anchorSprite)
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return;
    float ax = 0.0f;
    float ay = 0.0f;
    if (anchorSprite)
        anchorSprite->GetAnchor(ax, ay);
    // Texts are placed from the sprite's upper left corner: d at (400, 300) with an anchor of (32,
    // 32) and scale 2 gives (336, 236). Without a sprite the origin is d itself.
    const engVector origin(d.x - scale * ax, d.y - scale * ay);
    const float s = scale;
    // During a cross-fade the texts come in as the old picture goes: a swapAlpha of 200 draws them
    // at 55.
    const int a = static_cast<int>(swapFrom && swapTo ? 255.0f - swapAlpha : alpha);
    if (!state->static_text.text.empty())
        state->static_text.Render(&origin, &s, nullptr, &a);
    for (StaticText& text : state->static_text_list)
        if (!text.text.empty())
            text.Render(&origin, &s, nullptr, &a);
}

void CSpriteWorldObject::RenderDebugHighlight(CSprite* sprite, const engVector& d, float s, uint32_t colour)
{
    IWorldObjectHost& host = WorldObjectHost();
    IRunningGame* game = host.CurrentGame();
    const bool wanted = game && host.WantsObject(game, this);
    // Objects that can be combined, used or are wanted by the game light up. A wanted object that
    // the find list does not show yet is held back, even if another reason applies.
    bool lit = HasActiveComboPartner(desc) || IsInteractive() || wanted;
    if (wanted && host.HasFindList(game) && !host.IsShownOnFindList(game, desc))
        lit = false;
    if (!lit)
        return;
    // Each additive pass adds more light, so the sprite with three passes stands out more than the
    // mask with one. The former blend mode is put back afterwards.
    auto additive = [&](CSprite* picture, int times) {
        if (!picture)
            return;
        const uint32_t blend = picture->quad.blend;
        picture->SetBlendMode(kBlendAdditive);
        for (int n = 0; n < times; ++n)
            DrawSpriteInScene(picture, d.x, d.y, angle, s, s, colour);
        picture->SetBlendMode(blend);
    };
    additive(GetMaskSprite(), 1);
    additive(sprite, 3);
}

void CSpriteWorldObject::DrawComboHighlight(CSprite* sprite, const engVector& d, float rotation, float s,
                                            uint32_t colour)
{
    // Obtained on first need and kept. If the resource is not available, the next draw tries
    // again.
    if (!comboHighlightSprite && g_MainResources) {
        comboHighlightSprite = g_MainResources->ObtainSprite("spt_combi_object_highlight");
        if (comboHighlightSprite)
            comboHighlightSprite->SetBlendMode(kBlendAdditive);
    }
    if (!comboHighlightSprite || !sprite)
        return;
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    const float bigW = comboHighlightSprite->GetRegionWidth();
    const float bigH = comboHighlightSprite->GetRegionHeight();
    if (bigW <= 0.0f || bigH <= 0.0f)
        return;
    // The longer side of the object sets the size: a 100 by 50 sprite at s = 1 and a highlight 200
    // wide give k = 0.5. Drawn at 2 * k = 1, the highlight is 200 wide, twice the object.
    const float k = w >= h ? w * s / bigW : h * s / bigH;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    // The centre is mapped to the screen and then drawn in the scene: the same with the camera
    // at zoom 1 and no offset.
    engVector centre = SceneViewToScreen(d) - engVector(ax, ay) * s + engVector(w * 0.5f, h * 0.5f) * s;
    if (TStateHidingObjDesc* state = GetCurrentStateDesc())
        centre = centre + state->combi_highlight_delta;
    DrawSpriteInScene(comboHighlightSprite, centre.x, centre.y, rotation, 2.0f * k, 2.0f * k, colour);
}

bool CSpriteWorldObject::IsInteractive()
{
    TStateHidingObjDesc* state = GetCurrentStateDesc();
    if (!state)
        return false;
    const int mode = GetCurrentMode();
    // Modes that run without the player, such as waiting or starting a game by itself, do not
    // count here. Such an object can still be interactive through the current find list.
    if (mode != -1 && mode != ACTION_AUTO_PLAY_GAME && mode != ACTION_WAIT_TIME && mode != ACTION_WAIT_TIME_WITH_HINT)
        return true;
    return WorldObjectHost().IsObjectOnCurrentFindList(this);
}

bool CSpriteWorldObject::HasActiveComboPartner(THidingObjectDesc* description)
{
    IWorldObjectHost& host = WorldObjectHost();
    IRunningGame* game = host.CurrentGame();
    // A combiMutex of 0 means that the object combines with nothing. Otherwise a partner is an
    // object in any field whose receiverMutex has the same value, say 7 and 7, and whose
    // description the find list shows.
    if (!description || !game || combiMutex == 0)
        return false;
    for (auto& entry : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* other : entry.second.m_Objects)
            if (other && other->receiverMutex == combiMutex && host.IsShownOnFindList(game, other->GetDesc()))
                return true;
    return false;
}

/*
 * Runs the life of a control around its picture: creation and cloning, a nested child screen,
 * sliding and fading, attached movies, particles, sounds, and the messages that change it. Update
 * moves the slide, the fade and the particles, UpdateInput advances movies and sounds and runs
 * Init on its first call, and Render draws everything in layers. Movies, emitters and the gui
 * animation are owned through handles, so copying creates new ones and FreeOwned gives them back.
 * The child screen is found by id through the manager and then cached. HandleMessage applies a
 * change and then records it for controls whose state is saved.
 */
#include "gui/CBaseGui.h"
#include "gui/GuiLiveness.h"

#include "engine/engParse.h"
#include "data/CPropertyGuiControl.h"
#include "data/TAttachedMovie.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "gui/MessageNames.h"
#include "media/CAnimationManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "engine/EngineKeys.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace
{
// Marks an unset clip value; ApplyRenderClip takes a pair as unset only when both of its
// coordinates equal it.
constexpr float kNoClip = 9999.0f;

// The leading number of a text; 0 without a finite one.
// The particle lists of a control. `updateFlag` marks an emitter asked to stop: once it
// has finished it is destroyed and the entry can be started again.
void AdvanceParticles(std::vector<TMagicParticleDescStruct>& list, float dt)
{
    for (TMagicParticleDescStruct& item : list)
    {
        // An emitter of -1 means the entry is idle; HandleMessage looks for that value when it has
        // to start one.
        if (item.emitter == -1)
            continue;
        g_ParticleManager.UpdateEmitter(dt, item.emitter);
        if (item.updateFlag && !g_ParticleManager.IsEmitterActive(item.emitter))
        {
            g_ParticleManager.DestroyEmitter(&item.emitter);
            item.updateFlag = false;
        }
    }
}

void DrawParticles(std::vector<TMagicParticleDescStruct>& list, const engVector* origin)
{
    for (TMagicParticleDescStruct& item : list)
    {
        if (item.emitter == -1)
            continue;
        engVector at = item.position;
        // With a null origin the entry's position is used as it stands, otherwise it is relative
        // to the origin.
        if (origin)
            at += *origin;
        // Set again at each draw, so the particles follow a control that slides.
        g_ParticleManager.SetEmitterPosition(item.emitter, at, true);
        g_ParticleManager.RenderEmitter(item.emitter, nullptr, false);
    }
}

void FreeParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
        g_ParticleManager.DestroyEmitter(&item.emitter);
}

// A copied list gets emitters of its own where the source had live ones.
void OwnParticles(std::vector<TMagicParticleDescStruct>& list)
{
    for (TMagicParticleDescStruct& item : list)
    {
        if (item.emitter == -1)
            continue;
        // The copied number still names the source's emitter, so it is overwritten and not
        // destroyed.
        item.emitter = g_ParticleManager.CreateEmitter(item.name.c_str());
        g_ParticleManager.StartEmitter(item.emitter);
        g_ParticleManager.SetLoopMode(item.emitter, item.loop);
    }
}

// Hidden controls only stop their loops (names kept); a release also stops the one-shot
// plays and forgets the names.
void StopSounds(std::vector<TSoundDesc>& list, bool release)
{
    for (TSoundDesc& sound : list)
    {
        sound.StopLoop(0);
        if (!release)
            continue;
        sound.StopShot(0);
        sound.name.clear();
    }
}

// A copied sound list owns no channel of the source.
void OwnSounds(std::vector<TSoundDesc>& list)
{
    for (TSoundDesc& sound : list)
    {
        sound.loopChannel = 0;
        sound.shotChannel = 0;
        sound.shotTimer = 0.0f;
        // All sounds count as unplayed, so the copy's first pick in UpdateInput can be any of
        // them.
        sound.started = false;
    }
}

TAttachedMovie* CopyAttached(const TAttachedMovie& source)
{
    // A new movie of the same name, because FreeAttached releases the movie of its attachment and
    // a shared one would be released twice.
    CLayeredMovie* movie = source.movie ? g_MovieManager.CreateMovie(source.movie->GetName().c_str()) : nullptr;
    auto* copy = new TAttachedMovie(movie);
    copy->offsetX = source.offsetX;
    copy->offsetY = source.offsetY;
    copy->scale = source.scale;
    copy->layer = source.layer;
    return copy;
}

void FreeAttached(TAttachedMovie* attached)
{
    if (!attached)
        return;
    g_MovieManager.ReleaseMovie(attached->movie);
    delete attached;
}

void FreeMovieList(std::list<TAttachedMovie*>& list)
{
    std::list<TAttachedMovie*> doomed;
    // The control's list is empty before the first movie is released, so nothing reached from a
    // release can find a dying entry in it.
    doomed.swap(list);
    for (TAttachedMovie* attached : doomed)
        FreeAttached(attached);
}

CInterface* CurrentTopScreen(CGuiManager* manager)
{
    // A control without a manager belongs to the global one.
    CGuiManager& m = manager ? *manager : g_GuiManager;
    if (m.currentScreen < 0 || m.currentScreen >= GUI_SCREEN_COUNT)
        return nullptr;
    return m.screens[m.currentScreen];
}

void DrawMovies(std::list<TAttachedMovie*>& list, const engVector& at, float scale, uint8_t layer)
{
    for (TAttachedMovie* attached : list)
    {
        if (!attached)
            continue;
        // The control's scale replaces the attachment's at each draw, so a scale set on the
        // attachment itself does not last.
        attached->scale = scale;
        attached->Render(&at, layer);
    }
}
} // namespace

CBaseGui::CBaseGui() : CAnimObject(nullptr)
{
    MarkControlLive(this, true);
    SetActionHolderKind(1);
}

CBaseGui::CBaseGui(const CBaseGui& other) : CAnimObject(other), ISpriteEffectTarget(other)
{
    // Both constructors mark the control live and the destructor takes the mark back; the copied
    // base parts do not do it.
    MarkControlLive(this, true);
    CopySettingsFrom(other);
}

CBaseGui& CBaseGui::operator=(const CBaseGui& other)
{
    if (this == &other)
        return *this;
    // Must come before the copy: CopySettingsFrom overwrites handles and appends to the movie
    // lists without freeing what they held.
    FreeOwned();
    CAnimObject::operator=(other);
    CopySettingsFrom(other);
    return *this;
}

CBaseGui::~CBaseGui()
{
    // Unmarked first, so that the rest of the teardown no longer counts it as live.
    MarkControlLive(this, false);
    g_EventDispatcher.RemoveListener(this);
    if (GetFocusedControl() == this)
        ClearFocusedControl();
    // The id alone is not proof, since ApplyStateFrom swaps ids between controls; only an entry
    // that still points here is removed.
    if (manager && uniqueId != -1 && manager->FindControlByUniqueId(uniqueId) == this)
        manager->UnregisterControl(uniqueId);
    FreeOwned();
}

// Members fall into three groups: plain settings are copied, owned handles are created anew, and
// what ties a control to its place (child screen, unique id, manager, rendered child) is reset.
// The caller has to register the copy and set its parent. The target must own nothing when this
// starts.
void CBaseGui::CopySettingsFrom(const CBaseGui& o)
{
    slideState = o.slideState;
    childInterface = nullptr;
    parent = o.parent;
    inputAllowed = o.inputAllowed;
    // A copy of an initialised control does not run Init again, so the values Init worked out,
    // such as homePos, have to be copied too.
    initialised = o.initialised;
    renderBeforeBlackBlender = o.renderBeforeBlackBlender;
    renderOverScene = o.renderOverScene;
    parallaxFactor = o.parallaxFactor;
    homePos = o.homePos;
    sounds = o.sounds;
    OwnSounds(sounds);
    name = o.name;
    uniqueName = o.uniqueName;
    gameType = o.gameType;
    params = o.params;
    spriteNames = o.spriteNames;
    maskSpriteName = o.maskSpriteName;
    type = o.type;
    id = o.id;
    enabled = o.enabled;
    visible = o.visible;
    manualRender = o.manualRender;
    // Cleared together with the pointer: GetChildInterface would otherwise look up the source's
    // screen by its id and share it.
    childInterfaceId = -1;
    uniqueId = -1;
    manualUpdate = o.manualUpdate;
    tutorialIgnore = o.tutorialIgnore;
    timerUpdateId = o.timerUpdateId;
    visibleAlpha = o.visibleAlpha;
    cursor = o.cursor;
    deltaSecond = o.deltaSecond;
    coeffIntSecond = o.coeffIntSecond;
    particles = o.particles;
    particlesUnder = o.particlesUnder;
    particlesManual = o.particlesManual;
    OwnParticles(particles);
    OwnParticles(particlesUnder);
    OwnParticles(particlesManual);
    tooltip = o.tooltip;
    beforeDraw = o.beforeDraw;
    afterDraw = o.afterDraw;
    fadeState = o.fadeState;
    // The handle belongs to the source, so the animation is created again from the parameter that
    // Init reads.
    guiAnim = o.guiAnim == -1 ? -1 : g_AnimationManager.Create(o.GetParam("gui_anim").c_str());
    if (guiAnim != -1)
        g_AnimationManager.Play(guiAnim, true, false, false);
    guiAnimOffset = o.guiAnimOffset;
    highlightAlpha = o.highlightAlpha;
    renderPriority = o.renderPriority;
    fadeSpeed = o.fadeSpeed;
    lockDelta = o.lockDelta;
    for (TAttachedMovie* attached : o.movies)
        if (attached)
            movies.push_back(CopyAttached(*attached));
    intersectMovie = o.intersectMovie ? g_MovieManager.CreateMovie(o.intersectMovie->GetName().c_str()) : nullptr;
    heldOutOfPlay = o.heldOutOfPlay;
    skins = o.skins;
    currentSkin = o.currentSkin;
    messages = o.messages;
    hidingMovie = nullptr;
    for (TAttachedMovie* attached : o.oneShotMovies)
    {
        if (!attached)
            continue;
        oneShotMovies.push_back(CopyAttached(*attached));
        // UpdateInput compares movie pointers to know when to show the persistent movies again, so
        // this must point at the copy's own movie.
        if (o.hidingMovie && attached->movie == o.hidingMovie)
            hidingMovie = oneShotMovies.back()->movie;
    }
    styleFlags = o.styleFlags;
    hAlign = o.hAlign;
    vAlign = o.vAlign;
    textRotation = o.textRotation;
    fontName = o.fontName;
    text = o.text;
    renderChild = nullptr;
    renderClipPos = o.renderClipPos;
    renderClipSize = o.renderClipSize;
    heldByBox = o.heldByBox;
    manager = nullptr;
    movieNames = o.movieNames;
}

// Leaves each handle empty, so a second call finds nothing to free. The child screen is not
// touched; ReleaseResources and DestroyChildren take care of it.
void CBaseGui::FreeOwned()
{
    if (guiAnim != -1)
        g_AnimationManager.Destroy(&guiAnim, false);
    guiAnim = -1;
    FreeParticles(particles);
    FreeParticles(particlesUnder);
    FreeParticles(particlesManual);
    StopSounds(sounds, true);
    ClearMovieLists();
    if (intersectMovie)
        g_MovieManager.ReleaseMovie(intersectMovie);
    intersectMovie = nullptr;
}

// ---- structure -------------------------------------------------------------------------

void CBaseGui::Init()
{
    // The children are initialised before this control works out its own values.
    if (CInterface* child = GetChildInterface())
        child->InitControls();
    // The place a slide returns to. It is taken from the position at this moment, so the layout
    // position must be set before Init.
    homePos = pos;
    if (CInterface* child = GetChildInterface())
        homePos += child->GetAbsoluteOffset();
    const std::string speed = GetParam("coeff_visible_speed");
    // A missing parameter keeps the present speed, while the animation offsets further down are
    // overwritten in any case.
    if (!speed.empty())
        fadeSpeed = engLeadingFloat(speed);
    const std::string anim = GetParam("gui_anim");
    // The handle test keeps a repeated Init from creating a second animation and losing the first;
    // the intersect movie is guarded in the same way.
    if (!anim.empty() && guiAnim == -1)
    {
        guiAnim = g_AnimationManager.Create(anim.c_str());
        if (guiAnim != -1)
            g_AnimationManager.Play(guiAnim, true, false, false);
    }
    guiAnimOffset.x = engLeadingFloat(GetParam("anim_delta_x"));
    guiAnimOffset.y = engLeadingFloat(GetParam("anim_delta_y"));
    const std::string movie = GetParam("intersect_movie");
    if (!movie.empty() && !intersectMovie)
        intersectMovie = g_MovieManager.CreateMovie(movie.c_str());
}

// The base cannot be copied by itself: a class that does not override this clones to null.
CBaseGui* CBaseGui::CreateCopy() const
{
    return nullptr;
}

CBaseGui* CBaseGui::CloneControl()
{
    CBaseGui* copy = CreateCopy();
    // CreateCopy leaves the copy without a child screen, so only a control that has one needs the
    // longer form.
    if (copy && GetChildInterface())
        CloneControl(name, copy);
    return copy;
}

// Without a child screen this creates the copy itself, under the old name. With one, the caller
// must pass a copy already made, which then receives a new screen filled with clones of the
// children. A null copy or a missing top screen ends the call with no screen built.
void CBaseGui::CloneControl(const std::string& newName, CBaseGui*& out)
{
    CInterface* source = GetChildInterface();
    if (!source)
    {
        out = CreateCopy();
        return;
    }
    if (!out)
        return;
    // The top screen keeps the map of child screens by id, so without it the new screen could not
    // be filed.
    CInterface* top = CurrentTopScreen(manager);
    if (!top)
        return;
    out->name = newName;
    auto* screen = new CInterface();
    screen->name = source->name;
    // The resources stay the source screen's, which frees them.
    screen->resources = nullptr;
    screen->offset = source->offset;
    screen->parentScreen = source->parentScreen;
    screen->scale = source->scale;
    screen->parallaxLimits = source->parallaxLimits;
    screen->owner = out;
    auto cloneChild = [&](CBaseGui* child) -> CBaseGui* {
        if (!child)
            return nullptr;
        CBaseGui* copy = nullptr;
        // Follows the contract above: a child with its own screen needs its copy made beforehand,
        // a simple child gets it from CloneControl. The recursion clones nested screens to any
        // depth.
        if (child->GetChildInterface())
            copy = child->CreateCopy();
        child->CloneControl(child->name, copy);
        if (copy)
        {
            // The copied parent is still the source's, and position and visibility are worked out
            // through it.
            copy->parent = out;
            // Copying cleared the manager and the unique id, so each clone needs a registration of
            // its own.
            if (child->manager)
                child->manager->RegisterControl(copy);
        }
        return copy;
    };
    // A screen with states has its copies put into the state lists only; the plain list is copied
    // just for a screen without states.
    if (!source->states.empty())
    {
        for (const auto& state : source->states)
        {
            std::vector<CBaseGui*>& into = screen->states[state.first];
            for (CBaseGui* child : state.second)
                if (CBaseGui* copy = cloneChild(child))
                    into.push_back(copy);
        }
    }
    else
    {
        for (CBaseGui* child : source->controls)
            if (CBaseGui* copy = cloneChild(child))
                screen->controls.push_back(copy);
    }
    CGuiManager& m = manager ? *manager : g_GuiManager;
    // Taken from the same manager that GetChildInterface asks, which keeps the id unique among its
    // screens.
    const int screenId = m.nextChildScreenId++;
    top->childScreens[screenId] = screen;
    out->childInterfaceId = screenId;
    out->childInterface = screen;
    screen->SetState(0);
}

void CBaseGui::ReleaseResources()
{
    ClearMovieLists();
    StopSounds(sounds, true);
    if (intersectMovie)
        g_MovieManager.ReleaseMovie(intersectMovie);
    intersectMovie = nullptr;
    // Released while the id and the pointer are still set, since GetChildInterface needs one of
    // them to find the screen.
    if (CInterface* child = GetChildInterface())
        child->Release(true);
    childInterfaceId = -1;
    childInterface = nullptr;
    // The control goes on existing but can no longer be found by its id. The destructor's own
    // check then keeps it from unregistering someone else.
    if (manager)
        manager->UnregisterControl(uniqueId);
    CAnimObject::ReleaseResources();
}

void CBaseGui::DestroyChildren()
{
    StopSounds(sounds, true);
    if (CInterface* child = GetChildInterface())
    {
        std::vector<CBaseGui*> list;
        // Taken out of the screen first, so that nothing running during the deletions meets a
        // freed control in its list.
        list.swap(child->controls);
        for (CBaseGui* control : list)
        {
            if (!control)
                continue;
            // The destructor does not free a child screen, so each child must destroy its own
            // children before it is deleted.
            control->DestroyChildren();
            delete control;
        }
        // Removed from the map before the delete, so that a lookup by id cannot return a freed
        // screen.
        if (CInterface* top = CurrentTopScreen(manager))
            top->childScreens.erase(childInterfaceId);
        delete child;
    }
    childInterfaceId = -1;
    childInterface = nullptr;
    CAnimObject::ReleaseResources();
}

void CBaseGui::SetAlpha(int value)
{
    CAnimObject::SetAlpha(value);
    if (CInterface* child = GetChildInterface())
        child->SetAlpha(value);
}

void CBaseGui::SetScale(float value)
{
    CAnimObject::SetScale(value);
    if (CInterface* child = GetChildInterface())
        child->SetScale(value);
}

// Exchanges more than the look when the template is a control too: names, parameters, skins,
// sounds, movies and particles change hands, so each object then owns the other's. Visibility, the
// enabled state and the text stay where they are. A template that is only a CAnimObject swaps the
// look alone.
bool CBaseGui::ApplyStateFrom(CAnimObject* stateTemplate, int state)
{
    CAnimObject::ApplyStateFrom(stateTemplate, state);
    auto* other = dynamic_cast<CBaseGui*>(stateTemplate);
    if (other && other != this)
    {
        std::swap(homePos, other->homePos);
        std::swap(name, other->name);
        std::swap(uniqueName, other->uniqueName);
        std::swap(gameType, other->gameType);
        std::swap(params, other->params);
        std::swap(spriteNames, other->spriteNames);
        std::swap(type, other->type);
        std::swap(id, other->id);
        std::swap(manualRender, other->manualRender);
        std::swap(uniqueId, other->uniqueId);
        std::swap(manualUpdate, other->manualUpdate);
        std::swap(visibleAlpha, other->visibleAlpha);
        std::swap(cursor, other->cursor);
        std::swap(deltaSecond, other->deltaSecond);
        std::swap(coeffIntSecond, other->coeffIntSecond);
        std::swap(sounds, other->sounds);
        std::swap(skins, other->skins);
        std::swap(movies, other->movies);
        std::swap(particles, other->particles);
        std::swap(particlesUnder, other->particlesUnder);
        std::swap(particlesManual, other->particlesManual);
    }
    if (CInterface* child = GetChildInterface())
        child->SetState(state);
    // The skin table may have just been exchanged, so the tracks are built again from it. If it
    // has no such skin, SetSkin changes nothing and the swapped tracks remain.
    SetSkin(currentSkin, false);
    return true;
}

void CBaseGui::OnAnimationEnd(CBaseGui* child)
{
    // The first test matters: with no rendered child set, a null argument would otherwise match.
    if (child && child == renderChild)
        OnGuiAnimationEnd(&child->pos);
}

void CBaseGui::OnCharTyped(int character)
{
    if (CInterface* child = GetChildInterface())
        child->OnCharTyped(character);
}

void CBaseGui::OnKeyPressed(int key)
{
    if (CInterface* child = GetChildInterface())
        child->OnKeyPressed(key);
}

void CBaseGui::FillContent(int value)
{
    // The base only passes the call on to its children; controls with content of their own have to
    // override it.
    if (CInterface* child = GetChildInterface())
        for (CBaseGui* control : child->controls)
            if (control)
                control->FillContent(value);
}

void CBaseGui::ClearContent(int value)
{
    if (CInterface* child = GetChildInterface())
        for (CBaseGui* control : child->controls)
            if (control)
                control->ClearContent(value);
}

bool CBaseGui::ReadElement(const TiXmlElement*)
{
    return false;
}

bool CBaseGui::SetSkin(int skin, bool toChildren)
{
    // Comes before the lookup, so the children change even when this control lacks the skin and
    // returns false.
    if (toChildren && childInterface)
        childInterface->SetSkin(skin, false);
    auto it = skins.find(skin);
    if (it == skins.end())
        return false;
    const std::vector<std::string> names = it->second.sprites;
    // Called by its qualified name on purpose: the virtual version would also drop the child
    // screen, movies and sounds and unregister the control.
    CAnimObject::ReleaseResources();
    // One call for each name gives one track for each name, so a track index equals the sprite's
    // place in the list, even where a sprite is missing.
    for (const std::string& spriteName : names)
        ApplySpriteSettings({spriteName}, true, 0.5f);
    // The release leaves the frame index as it was; selecting the track sets it to 0 so that the
    // new skin shows.
    SelectTrack(0);
    spriteNames = names;
    currentSkin = skin;
    // Set again to its present value, so that SetEnabled runs once against the new tracks.
    SetEnabled(enabled);
    FireEvent(ACTION_EVENT_SKIN_CHANGED);
    return true;
}

void CBaseGui::ParseAlignFlags(const std::string& value)
{
    if (value.empty())
        return;
    // Words are searched anywhere in the text. With several for one axis the last test wins, so
    // left and right together give right; an axis that is not mentioned keeps its value.
    auto has = [&](const char* word) { return value.find(word) != std::string::npos; };
    if (has("TS_ALIGNLEFT"))
        hAlign = 0;
    if (has("TS_ALIGNHCENTER"))
        hAlign = 1;
    if (has("TS_ALIGNRIGHT"))
        hAlign = 2;
    if (has("TS_ALIGNTOP"))
        vAlign = 0;
    if (has("TS_ALIGNVCENTER"))
        vAlign = 1;
    if (has("TS_ALIGNBOTTOM"))
        vAlign = 2;
}

void CBaseGui::ParseStyleFlags(const std::string& value)
{
    if (value.empty())
        return;
    // Bits are only added here: a text without the word does not clear a flag set earlier.
    if (value.find("TS_MULTILINE") != std::string::npos)
        styleFlags |= 1u;
    if (value.find("TS_EDIT") != std::string::npos || value.find("BXS_OPENINTERSECTMOUSE") != std::string::npos)
        styleFlags |= 2u;
    CBaseGui::ParseAlignFlags(value);
}

uint32_t CBaseGui::GetAlignFlags() const
{
    // Any value other than 1 or 2 counts as left, and as top on the other axis. For example,
    // hAlign 2 with vAlign 1 gives TS_ALIGNRIGHT | TS_ALIGNVCENTER.
    const uint32_t h = hAlign == 1 ? TS_ALIGNHCENTER : (hAlign == 2 ? TS_ALIGNRIGHT : TS_ALIGNLEFT);
    const uint32_t v = vAlign == 1 ? TS_ALIGNVCENTER : (vAlign == 2 ? TS_ALIGNBOTTOM : TS_ALIGNTOP);
    return h | v;
}

void CBaseGui::SetText(const std::string& value)
{
    // Each byte becomes one wide character, with no decoding: a letter stored as two UTF-8 bytes
    // gives two characters.
    SetText(std::wstring(value.begin(), value.end()));
}

bool CBaseGui::IsVisible(bool parents) const
{
    if (!visible)
        return false;
    if (!parents)
        return true;
    // One hidden ancestor is enough to hide the control, whatever its own flag says.
    for (const CBaseGui* p = parent; p; p = p->parent)
        if (!p->visible)
            return false;
    return true;
}

std::string CBaseGui::GetParam(const std::string& key) const
{
    auto it = params.find(key);
    // A missing key and an empty value look the same to callers, which test only for empty.
    return it == params.end() ? std::string() : it->second;
}

void CBaseGui::SetParam(const std::string& key, const char* value)
{
    // Null leaves an existing value in place; an empty string is stored.
    if (value)
        params[key] = value;
}

CInterface* CBaseGui::GetChildInterface()
{
    // Looked up on first need and then cached. Code that destroys the screen must therefore clear
    // both the pointer and the id, as ReleaseResources does, or a freed screen would be returned.
    if (!childInterface && childInterfaceId != -1)
        childInterface = (manager ? manager : &g_GuiManager)->FindNestedInterface(childInterfaceId);
    return childInterface;
}

int CBaseGui::FindChildId(const char* childName)
{
    if (!childName || !*childName)
        return -1;
    CInterface* child = GetChildInterface();
    return child ? child->FindIdByName(childName) : -1;
}

CBaseGui* CBaseGui::GetChildById(int childId)
{
    // Refusing -1 lets the result of FindChildId be passed straight in.
    if (childId == -1)
        return nullptr;
    CInterface* child = GetChildInterface();
    return child ? child->FindControlById(childId) : nullptr;
}

CBaseGui* CBaseGui::FindChild(const std::string& childName)
{
    if (childName.empty())
        return nullptr;
    // By the name itself: a child without "id", or one sharing its id with another, is found too.
    CInterface* child = GetChildInterface();
    return child ? child->FindControl(childName) : nullptr;
}

CBaseGui* CBaseGui::FindDescendantByName(const std::string& childName)
{
    CInterface* child = GetChildInterface();
    if (!child || childName.empty())
        return nullptr;
    // Depth first: a match below the first child is found before a second child of the same name.
    // The control's own name is not tested.
    for (CBaseGui* control : child->controls)
    {
        if (!control)
            continue;
        if (control->name == childName)
            return control;
        if (CBaseGui* found = control->FindDescendantByName(childName))
            return found;
    }
    return nullptr;
}

void CBaseGui::CollectChildrenByType(int controlType, std::vector<CBaseGui*>& out)
{
    CInterface* child = GetChildInterface();
    if (!child)
        return;
    for (CBaseGui* control : child->controls)
    {
        if (!control)
            continue;
        // Appends to the caller's list without clearing it, a control before its descendants.
        if (control->type == controlType)
            out.push_back(control);
        control->CollectChildrenByType(controlType, out);
    }
}

engVector CBaseGui::GetPosition(bool absolute)
{
    engVector result = pos;
    if (absolute && parent)
    {
        // Adds up the whole chain of parents and the offset of the screen between each pair. At
        // 10, 5 inside a parent at 100, 50 whose screen's offset is 0, 20, the result is 110, 75.
        result += parent->GetPosition(true);
        if (CInterface* screen = parent->GetChildInterface())
            result += screen->GetAbsoluteOffset();
    }
    return result;
}

CBaseGui* CBaseGui::GetRoot()
{
    CBaseGui* root = this;
    while (root->parent)
        root = root->parent;
    return root;
}

void CBaseGui::AddAttachedMovie(CLayeredMovie* movie, bool before)
{
    // The control takes the movie over: it is released with the lists or when the control is
    // freed. Layer 1 is drawn before the sprite, layer 0 after it.
    auto* attached = new TAttachedMovie(movie);
    attached->layer = before ? 1 : 0;
    movies.push_back(attached);
}

TAttachedMovie* CBaseGui::FindMovie(const std::string& movieName)
{
    for (TAttachedMovie* attached : movies)
        if (attached && attached->movie && attached->movie->GetName() == movieName)
            return attached;
    return nullptr;
}

void CBaseGui::ClearMovieLists()
{
    FreeMovieList(movies);
    FreeMovieList(oneShotMovies);
    // It points to a movie of the one-shot list just freed, so it has to go with it.
    hidingMovie = nullptr;
}

void CBaseGui::RenderParticles(const engVector* origin)
{
    DrawParticles(particles, origin);
    DrawParticles(particlesManual, origin);
}

void CBaseGui::RenderParticlesUnder()
{
    // These positions are used as they are, while the other two lists take an origin from the
    // caller.
    DrawParticles(particlesUnder, nullptr);
}

int CBaseGui::ActionCountOneShotMovies(const std::string& movieName) const
{
    int count = 0;
    for (const TAttachedMovie* attached : oneShotMovies)
        if (attached && attached->movie && attached->movie->GetName() == movieName)
            ++count;
    return count;
}

// ---- per frame -------------------------------------------------------------------------

void CBaseGui::SendEvent(int eventId)
{
    // The control's address is the sender's key, the same value CBackGround passes to HasListener.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, eventId, reinterpret_cast<uintptr_t>(this));
}

bool CBaseGui::MoveSlide(const engVector& target, float step)
{
    // Update takes false to mean that the target is reached.
    return MovePointToward(pos, target, coeffIntSecond, step);
}

void CBaseGui::Update(float dt)
{
    // A hidden ancestor counts as well. Emitters are not advanced while hidden, so they go on from
    // where they stood.
    if (!IsVisible(true))
        StopSounds(sounds, false);
    else
    {
        AdvanceParticles(particles, dt);
        AdvanceParticles(particlesUnder, dt);
        AdvanceParticles(particlesManual, dt);
    }
    if (CInterface* child = GetChildInterface())
    {
        // The position is lent to the child screen for the call, so that its children are placed
        // relative to this control. It must be taken off again, or the screen would drift further
        // with each frame.
        child->offset += pos;
        child->Update(dt);
        child->offset -= pos;
    }
    // Caps the slide step at 0.05, so a frame that took 0.2 does not make the control jump.
    const float step = dt >= 0.05f ? 0.05f : dt;
    if (slideState == 1)
    {
        bool moves;
        // A child moves freely once its root has finished sliding. Until then, or without a
        // parent, the three controls named below wait.
        if (parent && GetRoot()->slideState == 0)
            moves = true;
        else
            moves = name != "inventory" && name != "list_game" && name != "desc_panel";
        if (moves)
        {
            // The shown place is home plus deltaSecond: home 10, 10 with a delta of 200, 0 gives
            // 210, 10, before any parent's position is added.
            engVector target(homePos.x + deltaSecond.x, homePos.y + deltaSecond.y);
            if (parent)
                target += parent->GetPosition(true);
            if (!MoveSlide(target, step))
            {
                slideState = 0;
                SendEvent(GUI_EVENT_SLIDE_SHOWN_ARRIVED);
            }
        }
    }
    else if (slideState == 2)
    {
        engVector target = homePos;
        if (parent)
            target += parent->GetPosition(true);
        if (!MoveSlide(target, step))
        {
            SendEvent(GUI_EVENT_SLIDE_HOME_ARRIVED);
            // A control without a parent is its own root and stays in state 2.
            CBaseGui* root = GetRoot();
            if (root != this && root->slideState == 0)
                slideState = 0;
        }
    }
    if (fadeState == 1 || fadeState == 2)
    {
        // The fade runs on a float because the whole-number alpha would lose small steps. Outside
        // a fade the float follows alpha, so the next fade starts from what is on screen.
        const float target = fadeState == 1 ? 255.0f : 0.0f;
        if (!MoveValueToward(visibleAlpha, target, fadeSpeed))
        {
            // Hidden only when the fade has arrived, so the control stays visible throughout the
            // fading.
            if (fadeState == 2)
                SetVisible(false);
            fadeState = 0;
        }
        SetAlpha(static_cast<int>(visibleAlpha));
    }
    else
        visibleAlpha = static_cast<float>(alpha);
    if (intersectMovie && visible)
    {
        CBaseGui* root = GetRoot();
        // Input counts with no modal dialog open, or when the last one in the list is this
        // control's own root. Only a control with a visible intersect movie refreshes this flag
        // here.
        inputAllowed = g_ModalDialogs.empty() || !g_ModalDialogs.back() ||
                       static_cast<CBaseGui*>(g_ModalDialogs.back()) == root;
        if (name != "mouse_wolf")
        {
            if (inputAllowed && IsMouseOverRect())
            {
                CLayeredMovie::Update(intersectMovie, dt);
                m_intersectPlayed = true;
            }
            else if (m_intersectPlayed)
            {
                // The flag makes this happen once after the mouse has left, not on each frame
                // without it.
                CLayeredMovie::LoadLayers(intersectMovie, 0);
                m_intersectPlayed = false;
            }
        }
    }
    // A type of 0 ties the control to no game. Otherwise, while a game type is reported, both
    // states are set again at each Update and override what other code chose.
    if (gameType != 0)
    {
        int running = 0;
        if (GuiGameLink().RunningGameType(&running))
        {
            const bool mine = running == gameType;
            SetEnabled(mine);
            SetVisible(mine);
        }
    }
}

void CBaseGui::UpdateInput(float dt)
{
    for (TAttachedMovie* attached : movies)
        if (attached)
            attached->Update(dt);
    for (auto it = oneShotMovies.begin(); it != oneShotMovies.end();)
    {
        TAttachedMovie* attached = *it;
        if (attached)
            attached->Update(dt);
        // An empty entry, or one without a movie, counts as finished so that it does not stay in
        // the list.
        const bool done = !attached || !attached->movie || attached->movie->IsFinished();
        if (!done)
        {
            ++it;
            continue;
        }
        // The movie played with "hide_all" has ended, so the persistent movies it had switched off
        // come back.
        if (attached && hidingMovie && attached->movie == hidingMovie)
        {
            hidingMovie = nullptr;
            for (TAttachedMovie* persistent : movies)
                if (persistent && persistent->movie)
                    persistent->movie->SetEnabled(true);
        }
        // A finished entry whose nesting is above 0 is kept and looked at again on the next frame.
        if (attached && attached->nesting > 0)
        {
            ++it;
            continue;
        }
        // Erased before it is freed, so the list does not hold a dangling pointer at any moment.
        it = oneShotMovies.erase(it);
        FreeAttached(attached);
    }
    EngineRef engine;
    if (IsVisible(true) && !sounds.empty())
    {
        bool running = false;
        // One sound at a time: while a shot timer still runs, no new sound is chosen.
        for (const TSoundDesc& sound : sounds)
            running = running || sound.shotTimer > 0.0f;
        if (!running)
        {
            auto pick = [&]() -> bool {
                // Picks at random among the sounds not yet started in this round. Of three sounds
                // with the middle one played, fresh holds 0 and 2, and a draw of 1 starts sound 2.
                std::vector<size_t> fresh;
                for (size_t i = 0; i < sounds.size(); ++i)
                    if (!sounds[i].started)
                        fresh.push_back(i);
                if (fresh.empty())
                    return false;
                const int n = static_cast<int>(fresh.size());
                int chosen = engine ? engine->Random_NextInt(0, n - 1) : 0;
                // Keeps the index inside the list whatever the engine returns; without an engine
                // the first unplayed sound is taken.
                chosen = std::clamp(chosen, 0, n - 1);
                sounds[fresh[static_cast<size_t>(chosen)]].Start();
                return true;
            };
            if (!pick())
            {
                // Each sound has had its turn, so a new round begins, and it may start with the
                // one that played last.
                for (TSoundDesc& sound : sounds)
                    sound.started = false;
                pick();
            }
        }
    }
    // Runs for hidden controls as well, so their shot timers are still served.
    for (TSoundDesc& sound : sounds)
        sound.Update(dt);
    if (CInterface* child = GetChildInterface())
    {
        child->offset += pos;
        child->UpdateInput(dt);
        child->offset -= pos;
    }
    // Done late, on the first UpdateInput and after that of the child screen, so the parameters
    // must be in place by then.
    if (!initialised)
    {
        Init();
        initialised = true;
    }
    if (engine && visible && engine->Input_WasKeyReleased(VK_LBUTTON))
    {
        const std::string wrong = GetParam("bbt_wrong_text");
        if (!wrong.empty() && IsMouseOver(false))
            GuiGameLink().ShowHintText(wrong);
    }
    if (guiAnim != -1)
        g_AnimationManager.Update(guiAnim, dt);
    // Moves toward 255 while the control is idle and toward 0 otherwise; Render uses it as the
    // alpha of the gui animation.
    MoveValueTowardWithStep(highlightAlpha, IsIdle() ? 255.0f : 0.0f, 1000.0f, TimerZeroStep());
    // Last, so that a size or track changed above reaches the frame's region in the same call.
    CAnimObject::UpdateInput(dt);
}

void CBaseGui::Render()
{
    // Disabling removes only the attached movies; the sprite, the child screen and the gui
    // animation are still drawn. Layer 1 lies under the sprite, and layer 0 at the end covers
    // everything.
    if (enabled)
    {
        DrawMovies(movies, pos, scale, 1);
        DrawMovies(oneShotMovies, pos, scale, 1);
    }
    CAnimObject::Render();
    if (intersectMovie && name != "mouse_wolf" && IsMouseOverRect())
        CLayeredMovie::Render(intersectMovie, &pos, nullptr);
    if (CInterface* child = GetChildInterface())
        child->RenderAt(pos);
    if (guiAnim != -1)
    {
        const int a = static_cast<int>(highlightAlpha);
        if (a > 0)
            g_AnimationManager.Render(guiAnim, pos.x + guiAnimOffset.x, pos.y + guiAnimOffset.y, 0.0f, nullptr, &a);
    }
    if (enabled)
    {
        DrawMovies(movies, pos, scale, 0);
        DrawMovies(oneShotMovies, pos, scale, 0);
    }
}

bool CBaseGui::IsMouseOver(bool flag)
{
    // The rectangle goes first because it needs no pixel lookup and settles most hits.
    if (IsMouseOverRect())
        return true;
    const engVector mouse = GetDesignMousePos();
    auto pixelTest = [&](CBaseGui* control) {
        CSprite* sprite = nullptr;
        if (TAnimTrack* track = control->GetCurrentTrack())
            sprite = track->maskSprite;
        if (!sprite)
            sprite = control->GetCurrentSprite();
        return IsSpritePixelOpaqueFromAnchor(sprite, engVector(mouse.x - control->pos.x, mouse.y - control->pos.y), flag);
    };
    if (pixelTest(this))
        return true;
    // Direct children only, and only visible ones: a grandchild under the mouse does not count
    // unless its parent is hit.
    if (CInterface* child = GetChildInterface())
        for (CBaseGui* control : child->controls)
            if (control && control->visible && (control->IsMouseOverRect() || pixelTest(control)))
                return true;
    return false;
}

void CBaseGui::StartSlide(bool show, bool instantly)
{
    slideState = show ? 1 : 2;
    if (!instantly)
        return;
    engVector target = homePos;
    if (show)
        target += engVector(deltaSecond.x, deltaSecond.y);
    // The factor is meant to cover the whole distance in one step. No arrival event is sent on
    // this path, unlike in Update.
    if (!MovePointToward(pos, target, 100000.0f, TimerZeroStep()))
        slideState = 0;
}

bool CBaseGui::IsAtShownPosition() const
{
    const engVector shown(homePos.x + deltaSecond.x, homePos.y + deltaSecond.y);
    const float dx = pos.x - shown.x;
    const float dy = pos.y - shown.y;
    // Compared with a tolerance, since float steps may stop a hair away from the exact place.
    return std::sqrt(dx * dx + dy * dy) <= 0.001f;
}

void CBaseGui::MoveToShownPosition()
{
    // Only the position changes: a slide under way keeps its state, and no event is sent.
    pos = engVector(homePos.x + deltaSecond.x, homePos.y + deltaSecond.y);
}

void CBaseGui::StartFade(bool fadeIn, bool keepAlpha)
{
    fadeState = fadeIn ? 1 : 2;
    // A fade out needs no preparation, as it starts from the present alpha and Update hides the
    // control at the end.
    if (!fadeIn)
        return;
    SetVisible(true);
    if (!keepAlpha)
    {
        SetAlpha(0);
        // Update moves this value and not alpha, so leaving it would start the fade in from the
        // old brightness.
        visibleAlpha = 0.0f;
    }
}

void CBaseGui::ApplyRenderClip()
{
    const bool noPos = renderClipPos.x == kNoClip && renderClipPos.y == kNoClip;
    const bool noSize = renderClipSize.x == kNoClip && renderClipSize.y == kNoClip;
    if (noPos || noSize || !GuiGameLink().HasCurrentProfile())
        return;
    EngineRef engine;
    if (!engine)
        return;
    const float W = static_cast<float>(engine->System_GetNumber(17));
    const float H = static_cast<float>(engine->System_GetNumber(18));
    const float dw = g_GameParams.DesignWidth;
    const float dh = g_GameParams.DesignHeight;
    // Both are divisors below.
    if (dw <= 0.0f || dh <= 0.0f)
        return;
    float sx;
    float sy;
    float ox;
    float oy;
    if (W < H)
    {
        // The width decides the scale and the picture is centred vertically: 600 x 1000 with a
        // design of 1200 x 800 gives a scale of 0.5 and an oy of (1000 - 400) / 2 = 300.
        sx = sy = W / dw;
        ox = 0.0f;
        oy = (H - dh * sx) / 2.0f;
    }
    else
    {
        // The height decides: 1920 x 1080 with a design of 1024 x 768 gives sy 1.40625, a fitted
        // width of 1440 and side bars of 240. In wide screen mode fitted is the full 1920, so sx
        // becomes 1.875 and ox 0.
        sy = H / dh;
        const float fitted = GuiGameLink().IsWideScreen() ? W : dw * sy;
        if (W >= fitted)
        {
            sx = fitted / dw;
            ox = (W - fitted) / 2.0f;
        }
        else
        {
            // The scaled design is wider than the screen, so x is squeezed to fit while y keeps
            // its scale; ox comes out as 0 but for rounding.
            sx = W / dw;
            ox = (W - dw * sx) / 2.0f;
        }
        oy = 1.0f;
    }
    // Converted and added with saturation, because an extreme clip value would overflow an int.
    const int x = SaturatingAdd(SaturateCast<int>(renderClipPos.x * sx), SaturateCast<int>(ox));
    const int y = SaturatingAdd(SaturateCast<int>(renderClipPos.y * sy), SaturateCast<int>(oy));
    engine->Gfx_SetClipRect(x, y, SaturateCast<int>(renderClipSize.x * sx), SaturateCast<int>(renderClipSize.y * sy));
}

void CBaseGui::ResetRenderClip()
{
    EngineRef engine;
    if (engine)
        engine->Gfx_SetClipRect(0, 0, engine->System_GetNumber(17), engine->System_GetNumber(18));
}

// ---- messages --------------------------------------------------------------------------

int CBaseGui::HandleMessage(const Msg* message)
{
    // Returns 1 for a message that was carried out and 0 for one that was not. Cases that break go
    // on to RecordControlState; text and movies return directly and so are not recorded.
    if (!message)
        return 0;
    const int code = message->code;
    switch (code)
    {
    case GBM_VISIBLE:
    case GBM_HIDE:
        SetVisible(code == GBM_VISIBLE);
        break;
    case GBM_ENABLE:
    case GBM_DISABLE:
        SetEnabled(code == GBM_ENABLE);
        break;
    case GBM_SETSKIN:
        if (message->int1 < 0 || message->int1 >= GetSkinCount())
            return 0;
        SetSkin(message->int1, false);
        break;
    case GBM_SETNEXTSKIN:
    {
        // Goes round: with three skins, 0, 1, 2 and then 0 again.
        const int next = currentSkin + 1 < GetSkinCount() ? currentSkin + 1 : 0;
        SetSkin(next, false);
        break;
    }
    case GBM_SETTEXT:
        SetText(g_LocalizationTable.GetText(message->str1.c_str()));
        return 1;
    case GBM_PLAYMOVIE:
    {
        if (message->str1.empty())
            return 0;
        auto* attached = new TAttachedMovie(message->str1);
        attached->offsetX = message->float1;
        attached->offsetY = message->float2;
        attached->layer = message->int1 == 1 ? 1 : 0;
        // A step of zero time before the movie is listed, and so before its first draw.
        attached->Update(0.0f);
        oneShotMovies.push_back(attached);
        if (message->str2 == "hide_all" && attached->movie)
        {
            for (TAttachedMovie* persistent : movies)
                if (persistent && persistent->movie)
                    persistent->movie->SetEnabled(false);
            // A second "hide_all" movie takes this place, so the persistent movies return when the
            // later one ends.
            hidingMovie = attached->movie;
        }
        return 1;
    }
    case GBM_PLAY_PARTICLE_MANUAL:
    case GBM_STOP_PARTICLE_MANUAL:
    {
        if (message->str1.empty())
            return 0;
        const bool start = code == GBM_PLAY_PARTICLE_MANUAL;
        TMagicParticleDescStruct* entry = nullptr;
        // Several entries may share a name. A start takes the first idle one and a stop the first
        // running one not yet asked to stop, so two starts can run two emitters.
        for (TMagicParticleDescStruct& item : particlesManual)
            if (item.name == message->str1 && (start ? item.emitter == -1 : (item.emitter != -1 && !item.updateFlag)))
            {
                entry = &item;
                break;
            }
        // Returns without recording, so the saved list does not gain a start that did not happen.
        if (!entry)
            return 0;
        if (start)
        {
            entry->emitter = g_ParticleManager.CreateEmitter(entry->name.c_str());
            g_ParticleManager.StartEmitter(entry->emitter);
            g_ParticleManager.SetLoopMode(entry->emitter, entry->loop);
        }
        else
        {
            // Interrupted, not cut off: its live particles finish while it is still updated.
            g_ParticleManager.StopEmitter(entry->emitter, false);
            entry->updateFlag = true;
        }
        break;
    }
    default:
        return 0;
    }
    // After the change, because the record reads the resulting skin from the control.
    RecordControlState(code, message);
    return 1;
}

void CBaseGui::RecordControlState(int code, const Msg* message)
{
    const std::vector<std::string>& saved = g_GameParams.save_gui_objects;
    // Only controls listed by name are saved; for the others the message has its effect and leaves
    // no trace.
    if (std::find(saved.begin(), saved.end(), name) == saved.end())
        return;
    CPropertyGuiControl* record = GuiGameLink().GuiControlRecord(name);
    if (!record)
        return;
    const std::string manualPrefix = "particle_instance_manual:";
    switch (code)
    {
    case GBM_VISIBLE:
        record->visible = true;
        break;
    case GBM_HIDE:
        record->visible = false;
        break;
    case GBM_ENABLE:
        record->enable = true;
        break;
    case GBM_DISABLE:
        record->enable = false;
        break;
    case GBM_SETSKIN:
    case GBM_SETNEXTSKIN:
        // The skin in use and not the message's number, since "next skin" carries none.
        record->skin = currentSkin;
        break;
    case GBM_PLAY_PARTICLE_MANUAL:
        // One entry for each start, duplicates included. A stop erases only the first match, so
        // two starts and one stop leave one entry.
        record->texts.push_back(manualPrefix + (message ? message->str1 : std::string()));
        break;
    case GBM_STOP_PARTICLE_MANUAL:
    {
        const std::string entry = manualPrefix + (message ? message->str1 : std::string());
        auto it = std::find(record->texts.begin(), record->texts.end(), entry);
        if (it != record->texts.end())
            record->texts.erase(it);
        break;
    }
    default:
        break;
    }
}

bool CBaseGui::IsFocused() const
{
    return GetFocusedControl() == this;
}

void SetFocusedControl(CBaseGui* control)
{
    // Focus is kept in the global manager even for controls that have a manager of their own, so
    // one control at most has it.
    g_GuiManager.SetFocusedControl(control);
}

void ClearFocusedControl()
{
    g_GuiManager.SetFocusedControl(nullptr);
}

CBaseGui* GetFocusedControl()
{
    return g_GuiManager.focusedControl;
}

bool ParseBool(const char* value)
{
    if (!value || !*value)
        return false;
    const std::string t = value;
    // Whatever is not one of these four spellings is true, "no" and "00" included; null and empty
    // text are false.
    return !(t == "false" || t == "False" || t == "FALSE" || t == "0");
}

uint32_t ParseAlignFlags(const std::string& value)
{
    auto has = [&](const char* word) { return value.find(word) != std::string::npos; };
    // Starts from left and top, so a missing word resets its axis, where the member function of
    // the same name would keep the old value.
    uint32_t h = TS_ALIGNLEFT;
    uint32_t v = TS_ALIGNTOP;
    if (has("TS_ALIGNHCENTER"))
        h = TS_ALIGNHCENTER;
    if (has("TS_ALIGNRIGHT"))
        h = TS_ALIGNRIGHT;
    if (has("TS_ALIGNVCENTER"))
        v = TS_ALIGNVCENTER;
    if (has("TS_ALIGNBOTTOM"))
        v = TS_ALIGNBOTTOM;
    return h | v;
}

void ShowControl(CBaseGui* control, bool shown)
{
    // Null is accepted, so the result of a failed lookup can be passed directly.
    if (!control)
        return;
    control->SetVisible(shown);
    control->SetEnabled(shown);
}

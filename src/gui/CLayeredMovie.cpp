// Building, restarting, drawing, stopping and releasing a movie's layers, and the text
// boxes and the click button the build makes. The per-frame update is in
// CLayeredMovie_Update.cpp, dialog steps and answers in CLayeredMovie_Dialog.cpp.
#include "gui/CLayeredMovie.h"

#include "data/CParams.h"
#include "data/TArdwynMovie.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/engDrawHelpers.h"
#include "gui/CButton.h"
#include "gui/CRichText.h"
#include "gui/CTextBox.h"
#include "gui/IGuiGameLink.h"
#include "gui/IMovieGameLink.h"
#include "gui/TMovieLayer.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "platform/PathResolver.h"
#include "shell/CEventDispatcher.h"
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "engine/engParse.h"
#include "data/ObjectEventKinds.h"
#include "shell/GameEvents.h"
#include "gui/GuiIds.h"

#include <filesystem>
#include <system_error>

// Builds a movie's live layers from its description and takes them through restart, drawing,
// stopping and release. LoadLayers frees and rebuilds the layers when asked to, and on both paths
// ends in RestartLayers. Emitters are created at the first draw that needs them, frame animations
// there or earlier in PrepareMedia; an id of -1 marks one that does not exist yet. Something
// missing does not abort a build but raises m_broken. TopMovie is shared by all movies and decides
// in Render which of them may draw.
CLayeredMovie* TopMovie = nullptr;
bool HideCloseButtonFlag = false;

namespace
{
// Stands for "no coordinate given". RenderLayers tests x and y separately, so one coordinate that
// differs from it is enough to make the pair count as a hot spot.
constexpr float kNoHotSpot = 9999.0f;

// A sprite over the whole texture (the device surface size), or null without a texture.
std::unique_ptr<CSprite> WholeTextureSprite(Engine* engine, TEngineTexture* texture)
{
    // A null engine and a null texture give the same null result, which BuildLayer reports through
    // MarkBroken.
    if (!engine || !texture)
        return nullptr;
    const float w = static_cast<float>(engine->Texture_Width(&texture, false));
    const float h = static_cast<float>(engine->Texture_Height(&texture, false));
    return std::make_unique<CSprite>(texture, 0.0f, 0.0f, w, h);
}

bool FileExists(const std::string& dataPath)
{
    // The overload with an error code does not throw for a missing or unreadable path; it answers
    // false, as it does for a directory.
    std::error_code error;
    return std::filesystem::is_regular_file(ResolvePath(dataPath), error);
}
} // namespace

// Takes an engine reference that the destructor drops again; the description is only pointed at
// and has to outlive the movie.
CLayeredMovie::CLayeredMovie(const std::string& name, const TArdwynMovie* description)
    : m_name(name), m_description(description), m_engine(AcquireEngine(ENGINE_VERSION))
{
}

CLayeredMovie::~CLayeredMovie()
{
    // With the layers released first, the StopLayerSounds call inside Stop walks an empty list.
    // Stop still sends the end events for a started movie that has not sent them yet.
    ReleaseLayers();
    Stop();
    // ReleaseLayers removes the listener only when there was a click button, so it is done here
    // for every movie; the dispatcher holds a raw pointer to this object.
    g_EventDispatcher.RemoveListener(this);
    if (TopMovie == this)
        TopMovie = nullptr;
    // Dropped last, because each layer keeps a copy of this pointer.
    if (m_engine)
        m_engine->System_DropReference();
}

void CLayeredMovie::MarkBroken(const char* what, const std::string& name)
{
    if (m_engine)
        m_engine->System_WriteLog("[movie] %s: missing %s \"%s\"; the movie ends at once", m_name.c_str(), what,
                                  name.c_str());
    // The build goes on after this, so one pass logs each missing item. Only a rebuild in
    // LoadLayers clears the flag here; a plain restart keeps it.
    m_broken = true;
}

void CLayeredMovie::LoadLayers(CLayeredMovie* movie, bool rebuild)
{
    if (!movie || !movie->m_description)
        return;
    // Playing state common to restart and rebuild. m_stopped is not among it, so these lines do
    // not by themselves let Stop send its end events a second time.
    movie->m_alpha = 255.0f;
    movie->m_finished = false;
    movie->m_started = false;
    movie->m_pendingClicks = 0;
    if (rebuild)
    {
        // What the old layers hold (textures, emitters, instances, controls) goes first.
        movie->ReleaseLayers();
        // Has to be cleared before the loop below, since BuildLayer and CreateClickButton raise it
        // again for whatever they miss.
        movie->m_broken = false;
        const TArdwynMovie& desc = *movie->m_description;
        movie->m_lifeTime = desc.life_time;
        movie->m_fastStop = desc.fast_stop;
        movie->m_hideCloseButton = desc.hide_button_close;
        movie->m_blockScene = desc.block_scene;
        bool waitsForClicks = false;
        movie->m_layers.reserve(desc.Layers.size());
        for (const TLayerMovie& described : desc.Layers)
        {
            movie->BuildLayer(described);
            waitsForClicks = waitsForClicks || described.click_to_continue;
        }
        // A description without layers has nothing to show, so it is treated like a missing
        // resource.
        if (desc.Layers.empty())
            movie->MarkBroken("layers", "Layer");
        // One button serves the whole movie, however many layers wait for a click. It needs both
        // such a layer and button options in the description.
        if (waitsForClicks && !movie->m_clickButton && !desc.btn_click_to_continue.empty())
            movie->CreateClickButton();
    }
    // Freshly built layers pass through here too, so a first play and a replay begin from the same
    // state.
    movie->RestartLayers();
}

void CLayeredMovie::BuildLayer(const TLayerMovie& d)
{
    // Layers live on the heap, so raw pointers such as m_currentStep stay valid when the vector of
    // owners grows or moves.
    auto layer = std::make_unique<TMovieLayer>();
    TMovieLayer& L = *layer;
    L.engine = m_engine;
    // Points into the Layers list of the description, so that list must not be resized or freed
    // while the layers exist.
    L.description = &d;
    // The initial value is kept beside the live one, which may move during play, so that a restart
    // has something to go back to.
    L.initialPosition = L.position = d.create_position;
    L.particle = d.particle;
    L.initialFxPosition = L.fxPosition = d.create_fx_position;
    L.animation = d.animation;
    L.initialAnimPosition = L.animPosition = d.create_anim_position;
    L.enableTime = d.enable_time;
    L.lifeTime = d.life_time;
    L.hotSpot = d.hot_spot;
    L.hotSpotPosition = d.hot_spot_position;
    L.videoFile = d.movie_avi;
    L.maxAlpha = d.max_alpha;
    L.fadeInSpeed = d.alpha_enable_coeff;
    L.fadeOutSpeed = d.alpha_disable_coeff;
    L.loop = d.loop;
    L.animLoop = d.anim_loop;
    L.sound = d.sound;
    L.parent = d.parent;
    L.child = d.child;
    L.childSecond = d.child_second;
    L.clickToContinue = d.click_to_continue;

    L.dialog.Build(this, d.dialog);

    // An empty name means the layer has no mask and is no error. A name that cannot be opened, or
    // a missing engine, marks the movie broken, but the layer is still added.
    if (!d.movie_sprite_mask.empty())
    {
        TEngineTexture* mask = m_engine ? m_engine->Texture_Open(d.movie_sprite_mask.c_str(), 0, false) : nullptr;
        L.maskSprite = WholeTextureSprite(m_engine, mask);
        if (!L.maskSprite)
            MarkBroken("mask picture", d.movie_sprite_mask);
    }
    if (!d.resource.empty())
    {
        TEngineTexture* picture = m_engine ? m_engine->Texture_Open(d.resource.c_str(), 0, false) : nullptr;
        L.sprite = WholeTextureSprite(m_engine, picture);
        if (!L.sprite)
            MarkBroken("picture", d.resource);
    }
    // Emitter and animation are only looked up here and created later, so a wrong name shows up at
    // build time and not in the middle of play.
    if (!d.particle.empty() && !g_ParticleManager.IsKindAvailable(d.particle.c_str()))
        MarkBroken("particle kind", d.particle);
    if (!d.animation.empty() && !g_AnimationManager.FindDeclaration(d.animation))
        MarkBroken("animation", d.animation);
    // Checks only that the file is there; PrepareMedia opens it.
    if (!d.movie_avi.empty() && !FileExists(d.movie_avi))
        MarkBroken("clip", d.movie_avi);

    L.behaviours.reserve(d.affine_behavior.size());
    for (const TAffineBehavior& action : d.affine_behavior)
        L.behaviours.push_back(TMovieBehavior::Build(action, d));

    if (!d.resource_text.empty() && !L.textBox)
        CreateTextBox(L, d);
    L.textFromLastAnswer = d.resource_text_from_last_answer;
    L.globalSound = d.global_sound;
    m_layers.push_back(std::move(layer));
}

void CLayeredMovie::RestartLayers()
{
    // A pointer left from the previous run would make AdvanceToNextStep take that step for one
    // already ending and ignore the click.
    m_currentStep = nullptr;
    for (auto& layer : m_layers)
    {
        TMovieLayer& L = *layer;
        L.waitClock = 0.0f;
        // With "on" false the layer is skipped by RenderLayers, and its alpha of 0 means that it
        // starts out invisible.
        L.off = false;
        L.on = false;
        L.lifeClock = 0.0f;
        L.soundStarted = false;
        L.alpha = 0.0f;
        L.ResetPositions();
        L.rotation = 0.0f;
        L.scale = 1.0f;
        // The animation instance is kept and rewound, unlike the emitter below, which is
        // destroyed.
        if (L.animationId != -1)
            g_AnimationManager.Restart(L.animationId);
        // The clock belongs to the movie and not to the layer; setting it once per layer gives the
        // same result as setting it once.
        m_clock = 0.0f;
        L.video.Rewind();
        for (TMovieBehavior& step : L.behaviours)
            step.Reset();
        // Must come before the assignment below: the sound record holds the channel it plays on,
        // and overwriting it first would lose the channel and leave the sound running.
        L.sound.StopLoop(0);
        L.sound.StopShot(0);
        if (L.description)
            L.sound = L.description->sound;
        if (L.emitter != -1)
        {
            // RenderLayers creates a fresh emitter once the id is -1 again, so the effect begins
            // anew when the layer next shows.
            g_ParticleManager.StopEmitter(L.emitter, false);
            g_ParticleManager.DestroyEmitter(&L.emitter);
        }
    }
}

bool CLayeredMovie::SetDeclaration(const TArdwynMovie* description)
{
    if (!description)
        return false;
    m_description = description;
    LoadLayers(this, true);
    return true;
}

void CLayeredMovie::CreateAnimation(TMovieLayer& L)
{
    // Callers check for an id of -1 first; calling this with a live instance would overwrite its
    // id and lose track of it.
    L.animationId = g_AnimationManager.Create(L.animation.c_str());
    g_AnimationManager.Play(L.animationId, true, false, false);
    g_AnimationManager.SetLooping(L.animationId, L.animLoop);
}

void CLayeredMovie::PrepareMedia()
{
    for (auto& layer : m_layers)
    {
        TMovieLayer& L = *layer;
        // Repeated calls do not create a second animation, while a video that is not playing is
        // opened on each call.
        if (!L.animation.empty() && L.animationId == -1)
            CreateAnimation(L);
        if (!L.video.IsPlaying() && !L.videoFile.empty())
            L.video.Open(L.videoFile);
    }
}

void CLayeredMovie::Render(CLayeredMovie* movie, const engVector* pos, const float* scale)
{
    if (!movie)
        return;
    // The first answer movie is drawn instead of this one, before this movie's own finished and
    // enabled flags are looked at. The call recurses, so an answer movie with its own answer movie
    // shows the innermost.
    if (!movie->m_subMovies.empty())
    {
        Render(movie->m_subMovies.front(), pos, scale);
        return;
    }
    if (movie->m_finished || !movie->m_enabled)
        return;
    IMovieGameLink& link = MovieGameLink();
    // While leaving with a save, the top movie and cut scenes are hidden and other movies still
    // draw, even with TopMovie set. Otherwise a set TopMovie is the only one to draw.
    if (link.IsLeavingWithSave())
    {
        if (TopMovie == movie || (movie->m_description && movie->m_description->cut_scene))
            return;
    }
    else if (TopMovie && TopMovie != movie)
        return;
    // The zoom is touched only for the top movie, and the result tells whether it has to be put
    // back after drawing.
    const bool zoomAside = TopMovie == movie && link.SetSceneZoomAside();
    movie->RenderLayers(pos, scale);
    if (zoomAside)
        link.RestoreSceneZoom();
}

void CLayeredMovie::RenderLayers(const engVector* pos, const float* scaleArg)
{
    for (auto& layer : m_layers)
    {
        TMovieLayer& L = *layer;
        // A layer that has been switched off is still drawn until its fade reaches zero.
        if (!L.on || (L.off && L.alpha == 0.0f))
            continue;
        engVector at = L.position;
        engVector fxAt = L.fxPosition;
        engVector animAt = L.animPosition;
        // The draw offset counts only together with a given position; with null the layers stay at
        // their own coordinates.
        if (pos)
        {
            at += *pos + m_drawOffset;
            fxAt += *pos + m_drawOffset;
            animAt += *pos + m_drawOffset;
        }
        if (L.sprite)
        {
            // Centres the anchor, for a 200 by 100 region at (100, 50). An explicit hot spot
            // position is applied afterwards and so wins over the centre.
            if (L.hotSpot)
                L.sprite->SetAnchor(L.sprite->GetRegionWidth() * 0.5f, L.sprite->GetRegionHeight() * 0.5f);
            if (L.hotSpotPosition.x != kNoHotSpot || L.hotSpotPosition.y != kNoHotSpot)
                L.sprite->SetAnchor(L.hotSpotPosition.x, L.hotSpotPosition.y);
        }
        if (!L.particle.empty() && L.emitter == -1)
        {
            L.emitter = g_ParticleManager.CreateEmitter(L.particle.c_str());
            g_ParticleManager.StartEmitter(L.emitter);
            // A starting place only: the end of this loop pass moves the emitter to its offset and
            // scaled position before it is drawn.
            g_ParticleManager.SetEmitterPosition(L.emitter, L.fxPosition, true);
        }
        if (!L.animation.empty() && L.animationId == -1)
        {
            CreateAnimation(L);
            // An instance created during drawing gets one timer step before its first picture.
            g_AnimationManager.Update(L.animationId, m_engine ? m_engine->Timer_GetStep(0) : 0.0f);
        }
        // The lowest of movie alpha, layer alpha and the owner's cap wins; they are not
        // multiplied. With 255, 180.6 and a cap of 128 the result is 128, and the tint becomes
        // 0x80FFFFFF.
        float a = std::min(m_alpha, L.alpha);
        a = std::min(a, static_cast<float>(m_alphaCap));
        const int alpha = static_cast<int>(a);
        const uint32_t color = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
        const float s = (scaleArg ? *scaleArg : 1.0f) * L.scale;

        if (L.sprite)
            DrawSpriteTinted(L.sprite.get(), at.x, at.y, L.rotation, s, s, color);
        // Animation and emitter positions are multiplied by the scale, sprite, video and text
        // positions are not. At scale 0.5 a position of (100, 40) puts the animation at (50, 20)
        // and the sprite at (100, 40).
        if (L.animationId != -1)
            g_AnimationManager.Render(L.animationId, animAt.x * s, animAt.y * s, L.rotation, &s, &alpha);
        L.video.SetPosition(animAt.x, animAt.y);
        L.video.SetScale(s);
        L.video.Render(alpha);
        if (L.textBox)
        {
            L.textBox->MoveTo(at.x + L.textOffset.x, at.y + L.textOffset.y);
            L.textBox->SetAlpha(alpha);
            L.textBox->Render();
        }
        L.dialog.Render();
        if (L.emitter != -1)
        {
            g_ParticleManager.SetEmitterPosition(L.emitter, fxAt * s, true);
            g_ParticleManager.SetScale(L.emitter, s);
            g_ParticleManager.RenderEmitter(L.emitter, &alpha, false);
        }
    }
    // Drawn after all the layers, so it lies on top, and only while a layer waits for a click.
    if (m_clickButton && m_pendingClicks != 0)
        m_clickButton->Render();
}

void CLayeredMovie::ReleaseLayerSound(TMovieLayer& L, int shotMode)
{
    L.sound.StopLoop(0);
    L.sound.StopShot(shotMode);
}

void CLayeredMovie::StopLayerSounds()
{
    for (auto& layer : m_layers)
    {
        TMovieLayer& L = *layer;
        // Mode 0 is kept for voice sounds without catch_sound; everything else stops with mode 1,
        // the fading one.
        const bool fade = L.sound.catch_sound || g_SoundManager.GetSoundCategory(L.sound.name) != SOUND_CATEGORY_VOICE;
        const int mode = fade ? 1 : 0;
        L.sound.StopLoop(mode);
        L.sound.StopShot(mode);
        // The global sound is cut only if the movie ends early. At clock 4 of a life time of 10 it
        // stops; at 10 or later it plays on after the movie.
        if (m_clock < m_lifeTime && L.globalSoundChannel != 0)
        {
            g_SoundManager.Stop(static_cast<uint32_t>(L.globalSoundChannel));
            L.globalSoundChannel = 0;
        }
    }
}

void CLayeredMovie::Stop()
{
    // From here to the started test everything also runs for a movie that never started, so
    // calling Stop at any time or twice is allowed.
    HideCloseButtonFlag = false;
    m_hideCloseButton = false;
    if (m_playGuiHidden)
    {
        MovieGameLink().SetPlayGuiHidden(false);
        m_playGuiHidden = false;
    }
    if (TopMovie == this)
        TopMovie = nullptr;
    StopLayerSounds();
    if (m_started)
    {
        // Separate from m_started: after MarkStopped the events are left out, but the music and
        // surround volumes below are still given back.
        if (!m_stopped)
        {
            m_stopped = true;
            MovieGameLink().SendObjectEvent(OBJECT_EVENT_END_MOVIE, m_name);
            // The name has to be pushed before Send, which delivers it as the event's argument.
            g_EventDispatcher.PushArgument(m_name);
            g_EventDispatcher.Send(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STOPPED, EVENT_ANY_SOURCE);
        }
        const TArdwynMovie* desc = m_description;
        // A cut scene always settles the music, with its closing track or a fade back. Other
        // movies do so only if m_savedMusicVolume is set; the pointer serves as a flag here and
        // its value is not read.
        if (desc && desc->cut_scene)
        {
            if (!desc->start_music_after_end.empty())
            {
                g_SoundManager.SetMusicDelay(0.0f);
                if (g_SoundManager.PlayMusic(desc->start_music_after_end, g_GameParams.pause_between_sound, false, true))
                    g_SoundManager.m_ReservedMusicChannel = g_SoundManager.GetMusicChannel();
            }
            else
            {
                g_SoundManager.SetMusicDelay(g_GameParams.pause_between_sound);
                g_SoundManager.SetMusicFade(1, nullptr);
            }
            g_SoundManager.SuspendPlaylist();
        }
        else if (m_savedMusicVolume)
            g_SoundManager.SetMusicFade(1, nullptr);
        if (m_savedSurroundVolume)
            g_SoundManager.SetEnvironmentFade(1, nullptr);
        m_started = false;
    }
    // Cleared even for a movie that was not started, so that no later Stop fades volumes back on
    // account of an old run.
    m_savedMusicVolume.reset();
    m_savedSurroundVolume.reset();
}

void CLayeredMovie::ReleaseLayers()
{
    for (auto& layer : m_layers)
        layer->Release();
    m_layers.clear();
    // Pointed into the list just cleared.
    m_currentStep = nullptr;
    if (m_clickButton)
    {
        // The subscription names the button's address as its source, so it has to go before the
        // button is destroyed.
        g_EventDispatcher.RemoveListener(this);
        m_clickButton.reset();
    }
}

void CLayeredMovie::PauseSounds()
{
    for (auto& layer : m_layers)
    {
        // Channel 0 means that no loop is playing. One-shot and global sounds are not paused here.
        const uint32_t channel = static_cast<uint32_t>(layer->sound.loopChannel);
        if (channel != 0 && g_SoundManager.IsChannelPlaying(channel))
            g_SoundManager.PauseChannel(channel);
    }
}

void CLayeredMovie::ResumeSounds()
{
    for (auto& layer : m_layers)
    {
        const uint32_t channel = static_cast<uint32_t>(layer->sound.loopChannel);
        if (channel != 0 && g_SoundManager.IsChannelPaused(channel))
            g_SoundManager.ResumeChannel(channel);
    }
}

bool CLayeredMovie::IsWaitingForClick() const
{
    return m_clickButton && m_pendingClicks != 0 && m_clickButton->GetState() != CButton::Normal;
}

void CLayeredMovie::CreateTextBox(TMovieLayer& L, const TLayerMovie& d)
{
    const TGameParams& gp = g_GameParams;
    // The value 4294967295 stands for "not set": the layer's own index comes first, then the
    // movie's. Left unset in both, it also fails the size test below, and entry stays null.
    const unsigned k = d.param_movie != 4294967295u ? d.param_movie
                       : m_description                ? m_description->param_movie
                                                      : 4294967295u;
    const CMovieParam* entry = k < gp.param_movie.size() ? &gp.param_movie[k] : nullptr;
    bool fontFound = FindFont(gp.ardwyn_movie_resource_text_font) != nullptr;
    if (!fontFound && entry)
        fontFound = FindFont(entry->font) != nullptr;

    // The rich text form is used only when the layer gives no text box options and neither the
    // game-wide font nor the entry's font is known.
    if (d.textbox.empty() && !fontFound)
    {
        CreateRichText(L, d);
        return;
    }
    auto box = std::make_unique<CTextBox>();
    if (!gp.ardwyn_movie_resource_text_font.empty())
        box->SetParam("font", gp.ardwyn_movie_resource_text_font.c_str());
    box->ParseStyleFlags("TS_ALIGNHCENTER | TS_ALIGNVCENTER | TS_MULTILINE");
    // Settings are laid over each other from general to specific: game parameters, then the entry,
    // then the layer's options. A later one wins, so the order of these blocks matters.
    const engVector size = gp.ardwyn_movie_resource_text_size;
    if (size.x != 0.0f && size.y != 0.0f)
    {
        box->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        box->hitWidth = box->width;
        box->hitHeight = box->height;
    }
    if (entry)
    {
        box->SetFont(entry->font);
        box->ParseStyleFlags(entry->align);
        // Zero keeps the width set before. The hit area is changed along with the visible size
        // throughout, so that the two stay equal.
        if (entry->width != 0)
            box->hitWidth = box->width = entry->width;
        if (entry->height != 0)
            box->hitHeight = box->height = entry->height;
        L.textOffset = entry->text_box_position_offset;
    }
    for (const CParams& option : d.textbox)
    {
        if (option.parameter == "width")
            box->hitWidth = box->width = engParseInt<int>(option.value.c_str());
        else if (option.parameter == "height")
            box->hitHeight = box->height = engParseInt<int>(option.value.c_str());
        else
            box->SetParam(option.parameter, option.value.c_str());
    }
    // Init follows all the parameters, and the text is set on the initialised box.
    box->Init();
    box->SetText(g_LocalizationTable.GetText(d.resource_text.c_str()));
    L.textBox = std::move(box);
}

void CLayeredMovie::CreateRichText(TMovieLayer& L, const TLayerMovie& d)
{
    const TGameParams& gp = g_GameParams;
    auto rich = std::make_unique<CRichText>();
    const auto setSize = [&rich](const engVector& size) {
        // A size with either side zero counts as not given and leaves the earlier one in place.
        if (size.x == 0.0f || size.y == 0.0f)
            return;
        rich->SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        rich->hitWidth = rich->width;
        rich->hitHeight = rich->height;
    };
    if (!gp.ardwyn_movie_resource_text_font.empty())
        rich->SetParam("font_name", gp.ardwyn_movie_resource_text_font.c_str());
    if (!gp.ardwyn_movie_resource_text_align.empty())
        rich->SetParam("align", gp.ardwyn_movie_resource_text_align.c_str());
    setSize(gp.ardwyn_movie_resource_text_size);
    if (!d.resource_text_font.empty())
        rich->SetParam("font_name", d.resource_text_font.c_str());
    if (!d.resource_text_align.empty())
        rich->SetParam("align", d.resource_text_align.c_str());
    setSize(d.resource_text_size);
    rich->Init();
    rich->SetText(g_LocalizationTable.GetText(d.resource_text.c_str()));
    // The lines can be counted only after the layout, and the offset below depends on that count.
    rich->LayoutLines();
    const size_t lines = rich->GetLines().size();
    const auto& offsets = gp.ardwyn_movie_resource_text_pos_offset;
    // The table is indexed by line count less one: three lines take offsets[2]. An empty text or
    // more lines than entries takes nothing from it.
    if (lines >= 1 && lines - 1 < offsets.size())
        rich->extraOffset = TFloatPair{offsets[lines - 1].x, offsets[lines - 1].y};
    // The layer's own offset replaces the one from the table, but only when both of its
    // coordinates are nonzero.
    if (d.resource_text_pos_offset.x != 0.0f && d.resource_text_pos_offset.y != 0.0f)
        rich->extraOffset = TFloatPair{d.resource_text_pos_offset.x, d.resource_text_pos_offset.y};
    L.textBox = std::move(rich);
}

void CLayeredMovie::CreateClickButton()
{
    auto button = std::make_unique<CButton>();
    button->hitShape = 0;
    std::vector<CSprite*> sprites;
    float x = 0.0f;
    float y = 0.0f;
    for (const CParams& option : m_description->btn_click_to_continue)
    {
        const std::string& p = option.parameter;
        if (p == "spt")
        {
            CSprite* sprite = g_MainResources ? g_MainResources->ObtainSprite(option.value.c_str()) : nullptr;
            if (!sprite)
                MarkBroken("sprite", option.value);
            // A missing sprite is stored as null too, so the first entry may be null; the code
            // below tests for that.
            sprites.push_back(sprite);
        }
        else if (p == "x")
            x = engParseFloat(option.value).value;
        else if (p == "y")
            y = engParseFloat(option.value).value;
        else if (p == "width")
            button->hitWidth = button->width = engParseInt<int>(option.value.c_str());
        else if (p == "height")
            button->hitHeight = button->height = engParseInt<int>(option.value.c_str());
        else
            button->SetParam(p, option.value.c_str());
    }
    button->MoveTo(x, y);
    button->Init();
    if (!sprites.empty())
    {
        if (CSprite* first = sprites.front())
        {
            // The first sprite's region replaces any width and height from the options, while the
            // place set by MoveTo is left alone.
            button->frameX = button->hitX = static_cast<int>(first->regionX);
            button->frameY = button->hitY = static_cast<int>(first->regionY);
            button->width = button->hitWidth = static_cast<int>(first->regionW);
            button->height = button->hitHeight = static_cast<int>(first->regionH);
        }
        for (CSprite* sprite : sprites)
            if (sprite)
                button->AddAnimation(TAnimFrame(*sprite), nullptr);
        button->SetAnimation(0);
        button->hitShape = 0;
        // Registered under the button's address, which stays the same when ownership moves to
        // m_clickButton below.
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button.get()), this,
                                    &CLayeredMovie::OnClickToContinue, true);
    }
    button->ApplyTextParams(m_description->btn_click_to_continue);
    m_clickButton = std::move(button);
}

#include "games/mini/sequence/CCasket.h"

#include "data/TCirclesDesc.h"
#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kCasketIdle = 1;
constexpr int kCasketPressed = 3;
constexpr int kCasketWrongLamp = 3;
constexpr int kCasketRightLamp = 4;
// Above any number of looks an element has.
constexpr float kCasketLargestState = 65536.0f;
} // namespace

CCasket::CCasket()
    : m_Hover(nullptr, [this](TSpriteStates& e, int state) { SetElementState(&e, static_cast<unsigned>(state)); })
{
}

CCasket::~CCasket()
{
    g_ParticleManager.DestroyEmitter(&m_RightEffect);
    g_ParticleManager.DestroyEmitter(&m_WrongEffect);
    SetHintButtonState(0);
    ReleaseMovie();
    StopChannel();
}

bool CCasket::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

void CCasket::ReleaseMovie()
{
    if (m_Movie)
        g_MovieManager.ReleaseMovie(m_Movie);
    m_Movie = nullptr;
}

void CCasket::StopChannel()
{
    if (m_Channel > 0)
        g_SoundManager.Stop(static_cast<uint32_t>(m_Channel));
    m_Channel = 0;
}

bool CCasket::LoadDescription(const char* path)
{
    m_Lamps.clear();
    m_Composition.clear();
    m_Pointer = m_PlayButton = m_MovieHolder = nullptr;
    m_Hover.Forget();
    ReleaseMovie();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == kLampMutex)
            m_Lamps.push_back(&e);
        if (e.id == kPointerId && !m_Pointer)
            m_Pointer = &e;
        if (e.id == kPlayButtonId && !m_PlayButton)
            m_PlayButton = &e;
        if (e.id == kMovieHolderId && !m_MovieHolder)
        {
            m_MovieHolder = &e;
            if (!e.neighbors.empty())
                m_Movie = g_MovieManager.CreateMovie(e.neighbors.c_str());
            m_MovieAt = e.position;
        }
    }
    if (m_RightEffect == -1 && !m_Words.steam_right_anim.empty())
        m_RightEffect = g_ParticleManager.CreateEmitter(m_Words.steam_right_anim.c_str());
    if (m_WrongEffect == -1 && !m_Words.steam_wrong_anim.empty())
        m_WrongEffect = g_ParticleManager.CreateEmitter(m_Words.steam_wrong_anim.c_str());
    m_ShownEffect = -1;
    m_Phase = kComposing;
    m_PlaybackIndex = m_RightCount = 0;
    m_LampsDirty = false;
    if (loaded)
        ReportLayout();
    return loaded;
}

void CCasket::ReportLayout()
{
    const int game = GetGameNumber();
    if (!m_Pointer)
        EngineLog("CCasket game_n=%d: the description has no pointer (id %d); the playback runs without it", game,
                  kPointerId);
    if (!m_PlayButton)
        EngineLog("CCasket game_n=%d: the description has no play button (id %d); the tune cannot be played", game,
                  kPlayButtonId);
    if (m_Lamps.empty())
        EngineLog("CCasket game_n=%d: the description has no lamp (mutex %d); the playback shows no steps", game,
                  kLampMutex);
    for (int id : {kPointerId, kPlayButtonId, kMovieHolderId})
        if (CountElementsWithId(*this, id) > 1)
            EngineLog("CCasket game_n=%d: id %d is given twice; the first one is used", game, id);
    const std::vector<int>& tune = Tune();
    for (size_t i = 0; i < tune.size(); ++i)
    {
        const bool found = std::any_of(Elements().begin(), Elements().end(), [&](const TSpriteStates& e) {
            return IsKey(e) && e.need_delta_first_angle == tune[i];
        });
        const bool repeated = std::find(tune.begin(), tune.begin() + static_cast<long>(i), tune[i]) != tune.begin() + static_cast<long>(i);
        if (!found || repeated)
            EngineLog("CCasket game_n=%d: note %d of the tune %s; the tune cannot be composed", game, tune[i],
                      found ? "comes twice (a composition holds each note once)" : "has no key");
    }
}

const std::vector<int>& CCasket::Tune() const
{
    static const std::vector<int> kNone;
    return m_PlayButton ? m_PlayButton->vector_int : kNone;
}

void CCasket::Reset()
{
    m_StepClock = m_Words.pause_time;
    m_PlaybackIndex = m_RightCount = 0;
    m_Composition.clear();
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kCasketIdle);
    if (m_Pointer)
        m_Pointer->position.x = m_Pointer->max_height;
    m_Phase = kComposing;
}

TSpriteStates* CCasket::LampOf(const TSpriteStates& key)
{
    for (TSpriteStates* lamp : m_Lamps)
        if (lamp->need_delta_first_angle == key.need_delta_first_angle)
            return lamp;
    return nullptr;
}

void CCasket::ComposeKey(TSpriteStates& key)
{
    PlayNamedSound(key.press_sound);
    if (m_LampsDirty)
    {
        for (TSpriteStates* lamp : m_Lamps)
            SetElementState(lamp, kCasketIdle);
        m_LampsDirty = false;
    }
    const auto same = std::find_if(m_Composition.begin(), m_Composition.end(), [&](const std::pair<TSpriteStates*, int>& entry) {
        return entry.first->need_delta_first_angle == key.need_delta_first_angle;
    });
    if (same != m_Composition.end())
    {
        for (auto it = same; it != m_Composition.end(); ++it)
            SetElementState(it->first, kCasketIdle);
        m_Composition.erase(same, m_Composition.end());
    }
    else
        m_Composition.emplace_back(&key, kFirstComposedState + static_cast<int>(m_Composition.size()));
    for (const auto& [element, state] : m_Composition)
        SetElementState(element, static_cast<unsigned>(state));
}

void CCasket::PlaybackStep()
{
    const std::vector<int>& tune = Tune();
    const int length = static_cast<int>(m_Composition.size());
    if (m_PlaybackIndex >= length)
    {
        m_PlaybackIndex = 0;
        if (m_Pointer)
            m_Pointer->position.x = m_Pointer->max_height;
        StopChannel();
        if (m_RightCount != length || length < static_cast<int>(tune.size()))
        {
            m_Phase = kComposing;
            SetElementState(m_PlayButton, kCasketIdle);
            if (m_Pointer)
                PlayNamedSound(m_Pointer->user_sound1);
        }
        else
            m_Phase = kDone;
        m_StepClock = 0.0f;
        m_RightCount = 0;
        m_LampsDirty = true;
        return;
    }
    TSpriteStates& key = *m_Composition[static_cast<size_t>(m_PlaybackIndex)].first;
    const bool withinTune = m_PlaybackIndex < static_cast<int>(tune.size());
    const bool right = withinTune && key.need_delta_first_angle == tune[static_cast<size_t>(m_PlaybackIndex)];
    int effect = m_WrongEffect;
    if (right)
    {
        ++m_RightCount;
        SetElementState(LampOf(key), kCasketRightLamp);
        SetElementState(m_Pointer, kCasketPressed);
        effect = m_RightEffect;
    }
    else
    {
        SetElementState(LampOf(key), kCasketWrongLamp);
        if (withinTune)
            m_RightCount = 0;
    }
    if (effect >= 0)
    {
        g_ParticleManager.StopEmitter(effect, true);
        g_ParticleManager.StartEmitter(effect);
        g_ParticleManager.SetEmitterPosition(effect, m_Puzzle.field_data.position + key.position, true);
    }
    m_ShownEffect = effect;
    if (m_Pointer)
    {
        m_Pointer->position.x = key.position.x;
        PlayNamedSound(m_Pointer->press_sound);
    }
    ++m_PlaybackIndex;
    m_StepClock = 0.0f;
}

int CCasket::Update(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    CFieldMiniGame::Update(dt);
    const bool click = m_Click.UpdateFromLeftButton();
    TSpriteStates* under = FindShownElementAt(*this, GetDesignMousePos());
    SetElementCursor(under);
    m_Hover.Update(under);

    switch (m_Phase)
    {
    case kComposing:
        if (under && click && IsKey(*under))
            ComposeKey(*under);
        else if (under && click && under == m_PlayButton)
        {
            SetElementState(m_PlayButton, kCasketPressed);
            if (m_Movie)
                CLayeredMovie::LoadLayers(m_Movie, false);
            m_StepClock = m_Words.pause_time;
            StopChannel();
            if (m_Pointer && !m_Pointer->user_sound2.empty())
                m_Channel = g_SoundManager.PlayWithVolume(m_Pointer->user_sound2, false,
                                                          CSoundManager::GetCategoryVolume(
                                                              g_SoundManager.GetSoundCategory(m_Pointer->user_sound2)),
                                                          true);
            m_Phase = kPlaying;
        }
        break;
    case kPlaying:
        if (m_Movie)
            CLayeredMovie::Update(m_Movie, dt);
        if (m_ShownEffect >= 0)
            g_ParticleManager.UpdateEmitter(dt, m_ShownEffect);
        SetElementState(m_Pointer, kCasketIdle);
        m_StepClock += dt;
        if (m_StepClock >= m_Words.pause_time)
            PlaybackStep();
        break;
    case kDone:
        m_Solved = true;
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CCasket::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const int cap = static_cast<int>(std::clamp(m_Alpha, 0.0f, 255.0f));
    for (TSpriteStates& e : Elements())
    {
        if (&e == m_Pointer && m_Phase == kPlaying && m_ShownEffect >= 0 && g_ParticleManager.IsEmitterActive(m_ShownEffect))
            g_ParticleManager.RenderEmitter(m_ShownEffect, &cap, false);
        DrawChosenLook(e, origin, m_Alpha);
        if (&e == m_MovieHolder && m_Movie && !m_Movie->IsFinished())
        {
            m_Movie->SetAlphaCap(cap);
            const engVector at = origin + m_MovieAt;
            CLayeredMovie::Render(m_Movie, &at, nullptr);
        }
    }
}

char* CCasket::Serialize()
{
    TCirclesDesc circles;
    for (const auto& [element, state] : m_Composition)
        circles.Circles1_pos.emplace_back(static_cast<float>(element->id), static_cast<float>(state));
    return SerializeCircles(circles);
}

bool CCasket::Deserialize(const char* text)
{
    TCirclesDesc circles;
    if (!DeserializeCircles(text, &circles))
        return false;
    for (const auto& entry : m_Composition)
        SetElementState(entry.first, kCasketIdle);
    m_Composition.clear();
    for (const engVector& saved : circles.Circles1_pos)
    {
        const bool state = std::isfinite(saved.y) && saved.y >= 0.0f && saved.y < kCasketLargestState;
        bool any = false;
        for (TSpriteStates& e : Elements())
        {
            if (!std::isfinite(saved.x) || static_cast<float>(e.id) != saved.x)
                continue;
            any = true;
            const bool noteTaken = std::any_of(m_Composition.begin(), m_Composition.end(), [&](const auto& entry) {
                return entry.first->need_delta_first_angle == e.need_delta_first_angle;
            });
            if (!IsKey(e) || !state || noteTaken)
            {
                EngineLog("CCasket game_n=%d: the saved entry (%g, %g) is %s; it is passed over", GetGameNumber(),
                          static_cast<double>(saved.x), static_cast<double>(saved.y),
                          !IsKey(e) ? "no key" : !state ? "no state" : "a note composed already");
                continue;
            }
            m_Composition.emplace_back(&e, static_cast<int>(saved.y));
            SetElementState(&e, static_cast<unsigned>(saved.y));
        }
        if (!any)
            EngineLog("CCasket game_n=%d: the saved key %g does not exist; it is passed over", GetGameNumber(),
                      static_cast<double>(saved.x));
    }
    return true;
}

std::string CCasket::ReportForTests(const std::string& question)
{
    if (question != "steps")
        return CTemplateMiniGame::ReportForTests(question);
    std::vector<long> composed;
    for (const auto& entry : m_Composition)
        composed.push_back(entry.first->need_delta_first_angle);
    std::string keys;
    for (const TSpriteStates& e : Elements()) {
        if (!IsKey(e))
            continue;
        if (!keys.empty())
            keys += '+';
        keys += std::to_string(e.id);
        keys += ':';
        keys += std::to_string(e.need_delta_first_angle);
    }
    return std::string("kind=casket ready=") + (IsStartDelayOver() ? "1" : "0") + " phase=" + std::to_string(m_Phase) +
           " tune=" + ReportJoin(Tune()) + " composed=" + ReportJoin(composed) +
           " keys=" + (keys.empty() ? std::string("-") : keys);
}

DEFINE_GAME_CREATOR(CCasket)

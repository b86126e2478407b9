#include "games/mini/layered/CCollectLayers7.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/mini/layered/LayeredGamesReport.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace
{
TLayeredPieces CCollectLayers7Pieces()
{
    TLayeredPieces pieces;
    pieces.name = "CCollectLayers7";
    pieces.layerMap = ELayerMap::None;
    pieces.movies = false;
    return pieces;
}

// Where the sprite's texture starts when the sprite is drawn at `place`: the mask test takes
// the textures' corners.
engVector TextureCorner(const CSprite* sprite, const engVector& place)
{
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    return engVector(place.x - ax - sprite->regionX, place.y - ay - sprite->regionY);
}

// A random number as the game draws its waits and picks (0 .. 32767).
int RandomNumber()
{
    EngineRef engine;
    return engine ? engine->Random_NextInt(0, 32767) : 0;
}
} // namespace

CCollectLayers7::CCollectLayers7() : CLayeredMiniGame(CCollectLayers7Pieces()) {}

bool CCollectLayers7::LoadDescription(const char* path)
{
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    m_Jumper = GetElementById(kJumperId);
    if (loaded && !m_Jumper)
        EngineLog("CCollectLayers7 game_n=%d: the description has no jumper (id %d); presses do nothing", GetGameNumber(),
                  kJumperId);
    Reset();
    return loaded;
}

void CCollectLayers7::Reset()
{
    for (auto& list : m_Sources)
        list.clear();
    m_Items.clear();
    std::fill(std::begin(m_SourceTimers), std::end(m_SourceTimers), 0.0f);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 100 || e.mutex == 200 || e.mutex == 300)
        {
            e.visible = false;
            m_Sources[e.mutex / 100 - 1].push_back(&e);
        }
        else if (e.mutex == kCounter)
        {
            if (!e.statesSprites.empty())
                SetElementState(&e, static_cast<unsigned>(e.statesSprites.size() - 1));
            e.position = e.startPosition;
        }
    }
    m_LoadTimeMs = MiniGameNowMs();
    m_Phase = kIdle;
}

TSpriteStates* CCollectLayers7::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && it->visible && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

void CCollectLayers7::SpawnFromSource(int source)
{
    if (source < 0 || source >= kSources)
        return;
    const std::vector<int>& ints = m_Words.ints;
    if (ints.size() == 6)
    {
        // Wide enough for any pair of ints the description gives.
        const int64_t low = ints[static_cast<size_t>(2 * source)];
        const int64_t span = ints[static_cast<size_t>(2 * source + 1)] - low;
        // An empty or reversed pair waits its shortest time.
        const int64_t extra = span > 0 ? RandomNumber() % span : 0;
        m_SourceTimers[source] = static_cast<float>(extra + low) / 1000.0f;
    }
    else
        m_SourceTimers[source] = static_cast<float>(RandomNumber() % 3 + 1);
    const std::vector<TSpriteStates*>& kinds = m_Sources[source];
    if (kinds.empty())
        return;
    TSpriteStates* kind = kinds[static_cast<size_t>(RandomNumber()) % kinds.size()];
    if (kind->statesSprites.empty())
        return;
    TItem item;
    item.kind = kind;
    item.frameTimer = kind->timer;
    item.frame = RandomNumber() % static_cast<int>(kind->statesSprites.size());
    item.position = kind->position;
    m_Items.push_back(item);
}

bool CCollectLayers7::AreAllCountersDown()
{
    return std::none_of(Elements().begin(), Elements().end(),
                        [](const TSpriteStates& e) { return e.mutex == kCounter && e.currentState > 1; });
}

void CCollectLayers7::UpdateItems(float dt)
{
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
    {
        TItem& item = *it;
        if (!MovePointToward(item.position, engVector(kGoneX, item.position.y), item.kind->speed / 10.0f, dt))
        {
            m_Items.erase(it);
            break;
        }
        item.frameTimer -= dt;
        if (item.frameTimer < 0.0f)
        {
            if (++item.frame >= static_cast<int>(item.kind->statesSprites.size()))
                item.frame = 0;
            item.frameTimer = item.kind->timer;
        }
    }
}

void CCollectLayers7::UpdateLeap(float dt)
{
    TSpriteStates& jumper = *m_Jumper;
    if (!jumper.accept_good_state)
    {
        const engVector origin = m_Puzzle.field_data.position;
        auto caught = m_Items.end();
        for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
        {
            const TItem& item = *it;
            CSprite* look = item.kind->statesSprites[static_cast<size_t>(item.frame)];
            if (!jumper.maskSprite || !look)
                continue;
            const engVector lookAt = TextureCorner(look, origin + item.position);
            const engVector maskAt = TextureCorner(jumper.maskSprite, origin + jumper.position);
            if (!SpritesOverlapByMask(look, lookAt.x, lookAt.y, jumper.maskSprite, maskAt.x, maskAt.y))
                continue;
            caught = it;
            jumper.accept_good_state = true;
            PlaySoundUnlessPlaying(jumper.user_sound1);
            TSpriteStates* counter = GetElementById(item.kind->paint);
            if (counter && counter->currentState > 1)
                SetElementState(counter, static_cast<unsigned>(counter->currentState - 1));
        }
        if (caught != m_Items.end())
            m_Items.erase(caught);
        if (!MovePointToward(jumper.position, jumper.need_position, jumper.speed / 10.0f, dt))
            jumper.accept_good_state = true;
        return;
    }
    if (!MovePointToward(jumper.position, jumper.startPosition, 2.0f * jumper.speed / 10.0f, dt))
        m_Phase = AreAllCountersDown() ? kWon : kIdle;
}

int CCollectLayers7::Update(float dt)
{
    if (IsMiniGameFrozen())
        return 0;
    EngineRef engine;
    // The delay counts from every reset, not only from the first load.
    m_InputReady = static_cast<uint32_t>(MiniGameNowMs() - m_LoadTimeMs) >= kInputDelayMs;
    const bool pressed = m_InputReady && engine && engine->Input_WasKeyPressed(1);
    if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
    {
        const int32_t channel = g_SoundManager.Play(m_Words.user_sound1, false);
        m_Channel = channel > 0 ? static_cast<uint32_t>(channel) : 0u;
    }
    UpdateHover(FindElementAtPoint(GetDesignMousePos()));
    UpdateItems(dt);
    for (int source = 0; source < kSources; ++source)
    {
        if (m_SourceTimers[source] < 0.0f)
            SpawnFromSource(source);
        m_SourceTimers[source] -= dt;
    }
    switch (m_Phase)
    {
    case kIdle:
        if (pressed && m_Jumper)
        {
            PlaySound(m_Jumper->press_sound);
            m_Phase = kLeaping;
            m_Jumper->accept_good_state = false;
        }
        break;
    case kLeaping:
        if (m_Jumper)
            UpdateLeap(dt);
        else
            m_Phase = kIdle;
        break;
    case kWon:
        if (m_Channel)
            g_SoundManager.Stop(m_Channel);
        m_Channel = 0;
        m_Solved = true;
        break;
    default:
        break;
    }
    RefreshHintButton();
    return 0;
}

void CCollectLayers7::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    if (m_Jumper && m_Jumper->visible)
        DrawFirstSprite(*m_Jumper, m_Jumper->position + origin, m_Jumper->angle, 1.0f);
    for (const TItem& item : m_Items)
        DrawSpriteTinted(item.kind->statesSprites[static_cast<size_t>(item.frame)], origin.x + item.position.x,
                         origin.y + item.position.y, item.kind->angle, 1.0f, 1.0f, GameColour());
    for (TSpriteStates& e : Elements())
        if (&e != m_Jumper && e.visible)
            DrawFirstSprite(e, e.position + origin, e.angle, 1.0f);
}

char* CCollectLayers7::Serialize()
{
    if (m_Channel)
        g_SoundManager.Stop(m_Channel);
    m_Channel = 0;
    return SerializeInts({});
}

bool CCollectLayers7::Deserialize(const char*)
{
    return false;
}

std::string CCollectLayers7::ReportForTests(const std::string& question)
{
    if (question != "layers")
        return CLayeredMiniGame::ReportForTests(question);
    // The balls on their way, on the design screen.
    const engVector origin = m_Puzzle.field_data.position;
    std::string items = " items=" + std::to_string(m_Items.size());
    int k = 0;
    for (const TItem& item : m_Items) {
        char entry[64];
        std::snprintf(entry, sizeof entry, " i%d=%ld,%ld", k++, std::lround(origin.x + item.position.x),
                      std::lround(origin.y + item.position.y));
        items += entry;
    }
    return ReportLayeredGame(*this, "jump", true, std::string(), nullptr, items);
}

DEFINE_GAME_CREATOR(CCollectLayers7)

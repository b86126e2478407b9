/*
 * Runs a catching game: items spawn from timed sources, drift left and are caught by a leaping
 * jumper. Loading reads the waits, and SetUpSources sorts the elements into hidden item templates
 * and counters; a reset repeats that sorting. Each Step moves the items, counts the sources down
 * and then runs the phase, where a press turns idle into a leap and the landing leads back to idle
 * or to the win. An item refers to its kind by element index, so the item list must be emptied
 * when the element list is replaced.
 */
#include "games/mini/layered/CCollectLayers7.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/TStateKeeper.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// The elements of a nonzero "mutex" that are shown take the pointer and light; a press is the
// button going down anywhere, counted from 700 ms after each reset; under a dialog the game
// stands still, its hint button too.
constexpr TMiniGameRow kCollectLayers7Row = {
    .name = "CCollectLayers7",
    .field = EFieldStep::Never,
    .delay = kOpenAtInputDelay,
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .pointer = kLightShown,
    .step = EStepGate::UnlessFrozen,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};
// Without a layer map BuildLayerMap files each element as static, so there is no current layer to
// draw or pick from.
constexpr TLayeredPieces kCollectLayers7Pieces = {.layerMap = ELayerMap::None, .movies = false};

// Where the sprite's texture starts when the sprite is drawn at `place`: the mask test takes
// the textures' corners.
engVector TextureCorner(const CSprite* sprite, const engVector& place)
{
    // With place (100, 50), anchor (10, 5) and region offset (2, 3) the corner comes out at (88,
    // 42).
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

CCollectLayers7::CCollectLayers7() : CLayeredMiniGame(kCollectLayers7Row, kCollectLayers7Pieces) {}

bool CCollectLayers7::LoadDescription(const char* path)
{
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    m_Jumper = IndexOf(GetElementById(kJumperId));
    // The drawing order puts the jumper first.
    RenewDrawOrder();
    if (loaded && m_Jumper < 0)
        GameLog("the description has no jumper (id %d); presses do nothing", kJumperId);
    const std::vector<int>& ints = m_Words.ints;
    m_PairedWaits = ints.size() == 2 * kSources;
    for (int source = 0; source < kSources && m_PairedWaits; ++source)
    {
        // Widened before subtracting, as the difference of two ints can overflow an int. The pair
        // (500, 2000) becomes 500 with a span of 1500; (2000, 500) becomes 500 with a span of 0.
        const int64_t first = ints[static_cast<size_t>(2 * source)];
        const int64_t second = ints[static_cast<size_t>(2 * source + 1)];
        // An empty or reversed pair waits the shorter of its two times.
        m_Waits[source] = {std::min(first, second), second > first ? second - first : 0};
    }
    SetUpSources();
    return loaded;
}

void CCollectLayers7::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    // Comes after the base reset, so that hiding the templates and raising the counters work on
    // the restored layout.
    SetUpSources();
}

void CCollectLayers7::SetUpSources()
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
            // Mutex 100, 200 and 300 give the source indices 0, 1 and 2.
            m_Sources[e.mutex / 100 - 1].push_back(IndexOf(&e));
        }
        else if (e.mutex == kCounter && !e.statesSprites.empty())
            SetElementState(&e, static_cast<unsigned>(e.statesSprites.size() - 1));
    }
    m_Phase = kIdle;
}

void CCollectLayers7::SpawnFromSource(int source)
{
    if (source < 0 || source >= kSources)
        return;
    // The wait is drawn before the kinds are looked at, so a source without kinds also gets a
    // fresh wait instead of being tried on every step.
    if (m_PairedWaits)
    {
        const TWait& wait = m_Waits[source];
        // A shortest wait of 500 with a span of 1500 gives 500 to 1999 ms. A span of 0 skips the
        // remainder, which would divide by zero.
        const int64_t extra = wait.spanMs > 0 ? RandomNumber() % wait.spanMs : 0;
        m_SourceTimers[source] = static_cast<float>(extra + wait.shortestMs) / 1000.0f;
    }
    else
        m_SourceTimers[source] = static_cast<float>(RandomNumber() % 3 + 1);
    const std::vector<int>& kinds = m_Sources[source];
    if (kinds.empty())
        return;
    const int kindIndex = kinds[static_cast<size_t>(RandomNumber()) % kinds.size()];
    const TSpriteStates* kind = ElementAt(kindIndex);
    // A kind without states yields no item. StepItems, StepLeap and DrawItems rely on this when
    // they index the states unchecked.
    if (!kind || kind->statesSprites.empty())
        return;
    TItem item;
    item.kind = kindIndex;
    item.frameTimer = kind->timer;
    item.frame = RandomNumber() % static_cast<int>(kind->statesSprites.size());
    item.position = kind->position;
    m_Items.push_back(item);
}

bool CCollectLayers7::AreAllCountersDown()
{
    // A counter with four states starts on 3 and so needs two catches. With no counters at all the
    // answer is true.
    return std::none_of(Elements().begin(), Elements().end(),
                        [](const TSpriteStates& e) { return e.mutex == kCounter && e.currentState > 1; });
}

void CCollectLayers7::StepItems(float dt)
{
    // Items hold kinds of this load's list (Reset drops them): no bounds to look up per item.
    const TSpriteStates* const kinds = Elements().data();
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
    {
        TItem& item = *it;
        const TSpriteStates* kind = kinds + item.kind;
        // The target takes the item's own y, so the path is level. Erasing invalidates the
        // iterator, hence the loop ends there and the items after it move again on the next step.
        if (!MovePointToward(item.position, engVector(kGoneX, item.position.y), kind->speed / 10.0f, dt))
        {
            m_Items.erase(it);
            break;
        }
        item.frameTimer -= dt;
        if (item.frameTimer < 0.0f)
        {
            if (++item.frame >= static_cast<int>(kind->statesSprites.size()))
                item.frame = 0;
            item.frameTimer = kind->timer;
        }
    }
}

void CCollectLayers7::StepLeap(float dt)
{
    TSpriteStates& jumper = *Jumper();
    // The jumper's accept_good_state tells the halves of the leap apart: false while rising, true
    // while falling. Items are tested on the rise, after StepItems has moved them and before the
    // jumper moves.
    if (!jumper.accept_good_state)
    {
        const engVector origin = m_Puzzle.field_data.position;
        auto caught = m_Items.end();
        for (auto it = m_Items.begin(); it != m_Items.end(); ++it)
        {
            const TItem& item = *it;
            const TSpriteStates* kind = ElementAt(item.kind);
            CSprite* look = kind->statesSprites[static_cast<size_t>(item.frame)];
            if (!jumper.maskSprite || !look)
                continue;
            const engVector lookAt = TextureCorner(look, origin + item.position);
            const engVector maskAt = TextureCorner(jumper.maskSprite, origin + jumper.position);
            if (!SpritesOverlapByMask(look, lookAt.x, lookAt.y, jumper.maskSprite, maskAt.x, maskAt.y))
                continue;
            caught = it;
            jumper.accept_good_state = true;
            PlaySoundUnlessPlaying(jumper.user_sound1);
            TSpriteStates* counter = GetElementById(kind->paint);
            if (counter && counter->currentState > 1)
                SetElementState(counter, static_cast<unsigned>(counter->currentState - 1));
        }
        // Erased after the loop, so that the loop's iterator stays valid.
        if (caught != m_Items.end())
            m_Items.erase(caught);
        // Reaching need_position without a catch also ends the rise. After a catch this last
        // upward move is still made, and the fall begins on the next step.
        if (!MovePointToward(jumper.position, jumper.need_position, jumper.speed / 10.0f, dt))
            jumper.accept_good_state = true;
        return;
    }
    // The counters are judged at the landing, so the last catch doesn't win while the jumper is
    // still in the air.
    if (!MovePointToward(jumper.position, jumper.startPosition, 2.0f * jumper.speed / 10.0f, dt))
        m_Phase = AreAllCountersDown() ? kWon : kIdle;
}

void CCollectLayers7::StopBackground()
{
    if (m_Channel)
        g_SoundManager.Stop(m_Channel);
    m_Channel = 0;
}

void CCollectLayers7::Step(const TMiniInput& input, float dt)
{
    const bool pressed = input.open && input.click;
    // Started again whenever it isn't playing, which keeps the background sound going and brings
    // it back after KeepState has stopped it for a save.
    if (!m_Words.user_sound1.empty() && !g_SoundManager.IsPlaying(m_Words.user_sound1))
    {
        const int32_t channel = g_SoundManager.Play(m_Words.user_sound1, false);
        m_Channel = channel > 0 ? static_cast<uint32_t>(channel) : 0u;
    }
    StepItems(dt);
    for (int source = 0; source < kSources; ++source)
    {
        // The test precedes the countdown: timers set to 0 are not yet negative on the first step,
        // so the first items come on the second.
        if (m_SourceTimers[source] < 0.0f)
            SpawnFromSource(source);
        m_SourceTimers[source] -= dt;
    }
    TSpriteStates* jumper = Jumper();
    switch (m_Phase)
    {
    case kIdle:
        if (pressed && jumper)
        {
            PlaySound(jumper->press_sound);
            m_Phase = kLeaping;
            // Clears the falling flag left by the previous leap; otherwise the jumper would skip
            // its rise.
            jumper->accept_good_state = false;
        }
        break;
    case kLeaping:
        if (jumper)
            StepLeap(dt);
        else
            m_Phase = kIdle;
        break;
    case kWon:
        StopBackground();
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CCollectLayers7::ComposeDrawOrder(std::vector<int>& order)
{
    // DrawElement paints the items right after the jumper, so its place at the front puts them
    // over it and beneath the other elements.
    if (m_Jumper >= 0)
        order.push_back(m_Jumper);
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (i != m_Jumper)
            order.push_back(i);
}

bool CCollectLayers7::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || !e->visible || e->statesSprites.empty())
        return false;
    look.sprite = e->statesSprites.front();
    look.place = e->position + m_Puzzle.field_data.position;
    look.angle = e->angle;
    return true;
}

void CCollectLayers7::DrawItems()
{
    const engVector origin = m_Puzzle.field_data.position;
    const TSpriteStates* const kinds = Elements().data();
    const uint32_t colour = GameColour();
    for (const TItem& item : m_Items)
    {
        const TSpriteStates* kind = kinds + item.kind;
        DrawSpriteTinted(kind->statesSprites[static_cast<size_t>(item.frame)], origin.x + item.position.x,
                         origin.y + item.position.y, kind->angle, 1.0f, 1.0f, colour);
    }
}

void CCollectLayers7::DrawBeneath()
{
    // With no jumper in the order DrawElement doesn't reach the items, so they are drawn here
    // instead.
    if (m_Jumper < 0)
        DrawItems();
}

void CCollectLayers7::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
    if (index == m_Jumper)
        DrawItems();
}

void CCollectLayers7::Render()
{
    const TClipToWindow clip(*this);
    CLayeredMiniGame::Render();
}

void CCollectLayers7::KeepState(TStateKeeper& keep)
{
    if (!keep.Reading())
        StopBackground();
}

void CCollectLayers7::DeclareReport(TReportSheet& sheet)
{
    // The items' count, then a word of its own for each.
    const auto items = [this] {
        const engVector origin = m_Puzzle.field_data.position;
        // Two items read like "2 i0=10,20 i1=300,41".
        std::string words = std::to_string(m_Items.size());
        int k = 0;
        for (const TItem& item : m_Items)
            words += " i" + std::to_string(k++) + "=" + RoundedPoint(origin + item.position);
        return words;
    };
    DeclareLayers(sheet, "jump", true, {Zero(), Zero(), Zero(), Zero()}).Text("items", items);
}

DEFINE_GAME_CREATOR(CCollectLayers7)

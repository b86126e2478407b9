/*
 * Builds a downhill run out of the loaded elements and plays it frame by frame. The first
 * successful load turns track elements into TTrack records; FindElements ties records to elements
 * by index, CheckDescription repairs values the play code cannot run on, and ResetPlay lays out
 * traffic and scenery. Step takes a press, runs the clock and the run speed, moves scenery and
 * obstacles, spawns new ones and takes lives, in that order. m_RunSpeed is the shared throttle:
 * scenery, obstacles and the spawning beside the runner's paths follow it. Drawing reads the
 * records as Step left them.
 */
#include "games/mini/timing/CSlalom.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A press is the button's down edge; the game finds nothing under the pointer itself: a press
// is left or right of the runner. The run waits 2 s of game time after every load and Reset
// (the start delay); the step runs on every frame for the lives display, which neither a
// dialog nor the delay stops. No hint button, no saved text.
constexpr TMiniGameRow kSlalomRow = {
    .name = "CSlalom",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::MoreThan, CSlalom::kStartDelayMs},
    .renewal = EDelayRenewal::AtLoadAndReset,
    .edge = EClickEdge::Press,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::None,
};

constexpr float kWarmUpStep = 0.01f;
constexpr float kMovingSpeed = 10.0f;
constexpr float kLeanSpeed = 2.0f;

// These elements are left out of m_DrawOrder but stay in the element list, so tracks can still
// look them up by id as obstacles or scenery.
bool IsTemplate(const TSpriteStates& e)
{
    return e.mutex == 100 || e.mutex == 101 || e.mutex == 200;
}

// Without an engine the result is the low bound, so a spawn timer still gets a usable value.
float RandomBetween(float low, float high)
{
    EngineRef engine;
    return engine ? engine->Random_NextFloat(low, high) : low;
}

// The count must be above 0: for 0 the upper bound would be -1 and std::clamp needs low <= high.
// SpawnObstacles checks for an empty id list first. With 4 ids the result is 0 to 3.
int RandomIndex(size_t count)
{
    EngineRef engine;
    const int last = static_cast<int>(count) - 1;
    return engine ? std::clamp(engine->Random_NextInt(0, last), 0, last) : 0;
}
} // namespace

CSlalom::CSlalom() : CTemplateMiniGame(kSlalomRow) {}

CSlalom::~CSlalom() = default;

// The track records are built once, at the first load that succeeds; later loads keep them and
// only tie them to the elements anew.
bool CSlalom::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (!m_TracksBuilt && loaded)
    {
        m_TracksBuilt = true;
        m_Tracks.clear();
        m_Player = -1;
        std::vector<TSpriteStates>& elements = Elements();
        for (size_t i = 0; i < elements.size(); ++i)
        {
            const TSpriteStates& e = elements[i];
            // The first runner element wins; further ones with the same "mutex" are ignored.
            if (e.mutex == kPlayerMutex && m_Player < 0)
                m_Player = static_cast<int>(i);
            if (e.mutex != kTrackMutex)
                continue;
            TTrack track;
            track.id = e.id;
            track.start = e.need_position;
            track.end = e.need_position2;
            // Here "position" is a pair of times, not a place: (2, 5) spawns every 2 to 5 seconds.
            // (0, 0) leaves both at kNoSpawn, which makes Spawns() false.
            if (e.position.x != 0.0f || e.position.y != 0.0f)
            {
                track.spawnMin = e.position.x;
                track.spawnMax = e.position.y;
            }
            track.startScale = e.min_height;
            track.endScale = e.max_height;
            track.acceleration = static_cast<float>(e.brush);
            track.warmUp = static_cast<float>(e.first_state);
            track.obstacleIds = IdsOfText(e.need_states);
            track.sceneryIds = IdsOfText(e.drop_spt);
            m_Tracks.push_back(std::move(track));
        }
    }
    // The order matters: the checks read the scenery sizes found here, and the reset must run on
    // the values the checks have repaired, such as the capped warm-up.
    FindElements();
    CheckDescription(loaded);
    Reset();
    return loaded;
}

void CSlalom::FindElements()
{
    std::vector<TSpriteStates>& elements = Elements();
    m_DrawOrder.clear();
    m_TrackAt.assign(elements.size(), -1);
    for (size_t i = 0; i < elements.size(); ++i)
        if (!IsTemplate(elements[i]))
            m_DrawOrder.push_back(static_cast<int>(i));
    for (size_t k = 0; k < m_Tracks.size(); ++k)
    {
        TTrack& track = m_Tracks[k];
        // Each record claims the first track element of its id that is still free, so two tracks
        // sharing an id get one element each instead of both landing on the first.
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].mutex == kTrackMutex && elements[i].id == track.id && m_TrackAt[i] < 0)
            {
                m_TrackAt[i] = static_cast<int>(k);
                break;
            }
        // The piece's sizes are cached in the record because NodeBelow needs them for each node on
        // every frame.
        const TSpriteStates* piece = track.sceneryIds.empty() ? nullptr : GetElementById(track.sceneryIds.front());
        track.sceneryElement = piece ? IndexOf(piece) : -1;
        track.pieceHeight = piece ? SpriteHeight(track.sceneryElement) : 0.0f;
        track.pieceTop = piece ? piece->min_height : 0.0f;
        track.pieceBottom = piece ? piece->max_height : 0.0f;
    }
    const TSpriteStates* lives = FindElementByMutex(kLivesMutex);
    m_Lives = lives ? IndexOf(lives) : -1;
    const TSpriteStates* first = FindElementByMutex(kTrackMutex);
    m_FirstTrack = first ? IndexOf(first) : -1;
}

// Settles whether Step may run at all (m_Playable) and replaces values that would break the
// arithmetic. The runner and the time limit are checked even after a failed load; the tracks only
// after a good one.
void CSlalom::CheckDescription(bool loaded)
{
    TLoadCheck check(*this, loaded);
    m_Playable = check.RequireRole(kPlayerMutex, kPlayerMutex, "mutex 300 (the runner)") > 0;
    if (const TSpriteStates* player = Player())
        check.RequireLength(player->Points.size(), 3, "Points (the runner's three paths)");
    // Step divides by this limit to place the time indicator, so it must not be zero.
    m_Words.max_time_limit = check.PositiveOr(m_Words.max_time_limit, 1.0f, "max_time_limit");
    if (!loaded)
        return;
    if (m_Tracks.size() < 4)
        GameLog("%zu tracks (mutex 10); the finish (ids 1001, 1002) needs four and is not placed", m_Tracks.size());
    for (TTrack& track : m_Tracks)
    {
        // With both times set to kNoSpawn the track counts as one that never spawns, so a NaN
        // cannot get into its timer.
        if (!std::isfinite(track.spawnMin) || !std::isfinite(track.spawnMax))
        {
            GameLog("track %d: position (its spawn times) is no number; it spawns nothing", track.id);
            track.spawnMin = track.spawnMax = kNoSpawn;
        }
        if (!std::isfinite(track.startScale) || !std::isfinite(track.endScale))
        {
            GameLog("track %d: min_height or max_height is no number; its scale is 1", track.id);
            track.startScale = track.endScale = 1.0f;
        }
        // ResetPlay runs the warm-up in slices of 0.01 s, so even the capped 120 s means about
        // 12000 rounds of spawning and moving per track.
        if (track.warmUp > kMostWarmUp)
        {
            GameLog("track %d: first_state of %g s of traffic is run as %g s", track.id, static_cast<double>(track.warmUp),
                    static_cast<double>(kMostWarmUp));
            track.warmUp = kMostWarmUp;
        }
        if (track.Spawns() && track.obstacleIds.empty())
            GameLog("track %d: need_states names no obstacle; it spawns nothing", track.id);
        for (const int id : track.obstacleIds)
        {
            const TSpriteStates* e = GetElementById(id);
            // The negated comparisons also catch NaN, for which a plain "<= 0" would be false.
            if (e && !(e->speed > 0.0f) && !(track.acceleration > 0.0f))
                GameLog("track %d: obstacle %d has a speed of %g and the track no acceleration; it never moves", track.id, id,
                        static_cast<double>(e->speed));
        }
        if (track.sceneryElement >= 0 && (!(track.pieceTop > 0.0f) || !(track.pieceHeight > 0.0f)))
            GameLog("track %d: scenery %d has no height or a min_height not above 0; its chain is cut short", track.id,
                    track.sceneryIds.front());
    }
}

float CSlalom::SpriteHeight(int element) const
{
    const TSpriteStates* e = ElementAt(element);
    const CSprite* sprite = e && !e->statesSprites.empty() ? e->statesSprites.front() : nullptr;
    return sprite ? sprite->GetRegionHeight() : 0.0f;
}

CSlalom::TSceneryNode CSlalom::NodeBelow(const TTrack& track, const TSceneryNode& above)
{
    TSceneryNode node;
    node.active = true;
    node.element = above.element;
    node.x = above.x;
    node.y = above.y + track.pieceHeight * above.scale;
    node.scale = track.pieceTop > 0.0f ? track.pieceBottom * above.scale / track.pieceTop : above.scale;
    // Scales multiply from piece to piece and can overflow in a long chain; the scale above is
    // kept then.
    if (!std::isfinite(node.scale))
        node.scale = above.scale;
    return node;
}

// Lays pieces from the track's far end until one would start at kSceneryEnd or lower. With the
// sizes 100, 50 and 100, a start at y 0 and a scale of 0.5, the tops lie at 0, 50, 150, 350 and
// 750; the next, at 1550, is not laid.
void CSlalom::FillScenery(TTrack& track)
{
    if (track.sceneryElement < 0)
        return;
    TSceneryNode node{true, track.sceneryElement, track.start.x, track.start.y, track.startScale};
    while (node.y < kSceneryEnd && track.scenery.size() < kMostNodes)
    {
        track.scenery.push_back(node);
        const TSceneryNode next = NodeBelow(track, node);
        // A piece of no height would never reach the end.
        if (!(next.y > node.y))
            break;
        node = next;
    }
}

void CSlalom::ResetPlay()
{
    // The elements as loaded; the game state and the solved flag keep their values.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    for (TTrack& track : m_Tracks)
    {
        // The timer has to be drawn before the warm-up, which already counts it down.
        if (track.Spawns())
            track.spawnTimer = RandomBetween(track.spawnMin, track.spawnMax);
        track.obstacles.clear();
        track.scenery.clear();
        // The warm-up plays this track alone with a factor of 1, the pace of a run at top speed,
        // so the road is already busy when the run starts.
        for (float left = track.warmUp; left > 0.0f; left -= kWarmUpStep)
        {
            SpawnObstacles(kWarmUpStep, &track);
            MoveObstacles(track, kWarmUpStep, 1.0f);
        }
        FillScenery(track);
    }
    // Path 1 is the middle of the three, and Points[1] is its place; position and target are set
    // alike so that the runner stands still.
    m_Path = 1;
    m_RunSpeed = 0.0f;
    m_TopSpeed = kTopSpeed;
    m_TimeLeft = m_Words.max_time_limit;
    m_FinishPlaced = false;
    m_LivesLeft = kLives;
    m_PlayerMoving = false;
    if (TSpriteStates* player = Player(); player && player->Points.size() >= 3)
    {
        player->position = player->Points[1];
        player->need_position = player->Points[1];
        player->angle = 0.0f;
    }
    const TSpriteStates* indicator = FindElementByMutex(kTimeMutex);
    m_TimeIndicator = indicator ? IndexOf(indicator) : -1;
    // This is the place Step computes for a full clock, so the indicator does not jump on the
    // first frame.
    if (TSpriteStates* e = ElementAt(m_TimeIndicator))
        e->position = engVector(e->startPosition.x + e->max_height, e->startPosition.y);
    SetElementState(ElementAt(m_Lives), static_cast<unsigned>(m_LivesLeft));
}

// A press during a move is dropped, not queued, and so is a step off either end: path 0 with step
// -1 gives -1. m_Path changes at once, while the runner is still on the way; m_PlayerMoving tells
// the two apart.
void CSlalom::MoveBy(int step)
{
    TSpriteStates* player = Player();
    const int next = m_Path + step;
    if (!player || m_PlayerMoving || next < 0 || static_cast<size_t>(next) >= player->Points.size())
        return;
    player->need_position = player->Points[static_cast<size_t>(next)];
    m_PlayerMoving = true;
    m_Path = next;
}

// An obstacle's speed is its element's own plus a share of the track's acceleration that grows
// with progress. With acceleration 40, speed 10 and progress 50 it is 40 * 50 / 100 + 10 = 30, and
// a factor of 0.5 makes it 15. One that has reached 100 is erased, and the index then stays put
// because the next has moved into its slot.
void CSlalom::MoveObstacles(TTrack& track, float dt, float factor)
{
    std::vector<TObstacle>& list = track.obstacles;
    for (size_t k = 0; k < list.size();)
    {
        TObstacle& o = list[k];
        const TSpriteStates* e = ElementAt(o.element);
        const float speed = (track.acceleration * o.progress / 100.0f + (e ? e->speed : 0.0f)) * factor;
        if (!MoveValueTowardWithStep(o.progress, 100.0f, speed, dt))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
}

void CSlalom::SpawnObstacles(float dt, TTrack* only)
{
    // Spawn time scaled by the run: at a speed of 7.5 out of 15, a frame of 0.02 s counts as 0.01
    // s.
    const float runStep = dt * m_RunSpeed / m_TopSpeed;
    // Once the clock is below zero no more obstacles come, only the finish, once. A warm-up skips
    // this branch because m_TimeLeft still holds the value of the run before.
    if (!only && m_TimeLeft < 0.0f)
    {
        if (!m_FinishPlaced && m_Tracks.size() >= 4)
        {
            // The second numbers are positions in m_Tracks, counted from 0 in element order; they
            // are not track ids.
            const int finishes[2][2] = {{kFinishLeftId, 1}, {kFinishRightId, 3}};
            for (const auto& [id, track] : finishes)
                if (const TSpriteStates* e = GetElementById(id))
                {
                    std::vector<TObstacle>& list = m_Tracks[static_cast<size_t>(track)].obstacles;
                    // At the front of the list the finish is drawn before the track's obstacles
                    // and so lies beneath them.
                    list.insert(list.begin(), TObstacle{IndexOf(e), 0.0f});
                }
        }
        m_FinishPlaced = true;
        return;
    }
    for (TTrack& track : m_Tracks)
    {
        if (only && &track != only)
            continue;
        if (!track.Spawns())
            continue;
        // The runner's three paths spawn by plain time even while the run is slow; other tracks
        // spawn at the pace of the run.
        const bool path = track.id >= 1 && track.id <= 3;
        track.spawnTimer -= only || path ? dt : runStep;
        if (track.spawnTimer > 0.0f)
            continue;
        // The timer is renewed before the checks below, so a full track or an unknown obstacle id
        // costs one turn and is not retried on the next frame.
        track.spawnTimer = RandomBetween(track.spawnMin, track.spawnMax);
        if (track.obstacleIds.empty() || track.obstacles.size() >= kMostObstacles)
            continue;
        const int id = track.obstacleIds[static_cast<size_t>(RandomIndex(track.obstacleIds.size()))];
        if (const TSpriteStates* e = GetElementById(id))
            track.obstacles.push_back({IndexOf(e), 0.0f});
    }
}

// The topmost active piece leads each chain: it alone is moved and grown, and the pieces after it
// are hung from it anew by NodeBelow. This keeps the joints closed however the scales change.
void CSlalom::MoveTrackObjects(float dt)
{
    for (TTrack& track : m_Tracks)
    {
        std::vector<TSceneryNode>& nodes = track.scenery;
        const TSceneryNode* previous = nullptr;
        for (size_t k = 0; k < nodes.size();)
        {
            TSceneryNode& node = nodes[k];
            if (!node.active)
            {
                ++k;
                continue;
            }
            if (!previous)
            {
                engVector at(node.x, node.y);
                MovePointToward(at, engVector(node.x, kSceneryEnd), m_RunSpeed * 0.01f, dt);
                node.x = at.x;
                node.y = at.y;
                // At the top speed of 15 the leading piece's scale grows by 0.45 per second.
                node.scale += dt * 0.03f * m_RunSpeed;
            }
            else
            {
                const TSceneryNode below = NodeBelow(track, *previous);
                node.x = below.x;
                node.y = below.y;
                node.scale = below.scale;
            }
            // The index stays as it is after the erase, and so does the previous piece, from which
            // the next one then hangs.
            if (node.y >= kSceneryEnd)
            {
                nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            // Erasing at a later index leaves this piece where it is in memory, so the pointer
            // holds until the loop ends; the insert below comes after its last use.
            previous = &nodes[k];
            ++k;
        }
        // A new piece waits, inactive, at the far end. While it waits the front lies at the start
        // itself, so no second one is added.
        if (!nodes.empty() && track.start.y < nodes.front().y && nodes.size() < kMostNodes && track.sceneryElement >= 0)
            nodes.insert(nodes.begin(), TSceneryNode{false, track.sceneryElement, track.start.x, track.start.y, track.startScale});
        if (nodes.size() >= 2 && !nodes[0].active)
        {
            // Every piece of a track is its one scenery element.
            const float top = track.pieceTop * nodes[1].scale;
            // The waiting piece joins once the top of the piece below has grown as wide as its own
            // bottom. With a top of 50, a bottom of 100 and a waiting scale of 0.5, that is when
            // the piece below reaches scale 1; at 1.1 its top is 55 and the new piece takes scale
            // 0.55. From the next frame on it leads the chain.
            if (track.pieceBottom * nodes[0].scale <= top && track.pieceBottom > 0.0f)
            {
                nodes[0].active = true;
                nodes[0].scale = top / track.pieceBottom;
            }
        }
        // The factor is the share of the top speed: 7.5 out of 15 gives 0.5.
        MoveObstacles(track, dt, m_RunSpeed * 100.0f / m_TopSpeed / 100.0f);
    }
}

// Runs one frame. The input and the clock come before the movement, and hits come last, judged on
// the positions just reached.
void CSlalom::Step(const TMiniInput& input, float dt)
{
    // The test keeps a negative count from turning into a huge unsigned state.
    if (m_LivesLeft >= 0)
        SetElementState(ElementAt(m_Lives), static_cast<unsigned>(m_LivesLeft));
    // Frozen or within the start delay, nothing else runs.
    if (!input.open || !m_Playable)
        return;
    PlayNamedSoundUnlessPlaying(m_Words.user_sound1);
    PlayNamedSoundUnlessPlaying(m_Words.user_sound2);

    TSpriteStates* player = Player();
    if (m_State == kRunning && player)
    {
        if (input.click)
        {
            // The line between left and right presses, on the screen.
            const float line = m_Puzzle.field_data.position.x + player->position.x + m_Words.coeff_swap;
            // With the field at x 100, the runner at 300 and "coeff_swap" 20 the line is at 420: a
            // press at 400 goes left, one at 450 right, and one exactly on the line does nothing.
            if (line > input.mouse.x)
            {
                PlayNamedSoundUnlessPlaying(player->move_sound);
                MoveLeft();
            }
            else if (line < input.mouse.x)
            {
                PlayNamedSoundUnlessPlaying(player->move_sound);
                MoveRight();
            }
        }
        // The lean heads for the new path's angle as soon as m_Path changes, together with the
        // sideways move. "floats" may be shorter than "Points", hence its own range check.
        if (m_Path >= 0 && static_cast<size_t>(m_Path) < player->floats.size())
            MoveValueTowardWithStep(player->angle, player->floats[static_cast<size_t>(m_Path)], kLeanSpeed, dt);
    }

    m_TimeLeft -= dt;
    // With a limit of 60 s and a "max_height" of 300, 30 s left puts the indicator 150 to the
    // right of its start position, and 0 s puts it on it.
    if (TSpriteStates* indicator = ElementAt(m_TimeIndicator))
        indicator->position =
            engVector(indicator->startPosition.x + m_TimeLeft * indicator->max_height / m_Words.max_time_limit, indicator->startPosition.y);
    if (m_TimeLeft > 0.0f)
        MoveValueTowardWithStep(m_RunSpeed, m_TopSpeed, 2.0f, dt);
    else
    {
        MoveValueTowardWithStep(m_RunSpeed, 0.0f, 6.0f, dt);
        // The win waits for an exact 0, so it depends on the speed landing on its target and not
        // merely coming near it.
        if (m_RunSpeed == 0.0f)
            m_State = kWon;
    }

    if (m_State == kWon)
    {
        m_Solved = true;
        return;
    }
    if (m_State != kRunning)
        return;
    // The move is over in the frame in which MovePointToward reports no way left; only then can
    // presses move the runner again and obstacles hit it.
    if (player && m_PlayerMoving && !MovePointToward(player->position, player->need_position, kMovingSpeed, dt))
        m_PlayerMoving = false;
    // Moving before spawning lets a new obstacle be drawn at progress 0, the far end, in its first
    // frame.
    MoveTrackObjects(dt);
    SpawnObstacles(dt, nullptr);
    // Between two paths the runner cannot be hit.
    if (!player || m_PlayerMoving)
        return;
    for (TTrack& track : m_Tracks)
    {
        // Paths count from 0 and track ids from 1, so path 1 is the track with id 2.
        if (track.id != m_Path + 1)
            continue;
        std::vector<TObstacle>& list = track.obstacles;
        for (size_t k = 0; k < list.size();)
        {
            // The obstacle is erased with the hit, so it costs one life and not one per frame. One
            // that is already past 70 when the runner arrives on its path hits at once.
            if (list[k].progress > kHit)
            {
                PlayNamedSoundUnlessPlaying(player->press_sound);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
                --m_LivesLeft;
            }
            else
                ++k;
        }
    }
    // The run from its start, after the start delay again.
    if (m_LivesLeft <= 0)
        Reset();
}

// After 500 ms of delay this gives 1500. At exactly 2000 ms the delay is not yet over, as it asks
// for more than that, and the result is 0.
long CSlalom::CountdownLeftMs() const
{
    if (IsStartDelayOver())
        return -1;
    return static_cast<long>(kStartDelayMs) - static_cast<long>(m_Frame.Delay().ElapsedMs());
}

// Progress runs from 0 to 100 in a straight line: from (400, 100) to (200, 600), a progress of 50
// is (300, 350).
engVector CSlalom::PointOnTrack(const TTrack& track, float progress)
{
    return track.start + (track.end - track.start) * (progress / 100.0f);
}

float CSlalom::ScaleOnTrack(const TTrack& track, float progress)
{
    return track.startScale + (track.endScale - track.startScale) * progress / 100.0f;
}

void CSlalom::DrawBeneath()
{
    if (m_Words.width > 0 && m_Words.height > 0)
        ClipToMiniGameField(m_Puzzle.field_data.position.x, m_Puzzle.field_data.position.y, static_cast<float>(m_Words.width),
                            static_cast<float>(m_Words.height));
}

// The condition matches the one in DrawBeneath, so the clip is lifted just when one was set.
void CSlalom::DrawExtras()
{
    if (m_Words.width > 0 && m_Words.height > 0)
        ResetClipToWindow();
}

// A track element has no look of its own here; it marks the place in the draw order at which its
// track's obstacles are painted.
void CSlalom::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (e->mutex != kTrackMutex)
    {
        if (e->statesSprites.empty())
            return;
        TElementLook look;
        look.sprite = e->statesSprites.front();
        look.place = m_Puzzle.field_data.position + e->position;
        look.angle = e->angle;
        DrawLook(look);
        return;
    }
    // The scenery of all tracks is painted in one go, ahead of this element's obstacles, so that
    // no neighbouring track's pieces cover them.
    if (index == m_FirstTrack)
        DrawScenery();
    const size_t at = static_cast<size_t>(index);
    // The entry is -1 for a track element that no record has claimed.
    if (at < m_TrackAt.size() && m_TrackAt[at] >= 0)
        DrawObstacles(m_Tracks[static_cast<size_t>(m_TrackAt[at])]);
}

void CSlalom::DrawScenery()
{
    const engVector origin = m_Puzzle.field_data.position;
    // Pieces that start below a clipped field would draw nothing.
    const float bottom = m_Words.width > 0 && m_Words.height > 0 ? static_cast<float>(m_Words.height) : kSceneryEnd;
    for (const TTrack& track : m_Tracks)
    {
        const TSpriteStates* e = ElementAt(track.sceneryElement);
        if (!e || e->statesSprites.empty())
            continue;
        TElementLook look;
        look.sprite = e->statesSprites.front();
        float anchorX = 0.0f;
        float anchorY = 0.0f;
        look.sprite->GetAnchor(anchorX, anchorY);
        for (const TSceneryNode& node : track.scenery)
        {
            // A piece's upper edge is its y less the scaled anchor: with y 630, an anchor of 20
            // and scale 2 it is 590, still inside a field 600 high.
            if (node.y - anchorY * node.scale >= bottom)
            {
                // A chain runs down its track: hung from its tops, the pieces after lie lower still.
                if (anchorY <= 0.0f)
                    break;
                // With an anchor below the top edge, a lower but larger piece can reach higher up
                // than this one, so the rest must still be looked at.
                continue;
            }
            look.place = origin + engVector(node.x, node.y);
            look.scale = node.scale;
            DrawLook(look);
        }
    }
}

void CSlalom::DrawObstacles(const TTrack& track)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (const TObstacle& o : track.obstacles)
    {
        const TSpriteStates* e = ElementAt(o.element);
        if (!e || e->statesSprites.empty())
            continue;
        TElementLook look;
        look.sprite = e->statesSprites.front();
        look.place = origin + PointOnTrack(track, o.progress);
        look.scale = ScaleOnTrack(track, o.progress);
        DrawLook(look);
    }
}

void CSlalom::DeclareReport(TReportSheet& sheet)
{
    // The inner function keeps a reference and reads the value when it is called, so it must be
    // given a member, not a temporary. A value of 1.5 is told as 1500.
    const auto ms = [](const float& value) { return [&value] { return std::lround(value * 1000.0f); }; };
    sheet.Answer("slalom")
        .Kind("slalom")
        .Int("state", m_State)
        .Int("path", m_Path)
        .Flag("moving", m_PlayerMoving)
        .Int("lives", m_LivesLeft)
        .Int("countdown", [this] { return CountdownLeftMs(); })
        .Int("left", ms(m_TimeLeft))
        .Int("speed", ms(m_RunSpeed))
        .Flag("playable", m_Playable)
        .Solved()
        .Text("runner",
              [this] {
                  const TSpriteStates* p = Player();
                  return p ? report::FieldPoint(*this, p->position) : std::string("-");
              })
        .Int("line",
             [this] {
                 const TSpriteStates* p = Player();
                 return p ? SaturateCast<long>(std::round(m_Puzzle.field_data.position.x + p->position.x + m_Words.coeff_swap)) : 0L;
             })
        .Table(
            "t", [this] { return static_cast<int>(m_Tracks.size()); },
            [this](int k) {
                const TTrack& track = m_Tracks[static_cast<size_t>(k)];
                std::vector<int> progress;
                // The cast cuts the fraction off, so 70.9 is told as 70 although it is already
                // past the hit mark.
                for (const TObstacle& o : track.obstacles)
                    progress.push_back(static_cast<int>(o.progress));
                return std::to_string(track.id) + "," + ReportJoin(progress);
            });
}

DEFINE_GAME_CREATOR(CSlalom)

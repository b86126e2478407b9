/*
 * Plays a game in which a launcher flies to the point where the button was released and pops the
 * bubbles it touches. Step drives the states: filling scatters bubbles over the level's shape, a
 * press on the launcher charges, the release fixes the aim, and the flight ends in ready or, with
 * the last bubble gone, in scrolling to the next level or the win. Bubbles are not elements but
 * pairs of a kind's element index and a place; the kind's element lends them its look and touch
 * shape. Places are kept relative to the field, so hit tests and drawing add the field's position.
 */
#include "games/mini/bubble/CPopBubbles.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TStateKeeper.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace
{
// The launcher charges while the button is held on it and flies at the release; the pointer
// picks the shown numbered elements, which hover by look, the cursor following.
constexpr TMiniGameRow kPopBubblesRow = {
    .name = "CPopBubbles",
    .field = EFieldStep::Never,
    .edge = EClickEdge::Held,
    .pointer = kLightShown,
    .hint = EHintStep::UnlessFrozen,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Ints,
};

// More bubbles than this in one level is a description fault (its filling would not end).
constexpr int kMostBubbles = 512;
} // namespace

CPopBubbles::CPopBubbles() : CTemplateMiniGame(kPopBubblesRow) {}

CPopBubbles::~CPopBubbles()
{
    // LoadDescription creates the movie at most once, and this object owns it until here.
    g_MovieManager.ReleaseMovie(m_Movie);
}

// The movie does not follow the launcher by itself: code that moves the launcher has to call this
// as well. The place is relative to the field.
void CPopBubbles::PlaceMovie(const engVector& at)
{
    if (TSpriteStates* launcher = Launcher(); launcher && m_Movie)
        m_Movie->position = at + launcher->particle_fx_delta;
}

bool CPopBubbles::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TSpriteStates* launcher = Launcher();
    // A repeated load keeps the movie made by the first one.
    if (!m_Movie && launcher && !launcher->movie.empty())
    {
        m_Movie = g_MovieManager.CreateMovie(launcher->movie.c_str());
        if (m_Movie)
        {
            PlaceMovie(launcher->position);
            CLayeredMovie::LoadLayers(m_Movie, false);
            CLayeredMovie::Update(m_Movie, 0.0f);
        }
        else
            GameLog("the launcher's movie \"%s\" is not declared; none follows it", launcher->movie.c_str());
    }
    m_Kinds.clear();
    for (TSpriteStates& e : Elements())
        if (e.mutex == kKindMutex)
        {
            // Bubbles are drawn with look 1, so a kind lacking it would give invisible bubbles.
            // Fill draws from this list alone, which is why it is emptied before a reload.
            if (e.statesSprites.size() >= 2 && e.statesSprites[1])
                m_Kinds.push_back(IndexOf(&e));
            else if (loaded)
                GameLog("bubble kind %d has no look 1; it is left out", e.id);
        }
    const TSpriteStates* aim = GetElementById(kAimLineId);
    m_AimLine = IndexOf(aim);
    m_AimSprite = aim && !aim->statesSprites.empty() ? aim->statesSprites.front() : nullptr;
    m_State = kFilling;
    // The counter's "paint" is its starting state, one more than the shots it stands for: 4 means
    // 3 shots, the releases leaving 3, 2 and 1. A negative value is raised to 0 before the cast to
    // unsigned.
    if (TSpriteStates* counter = GetElementById(kCounterId))
        SetElementState(counter, static_cast<unsigned>(std::max(0, counter->paint)));
    CheckRoles(loaded);
    return loaded;
}

void CPopBubbles::CheckRoles(bool loaded)
{
    TLoadCheck check(*this, loaded);
    check.RequireId(kLauncherId, "launcher");
    check.RequireId(kCounterId, "shots counter");
    check.RequireId(1, "level 1");
    check.RequireRole(kKindMutex, kKindMutex, "bubble kind");
    const TSpriteStates* launcher = Launcher();
    // Both speeds are set here, not just checked, so these lines must also run after a failed
    // load; the level checks below are skipped then.
    m_LaunchSpeed = check.PositiveOr(launcher ? launcher->speed : kLaunchFallback, kLaunchFallback, "launcher speed");
    m_ScrollSpeed = check.PositiveOr(m_Words.states_interpolation_speed, kScrollFallback, "states_interpolation_speed");
    if (!loaded)
        return;
    for (int id = 1; id < kLauncherId; ++id)
    {
        const TSpriteStates* level = GetElementById(id);
        // Levels are the elements numbered from 1 without a gap; the first one missing or without
        // a positive "paint" ends the run.
        if (!level || level->paint <= 0)
            break;
        if (!level->maskSprite)
            GameLog("level %d has no mask_spt; it holds no bubble", id);
        if (level->paint > kMostBubbles)
            GameLog("level %d asks for %d bubbles; it holds %d", id, level->paint, kMostBubbles);
    }
}

void CPopBubbles::ResetPlay()
{
    // The layout comes back first, because PlaceMovie below reads the launcher's position.
    RestoreStartLayout();
    m_Level = 1;
    m_Bubbles.clear();
    if (TSpriteStates* launcher = Launcher())
        PlaceMovie(launcher->position);
    m_State = kFilling;
    if (TSpriteStates* counter = GetElementById(kCounterId))
        SetElementState(counter, static_cast<unsigned>(std::max(0, counter->paint)));
}

void CPopBubbles::StartAtLevel()
{
    // Level 3 lies two scrolls up. The shift is relative, so the layers must stand at their start
    // positions, and a second call would shift them again.
    const float drop = kLevelScroll * static_cast<float>(m_Level - 1);
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLayerMutex)
            e.position.y -= drop;
}

void CPopBubbles::Fill()
{
    TSpriteStates* level = Level();
    if (!level)
        return;
    CSprite* mask = level->maskSprite;
    if (!mask || m_Kinds.empty())
    {
        m_State = kReady;
        return;
    }
    EngineRef engine;
    float ax = 0.0f;
    float ay = 0.0f;
    mask->GetAnchor(ax, ay);
    engVector base;
    level->GetAbsolutePosition(base);
    const engVector origin = m_Puzzle.field_data.position;
    const int last = static_cast<int>(m_Kinds.size()) - 1;
    const int wanted = std::min(level->paint, kMostBubbles);
    const auto random = [&](float lo, float hi) {
        return engine ? engine->Random_NextInt(SaturateCast<int>(lo), SaturateCast<int>(hi)) : SaturateCast<int>(lo);
    };
    // Bubbles already placed are kept when a miss ends the frame, so filling may spread over
    // several frames. Places are tested against the shape but not against each other, so bubbles
    // can overlap.
    while (static_cast<int>(m_Bubbles.size()) < wanted)
    {
        // The clamp keeps the index inside the list whatever the random call returns.
        const int kind = m_Kinds[static_cast<size_t>(std::clamp(random(0.0f, static_cast<float>(last)), 0, last))];
        // The offsets are measured from the mask's anchor: a mask 200 wide with its anchor at 50
        // gives x between -50 and 150.
        const float x = static_cast<float>(random(-ax, mask->GetRegionWidth() - ax));
        const float y = static_cast<float>(random(-ay, mask->GetRegionHeight() - ay));
        const engVector at = base + engVector(x, y);
        // A point beside the shape: the next frame draws again.
        if (!HitTestElement(origin + at, level))
            return;
        m_Bubbles.push_back({kind, at});
    }
    m_State = kReady;
}

void CPopBubbles::Fly(float dt)
{
    TSpriteStates* launcher = Launcher();
    if (!launcher)
    {
        m_State = kReady;
        return;
    }
    PlayNamedSoundUnlessPlaying(launcher->move_sound);
    // The vector points from the aim to the launcher, so the flight subtracts it.
    engVector d = launcher->position - m_Aim;
    const float distance = d.Length();
    if (distance < kArrived)
    {
        const TSpriteStates* counter = GetElementById(kCounterId);
        // The shot was already taken off at the release, so state 1 means that the last one has
        // now arrived with bubbles left, and the game starts over. Without a counter the shots are
        // unlimited.
        if (counter && counter->currentState < 2)
            Reset();
        else
            m_State = kReady;
        return;
    }
    // Far flights are faster: at 400 pixels the factor is 2, and from 200 pixels inward it stays
    // 1. With a launch speed of 300 and a dt of 0.02 the run at 400 pixels is 12 pixels.
    const float factor = std::max(1.0f, distance / 200.0f);
    d = engVector(d.x / distance, d.y / distance);
    // A step that would pass the aim point ends on it (past it, the flight would swing about
    // the point for good).
    const float run = std::min(dt * m_LaunchSpeed * factor, distance);
    const engVector candidate = launcher->position - engVector(d.x * run, d.y * run);
    TSpriteStates* level = Level();
    const engVector origin = m_Puzzle.field_data.position;
    // The step is tested before it is taken, so a launcher that would leave the level's shape
    // stops at its last point inside. The next flight starts from wherever this one ended.
    if (!level || !HitTestElement(origin + candidate, level))
    {
        m_State = kReady;
        return;
    }
    launcher->position = candidate;
    PlaceMovie(candidate);
    for (auto it = m_Bubbles.begin(); it != m_Bubbles.end(); ++it)
    {
        TSpriteStates* kind = ElementAt(it->kind);
        // One element serves all bubbles of its kind: it is moved to the bubble for the test and
        // put back at once, before the hit is handled, so that no way out of the loop leaves it
        // displaced.
        kind->position = it->at;
        const bool hit = HitTestElement(origin + launcher->position, kind) != nullptr;
        kind->position = kind->startPosition;
        if (hit)
        {
            PlayNamedSound(m_Words.user_sound1);
            // Erasing invalidates the iterator, so the loop must end here; a frame pops at most
            // one bubble.
            m_Bubbles.erase(it);
            break;
        }
    }
    if (!m_Bubbles.empty())
        return;
    // drawPosition holds the scroll's target for each layer. It is set once, before the state
    // changes, since Scroll measures against it in every frame.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLayerMutex)
            e.drawPosition = e.position - engVector(0.0f, kLevelScroll);
    m_State = kScrolling;
    PlayNamedSoundUnlessPlaying(m_Words.sound_win);
}

void CPopBubbles::Scroll(float dt)
{
    bool moving = false;
    // The loop must not stop at the first moving layer, because the call in the condition is what
    // moves each of them.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLayerMutex && MovePointToward(e.position, e.drawPosition, m_ScrollSpeed / 10.0f, dt))
            moving = true;
    if (moving)
        return;
    // The level goes up even after the last one. A won game thus stands one past its final level,
    // which KeepState relies on.
    if (m_Level < INT_MAX)
        ++m_Level;
    const TSpriteStates* level = Level();
    m_State = level && level->paint > 0 ? kFilling : kWon;
}

void CPopBubbles::Step(const TMiniInput& input, float dt)
{
    PlayNamedSoundUnlessPlaying(m_Words.user_sound2);
    if (m_Movie)
        CLayeredMovie::Update(m_Movie, dt);
    TSpriteStates* launcher = Launcher();
    TSpriteStates* counter = GetElementById(kCounterId);
    switch (m_State)
    {
    case kReady:
        // Without an element for the current level no shot can start, as Fly needs its shape.
        if (input.click && launcher && input.under == launcher && Level())
        {
            PlayNamedSoundUnlessPlaying(launcher->press_sound);
            m_State = kCharging;
        }
        break;
    case kCharging:
        if (!input.release)
            break;
        if (launcher)
            PlayNamedSoundUnlessPlaying(launcher->user_sound_rotate);
        // The aim is fixed at the release, wherever the pointer then is, and is stored relative to
        // the field like the launcher's position.
        m_Aim = input.mouse - m_Puzzle.field_data.position;
        m_State = kFlying;
        // The state stops at 1, the value at which Fly restarts the game on arrival.
        if (counter && counter->currentState >= 2)
            SetElementState(counter, static_cast<unsigned>(counter->currentState - 1));
        break;
    case kFilling:
        Fill();
        break;
    case kFlying:
        Fly(dt);
        break;
    case kScrolling:
        Scroll(dt);
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
}

void CPopBubbles::KeepState(TStateKeeper& keep)
{
    // The value is read into a copy, so a refused level leaves m_Level as it was. Just the level
    // is kept, neither the bubbles nor the shots left.
    int level = m_Level;
    if (!keep.LastInt(level, 1, INT_MAX, "level") || !keep.Reading())
        return;
    // A level past the last one is the won game's.
    const TSpriteStates* saved = GetElementById(level);
    const TSpriteStates* before = level > 1 ? GetElementById(level - 1) : nullptr;
    const bool playable = saved && saved->paint > 0;
    // With levels 1 to 3 described, a saved 4 counts as won because level 3 is playable, while 5
    // is refused.
    const bool won = !playable && before && before->paint > 0;
    if (!playable && !won)
    {
        keep.Log("the saved level %d is no level of the description; the game starts from level %d", level, m_Level);
        return;
    }
    // The level must be set before StartAtLevel, which derives the layers' shift from it.
    m_Level = level;
    StartAtLevel();
    if (won)
        m_State = kWon;
}

void CPopBubbles::DrawElement(int index)
{
    if (index == m_AimLine)
        DrawAim();
    else
        DrawChosenLook(index);
    // The movie is drawn right after the launcher's own look, so it covers the launcher but lies
    // beneath elements drawn later.
    DrawLauncherMovie(index);
}

void CPopBubbles::DrawAim()
{
    TSpriteStates* launcher = Launcher();
    // The width test also guards the division that stretches the line.
    if (m_State != kCharging || !m_AimSprite || !launcher || m_AimSprite->GetRegionWidth() <= 0.0f)
        return;
    const engVector from = m_Puzzle.field_data.position + launcher->position;
    const engVector to = GetDesignMousePos() - from;
    const float theta = GetVectorAngle(to);
    float a = -kPi / 2.0f - theta;
    a = std::fmod(a, kTwoPi);
    // fmod keeps the sign of its first argument, so a negative angle is lifted into the range from
    // 0 to a full turn.
    if (a < 0.0f)
        a += kTwoPi;
    // Taken together the steps give theta plus half a turn: theta 0 makes a three quarters of a
    // turn and the rotation pi. The sprite is stretched to reach the pointer, so a width of 100 at
    // a distance of 300 gives the factor 3.
    const float rotation = kTwoPi - a + kPi / 2.0f;
    DrawSpriteTinted(m_AimSprite, from.x, from.y, rotation, to.Length() / m_AimSprite->GetRegionWidth(), 1.0f,
                     WhiteWithAlpha(m_Alpha));
}

void CPopBubbles::DrawLauncherMovie(int index)
{
    const TSpriteStates* launcher = Launcher();
    if (!m_Movie || !launcher || index != IndexOf(launcher) || m_Movie->IsFinished())
        return;
    m_Movie->SetAlphaCap(static_cast<int32_t>(m_Alpha));
    // Where PlaceMovie put it, from the field's origin (the movie's layers are drawn from the offset).
    const engVector at = m_Puzzle.field_data.position + m_Movie->position;
    CLayeredMovie::Render(m_Movie, &at, nullptr);
}

void CPopBubbles::Render()
{
    // The clip has to be a named object: a temporary would be destroyed before the base class
    // draws.
    const TClipToWindow clip(*this);
    CTemplateMiniGame::Render();
}

void CPopBubbles::DrawExtras()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    for (const TBubble& b : m_Bubbles)
    {
        // The kind's element stays where it is; its look 1 is drawn straight at each bubble's
        // place with the game's alpha.
        const TSpriteStates* kind = ElementAt(b.kind);
        if (kind && kind->statesSprites.size() >= 2 && kind->statesSprites[1])
            DrawSpriteTinted(kind->statesSprites[1], origin.x + b.at.x, origin.y + b.at.y, 0.0f, 1.0f, 1.0f, colour);
    }
}

std::string CPopBubbles::ReportForTests(const std::string& question)
{
    if (question != "bubbles")
        return CTemplateMiniGame::ReportForTests(question);
    // Design points: the launcher's where a press reaches it, then each bubble's middle.
    const engVector origin = m_Puzzle.field_data.position;
    const TSpriteStates* launcher = Launcher();
    const TSpriteStates* counter = GetElementById(kCounterId);
    const engVector at = launcher ? origin + launcher->position : origin;
    // The shots are the counter's state less one, so state 4 reports 3, and -1 stands for a
    // missing counter.
    char head[160];
    std::snprintf(head, sizeof head, " kind=pop phase=%d level=%d lx=%ld ly=%ld shots=%d", m_State, m_Level, std::lround(at.x),
                  std::lround(at.y), counter ? counter->currentState - 1 : -1);
    // The answer is one line, the bubbles numbered in list order, such as "e0=120,340"; the
    // numbers shift down once an earlier bubble has popped.
    std::string out = "count=" + std::to_string(m_Bubbles.size()) + head;
    for (size_t i = 0; i < m_Bubbles.size(); ++i)
    {
        const engVector b = origin + m_Bubbles[i].at;
        out += " e" + std::to_string(i) + "=" + std::to_string(std::lround(b.x)) + "," + std::to_string(std::lround(b.y));
    }
    return out;
}

DEFINE_GAME_CREATOR(CPopBubbles)

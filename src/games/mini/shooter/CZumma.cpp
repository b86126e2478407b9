/*
 * Plays a duel at one gun: player and computer take turns firing coloured balls into moving
 * chains, and the first score to reach the goal ends it. m_Turn drives Step, which aims or fires
 * for the side at turn, then moves the chains and after them the shots. MoveShots hands a shot
 * that touches a ball to InsertShotBall. The turn passes at once when a shot leaves the screen,
 * otherwise when no shot flies and no path is pending. Balls name their colour by element index,
 * which leads to picture, mask, points and radius.
 */
#include "games/mini/shooter/CZumma.h"

#include "data/TGameParams.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignToWindow.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameGeometry.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/mini/shooter/CZumma_Path.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

namespace
{
// Input waits until more than 700 ms of play have passed; the game's own update runs on open
// frames only (nothing moves under the delay or a dialog); a press fires; the game picks
// nothing through the kit and never sets the hint button (only its end does); it draws every
// element itself; nothing is kept.
constexpr TMiniGameRow kZummaRow = {
    .name = "CZumma",
    .field = EFieldStep::Never,
    .delay = kOpenPastInputDelay,
    .edge = EClickEdge::Press,
    .step = EStepGate::WhenOpen,
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::None,
};

constexpr double kFullTurn = 6.2831854820251465;
constexpr double kQuarterTurn = 1.5707963705062866;
constexpr int kRandomTries = 20;
// Balls touch where both pictures' alpha / 255 lies above this.
constexpr float kTouchAlpha = 0.2f;

// The shooter's angle toward a point: measured clockwise on the screen from straight up, in
// (0, 2pi].
float AngleToward(const engVector& from, const engVector& to)
{
    // y grows downward, so a point straight to the right gives atan2 0 and w = -pi / 2, wrapped to
    // 3pi / 2, and the result is pi / 2, a quarter turn clockwise. A point straight below gives
    // pi.
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    double w = -kQuarterTurn - std::atan2(dy, dx);
    if (w < 0.0)
        w += kFullTurn;
    return static_cast<float>(kFullTurn - w);
}

int RandomBelow(int count)
{
    // A count of 0 also gives 0, so callers must rule out an empty list before they use the result
    // as an index. Without an engine the result is 0 too.
    if (count <= 1)
        return 0;
    EngineRef engine;
    return engine ? std::clamp(engine->Random_NextInt(0, count - 1), 0, count - 1) : 0;
}
} // namespace

CZumma::CZumma() : CTemplateMiniGame(kZummaRow) {}

// The template's end sets the hint button back to 0; the dialog's subscription ends with it.
CZumma::~CZumma() = default;

bool CZumma::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Shots.clear();
    m_Turn = kPlayerAims;
    m_PlayerScore = 0.0f;
    m_ComputerScore = 0.0f;
    m_TargetPath = -1;
    // FindRoles must come before PickRandomColour, which draws from the m_Colours it fills. The
    // loaded ball is an element index, so it is picked anew with each load. Passing `loaded` on
    // keeps a failed load from being followed by messages about its roles.
    FindRoles(loaded);
    BuildPaths(loaded);
    BindLoseDialog();
    m_Loaded = PickRandomColour();
    return loaded;
}

void CZumma::FindRoles(bool speak)
{
    TLoadCheck check(*this, speak);
    const auto first = [this](int mutex) { return IndexOf(FindElementByMutex(mutex)); };
    m_Shooter = first(kShooterMutex);
    m_Muzzle = first(kMuzzleMutex);
    m_PlayerBar = first(kPlayerBarMutex);
    m_ComputerBar = first(kComputerBarMutex);
    check.RequireRole(kShooterMutex, kShooterMutex, "mutex 1 (the shooter)");
    check.RequireRole(kColourMutex, kColourMutex, "mutex 10 (the ball colours)");
    m_ChainSpeed = check.PositiveOr(m_Words.coeff_swap, kChainSpeedFallback, "coeff_swap (the chain speed)");
    // A goal of 0 would be reached by the first scored ball and would put a zero under the
    // division in DrawScoreBar.
    m_Goal = m_Words.max_count >= 1 ? m_Words.max_count : kGoalFallback;
    if (m_Words.max_count < 1 && speak)
        GameLog("max_count (the score goal) %d is below 1; %d is used", m_Words.max_count, kGoalFallback);

    // Stays false without a shooter. The muzzle is optional, but one that exists must have a
    // picture. An icon_position of (0, 0) would give a shot no direction: it would stand still in
    // m_Shots and hold up the turn.
    m_CanFire = false;
    if (const TSpriteStates* shooter = Shooter())
    {
        m_ShotSpeed = check.PositiveOr(shooter->min_length, kShotSpeedFallback, "min_length (the shooter's shot speed)");
        const bool drawn = !shooter->statesSprites.empty() && shooter->statesSprites[0];
        const bool aimed = shooter->icon_position != engVector();
        const TSpriteStates* muzzle = ElementAt(m_Muzzle);
        const bool muzzleDrawn = !muzzle || (!muzzle->statesSprites.empty() && muzzle->statesSprites[0]);
        if (speak && !drawn)
            GameLog("the shooter (mutex 1) has no picture; it fires nothing");
        if (speak && !aimed)
            GameLog("the shooter's icon_position is (0, 0): a shot would not leave it; it fires nothing");
        if (speak && !muzzleDrawn)
            GameLog("the muzzle (mutex 2) has no picture; the shooter fires nothing");
        m_CanFire = drawn && aimed && muzzleDrawn;
    }

    m_Colours.clear();
    // One slot per element, indexed like Elements(), so a ball's colour index finds its mask
    // directly; slots without a colour picture stay empty, and ColourMask returns null for them.
    m_ColourMasks.assign(Elements().size(), TSpriteAlphaMask());
    for (const TSpriteStates& e : Elements())
    {
        if (e.mutex != kColourMutex)
            continue;
        const int index = IndexOf(&e);
        if (e.statesSprites.empty() || !e.statesSprites[0])
        {
            if (speak)
                GameLog("the colour element %d (mutex 10, paint %d) has no picture; no ball takes it", index, e.paint);
            continue;
        }
        // Every colour element's look, a repeated paint's too: a ball holds its element's index.
        m_ColourMasks[static_cast<size_t>(index)] = TSpriteAlphaMask(e.statesSprites[0], kTouchAlpha);
        // emplace keeps the first index of a paint, so a repeated paint gets no double chance in
        // PickRandomColour.
        if (!m_Colours.emplace(e.paint, index).second && speak)
            GameLog("the colour element %d (mutex 10) repeats paint %d; the first one is the colour", index, e.paint);
    }
}

void CZumma::BuildPaths(bool speak)
{
    m_Paths.clear();
    TLoadCheck check(*this, speak);
    check.RequireLength(m_Words.strings.size(), 1, "strings (the paths)");
    for (size_t i = 0; i < m_Words.strings.size(); ++i)
    {
        const std::vector<engVector> points = Path::ParsePoints(m_Words.strings[i]);
        if (points.size() < 4)
        {
            if (speak)
                GameLog("strings entry %zu (a path) has %zu points, fewer than 4; it is left out", i, points.size());
            continue;
        }
        // A path that is left out takes no slot, so path indexes count the kept ones: if entry 0
        // has 3 points, entry 1 becomes path 0.
        m_Paths.push_back(std::make_unique<Path>(points));
    }
}

void CZumma::ResetPlay()
{
    // The paths keep their course and only what runs on them is cleared; the loaded colour and the
    // shooter's angle are not touched here.
    m_Shots.clear();
    for (const std::unique_ptr<Path>& path : m_Paths)
        path->Clear();
    m_Turn = kPlayerAims;
    m_PlayerScore = 0.0f;
    m_ComputerScore = 0.0f;
    m_TargetPath = -1;
}

void CZumma::Step(const TMiniInput& input, float dt)
{
    if (!input.open || input.finishing)
        return;
    switch (m_Turn)
    {
    case kPlayerAims: {
        AimAtMouse(input.mouse);
        // Asked on every aiming frame, pressed or not. A press over an exit or the GUI fires
        // nothing and keeps the turn.
        const bool onExit = GameFlowLink().TestExitMask(this, true);
        // The base game's test of the pointer over the GUI (the hidden-object scene's own
        // override reads that scene's last pointer, not this game's).
        if (!onExit && !CBaseGame::IsCursorOverGui() && input.click)
        {
            Shoot();
            // The turn is used up even if Shoot had nothing to fire: with no shot flying and no
            // path pending, the next step hands it to the computer, so the duel goes on.
            m_Turn = kPlayerShot;
        }
        break;
    }
    case kPlayerShot:
        AimAtMouse(input.mouse);
        // ScoreBall credits points by m_Turn, so the turn must not pass here while a path is
        // pending: points scored after the change would no longer count for the player.
        if (m_Shots.empty() && std::none_of(m_Paths.begin(), m_Paths.end(), [](const auto& p) { return p->pending; }))
            m_Turn = kComputerChooses;
        break;
    case kComputerChooses:
        // False means no ball was found to aim at, and the player gets the turn back.
        m_Turn = ChooseComputerTarget() ? kComputerFires : kPlayerAims;
        break;
    case kComputerFires:
        // Choosing and firing take separate steps, so this aims at where the ball was one step
        // earlier.
        AimAtPoint(m_TargetPoint);
        Shoot();
        m_Turn = kComputerShot;
        break;
    case kComputerShot:
        if (m_Shots.empty() && std::none_of(m_Paths.begin(), m_Paths.end(), [](const auto& p) { return p->pending; }))
            m_Turn = kPlayerAims;
        break;
    case kWon:
        // ScoreBall sets kWon during a step and the flag follows on the next open one. From then
        // on the chains stand still, while shots still in the air fly on.
        m_Solved = true;
        break;
    default:
        break;
    }
    // m_Turn is read again after the switch. Chains move before shots, so MoveShots tests for
    // touches against this frame's ball places.
    if (m_Turn != kWon)
        MovePaths(dt);
    MoveShots(dt);
}

void CZumma::AimAtMouse(const engVector& mouse)
{
    TSpriteStates* shooter = Shooter();
    // An unmoved pointer returns early, so the turning sound is started only when the pointer has
    // moved.
    if (!shooter || mouse == m_AimedMouse)
        return;
    m_AimedMouse = mouse;
    shooter->angle = AngleToward(m_Puzzle.field_data.position + shooter->position, mouse);
    PlayNamedSoundUnlessPlaying(shooter->user_sound1);
}

void CZumma::AimAtPoint(const engVector& point)
{
    if (TSpriteStates* shooter = Shooter())
        shooter->angle = AngleToward(m_Puzzle.field_data.position + shooter->position, point);
}

engVector CZumma::MuzzlePoint() const
{
    const TSpriteStates* shooter = Shooter();
    if (!shooter)
        return engVector();
    const float a = shooter->angle;
    const engVector d = shooter->icon_position;
    // The turned offset is kept for the angle and offset it was made of (bit for bit): a frame
    // draws the loaded ball at the muzzle once per element.
    const std::array<uint32_t, 3> key = {std::bit_cast<uint32_t>(a), std::bit_cast<uint32_t>(d.x),
                                         std::bit_cast<uint32_t>(d.y)};
    if (!m_MuzzleKnown || key != m_MuzzleKey)
    {
        // With y downward a positive angle turns clockwise, as AngleToward measures it: an
        // icon_position of (0, -40), straight up, turned by pi / 2 becomes (40, 0), to the right.
        // The result is relative to the field, so drawing adds the origin.
        m_MuzzleOffset = engVector(std::cos(a) * d.x - std::sin(a) * d.y, std::sin(a) * d.x + std::cos(a) * d.y);
        m_MuzzleKey = key;
        m_MuzzleKnown = true;
    }
    return shooter->position + m_MuzzleOffset;
}

CZumma::Ball* CZumma::Shoot()
{
    const TSpriteStates* shooter = Shooter();
    // Null tells the caller that nothing was fired. The pointer returned otherwise leads into
    // m_Shots and holds only until that list changes, which MoveShots may do in the same step.
    if (m_Loaded < 0 || !shooter || !m_CanFire)
        return nullptr;
    PlayNamedSound(shooter->user_sound2);
    Ball shot;
    shot.colour = m_Loaded;
    shot.speed = m_ShotSpeed;
    shot.position = MuzzlePoint();
    const engVector away = shot.position - shooter->position;
    const float length = away.Length();
    // A direction of length 1, so speed alone sets the pace: an offset of (30, -40) has length 50
    // and gives (0.6, -0.8), and at speed 500 a step of 0.02 s moves the shot by (6, -8).
    shot.step = length > 0.0f ? away / length : away;
    m_Loaded = PickRandomColour();
    m_Shots.push_back(shot);
    return &m_Shots.back();
}

int CZumma::PickRandomColour()
{
    if (m_Colours.empty())
        return -1;
    auto it = m_Colours.begin();
    std::advance(it, RandomBelow(static_cast<int>(m_Colours.size())));
    return it->second;
}

CSprite* CZumma::ColourSprite(int colour) const
{
    const TSpriteStates* e = ElementAt(colour);
    return e && !e->statesSprites.empty() ? e->statesSprites[0] : nullptr;
}

const TSpriteAlphaMask* CZumma::ColourMask(int colour) const
{
    if (colour < 0 || static_cast<size_t>(colour) >= m_ColourMasks.size() || m_ColourMasks[static_cast<size_t>(colour)].Empty())
        return nullptr;
    return &m_ColourMasks[static_cast<size_t>(colour)];
}

void CZumma::EndShot()
{
    // Serves shots that left the screen and doesn't look at `pending`. Other turns are left alone,
    // so a won duel stays won.
    if (m_Turn == kPlayerShot)
        m_Turn = kComputerChooses;
    else if (m_Turn == kComputerShot)
        m_Turn = kPlayerAims;
}

void CZumma::MoveShots(float dt)
{
    const engVector origin = m_Puzzle.field_data.position;
    const float width = g_GameParams.DesignWidth > 0.0f ? g_GameParams.DesignWidth : 1024.0f;
    const float height = g_GameParams.DesignHeight > 0.0f ? g_GameParams.DesignHeight : 768.0f;
    // Every shot moves before the first is tested, so the early return below leaves none of them a
    // step behind.
    for (size_t i = 0; i < m_Shots.size(); ++i)
        m_Shots[i].position += m_Shots[i].step * (m_Shots[i].speed * dt);
    for (size_t i = 0; i < m_Shots.size();)
    {
        Ball& shot = m_Shots[i];
        const CSprite* sprite = ColourSprite(shot.colour);
        const TSpriteAlphaMask* mask = ColourMask(shot.colour);
        const float w = sprite ? sprite->GetRegionWidth() : 0.0f;
        const float h = sprite ? sprite->GetRegionHeight() : 0.0f;
        const engVector at = origin + shot.position;
        // The picture's full size is the margin: with a width of 1024 and a ball 40 wide, x may
        // reach 1064 before the shot is dropped. The test negates "inside", so a NaN position
        // counts as outside and can't hold up the turn.
        if (!(at.x + w >= 0.0f && at.x - w <= width && at.y + h >= 0.0f && at.y - h <= height))
        {
            m_Shots.erase(m_Shots.begin() + static_cast<std::ptrdiff_t>(i));
            EndShot();
            return;
        }
        bool received = false;
        for (const std::unique_ptr<Path>& path : m_Paths)
        {
            for (BallGroup& group : path->groups)
            {
                for (Ball& ball : group.balls)
                    if (MasksTouch(mask, shot, ColourMask(ball.colour), ball))
                    {
                        // The shot still lies in m_Shots during this call and is erased after it.
                        // All three loops are then left at once, so a shot joins one chain at most
                        // and no loop goes on over lists the call may have changed.
                        InsertShotBall(shot, *path, group, ball);
                        received = true;
                        break;
                    }
                if (received)
                    break;
            }
            if (received)
                break;
        }
        if (received)
            m_Shots.erase(m_Shots.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool CZumma::ChooseComputerTarget()
{
    if (m_Paths.empty())
        return false;
    struct TCandidate
    {
        int path;
        engVector at;
    };
    const engVector origin = m_Puzzle.field_data.position;
    std::vector<TCandidate> candidates;
    for (size_t p = 0; p < m_Paths.size(); ++p)
        for (const BallGroup& group : m_Paths[p]->groups)
        {
            const Ball* ahead = nullptr;
            for (const Ball& ball : group.balls)
            {
                // Takes the second ball of a neighbouring pair in the loaded colour. With A
                // loaded, a group A A A B offers its second and third balls, if their lines are
                // clear. `ahead` starts anew in each group, so a pair never spans two groups.
                if (ahead && m_Loaded >= 0 && ball.colour == m_Loaded && ahead->colour == m_Loaded &&
                    IsLineOfFireClear(ball))
                    candidates.push_back({static_cast<int>(p), origin + ball.position});
                ahead = &ball;
            }
        }
    if (!candidates.empty())
    {
        const TCandidate& chosen = candidates[static_cast<size_t>(RandomBelow(static_cast<int>(candidates.size())))];
        m_TargetPath = chosen.path;
        m_TargetPoint = chosen.at;
        return true;
    }
    // Without such a pair a ball of any colour will do, even with others in the way. Empty paths
    // and groups use up a try, so the search ends after kRandomTries even on an empty board.
    for (int attempt = 0; attempt < kRandomTries; ++attempt)
    {
        const int p = RandomBelow(static_cast<int>(m_Paths.size()));
        const std::list<BallGroup>& groups = m_Paths[static_cast<size_t>(p)]->groups;
        if (groups.empty())
            continue;
        auto group = groups.begin();
        std::advance(group, RandomBelow(static_cast<int>(groups.size())));
        if (group->balls.empty())
            continue;
        auto ball = group->balls.begin();
        std::advance(ball, RandomBelow(static_cast<int>(group->balls.size())));
        m_TargetPath = p;
        m_TargetPoint = origin + ball->position;
        return true;
    }
    return false;
}

bool CZumma::IsLineOfFireClear(const Ball& target) const
{
    const TSpriteStates* shooter = Shooter();
    if (!shooter)
        return false;
    const engVector origin = m_Puzzle.field_data.position;
    const engVector from = origin + shooter->position;
    const engVector to = origin + target.position;
    for (const std::unique_ptr<Path>& path : m_Paths)
        for (const BallGroup& group : path->groups)
            for (const Ball& ball : group.balls)
            {
                const TSpriteStates* colour = ElementAt(ball.colour);
                // The target is recognised by its address, so callers must pass a ball from the
                // groups themselves; a copy would be blocked by its own original.
                if (&ball == &target || !colour)
                    continue;
                // The line starts at the shooter's position, not at the muzzle, and a colour
                // element's min_length is the radius within which its balls block it.
                if (SegmentTouchesCircle(from, to, origin + ball.position, colour->min_length))
                    return false;
            }
    return true;
}

bool CZumma::ScoreBall(int colour)
{
    const TSpriteStates* e = ElementAt(colour);
    const float points = e ? static_cast<float>(e->brush) : 0.0f;
    const float goal = static_cast<float>(m_Goal);
    // Points go to the side whose shot is under way; in other turns a ball scores nothing. With a
    // goal of 100, a player at 95 and a ball worth 10, the score is held at 100 and the turn
    // becomes kWon, after which further balls add nothing.
    if (m_Turn == kPlayerShot)
    {
        m_PlayerScore += points;
        if (m_PlayerScore >= goal)
        {
            m_PlayerScore = goal;
            m_Turn = kWon;
        }
    }
    else if (m_Turn == kComputerShot)
    {
        m_ComputerScore += points;
        if (m_ComputerScore >= goal)
        {
            // The computer's win leaves m_Turn alone and is told by the return value;
            // OnComputerWon is what ends the duel.
            m_ComputerScore = goal;
            return true;
        }
    }
    return false;
}

void CZumma::BindLoseDialog()
{
    // Binds once; a try that fails at load is repeated by OnComputerWon.
    if (!m_LoseBound && !m_Words.fire_anim.empty())
        m_LoseBound = m_LoseDialog.Bind(m_Words.fire_anim, [this] { Reset(); });
}

void CZumma::OnComputerWon()
{
    PlayNamedSound(m_Words.back_translate_4);
    // A dialog whose close would not be heard would leave the duel at the computer's goal.
    BindLoseDialog();
    if (!m_LoseBound || !m_LoseDialog.Open())
        Reset();
}

void CZumma::DrawScoreBar(const TSpriteStates& bar, float score)
{
    CSprite* sprite = bar.statesSprites[0];
    const float p = std::clamp(score * 100.0f / static_cast<float>(m_Goal), 0.0f, 100.0f);
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    const float shown = h * p / 100.0f;
    if (!(shown > 0.0f))
        return; // an empty bar (a clip of no height would be the whole window)
    const engVector at = m_Puzzle.field_data.position + bar.position;
    // The picture is drawn whole under a clip that shows its lower part: with a goal of 50, a
    // score of 20 and a height of 200, p is 40 and shown is 80, so the clip starts 120 below the
    // top.
    ClipToMiniGameField(at.x, at.y + h - shown, w, shown);
    DrawSpriteTinted(sprite, at.x, at.y, bar.angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
    // Left in place, the clip would cut whatever is drawn next.
    ResetClipToWindow();
}

void CZumma::DrawShooterExtras()
{
    // DrawElement calls this before it draws the shooter's own picture, so the muzzle, the shots
    // and the chains lie beneath it, in that order from the bottom up.
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t tint = WhiteWithAlpha(m_Alpha);
    const TSpriteStates* shooter = Shooter();
    const TSpriteStates* muzzle = ElementAt(m_Muzzle);
    if (shooter && muzzle && !muzzle->statesSprites.empty() && muzzle->statesSprites[0])
    {
        const engVector at = origin + MuzzlePoint();
        DrawSpriteTinted(muzzle->statesSprites[0], at.x, at.y, shooter->angle, 1.0f, 1.0f, tint);
    }
    for (const Ball& shot : m_Shots)
        if (CSprite* sprite = ColourSprite(shot.colour))
            DrawSpriteTinted(sprite, origin.x + shot.position.x, origin.y + shot.position.y, 0.0f, 1.0f, 1.0f, tint);
    for (const std::unique_ptr<Path>& path : m_Paths)
        for (const BallGroup& group : path->groups)
            for (const Ball& ball : group.balls)
                if (CSprite* sprite = ColourSprite(ball.colour))
                    DrawSpriteTinted(sprite, origin.x + ball.position.x, origin.y + ball.position.y, 0.0f, 1.0f, 1.0f, tint);
}

void CZumma::DrawLoadedBall()
{
    CSprite* sprite = ColourSprite(m_Loaded);
    if (!sprite || !Shooter())
        return;
    const engVector at = m_Puzzle.field_data.position + MuzzlePoint();
    DrawSpriteTinted(sprite, at.x, at.y, 0.0f, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
}

void CZumma::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->mutex == kColourMutex)
        return;
    const bool hasSprite = !e->statesSprites.empty() && e->statesSprites[0];
    if ((e->mutex == kPlayerBarMutex || e->mutex == kComputerBarMutex) && hasSprite)
    {
        DrawScoreBar(*e, e->mutex == kPlayerBarMutex ? m_PlayerScore : m_ComputerScore);
        return;
    }
    if (e->mutex == kShooterMutex)
        DrawShooterExtras();
    if (hasSprite)
    {
        const engVector at = m_Puzzle.field_data.position + e->position;
        DrawSpriteTinted(e->statesSprites[0], at.x, at.y, e->angle, 1.0f, 1.0f, WhiteWithAlpha(m_Alpha));
    }
    // Repeated after each element that gets this far, so the loaded ball also lies over elements
    // drawn later than the shooter.
    DrawLoadedBall();
}

void CZumma::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("zumma")
        .Kind("zumma")
        .Open()
        .Ready()
        .Solved()
        .Int("turn", m_Turn)
        .Number("player", m_PlayerScore)
        .Number("computer", m_ComputerScore)
        .Int("goal", m_Goal)
        .Number("chain", m_ChainSpeed)
        .Number("shot", [this] { return m_CanFire ? m_ShotSpeed : 0.0f; })
        .Number("muzzle", [this] {
            const TSpriteStates* shooter = Shooter();
            return shooter ? shooter->icon_position.Length() : 0.0f;
        })
        .Int("shots", [this] { return static_cast<long>(m_Shots.size()); })
        .Int("pending", [this] {
            return static_cast<long>(std::count_if(m_Paths.begin(), m_Paths.end(), [](const auto& p) { return p->pending; }));
        })
        .Text("shooter", [this] {
            const TSpriteStates* shooter = Shooter();
            if (!shooter)
                return std::string("-");
            const engVector at = m_Puzzle.field_data.position + shooter->position;
            return std::to_string(at.x) + "," + std::to_string(at.y);
        })
        .Int("loaded", [this] {
            const TSpriteStates* e = ElementAt(m_Loaded);
            return e ? long{e->paint} : -1L;
        })
        .Text("balls", [this] {
            // PATH,X,Y,PAINT,PAIR,CLEAR per ball, '+' between: PAIR when the ball ahead of it in its
            // group has its colour, CLEAR when its line of fire is clear.
            std::string words;
            const engVector origin = m_Puzzle.field_data.position;
            for (size_t p = 0; p < m_Paths.size(); ++p)
                for (const BallGroup& group : m_Paths[p]->groups)
                {
                    const Ball* ahead = nullptr;
                    for (const Ball& ball : group.balls)
                    {
                        const TSpriteStates* colour = ElementAt(ball.colour);
                        if (!words.empty())
                            words += '+';
                        // Each ball's line of fire is tested against the others, so 100 balls take
                        // up to 9,900 circle tests for one answer.
                        words += std::to_string(p) + "," + std::to_string(origin.x + ball.position.x) + "," +
                                 std::to_string(origin.y + ball.position.y) + "," +
                                 std::to_string(colour ? colour->paint : -1) + "," +
                                 (ahead && ahead->colour == ball.colour ? "1" : "0") + "," +
                                 (IsLineOfFireClear(ball) ? "1" : "0");
                        ahead = &ball;
                    }
                }
            return words.empty() ? std::string("-") : words;
        });
}

DEFINE_GAME_CREATOR(CZumma)

/*
 * Runs a board of turning ball rings and a gun that sucks balls out of them. Step fixes the order
 * of a frame: rings turn, balls are placed, flights move, the gun aims, and only then may Shoot
 * run, since it needs this frame's ball positions and the exact ring angle that AimGun copied.
 * Suck counts a hit on its ring at once, but the bar and the win wait until MoveFlying sees an
 * arrival and calls UpdateProgress. That opens the winning dialog, whose close lets the next open
 * Step set the solved flag.
 */
#include "games/mini/shooter/CVacuumGun.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// Input opens once more than 400 ms have passed and stands still under a dialog; a press is the
// button's down edge; the pointer finds the numbered elements with their turn undone, lights
// them by look and the cursor follows; the game sets the solved flag in its step; the hint
// button is set every frame. The game draws by its own hook, hidden elements too. It writes an
// empty point list and reads nothing back: a restore starts afresh.
constexpr TMiniGameRow kVacuumGunRow = {
    .name = "CVacuumGun",
    .field = EFieldStep::Never,
    .delay = {EStartDelay::MoreThan, 400},
    .edge = EClickEdge::Press,
    .pointer = kLightTurned,
    .step = EStepGate::WhenOpen,
    .solvedAfterStep = false,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Points,
    .keptReadsBack = false,
};

bool IsVacuumKind(const TSpriteStates& e) { return e.mutex >= CVacuumGun::kFirstKind && e.mutex <= CVacuumGun::kLastKind; }
bool IsVacuumRing(const TSpriteStates& e) { return e.mutex >= CVacuumGun::kFirstRing && e.mutex <= CVacuumGun::kLastRing; }

engVector VacuumDirection(float angle) { return engVector(std::cos(angle), std::sin(angle)); }

// An angle into (-pi, pi].
float SignedVacuumAngle(float angle)
{
    // WrapToTwoPi drops whole turns first, so one subtraction is enough: 3pi / 2 becomes -pi / 2.
    float a = WrapToTwoPi(angle);
    if (a > kPi)
        a -= kTwoPi;
    return a;
}

std::string VacuumNumber(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

CVacuumGun::CVacuumGun() : CTemplateMiniGame(kVacuumGunRow) {}

bool CVacuumGun::Init()
{
    const bool done = CTemplateMiniGame::Init();
    // Any close of the winning dialog wins: a close without a result would leave the game
    // waiting on a dialog that is gone.
    m_WinDialog.Bind(m_Words.steam_def_anim, [this] { m_Phase = kWon; }, TScreenDialog::EHeard::AnyClose);
    m_LoseDialog.Bind(m_Words.fire_anim);
    return done;
}

bool CVacuumGun::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    m_Speed = check.PositiveOr(m_Words.step, 1.0f, "step");
    m_CheckPeriod = m_Words.min_time_limit;
    // Zero and negative periods pass, and Step then makes its check on every open frame. Only an
    // infinite or NaN period is replaced, by 0.
    if (!std::isfinite(m_CheckPeriod))
    {
        check.PositiveOr(m_CheckPeriod, 0.0f, "min_time_limit");
        m_CheckPeriod = 0.0f;
    }
    ReadElements();
    check.RequireRole(kFirstRing, kLastRing, "rings (mutex 100 to 199)");
    check.RequireRole(kGun, kGun, "gun (mutex 300)");
    check.RequireRole(kBar, kBar, "progress bar (mutex 400)");
    // The count is of different kinds, so two elements that share one mutex still count as one
    // kind and leave the board without balls.
    m_Playable = TVacuumBall::DistinctKinds(m_Kinds) >= 2;
    if (loaded && !m_Playable)
        GameLog("the ball kinds (mutex 1 to 99) name fewer than two different kinds: no balls are dealt and the "
                "game takes no input");
    for (auto& [mutex, ring] : m_Rings)
    {
        const TSpriteStates* e = ElementAt(ring.element);
        if (e && e->first_state > TVacuumRing::kMostBalls)
            GameLog("the ring of mutex %d asks for %d balls (first_state); it is dealt %d", mutex, e->first_state,
                    TVacuumRing::kMostBalls);
        if (m_Playable && e)
            ring.Fill(m_Kinds, e->first_state);
    }
    PlaceAllBalls();
    m_Flying.clear();
    // Set before UpdateProgress, which may move the phase on to the winning dialog; the other
    // order would overwrite that. ResetPlay keeps the same order.
    m_Phase = kPlaying;
    UpdateProgress();
    m_CheckTimer = m_CheckPeriod;
    return loaded;
}

void CVacuumGun::ReadElements()
{
    m_Kinds.clear();
    m_Rings.clear();
    m_Gun = -1;
    m_Bar = -1;
    m_BarFull = {};
    m_BarHeight = 0.0f;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        const int index = static_cast<int>(i);
        if (IsVacuumKind(e) && !e.statesSprites.empty())
        {
            TVacuumBall kind;
            kind.picture = e.statesSprites.front();
            kind.kind = e.mutex;
            kind.distance = e.min_length;
            m_Kinds.push_back(kind);
        }
        else if (IsVacuumRing(e))
        {
            e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
            // From a declared place of (100, 200), first_angle 90 and min_length 50 put the ring
            // at (100, 250), since y grows downward.
            e.position = e.startPosition + VacuumDirection(e.angle) * e.min_length;
            TVacuumRing ring;
            ring.wanted = e.paint;
            ring.needed = e.sequence;
            ring.speed = m_Speed;
            ring.element = index;
            // A later element with the same mutex replaces the earlier ring. DrawElement compares
            // ring.element with its index, so the balls appear only with the element that owns
            // them.
            m_Rings[e.mutex] = ring;
        }
        else if (e.mutex == kGun)
            m_Gun = index;
        else if (e.mutex == kBar && !e.statesSprites.empty() && e.statesSprites.front())
        {
            // The bar's picture as declared is its full size; it is cut only while drawn.
            const CSprite* s = e.statesSprites.front();
            // The region counts as the full size here, which holds because DrawBar puts it back
            // after each cut.
            m_Bar = index;
            m_BarFull = {s->regionX, s->regionY, s->regionW, s->regionH};
        }
    }
}

void CVacuumGun::ResetPlay()
{
    // The flag is carried around the template's reset, so starting over doesn't take a win back.
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    // The start layout put the rings back where they were read from.
    for (auto& [mutex, ring] : m_Rings)
        if (TSpriteStates* e = ElementAt(ring.element))
        {
            e->angle = DegreesToRadians(static_cast<float>(e->first_angle));
            e->position = e->startPosition + VacuumDirection(e->angle) * e->min_length;
        }
    m_Flying.clear();
    for (auto& [mutex, ring] : m_Rings)
    {
        ring.Reroll(m_Kinds);
        ring.collected = 0;
    }
    PlaceAllBalls();
    // A win dialog still open goes without the win: the board starts again.
    if (m_Phase == kWinDialog)
    {
        // Unbound before it is closed: the handler takes any close as a win and would set kWon.
        m_WinDialog.Unbind();
        m_WinDialog.Close();
    }
    m_Phase = kPlaying;
    UpdateProgress();
}

engVector CVacuumGun::MuzzleAt(float angle) const
{
    // The angle is a parameter, so RingWord can ask for the muzzle at a ring the gun isn't aimed
    // at. A gun at (500, 400) with a reach of 80 gives (580, 400) at angle 0, plus the field
    // origin.
    const TSpriteStates* gun = ElementAt(m_Gun);
    if (!gun)
        return m_Puzzle.field_data.position;
    return gun->position + VacuumDirection(angle) * gun->max_height + m_Puzzle.field_data.position;
}

engVector CVacuumGun::RingCentre(const TVacuumRing& ring) const
{
    const TSpriteStates* e = ElementAt(ring.element);
    return m_Puzzle.field_data.position + (e ? e->position : engVector());
}

void CVacuumGun::PlaceAllBalls()
{
    m_PlacedOrigin = m_Puzzle.field_data.position;
    for (auto& [mutex, ring] : m_Rings)
        ring.Place(RingCentre(ring));
}

void CVacuumGun::RerollAll()
{
    for (auto& [mutex, ring] : m_Rings)
        ring.Reroll(m_Kinds);
    PlaceAllBalls();
}

void CVacuumGun::AimGun(const engVector& mouse)
{
    TSpriteStates* gun = ElementAt(m_Gun);
    if (!gun)
        return;
    const engVector d = mouse - gun->position - m_Puzzle.field_data.position;
    float angle = std::atan2(d.y, d.x);
    if (angle < 0.0f)
        angle += kTwoPi;
    gun->angle = WrapToTwoPi(angle);
    // The ring's angle is copied, so both floats are equal bit for bit and Shoot can test the lock
    // with a plain comparison. A pointer at 1.10 rad is 0.15 from a ring at 1.25, so the gun takes
    // 1.25. Rings are tried in mutex order and the last match stays.
    for (const auto& [mutex, ring] : m_Rings)
        if (const TSpriteStates* e = ElementAt(ring.element); e && std::fabs(gun->angle - e->angle) < kLockReach)
            gun->angle = e->angle;
}

void CVacuumGun::UpdateProgress()
{
    if (m_Bar < 0)
        return;
    int needed = 0;
    int collected = 0;
    for (const auto& [mutex, ring] : m_Rings)
    {
        // Suck caps each ring's count at its need, so a surplus on one ring can't stand in for
        // another: needs of 3 and 2 with five right balls from the first ring make 3 of 5, no win.
        needed = SaturatingAdd(needed, ring.needed);
        collected = SaturatingAdd(collected, ring.collected);
    }
    // No rings (nothing needed) shows the bar full.
    const float full = m_BarFull.height;
    m_BarHeight = needed > 0 ? ClampFloat(full * static_cast<float>(collected) / static_cast<float>(needed), 0.0f, full)
                             : full;
    // A won game opens no dialog again (a ball still flying as it was won): the flow leaves it.
    if (collected != needed || m_Solved)
        return;
    // Heard again before it opens: a screen loaded after Init has its dialog now.
    m_WinDialog.Bind(m_Words.steam_def_anim, [this] { m_Phase = kWon; }, TScreenDialog::EHeard::AnyClose);
    // With the dialog open, kWinDialog stops further presses in Step. If none opens there is no
    // close to wait for, so the win is set here.
    if (m_WinDialog.Open())
        m_Phase = kWinDialog;
    else if (HasPlayableLoad())
        m_Solved = true;
}

void CVacuumGun::Suck(TVacuumRing& ring, int ball, const engVector& muzzle, float angle)
{
    const TSpriteStates* gun = ElementAt(m_Gun);
    PlayNamedSound(gun->user_sound1);
    // Copied before ReplaceBall changes the slot, so the ball keeps its picture and kind while it
    // flies.
    TVacuumBall flying = ring.balls[static_cast<size_t>(ball)];
    flying.position = muzzle;
    // The flight ends behind the muzzle: from (100, 50) at angle 0 with min_height 40 it ends at
    // (60, 50).
    flying.target = muzzle - VacuumDirection(angle) * gun->min_height;
    m_Flying.push_back(flying);
    ring.ReplaceBall(ball, m_Kinds);
    // Counted as the flight starts, so with two balls in the air the first arrival already shows
    // both on the bar.
    if (ring.collected < ring.needed)
        ++ring.collected;
}

void CVacuumGun::Shoot()
{
    // Not tested for null here or in Suck: Step calls Shoot only when there is a gun.
    const TSpriteStates* gun = ElementAt(m_Gun);
    for (auto& [mutex, ring] : m_Rings)
    {
        const TSpriteStates* e = ElementAt(ring.element);
        if (!e || e->angle != gun->angle)
            continue;
        const engVector muzzle = MuzzleAt(gun->angle);
        const int b = ring.FindNearestBall(muzzle);
        if (b < 0)
            continue;
        if (ring.balls[static_cast<size_t>(b)].kind == ring.wanted)
            Suck(ring, b, muzzle, gun->angle);
        else
        {
            PlayNamedSound(gun->user_sound2);
            // Reset comes before the dialog, so the new board already lies behind it. ResetPlay
            // changes the rings in place and adds or removes none, which keeps this loop valid.
            Reset();
            m_LoseDialog.Bind(m_Words.fire_anim);
            m_LoseDialog.Open();
        }
        break;
    }
    // Runs for every press, even one with no ring locked, so a miss changes the board too.
    RerollAll();
}

void CVacuumGun::MoveFlying(float dt)
{
    bool arrived = false;
    for (auto it = m_Flying.begin(); it != m_Flying.end();)
    {
        if (!MovePointToward(it->position, it->target, m_Speed, dt))
        {
            it = m_Flying.erase(it);
            arrived = true;
        }
        else
            ++it;
    }
    if (!arrived)
        return;
    // An arrival gives the board a full period again before the next check for wanted balls.
    m_CheckTimer = m_CheckPeriod;
    UpdateProgress();
}

void CVacuumGun::Step(const TMiniInput& input, float dt)
{
    if (input.finishing || !input.open)
        return;
    for (auto& [mutex, ring] : m_Rings)
        ring.Turn(dt);
    PlaceAllBalls();
    MoveFlying(dt);
    AimGun(input.mouse);
    // The dialog's handler only sets the phase; the flag is raised here, on an open frame.
    if (m_Phase == kWon)
    {
        if (HasPlayableLoad())
            m_Solved = true;
    }
    else if (m_Phase == kPlaying && m_Playable && ElementAt(m_Gun) && input.click)
        Shoot();
    m_CheckTimer -= dt;
    if (m_CheckTimer < 0.0f)
    {
        m_CheckTimer = m_CheckPeriod;
        // The re-deal needs every ring to lack its wanted kind; a single ring that shows one
        // leaves the whole board as it is.
        if (std::none_of(m_Rings.begin(), m_Rings.end(), [](const auto& r) { return r.second.HoldsWanted(); }))
            RerollAll();
    }
}

void CVacuumGun::DrawBall(const TVacuumBall& ball) const
{
    TElementLook look;
    look.sprite = ball.picture;
    look.place = ball.position;
    look.angle = ball.angle;
    DrawLook(look);
}

void CVacuumGun::DrawBar(int index)
{
    TElementLook look;
    if (!ChosenLook(index, look) || m_BarFull.height <= 0.0f)
        return;
    const TSpriteStates* bar = ElementAt(index);
    CSprite* sprite = look.sprite;
    // Cut to the progress while drawn, its region put back at once (the picture is shared).
    const float x = sprite->regionX, y = sprite->regionY, w = sprite->regionW, h = sprite->regionH;
    const float shown = m_BarHeight;
    const float hidden = m_BarFull.height - shown;
    // Filling from the bottom cuts rows off the top and lowers the picture by as much: with a full
    // height of 200 and 75 shown, the region starts 125 rows down and is drawn 125 lower, so the
    // visible part keeps its place.
    if (bar->brush != 0)
    {
        sprite->SetRegion(m_BarFull.x, m_BarFull.y + hidden, m_BarFull.width, shown);
        look.place.y += hidden;
    }
    else
        sprite->SetRegion(m_BarFull.x, m_BarFull.y, m_BarFull.width, shown);
    if (shown > 0.0f)
        DrawLook(look);
    sprite->SetRegion(x, y, w, h);
}

void CVacuumGun::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e)
        return;
    if (IsVacuumRing(*e))
    {
        DrawChosenLook(index);
        const auto ring = m_Rings.find(e->mutex);
        // Placed where the step (or the load, a Reset) turned them, again if the field moved.
        if (m_PlacedOrigin != m_Puzzle.field_data.position)
            PlaceAllBalls();
        if (ring != m_Rings.end() && ring->second.element == index)
            for (const TVacuumBall& b : ring->second.balls)
                DrawBall(b);
    }
    else if (e->mutex == kGun)
    {
        if (index != m_Gun || e->statesSprites.empty() || !e->statesSprites.front())
            return;
        // The flying balls are drawn before the gun, so its picture covers them as they slide in.
        for (const TVacuumBall& b : m_Flying)
            DrawBall(b);
        DrawChosenLook(index);
    }
    else if (e->mutex == kBar)
    {
        if (index == m_Bar)
            DrawBar(index);
        else
            DrawChosenLook(index);
    }
    else if (e->mutex == 0)
        DrawChosenLook(index);
}

std::string CVacuumGun::RingWord(const TVacuumRing& ring) const
{
    const TSpriteStates* e = ElementAt(ring.element);
    const TSpriteStates* gun = ElementAt(m_Gun);
    const float angle = e ? e->angle : 0.0f;
    const engVector centre = RingCentre(ring);
    int muzzleKind = 0;
    float left = 0.0f;
    if (gun)
    {
        // Worked out for the ring's own angle, as if the gun were locked on, so the report names
        // the muzzle's ball before the pointer gets there.
        const engVector muzzle = MuzzleAt(angle);
        const int b = ring.FindNearestBall(muzzle);
        if (b >= 0 && !ring.balls.empty())
        {
            const TVacuumBall& ball = ring.balls[static_cast<size_t>(b)];
            muzzleKind = ball.kind;
            const engVector m = muzzle - centre;
            // With balls spread evenly, the nearest one changes once it is half a gap past the
            // muzzle. For 8 balls the half is 0.393; a ball 0.1 past at 0.5 rad a second leaves
            // 0.585 s. The signed angle makes a ball just short of the muzzle count as slightly
            // negative, not as nearly a full turn past.
            const float half = kPi / static_cast<float>(ring.balls.size());
            const float past = SignedVacuumAngle(ball.angle - std::atan2(m.y, m.x));
            left = ring.speed > 0.0f ? std::max(0.0f, (half - past) / ring.speed) : 0.0f;
        }
    }
    const int mutex = e ? e->mutex : 0;
    const bool locked = gun && e && gun->angle == e->angle;
    return std::to_string(mutex) + "," + VacuumNumber(centre.x) + "," + VacuumNumber(centre.y) + "," + VacuumNumber(angle) + "," +
           std::to_string(ring.wanted) + "," + std::to_string(ring.collected) + "," + std::to_string(ring.needed) + "," +
           (locked ? "1" : "0") + "," + std::to_string(muzzleKind) + "," + VacuumNumber(left) + "," +
           (ring.HoldsWanted() ? "1" : "0");
}

void CVacuumGun::DeclareReport(TReportSheet& sheet)
{
    sheet.Answer("vacuum")
        .Kind("vacuum")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Flag("playable", m_Playable)
        .Number("gun", [this] {
            const TSpriteStates* gun = ElementAt(m_Gun);
            return gun ? gun->angle : 0.0f;
        })
        .Text("at", [this] {
            const TSpriteStates* gun = ElementAt(m_Gun);
            const engVector at = m_Puzzle.field_data.position + (gun ? gun->position : engVector());
            return VacuumNumber(at.x) + "," + VacuumNumber(at.y);
        })
        .Int("flying", [this] { return static_cast<long>(m_Flying.size()); })
        .Number("bar", m_BarHeight)
        .Text("win", [this] { return m_Words.steam_def_anim.empty() ? std::string("-") : m_Words.steam_def_anim; })
        .Table("r", [this] { return static_cast<int>(m_Rings.size()); },
               [this](int k) {
                   // k counts rings in mutex order: with rings 100 and 105, k = 1 is ring 105.
                   auto it = m_Rings.begin();
                   std::advance(it, k);
                   return RingWord(it->second);
               });
}

DEFINE_GAME_CREATOR(CVacuumGun)

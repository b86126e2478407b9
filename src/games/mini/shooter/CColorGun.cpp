/*
 * Runs a shooting game in which a turning gun fires coloured balls at targets that each accept one
 * colour. NewAttempt sorts the elements into roles by mutex and resets the round, and Step then
 * moves through waiting, playing, lost, restarting and won. A click makes Shoot turn the loaded
 * ball into a flying one, and UpdateBalls tests it against the targets and calls GoodShot or
 * WrongShot, which may change the phase. Ball positions are kept relative to the game's field, so
 * hit tests and drawing add the field position.
 */
#include "games/mini/shooter/CColorGun.h"

#include "data/TSpriteStates.h"
#include "engine/CEngineFont.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignToWindow.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/IGameFlowLink.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/MiniGameStrings.h"
#include "games/framework/TGameWindowClip.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"
#include "shell/CResourceManager.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace
{
// No start delay; a shot is the button's down edge; the game finds what lies under the pointer
// itself. The step runs every frame (the target emitters move on under a dialog too) and sets
// the solved flag; the hint button is never set while it runs. Every element is drawn by the
// game's hook; the time left and the hits are kept as one point.
constexpr TMiniGameRow kColorGunRow = {
    .name = "CColorGun",
    .field = EFieldStep::Never,
    .edge = EClickEdge::Press,
    .step = EStepGate::EveryFrame,
    .solvedAfterStep = false,
    .hint = EHintStep::Never,
    .looks = EDrawnLooks::ByGame,
    .kept = EKeptContainer::Points,
};

constexpr int kIdleLook = 1;
constexpr int kOverLook = 2;
constexpr int kHeldLook = 3;
constexpr int kPressedLook = 4;
// Unlike the constants above, which are state numbers for SetElementState, this is a zero-based
// index into statesSprites: the third picture of a target.
constexpr int kBlinkLook = 2;

bool IsBallKind(const TSpriteStates& e) { return e.mutex >= CColorGun::kFirstBall && e.mutex <= CColorGun::kLastBall; }
bool IsTarget(const TSpriteStates& e) { return e.mutex >= CColorGun::kFirstTarget && e.mutex <= CColorGun::kLastTarget; }

// "%g" keeps up to six significant digits and drops trailing zeros, so 512 is written "512" and
// 120.5 "120.5".
std::string GunNumber(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}
} // namespace

CColorGun::CColorGun() : CTemplateMiniGame(kColorGunRow) {}

bool CColorGun::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    // Emitters of an earlier load belong to its elements.
    m_Emitters.clear();
    m_Emitters.resize(Elements().size());
    m_Font = nullptr;
    m_FontTried = false;
    m_Phase = -1;
    // Must come before the checks below, as it finds the gun and looks up the font that they
    // examine.
    NewAttempt();
    if (const TSpriteStates* gun = ElementAt(m_Gun))
    {
        // The first point is the muzzle, where balls start. A second one is optional and places
        // the waiting ball.
        check.RequireLength(gun->Points.size(), 1, "Points of the gun (mutex 1)");
        // min_length serves as the speed of the balls, in units of distance per unit of dt.
        check.PositiveOr(gun->min_length, 0.0f, "min_length of the gun (mutex 1)");
    }
    check.RequireRole(kGun, kGun, "gun (mutex 1)");
    check.RequireRole(kStart, kStart, "start button (mutex 3)");
    check.RequireRole(kFirstBall, kLastBall, "ball colours (mutex 10 to 14)");
    check.RequireRole(kFirstTarget, kLastTarget, "targets (mutex 50 to 54)");
    if (loaded && m_Words.max_count <= 0)
        GameLog("max_count is %d: the first right hit wins", m_Words.max_count);
    if (loaded && !m_Words.fire_anim.empty() && !m_Font)
        GameLog("fire_anim names the font \"%s\", which is not found: the time is not shown", m_Words.fire_anim.c_str());
    return loaded;
}

// The solved flag is carried across the base reset, so starting again does not take back a win.
// Emitters and font are kept too, since only LoadDescription drops them.
void CColorGun::ResetPlay()
{
    const bool solved = m_Solved;
    CTemplateMiniGame::ResetPlay();
    m_Solved = solved;
    NewAttempt();
}

// Brings the game back to waiting for the start button, after a load, a reset or a lost round.
// Every index list is rebuilt from the elements, so no index from an earlier description survives.
void CColorGun::NewAttempt()
{
    m_Flying.clear();
    m_Targets.clear();
    m_Blinking.clear();
    m_BallKinds.clear();
    m_Gun = -1;
    m_Start = -1;
    m_Current = -1;
    m_Next = -1;
    m_LastMouse.reset();
    std::vector<TSpriteStates>& elements = Elements();
    // One opacity per element, parallel to Elements(), with 255 meaning fully shown. Blinking
    // targets change theirs, and the drawing code reads it by element index.
    m_Fade.assign(elements.size(), 255.0f);
    if (m_Emitters.size() != elements.size())
        m_Emitters.resize(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
    {
        TSpriteStates& e = elements[i];
        const int index = static_cast<int>(i);
        SetElementState(&e, kIdleLook);
        if (e.mutex == kGun)
        {
            // If several elements have the gun's mutex the last one is used, and DrawElement draws
            // none of the others.
            m_Gun = index;
            m_LastMouse.reset();
            m_Current = m_Next = -1;
            e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
        }
        else if (IsBallKind(e))
            m_BallKinds.push_back(index);
        else if (IsTarget(e))
        {
            m_Targets.push_back(index);
            TOwnedEmitter& emitter = m_Emitters[i];
            // An emitter is made only when the target has none yet, so a new attempt reuses those
            // of the same load.
            if (!emitter.Has() && emitter.Make(e.particle_fx))
                emitter.Place(e.position + e.particle_fx_delta + m_Puzzle.field_data.position);
        }
        else if (e.mutex == kStart)
            m_Start = index;
    }
    // Needs m_BallKinds complete and both ball slots empty, so that the loaded and the waiting
    // ball are both drawn anew.
    DealNextBall();
    // The font is looked up once per load, even if it is not found. Later attempts keep the
    // result.
    if (!m_FontTried)
    {
        m_FontTried = true;
        m_Font = m_Words.fire_anim.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainFont(m_Words.fire_anim.c_str());
        m_TimerAt = m_Words.fire_position;
    }
    m_TimeLeft = m_Words.time_spawn_period;
    m_Cooldown = 0.0f;
    m_Hits = 0;
    m_LoseElapsed = 0.0f;
    m_Phase = kWaiting;
    if (TSpriteStates* start = ElementAt(m_Start))
        SetElementState(start, kIdleLook);
    m_WrongDialogName.clear();
    for (const std::string& line : m_Words.random_objects)
    {
        std::vector<std::string> pieces;
        SplitString(pieces, line, "|");
        for (std::string& piece : pieces)
            piece = StripBlanks(piece);
        // A line such as "wrong_shot_dialog_name|Lost" sets the name to "Lost". If several lines
        // match, the last one counts.
        if (pieces.size() >= 2 && pieces[0] == "wrong_shot_dialog_name")
            m_WrongDialogName = pieces[1];
    }
}

// Does nothing while a ball is still loaded. On the first deal both slots are picked at random;
// after a shot the waiting ball moves up and only the waiting slot is picked again, so the player
// gets the ball that was announced.
void CColorGun::DealNextBall()
{
    if (m_BallKinds.empty() || m_Current >= 0)
        return;
    EngineRef engine;
    const int count = static_cast<int>(m_BallKinds.size());
    auto pick = [&] {
        const int r = engine ? engine->Random_NextInt(0, count - 1) : 0;
        // Without an engine the first kind is used, and the clamp keeps any number drawn within
        // the list.
        return m_BallKinds[static_cast<size_t>(std::clamp(r, 0, count - 1))];
    };
    m_Current = m_Next >= 0 ? m_Next : pick();
    m_Next = pick();
}

// The gun must have at least one point; CreateBall checks this before calling. The result is
// relative to the field, like the gun's own position.
engVector CColorGun::Muzzle(const TSpriteStates& gun) const
{
    return RotatePointAround(gun.position, gun.position + gun.Points[0], -gun.angle);
}

void CColorGun::AimGun(const engVector& mouse)
{
    TSpriteStates* gun = ElementAt(m_Gun);
    // An unmoved pointer leaves the angle alone and does not start the turning sound.
    if (!gun || (m_LastMouse && *m_LastMouse == mouse))
        return;
    m_LastMouse = mouse;
    const engVector d = mouse - (gun->position + m_Puzzle.field_data.position);
    // Angle 0 points up (toward -y), turning clockwise.
    gun->angle = WrapToTwoPi(kTwoPi - WrapToTwoPi(std::atan2(-1.0f, 0.0f) - std::atan2(d.y, d.x)));
    PlayNamedSoundUnlessPlaying(gun->user_sound1);
}

// Uses up the loaded ball by setting m_Current to -1, which DealNextBall needs before it will
// deal. On false nothing has changed and no sound was played.
bool CColorGun::CreateBall(TBall& ball)
{
    const TSpriteStates* gun = ElementAt(m_Gun);
    if (m_Current < 0 || !gun || gun->Points.empty())
        return false;
    PlayNamedSound(gun->user_sound2);
    ball.element = m_Current;
    ball.position = Muzzle(*gun);
    ball.direction = ball.position - gun->position;
    // A muzzle on the pivot gives no direction: the ball leaves along the barrel, which
    // points up at angle 0 (else it would stand there for ever).
    const float length = ball.direction.Length();
    if (length > 0.0f)
        ball.direction /= length;
    else
        ball.direction = engVector(std::sin(gun->angle), -std::cos(gun->angle));
    ball.speed = gun->min_length;
    ball.alpha = 255.0f;
    ball.hit = false;
    m_Current = -1;
    return true;
}

void CColorGun::Shoot()
{
    TBall ball;
    if (CreateBall(ball))
    {
        m_Flying.push_back(ball);
        DealNextBall();
    }
    // The wait before the next shot starts even when no ball could be made.
    m_Cooldown = m_Words.time_gun_spawn;
}

// The target must be a valid index from m_Targets, as the element is used without a check.
void CColorGun::GoodShot(int target)
{
    TSpriteStates* e = ElementAt(target);
    if (e->statesSprites.size() >= 2)
        SetElementState(e, kIdleLook);
    m_Fade[static_cast<size_t>(target)] = 255.0f;
    // Each target has at most one blink entry, whose bool is true while it fades out. A second hit
    // during a blink sends the same entry back to its first half instead of adding another.
    auto blink = std::find_if(m_Blinking.begin(), m_Blinking.end(), [&](const auto& b) { return b.first == target; });
    if (blink == m_Blinking.end())
        m_Blinking.emplace_back(target, true);
    else
        blink->second = true;
    m_TimeLeft += m_Words.prompt_life_time;
    m_Hits = SaturatingAdd(m_Hits, 1);
    PlayNamedSound(e->user_sound1);
    // The solved flag is not set here but by a later Step in kWon. With max_count at 0 or below
    // the first hit already meets this test.
    if (m_Hits >= m_Words.max_count)
        m_Phase = kWon;
}

void CColorGun::WrongShot(int target)
{
    const TSpriteStates* e = ElementAt(target);
    PlayNamedSound(e->user_sound2);
    TOwnedEmitter& emitter = m_Emitters[static_cast<size_t>(target)];
    // Stopped before it is started, so that the effect begins afresh even if it is still running
    // from an earlier wrong hit.
    emitter.Stop(true);
    emitter.Start();
    m_Phase = kLost;
    // The full kLoseWait lies ahead, so the effect can be seen before the dialog.
    m_LoseElapsed = 0.0f;
}

void CColorGun::UpdateBalls(float dt)
{
    const engVector origin = m_Puzzle.field_data.position;
    for (auto it = m_Flying.begin(); it != m_Flying.end();)
    {
        TBall& ball = *it;
        // A ball that has hit stays where it is and only fades. It is removed once
        // MoveValueTowardWithStep returns false, which is taken as having reached 0.
        if (ball.hit)
        {
            if (!MoveValueTowardWithStep(ball.alpha, 0.0f, kFadeSpeed, dt))
                it = m_Flying.erase(it);
            else
                ++it;
            continue;
        }
        ball.position += ball.direction * (ball.speed * dt);
        const engVector p = ball.position + origin;
        const TSpriteStates* kind = ElementAt(ball.element);
        for (int target : m_Targets)
        {
            // Balls go on flying after the round is decided but can no longer score or lose. This
            // also ends the search when a hit in this very loop has changed the phase.
            if (m_Phase != kPlaying)
                break;
            TSpriteStates* e = ElementAt(target);
            if (!HitTestElement(p, e))
                continue;
            ball.hit = true;
            // need_state holds the mutex of the accepted ball: a target with 12 takes only balls
            // of mutex 12.
            if (kind && e->need_state == kind->mutex)
                GoodShot(target);
            else
                WrongShot(target);
        }
        const CSprite* look = FirstLook(ball.element);
        const float w = look ? look->regionW : 0.0f;
        const float h = look ? look->regionH : 0.0f;
        // A ball is dropped only when it is past the screen's edge by its whole size. One 40 wide
        // leaves on the left when its x falls below -40.
        if (p.x + w < 0.0f || p.x - w > DESIGN_SCREEN_WIDTH || p.y + h < 0.0f || p.y - h > DESIGN_SCREEN_HEIGHT)
            it = m_Flying.erase(it);
        else
            ++it;
    }
}

// A blink has two halves: the fade goes from 255 to 0, then back to 255, where the entry is
// removed. Reaching 0 only flips the bool, so the way back starts on the next step.
void CColorGun::UpdateBlinks(float dt)
{
    for (auto it = m_Blinking.begin(); it != m_Blinking.end();)
    {
        float& fade = m_Fade[static_cast<size_t>(it->first)];
        if (it->second)
        {
            if (!MoveValueTowardWithStep(fade, 0.0f, kFadeSpeed, dt))
                it->second = false;
            ++it;
        }
        else if (!MoveValueTowardWithStep(fade, 255.0f, kFadeSpeed, dt))
            it = m_Blinking.erase(it);
        else
            ++it;
    }
}

void CColorGun::StepStartButton(const TMiniInput& input)
{
    TSpriteStates* start = ElementAt(m_Start);
    if (!start)
        return;
    if (HitTestElement(input.mouse, start))
    {
        SetElementState(start, input.held ? kHeldLook : kOverLook);
        if (input.click)
        {
            PlayNamedSound(start->user_sound1);
            m_Phase = kPlaying;
            // Set after the hover or held state above, so it wins. The button is no longer stepped
            // while playing, and the state stays until NewAttempt makes it idle.
            SetElementState(start, kPressedLook);
        }
    }
    else if (start->currentState != kIdleLook)
        SetElementState(start, kIdleLook);
}

void CColorGun::Step(const TMiniInput& input, float dt)
{
    // Emitters advance before the gate below, which stops all the rest of the game.
    for (TOwnedEmitter& emitter : m_Emitters)
        if (emitter.IsActive())
            emitter.Advance(dt);
    if (!input.open || input.finishing)
        return;
    switch (m_Phase)
    {
    case kWaiting:
        StepStartButton(input);
        break;
    case kPlaying:
        m_TimeLeft -= dt;
        if (m_TimeLeft < 0.0f)
        {
            m_Phase = kLost;
            // A timeout enters the lost phase with 1000 of the wait already counted, while a wrong
            // shot starts from 0.
            m_LoseElapsed = 1000.0f;
        }
        AimGun(input.mouse);
        // Reduced before the click is tested, so a click in the very step that ends the wait
        // already fires.
        if (m_Cooldown > 0.0f)
            m_Cooldown -= dt;
        if (input.click && !GameFlowLink().TestExitMask(this, true) && m_Cooldown <= 0.0f)
            Shoot();
        break;
    case kLost:
        m_LoseElapsed += dt;
        if (m_LoseElapsed >= kLoseWait)
        {
            // The new attempt is made by a later step that passes the gate above, not in the step
            // that opens the dialog.
            m_Phase = kRestarting;
            // A name that is no dialog opens nothing: the next attempt starts all the same.
            m_WrongDialog.Bind(m_WrongDialogName);
            m_WrongDialog.Open();
        }
        break;
    case kRestarting:
        NewAttempt();
        break;
    case kWon:
        if (HasPlayableLoad())
            m_Solved = true;
        break;
    default:
        break;
    }
    // Runs after the phases, so a ball fired in this step also moves in it, and a hit that changes
    // the phase is acted on in the next step.
    UpdateBalls(dt);
    UpdateBlinks(dt);
}

// The point holds the time left as x and the hits as y. The phase is not part of it, and the start
// button does not reset either value, so a restored round goes on with them once started.
void CColorGun::KeepState(TStateKeeper& keep)
{
    std::vector<engVector> saved = {engVector(m_TimeLeft, static_cast<float>(m_Hits))};
    keep.List<engVector>(saved, [](engVector& point, TKeptItem& item) { return item.Point(point, "time and hits"); });
    // Writing ends here. When reading, both values are checked before any member changes, so a
    // refused save leaves the round as it was.
    if (!keep.Reading())
        return;
    if (saved.empty())
    {
        keep.Refuse();
        return;
    }
    const engVector point = saved.front();
    const int hits = SaturateCast<int>(point.y);
    // A bar can show no fewer than none and no more than all hits.
    if (hits < 0 || hits > std::max(m_Words.max_count, 0))
    {
        GameLog("the saved hits %d lie outside 0 to max_count %d; the save is not taken", hits, m_Words.max_count);
        keep.Refuse();
        return;
    }
    m_TimeLeft = point.x;
    m_Hits = hits;
}

CSprite* CColorGun::FirstLook(int index) const
{
    const TSpriteStates* e = ElementAt(index);
    return e && !e->statesSprites.empty() ? e->statesSprites.front() : nullptr;
}

// Called only for the element at m_Gun, so the gun is not checked. Both balls are drawn before the
// gun and lie beneath it.
void CColorGun::DrawGun()
{
    const TSpriteStates* gun = ElementAt(m_Gun);
    const engVector origin = m_Puzzle.field_data.position;
    for (size_t k = 0; k < 2; ++k)
    {
        const int ball = k == 0 ? m_Current : m_Next;
        TElementLook look;
        look.sprite = FirstLook(ball);
        // A gun with a single point shows the loaded ball but not the waiting one.
        if (!look.sprite || gun->Points.size() <= k)
            continue;
        look.place = RotatePointAround(gun->position, gun->position + gun->Points[k], -gun->angle) + origin;
        DrawLook(look);
    }
    TElementLook look;
    look.sprite = FirstLook(m_Gun);
    look.place = gun->position + origin;
    look.angle = gun->angle;
    DrawLook(look);
}

// Splits the bar's height into a hidden top and a shown rest. With height 200, max_count 10 and 3
// hits, shown is 60 and cut is 140. As hits are never negative, a max_count of 0 or less skips the
// division and gives the full bar.
void CColorGun::BarCut(float fullHeight, float& cut, float& shown) const
{
    shown = fullHeight;
    cut = 0.0f;
    if (m_Hits < m_Words.max_count)
    {
        shown = fullHeight * static_cast<float>(std::max(m_Hits, 0)) / static_cast<float>(m_Words.max_count);
        cut = fullHeight - shown;
    }
}

void CColorGun::DrawBar(int index)
{
    const TSpriteStates* e = ElementAt(index);
    TElementLook look;
    look.sprite = FirstLook(index);
    if (!look.sprite)
        return;
    look.place = e->position + m_Puzzle.field_data.position;
    look.angle = e->angle;
    look.alpha = m_Fade[static_cast<size_t>(index)];
    CSprite* sprite = look.sprite;
    float cut = 0.0f, shown = 0.0f;
    BarCut(sprite->regionH, cut, shown);
    if (cut <= 0.0f)
    {
        DrawLook(look);
        return;
    }
    // Cut within the sprite's own region (the picture may share its texture), put back at once.
    const float x = sprite->regionX, y = sprite->regionY, w = sprite->regionW, h = sprite->regionH;
    sprite->SetRegion(x, y + cut, w, shown);
    // The picture is moved down by the height taken off its top. At no hits nothing is drawn, but
    // the region is still put back.
    look.place.y += cut;
    if (shown > 0.0f)
        DrawLook(look);
    sprite->SetRegion(x, y, w, h);
}

void CColorGun::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    // Elements of a ball kind are only patterns: their first picture is drawn for loaded, waiting
    // and flying balls, never at their own place.
    if (!e || IsBallKind(*e))
        return;
    if (e->mutex == kGun)
    {
        if (index != m_Gun)
            return;
        DrawGun();
        // A ball that missed flies on to the screen's edge: it is cut at the game's window.
        const TGameWindowClip clip(m_Puzzle.field_data.position, m_Desc, !m_Flying.empty());
        for (const TBall& ball : m_Flying)
        {
            TElementLook look;
            look.sprite = FirstLook(ball.element);
            look.place = ball.position + m_Puzzle.field_data.position;
            look.alpha = ball.alpha;
            DrawLook(look);
        }
        return;
    }
    if (e->mutex == kBar)
    {
        DrawBar(index);
        return;
    }
    TElementLook look;
    look.sprite = FirstLook(index);
    if (!look.sprite)
        return;
    look.place = e->position + m_Puzzle.field_data.position;
    look.angle = e->angle;
    look.alpha = m_Fade[static_cast<size_t>(index)];
    DrawLook(look);
    if (!IsTarget(*e))
        return;
    const bool blinking = std::any_of(m_Blinking.begin(), m_Blinking.end(), [&](const auto& b) { return b.first == index; });
    if (blinking && e->statesSprites.size() > static_cast<size_t>(kBlinkLook))
    {
        look.sprite = e->statesSprites[kBlinkLook];
        // The blink picture grows stronger as the target's own picture fades. With m_Alpha at 255,
        // a fade of 55 gives it 200.
        look.alpha = 255.0f - std::min(look.alpha, m_Alpha);
        DrawLook(look);
    }
}

// Gives at least two digits: 7 becomes "07" and 42 stays "42". Outside play it reads "00",
// whatever time is left, and a time below zero counts as 0.
std::string CColorGun::TimeText() const
{
    if (m_Phase != kPlaying)
        return "00";
    const int seconds = std::max(SaturateCast<int>(m_TimeLeft), 0);
    char text[16];
    std::snprintf(text, sizeof text, seconds > 9 ? "%d" : "0%d", seconds);
    return text;
}

void CColorGun::DrawExtras()
{
    for (int target : m_Targets)
    {
        const TOwnedEmitter& emitter = m_Emitters[static_cast<size_t>(target)];
        if (emitter.IsActive())
            emitter.Draw(m_Alpha);
    }
    if (!m_Font)
        return;
    const engVector at = m_TimerAt + m_Puzzle.field_data.position;
    const uint32_t colour = m_Font->GetColor();
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(m_Alpha, 0.0f, 255.0f));
    // The alpha goes into the top byte above white: 128 gives 0x80FFFFFF. It is clamped first so
    // that it cannot spill out of its byte.
    m_Font->SetTextColor((alpha << 24) | 0xFFFFFFu);
    const std::string text = TimeText();
    // Widening char by char is enough here, since TimeText yields only digits.
    m_Font->DrawText(at.x, at.y, 2, std::wstring(text.begin(), text.end()));
    // The font comes from the shared resources, so its colour is put back for its other users.
    m_Font->SetTextColor(colour);
}

void CColorGun::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("colorgun")
        .Kind("colorgun")
        .Open()
        .Solved()
        .Int("phase", m_Phase)
        .Int("hits", m_Hits)
        .Int("max", [this] { return long{m_Words.max_count}; })
        .Number("time", m_TimeLeft)
        .Number("cooldown", m_Cooldown)
        .Int("flying", [this] { return static_cast<long>(m_Flying.size()); })
        .Int("ball", [this] {
            const TSpriteStates* e = ElementAt(m_Current);
            // 0 stands for an empty slot, as no ball kind has that mutex.
            return long{e ? e->mutex : 0};
        })
        .Int("next", [this] {
            const TSpriteStates* e = ElementAt(m_Next);
            return long{e ? e->mutex : 0};
        })
        .Text("gun", [this] {
            const TSpriteStates* gun = ElementAt(m_Gun);
            const engVector at = m_Puzzle.field_data.position + (gun ? gun->position : engVector());
            return GunNumber(at.x) + "," + GunNumber(at.y);
        })
        .Text("dialog", [this] { return m_WrongDialogName.empty() ? std::string("-") : m_WrongDialogName; })
        .Joined("start", [this](const TSpriteStates& e) { return IndexOf(&e) == m_Start; }, {Middle(), Look()})
        .Rows("t", IsTarget, {Index(), Middle(), Field(&TSpriteStates::need_state)});
}

DEFINE_GAME_CREATOR(CColorGun)

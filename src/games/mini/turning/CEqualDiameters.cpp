/*
 * Drops the first ball of a queue in fixed steps and turns the board, that ball included, when a
 * button is released. Step runs the phases: in play it calls Fall until the ball rests on a wall,
 * and only then takes a button, whose turn moves the elements a little at each update before the
 * ball falls again. FallStep and TurnBoard work on the element list they are given, so the play
 * and the forecast in the report share them. m_Current is the front of m_Queue, or -1 once the
 * queue is empty, and the two have to change together.
 */
#include "games/mini/turning/CEqualDiameters.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engMotion.h"
#include "engine/engRect.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/TElementLook.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDiametersDegree = kPi / 180.0f;
// The steps a foreseen fall may take before it counts as endless.
constexpr int kForeseenSteps = 100000;

// Buttons take the release; input waits more than 500 ms of play; numbered elements light under
// the pointer, unturned; every element is drawn, shown or not; the hint is set under both gates.
constexpr TMiniGameRow kDiametersRow = {
    .name = "CEqualDiameters",
    .delay = kOpenPastHalfSecond,
    .edge = EClickEdge::Release,
    .pointer = kLightNumbered,
    .hint = EHintStep::EveryFrame,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .kept = EKeptContainer::Ints,
};

// The sprite that a ball's drawing and geometry both use: a ball without one neither falls nor is
// drawn.
CSprite* DisplayOf(const TSpriteStates& e)
{
    return e.statesSprites.empty() ? nullptr : e.statesSprites.front();
}
} // namespace

CEqualDiameters::CEqualDiameters() : CTemplateMiniGame(kDiametersRow) {}

// The offset is added after the turn, so the probe hangs straight down the screen however the ball
// is turned. With the corner at (100, 50), a region of 40 by 40, angle 0 and min_length 20, the
// middle is (120, 70) and the probe (120, 90).
bool CEqualDiameters::ProbeOf(const TSpriteStates& ball, engVector* probe)
{
    const CSprite* sprite = DisplayOf(ball);
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const engVector corner(ball.position.x - ax, ball.position.y - ay);
    const engVector middle = corner + engVector(sprite->GetRegionWidth() * 0.5f, sprite->GetRegionHeight() * 0.5f);
    *probe = RotatePointAround(corner, middle, -ball.angle);
    probe->y += ball.min_length;
    return true;
}

// Two opposite corners make the rectangle: the near one is the pivot and stays, the far one is
// turned about it. The far corner may end up left of or above the near one, so min and max put the
// edges in order.
bool CEqualDiameters::MeetRect(const TSpriteStates& element, engRect* rect)
{
    const CSprite* sprite = DisplayOf(element);
    if (!sprite)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const engVector corner(element.position.x - ax, element.position.y - ay);
    const engVector far = RotatePointAround(
        corner, corner + engVector(sprite->GetRegionWidth(), sprite->GetRegionHeight()), -element.angle);
    *rect = engRect(std::min(corner.x, far.x), std::min(corner.y, far.y), std::max(corner.x, far.x),
                    std::max(corner.y, far.y));
    return true;
}

// Moves the ball in the given list and leaves it there; a caller that wants the old place has to
// keep it. Where rectangles overlap, the first element in list order decides. `ball` must be a
// valid index, and both callers check the ball and its sprite first, since without a sprite the
// probe is not written.
CEqualDiameters::EMeet CEqualDiameters::FallStep(std::vector<TSpriteStates>& elements, int ball, float step,
                                                 engVector* probe, int* met)
{
    *met = -1;
    TSpriteStates& falling = elements[static_cast<size_t>(ball)];
    falling.position.y += step;
    if (!ProbeOf(falling, probe))
        return EMeet::Nothing;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        engRect rect;
        if ((e.mutex != kWallMutex && e.mutex != kHoleMutex) || !MeetRect(e, &rect) || !rect.ContainsPoint(probe->x, probe->y))
            continue;
        *met = static_cast<int>(i);
        if (e.mutex == kWallMutex)
            return EMeet::Wall;
        return e.paint == falling.paint ? EMeet::RightHole : EMeet::WrongHole;
    }
    return EMeet::Nothing;
}

// Places turn by the opposite sign of the angle, the same convention as in ProbeOf and MeetRect,
// so sprites and their corners stay together. Waiting balls turn too, so a ball starts its fall
// from where the turns so far have carried it.
void CEqualDiameters::TurnBoard(std::vector<TSpriteStates>& elements, const engVector& pivot, float delta)
{
    for (TSpriteStates& e : elements)
    {
        if (e.mutex == 0 || e.mutex == kButtonMutex)
            continue;
        e.angle += delta;
        e.position = RotatePointAround(pivot, e.position, -delta);
    }
}

bool CEqualDiameters::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kBallMutex, kBallMutex, "mutex 100 (the balls)");
    check.RequireRole(kButtonMutex, kButtonMutex, "mutex 1000 (the turn buttons)");
    m_TurnSpeed = check.PositiveOr(m_Words.coeff_swap, 1.0f, "coeff_swap (the turn speed)");
    m_FallStep = check.PositiveOr(m_Words.step, 1.0f, "step (the fall a step)");
    if (loaded && !(m_Words.divide_max_lim > 0.0f))
        GameLog("the divide_max_lim (the lowest probe) is %g: every ball below it is lost",
                static_cast<double>(m_Words.divide_max_lim));
    // One slot per element, because Step indexes the targets by the button's element index.
    m_Targets.assign(Elements().size(), 0.0f);
    for (const TSpriteStates& e : Elements())
        if (loaded && e.mutex == kButtonMutex && e.angles == 0)
            GameLog("the turn button %d has angles 0; it turns nothing", e.id);
    m_FailDialog.Bind(m_Words.steam_def_anim);
    QueueBalls();
    m_Phase = kPlay;
    m_TurningButton = -1;
    m_BallMoving = true;
    m_BoardAngle = 0.0f;
    m_FixedStep.Reset();
    return loaded;
}

// With no ball m_Current is -1, Fall returns at once and the game is never solved.
void CEqualDiameters::QueueBalls()
{
    m_Queue.clear();
    for (int i = 0; i < static_cast<int>(Elements().size()); ++i)
        if (ElementAt(i)->mutex == kBallMutex)
            m_Queue.push_back(i);
    m_Current = m_Queue.empty() ? -1 : m_Queue.front();
}

// m_BoardAngle can stay because only differences of it reach the elements: with the angle at 90
// degrees, a button of 90 aims at 180 and still turns the restored board by 90.
void CEqualDiameters::ResetPlay()
{
    RestoreStartLayout();
    // Look 1, which the load does not set.
    for (TSpriteStates& e : Elements())
        SetElementState(&e, kLookNormal);
    QueueBalls();
    m_Phase = kPlay;
    m_TurningButton = -1;
    m_BallMoving = true;
}

// Reset may run inside this call, so a caller must have finished with the ball's place before it
// and leave the ball alone after it.
void CEqualDiameters::Fail()
{
    if (m_FailDialog.Open())
        m_Phase = kFailed;
    else
        Reset();
}

void CEqualDiameters::Fall()
{
    TSpriteStates* ball = ElementAt(m_Current);
    if (!ball || !m_BallMoving || !DisplayOf(*ball))
        return;
    const engVector before = ball->position;
    engVector probe;
    int met = -1;
    switch (FallStep(Elements(), m_Current, m_FallStep, &probe, &met))
    {
    case EMeet::Wall:
        PlayNamedSound(ball->user_sound3);
        // The step that met the wall is undone. Clearing m_BallMoving is what lets Step accept a
        // button.
        ball->position = before;
        m_BallMoving = false;
        break;
    case EMeet::RightHole:
        PlayNamedSound(ball->user_sound1);
        // An indicator is numbered: a "sequence" of 0 names none.
        if (TSpriteStates* lamp = ball->sequence != 0 ? FindElementByMutex(ball->sequence) : nullptr)
            SetElementState(lamp, kLookPressed);
        // m_BallMoving stays on, so the next ball falls from the next fixed step without a turn.
        // After the last ball Step sets m_Solved at its next call.
        m_Queue.pop_front();
        m_Current = m_Queue.empty() ? -1 : m_Queue.front();
        if (m_Queue.empty())
            m_Phase = kSolvedNext;
        return;
    case EMeet::WrongHole:
        PlayNamedSound(ball->user_sound2);
        Fail();
        return;
    case EMeet::Nothing:
        break;
    }
    // A hole has returned before this point, but a wall has not, so a wall met below the limit
    // does not save the ball. The limit itself is allowed: with 700, a probe at 700 goes on and
    // one at 701 fails. The place is put back before Fail, since a write after it could spoil the
    // layout that a Reset has just restored.
    if (m_Words.divide_max_lim < probe.y)
    {
        ball->position = before;
        Fail();
    }
}

void CEqualDiameters::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kPlay:
        // A long frame may run several fixed steps and any of them can end the play, so each step,
        // and the click after them, tests the phase again.
        m_FixedStep.Advance(dt, [this](float) {
            if (m_Phase == kPlay)
                Fall();
        });
        if (m_Phase == kPlay && input.under && input.under->mutex == kButtonMutex && !m_BallMoving && input.click)
        {
            TSpriteStates& button = *input.under;
            SetElementState(&button, kLookPressed);
            PlayNamedSoundUnlessPlaying(button.user_sound1);
            m_TurningButton = input.underIndex;
            m_Phase = kTurning;
            // Set already now, but Fall runs only in kPlay, so the ball waits for the end of the
            // turn.
            m_BallMoving = true;
            // The target counts from the present board angle: a button of 45 degrees pressed at
            // 0.5 radians aims at about 1.285.
            m_Targets[static_cast<size_t>(m_TurningButton)] = static_cast<float>(button.angles) * kDiametersDegree + m_BoardAngle;
        }
        break;
    case kTurning:
    {
        TSpriteStates* button = ElementAt(m_TurningButton);
        if (!button)
        {
            m_Phase = kPlay;
            break;
        }
        const float old = m_BoardAngle;
        const bool moving = MoveAngleToward(m_BoardAngle, m_Targets[static_cast<size_t>(m_TurningButton)], m_TurnSpeed);
        // The elements turn by what the angle moved in this update, the last one included, so they
        // keep in step with m_BoardAngle.
        TurnBoard(Elements(), m_Words.border_local_position, m_BoardAngle - old);
        if (!moving)
        {
            SetElementState(button, kLookNormal);
            PlayNamedSound(button->user_sound2);
            m_Phase = kPlay;
            m_TurningButton = -1;
        }
        break;
    }
    case kFailed:
        if (!m_FailDialog.IsShown())
        {
            m_Phase = kPlay;
            Reset();
        }
        break;
    case kSolvedNext:
        m_Solved = true;
        break;
    default:
        break;
    }
}

// Each ball slot draws the current ball at that ball's place, so waiting and taken balls are not
// seen, and without a current ball none of these slots draws.
bool CEqualDiameters::LookOf(int index, TElementLook& look)
{
    const TSpriteStates* e = ElementAt(index);
    if (!e || e->mutex != kBallMutex)
        return ChosenLook(index, look);
    const TSpriteStates* ball = ElementAt(m_Current);
    if (!ball || !DisplayOf(*ball))
        return false;
    look.sprite = DisplayOf(*ball);
    look.place = m_Puzzle.field_data.position + ball->position;
    look.angle = ball->angle;
    return true;
}

void CEqualDiameters::DrawElement(int index)
{
    TElementLook look;
    if (LookOf(index, look))
        DrawLook(look);
}

// Plays the fall out on a copy of the elements, turned in one go, so no sound, dialog or phase of
// the game is touched. A fall that has met nothing and not passed the limit after 100000 steps,
// which is 100000 pixels at a step of 1, is called endless.
std::string CEqualDiameters::Foresee(float delta)
{
    if (!ElementAt(m_Current) || !DisplayOf(*ElementAt(m_Current)))
        return "none";
    std::vector<TSpriteStates> board = Elements();
    TurnBoard(board, m_Words.border_local_position, delta);
    for (int i = 0; i < kForeseenSteps; ++i)
    {
        engVector probe;
        int met = -1;
        switch (FallStep(board, m_Current, m_FallStep, &probe, &met))
        {
        case EMeet::Wall:
            return "wall";
        case EMeet::RightHole:
            return "taken";
        case EMeet::WrongHole:
            return "wrong";
        case EMeet::Nothing:
            break;
        }
        if (m_Words.divide_max_lim < probe.y)
            return "lost";
    }
    return "endless";
}

void CEqualDiameters::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    // Only the button's own degrees are passed, because the elements already stand at the present
    // board angle.
    const auto outcome = [this](int, const TSpriteStates& e) {
        return Foresee(static_cast<float>(e.angles) * kDiametersDegree);
    };
    sheet.Answer("diameters")
        .Kind("diameters")
        .Int("phase", m_Phase)
        .Open()
        .Solved()
        .Flag("moving", m_BallMoving)
        .Int("left", [this] { return static_cast<long>(m_Queue.size()); })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kButtonMutex; }, {Index(), Click(), Look(), Of(outcome)});
}

DEFINE_GAME_CREATOR(CEqualDiameters)

#include "games/mini/turning/CFlySprite.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"

#include <cmath>

namespace
{
// Of MovePointToward: 1 is 333 pixels a second.
constexpr float kFlyPointSpeedUnit = 333.0f;
// A bounce takes the floor's normal up to this course angle, the side wall's past it (a
// descending flyer the side wall's would leave in the walls takes the floor's).
constexpr float kFlyFloorLimit = kPi / 2.0f;
constexpr float kFallbackFlySteering = 100.0f;
constexpr float kFallbackFlyerSpeed = 60.0f;

// Held while dragging; 700 ms of play after the load. Every shown numbered element lights under
// the pointer and sets the cursor; both gates hold the hint button too.
constexpr TMiniGameRow kFlySpriteRow = {
    .name = "CFlySprite",
    .delay = kOpenAtInputDelay,
    .pointer = kLightShown,
    .hint = EHintStep::WhenOpen,
    .kept = EKeptContainer::Ints,
    .keptReadsBack = false,
};

CSprite* FlyDisplaySprite(const TSpriteStates& e)
{
    return e.statesSprites.empty() ? nullptr : e.statesSprites[0];
}

engVector CourseUnit(const engVector& v)
{
    const float length = v.Length();
    return length > 0.0f ? v / length : engVector{};
}
} // namespace

CFlySprite::CFlySprite() : CTemplateMiniGame(kFlySpriteRow) {}

bool CFlySprite::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_State = kStart;
    m_SteerOffset = 0.0f;
    m_Course = m_RisePoint = engVector{};
    m_FixedStep.Reset();
    m_Flyer = IndexOf(FindElementByMutex(kFlyerMutex));
    m_Goal = IndexOf(FindElementByMutex(kGoalMutex));
    const TSpriteStates* walls = FindElementByMutex(kWallsMutex);
    m_WallSprite = walls ? (walls->maskSprite ? walls->maskSprite : FlyDisplaySprite(*walls)) : nullptr;
    TLoadCheck check(*this, loaded);
    check.RequireRole(kFlyerMutex, kFlyerMutex, "flyer (mutex 100)");
    check.RequireRole(kGoalMutex, kGoalMutex, "goal (mutex 300)");
    m_Steering = check.PositiveOr(m_Words.arroy_rotation, kFallbackFlySteering, "arroy_rotation");
    m_Speed = m_Flyer >= 0 ? check.PositiveOr(ElementAt(m_Flyer)->speed, kFallbackFlyerSpeed, "speed of the flyer") : 0.0f;
    return loaded;
}

void CFlySprite::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_State = kStart;
    // The slider is back at its start: its offset with it, so that the course stops turning.
    m_SteerOffset = 0.0f;
    m_FixedStep.Reset();
}

engVector CFlySprite::TurnVector(const engVector& v, float angle, float limit)
{
    const float a = WrapToTwoPi(angle);
    if (!(a >= limit))
        return v;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return CourseUnit({v.x * c - v.y * s, v.x * s + v.y * c});
}

bool CFlySprite::HitsWall(const engVector& at)
{
    const TSpriteStates* flyer = ElementAt(m_Flyer);
    return flyer && SpritesOverlapByMask(FlyDisplaySprite(*flyer), at.x, at.y, m_WallSprite, 0.0f, 0.0f);
}

bool CFlySprite::TouchesGoal()
{
    const TSpriteStates* flyer = ElementAt(m_Flyer);
    const TSpriteStates* goal = ElementAt(m_Goal);
    return flyer && goal &&
           SpritesOverlapByMask(FlyDisplaySprite(*flyer), flyer->position.x, flyer->position.y, HitSprite(*goal),
                                goal->position.x, goal->position.y);
}

void CFlySprite::Drag(const TMiniInput& input)
{
    // The range and the slider's place are the field's: the pointer is read on the design screen.
    TSpriteStates* slider = input.under;
    if (m_State != kFlying || !slider || slider->mutex != kSliderMutex || !input.held)
        return;
    const float x = input.mouse.x - m_Puzzle.field_data.position.x;
    if (!(slider->min_height < x && x < slider->max_height))
        return;
    slider->position.x = slider->drawPosition.x = x;
    m_SteerOffset = slider->position.x - slider->startPosition.x;
}

engVector CFlySprite::Bounce(const TSpriteStates& flyer)
{
    const engVector floorNormal{0.0f, -1.0f};
    const engVector sideNormal{-1.0f, 0.0f};
    const bool floor = WrapToTwoPi(GetVectorAngle(m_Course)) <= kFlyFloorLimit;
    const engVector turned = ReflectVector(m_Course, floor ? floorNormal : sideNormal);
    // A descending flyer that the side wall's turn still sends into the walls has come down
    // onto a floor: it bounces off the floor, else it would stay there whatever the slider does.
    const bool descending = m_Course.y < 0.0f;
    if (!floor && descending && HitsWall(flyer.position - turned * (m_Speed * TFixedStep::kStep)))
        return ReflectVector(m_Course, floorNormal);
    return turned;
}

void CFlySprite::Advance()
{
    TSpriteStates* flyer = ElementAt(m_Flyer);
    if (!flyer)
        return;
    switch (m_State)
    {
    case kStart:
        m_RisePoint = {flyer->position.x, flyer->position.y - flyer->min_height};
        m_Course = CourseUnit(flyer->position - m_RisePoint);
        m_State = kRising;
        break;
    case kRising:
        // Onto the rise point, never past it: a long step would rise for ever.
        if (!MovePointToward(flyer->position, m_RisePoint, m_Speed / kFlyPointSpeedUnit, TFixedStep::kStep))
            m_State = kFlying;
        flyer->drawPosition = flyer->position;
        break;
    case kFlying:
    {
        m_Course = TurnVector(m_Course, m_SteerOffset / m_Steering / kTwoPi, kTurnLimit);
        const engVector candidate = flyer->position - m_Course * (m_Speed * TFixedStep::kStep);
        if (HitsWall(candidate))
            m_Course = Bounce(*flyer);
        else
            flyer->position = flyer->drawPosition = candidate;
        if (TouchesGoal())
            m_State = kWon;
        break;
    }
    default:
        break;
    }
}

void CFlySprite::Step(const TMiniInput& input, float dt)
{
    Drag(input);
    m_FixedStep.Advance(dt, [this](float) {
        if (m_State != kWon)
            Advance();
    });
    if (m_State == kWon)
        m_Solved = true;
}

void CFlySprite::DeclareReport(TReportSheet& sheet)
{
    const auto pair = [](const engVector& v) { return ReportNumber(v.x) + "," + ReportNumber(v.y); };
    // The flyer's and the goal's sprites have their top left at their places, as the mask test
    // places them.
    const auto middle = [this](const TSpriteStates* e, const CSprite* sprite) {
        if (!e)
            return engVector{-1.0f, -1.0f};
        const engVector at = m_Puzzle.field_data.position + e->position;
        return sprite ? at + engVector{sprite->GetRegionWidth() / 2.0f, sprite->GetRegionHeight() / 2.0f} : at;
    };
    sheet.Answer("fly")
        .Kind("fly")
        .Open()
        .Int("state", m_State)
        .Text("flyer",
              [=, this] {
                  const TSpriteStates* flyer = ElementAt(m_Flyer);
                  return pair(middle(flyer, flyer ? FlyDisplaySprite(*flyer) : nullptr));
              })
        .Text("course", [=, this] { return pair(m_Course); })
        .Text("goal",
              [=, this] {
                  const TSpriteStates* goal = ElementAt(m_Goal);
                  return pair(middle(goal, goal ? HitSprite(*goal) : nullptr));
              })
        .Text("slider",
              [this] {
                  const TSpriteStates* slider = FindElementByMutex(kSliderMutex);
                  return slider ? ReportClickPoint(*this, *slider) : std::string("-1,-1");
              })
        .Number("start",
                [this] {
                    const TSpriteStates* slider = FindElementByMutex(kSliderMutex);
                    return slider ? m_Puzzle.field_data.position.x + slider->startPosition.x : -1.0f;
                })
        .Text("range",
              [this] {
                  const TSpriteStates* slider = FindElementByMutex(kSliderMutex);
                  const float x = m_Puzzle.field_data.position.x;
                  return slider ? ReportNumber(x + slider->min_height) + "," + ReportNumber(x + slider->max_height)
                                : std::string("0,0");
              })
        .Number("steer", m_Steering)
        .Number("offset", m_SteerOffset);
}

DEFINE_GAME_CREATOR(CFlySprite)

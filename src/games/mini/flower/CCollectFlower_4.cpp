#include "games/mini/flower/CCollectFlower_4.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "shell/CSoundManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
// A float of the description or a save as an int; 0 for one that an int does not hold.


int ToInt(float value)
{
    return std::isfinite(value) && value > -2147483520.0f && value < 2147483520.0f ? static_cast<int>(value) : 0;
}

void RotateAbout(engVector& point, const engVector& centre, float h)
{
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    point.x = centre.x + std::cos(h) * dx - std::sin(h) * dy;
    point.y = centre.y + std::sin(h) * dx + std::cos(h) * dy;
}
} // namespace

CCollectFlower_4::~CCollectFlower_4()
{
    SetHintButtonState(0);
}

bool CCollectFlower_4::LoadDescription(const char* path)
{
    m_TurningWheel = m_ItemA = m_ItemB = m_Hovered = nullptr;
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Goals.clear();
    m_StartLists.clear();
    for (const TSpriteStates& e : Elements())
    {
        if (!IsWheel(e))
            continue;
        m_StartLists[e.mutex] = e.vector_int;
        std::vector<std::pair<float, float>> goals = ReadGoalPairs(e.Animations);
        if (goals.size() != e.Animations.size())
            EngineLog("CCollectFlower_4 game_n=%d: wheel %d has %zu goal strings that are not \"kind|angle\"",
                      GetGameNumber(), e.mutex, e.Animations.size() - goals.size());
        for (const auto& goal : goals)
            m_Goals[e.mutex].push_back(goal);
        if (!(e.speed > 0.0f))
            EngineLog("CCollectFlower_4 game_n=%d: wheel %d turns at speed %g; a turn of it never ends", GetGameNumber(),
                      e.mutex, static_cast<double>(e.speed));
        for (const int item : e.vector_int)
            if (!FindElementByMutex(item))
                EngineLog("CCollectFlower_4 game_n=%d: wheel %d names item %d, which is no element", GetGameNumber(),
                          e.mutex, item);
    }
    m_ActionState = kIdle;
    // The input waits as in the flower game, from this load.
    m_LoadTime = MiniGameNowMs();
    return loaded;
}

void CCollectFlower_4::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        SetElementState(&e, 1);
        e.position = e.startPosition;
        if (IsWheel(e))
        {
            const auto it = m_StartLists.find(e.mutex);
            if (it != m_StartLists.end())
                e.vector_int = it->second;
            e.angle = 0.0f;
        }
    }
    m_TurningWheel = m_ItemA = m_ItemB = nullptr;
    m_ActionState = kIdle;
}

TSpriteStates* CCollectFlower_4::FindItemInDirection(TSpriteStates* wheel, float angle, float tolerance)
{
    if (!wheel)
        return nullptr;
    const engVector direction(std::cos(angle), std::sin(angle));
    for (const int mutex : wheel->vector_int)
    {
        TSpriteStates* item = FindElementByMutex(mutex);
        if (item && GetAngleBetweenVectors(item->position - wheel->position, direction) <= tolerance)
            return item;
    }
    return nullptr;
}

bool CCollectFlower_4::IsFlowerAssembled()
{
    for (const auto& [mutex, goals] : m_Goals)
    {
        TSpriteStates* wheel = FindElementByMutex(mutex);
        if (!wheel)
            continue;
        for (const auto& [kind, angle] : goals)
        {
            const TSpriteStates* item = FindItemInDirection(wheel, angle + wheel->angle, wheel->min_length);
            if (!item || item->paint != ToInt(kind))
                return false;
        }
    }
    return true;
}

void CCollectFlower_4::PressTurnButton(const TSpriteStates& button)
{
    PlaySound(button.press_sound);
    TSpriteStates* wheel = FindElementByMutex(button.sequence);
    if (!wheel)
        return;
    m_TurningWheel = wheel;
    wheel->spareAngle = wheel->angles != 0 ? wheel->angle + kTwoPi / static_cast<float>(wheel->angles) : wheel->angle;
    m_ActionState = kTurning;
}

void CCollectFlower_4::PressSwapButton(const TSpriteStates& button)
{
    PlaySound(button.press_sound);
    TSpriteStates* wheelA = FindElementByMutex(ToInt(button.rect.x1));
    TSpriteStates* wheelB = FindElementByMutex(ToInt(button.rect.x2));
    TSpriteStates* a = FindItemInDirection(wheelA, button.rect.y1, button.min_length);
    TSpriteStates* b = FindItemInDirection(wheelB, button.rect.y2, button.min_length);
    if (!a || !b)
        return;
    auto listA = std::find(wheelA->vector_int.begin(), wheelA->vector_int.end(), a->mutex);
    auto listB = std::find(wheelB->vector_int.begin(), wheelB->vector_int.end(), b->mutex);
    if (listA != wheelA->vector_int.end() && listB != wheelB->vector_int.end())
    {
        wheelA->vector_int.erase(listA);
        // The same wheel on both sides: the first erase moved the second entry.
        listB = std::find(wheelB->vector_int.begin(), wheelB->vector_int.end(), b->mutex);
        if (listB != wheelB->vector_int.end())
            wheelB->vector_int.erase(listB);
        wheelA->vector_int.push_back(b->mutex);
        wheelB->vector_int.push_back(a->mutex);
    }
    a->drawPosition = b->position;
    b->drawPosition = a->position;
    m_ItemA = a;
    m_ItemB = b;
    m_ActionState = kSwapping;
    PlaySound(button.user_sound1);
}

void CCollectFlower_4::UpdateWheelTurn(float dt)
{
    if (!m_TurningWheel)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& wheel = *m_TurningWheel;
    float h = wheel.speed * dt;
    wheel.angle += h;
    const bool going = wheel.spareAngle > wheel.angle;
    if (!going)
        h -= wheel.angle - wheel.spareAngle;
    for (const int mutex : wheel.vector_int)
        if (TSpriteStates* item = FindElementByMutex(mutex); item && item != &wheel)
            RotateAbout(item->position, wheel.position, h);
    if (!going)
    {
        wheel.angle = WrapToTwoPi(wheel.spareAngle);
        m_TurningWheel = nullptr;
        m_ActionState = kIdle;
    }
}

void CCollectFlower_4::UpdateSlide(float dt)
{
    if (!m_ItemA || !m_ItemB)
    {
        m_ActionState = kIdle;
        return;
    }
    const bool movingA = MovePointToward(m_ItemA->position, m_ItemA->drawPosition, kSlideSpeed, dt);
    const bool movingB = MovePointToward(m_ItemB->position, m_ItemB->drawPosition, kSlideSpeed, dt);
    if (movingA || movingB)
        return;
    m_ItemA = m_ItemB = nullptr;
    m_ActionState = IsFlowerAssembled() ? kSolvedPhase : kIdle;
}

void CCollectFlower_4::StepMove(float dt)
{
    if (m_ActionState == kTurning)
        UpdateWheelTurn(dt);
    else if (m_ActionState == kSwapping)
        UpdateSlide(dt);
}

int CCollectFlower_4::Update(float dt)
{
    const bool released = m_Click.UpdateFromLeftButton();
    if (IsInputOpen())
    {
        TSpriteStates* s = UpdateHover();
        switch (m_ActionState)
        {
        case kIdle:
            if (!s || !released)
                break;
            if (s->mutex == kTurnButtonMutex)
                PressTurnButton(*s);
            else if (s->mutex == kSwapButtonMutex)
                PressSwapButton(*s);
            break;
        case kTurning:
        case kSwapping:
            StepMove(dt);
            break;
        case kSolvedPhase:
            m_Solved = true;
            break;
        default:
            break;
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

char* CCollectFlower_4::Serialize()
{
    for (int k = 0; k < kMaxSaveSteps && (m_ActionState == kTurning || m_ActionState == kSwapping); ++k)
        StepMove(kSaveStep);
    if (m_ActionState == kTurning || m_ActionState == kSwapping)
        EngineLog("CCollectFlower_4 game_n=%d: the move under way did not end for the save; it is saved as it stands",
                  GetGameNumber());
    std::vector<engVector> points;
    for (const TSpriteStates& e : Elements())
    {
        points.emplace_back(e.angle, 0.0f);
        points.push_back(e.position);
        if (IsWheel(e))
        {
            points.emplace_back(static_cast<float>(e.vector_int.size()), 0.0f);
            for (const int item : e.vector_int)
                points.emplace_back(static_cast<float>(item), 0.0f);
        }
    }
    return SerializePoints(points);
}

bool CCollectFlower_4::Deserialize(const char* text)
{
    std::vector<engVector> points;
    bool read = DeserializePoints(text, &points);
    if (read && !std::all_of(points.begin(), points.end(),
                             [](const engVector& p) { return std::isfinite(p.x) && std::isfinite(p.y); }))
    {
        EngineLog("CCollectFlower_4 game_n=%d: the saved state holds a value that is no number; it is not used",
                  GetGameNumber());
        read = false;
    }
    if (read)
    {
        size_t k = 0;
        for (TSpriteStates& e : Elements())
        {
            if (k < points.size())
                e.angle = points[k++].x;
            if (k < points.size())
                e.position = points[k++];
            if (!IsWheel(e) || k >= points.size())
                continue;
            const int n = std::max(0, ToInt(points[k++].x));
            e.vector_int.clear();
            for (int i = 0; i < n && k < points.size(); ++i)
            {
                const int item = ToInt(points[k++].x);
                if (FindElementByMutex(item))
                    e.vector_int.push_back(item);
                else
                    EngineLog("CCollectFlower_4 game_n=%d: the saved wheel %d names item %d, which is no element",
                              GetGameNumber(), e.mutex, item);
            }
        }
        m_TurningWheel = m_ItemA = m_ItemB = nullptr;
        m_ActionState = kIdle;
    }
    m_Solved = IsFlowerAssembled();
    return read;
}

std::string CCollectFlower_4::ReportForTests(const std::string& question)
{
    if (question != "wheels")
        return CCollectFlower::ReportForTests(question);
    // A wheel's items by "mutex" and the kinds of its goals, a swap button's "rect" as its two
    // wheels and directions in milliradians.
    const engVector origin = m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : Elements()) {
        std::string items;
        int sequence = e.sequence;
        if (IsWheel(e)) {
            for (const int item : e.vector_int) {
                if (!items.empty())
                    items += ':';
                items += std::to_string(item);
            }
        } else if (e.mutex == kSwapButtonMutex) {
            sequence = -1;
            items = std::to_string(std::lround(e.rect.x1)) + ":" + std::to_string(std::lround(e.rect.y1 * 1000.0f)) + ":" +
                    std::to_string(std::lround(e.rect.x2)) + ":" + std::to_string(std::lround(e.rect.y2 * 1000.0f));
        }
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%ld,%ld,%ld,%d,%d,", count++, e.id, e.mutex,
                      std::lround(origin.x + e.position.x), std::lround(origin.y + e.position.y),
                      std::lround(e.angle * 1000.0f), e.paint, sequence);
        std::string goals;
        if (const auto it = m_Goals.find(e.mutex); IsWheel(e) && it != m_Goals.end())
            for (const auto& goal : it->second) {
                if (!goals.empty())
                    goals += ':';
                goals += std::to_string(std::lround(goal.first));
            }
        out += entry + (items.empty() ? std::string("-") : items) + "," + (goals.empty() ? std::string("-") : goals);
    }
    return "count=" + std::to_string(count) + " phase=" + std::to_string(m_ActionState) +
           " ready=" + (m_InputReady ? "1" : "0") + out;
}

DEFINE_GAME_CREATOR(CCollectFlower_4)

#include "games/mini/flower/CCollectFlower.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/hidden/hints/HintButton.h"
#include "shell/ShellHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float kPi = 3.1415927f;
constexpr float kQuarter = 1.5707964f;
} // namespace

void CCollectFlower::PlaySound(const std::string& name)
{
    PlayNamedSound(name);
}

float CCollectFlower::SpeedOr1(float value)
{
    return std::isfinite(value) && value != 0.0f ? std::fabs(value) : 1.0f;
}

// "paint" and "sequence" travel as floats; only whole numbers an int holds come back.
bool CCollectFlower::FitsInt(float value)
{
    return std::isfinite(value) && value > -2147483520.0f && value < 2147483520.0f;
}

CCollectFlower::~CCollectFlower()
{
    SetHintButtonState(0);
}

bool CCollectFlower::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

void CCollectFlower::PlaceOnRotors()
{
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        e.angle = static_cast<float>(e.first_angle) * m_TurnStep;
        e.brush = e.sequence;
        if (IsPiece(e))
        {
            if (TSpriteStates* rotor = RotorOf(e); rotor && rotor != &e)
            {
                e.position = rotor->position;
                e.spareAngle = e.angle;
                e.angle += rotor->angle;
            }
        }
        e.angle = WrapToTwoPi(e.angle);
    }
    UpdateLinkedAngles();
}

bool CCollectFlower::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    if (const TSpriteStates* first = FindElementByMutex(1))
    {
        if (first->angles > 0)
            m_TurnStep = kTwoPi / static_cast<float>(first->angles);
        else if (first->angles < 0)
            EngineLog("CCollectFlower game_n=%d: rotor 1 has %d steps; the step stays %g", GetGameNumber(),
                      first->angles, static_cast<double>(m_TurnStep));
    }
    for (const TSpriteStates& e : Elements())
    {
        if (!IsRotor(e))
            continue;
        for (const engVector& link : e.Points)
        {
            const TSpriteStates* linked = FitsInt(link.x) ? FindElementByMutex(static_cast<int>(link.x)) : nullptr;
            if (!linked || !IsRotor(*linked))
                EngineLog("CCollectFlower game_n=%d: rotor %d links %g, which is no rotor", GetGameNumber(), e.mutex,
                          static_cast<double>(link.x));
        }
    }
    PlaceOnRotors();
    m_ActionState = kIdle;
    m_Turning = m_FirstSelected = m_SecondSelected = m_Hovered = nullptr;
    m_LoadTime = MiniGameNowMs();
    return loaded;
}

void CCollectFlower::Reset()
{
    if (m_StartLayout.HasCopy())
    {
        // Everything as loaded, the members a swap borrows ("need_position", "min_length") too.
        CTemplateMiniGame::Reset();
    }
    else
    {
        for (TSpriteStates& e : Elements())
        {
            e.position = e.startPosition;
            if (e.mutex != 0)
                e.sequence = e.brush;
        }
    }
    for (TSpriteStates& e : Elements())
        SetElementState(&e, 1);
    PlaceOnRotors();
    m_ActionState = kIdle;
    m_Turning = m_FirstSelected = m_SecondSelected = nullptr;
    m_Solved = IsFlowerAssembled();
}

void CCollectFlower::UpdateLinkedAngles()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* rotor = RotorOf(e);
        if (!rotor || rotor == &e)
            continue;
        const float angle = e.spareAngle + rotor->angle;
        e.angle = WrapToTwoPi(angle + 0.01f) - 0.01f;
    }
}

bool CCollectFlower::IsFlowerAssembled()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        const TSpriteStates* rotor = RotorOf(e);
        if (!rotor)
            continue;
        if (rotor->mutex != e.paint || rotor->position.x != e.position.x || rotor->position.y != e.position.y)
            return false;
    }
    return true;
}

TSpriteStates* CCollectFlower::FindElementAtPoint(const engVector& point)
{
    return FindElementAtRotated(point, true);
}

bool CCollectFlower::PassesPairTest(const TSpriteStates* a, const TSpriteStates* b) const
{
    if (!a || !b || a == b)
        return false;
    const float facing = std::cos(a->angle) * std::cos(b->angle) + std::sin(a->angle) * std::sin(b->angle);
    if (!(facing < -0.9f))
        return false;
    const float w = a->statesSprites.empty() || !a->statesSprites.front() ? 0.0f : a->statesSprites.front()->GetRegionWidth();
    const engVector tipA = a->position + engVector(w * std::cos(a->angle), w * std::sin(a->angle));
    const engVector tipB = b->position + engVector(w * std::cos(b->angle), w * std::sin(b->angle));
    const float distance = (a->position - b->position).Length();
    if (!((tipA - tipB).Length() < distance))
        return false;
    if (distance > m_Words.divide_max_lim)
        return false;
    const float q = a->angle / kQuarter;
    float f = q - std::trunc(q);
    if (1.0f - f < 0.01f)
        f = 0.0f;
    return std::fabs(f) <= 0.1f;
}

void CCollectFlower::StartTurn(TSpriteStates& rotor)
{
    m_Turning = &rotor;
    for (TSpriteStates* piece : {m_FirstSelected, m_SecondSelected})
        if (piece)
            SetElementState(piece, 1);
    m_FirstSelected = m_SecondSelected = nullptr;
    m_ActionState = kTurning;
    PlayNamedSound(rotor.press_sound);
    rotor.spareAngle = rotor.angle + m_TurnStep;
    for (const engVector& link : rotor.Points)
    {
        if (!FitsInt(link.x))
            continue;
        if (TSpriteStates* linked = FindElementByMutex(static_cast<int>(link.x)); linked && IsRotor(*linked))
            linked->spareAngle = link.y > 0.0f ? linked->angle - m_TurnStep : linked->angle + m_TurnStep;
    }
}

void CCollectFlower::StartSwap()
{
    TSpriteStates& a = *m_FirstSelected;
    TSpriteStates& b = *m_SecondSelected;
    m_ActionState = kSwapping;
    const engVector middle = (a.position + b.position) * 0.5f;
    PlayNamedSound(a.user_sound1);
    a.drawPosition = b.drawPosition = middle;
    a.need_position = b.position;
    b.need_position = a.position;
    a.min_length = b.spareAngle;
    b.min_length = a.spareAngle;
    a.pressTimer = a.spareAngle + kPi;
    b.pressTimer = b.spareAngle + kPi;
}

void CCollectFlower::UpdateTurn(float dt)
{
    if (!m_Turning)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& rotor = *m_Turning;
    const float f = SpeedOr1(m_Words.step) * dt;
    rotor.angle += f;
    const bool going = rotor.spareAngle > rotor.angle;
    for (const engVector& link : rotor.Points)
    {
        if (!FitsInt(link.x))
            continue;
        TSpriteStates* linked = FindElementByMutex(static_cast<int>(link.x));
        if (!linked || !IsRotor(*linked) || linked == &rotor)
            continue;
        if (going)
            linked->angle += link.y > 0.0f ? -f : f;
        else
            linked->angle = WrapToTwoPi(linked->spareAngle);
    }
    if (!going)
    {
        rotor.angle = WrapToTwoPi(rotor.spareAngle);
        m_ActionState = kIdle;
        m_Turning = nullptr;
        UpdateLinkedAngles();
        m_Solved = IsFlowerAssembled();
        return;
    }
    UpdateLinkedAngles();
}

void CCollectFlower::UpdateSwap(float dt)
{
    if (!m_FirstSelected || !m_SecondSelected)
    {
        m_ActionState = kIdle;
        return;
    }
    TSpriteStates& a = *m_FirstSelected;
    TSpriteStates& b = *m_SecondSelected;
    const float v = SpeedOr1(m_Words.coeff_swap);
    const bool movingA = MovePointToward(a.position, a.drawPosition, v, dt);
    const bool movingB = MovePointToward(b.position, b.drawPosition, v, dt);
    if (movingA || movingB)
        return;
    if (a.drawPosition.x == b.drawPosition.x && a.drawPosition.y == b.drawPosition.y)
    {
        // Met in the middle: the half turn, then each flies on to the other's place.
        const bool turningA = MoveValueTowardWithStep(a.spareAngle, a.pressTimer, 3.0f * v, dt);
        const bool turningB = MoveValueTowardWithStep(b.spareAngle, b.pressTimer, 3.0f * v, dt);
        if (!turningA && !turningB)
        {
            a.drawPosition = a.need_position;
            b.drawPosition = b.need_position;
        }
    }
    else
    {
        a.spareAngle = a.min_length;
        b.spareAngle = b.min_length;
        std::swap(a.sequence, b.sequence);
        SetElementState(&a, 1);
        SetElementState(&b, 1);
        m_FirstSelected = m_SecondSelected = nullptr;
        m_ActionState = kIdle;
        UpdateLinkedAngles();
        m_Solved = IsFlowerAssembled();
        return;
    }
    UpdateLinkedAngles();
}

bool CCollectFlower::IsInputOpen()
{
    if (!m_InputReady && static_cast<uint32_t>(MiniGameNowMs() - m_LoadTime) > kInputDelayMs)
        m_InputReady = true;
    return m_InputReady && !IsMiniGameFrozen();
}

TSpriteStates* CCollectFlower::UpdateHover()
{
    TSpriteStates* s = FindElementAtPoint(GetDesignMousePos());
    SetElementCursor(s);
    if (s && s->currentState < 2)
        SetElementState(s, 2);
    if (m_Hovered && m_Hovered != s && m_Hovered->currentState < 3)
        SetElementState(m_Hovered, 1);
    m_Hovered = s;
    return s;
}

std::vector<std::pair<float, float>> CCollectFlower::ReadGoalPairs(const std::vector<std::string>& strings)
{
    std::vector<std::pair<float, float>> pairs;
    for (const std::string& text : strings)
    {
        std::string bare;
        for (const char c : text)
            if (!engIsBlank(c))
                bare += c;
        std::vector<std::string> pieces;
        SplitString(pieces, bare, "|");
        if (pieces.size() != 2)
            continue;
        pairs.emplace_back(static_cast<float>(engLeadingInt(pieces[0])), engParseFloat(pieces[1]).value);
    }
    return pairs;
}

int CCollectFlower::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    const bool released = m_Click.Update(held);
    if (IsInputOpen())
    {
        TSpriteStates* s = UpdateHover();
        switch (m_ActionState)
        {
        case kIdle:
            if (!s || !released)
                break;
            if (IsRotor(*s))
            {
                StartTurn(*s);
            }
            else if (IsSwappable(*s))
            {
                SetElementState(s, 3);
                if (!m_FirstSelected)
                    m_FirstSelected = s;
                else if (!m_SecondSelected)
                    m_SecondSelected = s;
                if (m_FirstSelected && m_SecondSelected)
                {
                    if (PassesPairTest(m_FirstSelected, m_SecondSelected))
                    {
                        StartSwap();
                    }
                    else
                    {
                        SetElementState(m_FirstSelected, 1);
                        SetElementState(m_SecondSelected, 1);
                        m_FirstSelected = m_SecondSelected = nullptr;
                    }
                }
            }
            break;
        case kTurning:
            UpdateTurn(dt);
            break;
        case kSwapping:
            UpdateSwap(dt);
            break;
        default:
            break;
        }
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CCollectFlower::Render()
{
    const float gameAlpha = std::clamp(m_Alpha, 0.0f, 255.0f);
    const uint32_t white = (static_cast<uint32_t>(gameAlpha) << 24) | 0xFFFFFFu;
    const engVector origin = m_Puzzle.field_data.position;
    for (const TSpriteStates& e : Elements())
    {
        if (e.statesSprites.empty() || !e.visible || !e.statesSprites.front())
            continue;
        DrawSpriteTinted(e.statesSprites.front(), origin.x + e.position.x, origin.y + e.position.y, e.angle, 1.0f, 1.0f,
                         white);
    }
}

void CCollectFlower::CompleteMoveInPlace()
{
    if (m_ActionState == kTurning && m_Turning)
    {
        m_Turning->angle = WrapToTwoPi(m_Turning->spareAngle);
        for (const engVector& link : m_Turning->Points)
        {
            if (!FitsInt(link.x))
                continue;
            TSpriteStates* linked = FindElementByMutex(static_cast<int>(link.x));
            if (linked && IsRotor(*linked) && linked != m_Turning)
                linked->angle = WrapToTwoPi(linked->spareAngle);
        }
    }
    else if (m_ActionState == kSwapping && m_FirstSelected && m_SecondSelected)
    {
        for (TSpriteStates* piece : {m_FirstSelected, m_SecondSelected})
        {
            piece->position = piece->need_position;
            piece->spareAngle = piece->min_length;
        }
        std::swap(m_FirstSelected->sequence, m_SecondSelected->sequence);
    }
    UpdateLinkedAngles();
}

char* CCollectFlower::Serialize()
{
    // The move under way is written as finished; the running game goes on as it was.
    const std::vector<TSpriteStates> kept = Elements();
    if (m_ActionState != kIdle)
        CompleteMoveInPlace();
    std::vector<engVector> points;
    points.reserve(Elements().size() * 3);
    for (const TSpriteStates& e : Elements())
    {
        points.emplace_back(e.angle, e.spareAngle);
        points.emplace_back(static_cast<float>(e.paint), static_cast<float>(e.sequence));
        points.push_back(e.position);
    }
    if (m_ActionState != kIdle)
    {
        // Same size: the elements keep their addresses, and with them every pointer to them.
        std::copy(kept.begin(), kept.end(), Elements().begin());
    }
    return SerializePoints(points);
}

bool CCollectFlower::Deserialize(const char* text)
{
    std::vector<engVector> points;
    bool read = DeserializePoints(text, &points);
    if (read)
    {
        for (size_t k = 0; k < points.size() && read; ++k)
        {
            const bool whole = k % 3 == 1;
            read = whole ? FitsInt(points[k].x) && FitsInt(points[k].y)
                         : std::isfinite(points[k].x) && std::isfinite(points[k].y);
        }
        if (!read)
            EngineLog("CCollectFlower game_n=%d: the saved state holds a value that is no number; it is not used",
                      GetGameNumber());
    }
    if (read)
    {
        size_t k = 0;
        for (TSpriteStates& e : Elements())
        {
            if (k < points.size())
            {
                e.angle = points[k].x;
                e.spareAngle = points[k].y;
                ++k;
            }
            if (k < points.size())
            {
                e.paint = static_cast<int>(points[k].x);
                e.sequence = static_cast<int>(points[k].y);
                ++k;
            }
            if (k < points.size())
            {
                e.position = points[k];
                ++k;
            }
        }
        m_ActionState = kIdle;
        m_Turning = m_FirstSelected = m_SecondSelected = nullptr;
    }
    UpdateLinkedAngles();
    m_Solved = IsFlowerAssembled();
    return read;
}

std::string CCollectFlower::ReportForTests(const std::string& question)
{
    if (question != "flower")
        return CTemplateMiniGame::ReportForTests(question);
    // Each element's turning point on the design screen, its angle in milliradians and the
    // width of its look.
    const engVector origin = m_Puzzle.field_data.position;
    std::string out;
    int count = 0;
    for (const TSpriteStates& e : Elements()) {
        const CSprite* look = e.statesSprites.empty() ? nullptr : e.statesSprites.front();
        char entry[160];
        std::snprintf(entry, sizeof entry, " e%d=%d,%d,%ld,%ld,%ld,%d,%d,%ld", count++, e.id, e.mutex,
                      std::lround(origin.x + e.position.x), std::lround(origin.y + e.position.y),
                      std::lround(e.angle * 1000.0f), e.sequence, e.paint, std::lround(look ? look->GetRegionWidth() : 0.0f));
        out += entry;
    }
    return "count=" + std::to_string(count) + " phase=" + std::to_string(m_ActionState) +
           " ready=" + (m_InputReady ? "1" : "0") + " step=" + std::to_string(std::lround(m_TurnStep * 1000.0f)) + out;
}

DEFINE_GAME_CREATOR(CCollectFlower)

#include "games/mini/collect/CCollectSprites.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kTileQuarterTurn = 1.5707964f;
constexpr float kTileDegree = 3.1415927f / 180.0f;

} // namespace

CCollectSprites::~CCollectSprites()
{
    SetHintButtonState(0);
}

bool CCollectSprites::Init()
{
    CFindWords::Init();
    return true;
}

float CCollectSprites::TurnSpeed() const
{
    return std::isfinite(m_Words.step) && m_Words.step > 0.0f ? m_Words.step : 1.0f;
}

void CCollectSprites::StartTiles()
{
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e))
            continue;
        e.paint = e.parent;
        e.position = e.startPosition;
        e.angle = e.spareAngle = DegreesToRadians(static_cast<float>(e.first_angle));
    }
    AreAllTilesHome();
}

bool CCollectSprites::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
        if (IsTile(e))
            e.parent = e.paint;
    if (loaded && !(std::isfinite(m_Words.step) && m_Words.step > 0.0f))
        EngineLog("CCollectSprites game_n=%d: the turn speed (step) %g would never end a turn; it turns at 1",
                  GetGameNumber(), static_cast<double>(m_Words.step));
    StartTiles();
    m_Phase = kIdle;
    m_Hovered = m_TileA = m_TileB = nullptr;
    m_HoverSoundPlayed = false;
    m_StartTime = MiniGameNowMs();
    return loaded;
}

void CCollectSprites::Reset()
{
    StartTiles();
    m_Phase = kIdle;
    m_TileA = m_TileB = nullptr;
}

TSpriteStates* CCollectSprites::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && it->visible && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

bool CCollectSprites::IsTileHome(const TSpriteStates& tile)
{
    return tile.position == tile.need_position &&
           AreAnglesEqual(tile.angle, DegreesToRadians(static_cast<float>(tile.need_angle)), kHomeTolerance);
}

bool CCollectSprites::IsGroupHome(int group)
{
    return std::all_of(Elements().begin(), Elements().end(),
                       [group](const TSpriteStates& e) { return !IsTile(e) || e.paint != group || IsTileHome(e); });
}

bool CCollectSprites::AreAllTilesHome()
{
    bool all = true;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e))
            continue;
        const bool home = IsTileHome(e);
        SetElementState(&e, home ? 3 : 1);
        all = all && home;
    }
    return all;
}

void CCollectSprites::ChooseSwapTiles(const TSpriteStates& button)
{
    if (button.vector_int.size() < 2)
        return;
    const float angleA = DegreesToRadians(static_cast<float>(button.first_angle));
    const float angleB = DegreesToRadians(static_cast<float>(button.need_angle));
    TSpriteStates* a = nullptr;
    TSpriteStates* b = nullptr;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e))
            continue;
        if (e.paint == button.vector_int[0] && AreAnglesEqual(e.angle, angleA, kPickTolerance))
            a = &e;
        if (e.paint == button.vector_int[1] && AreAnglesEqual(e.angle, angleB, kPickTolerance))
            b = &e;
    }
    if (a)
        m_TileA = a;
    if (b)
        m_TileB = b;
    if (m_TileA && m_TileB)
        for (TSpriteStates* tile : {m_TileA, m_TileB})
            if (tile->currentState < 3)
                SetElementState(tile, 2);
}

void CCollectSprites::Hover(TSpriteStates& under)
{
    if (!IsTile(under) && under.currentState < 2)
    {
        if (!m_HoverSoundPlayed)
        {
            PlayNamedSound(under.user_sound1);
            m_HoverSoundPlayed = true;
        }
        SetElementState(&under, 2);
    }
    const bool bothPicked = m_TileA && m_TileB && m_TileA->currentState == 3 && m_TileB->currentState == 3;
    if (under.mutex == kSwapMutex && !bothPicked)
    {
        // A choice carries over frames only while the same button stays under the pointer.
        if (m_Hovered != &under)
            m_TileA = m_TileB = nullptr;
        ChooseSwapTiles(under);
        return;
    }
    m_TileA = m_TileB = nullptr;
    bool anyTile = false;
    for (TSpriteStates& e : Elements())
    {
        if (IsTile(e) && e.currentState < 3)
        {
            SetElementState(&e, 1);
            anyTile = true;
        }
    }
    if (anyTile)
        m_HoverSoundPlayed = false;
}

void CCollectSprites::PlayWinFor(int group)
{
    if (IsGroupHome(group))
        PlayNamedSoundUnlessPlaying(m_Words.sound_win);
}

void CCollectSprites::Swap()
{
    TSpriteStates& a = *m_TileA;
    TSpriteStates& b = *m_TileB;
    engVector aAt;
    a.GetAbsolutePosition(aAt);
    const int aPaint = a.paint;
    const float aAngle = a.angle;
    a.position = b.position;
    a.paint = b.paint;
    a.angle = a.spareAngle = b.angle;
    b.position = aAt;
    b.paint = aPaint;
    b.angle = b.spareAngle = aAngle;
    PlayWinFor(b.paint);
    PlayWinFor(a.paint);
    if (AreAllTilesHome())
        m_Phase = kWon;
}

void CCollectSprites::Press(TSpriteStates& element)
{
    PlayNamedSound(element.press_sound);
    if (element.mutex == kTurnMutex)
    {
        m_TurningGroup = element.id - 100;
        for (TSpriteStates& e : Elements())
            if (IsTile(e) && e.paint == m_TurningGroup)
                e.spareAngle = e.angle + kTileQuarterTurn;
        m_Phase = kTurning;
    }
    else if (element.mutex == kSwapMutex && element.vector_int.size() >= 2 && m_TileA && m_TileB)
    {
        Swap();
    }
}

bool CCollectSprites::Turn(float dt)
{
    bool turning = false;
    const float step = TurnSpeed() * kTileDegree * dt * 10.0f;
    for (TSpriteStates& e : Elements())
    {
        if (!IsTile(e))
            continue;
        if (AreAnglesEqual(e.angle, e.spareAngle, kHomeTolerance) || e.spareAngle < e.angle)
        {
            e.angle = e.spareAngle;
        }
        else
        {
            e.angle += step;
            turning = true;
        }
    }
    if (turning)
        return true;
    // Whole turns are taken off, so that four quarter turns stand exactly where they began.
    for (TSpriteStates& e : Elements())
        if (IsTile(e))
            e.angle = e.spareAngle = WrapToTwoPi(e.angle);
    return false;
}

int CCollectSprites::Update(float dt)
{
    if (IsMiniGameFrozen() || static_cast<uint32_t>(MiniGameNowMs() - m_StartTime) < kInputDelayMs)
        return 0;
    EngineRef engine;
    const bool click = engine && engine->Input_WasKeyPressed(1);
    TSpriteStates* under = FindElementAtPoint(GetDesignMousePos());
    SetElementCursor(under);
    if (under)
        Hover(*under);
    if (m_Hovered && m_Hovered != under && m_Hovered->currentState < 3)
        SetElementState(m_Hovered, 1);
    m_Hovered = under;

    switch (m_Phase)
    {
    case kIdle:
        if (click && under)
            Press(*under);
        break;
    case kTurning:
        if (Turn(dt))
            break;
        PlayWinFor(m_TurningGroup);
        m_Phase = AreAllTilesHome() ? kWon : kIdle;
        break;
    case kWon:
        m_Solved = true;
        break;
    default:
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CCollectSprites::Render()
{
    DrawShownElements(*this);
}

char* CCollectSprites::Serialize()
{
    return SerializeInts({});
}

std::string CCollectSprites::ReportForTests(const std::string& question)
{
    if (question != "collect")
        return CTemplateMiniGame::ReportForTests(question);
    // Tiles, turn buttons and swap buttons.
    const bool ready = static_cast<uint32_t>(MiniGameNowMs() - m_StartTime) >= kInputDelayMs;
    return ReportCollectGame(*this, " kind=groups", m_Phase, ready, [](TSpriteStates& e, const engVector&, TCollectPiece* piece) {
        piece->role = e.mutex == kTileMutex ? 't' : e.mutex == kTurnMutex ? 'r' : e.mutex == kSwapMutex ? 'w' : '-';
        piece->right = piece->role == 't' && IsTileHome(e);
    });
}

DEFINE_GAME_CREATOR(CCollectSprites)

#include "games/mini/collect/CCollectorPuzzle2.h"

#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameClock.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"
#include "games/mini/collect/CollectGamesReport.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr float kRestoreSnap = 0.01f;

} // namespace

CCollectorPuzzle2::~CCollectorPuzzle2()
{
    SetHintButtonState(0);
    ReleaseMovies();
}

void CCollectorPuzzle2::ReleaseMovies()
{
    // Only the references this game took: a name that made no movie gives nothing back.
    g_MovieManager.ReleaseMovie(m_WrongMovie);
    g_MovieManager.ReleaseMovie(m_RightMovie);
    m_WrongMovie = m_RightMovie = m_RunningMovie = nullptr;
}

bool CCollectorPuzzle2::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

bool CCollectorPuzzle2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    m_Dragged = m_Hovered = nullptr;
    m_Phase = kIdle;
    m_GrabOffset = engVector();
    m_Switch = FindElementByMutex(kSwitchMutex);
    m_ModeElement = m_Switch ? FindElementByMutex(m_Switch->sequence) : nullptr;
    if (loaded && m_Switch && !m_ModeElement)
        EngineLog("CCollectorPuzzle2 game_n=%d: no element has the switch's sequence %d as its mutex; no piece can "
                  "be placed",
                  GetGameNumber(), m_Switch->sequence);
    // A second load (a restore) must not take the movies twice.
    ReleaseMovies();
    m_WrongMovie = g_MovieManager.CreateMovie(m_Words.steam_wrong_anim.c_str());
    m_RightMovie = g_MovieManager.CreateMovie(m_Words.steam_right_anim.c_str());
    RefreshPieces();
    m_StartTime = MiniGameNowMs();
    m_ReturnSpeed = m_Words.step == 0.0f || !std::isfinite(m_Words.step) ? 1.0f : m_Words.step;
    return loaded;
}

void CCollectorPuzzle2::RefreshPieces()
{
    if (!m_ModeElement)
        return;
    for (TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        if (IsPlaced(e))
        {
            e.visible = CurrentMode() == e.sequence;
            SetElementState(&e, 3);
        }
        else
        {
            SetElementState(&e, 1);
        }
    }
}

bool CCollectorPuzzle2::AreAllPiecesPlaced()
{
    return std::all_of(Elements().begin(), Elements().end(),
                       [this](const TSpriteStates& e) { return !IsPiece(e) || IsPlaced(e); });
}

TSpriteStates* CCollectorPuzzle2::FindElementAtPoint(const engVector& point)
{
    std::vector<TSpriteStates>& elements = Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->mutex != 0 && HitTestElement(point, &*it))
            return &*it;
    return nullptr;
}

bool CCollectorPuzzle2::IsDropAccepted(const TSpriteStates& piece, const engVector& mouse)
{
    bool there = false;
    if (CSprite* area = piece.mask2Sprite)
    {
        float ax = 0.0f;
        float ay = 0.0f;
        area->GetAnchor(ax, ay);
        const engVector local = mouse - (piece.need_position + m_Puzzle.field_data.position - engVector(ax, ay));
        there = local.x >= 0.0f && local.y >= 0.0f && local.x < area->GetRegionWidth() &&
                local.y < area->GetRegionHeight() &&
                IsSpritePixelOpaque(area, local + engVector(area->regionX, area->regionY), 0.0f, 0.0f, true);
    }
    else
    {
        there = (piece.position - piece.need_position).Length() < m_Words.divide_min_lim;
    }
    return there && m_ModeElement && piece.sequence == CurrentMode();
}

void CCollectorPuzzle2::ToggleMode()
{
    if (!m_ModeElement || m_ModeElement->statesSprites.size() < 2)
        return;
    std::swap(m_ModeElement->statesSprites[0], m_ModeElement->statesSprites[1]);
    m_ModeElement->currentState = m_ModeElement->currentState == 0 ? 1 : 0;
}

void CCollectorPuzzle2::Reset()
{
    for (TSpriteStates& e : Elements())
    {
        if (&e != m_ModeElement)
            SetElementState(&e, 1);
        e.position = e.startPosition;
        e.visible = true;
    }
    if (m_ModeElement && m_ModeElement->currentState != 0)
        ToggleMode();
    m_Phase = kIdle;
    m_Hovered = m_Dragged = nullptr;
    m_RunningMovie = nullptr;
    m_GrabOffset = engVector();
    RefreshPieces();
}

void CCollectorPuzzle2::ClickInIdle(TSpriteStates& element, const engVector& mouse)
{
    SetElementState(&element, 3);
    PlayNamedSound(element.press_sound);
    if (&element == m_Switch)
    {
        m_Phase = kSwitching;
        if (!m_ModeElement)
            return;
        CLayeredMovie* movie = CurrentMode() == 0 ? m_RightMovie : m_WrongMovie;
        if (movie)
        {
            CLayeredMovie::LoadLayers(movie, false);
            m_RunningMovie = movie;
        }
        for (TSpriteStates& e : Elements())
            if (IsPiece(e) && IsPlaced(e))
                e.visible = false;
    }
    else if (IsPiece(element) && !IsPlaced(element))
    {
        m_Dragged = &element;
        m_Phase = kDragging;
        m_GrabOffset = mouse - element.position;
    }
}

void CCollectorPuzzle2::Drop(const engVector& mouse)
{
    TSpriteStates& piece = *m_Dragged;
    if (IsDropAccepted(piece, mouse))
    {
        PlayNamedSound(piece.user_sound1);
        piece.position = piece.need_position;
        m_Phase = kIdle;
        m_Dragged = nullptr;
        m_Solved = AreAllPiecesPlaced();
    }
    else
    {
        PlayNamedSound(piece.user_sound2);
        m_Phase = kReturning;
    }
    m_GrabOffset = engVector();
}

void CCollectorPuzzle2::UpdateSwitch(float dt)
{
    if (m_ModeElement)
        m_ModeElement->visible = false;
    if (m_RunningMovie)
    {
        CLayeredMovie::Update(m_RunningMovie, dt);
        if (!m_RunningMovie->IsFinished())
            return;
        m_RunningMovie = nullptr;
    }
    if (m_Switch)
        SetElementState(m_Switch, 1);
    if (m_ModeElement && m_ModeElement->statesSprites.size() >= 2)
    {
        ToggleMode();
        RefreshPieces();
    }
    m_Phase = kIdle;
    if (m_ModeElement)
        m_ModeElement->visible = true;
}

int CCollectorPuzzle2::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    if (!m_InputReady)
    {
        if (static_cast<uint32_t>(MiniGameNowMs() - m_StartTime) <= kInputDelayMs)
        {
            m_Click.Reset(held);
            SetHintButtonLast(m_Solved);
            return 0;
        }
        m_InputReady = true;
    }
    if (IsMiniGameFrozen())
    {
        // The dialog's press and release are not the game's click.
        m_Click.Reset(held);
        SetHintButtonLast(m_Solved);
        return 0;
    }
    const bool click = m_Click.Update(held);
    const engVector mouse = GetDesignMousePos();
    TSpriteStates* under = FindElementAtPoint(mouse);
    if (under && IsPiece(*under) && IsPlaced(*under))
    {
        under = nullptr;
    }
    else
    {
        SetElementCursor(under);
        if (under && under != m_ModeElement && under->mutex != 0 && under->currentState < 2)
            SetElementState(under, 2);
        if (m_Hovered && m_Hovered != under && m_Hovered != m_ModeElement && m_Hovered->currentState < 3)
            SetElementState(m_Hovered, 1);
        m_Hovered = under;
    }

    switch (m_Phase)
    {
    case kIdle:
        // The mode element holds the mode in its state index: a click does not change it.
        if (click && under && under->mutex != 0 && under != m_ModeElement)
            ClickInIdle(*under, mouse);
        break;
    case kDragging:
        if (!m_Dragged)
        {
            m_Phase = kIdle;
            break;
        }
        m_Dragged->position = mouse - m_GrabOffset;
        if (click)
            Drop(mouse);
        break;
    case kReturning:
        if (!m_Dragged || !MovePointToward(m_Dragged->position, m_Dragged->startPosition, m_ReturnSpeed, dt))
        {
            m_Phase = kIdle;
            m_Dragged = nullptr;
            RefreshPieces();
        }
        break;
    case kSwitching:
        UpdateSwitch(dt);
        break;
    default:
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CCollectorPuzzle2::Render()
{
    // The mode element's movie plays over it, under the elements after it.
    DrawShownElements(*this, [this](int index) {
        if (&Elements()[static_cast<size_t>(index)] == m_ModeElement && m_RunningMovie)
            CLayeredMovie::Render(m_RunningMovie, &m_Words.steam_position, nullptr);
    });
}

char* CCollectorPuzzle2::Serialize()
{
    std::vector<engVector> points;
    points.reserve(Elements().size());
    for (const TSpriteStates& e : Elements())
        points.push_back(&e == m_Dragged ? e.startPosition : e.position);
    return SerializePoints(points);
}

bool CCollectorPuzzle2::Deserialize(const char* text)
{
    std::vector<engVector> points;
    if (!DeserializePoints(text, &points))
        return false;
    if (std::any_of(points.begin(), points.end(),
                    [](const engVector& p) { return !std::isfinite(p.x) || !std::isfinite(p.y); }))
    {
        EngineLog("CCollectorPuzzle2 game_n=%d: the saved state holds a place that is no number; it is not used",
                  GetGameNumber());
        return false;
    }
    std::vector<TSpriteStates>& elements = Elements();
    if (points.size() > elements.size())
        EngineLog("CCollectorPuzzle2 game_n=%d: the saved state has %zu places for %zu elements; the rest are left out",
                  GetGameNumber(), points.size(), elements.size());
    const size_t count = std::min(points.size(), elements.size());
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = elements[i];
        e.position = points[i];
        // The text keeps six digits: a piece saved on a target with more comes back onto it.
        if (IsPiece(e) && (e.position - e.need_position).Length() < kRestoreSnap)
            e.position = e.need_position;
    }
    RefreshPieces();
    // Placed pieces take no click: a board restored with every piece home is solved, as its
    // last drop would have made it.
    if (std::any_of(elements.begin(), elements.end(), [this](const TSpriteStates& e) { return IsPiece(e); }) &&
        AreAllPiecesPlaced())
        m_Solved = true;
    return true;
}

std::string CCollectorPuzzle2::ReportForTests(const std::string& question)
{
    if (question != "collect")
        return CTemplateMiniGame::ReportForTests(question);
    // The mode, the carried element (-1 for none); pieces, the switch and the mode element.
    int held = -1;
    for (size_t i = 0; i < Elements().size(); ++i)
        if (&Elements()[i] == m_Dragged)
            held = static_cast<int>(i);
    return ReportCollectGame(*this, " kind=modes mode=" + std::to_string(CurrentMode()) + " held=" + std::to_string(held),
                             m_Phase, m_InputReady, [this](TSpriteStates& e, const engVector&, TCollectPiece* piece) {
                                 piece->role = &e == m_ModeElement ? 'm' : &e == m_Switch ? 's' : IsPiece(e) ? 'p' : '-';
                                 piece->right = piece->role == 'p' && IsPlaced(e);
                             });
}

DEFINE_GAME_CREATOR(CCollectorPuzzle2)

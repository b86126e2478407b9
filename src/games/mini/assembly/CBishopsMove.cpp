#include "games/mini/assembly/CBishopsMove.h"

#include "data/TSpriteStates.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/ElementHover.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/MiniGameSavedState.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameSounds.h"
#include "games/framework/ShownElements.h"
#include "games/hidden/hints/HintButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace
{
constexpr int kBishopsStateNormal = 1;
constexpr int kBishopsStateSelected = 3;
// Cell numbers are kept far inside the range of int.
constexpr float kBishopsFarCell = 1.0e6f;

int BishopsWholeCell(float value)
{
    return static_cast<int>(std::clamp(value, -kBishopsFarCell, kBishopsFarCell));
}
} // namespace

CBishopsMove::CBishopsMove()
{
    m_Places.isPiece = IsPiece;
    m_Places.standsAt = [this](const TSpriteStates& piece) { return CellAt(piece.position); };
}

CBishopsMove::~CBishopsMove()
{
    SetHintButtonState(0);
}

bool CBishopsMove::Init()
{
    CFindWords::Init();
    IgnoreHeldClick(m_Click);
    return true;
}

float CBishopsMove::CellWidth() const
{
    return static_cast<float>(std::max(1, m_Words.width_segment));
}

float CBishopsMove::CellHeight() const
{
    return static_cast<float>(std::max(1, m_Words.height_segment));
}

engVector CBishopsMove::CellPixel(const engVector& cell) const
{
    return m_Words.border_local_position + engVector(cell.x * CellWidth(), cell.y * CellHeight());
}

engVector CBishopsMove::CellAt(const engVector& pixel) const
{
    const engVector local = pixel - m_Words.border_local_position;
    return engVector(std::floor(local.x / CellWidth()), std::floor(local.y / CellHeight()));
}

bool CBishopsMove::IsCellOnBoard(const engVector& cell) const
{
    return cell.x >= 0.0f && cell.y >= 0.0f && cell.x < static_cast<float>(m_Words.width) &&
           cell.y < static_cast<float>(m_Words.height);
}

bool CBishopsMove::IsCellFree(const engVector& cell)
{
    const engVector pixel = CellPixel(cell);
    return std::none_of(Elements().begin(), Elements().end(),
                        [&](const TSpriteStates& e) { return IsPiece(e) && e.position == pixel; });
}

std::vector<engVector> CBishopsMove::ReachableCells(const TSpriteStates& piece)
{
    const engVector local = piece.position - m_Words.border_local_position;
    const int i0 = BishopsWholeCell(local.x / CellWidth() + 0.5f);
    const int j0 = BishopsWholeCell(local.y / CellHeight() + 0.5f);
    const int columns = m_Words.width;
    const int rows = m_Words.height;
    std::vector<engVector> cells;
    // Each of the four diagonals until its first occupied cell.
    for (const int di : {1, -1})
    {
        bool up = true;
        bool down = true;
        for (int i = i0 + di; (di > 0 ? i < columns : i >= 0) && (up || down); i += di)
        {
            const int step = (i - i0) * di;
            const std::pair<bool*, int> diagonals[2] = {{&up, j0 - step}, {&down, j0 + step}};
            for (const auto& [open, j] : diagonals)
            {
                if (!*open)
                    continue;
                if (j < 0 || j >= rows)
                {
                    *open = false;
                    continue;
                }
                const engVector cell(static_cast<float>(i), static_cast<float>(j));
                if (IsCellFree(cell))
                    cells.push_back(cell);
                else
                    *open = false;
            }
        }
    }
    return cells;
}

bool CBishopsMove::ArePiecesPlaced()
{
    return AreAllPiecesOnListedPlaces(Elements(), m_Places);
}

bool CBishopsMove::LoadDescription(const char* path)
{
    m_Hovered = m_Selected = nullptr;
    m_Targets.clear();
    m_Resetting.clear();
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        e.position = CellPixel(e.position);
        Target(e) = e.position;
        if (e.mutex == kSignMutex)
            e.visible = false;
    }
    m_Phase = kIdle;
    m_InputOpen = false;
    m_WinSounded = false;
    if (loaded)
        ReportBadElements();
    return loaded;
}

void CBishopsMove::ReportBadElements()
{
    const int game = GetGameNumber();
    if (m_Words.width_segment <= 0 || m_Words.height_segment <= 0)
        EngineLog("CBishopsMove game_n=%d: the cells are %d x %d pixels; a side below 1 counts as 1", game,
                  m_Words.width_segment, m_Words.height_segment);
    if (m_Words.width <= 0 || m_Words.height <= 0)
        EngineLog("CBishopsMove game_n=%d: the board has %d x %d cells; no piece can move", game, m_Words.width,
                  m_Words.height);
    std::map<std::pair<float, float>, int> taken;
    bool anyPiece = false;
    for (const TSpriteStates& e : Elements())
    {
        if (!IsPiece(e))
            continue;
        anyPiece = true;
        if (e.Points.empty())
            EngineLog("CBishopsMove game_n=%d: piece %d lists no cell (\"Points\"); the game cannot be won", game, e.id);
        const engVector cell = CellAt(e.position);
        if (!IsCellOnBoard(cell))
            EngineLog("CBishopsMove game_n=%d: piece %d stands off the board, at cell %g, %g", game, e.id,
                      static_cast<double>(cell.x), static_cast<double>(cell.y));
        if (taken[{e.position.x, e.position.y}]++ == 1)
            EngineLog("CBishopsMove game_n=%d: two pieces stand on cell %g, %g", game, static_cast<double>(cell.x),
                      static_cast<double>(cell.y));
    }
    if (!anyPiece)
        EngineLog("CBishopsMove game_n=%d: the description has no piece (mutex other than 0 and 1000)", game);
    if (!FindElementByMutex(kSignMutex))
        EngineLog("CBishopsMove game_n=%d: the description has no sign (mutex 1000); reachable cells are not shown", game);
}

void CBishopsMove::Reset()
{
    m_Phase = kResetting;
    m_Selected = nullptr;
    m_Targets.clear();
    m_Resetting.clear();
    for (TSpriteStates& e : Elements())
    {
        if (e.mutex == 0)
            continue;
        Target(e) = CellPixel(e.startPosition);
        m_Resetting.push_back(&e);
        if (e.mutex == kSignMutex)
            e.visible = false;
    }
}

int CBishopsMove::Update(float dt)
{
    EngineRef engine;
    const bool held = engine && engine->Input_IsKeyHeld(1);
    const bool frozen = IsMiniGameFrozen();
    m_InputOpen = m_InputOpen || IsStartDelayOver();
    if (frozen || !m_InputOpen)
    {
        m_Click.Reset(held);
        SetHintButtonLast(m_Solved);
        return 0;
    }
    CFieldMiniGame::Update(dt);
    const bool released = m_Click.Update(held);
    const engVector mouse = GetDesignMousePos();
    TSpriteStates* under = FindShownElementAt(*this, mouse);
    SetElementCursor(under);
    const engVector mouseCell = CellAt(mouse - m_Puzzle.field_data.position);
    const bool onTarget = std::find(m_Targets.begin(), m_Targets.end(), mouseCell) != m_Targets.end();
    if (onTarget)
        SetElementCursor(FindElementByMutex(kSignMutex));
    LightElementUnderMouse(*this, under);
    if (m_Hovered && m_Hovered->mutex != 0)
        DimElementLeft(*this, m_Hovered, under);
    m_Hovered = under;

    switch (m_Phase)
    {
    case kIdle:
        if (released && under)
        {
            SetElementState(under, kBishopsStateSelected);
            PlayNamedSound(under->press_sound);
            m_Selected = under;
            m_Phase = kSelected;
            m_Targets = ReachableCells(*under);
            if (m_Targets.empty())
            {
                m_Phase = kIdle;
                m_Selected = nullptr;
            }
        }
        break;
    case kSelected:
        if (released)
        {
            m_Phase = kIdle;
            if (onTarget && m_Selected)
            {
                Target(*m_Selected) = CellPixel(mouseCell);
                PlayNamedSound(m_Selected->user_sound1);
                m_Phase = kMoving;
            }
            m_Targets.clear();
        }
        break;
    case kMoving:
        if (!m_Selected)
            m_Phase = kIdle;
        else if (!MovePointToward(m_Selected->position, Target(*m_Selected), m_Selected->speed, dt))
        {
            m_Selected = nullptr;
            m_Phase = ArePiecesPlaced() ? kWon : kIdle;
        }
        break;
    case kResetting:
        std::erase_if(m_Resetting, [dt](TSpriteStates* e) { return !MovePointToward(e->position, Target(*e), e->speed, dt); });
        if (m_Resetting.empty())
            m_Phase = kIdle;
        break;
    case kWon:
        if (!m_WinSounded)
        {
            m_WinSounded = true;
            m_Solved = true;
            PlayNamedSound(m_Words.sound_win);
        }
        break;
    default:
        m_Phase = kIdle;
        break;
    }
    SetHintButtonLast(m_Solved);
    return 0;
}

void CBishopsMove::Render()
{
    const engVector origin = m_Puzzle.field_data.position;
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    DrawShownElements(*this, [&](int index) {
        const TSpriteStates& e = Elements()[static_cast<size_t>(index)];
        if (e.mutex != kSignMutex || e.statesSprites.empty())
            return;
        for (const engVector& cell : m_Targets)
        {
            const engVector at = origin + CellPixel(cell);
            DrawSpriteTinted(e.statesSprites.front(), at.x, at.y, e.angle, 1.0f, 1.0f, colour);
        }
    });
    if (m_Selected && !m_Selected->statesSprites.empty() && m_Selected->visible)
        DrawSpriteTinted(m_Selected->statesSprites.front(), origin.x + m_Selected->position.x,
                         origin.y + m_Selected->position.y, m_Selected->angle, 1.0f, 1.0f, colour);
}

char* CBishopsMove::Serialize()
{
    std::vector<engVector> positions;
    for (const TSpriteStates& e : Elements())
        positions.push_back(e.position);
    return SerializePoints(positions);
}

bool CBishopsMove::Deserialize(const char* text)
{
    std::vector<engVector> positions;
    if (!DeserializePoints(text, &positions))
        return false;
    std::vector<TSpriteStates>& elements = Elements();
    const size_t count = std::min(positions.size(), elements.size());
    for (size_t i = 0; i < count; ++i)
    {
        TSpriteStates& e = elements[i];
        const engVector& at = positions[i];
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || (IsPiece(e) && !IsCellOnBoard(CellAt(at))))
        {
            EngineLog("CBishopsMove game_n=%d: the saved place %g, %g of element %d is off the board; it keeps its own",
                      GetGameNumber(), static_cast<double>(at.x), static_cast<double>(at.y), e.id);
            continue;
        }
        e.position = Target(e) = at;
    }
    if (std::any_of(elements.begin(), elements.end(), IsPiece) && ArePiecesPlaced())
        m_Phase = kWon;
    return true;
}

std::string CBishopsMove::ReportForTests(const std::string& question)
{
    if (question != "assembly")
        return CTemplateMiniGame::ReportForTests(question);
    // Cell (0, 0) on the design screen and the cell size, and the reachable cells shown.
    const engVector corner = m_Puzzle.field_data.position + m_Words.border_local_position;
    char grid[160];
    std::snprintf(grid, sizeof grid, " grid=%s,%s,%d,%d,%d,%d", ReportNumber(corner.x).c_str(),
                  ReportNumber(corner.y).c_str(), m_Words.width, m_Words.height, m_Words.width_segment,
                  m_Words.height_segment);
    return ReportAssemblyGame(*this, "bishops", !IsStartDelayOver() || IsBusy(), 0, Phase(),
                              [this](TSpriteStates& e, TAssemblyPiece* piece) {
                                  if (IsPiece(e)) {
                                      piece->at = CellAt(e.position);
                                      piece->places = e.Points;
                                      piece->right = IsPieceOnListedPlace(e, Places());
                                  }
                              },
                              std::string(grid) + " targets=" + ReportPoints(TargetCells()));
}

DEFINE_GAME_CREATOR(CBishopsMove)

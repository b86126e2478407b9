/*
 * Runs a puzzle in which buttons shift a row or column of pieces by one grid cell until the pieces
 * stand on their goal cells. A click in kIdle makes ShiftLine write targets into drawPosition, and
 * kSliding then moves position toward them. When nothing moves any more, CheckLayer keeps the
 * layer, or drops it and sets out the next one, or reports that none is left, which leads to kWon.
 * GetCellPosition turns cells into pixels for the set-out, the line choice, the goal test and the
 * report. It reads m_Grid, so SetOutPieces has to run whenever the current layer changes.
 */
#include "games/mini/layered/CCollectLayers4.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/TClipToWindow.h"
#include "games/framework/MiniGameAngles.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <limits>
#include <map>

namespace
{
constexpr TMiniGameRow kCollectLayers4Row = CLayeredMiniGame::RowNamed("CCollectLayers4");
constexpr TLayeredPieces kCollectLayers4Pieces = {.layerMap = ELayerMap::BySequence};

// A coordinate of the data truncated to a cell number; a value no int holds counts as 0.
int CellNumber(float value)
{
    // The bound is tested before the cast because converting a float outside int's range is
    // undefined. Truncation goes toward zero: 2.9 gives 2 and -0.5 gives 0.
    if (!std::isfinite(value) || std::fabs(value) > 1.0e6f)
        return 0;
    return static_cast<int>(value);
}
} // namespace

CCollectLayers4::CCollectLayers4() : CLayeredMiniGame(kCollectLayers4Row, kCollectLayers4Pieces) {}

void CCollectLayers4::SetUpLoaded()
{
    for (TSpriteStates& e : Elements())
        e.angle = DegreesToRadians(static_cast<float>(e.first_angle));
    m_Grid = m_Button = -1;
    SetOutPieces();
}

bool CCollectLayers4::LoadDescription(const char* path)
{
    // The set-up follows even a failed load, so m_Grid and m_Button do not keep indices from the
    // elements of an earlier description.
    const bool loaded = CLayeredMiniGame::LoadDescription(path);
    SetUpLoaded();
    return loaded;
}

engVector CCollectLayers4::GetCellPosition(int column, int row) const
{
    const TSpriteStates* grid = Grid();
    if (!grid)
        return engVector(0.0f, 0.0f);
    engVector place = grid->position;
    // The grid's position is relative to its parent element, so the parent's absolute place is
    // added. A grid at (100, 50) without a parent and with cells of 40 x 40 puts cell (2, 1) at
    // (180, 90).
    if (grid->parentElement)
    {
        engVector parent;
        grid->parentElement->GetAbsolutePosition(parent);
        place += parent;
    }
    return place + engVector(grid->rect.x2 * static_cast<float>(column), grid->rect.y2 * static_cast<float>(row));
}

void CCollectLayers4::SetOutPieces()
{
    // Cleared first, so that a layer without a grid element does not go on using the grid of the
    // layer before. When several elements carry kGridMutex, the first in the list counts.
    m_Grid = -1;
    TLayer* layer = CurrentLayer();
    if (!layer)
        return;
    for (const int i : *layer)
        if (ElementAt(i)->mutex == kGridMutex)
        {
            m_Grid = i;
            break;
        }
    // This runs after the grid search because GetCellPosition needs m_Grid. The cells come from
    // startPosition, which is not changed here, so a repeated call puts the pieces back on their
    // start cells.
    for (const int i : *layer)
        if (TSpriteStates* e = ElementAt(i); IsPiece(*e))
            e->position = GetCellPosition(CellNumber(e->startPosition.x), CellNumber(e->startPosition.y));
}

// Not a pure query: a finished layer is erased and its successor set out, so call it once for a
// finished slide. A layer without pieces counts as done at once, while a piece with no Points is
// never home and keeps its layer open.
bool CCollectLayers4::CheckLayer()
{
    if (TLayer* layer = CurrentLayer())
        for (const int i : *layer)
        {
            const TSpriteStates* e = ElementAt(i);
            if (!IsPiece(*e))
                continue;
            bool home = false;
            for (const engVector& goal : e->Points)
            {
                const engVector cell = GetCellPosition(CellNumber(goal.x), CellNumber(goal.y));
                // The comparison is exact: a piece still on its way between two cells is not home.
                if (e->position.x == cell.x && e->position.y == cell.y)
                    home = true;
            }
            if (!home)
                return false;
        }
    // The current layer is the map's first entry: the layers below a restored one are dropped
    // when it is restored.
    if (!m_Layers.empty())
        m_Layers.erase(m_Layers.count(m_Layer) ? m_Layers.find(m_Layer) : m_Layers.begin());
    LayersChanged();
    if (m_Layers.empty())
        return true;
    m_Layer = m_Layers.begin()->first;
    ForgetHover();
    SetOutPieces();
    return false;
}

// Only fills in drawPosition; StepSlide does the moving. The result is true as soon as the line
// holds a piece, even if each one is blocked.
bool CCollectLayers4::ShiftLine(const TSpriteStates& button)
{
    TLayer* layer = CurrentLayer();
    if (!layer)
        return false;
    const float nx = button.need_position.x;
    const float ny = button.need_position.y;
    const engVector c = GetCellPosition(CellNumber(nx), CellNumber(ny));
    // Keyed by the coordinate along the line, so the pieces come out in board order whatever their
    // order in the layer's list.
    std::map<float, TSpriteStates*> line;
    for (const int i : *layer)
    {
        TSpriteStates* e = ElementAt(i);
        if (!IsPiece(*e))
            continue;
        // Pieces outside the line get their own place as target too, because StepSlide moves the
        // whole layer toward drawPosition and would otherwise follow a target from an earlier
        // shift.
        e->drawPosition = e->position;
        if (nx >= 0.0f)
        {
            if (e->position.x == c.x)
                line[e->position.y] = e;
        }
        else if (ny >= 0.0f && e->position.y == c.y)
            line[e->position.x] = e;
    }
    if (line.empty())
        return false;
    // The grid's own position bounds the line (its parent's offset is not added here).
    const TSpriteStates* grid = Grid();
    const float cw = grid ? grid->rect.x2 : 0.0f;
    const float ch = grid ? grid->rect.y2 : 0.0f;
    const float gx = grid ? grid->position.x : 0.0f;
    const float gy = grid ? grid->position.y : 0.0f;
    const float columns = grid ? grid->rect.x1 : 0.0f;
    const float rows = grid ? grid->rect.y1 : 0.0f;
    const TSpriteStates* before = nullptr;
    // Settles one piece's target, given that the piece ahead is already settled in before. Take
    // three columns of width 40 from x 0 and a forward shift: a piece at 80 would reach 120, which
    // is not below 120, so it stays. A piece at 40 then finds its target 80 taken and stays too,
    // but with 40 empty a piece at 0 moves to 40.
    const auto step = [&](TSpriteStates* e, bool forward) {
        engVector target = e->position;
        bool moves = false;
        if (ny >= 0.0f)
        {
            const float x = forward ? e->position.x + cw : e->position.x - cw;
            moves = forward ? x < gx + columns * cw : gx <= x;
            target.x = x;
        }
        else if (nx >= 0.0f)
        {
            const float y = forward ? e->position.y + ch : e->position.y - ch;
            moves = forward ? y < gy + rows * ch : gy <= y;
            target.y = y;
        }
        if (moves)
        {
            e->drawPosition = target;
            // Blocked: the piece ahead stays where this one would go.
            if (before && before->drawPosition.x == target.x && before->drawPosition.y == target.y)
                e->drawPosition = e->position;
        }
        before = e;
    };
    // The walk starts at the end the line moves toward, since each piece has to know whether the
    // one ahead of it makes room.
    if (button.accept_good_state)
        for (auto it = line.rbegin(); it != line.rend(); ++it)
            step(it->second, true);
    else
        for (auto it = line.begin(); it != line.end(); ++it)
            step(it->second, false);
    return true;
}

void CCollectLayers4::Step(const TMiniInput& input, float dt)
{
    switch (m_Phase)
    {
    case kIdle:
        StepIdle(input);
        break;
    case kSliding:
        StepSlide(dt);
        break;
    case kWon:
        RunWinStep();
        break;
    default:
        break;
    }
}

void CCollectLayers4::StepIdle(const TMiniInput& input)
{
    if (!input.under || !IsButton(*input.under) || !input.click)
        return;
    TSpriteStates* button = input.under;
    SetElementState(button, kPressed);
    PlaySound(button->press_sound);
    // A line with no piece starts no slide, so the button is released here; otherwise it stays
    // pressed until StepSlide finds everything at rest.
    if (!CurrentLayer() || !ShiftLine(*button))
    {
        SetElementState(button, kNormal);
        return;
    }
    m_Phase = kSliding;
    m_Button = input.underIndex;
}

void CCollectLayers4::StepSlide(float dt)
{
    bool moving = false;
    // No early exit from the loop: every piece has to take its step in this frame, not just the
    // first one found moving.
    if (TLayer* layer = CurrentLayer())
        for (const int i : *layer)
            if (TSpriteStates* e = ElementAt(i); IsPiece(*e) && MovePointToward(e->position, e->drawPosition, e->speed, dt))
                moving = true;
    if (moving)
        return;
    if (TSpriteStates* button = ElementAt(m_Button))
        SetElementState(button, kNormal);
    m_Button = -1;
    m_Phase = CheckLayer() ? kWon : kIdle;
}

void CCollectLayers4::ResetPlay()
{
    CLayeredMiniGame::ResetPlay();
    for (TSpriteStates& e : Elements())
    {
        RewindMovie(e);
        SetElementState(&e, kNormal);
    }
    // Comes after the movies and states are rewound; it finds the grid again and puts the pieces
    // of the current layer back on their start cells.
    SetUpLoaded();
}

void CCollectLayers4::Render()
{
    const TClipToWindow clip(*this);
    CLayeredMiniGame::Render();
}

void CCollectLayers4::KeepState(TStateKeeper& keep)
{
    // Fills the argument in which CCollectLayers5 hands over its score; this game has no score to
    // keep.
    int none = 0;
    // Set only by the callback, so the win test below does not run when nothing was restored.
    bool taken = false;
    KeepElements(keep, none, true, [this, &taken] {
        taken = true;
        // The layers below the restored one were done before the save: play goes on from it.
        m_Layers.erase(m_Layers.begin(), m_Layers.find(m_Layer));
        LayersChanged();
        m_Phase = kIdle;
        m_Button = -1;
        ForgetHover();
        SetOutPieces();
    });
    // The last layer saved done (its slide ended by the save, or won): the game ends without
    // another shift.
    if (taken && m_Layers.size() == 1 && CheckLayer())
        m_Phase = kWon;
}

void CCollectLayers4::DeclareReport(TReportSheet& sheet)
{
    const auto cells = [this](int, const TSpriteStates& e) {
        // Turns a pixel distance back into a cell number: with zero.x 100 and a cell width of 40,
        // a piece at 180 reports 2. Rounding absorbs small float errors, and a cell size of 0
        // gives 0 instead of a division by zero.
        const auto cell = [](float value, float size) { return size != 0.0f ? std::lround(value / size) : 0L; };
        long told[4] = {0, 0, 0, 0};
        const TSpriteStates* grid = Grid();
        const engVector zero = GetCellPosition(0, 0);
        if (grid && IsPiece(e))
        {
            told[0] = cell(e.position.x - zero.x, grid->rect.x2);
            told[1] = cell(e.position.y - zero.y, grid->rect.y2);
            told[2] = e.Points.empty() ? -1 : SaturateCast<long>(e.Points.front().x);
            told[3] = e.Points.empty() ? -1 : SaturateCast<long>(e.Points.front().y);
        }
        else if (grid && IsButton(e))
        {
            told[0] = SaturateCast<long>(e.need_position.x);
            told[1] = SaturateCast<long>(e.need_position.y);
            told[2] = e.accept_good_state ? 1 : 0;
        }
        return std::to_string(told[0]) + "," + std::to_string(told[1]) + "," + std::to_string(told[2]) + "," +
               std::to_string(told[3]);
    };
    DeclareLayers(sheet, "rows", true, {report::Of(cells)});
}

DEFINE_GAME_CREATOR(CCollectLayers4)

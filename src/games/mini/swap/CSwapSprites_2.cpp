/*
 * Shifts whole rows and columns of tiles by one cell, the tile pushed off one end coming back in
 * at the other, until the tiles stand on their goals. A press on a button makes StartLineShift
 * collect the line in m_Line and write where its tiles go into m_Targets; Glide then moves them
 * over the following frames and returns the phase to idle, where the win is looked for. Drawing
 * clips the tiles to the grid, which hides a tile that is still outside it.
 */
#include "games/mini/swap/CSwapSprites_2.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"
#include "platform/SaturateCast.h"

#include <cmath>
#include <string>

namespace {

// Input waits until 700 ms of play have passed; a button acts on its press; the pointer finds
// the shown numbered elements and the cursor follows; the game lights what it hovers itself and
// sets the solved flag in its step; the hint button is set also under a dialog; the elements'
// effects burn where they stood at the load; the tiles are drawn inside the grid.
constexpr TMiniGameRow kSwapSprites2Row = {
    .name = "CSwapSprites_2",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::NumberedShown, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .looks = EDrawnLooks::ByGame,
    .drawHidden = true,
    .effects = EElementEffects::AtLoadPlace,
    .kept = EKeptContainer::VectorsAndStrings,
};

constexpr int kOff = 1;
constexpr int kOver = 2;
constexpr int kPressed = 3;
constexpr int kOn = 2;

} // namespace

CSwapSprites_2::CSwapSprites_2() : CTemplateMiniGame(kSwapSprites2Row) {}

bool CSwapSprites_2::IsButton(const TSpriteStates& e)
{
    return e.mutex == kColumnUp || e.mutex == kColumnDown || e.mutex == kRowLeft || e.mutex == kRowRight;
}

bool CSwapSprites_2::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    const float w = check.PositiveOr(m_Words.gun_delta_pos.x, 0.0f, "gun_delta_pos x");
    const float h = check.PositiveOr(m_Words.gun_delta_pos.y, 0.0f, "gun_delta_pos y");
    // StartLineShift divides by these sizes and turns back at once when this flag is false.
    m_HasCells = w > 0.0f && h > 0.0f && std::isfinite(w) && std::isfinite(h);
    check.PositiveOr(m_Words.dynamic_border_local_position.x, 0.0f, "dynamic_border_local_position x");
    check.PositiveOr(m_Words.dynamic_border_local_position.y, 0.0f, "dynamic_border_local_position y");
    check.RequireRole(kTile, kTile, "mutex 10 (tiles)");
    m_Speed = m_Words.step;
    // The negated test also catches a value that is not a number. Glide takes a speed of 0 as
    // arriving at once.
    if (!(m_Speed > 0.0f) || !std::isfinite(m_Speed))
        m_Speed = check.PositiveOr(m_Speed, 0.0f, "step");
    for (TSpriteStates& e : Elements())
    {
        ShowLook(e, kOff);
        if (IsButton(e) && (e.paint < 0 || e.paint >= kLineCells))
            GameLog("the button id %d names line %d (paint); a line is 0 to %d, it shifts nothing", e.id, e.paint,
                    kLineCells - 1);
    }
    // The targets run parallel to the element list and are indexed by element, not by place in the
    // line.
    m_Targets.assign(Elements().size(), engVector());
    m_Line.clear();
    m_Phase = kIdle;
    m_LastUnder = -1;
    return loaded;
}

void CSwapSprites_2::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    m_Line.clear();
    m_Phase = kIdle;
    m_LastUnder = -1;
}

void CSwapSprites_2::ShowLook(TSpriteStates& element, int kind)
{
    if (element.mutex == kTile)
        SetBlockState(*this, element, kind, kBrushBlocksExact);
    else
        SetElementState(&element, static_cast<unsigned>(kind));
}

bool CSwapSprites_2::CheckTilesPlaced()
{
    bool placed = true;
    for (TSpriteStates& e : Elements())
        if (e.mutex == kTile)
        {
            // Exact equality can hold after shifts because Glide ends by assigning the target, and
            // a target is a copy of a place that a tile of the line held; no rounding error builds
            // up.
            const bool on = e.position == e.need_position;
            ShowLook(e, on ? kOn : kOff);
            placed = placed && on;
        }
    return placed;
}

bool CSwapSprites_2::StartLineShift(int kind, int line)
{
    // Clearing first means that a refused shift leaves an empty line, which Glide finishes on its
    // first call.
    m_Line.clear();
    const bool column = kind == kColumnUp || kind == kColumnDown;
    if (!m_HasCells || !(column || kind == kRowLeft || kind == kRowRight) || line < 0 || line >= kLineCells)
        return false;
    m_TowardSmaller = kind == kColumnUp || kind == kRowLeft;
    const float w = m_Words.gun_delta_pos.x;
    const float h = m_Words.gun_delta_pos.y;
    const float ox = m_Words.gun_delta_pos_kernel.x;
    const float oy = m_Words.gun_delta_pos_kernel.y;
    // The line's coordinate as the grid writes it: the product rounded before the sum.
    const float across = column ? static_cast<float>(line) * w : static_cast<float>(line) * h;
    const float at = column ? ox + across : oy + across;
    std::vector<int> cells(kLineCells, -1);
    int last = -1;
    std::vector<TSpriteStates>& elements = Elements();
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const TSpriteStates& e = elements[i];
        if (e.mutex != kTile || (column ? e.position.x : e.position.y) != at)
            continue;
        // With an origin of 10 and a cell height of 80, a tile at y 170 is in cell (170 - 10) / 80
        // = 2. The range test below is written so that a value that is not a number fails it too.
        const float cell = column ? (e.position.y - oy) / h : (e.position.x - ox) / w;
        if (!(cell >= 0.0f && cell < static_cast<float>(kLineCells)))
            continue;
        const int index = SaturateCast<int>(std::trunc(cell));
        if (index < 0 || index >= kLineCells)
            continue;
        cells[static_cast<size_t>(index)] = static_cast<int>(i);
        last = index > last ? index : last;
    }
    // A line may end early but may not have a hole: tiles in cells 0, 1 and 2 shift among those
    // three, while tiles in 0 and 2 with 1 empty refuse the shift.
    if (last < 0)
        return false;
    cells.resize(static_cast<size_t>(last) + 1);
    for (const int tile : cells)
        if (tile < 0)
            return false;
    m_Line = cells;
    const auto place = [&](int index) -> engVector& { return elements[static_cast<size_t>(m_Line[static_cast<size_t>(index)])].position; };
    const auto target = [&](int index) -> engVector& { return m_Targets[static_cast<size_t>(m_Line[static_cast<size_t>(index)])]; };
    const engVector step = column ? engVector(0.0f, h) : engVector(w, 0.0f);
    // The targets are read from the places first and the wrapping tile is moved last, or a
    // neighbour would get the wrong target. Take three tiles at y 0, 80 and 160 going up: the
    // second goes to 0, the third to 80, and the first is set to 240, outside the line, to glide
    // in to 160.
    if (m_TowardSmaller)
    {
        for (int i = last; i >= 1; --i)
            target(i) = place(i - 1);
        target(0) = place(last);
        place(0) = place(last) + step;
    }
    else
    {
        // Going the other way, the last tile of 0, 80 and 160 is set to -80 and glides in to 0.
        for (int i = 0; i < last; ++i)
            target(i) = place(i + 1);
        target(last) = place(0);
        place(last) = place(0) - step;
    }
    return true;
}

void CSwapSprites_2::Hover(const TMiniInput& input)
{
    TSpriteStates* under = input.under;
    // No button is lit during a glide, so the pressed one keeps look 3 under a resting pointer
    // until the tiles arrive.
    if (m_Phase == kIdle && under && under->mutex != 0 && under->mutex != kTile)
        ShowLook(*under, kOver);
    TSpriteStates* last = ElementAt(m_LastUnder);
    if (last && last != under && last->currentState < kPressed)
        ShowLook(*last, kOff);
    m_LastUnder = input.underIndex;
}

void CSwapSprites_2::Glide(float dt, bool finishing)
{
    bool moving = false;
    for (size_t i = m_Line.size(); i-- > 0;)
    {
        const size_t index = static_cast<size_t>(m_Line[i]);
        engVector& place = Elements()[index].position;
        const engVector& target = m_Targets[index];
        if (place == target)
            continue;
        // A save ends the glide on the targets; a still speed arrives at once.
        if (finishing || m_Speed <= 0.0f || !MovePointToward(place, target, m_Speed, dt))
            place = target;
        moving = moving || !(place == target);
    }
    // The phase turns idle in the frame where the last tile arrives; the next open Step judges the
    // new layout.
    if (!moving)
        m_Phase = kIdle;
}

void CSwapSprites_2::Step(const TMiniInput& input, float dt)
{
    // A finishing call takes no input: it puts a running glide on its targets, so no tile is left
    // halfway.
    if (input.finishing)
    {
        if (m_Phase == kGliding)
            Glide(dt, true);
        return;
    }
    if (!input.open)
        return;
    Hover(input);
    if (m_Phase == kWon)
    {
        m_Solved = HasPlayableLoad();
        return;
    }
    if (m_Phase == kGliding)
    {
        Glide(dt, false);
        return;
    }
    TSpriteStates* under = input.under;
    if (input.click && under && IsButton(*under) && under->paint >= 0 && under->paint < kLineCells)
    {
        PlayNamedSound(under->press_sound);
        ShowLook(*under, kPressed);
        m_Kind = under->mutex;
        m_LineIndex = under->paint;
        StartLineShift(m_Kind, m_LineIndex);
        m_Phase = kGliding;
    }
    if (CheckTilesPlaced())
        m_Phase = kWon;
}

void CSwapSprites_2::KeepState(TStateKeeper& keep)
{
    keep.EachElement(
        [&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "vectors"); });
    std::vector<std::string> none;
    keep.Texts(EKeptTexts::First, none);
    keep.Texts(EKeptTexts::Second, none);
    // The looks go off after a restore, and the next idle Step lights the tiles that are home.
    if (keep.Reading())
        for (TSpriteStates& e : Elements())
            ShowLook(e, kOff);
}

void CSwapSprites_2::DrawElement(int index)
{
    const TSpriteStates* e = ElementAt(index);
    const float columns = m_Words.dynamic_border_local_position.x;
    const float rows = m_Words.dynamic_border_local_position.y;
    if (!e || e->mutex != kTile || !(columns > 0.0f && rows > 0.0f))
    {
        DrawChosenLook(index);
        return;
    }
    // Tiles that follow one another in the list share one clip; it ends before an element that
    // is no tile and before a tile's effect, which burns unclipped.
    if (!m_Clipped)
    {
        const engVector origin = m_Puzzle.field_data.position + m_Words.gun_delta_pos_kernel;
        // A cell 80 wide and 4 columns give a clip 320 wide; a wrapping tile starts one cell
        // outside the line and comes into sight as it glides.
        ClipToMiniGameField(origin.x, origin.y, std::trunc(m_Words.gun_delta_pos.x * columns),
                            std::trunc(m_Words.gun_delta_pos.y * rows));
        m_Clipped = true;
    }
    DrawChosenLook(index);
    const TSpriteStates* next = ElementAt(index + 1);
    if (!e->particle_fx.empty() || !next || next->mutex != kTile)
    {
        ResetClipToWindow();
        m_Clipped = false;
    }
}

void CSwapSprites_2::DrawExtras()
{
    // A run of tiles stays clipped for as long as the next element is a tile; if that one is not
    // drawn, the clip is still on and has to end here.
    if (!m_Clipped)
        return;
    ResetClipToWindow();
    m_Clipped = false;
}

void CSwapSprites_2::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    const auto grid = [this] {
        const engVector origin = m_Puzzle.field_data.position + m_Words.gun_delta_pos_kernel;
        const engVector cell = m_Words.gun_delta_pos;
        const engVector extent = m_Words.dynamic_border_local_position;
        std::string text;
        // Six numbers in this order: the grid's corner, the cell's size, then the columns and rows
        // shown.
        for (const float v : {origin.x, origin.y, cell.x, cell.y, extent.x, extent.y})
        {
            if (!text.empty())
                text += ",";
            text += std::to_string(v);
        }
        return text;
    };
    sheet.Answer("shifts")
        .Kind("shifts")
        .Open()
        .Ready()
        .Solved()
        .Busy()
        .Int("phase", m_Phase)
        .Text("grid", grid)
        .Rows("b", IsButton, {Index(), Click(), Mutex(), Field(&TSpriteStates::paint)}, "buttons")
        .Rows("t", [](const TSpriteStates& e) { return e.mutex == kTile; }, {Index(), Place(), NeedPlace(), Look()}, "tiles");
}

DEFINE_GAME_CREATOR(CSwapSprites_2)

/*
 * Runs a number grid whose rows are turned and whose columns are slid until the inner three by
 * three block sums alike along its eight lines. The state lives in two tables of the same layout,
 * m_Ids for the tile in a cell and m_Numbers for its number; a tile's brush is a copy taken from
 * them. After a change to the tables AssignTileNumbers has to run before CheckMagicSquare, which
 * sums the brushes. Load and reset fill the tables from the level's words, and KeepState fills
 * them from a save.
 */
#include "games/mini/swap/CSwapSprites_1.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/TLoadCheck.h"
#include "games/framework/TReportSheet.h"
#include "games/framework/TStateKeeper.h"

#include <vector>

namespace {

// Input waits until 700 ms of play have passed; a tile acts on its press; the pointer finds the
// numbered elements and the cursor follows; the game lights rows and columns itself and sets
// the solved flag in its step; the hint button is set also under a dialog; every element with a
// look is drawn; the elements' effects burn where they stood at the load.
constexpr TMiniGameRow kSwapSprites1Row = {
    .name = "CSwapSprites_1",
    .delay = kOpenAtInputDelay,
    .edge = EClickEdge::Press,
    .pointer = {.pick = EPointerPick::Numbered, .cursor = true},
    .solvedAfterStep = false,
    .hint = EHintStep::UnlessDelayed,
    .drawHidden = true,
    .effects = EElementEffects::AtLoadPlace,
    .kept = EKeptContainer::VectorsAndStrings,
};

constexpr int kNormal = 1;
constexpr int kLit = 2;

// The eight lines in the order they are summed: their lamp and three cells.
struct TLine
{
    int lamp;
    // Each pair is {column, row} counted from 0: lamp 205 adds (1, 3), (2, 2) and (3, 1), the
    // diagonal that climbs to the right.
    int cells[3][2];
};
constexpr TLine kLines[8] = {
    {206, {{1, 1}, {2, 1}, {3, 1}}}, {207, {{1, 2}, {2, 2}, {3, 2}}}, {208, {{1, 3}, {2, 3}, {3, 3}}},
    {202, {{1, 1}, {1, 2}, {1, 3}}}, {203, {{2, 1}, {2, 2}, {2, 3}}}, {204, {{3, 1}, {3, 2}, {3, 3}}},
    {201, {{1, 1}, {2, 2}, {3, 3}}}, {205, {{1, 3}, {2, 2}, {3, 1}}},
};

} // namespace

CSwapSprites_1::CSwapSprites_1() : CTemplateMiniGame(kSwapSprites1Row) {}

bool CSwapSprites_1::LoadDescription(const char* path)
{
    const bool loaded = CTemplateMiniGame::LoadDescription(path);
    TLoadCheck check(*this, loaded);
    check.RequireRole(kTile, kTile, "mutex 10 (tiles)");
    check.RequireLength(m_Words.random_objects.size(), 1, "random_objects");
    check.RequireLength(m_Words.strings.size(), 1, "strings");
    for (int lamp = 201; lamp <= 208; ++lamp)
        if (CountElementsWithId(*this, lamp) > 1)
            check.RequireId(lamp, "lamp id");
    ReadTables();
    for (int y = 0; y < m_Ids.Height(); ++y)
        for (int x = 0; x < m_Ids.Width(); ++x)
            if (const int id = m_Ids.At(x, y); id != 0 && !GetElementById(id))
                GameLog("random_objects names id %d at (%d, %d), which no element carries", id, x, y);
    AssignTileNumbers();
    for (TSpriteStates& e : Elements())
        ShowLook(e, kNormal);
    m_Phase = kPlaying;
    return loaded;
}

void CSwapSprites_1::ResetPlay()
{
    CTemplateMiniGame::ResetPlay();
    ReadTables();
    AssignTileNumbers();
    for (TSpriteStates& e : Elements())
        ShowLook(e, kNormal);
    m_Phase = kPlaying;
}

void CSwapSprites_1::ReadTables()
{
    m_Ids.Read(m_Words.random_objects);
    m_Numbers.Read(m_Words.strings);
}

void CSwapSprites_1::FindCellOfId(int id, int* x, int* y) const
{
    *x = 0;
    *y = 0;
    m_Ids.Find(id, x, y);
}

void CSwapSprites_1::AssignTileNumbers()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kTile)
        {
            int x = 0;
            int y = 0;
            FindCellOfId(e.id, &x, &y);
            e.brush = m_Numbers.At(x, y);
        }
}

void CSwapSprites_1::ShowLook(TSpriteStates& element, int kind)
{
    // With brush 3 and sequence 2 the lit look is (3 - 1) x 2 + 2 = 6; lamps and other elements
    // take the kind as it is.
    if (element.mutex == kTile)
        SetBlockState(*this, element, kind, kBrushBlocksExact);
    else
        SetElementState(&element, static_cast<unsigned>(kind));
}

void CSwapSprites_1::LightCells(int x, int y, bool column)
{
    const int count = column ? m_Ids.Height() : m_Ids.Width();
    for (int i = 0; i < count; ++i)
        if (TSpriteStates* tile = GetElementById(column ? m_Ids.At(x, i) : m_Ids.At(i, y)); tile && tile->mutex == kTile)
            ShowLook(*tile, kLit);
}

void CSwapSprites_1::TurnRow(int y, bool left)
{
    const int v = m_Numbers.Width();
    if (v < 1)
        return;
    // The end cell is saved first and the copying runs away from it, so no number is overwritten
    // before it has been read: 4, 0, 7, 2 becomes 0, 7, 2, 4 to the left and 2, 4, 0, 7 to the
    // right. The id table is not touched.
    if (left)
    {
        const int first = m_Numbers.At(0, y);
        for (int x = 0; x + 1 < v; ++x)
            m_Numbers.Set(x, y, m_Numbers.At(x + 1, y));
        m_Numbers.Set(v - 1, y, first);
    }
    else
    {
        const int last = m_Numbers.At(v - 1, y);
        for (int x = v - 1; x > 0; --x)
            m_Numbers.Set(x, y, m_Numbers.At(x - 1, y));
        m_Numbers.Set(0, y, last);
    }
}

void CSwapSprites_1::SlideColumn(int x, bool down, float distance)
{
    const int h = m_Ids.Height();
    // The tiles move while m_Ids still lists the old column; once the table has shifted, the tile
    // pushed off the end can no longer be found through it.
    for (int y = 0; y < h; ++y)
        if (TSpriteStates* tile = GetElementById(m_Ids.At(x, y)); tile && tile->mutex == kTile)
            tile->position.y += down ? distance : -distance;
    // The cell at the far end takes what was beside it; the near end's cell is left empty.
    const auto take = [&](int to, int from) {
        m_Ids.Set(x, to, m_Ids.At(x, from));
        m_Numbers.Set(x, to, m_Numbers.At(x, from));
    };
    // The copy starts at the far end so that a cell is read before it is replaced: a column 5, 6,
    // 7, 8 sent down becomes 0, 5, 6, 7. The id and the number travel together, so a tile that
    // stays in the table keeps its number.
    if (down)
        for (int y = h - 1; y >= 1; --y)
            take(y, y - 1);
    else
        for (int y = 0; y + 1 < h; ++y)
            take(y, y + 1);
    const int emptied = down ? 0 : h - 1;
    m_Ids.Set(x, emptied, 0);
    m_Numbers.Set(x, emptied, 0);
}

bool CSwapSprites_1::CheckMagicSquare()
{
    for (TSpriteStates& e : Elements())
        if (e.mutex == kLamp && e.statesSprites.size() >= 2)
            ShowLook(e, kNormal);
    bool magic = true;
    for (const TLine& line : kLines)
    {
        // A cell whose id finds no element adds nothing. With max_count 15, a line of 2, 7 and 6
        // lights its lamp; a line off the sum rules out the win but does not end the loop, as
        // later lamps may still need lighting.
        int sum = 0;
        for (const auto& cell : line.cells)
            if (const TSpriteStates* e = GetElementById(m_Ids.At(cell[0], cell[1])))
                sum += e->brush;
        if (sum == m_Words.max_count)
        {
            if (TSpriteStates* lamp = GetElementById(line.lamp))
                ShowLook(*lamp, kLit);
        }
        else
            magic = false;
    }
    return magic;
}

void CSwapSprites_1::Step(const TMiniInput& input, float)
{
    if (!input.open)
        return;
    // Wiping the looks here takes away the row or column lit in the last frame; LightCells sets
    // the current one again below.
    for (TSpriteStates& e : Elements())
        if (e.mutex == kTile)
            ShowLook(e, kNormal);
    if (m_Phase == kWon)
    {
        m_Solved = HasPlayableLoad();
        return;
    }
    TSpriteStates* tile = input.under;
    if (!tile || tile->mutex != kTile)
        return;
    if (!m_SoundPlayed)
    {
        PlayNamedSound(tile->user_sound_place);
        m_SoundPlayed = true;
    }
    int x = 0;
    int y = 0;
    FindCellOfId(tile->id, &x, &y);
    const int h = m_Ids.Height();
    // In a grid of five rows, rows 1 to 3 turn, row 0 slides down and row 4 slides up.
    const bool inner = y > 0 && y < h - 1;
    if (input.click)
    {
        if (inner)
            TurnRow(y, x < 2);
        else
            SlideColumn(x, y == 0, tile->min_height);
    }
    // After a slide the same x and y are looked up in the shifted table, so the tiles now standing
    // in the column are the ones lit.
    LightCells(x, y, !inner);
    if (input.click)
    {
        PlayNamedSound(tile->press_sound);
        AssignTileNumbers();
        if (CheckMagicSquare())
            m_Phase = kWon;
    }
}

std::string CSwapSprites_1::TableText(const TRowTable& table)
{
    std::string text;
    for (int y = 0; y < table.Height(); ++y)
    {
        if (y)
            text += "/";
        text += table.RowText(y, "|");
    }
    return text.empty() ? "-" : text;
}

void CSwapSprites_1::KeepState(TStateKeeper& keep)
{
    keep.EachElement(
        [&](int index, TKeptItem& item) { item.Point(Elements()[static_cast<size_t>(index)].position, "vectors"); });
    // The same code serves both ways: when writing, the rows built here go to the keeper and the
    // work ends there; when reading, they are parsed back into the table.
    const auto keepTable = [&](EKeptTexts which, TRowTable& table, const char* field) {
        std::vector<std::string> rows;
        for (int y = 0; y < table.Height(); ++y)
            rows.push_back(table.RowText(y, "| "));
        keep.Texts(which, rows);
        if (!keep.Reading())
            return;
        if (rows.empty())
            keep.Log("the saved %s holds no row; the table stays as it was", field);
        else
            table.Read(rows);
    };
    keepTable(EKeptTexts::First, m_Ids, "strings1");
    keepTable(EKeptTexts::Second, m_Numbers, "strings2");
    if (!keep.Reading())
        return;
    for (int y = 0; y < m_Ids.Height(); ++y)
        for (int x = 0; x < m_Ids.Width(); ++x)
            if (const int id = m_Ids.At(x, y); id != 0 && !GetElementById(id))
                keep.Log("the saved strings1 names id %d at (%d, %d), which no element carries", id, x, y);
    // The brush is not saved; it is worked out again from the restored tables, and after that the
    // looks, which depend on it.
    AssignTileNumbers();
    for (TSpriteStates& e : Elements())
        ShowLook(e, kNormal);
}

void CSwapSprites_1::DeclareReport(TReportSheet& sheet)
{
    using namespace report;
    sheet.Answer("square")
        .Kind("square")
        .Open()
        .Ready()
        .Solved()
        .Int("phase", m_Phase)
        .Int("sum", m_Words.max_count)
        .Text("ids", [this] { return TableText(m_Ids); })
        .Text("numbers", [this] { return TableText(m_Numbers); })
        .Rows("e", [](const TSpriteStates& e) { return e.mutex == kTile; }, {Index(), Id(), Click()});
}

DEFINE_GAME_CREATOR(CSwapSprites_1)

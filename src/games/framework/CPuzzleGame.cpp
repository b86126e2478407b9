/*
 * Deals a picture's pieces over a square grid, lets the player swap them and pays score for the
 * pieces brought home. Start reads the description into m_Puzzle, and InitCells turns a shuffled
 * arrangement into m_Cells, where each cell holds a piece number and up to three cut sprites; a
 * restored game takes the same path from a saved arrangement instead. Each frame FrameStep first
 * works out the solved flag from m_Cells, then finds the piece under the mouse and applies a click
 * to it. Render only reads that state.
 */
#include "games/framework/CPuzzleGame.h"

#include "data/MiniGameDocuments.h"
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "games/GameFactory.h"
#include "games/IGameServices.h"
#include "games/framework/MiniGameElements.h"
#include "games/framework/MiniGameReport.h"
#include "games/framework/ShownElements.h"
#include "games/framework/MiniGameGates.h"
#include "games/framework/PictureTiles.h"
#include "games/hidden/hints/HintButton.h"
#include "gui/CBaseGui.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "scenes/CWorldObjectRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextRoutines.h"
#include "platform/SaturateCast.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Returns 0 without an engine or for a size below two, so the caller must make sure that the list
// it indexes is not empty. The deal stays valid even then: it just takes the front of the pool
// each time.
int RandomIndex(int size)
{
    EngineRef engine;
    return engine && size > 1 ? engine->Random_NextInt(0, size - 1) : 0;
}

// The field step runs first, on every frame (a dialog it opens holds the win at once); the swap
// rule runs on every frame too, its release taken past the modal gate; the hint button follows
// the solved flag on every frame.
constexpr TMiniGameRow kPuzzleRow = {
    .name = "CPuzzleGame",
    .field = EFieldStep::First,
    .edge = EClickEdge::Release,
    .step = EStepGate::EveryFrame,
    .hint = EHintStep::EveryFrame,
};
} // namespace

CPuzzleGame::CPuzzleGame() : CPuzzleGame(&kPuzzleRow) {}

CPuzzleGame::~CPuzzleGame() = default;

bool CPuzzleGame::Init()
{
    CFieldMiniGame::Init();
    // The menu already held is kept when the play screen has no "right_menu"; everything below
    // copes with a null menu or a null place text.
    if (CBaseGui* menu = g_GuiManager.FindControl(GUI_SCREEN_PLAY, "right_menu"))
        m_RightMenu = menu;
    m_DoubleSwapBonus = GetGameParamInt("double_swap_bonus");
    m_BestTime = GetGameParamInt("best_time");
    m_SecondBestTime = GetGameParamInt("second_best_time");
    m_BestBonus = GetGameParamInt("best_bonus");
    m_SecondBestBonus = GetGameParamInt("second_best_bonus");
    m_NoBonus = GetGameParamInt("no_bonus");
    m_ComboTimePerClick = GetGameParamInt("time_per_click");
    m_ClickScoreValue = GetGameParamInt("click_score");
    m_PlaceDesc = m_RightMenu ? m_RightMenu->FindChild("place_desc") : nullptr;
    if (m_PlaceDesc && !m_PlaceText.empty())
        m_PlaceDesc->SetText(g_LocalizationTable.GetText(m_PlaceText.c_str()));
    IgnoreOpeningClick();
    return true;
}

CSprite* CPuzzleGame::FindPicture(const std::string& name)
{
    return name.empty() ? nullptr : g_WorldObjectRegistry.FindSprite(name);
}

bool CPuzzleGame::LoadDescription(const char* path)
{
    // Read into a local first, so a description that cannot be read leaves m_Puzzle and the back
    // picture as they were.
    TPuzzleDesc read;
    if (!path || !*path || !LoadPuzzleDescription(path, &read))
    {
        EngineLog("CPuzzleGame game_n=%d: cannot read the puzzle description %s", GetGameNumber(), path ? path : "(none)");
        return false;
    }
    CheckGrid(read.field_data, GetGameNumber());
    m_Puzzle = read;
    m_OverBackSprite = FindPicture(m_Puzzle.over_back_image);
    return true;
}

void CPuzzleGame::Start(TGame* desc)
{
    CFieldMiniGame::Start(desc);
    if (!desc)
        return;
    // The result is not looked at: the steps below run after a failed load too, so overrides of
    // DescriptionLoaded and AfterLoad must cope with a description that holds no grid.
    LoadDescription(desc->path.c_str());
    DescriptionLoaded();
    InitCells();
    AfterLoad();
}

GridCell CPuzzleGame::CellAtPoint(const engVector& point, const TMiniGameField& field)
{
    const int n = CellsPerSide(field);
    // Points left of or above the field are turned away before the division, so that a small
    // negative offset cannot be converted to column or row 0.
    if (n <= 0 || point.x < field.position.x || point.y < field.position.y)
        return GridCell();
    const int w = field.width / n;
    const int h = field.height / n;
    if (w <= 0 || h <= 0)
        return GridCell();
    // The cell size is a whole number, so a strip at the far edge can belong to no cell: a field
    // 400 wide with 3 columns has cells of 133, and a point 399.5 in gives column 3, which the
    // range test below refuses.
    const int column = SaturateCast<int>((point.x - field.position.x) / static_cast<float>(w));
    const int row = SaturateCast<int>((point.y - field.position.y) / static_cast<float>(h));
    if (column < 0 || column >= n || row < 0 || row >= n)
        return GridCell();
    return GridCell{column, row};
}

bool CPuzzleGame::IsCellHome(const TCellKey& key, int piece) const
{
    const TGridMeasure grid = MeasureGrid(m_Puzzle.field_data);
    return GridIndexFromCell(key.first, key.second, grid.columns, grid.rows) == piece;
}

// A piece still flying to its place is not counted, so the progress text and the remaining label
// change when it lands. IsWon makes no such exception and can be true while this count is still
// short.
int CPuzzleGame::CountCorrectCells() const
{
    int count = 0;
    for (const auto& [key, cell] : m_Cells)
        if (IsCellHome(key, cell.piece) && !IsPieceFlying(cell.piece))
            ++count;
    return count;
}

bool CPuzzleGame::IsWon()
{
    for (const auto& [key, cell] : m_Cells)
        if (!IsCellHome(key, cell.piece))
            return false;
    return true;
}

// Each cell draws from a pool of the pieces not yet dealt, with its own piece set aside during the
// draw. Without swapping nothing is set aside or removed, and each cell simply gets its own piece.
std::map<CFieldMiniGame::TCellKey, int> CPuzzleGame::ShuffleCells()
{
    std::map<TCellKey, int> arrangement;
    const int n = CellsPerSide(m_Puzzle.field_data);
    // The pieces of the n x n grid only: with "segments" no square, a piece beyond it would
    // never be home and a saved deal holding it would not restore.
    const int segments = n * n;
    const bool swap = UsesCellSwap();
    std::vector<int> pool;
    pool.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i)
        pool.push_back(i);
    for (int r = 0; r < n; ++r)
    {
        for (int c = 0; c < n; ++c)
        {
            const int h = GridIndexFromCell(c, r, n, n);
            // The own piece may already lie in an earlier cell; then nothing is set aside, and
            // nothing may be put back after the draw.
            const auto own = std::find(pool.begin(), pool.end(), h);
            const bool taken = swap && own != pool.end();
            if (taken)
                pool.erase(own);
            if (pool.empty())
            {
                // Only the last cell's own piece was left: it trades with the first cell.
                const auto first = arrangement.find({0, 0});
                // A grid of one cell has no partner to trade with, so its piece stays at home.
                if (first == arrangement.end() || (c == 0 && r == 0))
                {
                    arrangement[{c, r}] = h;
                    return arrangement;
                }
                // Say four cells in visiting order own pieces 0 to 3, and the first three drew 1,
                // 2 and 0. The last finds only its own 3, so it takes 1 from the first cell, which
                // gets 3: the deal becomes 3, 2, 0, 1. The trade cannot send a piece home, because
                // the first cell holds neither its own piece nor the last one's.
                arrangement[{c, r}] = first->second;
                first->second = h;
                return arrangement;
            }
            const int k = swap ? RandomIndex(static_cast<int>(pool.size())) : std::min(h, static_cast<int>(pool.size()) - 1);
            arrangement[{c, r}] = pool[static_cast<size_t>(k)];
            if (swap)
                pool.erase(pool.begin() + k);
            if (taken)
                pool.push_back(h);
        }
    }
    return arrangement;
}

// Without a picture the cells get no entry for this layer, and Render passes over a cell whose
// wanted layer is absent.
void CPuzzleGame::BuildCellLayer(const std::map<TCellKey, int>& arrangement, int layer, CSprite* picture)
{
    if (!picture)
        return;
    const int n = CellsPerSide(m_Puzzle.field_data);
    if (n <= 0)
        return;
    const float w = static_cast<float>(m_Puzzle.field_data.width / n);
    const float h = static_cast<float>(m_Puzzle.field_data.height / n);
    for (const auto& [key, piece] : arrangement)
    {
        TCell& cell = m_Cells[key];
        cell.piece = piece;
        // The tile is cut at the piece's home, not at the cell it now lies in; this is what makes
        // the picture whole once each piece is home.
        const GridCell home = GridCellFromIndex(piece, n, n);
        CSprite*& slot = cell.layers[layer];
        // The cell owns its layer sprites: the former one is deleted here and the new one is
        // released into the slot. A slot just created by the map is null, which delete accepts.
        delete slot;
        slot = CutPictureTile(*picture, home.column, home.row, w, h).release();
    }
}

void CPuzzleGame::BuildCells(const std::map<TCellKey, int>& arrangement)
{
    ClearCells();
    // The pieces are entered before any picture is looked up, so the swaps and the win test work
    // even when a picture is missing.
    for (const auto& [key, piece] : arrangement)
        m_Cells[key].piece = piece;
    // The order fixes the layer numbers that Render uses: 0 for a piece at home, 1 for one away
    // from home, 2 for one hovered or selected.
    const std::string* const names[] = {&m_Puzzle.active_image, &m_Puzzle.inactive_image, &m_Puzzle.over_image};
    for (int layer = 0; layer < 3; ++layer)
    {
        CSprite* picture = FindPicture(*names[layer]);
        if (!picture && !names[layer]->empty())
            EngineLog("CPuzzleGame game_n=%d: the picture %s is not found; its pieces are not drawn", GetGameNumber(),
                      names[layer]->c_str());
        BuildCellLayer(arrangement, layer, picture);
    }
}

void CPuzzleGame::InitCells()
{
    StopEffects();
    m_SwapEffects.clear();
    BuildCells(ShuffleCells());
    // Both name pieces of the former deal, so neither may survive into the new one.
    m_SelectedPiece = -1;
    m_HoveredPiece = -1;
}

void CPuzzleGame::Reset()
{
    InitCells();
    AfterLoad();
}

bool CPuzzleGame::GetBackImage(CSprite** sprite, engVector* point)
{
    if (!sprite || !point)
        return false;
    *sprite = FindPicture(m_Puzzle.back_image);
    *point = m_Puzzle.field_data.position + m_Puzzle.back_position;
    return *sprite != nullptr;
}

bool CPuzzleGame::RestoreFromSave(TSaveSubLocation& record, bool)
{
    const std::string& path = record.DescriptionPath(m_Desc);
    if (!LoadDescription(path.c_str()))
        return false;
    const std::string& text = record.StateText();
    if (text.empty() || !Deserialize(text.c_str()))
        return false;
    // The saved arrangement replaces the shuffle, so InitCells is not called on this path.
    BuildCells(m_SavedArrangement);
    AfterLoad();
    return true;
}

std::string CPuzzleGame::GetProgressText() const
{
    char text[64];
    std::snprintf(text, sizeof text, "(%d/%d)", CountCorrectCells(), m_Puzzle.field_data.segments);
    return text;
}

void CPuzzleGame::FrameField(float dt)
{
    CFieldMiniGame::Update(dt);
}

void CPuzzleGame::FrameStep(const TMiniInput& input, float dt)
{
    // The rule runs on every frame; a dialog open now (or one the field step just opened) holds
    // the win and the swaps. A release that went to a dialog, or closed one, swaps no piece.
    const bool frozen = !input.open;
    const bool released = input.click;
    if (m_PlaceDesc)
        m_PlaceDesc->SetVisible(true);

    // Worked out before this frame's click, so a winning swap raises the flag on the next frame at
    // the earliest. Under a dialog the win is seen but the flag stays down until the dialog has
    // closed.
    m_Solved = IsWon();
    if (m_Solved)
    {
        StopEffects();
        m_SwapEffects.clear();
        CheckGameAchievements(0);
        CheckGameAchievements(5);
        m_Solved = !frozen;
    }

    const TMiniGameField& field = m_Puzzle.field_data;
    const TGridMeasure grid = MeasureGrid(field);
    m_HoveredPiece = -1;
    const GridCell at = CellAtPoint(GetDesignMousePos(), field);
    const auto cell = m_Cells.find({at.column, at.row});
    // Outside the grid the lookup finds no cell. By the default CellsDiffer a piece already at
    // home is neither hovered nor clicked, so a correct piece cannot be swapped away.
    if (cell != m_Cells.end() && CellsDiffer(GridIndexFromCell(at.column, at.row, grid.columns, grid.rows), cell->second.piece))
    {
        const int piece = cell->second.piece;
        m_HoveredPiece = piece;
        if (released && !frozen && !m_Solved)
        {
            if (CanSwapWithSelected(piece))
            {
                PlayNamedSound(m_Puzzle.user_sound1);
                const int home = ApplyMove(m_SelectedPiece, piece, field);
                if (home > 0)
                {
                    // With click_score 10, double_swap_bonus 50 and a combo of 1, a swap that
                    // brings one piece home pays 10 and leaves the combo at 2. One that brings two
                    // home raises the combo first, pays 50 + 2 * 10 = 70 and leaves it at 3. A
                    // swap that brings none home neither pays nor renews the timer.
                    if (home > 1)
                        ++m_Combo;
                    if (AwardsScore())
                        GameServices().AddScore((home > 1 ? m_DoubleSwapBonus : 0) + m_Combo * m_ClickScoreValue, false);
                    ++m_Combo;
                    m_ComboTimer = static_cast<float>(m_ComboTimePerClick);
                }
                if (IsWon())
                {
                    const int seconds = GetGameTimeSeconds();
                    // The limits are exclusive: with best_time 60 and second_best_time 120, 59
                    // seconds earn the best bonus, 60 the second and 120 the last.
                    const int bonus = seconds < m_BestTime ? m_BestBonus
                                      : seconds < m_SecondBestTime ? m_SecondBestBonus
                                                                   : m_NoBonus;
                    if (AwardsScore() && bonus != 0)
                        GameServices().AddScore(bonus, false);
                    CheckGameAchievements(0);
                    CheckGameAchievements(5);
                }
                m_SelectedPiece = -1;
            }
            else
                m_SelectedPiece = piece == m_SelectedPiece ? -1 : piece;
        }
    }
    if (m_PlaceDesc)
        m_PlaceDesc->SetVisible(true);
    // Runs after the click, so the frame that renews the timer already uses up its own dt. A
    // time_per_click of 0 therefore puts the combo back to 1 at once.
    m_ComboTimer -= dt;
    if (m_ComboTimer <= 0.0f)
        m_Combo = 1;
    if (m_ListBox && m_RemainingLabel)
        m_RemainingLabel->SetText(std::wstring(FormatWideText(L"%d", field.segments - CountCorrectCells())));
}

void CPuzzleGame::Render()
{
    CFieldMiniGame::Render();
    const uint32_t colour = WhiteWithAlpha(m_Alpha);
    const TGridMeasure grid = MeasureGrid(m_Puzzle.field_data);
    const engVector origin = m_Puzzle.field_data.position;
    for (const auto& [key, cell] : m_Cells)
    {
        // A flying piece is drawn by DrawSwapEffects instead; drawing it in its cell as well would
        // show it twice.
        if (IsPieceFlying(cell.piece) && !m_EffectsArrived)
            continue;
        int layer = IsCellHome(key, cell.piece) ? 0 : 1;
        if (cell.piece == m_HoveredPiece || cell.piece == m_SelectedPiece)
            layer = 2;
        const auto sprite = cell.layers.find(layer);
        if (sprite == cell.layers.end() || !sprite->second)
            continue;
        DrawSpriteTinted(sprite->second, origin.x + static_cast<float>(grid.side * key.first),
                         origin.y + static_cast<float>(grid.side * key.second), 0.0f, 1.0f, 1.0f, colour);
    }
    // Drawn after the cells so that flying pieces pass over them; the over-back picture then
    // covers both.
    DrawSwapEffects();
    if (m_OverBackSprite)
        DrawSpriteTinted(m_OverBackSprite, origin.x + m_Puzzle.over_back_position.x,
                         origin.y + m_Puzzle.over_back_position.y, 0.0f, 1.0f, 1.0f, colour);
}

std::string CPuzzleGame::ReportForTests(const std::string& question)
{
    if (question == "cells")
        return ReportCells(*this, nullptr);
    return CFieldMiniGame::ReportForTests(question);
}

DEFINE_GAME_CREATOR(CPuzzleGame)

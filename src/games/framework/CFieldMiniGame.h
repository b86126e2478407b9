// CFieldMiniGame: the shell of every mini-game played in a mini window over a scene. It has two
// faces: its object field (an object-action scene from the description's "path_top" or
// "path_inside") and its puzzle view (drawn by the subclasses). It decides which face shows,
// plays the field before the puzzle is opened and after it is solved, keeps the window's close
// and skip buttons and "place_desc" in step, owns the solved flag of every mini-game, runs the
// swap effects (flying pieces with particle trails) and keeps the grid of cells that the
// picture puzzle and the word search share. Its saved state is the cell map as a "Serialize"
// list. Progress (the profile's stage of the game): 0 top field, 1 puzzle, 2 solved with the
// inside field to play, 3 and more done. Game thread only.
#pragma once

#include "games/framework/CObjectActionGame.h"

#include "engine/engVector.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class CSprite;
struct TMiniGameField;

class CFieldMiniGame : public CObjectActionGame
{
public:
    // (column, row), ordered by column, then row.
    using TCellKey = std::pair<int, int>;
    struct TCell
    {
        int piece = -1;
        std::map<int, CSprite*> layers; // layer number -> sprite, owned by the cell
    };
    struct TSwapEffect
    {
        CSprite* sprite = nullptr; // a layer sprite of a cell, not owned
        int piece = -1;
        engVector start;
        engVector current;
        engVector target;
        int emitter = -1;
    };

    // Deletes every cell's sprites and the swap effects' emitters; sets the hint button back to 0
    // unless the row's hintOffAtEnd is false.
    ~CFieldMiniGame() override;

    bool Init() override;
    bool InitSolved() override { return CFieldMiniGame::Init(); }
    int Update(float dt) override;
    void UpdateInactive(float dt) override;
    void Render() override;
    void RenderField() override;
    bool IsWon() override { return m_Solved; }
    bool IsFieldWon() override;
    bool IsLost() override { return false; }
    // By the recorded stage: 0 the top field, 1 the inside field behind the puzzle, else nothing.
    void Start(TGame* desc) override;
    bool StartInside(TGame* desc) override;
    bool StartTop(TGame* desc) override;
    bool IsComplete() override;
    // Serialize's text as the record's state (nothing for none).
    void SaveState(TSaveSubLocation& record) override;
    void SaveFieldState(TSaveSubLocation& record) override;
    bool RestoreFieldFromSave(TSaveSubLocation& record, bool asReturn) override;
    void SetFinished(bool finished) override { m_Solved = finished; }
    void SetMiniGameOpen(bool open) override { m_MiniGameOpen = open; }
    bool CanSkip() override { return true; }
    bool IsFieldShown() override { return !m_MiniGameOpen; }
    void OpenMiniGame() override { m_MiniGameOpen = true; }

    // The operations this class adds.
    virtual void InitCells() {}
    // Swaps pieces a and b; the number (0, 1, 2) of the two cells that now hold their own piece.
    virtual int ApplyMove(int pieceA, int pieceB, const TMiniGameField& field);
    // The cell map as a "Serialize" list; a new buffer (delete[]), null when none.
    virtual char* Serialize();
    // Fills the saved arrangement; false (nothing changed) for a bad text or a cell outside the
    // grid or naming a piece the grid has not.
    virtual bool Deserialize(const char* text);
    // Destroys the swap effects' emitters; their number.
    virtual int StopEffects();
    virtual bool UsesCellSwap() { return true; }
    virtual void OnEffectsArrived() {}

    // The help dialog "minigame_help_dialog" of the play screen opens.
    static void OpenHelpDialog(uintptr_t source, void* game);
    // The grid measures of a field: the cell side in pixels and the columns and rows it gives
    // (all 0 for an empty field).
    struct TGridMeasure
    {
        int side = 0;
        int columns = 0;
        int rows = 0;
    };
    static TGridMeasure MeasureGrid(const TMiniGameField& field);
    // Checks a grid read from a description: a "segments" that is not a square, a size that
    // gives no cells, or more cells than any mini-game has (kMaxCells) is logged; the last is
    // cut to an empty grid. True when the grid is usable as it stands.
    static constexpr int kMaxCells = 4096;
    static bool CheckGrid(TMiniGameField& field, int gameNumber);
    // Cells per side for dealing and cutting: the whole part of the square root of "segments".
    static int CellsPerSide(const TMiniGameField& field);
    // The piece of the cell holding `piece`; null when none.
    TCell* FindCellOfPiece(int piece, TCellKey* key = nullptr);
    // True when a swap effect carries the piece.
    bool IsPieceFlying(int piece) const;
    void ClearCells();
    // A piece flying from one point to the other, its trail of the "particle" kind started.
    void AddSwapEffect(CSprite* sprite, int piece, const engVector& from, const engVector& to);
    // Draws the flying pieces and their trails (the puzzle's and the word game's Render).
    void DrawSwapEffects();
    void RegisterPreObjects();
    // The position of the field description's grid (origin of the cells).
    virtual engVector FieldPosition() const { return engVector(); }

    bool m_Solved = false;
    float m_EffectSpeed = 500.0f;
    float m_EffectProgress = 0.0f;
    std::map<TCellKey, TCell> m_Cells;
    std::map<TCellKey, int> m_SavedArrangement;
    bool m_MiniGameOpen = true;
    bool m_EffectsArrived = false;
    int m_MoveMade = 0;
    std::string m_ParticleName;
    std::vector<TSwapEffect> m_SwapEffects;
    engVector m_TrailOffset;

protected:
    // The kit's frame by that row (which outlives the game), the field's update its field step.
    explicit CFieldMiniGame(const TMiniGameRow* row) : CObjectActionGame(row) {}
    // Loads the scene file as this game's field (nothing for an empty name).
    bool StartFieldScene(TGame* desc, const std::string& path);
    // The field grid used by ApplyMove and the saved-state checks; null when the game has none.
    virtual const TMiniGameField* FieldGrid() const { return nullptr; }
    // A field game whose last word is found: its end and speed achievements are checked, and it
    // is solved unless a dialog stands (one of them may have just opened it). Returns the flag.
    bool SolveAfterAchievements();
};

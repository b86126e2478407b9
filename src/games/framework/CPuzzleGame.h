// CPuzzleGame (game type 5): the picture puzzle of a mini window. A picture cut into a square
// grid of pieces is dealt over the grid's cells with no piece at home; the player swaps two
// pieces by clicking one and then another (a click completes on release) until every piece is
// home. Correct swaps score, quick successive ones build a combo, a fast finish earns a time
// bonus. The description is a "Puzzle" document. Base of the word search and, through it, of
// every data-driven mini-game. Game thread only.
#pragma once

#include "games/framework/CFieldMiniGame.h"

#include "data/TPuzzleDesc.h"
#include "engine/engMotion.h"

class CBaseGui;
class CSprite;

class CPuzzleGame : public CFieldMiniGame
{
public:
    // The picture puzzle's own row.
    CPuzzleGame();
    // Sets the hint button back to state 0.
    ~CPuzzleGame() override;

    // The field game's Init, the score parameters and the place text; the click that opened the
    // game is not the game's. True.
    bool Init() override;
    // The kit's frame by the game's row (RunFrame), with the game's parts (the picture
    // puzzle's: the field step, then the swap rule).
    int Update(float dt) override { return RunFrame(dt); }
    void Render() override;
    // Every cell holds the piece whose home it is (an empty grid counts as won).
    bool IsWon() override;
    bool IsFinished() override { return m_Solved; }
    bool IsLost() override { return false; }
    // The field scene of the stage, then the description of the game's "path",
    // DescriptionLoaded, the deal and AfterLoad. A description that cannot be read leaves the game empty (logged).
    void Start(TGame* desc) override;
    bool GetBackImage(CSprite** sprite, engVector* point) override;
    void SaveReturnState(TSaveSubLocation&) override {}
    // Load -> Deserialize -> the cells cut from the saved arrangement -> AfterLoad; false (the
    // description loaded, no cells) when the saved text cannot be used.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool IsHiddenObjectGame() const override { return false; }
    std::string GetProgressText() const override;
    // Deals again.
    void Reset() override;
    void InitCells() override;

    // The operations this class adds.
    virtual bool LoadDescription(const char* path);
    virtual bool CellsDiffer(int cellIndex, int piece) { return cellIndex != piece; }
    virtual bool CanSwapWithSelected(int piece) { return m_SelectedPiece != -1 && m_SelectedPiece != piece; }
    virtual bool AwardsScore() { return true; }
    virtual void AfterLoad() {}
    // The game's whole LoadDescription has run (its own part after its base's), at Start and at
    // a restore, before the deal or the saved state.
    virtual void DescriptionLoaded() {}

    // The cell (column, row) of the n x n grid under a design point; (-1, -1) when none.
    static GridCell CellAtPoint(const engVector& point, const TMiniGameField& field);
    int CountCorrectCells() const;
    // The deal into an arrangement (cell key -> piece); with swapping no piece starts home.
    std::map<TCellKey, int> ShuffleCells();
    // The cells of the arrangement get their sprite of the layer cut from the picture.
    void BuildCellLayer(const std::map<TCellKey, int>& arrangement, int layer, CSprite* picture);
    // The three layers from the arrangement (the deal or the saved one).
    void BuildCells(const std::map<TCellKey, int>& arrangement);
    // A sprite of the scene's resources by name; null for an empty or unknown name.
    virtual CSprite* FindPicture(const std::string& name);

    engVector FieldPosition() const override { return m_Puzzle.field_data.position; }

    CBaseGui* m_PlaceDesc = nullptr;
    TPuzzleDesc m_Puzzle;
    int m_HoveredPiece = -1;
    int m_SelectedPiece = -1;
    int m_DoubleSwapBonus = 0;
    int m_BestTime = 0;
    int m_SecondBestTime = 0;
    int m_BestBonus = 0;
    int m_SecondBestBonus = 0;
    int m_NoBonus = 0;
    int m_ComboTimePerClick = 0;
    float m_ComboTimer = 0.0f;
    int m_ClickScoreValue = 0;
    int m_Combo = 1;
    CSprite* m_OverBackSprite = nullptr;

protected:
    // The frame by that row (which outlives the game).
    explicit CPuzzleGame(const TMiniGameRow* row) : CFieldMiniGame(row) {}
    // The picture puzzle's parts of the frame; a game on another rule overrides them.
    void FrameField(float dt) override;
    void FrameStep(const TMiniInput& input, float dt) override;
    bool FrameSolved() override { return m_Solved; }
    const TMiniGameField* FieldGrid() const override { return &m_Puzzle.field_data; }
    // The home test of a cell with the drawing grid's measures.
    bool IsCellHome(const TCellKey& key, int piece) const;

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};

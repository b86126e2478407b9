// CHelperPuzzle (game types 64 and 641): the jigsaw beside a hidden-object scene, opened in a
// mini window by the scene's switch button. Its pieces ("mutex" 0) wait shuffled in a tray of
// two interleaved columns ("points": the tray's rectangle, then each column's first cell and
// cell size; a seventh point places the help button), drawn clipped to the tray at the scale
// "step" (0.9 for 0). A press in the tray takes a piece, it follows the pointer, and the next
// press drops it: within its "min_length" it snaps home, else it flies back to its slot; Escape
// held puts it back at once. Every "max_count" pieces placed (4 for 0) make the scene find its
// next object (CheckFindList), and every object the scene has found counts for "max_count"
// pieces, which the helper places itself when it opens. The batch shows on the lamps ("mutex" 1
// to 4 over the hub, 42), which clear a second after a batch is full. The scene's arrow buttons
// scroll the tray, its help button opens "HelperGame_Help_Dialog" with the picture
// "spt_puzzle". Solved when every piece lies within its tolerance and none is carried. Saved as
// the jigsaw saves; the counts are worked out again at each opening, the tray dealt at random
// when fresh and kept in its order when restored. Reset does nothing. Game thread only.
#pragma once

#include "games/mini/assembly/CStrangePuzzleGame.h"

#include <cstdint>
#include <vector>

class CBaseGui;
class CSprite;

class CHelperPuzzle : public CStrangePuzzleGame
{
public:
    static constexpr int kHubMutex = 42;
    static constexpr int kLampCount = 4;
    static constexpr int kPageSlots = 6;

    enum ESlotState : int
    {
        kSlotAtRest = 0,
        kSlotFlyingHome = 1,
        kSlotGliding = 2,
        kSlotScrolling = 3,
    };
    // One place of the tray: its cell (top-left and size; y moves while the tray scrolls), where
    // its piece rests (the top-left of the piece's picture) and the piece, by element index.
    struct TTraySlot
    {
        float x = 0.0f;
        float y = 0.0f;
        float scrollTargetY = 0.0f;
        engVector home;
        float width = 0.0f;
        float height = 0.0f;
        int piece = -1;
        int state = kSlotAtRest;
    };

    CHelperPuzzle();
    // The arrow and help buttons hidden and their listeners gone, the switch buttons back as
    // they stand beside the scene.
    ~CHelperPuzzle() override;

    // The jigsaw's Init, then the tray's settings, the catch-up with the scene's found objects,
    // the tray, the arrow and help buttons (shown and listened to) and the frame sprite.
    bool Init() override;
    // The jigsaw's load; the tray and the roles found anew.
    bool LoadDescription(const char* path) override;
    // Arrows, batch lamps, tray motion, pick-up, carry and drop; under dialogs too (no press
    // reaches it there).
    void Step(const TMiniInput& input, float dt) override;
    // The lamps over the hub.
    void DrawBeneath() override;
    // The tray (clipped to its rectangle; a piece flying home over it), the frame, the hint
    // emitters and the carried piece.
    void DrawExtras() override;
    // Nothing: the puzzle stays as played.
    void Reset() override {}
    bool ShowsFindList() override { return false; }
    // No carry, and every piece within its tolerance of its place (none: solved).
    bool IsSolved() override;
    // Placed pieces (and other elements once finished) only; the lamps, the hub, the tray and
    // the carried piece are the game's own drawing.
    bool IsElementDrawn(int index) override;
    // A carry or a tray in motion: a save puts the piece back and ends the motion.
    bool IsMidMove() override;
    // The jigsaw's save; a restore after the tray was built builds it again.
    void KeepState(TStateKeeper& keep) override;
    void DeclareReport(TReportSheet& sheet) override;

    // The design point lies in the tray's rectangle (bounds inclusive).
    bool IsPointInTray(const engVector& point) const;
    // The placed count from the pieces lying exactly home (they turn placed), the others dealt
    // into the tray, column A and B in turn: at random, or, restored, in the order they lay.
    void BuildTray();
    // Pieces placed for the objects the scene found beyond those the placed pieces stand for
    // (taken at random from the tray, as long as it holds any), and the batch worked out.
    void SyncWithHiddenGame();
    void OnArrowUp();
    void OnArrowDown();
    void OpenHelpDialog();
    // A dropped piece resolved: counted placed (the tray closes up; a full batch asks the scene)
    // or sent flying home.
    void OnPieceReleased(int index);

    const std::vector<TTraySlot>& Tray() const { return m_Tray; }
    int PlacedCount() const { return m_PlacedCount; }
    int BatchCount() const { return m_BatchCount; }
    int FirstVisibleSlot() const { return m_FirstVisible; }
    int ReturningCount() const { return m_Returning; }
    int MaxCount() const { return m_MaxCount; }
    float TrayScale() const { return m_Scale; }
    // The piece under the design point among those a press may take (the tray's scaled hit
    // test, its turn undone); -1 for none.
    int TrayPieceAt(const engVector& point);
    // The scene beside the helper: the controller's current game unless that is the helper.
    CBaseGame* LinkedScene() const;

private:
    void ReadTraySettings();
    void FindRoles();
    int SlotOfPiece(int index) const;
    engVector HomeInCell(const TTraySlot& slot, const TSpriteStates& piece) const;
    void AnimateSlot(TTraySlot& slot, float dt);
    void ScrollTray(float by);
    bool TrayAtRest() const;
    void PutHeldPieceBack();
    void DropHeldPiece();
    void EndAllMotion();
    void UpdateArrows();
    void DrawTrayPiece(const TTraySlot& slot);
    void HookButton(CBaseGui* button, void (*callback)(uintptr_t, void*));
    static void ArrowUpClicked(uintptr_t source, void* listener);
    static void ArrowDownClicked(uintptr_t source, void* listener);
    static void HelpClicked(uintptr_t source, void* listener);

    // The tray's rectangle, from the field origin.
    int m_TrayX = 0;
    int m_TrayY = 0;
    int m_TrayW = 1000;
    int m_TrayH = 1000;
    engVector m_ColumnOrigin[2] = {engVector(10.0f, 10.0f), engVector(125.0f, 125.0f)};
    engVector m_ColumnCell[2] = {engVector(150.0f, 150.0f), engVector(150.0f, 150.0f)};
    std::vector<TTraySlot> m_Tray;
    bool m_TrayBuilt = false;
    // Restored: the tray keeps its pieces' order rather than being dealt anew.
    bool m_KeepTrayOrder = false;
    // The tray's columns give no order (a cell of no size): dealt and restored in element order.
    bool m_TrayInOrder = false;
    int m_FirstVisible = -1;
    int m_PlacedCount = 0;
    int m_BatchCount = 0;
    int m_Returning = 0;
    bool m_ScrollReady = true;
    float m_BatchTimer = 0.0f;
    int m_MaxCount = 4;
    float m_Scale = 0.9f;
    int m_HubIndex = -1;
    int m_LampIndex[kLampCount] = {-1, -1, -1, -1};
    CBaseGui* m_ArrowUp = nullptr;
    CBaseGui* m_ArrowDown = nullptr;
    CBaseGui* m_HelpButton = nullptr;
    CSprite* m_Border = nullptr;
};

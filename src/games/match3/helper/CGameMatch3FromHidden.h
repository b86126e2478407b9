// CGameMatch3FromHidden (game type 65): the small match-3 board beside a hidden-object scene.
// Two neighbouring chips swap; a line of three or more equal chips goes, the chips above fall
// one row per step and the top row refills from group 1. Removals wear down the layers of their
// cells; the board is solved when no cell carries a layer and every chip of group 2 stands in
// the bottom row. The level is the template's description (its elements give the chip kinds by
// "mutex" 1 to 3, the layer look by 200, the lamps by 300); the template's element input and
// drawing do not run. Cleared layers light lamps, and every "max_count" of
// them finds the next object of the linked scene's list; a solved helper completes the scene
// when it closes. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TStartDelay.h"

#include <cstdint>
#include <string>
#include <vector>

class CBaseGui;
class CFindObject;
class CSprite;
struct THidingObjectDesc;

// The part of a cell that belongs to the chip standing on it; a swap exchanges it whole.
struct TMatch3HelperChip
{
    int idleAnim = -1;
    int removalAnim = -1;
    int landingAnim = -1;
    int selectedAnim = -1;
    const TSpriteStates* kind = nullptr;
    bool moving = false;
    int kindIndex = -1;
    engVector position;
    engVector target;
    float idleDelay = 30.0f;
    float idleTimer = 0.0f;

    // Its four animations destroyed, no kind, at rest at (0, 0), a new idle delay.
    void Clear();
};

struct TMatch3HelperCell
{
    engVector home;
    int layers = 0;
    TMatch3HelperChip chip;
    int matchCount = 0;
    int iterations = 0;
    int layerClearAnim = -1;
};

class CGameMatch3FromHidden : public CTemplateMiniGame
{
public:
    static constexpr int kPhaseInput = 0;
    static constexpr int kPhaseRemoval = 4;
    static constexpr int kPhaseFalling = 5;
    static constexpr int kPhaseSwap = 7;
    static constexpr int kPhaseSolved = 10;

    CGameMatch3FromHidden();
    // The hint button back to 0; the animations and effects go; the help button hidden, the
    // switch buttons of "right_menu" back, the toolbar enabled; a solved helper completes its
    // linked scene.
    ~CGameMatch3FromHidden() override;

    // The field game's Init, then the help button placed at the first "points" entry and shown.
    bool Init() override;

    void Render() override;
    // The board's frame past the kit's gates: lamps, hover, chips, the phase; effects always.
    void Step(const TMiniInput& input, float dt) override;
    // Its help page over the board holds the frame, the opening wait included.
    bool HoldsFrame() override;
    bool IsWon() override { return m_Solved; }
    bool IsFinished() override { return m_Solved; }
    // Won once the board is done (the solved phase), also before the first frame of a restore.
    bool IsSolved() override { return m_Solved || m_Phase == kPhaseSolved; }
    // A swap, a removal or a fall under way, which a save runs to its end.
    bool IsMidMove() override
    {
        return m_Phase == kPhaseSwap || m_Phase == kPhaseRemoval || m_Phase == kPhaseFalling;
    }
    // Nothing: the board stays as it is played.
    void Reset() override {}
    bool ShowsFindList() override { return false; }
    // The template's load, then the board (kept when it exists), speed factor, opening time,
    // frame sprite, hint animation and limits; the template's answer.
    bool LoadDescription(const char* path) override;
    // The move under way run to its end (FinishMove), then one point per cell in cell order:
    // (layers, kind index; -1 for none).
    char* Serialize() override;
    // The saved board cell by cell (when the text reads), lines ready on it replaced until
    // none is left, the phase from the solved test, the sounds switched on; true when a saved
    // board was read.
    bool Deserialize(const char* text) override;

    // The cells and kind lists once per game object, the board without a line: false (nothing
    // done) when they exist.
    bool BuildBoard();
    // The chip kinds (mutex 1 to 3), the layer element (200) and the lamps (300) from the
    // elements.
    void SortElements();
    // Each cell's chip kind as its place in the elements (-1 none), and the chips given the
    // elements at those places again after the elements were read anew (a chip whose place
    // holds no chip kind now is emptied).
    std::vector<int> ChipElementPlaces();
    void RebindChips(const std::vector<int>& places);
    // A random kind of the group on the cell (up to 1000 tries); false leaves it unchanged.
    bool PlaceRandomChip(TMatch3HelperCell* cell, int group);
    // An instance of the kind's animation at position `a` of its "Animations"; -1 when none.
    int CreateChipAnimation(int kindIndex, int a);
    TMatch3HelperCell* GetCellAt(const engVector& point);
    // Fills the removal set with every cell of a row or column run of three or more.
    bool FindMatches();
    // The lines on the board drawn again from group 1 until none is left (a cell no group-1
    // kind fits stays empty); the removal set left empty.
    void RedrawReadyLines();
    void SpawnMatchEffect(const engVector& position, bool vertical);
    // Chips down at most one row, the top row refilled; false when nothing moved (and then the
    // match test for a cascade).
    bool FallStep();
    // A swap that makes a line into the hint's pair; false when there is none.
    bool FindHintMove();
    bool AllCellsDone();
    int CountLayeredCells();

    // The scene link.
    void OpenHelpDialog();
    void TurnLampsOff();
    // The first unlit lamp lights; the last one starts the 0.5 s timer that turns them all off.
    void AdvanceLamps();
    void UpdateLamps(float dt);
    void RenderLamps(uint32_t colour);
    // A normal scene: the next object of its find list found for the player; false. An item
    // scene (with its inventory panel and a current profile): the first held item meant for the
    // helper used on the first object that takes it (the item leaves the inventory in any case),
    // then the scene played forward; the panel rebuilt. True when an object took the item.
    virtual bool RewardLinkedGame();
    // The description of the first item of the inventory panel, in panel order, that the
    // helper may use ("match3_autofind_delete_object"); the walk stops at an element without a
    // name or without a description. Null when none.
    const THidingObjectDesc* FindAutofindItemObject() const;
    // The layers brought in line with the linked scene's objects still to find, then the lamps.
    void SynchroniseWithScene();

    // Two chips are equal: their kinds' first sprites are the same. Empty chips never are.
    static bool SameChip(const TMatch3HelperChip& a, const TMatch3HelperChip& b);
    TMatch3HelperCell* CellAt(int column, int row);
    // The cell's chip stands in a row or column run of three or more.
    bool MakesLineAt(const TMatch3HelperCell& cell);
    int IndexOf(const TMatch3HelperCell* cell) const;
    engVector Origin() const;

    // Process-wide, kept from one game to the next.
    static float s_SpeedFactor;
    // The game's own: a helper closed in the middle of a swap back leaves nothing to the next.
    int m_LastHovered = -1; // cell index, -1 none
    bool m_SwapBack = false;

    std::vector<const TSpriteStates*> m_Kinds;
    const TSpriteStates* m_LayerElement = nullptr;
    std::vector<TSpriteStates*> m_Lamps;
    std::vector<TMatch3HelperCell> m_HelperCells;
    int m_Phase = kPhaseInput;
    TMatch3HelperCell* m_Selected = nullptr;
    TMatch3HelperCell* m_Partner = nullptr;
    std::vector<TMatch3HelperCell*> m_RemovalSet;
    std::vector<TMatch3HelperCell*> m_FallSet;
    TMatch3HelperCell* m_HintA = nullptr;
    TMatch3HelperCell* m_HintB = nullptr;
    bool m_HintShown = false;
    int m_HintPlays = 0;
    int m_HintRepeatLimit = 5;
    int m_HintAnim = -1;
    float m_HintDelay = 5.0f;
    float m_IdleTimer = 0.0f;
    engVector m_PressPosition;
    std::vector<int> m_Effects;
    bool m_SoundOn = false;
    CSprite* m_FrameSprite = nullptr;
    TMatch3HelperCell* m_Hovered = nullptr;
    CFindObject* m_LinkedGame = nullptr;
    CBaseGui* m_HelpButton = nullptr;
    bool m_LampTimerOn = false;
    float m_LampTimer = 0.0f;
    int m_LayeredCount = 0;

protected:
    void PlaySound(const std::string& name) const;
    void StepChips(float dt);
    void UpdateInput(float dt, bool pressed, const engVector& mouse);
    void UpdateSwap();
    void UpdateRemoval(float dt);
    void UpdateFalling();
    void HideHint();
    void Select(TMatch3HelperCell* cell, bool withSound);
    void Deselect();
    void StartIdleEffects();
    bool InSet(const std::vector<TMatch3HelperCell*>& set, const TMatch3HelperCell* cell) const;
    // After a cell lost a layer: recount, and (unless the scene asks for no helper) a lamp and,
    // at each multiple of "max_count", the reward step.
    void OnLayerCleared();
    void LinkScene();
    // The item's linked objects advanced, the item used on the first object that takes it, the
    // item out of the inventory; true when an object took it.
    bool UseItemForPlayer(const THidingObjectDesc& item);
    static void OnHelpClicked(uintptr_t source, void* listener);

public:
    // The test hook's answers (CBaseGame::ReportForTests).
    std::string ReportForTests(const std::string& question) override;
};

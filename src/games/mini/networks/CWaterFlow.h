// CWaterFlow (game type 181): water runs from the sources through pipe pieces whose shape
// ("brush", the variant) decides where it goes on; the player swaps the shapes of two pieces
// picked one after the other. Water through a changed piece restarts with its new shape and
// whatever lay downstream of it is cut off and refills. A goal fills when water starts in an
// element standing in the variant that names it; the game is won when every goal is full.
// Roles by "mutex": 10 pieces (looks in blocks of "sequence" per variant: 1 normal, 2 under the
// pointer or picked; "press_sound" on the pick, "move_sound" on the swap), 20 sources (their
// water starts at every load, restore and Reset), 30 goals (look = state: 1 empty, 2 under the
// pointer, 3 full; "move_sound" as one fills, "press_sound" as one empties). Any element carries
// water that a connection names: "Animations" entry v - 1 is "effect|x|y", the effect showing
// the water while the element stands in variant v, offset from its place; "strings" entries
// "v|id|delay" start water in element `id` after `delay` seconds while it stands in v;
// "need_position" (v, id) fills goal `id` when water starts in variant v. The description's
// "user_sound1" plays whenever it is not playing while the player can act.
// Input opens 700 ms of play after the load, on the press; under a dialog the water, its timers
// and the goals' fades go on, and a win waits until the dialog closes.
// Saved: every element's variant in list order; a restore rebuilds the water from the sources.
// Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/networks/TFlowNetwork.h"

#include <set>
#include <vector>

class CWaterFlow : public CTemplateMiniGame
{
public:
    static constexpr int kPieceMutex = 10;
    static constexpr int kSourceMutex = 20;
    static constexpr int kGoalMutex = 30;
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;
    static constexpr int kGoalFull = 3;
    // The goals' fade, in fill units (0-255) a second.
    static constexpr float kFillSpeed = 500.0f;

    CWaterFlow();

    bool LoadDescription(const char* path) override;
    // Every element at its variant as loaded and its look, the water from the sources again;
    // the pick and the goals' fades go on; the fading water is freed at once.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void SetLook(TSpriteStates& element, int look) override { SetPieceState(IndexOf(&element), look); }
    void DrawElement(int index) override;
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPieceMutex; }
    static bool IsGoal(const TSpriteStates& e) { return e.mutex == kGoalMutex; }
    // The look of state s: for a piece within its variant's block, else look s; nothing changes
    // when the element has no such look.
    void SetPieceState(int index, int state);
    void StartFlow(int index);
    void StopFlow(int index);
    void StartFlowById(int id) { StartFlow(IndexOfId(id)); }
    // No goal fading and every goal full.
    bool AreGoalsFilled() const;

    int m_Phase = kPlaying;
    int m_Selected = -1;
    TFlowNetwork m_Flow;
    // The goals fading in or out, by index, and every element's fade (0-255).
    std::set<int> m_Filling;
    std::vector<float> m_Fill;
    // The variants as loaded, which Reset puts back.
    std::vector<int> m_StartVariant;

private:
    int IndexOfId(int id);
    // The element named by need_position.y.
    int GoalOf(const TSpriteStates& e);
    // Logs what the element's water entries lack, once a load.
    void CheckWater(const TSpriteStates& e);
    // Every element's look by its variant (goals by "brush", pieces in their variant's block,
    // others 1), as at the load.
    void ChooseLooks();
    void StartSources();
    void Swap(int first, int second);
};

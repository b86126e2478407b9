// CWaterFlow2 (game type 192): water runs from the sources through pipe pieces whose shape
// ("brush", the variant) decides where it goes on; a click turns a piece to its next shape
// (after the last, "max_height", back to the first) and restarts the water of the element that
// feeds it ("need_state", an id), so that the water follows the new shape. The game is won when
// every element flagged a target ("need_angle" 1) carries water.
// Roles by "mutex": 100 pieces (looks in blocks of "sequence" per variant: 1 normal, 2 under the
// pointer; "press_sound" on a turn), 20 sources (their water starts at every load and Reset).
// Any element carries water that a connection names: "Animations" entry v - 1 is "effect|x|y",
// the effect showing the water while the variant is v, at (x, y) from the field origin;
// "strings" entries "v|id|delay" start water in element `id` after `delay` seconds; an element
// whose "need_state" names another takes that element's variant for its water. The description's
// "user_sound1" plays on a channel of the game's own whenever it is not playing while the player
// can act, stopped at the win, at a save and with the game.
// Input opens 700 ms of play after the load, on the press; under a dialog the water and its
// timers go on, and a win waits until the dialog closes.
// Saved: every element's variant in list order; a restore leaves the water running, which takes
// the restored shapes as it reaches them. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/networks/TFlowNetwork.h"

#include <cstdint>
#include <vector>

class CWaterFlow2 : public CTemplateMiniGame
{
public:
    static constexpr int kPieceMutex = 100;
    static constexpr int kSourceMutex = 20;
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;

    CWaterFlow2();
    ~CWaterFlow2() override;

    bool LoadDescription(const char* path) override;
    // Every element at its variant as loaded and its look, the water from the sources again;
    // the fading water is freed at once.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    char* Serialize() override;
    void SetLook(TSpriteStates& element, int look) override { SetPieceState(IndexOf(&element), look); }
    void DrawElement(int index) override;
    void DeclareReport(TReportSheet& sheet) override;

    static bool IsPiece(const TSpriteStates& e) { return e.mutex == kPieceMutex; }
    static bool IsTarget(const TSpriteStates& e) { return e.need_angle == 1; }
    void SetPieceState(int index, int state);
    // The next variant: up while "max_height" is above it, else back to 1.
    static void TurnPiece(TSpriteStates& piece);
    // The water of the piece's feeder starts again, when it has water.
    void RestartFeeder(const TSpriteStates& piece);
    void StartFlow(int index);
    void StopFlow(int index);
    void StartFlowById(int id) { StartFlow(IndexOfId(id)); }
    bool AreTargetsFlowing() const;
    // The variant the element's water takes: its feeder's by "need_state", else its own.
    int FlowVariant(const TSpriteStates& e);

    int m_Phase = kPlaying;
    TFlowNetwork m_Flow;
    std::vector<int> m_StartVariant;
    // The background sound's channel (0 for none).
    uint32_t m_Channel = 0;

private:
    int IndexOfId(int id);
    void StopBackground();
    // Logs what the element's water entries and links lack, once a load.
    void CheckWater(const TSpriteStates& e);
};

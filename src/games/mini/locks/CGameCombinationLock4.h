// CGameCombinationLock4 (game type 131): a wheel lock with a trial lever. A release on a wheel
// ("mutex" 1-99) turns its value on (or back, with "accept_good_state"), three "States_Press"
// looks a value; on the lever (200) the wheels go to their trial places with their
// "States_Finished" look, the lever's "vector_int" elements show, and the bolt (1000) slides to
// its "need_position"; there each wheel on its "need_state" lights its lamp (the "mutex" in its
// "sequence"). After "pause_time" all returns; with every wheel right the opening effect
// ("back_fx" at "back_fx_pos") plays and the game is solved once it has ended. Ornaments
// (100-199) only take their pressed look. Each element's "particle_fx" plays from the load on,
// drawn over the element wherever it is, shown or not, and goes on through a Reset. Input waits
// until more than 700 ms have passed (once a game); the hint button is set under both gates.
// Each element's value lives in its "paint"; saved: every element's value. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TElementMovies.h"
#include "games/framework/TEndingEffect.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TProgressLamps.h"

#include <vector>

class CGameCombinationLock4 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kBoltSliding = 5;
    static constexpr int kPause = 9;
    static constexpr int kOpening = 10;
    static constexpr int kLeverMutex = 200;
    static constexpr int kBoltMutex = 1000;
    static constexpr float kWheelPause = 0.2f;

    CGameCombinationLock4();

    bool LoadDescription(const char* path) override;
    // The elements as loaded, the element movies given back; the effects play on and the solved
    // flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    static bool IsWheel(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99; }
    // How many values the wheel has: three "States_Press" looks each.
    static int ValuesOf(const TSpriteStates& wheel);
    // The three looks of the value into the wheel's slots 1-3 (slot 0 the first), the value
    // stored; looks the wheel lacks leave their slots.
    void SetWheelValue(TSpriteStates& wheel, int value);
    // Every wheel shows its "need_state" (also without wheels).
    bool IsOpen();

    int m_Phase = kWaiting;
    int m_Active = -1;
    float m_PauseTimer = 0.0f;
    TEndingEffect m_Opening;
    TElementMovies m_Movies;
    TProgressLamps m_Lamps;
    // Each element's "particle_fx", by index.
    std::vector<TOwnedEmitter> m_Effects;

private:
    void TurnWheel(TSpriteStates& wheel);
    void StartTrial(TSpriteStates& lever);
    void EndTrial(TSpriteStates& lever);
    void SlideBolt(float dt);
    void ShowLeverExtras(bool shown);
    int StartValueOf(const TSpriteStates& e) const;

public:
    // "pieces" (LockReport.h; busy unless waiting for a press), and "steps": kind=wheellock,
    // ready, phase, wheels=INDEX:VALUE:NEED:VALUES:BACK:X:Y+... (BACK 1 for a wheel that turns
    // back; where a release reaches it; "-" for none) and lever=INDEX:X:Y of the first lever
    // ("-" for none).
    void DeclareReport(TReportSheet& sheet) override;
};

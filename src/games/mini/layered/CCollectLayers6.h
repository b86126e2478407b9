// CCollectLayers6 (game type 244): flying targets. The current layer's objects ("mutex" 200
// catchable, 100 not) launch one after another ("divide_life_Time" before the first,
// "time_spawn_period" after a catch) from "gun_delta_pos" toward points on a circle about it
// ("gun_delta_pos_kernel" turned by a launch angle that grows by "arroy_rotation" degrees),
// growing by "step" / 10 on every step of their flight. A click on a catchable object grown to
// at least 0.3 lights the indicator ("mutex" 500) its "paint" names, with that indicator's
// particle effect; without "ints" the object then leaves its layer. Won when every indicator is
// lit. A looping steam movie, an effect at the spawn side and a background sound go with it;
// the mini window's close button shows while it runs. Flights move in fixed steps of 1/60 s. Its
// row: no input delay, its step on every frame (the effects, the steam, the background sound and
// the close button also under a dialog), a press when the button goes up on an element of the
// layer, its rotation undone. Saves the layer and a reserved value. Game thread only.
#pragma once

#include "games/framework/TOwnedEmitter.h"
#include "games/mini/layered/CLayeredMiniGame.h"

#include <vector>

class CCollectLayers6 : public CLayeredMiniGame
{
public:
    static constexpr int kOther = 100;
    static constexpr int kCatchable = 200;
    static constexpr int kIndicator = 500;
    static constexpr float kCatchScale = 0.3f;

    struct TFlyer
    {
        bool flying = false;
        float launchTimer = 0.0f;
    };

    CCollectLayers6();
    // The steam released.
    ~CCollectLayers6() override;

    bool Init() override;
    void Step(const TMiniInput& input, float dt) override;
    void ResetPlay() override;
    void KeepState(TStateKeeper& keep) override;
    bool LoadDescription(const char* path) override;
    // The current layer's shown elements; the scenery, the steam and the spawn effect beneath
    // them, the indicators and the catch effect over them.
    void ComposeDrawOrder(std::vector<int>& order) override;
    // A shown element's look; the movie of any.
    void DrawElement(int index) override;
    void DrawBeneath() override;
    void DrawExtras() override;

    bool AreAllIndicatorsLit();
    TFlyer& FlyerOf(const TSpriteStates& element);
    // One fixed step of the flights.
    void UpdateFlights(float step);

    float m_LaunchAngle = 0.0f;
    // The spawn side's effect ("back_fx"), made on the game's first step and again on the first
    // after each Reset; the effect of the indicator lit last.
    TOwnedEmitter m_SpawnEmitter;
    TOwnedEmitter m_CatchEmitter;
    int m_Reserved = 0;
    CLayeredMovie* m_Steam = nullptr;

private:
    void SetUpLoaded();
    void TakeSteam();
    void StepBeforeGate(float dt);
    void StepInput(const TMiniInput& input);
    void Catch(TSpriteStates& object);

    std::vector<TFlyer> m_Flyers;
    bool m_SpawnTried = false;
    bool m_SteamTried = false;

public:
    // "layers" of kind flying, busy only while input waits (its objects grow and fly while it
    // takes clicks): A the element's scale in thousandths, B 1 while shown, C 1 while it flies.
    void DeclareReport(TReportSheet& sheet) override;
};

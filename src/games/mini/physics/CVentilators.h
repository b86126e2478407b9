// CVentilators (game type 88): a source sends out air jets, each a particle emitter flying in a
// straight line; deflectors turn a jet a quarter turn where it reaches them, fans spin for half a
// second after a jet passes them, lamps light as more fans spin at once. The player carries the
// deflectors (a release picks one up, the next puts it down; outside the play area it goes back
// to its start); solved once every fan spins at the same time.
// Roles by "mutex": 50 the source ("particle_fx" the jets' kind, its start place, "min_length"
// their speed, "first_angle" their direction in degrees, "user_sound1" while they fly), 60 and
// 70 deflectors (turning a jet by -pi/2 and +pi/2; "user_sound1" picked up, "user_sound2" put
// down), 20 fans ("rotate" radians a second, "sequence" nonzero the other way, "user_sound1"
// while spinning), 1 to 6 lamps (lamp k lit, look 3, while k fans spin). Description: "points"
// 0 and 1 the play area's corners (field units), "time_spawn_period" seconds between jets.
// Jets move in sub-steps of 0.01 s (the rest of a frame's time is dropped). Input opens 700 ms
// after every load and Reset. Saved: a point list, each element's place. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

#include <map>
#include <vector>

class CVentilators : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kHolding = 1;
    static constexpr int kWon = 10;

    static constexpr int kSource = 50;
    static constexpr int kTurnLeft = 60;
    static constexpr int kTurnRight = 70;
    static constexpr int kFan = 20;
    static constexpr int kFirstLamp = 1;
    static constexpr int kLastLamp = 6;

    static constexpr float kSubStep = 0.01f;
    static constexpr float kSpinSeconds = 0.5f;
    static constexpr float kFadePerSecond = 800.0f;

    struct TAirJet
    {
        TOwnedEmitter emitter;
        float jet_angle = 0.0f;
        float jet_alpha = 255.0f;
        engVector jet_position; // field units
        float jet_speed = 0.0f;
        engVector direction;
        int last_hit = -1; // element index
        bool dying = false;
        std::vector<int> visited; // deflectors by index, no immediate repeats
        bool active = true;
    };

    CVentilators();

    bool LoadDescription(const char* path) override;
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;
    void DeclareReport(TReportSheet& sheet) override;

    // The jets' flight for one frame: emitters moved and advanced, dead jets removed, the
    // sub-steps, then a new jet when the spawn time is up.
    void StepJets(float dt);
    void SubStep(float step);
    void SpawnJet();
    void StepFans(float dt);
    void StepLamps();
    int SpinningFans() const;
    bool InPlayArea(const engVector& point) const;
    static bool IsDeflector(const TSpriteStates& e) { return e.mutex == kTurnLeft || e.mutex == kTurnRight; }

    int m_ActionState = kIdle;
    engVector m_AreaMin;
    engVector m_AreaMax;
    int m_Held = -1;
    int m_Source = -1;
    std::map<int, int> m_Indicators; // "mutex" -> element index
    engVector m_GrabOffset;
    std::vector<TAirJet> m_Jets;
    float m_SpawnTimer = 0.0f;
    int m_Placed = -1;
    int m_Removed = -1;
};

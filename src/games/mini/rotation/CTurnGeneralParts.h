// CTurnGeneralParts (game type 82): turning parts that carry tokens. Parts ("mutex" 1 to 999)
// are grabbed with a press and turned by the pointer's sweep about their "position"; every
// token ("mutex" 1000 and up) strictly nearer than the part's "min_length" turns with it, and
// the part whose "mutex" is its "sequence" turns along, the same way with "accept_good_state",
// else the other way (its own tokens stay). Let go, the part settles on its nearest of
// "angles" steps (rounded away from zero from the first decimal 5) at "coeff_swap" radians a
// second (0: 1), then every part stands on its nearest step. Parts start at "first_angle"
// steps of the step of the part of "mutex" 1; each token starts around the element whose
// "mutex" is its "first_state", "max_height" away at "first_angle" degrees. Signs ("mutex"
// 2000, tokens too) set about the centre (the element whose "mutex" is "max_count") ask, by
// "paint", for the sum of the "paint" of the tokens of "mutex" 1000 on the part in their
// direction from the centre (within half a step); solved when no aimed sign's sum is wrong.
// Looks: parts 1 idle, 2 under the pointer or settling, 3 held; tokens of "mutex" 1000 and
// signs 1 wrong, 3 right. Sounds: a part's "user_sound1" when grabbed, "press_sound" while it
// turns, "user_sound2" while its nearest step is the zero one. A part whose "angles" is not
// above 0 is logged at load and never turns. Input opens 300 ms after each load and Reset.
// Saved: every element's position and angle; a save settles the part under way first. Game
// thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CTurnGeneralParts : public CTemplateMiniGame
{
public:
    static constexpr int kIdle = 0;
    static constexpr int kTurning = 2;
    static constexpr int kSettling = 7;

    static constexpr int kToken = 1000;
    static constexpr int kSign = 2000;

    CTurnGeneralParts();

    bool LoadDescription(const char* path) override;
    // The start layout, looks 1, parts and tokens at their first places; idle.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    bool IsMidMove() override { return m_State != kIdle; }
    int PickByGame(const engVector& point) override;

    static bool IsPart(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex < kToken; }
    // A part that can turn: "angles" above 0.
    static bool Turns(const TSpriteStates& e) { return IsPart(e) && e.angles > 0; }
    // The part's nearest step (radians, unwrapped).
    static float NearestStep(const TSpriteStates& part);
    // The win test, with the looks of the signs and tokens it judges.
    bool CheckSums();

    int m_State = kIdle;
    int m_Selected = -1;
    int m_Hovered = -1;
    float m_SettleSpeed = 1.0f;
    float m_AngleStep = 0.0f;
    engVector m_LastMouse;

    // A token carried by the selected part: its index, distance and angle about the part at
    // pick-up, and the part's angle then.
    struct TCarried
    {
        int index = -1;
        float distance = 0.0f;
        float angle = 0.0f;
        float partAngle = 0.0f;
    };
    std::vector<TCarried> m_Carried;

    // "parts": kind=parts, state, open, ready, solved, step (the centre's half-step test's
    // step), centre (its index, -1 for none), parts "pK" (INDEX,X,Y,MUTEX,STEPS,REACH,LINK,SAME,
    // ANGLE: its design centre, "angles", "min_length", "sequence", "accept_good_state" 1/0,
    // its angle as "%.9g"), signs "sK" (INDEX,X,Y,PAINT) and tokens "tK" (INDEX,X,Y,MUTEX,PAINT),
    // the tokens' and signs' places on the design screen.
    void DeclareReport(TReportSheet& sheet) override;

private:
    void PlaceAtStart();
    void Follow();
    void TurnLinked(const TSpriteStates& part, float delta);
    void Release();
    void EndSettling();
};

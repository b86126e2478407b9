// CColorGun (game type 91): a timed shooting gallery. A press on the start button starts an
// attempt; the gun turns toward the pointer and each press fires its loaded ball (one of the
// ball colours, dealt at random) along its barrel once the shot cooldown has run out. A ball
// on a target of its colour adds time and a hit (the target blinks); on another target, or with
// the time run out, the attempt is lost: the dialog named by the setting
// "wrong_shot_dialog_name" opens and the next attempt starts once it has closed. Enough hits win.
// Roles by "mutex": 1 the gun ("first_angle" degrees, "Points" the muzzle and where the next
// ball shows, "min_length" the balls' speed in pixels a second, "user_sound1" while turning,
// "user_sound2" a shot), 2 the level bar (filled from the bottom by the hits), 3 the start
// button (looks 1 idle, 2 under the pointer, 3 held, 4 pressed), 10 to 14 the ball colours
// (never drawn by themselves), 50 to 54 targets ("need_state" the colour they take,
// "user_sound1" a right hit, "user_sound2" a wrong one, "particle_fx" restarted on a wrong hit,
// look 2 the blink). Members: "time_spawn_period" the attempt's seconds, "prompt_life_time" the
// seconds a hit adds, "time_gun_spawn" the cooldown, "max_count" the hits to win, "fire_anim"
// the time's font, drawn at "fire_position". Saved: one point (time left, hits); a restore
// waits for the start button. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"
#include "games/framework/TScreenDialog.h"

#include <optional>
#include <string>
#include <vector>

class CEngineFont;

class CColorGun : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kPlaying = 1;
    static constexpr int kLost = 2;
    static constexpr int kRestarting = 3;
    static constexpr int kWon = 4;
    static constexpr int kGun = 1;
    static constexpr int kBar = 2;
    static constexpr int kStart = 3;
    static constexpr int kFirstBall = 10;
    static constexpr int kLastBall = 14;
    static constexpr int kFirstTarget = 50;
    static constexpr int kLastTarget = 54;
    // How long a lost attempt waits before its dialog, and the fades' speed (alpha a second).
    static constexpr float kLoseWait = 0.7f;
    static constexpr float kFadeSpeed = 1800.0f;

    struct TBall
    {
        int element = -1;
        engVector position; // relative to the field origin
        engVector direction;
        float speed = 0.0f;
        float alpha = 255.0f;
        bool hit = false;
    };

    CColorGun();

    bool LoadDescription(const char* path) override;
    // A new attempt, as after a lost one; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    void DrawElement(int index) override;
    void DrawExtras() override;

    int Phase() const { return m_Phase; }
    int Hits() const { return m_Hits; }
    float TimeLeft() const { return m_TimeLeft; }
    float Cooldown() const { return m_Cooldown; }
    int CurrentBall() const { return m_Current; }
    int NextBall() const { return m_Next; }
    const std::vector<TBall>& Flying() const { return m_Flying; }
    const std::string& WrongShotDialog() const { return m_WrongDialogName; }
    // The time as shown: two digits of the whole seconds while playing, else "00".
    std::string TimeText() const;
    // The bar's shown part: its top cut (texture pixels) and the height shown.
    void BarCut(float fullHeight, float& cut, float& shown) const;
    // The first sprite of an element's looks, null for none.
    CSprite* FirstLook(int index) const;

    // "colorgun": kind, open, solved, phase, hits, max, time, cooldown, flying, ball (the loaded
    // ball's "mutex", 0 for none), next, gun=X,Y (its pivot on the screen), start=X,Y,LOOK (the
    // button's middle, -1,-1,0 without one), dialog (the lost dialog's name, "-" for none), and
    // tK=INDEX,X,Y,WANTS per target (its picture's middle on the screen, its "need_state").
    void DeclareReport(TReportSheet& sheet) override;

private:
    void NewAttempt();
    void DealNextBall();
    void AimGun(const engVector& mouse);
    void Shoot();
    bool CreateBall(TBall& ball);
    void UpdateBalls(float dt);
    void GoodShot(int target);
    void WrongShot(int target);
    void UpdateBlinks(float dt);
    void StepStartButton(const TMiniInput& input);
    void DrawGun();
    void DrawBar(int index);
    engVector Muzzle(const TSpriteStates& gun) const;

    int m_Phase = -1;
    int m_Gun = -1;
    int m_Start = -1;
    std::vector<int> m_BallKinds;
    int m_Current = -1;
    int m_Next = -1;
    std::optional<engVector> m_LastMouse;
    std::vector<int> m_Targets;
    // (target index, fading out) while its blink runs.
    std::vector<std::pair<int, bool>> m_Blinking;
    // Each element's opacity, by index.
    std::vector<float> m_Fade;
    // Each element's emitter, by index (targets only).
    std::vector<TOwnedEmitter> m_Emitters;
    std::vector<TBall> m_Flying;
    CEngineFont* m_Font = nullptr;
    bool m_FontTried = false;
    engVector m_TimerAt;
    std::string m_WrongDialogName;
    TScreenDialog m_WrongDialog;
    int m_Hits = 0;
    float m_TimeLeft = 0.0f;
    float m_Cooldown = 0.0f;
    float m_LoseElapsed = 0.0f;
};

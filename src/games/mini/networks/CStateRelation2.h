// CStateRelation2 (game type 154): switches, each showing one of its picture variants; a click
// moves the switch to its next variant and each switch it links to one variant forward or back,
// wrapping. Won when every switch shows its "need_state" variant, or, with
// "gun_default_strings" stages, once that many target sets ("vector_int", entry by stage) have
// been matched one after another.
// Roles by "mutex": 1 to 99 but 50 switches (one "mutex" a group; "paint" the variant at run
// time, from "first_state"; "Points" the links, x the target's "mutex", y 0 forward, else back;
// "sequence" the "mutex" of its lamp); 50 proxies (a click acts on the element of "mutex" its
// "sequence"); 210 stage lamps (look 2 while their "paint" is the stage). A lamp shows look 3
// while its switch is at its "need_state". Id 777 carries a looping "particle_fx".
// Looks: the description's "States" come in triples (normal, under the pointer, pressed) per
// variant; the game puts four slots in front of them and copies the current variant's triple
// into looks 1 to 3. With "type_no_demo" a finished group takes no clicks and shows its
// "particle_fx_highlight"; a new highlight frees the old one. A click is the release, taken
// more than 500 ms after the first load; the pressed look shows for one frame.
// A switch whose "vector_int" is shorter than the stages counts as right past its end (logged at
// load). Saved: each element's "paint"; a restore runs the solution check and wins when it says
// so (the stage starts again at 0). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/TOwnedEmitter.h"

class CStateRelation2 : public CTemplateMiniGame
{
public:
    static constexpr int kWaiting = 0;
    static constexpr int kPending = 9;
    static constexpr int kWon = 10;
    static constexpr int kProxy = 50;
    static constexpr int kStageLamp = 210;
    static constexpr int kEffectId = 777;
    // Looks per variant, and the slots in front of the description's looks.
    static constexpr int kVariantLooks = 3;
    static constexpr int kSlots = 4;

    CStateRelation2();

    bool LoadDescription(const char* path) override;
    // The start layout back, the variants set up again, waiting; the input delay stays passed.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    int PickByGame(const engVector& point) override;
    void KeepState(TStateKeeper& keep) override;
    bool Deserialize(const char* text) override;
    // A click taken but not yet applied.
    bool IsMidMove() override { return m_Phase == kPending && m_Pending >= 0; }
    void DrawBeneath() override;
    void DrawElement(int index) override;

    static bool IsSwitch(const TSpriteStates& e) { return e.mutex >= 1 && e.mutex <= 99 && e.mutex != kProxy; }
    // Variant v exists: 3v + 3 below the list's size.
    static bool IsVariant(const TSpriteStates& e, long long v);
    static int VariantCount(const TSpriteStates& e);
    // Variant `paint` shown (looks 1 to 3 copied from it, look 1); false when it does not exist.
    bool SelectVariant(TSpriteStates& e);
    bool IsGroupUnsolved(int mutex);
    void StepVariant(TSpriteStates* e, int direction);
    bool CheckSolution();
    bool IsRight(const TSpriteStates& e) const;

    int m_Phase = kWaiting;
    int m_LastHovered = -1;
    int m_Pending = -1;
    int m_Stage = -1;
    TOwnedEmitter m_Highlight;
    TOwnedEmitter m_Effect;

private:
    void SetUpVariants();
    void ApplyPending();
    void StartEffect();
    bool IsWonNow() const;

public:
    // "switches": open, phase, stage, stages, lock, and eK=INDEX,ID,MUTEX,X,Y,VARIANT,NEED,
    // VARIANTS,LOOK,TARGETS,LINKS per switch (TARGETS the "vector_int" joined by '+', LINKS
    // "mutex:y" joined by '+').
    void DeclareReport(TReportSheet& sheet) override;
};

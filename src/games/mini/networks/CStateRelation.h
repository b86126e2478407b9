// CStateRelation (game type 122): a click shifts the elements linked to the clicked one by fixed
// steps; a running total, the sum over the counted elements (every "mutex" not 0) of their
// "sequence" weight times (state - 1), is shown with the font "fire_anim" at "fire_position";
// a click that makes the total "max_count" wins. Only counted elements of id 0 take clicks.
// Each link is one point of the clicked element's "Points": x the "mutex" of the target, y the
// signed step. "type_no_demo" false: the step moves the target's look (1 to its last); true:
// the step moves its level ("brush", from 1; blocks of "paint" looks, look 1 of the block shown,
// 2 under the pointer). The total starts at 0 whatever the start looks; no start delay, a click
// is the press. Saved: one number per element, its look (its level in level mode); a restore
// recomputes the total, and a restored total at the target wins. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CEngineFont;

class CStateRelation : public CTemplateMiniGame
{
public:
    static constexpr int kPlaying = 0;
    static constexpr int kWon = 10;

    CStateRelation();

    bool LoadDescription(const char* path) override;
    // The start looks, levels 1, total 0, playing.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    void KeepState(TStateKeeper& keep) override;
    // The kit's read, then the total recomputed (also when the text was refused) and the win
    // tested again.
    bool Deserialize(const char* text) override;
    void DrawExtras() override;

    // The clicked element's links applied to their targets; nothing for null.
    virtual void ApplyLinks(TSpriteStates* element);
    // The sum of "sequence" x (s - 1), s the level (level mode) or the look (state mode).
    virtual int ComputeTotal();

    bool IsLevelMode() const { return m_Words.type_no_demo; }
    static bool IsCounted(const TSpriteStates& e) { return e.mutex != 0; }
    static bool IsClickable(const TSpriteStates& e) { return e.mutex != 0 && e.id == 0; }
    // Look (level - 1) x "paint" + n for a counted element, n for another; nothing when the list
    // has no such look.
    void SetLevelState(TSpriteStates* element, int n);

    int m_Phase = kPlaying;
    int m_Total = 0;
    // Level mode: the element hovered last frame (index), -1 for none.
    int m_LastHovered = -1;
    CEngineFont* m_Font = nullptr;

private:
    void StartLooks();

public:
    // "relation": open, phase, total, target, levels (1 level mode), and eK=INDEX,ID,MUTEX,X,Y,
    // LOOK,LEVEL,WEIGHT,LINKS (LINKS "mutex:step" joined by '+') per counted element.
    void DeclareReport(TReportSheet& sheet) override;
};

// CAccordion (game type 199): keys pressed in order over three levels. The accordion (id 401)
// holds the level in "brush" and the key sequences in "strings" (first: level 1, second:
// level 2, last: level 3; ids split at "|"); its start position, "need_position" and
// "need_position2" are its places in levels 1 to 3, and its looks come in blocks of
// "sequence" looks, one block per level. Keys have ids below 99; the lamp of place i of level
// L has "mutex" L x 100 and id base + i (bases 101, 201, 301); a wrong key at place i shows the
// indicator of id (base + i) x 10 ("mutex" 1000 and up) in the look of the key's id + 1 for
// "pause_time" seconds, then the row starts again. A complete row is confirmed by a click on
// the accordion, which moves on to the next level; the level display (id 501) shows the level.
// Looks by state index: 1 idle, 2 under the pointer, 3 lit lamp or completed row. A click is
// the button going down; no start delay. Saved as a circles record: the elements shown and
// the level. Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

#include <vector>

class CAccordion : public CTemplateMiniGame
{
public:
    enum EPhase
    {
        kPlay,
        kError,
        kRowDone,
        kLevelDone,
        kFinished,
    };
    static constexpr int kAccordionId = 401;
    static constexpr int kLevelDisplayId = 501;
    static constexpr int kKeyIdBelow = 99;
    static constexpr int kIndicatorMutex = 1000;
    static constexpr int kLevels = 3;

    CAccordion();

    // The layout as loaded (the level it started on, indicators hidden), every element idle.
    void ResetPlay() override;
    bool LoadDescription(const char* path) override;
    void Step(const TMiniInput& input, float dt) override;
    // The shown elements and the level (and the counter's slot); read back, the level's row
    // starts from its first place.
    void KeepState(TStateKeeper& keep) override;
    // Everything hovers but the level display.
    bool HoversByRole(const TSpriteStates& element) override { return element.id != kLevelDisplayId; }
    // The accordion's looks within its level's block.
    void SetLook(TSpriteStates& element, int look) override { SetState(&element, look); }

    // The accordion's "brush" (0 without an accordion).
    int Level() const;
    static int LampBase(int level) { return level * 100 + 1; }
    // The sequence of the level; null outside 1..3.
    const std::vector<int>* Sequence(int level) const;
    // A click on the element as a key; true for a wrong key.
    bool KeyStep(TSpriteStates& element);
    void RestartRow();
    // A state of an element, the accordion's within its level's block.
    void SetState(TSpriteStates* element, int state);
    // Reads a sequence text: blanks removed, split at "|", each piece a decimal integer.
    static std::vector<int> ReadSequence(const std::string& text);

    // The accordion (null without one).
    TSpriteStates* Accordion() { return ElementAt(m_AccordionIndex); }

    EPhase m_Phase = kPlay;
    // Element indices; -1 for none.
    int m_AccordionIndex = -1;
    std::vector<int> m_Sequences[kLevels];
    std::vector<engVector> m_Places;
    int m_Progress = 0;
    bool m_RowComplete = false;
    int m_ErrorIndicatorIndex = -1;
    float m_PauseClock = 0.0f;
    // Kept only for the saved state: 11 after a load and a Reset.
    int m_Counter = 11;

private:
    void ReportLayout();
    // The counter's slot in the saved state: 101, 201 or 301, else 0.
    int CounterSlot() const;

public:
    // "steps": kind=accordion, ready, phase, level, progress (the places of the row lit),
    // complete (the row wants the accordion's click) and seq, the level's key ids ("a+b+c").
    void DeclareReport(TReportSheet& sheet) override;
};

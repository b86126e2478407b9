// The tutorial manager: the game's hint behaviour document and a per-frame game event.
// Nothing here starts a block, watches the buttons or opens a dialog, so no step is current.
#pragma once

#include "data/THintBehavior.h"
#include "data/TStepHint.h"

#include <vector>

class CTutorialManager
{
public:
    // Reads the hint document (root "hint_behavior"); false when it cannot be read.
    bool Load(const char* path);
    // Sends game event 6 with the manager as source; nothing else.
    void Update(float dt);
    // The step of the first block whose current index lies within its steps; null when the
    // current profile has the tutorial off or no block runs (always today: none is started).
    TStepHint* GetCurrentStep();

    THintBehavior m_HintBehavior;
    bool m_Loaded = false;
    // Per block of m_HintBehavior: the index of its current step; -1 while it does not run.
    std::vector<int> m_CurrentIndexes;
};

extern CTutorialManager g_TutorialManager;

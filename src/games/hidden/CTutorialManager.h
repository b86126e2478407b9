// The tutorial manager: the game's hint behaviour document and the tutorial step
// machine that watches the buttons clicked each frame. First version: the hint document
// and the per-frame report; the steps join with the tutorial dialogs.
#pragma once

#include "data/THintBehavior.h"

class CTutorialManager
{
public:
    // Reads the hint document (root "hint_behavior"); false when it cannot be read.
    bool Load(const char* path);
    // Runs the step machine and sends game event 6 with the manager as source.
    void Update(float dt);

    THintBehavior m_HintBehavior;
    bool m_Loaded = false;
};

extern CTutorialManager g_TutorialManager;

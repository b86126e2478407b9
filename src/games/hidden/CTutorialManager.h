// The tutorial manager: the game's hint behaviour document and a per-frame game event.
// It has no tutorial steps: nothing here watches the buttons or opens a dialog.
#pragma once

#include "data/THintBehavior.h"

class CTutorialManager
{
public:
    // Reads the hint document (root "hint_behavior"); false when it cannot be read.
    bool Load(const char* path);
    // Sends game event 6 with the manager as source; nothing else.
    void Update(float dt);

    THintBehavior m_HintBehavior;
    bool m_Loaded = false;
};

extern CTutorialManager g_TutorialManager;

// The popup dialogs: the templates of the popup file (each with its sprite from the main
// resources) and the popup shown at the moment. Created and loaded on first use.
#pragma once

#include "data/CPopupDialog.h"

#include <vector>

class CPopupDialogManager
{
public:
    // The manager, made and loaded on the first call; null when its file cannot be read.
    static CPopupDialogManager* Instance();
    // Reads the popup file (root "PopupDialogs"); false when it cannot be read.
    bool Load(const char* path = nullptr);
    void Render();

    std::vector<CPopupDialog> m_Templates;
};

// Deletes the manager and clears the pointer.
void DestroyPopupDialogManager();

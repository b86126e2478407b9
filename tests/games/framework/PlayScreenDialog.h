// A dialog of the play screen (GUI screen 2) registered under a name for one test, and its close
// as the GUI tells it (with a result or without, then the close itself); the screen's controls
// are released when it goes.
#pragma once

#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CXDialog.h"
#include "gui/GuiIds.h"
#include "shell/CEventDispatcher.h"

#include <cstdint>

class PlayScreenDialog
{
public:
    explicit PlayScreenDialog(const char* name)
    {
        CInterface* screen = g_GuiManager.screens[GUI_SCREEN_PLAY];
        if (!screen)
            return;
        dialog = new CXDialog();
        dialog->name = name;
        g_GuiManager.RegisterControl(dialog);
        screen->controls.push_back(dialog);
    }
    ~PlayScreenDialog()
    {
        if (dialog)
            g_GuiManager.screens[GUI_SCREEN_PLAY]->Release(true);
    }
    PlayScreenDialog(const PlayScreenDialog&) = delete;
    PlayScreenDialog& operator=(const PlayScreenDialog&) = delete;

    void Close(bool withResult)
    {
        const uintptr_t source = reinterpret_cast<uintptr_t>(dialog);
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, withResult ? GUI_EVENT_CLOSED_WITH_RESULT : GUI_EVENT_CLOSED_WITHOUT_RESULT,
                               source);
        g_EventDispatcher.Send(EVENT_KIND_CONTROL, GUI_EVENT_CLOSED, source);
        g_ModalDialogs.clear();
    }

    // Null when the play screen is missing.
    CXDialog* dialog = nullptr;
};

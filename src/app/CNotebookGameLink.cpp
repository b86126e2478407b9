/*
 * Hooks the notebook's closing and showing up to the tutorial flags, the controller and an
 * optional report. The hooks are plain functions without state, set and cleared as one group.
 */
#include "app/CNotebookGameLink.h"

#include "flow/CGameControlCenter.h"
#include "scenes/TTutorialEvents.h"
#include "journal/TNotebookHooks.h"
#include "scenes/CSceneManager.h"

#include <cstdio>
#include <cstdlib>

namespace
{
void OnNotebookClosed()
{
    g_TutorialEvents.notebookClosed = true;
    if (CGameControlCenter* controller = CurrentGameControlCenter())
        controller->OnNotepadClosed();
}

// The guide raises the same tutorial flag as the notebook but leaves the controller alone.
void OnGuideClosed() { g_TutorialEvents.notebookClosed = true; }

void ReportShown(int section, int pagePosition, int page)
{
    std::fprintf(stderr, "notebook_report shown section=%d position=%d page=%d\n", section, pagePosition, page);
}
} // namespace

void CNotebookGameLink::Install()
{
    TNotebookHooks hooks;
    hooks.notebookClosed = OnNotebookClosed;
    hooks.guideClosed = OnGuideClosed;
    // Unless the variable is set, this hook keeps its default.
    if (std::getenv("GAME_REPORT_NOTEBOOK"))
        hooks.notebookShown = ReportShown;
    SetNotebookHooks(hooks);
}

void CNotebookGameLink::Uninstall() { SetNotebookHooks(TNotebookHooks()); }

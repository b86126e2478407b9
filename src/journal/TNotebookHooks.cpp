/*
 * Keeps one process-wide set of hooks, empty until SetNotebookHooks replaces it whole.
 */
#include "journal/TNotebookHooks.h"

namespace
{
TNotebookHooks g_Hooks;
} // namespace

void SetNotebookHooks(const TNotebookHooks& hooks) { g_Hooks = hooks; }

const TNotebookHooks& NotebookHooks() { return g_Hooks; }

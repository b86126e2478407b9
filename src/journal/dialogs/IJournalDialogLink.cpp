/*
 * Holds the one link pointer, which falls back to a do-nothing object, never null.
 */
#include "journal/dialogs/IJournalDialogLink.h"

namespace
{
IJournalDialogLink g_NoLink;
IJournalDialogLink* g_Link = &g_NoLink;
} // namespace

IJournalDialogLink& JournalDialogLink() { return *g_Link; }

void SetJournalDialogLink(IJournalDialogLink* link) { g_Link = link ? link : &g_NoLink; }

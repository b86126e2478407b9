/*
 * Keeps the chosen cursor id and the display counter, and pushes both to SDL through
 * PlatformCursorsApply whenever one of them changes. SDL cursors are created on first use and
 * cached until PlatformCursorsForget.
 */
#include "platform/Cursors.h"

#include "platform/Cursors_internal.h"
#include "platform/PlatformWindow_internal.h"

namespace
{
int g_CursorId = PLATFORM_CURSOR_ARROW;
int g_DisplayCount = 0;

struct CachedCursor
{
    int id;
    SDL_SystemCursor sdl;
    SDL_Cursor* cursor;
};

// SDL frees its cursors when the video subsystem ends: PlatformCursorsForget drops these.
CachedCursor g_Cursors[] = {
    {PLATFORM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_ARROW, nullptr},
    {PLATFORM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL, nullptr},
    {PLATFORM_CURSOR_HAND, SDL_SYSTEM_CURSOR_HAND, nullptr},
};

SDL_Cursor* SdlCursorFor(int id)
{
    // The arrow has to stay the first entry: it is the fallback for an id not in the table.
    CachedCursor* entry = &g_Cursors[0];
    for (CachedCursor& c : g_Cursors)
        if (c.id == id)
            entry = &c;
    if (!entry->cursor)
        entry->cursor = SDL_CreateSystemCursor(entry->sdl);
    return entry->cursor;
}
}

void PlatformCursorsApply()
{
    if (!PlatformMainSdlWindow())
        return;
    const bool visible = PlatformCursorVisible();
    if (visible)
    {
        // If SDL can't create the cursor, the one set before stays.
        if (SDL_Cursor* cursor = SdlCursorFor(g_CursorId))
            SDL_SetCursor(cursor);
    }
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void PlatformCursorsForget()
{
    for (CachedCursor& c : g_Cursors)
    {
        if (c.cursor)
            SDL_FreeCursor(c.cursor);
        // Null makes the next use create the cursor again, which a restarted video subsystem
        // needs.
        c.cursor = nullptr;
    }
}

void PlatformSetCursor(int cursorId)
{
    // Asked on every mouse move: only a change reaches SDL.
    if (cursorId == g_CursorId)
        return;
    g_CursorId = cursorId;
    PlatformCursorsApply();
}

int PlatformCurrentCursor()
{
    return g_CursorId;
}

int PlatformShowCursor(bool show)
{
    // Calls must balance: two hides from 0 give -2, and it takes two shows to bring the cursor
    // back.
    g_DisplayCount += show ? 1 : -1;
    PlatformCursorsApply();
    return g_DisplayCount;
}

bool PlatformCursorVisible()
{
    return g_DisplayCount >= 0 && g_CursorId != PLATFORM_CURSOR_NONE;
}

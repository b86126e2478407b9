// The game's own mouse cursor: 21 named cursor sprites of "Data/main.res" chosen by index,
// the main font, the selected cursor that the widget list draws at the mouse, and a sprite
// that follows the mouse while the player drags something. Game thread only.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>

class CResourceManager;
class CSprite;
class CWidgetList;

constexpr int CURSOR_COUNT = 21;
constexpr int CURSOR_TABLE_ENTRIES = CURSOR_COUNT + 2;

// The cursor sprite names in index order.
extern const char* const CURSOR_NAMES[CURSOR_COUNT];

struct TCursorEntry
{
    std::string name;
    void* resource = nullptr; // entry 0: the main font (CEngineFont); 2..22: cursor sprites
    bool flag = true;
};

class CCursorTable
{
public:
    CCursorTable() = default;
    ~CCursorTable();
    CCursorTable(const CCursorTable&) = delete;
    CCursorTable& operator=(const CCursorTable&) = delete;

    // Takes the cursors and the main font from the manager (also stored as g_MainResources);
    // false for a null manager.
    bool Init(CResourceManager* manager);
    // Selects a cursor by index (-1: none); nothing while locked or for an index outside
    // -1..20.
    void SetCurrentCursor(int index);
    // The index of exactly that name, or -1.
    int FindCursor(const std::string& name) const;
    CSprite* SetDragSprite(CSprite* sprite);
    void SetDragOffset(const engVector* offset);
    // Frees the widget list and forgets every resource.
    void Release();

    int CurrentIndex() const { return m_currentIndex; }
    CSprite* CurrentSprite() const { return m_currentSprite; }
    CSprite* CursorSprite(int index) const;
    CSprite* DragSprite() const { return m_dragSprite; }
    const engVector& DragOffset() const { return m_dragOffset; }
    CWidgetList* WidgetList() const { return m_widgets; }
    const TCursorEntry& Entry(int i) const { return m_entries[i]; }

    // While set, SetCurrentCursor does nothing.
    bool locked = false;

private:
    CWidgetList* m_widgets = nullptr;
    CSprite* m_currentSprite = nullptr;
    TCursorEntry m_entries[CURSOR_TABLE_ENTRIES];
    int32_t m_currentIndex = 0;
    CSprite* m_dragSprite = nullptr;
    engVector m_dragOffset;
};

// The program's cursor table.
extern CCursorTable g_CursorTable;

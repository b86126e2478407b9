// Where the editor's windows drew some of their items in the last frame (window pixels), so
// that the program's test hook can tell an end-to-end test where to click. The windows note an
// item right after drawing it, under a fixed id or under its window's short name and its label
// ("menu/Экспорт", "browser/Data/"); nothing is allocated per frame. Game thread only.
#pragma once

#include <string>

struct TEditorItemRect
{
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    bool visible = false; // not clipped away (a row scrolled out of its list is not)
};

// Starts a frame: items not noted again are no longer found.
void BeginEditorItemFrame();
// Notes the last Dear ImGui item under `id`.
void NoteEditorItem(const char* id);
// Notes the last Dear ImGui item as "<window>/<label>", the label without its "##" part.
void NoteEditorLabel(const char* window, const char* label);
// The item noted under `id` in the last frame; "row:<key>" is the first property-list row of
// that key. False when it was not drawn.
bool FindEditorItem(const std::string& id, TEditorItemRect* out);

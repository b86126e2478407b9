#include "editor/EditorItemRects.h"

#include "editor/EditorWindows.h"

#include <imgui.h>

#include <array>
#include <cstring>

namespace
{
struct TNotedItem
{
    char id[96] = "";
    TEditorItemRect rect;
    unsigned frame = 0; // 0: never used
};
// Enough for the open windows' items and a long list of files.
std::array<TNotedItem, 160> s_Items;
unsigned s_Frame = 1;

void Note(const char* id, size_t length)
{
    if (length >= sizeof s_Items[0].id)
        return; // too long to tell: not told
    TNotedItem* slot = nullptr;
    for (TNotedItem& item : s_Items)
    {
        if (item.frame != 0 && std::strncmp(item.id, id, length) == 0 && item.id[length] == '\0')
        {
            slot = &item;
            break;
        }
        // A slot not noted in this frame is free for another item.
        if (!slot && item.frame != s_Frame)
            slot = &item;
    }
    if (!slot)
        return; // more items than slots in one frame: the rest are not told
    std::memcpy(slot->id, id, length);
    slot->id[length] = '\0';
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    slot->rect = TEditorItemRect{min.x, min.y, max.x, max.y, ImGui::IsItemVisible()};
    slot->frame = s_Frame;
}
} // namespace

void BeginEditorItemFrame() { ++s_Frame; }

void NoteEditorItem(const char* id) { Note(id, std::strlen(id)); }

void NoteEditorLabel(const char* window, const char* label)
{
    char id[sizeof s_Items[0].id];
    const char* hidden = std::strstr(label, "##");
    const size_t shown = hidden ? static_cast<size_t>(hidden - label) : std::strlen(label);
    const size_t head = std::strlen(window);
    if (head + 1 + shown >= sizeof id)
        return;
    std::memcpy(id, window, head);
    id[head] = '/';
    std::memcpy(id + head + 1, label, shown);
    Note(id, head + 1 + shown);
}

bool FindEditorItem(const std::string& id, TEditorItemRect* out)
{
    if (id.rfind("row:", 0) == 0)
        return FindPropertyRowRect(id.substr(4), out);
    for (const TNotedItem& item : s_Items)
    {
        if (item.frame == s_Frame && id == item.id)
        {
            if (out)
                *out = item.rect;
            return true;
        }
    }
    return false;
}

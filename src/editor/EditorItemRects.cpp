#include "editor/EditorItemRects.h"

#include "editor/EditorWindows.h"

#include <imgui.h>

#include <array>
#include <cstring>

namespace
{
struct TNotedItem
{
    const char* id = nullptr;
    TEditorItemRect rect;
    unsigned frame = 0;
};
std::array<TNotedItem, 32> s_Items;
unsigned s_Frame = 1;
} // namespace

void BeginEditorItemFrame() { ++s_Frame; }

void NoteEditorItem(const char* id)
{
    TNotedItem* slot = nullptr;
    for (TNotedItem& item : s_Items)
    {
        if (item.id == id || !item.id)
        {
            slot = &item;
            break;
        }
    }
    if (!slot)
        return; // more ids than slots: the rest are not told
    slot->id = id;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    slot->rect = TEditorItemRect{min.x, min.y, max.x, max.y, ImGui::IsItemVisible()};
    slot->frame = s_Frame;
}

bool FindEditorItem(const std::string& id, TEditorItemRect* out)
{
    if (id.rfind("row:", 0) == 0)
        return FindPropertyRowRect(id.substr(4), out);
    for (const TNotedItem& item : s_Items)
    {
        if (item.id && item.frame == s_Frame && id == item.id)
        {
            if (out)
                *out = item.rect;
            return true;
        }
    }
    return false;
}

#include "gui/CEditField.h"

#include "shell/TextConversion.h"
#include "engine/CEngineFont.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engParse.h"
#include "engine/EngineKeys.h"
#include "shell/CBitmapFont.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr wchar_t kCaret = L'|';
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr uint32_t kSelectionColor = 0x6040A0FFu;

void LogEdit(const char* format, const char* a, const char* b)
{
    EngineRef engine;
    if (engine)
        engine->System_WriteLog(format, a, b);
}
} // namespace

CEditField::~CEditField()
{
    if (GetFocusedControl() == this)
        ClearFocusedControl();
}

void CEditField::Init()
{
    CText::Init();
    const std::string autoEditText = GetParam("auto_edit");
    if (!autoEditText.empty())
        autoEdit = engParseInt<int32_t>(autoEditText.c_str()) != 0;
    const std::string countText = GetParam("char_count");
    if (!countText.empty())
    {
        maxCount = engParseInt<int32_t>(countText.c_str());
        if (maxCount < -1)
            LogEdit("Edit field %s: char_count %s accepts no character", name.c_str(), countText.c_str());
    }
    allowedChars.clear();
    std::wstring allowed;
    Utf8ToWide(GetParam("available_chars"), &allowed);
    allowedChars.insert(allowed.begin(), allowed.end());
}

bool CEditField::IsFull() const
{
    return maxCount >= 0 && GetTextWithoutCaret().size() >= static_cast<size_t>(maxCount);
}

std::wstring CEditField::GetTextWithoutCaret() const
{
    std::wstring out = displayText;
    out.erase(std::remove(out.begin(), out.end(), kCaret), out.end());
    return out;
}

void CEditField::BeginEdit()
{
    displayText.erase(std::remove(displayText.begin(), displayText.end(), kCaret), displayText.end());
    caretIndex = static_cast<int32_t>(displayText.size());
    displayText.push_back(kCaret);
    editing = 1;
    allSelected = false;
    refusedAtFull = false;
    refusedLookLeft = 0.0f;
    SetFocusedControl(this);
}

void CEditField::SelectAll()
{
    if (editing == 1)
        allSelected = !GetTextWithoutCaret().empty();
}

bool CEditField::RemoveSelection()
{
    if (!allSelected)
        return false;
    allSelected = false;
    displayText.assign(1, kCaret);
    caretIndex = 0;
    return true;
}

void CEditField::Render()
{
    if (editing == 1 && allSelected)
    {
        const std::wstring shown = GetTextWithoutCaret();
        float textWidth = 0.0f;
        if (const CBitmapFont* bitmap = GetActiveBitmapFont())
            textWidth = bitmap->GetTextWidth(shown, scale);
        else if (const CEngineFont* font = GetActiveEngineFont())
            textWidth = font->MeasureWidth(shown) * scale;
        engVector at = GetLineOrigin(0, 0);
        if (align == kAlignRight)
            at.x -= textWidth;
        else if (align == kAlignCenter)
            at.x -= std::trunc(textWidth * 0.5f);
        const float top = pos.y + static_cast<float>(frameY + shiftTop);
        const float bottom = top + static_cast<float>(height + shiftBottom - shiftTop);
        EngineRef engine;
        if (engine && textWidth > 0.0f)
        {
            TEngineQuad quad;
            const float xs[4] = {at.x, at.x + textWidth, at.x + textWidth, at.x};
            const float ys[4] = {top, top, bottom, bottom};
            for (int i = 0; i < 4; ++i)
            {
                quad.v[i].x = xs[i];
                quad.v[i].y = ys[i];
                quad.v[i].z = 0.5f;
                quad.v[i].col = kSelectionColor;
            }
            quad.blend = BLEND_ALPHABLEND;
            engine->Gfx_DrawTexturedQuad(&quad);
        }
    }
    if (refusedLookLeft > 0.0f)
    {
        const uint32_t kept = color;
        color = kRefusedColor;
        CText::Render();
        color = kept;
        return;
    }
    CText::Render();
}

void CEditField::FinishEdit(int event)
{
    editing = 0;
    allSelected = false;
    if (caretIndex >= 0 && static_cast<size_t>(caretIndex) < displayText.size() &&
        displayText[static_cast<size_t>(caretIndex)] == kCaret)
        displayText.erase(static_cast<size_t>(caretIndex), 1);
    if (event != 0)
        SendEvent(event);
    if (GetFocusedControl() == this)
        ClearFocusedControl();
}

void CEditField::EndEdit()
{
    if (editing != 1)
        return;
    FinishEdit(0);
}

void CEditField::KeepCaret()
{
    // Game code may have set a new text while editing: the caret is found again, or put
    // at the end.
    if (caretIndex >= 0 && static_cast<size_t>(caretIndex) < displayText.size() &&
        displayText[static_cast<size_t>(caretIndex)] == kCaret)
        return;
    allSelected = false;
    const size_t at = displayText.find(kCaret);
    if (at != std::wstring::npos)
    {
        caretIndex = static_cast<int32_t>(at);
        return;
    }
    caretIndex = static_cast<int32_t>(displayText.size());
    displayText.push_back(kCaret);
}

void CEditField::OnCharTyped(int character)
{
    CBaseGui::OnCharTyped(character);
    if (editing != 1)
        return;
    KeepCaret();
    const size_t length = displayText.size();
    if (character == kEnter)
    {
        FinishEdit(GUI_EVENT_EDIT_FINISHED);
    }
    else if (character == kEscape)
    {
        FinishEdit(GUI_EVENT_EDIT_CANCELLED);
    }
    else if (character == kBackspace)
    {
        if (RemoveSelection())
        {
            refusedAtFull = false;
            SendEvent(GUI_EVENT_EDIT_DELETED);
        }
        else if (length >= 2 && caretIndex >= 1)
        {
            displayText.erase(static_cast<size_t>(caretIndex) - 1, 1);
            --caretIndex;
            refusedAtFull = false;
            SendEvent(GUI_EVENT_EDIT_DELETED);
        }
    }
    else if (character > 0 && character <= 0xFFFF && allowedChars.count(static_cast<wchar_t>(character)) != 0)
    {
        // A selected text is replaced. The caret is one of the characters the text holds.
        RemoveSelection();
        if (maxCount == -1 || static_cast<int64_t>(length) < static_cast<int64_t>(maxCount) + 1)
        {
            displayText.insert(static_cast<size_t>(caretIndex), 1, static_cast<wchar_t>(character));
            ++caretIndex;
            refusedAtFull = false;
            SendEvent(GUI_EVENT_EDIT_INSERTED);
        }
        else
        {
            refusedAtFull = true;
            refusedLookLeft = kRefusedLookTime;
        }
    }
}

bool CEditField::ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report)
{
    if (question != "control")
        return CText::ReportForTests(question, argument, report);
    report.words += IsEditing() ? " editing=1" : " editing=0";
    return true;
}

void CEditField::OnKeyPressed(int key)
{
    CBaseGui::OnKeyPressed(key);
    if (editing != 1)
        return;
    KeepCaret();
    EngineRef engine;
    if (key == 'A' && engine && engine->Input_IsKeyHeld(VK_CONTROL))
    {
        SelectAll();
        return;
    }
    if (key == VK_DELETE)
        refusedAtFull = false;
    if (key == VK_DELETE && RemoveSelection())
        return;
    if (key == VK_END || key == VK_HOME || key == VK_LEFT || key == VK_RIGHT)
        allSelected = false;
    const int32_t length = static_cast<int32_t>(displayText.size());
    const size_t caret = static_cast<size_t>(caretIndex);
    switch (key)
    {
    case VK_END:
        if (length >= 2 && caretIndex != length - 1)
        {
            displayText.erase(caret, 1);
            displayText.push_back(kCaret);
            caretIndex = length - 1;
            SendEvent(GUI_EVENT_EDIT_CARET_MOVED);
        }
        break;
    case VK_HOME:
        if (length >= 2 && caretIndex != 0)
        {
            displayText.erase(caret, 1);
            displayText.insert(displayText.begin(), kCaret);
            caretIndex = 0;
            SendEvent(GUI_EVENT_EDIT_CARET_MOVED);
        }
        break;
    case VK_LEFT:
        if (caretIndex >= 1)
        {
            std::swap(displayText[caret], displayText[caret - 1]);
            --caretIndex;
            SendEvent(GUI_EVENT_EDIT_CARET_MOVED);
        }
        break;
    case VK_RIGHT:
        if (caretIndex < length - 1)
        {
            std::swap(displayText[caret], displayText[caret + 1]);
            ++caretIndex;
            SendEvent(GUI_EVENT_EDIT_CARET_MOVED);
        }
        break;
    case VK_DELETE:
        if (caretIndex < length - 1)
            displayText.erase(caret + 1, 1);
        break;
    default:
        break;
    }
}

void CEditField::UpdateInput(float dt)
{
    CBaseGui::UpdateInput(dt);
    EngineRef engine;
    if (engine && engine->Input_IsKeyHeld(VK_LBUTTON))
    {
        float mx = 0.0f;
        float my = 0.0f;
        GetDesignMouse(&mx, &my);
        const bool over = HitTestRect(mx, my);
        if (autoEdit && editing == 0 && over)
            BeginEdit();
        if (over && editing == 1 && engine->Input_WasKeyPressed(VK_LBUTTON))
            SelectAll();
        else if (!over && editing == 1 && endOnClickOutside)
            FinishEdit(GUI_EVENT_EDIT_FINISHED);
    }
    if (refusedLookLeft > 0.0f)
        refusedLookLeft = std::max(0.0f, refusedLookLeft - dt);
    // The text control's pass without the base's a second time.
    UpdateEffect(dt);
}

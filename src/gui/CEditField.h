// The one-line text entry on the text control: editing starts by a click on the field
// (with "auto_edit") or from game code, accepts typed characters of an allowed set up to a
// maximum count, moves a caret that is a "|" kept inside the displayed text, and ends with
// Enter or a click outside (event 11) or Escape (event 12). Every edit is a control event
// with the field as source: 13 inserted, 14 deleted by Backspace, 15 caret moved. While
// editing, the field holds the keyboard focus. A click on the field and Ctrl+A select the
// whole text (drawn on a highlight): a typed character then replaces it, Backspace and
// Delete clear it, a caret key drops the selection. A character refused because the text is
// full shows: the text takes the refusal colour for a moment. Game thread only.
#pragma once

#include "gui/CText.h"

#include <cstdint>
#include <set>

enum : int
{
    GUI_EVENT_EDIT_FINISHED = 11,
    GUI_EVENT_EDIT_CANCELLED = 12,
    GUI_EVENT_EDIT_INSERTED = 13,
    GUI_EVENT_EDIT_DELETED = 14,
    GUI_EVENT_EDIT_CARET_MOVED = 15,
};

class CEditField : public CText
{
public:
    CEditField() = default;
    // Clears the keyboard focus when it is this field's.
    ~CEditField() override;
    CEditField(const CEditField& other) = default;
    CEditField& operator=(const CEditField& other) = default;

    // The left button down: on the field with "auto_edit" starts editing; outside it,
    // while editing and ending on click outside, ends editing with event 11. Then the
    // text control's pass.
    void UpdateInput(float dt) override;
    // The text control's Init, then "auto_edit", "char_count", "available_chars".
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CEditField(*this); }
    // The highlight of a selected text, then the text control's drawing.
    void Render() override;
    // The child screen gets the code first; then, while editing: 13 Enter, 27 Escape,
    // 8 Backspace, or a character to insert.
    void OnCharTyped(int character) override;
    // The child screen gets the code first; then, while editing: End, Home, Left, Right,
    // Delete.
    void OnKeyPressed(int key) override;
    // "control": editing=0|1, whether typed keys are its text now.
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    // Removes every "|", puts the caret at the end and takes the keyboard focus.
    void BeginEdit();
    // While editing: stops, clears the focus and removes the caret. Sends no event.
    void EndEdit();
    bool IsEditing() const { return editing != 0; }
    // While editing, a text that is not empty becomes wholly selected.
    void SelectAll();
    bool IsAllSelected() const { return allSelected; }
    int32_t GetCaretIndex() const { return caretIndex; }
    // The displayed text with every "|" removed.
    std::wstring GetTextWithoutCaret() const;
    void SetEndOnClickOutside(bool value) { endOnClickOutside = value; }
    bool GetEndOnClickOutside() const { return endOnClickOutside; }
    // Kept for the dialogs that mark their name field; nothing reads it.
    void SetOwnerFlag(bool value) { ownerFlag = value; }
    // The text holds "char_count" characters (the caret not counted); false without a limit.
    bool IsFull() const;
    // An allowed character was refused because the text was full, and no edit came since;
    // the text is drawn in the refusal colour for kRefusedLookTime seconds after each such key.
    bool RefusedAtFull() const { return refusedAtFull; }
    bool ShowsRefusal() const { return refusedLookLeft > 0.0f; }
    static constexpr float kRefusedLookTime = 0.6f;
    static constexpr uint32_t kRefusedColor = 0xFFFF7A5Au;

    bool autoEdit = false;          // "auto_edit"
    int32_t maxCount = -1;          // "char_count": most characters, caret not counted; -1 none
    std::set<wchar_t> allowedChars; // "available_chars"; empty accepts nothing

private:
    // Puts caretIndex on a caret of the text again.
    void KeepCaret();
    // Editing stops, the caret goes and the focus is cleared; then `event`.
    void FinishEdit(int event);
    // The selected text goes, the caret stays alone; false when nothing was selected.
    bool RemoveSelection();

    int32_t editing = 0;
    int32_t caretIndex = 0;
    bool refusedAtFull = false;
    float refusedLookLeft = 0.0f; // seconds
    bool endOnClickOutside = true;
    bool ownerFlag = false;
    bool allSelected = false;
};

// The list control: rows (CListBoxBaseElement) laid out in one or more columns, drawn
// through one text control of its child screen moved from row to row like a stamp,
// scrolled by two buttons, selected by a click in its draw pass (which runs every frame,
// with or without input), expanded into a linked child list placed under the row, renamed
// in place through an edit field, dragged and dropped, and double clicked. It owns its
// rows; the stamp, edit field, tooltip, buttons and child list are controls of its child
// screen, found by id (a missing one disables its feature). Game thread only.
#pragma once

#include "gui/CBaseGui.h"
#include "gui/CListBoxBaseElement.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CEditField;
class CText;

// Control events of the list (kind 0, the list as the source).
enum : int
{
    LISTBOX_EVENT_DOUBLE_CLICK = 5,
    LISTBOX_EVENT_EDIT_CONFIRMED = 11,
    LISTBOX_EVENT_REMOVING = 16,
    LISTBOX_EVENT_DROP = 20,
    LISTBOX_EVENT_DRAGGING = 21,
    LISTBOX_EVENT_HOVER = 22,
};

class CBaseListBox : public CBaseGui
{
public:
    enum State : int32_t
    {
        kIdle = 0,
        kEditing = 1,
        kEditRequested = 2,
        kDragArmed = 3,
        kDragging = 4,
        kDropping = 5,
    };

    CBaseListBox() = default;
    // Leaves the event dispatcher, then the rows go.
    ~CBaseListBox() override;
    // Settings only: a copy starts without rows, selection or events of its own.
    CBaseListBox(const CBaseListBox& other);
    CBaseListBox& operator=(const CBaseListBox&) = delete;

    // The list's rectangle moved by the hit offset.
    bool HitTestRect(float x, float y) override;
    void Render() override;
    void UpdateInput(float dt) override;
    // The base's Init, then "text_id", "edit_id", "tool_tip_id", "listbox_id", ...
    void Init() override;
    CBaseGui* CreateCopy() const override { return new CBaseListBox(*this); }
    void Refresh() override { Clear(); }

    // Building; each returns the new row, or null when nothing was added.
    // Nothing for an empty text.
    CListBoxBaseElement* AddItem(const std::wstring& itemText, int itemValue, CEngineFont* engineFont = nullptr,
                                 CBitmapFont* bitmapFont = nullptr);
    // AddItem; the row also keeps the description, takes its "name_desc" as its sprite
    // name when that is not empty, and shows a number other than 1.
    CListBoxBaseElement* AddItemNamed(const std::wstring& itemText, int itemValue, CEngineFont* engineFont,
                                      CBitmapFont* bitmapFont, const THidingObjectDesc* description, int number);
    // A row referring to the control's unique id; null for a null control.
    CListBoxBaseElement* AddControlItem(CBaseGui* control, int itemValue);
    CListBoxBaseElement* AppendCopy(const CListBoxBaseElement& element);
    // An empty placeholder row (value 0) at the front, selected; the next input pass opens
    // the edit field on it.
    void AddNewForEdit();
    // Every row goes, selection -1, state idle; the child list's state, selection and
    // dragged row are reset too.
    void Clear();

    // Sends event 16 first when the index exists; the selection becomes -1 in every case.
    void RemoveAt(int index);
    void RemoveSelected();
    // Removes the selected row without an event and keeps the index (it may then point
    // past the end); -1 when nothing valid was selected.
    void EraseSelected();

    // Null for an index out of range.
    CListBoxBaseElement* GetItem(int index) const;
    int GetItemCount() const { return static_cast<int>(elements.size()); }
    CListBoxBaseElement* FindItemByText(const std::wstring& itemText) const;
    // The design point of the row whose description has that "name_desc_sprite"; (0, 0)
    // when no visible row has it.
    engVector GetItemPosition(const std::string& spriteName);
    // The same for the row whose description has that "type".
    engVector GetLinePosition(const std::string& objectType);
    // The edit field's text without caret; empty without an edit field.
    std::wstring GetEditText();
    void ClearSelectedText();

    // Layout stacks: each push saves the current value and sets the new one; each pop
    // restores the most recent one (nothing on an empty stack; the text ones need a stamp).
    void PushTextX(float x);
    void PushTextY(float y);
    void PushMaxInColumn(int count);
    void PushWidthStep(float step);
    void PushHeightStep(float step);
    void PopTextX();
    void PopTextY();
    void PopMaxInColumn();
    void PopWidthStep();
    void PopHeightStep();

    // The drag-enabled flag of this list and of every child list down the chain.
    void SetEnabledLinked(bool value);

    // Offset in design units, clamped to the content; positive delta scrolls up.
    void Scroll(int delta);
    // Index from first visible of the row under p, or -1.
    int HitTestElement(const engVector& p);
    // Lays the rows out, draws them and takes this frame's click.
    void DrawItems();

    // The controls of the child screen; null when missing.
    CText* GetStamp();
    CEditField* GetEditField();
    CBaseListBox* GetChildList();
    CBaseGui* GetTooltip();

    int32_t drawPhase = 0; // 3 full form after an input pass, 0 simple form (child list)
    int32_t maxInColumn = 10000;
    float widthStep = 30.0f;
    bool tooltipEnabled = true;
    engVector hitOffset; // added to the position by HitTestRect
    int32_t maxVisible = -1;
    bool clickSelectionEnabled = true;
    int32_t redrawRequest = 0; // 1 after an expansion change: children not laid out
    bool linkedChild = false;  // another list shows this one under its rows
    int32_t button1Id = 0;
    int32_t button2Id = 0;
    bool dragEnabled = true;
    int32_t textId = -1;
    int32_t editId = -1;
    float heightStep = 10.0f;
    std::vector<std::unique_ptr<CListBoxBaseElement>> elements;
    bool newProfileGuard = false;
    int32_t selected = -1;
    int32_t hovered = -1;
    int32_t state = kIdle;
    int32_t childListId = -1;
    int32_t firstVisible = 0;
    float scrollOffset = 0.0f;
    engVector pressPoint;
    int32_t dragged = -1;
    int32_t pressed = -1;
    int32_t eventValue = 0;
    CListBoxBaseElement* eventElement = nullptr;
    engVector lastClickPoint;
    bool doubleClickPending = false;
    float lastClickTime = 0.0f;
    bool edgeScrollArmed = false;
    CSprite* openSprite = nullptr;  // not owned
    CSprite* closeSprite = nullptr; // not owned
    engVector indicatorOffset;
    int32_t tooltipId = -1;
    CBaseGui* tooltipControl = nullptr; // not owned; the last one found by tooltipId
    int32_t lastTooltipIndex = -1;

private:
    // Sends the event with the row (and its value) exposed for the send.
    void SendElementEvent(int eventId, CListBoxBaseElement* element, int value);
    void BeginEdit();
    void OnEditConfirmed();
    void OnEditCancelled();
    void OnChildEvent(int eventId);
    // The height of the row's children under it: none while collapsed, without a child
    // list, or while the redraw request is 1.
    float ChildRowsHeight(const CListBoxBaseElement& element);
    // Where row `index` is drawn, below `childAbove` units of expanded children.
    engVector RowPosition(int index, float childAbove);
    // The design point of the first visible row whose description matches; (0, 0) when none.
    engVector RowPositionWhere(const std::function<bool(const THidingObjectDesc&)>& matches);
    void Subscribe();
    void Unsubscribe();

    static CBaseListBox* FromListener(void* listener);
    static void EditConfirmedThunk(uintptr_t source, void* listener);
    static void EditCancelledThunk(uintptr_t source, void* listener);
    static void ChildDropThunk(uintptr_t source, void* listener);
    static void ChildDraggingThunk(uintptr_t source, void* listener);
    static void ChildDoubleClickThunk(uintptr_t source, void* listener);

    std::deque<float> savedTextX;
    std::deque<float> savedTextY;
    std::deque<int32_t> savedMaxInColumn;
    std::deque<float> savedWidthStep;
    std::deque<float> savedHeightStep;
    uintptr_t subscribedEdit = 0;
    uintptr_t subscribedChild = 0;
};

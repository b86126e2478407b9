/*
 * Lays out, draws and drives a list whose rows share one text control that is moved from place to
 * place, with optional editing in place, row dragging, a tooltip and a child list shown under an
 * expanded row. Init reads ids and layout from parameters, then subscribes to the edit field and
 * the child. DrawItems finds the hovered row and handles click selection; UpdateInput consumes
 * that hover for the tooltip, double clicks and drag states, so it works on the last drawn layout.
 * Selection and drag are kept as row indices, with -1 for none. Child events are sent on as this
 * list's own.
 */
#include "gui/CBaseListBox.h"

#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "data/THidingObjectDesc.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engParse.h"
#include "gui/CButton.h"
#include "gui/CEditField.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "engine/EngineKeys.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kDoubleClickTime = 0.35f;
constexpr float kDoubleClickDistance = 4.0f;
constexpr float kDragStartDistance = 5.0f;
// Height of the zones at the top and bottom of the list that scroll it while a child row is being
// dragged.
constexpr float kEdgeScrollBand = 80.0f;
constexpr float kTooltipDx = 38.0f;
constexpr float kTooltipDy = 35.0f;
constexpr int kWheelStep = 10;
constexpr int kMaxChain = 64; // linked lists deeper than this are not followed

float Distance(const engVector& a, const engVector& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Steps and offsets of a layout beyond this many units are data faults: logged and cut back.
constexpr float kMaxLayoutUnits = 100000.0f;

// Reads the leading number of a layout parameter and limits it to the range above. For example,
// 250000 is logged and comes back as 100000, and -250000 as -100000. Without an engine the value
// is still limited, just not logged.
float LayoutUnits(const std::string& text, const std::string& listName, const char* key)
{
    const float value = engLeadingFloat(text);
    if (std::fabs(value) <= kMaxLayoutUnits)
        return value;
    EngineRef engine;
    if (engine)
        engine->System_WriteLog("List box %s: <%s> %s is out of range", listName.c_str(), key, text.c_str());
    return std::clamp(value, -kMaxLayoutUnits, kMaxLayoutUnits);
}

// Events are matched to their sender by its address, so this must yield the same number that
// identifies the control as an event source.
uintptr_t SourceOf(CBaseGui* control)
{
    return reinterpret_cast<uintptr_t>(control);
}

bool ButtonHeld(CBaseGui* control)
{
    // The cast gives null for a missing control or one of another type, so an unset button id
    // simply counts as not held.
    auto* button = dynamic_cast<CButton*>(control);
    return button && button->IsPressed();
}
} // namespace

CBaseListBox::~CBaseListBox()
{
    // The dispatcher is global and holds a raw pointer to this object, which must not stay
    // registered after destruction.
    Unsubscribe();
}

// A member that a clone has to keep must be added to this list, because members left out take
// their default values. Init runs on top of the copied values and replaces most of them only where
// a parameter is present.
CBaseListBox::CBaseListBox(const CBaseListBox& other)
    : CBaseGui(other), drawPhase(other.drawPhase), maxInColumn(other.maxInColumn), widthStep(other.widthStep),
      tooltipEnabled(other.tooltipEnabled), hitOffset(other.hitOffset), maxVisible(other.maxVisible),
      clickSelectionEnabled(other.clickSelectionEnabled), linkedChild(other.linkedChild),
      button1Id(other.button1Id), button2Id(other.button2Id), dragEnabled(other.dragEnabled),
      textId(other.textId), editId(other.editId), heightStep(other.heightStep), childListId(other.childListId),
      firstVisible(other.firstVisible), openSprite(other.openSprite), closeSprite(other.closeSprite),
      indicatorOffset(other.indicatorOffset), tooltipId(other.tooltipId), savedTextX(other.savedTextX), savedTextY(other.savedTextY),
      savedMaxInColumn(other.savedMaxInColumn), savedWidthStep(other.savedWidthStep),
      savedHeightStep(other.savedHeightStep)
{
    // The copy starts empty, idle and unsubscribed; its own Init finds its own children.
}

void CBaseListBox::Subscribe()
{
    // The conversion to CBaseGui* before void* matters: FromListener undoes exactly these two
    // steps, and RemoveListener is given the same form of the pointer.
    void* self = static_cast<CBaseGui*>(this);
    // The remembered address keeps a repeated call from registering twice with the same control,
    // while a control found at a new address is subscribed to afresh.
    if (CEditField* edit = GetEditField(); edit && SourceOf(edit) != subscribedEdit)
    {
        subscribedEdit = SourceOf(edit);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_FINISHED, subscribedEdit, self,
                                    EditConfirmedThunk, true);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_EDIT_CANCELLED, subscribedEdit, self,
                                    EditCancelledThunk, true);
    }
    if (CBaseListBox* child = GetChildList(); child && SourceOf(child) != subscribedChild)
    {
        subscribedChild = SourceOf(child);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, LISTBOX_EVENT_DROP, subscribedChild, self, ChildDropThunk,
                                    true);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, LISTBOX_EVENT_DRAGGING, subscribedChild, self,
                                    ChildDraggingThunk, true);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, LISTBOX_EVENT_DOUBLE_CLICK, subscribedChild, self,
                                    ChildDoubleClickThunk, true);
    }
}

void CBaseListBox::Unsubscribe()
{
    g_EventDispatcher.RemoveListener(static_cast<CBaseGui*>(this));
    // Forgetting the addresses lets a later Subscribe register with the same controls again.
    subscribedEdit = 0;
    subscribedChild = 0;
}

CBaseListBox* CBaseListBox::FromListener(void* listener)
{
    // Goes back through CBaseGui* because that is the type the pointer had when it became void*. A
    // direct cast to CBaseListBox* would be wrong if the base sat at another address within the
    // object.
    return static_cast<CBaseListBox*>(static_cast<CBaseGui*>(listener));
}

void CBaseListBox::EditConfirmedThunk(uintptr_t, void* listener)
{
    FromListener(listener)->OnEditConfirmed();
}

void CBaseListBox::EditCancelledThunk(uintptr_t, void* listener)
{
    FromListener(listener)->OnEditCancelled();
}

void CBaseListBox::ChildDropThunk(uintptr_t, void* listener)
{
    // The source argument is dropped because OnChildEvent looks the child up again by id.
    FromListener(listener)->OnChildEvent(LISTBOX_EVENT_DROP);
}

void CBaseListBox::ChildDraggingThunk(uintptr_t, void* listener)
{
    FromListener(listener)->OnChildEvent(LISTBOX_EVENT_DRAGGING);
}

void CBaseListBox::ChildDoubleClickThunk(uintptr_t, void* listener)
{
    FromListener(listener)->OnChildEvent(LISTBOX_EVENT_DOUBLE_CLICK);
}

void CBaseListBox::Init()
{
    CBaseGui::Init();
    // Here and below, an absent parameter leaves the member as it was, which for a copied list
    // means the value taken from the source.
    std::string value = GetParam("text_id");
    if (!value.empty())
        textId = engLeadingInt(value);
    value = GetParam("edit_id");
    if (!value.empty())
        editId = engLeadingInt(value);
    value = GetParam("tool_tip_id");
    if (!value.empty())
        tooltipId = engLeadingInt(value);
    tooltipControl = tooltipId == -1 ? nullptr : GetChildById(tooltipId);
    CResourceManager* resources = GetResourceManager();
    value = GetParam("open_factor_spt");
    if (!value.empty() && resources)
        openSprite = resources->ObtainSprite(value.c_str());
    value = GetParam("close_factor_spt");
    if (!value.empty() && resources)
        closeSprite = resources->ObtainSprite(value.c_str());
    value = GetParam("oc_factor_dx");
    if (!value.empty())
        indicatorOffset.x = LayoutUnits(value, name, "oc_factor_dx");
    value = GetParam("oc_factor_dy");
    if (!value.empty())
        indicatorOffset.y = LayoutUnits(value, name, "oc_factor_dy");
    value = GetParam("button1");
    if (!value.empty())
        button1Id = engLeadingInt(value);
    value = GetParam("button2");
    if (!value.empty())
        button2Id = engLeadingInt(value);
    value = GetParam("listbox_id");
    if (!value.empty())
        childListId = engLeadingInt(value);
    if (CBaseListBox* child = GetChildList())
    {
        // Shown only while this list draws it under an expanded row.
        child->linkedChild = true;
        child->SetVisible(false);
    }
    else
        childListId = -1;
    value = GetParam("height_step");
    if (!value.empty())
        heightStep = LayoutUnits(value, name, "height_step");
    value = GetParam("max_in_column");
    if (!value.empty())
        maxInColumn = engLeadingInt(value);
    value = GetParam("max_visible");
    if (!value.empty())
        maxVisible = engLeadingInt(value);
    // Unlike the other steps, this one is assigned even when the parameter is absent, so a copied
    // widthStep does not survive Init.
    widthStep = LayoutUnits(GetParam("width_step"), name, "width_step");
    // The list draws these itself: the edit field only while editing, the tooltip at the cursor.
    if (CEditField* edit = GetEditField())
        edit->manualRender = true;
    if (tooltipControl)
        tooltipControl->manualRender = true;
    // Comes last because the edit field and child can only be found once their ids have been read.
    Subscribe();
}

bool CBaseListBox::HitTestRect(float x, float y)
{
    // A child's pos is relative to the list that draws it, and that list stores its own pos in
    // hitOffset. With a parent at (100, 50), the point (125, 65) is tested as (25, 15) against the
    // child's own rectangle.
    return CAnimObject::HitTestRect(x - hitOffset.x, y - hitOffset.y);
}

CText* CBaseListBox::GetStamp()
{
    // Null when the id is unknown or belongs to another kind of control, so callers check the
    // result before laying out rows.
    return dynamic_cast<CText*>(GetChildById(textId));
}

CEditField* CBaseListBox::GetEditField()
{
    return dynamic_cast<CEditField*>(GetChildById(editId));
}

CBaseListBox* CBaseListBox::GetChildList()
{
    CBaseListBox* child = dynamic_cast<CBaseListBox*>(GetChildById(childListId));
    // A list that names itself as its child is treated as having none; otherwise Render and
    // DrawItems would call themselves without end.
    return child == this ? nullptr : child;
}

CBaseGui* CBaseListBox::GetTooltip()
{
    // Looked up each time: the child screen may have been rebuilt since Init.
    tooltipControl = GetChildById(tooltipId);
    return tooltipControl;
}

// ---- Building and removing ----

CListBoxBaseElement* CBaseListBox::AddItem(const std::wstring& itemText, int itemValue, CEngineFont* engineFont,
                                           CBitmapFont* bitmapFont)
{
    // Rows without text are refused, so callers must be ready for null. AddNewForEdit is the way
    // to get a blank row.
    if (itemText.empty())
        return nullptr;
    auto element = std::make_unique<CListBoxBaseElement>();
    element->text = itemText;
    element->value = itemValue;
    element->engineFont = engineFont;
    element->bitmapFont = bitmapFont;
    elements.push_back(std::move(element));
    // The list owns the row. The pointer stays good while other rows are added, because the
    // container holds unique_ptrs, but it dies when this row is removed.
    return elements.back().get();
}

CListBoxBaseElement* CBaseListBox::AddItemNamed(const std::wstring& itemText, int itemValue, CEngineFont* engineFont,
                                                CBitmapFont* bitmapFont, const THidingObjectDesc* desc, int number)
{
    CListBoxBaseElement* element = AddItem(itemText, itemValue, engineFont, bitmapFont);
    if (!element)
        return nullptr;
    // Only the pointer is kept and RowPositionWhere reads through it later, so the description
    // must outlive the row.
    element->description = desc;
    if (desc && !desc->name_desc.empty())
    {
        element->name = desc->name_desc;
        // A count of 1 is not stored: 3 is written to the row, while 1 leaves the field at its
        // default.
        if (number != 1)
            element->number = number;
    }
    return element;
}

CListBoxBaseElement* CBaseListBox::AddControlItem(CBaseGui* control, int itemValue)
{
    if (!control)
        return nullptr;
    auto element = std::make_unique<CListBoxBaseElement>();
    // The row remembers the control by id and takes no ownership of it.
    element->iconControl = control->uniqueId;
    element->value = itemValue;
    elements.push_back(std::move(element));
    return elements.back().get();
}

CListBoxBaseElement* CBaseListBox::AppendCopy(const CListBoxBaseElement& element)
{
    // The copy is complete before the container grows, so the argument may be a row of this same
    // list.
    elements.push_back(std::make_unique<CListBoxBaseElement>(element));
    return elements.back().get();
}

void CBaseListBox::AddNewForEdit()
{
    // The blank row goes in front, which moves the index of every existing row up by one. Editing
    // does not start here: UpdateInput sees kEditRequested on its next pass and calls BeginEdit.
    elements.insert(elements.begin(), std::make_unique<CListBoxBaseElement>());
    selected = 0;
    state = kEditRequested;
}

void CBaseListBox::Clear()
{
    elements.clear();
    selected = -1;
    state = kIdle;
    dragged = -1;
    pressed = -1;
    // The child shows rows filled in from a row of this list, so its selection and drag end too.
    // Its elements are left in place.
    if (CBaseListBox* child = GetChildList())
    {
        child->state = kIdle;
        child->selected = -1;
        child->dragged = -1;
    }
}

void CBaseListBox::RemoveAt(int index)
{
    if (GetItem(index))
    {
        // Sent while the row is still in the list, so listeners can read it.
        SendEvent(LISTBOX_EVENT_REMOVING);
        // A listener may have changed the list meanwhile.
        if (GetItem(index))
            elements.erase(elements.begin() + index);
    }
    // Selection is dropped whichever row went, and even for an index out of range, since later
    // rows have moved down by one.
    selected = -1;
}

void CBaseListBox::RemoveSelected()
{
    if (selected != -1)
        RemoveAt(selected);
}

void CBaseListBox::EraseSelected()
{
    // Removes the row without an event and keeps the index, so the following row becomes selected:
    // with A, B, C and selected 1, C is selected afterwards. After the last row is erased the
    // index points past the end, and the next call resets it to -1.
    if (GetItem(selected))
        elements.erase(elements.begin() + selected);
    else
        selected = -1;
}

// ---- Queries ----

CListBoxBaseElement* CBaseListBox::GetItem(int index) const
{
    // Accepts -1 and indices left over from removed rows, so callers can pass selected, dragged or
    // hovered directly and just test for null.
    if (index < 0 || index >= static_cast<int>(elements.size()))
        return nullptr;
    return elements[static_cast<size_t>(index)].get();
}

CListBoxBaseElement* CBaseListBox::FindItemByText(const std::wstring& itemText) const
{
    for (const auto& element : elements)
        if (element->text == itemText)
            return element.get();
    return nullptr;
}

float CBaseListBox::ChildRowsHeight(const CListBoxBaseElement& element)
{
    // Must agree with DrawItems, which draws no child rows while redrawRequest is 1; otherwise
    // gaps would open below the expanded row. Three children at a height step of 20 push the
    // following rows down by 60.
    if (!element.expanded || redrawRequest == 1)
        return 0.0f;
    CBaseListBox* child = GetChildList();
    return child ? static_cast<float>(element.ChildCount()) * child->heightStep : 0.0f;
}

engVector CBaseListBox::RowPosition(int index, float childAbove)
{
    CText* stamp = GetStamp();
    const engVector stampPos = stamp ? stamp->GetPos() : engVector();
    // A zero or negative maxInColumn counts as 1, which avoids dividing by zero and gives each row
    // its own column.
    const int perColumn = maxInColumn > 0 ? maxInColumn : 1;
    // With four rows per column, index 9 falls in column 2 as row 1 (9 - 2 * 4). firstVisible is
    // then taken off the row, moving the rows up.
    const int column = index / perColumn;
    const int row = index - column * perColumn - firstVisible;
    return engVector(stampPos.x + pos.x + static_cast<float>(column) * widthStep,
                     static_cast<float>(row) * heightStep * scale + stampPos.y + pos.y + childAbove - scrollOffset);
}

engVector CBaseListBox::GetItemPosition(const std::string& spriteName)
{
    return RowPositionWhere([&](const THidingObjectDesc& d) { return d.name_desc_sprite == spriteName; });
}

engVector CBaseListBox::GetLinePosition(const std::string& objectType)
{
    return RowPositionWhere([&](const THidingObjectDesc& d) { return d.type == objectType; });
}

engVector CBaseListBox::RowPositionWhere(const std::function<bool(const THidingObjectDesc&)>& matches)
{
    // Grows by the child rows of each row passed, so the result matches what DrawItems draws.
    float childAbove = 0.0f;
    for (int n = 0; n < static_cast<int>(elements.size()); ++n)
    {
        if (n < firstVisible)
            continue;
        // maxVisible is an end index, not a count from firstVisible: with firstVisible 2 and
        // maxVisible 5, rows 2, 3 and 4 are considered. -1 means no limit.
        if (maxVisible != -1 && n >= maxVisible)
            break;
        const CListBoxBaseElement& element = *elements[static_cast<size_t>(n)];
        if (element.description && matches(*element.description))
        {
            engVector at = RowPosition(n, childAbove);
            // The caller gets the middle of the column across and the top of the row down.
            at.x += widthStep / 2.0f;
            return at;
        }
        childAbove += ChildRowsHeight(element);
    }
    // A matching row outside the visible range gives the same default vector as no match at all.
    return engVector();
}

std::wstring CBaseListBox::GetEditText()
{
    CEditField* edit = GetEditField();
    return edit ? edit->GetTextWithoutCaret() : std::wstring();
}

void CBaseListBox::ClearSelectedText()
{
    if (CListBoxBaseElement* element = GetItem(selected))
        element->text.clear();
    // The field is emptied along with the row, or confirming an edit in progress would write the
    // old text back.
    if (CEditField* edit = GetEditField())
        edit->ApplyText(L"");
}

// ---- Layout stacks ----

void CBaseListBox::PushTextX(float x)
{
    // Without a stamp nothing is saved or moved. Each push should be paired with one pop, as
    // values come back in reverse order; the X and Y stacks are independent of each other.
    if (CText* stamp = GetStamp())
    {
        savedTextX.push_back(stamp->pos.x);
        stamp->SetPos(x, stamp->pos.y);
    }
}

void CBaseListBox::PushTextY(float y)
{
    if (CText* stamp = GetStamp())
    {
        savedTextY.push_back(stamp->pos.y);
        stamp->SetPos(stamp->pos.x, y);
    }
}

void CBaseListBox::PushMaxInColumn(int count)
{
    // Replaces the layout value until the matching pop, and pushes may be nested.
    savedMaxInColumn.push_back(maxInColumn);
    maxInColumn = count;
}

void CBaseListBox::PushWidthStep(float step)
{
    savedWidthStep.push_back(widthStep);
    widthStep = step;
}

void CBaseListBox::PushHeightStep(float step)
{
    savedHeightStep.push_back(heightStep);
    heightStep = step;
}

void CBaseListBox::PopTextX()
{
    CText* stamp = GetStamp();
    // A pop with nothing saved leaves the layout alone. With no stamp the saved value also stays
    // on the stack.
    if (!stamp || savedTextX.empty())
        return;
    stamp->SetPos(savedTextX.back(), stamp->pos.y);
    savedTextX.pop_back();
}

void CBaseListBox::PopTextY()
{
    CText* stamp = GetStamp();
    if (!stamp || savedTextY.empty())
        return;
    stamp->SetPos(stamp->pos.x, savedTextY.back());
    savedTextY.pop_back();
}

void CBaseListBox::PopMaxInColumn()
{
    if (savedMaxInColumn.empty())
        return;
    maxInColumn = savedMaxInColumn.back();
    savedMaxInColumn.pop_back();
}

void CBaseListBox::PopWidthStep()
{
    if (savedWidthStep.empty())
        return;
    widthStep = savedWidthStep.back();
    savedWidthStep.pop_back();
}

void CBaseListBox::PopHeightStep()
{
    if (savedHeightStep.empty())
        return;
    heightStep = savedHeightStep.back();
    savedHeightStep.pop_back();
}

void CBaseListBox::SetEnabledLinked(bool value)
{
    CBaseListBox* list = this;
    // GetChildList only rules out a list naming itself, so two lists that name each other would
    // loop forever without the depth limit.
    for (int depth = 0; list && depth < kMaxChain; ++depth)
    {
        list->dragEnabled = value;
        list = list->GetChildList();
    }
}

// ---- Scrolling and hit tests ----

void CBaseListBox::Scroll(int delta)
{
    // A positive delta lowers the offset and so moves the rows down the screen. UpdateInput calls
    // this on each pass, even with 0, which pulls the offset back into range after rows were
    // removed or collapsed.
    scrollOffset -= static_cast<float>(delta);
    bool clamped = false;
    if (scrollOffset < 0.0f)
    {
        scrollOffset = 0.0f;
        clamped = true;
    }
    float content = 0.0f;
    if (CText* stamp = GetStamp())
    {
        content = static_cast<float>(stamp->height);
        // The last row counts with its full height and the others with one step each: a stamp 30
        // high, 11 rows and a step of 20 make 30 + 10 * 20 = 230.
        if (!elements.empty())
        {
            content += static_cast<float>(static_cast<int>(elements.size()) - 1 - firstVisible) * heightStep;
            for (const auto& element : elements)
                content += ChildRowsHeight(*element);
        }
    }
    const float listHeight = static_cast<float>(height);
    // Stops at the end of the content: with 230 units in a list 200 high, an offset of 35 is cut
    // back to 30.
    if (content < listHeight + scrollOffset)
    {
        scrollOffset = content - listHeight;
        clamped = true;
    }
    // When everything fits, the branch above has produced a negative offset, so this check has to
    // follow it and return the list to the top.
    if (content < listHeight)
    {
        scrollOffset = 0.0f;
        clamped = true;
    }
    if (clamped || scrollOffset == 0.0f)
        return;
    CBaseListBox* child = GetChildList();
    // A dragged row is drawn at its own place plus the mouse movement since the press. Scrolling
    // shifts that place by delta, so shifting the press point equally keeps the row under the
    // cursor.
    if (child && child->state == kDragging)
        child->pressPoint.y += static_cast<float>(delta);
}

int CBaseListBox::HitTestElement(const engVector& p)
{
    CText* stamp = GetStamp();
    // Uses the base test, without hitOffset, because DrawItems calls this while a child list
    // stands at its real place on screen.
    if (!stamp || !CAnimObject::HitTestRect(p.x, p.y))
        return -1;
    // The rows as the draw pass lays them out.
    const float rowWidth = static_cast<float>(stamp->width);
    const float rowHeight = static_cast<float>(stamp->height);
    float childAbove = 0.0f;
    for (int n = 0; n < static_cast<int>(elements.size()); ++n)
    {
        if (n < firstVisible)
            continue;
        if (maxVisible != -1 && n >= maxVisible)
            break;
        const engVector at = RowPosition(n, childAbove);
        if (p.x >= at.x && p.x <= at.x + rowWidth && p.y >= at.y && p.y <= at.y + rowHeight)
            return n - firstVisible;
        childAbove += ChildRowsHeight(*elements[static_cast<size_t>(n)]);
    }
    return -1;
}

// ---- Events ----

void CBaseListBox::SendElementEvent(int eventId, CListBoxBaseElement* element, int value)
{
    // Listeners read these two fields during the callback; they are cleared as soon as SendEvent
    // returns. The element is null for events that carry only a value.
    eventElement = element;
    eventValue = value;
    SendEvent(eventId);
    eventElement = nullptr;
    eventValue = 0;
}

void CBaseListBox::OnChildEvent(int eventId)
{
    CBaseListBox* child = GetChildList();
    if (!child)
        return;
    // A double click concerns the child's selected row, while drag and drop concern its dragged
    // row. Sending the event again from here lets listeners deal with this list alone.
    CListBoxBaseElement* element =
        eventId == LISTBOX_EVENT_DOUBLE_CLICK ? child->GetItem(child->selected) : child->GetItem(child->dragged);
    SendElementEvent(eventId, element, element ? element->value : 0);
}

void CBaseListBox::BeginEdit()
{
    CEditField* edit = GetEditField();
    CListBoxBaseElement* element = GetItem(selected);
    // A request that cannot be met is dropped, or UpdateInput would try again on every pass.
    if (!edit || !element)
    {
        state = kIdle;
        return;
    }
    edit->SelectMainFont(false);
    edit->ApplyText(element->text.c_str());
    // In the child screen's coordinates: the selected row's place in the list.
    edit->SetPos(0.0f, static_cast<float>(selected) * heightStep);
    edit->BeginEdit();
    state = kEditing;
}

void CBaseListBox::OnEditConfirmed()
{
    state = kIdle;
    CEditField* edit = GetEditField();
    CListBoxBaseElement* element = GetItem(selected);
    if (!edit || !element)
        return;
    // Stored before a possible removal, so listeners to the removing event already see the new
    // text.
    element->text = edit->GetTextWithoutCaret();
    // A row with value 0 does not stay in the list after editing. RemoveAt also clears the
    // selection, so listeners to the confirm event then find selected at -1.
    if (element->value == 0)
        RemoveAt(selected);
    SendEvent(LISTBOX_EVENT_EDIT_CONFIRMED);
}

void CBaseListBox::OnEditCancelled()
{
    state = kIdle;
    CEditField* edit = GetEditField();
    CListBoxBaseElement* element = GetItem(selected);
    if (!edit || !element)
        return;
    // The row's text needs no restoring, because typing changed only the edit field. Rows with
    // value 0 are removed here as well.
    if (element->value == 0)
        RemoveAt(selected);
}

// ---- Input pass ----

void CBaseListBox::UpdateInput(float dt)
{
    EngineRef engine;
    int delta = 0;
    // Scrolls one unit per pass while a button is held; if both are held, button2 wins.
    if (ButtonHeld(GetChildById(button1Id)))
        delta = 1;
    if (ButtonHeld(GetChildById(button2Id)))
        delta = -1;
    Scroll(delta);

    CBaseGui::UpdateInput(dt);

    if (state == kEditRequested)
        BeginEdit();

    const engVector mouse = GetDesignMousePos();
    const bool pressedNow = engine && engine->Input_WasKeyPressed(VK_LBUTTON);
    const bool held = engine && engine->Input_IsKeyHeld(VK_LBUTTON);
    const float now = engine ? engine->Timer_GetElapsed(0) : 0.0f;
    const bool near = Distance(mouse, lastClickPoint) < kDoubleClickDistance;
    bool doubleClick = false;
    if (pressedNow)
    {
        // Presses at 1.0 and 1.2 less than 4 units apart are 0.2 apart in time, below 0.35, so the
        // second one marks a double click as pending. It is reported on a later pass without a
        // press.
        doubleClickPending = near && now - lastClickTime < kDoubleClickTime;
        lastClickPoint = mouse;
        lastClickTime = now;
    }
    else if (!near)
    {
        // Moving 4 units or more away forgets the click, so coming back and pressing once is not a
        // double click.
        lastClickPoint = engVector();
        lastClickTime = 0.0f;
    }
    else
    {
        // Stays true until kIdle uses it or the time runs out. If the second press armed a drag,
        // the report therefore waits for the release to bring the state back to kIdle.
        doubleClick = doubleClickPending && now - lastClickTime < kDoubleClickTime;
    }

    // The wheel scrolls the list under the cursor by ten units a notch.
    if (const int wheel = engine ? engine->Input_GetWheel() : 0; wheel != 0 && CAnimObject::HitTestRect(mouse.x, mouse.y))
        Scroll(wheel * kWheelStep);

    CBaseGui* tooltip = GetTooltip();
    if (tooltip)
        tooltip->SetVisible(false);

    CBaseListBox* child = GetChildList();
    switch (state)
    {
    case kIdle:
    {
        const int hit = hovered;
        if (hit != -1 && tooltip && tooltipEnabled)
        {
            tooltip->SetVisible(true);
            // The hover event is sent once per row entered. Leaving the rows resets
            // lastTooltipIndex, so returning to the same row reports it again.
            if (hit != lastTooltipIndex)
            {
                lastTooltipIndex = hit;
                CListBoxBaseElement* element = GetItem(hit);
                SendElementEvent(LISTBOX_EVENT_HOVER, nullptr, element ? element->value : 0);
            }
        }
        if (hit == -1)
            lastTooltipIndex = -1;
        // Used up here and set again by DrawItems, so a list that is no longer drawn does not keep
        // reacting to an old hover.
        hovered = -1;
        if (doubleClick && hit != -1)
        {
            // One report per double click.
            doubleClickPending = false;
            CListBoxBaseElement* element = GetItem(selected);
            SendElementEvent(LISTBOX_EVENT_DOUBLE_CLICK, element, element ? element->value : 0);
        }
        // While a child row is dragged this list starts no drag of its own and only offers edge
        // scrolling.
        const bool childDragging = child && child->state == kDragging;
        if (dragEnabled && pressedNow && hit != -1 && !childDragging)
            if (CListBoxBaseElement* element = GetItem(hit); element && element->active)
            {
                state = kDragArmed;
                pressPoint = mouse;
                pressed = hit;
            }
        if (childDragging && mouse.x >= pos.x && mouse.x <= pos.x + static_cast<float>(width))
        {
            const float top = pos.y;
            const float bottom = pos.y + static_cast<float>(height);
            const bool nearTop = mouse.y <= top + kEdgeScrollBand;
            const bool nearBottom = mouse.y >= bottom - kEdgeScrollBand;
            // The cursor must first pass through the middle of the list, so a drag that begins
            // near an edge does not scroll at once. For a list at y 100 and 400 high, the middle
            // lies between 180 and 420.
            if (!nearTop && !nearBottom)
                edgeScrollArmed = true;
            if (edgeScrollArmed && (nearTop || nearBottom))
                Scroll(nearBottom ? -1 : 1);
        }
        else if (!childDragging)
        {
            edgeScrollArmed = false;
        }
        break;
    }
    case kDragArmed:
        // From a press at (10, 10), reaching (13, 14) is exactly 5 units and starts the drag;
        // letting go before that leaves an ordinary click. Distance is tested first, so a quick
        // move and release within one pass still becomes a drag and then a drop.
        if (Distance(mouse, pressPoint) >= kDragStartDistance)
        {
            state = kDragging;
            dragged = pressed;
            pressed = -1;
        }
        else if (!held)
        {
            state = kIdle;
            pressed = -1;
        }
        break;
    case kDragging:
        if (held)
        {
            CListBoxBaseElement* element = GetItem(dragged);
            SendElementEvent(LISTBOX_EVENT_DRAGGING, element, element ? element->value : 0);
        }
        else
        {
            // The drop is sent on the next pass. A draw pass in between still finds kDropping in
            // this list, so a parent does not take the same release as a click on one of its own
            // rows.
            state = kDropping;
        }
        break;
    case kDropping:
    {
        // dragged is cleared only after the event, because a parent's OnChildEvent looks up the
        // dropped row through it.
        if (CListBoxBaseElement* element = GetItem(dragged))
            SendElementEvent(LISTBOX_EVENT_DROP, element, element->value);
        eventElement = nullptr;
        eventValue = 0;
        dragged = -1;
        state = kIdle;
        break;
    }
    default:
        break;
    }

    drawPhase = 3;
    if (child)
        child->drawPhase = 0;
    if (redrawRequest == 1)
        redrawRequest = 2;
}

// ---- Drawing ----

void CBaseListBox::Render()
{
    SetAlpha(alpha);
    CBaseGui::Render();
    // A linked child does not draw its own rows here, since its parent calls DrawItems on it at
    // the right place and height.
    if (!linkedChild && !GuiGameLink().IsFindDifferencesGame())
        DrawItems();
    if (CBaseListBox* child = GetChildList())
    {
        // Its frame at its place in the child screen; its rows are drawn under the rows here.
        const engVector saved = child->pos;
        child->MoveTo(saved.x * child->scale + pos.x, saved.y * child->scale + pos.y);
        child->Render();
        child->MoveTo(saved.x, saved.y);
    }
    if (redrawRequest == 2)
        redrawRequest = 0;
    if (CBaseGui* tooltip = GetTooltip(); tooltip && tooltip->visible)
    {
        // The tooltip is moved to the cursor just for this draw and then put back, so its stored
        // position never drifts.
        const engVector saved = tooltip->pos;
        const engVector mouse = GetDesignMousePos();
        tooltip->MoveTo(mouse.x + kTooltipDx, mouse.y + kTooltipDy);
        tooltip->Render();
        tooltip->MoveTo(saved.x, saved.y);
    }
}

void CBaseListBox::DrawItems()
{
    hovered = -1;
    EngineRef engine;
    const bool released = engine && engine->Input_WasKeyReleased(VK_LBUTTON);
    CText* stamp = GetStamp();
    if (stamp)
    {
        stamp->SetVisible(true);
        const engVector stampPos = stamp->GetPos();
        CBaseListBox* child = GetChildList();
        const engVector mouse = GetDesignMousePos();
        // While a child row is dragged or dropped, hover is off here, which also keeps the mouse
        // release from selecting a row.
        const bool childBusy = child && (child->state == kDragging || child->state == kDropping);
        // The list's own rectangle as it is drawn now (the hit offset serves tests from outside).
        const bool overList = !childBusy && CAnimObject::HitTestRect(mouse.x, mouse.y);
        if (overList)
        {
            const int hit = HitTestElement(mouse);
            hovered = hit == -1 ? -1 : hit + firstVisible;
            // With this dialog on top and the cursor over the list, clicks on rows are blocked
            // until a release has passed, so the release that closes the dialog does not also
            // select the row behind it.
            CGuiManager& gui = manager ? *manager : g_GuiManager;
            if (CXDialog* top = gui.GetTopModalDialog(); top && top->name == "new_profile_dialog")
                newProfileGuard = true;
        }
        bool clickTaken = false;
        float childAbove = 0.0f;
        engVector draggedAt;
        for (int n = 0; n < static_cast<int>(elements.size()); ++n)
        {
            if (n < firstVisible)
                continue;
            if (maxVisible != -1 && n >= maxVisible)
                break;
            CListBoxBaseElement* element = elements[static_cast<size_t>(n)].get();
            // The row before moved the stamp to its own place; rows are laid out from the stamp's.
            stamp->SetPos(stampPos);
            const engVector at = RowPosition(n, childAbove);
            stamp->SelectMainFont(!element->expanded);

            if (hovered == n)
            {
                if (!newProfileGuard && released && !clickTaken && clickSelectionEnabled)
                {
                    clickTaken = true;
                    // Choosing another row ends the editing; a click on the edited row does not.
                    if (n != selected && (state == kEditing || state == kEditRequested))
                    {
                        state = kIdle;
                        if (CEditField* edit = GetEditField())
                            edit->EndEdit();
                    }
                    const int previous = selected;
                    selected = n;
                    // A click on the selected row opens or closes it. With a child list, closing
                    // also clears the selection, so the next click on the row counts as a new
                    // choice and opens it again.
                    if (n == previous)
                    {
                        element->expanded = !element->expanded;
                        if (element->expanded && element->HasChildren() && child)
                            element->FillListBox(child);
                        else
                        {
                            element->expanded = false;
                            redrawRequest = 1;
                        }
                        if (!element->expanded && child)
                            selected = -1;
                    }
                    else
                    {
                        if (child)
                        {
                            // When there is a child list, a row without children cannot be
                            // selected, and the earlier selection stays.
                            if (!element->HasChildren())
                                selected = previous;
                            else
                            {
                                element->FillListBox(child);
                                element->expanded = true;
                                redrawRequest = 1;
                            }
                        }
                        CListBoxBaseElement* before = GetItem(previous);
                        // All rows share one child list, which now holds the new row's children,
                        // so the row selected before must close.
                        if (before && element->HasChildren())
                        {
                            before->expanded = false;
                            redrawRequest = 1;
                        }
                    }
                }
                if (n != selected)
                    stamp->SelectMainFont(false);
            }

            // The edited row is left out because the edit field is drawn in its place after the
            // loop.
            const bool editingThis = n == selected && state == kEditing;
            if (n == selected)
                stamp->SelectMainFont(false);
            // The dragged row's place is only noted here; it is drawn after the others so that it
            // lies on top of them.
            if (n == dragged && state == kDragging)
                draggedAt = at;
            else if (!editingThis)
                element->Draw(this, stamp, at.x, at.y, static_cast<float>(stamp->width), nullptr);

            if (element->expanded && child && redrawRequest != 1)
            {
                // Lets HitTestRect on the child turn screen points into its stored position, which
                // is restored once its rows are drawn.
                child->hitOffset = pos;
                const engVector childPos = child->pos;
                const int childHeight = child->height;
                child->SetPos(childPos.x + at.x, childPos.y + at.y + static_cast<float>(stamp->height));
                const float bottom = pos.y + static_cast<float>(height);
                // The child gets only the height left above this list's bottom edge: placed at y
                // 350 in a list ending at 400, it is 50 high. A child starting below the edge gets
                // 0.
                const float room = std::clamp(bottom - child->pos.y, 0.0f, kMaxLayoutUnits);
                // std::clamp passes a NaN through, and converting that to int is undefined, so it
                // becomes 0.
                child->height = std::isfinite(room) ? static_cast<int>(room) : 0;
                child->SetVisible(true);
                child->DrawItems();
                // Height and position were changed for this draw only. Without restoring them, the
                // offsets would add up from one pass to the next.
                child->height = childHeight;
                child->SetPos(childPos);
                child->SetVisible(false);
                childAbove += ChildRowsHeight(*element);
                stamp->SelectMainFont(true);
            }
        }
        if (state == kDragging)
            if (CListBoxBaseElement* element = GetItem(dragged))
                element->Draw(this, stamp, draggedAt.x + mouse.x - pressPoint.x, draggedAt.y + mouse.y - pressPoint.y,
                              static_cast<float>(stamp->width), nullptr);
        stamp->SetPos(stampPos);
        stamp->SetVisible(false);
        if (state == kEditing)
            if (CEditField* edit = GetEditField())
            {
                // The field's position is relative to the list, so the list's own is added for the
                // draw and taken off again.
                const engVector saved = edit->pos;
                edit->MoveTo(saved.x + pos.x, saved.y + pos.y);
                edit->Render();
                edit->MoveTo(saved.x, saved.y);
            }
    }
    // Cleared after the rows were handled, so the release that lifts the block is itself still
    // ignored.
    if (released)
        newProfileGuard = false;
}

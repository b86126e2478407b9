/*
 * Turns type indexes and class names into new controls by a linear search of two tables: the one
 * built here from ControlClasses.inc, then the one handed to SetUpperControlClasses. A type name
 * first goes through FindControlTypeIndex, whose result CreateControlOfType accepts even when it
 * is -1. Both create functions share CreateFirst, so they have the same search order and the same
 * null for no match.
 */
#include "gui/ControlFactory.h"

#include "gui/CBackGround.h"
#include "gui/CBaseListBox.h"
#include "gui/CBox.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CClickIterateGuiObject.h"
#include "gui/CCompositeListBox.h"
#include "gui/CControlSlideButton.h"
#include "gui/CEditField.h"
#include "gui/CHintBox.h"
#include "gui/CImageBox.h"
#include "gui/CIterateGuiObject.h"
#include "gui/CParticleControllerStatusCheck.h"
#include "gui/CRichText.h"
#include "gui/CStatusCheck.h"
#include "gui/CText.h"
#include "gui/CTextBox.h"
#include "gui/CToolTip.h"
#include "gui/CXDialog.h"

#include <cstring>

namespace
{
// Folds only A to Z, whatever the locale. The loop stops where the shorter string ends, and the
// last comparison is true only if both ended there: "Text" against "TextBox" compares 0 with 'B'
// and fails. Neither pointer may be null.
bool EqualsIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
    {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return false;
    }
    return *a == *b;
}
} // namespace

const char* const GuiTypeNames[GUI_TYPE_COUNT] = {
    "BackGround", "Button", "Dialog", "CheckBox", "StatusCheck", "Text", "ListBox",
    "Edit", "RichText", "MultiElement", "Palette", "IterateGuiObject", "ClickIterateGuiObject",
    "Box", "TextBox", "ImageBox", "HintBox", "ParticleControllerStatusCheck", "ControlSlideButton",
};

// The order in ControlClasses.inc matters: where several entries share a type index, the first one
// is created for that type.
const TGuiControlClass GuiControlClasses[] = {
#define GUI_CONTROL(cls, typeIndex) {#cls, typeIndex, []() -> CBaseGui* { return new cls(); }},
#define GUI_CONTROL_BY_TYPE(cls, typeIndex) {nullptr, typeIndex, []() -> CBaseGui* { return new cls(); }},
#include "gui/ControlClasses.inc"
#undef GUI_CONTROL_BY_TYPE
#undef GUI_CONTROL
};
const int GuiControlClassCount = static_cast<int>(sizeof(GuiControlClasses) / sizeof(GuiControlClasses[0]));

namespace
{
const TGuiControlClass* s_UpperClasses = nullptr;
int s_UpperClassCount = 0;

// An entry of the upper table cannot replace one from gui/ with the same name or index, because
// the first match wins. Upper entries without a create function are passed over and the search
// goes on.
template <class Match>
CBaseGui* CreateFirst(Match&& match)
{
    for (const TGuiControlClass& entry : GuiControlClasses)
        if (match(entry))
            return entry.create();
    for (int i = 0; i < s_UpperClassCount; ++i)
        if (s_UpperClasses[i].create && match(s_UpperClasses[i]))
            return s_UpperClasses[i].create();
    return nullptr;
}
} // namespace

void SetUpperControlClasses(const TGuiControlClass* classes, int count)
{
    // Pointer and count change together, so the count is 0 whenever the pointer is null and the
    // search never indexes a null table.
    s_UpperClasses = classes && count > 0 ? classes : nullptr;
    s_UpperClassCount = s_UpperClasses ? count : 0;
}

int32_t FindControlTypeIndex(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < GUI_TYPE_COUNT; ++i)
        if (EqualsIgnoringCase(GuiTypeNames[i], name))
            return i;
    return -1;
}

CBaseGui* CreateControlOfType(int32_t typeIndex)
{
    // Entries without a type carry -1, so an unknown name's -1 would otherwise match the first of
    // them and create an unrelated control.
    if (typeIndex < 0)
        return nullptr;
    return CreateFirst([typeIndex](const TGuiControlClass& entry) { return entry.typeIndex == typeIndex; });
}

CBaseGui* CreateControlOfClass(const char* className)
{
    if (!className)
        return nullptr;
    return CreateFirst([className](const TGuiControlClass& entry) {
        // Entries made only by type have a null name, which strcmp must not receive.
        return entry.className && std::strcmp(entry.className, className) == 0;
    });
}

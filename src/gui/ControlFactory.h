// The two tables of the control factory: the control type names (the index is the
// control type a "type" element stores) and the control classes a layout can create by
// class name or by type name. gui/'s classes are listed once in ControlClasses.inc; those
// of the layers above come in a table that app/ installs (SetUpperControlClasses).
#pragma once

#include <cstdint>

class CBaseGui;

enum : int
{
    GUI_TYPE_BACKGROUND = 0,
    GUI_TYPE_BUTTON = 1,
    GUI_TYPE_DIALOG = 2,
    GUI_TYPE_TEXT = 5,
    GUI_TYPE_COUNT = 19,
};

// The type names, in table order.
extern const char* const GuiTypeNames[GUI_TYPE_COUNT];

// Index of the name in the type table ignoring case; -1 for null or an unknown name.
int32_t FindControlTypeIndex(const char* name);
// A new default-constructed control, owned by the caller; null for a name that no
// registered class has (class names compare exactly).
CBaseGui* CreateControlOfType(int32_t typeIndex);
CBaseGui* CreateControlOfClass(const char* className);

// The registered classes, for tools and tests: class name (null: made only by its type
// name) and type index (-1: none).
struct TGuiControlClass
{
    const char* className;
    int typeIndex;
    CBaseGui* (*create)();
};
extern const TGuiControlClass GuiControlClasses[];
extern const int GuiControlClassCount;

// The classes of the layers above gui/ (their dialogs and special controls) join through
// a table of the same form that app/ installs at start-up; they are looked up after the
// classes of gui/. Until one is installed (or after null) only gui/'s classes exist. The
// table is not copied: it must outlive its use.
void SetUpperControlClasses(const TGuiControlClass* classes, int count);

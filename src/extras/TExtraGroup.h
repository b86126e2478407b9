// One extras group: the kind, the flags and pictures the extras screen shows for the
// group, its elements in file order and the attributes of its "Group" entry. Held by
// value; look-ups by id take the first element of that id.
#pragma once

#include "extras/TExtraElement.h"

#include <map>
#include <string>
#include <vector>

struct TExtraGroup
{
    int type = -1; // an EExtraType; -1 until read
    bool enabled = false;
    bool render_selected_element_only = false;
    std::string disabled_image_spt_name;
    std::string enabled_image_spt_name;
    std::vector<TExtraElement> elements;
    std::map<std::string, std::string> params; // every attribute of "Group"

    // The attribute's text; null when absent.
    const std::string* GetParam(const std::string& name) const;
    int GetElementCount() const { return static_cast<int>(elements.size()); }
    // Elements whose `opened` is set.
    int CountOpened() const;
    // By position; null, or false, outside the elements.
    TExtraElement* GetElementAt(int index);
    const TExtraElement* GetElementAt(int index) const;
    bool IsOpenedAt(int index) const;
    // The first element of that id; null when none.
    TExtraElement* FindElement(int id);
    const TExtraElement* FindElement(int id) const;
    // The position of the first element of that id; -1 when none.
    int FindPosition(int id) const;
};

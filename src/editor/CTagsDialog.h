// CTagsDialog: the choice of the keys the property list shows. Two lists over the key set, in
// its order: the keys not shown and the keys shown (all of them while the tag set is empty).
// Moving selected keys right adds them to the tag set, moving them left takes them out; both
// lists are then filled again and their selections cleared. The tag set is never written to a
// file. Game thread only.
#pragma once

#include <set>
#include <string>
#include <vector>

class CTagsDialog
{
public:
    // Both sets must outlive the dialog; `tags` is the one it changes.
    CTagsDialog(std::set<std::string>& tags, const std::set<std::string>& keys);

    const std::vector<std::string>& Hidden() const { return m_Hidden; }
    const std::vector<std::string>& Shown() const { return m_Shown; }
    // Selection flags, one per entry of the list; out-of-range indices are ignored.
    void SelectHidden(size_t index, bool selected);
    void SelectShown(size_t index, bool selected);
    bool IsHiddenSelected(size_t index) const { return index < m_HiddenSelected.size() && m_HiddenSelected[index]; }
    bool IsShownSelected(size_t index) const { return index < m_ShownSelected.size() && m_ShownSelected[index]; }

    // "->": the selected hidden keys enter the tag set.
    void AddSelected();
    // "<-": the selected shown keys leave the tag set.
    void RemoveSelected();

private:
    void Refill();

    std::set<std::string>& m_Tags;
    const std::set<std::string>& m_Keys;
    std::vector<std::string> m_Hidden;
    std::vector<std::string> m_Shown;
    std::vector<bool> m_HiddenSelected;
    std::vector<bool> m_ShownSelected;
};

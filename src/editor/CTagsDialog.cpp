/*
 * Sorts the keys into two lists by asking IsTagShown about each, and changes the tag set only
 * through the selected entries. Refill ends each move and keeps the flags as long as their lists.
 */
#include "editor/CTagsDialog.h"

#include "editor/PropertyRows.h"

CTagsDialog::CTagsDialog(std::set<std::string>& tags, const std::set<std::string>& keys) : m_Tags(tags), m_Keys(keys)
{
    Refill();
}

void CTagsDialog::Refill()
{
    m_Hidden.clear();
    m_Shown.clear();
    for (const std::string& key : m_Keys)
        (IsTagShown(m_Tags, key) ? m_Shown : m_Hidden).push_back(key);
    m_HiddenSelected.assign(m_Hidden.size(), false);
    m_ShownSelected.assign(m_Shown.size(), false);
}

void CTagsDialog::SelectHidden(size_t index, bool selected)
{
    if (index < m_HiddenSelected.size())
        m_HiddenSelected[index] = selected;
}

void CTagsDialog::SelectShown(size_t index, bool selected)
{
    if (index < m_ShownSelected.size())
        m_ShownSelected[index] = selected;
}

void CTagsDialog::AddSelected()
{
    // Refill waits until the loop is done, since it rebuilds the very list and flags being walked.
    for (size_t i = 0; i < m_Hidden.size(); ++i)
        if (m_HiddenSelected[i])
            m_Tags.insert(m_Hidden[i]);
    Refill();
}

void CTagsDialog::RemoveSelected()
{
    for (size_t i = 0; i < m_Shown.size(); ++i)
        if (m_ShownSelected[i])
            m_Tags.erase(m_Shown[i]);
    Refill();
}

/*
 * Looks elements up by position, which is a vector index, or by id, which is searched from the
 * front. The pointers lead into the vector, so adding or removing elements can invalidate them.
 */
#include "extras/TExtraGroup.h"

const std::string* TExtraGroup::GetParam(const std::string& name) const
{
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

int TExtraGroup::CountOpened() const
{
    int count = 0;
    for (const TExtraElement& element : elements)
        if (element.opened)
            ++count;
    return count;
}

TExtraElement* TExtraGroup::GetElementAt(int index)
{
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    return index >= 0 && index < GetElementCount() ? &elements[static_cast<size_t>(index)] : nullptr;
}

const TExtraElement* TExtraGroup::GetElementAt(int index) const
{
    return index >= 0 && index < GetElementCount() ? &elements[static_cast<size_t>(index)] : nullptr;
}

bool TExtraGroup::IsOpenedAt(int index) const
{
    const TExtraElement* element = GetElementAt(index);
    return element && element->opened;
}

TExtraElement* TExtraGroup::FindElement(int id)
{
    const int position = FindPosition(id);
    return position < 0 ? nullptr : &elements[static_cast<size_t>(position)];
}

const TExtraElement* TExtraGroup::FindElement(int id) const
{
    const int position = FindPosition(id);
    return position < 0 ? nullptr : &elements[static_cast<size_t>(position)];
}

int TExtraGroup::FindPosition(int id) const
{
    // With the ids 5, 7, 7, a search for 7 gives position 1; the second 7 is reached only by
    // position.
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].id == id)
            return static_cast<int>(i);
    return -1;
}

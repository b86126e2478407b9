/*
 * Looks a parameter up without inserting it; the result points into the map.
 */
#include "extras/TExtraElement.h"

const std::string* TExtraElement::GetParam(const std::string& name) const
{
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

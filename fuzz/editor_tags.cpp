// The editor's tags file from arbitrary bytes: read into the tag set, and the property list
// built under the tags it gave.
#include "editor/PropertyRows.h"

#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::set<std::string> tags;
    std::vector<std::string> unknown;
    ReadEditorTags(std::string(reinterpret_cast<const char*>(data), size), tags, unknown);
    THidingObjectDesc desc;
    desc.states.resize(2);
    desc.states[1].iterated_objects.resize(1);
    for (const TPropertyRow& row : BuildPropertyRows(desc, tags))
        (void)PropertyValueText(row);
    return 0;
}

// An extras group file from arbitrary bytes: read twice into fresh managers, which must give
// the same groups, then the look-ups and the order of SortOpenedFirst run on it.
#include "data/XmlDocuments.h"
#include "extras/CExtrasManager.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tinyxml.h>

namespace
{
bool Read(const char* text, size_t size, CExtrasManager& manager, TExtraGroup* group)
{
    TiXmlDocument doc;
    return ParseXmlText(text, size, &doc) && manager.LoadGroup(doc, group, false);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CExtrasManager first, second;
    TExtraGroup a, b;
    const bool readA = Read(text.c_str(), text.size(), first, &a);
    const bool readB = Read(text.c_str(), text.size(), second, &b);
    if (readA != readB || a.type != b.type || a.elements.size() != b.elements.size() ||
        first.GetPendingNotices() != second.GetPendingNotices())
        std::abort();
    if (!readA)
        return 0;
    first.GetStateGroups()[a.type] = a;
    first.SortOpenedFirst(a.type);
    const TExtraGroup& sorted = first.GetStateGroups()[a.type];
    if (sorted.CountOpened() != a.CountOpened() || sorted.elements.size() != a.elements.size())
        std::abort();
    for (const TExtraElement& element : a.elements)
        first.GetElementParam(a.type, element.id, "location");
    return 0;
}

// The achievement rules file and the achievement table from arbitrary bytes, the kind picked by
// the first byte; each is read twice and must give the same rules or entries, and the rules
// are then checked against an empty game state.
#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "data/TSaveLocation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
    {
        CAchievementManager manager;
        manager.LoadDescriptionsFromText(text.c_str(), text.size(), "fuzz.xml");
        const size_t rules = manager.rules.size();
        manager.LoadDescriptionsFromText(text.c_str(), text.size(), "fuzz.xml");
        if (rules != manager.rules.size())
            std::abort();
        TSaveLocation save;
        manager.find_intervals = {0.0f, 3.0f, 1.0f};
        for (const TAchievementRule& rule : manager.rules)
            manager.IsRuleMet(rule, save);
        manager.OnItemsHandedOver(text.substr(0, 64));
        return 0;
    }
    CAchievementTable table;
    const bool first = table.LoadFromText(text.c_str(), text.size(), "fuzz.xml");
    const size_t entries = table.m_Entries.size();
    if (first != table.LoadFromText(text.c_str(), text.size(), "fuzz.xml") || entries != table.m_Entries.size())
        std::abort();
    for (const TAchievementEntry& entry : table.m_Entries)
        table.FindAchievement(entry.name);
    return 0;
}

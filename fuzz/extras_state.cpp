// A profile's extras texts from arbitrary bytes (texts separated by zero bytes) over the
// game's extras definitions: the state read from them, written back and read again must
// write the same texts, and no text may give an element a name, file or parameter that the
// definitions do not have. Run from the game's root folder.
#include "extras/CExtrasManager.h"
#include "profiles/CProfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CExtrasManager* manager = [] {
        auto* made = new CExtrasManager();
        made->LoadDefault("Data/Scripts/Extra/main.xml");
        return made;
    }();
    CProfile profile;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= bytes.size())
    {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            end = bytes.size();
        profile.m_SaveLocation.m_ExtrasRecords.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    manager->ReadStateFromProfile(&profile);
    for (const auto& [kind, group] : manager->GetStateGroups())
    {
        const TExtraGroup* known = manager->GetGroup(kind, true);
        for (const TExtraElement& element : group.elements)
        {
            const TExtraElement* definition = known ? known->FindElement(element.id) : nullptr;
            const std::string none;
            if (element.save_filename != (definition ? definition->save_filename : none) ||
                element.spt_name != (definition ? definition->spt_name : none) ||
                element.params.size() != (definition ? definition->params.size() : 0u))
                std::abort();
        }
    }
    manager->WriteStateToProfile(&profile, manager->GetStateGroups());
    const std::vector<std::string> once = profile.m_SaveLocation.m_ExtrasRecords;
    manager->ReadStateFromProfile(&profile);
    manager->WriteStateToProfile(&profile, manager->GetStateGroups());
    if (profile.m_SaveLocation.m_ExtrasRecords != once)
        std::abort();
    return 0;
}

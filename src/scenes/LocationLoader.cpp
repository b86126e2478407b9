#include "scenes/LocationLoader.h"

#include "data/TLocation.h"
#include "data/XmlDocuments.h"
#include "platform/UserFolders.h"

bool LoadLocationDesc(int, const std::string& name, const std::string&, int, TLocation* out)
{
    if (!out || name.empty() || !IsSafeFileName(name))
        return false;
    std::string path = "data/Maps/" + name + "/main.xml";
    TLocation location;
    if (!LoadRecordFile(path.c_str(), nullptr, &location))
        return false;
    *out = location;
    return true;
}

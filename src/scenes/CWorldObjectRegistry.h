// The world-object registry: the global objects of the game (read at start-up) and the
// object descriptions by name (parsed on first use). Game thread only.
#pragma once

#include "data/TGlobalObject.h"

#include <map>
#include <string>
#include <vector>

struct THidingObjectDesc;

struct TObjectDescEntry
{
    std::string path;
    std::string type;
    THidingObjectDesc* desc = nullptr; // owned; parsed on first use
    bool failed = false;
};

class CWorldObjectRegistry
{
public:
    CWorldObjectRegistry() = default;
    ~CWorldObjectRegistry();
    CWorldObjectRegistry(const CWorldObjectRegistry&) = delete;
    CWorldObjectRegistry& operator=(const CWorldObjectRegistry&) = delete;

    // Reads the global-objects list (root "Objects", "Object" children naming files) and
    // each named file (root "global_object"); false when the list cannot be read.
    bool LoadGlobalObjects(const char* path = nullptr);
    // Registers a description file under an object name (and type).
    void RegisterDesc(const std::string& name, const std::string& path, const std::string& type);
    // The description of that name, parsed on first use; null when none or unparsable.
    THidingObjectDesc* FindDescByName(const std::string& name);
    THidingObjectDesc* FindDescByType(const std::string& type);
    // Reads and binds a description file; false when unreadable or its "name" is empty.
    static bool LoadObjectDesc(const char* path, THidingObjectDesc* desc);

    std::vector<TGlobalObject> m_GlobalObjects;
    std::map<std::string, std::string> m_PartOwners; // part name -> global object name
    std::map<std::string, TObjectDescEntry> m_Descs;
};

extern CWorldObjectRegistry g_WorldObjectRegistry;

// The catalogue of object descriptions, the global objects and the making of world objects.
// Bad entries (unreadable files, broken XML, nameless descriptions, unknown kinds) give a log
// line and are skipped.
#include "scenes/CWorldObjectRegistry.h"

#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "shell/ShellHelpers.h"
#include "scenes/CAnimWorldObject.h"
#include "scenes/CMovieWorldObject.h"
#include "scenes/CSpriteWorldObject.h"
#include "scenes/CWorldObject.h"
#include "scenes/LoadingProgress.h"
#include "shell/CResourceManager.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace
{
const char* const kInstrumentsScript = "Data/Scripts/Objects/Instruments.res";
const char* const kInstrumentsList = "Data/Scripts/Objects/Instruments.xml";
const char* const kGlobalObjectsList = "Data/Scripts/Objects/global_objects.xml";
// Ceiling for the object part of the loading progress; LoadObjectList counts up to it and sets it
// at the end.
constexpr float kObjectsProgressEnd = 75.0f;

// Paths named inside data files stay inside the game's folder: relative, without "..".
bool IsSafeDataPath(const std::string& path)
{
    // A leading slash of either kind makes a path absolute, and a colon can name a drive, so both
    // are refused along with the empty path.
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    // Checks the path part by part: "a/../b" is refused at its second part, while "a..b/c" passes
    // because only a whole part equal to ".." counts. With a trailing slash start equals the size,
    // which substr accepts and answers with an empty part.
    while (start <= path.size())
    {
        const size_t end = path.find_first_of("/\\", start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    for (const char c : path)
    {
        // The cast matters where char is signed: bytes from 0x80 up would otherwise be negative
        // and be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

CSprite* Resolve(CResourceManager& group, const std::string& name)
{
    return name.empty() ? nullptr : group.ObtainSprite(name.c_str());
}
} // namespace

bool CWorldObjectRegistry::ParseDescFile(const char* path, THidingObjectDesc* desc)
{
    if (!desc || !path || !*path)
        return false;
    if (!IsSafeDataPath(path))
    {
        EngineLog("Object description path refused: %s", path);
        return false;
    }
    // Parsed into a local record and copied only on success, so a failed read leaves the caller's
    // description as it was.
    THidingObjectDesc loaded;
    if (!LoadRecordFile(path, nullptr, &loaded) || loaded.name.empty())
        return false;
    *desc = loaded;
    return true;
}

// The result is a raw pointer that the caller has to take over; AddObjectDesc puts it into the
// entry. Sprites are resolved against the location group only.
THidingObjectDesc* CWorldObjectRegistry::LoadDescription(TDescEntry* entry)
{
    if (!entry)
        return nullptr;
    auto desc = std::make_unique<THidingObjectDesc>();
    if (!ParseDescFile(entry->m_Path.c_str(), desc.get()))
    {
        EngineLog("Object description not read: %s", entry->m_Path.c_str());
        return nullptr;
    }
    // Done before the sprite group is looked at, so item uses are filled in even when no location
    // group is loaded.
    for (TStateHidingObjDesc& state : desc->states)
    {
        if (!state.inventory_cast_obj.empty())
            state.itemUses = ParseItemUseText(state.inventory_cast_obj);
    }
    // Without a location group the description is still returned, but its sprite pointers and
    // static texts are left unprepared.
    if (CResourceManager* group = m_LocationSprites.get())
    {
        desc->silhouetteSprite = Resolve(*group, desc->sprite_silhouette);
        desc->maskSprite = Resolve(*group, desc->mask_sprite);
        desc->leftGuiNormSprite = Resolve(*group, desc->left_gui_norm_spt);
        desc->leftGuiBackSprite = Resolve(*group, desc->left_gui_back_spt);
        for (TStateHidingObjDesc& state : desc->states)
        {
            state.dragSprite = Resolve(*group, state.sprite_drag);
            state.secondStateSprite = Resolve(*group, state.sprite_second_state);
            state.secondStateMaskSprite = Resolve(*group, state.mask_sprite_second_state);
            state.static_text.PrepareText(group);
            for (StaticText& text : state.static_text_list)
                text.PrepareText(group);
        }
    }
    return desc.release();
}

void CWorldObjectRegistry::ClearDescriptions()
{
    m_Descriptions.ClearDescriptions();
}

THidingObjectDesc* CWorldObjectRegistry::FindDescByName(const std::string& name)
{
    TDescEntry* entry = m_Descriptions.FirstByName(name);
    return entry ? entry->GetDesc() : nullptr;
}

THidingObjectDesc* CWorldObjectRegistry::FindDescByType(const std::string& type)
{
    TDescEntry* entry = m_Descriptions.FirstByType(type);
    return entry ? entry->GetDesc() : nullptr;
}

void CWorldObjectRegistry::AddObjectDesc(const char* name, const char* type, const char* path)
{
    if (!path || !*path)
        return;
    auto entry = std::make_unique<TDescEntry>();
    entry->m_Path = path;
    // With both texts known nothing is parsed here; the entry keeps just its path. The test is for
    // null, so an empty text counts as given.
    if (name && type)
    {
        // A duplicate name is only traced; the entry is registered all the same.
        if (m_Descriptions.FirstByName(name))
            DebugTrace("Found to duplicate by name: %s", name);
        TDescEntry* kept = entry.release();
        // Both indexes receive the same raw pointer, so clearing the catalogue must free each
        // entry once, not once per index.
        m_Descriptions.m_ByName.emplace(name, kept);
        m_Descriptions.m_ByType.emplace(type, kept);
        return;
    }
    // Without name or type the file itself says what it describes.
    entry->m_Desc = LoadDescription(entry.get());
    // The entry is still held by the unique_ptr here, so a file that does not parse leaves nothing
    // behind in the catalogue.
    if (!entry->m_Desc)
        return;
    const std::string parsedName = entry->m_Desc->name;
    const std::string parsedType = entry->m_Desc->type;
    if (m_Descriptions.FirstByName(parsedName))
        DebugTrace("Found to duplicate by name: %s", parsedName.c_str());
    TDescEntry* kept = entry.release();
    m_Descriptions.m_ByName.emplace(parsedName, kept);
    m_Descriptions.m_ByType.emplace(parsedType, kept);
}

// The result tells whether the file could be read. Bad entries, or a root that CheckedRoot does
// not accept, register nothing and still give true.
bool CWorldObjectRegistry::LoadObjectList(const char* path)
{
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path), "Object list not read: %s"))
        return false;
    if (const TiXmlElement* root = CheckedRoot(doc, "Objects"))
    {
        for (const TiXmlElement* item = root->FirstChildElement("Object"); item;
             item = item->NextSiblingElement("Object"))
        {
            // GetText gives null for an element without text. A missing attribute is null as well,
            // which makes AddObjectDesc parse the file at once.
            const char* file = item->GetText();
            if (!file || !*file)
                EngineLog("Object list %s: an entry without a file is skipped", path);
            else
                AddObjectDesc(item->Attribute("name"), item->Attribute("type"), file);
            // One step per entry, skipped ones included. Starting from 0, 80 entries stop at 75
            // and the remaining five add nothing.
            if (g_LoadProgressObjects < kObjectsProgressEnd)
                g_LoadProgressObjects += 1.0f;
            StepLoadingScreen();
        }
    }
    // Short lists jump to the end value: after 10 entries counted from 0 the progress goes from 10
    // to 75.
    g_LoadProgressObjects = kObjectsProgressEnd;
    return true;
}

// Adds to what m_GlobalObjects already holds; LoadGlobalObjects clears it beforehand. A file that
// is refused or unreadable is skipped without changing the result.
bool CWorldObjectRegistry::LoadGlobalObjectList(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Objects");
    if (!root)
        return false;
    std::vector<std::string> files;
    for (const TiXmlElement* item = root->FirstChildElement("Object"); item; item = item->NextSiblingElement("Object"))
    {
        if (const char* file = item->GetText())
            files.push_back(file);
    }
    for (const std::string& file : files)
    {
        if (!IsSafeDataPath(file))
        {
            EngineLog("Global object path refused: %s", file.c_str());
            continue;
        }
        TGlobalObject object;
        if (!LoadRecordFile(file.c_str(), "global_object", &object))
        {
            EngineLog("Global object not read: %s", file.c_str());
            continue;
        }
        // A part named by two global objects belongs to the one read later, since the assignment
        // overwrites the earlier name.
        for (const std::string& part : object.parts)
            m_GlobalObjectOfPart[part] = object.name;
        m_GlobalObjects.push_back(object);
    }
    return true;
}

void CWorldObjectRegistry::LoadGlobalObjects()
{
    m_InstrumentSprites = std::make_unique<CResourceManager>(kInstrumentsScript);
    // Every controller creation reads them again: the list is replaced, not appended to.
    m_GlobalObjects.clear();
    // Cleared together with the list, because FindGlobalObjectOf follows names from this map into
    // it.
    m_GlobalObjectOfPart.clear();
    // The result is ignored: without global objects loading goes on, while a missing instruments'
    // list undoes it all through ReleaseObjectData.
    LoadGlobalObjectList(kGlobalObjectsList);
    if (!LoadObjectList(kInstrumentsList))
        ReleaseObjectData();
}

void CWorldObjectRegistry::LoadLocationObjects(const char* objectListPath, const char* resourceScriptPath)
{
    // The stored path is compared by its text, not by address, so asking again for the same
    // location keeps its sprites and descriptions.
    if (!objectListPath || m_LocationObjectsPath == objectListPath)
        return;
    // Descriptions go first because they hold pointers to sprites of the group freed next.
    ClearDescriptions();
    // Frees the old group before the new one is built; assignment alone would keep both in memory
    // during construction.
    m_LocationSprites.reset();
    // Must exist before the list is read: entries without name or type are parsed right then and
    // resolve their sprites in this group.
    m_LocationSprites = std::make_unique<CResourceManager>(resourceScriptPath);
    m_LocationObjectsPath = objectListPath;
    LoadObjectList(objectListPath);
}

namespace
{
// Shared by all registries and null until SetChipMaker is called, which has to happen before a
// chip is created.
CWorldObjectRegistry::ObjectMaker s_ChipMaker = nullptr;
} // namespace

void CWorldObjectRegistry::SetChipMaker(ObjectMaker maker)
{
    s_ChipMaker = maker;
}

// Works in stages: find the description, make and initialise the object under a unique_ptr, then
// hand it to the field and set its layers. Any failure before the hand-over destroys the half-made
// object and leaves the field unchanged.
CWorldObject* CWorldObjectRegistry::CreateObject(const char* name, int kind, TObjectField* field, int layer, bool loop)
{
    if (!name || !field)
        return nullptr;
    THidingObjectDesc* desc = FindDescByName(name);
    // Kinds 3 and 4 go on without a description. For the others this return guarantees that desc
    // is not null in Init and in the layer code below.
    if (!desc && kind != 3 && kind != 4)
    {
        if (kind >= 0 && kind <= 2)
            EngineLog("World object %s: no description", name);
        return nullptr;
    }
    if (kind < 0 || kind > 4)
    {
        EngineLog("World object %s: unknown kind %d", name, kind);
        return nullptr;
    }
    std::unique_ptr<CWorldObject> object;
    bool ready = false;
    switch (kind)
    {
    case 0:
        object = std::make_unique<CSpriteWorldObject>();
        ready = object->Init(desc);
        break;
    case 1:
        object = std::make_unique<CAnimWorldObject>();
        ready = object->Init(desc);
        break;
    case 3:
    {
        auto movie = std::make_unique<CMovieWorldObject>();
        // Set while the pointer still has the movie type, and before InitFromName runs.
        movie->SetLoop(loop);
        ready = movie->InitFromName(name);
        object = std::move(movie);
        break;
    }
    case 2:
        if (s_ChipMaker)
        {
            object = s_ChipMaker();
            // The maker may return null; object is tested first so that Init is not called on it.
            ready = object && object->Init(desc);
        }
        else
        {
            EngineLog("World object %s: no match-3 chip class installed", name);
        }
        break;
    default:
        // Kind 4 makes nothing.
        break;
    }
    // Reached with null for kind 4, for kind 2 without a maker, or when the maker returned
    // nothing.
    if (!object)
        return nullptr;
    if (!ready)
    {
        EngineLog("World object %s: not initialised", name);
        return nullptr;
    }
    CWorldObject* made = object.release();
    // The result needs no test: the field was checked above and a new object is not yet in
    // m_Owned, so the registry takes ownership here.
    AddObjectToField(field, made);
    made->kind = kind;
    if (kind == 3 || kind == 4)
    {
        // A movie takes the caller's layer. Other kinds ignore that argument: a sprite whose
        // description says 5 gets 5 even if 9 was passed.
        made->layer = layer;
        made->baseLayer = layer;
    }
    else
    {
        made->layer = desc->layer;
        made->baseLayer = desc->layer;
        made->descLayer = desc->layer;
    }
    return made;
}

CSpriteWorldObject* CWorldObjectRegistry::CreateSpriteObjectAt(const char* name, float x, float y, IRunningGame* game)
{
    if (!name)
        return nullptr;
    // The field is looked up before anything is made, so a point outside the game's fields costs
    // nothing. A null game accepts a field of any owner.
    TObjectField* field = FindFieldAt(x, y, game);
    if (!field)
        return nullptr;
    THidingObjectDesc* desc = FindDescByName(name);
    if (!desc)
        return nullptr;
    auto object = std::make_unique<CSpriteWorldObject>();
    // Failures here return null without a log line, unlike in CreateObject.
    if (!object->Init(desc))
        return nullptr;
    CSpriteWorldObject* made = object.release();
    AddObjectToField(field, made);
    made->kind = 0;
    made->layer = desc->layer;
    made->baseLayer = desc->layer;
    made->descLayer = desc->layer;
    // Places the object at the point that chose its field, so position and field agree from the
    // start.
    made->SetPos(x, y);
    return made;
}

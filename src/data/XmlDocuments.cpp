/*
 * Turns XML files and texts into records and records back into XML. Loading passes bytes through
 * the guarded parse and the root name check to the binding that fills the record. Saving builds a
 * document from the record and prints it to a buffer, which goes to the caller or to disk. Scenes
 * take one more step: a temporary THOScene is filled and then applied to the game, or collected
 * from the world before it is saved.
 */
#include "data/XmlDocuments.h"

#include "engine/engParse.h"
#include "shell/CVfs.h"
#include "shell/PathHash.h"
#include "shell/XmlInputLimits.h"
#include "shell/XmlPrint.h"
#include "data/ISceneWorld.h"
#include "data/SceneChanges.h"
#include "data/TGameParams.h"
#include "data/TGlobalMapDesc.h"
#include "data/TGlobalRoomDesc.h"
#include "data/THOScene.h"
#include "data/TLocation.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/PlatformLog.h"
#include "platform/WholeFileRead.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

namespace
{
// A missing file is not logged here, since LoadXmlDocument may still find the document in the
// virtual file system.
bool ReadDiskFile(const char* path, std::string* bytes)
{
    std::string why;
    const EWholeFileRead read = ReadWholeFile(ResolvePath(path), XML_MAX_BYTES, true, bytes, &why);
    // A folder (or device) of that name, or a file that cannot be read whole, is no document.
    if (read != EWholeFileRead::kRead && read != EWholeFileRead::kMissing)
        PlatformLogError("%s: %s", path, why.c_str());
    return read == EWholeFileRead::kRead;
}

// The attribute's leading number; the value stays as it was when the attribute is missing or
// does not start with one.
void ReadIntAttribute(const TiXmlElement& element, const char* name, int* value)
{
    const char* text = element.Attribute(name);
    // A missing attribute is parsed as an empty text, which has no digits, so one test covers both
    // cases. A text of "4x" gives 4.
    const TEngParsedInt parsed = engParseInteger(text ? text : "", 10, INT32_MIN, INT32_MAX);
    if (parsed.digits)
        *value = static_cast<int>(parsed.value);
}

// The one place where documents fall back to the virtual file system.
bool ReadVfsFile(const char* path, std::string* bytes)
{
    uint32_t size = 0;
    char* buffer = VfsLoadFile(path, &size);
    if (!buffer)
        return false;
    // The copy must be taken before FreeFile gets the buffer back. The explicit size keeps zero
    // bytes inside the file.
    bytes->assign(buffer, size);
    g_Vfs->FreeFile(&buffer);
    return true;
}
} // namespace

bool ParseXmlText(const char* text, size_t length, TiXmlDocument* doc)
{
    if (!text || !doc)
        return false;
    // Clearing first lets LoadXmlDocument parse twice into one document without nodes or an error
    // left from the first try.
    doc->Clear();
    // The shell's guarded parse: size and depth limits, and zeros after the text.
    return ParseXmlText(doc, text, length) && !doc->Error();
}

// The log line at the end describes the last parse that ran. When that parse was refused without a
// TinyXML error, the line number given is 0.
bool LoadXmlDocument(const char* path, TiXmlDocument* doc)
{
    if (!path || !doc)
        return false;
    std::string bytes;
    const bool onDisk = ReadDiskFile(path, &bytes);
    if (onDisk && ParseXmlText(bytes.data(), bytes.size(), doc))
        return true;
    // Also reached when the disk file exists but does not parse, so a good copy in the virtual
    // file system is still used.
    bytes.clear();
    const bool inVfs = ReadVfsFile(path, &bytes);
    if (inVfs && ParseXmlText(bytes.data(), bytes.size(), doc))
        return true;
    // A file that exists but does not parse is broken data the player must hear of.
    if (onDisk || inVfs)
        PlatformLogError("%s: %s (line %d)", path,
                         doc->Error() ? doc->ErrorDesc() : "beyond the size or depth limits of XML data",
                         doc->Error() ? doc->ErrorRow() : 0);
    return false;
}

// The pointer belongs to the document and must not outlive it. Case counts: "scene" does not pass
// for "Scene".
const TiXmlElement* CheckedRoot(const TiXmlDocument& doc, const char* rootName)
{
    const TiXmlElement* root = doc.RootElement();
    if (!root)
        return nullptr;
    if (rootName && std::string(root->Value()) != rootName)
        return nullptr;
    return root;
}

void StartXmlDocument(TiXmlDocument* doc, const char* rootName)
{
    doc->Clear();
    // LinkEndChild hands each node to the document, which deletes it. The declaration is linked
    // first so that it is printed above the root.
    doc->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    doc->LinkEndChild(new TiXmlElement(rootName));
}

bool PrintDocumentToText(const TiXmlDocument& doc, char** out) { return PrintXmlToBuffer(doc, out); }

bool SaveXmlDocument(const TiXmlDocument& doc, const char* path)
{
    char* text = nullptr;
    if (!path || !PrintXmlToBuffer(doc, &text))
        return false;
    // Takes over the printed buffer, so it is freed with delete[] whether or not the write
    // succeeds.
    std::unique_ptr<char[]> owned(text);
    return WriteFileAtomically(ResolvePath(path), owned.get(), std::strlen(owned.get()));
}

bool LoadGameParams(const char* path) { return LoadRecordFile(path, "Game_Params", &g_GameParams); }

// Reads from disk only, without the virtual file system. A root with no child element still counts
// as success and leaves the settings as the caller set them.
bool LoadDrawingParams(const char* path, TWindowSettings* settings)
{
    if (!path || !settings)
        return false;
    std::string bytes;
    TiXmlDocument doc;
    if (!ReadDiskFile(path, &bytes) || !ParseXmlText(bytes.data(), bytes.size(), &doc))
        return false;
    const TiXmlElement* root = doc.RootElement();
    const TiXmlElement* outer = root ? root->FirstChildElement() : nullptr;
    if (!outer)
        return true;
    // One scratch value for both flags: an absent attribute repeats the last one.
    int scratch = 0;
    for (const TiXmlElement* window = outer->FirstChildElement("Window"); window;
         window = window->NextSiblingElement("Window"))
    {
        // With fullscreen="1" and no hardware_vertex, scratch is still 1 at the second test, so
        // windowed becomes false and hardwareVertexProcessing true. Antialiasing is read straight
        // into its field and keeps its value when absent. Later Window elements override earlier
        // ones.
        ReadIntAttribute(*window, "fullscreen", &scratch);
        settings->windowed = scratch != 1;
        ReadIntAttribute(*window, "antialiasing", &settings->antialiasing);
        ReadIntAttribute(*window, "hardware_vertex", &scratch);
        settings->hardwareVertexProcessing = scratch == 1;
    }
    return true;
}

bool LoadSceneFile(const char* path, THOScene* target, IRunningGame* game)
{
    // Filled apart from the target and the game, so a failed load changes neither.
    THOScene scene;
    // A scene cut short parses in part; played, it would be a scene without its objects, won at
    // once. It is refused whole (the reader has logged where it broke).
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc) || doc.Error())
        return false;
    const TiXmlElement* root = CheckedRoot(doc, "Scene");
    if (!root || !LoadValueFromElement(root, &scene))
        return false;
    // With a target the scene is only copied there, and the game is not touched.
    if (target)
    {
        *target = scene;
        return true;
    }
    scene.ApplyToGame(game);
    if (game && g_SceneWorld)
    {
        // The shift comes after ApplyToGame because it works on the objects in the world. An
        // offset of (10, 0) moves an object from (5, 5) to (15, 5).
        const engVector offset = g_SceneWorld->GetSceneOffset(game);
        if (offset.x != 0.0f || offset.y != 0.0f)
        {
            for (const int field : g_SceneWorld->GetFieldsOf(game))
            {
                for (ISceneWorldObject* object : g_SceneWorld->GetFieldObjects(field))
                    object->SetPos(object->GetPos() + offset);
            }
        }
    }
    return true;
}

bool LoadSceneFromText(const char* text, IRunningGame* game)
{
    // A text of scene changes has its own reader, so it is told apart before the full scene
    // binding is tried.
    if (IsSceneChangesText(text))
        return LoadSceneChangesFromText(text, game, nullptr);
    THOScene scene;
    if (!LoadRecordText(text, "Scene", &scene))
        return false;
    scene.ApplyToGame(game);
    return true;
}

bool SaveSceneToText(char** out, IRunningGame* game)
{
    if (!out)
        return false;
    THOScene scene;
    scene.CollectFromWorld(game);
    return SaveRecordText(out, "Scene", scene);
}

bool SaveSceneFile(const char* path)
{
    THOScene scene;
    scene.CollectFromWorld(nullptr);
    return SaveRecordFile(path, "Scene", scene);
}

bool WriteEmptySceneText(char** out)
{
    if (!out)
        return false;
    TiXmlDocument doc;
    StartXmlDocument(&doc, "Scene");
    return PrintXmlToBuffer(doc, out);
}

bool TGlobalMapDesc::LoadFromFile(const char* path) { return LoadRecordFile(path, "Room", this); }

bool TGlobalRoomDesc::LoadFromFile(const char* path) { return LoadRecordFile(path, "map", this); }

bool LoadLocationDescFromText(const char* text, TLocation* location)
{
    return LoadRecordText(text, "LocationDesc", location);
}

bool SaveLocationDescFile(const char* path, const TLocation& location)
{
    return SaveRecordFile(path, "LocationDesc", location);
}

bool SaveLocationDescText(char** out, const TLocation& location)
{
    return SaveRecordText(out, "LocationDesc", location);
}

uint32_t ChecksumFileTail(std::FILE* file, long offset)
{
    if (!file)
        return 0;
    const long saved = std::ftell(file);
    if (saved < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(file);
    uint32_t result = 0;
    // For a file of 100 bytes, offset 40 hashes the last 60; offset 101 or a negative one gives 0.
    if (end >= offset && offset >= 0)
    {
        const size_t length = static_cast<size_t>(end - offset);
        // An offset exactly at the end gives length 0: one byte is allocated, nothing is read and
        // the hash covers no bytes. A failed allocation yields null here instead of throwing, and
        // the result stays 0.
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[length ? length : 1]);
        if (buffer && std::fseek(file, offset, SEEK_SET) == 0 && std::fread(buffer.get(), 1, length, file) == length)
        {
            TPathHashState state;
            InitPathHash(state);
            PathHash(state, buffer.get(), static_cast<int>(length));
            result = state.value;
        }
    }
    // Runs after a failed read too, to put the caller's position back.
    std::fseek(file, saved, SEEK_SET);
    return result;
}

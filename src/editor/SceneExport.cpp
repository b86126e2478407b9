/*
 * Writes the editor's field out as game data: a resource script for textures and sprites, one XML
 * file per object description, the scene file and the localization texts. ExportEditorScene runs
 * the whole job: it checks the field and the object names, makes the folders, writes the script,
 * lets WriteSceneExport write the objects and the scene, and saves the texts last. The first
 * failure ends the run with a logged message, and files written before it stay on disk. Object
 * files leave out values equal to those of a default-constructed record.
 */
#include "editor/SceneExport.h"

#include "editor/CEditor.h"

#include "scenes/CWorldObject.h"
#include "scenes/TObjectField.h"
#include "shell/CLocalizationTable.h"
#include "shell/GameFolderPath.h"
#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlText.h"
#include "engine/EngineRef.h"
#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"
#include "platform/UserFolders.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

namespace
{
// Indent and line break are emptied so the text depends only on the element's content, not on how
// deep it sits in its document. That makes two prints comparable as plain strings.
std::string PrintedElement(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetIndent("");
    printer.SetLineBreak("");
    element.Accept(&printer);
    return printer.Str();
}

// Gives the first match among the direct children only, or null.
const TiXmlElement* ChildNamed(const TiXmlElement& parent, const char* name)
{
    for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::string(child->Value()) == name)
            return child;
    return nullptr;
}

// Takes out of `element` every child that prints exactly as the same-named child of
// `defaults`, except the named ones.
void DropDefaultChildren(TiXmlElement& element, const TiXmlElement& defaults, const std::set<std::string>& kept)
{
    for (TiXmlElement* child = element.FirstChildElement(); child;)
    {
        // Taken before the removal, because RemoveChild deletes the child and its sibling link
        // with it.
        TiXmlElement* next = child->NextSiblingElement();
        const TiXmlElement* plain = ChildNamed(defaults, child->Value());
        // A child with no counterpart in the defaults is kept, as there is nothing to tell that it
        // could be left out.
        if (!kept.count(child->Value()) && plain && PrintedElement(*child) == PrintedElement(*plain))
            element.RemoveChild(child);
        child = next;
    }
}

std::string ObjectFilePath(const std::string& folder, const std::string& name)
{
    return folder + "/Object/" + name + ".xml";
}

// The program folder's own name: the last component of the game's root folder.
std::string ProgramFolderName()
{
    // The error-code form does not throw. On failure the name is empty, and RelativeTexturePath
    // then cuts nothing off.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::current_path(error);
    return error ? std::string() : root.filename().string();
}

// The description a sprite object is made from; animated and movie objects are made from their
// names alone and get no object file.
const THidingObjectDesc* DescribedBy(CWorldObject& object)
{
    // A null result means no object file; CheckObjectNames and WriteSceneExport both skip such
    // objects, so the names checked are those of the files written.
    return object.kind == 0 ? object.GetDesc() : nullptr;
}

// Why the field's objects cannot be exported (empty when they can): a name that cannot be a
// file name, or two descriptions whose names the path resolver reads as one file (letter case
// aside), so that one file would overwrite the other. Objects made from one description share
// its file.
std::string CheckObjectNames(const TObjectField& field)
{
    std::map<std::string, const THidingObjectDesc*> files;
    for (CWorldObject* object : field.m_Objects)
    {
        const THidingObjectDesc* desc = DescribedBy(*object);
        if (!desc)
            continue;
        if (!IsSafeFileName(desc->name))
            return "the object name \"" + desc->name + "\" cannot be a file name; nothing was exported";
        // emplace does not replace an entry already there, so on a clash `at` still holds the
        // first description. "Lamp" and "lamp" share a key and are refused, while ten objects with
        // one description pass.
        const auto [at, added] = files.emplace(GameFileKey(desc->name), desc);
        if (added || at->second == desc)
            continue;
        if (at->second->name == desc->name)
            return "two objects are named \"" + desc->name + "\"; rename one, nothing was exported";
        return "the objects \"" + at->second->name + "\" and \"" + desc->name +
               "\" would be written to one file, as letter case does not tell files apart; rename one, nothing "
               "was exported";
    }
    return std::string();
}

TEditorExportResult Failed(const std::string& message)
{
    EngineLog("Editor export: %s", message.c_str());
    return {false, message};
}
} // namespace

std::string EditorExportFolder() { return "ExportEditor"; }

// Saves the description and a default-constructed one in the same way, then removes what is equal
// in both. An empty string means printing failed, and WriteSceneExport treats it as an error.
std::string ObjectFileText(const THidingObjectDesc& desc)
{
    // Stays in scope until the function ends, so the description and the defaults it is compared
    // with are printed under the same float setting.
    TExactFloatText exact;
    TiXmlDocument doc;
    StartXmlDocument(&doc, "object");
    TiXmlElement* root = doc.RootElement();
    SaveValueToElement(root, desc);
    TiXmlElement fresh("object");
    const THidingObjectDesc plain;
    SaveValueToElement(&fresh, plain);
    // The layer is written even at its default value. The states are kept whole here because they
    // are thinned one by one below.
    DropDefaultChildren(*root, fresh, {"layer", "states"});

    // Only the children are compared, so this element's own name plays no part. A state equal to
    // the default loses all its children but remains as an empty element, which keeps the number
    // and order of states.
    TiXmlElement freshState("states");
    const TStateHidingObjDesc plainState;
    SaveValueToElement(&freshState, plainState);
    if (TiXmlElement* states = root->FirstChildElement("states"))
        for (TiXmlElement* state = states->FirstChildElement(); state; state = state->NextSiblingElement())
            DropDefaultChildren(*state, freshState, {});

    char* text = nullptr;
    if (!PrintDocumentToText(doc, &text) || !text)
        return std::string();
    std::string out(text);
    // The printed text is handed over as an array this function owns, so it is freed once copied.
    delete[] text;
    return out;
}

std::string RelativeTexturePath(const std::string& path, const std::string& programFolderName)
{
    std::string out = path;
    // A path inside the game's folder is relative already: cutting it at the folder's name would
    // only cut into it where that name happens to occur.
    if (!programFolderName.empty() && !IsGameFolderPath(path))
    {
        // With the folder name "Demo", the path "C:\Games\Demo\Textures\a.png" has it at 9;
        // erasing 9 + 4 + 1 = 14 characters also takes the separator and leaves "Textures\a.png",
        // whose slash is turned below. A path without the name keeps its full length.
        const size_t at = out.find(programFolderName);
        if (at != std::string::npos)
            out.erase(0, std::min(out.size(), at + programFolderName.size() + 1));
    }
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

// Textures keep the order given. The sprites come by value, so sorting them by name leaves the
// caller's list as it was.
std::string ResourceScriptText(const std::vector<TEditorTextureRecord>& textures,
                               std::vector<TEditorSpriteRecord> sprites, const std::string& programFolderName)
{
    TExactFloatText exact;
    std::string out;
    for (const TEditorTextureRecord& texture : textures)
    {
        out += "Texture " + texture.name + "\n{\n";
        out += "\tfilename=" + RelativeTexturePath(texture.path, programFolderName) + "\n";
        out += "\tresgroup=1\n}\n\n";
    }
    std::sort(sprites.begin(), sprites.end(),
              [](const TEditorSpriteRecord& a, const TEditorSpriteRecord& b) { return a.name < b.name; });
    for (const TEditorSpriteRecord& sprite : sprites)
    {
        out += "Sprite " + sprite.name + "\n{\n";
        // A sprite at 0, 0 of size 64 by 32 gives "rect=0,0,64,32": position first, then width and
        // height, not the opposite corner.
        out += std::string("\trect=") + ValueToText(sprite.x) + ",";
        out += std::string(ValueToText(sprite.y)) + ",";
        out += std::string(ValueToText(sprite.width)) + ",";
        out += std::string(ValueToText(sprite.height)) + "\n";
        out += std::string("\thotspot=") + ValueToText(sprite.hotX) + ",";
        out += std::string(ValueToText(sprite.hotY)) + "\n";
        out += "\tresgroup=1\n\ttexture=" + sprite.textureName + "\n}\n\n";
    }
    return out;
}

// Repeats the field and name checks because it can also be called on its own. It makes no folders
// itself; ExportEditorScene does that beforehand.
TEditorExportResult WriteSceneExport(CEditor& editor, const std::string& folder)
{
    TObjectField* field = editor.Field();
    if (!field)
        return Failed("the editor has no field to export");

    if (std::string refused = CheckObjectNames(*field); !refused.empty())
        return Failed(refused);

    THOScene scene;
    TWorldField exported;
    // The exported field gets index 0 whatever its id in the editor; the id serves only to find
    // its objects among the collected fields below.
    exported.index = 0;
    exported.rect = field->m_Rect;
    THOScene live;
    live.CollectFromWorld(&editor);
    for (const TWorldField& collected : live.fields)
        if (collected.index == field->m_Id)
            exported.objects = collected.objects;
    // Differing counts mean the collected records do not cover the field, say 0 records for 3
    // objects, so they are dropped and built anew from the live objects rather than mixed.
    if (exported.objects.size() != field->m_Objects.size())
    {
        // Without the scene link only the names, kinds and positions are known.
        exported.objects.clear();
        for (CWorldObject* object : field->m_Objects)
        {
            THOObject record;
            record.name = object->GetName();
            // A negative kind is written as type 0.
            record.type = std::max(0, object->kind);
            record.position = object->GetPos();
            record.current_state = object->currentState;
            record.loop = object->loop;
            exported.objects.push_back(record);
        }
    }
    scene.fields.push_back(exported);

    std::set<const THidingObjectDesc*> written;
    for (CWorldObject* object : field->m_Objects)
    {
        const THidingObjectDesc* desc = DescribedBy(*object);
        // insert reports false for a description already in the set, so objects sharing one
        // description cause a single write.
        if (!desc || !written.insert(desc).second)
            continue;
        const std::string text = ObjectFileText(*desc);
        const std::string path = ResolvePath(ObjectFilePath(folder, desc->name));
        if (text.empty() || !WriteFileAtomically(path, text))
            return Failed("the object file " + path + " cannot be written");
    }
    // Declared only here because ObjectFileText sets up its own for each object file; this one
    // covers the scene file.
    TExactFloatText exact;
    if (!SaveRecordFile((folder + "/Sub.xml").c_str(), "Scene", scene))
        return Failed("the scene file " + folder + "/Sub.xml cannot be written");
    return {true, std::string()};
}

TEditorExportResult ExportEditorScene(CEditor& editor, const std::string& folder)
{
    // Every name is checked before anything is written, so a refused export changes nothing.
    TObjectField* field = editor.Field();
    if (!field)
        return Failed("the editor has no field to export");
    if (std::string refused = CheckObjectNames(*field); !refused.empty())
        return Failed(refused);
    std::error_code error;
    // The error code is tested instead of the return value, which is also false when the folders
    // already exist.
    std::filesystem::create_directories(std::filesystem::path(ResolvePath(folder)) / "Object", error);
    if (error)
        return Failed("the folder " + folder + " cannot be made: " + error.message());
    const std::string script =
        ResourceScriptText(editor.Textures(), editor.Sprites(), ProgramFolderName());
    if (!WriteFileAtomically(ResolvePath(folder + "/Object.res"), script))
        return Failed("the resource script " + folder + "/Object.res cannot be written");
    TEditorExportResult result = WriteSceneExport(editor, folder);
    if (!result.ok)
        return result;
    // Comes last, so a failure here leaves the script, the object files and the scene already in
    // place.
    if (!g_LocalizationTable.Save(folder.c_str()))
        return Failed("the texts " + folder + "/Localization.xml cannot be written");
    return result;
}

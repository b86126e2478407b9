// The editor's export: the scene the editor shows as "Sub.xml", one description file per object
// in "Object", the editor's textures and sprites as "Object.res", and the localisation table as
// "Localization.xml", all in one export folder. Object files hold every bound member that
// differs from a fresh record, floats in the shortest form that reads back exactly. Nothing is
// written when an object's name cannot be a file name or two descriptions share a name, letter
// case aside as the path resolver reads it (objects made from one description share its file).
#pragma once

#include <string>
#include <vector>

class CEditor;
struct THidingObjectDesc;

struct TEditorTextureRecord
{
    std::string name;
    std::string path;
};

struct TEditorSpriteRecord
{
    std::string name;
    std::string textureName;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float hotX = 0.0f;
    float hotY = 0.0f;
};

struct TEditorExportResult
{
    bool ok = false;
    std::string message; // for the editor's message box; empty when all went well
};

// "ExportEditor" in the game's root folder.
std::string EditorExportFolder();

// The object file's text: root "object", the members that differ from a fresh description,
// always "layer" and "states", and in each state the members that differ from a fresh state.
std::string ObjectFileText(const THidingObjectDesc& desc);

// The texture's path relative to the program folder named `programFolderName`: a path inside
// the game's folder stays as it is; in any other, everything up to the first occurrence of the
// name and one more character goes. "\" becomes "/".
std::string RelativeTexturePath(const std::string& path, const std::string& programFolderName);

// The resource script declaring the textures (in order) and the sprites (in name order).
std::string ResourceScriptText(const std::vector<TEditorTextureRecord>& textures,
                               std::vector<TEditorSpriteRecord> sprites, const std::string& programFolderName);

// Writes "Sub.xml" and "Object/<name>.xml" into the folder (which must exist with "Object").
TEditorExportResult WriteSceneExport(CEditor& editor, const std::string& folder);

// Makes the folder and "Object" in it, then writes the resource script, the scene files and
// the localisation table. The message names what failed.
TEditorExportResult ExportEditorScene(CEditor& editor, const std::string& folder);

/*
 * Copies a texture file or a sound file into the player's documents. Each public save finds its
 * element and source path, then goes through CopyToDocuments, which settles the target path, makes
 * the folder, reads the source, writes it and reads it back. The first step that fails ends the
 * save through Fail. No state is kept between calls.
 */
#include "extras/ExtrasSaving.h"

#include "data/TGameParams.h"
#include "engine/EngineRef.h"
#include "extras/CExtrasManager.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopWallpaper.h"
#include "platform/UserFolders.h"
#include "platform/WholeFileRead.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/CVfs.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace
{
// Shown on the current screen when a copy could not be made, when the layout has it.
constexpr const char* kFailureDialog = "extras_save_failed_dialog";

// The result is false so that a caller can log, show the dialog and leave in one return statement.
// The dialog is looked up at each call on the screen current at that moment; a layout without it
// leaves only the log line.
bool Fail(const std::string& message)
{
    EngineLog("Extras: %s", message.c_str());
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, kFailureDialog)))
        dialog->OpenDialog();
    return false;
}

// The folder made with its parents; a link in its place is refused, so that nothing is
// written outside the documents folder.
bool MakeFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // symlink_status describes the entry itself, not what a link leads to, so a link to a folder
    // fails the directory test. The call also sets `error` anew: the answer rests on what stands
    // at the path, not on the result of create_directories.
    const fs::file_status status = fs::symlink_status(folder, error);
    return !error && fs::is_directory(status) && !fs::is_symlink(status);
}

bool ReadSource(const char* path, std::string* bytes)
{
    uint32_t size = 0;
    char* buffer = path ? VfsLoadFile(path, &size) : nullptr;
    if (!buffer)
        return false;
    // The length is passed along because the data is binary and may contain zero bytes.
    bytes->assign(buffer, size);
    // The bytes are already copied, so the loaded buffer can go back at once; leaving this out
    // would leak it on each save.
    g_Vfs->FreeFile(&buffer);
    return true;
}

// The whole copy is in place when the file reads back byte for byte.
bool WriteChecked(const std::string& path, const std::string& bytes)
{
    if (!WriteFileAtomically(path, bytes))
        return false;
    std::string back;
    return ReadWholeFile(path, bytes.size(), true, &back) == EWholeFileRead::kRead && back == bytes;
}

// Copies `source` (a data file) to the element's target; the reason of a failure is logged.
bool CopyToDocuments(const TExtraElement& element, const char* source, std::string* target)
{
    // An empty path stands for a refused name or an unusable folder. ExtrasTargetPath has logged
    // which one; Fail adds the dialog.
    const std::string path = ExtrasTargetPath(element);
    if (path.empty())
        return Fail("the copy of \"" + element.save_filename + "\" has no usable target; nothing is saved");
    if (!MakeFolder(ExtrasTargetFolder()))
        return Fail("can't make the folder " + ExtrasTargetFolder() + "; nothing is saved");
    // The source is read whole before the target is touched, so an unreadable source leaves an
    // earlier copy as it was.
    std::string bytes;
    if (!ReadSource(source, &bytes))
        return Fail("can't read " + std::string(source ? source : "(no file)") + "; nothing is saved");
    if (!WriteChecked(path, bytes))
        return Fail("can't write " + path + "; the file is not saved");
    *target = path;
    return true;
}

const TExtraElement* StateElementAt(int kind, int position)
{
    const TExtraGroup* group = g_ExtrasManager.GetGroup(kind, false);
    return group ? group->GetElementAt(position) : nullptr;
}

bool SavePicture(int kind, int position, CResourceManager* resources, std::string* target)
{
    // `position` is an index into the group, not an element's id: 0 is the first element whatever
    // id it carries.
    const TExtraElement* element = StateElementAt(kind, position);
    if (!element)
        return Fail("no element at position " + std::to_string(position) + " of the extras kind " +
                    std::to_string(kind) + "; nothing is saved");
    // The texture's bytes are copied unchanged, so the format of the copy is that of the texture
    // file, whatever ending save_filename has.
    const char* texture = resources ? resources->GetSpriteTextureFile(element->spt_name.c_str()) : nullptr;
    if (!texture)
        return Fail("the sprite \"" + element->spt_name + "\" has no texture file; nothing is saved");
    return CopyToDocuments(*element, texture, target);
}
}

std::string ExtrasTargetFolder()
{
    const std::string documents = UserDocumentsFolder();
    if (documents.empty())
    {
        EngineLog("Extras: there is no documents folder");
        return {};
    }
    const std::string& tech = g_GameParams.game_tech_name;
    if (tech.empty())
        return documents;
    if (!IsSafeFileName(tech))
    {
        EngineLog("Extras: game_tech_name \"%s\" is not a plain folder name; refused", tech.c_str());
        return {};
    }
    // With documents "D" and game_tech_name "Game" the result is "D/Game".
    return documents + "/" + tech;
}

std::string ExtrasTargetPath(const TExtraElement& element)
{
    if (!IsSafeFileName(element.save_filename))
    {
        EngineLog("Extras: save_filename \"%s\" of element %d is not a plain file name; refused",
                  element.save_filename.c_str(), element.id);
        return {};
    }
    const std::string folder = ExtrasTargetFolder();
    // Without the test for an empty folder, the name "a.jpg" would become "/a.jpg", a path outside
    // the documents.
    return folder.empty() ? std::string() : folder + "/" + element.save_filename;
}

bool SaveExtraImageToDocuments(int position, CResourceManager* resources)
{
    std::string target;
    return SavePicture(ET_CONCEPT_ART, position, resources, &target);
}

bool SetExtraAsWallpaper(int position, CResourceManager* resources)
{
    std::string target;
    // `target` is filled only by a complete copy, so the desktop is never handed a path that
    // failed the check.
    if (!SavePicture(ET_WALLPAPERS, position, resources, &target))
        return false;
    // The copy is kept when the desktop cannot take it; the platform logs why.
    PlatformSetDesktopWallpaper(target);
    return true;
}

bool SaveExtraMusicToDocuments(const TExtraElement* element)
{
    if (!element)
        return Fail("no music element; nothing is saved");
    const std::string* music = element->GetParam("music_name");
    if (!music)
        return Fail("the music element " + std::to_string(element->id) + " has no \"music_name\"; nothing is saved");
    // "music_name" is the name of a sound, not a path; the sound manager turns it into the file to
    // copy.
    const char* source = g_SoundManager.GetSoundFilePath(*music);
    if (!source)
        return Fail("the sound \"" + *music + "\" has no file; nothing is saved");
    std::string target;
    return CopyToDocuments(*element, source, &target);
}

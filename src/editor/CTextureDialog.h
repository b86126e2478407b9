// CTextureDialog: the "Create Texture" dialog. It loads an image file of the game's folder
// under a new name into the editor's texture registry; "..." picks the file in the file
// browser. Its fields are public as the dialog's boxes; OK checks them and either registers
// the texture or leaves a message and stays open. Game thread only.
#pragma once

#include "editor/CFileBrowser.h"

#include <string>

class EditorTextureRegistry;

class CTextureDialog
{
public:
    enum class Result
    {
        Open,
        Created, // OK registered the texture named by CreatedName
        Closed,  // Cancel or the close box
    };

    explicit CTextureDialog(EditorTextureRegistry& textures);

    // OK: an empty name, a path outside the game's folder, an image that does not open as a
    // texture, or a name or file already registered leaves a message (also logged) and false.
    bool Accept();
    const std::string& CreatedName() const { return m_Created; }
    const std::string& Message() const { return m_Message; }

    CFileBrowser& Browser() { return m_Browser; }

    // Dear ImGui: the dialog as a modal popup inside the window or popup being drawn; it
    // opens at the first call. Open while it stays.
    Result Draw();

    std::string name = "tex_";
    std::string path;

private:
    bool Refuse(const char* message, const char* why);

    EditorTextureRegistry& m_Textures;
    CFileBrowser m_Browser;
    std::string m_Created;
    std::string m_Message;
    bool m_Opened = false;
};

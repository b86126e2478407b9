// CSpriteDialog: the two sprite dialogs, both captioned "Create New Sprite". Create cuts a new
// named sprite (texture offset, size, hot spot) out of a texture of the editor's texture
// registry; Edit picks a registered sprite and changes its texture, rectangle, hot spot and
// name after a Yes to "Изменить данные спрайта?". "Load Texture" opens the texture dialog and
// selects what it made. A rectangle must lie inside its texture. Its fields are public as the
// dialog's boxes hold them (text); refusals leave a message, also logged. Game thread only.
#pragma once

#include "editor/CTextureDialog.h"

#include <memory>
#include <string>
#include <vector>

class CEditor;
class EditorSpriteRegistry;
class EditorTextureRegistry;
struct EditorSpriteRecord;

class CSpriteDialog
{
public:
    enum class Mode
    {
        Create,
        Edit,
    };

    CSpriteDialog(Mode mode, EditorTextureRegistry& textures, EditorSpriteRegistry& sprites);

    // A choice in the texture list: its path, its size, and the rectangle and hot spot reset
    // to the whole texture.
    void ChooseTexture(const std::string& textureName);
    // A choice in the sprite list (Edit): the sprite's rectangle, hot spot and texture shown.
    void ChooseSprite(const std::string& spriteName);
    EditorSpriteRecord* ChosenSprite() const { return m_Chosen; }

    // "Create Sprite": true when the sprite was registered (the dialog ends).
    bool Create();
    // "Save", before the question: true when the question is to be asked.
    bool CheckSave();
    // "Save" after Yes: the chosen sprite takes the fields; true when it did.
    bool ApplySave();

    const std::string& Message() const { return m_Message; }
    std::vector<std::string> TextureNames() const;
    std::vector<std::string> SpriteNames() const;

    // Asks for a dialog at the next DrawRequested (the menu's commands, the object dialog).
    static void Request(Mode mode);
    // Dear ImGui, at the top level: the asked-for dialog over the editor's registries; true
    // while one is open.
    static bool DrawRequested(CEditor& editor);
    // Drops the request and the open dialog (the editor's windows go).
    static void Forget();

    std::string name;
    std::string texture;
    std::string pathText;
    std::string sizeText;
    std::string tu = "0";
    std::string tv = "0";
    std::string width = "0";
    std::string height = "0";
    std::string hotX = "0.0";
    std::string hotY = "0.0";

private:
    struct TValues
    {
        float x, y, width, height, hotX, hotY;
    };
    TValues Values() const;
    // The rectangle lies inside the texture and has an area.
    bool Fits(const TValues& values, const std::string& textureName) const;
    bool Refuse(const char* message, const char* why);
    // One frame; false once the dialog has ended.
    bool Draw();
    void DrawFields();

    Mode m_Mode;
    EditorTextureRegistry& m_Textures;
    EditorSpriteRegistry& m_Sprites;
    EditorSpriteRecord* m_Chosen = nullptr;
    std::unique_ptr<CTextureDialog> m_TextureDialog;
    std::string m_Message;
    bool m_Asking = false;
    bool m_Opened = false;
};

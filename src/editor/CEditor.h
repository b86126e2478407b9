// CEditor: the scene editor, run as game type 555 over a hidden-object scene. In editor mode the
// developer selects objects (click, "N", "S", by name), drags and nudges them, changes their
// layer and deletes them; a red frame marks the selection and the status line names it. In game
// mode the scene plays as an ordinary hidden-object scene that never finishes. The created
// objects belong to the world-object registry, each with its own description. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include "editor/EditorSpriteRegistry.h"
#include "editor/EditorTextureRegistry.h"
#include "editor/SceneExport.h"

#include "engine/engVector.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class CObjectEditSession;
class CSprite;
class CWorldObject;
struct TEngineTexture;
struct THidingObjectDesc;
struct TObjectField;

enum class EditorMode : int
{
    Editor = 0,
    Game = 1,
};

// The menu commands (the numbers the menu sends).
enum EditorCommand : int
{
    kCmdCreateObject = 1035,
    kCmdEditObject = 1034,
    kCmdSelectObject = 1036,
    kCmdCreateSprite = 1029,
    kCmdEditSprites = 1030,
    kCmdModeEditor = 1031,
    kCmdModeGame = 1032,
    kCmdExport = 1033,
};

// One frame's input as the editor reads it (design coordinates, keys by the engine's numbers).
struct TEditorInput
{
    engVector mouse;
    bool leftDown = false;     // went down this frame
    bool leftHeld = false;
    bool rightUp = false;      // went up this frame
    bool shiftHeld = false;
    std::set<int> pressed;     // keys that went down this frame
    std::set<int> released;    // keys that went up this frame
};

class CEditor final : public CFindObject
{
public:
    CEditor();
    // Frees the editor's sprites and textures and the placeholder sprite (no description keeps
    // a pointer to them) and gives the player's custom-cursor option back. The created objects
    // and their descriptions go with the editor's field, which the registry releases.
    ~CEditor() override;

    bool Init() override;
    int Update(float dt) override;
    void RenderEffects() override;
    bool IsWon() override { return false; }
    bool IsFinished() override { return false; }
    bool IsLost() override { return false; }
    // The developer's edits never go into a player's save: the editor saves nothing and
    // restores nothing, so it always opens its scene as the description gives it.
    void SaveState(TSaveSubLocation&) override {}
    void SaveReturnState(TSaveSubLocation&) override {}
    bool RestoreFromSave(TSaveSubLocation&, bool) override { return false; }

    // The live editor (null when none runs).
    static CEditor* Current();
    // Makes the factory create the editor for type 555 (the program calls it at start-up).
    static void InstallGameType();

    // One frame of editing from the input; in game mode only the menu request is taken.
    void ApplyInput(const TEditorInput& input);
    // Carries out a menu command; `mouse` is where the menu was opened (design coordinates).
    void RunCommand(int command, engVector mouse);
    // Set by a right-button release; the menu (when one is installed) takes and clears it.
    bool TakeMenuRequest();
    // Where the last menu request was made (design coordinates).
    engVector MenuPosition() const { return m_MenuAt; }

    EditorMode GetMode() const { return m_Mode; }
    CWorldObject* GetSelected() const { return m_Selected; }
    void Select(CWorldObject* object) { m_Selected = object; }
    // The first object of the field with that name; false (selection kept) when none has it.
    bool SelectByName(const std::string& name);
    // The names of the field's objects, sorted (names that repeat appear each time).
    std::vector<std::string> ObjectNames() const;
    // The name row of the object dialog: gives the description the name unless an object of
    // the field with another description has it already; a refusal keeps the old name and
    // says why in Message(). True when the name is the description's now.
    bool RenameObject(THidingObjectDesc& desc, const std::string& name);
    TObjectField* Field();
    // A new sprite object at the point, named "New_Object_<n>" with n one above the largest
    // suffix in use; it enters the field unselected. Null when the editor has no field.
    CWorldObject* CreateObjectAt(engVector position);
    // The status line's text for the selection (empty without one).
    std::wstring StatusText() const;
    // The object dialog's session over the selection: nothing without a selection or while one
    // is open. Closing keeps the edits (OK) or restores the backup (Cancel). The session ends
    // without a word once its object has left the field (deleted, or taken by the scene in game
    // mode), whatever is selected then.
    void OpenObjectDialog();
    void CloseObjectDialog(bool keepEdits);
    bool IsObjectDialogOpen() { return Session() != nullptr; }
    // Null while the dialog is closed.
    CObjectEditSession* Session();
    CSprite* PlaceholderSprite() const { return m_Placeholder.get(); }
    const std::vector<CWorldObject*>& CreatedObjects() const { return m_Created; }
    // The textures and sprites made in the editor's sprite dialogs; they live as long as the
    // editor game.
    EditorTextureRegistry& TextureRegistry() { return m_TextureRegistry; }
    EditorSpriteRegistry& SpriteRegistry() { return m_SpriteRegistry; }
    // What the export declares of them: the textures in the order they were made, the sprites
    // in name order.
    std::vector<TEditorTextureRecord> Textures() const;
    std::vector<TEditorSpriteRecord> Sprites() const;
    // The sprite the editor made under that name; null when none.
    CSprite* FindEditorSprite(const std::string& name) const;
    // What a sprite row's name shows: the editor's sprite of that name, else the location's
    // sprite of that name as the scene loads object sprites; null when neither has it.
    CSprite* ResolveSprite(const std::string& name) const;
    // The keys the property list shows (all when empty), read once per run from the tags file.
    static const std::set<std::string>& Tags();
    // The same set for the key choice, which changes it for the rest of the run.
    static std::set<std::string>& EditableTags();

    // The last message for the developer (export failures and the like); empty when none.
    const std::string& Message() const { return m_Message; }
    void ClearMessage() { m_Message.clear(); }

private:
    void ForgetDeadObjects();
    void EndSessionWithoutObject();
    // Clears every pointer to the editor's own sprites (its registry's and the placeholder)
    // from the descriptions that outlive it.
    void UnlinkEditorSprites();
    void SetObjectLayer(CWorldObject* object, int layer);
    void UpdateStatusLine();

    EditorMode m_Mode = EditorMode::Editor;
    std::vector<CWorldObject*> m_Created; // owned by the registry
    engVector m_DragOffset;
    CWorldObject* m_Selected = nullptr;
    std::unique_ptr<CObjectEditSession> m_Session;
    bool m_MenuRequested = false;
    engVector m_MenuAt;
    TEngineTexture* m_PlaceholderTexture = nullptr;
    std::unique_ptr<CSprite> m_Placeholder;
    EditorTextureRegistry m_TextureRegistry;
    EditorSpriteRegistry m_SpriteRegistry;
    std::string m_Message;
    bool m_CursorTaken = false;
    bool m_CustomCursorBefore = true;
};

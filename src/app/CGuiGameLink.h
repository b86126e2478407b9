// The program's link from the GUI to the game above it, and the commands of the action
// lists that reach the movies. It finds the game's controls on the play screen and keeps,
// per profile name, the record of the controls named in "save_gui_objects"; world objects are
// reached through the world-object registry and the running games through the world-object
// host; messages to "ENGINE" go to the controller of the current scene (none: dropped) and the
// game-type rule never applies.
// Installed by the game entry, together with the movie link, the scene transfer's view of the
// registry (CSceneWorldLink) and the specific dialogs' object finder.
#pragma once

#include "data/CPropertyGuiControl.h"
#include "gui/IGuiGameLink.h"

#include <map>
#include <string>

class CGuiGameLink final : public IGuiGameLink
{
public:
    CBaseGui* FindGameGui(const std::string& name) override;
    CPropertyGuiControl* GuiControlRecord(const std::string& controlName) override;
    bool HasCurrentProfile() override;
    bool IsWideScreen() override;
    // The sprite of that name in the current scene's resource group.
    CSprite* FindLocationSprite(const std::string& spriteName) override;

    // Iterating items: the current profile's resources and the cursor table's drag sprite.
    int ResourceCount(const std::string& name) override;
    void SetDragSprite(CSprite* sprite, const engVector& offset) override;
    void HideCursor() override;

    // Buttons: the cursor table's cursor of that name becomes current (unknown: nothing).
    void SetCurrentCursorByName(const std::string& cursorName) override;

    // World objects: the registry's objects by name, their state and description, messages and
    // events; the running game's objects (mini-window game first) in registry order.
    bool SendToWorldObject(const std::string& name, const Msg& message) override;
    bool SendToGameFlow(const Msg& message) override;
    // The "BBTDialog" popup, or the hint-object dialog for a description (".xml").
    void ShowHintText(const std::string& text) override;
    void CloseHintText(int result) override;
    std::vector<Msg>* CurrentStateMessages(IWorldObject* object) override;
    void SendObjectEvent(int kind, const std::string& name) override;
    // tutorial: the manager's button gate and click record.
    bool IsControlAllowed(CBaseGui* control) override;
    void NotifyTutorialButtonClick(CBaseGui* control) override;
    bool IsObjectMoviePlaying() override;
    IWorldObject* FindWorldObject(const std::string& objectName) override;
    std::string WorldObjectName(IWorldObject* object) override;
    int WorldObjectStateIndex(IWorldObject* object) override;
    const TStateHidingObjDesc* WorldObjectStateDesc(IWorldObject* object) override;
    const THidingObjectDesc* WorldObjectDesc(IWorldObject* object) override;
    std::vector<IWorldObject*> RunningGameObjects() override;
    CSprite* WorldObjectSprite(IWorldObject* object) override;
    engVector WorldObjectPos(IWorldObject* object) override;
    void AdvanceWorldObject(IWorldObject* object) override;
    const SpecificDialog* FindSpecificDialog(IWorldObject* object, const std::string& name) override;
    void OpenSpecificDialog(IWorldObject* object, const std::string& name) override;

    // Text boxes: the debug overlay's control information for texts, and its font.
    uint64_t TextBoxDebugFlags() override;
    CBitmapFont* DebugFont() override;

    // Installs this link and the action services; Uninstall puts the empty ones back.
    static void Install();
    static void Uninstall();

    std::map<std::wstring, std::map<std::string, CPropertyGuiControl>> records;
};

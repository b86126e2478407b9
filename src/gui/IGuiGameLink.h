// What the controls need from the layers above the GUI: the game's controls, world
// objects and game flow that messages are routed to, the running game's type, the hint
// popup, and the current profile (its record of chosen controls and its wide-screen
// option). The program installs one at start-up; until then every answer is "nothing
// there": no control, no object, no game, no profile.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>
#include <vector>

class CBaseGui;
class CBitmapFont;
class CSprite;
class IWorldObject;
struct THidingObjectDesc;
struct CPropertyGuiControl;
struct Msg;
struct SpecificDialog;
struct TStateHidingObjDesc;

class IGuiGameLink
{
public:
    virtual ~IGuiGameLink() = default;

    // A control of the game by name (the game's panels first, then the play screen).
    virtual CBaseGui* FindGameGui(const std::string& /*name*/) { return nullptr; }
    // The message given to the first world object of that name; false when none.
    virtual bool SendToWorldObject(const std::string& /*name*/, const Msg& /*message*/) { return false; }
    // The message given to the game flow of the hidden-object scene; false when none.
    virtual bool SendToGameFlow(const Msg& /*message*/) { return false; }
    // The message list of the object's current state; null when it has none.
    virtual std::vector<Msg>* CurrentStateMessages(IWorldObject* /*object*/) { return nullptr; }
    // True with the type when a game description is running.
    virtual bool RunningGameType(int* /*type*/) { return false; }
    virtual void ShowHintText(const std::string& /*text*/) {}
    // Closes the hint popups ("BBTDialog", "hint_obj_dialog") with the result.
    virtual void CloseHintText(int /*result*/) {}
    // The current profile's record of the control, found or inserted; null without one.
    virtual CPropertyGuiControl* GuiControlRecord(const std::string& /*controlName*/) { return nullptr; }
    virtual bool HasCurrentProfile() { return false; }
    virtual bool IsWideScreen() { return false; }

    // List box: the running game is the find-the-differences variant (its lists draw no rows).
    virtual bool IsFindDifferencesGame() { return false; }

    // Buttons and check boxes: world-object registry, tutorial, cursor and play state.
    // The registry event of a kind (11 pressed or clicked) for the control name.
    virtual void SendObjectEvent(int /*kind*/, const std::string& /*name*/) {}
    // False while the tutorial forbids input to the control.
    virtual bool IsControlAllowed(CBaseGui* /*control*/) { return true; }
    // The tutorial records the click of the button or check box (its names).
    virtual void NotifyTutorialButtonClick(CBaseGui* /*control*/) {}
    // Makes the named cursor current for this frame; nothing for an unknown name.
    virtual void SetCurrentCursorByName(const std::string& /*cursorName*/) {}
    // True while a world object's state movie plays in the hidden-object scene.
    virtual bool IsObjectMoviePlaying() { return false; }

    // Rich texts and image boxes: the current location's sprites and world objects.
    // The current location's sprite of that name; null when none.
    virtual CSprite* FindLocationSprite(const std::string& /*spriteName*/) { return nullptr; }
    // The live world object of that name; null when none.
    virtual IWorldObject* FindWorldObject(const std::string& /*objectName*/) { return nullptr; }
    virtual std::string WorldObjectName(IWorldObject* /*object*/) { return std::string(); }
    virtual int WorldObjectStateIndex(IWorldObject* /*object*/) { return 0; }
    // The object's current state record and its description; null when it has none.
    virtual const TStateHidingObjDesc* WorldObjectStateDesc(IWorldObject* /*object*/) { return nullptr; }
    virtual const THidingObjectDesc* WorldObjectDesc(IWorldObject* /*object*/) { return nullptr; }

    // Iterating items, click-iterate buttons and hint boxes (with the world-object calls
    // above): the world objects of the running game (the mini-window game when one is open,
    // else the main game) in registry order; empty outside hidden-object play.
    virtual std::vector<IWorldObject*> RunningGameObjects() { return {}; }
    virtual CSprite* WorldObjectSprite(IWorldObject* /*object*/) { return nullptr; }
    virtual engVector WorldObjectPos(IWorldObject* /*object*/) { return engVector(); }
    // The running game's action for the object, then the object's next state.
    virtual void AdvanceWorldObject(IWorldObject* /*object*/) {}
    // The current state's specific dialog for the name; null when none.
    virtual const SpecificDialog* FindSpecificDialog(IWorldObject* /*object*/, const std::string& /*name*/)
    {
        return nullptr;
    }
    virtual void OpenSpecificDialog(IWorldObject* /*object*/, const std::string& /*name*/) {}
    // True while the game flow keeps the play GUI hidden.
    virtual bool IsPlayGuiHidden() { return false; }
    // The current profile's count of the named resource; 0 without a profile.
    virtual int ResourceCount(const std::string& /*name*/) { return 0; }
    // The sprite the cursor draws while an item is carried, at mouse + offset; null: none.
    virtual void SetDragSprite(CSprite* /*sprite*/, const engVector& /*offset*/) {}
    // No cursor of the cursor table in this frame (the drag sprite stands for it).
    virtual void HideCursor() {}

    // Text boxes: the debug overlay's control information.
    // Its flags for texts (4 outline the box, 2 print its name) while that mode is on; else 0.
    virtual uint64_t TextBoxDebugFlags() { return 0; }
    // The overlay's font for the names; null without one.
    virtual CBitmapFont* DebugFont() { return nullptr; }
};

// Null goes back to the empty link. The link is not owned.
void SetGuiGameLink(IGuiGameLink* link);
IGuiGameLink& GuiGameLink();

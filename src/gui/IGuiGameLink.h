// What the controls need from the layers above the GUI: the game's controls, world
// objects and game flow that messages are routed to, the running game's type, the hint
// popup, and the current profile (its record of chosen controls and its wide-screen
// option). The program installs one at start-up; until then every answer is "nothing
// there": no control, no object, no game, no profile.
#pragma once

#include <string>
#include <vector>

class CBaseGui;
class CWorldObject;
struct CPropertyGuiControl;
struct Msg;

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
    virtual std::vector<Msg>* CurrentStateMessages(CWorldObject* /*object*/) { return nullptr; }
    // True with the type when a game description is running.
    virtual bool RunningGameType(int* /*type*/) { return false; }
    virtual void ShowHintText(const std::string& /*text*/) {}
    // The current profile's record of the control, found or inserted; null without one.
    virtual CPropertyGuiControl* GuiControlRecord(const std::string& /*controlName*/) { return nullptr; }
    virtual bool HasCurrentProfile() { return false; }
    virtual bool IsWideScreen() { return false; }
};

// Null goes back to the empty link. The link is not owned.
void SetGuiGameLink(IGuiGameLink* link);
IGuiGameLink& GuiGameLink();

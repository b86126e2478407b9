// The message-name table: symbolic message names of the data ("GBM_SETTEXT") mapped to
// the integer codes the receivers act on, and the routing of messages to their targets:
// a GUI control first, then a world object, then the game flow for "ENGINE". The world
// objects and the game flow are reached through the installed IGuiGameLink. Filled once
// at start-up; game thread only.
#pragma once

#include "data/Msg.h"

#include <map>
#include <string>
#include <vector>

class CBaseGui;
class IWorldObject;

// Fills the table while it is empty.
void RegisterMessageNames();
// 0 for an empty name or one that is not in the table (nothing is added).
int FindMessageCode(const std::string& name);

// The control's HandleMessage; nothing for a null control.
void SendGuiMessage(CBaseGui* control, const Msg* message);
// Resolves each message's code from its name, then routes it by its target name: the
// control found by the link's FindGameGui, else the world object of that name, else the
// game flow for "ENGINE"; otherwise it is dropped. Messages without a target name only
// get their code.
void DeliverMessages(std::vector<Msg>& messages);
// The messages of the object's current state (through the link); false for null.
bool DeliverStateMessages(IWorldObject* object);

extern std::map<std::string, int> MessageNameTable;

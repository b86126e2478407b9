#include "games/hidden/CFindObject.h"

void CFindObject::PutObjToInventory() {}
bool CFindObject::ShowGetObjectDialog(CWorldObject*) { return false; }
void CFindObject::CompletePendingPickup() {}
void CFindObject::OnGetObjectClosed() {}
void CFindObject::OnGetObjectImageClicked() {}
void CFindObject::ApplyStateConsequences(const THidingObjectDesc*, int) {}
bool CFindObject::RunGuiCommand(const std::string&, const std::string&, CWorldObject*) { return false; }
int CFindObject::GetCommandCode(const std::string&) { return 0; }
void CFindObject::RecordGuiCommandState(const std::string&, int) {}
void CFindObject::StartSubGame(const int*) {}
bool CFindObject::IsClickAllowedByTutorial(CWorldObject*) { return true; }

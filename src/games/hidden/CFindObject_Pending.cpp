#include "games/hidden/CFindObject.h"

void CFindObject::TestIterateObjects() {}
void CFindObject::ApplyActivatedObjects() {}
void CFindObject::ApplyAcceptedObjects() {}
void CFindObject::ApplyInventoryAfterGame(int) {}
bool CFindObject::CheckFindList() { return false; }

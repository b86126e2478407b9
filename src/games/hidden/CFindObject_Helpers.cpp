/*
 * Answers each hint search with false and reads neither argument.
 */
#include "games/hidden/CFindObject.h"

bool CFindObject::FindHintObject(CWorldObject**, int) { return false; }

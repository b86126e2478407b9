#include "games/hidden/CFindObject.h"

void CFindObject::CollectReachableLocationSubGames(int, std::set<int>*) {}

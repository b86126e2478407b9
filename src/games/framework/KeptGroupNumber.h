// The save of a game played group by group: the number of the group on screen, as a list of
// one (empty while no group is loaded).
#pragma once

#include <optional>
#include <vector>

class TStateKeeper;
struct TSpriteStates;

// Writing: the current group's number, or none. Reading: `*savedNone` tells whether the save
// held no group; the saved number when it names some element's "sequence", else nothing (a
// number that names none is logged and the game stays as it is).
std::optional<int> KeepGroupNumber(TStateKeeper& keep, bool hasGroup, int groupNumber,
                                   const std::vector<TSpriteStates>& elements, bool* savedNone);

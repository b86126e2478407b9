// The game tasks of a profile: task numbers kept per game number in the game state
// (TSaveLocation::m_GameTasks). Scene-object states add and remove them with texts of the
// form "game|task"; the level map lists a game's open tasks in its popup. Game thread only.
#pragma once

#include <string>

struct TSaveLocation;

// Reads "game|task" as two decimal numbers; a number that cannot be read (missing, not
// digits, out of the int range) is -1, and a game that cannot be read leaves the task
// unread as well. False for an empty text.
bool ParseGameTask(const std::string& text, int* game, int* task);

// Inserts the task into the set of its game, making the set; nothing for an empty text.
void AddGameTask(TSaveLocation& save, const std::string& text);
// Removes the task from its game's set; nothing when the game has no set.
void DeleteGameTask(TSaveLocation& save, const std::string& text);

// The same on the current profile's game state; nothing without a current profile.
void AddGameTask(const std::string& text);
void DeleteGameTask(const std::string& text);

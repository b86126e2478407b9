// Which sub-locations of a location the player may enter. Each sub-location's
// "enable_work_dependes" texts ("keyword:value", "|" between the two parts of a two-part
// value) are turned into one process-wide table per location; the tests read the current
// profile's game state anew on every call, so nothing is cached. Game thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct TLocation;
struct TSaveSubLocation;

// The kinds in their order of evaluation; the keyword of each is in parentheses.
enum ESubLocationCondition
{
    kConditionSubLoc = 0,      // ("subloc") sub-location N is completed
    kConditionGame = 1,        // ("game") S|L: sub-location S is past level L, or completed
    kConditionSub = 2,         // ("sub") NAME|X: X in some record's number set, or NAME a name key
    kConditionWindow = 3,      // ("window") NAME is a key of the window map
    kConditionFinishWindow = 4,// ("finish_window") NAME is a key of the window map, flag set
    kConditionMinEmotion = 5,  // ("min_emotion") the current player's emotion is at least V
    kConditionMaxEmotion = 6,  // ("max_emotion") the current player's emotion is at most V
    kConditionKindCount = 7
};

// first, second: the parts before and after the first "|" for the two-part kinds; for the
// others first is the whole value and second is empty.
using SubLocationCondition = std::pair<std::string, std::string>;
// Sub-location number -> kind -> conditions in the order found. A sub-location without a
// recognised condition has no entry.
using SubLocationConditionTable = std::map<int, std::map<int, std::vector<SubLocationCondition>>>;

// The table of the location given last to BuildSubLocationDependencies; empty at start.
extern SubLocationConditionTable g_SubLocationDependencies;

// The keyword of a kind; null for a kind outside 0..6.
const char* SubLocationConditionKeyword(int kind);
// The text behind the first ":" after the first occurrence of `keyword` anywhere in
// `entry`; empty when the keyword or the colon is missing.
std::string ExtractDependencyValue(const char* keyword, const std::string& entry);
// Splits a value of `kind` into the two parts; false for a two-part kind without "|".
bool SplitDependencyValue(int kind, const std::string& value, std::string* first, std::string* second);
// Replaces the table with the conditions of every sub-location of `location`. Malformed
// entries are dropped silently.
void BuildSubLocationDependencies(const TLocation& location);
// Tests one condition against the current profile's game state. *shown becomes true, and
// false only when an emotion condition fails. False without a profile or for an unknown kind.
// Reading the emotion of a player without an inventory record creates none (70 is assumed).
bool CheckSubLocationDependency(int kind, const SubLocationCondition& condition, bool* shown);
// True when sub-location `n` of `location` may be entered: all of its conditions hold, kind
// by kind in table order, stopping at the first failure. False (shown untouched) when the
// location has no such sub-location; true (shown untouched) when it has no conditions. After
// a false result *shown is false exactly when an emotion condition failed. `shown` may be null.
bool IsSubLocationEnabled(int n, const TLocation& location, bool* shown);
// True when `record` is finished or completed and the current player's current level in it
// is the number of the last game of sub-location `n` of the current location
// (g_CurrentLocation). A missing level entry reads as 0 and is not added.
bool IsAtLastGameOfSubLocation(int n, const TSaveSubLocation& record);

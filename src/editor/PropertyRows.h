// The object dialog's property list as data: one table of row descriptors for the members of
// an object description and of its states, turned into rows (label, kind, the member it edits
// and, for some kinds, the run-time member holding what the value loads); a row's value text
// for the list's value cell, and the commit of an edited text back into the member. Which keys
// show is decided by the tag set: empty shows all, and the state rows need "states".
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

class CSprite;
struct THidingObjectDesc;

enum class PropertyKind : int
{
    Header = 0,
    Float = 1,
    Int = 2,
    Text = 3,
    Bool = 4,
    Sprite = 5,
    StateHeader = 6,
    ActionMode = 7,
    Particle = 8,
    Movie = 9,
    Animation = 10,
    Event = 11,
    Cursor = 12,
    Sound = 13,
    TextOrFile = 14,
    ObjectList = 15,
};

struct TPropertyRow
{
    std::string label; // the key in <>, after one code-1 character per nesting level
    std::string key;
    PropertyKind kind = PropertyKind::Header;
    void* value = nullptr;    // the member edited: float, int, bool or std::string; null for headers
    void* resource = nullptr; // CSprite** (Sprite), int* emitter (Particle), CLayeredMovie** (Movie)
};

// Every key a row stands for, and the keys that have none (they can still be tagged).
const std::set<std::string>& EditorPropertyKeys();

// True when the tag set is empty or holds the key.
bool IsTagShown(const std::set<std::string>& tags, const std::string& key);

// The rows of the description, in the list's order.
std::vector<TPropertyRow> BuildPropertyRows(THidingObjectDesc& desc, const std::set<std::string>& tags);

// The value cell: floats "%f", ints "%d", flags "True" or "False", texts as they are, nothing
// for headers; the ObjectList row shows its click hint.
std::string PropertyValueText(const TPropertyRow& row);

// Finds the sprite a name stands for (null when none).
using SpriteLookup = std::function<CSprite*(const std::string&)>;

// Stores the edited text: numbers as read (0 for text that is none), flags true for "True",
// names as they are; a sprite name also takes the sprite the lookup finds for it, a particle
// name lets the old emitter go, a movie name releases the old movie and takes the new one (a
// movie live already starts again from its beginning). Headers and lists store nothing (false).
bool CommitPropertyEdit(const TPropertyRow& row, const std::string& text, const SpriteLookup& sprites);

// Reads "EditorTags.xml" text: the texts of the "tag" elements under "tags" (empty ones skipped).
// Tags that name no key go to `unknown` and are not kept. False when the text does not parse.
bool ReadEditorTags(const std::string& xml, std::set<std::string>& tags, std::vector<std::string>& unknown);

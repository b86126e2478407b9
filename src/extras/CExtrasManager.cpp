/*
 * Loads the bonus extras from XML and answers look-ups on them. LoadDefault reads a list of group
 * files through LoadGroups, and LoadGroup turns each document into a group stored in m_Definitions
 * under its kind number. The same LoadGroup also reads a profile's text; its elements then start
 * as copies of the definition elements, so the definitions have to be loaded first. Pending notice
 * ids found on the way go straight into m_PendingNotices. Text boxes belong to the manager, while
 * definition elements and their copies hold plain pointers to them.
 */
#include "extras/CExtrasManager.h"

#include "engine/engParse.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/EngineRef.h"
#include "gui/CTextBox.h"
#include "platform/SaturateCast.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/GameEvents.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tinyxml.h>

CExtrasManager g_ExtrasManager;

namespace
{
// The position in this array is the kind number: the constructor gives "ET_WALLPAPERS" 1 and
// "ET_MUSIC" 3. The order therefore has to match the numbers used for the ET_ constants elsewhere.
const char* const kKindNames[kExtraTypeCount] = {
    "ET_EXTRA_GAMEPLAY", "ET_WALLPAPERS",   "ET_CONCEPT_ART", "ET_MUSIC",     "ET_FREE_SEARCH",
    "ET_PUZZLES",        "ET_MOSAIC_IMAGE", "ET_OBJECTS",     "ET_CUTSCENES",
};

// The leading number (blanks, sign and digits; 0 for none, held within int); a text that is
// not a whole number is logged, with what it reads as.
int ReadNumber(const char* text, const char* what)
{
    if (!text)
        return 0;
    const std::string_view whole(text);
    const TEngParsedInt parsed = engParseInteger(whole, 10, INT32_MIN, INT32_MAX);
    const int result = static_cast<int>(parsed.value);
    // Comparing the characters used with the whole length catches trailing text: "12px" reads as
    // 12 with 2 of 4 characters used, so it is logged and 12 is still returned.
    if (!parsed.digits || parsed.used != whole.size() || parsed.overflowed)
        EngineLog("Extras: %s \"%s\" is not a whole number; read as %d", what, text, result);
    return result;
}

// True when the text starts with a number (after blanks and a sign).
bool HasLeadingNumber(const char* text)
{
    return engParseInteger(text, 10, INT32_MIN, INT32_MAX).digits;
}

float ReadPosition(const TiXmlElement& entry, const char* name)
{
    // Coordinates are whole numbers although the result is a float: "10.5" gives 10 and a line in
    // the log. A missing attribute gives 0 without one.
    const char* text = entry.Attribute(name);
    return text ? static_cast<float>(ReadNumber(text, name)) : 0.0f;
}

std::string ChildText(const TiXmlElement& entry)
{
    // GetText is null for an element without text, and a std::string must not be made from a null
    // pointer.
    const char* text = entry.GetText();
    return text ? text : std::string();
}
}

CExtrasManager::CExtrasManager()
{
    for (int kind = 0; kind < kExtraTypeCount; ++kind)
        m_KindNames[kKindNames[kind]] = kind;
}

CExtrasManager::~CExtrasManager()
{
    // The dispatcher holds this object's address as the listener, so the subscription has to end
    // before the object does.
    if (m_Subscribed)
        g_EventDispatcher.RemoveListener(this);
}

void CExtrasManager::Reset()
{
    if (m_Subscribed)
        g_EventDispatcher.RemoveListener(this);
    m_Subscribed = false;
    m_Loaded = false;
    // Elements of both maps may point to boxes in m_TextBoxes, so the groups are dropped along
    // with the boxes. The kind names stay, as only the constructor fills them.
    m_Definitions.clear();
    m_State.clear();
    m_PendingNotices.clear();
    m_GameEndQueue.clear();
    m_TextBoxes.clear();
    m_NoticeFiller = nullptr;
}

// ---- Definitions ----

bool CExtrasManager::LoadDefault(const char* path)
{
    // Only a successful load is remembered; after a failed one the next call reads the files
    // again.
    if (m_Loaded)
        return true;
    m_Loaded = LoadGroups(path);
    if (!m_Loaded)
        EngineLog("Extras: %s gives no extras group; the extras stay empty", path ? path : "(no path)");
    // Subscribes even when the load failed. The flag of its own keeps a repeated attempt from
    // subscribing twice.
    if (!m_Subscribed)
    {
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_SCENE_CREATED, EVENT_ANY_SOURCE, this, &OnSceneCreated, false);
        g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_LAST_LOCATION_DONE, EVENT_ANY_SOURCE, this, &OnLocationFinished,
                                    false);
        m_Subscribed = true;
    }
    return m_Loaded;
}

bool CExtrasManager::LoadGroups(const char* path)
{
    if (!path)
        return false;
    // Only the definitions are cleared. The text boxes stay, because elements in the state groups
    // may still point to them.
    m_Definitions.clear();
    TiXmlDocument list;
    if (!ReadXmlOrLog(&list, TXmlSource::File(path), "Extras: can't read the group list %s"))
        return false;
    const TiXmlElement* root = CheckedRoot(list, "ExtraGroups");
    if (!root)
    {
        EngineLog("Extras: %s has no \"ExtraGroups\" root", path);
        return false;
    }
    bool stored = false;
    for (const TiXmlElement* entry = root->FirstChildElement("Group"); entry; entry = entry->NextSiblingElement("Group"))
    {
        const char* file = entry->Attribute("path");
        // A list entry without a path is passed over without a log line.
        if (!file)
            continue;
        TExtraGroup group;
        TiXmlDocument doc;
        // A file that cannot be read ends the whole load with false, even when earlier groups are
        // already stored. A file that reads but holds no usable group is only skipped.
        if (!ReadXmlOrLog(&doc, TXmlSource::File(file), "Extras: can't read the group file %s; the list stops there"))
            return false;
        if (!LoadGroup(doc, &group))
        {
            EngineLog("Extras: %s has no \"Group\" of a known \"type\"; skipped", file);
            continue;
        }
        // The screens and the music player address some groups by position, others by id; the
        // mosaic's reward game alone has an id of its own (999).
        for (int position = 0; group.type != ET_MOSAIC_IMAGE && position < group.GetElementCount(); ++position)
            if (group.elements[static_cast<size_t>(position)].id != position)
            {
                EngineLog("Extras: %s: element id %d stands at position %d; ids should be 0 to n-1 in order", file,
                          group.elements[static_cast<size_t>(position)].id, position);
                break;
            }
        const int kind = group.type;
        // A later file of the same kind replaces the group stored before it.
        m_Definitions[kind] = std::move(group);
        stored = true;
    }
    return stored;
}

// Fills the caller's group by adding to it: elements are appended and nothing is cleared, so it
// should be a fresh one. Pending ids go into the manager's own map instead, under the group's
// kind.
bool CExtrasManager::LoadGroup(const TiXmlDocument& doc, TExtraGroup* group, bool fromProfile)
{
    if (!group)
        return false;
    const TiXmlElement* root = doc.FirstChildElement("Group");
    if (!root)
        return false;
    if (const char* type = root->Attribute("type"))
        group->type = GetKindByName(type);
    // GetKindByName gives -1 for an unknown name. Stopping here keeps such a number from becoming
    // a key of the maps.
    if (group->type < 0)
        return false;
    if (const char* text = root->Attribute("enabled"))
        group->enabled = ReadNumber(text, "enabled") != 0;
    if (const char* text = root->Attribute("render_selected_element_only"))
        group->render_selected_element_only = ReadNumber(text, "render_selected_element_only") != 0;
    if (const char* text = root->Attribute("disabled_image_spt_name"))
        group->disabled_image_spt_name = text;
    if (const char* text = root->Attribute("enabled_image_spt_name"))
        group->enabled_image_spt_name = text;
    static const char* const kWritten[] = {"type", "enabled", "disabled_image_spt_name", "enabled_image_spt_name",
                                           "render_selected_element_only"};
    // For a definition file each attribute is copied into params, including those already read
    // into fields above. For a profile only the names in kWritten pass.
    for (const TiXmlAttribute* attribute = root->FirstAttribute(); attribute; attribute = attribute->Next())
    {
        // A profile's text keeps only what the profile writes; the group's settings stay the data's.
        if (fromProfile && std::none_of(std::begin(kWritten), std::end(kWritten),
                                        [&](const char* name) { return std::strcmp(name, attribute->Name()) == 0; }))
            continue;
        group->params[attribute->Name()] = attribute->Value();
    }

    for (const TiXmlElement* entry = root->FirstChildElement(); entry; entry = entry->NextSiblingElement())
    {
        // Elements and pending ids may come in any order, and other tags are ignored.
        const std::string tag = entry->Value();
        if (tag == "element")
        {
            TExtraElement element;
            if (ReadElement(*entry, group->type, fromProfile, &element))
                group->elements.push_back(std::move(element));
        }
        else if (tag == "pending_opening_ids")
            ReadPendingIds(*entry, group->type);
    }
    return true;
}

bool CExtrasManager::ReadElement(const TiXmlElement& entry, int kind, bool fromProfile, TExtraElement* element)
{
    // Only an id that is present and not numeric is refused; an element without an id goes on.
    // "7a" has a leading number, so it passes and is read as 7.
    if (const char* text = entry.Attribute("id"); fromProfile && text && !HasLeadingNumber(text))
    {
        EngineLog("Extras: a profile's element of %s has the id \"%s\", not a number; left out", GetKindName(kind),
                  text);
        return false;
    }
    // Copies the definition of the same id before the attributes are read, so that the attributes
    // override it. If a profile's element has no "enabled", the definition's opened flag stays.
    // When no definition has that id, the element keeps its initial values.
    if (const char* text = entry.Attribute("id"); text && HasLeadingNumber(text))
        if (const TExtraGroup* known = GetGroup(kind, true))
            if (const TExtraElement* definition = known->FindElement(engParseInt<int>(text)))
                *element = *definition;

    for (const TiXmlAttribute* attribute = entry.FirstAttribute(); attribute; attribute = attribute->Next())
    {
        const std::string name = attribute->Name();
        const char* value = attribute->Value();
        // "id" and "enabled" are tested before the fromProfile branch, since they are the two
        // attributes a profile may set. Names that no branch knows end up in params, where
        // GetElementParam looks.
        if (name == "id")
            element->id = ReadNumber(value, "element id");
        else if (name == "enabled")
            element->opened = ReadNumber(value, "element enabled") != 0;
        else if (fromProfile)
            continue; // names, files and parameters come from the data files only
        else if (name == "spt_name")
            element->spt_name = value;
        else if (name == "spt_name_disabled")
            element->spt_name_disabled = value;
        else if (name == "save_filename")
            element->save_filename = value;
        else if (name == "enable_dialog")
            element->notify = ReadNumber(value, "enable_dialog") == 1;
        else
            element->params[name] = value;
    }
    // The child elements are for definition files. Reading them here would append sprites, text
    // boxes and control names to those just copied from the definition.
    if (fromProfile)
        return true;

    for (const TiXmlElement* child = entry.FirstChildElement(); child; child = child->NextSiblingElement())
    {
        const std::string tag = child->Value();
        if (tag == "open_dialog_params")
        {
            for (const TiXmlElement* item = child->FirstChildElement(); item; item = item->NextSiblingElement())
            {
                const std::string itemTag = item->Value();
                const std::string text = ChildText(*item);
                if (itemTag == "open_in_scene")
                {
                    // Any other scene name leaves open_in_scene as it was.
                    if (text == "escAuthorizeScene")
                        element->open_in_scene = 1;
                    else if (text == "escHidingObjectsScene")
                        element->open_in_scene = 3;
                }
                else if (itemTag == "image_spt_name" && item->GetText())
                    element->image_spt_name = text;
            }
        }
        else if (tag == "sprite")
        {
            TExtraSprite sprite;
            for (const TiXmlElement* item = child->FirstChildElement(); item; item = item->NextSiblingElement())
            {
                const std::string itemTag = item->Value();
                if (itemTag == "spt_name")
                    sprite.spt_name = ChildText(*item);
                else if (itemTag == "spt_name_disabled")
                    sprite.spt_name_disabled = ChildText(*item);
                else if (itemTag == "pos")
                {
                    sprite.x = ReadPosition(*item, "x");
                    sprite.y = ReadPosition(*item, "y");
                }
            }
            // Each "sprite" tag adds one more picture, in document order.
            element->sprites.push_back(std::move(sprite));
        }
        else if (tag == "textbox")
            element->text_boxes.push_back(MakeTextBox(*child));
        else if (tag == "gui_ctrl")
        {
            // One "gui_ctrl" may list several names; those without text are skipped.
            for (const TiXmlElement* item = child->FirstChildElement("name"); item; item = item->NextSiblingElement("name"))
                if (item->GetText())
                    element->gui_ctrl.push_back(item->GetText());
        }
    }
    return true;
}

// Builds a text box from the child tags and keeps it in m_TextBoxes, returning a plain pointer
// that the caller must not delete. The pointer stays good as the vector grows, because growth
// moves the owning pointers and not the boxes.
CTextBox* CExtrasManager::MakeTextBox(const TiXmlElement& entry)
{
    auto box = std::make_unique<CTextBox>();
    std::string token;
    for (const TiXmlElement* item = entry.FirstChildElement(); item; item = item->NextSiblingElement())
    {
        // The text is only remembered in this loop, so the order of the tags does not matter.
        // Sizes go through SaturateCast because a float can round beyond int: 2147483647 becomes
        // 2147483648.0, and a plain cast of that is undefined.
        const std::string tag = item->Value();
        if (tag == "text")
            token = ChildText(*item);
        else if (tag == "font_name" && item->GetText())
            box->SetParam("font", item->GetText());
        else if (tag == "align" && item->GetText())
            box->ParseStyleFlags(item->GetText());
        else if (tag == "pos")
            box->SetPos(ReadPosition(*item, "x"), ReadPosition(*item, "y"));
        else if (tag == "size")
            box->SetSize(SaturateCast<int>(ReadPosition(*item, "x")), SaturateCast<int>(ReadPosition(*item, "y")));
    }
    box->Init();
    // Set last, after font, alignment, position, size and Init. The token is a key of the
    // localization table.
    box->SetText(g_LocalizationTable.GetText(token.c_str()));
    m_TextBoxes.push_back(std::move(box));
    return m_TextBoxes.back().get();
}

void CExtrasManager::ReadPendingIds(const TiXmlElement& entry, int kind)
{
    const char* ids = entry.Attribute("ids");
    if (!ids)
        return;
    std::string text;
    // Drops all blanks, also those inside a number: "3 | 7" becomes "3|7", but "1 2" becomes "12".
    // The cast is needed because isspace is undefined for negative char values.
    for (const char* p = ids; *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)))
            text += *p;
    size_t start = 0;
    // For "3|7" the pieces are "3" (start 0, end 1) and "7" (start 2, end 3); start then becomes
    // 4, past the size 3, and the loop ends. Empty pieces, as in "3||7", are skipped.
    while (start <= text.size())
    {
        size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string piece = text.substr(start, end - start);
        start = end + 1;
        if (piece.empty())
            continue;
        const TEngParsedInt id = engParseInteger(piece, 10, INT32_MIN, INT32_MAX);
        // A notice for an id the text does not name would show the wrong element.
        if (!id.digits || id.used != piece.size() || id.overflowed)
        {
            EngineLog("Extras: pending notice id \"%s\" of %s is not a number; dropped", piece.c_str(),
                      GetKindName(kind) ? GetKindName(kind) : "?");
            continue;
        }
        // The list of a kind is created by its first valid id. Ids are appended in text order, and
        // repeated ones are kept.
        m_PendingNotices[kind].push_back(static_cast<int>(id.value));
    }
}

// ---- Look-ups ----

TExtraGroup* CExtrasManager::GetGroup(int kind, bool fromDefinitions)
{
    std::map<int, TExtraGroup>& groups = fromDefinitions ? m_Definitions : m_State;
    // find is used instead of the index operator, which would insert an empty group for an absent
    // kind.
    auto it = groups.find(kind);
    return it == groups.end() ? nullptr : &it->second;
}

int CExtrasManager::GetKindByName(const std::string& name) const
{
    auto it = m_KindNames.find(name);
    return it == m_KindNames.end() ? -1 : it->second;
}

// Searches the name map backwards by its number. The returned text belongs to the map's key, so it
// lives as long as the manager.
const char* CExtrasManager::GetKindName(int kind) const
{
    for (const auto& [name, number] : m_KindNames)
        if (number == kind)
            return name.c_str();
    return nullptr;
}

const std::string* CExtrasManager::GetElementParam(int kind, int id, const std::string& name)
{
    // Reads the profile's state copy, not the definitions, so the answer is null until that copy
    // holds the group.
    const TExtraGroup* group = GetGroup(kind, false);
    const TExtraElement* element = group ? group->FindElement(id) : nullptr;
    return element ? element->GetParam(name) : nullptr;
}

// Reorders the elements in place, so afterwards a position no longer has to equal the id, and an
// element pointer taken earlier may show another element. With 3 (opened), 0 (closed), 1 (opened)
// the partition gives 3, 1, 0 and the sort 1, 3, 0.
void CExtrasManager::SortOpenedFirst(int kind)
{
    TExtraGroup* group = GetGroup(kind, false);
    if (!group)
        return;
    std::stable_partition(group->elements.begin(), group->elements.end(),
                          [](const TExtraElement& element) { return element.opened; });
    // The partition has put the opened elements in front, so the first closed one marks where the
    // sort must stop. When all are opened this is the end, and the whole list is sorted.
    const auto firstClosed = std::find_if(group->elements.begin(), group->elements.end(),
                                          [](const TExtraElement& element) { return !element.opened; });
    std::stable_sort(group->elements.begin(), firstClosed,
                     [](const TExtraElement& a, const TExtraElement& b) { return a.id < b.id; });
}

#include "extras/ExtrasRecordsMerge.h"

#include "data/XmlDocuments.h"
#include "engine/engParse.h"
#include "shell/XmlPrint.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace
{
const char kGroup[] = "Group";
const char kElement[] = "element";
const char kPending[] = "pending_opening_ids";

bool IsOn(const char* flag)
{
    return engParseInt<int>(flag) != 0;
}

// An element's id; none for one that is not a number (the extras leave such elements out).
std::optional<long> IdOf(const TiXmlElement& element)
{
    const char* text = element.Attribute("id");
    if (!text)
        return std::nullopt;
    const TEngParsedInt id = engParseInteger(text, 10, INT_MIN, INT_MAX);
    if (!id.digits || id.overflowed)
        return std::nullopt;
    return static_cast<long>(id.value);
}

TiXmlElement* FindElement(TiXmlElement& group, long id)
{
    for (TiXmlElement* e = group.FirstChildElement(kElement); e; e = e->NextSiblingElement(kElement))
        if (IdOf(*e) == id)
            return e;
    return nullptr;
}

// The pieces of "pending_opening_ids" without their blanks, empty ones left out.
std::vector<std::string> PendingIds(const TiXmlElement* pending)
{
    std::vector<std::string> ids;
    const char* text = pending ? pending->Attribute("ids") : nullptr;
    std::string piece;
    for (const char* p = text ? text : ""; ; ++p)
    {
        if (*p == '|' || *p == '\0')
        {
            if (!piece.empty())
                ids.push_back(piece);
            piece.clear();
            if (*p == '\0')
                break;
        }
        else if (!std::isspace(static_cast<unsigned char>(*p)))
            piece += *p;
    }
    return ids;
}

bool IsWholeNumber(const std::string& piece)
{
    const TEngParsedInt id = engParseInteger(piece, 10, INT_MIN, INT_MAX);
    return id.digits && id.used == piece.size() && !id.overflowed;
}

// Merges one group of `from` into the same group of `into`; true when `into` changed.
bool MergeGroup(TiXmlElement& into, const TiXmlElement& from)
{
    bool changed = false;
    if (IsOn(from.Attribute("enabled")) && !IsOn(into.Attribute("enabled")))
    {
        into.SetAttribute("enabled", "1");
        changed = true;
    }
    TiXmlElement* pending = into.FirstChildElement(kPending);
    for (const TiXmlElement* e = from.FirstChildElement(kElement); e; e = e->NextSiblingElement(kElement))
    {
        const std::optional<long> id = IdOf(*e);
        if (!id || !IsOn(e->Attribute("enabled")))
            continue;
        if (TiXmlElement* mine = FindElement(into, *id))
        {
            if (!IsOn(mine->Attribute("enabled")))
            {
                mine->SetAttribute("enabled", "1");
                changed = true;
            }
            continue;
        }
        TiXmlElement added(kElement);
        added.SetAttribute("id", static_cast<int>(*id));
        added.SetAttribute("enabled", "1");
        // The notices stay the group's last child.
        if (pending)
            into.InsertBeforeChild(pending, added);
        else
            into.InsertEndChild(added);
        changed = true;
    }
    std::vector<std::string> ids = PendingIds(pending);
    const size_t before = ids.size();
    // The extras drop a notice id that is no whole number; the companion's are not taken.
    for (const std::string& id : PendingIds(from.FirstChildElement(kPending)))
        if (IsWholeNumber(id) && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    if (ids.size() != before)
    {
        std::string joined;
        for (size_t i = 0; i < ids.size(); ++i)
            joined += (i ? " | " : "") + ids[i];
        if (!pending)
            pending = into.InsertEndChild(TiXmlElement(kPending))->ToElement();
        pending->SetAttribute("ids", joined.c_str());
        changed = true;
    }
    return changed;
}

struct TParsedText
{
    std::unique_ptr<TiXmlDocument> doc;
    TiXmlElement* group = nullptr;
    std::string type;
    bool changed = false;
    std::vector<const TiXmlElement*> merged; // the groups of `from` merged into this one, in order
};

TParsedText Parse(const std::string& text)
{
    TParsedText parsed;
    parsed.doc = std::make_unique<TiXmlDocument>();
    if (!ParseXmlText(text.c_str(), text.size(), parsed.doc.get()))
        return parsed;
    TiXmlElement* group = parsed.doc->FirstChildElement(kGroup);
    const char* type = group ? group->Attribute("type") : nullptr;
    if (type && *type)
    {
        parsed.group = group;
        parsed.type = type;
    }
    return parsed;
}

std::optional<std::string> Printed(const TiXmlDocument& doc)
{
    char* printed = nullptr;
    if (!PrintXmlToBuffer(doc, &printed))
        return std::nullopt;
    const std::unique_ptr<char[]> owned(printed);
    return std::string(owned.get());
}

// A merged text is written only when it reads back as what was merged: the same group, which the
// same groups of `from` change no more. A text that printed otherwise (bytes that do not read
// back as they were printed) would be changed again by the next merge of the same texts.
bool ReadsBackMerged(const std::string& printed, const TParsedText& merged)
{
    TParsedText again = Parse(printed);
    if (!again.group || again.type != merged.type)
        return false;
    for (const TiXmlElement* from : merged.merged)
        if (MergeGroup(*again.group, *from))
            return false;
    return true;
}
} // namespace

bool MergeOpenedExtras(std::vector<std::string>* into, const std::vector<std::string>& from)
{
    if (!into)
        return false;
    std::vector<TParsedText> mine;
    mine.reserve(into->size());
    for (const std::string& text : *into)
        mine.push_back(Parse(text));
    std::vector<TParsedText> theirsAll;
    theirsAll.reserve(from.size());
    bool changed = false;
    for (const std::string& text : from)
    {
        theirsAll.push_back(Parse(text));
        const TParsedText& theirs = theirsAll.back();
        if (!theirs.group)
            continue;
        const auto same = std::find_if(mine.begin(), mine.end(),
                                       [&](const TParsedText& m) { return m.group && m.type == theirs.type; });
        if (same == mine.end())
        {
            into->push_back(text);
            mine.push_back(Parse(text));
            changed = true;
            // A group that names one element twice is kept in its merged form (the first of
            // them opened), as a second merge of the same texts would leave it.
            TParsedText& added = mine.back();
            added.merged.push_back(theirs.group);
            if (added.group && MergeGroup(*added.group, *theirs.group))
                added.changed = true;
            continue;
        }
        same->merged.push_back(theirs.group);
        if (MergeGroup(*same->group, *theirs.group))
            same->changed = true;
    }
    for (size_t i = 0; i < mine.size(); ++i)
    {
        if (!mine[i].changed)
            continue;
        const std::optional<std::string> printed = Printed(*mine[i].doc);
        if (!printed || !ReadsBackMerged(*printed, mine[i]) || *printed == (*into)[i])
            continue;
        (*into)[i] = *printed;
        changed = true;
    }
    return changed;
}

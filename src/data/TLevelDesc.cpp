/*
 * Reads a level file by hand with TinyXML, without the member binding that other records use, and
 * looks up the level's sprites. Loading from a path parses the document and passes its root to the
 * element loader, which does the checks and fills the record. Only an unreadable file or a wrong
 * root makes loading fail; a bad number or game leaves that member as it was. The sprite getters
 * give a result only while the record holds a resource manager.
 */
#include "data/TLevelDesc.h"

#include "data/TGame.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlListReading.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"

#include <tinyxml.h>

// These are defined here, where TGame and CResourceManager are included, because unique_ptr needs
// the complete type to delete its object.
TLevelDesc::TLevelDesc() = default;
TLevelDesc::~TLevelDesc() = default;
TLevelDesc::TLevelDesc(TLevelDesc&&) noexcept = default;
TLevelDesc& TLevelDesc::operator=(TLevelDesc&&) noexcept = default;

namespace
{
// Must name each element read below, or a valid one is logged as unknown; the closing nullptr
// marks the end.
const char* const kLevelElements[] = {"Resources", "Promt", "Map", "GameTime", "Background", "LevelText",
                                      "LevelName", "InstrumentHint", "InstrumentDesc", "PosHintPlace",
                                      "PosHintDesc", "ActionHintDesc", "Start", "ActionHint", "Game", nullptr};

// Keeps `target` when the element is missing or has no text.
void ReadKeepingDefault(const TiXmlElement* root, const char* name, std::string* target)
{
    std::string text;
    if (ReadChildText(root, name, &text) && !text.empty())
        *target = text;
}

// Converts UTF-8 text to the ANSI code page; a missing element leaves the target alone.
void ReadAnsi(const TiXmlElement* root, const char* name, std::string* target)
{
    std::string text;
    if (ReadChildText(root, name, &text))
        Utf8ToAnsi(text, target);
}

// Each attribute stands alone: if only "x" is given, y stays -1 and rad stays 0.
void ReadPlaceAttribute(const TiXmlElement* place, const char* name, const char* source, float* target)
{
    const char* text = place->Attribute(name);
    float value = 0.0f;
    if (text && ReadDecimal(text, source, (std::string("PosHintPlace ") + name).c_str(), &value))
        *target = value;
}
} // namespace

bool TLevelDesc::LoadLevelDesc(const char* path)
{
    TiXmlDocument doc;
    if (!path || !LoadXmlDocument(path, &doc))
    {
        LogListProblem(path, "the level file cannot be read");
        return false;
    }
    // The document is local, so the elements are valid only during this call; the loader copies
    // what it keeps.
    return LoadLevelDescFromElement(CheckedRoot(doc, "Level"), path);
}

bool TLevelDesc::LoadLevelDescFromElement(const TiXmlElement* root, const char* source)
{
    // Value() may be null, and building a std::string from null is undefined, hence the empty
    // fallback.
    if (!root || std::string(root->Value() ? root->Value() : "") != "Level")
    {
        LogListProblem(source, "the level file has no root \"Level\"");
        return false;
    }
    LogUnknownChildren(root, kLevelElements, source);
    ReadKeepingDefault(root, "Resources", &Resources);
    ReadKeepingDefault(root, "Promt", &Promt);
    ReadKeepingDefault(root, "Map", &Map);
    std::string text;
    // An empty element is skipped before parsing, so the default of 5 seconds stays and no number
    // is parsed.
    if (ReadChildText(root, "GameTime", &text) && !text.empty())
    {
        float seconds = 0.0f;
        if (ReadDecimal(text, source, "GameTime", &seconds))
            GameTime = seconds;
    }
    // These texts are read straight into the members, without the test for empty text used for the
    // paths above.
    ReadChildText(root, "Background", &Background);
    ReadChildText(root, "LevelText", &LevelText);
    ReadChildText(root, "LevelName", &LevelName);
    ReadChildText(root, "InstrumentHint", &hint.InstrumentHint);
    ReadAnsi(root, "InstrumentDesc", &hint.InstrumentDesc);
    if (const TiXmlElement* place = root->FirstChildElement("PosHintPlace"))
    {
        ReadPlaceAttribute(place, "x", source, &hint.PosHintPlace.x);
        ReadPlaceAttribute(place, "y", source, &hint.PosHintPlace.y);
        ReadPlaceAttribute(place, "rad", source, &hint.PosHintPlace.rad);
    }
    ReadAnsi(root, "PosHintDesc", &hint.PosHintDesc);
    ReadAnsi(root, "ActionHintDesc", &hint.ActionHintDesc);
    ReadAnsi(root, "Start", &hint.Start);
    if (ReadChildText(root, "ActionHint", &text))
    {
        int value = 0;
        if (ReadWholeNumber(text, source, "ActionHint", &value))
            hint.ActionHint = value;
    }
    if (const TiXmlElement* element = root->FirstChildElement("Game"))
    {
        // Read into a temporary first, so `game` is replaced only by a game that was read and has
        // a path.
        auto read = std::make_unique<TGame>();
        if (LoadValueFromElement(element, read.get()) && !read->path.empty())
            game = std::move(read);
        else
            LogListProblem(source, "the level's \"Game\" cannot be read or names no \"path\"; the level plays no game");
    }
    // Still true when the game was rejected; the log line is the only sign of it.
    return true;
}

CSprite* TLevelDesc::GetBackgroundSprite() const
{
    // The name is checked first, so the resource manager is never asked for an empty one.
    return resources && !Background.empty() ? resources->ObtainSprite(Background.c_str()) : nullptr;
}

CSprite* TLevelDesc::GetPromtSprite() const
{
    return resources && !Promt.empty() ? resources->ObtainSprite(Promt.c_str()) : nullptr;
}

#include "data/SceneChanges.h"

#include "data/ISceneWorld.h"
#include "data/XmlDocuments.h"
#include "engine/engParse.h"

#include <cctype>
#include <cstring>
#include <memory>

#include <tinyxml.h>

namespace
{
const char* const kRoot = "SceneChanges";

// An object's whole record as one line of XML: two records are the same when their texts are.
std::string RecordText(const THOObject& record)
{
    TiXmlElement element("object");
    SaveValueToElement(&element, record);
    TiXmlPrinter printer;
    printer.SetStreamPrinting();
    element.Accept(&printer);
    return printer.Str();
}

// The live objects of a field that a scene keeps, in the field's order.
std::vector<ISceneWorldObject*> KeptObjects(int field)
{
    std::vector<ISceneWorldObject*> kept;
    for (ISceneWorldObject* object : g_SceneWorld->GetFieldObjects(field))
        if (object && object->GetKind() != 4)
            kept.push_back(object);
    return kept;
}

// A scene file a changes text may name: a relative path inside the game's folder.
bool IsGameScenePath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
        return false;
    size_t start = 0;
    while (start <= path.size())
    {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

bool SameRect(const TRECT& a, const TRECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A non-negative whole-number attribute; false when it is missing or anything else.
bool ReadCount(const TiXmlElement* element, const char* name, int* value)
{
    const char* text = element->Attribute(name);
    if (!text || !*text)
        return false;
    const TEngParsedInt read = engParseInteger(text, 10, 0, 1000000);
    if (!read.digits || read.overflowed || read.used != std::strlen(text) || engIsBlank(text[0]) || text[0] == '+')
        return false;
    *value = static_cast<int>(read.value);
    return true;
}

// Appends to `field` the run of `element` ("kept" or "object"), noting for each object the
// index of the file's object it came from (-1 for a record of the text's own).
bool ReadRun(const TiXmlElement* element, const TWorldField* base, const engVector& offset, TWorldField* field,
             std::vector<int>* origins)
{
    const std::string tag = element->Value();
    if (tag == "rect")
        return true;
    if (tag == "object")
    {
        THOObject record;
        if (!LoadValueFromElement(element, &record))
            return false;
        field->objects.push_back(std::move(record));
        origins->push_back(-1);
        return true;
    }
    if (tag != "kept" || !base)
        return false;
    const int size = static_cast<int>(base->objects.size());
    int first = 0;
    int count = 0;
    if (!ReadCount(element, "first", &first) || first >= size)
        return false;
    if (!element->Attribute("count"))
        count = size - first;
    else if (!ReadCount(element, "count", &count) || count == 0 || count > size - first)
        return false;
    for (int i = first; i < first + count; ++i)
    {
        THOObject record = base->objects[static_cast<size_t>(i)];
        record.position = record.position + offset;
        field->objects.push_back(std::move(record));
        origins->push_back(i);
    }
    return true;
}

// Fills baseline->loaded for the file objects that `origins` says the live fields of `game`
// were built from; every other object of the file stays unknown.
void NoteKeptObjects(IRunningGame* game, const THOScene& built, const std::vector<std::vector<int>>& origins,
                     TSceneBaseline* baseline)
{
    baseline->loaded.assign(baseline->file.fields.size(), {});
    for (size_t k = 0; k < baseline->loaded.size(); ++k)
        baseline->loaded[k].assign(baseline->file.fields[k].objects.size(), std::string());
    const std::vector<int> live = g_SceneWorld->GetFieldsOf(game);
    for (size_t k = 0; k < built.fields.size() && k < live.size() && k < baseline->loaded.size(); ++k)
    {
        const std::vector<ISceneWorldObject*> objects = KeptObjects(live[k]);
        // An object that could not be made shifts the rest: nothing of the field is known then.
        if (objects.size() != built.fields[k].objects.size())
            continue;
        for (size_t i = 0; i < objects.size(); ++i)
        {
            const int origin = origins[k][i];
            if (origin < 0)
                continue;
            THOObject record;
            record.CollectFrom(*objects[i]);
            baseline->loaded[k][static_cast<size_t>(origin)] = RecordText(record);
        }
    }
}
} // namespace

bool CaptureSceneBaseline(const char* path, IRunningGame* game, TSceneBaseline* baseline)
{
    *baseline = TSceneBaseline();
    if (!path || !g_SceneWorld || !LoadSceneFile(path, &baseline->file, nullptr))
    {
        baseline->file = THOScene();
        return false;
    }
    baseline->path = path;
    const std::vector<int> live = g_SceneWorld->GetFieldsOf(game);
    baseline->loaded.resize(baseline->file.fields.size());
    for (size_t k = 0; k < baseline->file.fields.size(); ++k)
    {
        const std::vector<THOObject>& records = baseline->file.fields[k].objects;
        std::vector<std::string>& loaded = baseline->loaded[k];
        loaded.assign(records.size(), std::string());
        if (k >= live.size())
            continue;
        // The live objects follow the file's, less those that could not be made.
        const std::vector<ISceneWorldObject*> objects = KeptObjects(live[k]);
        size_t next = 0;
        for (size_t i = 0; i < records.size() && next < objects.size(); ++i)
        {
            THOObject record;
            record.CollectFrom(*objects[next]);
            if (record.name != records[i].name)
                continue;
            loaded[i] = RecordText(record);
            ++next;
        }
    }
    return true;
}

bool SaveSceneChangesToText(char** out, IRunningGame* game, const TSceneBaseline& baseline)
{
    if (!out)
        return false;
    if (baseline.Empty() || !g_SceneWorld)
        return SaveSceneToText(out, game);
    THOScene live;
    live.CollectFromWorld(game);
    TiXmlDocument doc;
    StartXmlDocument(&doc, kRoot);
    TiXmlElement* root = doc.RootElement();
    root->SetAttribute("scene", baseline.path.c_str());
    for (size_t k = 0; k < live.fields.size(); ++k)
    {
        const TWorldField& field = live.fields[k];
        const bool based = k < baseline.file.fields.size();
        const std::vector<std::string>* loaded = based ? &baseline.loaded[k] : nullptr;
        const int size = loaded ? static_cast<int>(loaded->size()) : 0;
        // No field number: it is the registry's running count, new at every load.
        TiXmlElement* element = root->InsertEndChild(TiXmlElement("field"))->ToElement();
        if (!based || !SameRect(field.rect, baseline.file.fields[k].rect))
        {
            TiXmlElement rect("rect");
            SaveValueToElement(&rect, field.rect);
            element->InsertEndChild(rect);
        }
        // Walks the live objects against the file's: an object as loaded extends a run of kept
        // ones, a later one as loaded skips those between (gone), any other is written whole and
        // stands in for the file's object of its name at the cursor.
        int cursor = 0;
        int runFirst = -1;
        int runCount = 0;
        const auto closeRun = [&] {
            if (runFirst < 0)
                return;
            TiXmlElement kept("kept");
            kept.SetAttribute("first", runFirst);
            // A run to the field's end gives no count: more objects after it cost nothing.
            if (runFirst + runCount < size)
                kept.SetAttribute("count", runCount);
            element->InsertEndChild(kept);
            runFirst = -1;
            runCount = 0;
        };
        for (const THOObject& object : field.objects)
        {
            const std::string text = RecordText(object);
            int match = -1;
            for (int i = cursor; i < size; ++i)
            {
                if (!(*loaded)[static_cast<size_t>(i)].empty() && (*loaded)[static_cast<size_t>(i)] == text)
                {
                    match = i;
                    break;
                }
            }
            if (match >= 0)
            {
                if (runFirst < 0 || match != runFirst + runCount)
                {
                    closeRun();
                    runFirst = match;
                }
                ++runCount;
                cursor = match + 1;
                continue;
            }
            closeRun();
            TiXmlElement record("object");
            SaveValueToElement(&record, object);
            element->InsertEndChild(record);
            if (cursor < size && baseline.file.fields[k].objects[static_cast<size_t>(cursor)].name == object.name)
                ++cursor;
        }
        closeRun();
    }
    return PrintDocumentToText(doc, out);
}

bool IsSceneChangesText(const char* text)
{
    // The first element's name, past the declaration and any comments: no parse of a whole scene.
    const char* at = text;
    while (at && (at = std::strchr(at, '<')) != nullptr && (at[1] == '?' || at[1] == '!'))
        ++at;
    if (!at)
        return false;
    const size_t length = std::strlen(kRoot);
    return std::strncmp(at + 1, kRoot, length) == 0 &&
           (at[1 + length] == '>' || at[1 + length] == '/' || std::isspace(static_cast<unsigned char>(at[1 + length])));
}

bool LoadSceneChangesFromText(const char* text, IRunningGame* game, TSceneBaseline* baseline)
{
    TiXmlDocument doc;
    if (!text || !ParseXmlText(text, std::strlen(text), &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, kRoot);
    const char* path = root ? root->Attribute("scene") : nullptr;
    TSceneBaseline read;
    if (!path || !IsGameScenePath(path) || !LoadSceneFile(path, &read.file, nullptr))
        return false;
    read.path = path;
    const engVector offset = g_SceneWorld ? g_SceneWorld->GetSceneOffset(game) : engVector();
    THOScene built;
    std::vector<std::vector<int>> origins;
    size_t k = 0;
    for (const TiXmlElement* element = root->FirstChildElement(); element; element = element->NextSiblingElement(), ++k)
    {
        if (std::strcmp(element->Value(), "field") != 0)
            return false;
        const TWorldField* base = k < read.file.fields.size() ? &read.file.fields[k] : nullptr;
        TWorldField field;
        if (const TiXmlElement* rect = element->FirstChildElement("rect"))
        {
            if (!LoadValueFromElement(rect, &field.rect))
                return false;
        }
        else if (base)
            field.rect = base->rect;
        else
            return false;
        std::vector<int> fieldOrigins;
        for (const TiXmlElement* run = element->FirstChildElement(); run; run = run->NextSiblingElement())
            if (!ReadRun(run, base, offset, &field, &fieldOrigins))
                return false;
        built.fields.push_back(std::move(field));
        origins.push_back(std::move(fieldOrigins));
    }
    built.ApplyToGame(game);
    if (baseline)
    {
        *baseline = std::move(read);
        if (g_SceneWorld)
            NoteKeptObjects(game, built, origins, baseline);
    }
    return true;
}

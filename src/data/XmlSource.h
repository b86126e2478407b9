// Where an XML document of the game's data is read from, and the one frame that reads it: a file
// (LoadXmlDocument) or a text already in memory (ParseXmlText), with the name log lines give it,
// and the check of its root. A source that cannot be read, or has another root, is logged once,
// in the caller's words.
#pragma once

#include <cstddef>

class TiXmlDocument;

struct TXmlSource
{
    // The file at `path`; an empty or null path reads nothing.
    static TXmlSource File(const char* path) { return TXmlSource{path, nullptr, 0, true, nullptr}; }
    // `length` bytes at `text` (null reads nothing), named `name` in the log.
    static TXmlSource Text(const char* text, size_t length, const char* name)
    {
        return TXmlSource{name, text, length, false, nullptr};
    }
    // The same source whose root element must be named `rootName` exactly (null: any root).
    TXmlSource Root(const char* rootName) const
    {
        TXmlSource checked = *this;
        checked.root = rootName;
        return checked;
    }

    const char* name = nullptr; // the path of a file
    const char* text = nullptr;
    size_t length = 0;
    bool isFile = false;
    const char* root = nullptr; // the root element's name; null: any
};

// Parses the source into `doc`. When it cannot be read (or does not parse), or the source names
// a root and the root element is not named so, logs `unreadable` (when not null) to the engine
// log, a format whose one %s gets the source's name, and returns false. After a true return for
// a source with a root, doc->RootElement() is that root.
bool ReadXmlOrLog(TiXmlDocument* doc, const TXmlSource& source, const char* unreadable)
    __attribute__((format(printf, 3, 0)));

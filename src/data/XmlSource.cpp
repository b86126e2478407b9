/*
 * Reads a document from a file or a text, as the source says, and logs a failure if given a
 * message.
 */
#include "data/XmlSource.h"

#include "data/XmlDocuments.h"
#include "engine/EngineRef.h"

bool ReadXmlOrLog(TiXmlDocument* doc, const TXmlSource& source, const char* unreadable)
{
    bool read = source.isFile ? source.name && *source.name && LoadXmlDocument(source.name, doc)
                              : source.text && ParseXmlText(source.text, source.length, doc);
    // A wrong root name counts as unreadable too.
    if (read && source.root)
        read = CheckedRoot(*doc, source.root) != nullptr;
    if (!read && unreadable)
        EngineLog(unreadable, source.name ? source.name : "");
    return read;
}

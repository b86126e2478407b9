// Whole XML documents and texts in and out of records: files are read from disk
// first and otherwise through the virtual file system, the root element's name is
// checked exactly, and the root is bound to the record. Written documents carry a
// version "1.0" declaration and are printed with four blanks per level. Readers
// return false with the record untouched; nothing is logged.
#pragma once

#include "data/XmlBinding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

class IRunningGame;
struct TGlobalMapDesc;
struct TGlobalRoomDesc;
struct THOScene;
struct TLocation;

// Parses a whole file: disk first (through ResolvePath), then the virtual file
// system. False when neither gives a document within the size and depth limits.
bool LoadXmlDocument(const char* path, TiXmlDocument* doc);
// Parses a text of `length` bytes (checked against the limits first); text[length]
// must be readable (a terminating zero avoids a copy).
bool ParseXmlText(const char* text, size_t length, TiXmlDocument* doc);
// The root element when its name is `rootName` exactly (any root for null).
const TiXmlElement* CheckedRoot(const TiXmlDocument& doc, const char* rootName);
// A document with the declaration and one empty root element.
void StartXmlDocument(TiXmlDocument* doc, const char* rootName);
// Saves through PrintXmlToBuffer to the resolved path, replacing the file atomically; false,
// the old file whole, when it cannot write.
bool SaveXmlDocument(const TiXmlDocument& doc, const char* path);

template <class T>
bool LoadRecordFile(const char* path, const char* rootName, T* record)
{
    TiXmlDocument doc;
    if (!path || !record || !LoadXmlDocument(path, &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, rootName);
    return root && LoadValueFromElement(root, record);
}

template <class T>
bool LoadRecordText(const char* text, const char* rootName, T* record)
{
    TiXmlDocument doc;
    if (!text || !record || !ParseXmlText(text, std::char_traits<char>::length(text), &doc))
        return false;
    const TiXmlElement* root = CheckedRoot(doc, rootName);
    return root && LoadValueFromElement(root, record);
}

template <class T>
void BuildRecordDocument(TiXmlDocument* doc, const char* rootName, const T& record)
{
    StartXmlDocument(doc, rootName);
    SaveValueToElement(doc->RootElement(), record);
}

template <class T>
bool SaveRecordFile(const char* path, const char* rootName, const T& record)
{
    if (!path)
        return false;
    TiXmlDocument doc;
    BuildRecordDocument(&doc, rootName, record);
    return SaveXmlDocument(doc, path);
}

// Prints into a new buffer that the caller frees with delete[].
bool PrintDocumentToText(const TiXmlDocument& doc, char** out);

template <class T>
bool SaveRecordText(char** out, const char* rootName, const T& record)
{
    if (!out)
        return false;
    TiXmlDocument doc;
    BuildRecordDocument(&doc, rootName, record);
    return PrintDocumentToText(doc, out);
}

// The window settings of "resources/xml/drawing_params.xml"; the caller sets the
// starting values.
struct TWindowSettings
{
    bool windowed = true;
    int antialiasing = 0;
    bool hardwareVertexProcessing = false;
};

bool LoadGameParams(const char* path);
bool LoadDrawingParams(const char* path, TWindowSettings* settings);
bool LoadSceneFile(const char* path, THOScene* target, IRunningGame* game);
bool LoadSceneFromText(const char* text, IRunningGame* game);
bool SaveSceneToText(char** out, IRunningGame* game);
bool SaveSceneFile(const char* path);
bool WriteEmptySceneText(char** out);
bool LoadLocationDescFromText(const char* text, TLocation* location);
bool SaveLocationDescFile(const char* path, const TLocation& location);
bool SaveLocationDescText(char** out, const TLocation& location);
// Checksum (path hash) of the bytes from `offset` to the end; 0 when they cannot
// be read. The file position is kept.
uint32_t ChecksumFileTail(std::FILE* file, long offset);

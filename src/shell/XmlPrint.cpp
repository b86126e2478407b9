/*
 * Runs TinyXML's printer over a document and copies its text into a buffer that the caller then
 * owns.
 */
#include "shell/XmlPrint.h"

#include <cstring>
#include <tinyxml.h>

bool PrintXmlToBuffer(const TiXmlDocument& doc, char** out)
{
    if (!out)
        return false;
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    const size_t size = printer.Size();
    // The extra byte, zeroed by the (), is the terminator; memcpy brings only the text.
    char* buffer = new char[size + 1]();
    std::memcpy(buffer, printer.CStr(), size);
    *out = buffer;
    return true;
}

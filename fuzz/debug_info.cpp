// The debug overlay's settings from arbitrary bytes: parsed as a game parameters document
// (through the guarded parse, as the game reads the file) and read into a fresh overlay, whose
// lines are then aged.
#include "app/CDebugInfo.h"
#include "data/XmlDocuments.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <tinyxml.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TiXmlDocument doc;
    ParseXmlText(text.c_str(), text.size(), &doc);
    CDebugInfo info;
    info.LoadFrom(doc.FirstChildElement("Game_Params"));
    info.AddMessage(text.c_str());
    info.Update(2.5f);
    info.Update(2.5f);
    return 0;
}

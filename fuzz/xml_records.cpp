// Arbitrary bytes read as XML into every record type bound to XML; each record is
// written, and where that write is valid UTF-8 it is read again and written again,
// and the two writes must match.
#include "shell/XmlInputLimits.h"
#include "data/AllXmlRecords.h"
#include "data/XmlDocuments.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::string Print(const TiXmlElement& element)
{
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    element.Accept(&printer);
    return printer.Str();
}

template <class T>
std::string WriteRecord(const T& record)
{
    TiXmlElement root("root");
    SaveValueToElement(&root, record);
    return Print(root);
}

// Data files are UTF-8; TinyXML reads a stray lead byte together with the byte
// after it, so a text with broken sequences does not print back to itself.
bool IsValidUtf8(const uint8_t* data, size_t size)
{
    for (size_t i = 0; i < size;)
    {
        const uint8_t c = data[i];
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > size)
            return false;
        for (size_t k = 1; k < n; ++k)
        {
            if ((data[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += n;
    }
    return true;
}

template <class T>
void CheckStable(const TiXmlElement* element)
{
    T first{};
    LoadValueFromElement(element, &first);
    const std::string once = WriteRecord(first);
    if (!IsValidUtf8(reinterpret_cast<const uint8_t*>(once.data()), once.size()))
        return;
    TiXmlDocument doc;
    if (!ParseXmlText(once.c_str(), once.size(), &doc) || !doc.RootElement())
        std::abort();
    T second{};
    LoadValueFromElement(doc.RootElement(), &second);
    if (WriteRecord(second) != once)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TiXmlDocument doc;
    if (!ParseXmlText(text.c_str(), text.size(), &doc))
        return 0;
    const TiXmlElement* root = doc.RootElement();
    if (!root)
        return 0;
#define CHECK_RECORD(T) CheckStable<T>(root);
    XML_BOUND_RECORD_TYPES(CHECK_RECORD)
#undef CHECK_RECORD
    CheckStable<std::vector<TIntAndEngVector>>(root);
    // The document readers with their root checks.
    THOScene scene;
    LoadRecordText(text.c_str(), "Scene", &scene);
    TMatch3Serialize state;
    LoadRecordText(text.c_str(), "Serialize", &state);
    return 0;
}

// Every bound record type, default and filled: written, printed, parsed, read and
// written again gives the same text, with attributes and children in tag order.
#include "data/AllXmlRecords.h"
#include "data/XmlBinding.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace round_trip_sweep_test {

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
    TiXmlElement root("record");
    SaveValueToElement(&root, record);
    return Print(root);
}

// Attribute names and child names of each element never decrease in byte order.
void ExpectTagOrder(const TiXmlElement* element, const std::string& where)
{
    const char* last = "";
    for (const TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next())
    {
        EXPECT_LT(std::strcmp(last, a->Name()), 0) << where << " attribute " << a->Name();
        last = a->Name();
    }
    last = "";
    for (const TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement())
    {
        EXPECT_LE(std::strcmp(last, c->Value()), 0) << where << " child " << c->Value();
        last = c->Value();
        ExpectTagOrder(c, where + "/" + c->Value());
    }
}

// Gives every leaf a text and every empty list two items, so that each member
// carries a value other than its default.
void Fill(TiXmlElement* element)
{
    if (element->Attribute("size") && !element->FirstChildElement())
    {
        for (int i = 0; i < 2; ++i)
        {
            TiXmlElement item("item");
            item.LinkEndChild(new TiXmlText("7"));
            element->InsertEndChild(item);
        }
        return;
    }
    if (!element->FirstChildElement())
    {
        element->Clear();
        element->LinkEndChild(new TiXmlText("7"));
        return;
    }
    for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement())
        Fill(c);
}

template <class T>
void CheckRoundTrip(const char* name)
{
    SCOPED_TRACE(name);
    const T defaults{};
    const std::string first = WriteRecord(defaults);

    TiXmlDocument doc;
    doc.Parse(first.c_str());
    ASSERT_FALSE(doc.Error()) << first;
    ExpectTagOrder(doc.RootElement(), name);
    T reread{};
    LoadValueFromElement(doc.RootElement(), &reread);
    EXPECT_EQ(first, WriteRecord(reread));

    TiXmlElement filled(*doc.RootElement());
    Fill(&filled);
    T fromFilled{};
    LoadValueFromElement(&filled, &fromFilled);
    const std::string filledText = WriteRecord(fromFilled);
    EXPECT_NE(first, filledText) << "filling changed nothing";

    TiXmlDocument again;
    again.Parse(filledText.c_str());
    ASSERT_FALSE(again.Error());
    ExpectTagOrder(again.RootElement(), name);
    T reread2{};
    LoadValueFromElement(again.RootElement(), &reread2);
    EXPECT_EQ(filledText, WriteRecord(reread2));
}
} // namespace

TEST(XmlRoundTrip, EveryBoundTypeWritesReadsAndWritesTheSameText)
{
    int count = 0;
#define CHECK_TYPE(T)          \
    CheckRoundTrip<T>(#T);     \
    ++count;
    XML_BOUND_RECORD_TYPES(CHECK_TYPE)
#undef CHECK_TYPE
    EXPECT_EQ(count, 113);
}

} // namespace round_trip_sweep_test

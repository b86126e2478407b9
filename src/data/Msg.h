// Msg: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct Msg
{
    std::string name; // target control or object name
    std::string msg; // message name, mapped to a code through the message-name table
    int int1 = 0; // first integer argument
    int int2 = 0; // second integer argument
    float float1 = 0.0f; // first float argument
    float float2 = 0.0f; // second float argument
    std::string str1; // first string argument
    std::string str2; // second string argument
    std::wstring wstr1; // wide-string argument
};

inline const char* XmlItemTag(const Msg*) { return "message"; }
void DeclareXmlMembers(MemberTiXmlBinding<Msg>& binding);

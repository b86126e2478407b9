// What a record's XML element held beyond its declared members: the texts of
// undeclared attributes and of undeclared text-only child elements, by name.
// Embedded in TAction and TGameParams; the XML binding fills it on reading and
// writes it back after the declared members.
#pragma once

#include <map>
#include <string>

struct TXmlExtras
{
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::string> elements;

    // Absent names give null, 0 or 0.0. Texts stay owned by the store.
    const char* GetElementText(const std::string& name) const;
    int GetElementInt(const std::string& name) const;
    float GetElementFloat(const std::string& name) const;
    const char* GetAttributeText(const std::string& name) const;
    int GetAttributeInt(const std::string& name) const;
    float GetAttributeFloat(const std::string& name) const;
};

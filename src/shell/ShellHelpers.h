// Small shared helpers of the shell: readers of simple values from the child elements of a
// TinyXML element, the profile-name placeholder, splitting at delimiter characters, a lossy
// wide-to-narrow cut and the empty debug trace. Their one state is the profile-name source
// that the program installs.
#pragma once

#include "engine/engVector.h"

#include <string>
#include <vector>

class TiXmlElement;

// The text of the first child element of that name; empty when anything is missing.
std::string XmlGetChildText(const TiXmlElement* element, const char* childName);
// The same text inside the document (valid while it lives); null when anything is missing.
const char* XmlGetChildTextOrNull(const TiXmlElement* element, const char* childName);
// Empty text: the default; exactly "0": false; any other text (also "false"): true.
bool XmlReadBool(const TiXmlElement* element, const char* childName, bool defaultValue);
// Empty text: the default; otherwise the leading decimal number (0 when there is none).
int XmlReadInt(const TiXmlElement* element, const char* childName, int defaultValue);
float XmlReadFloat(const TiXmlElement* element, const char* childName, float defaultValue);
// The first white-space-delimited word of the attribute; empty when it is missing.
std::string XmlReadAttributeWord(const TiXmlElement* element, const char* attributeName);
// A point from the child element: child elements "x" and "y" (with the defaults) or
// attributes "x" and "y", the attributes winning. No such child: (0, 0), not the defaults.
engVector XmlReadPoint(const TiXmlElement* element, const char* childName, float defaultX, float defaultY);

// Gives the current profile's name; false while no profile is current.
using ProfileNameSource = bool (*)(std::wstring* name);
// The program installs the profiles' source at start-up; null (the start) means no profile.
void SetProfileNameSource(ProfileNameSource source);
// The installed source's answer; false without a source.
bool GetProfileName(std::wstring* name);
// Every "__PROFILE_NAME__" replaced by the current profile's name; unchanged without one.
std::wstring ExpandProfileName(const std::wstring& text);

// Appends the pieces between delimiter characters to `out` (not cleared). Empty pieces
// between delimiters are skipped; the text after the last delimiter is always appended.
void SplitString(std::vector<std::string>& out, const std::string& text, const std::string& delimiters);

// Each wide character becomes the byte of its low 8 bits.
std::string WideToNarrowTruncate(const std::wstring& text);

// A trace that goes nowhere in this program.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

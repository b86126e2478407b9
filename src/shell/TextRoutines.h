// Shared text, number, time and angle routines: printf-style formatting into two rings of
// 16 static buffers (narrow and wide), the score and time texts of the HUD and dialogs,
// ASCII lower-casing, a suffix test, two random-integer routines, reading an XML file
// through the virtual file system and the 2-D angle helpers. Numbers are read and printed
// in the "C" locale. Game thread only: the rings have no lock.
#pragma once

#include "engine/engVector.h"

#include <cstdint>
#include <string>

class TiXmlDocument;
class TiXmlElement;

// One turn in single precision (6.2831855).
constexpr float FULL_TURN = 6.28318548202514648f;

// Formats into the next buffer of the ring (4095 characters at most, longer output cut).
// The result stays valid for 15 further calls of the same routine: copy it at once.
const char* FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with its own ring of wide buffers; wide strings are formatted with %ls.
const wchar_t* FormatWideText(const wchar_t* format, ...);

// "1,234,567": "," between groups of three digits; a minus sign is no digit.
std::wstring FormatGroupedNumber(int32_t n);
// Decimal text with a leading "0" when it is one character long ("05", "12", "-5").
std::wstring FormatTwoDigits(int32_t n);
// "hh:mm:ss", hours not limited.
std::wstring FormatTimeHms(int32_t seconds);
// "mm:ss" within the current hour (whole hours are dropped).
std::wstring FormatTimeMs(int32_t seconds);
// Whole seconds of a time; a broken value (negative, not a number, too large) is 0.
int WholeSeconds(float seconds);

// Only A to Z change; accented and other letters stay as they are.
std::string ToLowerString(std::string text);
std::wstring ToLowerWide(std::wstring text);
// Every occurrence of `what` replaced by `with`, left to right, the replacements not searched
// again; an empty `what` leaves the text as it is.
std::wstring ReplaceAllText(std::wstring text, const std::wstring& what, const std::wstring& with);
// Byte-wise; an empty suffix gives true.
bool EndsWith(const std::string& text, const std::string& suffix);
// UTF-8 to the system code page (UTF-8 here), cut at 4095 units. Always true.
bool Utf8ToAnsi(const std::string& text, std::string* out);

// a when b <= a, else the engine's Random_NextInt(a, b).
int RandomIntBetween(int a, int b);
// low without an engine, else the engine's Random_NextFloat(low, high).
float RandomFloatBetween(float low, float high);
// From the run-time library's generator (0..32767 per draw); reseed from the millisecond
// clock when asked. The top value b comes slightly less often than the others.
int RandomIntFromCrt(int a, int b, bool reseed);

// Reads the file through the virtual file system and hands it to the document's parser;
// false for a null path, a file that cannot be read and one beyond the XML input limits.
// Parse errors leave the document without its expected root.
bool VfsParseXmlFile(const char* path, TiXmlDocument* document);
// VfsParseXmlFile and the document's first top-level element named `rootName`; null when the
// file cannot be read or holds no such element, and (with `whole`) when it does not parse whole.
const TiXmlElement* VfsParseXmlRoot(const char* path, TiXmlDocument* document, const char* rootName,
                                    bool whole = false);

// Angle of a minus angle of b, wrapped once into 0..FULL_TURN (both included).
float GetAngleBetween(const engVector& a, const engVector& b);
// Wraps into 0..FULL_TURN (excluded). Infinite or not-a-number angles become 0.
void NormalizeAngle(float* angle);
// Rotates p around c; with y down a positive angle turns counter-clockwise on screen.
// Writes the result (when not null) and returns it.
engVector RotatePointAround(engVector* result, const engVector& p, const engVector& c, float angle);
// True when the distance from a to b is less than the radius.
bool IsWithinDistance(const engVector& a, const engVector& b, float radius);
// Angle of the vector from the x axis, in 0..FULL_TURN.
float GetVectorAngle(const engVector& v);

// Decimal readers of the "C" locale, as the data files need them: leading white space
// skipped, an optional sign, then as much of a number as there is; 0 when there is none.
// Integers saturate at the 32-bit limits.
int32_t ReadLeadingInt(const char* text);
float ReadLeadingFloat(const char* text);

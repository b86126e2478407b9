// Msg: a message to a named target (a control, a world object or "ENGINE"): a code and
// its arguments. Read from data with a message name ("msg") that the message-name table
// turns into the code; built in code with the code itself. Copied by value.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>
#include <utility>

// The message codes that code acts on by number (the message-name table maps every name).
enum : int
{
    GBM_VISIBLE = 13,
    GBM_HIDE = 14,
    GBM_ENABLE = 15,
    GBM_DISABLE = 16,
    GBM_SETSKIN = 29,
    GBM_SETNEXTSKIN = 30,
    GBM_SETTEXT = 33,
    GBM_SETLAYER = 34,
    GBM_PLAYMOVIE = 35,
    GBM_PLAY_PARTICLE_MANUAL = 36,
    GBM_STOP_PARTICLE_MANUAL = 37,
    GBM_ENDFLY = 38,
    GMB_MOVE = 39,
    BXM_OPEN = 52,
    BXM_CLOSE = 53,
    IM_SHOWINVENTORY = 54,
    IM_SHOWLISTITEMS = 55,
    IM_SHOWDESCRIPTION = 56,
    GM_SETNEXTSTATE = 57,
    GM_SET_OBJECT_STATE = 58,
};

struct Msg
{
    Msg() = default;
    explicit Msg(int code) : code(code) {}
    Msg(int code, int int1, int int2) : code(code), int1(int1), int2(int2) {}
    Msg(int code, float float1, float float2) : code(code), float1(float1), float2(float2) {}
    Msg(int code, int int1, int int2, float float1, float float2)
        : code(code), int1(int1), int2(int2), float1(float1), float2(float2)
    {
    }
    Msg(int code, std::string str1, std::string str2) : code(code), str1(std::move(str1)), str2(std::move(str2)) {}
    Msg(int code, int int1, int int2, float float1, float float2, std::string str1, std::string str2)
        : code(code), int1(int1), int2(int2), float1(float1), float2(float2), str1(std::move(str1)),
          str2(std::move(str2))
    {
    }

    std::string name; // target control or object name, or "ENGINE"
    std::string msg; // message name, mapped to a code through the message-name table
    int code = 0; // not stored: set by the constructors or when the message is delivered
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

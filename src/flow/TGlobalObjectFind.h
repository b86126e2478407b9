// One entry of the HUD's counters of global-object finds ("GlobalObjectFind.xml"): the name of
// the global object, the text drawn before the count, its font (owned) and place, and how often
// the object was found.
#pragma once

#include "engine/CEngineFont.h"

#include <cstdint>
#include <memory>
#include <string>

struct TGlobalObjectFind
{
    std::string name;
    std::wstring text;
    std::unique_ptr<CEngineFont> font;
    float x = 0.0f;
    float y = 0.0f;
    int32_t count = 0;
};

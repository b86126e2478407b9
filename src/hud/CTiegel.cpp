#include "hud/CTiegel.h"

namespace
{
CTiegel* s_Instance = nullptr;
} // namespace

CTiegel::CTiegel()
{
    s_Instance = this;
}

CTiegel::~CTiegel()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

CTiegel* CTiegel::Instance()
{
    return s_Instance;
}

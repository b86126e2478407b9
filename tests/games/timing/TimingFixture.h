// What the timing games' tests share: the collecting games' fixture (driven engine, stepped
// clock, description files from element lines, painted looks) and a strip that lies low in its
// atlas, owned by the test so that it outlives the game.
#pragma once

#include "../collect/CollectFixture.h"

#include "engine/CSprite.h"

#include <memory>

namespace timing_fixture {

using namespace collect_fixture;

// Painted looks plus "strip", the sprite the test hands in.
template <class Base>
class WithStrip : public Painted<Base>
{
public:
    CSprite* GetSprite(const std::string& name) override
    {
        return name == "strip" ? strip : Painted<Base>::GetSprite(name);
    }

    CSprite* strip = nullptr;
};

// A 128 x 128 atlas and its strip of 32 x 48 texels from (16, 64), hot spot (0, 0).
struct TAtlasStrip
{
    framework_fixture::PaintedSprite atlas{128, 0, 0, 128, 128};
    CSprite sprite{atlas.texture, 16.0f, 64.0f, 32.0f, 48.0f};
};

} // namespace timing_fixture

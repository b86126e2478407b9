/*
 * Pairs the rings through their "mutex": load reports the rings whose "mutex" is no list index,
 * IsRingInert marks those same rings as not to be grabbed, and the turning itself is left to the
 * base class. The step sets the cursor after the base step has run, so that its choice is the last
 * one.
 */
#include "games/mini/rings/CSuperMagicCircles.h"

#include "data/TSpriteStates.h"
#include "games/GameFactory.h"

namespace
{
// The base game's row under this game's name.
const TMiniGameRow kSuperMagicCirclesRow = CMagicCircles::RowAs("CSuperMagicCircles");
} // namespace

CSuperMagicCircles::CSuperMagicCircles() : CMagicCircles(kSuperMagicCirclesRow) {}

bool CSuperMagicCircles::LoadDescription(const char* path)
{
    const bool loaded = CMagicCircles::LoadDescription(path);
    // The rings are checked after the base load, once the elements are there.
    for (const TSpriteStates& ring : Elements())
        if (IsRingInert(ring))
            GameLog("ring %d: its partner \"mutex\" %d is no element index (0 to %zu); it cannot be turned", ring.id, ring.mutex,
                    Elements().size() - 1);
    return loaded;
}

bool CSuperMagicCircles::IsRingInert(const TSpriteStates& ring)
{
    // With 5 elements, 0 to 4 pass, a ring's own index among them, while -1 and 5 make the ring
    // inert.
    return ring.mutex < 0 || static_cast<size_t>(ring.mutex) >= Elements().size();
}

void CSuperMagicCircles::Step(const TMiniInput& input, float dt)
{
    CMagicCircles::Step(input, dt);
    SetElementCursor(HitTestElement(input.mouse, nullptr));
}

std::string CSuperMagicCircles::ReportForTests(const std::string& question)
{
    std::string answer = CMagicCircles::ReportForTests(question);
    if (question != "elements")
        return answer;
    answer.append(" partners=");
    if (Elements().empty())
        answer.append("-");
    for (size_t i = 0; i < Elements().size(); ++i)
    {
        if (i > 0)
            answer.append("+");
        answer.append(std::to_string(Elements()[i].mutex));
    }
    return answer;
}

DEFINE_GAME_CREATOR(CSuperMagicCircles)

#include "games/framework/DiscCapture.h"

#include "data/TSpriteStates.h"
#include "platform/SaturateCast.h"

#include <cmath>

bool IsHeldByDisc(const TSpriteStates& element, int index, const TDiscCapture& disc)
{
    if (index == disc.disc || element.mutex == 0 || element.mutex < disc.lowMutex || element.mutex > disc.highMutex)
        return false;
    const engVector offset = element.position - disc.centre;
    return offset.Length() < disc.radius;
}

std::vector<int> CapturePiecesAroundDisc(const std::vector<TSpriteStates>& elements, const TDiscCapture& disc)
{
    std::vector<int> held;
    for (size_t i = 0; i < elements.size(); ++i)
        if (IsHeldByDisc(elements[i], static_cast<int>(i), disc))
            held.push_back(static_cast<int>(i));
    return held;
}

engVector PointAroundDisc(const engVector& centre, float angle, float radius)
{
    return {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
}

int SumOfHeldValues(const std::vector<TSpriteStates>& elements, const std::vector<int>& held)
{
    int sum = 0;
    for (int index : held)
        if (index >= 0 && static_cast<size_t>(index) < elements.size())
            sum = SaturatingAdd(sum, elements[static_cast<size_t>(index)].need_state);
    return sum;
}

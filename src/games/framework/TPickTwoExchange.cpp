#include "games/framework/TPickTwoExchange.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"

#include <utility>

namespace
{
TSpriteStates* At(TPickTwoExchange::TElements& elements, int index)
{
    return index >= 0 && static_cast<size_t>(index) < elements.size() ? &elements[static_cast<size_t>(index)] : nullptr;
}
} // namespace

TPickTwoExchange::EPick TPickTwoExchange::Pick(TElements& elements, int index)
{
    if (IsGliding())
        return EPick::Refused;
    const bool piece = At(elements, index) != nullptr;
    if (!At(elements, m_Selected))
    {
        m_Selected = -1;
        if (!piece)
            return EPick::Refused;
        m_Selected = index;
        return EPick::Selected;
    }
    const int selected = m_Selected;
    m_Selected = -1;
    if (!piece || (index == selected && !m_Options.samePieceExchanges))
        return EPick::Deselected;
    Exchange(elements, selected, index);
    return EPick::Exchanged;
}

void TPickTwoExchange::Exchange(TElements& elements, int a, int b)
{
    TSpriteStates* first = At(elements, a);
    TSpriteStates* second = At(elements, b);
    if (!first || !second || a == b)
        return;
    std::swap(first->position, second->position);
    if (m_Options.exchangeAngles)
        std::swap(first->angle, second->angle);
    if (m_Options.motion == EMotion::Glided)
    {
        m_First = a;
        m_Second = b;
    }
}

bool TPickTwoExchange::Glide(TElements& elements, float dt)
{
    TSpriteStates* first = At(elements, m_First);
    TSpriteStates* second = At(elements, m_Second);
    if (!first || !second)
    {
        m_First = m_Second = -1;
        return false;
    }
    const auto glide = [&](TSpriteStates& piece) {
        const float speed = m_Options.ownSpeeds ? piece.speed : m_Options.glideSpeed;
        if (!(speed > 0.0f))
        {
            piece.drawPosition = piece.position;
            return false;
        }
        return MovePointToward(piece.drawPosition, piece.position, speed, dt);
    };
    const bool firstMoves = glide(*first);
    const bool secondMoves = glide(*second);
    if (firstMoves || secondMoves)
        return true;
    m_First = m_Second = -1;
    return false;
}

void TPickTwoExchange::Clear()
{
    m_Selected = m_First = m_Second = -1;
}

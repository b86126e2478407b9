#include "games/framework/TPickTwoExchange.h"

#include "data/TSpriteStates.h"
#include "engine/engMotion.h"

#include <utility>

TPickTwoExchange::EPick TPickTwoExchange::Pick(TSpriteStates* piece)
{
    if (IsGliding())
        return EPick::Refused;
    if (!m_Selected)
    {
        if (!piece)
            return EPick::Refused;
        m_Selected = piece;
        return EPick::Selected;
    }
    TSpriteStates* selected = m_Selected;
    m_Selected = nullptr;
    if (!piece || (piece == selected && !m_Options.samePieceExchanges))
        return EPick::Deselected;
    Exchange(selected, piece);
    return EPick::Exchanged;
}

void TPickTwoExchange::Exchange(TSpriteStates* a, TSpriteStates* b)
{
    if (!a || !b || a == b)
        return;
    std::swap(a->position, b->position);
    if (m_Options.exchangeAngles)
        std::swap(a->angle, b->angle);
    if (m_Options.motion == EMotion::Glided)
    {
        m_First = a;
        m_Second = b;
    }
}

bool TPickTwoExchange::Glide(float dt)
{
    if (!IsGliding())
    {
        m_First = m_Second = nullptr;
        return false;
    }
    const bool first = MovePointToward(m_First->drawPosition, m_First->position, m_Options.glideSpeed, dt);
    const bool second = MovePointToward(m_Second->drawPosition, m_Second->position, m_Options.glideSpeed, dt);
    if (first || second)
        return true;
    m_First = m_Second = nullptr;
    return false;
}

void TPickTwoExchange::Clear()
{
    m_Selected = m_First = m_Second = nullptr;
}

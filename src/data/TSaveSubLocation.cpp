/*
 * Starts both players with no level or game, and picks which saved text or path applies.
 */
#include "data/TSaveSubLocation.h"

#include "data/TGame.h"

TSaveSubLocation::TSaveSubLocation()
{
    m_CurrentLevel = {{0, -1}, {1, -1}};
    m_CurrentGame = {{0, -1}, {1, -1}};
}

const std::string& TSaveSubLocation::StateText() const
{
    if (!m_TextA.empty())
        return m_TextA;
    if (!m_SceneText1.empty())
        return m_SceneText1;
    return m_SceneText3;
}

const std::string& TSaveSubLocation::DescriptionPath(const TGame* desc) const
{
    // A null desc is allowed and yields the empty m_TextB.
    return m_TextB.empty() && desc ? desc->path : m_TextB;
}

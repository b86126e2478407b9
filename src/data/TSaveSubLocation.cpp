#include "data/TSaveSubLocation.h"

TSaveSubLocation::TSaveSubLocation()
{
    m_CurrentLevel = {{0, -1}, {1, -1}};
    m_CurrentGame = {{0, -1}, {1, -1}};
}

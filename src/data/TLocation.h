// TLocation: Game and location description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TPlayerBlockDesc.h"
#include "data/TSubLocation.h"
#include "data/XmlBindingFwd.h"

#include <string>
#include <vector>

struct TLocation
{
    std::string TechName; // technical name
    std::string Resources; // resource script of the location
    std::string AlternativeGui; // alternative interface
    std::string LevelSpritesPath; // path of the level sprites
    std::vector<std::string> MusicArray; // music names
    std::vector<float> PauseMusicArray; // pauses between the music pieces
    std::vector<TPlayerBlockDesc> Players_Desc_Blocks; // per-player start data
    std::vector<TSubLocation> Location; // the sub-locations
};

void DeclareXmlMembers(MemberTiXmlBinding<TLocation>& binding);

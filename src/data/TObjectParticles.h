// TObjectParticles: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TObjectParticles
{
    std::string particle; // particle kind name
    engVector particle_pos; // its position
    float particle_wait_min_limit = 0.0f; // shortest wait
    float particle_wait_max_limit = 0.0f; // longest wait
    float particle_fire_min_limit = 0.0f; // shortest run
    float particle_fire_max_limit = 0.0f; // longest run

    // Run-time values, copied with the record.
    float waitTimer = 0.0f;
    float fireTimer = 0.0f;
    int emitter = -1; // -1: none
};

inline const char* XmlItemTag(const TObjectParticles*) { return "particle"; }
void DeclareXmlMembers(MemberTiXmlBinding<TObjectParticles>& binding);

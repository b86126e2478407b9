// TParticleConst: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

struct TParticleConst
{
    std::string particle_constantly; // particle emitter
    engVector particle_constantly_pos; // its position
};

inline const char* XmlItemTag(const TParticleConst*) { return "particle"; }
void DeclareXmlMembers(MemberTiXmlBinding<TParticleConst>& binding);

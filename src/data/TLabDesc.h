// TLabDesc: Conversation, global object, prompt, history or laboratory record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TParticleConst.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"
#include "media/CScaleFadeEffect.h"

#include <string>
#include <vector>

struct TLabDesc
{
    std::string name; // object name
    std::string icon_spt; // icon sprite
    std::string element_spt; // sprite of the placed object
    engVector position; // position
    std::string particle; // particle emitter
    engVector particle_delta; // offset of that emitter
    int money = 0; // price in in-game money
    std::vector<std::string> dependes_objects; // objects that must be owned first
    bool artefact = false; // the object is an artefact
    std::vector<TParticleConst> const_particles; // emitters shown all the time

    CScaleFadeEffect scaleFade; // shown when the object is bought; never stored
};

inline const char* XmlItemTag(const TLabDesc*) { return "object"; }
void DeclareXmlMembers(MemberTiXmlBinding<TLabDesc>& binding);

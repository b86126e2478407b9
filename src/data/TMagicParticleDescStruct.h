// TMagicParticleDescStruct: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/TSoundDesc.h"
#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

class TiXmlElement;

struct TMagicParticleDescStruct
{
    std::string name; // particle kind name
    engVector position; // emitter position
    bool loop = true; // loop the emitter
    float period_time_min_limit = 0.0f; // shortest pause before a restart
    float period_time_max_limit = 0.0f; // longest pause before a restart
    TSoundDesc sound; // sound of the emitter

    // Run-time part, used by the scene's particle start, update, drawing and release.
    int emitter = -1;              // -1: none
    void* movie = nullptr;         // live movie when read from a "MoviesScene" document
    bool waiting = false;
    float restartTimer = 0.0f;
    bool updateFlag = false;
    bool skipRender = false;       // only the control readers below set it

    // Fills the record from the child elements of a GUI control's particle item,
    // without the binding: a missing or empty flag keeps its default, "0" is false
    // and any other text true.
    void ReadFromElements(const TiXmlElement* item);
    // The same members from the item's attributes ("name", "x", "y", "loop",
    // "period_time_min_limit", "period_time_max_limit", "skip_render_in_xo_and_mini"); an
    // attribute that is missing or empty leaves its member as it is.
    void ReadAttributes(const TiXmlElement* item);
    // A control's particle item in either form: the child elements, then the attributes
    // over them.
    void ReadControlItem(const TiXmlElement* item);
};

inline const char* XmlItemTag(const TMagicParticleDescStruct*) { return "instance"; }
void DeclareXmlMembers(MemberTiXmlBinding<TMagicParticleDescStruct>& binding);

// THOObject: Scene file or scene part record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>

class ISceneWorldObject;
struct THidingObjectDesc;

struct THOObject
{
    std::string name; // name of the object's description
    int click_type = 0; // click behaviour value
    int sub_object = 0; // sub-object value
    int layer = 0; // draw layer
    bool loop = false; // loop the object's animation
    engVector position; // position
    float rotation = 0.0f; // rotation
    bool hide = false; // hidden
    int type = 0; // object kind passed to the registry's object creation; 1 is an animated object
    float anim_idle = 0.0f; // saved value of the object
    float anim_begin = 0.0f; // start delay of the object
    int hide_type = 0; // hiding kind
    int receiver_mutex = 0; // receiver exclusion group
    int combi_mutex = 0; // combination exclusion group
    int hide_mutex_secret = 0; // secret-hiding exclusion group
    int hide_object_mutex = 0; // hiding exclusion group
    float time_secret_last = 0.0f; // secret time value
    int bonus_score = 0; // bonus score
    std::string inventory_obj; // inventory item
    bool manual_render = false; // drawn by its game, not by the registry
    bool under_gui = false; // drawn under the GUI
    int current_state = 0; // index of the object's current state
    bool disable = false; // disabled

    // Run-time values of the scene transfer.
    const THidingObjectDesc* desc = nullptr; // not owned
    int creationValue = 0;

    // Fills the record from a live world object, its real enabled state and
    // "under_gui" included; movie objects are recorded under their movie name.
    void CollectFrom(const ISceneWorldObject& object);
};

inline const char* XmlItemTag(const THOObject*) { return "object"; }
void DeclareXmlMembers(MemberTiXmlBinding<THOObject>& binding);

/*
 * Describes one scene object in two ways: as XML through the binding, and as a snapshot of a live
 * world object through CollectFrom. THOScene gathers these snapshots and later creates objects
 * from them, so a value must be copied in both directions to survive the trip. The members desc
 * and creationValue are not bound; a record read from XML therefore keeps a null desc and a
 * creationValue of 0.
 */
#include "data/THOObject.h"

#include "data/ISceneWorld.h"
#include "data/THidingObjectDesc.h"
#include "data/XmlBinding.h"

void DeclareXmlMembers(MemberTiXmlBinding<THOObject>& binding)
{
    binding.Element("name", &THOObject::name);
    binding.Element("click_type", &THOObject::click_type);
    binding.Element("sub_object", &THOObject::sub_object);
    binding.Element("layer", &THOObject::layer);
    binding.Element("loop", &THOObject::loop);
    binding.Element("position", &THOObject::position);
    binding.Element("rotation", &THOObject::rotation);
    binding.Element("hide", &THOObject::hide);
    binding.Element("type", &THOObject::type);
    binding.Element("anim_idle", &THOObject::anim_idle);
    binding.Element("anim_begin", &THOObject::anim_begin);
    binding.Element("hide_type", &THOObject::hide_type);
    binding.Element("receiver_mutex", &THOObject::receiver_mutex);
    binding.Element("combi_mutex", &THOObject::combi_mutex);
    binding.Element("hide_mutex_secret", &THOObject::hide_mutex_secret);
    binding.Element("hide_object_mutex", &THOObject::hide_object_mutex);
    binding.Element("time_secret_last", &THOObject::time_secret_last);
    binding.Element("bonus_score", &THOObject::bonus_score);
    binding.Element("inventory_obj", &THOObject::inventory_obj);
    binding.Element("manual_render", &THOObject::manual_render);
    binding.Element("under_gui", &THOObject::under_gui);
    binding.Element("current_state", &THOObject::current_state);
    binding.Element("disable", &THOObject::disable);
}

void THOObject::CollectFrom(const ISceneWorldObject& object)
{
    desc = object.GetDesc();
    // An object without a description gets an empty name rather than a null access.
    name = desc ? desc->name : std::string();
    type = object.GetKind();
    // Kind 3 replaces the description's name, because THOScene::ApplyToGame passes name and type
    // together to CreateObject. An empty movie name leaves the description's name in place.
    if (type == 3)
    {
        // A movie object is made from its movie's name; keep that name.
        const std::string movieName = object.GetMovieName();
        if (!movieName.empty())
            name = movieName;
    }
    position = object.GetPos();
    rotation = object.GetAngle();
    const ISceneWorldObject::TValues values = object.GetValues();
    hide = values.hide;
    hide_type = values.hideType;
    receiver_mutex = values.receiverMutex;
    current_state = values.currentState;
    combi_mutex = values.combiMutex;
    hide_mutex_secret = values.hideMutexSecret;
    hide_object_mutex = values.hideObjectMutex;
    time_secret_last = values.timeSecretLast;
    bonus_score = values.bonusScore;
    sub_object = values.subObject;
    loop = values.loop;
    click_type = values.clickType;
    manual_render = values.manualRender;
    creationValue = values.creationValue;
    layer = values.layer;
    under_gui = values.underGui;
    // The record stores the opposite of the live flag: enabled true becomes disable false, and
    // ApplyToGame inverts it again.
    disable = !values.enabled;
    inventory_obj = object.GetInventoryObjectName();
    anim_idle = object.GetSavedValue();
    anim_begin = object.GetStartDelay();
}

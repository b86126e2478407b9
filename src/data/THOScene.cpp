/*
 * Moves a scene between its record and the live world reached through g_SceneWorld.
 * CollectFromWorld turns the fields and objects of one game into records, and ApplyToGame creates
 * new fields and objects from such records. Both do nothing while g_SceneWorld is null, so the
 * pointer has to be set before either call.
 */
#include "data/THOScene.h"

#include "data/ISceneWorld.h"
#include "data/XmlBinding.h"

#include <utility>

void DeclareXmlMembers(MemberTiXmlBinding<THOScene>& binding)
{
    binding.Element("fields", &THOScene::fields);
}

ISceneWorld* g_SceneWorld = nullptr;

void THOScene::ApplyToGame(IRunningGame* game) const
{
    ISceneWorld* world = g_SceneWorld;
    // When HandOverPendingField returns true the whole build is skipped and no field of this
    // record is added.
    if (!world || world->HandOverPendingField())
        return;
    for (const TWorldField& field : fields)
    {
        // The index returned here identifies the new field from now on; the stored field.index is
        // not used. A negative result skips the field with its objects.
        const int live = world->AddField(field.rect, game);
        if (live < 0)
            continue;
        for (const THOObject& record : field.objects)
        {
            ISceneWorldObject* object = world->CreateObject(record.name, record.type, live, record.creationValue, record.loop);
            if (!object)
                continue;
            object->SetPos(record.position);
            object->SetAngle(record.rotation);
            object->SetSavedValue(record.anim_idle);
            object->SetStartDelay(record.anim_begin);
            // Start from the object's own values, so that whatever is not overwritten below
            // survives SetValues.
            ISceneWorldObject::TValues values = object->GetValues();
            values.hide = record.hide;
            values.hideType = record.hide_type;
            values.receiverMutex = record.receiver_mutex;
            values.enabled = !record.disable;
            values.currentState = record.current_state;
            values.combiMutex = record.combi_mutex;
            values.creationValue = record.creationValue;
            // Layer 0 means "not given": an object created on layer 5 stays on 5 with a record of
            // 0, but moves to 3 with a record of 3.
            if (record.layer != 0)
                values.layer = record.layer;
            values.subObject = record.sub_object;
            values.loop = record.loop;
            values.hideMutexSecret = record.hide_mutex_secret;
            values.hideObjectMutex = record.hide_object_mutex;
            values.timeSecretLast = record.time_secret_last;
            values.bonusScore = record.bonus_score;
            values.manualRender = record.manual_render;
            values.clickType = record.click_type;
            values.underGui = record.under_gui;
            // The state index reaches the object only here, so the sound and state calls below
            // have to follow it.
            object->SetValues(values);
            object->StartStateLoopSounds();
            object->SetInventoryObjectName(record.inventory_obj);
            object->EnterCurrentState();
        }
    }
    // A second pass over the world's own fields, run once all records are built, so visibility is
    // not applied while later objects are still to be created.
    for (const int live : world->GetFieldsOf(game))
    {
        for (ISceneWorldObject* object : world->GetFieldObjects(live))
            object->ApplyStateVisibility();
    }
}

void THOScene::CollectFromWorld(IRunningGame* game)
{
    ISceneWorld* world = g_SceneWorld;
    if (!world)
        return;
    for (const int live : world->GetFieldsOf(game))
    {
        TWorldField field;
        field.index = live;
        field.rect = world->GetFieldRect(live);
        for (const ISceneWorldObject* object : world->GetFieldObjects(live))
        {
            // Kind 4 objects are left out of the snapshot, so ApplyToGame will not recreate them.
            if (!object || object->GetKind() == 4)
                continue;
            THOObject record;
            record.CollectFrom(*object);
            field.objects.push_back(std::move(record));
        }
        // The list is not cleared first: collecting twice into one record stores the fields twice.
        fields.push_back(std::move(field));
    }
}

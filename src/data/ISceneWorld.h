// The narrow view of the live world objects that the scene records are moved
// through: the world-object registry (fields, object creation) and one world
// object's values. The scenes layer implements both and installs g_SceneWorld;
// without it scenes are neither applied nor collected.
#pragma once

#include "data/GeometryXml.h"
#include "data/TRECT.h"

#include <string>
#include <vector>

class IRunningGame;
struct THidingObjectDesc;

class ISceneWorldObject
{
public:
    virtual ~ISceneWorldObject() = default;

    virtual const THidingObjectDesc* GetDesc() const = 0;
    // 0 sprite, 1 animated, 2 match-3 chip, 3 movie, 4 not kept in scenes.
    virtual int GetKind() const = 0;
    virtual std::string GetMovieName() const = 0;

    virtual engVector GetPos() const = 0;
    virtual void SetPos(const engVector& pos) = 0;
    virtual float GetAngle() const = 0;
    virtual void SetAngle(float angle) = 0;
    virtual float GetSavedValue() const = 0;
    virtual void SetSavedValue(float value) = 0;
    virtual float GetStartDelay() const = 0;
    virtual void SetStartDelay(float delay) = 0;
    virtual std::string GetInventoryObjectName() const = 0;
    virtual void SetInventoryObjectName(const std::string& name) = 0;

    // The values that a scene stores as they are, by the scene's tags.
    struct TValues
    {
        bool hide = false;
        int hideType = 0;
        int receiverMutex = 0;
        bool enabled = true;
        int currentState = 0;
        int combiMutex = 0;
        int creationValue = 0;
        int layer = 0;          // the first of the object's two layer values
        int subObject = 0;
        bool loop = false;
        int hideMutexSecret = 0;
        int hideObjectMutex = 0;
        float timeSecretLast = 0.0f;
        int bonusScore = 0;
        bool manualRender = false;
        int clickType = 0;
        bool underGui = false;
    };
    virtual TValues GetValues() const = 0;
    // Sets every value; a layer of 0 leaves the description's layers.
    virtual void SetValues(const TValues& values) = 0;

    virtual void StartStateLoopSounds() = 0;
    virtual void EnterCurrentState() = 0;
    virtual void ApplyStateVisibility() = 0;
};

class ISceneWorld
{
public:
    virtual ~ISceneWorld() = default;

    // Gives the field of the pending hand-over's first game to the second one when
    // the game-flow controller recorded both; true when there was such a hand-over.
    virtual bool HandOverPendingField() = 0;
    // A new live field for the game; -1 when none could be made.
    virtual int AddField(const TRECT& rect, IRunningGame* game) = 0;
    // Null when the object cannot be made. Owned by the registry.
    virtual ISceneWorldObject* CreateObject(const std::string& name, int type, int field, int creationValue,
                                            bool loop) = 0;
    // Fields in the registry's order whose owner is `game` (null: fields of no game).
    virtual std::vector<int> GetFieldsOf(IRunningGame* game) const = 0;
    virtual TRECT GetFieldRect(int field) const = 0;
    virtual std::vector<ISceneWorldObject*> GetFieldObjects(int field) const = 0;
    // The game's scene offset, (0, 0) without a game.
    virtual engVector GetSceneOffset(IRunningGame* game) const = 0;
};

extern ISceneWorld* g_SceneWorld;

// The world-object registry: every world object of the running hidden-object play, grouped into
// fields (one rectangle of the scene per game), updated, drawn in layer order and hit-tested;
// the object events that advance waiting objects; the catalogue of object descriptions, the two
// sprite groups and the global objects; object creation by kind. It alone destroys world objects.
// Other code takes an object out of play through it and tests a kept pointer with IsObjectAlive.
// Every walk keeps the order objects entered their field (drawing is reproducible) and stays
// valid when the objects it calls remove or destroy objects. Game thread only.
//
// Files: CWorldObjectRegistry.cpp (fields and lookups), _Removal.cpp (taking objects out of play),
// _Frame.cpp (Update, RenderGameObjects, GetObjectAt), _Events.cpp (object events), _Descs.cpp
// (descriptions, global objects, object creation).
#pragma once

#include "data/TGlobalObject.h"
#include "data/TRECT.h"
#include "scenes/TDescRegistry.h"
#include "scenes/TObjectField.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class IRunningGame;
class CResourceManager;
class CSprite;
class CSpriteWorldObject;
class CWorldObject;
struct THidingObjectDesc;

class CWorldObjectRegistry
{
public:
    CWorldObjectRegistry();
    // Destroys the objects still held and frees the catalogue and the sprite groups.
    ~CWorldObjectRegistry();
    CWorldObjectRegistry(const CWorldObjectRegistry&) = delete;
    CWorldObjectRegistry& operator=(const CWorldObjectRegistry&) = delete;

    // Fields and lookups. A game argument of null means every field; "first" is the lowest number.

    // A new field numbered m_NextFieldId + 1 with no objects.
    TObjectField* AddField(const TRECT& rect, IRunningGame* owner);
    // The field of that number; null when none.
    TObjectField* FindField(int id);
    // The first field containing the scene point (edges included) and owned by the game.
    TObjectField* FindFieldAt(float x, float y, IRunningGame* game = nullptr);
    TObjectField* GetGameField(IRunningGame* game);
    // The field whose number is m_NextFieldId; null when that field is gone.
    TObjectField* GetNewestField();
    // True when the object lies in the field of highest number.
    bool IsInNewestField(const CWorldObject* object) const;
    TObjectField* FindFieldOfObject(const CWorldObject* object);
    CWorldObject* FindRegisteredObject(CWorldObject* object);
    bool IsRegistered(const CWorldObject* object) const;
    // The object lay in a field at the end of the last Update; false for null.
    bool IsObjectAlive(const CWorldObject* object) const;
    // The first field owned by `from` becomes `to`'s; false when either is null.
    bool ReassignFieldOwner(IRunningGame* from, IRunningGame* to);
    // Puts an object made elsewhere into the field, which takes ownership; false (and the object
    // untouched) for a null argument or an object the registry already holds.
    bool AddObjectToField(TObjectField* field, CWorldObject* object);

    CWorldObject* FindObjectByName(const std::string& name, IRunningGame* game = nullptr);
    // Only the first field owned by the game is searched, by the description's "type".
    CWorldObject* FindObjectByType(const std::string& type, IRunningGame* game);
    CWorldObject* FindObjectByReceiverMutex(int mutex);
    // Empty text: false, `out` untouched; else `out` is refilled; true when any matched.
    bool CollectObjectsByName(const std::string& name, std::vector<CWorldObject*>& out, IRunningGame* game = nullptr);
    bool CollectObjectsByType(const std::string& type, std::vector<CWorldObject*>& out, IRunningGame* game = nullptr);

    bool CollectObjectsByDesc(const THidingObjectDesc* desc, std::vector<CWorldObject*>& out);
    // Refills `out` with the objects whose hideObjectMutex is -1.
    void CollectFadingObjects(std::vector<CWorldObject*>& out);
    // Appends the objects whose hideObjectMutex equals the value.
    void CollectObjectsByHideMutex(int mutex, std::vector<CWorldObject*>& out);
    // The global object the object's name is a part of; null when none.
    const TGlobalObject* FindGlobalObjectOf(const CWorldObject* object) const;
    // Sprites of the location group and of the instruments group; null when missing.
    CSprite* FindSprite(const std::string& name);
    CSprite* FindInstrumentSprite(const std::string& name);

    // Taking objects out of play.

    // Out of its field and into the kill queue (destroyed with "KILL_OBJECT" at the next Update).
    void RemoveObject(CWorldObject* object);
    // now: RemoveObject. Else the object's OnRemove runs and it is kept, updated and drawn, on the
    // released list until it removes itself.
    void ReleaseObject(CWorldObject* object, bool now);
    // Destroyed silently at the next Update.
    void DeleteObjectLater(CWorldObject* object);
    // When a field holds it: destroyed at once and the pointer cleared. Links to objects no longer
    // in a field are cleared in every case.
    void DeleteObject(CWorldObject*& object);
    // Removes every field of the game with its objects; nothing for a game the controller keeps.
    void ReleaseGameObjects(IRunningGame* game);
    // Every object's pending actions finished, every object destroyed, every field removed;
    // numbering starts again.
    void ReleaseAllFields();
    // Forgets every field without destroying its objects (the caller keeps them); numbering goes on.
    void DropAllFields();
    void FinishGameActions(IRunningGame* game);
    // Destroys at once every object whose hideObjectMutex is -1.
    void DeleteFadedObjects();
    // Every object named in any of the sets leaves play as by RemoveObject.
    void QueueObjectsNamedIn(const std::map<std::string, std::set<std::string>>& names);
    // Sets the waiting states' timers to run out and queues the released objects; true when
    // anything changed (the caller updates once more).
    bool FinishPendingRemovals();
    // Frees the sprite groups, the catalogue and the location path; empties the queues without
    // destroying what they hold.
    void ReleaseObjectData();

    // Per frame.

    void Update(float dt);
    // Draws the game's objects (null: every field) in layer order, each layer in field order and
    // within a field in entering order; alphaCap (0..255) or null.
    void RenderGameObjects(IRunningGame* game, const int* alphaCap);
    // The topmost object under the screen point in the game's field; null when none.
    CWorldObject* GetObjectAt(float x, float y, IRunningGame* game, bool preferSubGameObject = false);
    void RequestDrawOnTop(CWorldObject* object);

    // Object events (kinds: WorldObjectNames.h).

    // Registers the object for the event named `eventName` with `parameters` ("name|parameter");
    // nothing for an empty text, a null object or an unknown event name.
    void ListenForObjectEvent(const std::string& eventName, const std::string& parameters, CWorldObject* object);
    // Every listener of exactly (kind, name, parameter): the running game's action on it, then its
    // next state; the registration is dropped afterwards.
    void SendObjectEvent(int kind, const std::string& name, const std::string& parameter = std::string());
    void SendObjectEventNumbered(int kind, const std::string& name, int number);
    // Takes the object out of every listener list (the world object's destructor calls it).
    void ForgetListener(CWorldObject* object);
    // The number of objects waiting for (kind, name, parameter).
    size_t CountListeners(int kind, const std::string& name, const std::string& parameter) const;

    // Operations no game flow calls today.

    void SetAllToLastState(IRunningGame* game);
    CWorldObject* FindFirstObjectByDecor(bool searchable);
    bool CollectObjectsNear(float x, float y, float radius, float size, std::vector<CWorldObject*>& out);
    void NoteCollected(CWorldObject* object);
    void MoveObjectToFieldAtPos(CWorldObject* object);

    // Descriptions, global objects and object creation (CWorldObjectRegistry_Descs.cpp).

    // The instruments' sprite group, the global objects and the instruments' descriptions; when
    // the instruments' list cannot be read everything is released again.
    void LoadGlobalObjects();
    // Nothing for a null path or the path loaded last; else the catalogue is emptied and the
    // location's sprite group and descriptions are loaded.
    void LoadLocationObjects(const char* objectListPath, const char* resourceScriptPath);
    // Registers every "Object" of the list; false when the file cannot be read. Raises
    // g_LoadProgressObjects per entry (up to 75) and steps the loading screen.
    bool LoadObjectList(const char* path);
    // Registers a description file; name or type missing: the file is parsed at once and the
    // entry registered under what it gives (skipped, with a log line, when it does not parse).
    void AddObjectDesc(const char* name, const char* type, const char* path);
    THidingObjectDesc* FindDescByName(const std::string& name);
    THidingObjectDesc* FindDescByType(const std::string& type);
    // A new description parsed from the entry's file with its sprites resolved; null on failure.
    THidingObjectDesc* LoadDescription(TDescEntry* entry);
    // Reads and binds a description file (any root); false when unreadable, unsafe or nameless.
    static bool ParseDescFile(const char* path, THidingObjectDesc* desc);
    void ClearDescriptions();
    // Reads the global objects of the list into m_GlobalObjects; false when the list is unreadable.
    bool LoadGlobalObjectList(const char* path);
    // Kinds: 0 sprite, 1 animated, 2 match-3 chip, 3 movie (made from the name), 4 nothing.
    // The object enters the field; null when it cannot be made.
    CWorldObject* CreateObject(const char* name, int kind, TObjectField* field, int layer, bool loop);
    // Kind 2 is made by the match-3 chip's class, which lives above this layer and installs its
    // maker here; without one kind 2 makes nothing.
    using ObjectMaker = std::unique_ptr<CWorldObject> (*)();
    static void SetChipMaker(ObjectMaker maker);
    CSpriteWorldObject* CreateSpriteObjectAt(const char* name, float x, float y, IRunningGame* game);

    // Members.

    std::vector<CWorldObject*> m_DrawOnTop;
    std::unique_ptr<CResourceManager> m_InstrumentSprites;
    std::map<int, TObjectField> m_Fields;
    // Queues in the order the objects entered them; each object at most once.
    std::vector<CWorldObject*> m_KillQueue;
    std::vector<CWorldObject*> m_DeleteLaterQueue;
    std::vector<CWorldObject*> m_ReleasedObjects;
    std::vector<CWorldObject*> m_CollectedObjects;
    std::vector<TGlobalObject> m_GlobalObjects;
    std::map<std::string, std::string> m_GlobalObjectOfPart; // part name -> global object name
    bool m_ShowHideType1 = false;
    std::unordered_set<const CWorldObject*> m_AliveObjects;
    int m_NextFieldId = 0;
    // kind -> (name, parameter) -> the waiting objects in registration order.
    std::map<int, std::map<std::pair<std::string, std::string>, std::vector<CWorldObject*>>> m_EventListeners;
    TDescRegistry m_Descriptions;
    std::unique_ptr<CResourceManager> m_LocationSprites;
    std::string m_LocationObjectsPath;

private:
    // Destroys an object the registry holds, taking it out of every list first.
    void DestroyObject(CWorldObject* object);
    // Takes the object out of every list of the registry (fields, queues, draw-on-top).
    void Forget(const CWorldObject* object);
    void ClearBrokenLinks();
    bool IsListening(int kind, const std::pair<std::string, std::string>& key, const CWorldObject* object) const;
    // Appends the objects the game's fields hold, fields ascending.
    void SnapshotObjects(IRunningGame* game, std::vector<CWorldObject*>& out) const;
    bool CollectObjectsByDescText(const std::string& text, std::string THidingObjectDesc::*key,
                                  std::vector<CWorldObject*>& out, IRunningGame* game);

    // Every object the registry owns and has not destroyed (fields and queues).
    std::unordered_set<const CWorldObject*> m_Owned;
    // The part of the kill and delete-later queues that the running Update works through.
    std::vector<CWorldObject*> m_KillInProgress;
    std::vector<CWorldObject*> m_DeleteInProgress;
    // Scratch lists of the drawing and the hit test (kept to avoid per-frame allocation).
    std::vector<std::pair<int, CWorldObject*>> m_LayerScratch;
    std::vector<CWorldObject*> m_LateScratch;
    std::vector<std::pair<int, CWorldObject*>> m_HitScratch; // GetObjectAt's, asked every frame
};

extern CWorldObjectRegistry g_WorldObjectRegistry;


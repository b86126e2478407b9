// CFindObject: the hidden-object game. Today it does the least that lets a location play:
// Start loads the description's scene into the registry's fields; Init takes as its find list
// the names of the objects of its fields whose state is "ToInventory"; each update it takes the
// object under the mouse (the registry's GetObjectAt) and a left click on an enabled object
// performs its action. "ToInventory" releases the object with delay (its flight or removal
// effect) and puts its name into the found set; "MoviePlay" starts the state's mode movie (and
// moves on once a one-shot movie has run); every other action moves the object to its next
// state. The game is finished when every name of a non-empty find list is found. Game thread
// only.
#pragma once

#include "games/CBaseGame.h"

#include "engine/engVector.h"

#include <string>
#include <vector>

class CFindObject : public CBaseGame
{
public:
    CFindObject() = default;

    void Start(TGame* desc) override;
    // Replaces the scene Start read by the one stored for this game in the record; false when
    // the record holds none.
    bool RestoreFromSave(TSaveSubLocation& record, bool replay) override;
    void Init() override;
    // Reads the design mouse and the left button and runs UpdatePointer.
    void Update(float dt) override;
    bool IsFinished() override;
    bool IsHiddenObjectGame() const override { return true; }
    bool HasFindList() override { return !m_FindList.empty(); }
    void ActionForObjects(CWorldObject* object) override;
    CWorldObject* GetObjectUnderCursor() override { return m_ObjectUnderCursor; }
    // True when the point lies over a visible control of the hidden-object screen.
    bool IsCursorOverGui() override;

    // One pointer step at a design-screen point: the object under it becomes the one under the
    // cursor, and with `leftPressed` a click on it (when it is enabled and not busy) acts.
    void UpdatePointer(const engVector& mouse, bool leftPressed);
    // What a click on the object does: its action, then its next state unless the action
    // released it or plays its movie.
    void ClickObject(CWorldObject* object);
    // The position of the object's name on the find list; -1 for null or a name not on it.
    int FindListIndex(const CWorldObject* object) const;
    bool IsFound(const std::string& name) const { return m_NameSet.count(name) != 0; }

    // Names of the objects to find, each once, in the order their fields hold them.
    std::vector<std::string> m_FindList;
    // Only valid until the registry's next update; compared, never kept across frames.
    CWorldObject* m_ObjectUnderCursor = nullptr;
    engVector m_LastMouse;
};

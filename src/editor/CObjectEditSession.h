// CObjectEditSession: what the object dialog edits, apart from how it is drawn: a backup of the
// object's placement and of its description taken when the dialog opens, the state list's add
// and delete, the current-state spinner, and OK or Cancel. Cancel puts back the position, the
// state indices and the layers, and the description's contents into the object's own
// description (its address never changes). One session per open dialog; game thread only.
#pragma once

#include "data/THidingObjectDesc.h"

#include "engine/engVector.h"

#include <memory>
#include <string>

class CSprite;
class CWorldObject;

class CObjectEditSession
{
public:
    // Takes the backup; `placeholder` is the sprite new states show.
    CObjectEditSession(CWorldObject& object, CSprite* placeholder);

    CWorldObject& Object() { return m_Object; }
    THidingObjectDesc* Desc();

    // The index text of the dialog's field: blank does nothing; a text that is no number reads
    // as 0. Add inserts a fresh state before that index, or appends past the end.
    bool AddState(const std::string& indexText);
    // Erases the state at the index when it exists and is not the last one left; the object's
    // current state then stays within the list.
    bool DeleteState(const std::string& indexText);
    // The spinner: makes state n current (clamped to the list).
    void SetState(int n);
    // The "next state" button.
    void Iterate();
    int StateCount();

    // Cancel: everything back as it was when the session began.
    void Restore();

private:
    struct TPlacement
    {
        engVector position;
        int currentState = 0;
        int previousState = -1;
        int layer = 0;
        int baseLayer = -1;
        int descLayer = 0;
        bool visible = true;
        bool enabled = true;
        float angle = 0.0f;
    };

    void ClampCurrentState();

    CWorldObject& m_Object;
    CSprite* m_Placeholder;
    TPlacement m_Placement;
    bool m_HadDesc = false;
    THidingObjectDesc m_BackupDesc;
};

// CFindSilhouette: the scene game (game type 2) whose find list shows the silhouettes of the
// objects to find, four lines of 75 units each. Its "finds" entries name descriptions, and it
// counts found objects per object name. Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

class CFindSilhouette : public CFindObject
{
public:
    CFindSilhouette();
    // Puts back the find list's row step that Init replaced.
    ~CFindSilhouette() override;

    bool Init() override;
    int Update(float dt) override;
    int GetSecondsLeft() override { return CBaseGame::GetSecondsLeft(); }
    // True when any registered object uses the description named by the entry.
    bool AddFindListEntry(const TFindEntry& entry) override;
    // One silhouette line for a description with a silhouette sprite and objects left to find.
    void AddListLine(THidingObjectDesc* desc, CBaseListBox* box, int count) override;
    int GetFoundCount(THidingObjectDesc* desc) override;
    void CountFoundObject(CWorldObject* object) override;

    // The number of registered objects using the description; false (0) when none.
    bool CountObjects(THidingObjectDesc* desc, int* count);

    static constexpr float kRowStep = 75.0f;

private:
    bool m_RowStepSaved = false;
    float m_SavedRowStep = 0.0f;
};

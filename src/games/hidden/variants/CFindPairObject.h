// CFindPairObject: the scene game (game type 7) in which every listed type stands at least
// twice in the scene. It keeps the objects of each listed type as a pair set, counts found
// objects per type without money or achievements, and shows the place text in "place_desc".
// Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include <map>
#include <set>
#include <string>

class CBaseGui;
class CWorldObject;

class CFindPairObject : public CFindObject
{
public:
    CFindPairObject();
    ~CFindPairObject() override;

    // False (with a log line) when the find list is empty or no type stands twice.
    bool Init() override;
    int Update(float dt) override;
    // True, and the type's pair set replaced, when at least two objects are of the type.
    bool AddFindListEntry(const TFindEntry& entry) override;
    int GetFoundCount(THidingObjectDesc* desc) override;
    void CountFoundObject(CWorldObject* object) override;

    // Objects of the type over two; 0 for null.
    int GetPairCount(THidingObjectDesc* desc) const;

    // Type -> the scene objects of that type (not owned).
    std::map<std::string, std::set<CWorldObject*>> m_Pairs;
    CBaseGui* m_PlaceDesc = nullptr;
};

// CFindDistinction: the differences game (game type 4) on two pictures, each a field of this
// game. A click in either picture finds the difference at that offset; a found one gets a sign
// that fades in. The pointer moves freely between the pictures and to the HUD; over a picture
// the cursor is mirrored into the other one. Its scene is stored only as the window scene text.
// Game thread only.
#pragma once

#include "games/hidden/CFindObject.h"

#include <vector>

class CSprite;

class CFindDistinction : public CFindObject
{
public:
    struct TSign
    {
        float x = 0.0f;
        float y = 0.0f;
        float alpha = 0.0f; // 0..255
    };

    CFindDistinction();
    ~CFindDistinction() override;

    bool Init() override;
    int Update(float dt) override;
    // Chooses the cursor and draws the mirrored cursor and the signs.
    void RenderBoardFrame() override;
    // Writes the scene only as the record's window scene text.
    void SaveState(TSaveSubLocation& record) override;
    void SaveReturnState(TSaveSubLocation&) override {}
    // Rebuilds the scene from the record's window scene text; false when it holds none.
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    bool IsHiddenObjectGame() const override { return false; }
    // The object at the point, else at the same offset in each other field.
    CWorldObject* FindObjectAt(float x, float y, CBaseGame* game, bool flag) override;
    int GetDefaultListLines() override { return 10000; }
    // A sign at the centre of the found object's picture, alpha 0.
    void OnObjectCounted(CWorldObject* object) override;

    // Alpha units per second.
    static constexpr float kSignFadeSpeed = 100.0f;

    std::vector<TSign> m_Signs;
    CSprite* m_SignSprite = nullptr; // not owned
};

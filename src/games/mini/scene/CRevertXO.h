// CRevertXO: the item-placing scene game (game type 43). It plays a scene of world objects with
// the scene game's click and item-use machinery, but its find list is never shown: the listed
// objects go to the current player's inventory at once, and the player uses them on the scene's
// objects, whose states decide what each use does. The game is complete once more than a second
// of game time (the frames' dt, not counted while a modal dialog holds the game) has passed
// since the inventory panel was first seen empty. The inventory panel may get a title of the game's own
// ("inventory_title"), given back when the game goes. Game thread only.
#pragma once

#include "games/framework/TMiniFrame.h"
#include "games/framework/TStartDelay.h"
#include "games/hidden/CFindObject.h"

#include <cstdint>
#include <string>

class CRevertXO : public CFindObject, private TMiniFrame::IGame
{
public:
    // Milliseconds of game time between the empty inventory and the end of the game.
    static constexpr uint32_t kCompletionDelayMs = 1000;

    CRevertXO();
    // In free play the player's inventory is emptied again; the panel's title comes back.
    ~CRevertXO() override;

    // In free play the player's inventory is emptied first; then the scene game's Init, the
    // used-item count and the inventory title. True.
    bool Init() override;
    // The kit's frame by the game's row: nothing while a modal dialog is open; else the scene
    // game's step, then the completion: more than a second of game time after IsPlacingDone
    // first held.
    int Update(float dt) override;
    // The end of the placing: here the inventory panel emptied.
    virtual bool IsPlacingDone();
    // A fresh start hands the find list to the inventory; a restored game does not.
    void Start(TGame* desc) override;
    bool RestoreFromSave(TSaveSubLocation& record, bool asReturn) override;
    void OnSceneLoaded() override { m_ListFlag = true; }
    bool ShowsFindList() override { return false; }
    // Every find-list entry goes to the current player's inventory (kind 2, this game's number);
    // an entry of the same name counts up. Entries this game gave at an earlier start go first.
    void BuildFindList() override;
    CWorldObject* FindTargetForInventoryItem() override { return nullptr; }

    // 0 playing, 10 the inventory was seen empty.
    int m_CompletionState = 0;
    // The game time since the completion state became 10.
    TStartDelay m_CompletionDelay;
    // The inventory panel's title before this game changed it.
    std::wstring m_PreviousTitle;
    bool m_TitleChanged = false;
    // Inventory entries used up or replaced while the game runs.
    int m_UsedItems = 0;

private:
    void FrameField(float) override {}
    void FrameStep(const TMiniInput& input, float dt) override;
    bool FrameSolved() override { return m_Completed; }
    static void ClearPlayerInventory();
    TMiniFrame m_Frame;
    bool m_Subscribed = false;
    // Start ran and no saved state replaced its scene: the find list goes to the inventory.
    bool m_FreshStart = false;
};

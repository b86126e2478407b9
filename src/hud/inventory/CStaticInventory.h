// CStaticInventory: the inventory of "inventory_type" 2, a fixed number of slots
// ("reserve_elements"). Each object goes to the slot named by its description's
// "inventory_slot"; an empty slot shows the back picture of the object that belongs there.
// Parts collected into a slot are replaced by its "complete_inv_obj" once all are there (a slot
// without one keeps its parts); objects needing several items show a fill gauge, every slot a
// use counter. It keeps the panel's opening, label, popup and held-object drawing. Game thread
// only.
#pragma once

#include "hud/inventory/CInventory.h"

class CStaticInventory : public CInventory
{
public:
    CStaticInventory() = default;
    CBaseGui* CreateCopy() const override { return new CStaticInventory(*this); }

    void Render() override;
    void Init() override;
    // Rebuilds the slots from the current player's inventory record, completing full slots first
    // unless a slot's particles still run; running particles move to the rebuilt slots.
    void RefreshState() override;
    engVector GetElementPosition(const std::string& name, bool current) override;
    void CombineCompleteSlots() override;
    bool CanPickElement(int index) override;
    float GetElementFill(int index) override;
    void ShowElementInfo(int index, const engVector& pos) override;
    void RenderSlotParticles() override;
    // A game is running and uses the board layout.
    virtual bool IsBoardLayoutGame();

    // Replaces the row by "reserve_elements" empty slots.
    void BuildEmptySlots();
    // The back picture of the object that belongs to the slot; null when none or no game runs.
    CSprite* GetSlotBackSprite(int slot);
    int GetReserveCount() const { return m_Reserve; }

    // Upper bound of "reserve_elements"; a larger value is clamped (and logged).
    static constexpr int kMaxSlots = 64;

private:
    // The count an element needs ("inventory_need_cnt"); a negative one reads as 0.
    static int RequiredCount(int need);
    int m_Reserve = 0;
};

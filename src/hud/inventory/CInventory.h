// CInventory: the inventory panel of the hidden-object screen, an element row that shows the
// current player's inventory record, names the first visible object in its label, shows a
// description popup for the object under the cursor, draws the held object at the cursor with
// its particle, and plays an opening animation when it gets its first object and a closing
// animation when it becomes empty. Game thread only.
#pragma once

#include "hud/inventory/CMultiElement.h"

struct engRect;

class CInventory : public CMultiElement
{
public:
    // Open states.
    enum : int
    {
        OpenOpening = 0,
        OpenOpeningForFlight = 1,
        OpenClosing = 2,
        OpenOpen = 3,
        OpenClosed = 4,
        OpenWaiting = 5,
    };

    CInventory() = default;
    // Destroys both animation instances and the held-object emitter.
    ~CInventory() override;
    CInventory(const CInventory& other);
    CInventory& operator=(const CInventory&) = delete;

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    CBaseGui* CreateCopy() const override;
    void Update(float dt) override;
    void RenderHeldElement() override;
    // Rebuilds the row from the current player's inventory record.
    void RefreshState() override;
    void GetSlotOffset(int index, engVector* out) override;
    void ShowElementInfo(int index, const engVector& pos) override;
    void RenderHeldParticles(const engVector& pos) override;

    // Only on a change: on saves the hot spot and centres on "back_inv", off restores it.
    void SetOverrideMode(bool on);
    void CenterOnBack();
    void SetHeldElementVisible(bool value) { heldVisible = value; }
    // The drag sprite's rectangle centred on the cursor; false unless an object is held.
    bool GetHeldElementRect(engRect* out);
    int GetOpenState() const { return openState; }
    void SetOpenState(int value) { openState = value; }

    // "old brass key" -> "Old Brass Key".
    static std::wstring CapitaliseWords(const std::wstring& text);

    CBaseGui* descLabel = nullptr; // child "desc_name"
    int openAnim = -1;
    int closeAnim = -1;
    CSprite* closedSprite = nullptr; // "close_spt"
    engVector animOffset;
    engVector descOffset;
    engVector fxOffset;
    int heldEmitter = -1; // "particle_obj"
    bool heldVisible = true;
    bool overrideMode = false;
    engVector savedHotSpot;
    int openState = OpenClosed;
};

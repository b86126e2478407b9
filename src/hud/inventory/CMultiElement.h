// CMultiElement: the element row of the HUD, a scrollable row (or column) of elements drawn
// from one or more icons with a counter text. Games add, update, fade out and remove elements
// by object name (each name is looked up as an object description in the world-object
// registry), read the held element, and locate elements for hints and flights. The player
// picks an element up by clicking it; releasing the button sends GUI event 23 (the game
// decides use, combination or return) and an element back in its slot sends game event (1, 4).
// It is the base of the inventory panel. Game thread only.
#pragma once

#include "engine/engVector.h"
#include "gui/CBaseGui.h"
#include "media/CWinkingEffect.h"

#include <map>
#include <string>
#include <vector>

class CSprite;
class CText;
struct THidingObjectDesc;
struct TInventoryList;

// GUI event of the row: the held element was released (or sent back without silent).
enum : int
{
    GUI_EVENT_INVENTORY_DROP = 23,
};

class CMultiElement : public CBaseGui
{
public:
    struct TElementIcon
    {
        CSprite* sprite = nullptr;      // "sprite_icon"; the resource manager's
        CSprite* hoverSprite = nullptr; // owned; the icon texture's "-hover" file, null when none
        CSprite* highlightSprite = nullptr; // "sprite_icon_add"
        std::wstring text;              // counter text
        engVector textOffset;
        float highlightAlpha = 0.0f;    // 0..255
        int emitter = -1;               // "particle_to_inventory" when added with particles; owned
        engVector emitterOffset;        // "particle_to_inventory_delta"
        float alpha = 255.0f;
        int inSlot = 1;                 // 0 while the element is held
    };

    struct TElement
    {
        std::vector<TElementIcon> icons;
        std::string name;
        std::string group;     // the complete object of a part, empty for ordinary objects
        std::string textName;  // "name_desc"
        int spare = 1;
        TElementIcon baseIcon; // "sprite_icon" and "sprite_icon_add" of the description
        CSprite* dragSprite = nullptr; // "drag_spt", else "sprite_icon"
        CSprite* backSprite = nullptr; // "sprite_icon_back"
        bool pickable = true;
        int emitter = -1;      // one-shot (the combination particle); owned
        bool appendsIcons = true;
        int gameNumber = -1;   // "start_game"
        bool morphCheckDue = true;
        bool playable = false;
        bool dragAllowed = true; // "drag"
    };

    struct TReservedSlot
    {
        std::string name;
        int index = 0;
    };

    CMultiElement();
    // Releases the elements' hover sprites and every emitter the row made; leaves the dispatcher.
    ~CMultiElement() override;
    // Member by member; the copy makes its own emitters and hover sprites are not shared.
    CMultiElement(const CMultiElement& other);
    CMultiElement& operator=(const CMultiElement&) = delete;

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    CBaseGui* CreateCopy() const override;
    void Update(float dt) override;
    // "item NAME": found while the row holds it, shown while its slot shows, and the point of
    // its slot nearest the middle where a press picks it; "items": "count=N i0=NAME ...".
    bool ReportForTests(const std::string& question, const std::string& argument, TGuiTestReport& report) override;

    virtual void RenderHeldElement() {}
    // Releases every icon, removes all elements and reserved slots, clears the selection.
    virtual void Clear();
    virtual void RefreshState() {}
    // Slot position of the named element, else of its reserved slot, else of the next free slot.
    virtual engVector GetElementPosition(const std::string& name, bool current);
    // Stops the return emitter, sends GUI event 23 unless silent, drag state 2.
    virtual void ReturnHeldElement(bool silent);
    virtual float GetSegmentWidth() { return segmentSize.x; }
    virtual float GetSegmentHeight() { return segmentSize.y; }
    virtual int GetMaxVisible() { return maxVisible; }
    virtual engVector GetRenderTargetHotSpot() { return hotSpotRenderTarget; }
    virtual int GetFirstVisible() { return firstVisible; }
    virtual engVector GetSegmentSize() { return segmentSize; }
    virtual void CombineCompleteSlots() {}
    virtual bool CanPickElement(int /*index*/) { return true; }
    // Percent of the icon height drawn.
    virtual float GetElementFill(int /*index*/) { return 100.0f; }
    virtual void GetSlotOffset(int /*index*/, engVector* /*out*/) {}
    virtual void ShowElementInfo(int /*index*/, const engVector& /*pos*/) {}
    virtual void RenderHeldParticles(const engVector& /*pos*/) {}
    virtual void RenderSlotParticles() {}

    // Adds (or appends the icon to) an element; see the .cpp. The icon is copied.
    void AddElement(TElementIcon* icon, const std::string& name, int index, std::string group,
                    std::string textName, int count, bool pickable, bool particles, int kind, int gameNumber);
    // Builds the icon and counter of an inventory object of the current player and adds it.
    void AddObjectElement(std::string name, int count, int index, int countAdjust, bool particles, int gameNumber);
    void UpdateObjectElement(const std::string& name, int count, int countAdjust, bool particles);
    // The first element of that name, then every element of that group.
    void RemoveElement(const std::string& name);
    void RemoveGroupElements(const std::string& group);
    void RemoveElementAt(int index);
    void RemoveSelectedElement();
    void FadeOutElement(int index);
    void SetReplacement(const std::string& name, int index);
    int FindElementIndex(const std::string& name) const;
    TElement* FindElement(const std::string& name);
    int GetElementCount() const;
    std::string GetElementName(int index) const;
    std::string GetActiveElementName() const;
    engVector GetActiveElementPos();
    CSprite* GetActiveElementSprite() const;
    TElement* GetCurrentElement();
    engVector GetSlotPosition(int index, bool current);
    int GetElementAtCursor();
    // The shown element whose icon is opaque at the design point; -1 for none.
    int GetElementAt(const engVector& point);
    // (-1000, -1000) when the name is not in the row.
    engVector LocateElement(const std::string& name, bool centre);
    void Scroll(int delta);
    void ScrollTo(int first);
    void StartHint();
    void EmptyUpdate() {}
    void SetPickingBlocked(bool value) { pickingBlocked = value; }
    void SetHeldIndex(int index) { heldIndex = index; }
    bool IsHintActive() const;
    engVector GetHotSpot() const { return hotSpot; }
    void SetHotSpot(const engVector& value) { hotSpot = value; }
    engVector GetHotSpotPosition();
    // The tutorial's current step allows this element to be picked or hovered.
    bool IsElementAllowedByTutorial(int index);
    bool IsCursorOverToolbarButtons();
    // The held element's index when it is valid, else -1.
    int GetHeldIndex() const { return heldIndex; }
    int GetSelectedIndex() const { return selectedIndex; }
    const std::vector<TElement>& GetElements() const { return elements; }
    // The current player's inventory record of the current profile; null without one.
    static TInventoryList* CurrentInventory();

    // Row state; the hidden-object game reads and writes the drag, held, selected, return and
    // hint fields.
    int dragState = 0; // 0 idle, 1 held by the mouse, 2 return requested, 3 flying back
    std::vector<TElement> elements;
    engVector returnPos;
    bool returnAnimated = false;
    bool returnInstantly = false;
    bool mouseWasDown = false;
    // The element a press began on while idle (-1: none): released away from it, the press was
    // a drag that picks it up and drops it where the button went up.
    int pressIndex = -1;
    int savedFirst = 0;
    std::vector<TReservedSlot> reservedSlots;
    int returnEmitter = -1;
    int heldIndex = -1;
    engVector textOffset;
    std::string combineHighlightName;
    CSprite* replacementSprite = nullptr;
    std::string replacedName;
    std::string replacementName;
    int firstVisible = 0;
    engVector segmentSize;
    engVector hotSpot;
    engVector hotSpotRenderTarget;
    CBaseGui* leftButton = nullptr;
    CBaseGui* rightButton = nullptr;
    CText* textTemplate = nullptr;
    bool draggable = false;
    engVector grabOffset;
    bool horizontal = false;
    int maxVisible = 1;
    engVector scrollOffset;
    int selectedIndex = -1;
    bool selectable = false;
    std::string scrollSound;
    std::string takeSound;
    std::string giveSound;
    bool testPerFirstShift = false;
    std::map<std::string, float> pendingFades;
    CWinkingEffect hintWinking;
    int hintEmitters[2] = {-1, -1};
    engVector hintOffset;
    float minAlphaHint = 0.0f;
    float maxAlphaHint = 0.0f;
    float coeffAlphaHint = 0.0f;
    engVector clipSize;
    engVector heldScale{1.0f, 1.0f};
    std::string morphEnableName;
    std::string morphDisableName;
    CSprite* morphEnable = nullptr;
    CSprite* morphDisable = nullptr;
    engVector morphOffset;
    bool pickingBlocked = false;
    float hintTime = 0.0f;
    int hintIndexes[2] = {-1, -1};
    std::string lastShownName;
    std::string returnFx;
    std::string hintParticle;

protected:
    // A number parameter of the layout; absent reads as 0, a text that is not a number is
    // logged and read as 0 (or as its leading number).
    float ParamFloat(const char* paramName) const;
    int ParamInt(const char* paramName) const;
    // Moves the fading alphas and ends the finished fades.
    void UpdateFadeOuts();
    // Hover and held alpha of an element draw, badges, counters; RenderOverlays after the clip.
    void RenderOverlays();
    // The first visible index kept within the list (see Scrolling).
    void ClampFirstVisible();
    // Every hover sprite and emitter of the element.
    void ReleaseElement(TElement& element);
    void DestroyOwnEmitters();
    void CreateOwnEmitters();
    // The description of the object of that name (by type, then by name); null when none.
    static THidingObjectDesc* FindDesc(const std::string& name);
    void PickUp(int index, const engVector& cursor);

private:
    static void OnLeftClick(uintptr_t source, void* listener);
    static void OnRightClick(uintptr_t source, void* listener);
    static void OnObjectStateChanged(uintptr_t source, void* listener);
    void Subscribe();
    // The control's absolute place: while drawing, the screen has moved `pos` there.
    engVector Origin();
    bool m_InRender = false;
};

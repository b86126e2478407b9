// The image box: one row of world-object pictures (the objects still to find, or the items a
// panel lists). Each entry is built from a world object's current state and description: a
// picture, a scripted movie, a text under it, a particle emitter played when it is removed,
// and a popup shown while the mouse is over its picture. At most a maximum of entries are
// visible; they slide in from the right end to places in a row centred in the box, and when
// one is removed (after its removal effect) the next waiting entry moves in. World objects
// and location sprites come through the game link. Game thread only.
#pragma once

#include "gui/CBaseGui.h"
#include "shell/GameEvents.h"

#include <list>
#include <string>
#include <vector>

class CImageBox;
class CLayeredMovie;
class CSprite;
class CTextBox;
class IWorldObject;

// One entry of the box. The box owns it with its text box, its movie reference and its
// emitter; the picture is the location's.
struct TImageBoxItem
{
    enum State : int32_t { kResting = 0, kMoving = 1, kRemoving = 2 };

    float movieWidth = 0.0f;
    std::string objectName;
    engVector position; // relative to the box
    CSprite* picture = nullptr;
    CLayeredMovie* movie = nullptr; // one reference held
    int32_t stateIndex = 0;         // the object's state when built or refreshed
    CImageBox* owner = nullptr;
    CTextBox* text = nullptr; // owned
    engVector textOffset;
    int32_t state = kResting;
    engVector target; // the place in the row, relative to the box
    bool removalFinished = false;
    int32_t emitter = -1;
    engVector emitterOffset;
    float speed = 1.0f;
    std::string popupName;
    std::string popupTextId;

    // The picture's width, else the movie width, else 0.
    float Width() const;
    // The text read as a leading integer when it is not 0, else 1.
    int32_t GetCount() const;
};

class CImageBox : public CBaseGui
{
public:
    CImageBox() = default;
    // A copy takes the settings and starts empty: entries, movies and emitters are never
    // shared.
    CImageBox(const CImageBox& other);
    CImageBox& operator=(const CImageBox& other);
    ~CImageBox() override;

    // The base's Init; subscribes to object state changes (scene-scoped); the hit rectangle
    // becomes the frame rectangle; "mask_sprite", "max_image" (when not 0).
    void Init() override;
    void Update(float dt) override;
    void Render() override;
    bool ApplyStateFrom(CAnimObject* stateTemplate, int state) override;
    CBaseGui* CreateCopy() const override { return new CImageBox(*this); }
    bool IsMouseOverRect() override;
    // "box_objects" and "box_movies" are accepted and their contents ignored.
    bool ReadElement(const TiXmlElement* element) override;

    void SetItemOffset(float value) { itemSpacing = value; }
    void SetItemSpeed(float value) { itemSpeed = value; }
    void SetMaxItems(int value) { maxItems = value; }

    // A new entry of the object at the right end of the box, waiting outside the row until
    // ArrangeItems; nothing for null.
    void AddObject(IWorldObject* object);
    // Fills the row up to the maximum and gives its entries their places; entries being
    // removed stay where they are.
    void ArrangeItems();
    // The first entry of that name not yet being removed: deleted now (immediately, or when
    // it waits outside the row) or after its removal effect. Nothing for an unknown name.
    void RemoveObject(const std::string& objectName, bool immediately);
    void ClearItems();
    // Out of the row and the items, destroyed; the row is arranged again when it was in it.
    void DeleteItem(TImageBoxItem* item);
    TImageBoxItem* FindItem(const std::string& objectName) const;
    // The box's absolute position plus the entry's, for the first entry of the row of that
    // name; false when none.
    bool GetItemScreenPos(const std::string& objectName, engVector* out);
    bool HasVisibleItem(const std::string& objectName) const;
    bool IsEmpty() const { return visibleRow.empty(); }
    int32_t SumItemCounts() const;
    // The track's mask, else the box's mask, else the frame's pixel at a design point; the
    // hit rectangle (edges included) without any sprite; false without a current track.
    bool HitTest(const engVector& point);
    // Refreshes the row's entry of the object named by the event's first argument.
    void OnObjectStateChanged();

    const std::vector<TImageBoxItem*>& GetVisibleRow() const { return visibleRow; }
    const std::vector<TImageBoxItem*>& GetItems() const { return items; }

    CSprite* boxMaskSprite = nullptr; // the resources'
    float itemSpacing = 0.0f;
    int32_t maxItems = 1;
    float itemSpeed = 1.0f;

private:
    void BuildItem(TImageBoxItem& item, IWorldObject* object);
    void UpdateItem(TImageBoxItem& item, float dt);
    void RenderItem(TImageBoxItem& item, const engVector& origin);
    void RefreshItem(TImageBoxItem& item);
    void StartRemoval(TImageBoxItem& item);
    // The entry's picture, movie reference, emitter and text box go.
    static void ReleaseItem(TImageBoxItem& item);

    std::vector<TImageBoxItem*> visibleRow; // not owned
    std::vector<TImageBoxItem*> items;      // owned
    std::list<TImageBoxItem*> removalQueue;
};

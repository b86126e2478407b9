/*
 * Keeps a list of owned entries and a row that points into it; updating and drawing work on the
 * row, and the rest of the list waits. AddObject builds an entry from game data, and ArrangeItems
 * must follow to bring it into the row. Update takes entries through moving, resting and removing;
 * finished removals go through a queue that is emptied after the row has been walked, and
 * DeleteItem then closes the gap. A game event reaches the row through OnObjectStateChanged, which
 * renews what depends on the object's state.
 */
#include "gui/CImageBox.h"

#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engHitTests.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CTextBox.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace
{
void OnStateChanged(uintptr_t /*source*/, void* listener)
{
    // Init registers the listener as a CBaseGui pointer, so the void pointer must go back to that
    // type first; a direct cast to CImageBox could give a wrong address.
    static_cast<CImageBox*>(static_cast<CBaseGui*>(listener))->OnObjectStateChanged();
}

// Leading white space removed, then split at "|".
std::vector<std::string> SplitPopupText(const std::string& text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    // The result has at least one part: "a|b" gives "a" and "b", "a|" gives "a" and an empty part,
    // and an empty text gives one empty part.
    std::vector<std::string> parts;
    for (;;)
    {
        const size_t at = text.find('|', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}
} // namespace

// ---- entries ---------------------------------------------------------------------------

float TImageBoxItem::Width() const
{
    if (picture)
        return picture->GetRegionWidth();
    if (movie)
        return movieWidth;
    return 0.0f;
}

int32_t TImageBoxItem::GetCount() const
{
    if (!text)
        return 1;
    // The digits of a wide text; reading stops at the first other character.
    std::string narrow;
    for (wchar_t c : text->GetText())
    {
        // Letters and blanks are copied as well; only a character outside 0 to 127 ends the copy,
        // and what counts as the number is left to engParseInt.
        if (c < 0 || c > 127)
            break;
        narrow.push_back(static_cast<char>(c));
    }
    const int32_t count = engParseInt<int32_t>(narrow.c_str());
    return count != 0 ? count : 1;
}

// ---- box -------------------------------------------------------------------------------

CImageBox::CImageBox(const CImageBox& other)
    : CBaseGui(other), boxMaskSprite(other.boxMaskSprite), itemSpacing(other.itemSpacing), maxItems(other.maxItems),
      itemSpeed(other.itemSpeed)
{
}

CImageBox& CImageBox::operator=(const CImageBox& other)
{
    // Without this test a self-assignment would destroy the box's own entries in ClearItems.
    if (this == &other)
        return *this;
    ClearItems();
    CBaseGui::operator=(other);
    boxMaskSprite = other.boxMaskSprite;
    itemSpacing = other.itemSpacing;
    maxItems = other.maxItems;
    itemSpeed = other.itemSpeed;
    return *this;
}

CImageBox::~CImageBox()
{
    ClearItems();
}

void CImageBox::Init()
{
    CBaseGui::Init();
    // The conversion to CBaseGui happens before the pointer becomes void, matching the cast in
    // OnStateChanged.
    CBaseGui* self = this;
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_OBJECT_STATE_CHANGED, EVENT_ANY_SOURCE, self,
                                &OnStateChanged, true);
    hitX = frameX;
    hitY = frameY;
    hitWidth = width;
    hitHeight = height;
    // Only the row is emptied. The entries stay owned in items, and the next ArrangeItems can take
    // them in again.
    visibleRow.clear();
    const std::string mask = GetParam("mask_sprite");
    if (!mask.empty() && resourceManager)
        boxMaskSprite = resourceManager->ObtainSprite(mask.c_str());
    // A result of 0 keeps the maximum set earlier, for instance by SetMaxItems.
    const int most = engLeadingInt(GetParam("max_image"));
    if (most != 0)
        maxItems = most;
}

bool CImageBox::ApplyStateFrom(CAnimObject* stateTemplate, int state)
{
    CBaseGui::ApplyStateFrom(stateTemplate, state);
    // The mask is exchanged, not copied, so applying the same template a second time brings the
    // old mask back. A template of another type leaves it alone.
    if (auto* other = dynamic_cast<CImageBox*>(stateTemplate))
        std::swap(boxMaskSprite, other->boxMaskSprite);
    return true;
}

bool CImageBox::ReadElement(const TiXmlElement* element)
{
    if (!element)
        return false;
    const char* tag = element->Value();
    return tag && (std::strcmp(tag, "box_objects") == 0 || std::strcmp(tag, "box_movies") == 0);
}

void CImageBox::BuildItem(TImageBoxItem& item, IWorldObject* object)
{
    IGuiGameLink& link = GuiGameLink();
    // Name and state index are stored even if no description is found: RefreshItem needs the name
    // to look the object up again and the index to tell whether its state has changed.
    item.objectName = link.WorldObjectName(object);
    item.stateIndex = link.WorldObjectStateIndex(object);
    if (const TStateHidingObjDesc* state = link.WorldObjectStateDesc(object))
    {
        if (!state->sprite_inventory.empty())
            item.picture = link.FindLocationSprite(state->sprite_inventory);
        if (!state->movie_inventory.empty())
        {
            item.movie = g_MovieManager.CreateMovie(state->movie_inventory.c_str());
            // The width comes from the state description, and Width falls back on it when the
            // entry has no picture.
            item.movieWidth = state->movie_inventory_width;
        }
        if (!state->sprite_inventory_text.empty() && !item.text)
        {
            item.text = new CTextBox();
            item.text->SetFont(GetParam("text_ctrl_font"));
            item.text->ParseStyleFlags(GetParam("text_ctrl_font_style"));
            item.text->SetSize(engLeadingInt(GetParam("text_ctrl_width")), engLeadingInt(GetParam("text_ctrl_height")));
            item.text->Init();
            item.text->SetText(g_LocalizationTable.GetText(state->sprite_inventory_text.c_str()));
            item.textOffset = state->sprite_inventory_text_offset;
        }
    }
    if (const THidingObjectDesc* desc = link.WorldObjectDesc(object))
    {
        if (!desc->particle_to_inventory.empty())
            item.emitter = g_ParticleManager.CreateEmitter(desc->particle_to_inventory.c_str());
        item.emitterOffset = desc->particle_to_inventory_delta;
        const std::vector<std::string> popup = SplitPopupText(desc->sprite_inventory_popup_text);
        // Both halves are needed: "a|b" opens popup "a" with text "b", and further parts are
        // ignored. Without a "|" the text id stays empty, which UpdateItem takes as no popup.
        if (popup.size() >= 2)
        {
            item.popupName = popup[0];
            item.popupTextId = popup[1];
        }
    }
}

void CImageBox::AddObject(IWorldObject* object)
{
    if (!object)
        return;
    auto* item = new TImageBoxItem();
    item->owner = this;
    BuildItem(*item, object);
    item->speed = itemSpeed;
    // The picture's right edge starts on the box's right edge: in a box 400 wide, a picture of 60
    // starts at x 340.
    if (item->picture)
        item->position = engVector(static_cast<float>(width) - item->picture->GetRegionWidth(), 0.0f);
    items.push_back(item);
}

void CImageBox::ArrangeItems()
{
    // A row with free places is rebuilt from the front of items, so list order decides who is
    // shown. With a maximum of 3 and entries A to E, deleting B from the row leaves A and C, and
    // the rebuild gives A, C, D. A full row is kept as it is.
    if (static_cast<int32_t>(visibleRow.size()) < maxItems)
    {
        visibleRow.clear();
        for (TImageBoxItem* item : items)
        {
            if (static_cast<int32_t>(visibleRow.size()) >= maxItems)
                break;
            visibleRow.push_back(item);
        }
    }
    // Each place is the previous one plus that entry's width plus the spacing. For a box 400 wide,
    // widths 50, 60 and 70 and spacing 10, total is 140 and start is 130, so the places are 130,
    // 190 and 260.
    float total = 0.0f;
    for (size_t i = 0; i < visibleRow.size(); ++i)
    {
        if (i > 0)
            total += visibleRow[i - 1]->Width();
        total += itemSpacing;
    }
    const float start = (static_cast<float>(width) - total) * 0.5f;
    float x = 0.0f;
    for (size_t i = 0; i < visibleRow.size(); ++i)
    {
        if (i > 0)
            x += visibleRow[i - 1]->Width();
        TImageBoxItem* item = visibleRow[i];
        // An entry whose removal has started keeps its place and its state, so that it
        // still leaves the row when its effect ends.
        if (item->state != TImageBoxItem::kRemoving)
        {
            item->target = engVector(start + x, 0.0f);
            item->state = TImageBoxItem::kMoving;
        }
        x += itemSpacing;
    }
}

void CImageBox::StartRemoval(TImageBoxItem& item)
{
    // Nothing is deleted here. Without an emitter the removal counts as finished at once, yet the
    // entry still leaves through the queue in the next Update.
    if (item.emitter != -1)
        g_ParticleManager.StartEmitter(item.emitter);
    else
        item.removalFinished = true;
    item.state = TImageBoxItem::kRemoving;
}

void CImageBox::RemoveObject(const std::string& objectName, bool immediately)
{
    if (objectName.empty())
        return;
    TImageBoxItem* found = nullptr;
    // Entries already being removed are passed over, so with two entries of one name a second call
    // takes the second entry.
    for (TImageBoxItem* item : items)
        if (item->objectName == objectName && item->state != TImageBoxItem::kRemoving)
        {
            found = item;
            break;
        }
    if (!found)
        return;
    const bool waiting = std::find(visibleRow.begin(), visibleRow.end(), found) == visibleRow.end();
    // An entry outside the row is never updated, so its effect could not end there.
    if (immediately || waiting)
        DeleteItem(found);
    else
        StartRemoval(*found);
}

void CImageBox::ReleaseItem(TImageBoxItem& item)
{
    item.picture = nullptr;
    if (item.movie)
        g_MovieManager.ReleaseMovie(item.movie);
    item.movie = nullptr;
    g_ParticleManager.DestroyEmitter(&item.emitter);
    delete item.text;
    item.text = nullptr;
}

void CImageBox::ClearItems()
{
    // The row and the queue only point at entries owned by items, so all three lists are emptied
    // together and no pointer to a deleted entry remains.
    visibleRow.clear();
    for (TImageBoxItem* item : items)
    {
        ReleaseItem(*item);
        delete item;
    }
    items.clear();
    removalQueue.clear();
}

void CImageBox::DeleteItem(TImageBoxItem* item)
{
    if (!item)
        return;
    auto inRow = std::find(visibleRow.begin(), visibleRow.end(), item);
    // Remembered before the erase, because the row is arranged only after the entry has been
    // destroyed.
    const bool wasVisible = inRow != visibleRow.end();
    if (wasVisible)
        visibleRow.erase(inRow);
    auto owned = std::find(items.begin(), items.end(), item);
    // A pointer that items does not hold is not the box's to delete.
    if (owned == items.end())
        return;
    items.erase(owned);
    removalQueue.remove(item);
    ReleaseItem(*item);
    delete item;
    // This has to come last: ArrangeItems refills the row from items and would take the entry back
    // in if it were still listed there.
    if (wasVisible)
        ArrangeItems();
}

TImageBoxItem* CImageBox::FindItem(const std::string& objectName) const
{
    // Waiting entries and those being removed are found too, unlike in HasVisibleItem, which
    // searches the row alone.
    for (TImageBoxItem* item : items)
        if (item->objectName == objectName)
            return item;
    return nullptr;
}

bool CImageBox::GetItemScreenPos(const std::string& objectName, engVector* out)
{
    for (TImageBoxItem* item : visibleRow)
        if (item->objectName == objectName)
        {
            // This is the entry's momentary place; during a slide it differs from its target. A
            // null out turns the call into a mere test for presence.
            if (out)
                *out = GetPosition(true) + item->position;
            return true;
        }
    return false;
}

bool CImageBox::HasVisibleItem(const std::string& objectName) const
{
    for (const TImageBoxItem* item : visibleRow)
        if (item->objectName == objectName)
            return true;
    return false;
}

int32_t CImageBox::SumItemCounts() const
{
    // Waiting entries do not count. A row with one entry reading "3" and one without text gives 3
    // + 1 = 4.
    int32_t sum = 0;
    for (const TImageBoxItem* item : visibleRow)
        sum += item->GetCount();
    return sum;
}

void CImageBox::UpdateItem(TImageBoxItem& item, float dt)
{
    if (item.movie)
        CLayeredMovie::Update(item.movie, dt);
    switch (item.state)
    {
    case TImageBoxItem::kResting:
        // Popups belong to the resting state, so an entry that is sliding or being removed shows
        // none.
        if (!item.popupTextId.empty() && item.picture)
        {
            const engVector mouse = GetDesignMousePos();
            float ax = 0.0f;
            float ay = 0.0f;
            item.picture->GetAnchor(ax, ay);
            // Takes the mouse from design coordinates into the picture's own: with mouse x 250,
            // box 100, entry 120 and anchor 20, local x is 250 - 100 - 120 + 20 = 50.
            const engVector local(mouse.x - pos.x - item.position.x + ax, mouse.y - pos.y - item.position.y + ay);
            if (IsSpriteRegionPixelOpaque(item.picture, local, 0.0f, 0.0f, true))
                if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
                    popups->Show(item.popupName, item.popupTextId);
        }
        break;
    case TImageBoxItem::kMoving:
        // A false result is taken as arrival at the target.
        if (!MovePointToward(item.position, item.target, item.speed))
            item.state = TImageBoxItem::kResting;
        break;
    case TImageBoxItem::kRemoving:
        // The emitter is advanced in this state alone, and the removal is finished when it is no
        // longer active.
        if (!item.removalFinished && item.emitter != -1)
        {
            g_ParticleManager.UpdateEmitter(dt, item.emitter);
            if (!g_ParticleManager.IsEmitterActive(item.emitter))
                item.removalFinished = true;
        }
        // The entry is queued instead of deleted because Update is still walking the row; the
        // search keeps it from being queued twice.
        if (item.removalFinished &&
            std::find(removalQueue.begin(), removalQueue.end(), &item) == removalQueue.end())
            removalQueue.push_back(&item);
        break;
    default:
        break;
    }
}

void CImageBox::Update(float dt)
{
    CBaseGui::Update(dt);
    for (TImageBoxItem* item : visibleRow)
        UpdateItem(*item, dt);
    // DeleteItem changes the row, so it may run only after the loop above. It also takes the entry
    // out of the queue, which is what ends this loop.
    while (!removalQueue.empty())
        DeleteItem(removalQueue.front());
}

void CImageBox::RenderItem(TImageBoxItem& item, const engVector& origin)
{
    const int a = alpha;
    float s = scale;
    engVector p = origin + item.position;
    // White with the box's alpha in the top byte: alpha 128 gives 0x80FFFFFF, which leaves the
    // picture's colours unchanged.
    if (item.picture)
        DrawSpriteTinted(item.picture, p.x, p.y, 0.0f, s, s, 0x00FFFFFFu | (static_cast<uint32_t>(a) << 24));
    if (item.movie)
        CLayeredMovie::Render(item.movie, &p, &s);
    if (item.text)
    {
        // Set again for every drawing because the entry may be sliding.
        item.text->SetPos(p + item.textOffset);
        item.text->SetAlpha(255);
        item.text->Render();
    }
    if (item.emitter != -1)
    {
        g_ParticleManager.SetEmitterPosition(item.emitter, p + item.emitterOffset, true);
        g_ParticleManager.RenderEmitter(item.emitter, &a, false);
    }
}

void CImageBox::Render()
{
    CBaseGui::Render();
    for (TImageBoxItem* item : visibleRow)
        RenderItem(*item, pos);
}

bool CImageBox::HitTest(const engVector& point)
{
    // A scale of 0 is read as 1 to avoid dividing by zero. Otherwise the point is taken back to
    // unscaled size: point 150, box at 100 and scale 2 give 25.
    const float s = scale != 0.0f ? scale : 1.0f;
    const engVector local((point.x - pos.x) / s, (point.y - pos.y) / s);
    TAnimTrack* track = GetCurrentTrack();
    if (!track)
        return false;
    CSprite* sprite = track->maskSprite;
    if (!sprite)
        sprite = boxMaskSprite;
    if (!sprite)
        sprite = GetCurrentSprite();
    if (sprite)
        return IsSpritePixelOpaqueFromAnchor(sprite, local);
    return 0.0f <= local.x && local.x <= static_cast<float>(hitWidth) && 0.0f <= local.y &&
           local.y <= static_cast<float>(hitHeight);
}

bool CImageBox::IsMouseOverRect()
{
    return HitTest(GetDesignMousePos());
}

void CImageBox::RefreshItem(TImageBoxItem& item)
{
    IGuiGameLink& link = GuiGameLink();
    IWorldObject* object = link.FindWorldObject(item.objectName);
    if (!object)
        return;
    const int32_t current = link.WorldObjectStateIndex(object);
    // An event without a new state index ends here, so the movie is not released and created again
    // for nothing.
    if (current == item.stateIndex)
        return;
    if (const TStateHidingObjDesc* state = link.WorldObjectStateDesc(object))
    {
        // A state that names no picture keeps the previous one; the same goes for the movie below.
        if (!state->sprite_inventory.empty())
            item.picture = link.FindLocationSprite(state->sprite_inventory);
        if (!state->movie_inventory.empty())
        {
            // The reference to the old movie goes back before the new one is taken.
            if (item.movie)
                g_MovieManager.ReleaseMovie(item.movie);
            item.movie = g_MovieManager.CreateMovie(state->movie_inventory.c_str());
        }
        if (item.text)
            item.text->SetText(g_LocalizationTable.GetText(state->sprite_inventory_text.c_str()));
        item.textOffset = state->sprite_inventory_text_offset;
    }
    item.stateIndex = current;
}

void CImageBox::OnObjectStateChanged()
{
    const char* argument = g_EventDispatcher.GetArgument(0);
    // A missing argument becomes an empty name, which matches no object and is dropped.
    const std::string objectName = argument ? argument : "";
    if (objectName.empty())
        return;
    for (TImageBoxItem* item : visibleRow)
        if (item->objectName == objectName)
        {
            RefreshItem(*item);
            return;
        }
}

/*
 * Turns the element row into a panel that opens and closes with its contents. RefreshState fills
 * the row from the player's record; UpdateInput then keeps the label on an existing element and
 * moves openState on by the element count and the end of the animations, and Render picks the
 * animation or the closed picture from that state. The held object is drawn apart from the panel,
 * and its drawing also advances its growth and records returnPos. The two animation instances and
 * the held emitter belong to one panel, so a copy makes its own.
 */
#include "hud/inventory/CInventory.h"

#include "data/TGameParams.h"
#include "data/THidingObjectDesc.h"
#include "data/TInventoryList.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engRect.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "hud/inventory/IInventoryGame.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "profiles/ActionLog.h"
#include "scenes/SceneGlobals.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"
#include "shell/TextRoutines.h"

#include <cstdlib>
#include <cwctype>

namespace
{
constexpr int kKeyP = 0x50;

// One program-wide previous state of the screenshot key.
bool s_SnapKeyWasDown = false;

int CreateAnimation(const std::string& animationName)
{
    return animationName.empty() ? -1 : g_AnimationManager.Create(animationName.c_str());
}

void StartAnimation(int id)
{
    if (id == -1)
        return;
    g_AnimationManager.Restart(id);
    g_AnimationManager.Play(id, true, false, false);
}

// Advances the instance; true when this step reached its end (or there is no instance).
bool AdvanceAnimation(int id, float dt)
{
    // Reporting the end for a missing instance lets a panel without "open_anim" or "close_anim"
    // pass through the opening and closing states in one update instead of staying there for good.
    if (id == -1)
        return true;
    g_AnimationManager.Update(id, dt);
    return g_AnimationManager.IsFinished(id);
}
} // namespace

CInventory::~CInventory()
{
    g_AnimationManager.Destroy(&openAnim, false);
    g_AnimationManager.Destroy(&closeAnim, false);
    g_ParticleManager.DestroyEmitter(&heldEmitter);
}

CInventory::CInventory(const CInventory& other)
    : CMultiElement(other), descLabel(other.descLabel), closedSprite(other.closedSprite), animOffset(other.animOffset),
      descOffset(other.descOffset), fxOffset(other.fxOffset), heldVisible(other.heldVisible),
      overrideMode(other.overrideMode), savedHotSpot(other.savedHotSpot), openState(other.openState)
{
    // The instances and the emitter are the original's; the copy makes its own.
    openAnim = CreateAnimation(other.GetParam("open_anim"));
    closeAnim = CreateAnimation(other.GetParam("close_anim"));
    const std::string particle = other.GetParam("particle_obj");
    if (!particle.empty())
    {
        heldEmitter = g_ParticleManager.CreateEmitter(particle.c_str());
        g_ParticleManager.StartEmitter(heldEmitter);
    }
}

CBaseGui* CInventory::CreateCopy() const
{
    return new CInventory(*this);
}

void CInventory::Init()
{
    CMultiElement::Init();
    descLabel = FindChild("desc_name");
    // Init can run on a panel that already has instances, above all on a copy, whose constructor
    // has just made them. They go first, or overwriting the ids would leave them behind with no
    // owner.
    g_AnimationManager.Destroy(&openAnim, false);
    g_AnimationManager.Destroy(&closeAnim, false);
    closeAnim = CreateAnimation(GetParam("close_anim"));
    openAnim = CreateAnimation(GetParam("open_anim"));
    const std::string closed = GetParam("close_spt");
    closedSprite = closed.empty() || !g_MainResources ? nullptr : g_MainResources->ObtainSprite(closed.c_str());
    animOffset = engVector(ParamFloat("delta_x_anim"), ParamFloat("delta_y_anim"));
    StartAnimation(closeAnim);
    StartAnimation(openAnim);
    descOffset = engVector(ParamFloat("delta_x_desc"), ParamFloat("delta_y_desc"));
    fxOffset = engVector(ParamFloat("delta_x_fx"), ParamFloat("delta_y_fx"));
    g_ParticleManager.DestroyEmitter(&heldEmitter);
    const std::string particle = GetParam("particle_obj");
    if (!particle.empty())
    {
        heldEmitter = g_ParticleManager.CreateEmitter(particle.c_str());
        g_ParticleManager.StartEmitter(heldEmitter);
    }
}

void CInventory::RefreshState()
{
    AddActionLog("CInventory::RefreshState start");
    Clear();
    if (TInventoryList* inventory = CurrentInventory())
    {
        // A copy: adding a completed object writes to the record while it is walked.
        const std::vector<TInventoryItem> items = inventory->items;
        // AddObjectElement may enter a completed whole object in the record and show it at once.
        // The new entry is not in this copy, so the walk does not show the object a second time.
        for (const TInventoryItem& item : items)
            AddObjectElement(item.name, item.count, -1, 0, true, item.extraValue);
    }
    // Clear leaves the scroll position alone, and savedFirst holds the place last reached with the
    // scroll buttons. With savedFirst 3 and five visible places, seven elements scroll back to 3;
    // four elements all fit, so the row returns to 0 and the saved place is forgotten.
    if (savedFirst != firstVisible && savedFirst != 0)
    {
        if (GetElementCount() > GetMaxVisible())
        {
            ScrollTo(savedFirst);
        }
        else
        {
            ScrollTo(0);
            savedFirst = 0;
        }
    }
    AddActionLog("CInventory::RefreshState end");
}

void CInventory::UpdateInput(float dt)
{
    CMultiElement::UpdateInput(dt);

    {
        EngineRef engine;
        const bool down = engine && engine->Input_IsKeyHeld(kKeyP);
        // Only the change from up to down takes a picture, so holding the key gives one file and
        // not one per update. The previous state is shared by all panels: when two are updated in
        // one frame, the second already sees the key as down.
        if (down && !s_SnapKeyWasDown && g_Vfs && !g_Vfs->IsEnabled())
            engine->System_SaveScreenshot("fast_snap.jpg");
        s_SnapKeyWasDown = down;
    }

    g_ParticleManager.UpdateEmitter(dt, heldEmitter);
    if (CBaseGui* descText = FindChild("template_desc_text"))
        descText->UpdateInput(dt);

    const int count = static_cast<int>(elements.size());
    if (descLabel)
    {
        if (count == 0)
        {
            descLabel->SetText(g_TranslateTable.GetText("inventory_text_empty"));
        }
        else
        {
            // The label needs a real element, while Scroll also counts reserved slots. With three
            // elements and one reserved slot Scroll can reach 3, and this brings it back to 2
            // before elements is indexed.
            if (firstVisible >= count)
                firstVisible = count - 1;
            if (firstVisible < 0)
                firstVisible = 0;
            const std::string& token = elements[static_cast<size_t>(firstVisible)].textName;
            const std::wstring text = g_LocalizationTable.GetText(token.c_str());
            descLabel->SetText(FormatWideText(L"%ls", text.c_str()));
        }
    }

    // The usual round is closed, opening, open, closing, closed, one step per update.
    // OpenOpeningForFlight is entered only from outside through SetOpenState; it ends in
    // OpenWaiting, which holds the panel open while the row is still empty and becomes OpenOpen
    // with the first element. An object that arrives during closing does not turn the animation
    // round: closing runs to its end, and the next update starts opening.
    switch (openState)
    {
    case OpenClosed:
        if (count > 0)
        {
            g_SoundManager.Play("open_inventory", false);
            StartAnimation(openAnim);
            openState = OpenOpening;
        }
        break;
    case OpenOpening:
        if (AdvanceAnimation(openAnim, dt))
            openState = OpenOpen;
        break;
    case OpenOpeningForFlight:
        if (AdvanceAnimation(openAnim, dt))
            openState = OpenWaiting;
        break;
    case OpenWaiting:
        if (count > 0)
            openState = OpenOpen;
        break;
    case OpenOpen:
        if (count == 0)
        {
            StartAnimation(closeAnim);
            openState = OpenClosing;
        }
        break;
    case OpenClosing:
        if (AdvanceAnimation(closeAnim, dt))
            openState = OpenClosed;
        break;
    default:
        openState = OpenClosed;
        break;
    }
}

void CInventory::Update(float dt)
{
    CMultiElement::Update(dt);
    // The number of elements or of objects in flight can change at any time, so the centring is
    // worked out again on each update and not just when the mode is switched on.
    if (overrideMode)
        CenterOnBack();
}

void CInventory::Render()
{
    IInventoryGame& link = IInventoryGame::Current();
    if (link.IsMiniWindowShown(link.GetController()))
        return;
    CMultiElement::Render();
    if (CBaseGui* descText = FindChild("template_desc_text"))
    {
        if (heldIndex == -1 && GetElementAtCursor() == -1)
            descText->SetText(std::wstring());
    }
    const float x = pos.x + animOffset.x;
    const float y = pos.y + animOffset.y;
    switch (openState)
    {
    case OpenOpening:
    case OpenOpeningForFlight:
        if (openAnim != -1)
            g_AnimationManager.Render(openAnim, x, y, 0.0f, nullptr, nullptr);
        break;
    case OpenClosing:
        if (closeAnim != -1)
            g_AnimationManager.Render(closeAnim, x, y, 0.0f, nullptr, nullptr);
        break;
    case OpenClosed:
        // The panel's alpha goes into the top byte over white, so the picture fades without a
        // change of colour: alpha 128 gives 0x80FFFFFF.
        if (closedSprite)
            DrawSpriteTinted(closedSprite, x, y, 0.0f, 1.0f, 1.0f,
                             (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0xFFFFFFu);
        break;
    default:
        break;
    }
}

void CInventory::RenderHeldElement()
{
    // States 1 and 2 draw at the cursor and state 3 at returnPos. An open dialog hides the held
    // object, but the drag itself goes on.
    if (!g_ModalDialogs.empty() || dragState < 1 || dragState > 3 || !heldVisible)
        return;
    if (heldIndex < 0 || heldIndex >= static_cast<int>(elements.size()))
        return;
    CSprite* sprite = elements[static_cast<size_t>(heldIndex)].dragSprite;
    if (!sprite)
        return;
    engVector half(sprite->GetRegionWidth() / 2.0f, sprite->GetRegionHeight() / 2.0f);
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const bool smooth = g_GameParams.smooth_increase_invobject;
    // The half size shrinks with the scale, so the picture stays centred on its point while it
    // grows.
    if (smooth)
        half = engVector(half.x * heldScale.x, half.y * heldScale.y);
    engVector at = dragState == 3 ? returnPos : GetDesignMousePos() - half + engVector(ax, ay);
    // The grab offset runs down to zero and the scale up to 1, one step per call and not by
    // elapsed time, so calling this twice in a frame would double the speed. The scale is stepped
    // as a percentage to give the 0.3 a suitable size: 0.5 is handled as 50 on its way to 100.
    if (smooth)
    {
        if (dragState != 3)
            at -= grabOffset;
        MovePointToward(grabOffset, engVector(), 0.3f);
        engVector hundredths = heldScale * 100.0f;
        MovePointToward(hundredths, engVector(100.0f, 100.0f), 0.3f);
        heldScale = hundredths / 100.0f;
    }
    // Recorded at every draw, so that an object let go starts its way back from where it was last
    // seen.
    returnPos = at;
    // The drag sprite may be the very sprite the row uses as its icon, so the blend mode is
    // changed for this draw only.
    const uint32_t blend = sprite->quad.blend;
    sprite->SetBlendMode(BLEND_ALPHABLEND | BLEND_ZWRITE);
    DrawSpriteTinted(sprite, at.x, at.y, 0.0f, smooth ? heldScale.x : 1.0f, smooth ? heldScale.y : 1.0f,
                     0xFFFFFFFFu);
    sprite->SetBlendMode(blend);
}

void CInventory::GetSlotOffset(int index, engVector* out)
{
    if (!out || index < 0)
        return;
    const auto slot = static_cast<size_t>(index);
    const std::vector<engVector>& shift = g_GameParams.inventory_elements_shift;
    const std::vector<engVector>& xoShift = g_GameParams.inventory_elements_shift_revert_xo;
    IRunningGame* const mainGame = RunningMainGame();
    // Inventory kind 2 has its own table, and a slot beyond its end falls back to the common one.
    // When neither table reaches the slot, the output keeps its value, so callers must pass in an
    // initialised vector.
    if (mainGame && IInventoryGame::Current().GetInventoryKind(mainGame) == 2 && slot < xoShift.size())
        *out = xoShift[slot];
    else if (slot < shift.size())
        *out = shift[slot];
}

std::wstring CInventory::CapitaliseWords(const std::wstring& text)
{
    std::wstring result = text;
    bool wordStart = true;
    for (wchar_t& c : result)
    {
        if (wordStart)
            c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
        wordStart = c == L' ';
    }
    return result;
}

void CInventory::ShowElementInfo(int index, const engVector&)
{
    // No popup appears while something is held or on its way back, for an element the tutorial
    // bars, over an open dialog, or for an object whose description text is empty.
    if (index < 0 || index >= static_cast<int>(elements.size()) || dragState != 0 || heldIndex != -1)
        return;
    if (!IsElementAllowedByTutorial(index))
        return;
    const THidingObjectDesc* desc = FindDesc(elements[static_cast<size_t>(index)].name);
    if (!desc)
        return;
    const std::wstring text = CapitaliseWords(g_LocalizationTable.GetText(desc->text_inv_desc.c_str()));
    if (!g_ModalDialogs.empty() || text.empty())
        return;
    if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
        popups->ShowWide(GetParam("dlg_popup"), text);
}

void CInventory::RenderHeldParticles(const engVector& at)
{
    if (heldEmitter == -1)
        return;
    g_ParticleManager.SetEmitterPosition(heldEmitter, at + fxOffset, true);
    // An emitter that has run out is started again, so the effect lasts as long as the object is
    // held.
    if (!g_ParticleManager.IsEmitterActive(heldEmitter))
        g_ParticleManager.StartEmitter(heldEmitter);
    g_ParticleManager.RenderEmitter(heldEmitter, nullptr, false);
}

void CInventory::SetOverrideMode(bool on)
{
    // A second "on" must not get past here: it would save the already centred hot spot, and the
    // original would be lost.
    if (on == overrideMode)
        return;
    overrideMode = on;
    if (on)
    {
        savedHotSpot = hotSpot;
        CenterOnBack();
    }
    else
    {
        hotSpot = savedHotSpot;
    }
}

void CInventory::CenterOnBack()
{
    CBaseGui* back = FindChild("back_inv");
    if (!back)
        return;
    IInventoryGame& link = IInventoryGame::Current();
    int n = GetElementCount();
    if (link.GetController() && RunningMainGame())
    {
        const int flying = link.GetFlightCount(RunningMainGame());
        if (flying > 0)
            n = flying;
    }
    // Half the back's width less half the width of the shown elements: a back 600 wide with three
    // segments of 80 puts the hot spot at 300 - 120 = 180. The count is kept between 1 and the
    // visible maximum, so an empty row is centred as if it held one element. Objects in flight,
    // when there are any, replace the element count.
    n = std::max(std::min(n, GetMaxVisible()), 1);
    hotSpot.x = static_cast<float>(back->width) / 2.0f - static_cast<float>(n) * GetSegmentWidth() / 2.0f;
}

bool CInventory::GetHeldElementRect(engRect* out)
{
    if ((dragState != 1 && dragState != 2) || heldIndex < 0 || heldIndex >= static_cast<int>(elements.size()))
        return false;
    const CSprite* sprite = elements[static_cast<size_t>(heldIndex)].dragSprite;
    if (!sprite || !out)
        return false;
    float ax = 0.0f;
    float ay = 0.0f;
    sprite->GetAnchor(ax, ay);
    const engVector cursor = GetDesignMousePos();
    const float w = sprite->GetRegionWidth();
    const float h = sprite->GetRegionHeight();
    // The rectangle has the sprite's full size even while the drawn object is still growing, and
    // DragObjectTouchYOffset moves it up. With width 40, no anchor and the cursor at x 200 it
    // spans 180 to 220.
    const float left = cursor.x - w / 2.0f + ax;
    const float top = cursor.y - h / 2.0f + ay - static_cast<float>(g_GameParams.DragObjectTouchYOffset);
    *out = engRect(left, top, left + w, top + h);
    return true;
}

/*
 * Drives the pets through one round per opening: Init loads them and wires the buttons, OpenDialog
 * copies the profile's counts into their state indexes, and CloseNow copies the indexes back
 * before saving. While open, UpdateInput finds the hovered pet, turns a click into clickedPet,
 * slides the row and writes each inventory pet's position; Render and the next hit test read those
 * positions, which are relative to the dialog. OnBuyConfirmed advances clickedPet once its cost is
 * spent. The statesLoaded flag guards the way back to the profile, so nothing is stored unless
 * OpenDialog ran first.
 */
#include "hud/pets/CPetsDialog.h"

#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "profiles/WideScreenStretch.h"
#include "gui/CButton.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CPopupDialogManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "engine/CSprite.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/engDesignToWindow.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engRect.h"
#include "gui/GuiIds.h"
#include "shell/TextRoutines.h"

#include <algorithm>
#include <string>

namespace
{
// Design units per second for the sliding row: a scroll step of 100 takes 0.2 seconds.
constexpr float kRowSpeed = 500.0f;
// Cursor 8 of the cursor table.
constexpr char kNoActivePetCursor[] = "spt_cursor_hand-finger";

// The listener must have been subscribed as a CPetsDialog pointer, as Init does with `this`. The
// class has two bases, so a pointer to one of them, passed as void, could come back with the wrong
// address.
CPetsDialog* AsPetsDialog(void* listener)
{
    return static_cast<CPetsDialog*>(listener);
}

// A disabled arrow is also put back to its normal state, so it does not stay in a hovered or
// pressed one. Controls that are not a CButton are only disabled.
void EnableArrow(CBaseGui* arrow, bool enabled)
{
    if (!arrow)
        return;
    arrow->SetEnabled(enabled);
    if (!enabled)
        if (auto* button = dynamic_cast<CButton*>(arrow))
            button->SetState(CButton::Normal);
}
} // namespace

CPetsDialog::CPetsDialog()
{
    renderPriority = 50;
    fadeToBlackscreen = false;
}

CPetsDialog::~CPetsDialog()
{
    // Init subscribed callbacks with this object as listener; they go first, so no event reaches a
    // half-destroyed dialog.
    g_EventDispatcher.RemoveListener(this);
    // If the dialog is destroyed while open, this still writes the indexes into the profile's
    // records, though without SaveGame. The pets go before the resource manager they were resolved
    // with.
    ReleasePets(false);
    delete resources;
}

// Only settings are copied. Pets, child pointers, counters and the open state start at their
// defaults, so the copy needs its own Init before use.
CPetsDialog::CPetsDialog(const CPetsDialog& other)
    : CXDialog(other), CBlackBlender(other), resourceScript(other.resourceScript), inventoryX(other.inventoryX),
      inventoryY(other.inventoryY), inventoryWidth(other.inventoryWidth), inventoryHeight(other.inventoryHeight),
      pictureStep(other.pictureStep), buyPetSound(other.buyPetSound), noMoneySound(other.noMoneySound),
      randomSoundWaitMin(other.randomSoundWaitMin), randomSoundWaitMax(other.randomSoundWaitMax)
{
}

// The parameter holds the name of the dialog, which is then looked up on the current screen. Null
// for an empty parameter, a name not found or a control of another type, so callers check the
// result.
CXDialog* CPetsDialog::FindScreenDialog(const char* parameter)
{
    const std::string dialogName = GetParam(parameter);
    if (dialogName.empty())
        return nullptr;
    return dynamic_cast<CXDialog*>(g_GuiManager.FindControl(g_GuiManager.currentScreen, dialogName.c_str()));
}

void CPetsDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    // A dataFile that is already set wins over the "data_file" parameter.
    LoadPets(dataFile.empty() ? GetParam("data_file") : dataFile);
    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    subscribe(FindChild("Button_Close"), [](uintptr_t, void* l) { AsPetsDialog(l)->CloseNow(1); });
    subscribe(FindChild("Arrow_Left"), [](uintptr_t, void* l) { AsPetsDialog(l)->ScrollInventoryLeft(); });
    subscribe(FindChild("Arrow_Right"), [](uintptr_t, void* l) { AsPetsDialog(l)->ScrollInventoryRight(); });
    showAnimationButton = FindChild("BtnShowAnimation");
    subscribe(showAnimationButton, [](uintptr_t, void* l) { AsPetsDialog(l)->OnShowAnimation(); });
    // The button is wired only if the buy dialog is already on the current screen at this moment;
    // a dialog added later gets no subscription here.
    if (CXDialog* buy = FindScreenDialog("dlg_buy_pet"))
    {
        // Replaces the 50 set by the buy dialog's constructor, which equals this dialog's own
        // priority; "dlg_no_resource" later gets 110, one step further.
        buy->SetRenderPriority(100);
        subscribe(buy->FindChild("Button_Buy"), [](uintptr_t, void* l) { AsPetsDialog(l)->OnBuyConfirmed(); });
    }
    // Emptied first so that a repeated Init does not list a control twice. The pointers are not
    // owned, and UpdateInput writes through them every frame, so they must not outlive the child
    // screen's controls.
    resourceCounters.clear();
    if (CInterface* screen = GetChildInterface())
        for (CBaseGui* control : screen->controls)
            if (control && control->name == "TextResource" && !control->GetParam("type_resource").empty())
                resourceCounters.emplace_back(control->GetParam("type_resource"), control);
    // Drawn after LoadPets, because the data file can replace both limits.
    randomSoundCountdown = RandomFloatBetween(randomSoundWaitMin, randomSoundWaitMax);
}

// ---- pets ----------------------------------------------------------------------------------

void CPetsDialog::SetPetState(const std::string& petName, int index)
{
    if (TPetObject* pet = FindPet(petName))
        pet->SetState(index);
}

bool CPetsDialog::HasPet(const std::string& petName) const
{
    return std::any_of(pets.begin(), pets.end(), [&](const auto& pet) { return pet->name == petName; });
}

TPetObject* CPetsDialog::FindPet(const std::string& petName)
{
    for (auto& pet : pets)
        if (pet->name == petName)
            return pet.get();
    return nullptr;
}

// Uses the same test as the placement loop in UpdateInput, so count - 1 is the place of the last
// picture in the row.
int CPetsDialog::InventoryPetCount()
{
    return static_cast<int>(std::count_if(pets.begin(), pets.end(), [](auto& pet) {
        const TPetState* state = pet->Current();
        return state && state->inventory;
    }));
}

void CPetsDialog::StoreStates(bool storeNonZero)
{
    CProfile* profile = CurrentProfile();
    if (!statesLoaded || !profile)
        return;
    for (auto& pet : pets)
    {
        // With storeNonZero a record holding 2 stays 2 when its pet stands at 0; without it the
        // record becomes 0.
        if (storeNonZero && pet->currentState == 0)
            continue;
        if (TResourceCount* record = profile->m_SaveLocation.FindResource(pet->name))
            record->m_Count = static_cast<int32_t>(pet->currentState);
    }
}

void CPetsDialog::ReleasePets(bool storeNonZero)
{
    // Stored while the pets still exist; clearing the flag afterwards keeps a second call from
    // writing again. The two raw pointers point into `pets`, so they are reset before the list is
    // cleared.
    StoreStates(storeNonZero);
    statesLoaded = false;
    clickedPet = nullptr;
    topPet = nullptr;
    pets.clear();
}

// ---- opening and closing -------------------------------------------------------------------

void CPetsDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    // Stays null if the data file named no script; Resolve is then called with null.
    if (!resources && !resourceScript.empty())
        resources = new CResourceManager(resourceScript.c_str());
    CProfile* profile = CurrentProfile();
    for (auto& pet : pets)
    {
        // Without a profile the index asked for is 0.
        int stored = profile ? profile->m_SaveLocation.GetResourceCount(pet->name) : 0;
        if (stored == 4 || stored == 5)
            stored = TPetObject::kActive;
        // An index outside the pet's state list is ignored, and the pet keeps the state it had.
        if (pet->IsValidIndex(stored))
            pet->SetState(stored);
        pet->Resolve(resources);
    }
    statesLoaded = true;
    // Screen position of the row's left top corner. With the dialog at (100, 50), the "Inventory"
    // child at (20, 400) and a rectangle offset of (5, 10), the origin is (125, 460). Without that
    // child the rectangle's offset is not used and the origin is the dialog's own position.
    const engVector dialogPos = GetPosition(true);
    originX = dialogPos.x;
    originY = dialogPos.y;
    if (CBaseGui* inventory = FindChild("Inventory"))
    {
        const engVector at = inventory->GetPos();
        originX += at.x + inventoryX;
        originY += at.y + inventoryY;
    }
    if (showAnimationButton)
        showAnimationButton->SetEnabled(
            std::any_of(pets.begin(), pets.end(), [](auto& pet) { return pet->currentState > TPetObject::kOffered; }));
    RefreshInventoryArrows();
}

void CPetsDialog::CloseNow(int)
{
    CXDialog::CloseNow(1);
    // The pets let go of what they hold before the resource manager is deleted below.
    for (auto& pet : pets)
        pet->Release();
    // Must come before SaveGame, or the save would miss the new indexes. Clearing the flag makes a
    // later ReleasePets leave the records alone.
    StoreStates(false);
    statesLoaded = false;
    delete resources;
    resources = nullptr;
    if (CProfile* profile = CurrentProfile())
        profile->SaveGame();
}

void CPetsDialog::ReleaseResources()
{
    CXDialog::ReleaseResources();
    delete resources;
    resources = nullptr;
    ReleasePets(true);
}

// ---- buying --------------------------------------------------------------------------------

void CPetsDialog::OnBuyConfirmed()
{
    CProfile* profile = CurrentProfile();
    if (!clickedPet || !profile)
        return;
    TPetObject* pet = clickedPet;
    // A negative cost is refused before SpendResource is asked and ends in the same branch as
    // missing money. When spending fails, the buy dialog stays open and the pet keeps its state.
    if (pet->cost >= 0 && profile->m_SaveLocation.SpendResource(pet->buyResource, pet->cost))
    {
        TPetObject::PlaySound(buyPetSound);
        pet->Advance();
        if (CXDialog* buy = FindScreenDialog("dlg_buy_pet"))
            buy->CloseNow(1);
        if (showAnimationButton)
            showAnimationButton->SetEnabled(true);
        // Read after Advance(), so the effect belongs to the state the pet is in now, not to the
        // one that was clicked.
        TPetState* state = pet->Current();
        if (state && !state->buyParticleName.empty())
        {
            // Any emitter left from an earlier run is destroyed before its handle is overwritten.
            // A negative handle means that none was created.
            g_ParticleManager.DestroyEmitter(&state->buyParticle);
            state->buyParticle = g_ParticleManager.CreateEmitter(state->buyParticleName.c_str());
            if (state->buyParticle >= 0)
            {
                g_ParticleManager.SetEmitterPosition(state->buyParticle, state->buyParticlePos, true);
                g_ParticleManager.StartEmitter(state->buyParticle);
            }
        }
        return;
    }
    TPetObject::PlaySound(noMoneySound);
    if (CXDialog* noResource = FindScreenDialog("dlg_no_resource"))
    {
        noResource->SetRenderPriority(110);
        noResource->OpenDialog();
    }
}

void CPetsDialog::OnShowAnimation()
{
    for (auto& pet : pets)
        if (pet->currentState == TPetObject::kActive)
            pet->OnClick();
}

// ---- the inventory row ---------------------------------------------------------------------

void CPetsDialog::ScrollInventoryLeft()
{
    if (targetOffset < 0.0f)
        targetOffset += pictureStep;
    RefreshInventoryArrows();
}

void CPetsDialog::ScrollInventoryRight()
{
    // Scrolls while the left edge of the last picture lies at or beyond the right edge of the row.
    // With a width of 300, a step of 100 and 5 pets, the offset goes 0, -100, -200 (300 <= 400,
    // then 300 <= 300) and stops there, since 300 <= 200 is false.
    const int count = InventoryPetCount();
    if (inventoryWidth <= targetOffset + pictureStep * static_cast<float>(count - 1))
        targetOffset -= pictureStep;
    RefreshInventoryArrows();
}

void CPetsDialog::RefreshInventoryArrows()
{
    const int count = InventoryPetCount();
    EnableArrow(FindChild("Arrow_Left"), targetOffset < 0.0f);
    // The same condition as in ScrollInventoryRight; the two must change together, or the arrow
    // would be enabled without effect or disabled too early.
    EnableArrow(FindChild("Arrow_Right"), inventoryWidth <= targetOffset + pictureStep * static_cast<float>(count - 1));
}

// ---- input ---------------------------------------------------------------------------------

TPetObject* CPetsDialog::FindPetUnderMouse(float x, float y)
{
    const engVector base = GetPosition(true);
    const engRect row(originX, originY, originX + inventoryWidth, originY + inventoryHeight);
    // Render draws the list first to last, so searching backwards finds the pet drawn later where
    // two overlap.
    for (auto it = pets.rbegin(); it != pets.rend(); ++it)
    {
        TPetObject& pet = **it;
        TPetState* state = pet.Current();
        if (pet.name.empty() || !state)
            continue;
        // Pictures scrolled out of the row still have positions, but are clipped in the drawing;
        // this keeps them from being hovered or clicked there.
        if (state->inventory && !row.ContainsPoint(x, y))
            continue;
        if (state->HitTest(x, y, base))
            return &pet;
    }
    return nullptr;
}

void CPetsDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    const engVector mouse = GetDesignMousePos();
    // Tested against the positions of the previous update, the ones last drawn; the new ones are
    // set further down.
    TPetObject* hovered = FindPetUnderMouse(mouse.x, mouse.y);
    if (hovered)
    {
        // Not null: FindPetUnderMouse skips pets without a current state.
        const TPetState* state = hovered->Current();
        if (!hovered->popupDialog.empty())
            if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
                popups->ShowWide(hovered->popupDialog, state->popupText);
        if (!state->cursorName.empty())
            GuiGameLink().SetCurrentCursorByName(state->cursorName);
    }
    EngineRef engine;
    const bool clicked = engine && engine->Input_WasKeyPressed(1);
    if (clicked && hovered)
    {
        hovered->OnClick();
        clickedPet = hovered;
    }
    else
        clickedPet = nullptr;
    const bool noActivePet =
        std::none_of(pets.begin(), pets.end(), [](auto& pet) { return pet->currentState > TPetObject::kOffered; });
    // OpenDialog disables the button when no pet is past the offered state, so hover and click are
    // polled here. The cursor is set after the hovered pet's and therefore replaces it.
    if (showAnimationButton && noActivePet && showAnimationButton->IsMouseOver(false))
    {
        if (clicked)
            if (CXDialog* noActive = FindScreenDialog("dlg_no_active_pet"))
            {
                noActive->SetRenderPriority(GetRenderPriority() + 10);
                noActive->OpenDialog();
            }
        GuiGameLink().SetCurrentCursorByName(kNoActivePetCursor);
    }
    MoveValueTowardWithStep(shownOffset, targetOffset, kRowSpeed, dt);
    const engVector base = GetPosition(true);
    // Counts inventory pets only, so a pet that leaves the row leaves no gap. With originX 125,
    // the dialog at x 100, an offset of -100 and a step of 100, the third pet (placed 2) gets x
    // 125, which is 225 on the screen. The origin is fixed at opening, so the row keeps its screen
    // place even if the dialog moves.
    int placed = 0;
    for (auto& pet : pets)
    {
        pet->Update(dt);
        TPetState* state = pet->Current();
        if (!state || !state->inventory)
            continue;
        // Relative to the dialog, which the drawing and the hit test add once.
        state->position = engVector(originX - base.x + shownOffset + pictureStep * static_cast<float>(placed),
                                    originY - base.y);
        ++placed;
    }
    if (CProfile* profile = CurrentProfile())
        for (auto& [resource, control] : resourceCounters)
            control->SetText(std::to_wstring(profile->m_SaveLocation.GetResourceCount(resource)));
    UpdateRandomSounds(dt);
}

// Cycles through waiting, playing and a new wait. A channel of -1 means waiting; while a sound
// plays nothing is counted. When it ends, or the wait runs out with no active pet that has a
// sound, the code falls through to the last two lines, which draw a new wait.
void CPetsDialog::UpdateRandomSounds(float dt)
{
    if (randomSoundChannel >= 0 && g_SoundManager.IsChannelPlaying(static_cast<uint32_t>(randomSoundChannel)))
        return;
    if (randomSoundChannel < 0 && randomSoundCountdown > 0.0f)
    {
        randomSoundCountdown -= dt;
        if (randomSoundCountdown > 0.0f)
            return;
        std::vector<TPetObject*> candidates;
        for (auto& pet : pets)
            if (pet->currentState == TPetObject::kActive && !pet->states[TPetObject::kActive]->randomSound.empty())
                candidates.push_back(pet.get());
        if (!candidates.empty())
        {
            EngineRef engine;
            const int pick = engine ? engine->Random_NextInt(0, static_cast<int>(candidates.size()) - 1) : 0;
            // Keeps the index inside the list whatever the engine returns; the list is not empty
            // here, so the upper bound is at least 0.
            const size_t index = static_cast<size_t>(std::clamp(pick, 0, static_cast<int>(candidates.size()) - 1));
            randomSoundChannel = g_SoundManager.Play(candidates[index]->states[TPetObject::kActive]->randomSound, false);
            return;
        }
    }
    randomSoundChannel = -1;
    randomSoundCountdown = RandomFloatBetween(randomSoundWaitMin, randomSoundWaitMax);
}

// ---- drawing -------------------------------------------------------------------------------

void CPetsDialog::Render()
{
    CXDialog::Render();
    const engVector base = GetPosition(true);
    const int dialogAlpha = GetAlpha();
    // Chosen anew each frame, so a pet whose arrival is over is not drawn on top any more.
    topPet = nullptr;
    for (auto& pet : pets)
    {
        TPetState* state = pet->Current();
        if (!state)
            continue;
        state->Render(base, dialogAlpha);
        if (pet->buyParticle >= 0 && g_ParticleManager.IsEmitterActive(pet->buyParticle))
            g_ParticleManager.RenderEmitter(pet->buyParticle, nullptr, false);
        if (pet->currentState == TPetObject::kArrival && pet->renderTopRevive)
            topPet = pet.get();
    }
    if (CInterface* screen = GetChildInterface())
    {
        // The background is hidden for this pass because it would cover the pets drawn just
        // before; its earlier visibility is then restored.
        CBaseGui* background = FindChild("MainBackGround");
        const bool wasVisible = background && background->IsVisible(false);
        if (background)
            background->SetVisible(false);
        screen->RenderAt(pos);
        if (background)
            background->SetVisible(wasVisible);
    }
    RenderInventoryRow();
    // Drawn a second time, now above the controls and the row.
    if (topPet)
        topPet->Current()->Render(base);
    CBlackBlender::Render();
}

void CPetsDialog::RenderInventoryRow()
{
    ClipToDesignRect(originX, originY, inventoryWidth, inventoryHeight, g_GameParams.DesignWidth,
                     g_GameParams.DesignHeight, IsWideScreenStretched());
    const engVector base = GetPosition(true);
    // White with the dialog's alpha in the top byte: 128 gives 0x80FFFFFF. The clamp keeps a value
    // outside 0 to 255 from wrapping in the shift.
    const uint32_t color = (static_cast<uint32_t>(std::clamp(GetAlpha(), 0, 255)) << 24) | 0x00FFFFFFu;
    for (auto& pet : pets)
    {
        TPetState* state = pet->Current();
        if (!state || !state->inventory)
            continue;
        CSprite* sprite = state->hovered && state->intersect ? state->intersect : state->sprite;
        if (sprite)
            DrawSpriteTinted(sprite, base.x + state->position.x, base.y + state->position.y, 0.0f, 1.0f, 0.0f, color);
    }
    // Cleared only after the sprites were chosen, or the highlight would never show. The next hit
    // test has to set the flag again.
    for (auto& pet : pets)
        if (TPetState* state = pet->Current())
            state->hovered = false;
    // Without this the top pet and the overlay drawn next would be cut to the row.
    ResetClipToWindow();
}

/*
 * Loads, opens, closes and frees the level map, and answers lookups about its games. Init reads
 * the map file and connects the buttons; OpenDialog then points currentLevels at the table of the
 * profile's location, picks the page of the running game and hands over to SelectLevel. CloseNow
 * undoes the hint and the open frames and stores the check boxes in the profile, from which
 * RefreshCheckBoxes sets them at the next opening. Several members (currentLevels, hovered,
 * openFrames) point into levels without owning anything, so whatever frees the tables has to reset
 * them too.
 */
#include "map/levels/CMapLevels.h"

#include "engine/engParse.h"
#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "map/levels/IMapLevelsGame.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/IGuiGameLink.h"
#include "media/CParticleManager.h"
#include "gui/CTextBox.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "data/TGame.h"
#include "data/TSubLocation.h"
#include "engine/engVector.h"
#include "gui/GuiIds.h"

#include <cmath>

namespace
{
// Init registers its this as the listener, so the pointer has to come back as exactly a
// CMapLevels*. The class has two bases, and a pointer registered through the second one could hold
// another address, which this cast would not correct.
CMapLevels* AsMapLevels(void* listener)
{
    return static_cast<CMapLevels*>(listener);
}

// The location's own texts load after the map file was read: the captions take them at each
// opening.
void LocaliseTexts(const std::vector<CControl*>& elements)
{
    // An element without a token keeps the text it has. Frames are walked recursively, so captions
    // inside nested frames are renewed as well.
    for (CControl* element : elements)
    {
        if (!element->textTokenOfText.empty())
            element->text = g_LocalizationTable.GetText(element->textTokenOfText.c_str());
        if (element->textBox && !element->textToken.empty())
            element->textBox->SetText(g_LocalizationTable.GetText(element->textToken.c_str()));
        // The downcast relies on CreateControl, which makes a CFrameControl exactly when the type
        // is kFrame.
        if (element->type == CControl::kFrame)
            LocaliseTexts(static_cast<CFrameControl*>(element)->children);
    }
}

// Does nothing when the play screen has no control of that name or the control is not a dialog.
void OpenPlayScreenDialog(const char* name)
{
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, name)))
        dialog->OpenDialog();
}
} // namespace

CMapLevels::CMapLevels()
{
    renderPriority = 50;
    renderBeforeBlackBlender = true;
    fadeToBlackscreen = false;
}

CMapLevels::~CMapLevels()
{
    // The subscriptions made in Init hold this as a bare pointer, so they go before anything else
    // is torn down. The elements go before the resource manager, because their sprites were
    // obtained from it.
    g_EventDispatcher.RemoveListener(this);
    ClearLevels();
    g_ParticleManager.DestroyEmitter(&hintEmitter);
    delete resources;
}

// Copying just the bases leaves the members at their header defaults, so two maps never own the
// same elements. The copy has to run its own Init to get a map.
CMapLevels::CMapLevels(const CMapLevels& other) : CXDialog(other), CBlackBlender(other)
{
}

void CMapLevels::FreeTable(LevelTable& table)
{
    // Deletes the elements that stand directly on a page; a frame's destructor deletes its
    // children, so they must not be deleted here as well.
    for (auto& [index, list] : table)
        for (CControl* element : list)
            delete element;
    table.clear();
}

void CMapLevels::ClearLevels()
{
    for (auto& [name, table] : levels)
        FreeTable(table);
    // From here on the elements are gone, and each member that pointed at them or at their sprites
    // is emptied. The retired managers are deleted last, after the elements and frame sprites that
    // could still refer to them. The present manager in resources stays.
    levels.clear();
    currentLevels = nullptr;
    hovered = nullptr;
    previousHovered = nullptr;
    openFrames.clear();
    frameSprites.clear();
    for (CResourceManager* retired : retiredResources)
        delete retired;
    retiredResources.clear();
}

void CMapLevels::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    // A dataFile that is already set wins over the "data_file" parameter. A failed load does not
    // stop Init, so the buttons work even with an empty map.
    LoadMapFile(dataFile.empty() ? GetParam("data_file") : dataFile);
    // The control's address is the key of the event, and a button the layout lacks is simply not
    // connected. The callbacks capture nothing and get the dialog back through the listener
    // argument.
    const auto subscribe = [this](const char* child, EventCallback callback) {
        if (CBaseGui* control = FindChild(child))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    subscribe("button_ok", [](uintptr_t, void* l) { AsMapLevels(l)->CloseNow(1); });
    subscribe("Button_Pets", [](uintptr_t, void*) { OpenPlayScreenDialog("PetsDialog"); });
    subscribe("Button_Shop", [](uintptr_t, void*) { OpenPlayScreenDialog("GameShopDialog"); });
    subscribe("Button_Achievements", [](uintptr_t, void*) { OpenPlayScreenDialog("achievements_dialog"); });
    subscribe("CB_HideHint", [](uintptr_t, void* l) { AsMapLevels(l)->SelectLevel(); });
    subscribe("CB_HideExtra", [](uintptr_t, void* l) { AsMapLevels(l)->SelectLevel(); });
    subscribe("Button_collection", [](uintptr_t, void*) {
        if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "CollectionDialog")))
            dialog->OpenWithText(std::string());
    });
    strategyGuideButton = FindChild("button_strategy_guide");
    const std::string textBoxName = GetParam("textbox_location");
    locationTextBox = textBoxName.empty() ? nullptr : FindChild(textBoxName);
}

int CMapLevels::RunningGameForMap() const
{
    if (!RunningMainGame())
        return -1;
    if (!g_CurrentGameDesc)
        return MapLevelsGame().RunningGameNumber();
    // A sub-game does not report its own number: the map shows the current game that the profile
    // stores for the sub-location, or -1 without a profile.
    if (g_CurrentGameDesc->sub_game)
    {
        CProfile* profile = g_ProfileManager.GetCurrentProfile();
        return profile ? profile->m_SaveLocation.GetCurrentGame(g_CurrentSubLocationNumber) : -1;
    }
    return g_CurrentGameDesc->n;
}

void CMapLevels::OpenDialog()
{
    CXDialog::OpenDialog();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Cleared first, so a location without Levels, or a missing profile, shows no elements instead
    // of those of the previous opening.
    currentLevels = nullptr;
    if (profile)
    {
        auto found = levels.find(profile->m_SaveLocation.m_LocationName);
        if (found != levels.end())
            currentLevels = &found->second;
    }
    if (currentLevels)
        for (const auto& [index, list] : *currentLevels)
            LocaliseTexts(list);
    // The hint of a hidden-object game names its target through this parameter.
    if (const std::string hinted = GetParam("hint_game"); !hinted.empty())
    {
        const TEngParsedInt value = engParseInteger(hinted, 10, INT32_MIN, INT32_MAX);
        // "12" gives 12 and "-1" gives -1; text without digits, an overflowing number or "-5" also
        // gives -1, meaning no hint.
        hintTarget = value.digits && !value.overflowed && value.value >= -1 ? static_cast<int>(value.value) : -1;
        // Emptied once used, so the next opening does not repeat this hint.
        SetParam("hint_game", "");
    }
    runningGame = -1;
    if (RunningMainGame() && currentLevels)
    {
        runningGame = RunningGameForMap();
        bool found = false;
        // Pages are searched in index order and the first match wins. When nothing matches,
        // currentLevel keeps its earlier value.
        for (auto& [index, list] : *currentLevels)
        {
            for (CControl* element : list)
            {
                if (element->type == CControl::kGame && element->game == runningGame)
                {
                    currentLevel = index;
                    found = true;
                    break;
                }
                // A running game inside a frame has no page element of its own. It is borrowed as
                // the hint target so that SelectLevel opens the frame around it; a real hint is
                // never replaced, hence the test for -1.
                if (element->type == CControl::kFrame && hintTarget == -1)
                {
                    auto* frame = static_cast<CFrameControl*>(element);
                    bool holds = false;
                    for (CControl* child : frame->children)
                        holds = holds || child->game == runningGame;
                    if (holds)
                    {
                        hintTarget = runningGame;
                        frameFromRunningGame = true;
                        currentLevel = index;
                        found = true;
                        break;
                    }
                }
            }
            if (found)
                break;
        }
    }
    RefreshCheckBoxes();
    if (CBaseGui* ok = FindChild("button_ok"))
        ok->UpdateInput(0.0f);
    SelectLevel();
    // Takes the borrowed target back once SelectLevel has opened the frame, along with its
    // emitter, so the running game is not marked as if a hint pointed at it.
    if (frameFromRunningGame)
    {
        hintTarget = -1;
        g_ParticleManager.DestroyEmitter(&hintEmitter);
        frameFromRunningGame = false;
    }
}

void CMapLevels::RefreshCheckBoxes()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    auto* hint = dynamic_cast<CCheckBox*>(FindChild("CB_HideHint"));
    CBaseGui* extraControl = FindChild("CB_HideExtra");
    if (!profile || !hint || !extraControl)
        return;
    hint->SetChecked(profile->m_Settings.map_hint);
    if (auto* extraBox = dynamic_cast<CCheckBox*>(extraControl))
        extraBox->SetChecked(profile->m_Settings.map_extra);
    hint->SetEnabled(profile->m_Settings.difficulty != 2);
    // A page element can move a box, so both return to their base positions first; otherwise a
    // place taken from an earlier page would stick.
    hint->pos = hint->basePos;
    extraControl->pos = extraControl->basePos;
    if (ElementList* list = CurrentElements())
        for (CControl* element : *list)
        {
            if (element->type != CControl::kHideHintCheckBox && element->type != CControl::kHideExtraCheckBox)
                continue;
            CBaseGui* box = element->type == CControl::kHideHintCheckBox ? static_cast<CBaseGui*>(hint) : extraControl;
            box->pos = engVector(element->x, element->y);
            break;
        }
}

void CMapLevels::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    hintTarget = -1;
    g_ParticleManager.DestroyEmitter(&hintEmitter);
    // Covers the elements directly on the page; the children's emitters are stopped by Close of
    // their frames below.
    if (ElementList* list = CurrentElements())
        for (CControl* element : *list)
            if (element->closedEmitter != -1)
                g_ParticleManager.StopEmitter(element->closedEmitter, false);
    for (CFrameControl* frame : openFrames)
        frame->Close();
    openFrames.clear();
    if (CBaseGui* ok = FindChild("button_ok"))
        ok->SetEnabled(true);
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        if (auto* hint = dynamic_cast<CCheckBox*>(FindChild("CB_HideHint")))
            profile->m_Settings.map_hint = hint->IsChecked();
        if (auto* extraBox = dynamic_cast<CCheckBox*>(FindChild("CB_HideExtra")))
            profile->m_Settings.map_extra = extraBox->IsChecked();
    }
}

void CMapLevels::ReleaseResources()
{
    // Release has to reach the elements while they still exist, so it runs before ClearLevels
    // deletes them.
    for (auto& [name, table] : levels)
        for (auto& [index, list] : table)
            for (CControl* element : list)
                element->Release();
    ClearLevels();
    CXDialog::ReleaseResources();
    delete resources;
    // The destructor deletes this pointer too, so it must not keep the old address.
    resources = nullptr;
    g_ParticleManager.DestroyEmitter(&hintEmitter);
}

CMapLevels::ElementList* CMapLevels::CurrentElements()
{
    if (!currentLevels)
        return nullptr;
    // Page numbers run on through all locations of the file, so a currentLevel left from another
    // location is not found here and gives null.
    auto found = currentLevels->find(currentLevel);
    return found == currentLevels->end() ? nullptr : &found->second;
}

bool CMapLevels::HasLevel(int index) const
{
    return currentLevels && currentLevels->count(index) != 0;
}

void CMapLevels::PlayPressSound() const
{
    if (!pressSound.empty())
        g_SoundManager.Play(pressSound, false);
}

std::string CMapLevels::GetTaskText(int game, int task) const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return std::string();
    auto location = tasks.find(profile->m_SaveLocation.m_LocationName);
    if (location == tasks.end())
        return std::string();
    auto found = location->second.find({game, task});
    return found == location->second.end() ? std::string() : found->second;
}

// The result points into the element, so it is valid until the tables are freed, and its content
// changes when OpenDialog localises the texts. Frame children are not searched.
const std::wstring* CMapLevels::GetGameText(const std::string& location, int game) const
{
    auto found = levels.find(location);
    if (found == levels.end())
        return nullptr;
    for (const auto& [index, list] : found->second)
        for (const CControl* element : list)
            if (element->game == game)
                return &element->text;
    return nullptr;
}

bool CMapLevels::IsGameOpen(int game) const
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return false;
    const TSaveSubLocation* record = profile->m_SaveLocation.FindSubLocation(g_CurrentSubLocationNumber);
    if (!record)
        return false;
    // Played: finished, or left with its state stored.
    const auto played = [record](int number) {
        return record->m_NumberSet.count(number) != 0 || record->m_GameStates.count(number) != 0;
    };
    if (played(game))
        return true;
    // The parallel game is followed one step, not along a chain: if game 7 names 12, then 7 is
    // open once 12 has been played, whatever 12 itself names.
    if (g_CurrentSubLocation)
        if (const TGame* desc = g_CurrentSubLocation->FindGame(game))
            return desc->parallel_game != -1 && played(desc->parallel_game);
    return false;
}

bool CMapLevels::ComputePopupGeometry(float anchorX, float anchorY, float height, float topWidth, float topHeight,
                                      float middleHeight, float screenWidth, float scale, float miniX, float miniY,
                                      TPopupGeometry* out)
{
    // Written as a negated comparison so that a NaN middle height is refused too, before it is
    // used as a divisor.
    if (!out || !(middleHeight > 0.0f) || !std::isfinite(height))
        return false;
    TPopupGeometry g;
    g.anchorX = anchorX;
    g.anchorY = anchorY;
    g.height = height;
    // The popup stands above its anchor and is pushed back onto the screen. With anchorY 100 and
    // height 250 the top would be at -150, so dy is 150. With anchorX 900, width 200 and screen
    // width 1024, dx is -76.
    g.dy = anchorY - height < 0.0f ? height - anchorY : 0.0f;
    g.dx = anchorX + topWidth > screenWidth ? screenWidth - (anchorX + topWidth) : 0.0f;
    if (anchorX < 0.0f)
        g.dx = 0.0f;
    // Continuing those numbers, the centre is (924, 125), so the popup spans 824 to 1024 across
    // and 0 to 250 down.
    g.centerX = anchorX + topWidth / 2.0f + g.dx;
    g.centerY = anchorY - height / 2.0f + g.dy;
    const float s = scale;
    // Each place is its full-size offset from the centre times s, so the popup grows out of its
    // centre.
    g.middleX = g.centerX - s * topWidth / 2.0f;
    g.middleY = g.centerY + s * (topHeight - height / 2.0f);
    // The middle sprite is stretched over what the top leaves: height 250, top 50 and middle 20
    // give a factor of 10 at full scale. The absolute value keeps it from turning negative when
    // the height is less than the top.
    g.middleScaleY = s * std::fabs(height - topHeight) / middleHeight;
    g.topX = g.centerX - s * topWidth / 2.0f;
    g.topY = g.centerY - s * height / 2.0f;
    g.bottomX = g.topX;
    g.bottomY = g.centerY + s * height / 2.0f;
    g.miniX = g.centerX + s * (miniX - topWidth / 2.0f);
    g.miniY = g.centerY + s * (miniY - height / 2.0f);
    *out = g;
    return true;
}

// The HUD's cached controls, its notepad animator, hint-charge and skip-charge drawing, the
// per-game control states, the HUD lock, the mini-game buttons, the reward dialog after a level
// and the global-object finds.
#include "flow/CGameHud.h"

#include "flow/CPlaySettings.h"
#include "flow/TGlobalObjectFind.h"
#include "games/CBaseGame.h"
#include "hud/CTiegel.h"
#include "hud/inventory/CInventory.h"
#include "hud/toolbar/CToolbarPanel.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CBaseGui.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/CXDialog.h"
#include "media/CAnimationManager.h"
#include "media/CParticleManager.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TInventoryFinish.h"
#include "data/TSaveLocation.h"
#include "data/TStateHidingObjDesc.h"
#include "data/TSubGameBlock.h"
#include "data/TSubLocation.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/TextConversion.h"
#include "shell/TextRoutines.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "engine/engParse.h"
#include "shell/CSceneCamera.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace
{
// FindGameGui's cache: misses are kept too, while the GUI manager's controls stay as they were
// when it was filled (a screen released or loaded since empties it).
std::map<std::string, CBaseGui*> g_GameGuiCache;
// Compared with ControlsGeneration() on each lookup with a name; cached pointers are returned only
// while the two are equal.
uint64_t g_GameGuiCacheGeneration = 0;

// Shared by the alpha, drawing and show methods below, so a name added here takes part in all
// three.
const char* const kMatch3TypeButtons[] = {"classic_btn", "group_btn", "gun_btn", "spend_btn", "stretch_btn"};

// Null counts as not shown, so a lookup result can be passed in unchecked.
bool IsHudShown(CBaseGui* control)
{
    return control && control->IsVisible(false);
}

// Null also when a control of that name exists but is not a CXDialog.
CXDialog* FindHudDialog(const char* name)
{
    return dynamic_cast<CXDialog*>(CGameHud::FindGameGui(name));
}

void CloseHudDialog(const char* name, int result)
{
    if (CXDialog* dialog = FindHudDialog(name))
        dialog->CloseNow(result);
}

void CheckHudButton(CBaseGui* control, bool checked)
{
    // A control that is neither a check box nor a button, or is null, is left alone.
    if (auto* box = dynamic_cast<CCheckBox*>(control))
        box->SetChecked(checked);
    else if (auto* button = dynamic_cast<CButton*>(control))
        button->SetState(checked ? CButton::Press : CButton::Normal);
}
// Replaces the button's looks, one track per button state (pressed-over shows the pressed
// look; a missing disabled look shows the normal one). Nothing without the button or the
// normal, over or pressed sprite.
void SetButtonLookSprites(CSprite* normal, CSprite* over, CSprite* pressed, CSprite* disabled, CButton* button,
                          CSprite* mask)
{
    if (!button || !normal || !over || !pressed)
        return;
    // Cleared only after the checks above, so a missing sprite leaves the old look whole instead
    // of a button without tracks.
    button->tracks.clear();
    for (CSprite* look : {normal, over, pressed, pressed, disabled ? disabled : normal})
        button->AddAnimation(TAnimFrame(*look), mask);
    // The state keeps its value; it is set again because the tracks behind it are new.
    button->SetState(button->GetState());
}
// "label:value" into the control; nothing without it.
void SetLabel(CBaseGui* control, const char* label, int value)
{
    if (!control)
        return;
    char text[64];
    // "Money" and 250 give "Money:250". The buffer holds 63 characters and the terminator;
    // anything longer is cut.
    std::snprintf(text, sizeof text, "%s:%d", label, value);
    control->SetText(std::string(text));
}
// A particle emitter of that kind; -1 for the empty kind.
int CreateHudEmitter(const std::string& kind)
{
    return kind.empty() ? -1 : g_ParticleManager.CreateEmitter(kind.c_str());
}
} // namespace

// Looks in the right menu, the inventory, the toolbar, the toolbar's "desc_panel" and last the
// play screen. The first match wins, so a name used in two of these places gives the control of
// the earlier one. The result is cached under the name alone.
CBaseGui* CGameHud::FindGameGui(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // This check must come before the cache is read: after a screen change the stored pointers may
    // belong to controls that are gone.
    if (g_GameGuiCacheGeneration != g_GuiManager.ControlsGeneration())
    {
        g_GameGuiCache.clear();
        g_GameGuiCacheGeneration = g_GuiManager.ControlsGeneration();
    }
    // A hit can be null: a name that was missed stays missed until the cache is emptied, even if
    // the control could be found by then.
    if (auto it = g_GameGuiCache.find(name); it != g_GameGuiCache.end())
        return it->second;
    CBaseGui* found = g_RightMenu ? g_RightMenu->FindChild(name) : nullptr;
    if (!found)
    {
        if (CBaseGui* inventory = CToolbarPanel::FindInventory())
            found = inventory->FindChild(name);
    }
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    if (!found && toolbar)
        found = toolbar->FindChild(name);
    if (!found && toolbar)
    {
        if (CBaseGui* description = toolbar->FindChild("desc_panel"))
            found = description->FindChild(name);
    }
    if (!found)
        found = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, name.c_str());
    g_GameGuiCache[name] = found;
    return found;
}

void CGameHud::ClearGameGuiCache()
{
    g_GameGuiCache.clear();
}

// Draws the running hint animation or, when there is none, the gray sprite with the green one laid
// over it from the left in proportion to the charge.
void CGameHud::DrawHintCharge(bool onGlobalMap)
{
    if (!g_MainGame || g_MainGame->CanSkip() || g_HudLocked || !m_HintButton || !m_HintSpriteGray || !m_HintSpriteGreen)
        return;
    const float full = CPlaySettings::FullHintCharge();
    const bool animated = g_HintAnimation != -1;
    // At full charge the plain sprites are not drawn, but an animation that is still running is
    // played to its end.
    if (g_HintCharge >= full && (!animated || g_HintAnimationDone))
        return;
    if (onGlobalMap)
        return;
    engVector at = m_HintButton->GetPos();
    // The offset applies to the animation only; the plain sprites are drawn at the button's own
    // position.
    if (animated)
        at = at + g_GameParams.delta_hint_anim;
    const float first = g_GameParams.first_hint_charge_time;
    if (!animated)
    {
        DrawSpriteTinted(m_HintSpriteGray, at.x, at.y, 0.0f, 1.0f, 1.0f);
        // The second test keeps the divisor below above zero when the full charge is no greater
        // than the first charge time.
        if (g_HintCharge >= first && full - first > 0.0f)
        {
            CSprite* green = m_HintSpriteGreen;
            const float x = green->regionX;
            const float y = green->regionY;
            const float w = green->GetRegionWidth();
            const float h = green->GetRegionHeight();
            // With first 10, full 60 and a charge of 35 this is (35 - 10) / (60 - 10) = 0.5, so
            // the left half of the green sprite is drawn.
            const float part = std::clamp((g_HintCharge - first) / (full - first), 0.0f, 1.0f);
            green->SetRegion(x, y, w * part, h);
            DrawSpriteTinted(green, at.x, at.y, 0.0f, 1.0f, 1.0f);
            // The region is stored in the sprite itself. Left narrowed, it would be read as the
            // full width on the next call and the bar would shrink from frame to frame.
            green->SetRegion(x, y, w, h);
        }
        if (m_HintSpriteText)
            DrawSpriteTinted(m_HintSpriteText, at.x, at.y, 0.0f, 1.0f, 1.0f);
        return;
    }
    if (!g_HintAnimationDone)
        g_AnimationManager.Render(g_HintAnimation, at.x, at.y, 0.0f, nullptr, nullptr);
}

void CGameHud::OnNotebookEntryAdded()
{
    // Entry 1 plays when the changed mark is already set, entry 2 when it is not. Dossier entries
    // choose between 5 and 6 in the same way.
    m_NotebookAnimator.Play(m_NotebookAnimator.HasChanged() ? 1 : 2);
}

void CGameHud::StartNotebookEmitter()
{
    if (m_NotebookEmitter != -1)
        g_ParticleManager.StartEmitter(m_NotebookEmitter);
}

void CGameHud::OnNotepadOpened()
{
    TNotebookAnimator& animator = m_NotebookAnimator;
    // Entry 3 belongs to opening and entry 4 to closing. Each handler stops the other's entry
    // first, so a quick open and close does not leave both playing.
    animator.Stop(4);
    // With the changed mark set, or without entry 3, no opening animation plays and the button is
    // not hidden.
    if (!animator.HasChanged() && animator.HasAnimation(3))
    {
        animator.Play(3);
        animator.HideButton();
    }
}

void CGameHud::OnNotepadClosed()
{
    TNotebookAnimator& animator = m_NotebookAnimator;
    animator.Stop(3);
    if (!animator.HasAnimation(4))
    {
        // Looked at: the button comes back, checked unless it is pressed.
        animator.SetChanged(false);
        return;
    }
    // On this path the changed mark is not cleared here; that happens above only when there is no
    // closing animation.
    animator.Play(4);
    animator.HideButton();
}

// Applies the first record that fits the game and the current location, then returns. Records are
// not merged, so one with an empty location hides those for the same game that come after it.
void CGameHud::ApplyGameGuiStates(int game)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return;
    const TSaveLocation& save = profile->m_SaveLocation;
    for (const CVisibleGameGui& record : m_GameGuiStates)
    {
        // An empty Location fits every location: a record with no Location and n = 3 applies to
        // game 3 wherever it is played.
        if ((!record.Location.empty() && record.Location != save.m_LocationName) || record.n != game)
            continue;
        const std::vector<std::string>& saved = g_GameParams.save_gui_objects;
        for (const CPropertyGuiControl& entry : record.ctrls)
        {
            // A control listed in save_gui_objects that has a state in the save is skipped, so the
            // record does not overwrite what was saved. Listed but not yet saved, it still takes
            // the record's values.
            if (std::find(saved.begin(), saved.end(), entry.name) != saved.end() && save.m_ControlStates.count(entry.name))
                continue;
            if (CBaseGui* control = FindGameGui(entry.name))
            {
                control->SetVisible(entry.visible);
                control->SetEnabled(entry.enable);
                control->SetSkin(entry.skin, false);
            }
        }
        return;
    }
}

void CGameHud::SetupMiniWindowButtons(const TSubGameBlock& block, CResourceManager* resources)
{
    if (!resources)
        return;
    // An empty name becomes a null sprite. If it is one of the normal, over or pressed looks,
    // SetButtonLookSprites leaves that button as it was.
    auto sprite = [resources](const std::string& name) { return name.empty() ? nullptr : resources->ObtainSprite(name.c_str()); };
    SetButtonLookSprites(sprite(block.button_spt_active), sprite(block.button_spt_over), sprite(block.button_spt_press),
                         sprite(block.button_spt_disable), dynamic_cast<CButton*>(FindGameGui("CloseMiniWindowBtn")),
                         sprite(block.button_spt_maska));
    SetButtonLookSprites(sprite(block.button_skip_spt_active), sprite(block.button_skip_spt_over),
                         sprite(block.button_skip_spt_press), sprite(block.button_skip_spt_disable),
                         dynamic_cast<CButton*>(FindGameGui("SkipMiniWindowBtn")), nullptr);
}

void CGameHud::CountGlobalObjectFind(const std::string& name)
{
    // The loop does not stop at a match, so if several entries share a name, each of them counts
    // the find.
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
    {
        if (find->name == name)
            ++find->count;
    }
}

// Writes the counts in list order, each followed by a bar: 2, 0 and 5 become "2|0|5|". No names
// are stored, and LoadGlobalObjectFinds matches by position, so reordering the objects in the XML
// moves saved counts to other objects. Without a profile nothing is stored and the result is still
// true.
bool CGameHud::StoreGlobalObjectCounts()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return true;
    std::string text;
    for (const TGlobalObjectFind* find : m_GlobalObjectFinds)
        text += std::to_string(find->count) + "|";
    profile->m_SaveLocation.m_TextC = text;
    return true;
}

void CGameHud::RenderGlobalObjectCounts()
{
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
    {
        if (find->font)
            find->font->DrawText(find->x, find->y, 0, find->text + L" " + std::to_wstring(find->count));
    }
}

// The finds are owned here through raw pointers, so they are deleted before the list is cleared.
// Call StoreGlobalObjectCounts earlier if the counts are to be kept, since this method does not
// save them.
void CGameHud::ReleaseHud()
{
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
        delete find;
    m_GlobalObjectFinds.clear();
    m_NotebookAnimator.Release();
    g_AnimationManager.Destroy(&g_HintAnimation, false);
    // Set along with the destruction, so DrawHintCharge does not take the old animation for a
    // running one.
    g_HintAnimationDone = true;
    ClearGameGuiCache();
}

void CGameHud::OnDossierEntryAdded()
{
    CBaseGui* button = FindGameGui("NotepadBtn");
    // No animation plays while the notepad button is missing or hidden.
    if (IsHudShown(button))
        m_NotebookAnimator.Play(m_NotebookAnimator.HasChanged() ? 5 : 6);
}

void CGameHud::ShowPlayerButton(int player)
{
    CBaseGui* first = FindGameGui("ButtonPlayer1");
    CBaseGui* second = FindGameGui("ButtonPlayer2");
    if (!first || !second)
        return;
    // Player 0 has "ButtonPlayer1"; any other number selects "ButtonPlayer2". If one of the two is
    // missing, neither is touched.
    CheckHudButton(player != 0 ? second : first, true);
}

// Hides the HUD when locked and brings it back when unlocked: the tiegel, the right menu, the
// toolbar's lock button and the static inventory flag. The skip button is treated differently, as
// it is only ever hidden here.
void CGameHud::SetHudLocked(bool locked, uintptr_t source)
{
    // Sent before g_HudLocked changes, so a handler that runs inside Send still reads the old
    // value.
    g_EventDispatcher.Send(EVENT_KIND_CONTROL, locked ? GUI_EVENT_HUD_LOCKED : GUI_EVENT_HUD_UNLOCKED, source);
    g_HudLocked = locked;
    if (CTiegel* tiegel = CTiegel::Instance())
    {
        tiegel->SetButtonVisible(!locked);
        tiegel->SetShown(!locked);
    }
    bool slides = false;
    if (CBaseGui* menu = g_RightMenu)
    {
        // A menu with a second offset slides out and in; one without is switched off and on in
        // place. The choice is used again below for the inventory panel.
        slides = menu->deltaSecond.x != 0.0f || menu->deltaSecond.y != 0.0f;
        if (slides)
            menu->StartSlide(!locked, false);
        else
        {
            menu->SetEnabled(!locked);
            menu->SetVisible(!locked);
        }
    }
    // There is no matching branch for unlocking: showing the skip button again is left to other
    // code.
    if (locked)
    {
        if (CBaseGui* skip = FindGameGui("SkipMiniWindowBtn"))
        {
            skip->SetEnabled(false);
            skip->SetVisible(false);
        }
    }
    CToolbarPanel* toolbar = CToolbarPanel::Find();
    auto* lock = toolbar ? dynamic_cast<CButton*>(toolbar->FindChild("LockBtn")) : nullptr;
    if (lock)
    {
        // Read before the button is disabled, because disabling may change its state. On unlocking
        // it is put back after SetEnabled for the same reason.
        if (locked)
            g_LockButtonState = lock->GetState();
        lock->SetEnabled(!locked);
        lock->SetVisible(!locked);
        if (!locked)
            lock->SetState(g_LockButtonState);
    }
    // When the menu slides back in, the inventory panel follows the restored lock button: open if
    // it is pressed, closed if not. That is why this step comes after the button's state has been
    // put back.
    if (!locked && slides && toolbar && lock)
    {
        if (lock->IsPressed())
            toolbar->OpenPanel(CToolbarPanel::PanelInventory, true);
        else
        {
            // The toolbar's lock is lifted just for the call, so that ClosePanel finds it
            // unlocked, and then gets its former value back.
            const bool keep = toolbar->locked;
            toolbar->locked = false;
            toolbar->ClosePanel(CToolbarPanel::PanelInventory, true);
            toolbar->locked = keep;
        }
    }
    g_StaticInventoryShown = !locked;
}

void CGameHud::OnAfterLevelImageClicked()
{
    CloseHudDialog("Get_Object_After_Level", 1);
}

// Sends each reward of the finished game to the inventory, starting from the dialog's picture. The
// dialog, its "MainImage", the main game and the active game's description must all be present, or
// nothing is given.
void CGameHud::OnAfterLevelDialogClosed(CResourceManager* resources)
{
    CBaseGui* dialog = FindGameGui("Get_Object_After_Level");
    CBaseGui* image = dialog ? dialog->FindChild("MainImage") : nullptr;
    if (!dialog || !g_MainGame || !g_ActiveGameDesc || !image)
        return;
    const TInventoryFinish& finish = g_ActiveGameDesc->inventory_finish;
    if (finish.list.empty())
    {
        // No reward will be added, so the inventory is only brought up to date.
        if (auto* inventory = dynamic_cast<CInventory*>(CToolbarPanel::FindInventory()))
            inventory->RefreshState();
        return;
    }
    CSprite* picture = resources && !finish.image.empty() ? resources->ObtainSprite(finish.image.c_str())
                                                                      : nullptr;
    engVector start = image->GetPos();
    if (picture)
    {
        // Moves the start from the image's position to the middle of the picture. At x = 400 with
        // a width of 120 and an anchor of 20 it becomes 400 + 60 - 20 = 440; an anchor in the
        // middle changes nothing.
        start.x += picture->GetRegionWidth() / 2.0f - picture->anchorX;
        start.y += picture->GetRegionHeight() / 2.0f - picture->anchorY;
    }
    for (const std::string& name : finish.list)
    {
        // A name unknown to the registry is passed over and the remaining rewards are still added.
        if (g_WorldObjectRegistry.FindDescByType(name))
            CBaseGame::AddToInventory(name, g_MainGame, &start, 0, true, picture, nullptr, false, false, 1);
    }
}

void CGameHud::SetMatch3TypeButtonsAlpha(int alpha)
{
    for (const char* name : kMatch3TypeButtons)
    {
        if (CBaseGui* button = FindGameGui(name))
            button->SetAlpha(alpha);
    }
}

// Draws the match-3 controls directly, skipping those that are missing or not visible.
void CGameHud::RenderBoardControls()
{
    auto draw = [](const char* name) {
        if (CBaseGui* control = FindGameGui(name); control && control->IsVisible(true))
            control->Render();
    };
    for (const char* name : kMatch3TypeButtons)
        draw(name);
    // The order matters where controls overlap: each text whose name ends in 2 is drawn before its
    // partner and so lies beneath it.
    for (const char* name : {"left_rotate_btn", "right_rotate_btn", "clicks_text2", "clicks_text", "score_text2", "score_text"})
        draw(name);
}

void CGameHud::ShowMatch3TypeButtons(bool show)
{
    for (const char* name : kMatch3TypeButtons)
    {
        if (CBaseGui* button = FindGameGui(name))
        {
            button->SetVisible(show);
            button->SetEnabled(show);
        }
    }
}

void CGameHud::EnableMiniGameButtons(bool enable)
{
    if (!g_RightMenu)
        return;
    for (const char* name : {"MiniGameInfo", "MiniGameReset"})
    {
        if (CBaseGui* button = FindGameGui(name))
        {
            button->StartSlide(enable, false);
            button->SetEnabled(enable);
        }
    }
}

// One enabled button is enough for true. A missing button counts as disabled, as does a missing
// right menu.
bool CGameHud::AreMiniGameButtonsEnabled()
{
    if (!g_RightMenu)
        return false;
    CBaseGui* info = FindGameGui("MiniGameInfo");
    CBaseGui* reset = FindGameGui("MiniGameReset");
    return (info && info->IsEnabled()) || (reset && reset->IsEnabled());
}

// Fills the dialog from the description of the open window game and opens it. The description may
// carry a sprite name before the text key.
void CGameHud::ShowGameInfoDialog(CResourceManager* resources)
{
    CBaseGame* window = g_AddlyGame;
    CXDialog* dialog = FindHudDialog("GameInfoDialog");
    if (!window || !window->m_Desc || !dialog)
        return;
    std::string text = window->m_Desc->game_desc_local;
    std::string picture;
    // Split at the first bar: "pic|KEY" gives the sprite "pic" and the key "KEY". Without a bar
    // the whole string is the key and the background keeps its sprite.
    if (const size_t bar = text.find('|'); bar != std::string::npos)
    {
        picture = text.substr(0, bar);
        text = text.substr(bar + 1);
    }
    if (CBaseGui* label = dialog->FindChild("Text"))
        label->SetText(g_LocalizationTable.GetText(text.c_str()));
    if (CBaseGui* back = dialog->FindChild("MainBackGround"); back && resources && !picture.empty())
    {
        if (CSprite* sprite = resources->ObtainSprite(picture.c_str()))
            back->SetSprite(sprite);
    }
    dialog->OpenDialog();
}

bool CGameHud::IsGetObjectPanelShown()
{
    // Objects still flying count as a shown panel, even when neither dialog is visible.
    if (g_MainGame && !g_MainGame->FlightsEmpty())
        return true;
    return IsHudShown(FindGameGui("Get_Object")) || IsHudShown(FindGameGui("Get_Object_After_Level"));
}

// Tests x only, with both edges included, against the part of the scene at the current camera
// offset.
bool CGameHud::IsInScrollWindow(const engVector& point)
{
    if (!g_MainGame || !g_MainGame->m_Desc)
        return false;
    float window = g_MainGame->m_Desc->back_width;
    // A background wider than the default window is taken as two windows wide. With a default of
    // 1024, a width of 2048 gives 1024, so at a scroll of 300 the range is 300 to 1324; a width of
    // 1024 is used whole.
    if (static_cast<float>(g_GameParams.default_window_width) < window)
        window /= 2.0f;
    const float scroll = g_SceneCamera.offsetX;
    return scroll <= point.x && point.x <= scroll + window;
}

// Enables the button when at least one way to another location can be pointed at on the visible
// part of the scene.
void CGameHud::UpdateShowMoveLocation()
{
    CBaseGui* button = FindGameGui("ShowMoveLocation");
    if (!button)
        return;
    // An open mini window, a missing main game or a game with a find list disables the button
    // without looking at the entries.
    if (g_MiniWindowOpen || !g_MainGame || g_MainGame->HasFindList())
    {
        button->SetEnabled(false);
        return;
    }
    bool enabled = false;
    for (const TSubGameDesc& entry : g_MainGame->m_SubGames)
    {
        // Only entries whose target game has a Location count; without a current sub-location
        // there is no target at all.
        const TGame* target = g_CurrentSubLocation ? g_CurrentSubLocation->FindGame(entry.game) : nullptr;
        if (!target || !target->Location)
            continue;
        CWorldObject* object = g_WorldObjectRegistry.FindObjectByType(entry.clk_object, g_MainGame);
        // The object must be in exactly the state the entry names, otherwise this way is not open
        // at the moment.
        if (!object || object->currentState != entry.state)
            continue;
        const TStateHidingObjDesc* state = object->GetCurrentStateDesc();
        if (state && IsInScrollWindow(state->arrow_hint_pos))
        {
            enabled = true;
            break;
        }
    }
    button->SetEnabled(enabled);
}

void CGameHud::UpdateSearchListButton()
{
    // No tutorial steps exist today, so the step type that disables "SearchListBtn" never comes.
}

// Replaces the list with the objects of the XML file and then fills in the saved counts. False
// means that the file could not be read, which leaves the list empty, or that some object was
// incomplete; in that case the complete ones are still loaded.
bool CGameHud::LoadGlobalObjectFinds(const char* path)
{
    if (!path)
        return false;
    for (TGlobalObjectFind* find : m_GlobalObjectFinds)
        delete find;
    m_GlobalObjectFinds.clear();
    TiXmlDocument doc;
    if (!ReadXmlOrLog(&doc, TXmlSource::File(path).Root("Global_Objects"), nullptr))
        return false;
    const TiXmlElement* root = doc.RootElement();
    // A missing element and one without text both give an empty string, so the checks below treat
    // them alike.
    auto text = [](const TiXmlElement* parent, const char* name) -> std::string {
        const TiXmlElement* child = parent->FirstChildElement(name);
        const char* value = child ? child->GetText() : nullptr;
        return value ? value : std::string();
    };
    bool complete = true;
    for (const TiXmlElement* object = root->FirstChildElement("Object"); object; object = object->NextSiblingElement("Object"))
    {
        auto* find = new TGlobalObjectFind;
        find->name = text(object, "name");
        Utf8ToWide(text(object, "name_render"), &find->text);
        const std::string font = text(object, "font");
        if (!font.empty())
            find->font = std::make_unique<CEngineFont>(font.c_str(), false);
        find->x = engParseFloat(text(object, "pos_x")).value;
        find->y = engParseFloat(text(object, "pos_y")).value;
        // Name, text and font are required; the position is not checked. A dropped object takes no
        // place in the list, so the saved counts line up with the kept objects only.
        if (find->name.empty() || find->text.empty() || !find->font)
        {
            delete find;
            complete = false;
            continue;
        }
        m_GlobalObjectFinds.push_back(find);
    }
    // Reverses StoreGlobalObjectCounts. For "2|0|5|" the bars at 1, 3 and 5 give 2, 0 and 5. When
    // the text has fewer bars than there are objects, the rest keep their initial count; digits
    // after the last bar are ignored.
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
    {
        const std::string& counts = profile->m_SaveLocation.m_TextC;
        size_t begin = 0;
        for (TGlobalObjectFind* find : m_GlobalObjectFinds)
        {
            const size_t bar = counts.find('|', begin);
            if (bar == std::string::npos)
                break;
            find->count = engParseInt<int>(counts.substr(begin, bar - begin).c_str());
            begin = bar + 1;
        }
    }
    return complete;
}

// Draws the bar and also advances the charge, so the charge grows only in frames where this method
// gets past its checks. Calling it twice in a frame would charge twice as fast.
void CGameHud::RenderSkipChargeBar(CResourceManager* resources)
{
    CBaseGui* skip = FindGameGui("SkipMiniWindowBtn");
    if (!IsHudShown(skip))
        return;
    const std::string backName = skip->GetParam("fill_back_spt");
    const std::string lineName = skip->GetParam("fill_line_spt");
    // An empty parameter or missing resources keep the sprite from an earlier call;
    // ForgetLocationSprites resets both.
    if (!backName.empty() && resources)
        m_SkipBarBack = resources->ObtainSprite(backName.c_str());
    if (!lineName.empty() && resources)
        m_SkipBarLine = resources->ObtainSprite(lineName.c_str());
    if (!m_SkipBarBack || !m_SkipBarLine || !skip->IsVisible(false))
        return;

    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const float step = TimerZeroStep();
    CBaseGui* notepad = FindGameGui("notepad_dialog");
    // The window's focus is not known below app/: an inactive window gets no frames anyway.
    const bool charging = !CPlaySettings::IsPauseDialogShown() && !(profile && profile->m_Settings.difficulty == 2) &&
                          !IsHudShown(notepad) && !g_SavingDisabled;
    // Despite its name this works as a countdown: the charge starts to grow once it has reached
    // zero. It stands still during a pause, at difficulty 2, with the notepad open or while saving
    // is disabled.
    if (charging)
        g_SkipChargeRate -= step;
    // With inventory type 0 a full bar vanishes completely; with other types the back sprite is
    // still drawn.
    if (g_SkipCharge >= 100.0f && g_GameParams.inventory_type == 0)
        return;
    if ((profile && !profile->m_Settings.skip_puzzle) || !g_AddlyGame)
        return;
    const engVector at = skip->GetPos();
    // The bar fades together with the window game. Clamping comes before the cast, because
    // converting a negative float to an unsigned integer is undefined.
    const uint32_t alpha = static_cast<uint32_t>(std::clamp(g_AddlyGame->m_Alpha, 0.0f, 255.0f));
    // Alpha goes into the top byte over white: 128 gives 0x80FFFFFF, which changes the opacity and
    // not the colours.
    const uint32_t tint = (alpha << 24) | 0xFFFFFFu;
    DrawSpriteTinted(m_SkipBarBack, at.x, at.y, 0.0f, 1.0f, 1.0f, tint);
    if (g_SkipChargeRate <= 0.0f && profile && charging)
    {
        if (profile->m_Settings.difficulty == 3)
        {
            // At difficulty 3 the profile sets the time for a full charge: with 50, a step of 0.02
            // adds 0.04. A time of 0 adds nothing, which also avoids dividing by zero.
            if (profile->m_Settings.skip_recharge_time != 0.0f)
                g_SkipCharge += step * 100.0f / profile->m_Settings.skip_recharge_time;
        }
        else
        {
            // The other difficulties take the time from the game parameters, and difficulty 1
            // scales it. A time of 60 with a coefficient of 1.5 becomes 90, so a step of 0.9 adds
            // 1.
            float d = g_GameParams.procent_line_int;
            if (profile->m_Settings.difficulty == 1)
                d *= g_GameParams.norm_level_skip_coeff;
            if (d != 0.0f)
                g_SkipCharge = std::min(100.0f, g_SkipCharge + step * 100.0f / d);
        }
    }
    const float x = m_SkipBarLine->regionX;
    const float y = m_SkipBarLine->regionY;
    const float w = m_SkipBarLine->GetRegionWidth();
    const float h = m_SkipBarLine->GetRegionHeight();
    // The charge is used as a percentage of the width: 200 wide at a charge of 25 gives 200 / 100
    // * 25 = 50. The full region is put back below, as the next call reads its width from the
    // sprite again.
    m_SkipBarLine->SetRegion(x, y, w / 100.0f * g_SkipCharge, h);
    if (g_SkipCharge < 100.0f)
        DrawSpriteTinted(m_SkipBarLine, at.x, at.y, 0.0f, 1.0f, 1.0f, tint);
    m_SkipBarLine->SetRegion(x, y, w, h);
}

// The sprites are only borrowed, so the pointers are dropped and nothing is deleted. The next
// RenderSkipChargeBar obtains them again by name.
void CGameHud::ForgetLocationSprites()
{
    m_SkipBarBack = nullptr;
    m_SkipBarLine = nullptr;
}

// Looks up the toolbar, the text controls and the hint sprites, creates the emitters and loads the
// notepad animations. Controls that are not found stay null and their updates are skipped.
// ForgetControls and DestroyEmitters undo the lookups and the emitters.
void CGameHud::BindControls(IFlowController* controller)
{
    m_ToolbarPanel = CToolbarPanel::Find();
    if (m_ToolbarPanel)
    {
        m_ToolbarPanel->LinkController(controller);
        m_ToolbarPanel->OpenPanel(CToolbarPanel::PanelInventory, true);
    }
    m_TextScores = FindGameGui("text_scores");
    m_TextScores2 = FindGameGui("text_scores2");
    m_TextTimeLeft = FindGameGui("text_time_left");
    m_TextEmotions = FindGameGui("text_emotions");
    m_TextMoney = FindGameGui("text_money");

    // Without the main resources the sprites stay null. DrawHintCharge needs the gray and green
    // ones to draw at all, while the text sprite is optional.
    m_HintSpriteGray = g_MainResources ? g_MainResources->ObtainSprite("spt_hint_gray") : nullptr;
    m_HintSpriteGreen = g_MainResources ? g_MainResources->ObtainSprite("spt_hint_green") : nullptr;
    m_HintSpriteText = g_MainResources ? g_MainResources->ObtainSprite("spt_hint_text") : nullptr;
    ShowPlayerButton(g_CurrentPlayer);

    // Created but not started: StartNotebookEmitter does that. The notepad and hint-charging
    // emitters below run from the start.
    m_NotebookEmitter = CreateHudEmitter(g_GameParams.add_to_notebook_particle);
    m_NotepadEmitter = CreateHudEmitter(g_GameParams.particle_menu);
    if (m_NotepadEmitter != -1)
        g_ParticleManager.StartEmitter(m_NotepadEmitter);
    m_HintReadyEmitter = CreateHudEmitter(g_GameParams.particle_get_hint_active);
    m_HintChargingEmitter = CreateHudEmitter(g_GameParams.particle_get_hint_no_active);
    if (m_HintChargingEmitter != -1)
        g_ParticleManager.StartEmitter(m_HintChargingEmitter);
    m_SkipReadyEmitter = CreateHudEmitter(g_GameParams.fx_skipminigame_loading_end);

    // Entries 1 to 6 of the notepad animator come from the first six animations of the list.
    const std::vector<CAnimation>& animations = g_GameParams.animation_notebook;
    // List index 0 becomes entry 1, and animations after the sixth are ignored. A shorter list
    // leaves the later entries unloaded, which is why the open and close handlers ask HasAnimation
    // first.
    for (size_t i = 0; i < animations.size() && i < 6; ++i)
        m_NotebookAnimator.LoadEntry(static_cast<int>(i) + 1, animations[i]);
}

void CGameHud::InitNotebookAnimator(void (*afterRender)(CBaseGui*))
{
    m_NotebookAnimator.Init(afterRender);
}

void CGameHud::RenderNotebookAnimation()
{
    m_NotebookAnimator.RenderCurrent();
}

// The button is handed in by the caller, not looked up by BindControls. Null is accepted and turns
// off DrawHintCharge.
void CGameHud::TakeHintButton(CButton* button, void (*afterRender)(CBaseGui*))
{
    m_HintButton = button;
    if (m_HintButton)
        m_HintButton->SetAfterRenderCallback(afterRender);
}

CBaseGui* CGameHud::HintButton() const
{
    return m_HintButton;
}

void CGameHud::KeepGameGuiStates(std::vector<CVisibleGameGui> states)
{
    m_GameGuiStates = std::move(states);
}

void CGameHud::FindToolbarPanel()
{
    m_ToolbarPanel = CToolbarPanel::Find();
}

void CGameHud::OpenToolbarPanels()
{
    // The pointer is null before BindControls or FindToolbarPanel has found the toolbar, and again
    // after ForgetControls.
    if (!m_ToolbarPanel)
        return;
    m_ToolbarPanel->OpenPanel(1, false);
    m_ToolbarPanel->OpenPanel(0, false);
}

void CGameHud::SetUpToolbarForGame(CBaseGame* game)
{
    if (m_ToolbarPanel)
        m_ToolbarPanel->SetupForGame(game);
}

void CGameHud::RestoreToolbarView(TGame* closed)
{
    if (m_ToolbarPanel)
        m_ToolbarPanel->RestoreInventoryView(closed);
}

void CGameHud::UpdateCounters(CProfile& profile)
{
    SetLabel(m_TextEmotions, "Emotions", profile.m_SaveLocation.GetInventory(g_CurrentPlayer).Emotion());
    SetLabel(m_TextMoney, "Money", profile.m_SaveLocation.m_Money);
    if (g_MainGame && m_TextTimeLeft)
    {
        // Relax mode and disabled saving both replace the remaining time with the fixed text.
        if (!profile.m_Settings.relax_mode && !g_SavingDisabled)
            m_TextTimeLeft->SetText(L"Time: " + FormatTimeHms(g_MainGame->GetSecondsLeft()));
        else
            m_TextTimeLeft->SetText(std::wstring(L"Relax Mode"));
    }
}

void CGameHud::RenderButtonEmitters()
{
    if (!g_HudLocked)
    {
        g_ParticleManager.SetEmitterPosition(m_NotebookEmitter, g_GameParams.notebook_particle_pos, false);
        g_ParticleManager.RenderEmitter(m_NotebookEmitter, nullptr, false);
        g_ParticleManager.SetEmitterPosition(m_NotepadEmitter, g_GameParams.particle_menu_pos, false);
        // Both hint emitters get the same position, since only one of them is drawn per call.
        g_ParticleManager.SetEmitterPosition(m_HintReadyEmitter, g_GameParams.particle_get_hint_pos, false);
        g_ParticleManager.SetEmitterPosition(m_HintChargingEmitter, g_GameParams.particle_get_hint_pos, false);
        g_ParticleManager.RenderEmitter(m_NotepadEmitter, nullptr, false);
    }
    // This choice stands outside the HUD lock test. A missing or disabled hint button shows the
    // charging effect, any other state the ready effect.
    if (!m_HintButton || m_HintButton->GetState() == kButtonDisabled)
        g_ParticleManager.RenderEmitter(m_HintChargingEmitter, nullptr, false);
    else
        g_ParticleManager.RenderEmitter(m_HintReadyEmitter, nullptr, false);
}

void CGameHud::RenderSkipReadyEmitter()
{
    if (m_SkipReadyEmitter != -1 && g_ParticleManager.IsEmitterActive(m_SkipReadyEmitter) && !g_HudLocked)
        g_ParticleManager.RenderEmitter(m_SkipReadyEmitter, nullptr, false);
}

// Swaps the running hint emitter from ready to charging, in step with RenderButtonEmitters, which
// picks the one to draw by the button's state.
void CGameHud::StartHintRecharge()
{
    g_ParticleManager.StopEmitter(m_HintReadyEmitter, false);
    g_ParticleManager.StartEmitter(m_HintChargingEmitter);
}

void CGameHud::RestartSkipReadyEmitter(const engVector& at)
{
    // The id is -1 when the parameters name no effect.
    if (m_SkipReadyEmitter < 0)
        return;
    // Stopping, moving and starting in this order lets an effect that is still running begin anew
    // at the new position.
    g_ParticleManager.StopEmitter(m_SkipReadyEmitter, true);
    g_ParticleManager.SetEmitterPosition(m_SkipReadyEmitter, at, true);
    g_ParticleManager.StartEmitter(m_SkipReadyEmitter);
}

// The ids are passed by address, so the manager can reset them as it destroys the emitters.
void CGameHud::DestroyEmitters()
{
    g_ParticleManager.DestroyEmitter(&m_NotebookEmitter);
    g_ParticleManager.DestroyEmitter(&m_NotepadEmitter);
    g_ParticleManager.DestroyEmitter(&m_HintReadyEmitter);
    g_ParticleManager.DestroyEmitter(&m_HintChargingEmitter);
    g_ParticleManager.DestroyEmitter(&m_SkipReadyEmitter);
}

// Drops the pointers without deleting the controls. The methods that use them test for null, so
// they skip their work until BindControls and TakeHintButton set the pointers again.
void CGameHud::ForgetControls()
{
    m_ToolbarPanel = nullptr;
    m_HintButton = nullptr;
    m_TextScores = m_TextScores2 = m_TextTimeLeft = m_TextEmotions = m_TextMoney = nullptr;
}

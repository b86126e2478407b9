/*
 * Runs a notebook of four sections: pages (0), dossier cards (1), objects (2) and mechanism cards
 * (3). Init loads the content, and the section and its position then decide what RefreshBackground
 * puts in the background, what RefreshCaptions writes and which turn buttons it enables. Opening
 * and closing go through animationState, 1 while the opening animation runs and 2 while the
 * closing one does; UpdateInput ends both. CloseNow does nothing until mayClose is set, so a close
 * starts with StartClosing. The pages on show come from the current profile's entry list, whose
 * values are indices into the loaded pages.
 */
#include "journal/CGlobalHelpDialog.h"

#include "journal/TNotebookHooks.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "gui/CButton.h"
#include "gui/CCheckBox.h"
#include "gui/CGuiManager.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "data/TGameParams.h"
#include "data/TSaveLocation.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CSoundManager.h"
#include "journal/Viewer.h"
#include "engine/CSprite.h"
#include "engine/engDrawHelpers.h"
#include "engine/engMotion.h"
#include "gui/GuiIds.h"

#include <algorithm>

namespace
{
// A turn sets turnLock to 255 and UpdateInput lowers it at speed 500, so with dt in seconds
// TurnPage refuses another turn for about 255 / 500, half a second. Objects in section 2 turn
// without this lock.
constexpr float kTurnLock = 255.0f;
constexpr float kTurnLockSpeed = 500.0f;
constexpr size_t kCounterBuffer = 1024;

CGlobalHelpDialog* AsGlobalHelpDialog(void* listener) { return static_cast<CGlobalHelpDialog*>(listener); }

void SetCaption(CBaseGui* control, const std::string& token)
{
    if (control)
        control->SetText(g_LocalizationTable.GetText(token.c_str()));
}

void SetTurnButton(CBaseGui* control, bool enabled)
{
    if (!control)
        return;
    control->SetVisible(true);
    control->SetEnabled(enabled);
    if (auto* button = dynamic_cast<CButton*>(control))
        button->SetState(enabled ? CButton::Normal : CButton::Disabled);
}

void OpenScreenDialog(const char* dialogName, bool withText)
{
    auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, dialogName));
    if (!dialog)
        return;
    if (withText)
        dialog->OpenWithText(std::string());
    else
        dialog->OpenDialog();
}
} // namespace

// A plain function, so that Init can store it in g_NotebookSelectSection. It looks the notebook up
// by name on each call and so keeps no pointer to a dialog that may be gone.
void NotebookSelectSection(int value)
{
    if (auto* notebook =
            dynamic_cast<CGlobalHelpDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "notepad_dialog")))
        notebook->SelectSection(value);
}

CGlobalHelpDialog::CGlobalHelpDialog()
{
    renderPriority = 50;
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

CGlobalHelpDialog::~CGlobalHelpDialog()
{
    g_EventDispatcher.RemoveListener(this);
    FreeContent();
    g_AnimationManager.Destroy(&openAnimation, false);
    g_AnimationManager.Destroy(&closeAnimation, false);
}

// Apart from the bases only the two flags are taken over. The resource groups are deleted by
// FreeContent, so a copy sharing them would delete them a second time; it loads its own content in
// Init.
CGlobalHelpDialog::CGlobalHelpDialog(const CGlobalHelpDialog& other)
    : CXDialog(other), CBlackBlender(other), showBlockedDossiers(other.showBlockedDossiers),
      showBlockedMechanisms(other.showBlockedMechanisms)
{
}

void CGlobalHelpDialog::ClearBackground()
{
    if (CBaseGui* background = FindChild("MainBackGround"))
        background->ClearAnimations();
}

void CGlobalHelpDialog::FreeContent()
{
    // The background holds a frame copied from a picture of one of the groups, so it is cleared
    // first; then the lists that point at the sprites go, and the groups last. Setting each
    // pointer to null lets the destructor call this again after ReleaseResources.
    ClearBackground();
    pages.clear();
    objects.clear();
    dossiers.clear();
    mechanisms.clear();
    for (CResourceManager** group : {&pagesResources, &dossierResources, &mechanismResources, &objectResources})
    {
        delete *group;
        *group = nullptr;
    }
}

// The list lives in the current profile's save, so it is looked up at each use and not kept:
// another profile means another list. Null without a profile.
std::vector<int>* CGlobalHelpDialog::Entries()
{
    CProfile* profile = CurrentProfile();
    return profile ? &profile->m_SaveLocation.GetNotebookEntries() : nullptr;
}

// Two steps: pagePosition picks an entry, and the entry's value picks the page. With entries 4, 7,
// 2 and position 1 the result is pages[7]. Both indices are checked, since the position can be -1
// and a saved value can lie beyond the pages of the loaded file.
TNotebookPage* CGlobalHelpDialog::CurrentPage()
{
    const std::vector<int>* entries = Entries();
    if (!entries || pagePosition < 0 || pagePosition >= static_cast<int>(entries->size()))
        return nullptr;
    const int page = (*entries)[static_cast<size_t>(pagePosition)];
    return page >= 0 && page < GetPageCount() ? &pages[static_cast<size_t>(page)] : nullptr;
}

void CGlobalHelpDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    g_NotebookSelectSection = NotebookSelectSection;
    const std::string dossierPath = GetParam("path_dossier");
    const std::string mechanismPath = GetParam("path_mechanism");
    LoadDossiers(dossierPath.empty() ? "Data/Scripts/Notepad/dossier.xml" : dossierPath);
    LoadMechanisms(mechanismPath.empty() ? "Data/Scripts/Notepad/mechanism.xml" : mechanismPath);
    LoadObjects("Data/Scripts/Notepad/object.xml");
    if (CProfile* profile = CurrentProfile())
    {
        // The pages file depends on the player stored in the save. The saved object states come
        // after LoadObjects, so that there are objects to apply them to.
        LoadPages(PagesFileForKey(profile->m_SaveLocation.m_CurrentPlayer));
        if (!profile->m_SaveLocation.m_TextA.empty())
            ApplyObjectStates(profile->m_SaveLocation.m_TextA);
    }
    // On a repeated Init the old animations must be destroyed before their ids are overwritten, as
    // nothing else here remembers them.
    g_AnimationManager.Destroy(&openAnimation, false);
    g_AnimationManager.Destroy(&closeAnimation, false);
    openAnimation = g_AnimationManager.Create(g_GameParams.animation_open_notepad.c_str());
    closeAnimation = g_AnimationManager.Create(g_GameParams.animation_close_notepad.c_str());

    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, false);
    };
    subscribe(FindChild("button_next"), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->OnNextClicked(); });
    subscribe(FindChild("button_prev"), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->OnPrevClicked(); });
    subscribe(FindChild("button_ok"), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->StartClosing(); });
    subscribe(FindChild("button_notepad"), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->StartClosing(); });
    // The index in tabNames is the section number; section 2 gets no tab subscription.
    if (!tabNames[0].empty())
        subscribe(FindChild(tabNames[0]), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->OnTabClicked(0); });
    if (!tabNames[1].empty())
        subscribe(FindChild(tabNames[1]), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->OnTabClicked(1); });
    if (!tabNames[3].empty())
        subscribe(FindChild(tabNames[3]), [](uintptr_t, void* l) { AsGlobalHelpDialog(l)->OnTabClicked(3); });
    subscribe(FindChild("Button_Pets"), [](uintptr_t, void*) { OpenScreenDialog("PetsDialog", false); });
    subscribe(FindChild("Button_Shop"), [](uintptr_t, void*) { OpenScreenDialog("GameShopDialog", false); });
    subscribe(FindChild("Button_Achievements"),
              [](uintptr_t, void*) { OpenScreenDialog("achievements_dialog", false); });
    subscribe(FindChild("Button_collection"), [](uintptr_t, void*) { OpenScreenDialog("CollectionDialog", true); });
    hasNotepadButton = FindChild("button_notepad") != nullptr;

    // Without pages section 0 would have nothing to show, so the notebook starts on the dossiers.
    if (pages.empty())
        section = 1;
    const std::string blockDossier = GetParam("show_block_dossier");
    const std::string blockMechanism = GetParam("show_block_mechanism");
    // An absent parameter keeps the flag as it is, which lets a copy keep the setting it took from
    // its original.
    if (!blockDossier.empty())
        showBlockedDossiers = ParseBool(blockDossier.c_str());
    if (!blockMechanism.empty())
        showBlockedMechanisms = ParseBool(blockMechanism.c_str());
    RefreshDossiers();
    // -1 means no card. When turning skips blocked cards, the start should be an active card, so
    // the active flags are computed before the first one is looked for.
    if (showBlockedDossiers)
        currentDossier = dossiers.empty() ? -1 : 0;
    else
    {
        RecomputeActive(dossiers);
        currentDossier = FirstActive(dossiers);
    }
    if (showBlockedMechanisms)
        currentMechanism = mechanisms.empty() ? -1 : 0;
    else
    {
        RecomputeActive(mechanisms);
        currentMechanism = FirstActive(mechanisms);
    }
}

void CGlobalHelpDialog::PruneFirstPages(std::vector<int>& entries, const std::vector<int>& firstPages)
{
    // The opening pages go once the list has grown past their number: with first pages 0 and 1,
    // entries 0, 1 stay, while 0, 1, 5 become 5. The size is compared once, and each first page
    // removes at most one entry, so at least one entry is left.
    if (entries.size() <= firstPages.size())
        return;
    for (const int page : firstPages)
    {
        const auto it = std::find(entries.begin(), entries.end(), page);
        if (it != entries.end())
            entries.erase(it);
    }
}

void CGlobalHelpDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    CProfile* profile = CurrentProfile();
    if (!profile)
        return;
    RefreshDossiers();
    RefreshMechanisms();
    auto& lists = profile->m_SaveLocation.m_NotebookEntries;
    const std::vector<int>& firstPages = g_GameParams.pages_notebook_first;
    if (!lists.empty())
        PruneFirstPages(lists.begin()->second, firstPages);
    if (lists.size() >= 2)
        PruneFirstPages(std::next(lists.begin())->second, firstPages);
    // Counted after pruning, which may have shortened the list. seenEntries is the count at the
    // last close, so a different count means the list has changed since, and the book opens at the
    // last entry: 3 before and 5 now give position 4. An empty list gives -1, which CurrentPage
    // answers with null.
    const int count = static_cast<int>(profile->m_SaveLocation.GetNotebookEntries().size());
    if (count != seenEntries)
        pagePosition = count - 1;
    if (openAnimation != -1)
    {
        animationState = 1;
        g_AnimationManager.Restart(openAnimation);
        g_AnimationManager.Play(openAnimation, false, true, true);
    }
    else
        ShowContent();
}

void CGlobalHelpDialog::ShowContent()
{
    RefreshBackground();
    RefreshCaptions();
    if (CBaseGui* back = FindChild("BgBackGround"))
        back->SetAlpha(0);
    if (CBaseGui* back = FindChild("MainBackGround"))
        back->SetAlpha(0);
    ShowControl(FindChild("button_notepad"), notepadButtonShown);
    if (NotebookHooks().notebookShown)
    {
        const std::vector<int>* entries = Entries();
        // The hook gets the page number behind the position, or -1 when the position has no entry:
        // entries 4, 7 and position 1 report 7.
        const bool valid = entries && pagePosition >= 0 && pagePosition < static_cast<int>(entries->size());
        NotebookHooks().notebookShown(section, pagePosition, valid ? (*entries)[static_cast<size_t>(pagePosition)] : -1);
    }
}

void CGlobalHelpDialog::ShowNotepadButton()
{
    if (CBaseGui* button = FindChild("button_notepad"))
        button->SetVisible(notepadButtonShown);
}

void CGlobalHelpDialog::SelectSection(int value)
{
    section = value;
    RefreshBackground();
    RefreshCaptions();
    // Checks the tab's box so that the tabs follow a change made from code, such as the sheet
    // dialog's OpenNotebookPage. Other values, 2 among them, have no tab and leave the boxes
    // alone.
    const std::string* tab = value == 0 ? &tabNames[0] : value == 1 ? &tabNames[1] : value == 3 ? &tabNames[3] : nullptr;
    if (tab && !tab->empty())
        if (auto* box = dynamic_cast<CCheckBox*>(FindChild(*tab)))
            box->SetChecked(true);
}

void CGlobalHelpDialog::OnTabClicked(int value) { SelectSection(value); }

void CGlobalHelpDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    MoveValueTowardWithStep(turnLock, 0.0f, kTurnLockSpeed, dt);
    if (openAnimation != -1)
        g_AnimationManager.Update(openAnimation, dt);
    if (closeAnimation != -1)
        g_AnimationManager.Update(closeAnimation, dt);
    if (animationState == 1 && g_AnimationManager.IsFinished(openAnimation))
    {
        animationState = 0;
        g_AnimationManager.Stop(openAnimation);
        ShowContent();
    }
    else if (animationState == 2 && g_AnimationManager.IsFinished(closeAnimation))
    {
        mayClose = true;
        animationState = 0;
        g_AnimationManager.Stop(closeAnimation);
    }
    if (mayClose)
        CloseNow(1);
}

void CGlobalHelpDialog::StartClosing()
{
    if (closeAnimation == -1)
    {
        // The close itself is left to UpdateInput, which looks at the flag at its end.
        mayClose = true;
        return;
    }
    // This also replaces state 1: when closing starts during the opening animation, the end of
    // that animation no longer leads to ShowContent.
    animationState = 2;
    g_AnimationManager.Restart(closeAnimation);
    g_AnimationManager.Play(closeAnimation, false, true, true);
}

void CGlobalHelpDialog::CloseNow(int /*result*/)
{
    // A call from elsewhere does nothing while the flag is down, so the closing animation cannot
    // be cut short that way.
    if (!mayClose)
        return;
    CXDialog::CloseNow(1);
    ShowControl(GuiGameLink().FindGameGui("NotepadBtn"), false);
    const std::vector<int>* entries = Entries();
    seenEntries = entries ? static_cast<int>(entries->size()) : 0;
    // Lowered again, so that the next opening needs its own StartClosing.
    mayClose = false;
    notepadButtonShown = false;
    animationState = 0;
    if (openAnimation != -1)
        g_AnimationManager.Stop(openAnimation);
    if (closeAnimation != -1)
        g_AnimationManager.Stop(closeAnimation);
    if (NotebookHooks().notebookClosed)
        NotebookHooks().notebookClosed();
}

void CGlobalHelpDialog::ReleaseResources()
{
    CBaseGui::ReleaseResources();
    FreeContent();
    g_EventDispatcher.RemoveListener(this);
}

void CGlobalHelpDialog::RefreshBackground()
{
    CBaseGui* background = FindChild("MainBackGround");
    if (!background)
        return;
    // Cleared before a picture is chosen, so that an entry without one leaves an empty background,
    // not the last picture. Section 2 chooses none: Render draws the objects itself.
    background->ClearAnimations();
    CSprite* picture = nullptr;
    if (section == 0)
    {
        if (const TNotebookPage* page = CurrentPage())
            picture = page->picture;
    }
    else if (section == 1 || section == 3)
    {
        const std::vector<TNotebookCard>& cards = section == 1 ? dossiers : mechanisms;
        const int index = section == 1 ? currentDossier : currentMechanism;
        if (index >= 0 && index < static_cast<int>(cards.size()))
        {
            const TNotebookCard& card = cards[static_cast<size_t>(index)];
            picture = card.active ? card.activePicture : card.blockedPicture;
        }
    }
    if (!picture)
        return;
    // Not SetSprite: its virtual release would unregister the child.
    const int x = static_cast<int>(picture->regionX);
    const int y = static_cast<int>(picture->regionY);
    const int w = static_cast<int>(picture->regionW);
    const int h = static_cast<int>(picture->regionH);
    background->AddAnimation(TAnimFrame(*picture), nullptr);
    background->SelectTrack(0);
    background->frameX = x;
    background->frameY = y;
    background->SetSize(w, h);
    background->SetFramesTextureRect(x, y, w, h);
}

void CGlobalHelpDialog::RefreshCaptions()
{
    CBaseGui* titleNotepad = FindChild(GetParam("title_notepad"));
    CBaseGui* textNotepad = FindChild(GetParam("text_notepad"));
    CBaseGui* titleDossier = FindChild(GetParam("title_dossier"));
    CBaseGui* textDossier = FindChild(GetParam("text_dossier"));
    if (section == 0)
    {
        const std::vector<int>* entries = Entries();
        const int count = entries ? static_cast<int>(entries->size()) : 0;
        // With 3 entries, position 0 allows only forward, 1 both ways and 2 only back.
        canGoForward = pagePosition < count - 1;
        canGoBack = pagePosition != 0;
        ShowControl(titleNotepad, true);
        ShowControl(textNotepad, true);
        // The captions follow the entry's page, as the picture does.
        if (const TNotebookPage* page = CurrentPage())
        {
            SetCaption(titleNotepad, page->title);
            SetCaption(textNotepad, page->text);
        }
        ShowControl(titleDossier, false);
        ShowControl(textDossier, false);
    }
    else if (section == 1 || section == 3)
    {
        const std::vector<TNotebookCard>& cards = section == 1 ? dossiers : mechanisms;
        const bool showBlocked = section == 1 ? showBlockedDossiers : showBlockedMechanisms;
        const int index = section == 1 ? currentDossier : currentMechanism;
        const int count = static_cast<int>(cards.size());
        if (showBlocked)
        {
            canGoForward = index + 1 < count;
            canGoBack = index != 0;
        }
        else
        {
            // Turning skips inactive cards, so a button is enabled only when an active card lies
            // on its side. With cards 0 and 3 active and index 0, forward is on and back is off.
            canGoForward = canGoBack = false;
            for (int i = 0; i < count; ++i)
                if (cards[static_cast<size_t>(i)].active)
                {
                    canGoBack = canGoBack || i < index;
                    canGoForward = canGoForward || i > index;
                }
        }
        ShowControl(titleNotepad, false);
        ShowControl(textNotepad, false);
        ShowControl(titleDossier, section == 1);
        ShowControl(textDossier, section == 1);
        if (section == 1 && index >= 0 && index < count)
        {
            SetCaption(titleDossier, cards[static_cast<size_t>(index)].title);
            SetCaption(textDossier, cards[static_cast<size_t>(index)].text);
        }
    }
    else
    {
        const int count = static_cast<int>(objects.size());
        canGoForward = count >= 2 && objectIndex < count - 1;
        canGoBack = objectIndex != 0;
        for (CBaseGui* control : {titleNotepad, textNotepad, titleDossier, textDossier})
            ShowControl(control, false);
    }
    SetTurnButton(FindChild("button_next"), canGoForward);
    SetTurnButton(FindChild("button_prev"), canGoBack);
}

void CGlobalHelpDialog::TurnPage(int direction)
{
    if (section == 0)
    {
        const std::vector<int>* entries = Entries();
        if (!entries || turnLock > 0.0f || pages.empty() || entries->empty())
            return;
        if (pagePosition < 0)
            pagePosition = 0;
        const int count = static_cast<int>(entries->size());
        if (pagePosition < count)
        {
            const int page = (*entries)[static_cast<size_t>(pagePosition)];
            if (page >= 0 && page < GetPageCount())
            {
                turnLock = kTurnLock;
                if (direction < 0 && pagePosition > 0)
                    --pagePosition;
                else if (direction > 0 && pagePosition < count - 1)
                    ++pagePosition;
            }
        }
    }
    else if (section == 1 || section == 3)
    {
        std::vector<TNotebookCard>& cards = section == 1 ? dossiers : mechanisms;
        int& index = section == 1 ? currentDossier : currentMechanism;
        const bool showBlocked = section == 1 ? showBlockedDossiers : showBlockedMechanisms;
        const int count = static_cast<int>(cards.size());
        if (turnLock > 0.0f || cards.empty() || index < 0 || index >= count)
            return;
        turnLock = kTurnLock;
        // Only the sign of direction counts. With blocked cards shown the step is one and held in
        // range: of 4 cards, forward from 3 stays at 3. Otherwise the loop looks for the next
        // active card: with 0 and 3 active, forward from 0 gives 3, and with none left index
        // stays.
        if (showBlocked)
            index = std::clamp(index + (direction < 0 ? -1 : 1), 0, count - 1);
        else
            for (int i = index + (direction < 0 ? -1 : 1); i >= 0 && i < count; i += direction < 0 ? -1 : 1)
                if (cards[static_cast<size_t>(i)].active)
                {
                    index = i;
                    break;
                }
    }
    else
        return;
    RefreshBackground();
    RefreshCaptions();
}

void CGlobalHelpDialog::OnNextClicked()
{
    if (section == 2)
    {
        if (objectIndex + 1 < static_cast<int>(objects.size()))
            ++objectIndex;
    }
    else
        TurnPage(1);
    RefreshCaptions();
    g_SoundManager.Play("notebook_pages", false);
}

void CGlobalHelpDialog::OnPrevClicked()
{
    if (section == 2)
    {
        if (objectIndex > 0)
            --objectIndex;
    }
    else
        TurnPage(-1);
    RefreshCaptions();
    g_SoundManager.Play("notebook_pages", false);
}

void CGlobalHelpDialog::RenderOffset(CBaseGui* child)
{
    if (!child)
        return;
    // The child's position is relative to the dialog, so it is moved by the dialog's origin for
    // one draw and then put back: with origin (100, 50) a child at (20, 10) is drawn at (120, 60).
    // Without the last move it would shift further with every frame.
    const engVector origin = GetPosition(true);
    const engVector at = child->GetPos();
    child->MoveTo(at.x + origin.x, at.y + origin.y);
    // The qualified call runs CBaseGui's own drawing, not an override of the child's class.
    child->CBaseGui::Render();
    child->MoveTo(at.x, at.y);
}

void CGlobalHelpDialog::Render()
{
    RenderBlackout();
    if (animationState == 1 || animationState == 2)
    {
        const float one = 1.0f;
        if (openAnimation != -1)
            g_AnimationManager.Render(openAnimation, g_GameParams.animation_open_notepad_pos.x,
                                      g_GameParams.animation_open_notepad_pos.y, 0.0f, &one, nullptr);
        if (closeAnimation != -1)
            g_AnimationManager.Render(closeAnimation, g_GameParams.animation_close_notepad_pos.x,
                                      g_GameParams.animation_close_notepad_pos.y, 0.0f, &one, nullptr);
        return;
    }
    // Init can set section without SelectSection, so a change is also noticed here; remembering
    // the section keeps this from running every frame.
    if (section != captionedSection)
    {
        RefreshCaptions();
        captionedSection = section;
    }
    RenderOffset(FindChild("BgBackGround"));
    if (section != 2)
    {
        RenderOffset(FindChild("MainBackGround"));
        const engVector origin = GetPosition(true);
        int first = 0;
        int second = 0;
        if (section == 0)
        {
            if (TNotebookPage* page = CurrentPage(); page && !page->staticText.displayText.empty())
            {
                const float dialogScale = GetScale();
                const int dialogAlpha = GetAlpha();
                page->staticText.Render(&origin, &dialogScale, nullptr, &dialogAlpha);
            }
            const std::vector<int>* entries = Entries();
            first = pagePosition + 1;
            second = entries ? static_cast<int>(entries->size()) : 0;
        }
        else if (section == 1)
        {
            first = currentDossier + 1;
            second = static_cast<int>(dossiers.size());
        }
        else
        {
            first = currentMechanism + 1;
            second = static_cast<int>(mechanisms.size());
        }
        // An empty section counts "0 / 0", not page 1 of none.
        first = std::min(first, second);
        if (CBaseGui* field = FindChild("Text_Field"))
        {
            // Positions count from 0 but the reader sees them from 1: position 2 of 5 entries
            // gives 3 and 5. The pattern is read from the parameter each time, because the field's
            // own text is overwritten with the finished counter.
            const std::string counter = FormatTwoNumbers(field->GetParam("default_text"), first, second, kCounterBuffer);
            field->SetText(g_LocalizationTable.GetText(counter.c_str()));
        }
    }
    else
    {
        RenderOffset(FindChild("Back_Object"));
        if (objectIndex >= 0 && objectIndex < static_cast<int>(objects.size()))
            for (const TNotebookSubObject& part : objects[static_cast<size_t>(objectIndex)])
            {
                // A part without a visible picture is skipped even if it has the other one; found
                // chooses between the two.
                if (!part.visiblePicture)
                    continue;
                CSprite* picture = part.found ? part.visiblePicture : part.invisiblePicture;
                if (picture)
                    DrawSpriteTinted(picture, part.x, part.y, 0.0f, 1.0f, 1.0f);
            }
    }
    // Comes after the backgrounds and pictures, so that what the dialog itself draws lies on top
    // of them.
    CXDialog::Render();
    CBlackBlender::Render();
}

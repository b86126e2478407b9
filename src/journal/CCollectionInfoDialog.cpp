/*
 * Runs a board of buttons that open information popups and play idle movies, all driven by one
 * list of objects read from XML. Init takes over the ok control, loads the list and listens for
 * movies that stop; OpenDialog then enables the buttons by what the profile holds. Each
 * UpdateInput passes the mouse to HandleClicks, unless a popup is open, and counts down the movie
 * delays. The openPopup pointer ties these together: HandleClicks sets it, and ClosePopup and
 * CloseNow hide that popup and clear it. Objects hold plain pointers to controls, so the list is
 * emptied when resources are released.
 */
#include "journal/CCollectionInfoDialog.h"

#include "shell/ShellHelpers.h"
#include "journal/SheetPicture.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/CPopupDialogManager.h"
#include "gui/MessageNames.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"
#include "shell/GameEvents.h"

#include <tinyxml.h>

#include <algorithm>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableCollectionInfo = "[collection info] %s: the file cannot be read; the board is empty";
} // namespace

namespace
{
// Holds because each subscription that uses it passes the this pointer of a CCollectionInfoDialog
// as listener.
CCollectionInfoDialog* AsCollectionInfoDialog(void* listener) { return static_cast<CCollectionInfoDialog*>(listener); }

float Seconds(const TiXmlElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? ReadLeadingFloat(value) : 0.0f;
}

// Looks only at the controls directly in the dialog's own screen. The answer decides how a popup
// is hidden: an own child after its slide, any other at once.
bool IsOwnChild(CBaseGui* dialog, CBaseGui* control)
{
    CInterface* screen = dialog->GetChildInterface();
    return screen && control && std::find(screen->controls.begin(), screen->controls.end(), control) != screen->controls.end();
}
} // namespace

CCollectionInfoDialog::CCollectionInfoDialog()
{
    fadeToBlackscreen = false;
    renderPriority = 50;
    renderBeforeBlackBlender = true;
}

// The dispatcher would otherwise go on calling handlers with a pointer to a destroyed dialog.
CCollectionInfoDialog::~CCollectionInfoDialog() { g_EventDispatcher.RemoveListener(this); }

// Sends the ok click to ClosePopup, so that it can close just the popup. It has to run before the
// base Init, while "ok_id" is still there to read and before the base acts on it.
void CCollectionInfoDialog::BindOkControl()
{
    if (params.find("ok_id") == params.end())
        return;
    if (CBaseGui* ok = GetChildById(ReadLeadingInt(GetParam("ok_id").c_str())))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(ok), this,
                                    [](uintptr_t, void* l) { AsCollectionInfoDialog(l)->ClosePopup(); }, true);
    // The base would bind it to closing the dialog at once.
    params.erase("ok_id");
    okId = -1;
}

void CCollectionInfoDialog::Init()
{
    BindOkControl();
    CXDialog::Init();
    if (CInterface* screen = GetChildInterface())
        SetResourceManager(screen->resources);
    LoadObjects();
    // Any source is accepted because the handler goes by the movie's name, which is the event's
    // first argument; an event without one is ignored.
    g_EventDispatcher.Subscribe(EVENT_KIND_GAME, GAME_EVENT_MOVIE_STOPPED, EVENT_ANY_SOURCE, this, [](uintptr_t, void* l) {
        if (const char* movie = g_EventDispatcher.GetArgument(0))
            AsCollectionInfoDialog(l)->RearmIdleMovie(movie);
    }, true);
}

bool CCollectionInfoDialog::LoadObjects()
{
    objects.clear();
    // The open popup was reached through the old list, so it is forgotten together with it.
    openPopup = nullptr;
    const std::string path = GetParam("data_file");
    if (path.empty())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableCollectionInfo))
        return false;
    return ReadObjects(document.RootElement(), path.c_str());
}

bool CCollectionInfoDialog::LoadObjectsFromText(const char* text, size_t length, const char* sourceName)
{
    objects.clear();
    openPopup = nullptr;
    const char* source = sourceName ? sourceName : "";
    TiXmlDocument document;
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(copy.c_str(), copy.size(), source), kUnreadableCollectionInfo))
        return false;
    return ReadObjects(document.RootElement(), source);
}

bool CCollectionInfoDialog::ReadObjects(const TiXmlElement* root, const char* sourceName)
{
    if (!root || std::string(root->Value()) != "objects")
    {
        EngineLog("[collection info] %s: the root is not \"objects\"; the board is empty", sourceName);
        return false;
    }
    CInterface* screen = GetChildInterface();
    CResourceManager* group = screen ? screen->resources : nullptr;
    const TiXmlElement* first = root->FirstChildElement("object");
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
    {
        const char* objectName = e->Attribute("name");
        // The name is also the resource asked of the profile, so an element without one is passed
        // over.
        if (!objectName)
            continue;
        TCollectionInfoObject object;
        object.name = objectName;
        object.parentButtonName = XmlGetChildText(e, "parent_button_name");
        // An object without a button stays in the list, but it can be neither clicked nor enabled.
        object.parentButton = object.parentButtonName.empty() ? nullptr : FindChild(object.parentButtonName);
        if (const TiXmlElement* click = e->FirstChildElement("open_dialog_on_click"))
        {
            const std::string popupName = XmlGetChildText(click, "dialog_name");
            if (!popupName.empty())
            {
                object.popup = FindChild(popupName);
                // The popup may also be a control of the current screen outside this dialog; own
                // children are tried first.
                if (!object.popup)
                    object.popup = g_GuiManager.FindControl(g_GuiManager.currentScreen, popupName.c_str());
            }
            if (object.popup)
            {
                object.textControl = object.popup->FindDescendantByName(XmlGetChildText(click, "text_ctrl"));
                object.textControl2 = object.popup->FindDescendantByName(XmlGetChildText(click, "text_ctrl2"));
                object.imageControl = object.popup->FindDescendantByName(XmlGetChildText(click, "image_ctrl"));
            }
            object.textToken = XmlGetChildText(click, "text_token");
            object.textToken2 = XmlGetChildText(click, "text_token2");
            object.imageName = XmlGetChildText(click, "image_name");
            object.tooltip = XmlGetChildText(click, "tooltip");
        }
        if (const TiXmlElement* movie = e->FirstChildElement("idle_movie"))
        {
            if (const char* movieName = movie->Attribute("name"))
                object.idleMovie = movieName;
            object.startDelayMin = Seconds(movie, "start_delay_min");
            object.startDelayMax = Seconds(movie, "start_delay_max");
            // The first wait is drawn at load: with 5 and 10 it lies between 5 and 10 seconds. It
            // runs down only while the button is enabled.
            object.delayLeft = RandomFloatBetween(object.startDelayMin, object.startDelayMax);
        }
        // An own child stays visible while it slides out and is hidden here on arrival. HidePopup
        // relies on this handler and hides at once only popups that are not own children. The
        // visibility test makes a repeated call do nothing when several objects share a popup.
        if (object.popup && IsOwnChild(this, object.popup))
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_SLIDE_HOME_ARRIVED,
                                        reinterpret_cast<uintptr_t>(object.popup), this,
                                        [](uintptr_t source, void*) {
                                            auto* popup = reinterpret_cast<CBaseGui*>(source);
                                            if (popup->IsVisible())
                                                popup->SetVisible(false);
                                        },
                                        true);
        // Only logged: the object is kept, and its button and texts still work.
        if (!group && !object.imageName.empty())
            EngineLog("[collection info] %s: no resources for the picture \"%s\"", sourceName, object.imageName.c_str());
        objects.push_back(std::move(object));
    }
    return true;
}

bool CCollectionInfoDialog::HasObject(const std::string& objectName) const
{
    return std::any_of(objects.begin(), objects.end(), [&](const auto& o) { return o.name == objectName; });
}

void CCollectionInfoDialog::OpenDialog()
{
    CXDialog::OpenDialog();
    // Holdings can change between two openings, so the buttons are set again each time.
    UpdateButtons();
}

void CCollectionInfoDialog::UpdateButtons()
{
    // Without a profile there is nothing to ask, and the buttons keep their state.
    if (!g_ProfileManager.GetCurrentProfile())
        return;
    for (TCollectionInfoObject& object : objects)
        if (object.parentButton)
            object.parentButton->SetEnabled(ProfileHoldsResource(object.name));
}

void CCollectionInfoDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    // While a popup is open the board gets neither clicks nor tooltips, so a press on the popup
    // cannot reach a button under it.
    if (!openPopup)
    {
        float x = 0.0f;
        float y = 0.0f;
        GetDesignMouse(&x, &y);
        EngineRef engine;
        // Without an engine the press counts as false, but HandleClicks still runs and can show
        // tooltips.
        HandleClicks(x, y, engine && engine->Input_WasKeyPressed(VK_LBUTTON));
    }
    // Outside the test above, so the movie delays go on running under an open popup.
    UpdateIdleMovies(dt);
}

void CCollectionInfoDialog::HandleClicks(float x, float y, bool pressed)
{
    for (TCollectionInfoObject& object : objects)
    {
        CBaseGui* button = object.parentButton;
        if (!button)
            continue;
        // The button's rectangle is in its screen's coordinates.
        const engVector origin = button->GetPosition(true) - button->GetPos();
        const bool over = button->HitTestRect(x - origin.x, y - origin.y);
        if (!button->IsEnabled())
        {
            // Needs no press: resting the mouse on a disabled button asks for its tooltip on every
            // update.
            if (!object.tooltip.empty() && over)
                if (CPopupDialogManager* popups = CPopupDialogManager::Instance())
                    popups->ShowTooltip(object.tooltip);
            continue;
        }
        if (!object.popup || !pressed || !over)
            continue;
        if (object.textControl)
            object.textControl->SetText(g_LocalizationTable.GetText(object.textToken.c_str()));
        if (object.textControl2)
            object.textControl2->SetText(g_LocalizationTable.GetText(object.textToken2.c_str()));
        if (object.imageControl && object.imageControl->type == 0)
        {
            CResourceManager* group = GetResourceManager();
            CSprite* sprite = group && !object.imageName.empty() ? group->ObtainSprite(object.imageName.c_str()) : nullptr;
            if (sprite)
                ShowSheetPicture(object.imageControl, sprite);
            else
                object.imageControl->ClearAnimations();
        }
        // A popup of another type opens as a dialog of its own, if it is one. It is not put in
        // openPopup, so ClosePopup does not deal with it.
        if (object.popup->type != 0)
        {
            if (auto* dialog = dynamic_cast<CXDialog*>(object.popup))
                dialog->OpenDialog();
            continue;
        }
        // An own popup that is still sliding out is still visible, so a click cannot open it again
        // until it has arrived and been hidden.
        if (!object.popup->IsVisible())
        {
            object.popup->SetVisible(true);
            object.popup->StartSlide(true, false);
            openPopup = object.popup;
            // One press opens one sliding popup; buttons later in the list are not tried, even if
            // they lie under the same point.
            return;
        }
    }
}

// Starts the slide back and leaves hiding an own child to the arrival handler from ReadObjects.
// That handler is not subscribed for other popups, so they are hidden here.
void CCollectionInfoDialog::HidePopup(CBaseGui* popup)
{
    popup->StartSlide(false, false);
    if (popup->IsVisible() && !IsOwnChild(this, popup))
        popup->SetVisible(false);
}

void CCollectionInfoDialog::ClosePopup()
{
    if (openPopup)
    {
        HidePopup(openPopup);
        openPopup = nullptr;
        return;
    }
    // Calls the base directly, as no popup is left to hide at this point.
    CXDialog::CloseNow(1);
}

// Differs from ClosePopup in that it hides an open popup and closes the dialog in the same call.
// The result passed in is ignored.
void CCollectionInfoDialog::CloseNow(int /*result*/)
{
    if (openPopup)
    {
        HidePopup(openPopup);
        openPopup = nullptr;
    }
    CXDialog::CloseNow(1);
}

void CCollectionInfoDialog::UpdateIdleMovies(float dt)
{
    for (TCollectionInfoObject& object : objects)
    {
        if (object.idleMovie.empty() || object.played)
            continue;
        // A disabled button holds the delay where it is; an object without a button keeps
        // counting.
        if (object.parentButton && !object.parentButton->IsEnabled())
            continue;
        object.delayLeft -= dt;
        // Fires on the first update that takes the delay below zero: 0.05 with steps of 0.02 goes
        // to 0.03, 0.01 and -0.01, so the third update plays it.
        if (object.delayLeft >= 0.0f)
            continue;
        // Set before the message goes out, so that a stop event arriving during HandleMessage can
        // still rearm the object.
        object.played = true;
        if (object.parentButton)
        {
            const Msg message(GBM_PLAYMOVIE, object.idleMovie, std::string());
            object.parentButton->HandleMessage(&message);
        }
    }
}

// Matches by name alone, so all objects that played this movie get a new random delay; those still
// waiting keep the one they have.
void CCollectionInfoDialog::RearmIdleMovie(const std::string& movieName)
{
    for (TCollectionInfoObject& object : objects)
        if (object.played && object.idleMovie == movieName)
        {
            object.played = false;
            object.delayLeft = RandomFloatBetween(object.startDelayMin, object.startDelayMax);
        }
}

void CCollectionInfoDialog::ReleaseResources()
{
    CXDialog::ReleaseResources();
    objects.clear();
    openPopup = nullptr;
    // Drops the ok, movie and popup subscriptions together, as all of them were made with this
    // listener.
    g_EventDispatcher.RemoveListener(this);
}

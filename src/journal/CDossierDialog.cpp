/*
 * Loads named picture sheets from an XML file and shows one at a time. Init reads the file and
 * subscribes to the buttons, ShowDossier picks a sheet by name and opens the dialog, UpdateInput
 * watches the pointer and the left button, and Render draws from what it stored. Both button
 * handlers first point the notebook at the card of the current name and then end in CloseNow. The
 * sheet map holds sprites obtained from one owned resource group, so the map and the group are
 * filled and freed together.
 */
#include "journal/CDossierDialog.h"

#include "shell/ShellHelpers.h"
#include "journal/CGlobalHelpDialog.h"
#include "journal/SheetPicture.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "gui/IGuiGameLink.h"
#include "media/CAnimationManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CResourceManager.h"
#include "engine/EngineRef.h"
#include "engine/engDesignMouse.h"
#include "engine/EngineKeys.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>

#include <numbers>

namespace
{
constexpr int kDossierSection = 1;
constexpr int kShrinkEffect = 2;

CDossierDialog* AsDossierDialog(void* listener) { return static_cast<CDossierDialog*>(listener); }

// The log line of a sheet file that cannot be read. The tag is one of the sheet kinds' own
// constants, never text from a file.
std::string UnreadableLine(const char* logTag)
{
    // Only the tag is filled in here, so the result is still a format string: "[dossier]" gives
    // "[dossier] %s: the file cannot be read" and so on. A percent sign in a tag would become part
    // of that format.
    return std::string(logTag) + " %s: the file cannot be read; the dialog has no sheets";
}

} // namespace

CDossierDialog::CDossierDialog()
    : CDossierDialog(TSheetKind{"Dossiers", "Dossier", "BTN_DOSSIER", kDossierSection, "[dossier]"})
{
}

// The kind's strings are kept as bare pointers, so a caller must pass text that outlives the
// dialog, as string literals do.
CDossierDialog::CDossierDialog(const TSheetKind& sheetKind) : kind(sheetKind) { renderPriority = 50; }

// resources is owned and deleted by FreeSheets, so a shared pointer would be deleted twice. A copy
// needs its own Init before it has sheets.
CDossierDialog::CDossierDialog(const CDossierDialog& other) : CXDialog(other), CBlackBlender(other), kind(other.kind)
{
}

CDossierDialog::~CDossierDialog()
{
    g_EventDispatcher.RemoveListener(this);
    FreeSheets();
    g_AnimationManager.Destroy(&arrow, false);
}

void CDossierDialog::FreeSheets()
{
    // The background holds a copy of a sheet, whose texture goes with the group.
    if (CBaseGui* background = FindChild("MainBackGround"))
        background->ClearAnimations();
    // The sprites come from the group, so the map is emptied first. With resources set back to
    // null the method can run again: deleting null does nothing.
    sheets.clear();
    delete resources;
    resources = nullptr;
}

void CDossierDialog::Init()
{
    CXDialog::Init();
    CBlackBlender::Init();
    LoadDossiers(GetParam("data_file"));
    // CloseToNotebook overwrites closeEffect with the shrinking one; ShowDossier puts this saved
    // value back for the next showing.
    configuredCloseEffect = closeEffect;
    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, true);
    };
    subscribe(FindChild(kind.notebookButton), [](uintptr_t, void* l) { AsDossierDialog(l)->OpenNotebookPage(); });
    subscribe(FindChild("BTN_CLOSE"), [](uintptr_t, void* l) { AsDossierDialog(l)->CloseToNotebook(); });
    if (arrow == -1)
        arrow = g_AnimationManager.Create("translate_arrow");
    g_AnimationManager.Play(arrow, true, false, false);
}

bool CDossierDialog::LoadDossiers(const std::string& path)
{
    if (path.empty() || !sheets.empty())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), UnreadableLine(kind.logTag).c_str()))
        return false;
    return ReadSheets(CheckedRoot(document, kind.root), path.c_str());
}

bool CDossierDialog::LoadDossiersFromText(const char* text, size_t length, const char* sourceName)
{
    // The old sheets go before the text is parsed, so a text that cannot be read leaves the dialog
    // empty.
    FreeSheets();
    const char* source = sourceName ? sourceName : "";
    TiXmlDocument document;
    // The copy takes exactly length bytes and adds the terminating zero, so the caller's text
    // needs none.
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(text ? copy.c_str() : nullptr, copy.size(), source),
                      UnreadableLine(kind.logTag).c_str()))
        return false;
    return ReadSheets(CheckedRoot(document, kind.root), source);
}

bool CDossierDialog::ReadSheets(const TiXmlElement* root, const char* sourceName)
{
    if (!root)
    {
        EngineLog("%s %s: the root is not \"%s\"; the dialog has no sheets", kind.logTag, sourceName, kind.root);
        return false;
    }
    // A file that declared resources but no sheets passes LoadDossiers' check for loaded sheets on
    // a second call; its group is freed here before the pointer is set again.
    FreeSheets();
    if (const TiXmlElement* script = root->FirstChildElement("resources"); script && script->GetText())
        resources = new CResourceManager(script->GetText());
    for (const TiXmlElement* e = root->FirstChildElement(kind.item); e; e = e->NextSiblingElement(kind.item))
    {
        const std::string spriteName = XmlGetChildText(e, "sprite_dialog");
        CSprite* sprite = resources && !spriteName.empty() ? resources->ObtainSprite(spriteName.c_str()) : nullptr;
        if (!sprite && !spriteName.empty())
            EngineLog("%s %s: the sprite \"%s\" is not declared; the sheet has no picture", kind.logTag, sourceName,
                      spriteName.c_str());
        // The entry is stored even with a null sprite, so HasDossier still finds the name. Of two
        // items with one name the later sprite stays.
        sheets[XmlGetChildText(e, "name")] = sprite;
    }
    return true;
}

bool CDossierDialog::HasDossier(const std::string& sheetName) const
{
    return !sheetName.empty() && sheets.count(sheetName) != 0;
}

CSprite* CDossierDialog::SheetSprite(const std::string& sheetName) const
{
    const auto it = sheets.find(sheetName);
    return it == sheets.end() ? nullptr : it->second;
}

void CDossierDialog::ShowDossier(const std::string& sheetName)
{
    GuiGameLink().CloseHintText(1);
    closeEffect = configuredCloseEffect;
    currentName = sheetName;
    const auto it = sheets.find(sheetName);
    if (it == sheets.end())
        return;
    if (CBaseGui* background = FindChild("MainBackGround"))
    {
        background->ClearAnimations();
        ShowSheetPicture(background, it->second);
    }
    pressSeen = false;
    framesShown = 0;
    CXDialog::OpenDialog();
}

void CDossierDialog::OpenDialog() { CXDialog::OpenDialog(); }

void CDossierDialog::UpdateInput(float dt)
{
    CXDialog::UpdateInput(dt);
    CBlackBlender::Update();
    pointerOutside = !IsPointerOverSheet();
    EngineRef engine;
    // The first pass after showing may still see the press of the click that showed it.
    if (engine && framesShown > 0 && engine->Input_WasKeyPressed(VK_LBUTTON))
        pressSeen = true;
    // Counted with the pointer anywhere. The pass at 0 ignores presses, and from the pass at 1 on
    // a press is remembered.
    ++framesShown;
    if (!pointerOutside)
        return;
    if (arrow != -1)
        g_AnimationManager.Update(arrow, dt);
    // The press may have been on the sheet: only the release has to be outside, so dragging off
    // the sheet and letting go closes it.
    if (engine && pressSeen && engine->Input_WasKeyReleased(VK_LBUTTON))
        CloseToNotebook();
}

void CDossierDialog::Render()
{
    CXDialog::Render();
    CBlackBlender::Render();
    // Leaving before HideCursor keeps the ordinary cursor when there is no arrow to draw in its
    // place.
    if (!pointerOutside || arrow == -1)
        return;
    GuiGameLink().HideCursor();
    float mx = 0.0f;
    float my = 0.0f;
    GetDesignMouse(&mx, &my);
    const int opaque = 255;
    g_AnimationManager.Render(arrow, mx, my, std::numbers::pi_v<float>, nullptr, &opaque);
}

void CDossierDialog::CloseNow(int /*result*/)
{
    pressSeen = false;
    CXDialog::CloseNow(1);
}

bool CDossierDialog::IsPointerOverSheet()
{
    // The children's rectangles where they are drawn: their positions are relative to the dialog.
    float mx = 0.0f;
    float my = 0.0f;
    GetDesignMouse(&mx, &my);
    CInterface* screen = GetChildInterface();
    if (!screen)
        return false;
    for (CBaseGui* child : screen->controls)
    {
        if (!child || !child->IsVisible())
            continue;
        // Edges count as inside: a child at x 100 with width 50 covers 100 to 150, both included.
        const engVector at = child->GetPosition(true);
        if (mx >= at.x && my >= at.y && mx <= at.x + static_cast<float>(child->width) &&
            my <= at.y + static_cast<float>(child->height))
            return true;
    }
    return false;
}

CGlobalHelpDialog* CDossierDialog::SelectNotebookCard()
{
    auto* notebook = dynamic_cast<CGlobalHelpDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "notepad_dialog"));
    if (!notebook)
        return nullptr;
    if (kind.notebookSection == kDossierSection)
        notebook->SelectDossier(currentName);
    else
        notebook->SelectMechanism(currentName);
    return notebook;
}

void CDossierDialog::OpenNotebookPage()
{
    if (auto* notebook = dynamic_cast<CGlobalHelpDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "notepad_dialog")))
    {
        notebook->SelectSection(kind.notebookSection);
        SelectNotebookCard();
        notebook->OpenDialog();
    }
    CloseNow(1);
}

void CDossierDialog::CloseToNotebook()
{
    SelectNotebookCard();
    closeEffect = kShrinkEffect;
    CBaseGui* button = GuiGameLink().FindGameGui("NotepadBtn");
    // The HUD keeps the button inside its corner control.
    if (!button)
        button = g_GuiManager.FindControlOrChild(GUI_SCREEN_PLAY, "NotepadBtn");
    if (button)
    {
        const engVector at = button->GetPosition(true);
        // The centre of the button: at (900, 700) with size 60 by 40 it is (930, 720). Without a
        // button zoomOrigin keeps its earlier value.
        zoomOrigin = engVector(at.x + static_cast<float>(button->width) * 0.5f,
                               at.y + static_cast<float>(button->height) * 0.5f);
    }
    CloseNow(1);
}

void CDossierDialog::ReleaseResources()
{
    CXDialog::ReleaseResources();
    FreeSheets();
    g_AnimationManager.Destroy(&arrow, false);
}

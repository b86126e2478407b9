/*
 * Shows collections read from XML as pages and starts the replay of a game from a button. Init
 * fills the collections vector and subscribes the button clicks. ShowCollection then marks what
 * the profile holds, puts the found collections in front and hands a page index to ShowPage, which
 * also serves the arrows. Such an index holds only until the next ShowCollection, as that may
 * reorder the vector. The vector owns the collections, while their controls and sprites are plain
 * pointers obtained through the dialog and its child interface.
 */
#include "journal/CCollectionDialog.h"

#include "shell/ShellHelpers.h"
#include "journal/SheetPicture.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/CInterface.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/TextRoutines.h"
#include "engine/EngineRef.h"
#include "gui/GuiIds.h"
#include "scenes/SceneIds.h"
#include "platform/SaturateCast.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdio>
#include <numbers>

namespace
{
// The one log line of a file that cannot be read, with its name.
constexpr const char* kUnreadableCollections = "[collections] %s: the file cannot be read; the dialog has no collections";
} // namespace

namespace
{
// The replay mode of a collection's game started from the main menu.
constexpr int kMenuReplayMode = 2;

// Both are null, so the static hooks made from them start null and OnReplayButtonClicked tests
// each hook before calling it.
void (*g_NoReplay)(int) = nullptr;
void (*g_NoMenuPlay)() = nullptr;

// The listener comes back as an untyped pointer; the cast holds because Init subscribes with the
// this pointer of a CCollectionDialog.
CCollectionDialog* AsCollectionDialog(void* listener) { return static_cast<CCollectionDialog*>(listener); }

// A missing element and a missing attribute both read as 0, so ReadTextbox can pass on the result
// of FirstChildElement untested.
float Attribute(const TiXmlElement* element, const char* name)
{
    const char* value = element ? element->Attribute(name) : nullptr;
    return value ? ReadLeadingFloat(value) : 0.0f;
}

// The names of a "resource_name" value: white space removed, split at "|".
std::vector<std::string> ResourceNames(const std::string& value)
{
    std::string compact;
    for (const char c : value)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    std::vector<std::string> names;
    size_t start = 0;
    // The bound includes size() itself, so a bar at the end still yields a last, empty name: "a |
    // b" gives "a" and "b", "a|" gives "a" and "", and an empty value gives one empty name.
    while (start <= compact.size())
    {
        const size_t bar = compact.find('|', start);
        names.push_back(compact.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return names;
}
} // namespace

void (*CCollectionDialog::replayInGame)(int game) = g_NoReplay;
void (*CCollectionDialog::playWithoutSaving)() = g_NoMenuPlay;

CCollectionDialog::~CCollectionDialog()
{
    // The subscriptions carry this pointer, so they must go before the object does; a later click
    // would call into a destroyed dialog.
    g_EventDispatcher.RemoveListener(this);
    FreeCollections();
}

void CCollectionDialog::FreeCollections()
{
    // The image is cleared before the list goes, so it does not keep showing a picture of a
    // dropped collection.
    if (CBaseGui* image = FindChild("MainImage"))
        image->ClearAnimations();
    collections.clear();
    currentPage = 0;
}

void CCollectionDialog::Init()
{
    CXDialog::Init();
    // Loading gives up without a child interface and looks up controls by name, so it comes after
    // the base Init.
    LoadCollections();
    buttonLeft = FindChild("button_left");
    buttonRight = FindChild("button_right");
    buttonMinigame = FindChild("button_minigame");
    buttonBubbles = FindChild("button_bubbles");
    // The control's address is the event source, so a handler runs for its own button and gets
    // that address back. A button the layout lacks is skipped.
    auto subscribe = [this](CBaseGui* control, EventCallback callback) {
        if (control)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(control), this,
                                        callback, true);
    };
    // The arrows ask for the neighbouring index without a range check; ShowPage turns down an
    // index outside the list.
    subscribe(buttonLeft, [](uintptr_t, void* l) { AsCollectionDialog(l)->ShowPage(AsCollectionDialog(l)->CurrentPage() - 1); });
    subscribe(buttonRight, [](uintptr_t, void* l) { AsCollectionDialog(l)->ShowPage(AsCollectionDialog(l)->CurrentPage() + 1); });
    subscribe(buttonMinigame,
              [](uintptr_t source, void* l) { AsCollectionDialog(l)->OnReplayButtonClicked(reinterpret_cast<CBaseGui*>(source)); });
    subscribe(buttonBubbles,
              [](uintptr_t source, void* l) { AsCollectionDialog(l)->OnReplayButtonClicked(reinterpret_cast<CBaseGui*>(source)); });
}

bool CCollectionDialog::LoadCollections()
{
    // Emptied before the checks, so a load that fails leaves no collection of an earlier file.
    FreeCollections();
    const std::string path = GetParam("data_file");
    if (path.empty() || !GetChildInterface())
        return false;
    TiXmlDocument document;
    if (!ReadXmlOrLog(&document, TXmlSource::File(path.c_str()), kUnreadableCollections))
        return false;
    return ReadCollections(document.RootElement(), path.c_str());
}

// Unlike LoadCollections, this goes on without a child interface; there is then no resource group,
// and each sprite the text names is logged and left null.
bool CCollectionDialog::LoadCollectionsFromText(const char* text, size_t length, const char* sourceName)
{
    FreeCollections();
    const char* source = sourceName ? sourceName : "";
    TiXmlDocument document;
    const std::string copy = text ? std::string(text, length) : std::string();
    if (!ReadXmlOrLog(&document, TXmlSource::Text(copy.c_str(), copy.size(), source), kUnreadableCollections))
        return false;
    return ReadCollections(document.RootElement(), source);
}

bool CCollectionDialog::ReadCollections(const TiXmlElement* root, const char* sourceName)
{
    if (!root || std::string(root->Value()) != "Collections")
    {
        EngineLog("[collections] %s: the root is not \"Collections\"; the dialog has no collections", sourceName);
        return false;
    }
    // Without this attribute the flag keeps its value, true in a new dialog; show_last_found falls
    // back to false instead.
    if (const char* value = root->Attribute("show_get_dialog"))
        showGetDialog = ReadLeadingInt(value) != 0;
    const char* last = root->Attribute("show_last_found");
    showLastFound = last && ReadLeadingInt(last) != 0;
    CInterface* screen = GetChildInterface();
    CResourceManager* group = screen ? screen->resources : nullptr;
    // An absent tag gives null silently, a name that yields no sprite gives null and a log line.
    // The collection is kept either way, but ShowPage does not turn to a page whose picture is
    // null.
    auto sprite = [&](const TiXmlElement* e, const char* tag) -> CSprite* {
        const std::string spriteName = XmlGetChildText(e, tag);
        if (spriteName.empty())
            return nullptr;
        CSprite* found = group ? group->ObtainSprite(spriteName.c_str()) : nullptr;
        if (!found)
            EngineLog("[collections] %s: the sprite \"%s\" is not declared; it is left out", sourceName,
                      spriteName.c_str());
        return found;
    };
    for (const TiXmlElement* e = root->FirstChildElement("Collection"); e; e = e->NextSiblingElement("Collection"))
    {
        auto collection = std::make_unique<TCollection>();
        collection->resources = group;
        if (const char* collectionName = e->Attribute("name"))
            collection->name = collectionName;
        collection->openSprite = sprite(e, "sprite_open");
        collection->closedSprite = sprite(e, "sprite_close");
        for (const TiXmlElement* t = e->FirstChildElement("textbox"); t; t = t->NextSiblingElement("textbox"))
            collection->textBoxes.push_back(ReadTextbox(t));
        collections.push_back(std::move(collection));
    }
    return true;
}

TCollectionTextBox CCollectionDialog::ReadTextbox(const TiXmlElement* element)
{
    TCollectionTextBox box;
    const std::string control = XmlGetChildText(element, "ctrl");
    // A box whose control is not found is kept with a null control, and SetCollectionTexts passes
    // over it.
    box.control = control.empty() ? nullptr : FindChild(control);
    box.open = ReadLeadingInt(XmlGetChildText(element, "open").c_str()) != 0;
    box.text = XmlGetChildText(element, "text");
    box.font = XmlGetChildText(element, "font");
    box.style = XmlGetChildText(element, "style");
    // The file gives degrees and the box holds radians: 90 becomes 90 * pi / 180, about 1.571.
    box.angle = ReadLeadingFloat(XmlGetChildText(element, "angle").c_str()) * std::numbers::pi_v<float> / 180.0f;
    const TiXmlElement* at = element->FirstChildElement("pos");
    box.x = Attribute(at, "x");
    box.y = Attribute(at, "y");
    const TiXmlElement* size = element->FirstChildElement("size");
    box.width = Attribute(size, "x");
    box.height = Attribute(size, "y");
    return box;
}

// Compares the exact name and also counts collections the profile has not found yet.
bool CCollectionDialog::HasCollection(const std::string& collectionName) const
{
    for (const auto& collection : collections)
        if (collection->name == collectionName)
            return true;
    return false;
}

void CCollectionDialog::OpenDialog() { ShowCollection(nullptr); }

// Sorts the collections into found, the wanted one and closed, joins them again in that order, and
// picks the page to open. Order inside the found and closed groups is kept. A wanted name that the
// profile does not hold stays among the closed ones and does not affect the page.
void CCollectionDialog::ShowCollection(const char* collectionName)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // Without a profile or collections the dialog does not open at all, as the base OpenDialog is
    // the last step below.
    if (!profile || collections.empty())
        return;
    const std::string wanted = collectionName ? collectionName : "";
    std::vector<std::unique_ptr<TCollection>> found;
    std::vector<std::unique_ptr<TCollection>> closed;
    std::unique_ptr<TCollection> shown;
    for (auto& collection : collections)
    {
        // Once set, found stays set until the list is loaded again; the profile is asked only
        // about collections not yet found.
        if (!collection->found && !ProfileHoldsResource(collection->name))
        {
            closed.push_back(std::move(collection));
            continue;
        }
        collection->found = true;
        // Only the first match is set apart; a second collection of the same name goes with the
        // other found ones.
        if (!shown && !wanted.empty() && collection->name == wanted)
            shown = std::move(collection);
        else
            found.push_back(std::move(collection));
    }
    // With A, C and D found, B closed and C wanted, found is A, D and foundCount is 2. The list
    // becomes A, D, C, B, and page 2 is C.
    const int foundCount = static_cast<int>(found.size());
    int page = 0;
    if (shown)
        // A newly got collection is shown on its own page, right after the others found.
        page = foundCount;
    else if (showLastFound && foundCount > 0)
        page = foundCount - 1;
    // The loop left null pointers in the old vector. It must be replaced before ShowPage, which
    // dereferences every entry.
    collections = std::move(found);
    if (shown)
        collections.push_back(std::move(shown));
    for (auto& collection : closed)
        collections.push_back(std::move(collection));
    ShowPage(page);
    EnableResourceControls();
    CXDialog::OpenDialog();
}

void CCollectionDialog::EnableResourceControls()
{
    CInterface* screen = GetChildInterface();
    if (!screen)
        return;
    for (CBaseGui* control : screen->controls)
    {
        if (!control || control->params.find("resource_name") == control->params.end())
            continue;
        // All the names must be held: "a|b" enables the control only when the profile has both.
        // Controls without the parameter keep their state.
        bool held = true;
        for (const std::string& resource : ResourceNames(control->GetParam("resource_name")))
            held = held && ProfileHoldsResource(resource);
        control->SetEnabled(held);
    }
}

void CCollectionDialog::ShowPage(int page)
{
    // Boxes of different collections may name the same control, so every text is cleared before
    // the current page writes its own.
    for (auto& collection : collections)
        SetCollectionTexts(*collection, false);
    const int count = static_cast<int>(collections.size());
    CBaseGui* image = FindChild("MainImage");
    if (page < 0 || page >= count || !image)
        return;
    TCollection& collection = *collections[static_cast<size_t>(page)];
    if (collection.found)
        SetCollectionTexts(collection, true);
    CSprite* picture = collection.found ? collection.openSprite : collection.closedSprite;
    if (!picture)
        return;
    ShowSheetPicture(image, picture);
    // Set only once a picture is shown, so the arrows keep counting from the last page that had
    // one.
    currentPage = page;
    if (CBaseGui* title = FindChild("title_desc"))
    {
        char counter[32];
        // The index is from zero and the counter from one: page 0 of 5 reads "1/5". Two ten-digit
        // numbers, the slash and the terminator need 22 bytes, so the buffer holds any count.
        std::snprintf(counter, sizeof counter, "%d/%d", page + 1, count);
        title->SetText(std::string(counter));
    }
    if (buttonLeft)
        buttonLeft->SetEnabled(page != 0);
    // Found collections come first, so the arrow stops at the last of them. The test for the last
    // page must stay in front, as it keeps page + 1 inside the vector.
    if (buttonRight)
        buttonRight->SetEnabled(page != count - 1 && collections[static_cast<size_t>(page) + 1]->found);
}

void CCollectionDialog::SetCollectionTexts(TCollection& collection, bool show)
{
    for (TCollectionTextBox& box : collection.textBoxes)
    {
        if (!box.control)
            continue;
        if (!show)
        {
            box.control->SetText(std::wstring());
            continue;
        }
        // Font, style, place and size are set on each showing, since the control may last have
        // served a box of another collection.
        box.control->SetFont(box.font);
        box.control->ParseStyleFlags(box.style);
        box.control->MoveTo(box.x, box.y);
        box.control->SetSize(SaturateCast<int>(box.width), SaturateCast<int>(box.height));
        box.control->SetText(g_LocalizationTable.GetText(box.text.c_str()));
        box.control->SetRotation(box.angle);
    }
}

void CCollectionDialog::OnReplayButtonClicked(CBaseGui* button)
{
    if (!button)
        return;
    // Read before any dialog is closed; the in-game path below needs only this number and not the
    // button.
    const int game = ReadLeadingInt(button->GetParam("game").c_str());
    if (g_SceneManager.GetSceneType() == SCENE_MAIN_MENU)
    {
        // The whole request goes into the globals before playWithoutSaving runs, as that call
        // takes no arguments.
        g_ReplayLocation = button->GetParam("location");
        g_ReplaySubLocation = 0;
        g_ReplayGame = game;
        // A button without "parent_game" replays a game of its own (-1: no parent game).
        const std::string parent = button->GetParam("parent_game");
        g_ReplayParentGame = parent.empty() ? -1 : ReadLeadingInt(parent.c_str());
        g_ReplayStage = kMenuReplayMode;
        // The dialogs an earlier replay of the extras returned to are not reopened after this one.
        g_ReturnToDialogs.clear();
        EngineLog("[collections] replay of game %d of %s from the main menu", game, g_ReplayLocation.c_str());
        if (playWithoutSaving)
            playWithoutSaving();
        else
            EngineLog("[collections] no main menu to start the replay of game %d", game);
        return;
    }
    // In a running game every modal dialog is closed, this one included if it is among them,
    // before the game gets the number.
    while (CXDialog* top = g_GuiManager.GetTopModalDialog())
    {
        top->CloseNow(0);
        g_GuiManager.RemoveModal(top);
        // If the same dialog is still on top after its removal, the loop ends here instead of
        // running forever.
        if (g_GuiManager.GetTopModalDialog() == top)
            break;
    }
    if (replayInGame)
        replayInGame(game);
}

// Undoes Init: the list, the button pointers and the subscriptions all go, so a later Init can
// look up the buttons and subscribe afresh.
void CCollectionDialog::ReleaseResources()
{
    CXDialog::ReleaseResources();
    FreeCollections();
    buttonLeft = buttonRight = buttonMinigame = buttonBubbles = nullptr;
    g_EventDispatcher.RemoveListener(this);
}

/*
 * Shows a notice built from an item table, with an optional button chosen by a number. Init loads
 * the table shared by the popups of this class, SetContent stores the item name and the number,
 * and OpenDialog then fills the texts and subscribes to the button. While the popup is open, the
 * button member refers to one of its child controls. CloseNow, DestroyChildren and
 * ReleaseResources therefore go through DropButton, which unsubscribes and forgets it. A click
 * hides the notices and opens the dialog that DialogOfNumber gives for the number.
 */
#include "hud/notices/CUniversalAchievementDialog.h"

#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CXDialog.h"
#include "gui/IGuiGameLink.h"
#include "hud/notices/CNotificationQueue.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextRoutines.h"
#include "shell/TextConversion.h"
#include "engine/engParse.h"
#include "gui/GuiIds.h"

#include <tinyxml.h>


namespace
{
// The one log line of an item file that does not parse or has another root.
constexpr const char* kUnreadableItems = "Notification: the notice items \"%s\" cannot be read";

// The layout parameter that names the button of numbers 1 to 8.
const char* const kButtonParams[] = {"btn_notepad", "btn_dossier",     "btn_mechanism",    "btn_pet",
                                     "btn_mosaica", "btn_collections", "btn_collections2", "btn_objects"};

// A reverse search limited to position 0 tests just the start of the text, without scanning the
// rest.
bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// The dialog that the button of a number opens; null for none.
const char* DialogOfNumber(int number, const std::string& name)
{
    switch (number)
    {
    case 1:
    case 2:
    case 3:
        return "notepad_dialog";
    case 4:
        return "PetsDialog";
    // Number 5 depends on the notice name: "extra_animals_2" opens the collection dialog,
    // "extra_statuette_2" the collection info, and another name opens nothing.
    case 5:
        if (StartsWith(name, "extra_animals"))
            return "CollectionDialog";
        return StartsWith(name, "extra_statuette") ? "CollectionInfo_dialog" : nullptr;
    case 6:
        return "CollectionInfo_dialog";
    case 7:
        return "CollectionInfo_dialog2";
    case 8:
        return "CollectionDialog";
    // Number 9 ends here too: its button comes from the item, and a click on it only hides the
    // notices.
    default:
        return nullptr;
    }
}
} // namespace

// Written out because a default copy would share the button pointer, and closing the clone would
// then hide and disable the button of its source.
CUniversalAchievementDialog::CUniversalAchievementDialog(const CUniversalAchievementDialog& other)
    : CNoticePopup(other), noticeName(other.noticeName), number(other.number)
{
    // The button is a child of the source; the copy finds its own when it opens.
}

// The button is a child: by now it may be gone with the children; the dispatcher entries go
// with the popup.
CUniversalAchievementDialog::~CUniversalAchievementDialog() = default;

// The button has to be dropped first, since DropButton still calls methods on that child.
void CUniversalAchievementDialog::DestroyChildren()
{
    DropButton();
    CNoticePopup::DestroyChildren();
}

CUniversalAchievementDialog::ItemTable& CUniversalAchievementDialog::Items()
{
    static ItemTable table;
    return table;
}

// False for a name the table lacks, and so for every name until an Init has loaded the items.
bool IsUniversalNotice(const std::string& name)
{
    const auto& items = CUniversalAchievementDialog::Items();
    const auto it = items.find(name);
    return it != items.end() && it->second.universal;
}

namespace
{
const char* const kItemsRoot = "Dialog_params";

// Items without a name are skipped and the last of several with the same name wins. Items already
// in the caller's table are replaced by name, the others stay.
void ReadItems(const TiXmlElement* root, CUniversalAchievementDialog::ItemTable* out)
{
    CUniversalAchievementDialog::ItemTable table;
    const TiXmlElement* items = root->FirstChildElement("items");
    for (const TiXmlElement* element = items ? items->FirstChildElement("item") : nullptr; element;
         element = element->NextSiblingElement("item"))
    {
        const std::string name = XmlGetChildText(element, "name");
        if (name.empty())
            continue;
        CUniversalAchievementDialog::Item item;
        item.localizedText = XmlGetChildText(element, "localized_text");
        item.localizedTextFont = XmlGetChildText(element, "localized_text_font");
        // Without the element the position keeps the value a new Item starts with, which
        // OpenDialog compares with 9999.
        if (element->FirstChildElement("text_pos"))
            CNoticePopup::ParseTextPos(XmlGetChildText(element, "text_pos"), &item.textPos.x, &item.textPos.y);
        item.image = XmlGetChildText(element, "spt_image");
        item.type = XmlGetChildText(element, "type");
        item.buttonName = XmlGetChildText(element, "button_name");
        // Only the value 1 marks an item as universal; 2, for example, does not.
        item.universal = engParseInt<int>(XmlGetChildText(element, "universal").c_str()) == 1;
        const TiXmlElement* texts = element->FirstChildElement("texts");
        for (const TiXmlElement* text = texts ? texts->FirstChildElement("text") : nullptr; text;
             text = text->NextSiblingElement("text"))
            item.texts.emplace_back(XmlGetChildText(text, "ctrl_name"), XmlGetChildText(text, "localized_text"));
        table[name] = std::move(item);
    }
    for (auto& [name, item] : table)
        (*out)[name] = std::move(item);
}
} // namespace

bool CUniversalAchievementDialog::ParseItems(const std::string& xml, ItemTable* out)
{
    TiXmlDocument doc;
    if (!out || !ReadXmlOrLog(&doc, TXmlSource::Text(xml.c_str(), xml.size(), nullptr).Root(kItemsRoot), nullptr))
        return false;
    ReadItems(doc.RootElement(), out);
    return true;
}

CNoticePopup* CUniversalAchievementDialog::CloneAs(const std::string& newName)
{
    return CloneFrom(*this, newName);
}

void CUniversalAchievementDialog::Init()
{
    CNoticePopup::Init();
    // The file is read while the shared table is empty, so a failed read is tried again by the
    // next Init. A dialog without a data file leaves the loading to another one.
    if (!Items().empty() || dataFile.empty())
        return;
    TiXmlDocument doc;
    if (ReadXmlOrLog(&doc, TXmlSource::File(dataFile.c_str()).Root(kItemsRoot), kUnreadableItems))
        ReadItems(doc.RootElement(), &Items());
}

void CUniversalAchievementDialog::SetContent(const std::string& itemName, int itemNumber)
{
    noticeName = itemName;
    number = itemNumber;
}

// The main text asks with `always` false and gets a count just for numbers 5, 6 and 9; the extra
// texts ask with true and get it for any number. An empty result removes the placeholder: with
// number 3, "Found: %CURRENT_NUM%" becomes "Found: ".
std::wstring CUniversalAchievementDialog::CountText(const Item& item, bool always) const
{
    if (item.type.empty() || (!always && number != 5 && number != 6 && number != 9))
        return std::wstring();
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    if (!profile)
        return std::wstring();
    return std::to_wstring(profile->m_SaveLocation.GetResourceCount(item.type));
}

void CUniversalAchievementDialog::OpenDialog()
{
    const ItemTable& items = Items();
    // CloseNow empties the name, so a popup reopened without a new SetContent returns here and
    // stays closed.
    if (noticeName.empty() || items.empty())
        return;
    const auto found = items.find(noticeName);
    const Item* item = found == items.end() ? nullptr : &found->second;
    PrepareOpening(item ? item->image : std::string());
    if (!item)
        Log("Notification: no notice item \"%s\"", noticeName.c_str());
    if (item)
    {
        CBaseGui* desc = FindChild("text_desc");
        if (desc && !item->localizedText.empty())
        {
            // Without either name the laid-out font stays.
            const std::string font = item->localizedTextFont.empty() ? GetParam("default_font") : item->localizedTextFont;
            if (!font.empty())
                desc->SetFont(font);
            desc->SetText(ReplaceAllText(g_LocalizationTable.GetText(item->localizedText.c_str()), L"%CURRENT_NUM%",
                                     CountText(*item, false)));
            // A position of exactly 9999, 9999 means none was given, and the text stays where the
            // layout put it.
            if (item->textPos.x != 9999.0f || item->textPos.y != 9999.0f)
                desc->SetPos(item->textPos.x, item->textPos.y);
        }
        // These pairs name their own controls; a name without a matching child is passed over.
        for (const auto& [controlName, token] : item->texts)
            if (CBaseGui* text = FindChild(controlName))
                text->SetText(ReplaceAllText(g_LocalizationTable.GetText(token.c_str()), L"%CURRENT_NUM%", CountText(*item, true)));
    }
    // Numbers 1 to 8 go through a layout parameter: 4 reads "btn_pet", whose value is the name of
    // the child to look for. Number 9 takes the child's name from the item instead, so it needs a
    // known item, while 1 to 8 show their button even without one.
    if (number >= 1 && number <= 8)
        button = FindChild(GetParam(kButtonParams[number - 1]));
    else if (number == 9)
        button = item ? FindChild(item->buttonName) : nullptr;
    else if (number == 0)
        button = nullptr;
    if (button)
    {
        // DropButton hides and disables the button on closing, so both states have to be set again
        // for each opening.
        button->SetVisible(true);
        button->SetEnabled(true);
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                    &OnButtonClick, true);
    }
    CXDialog::OpenDialog();
}

void CUniversalAchievementDialog::OnButtonClick(uintptr_t, void* listener)
{
    auto* popup = static_cast<CUniversalAchievementDialog*>(listener);
    // A click that arrives after the popup was hidden is ignored.
    if (!popup->IsVisible())
        return;
    const int number = popup->number;
    const std::string name = popup->noticeName;
    // HideAll may close the popup at once; what it opens is read before.
    if (popup->queue)
        popup->queue->HideAll();
    if (const char* dialogName = DialogOfNumber(number, name))
        if (auto* dialog = dynamic_cast<CXDialog*>(GuiGameLink().FindGameGui(dialogName)))
            dialog->OpenDialog();
}

// The coordinates are not used; the answer comes from the state of the current button, unlike in
// the pet notice, which tests the point.
bool CUniversalAchievementDialog::IsButtonPress(float, float)
{
    return IsButtonEngaged(button);
}

// Does nothing once the pointer is null, so the closing and releasing paths may each call it in
// turn. It must run while the child still exists.
void CUniversalAchievementDialog::DropButton()
{
    if (!button)
        return;
    // The arguments repeat those of the Subscribe call in OpenDialog; if one of them changes
    // there, it has to change here too.
    g_EventDispatcher.Unsubscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                  &OnButtonClick);
    button->SetVisible(false);
    button->SetEnabled(false);
    button = nullptr;
}

void CUniversalAchievementDialog::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    // Cleared only after the base has closed the dialog. OnButtonClick relies on its own copies of
    // both values, because hiding the notices can lead here.
    noticeName.clear();
    number = 0;
    DropButton();
}

// The button is let go before the base releases what the popup holds.
void CUniversalAchievementDialog::ReleaseResources()
{
    DropButton();
    CNoticePopup::ReleaseResources();
}

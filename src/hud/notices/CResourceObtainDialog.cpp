/*
 * Turns a resource name and a count into a filled popup. Init fills two tables shared by the
 * popups of this class, the descriptions from a file and the totals from the game parameters.
 * SetResource must come before OpenDialog, which looks the name up, picks the singular or plural
 * text, has ReplaceCounts put the numbers in, and shows at most one of the two buttons. A press on
 * that button hides the notices and opens the dialog named in the description.
 */
#include "hud/notices/CResourceObtainDialog.h"

#include "shell/ShellHelpers.h"
#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/notices/CNotificationQueue.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"
#include "shell/TextRoutines.h"

#include <tinyxml.h>

namespace
{
const char* const kDescFile = "Data/Gui/Dialogs/Resource_Obtain_Dialog/dialog_params.xml";
const char* const kButtons[] = {"BtnShowDialogShop", "BtnShowDialogPets"};
// The one log line of a notice file that does not parse or has another root.
constexpr const char* kUnreadableDescs = "Notification: the resource notices \"%s\" cannot be read";

const char* const kDescsRoot = "Dialog_params";

// An entry without a "resource_name" is skipped, and a repeated name keeps only its last
// description.
void ReadDescs(const TiXmlElement* root, const engVector& defaultTextPos, CResourceObtainDialog::DescTable* out)
{
    const TiXmlElement* resources = root->FirstChildElement("resources");
    for (const TiXmlElement* element = resources ? resources->FirstChildElement("resource") : nullptr; element;
         element = element->NextSiblingElement("resource"))
    {
        const std::string name = XmlGetChildText(element, "resource_name");
        if (name.empty())
            continue;
        TResourceObtainDesc desc;
        desc.textToken = XmlGetChildText(element, "localized_text");
        desc.font = XmlGetChildText(element, "localized_text_font");
        desc.icon = XmlGetChildText(element, "spt_image");
        desc.showButton = XmlGetChildText(element, "show_button");
        desc.openDialog = XmlGetChildText(element, "open_dialog_by_click");
        // The default goes in first, so that an entry without "text_pos" keeps it through the
        // parse below.
        desc.textPos = defaultTextPos;
        CNoticePopup::ParseTextPos(XmlGetChildText(element, "text_pos"), &desc.textPos.x, &desc.textPos.y);
        desc.countTextToken = XmlGetChildText(element, "ctrl_resource_count_text");
        (*out)[name] = std::move(desc);
    }
}
} // namespace

// The table is created on first use and lives until the program ends, so a clone finds it already
// filled by an earlier Init.
CResourceObtainDialog::DescTable& CResourceObtainDialog::Descs()
{
    static DescTable table;
    return table;
}

std::map<std::string, int>& CResourceObtainDialog::Totals()
{
    static std::map<std::string, int> table;
    return table;
}

bool CResourceObtainDialog::ParseDescs(const std::string& xml, const engVector& defaultTextPos, DescTable* out)
{
    TiXmlDocument doc;
    DescTable table;
    if (!out || !ReadXmlOrLog(&doc, TXmlSource::Text(xml.c_str(), xml.size(), nullptr).Root(kDescsRoot), nullptr))
        return false;
    // Parsing goes into a local table, and the merge below replaces entries of the same name while
    // the others in the caller's table stay.
    ReadDescs(doc.RootElement(), defaultTextPos, &table);
    for (auto& [name, desc] : table)
        (*out)[name] = std::move(desc);
    return true;
}

CNoticePopup* CResourceObtainDialog::CloneAs(const std::string& newName)
{
    return CloneFrom(*this, newName);
}

void CResourceObtainDialog::Init()
{
    CNoticePopup::Init();
    if (Descs().empty())
    {
        // The place of "text_desc" in the dialog whose Init finds the table empty becomes the
        // default position for the whole shared table. Later dialogs do not change it, even when
        // their own text lies elsewhere.
        CBaseGui* text = FindChild("text_desc");
        const engVector textPos = text ? text->GetPos() : engVector();
        TiXmlDocument doc;
        if (ReadXmlOrLog(&doc, TXmlSource::File(kDescFile).Root(kDescsRoot), kUnreadableDescs))
            ReadDescs(doc.RootElement(), textPos, &Descs());
    }
    // The totals are filled separately from the descriptions, so an unreadable description file
    // does not keep them empty. For a name listed twice the later total counts.
    if (Totals().empty())
        for (const CBuyResource& resource : g_GameParams.resource_count)
            Totals()[resource.name] = resource.total_count;
}

// Only stores the values; the texts are built when the dialog opens, from the profile's counts at
// that moment.
void CResourceObtainDialog::SetResource(const std::string& name, int resourceCount)
{
    resourceName = name;
    count = resourceCount;
}

// With a total of 20, 12 from GetResourceTotal, 5 from GetResourceCount and a notice for 3, the
// text "%NUM% of %TOTAL%, %LEFT% left, %CURRENT_NUM% held" becomes "3 of 20, 8 left, 5 held".
// Without a profile "%LEFT%" becomes empty and "%CURRENT_NUM%" becomes 0. The inserted values are
// plain numbers or empty, so one replacement cannot create a placeholder for the next.
std::wstring CResourceObtainDialog::ReplaceCounts(std::wstring text, const std::string& name, int resourceCount)
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    const auto total = Totals().find(name);
    const int totalCount = total == Totals().end() ? 0 : total->second;
    const std::wstring totalText = total == Totals().end() ? std::wstring() : std::to_wstring(totalCount);
    const std::wstring leftText =
        profile ? std::to_wstring(static_cast<long long>(totalCount) - profile->m_SaveLocation.GetResourceTotal(name))
                : std::wstring();
    const std::wstring currentText = std::to_wstring(profile ? profile->m_SaveLocation.GetResourceCount(name) : 0);
    text = ReplaceAllText(std::move(text), L"%NUM%", std::to_wstring(resourceCount));
    text = ReplaceAllText(std::move(text), L"%TOTAL%", totalText);
    text = ReplaceAllText(std::move(text), L"%LEFT%", leftText);
    return ReplaceAllText(std::move(text), L"%CURRENT_NUM%", currentText);
}

void CResourceObtainDialog::OpenDialog()
{
    const DescTable& descs = Descs();
    // Without a name or a table the popup never reaches the base OpenDialog and stays closed.
    if (resourceName.empty() || descs.empty())
        return;
    const auto found = descs.find(resourceName);
    const TResourceObtainDesc* desc = found == descs.end() ? nullptr : &found->second;
    PrepareOpening(desc ? desc->icon : std::string());
    if (!desc)
        Log("Notification: no resource notice for \"%s\"", resourceName.c_str());
    if (desc && !desc->textToken.empty())
    {
        // A count of 1 uses the token as it stands, any other count the one with the suffix: "gem"
        // for 1, "gem_multi" for 3 and also for 0.
        const std::string token = count == 1 ? desc->textToken : desc->textToken + "_multi";
        const std::wstring text = g_LocalizationTable.GetText(token.c_str());
        // An empty localized text leaves both text controls as they were, "resource_count"
        // included.
        if (!text.empty())
        {
            if (CBaseGui* textDesc = FindChild("text_desc"))
            {
                // Without either name the laid-out font stays.
                const std::string font = desc->font.empty() ? textDesc->GetParam("default_font") : desc->font;
                if (!font.empty())
                    textDesc->SetFont(font);
                textDesc->SetText(ReplaceCounts(text, resourceName, count));
                textDesc->SetPos(desc->textPos.x, desc->textPos.y);
            }
            if (CBaseGui* countText = FindChild("resource_count"))
            {
                countText->SetText(ReplaceCounts(g_LocalizationTable.GetText(desc->countTextToken.c_str()), resourceName, count));
                countText->SetPos(desc->textPos.x, desc->textPos.y);
            }
        }
    }
    for (const char* buttonName : kButtons)
    {
        CBaseGui* button = FindChild(buttonName);
        if (!button)
            continue;
        // The comparison is by content, so at most one button matches. The other is hidden
        // explicitly, and both are when there is no description.
        const bool shown = desc && desc->showButton == buttonName;
        button->SetVisible(shown);
        if (shown)
            g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_PRESSED, reinterpret_cast<uintptr_t>(button), this,
                                        &OnShowButtonPressed, true);
    }
    CXDialog::OpenDialog();
}

void CResourceObtainDialog::OnShowButtonPressed(uintptr_t, void* listener)
{
    auto* popup = static_cast<CResourceObtainDialog*>(listener);
    if (!popup->IsVisible())
        return;
    const auto found = Descs().find(popup->resourceName);
    // Copied into a local before HideAll, which can close this popup; nothing below reads the
    // popup again.
    const std::string dialogName = found == Descs().end() ? std::string() : found->second.openDialog;
    if (popup->queue)
        popup->queue->HideAll();
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, dialogName.c_str())))
        dialog->OpenDialog();
}

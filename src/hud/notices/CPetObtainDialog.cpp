/*
 * Fills and opens the popup that reports an obtained pet. Init loads the pet table, which is
 * shared by the popups of this class, and OpenDialog looks petName up in it. The name must
 * therefore be set before the popup opens, and CloseNow takes it away again. A click on the button
 * arrives through the event dispatcher at OnShowPets, which hides the notices before it opens the
 * pets dialog.
 */
#include "hud/notices/CPetObtainDialog.h"

#include "shell/ShellHelpers.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "gui/CGuiManager.h"
#include "gui/GuiIds.h"
#include "hud/notices/CNotificationQueue.h"
#include "shell/CEventDispatcher.h"
#include "shell/CLocalizationTable.h"

#include <tinyxml.h>

namespace
{
const char* const kPetFile = "Data/Gui/Dialogs/Pet_Obtain_Dialog/dialog_params.xml";
const char* const kPetsButtonName = "BtnShowDialogPets";
// The one log line of a pet file that does not parse or has another root.
constexpr const char* kUnreadablePets = "Notification: the pet notices \"%s\" cannot be read";

const char* const kPetsRoot = "Dialog_params";

// An entry without a "pet_name" is skipped. A repeated name replaces the earlier entry, so the
// last one in the document wins.
void ReadPets(const TiXmlElement* root, CPetObtainDialog::PetTable* out)
{
    const TiXmlElement* pets = root->FirstChildElement("pets");
    for (const TiXmlElement* pet = pets ? pets->FirstChildElement("pet") : nullptr; pet;
         pet = pet->NextSiblingElement("pet"))
    {
        const std::string name = XmlGetChildText(pet, "pet_name");
        if (!name.empty())
            (*out)[name] = CPetObtainDialog::PetInfo{XmlGetChildText(pet, "localized_text"), XmlGetChildText(pet, "spt_image")};
    }
}
} // namespace

CPetObtainDialog::PetTable& CPetObtainDialog::Pets()
{
    static PetTable table;
    return table;
}

bool CPetObtainDialog::ParsePets(const std::string& xml, PetTable* out)
{
    TiXmlDocument doc;
    PetTable table;
    if (!out || !ReadXmlOrLog(&doc, TXmlSource::Text(xml.c_str(), xml.size(), nullptr).Root(kPetsRoot), nullptr))
        return false;
    ReadPets(doc.RootElement(), &table);
    // Pets already in the caller's table are replaced by name; its other entries stay.
    for (auto& [name, info] : table)
        (*out)[name] = std::move(info);
    return true;
}

CNoticePopup* CPetObtainDialog::CloneAs(const std::string& newName)
{
    return CloneFrom(*this, newName);
}

void CPetObtainDialog::Init()
{
    CNoticePopup::Init();
    // A file that could not be read leaves the table empty, so the next Init tries it again.
    if (!Pets().empty())
        return;
    TiXmlDocument doc;
    if (ReadXmlOrLog(&doc, TXmlSource::File(kPetFile).Root(kPetsRoot), kUnreadablePets))
        ReadPets(doc.RootElement(), &Pets());
}

void CPetObtainDialog::OpenDialog()
{
    const PetTable& pets = Pets();
    // Returning here leaves the popup closed, which the queue counts as a dropped notice.
    if (petName.empty() || pets.empty())
        return;
    const auto found = pets.find(petName);
    // A pet missing from the table still opens a notice, with an empty icon name and the text left
    // as it was.
    PrepareOpening(found == pets.end() ? std::string() : found->second.icon);
    if (found == pets.end())
        Log("Notification: no pet notice for \"%s\"", petName.c_str());
    else if (CBaseGui* desc = FindChild("text_desc"))
        desc->SetText(g_LocalizationTable.GetText(found->second.textToken.c_str()));
    // The listener is passed as a CPetObtainDialog pointer, the type that OnShowPets casts it back
    // to.
    if (CBaseGui* button = FindChild(kPetsButtonName))
        g_EventDispatcher.Subscribe(EVENT_KIND_CONTROL, GUI_EVENT_CLICKED, reinterpret_cast<uintptr_t>(button), this,
                                    &OnShowPets, true);
    CXDialog::OpenDialog();
}

void CPetObtainDialog::CloseNow(int result)
{
    CXDialog::CloseNow(result);
    petName.clear();
}

bool CPetObtainDialog::IsButtonPress(float x, float y)
{
    CBaseGui* button = FindChild(kPetsButtonName);
    return button && button->IsVisible() && button->HitTestRect(x, y);
}

void CPetObtainDialog::OnShowPets(uintptr_t, void* listener)
{
    auto* popup = static_cast<CPetObtainDialog*>(listener);
    if (!popup->IsVisible())
        return;
    if (popup->queue)
        popup->queue->HideAll();
    // The cast gives null for a missing control and for one that is not a dialog; the notices are
    // hidden by then either way.
    if (auto* dialog = dynamic_cast<CXDialog*>(g_GuiManager.FindControl(GUI_SCREEN_PLAY, "PetsDialog")))
        dialog->OpenDialog();
}

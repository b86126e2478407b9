// The laboratory ("laboratory_dialog"): an in-game shop drawn as a laboratory scene. The list
// "shoping" offers the objects of "Data/Scripts/Game/Laboratory/Laboratory.xml" whose
// dependencies the player has bought; "button_buy" buys the selected object when the current
// profile's money covers its price. A bought object flies to its place and stays drawn with its
// constant particles; an artefact flies toward the inventory, joins the player's inventory and
// stays on offer. Money and purchases live in the profile (the dialog does not save it). A
// missing or broken file gives a log line and an empty laboratory. Game thread only.
#pragma once

#include "data/TLaboratoryDesc.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <memory>
#include <string>
#include <vector>

class CProfile;
class CScaleFadeEffect;
class CSprite;
class TiXmlDocument;

class CLaboratoryDialog : public CXDialog, public CBlackBlender
{
public:
    static constexpr const char* kLaboratoryPath = "Data/Scripts/Game/Laboratory/Laboratory.xml";

    CLaboratoryDialog();
    ~CLaboratoryDialog() override;
    // A copy has the description but no sprites, flights or particles until it initialises.
    CLaboratoryDialog(const CLaboratoryDialog& other);
    CLaboratoryDialog& operator=(const CLaboratoryDialog&) = delete;
    CBaseGui* CreateCopy() const override { return new CLaboratoryDialog(*this); }

    void Render() override;
    void UpdateInput(float dt) override;
    void Init() override;
    void CloseNow(int result) override { CXDialog::CloseNow(result); }
    void OpenDialog() override;

    // Reads the file (disk first, then the virtual file system) and fetches the objects' sprites
    // and emitters; false, no objects, when it cannot be read or is broken.
    bool LoadLaboratory(const std::string& path);
    // The same from a text in memory (tests and fuzzing).
    bool LoadLaboratoryText(const char* text, size_t length, const char* sourceName);
    // The first object of exactly that name; null when none.
    TLabDesc* FindItem(const std::string& name);
    // The profile's money covers the object's price.
    static bool CanAfford(const TLabDesc& object);
    // Every name in its "dependes_objects" was bought.
    static bool DependenciesMet(const TLabDesc& object);
    void RebuildList();
    // Buys the chosen object (nothing when none is chosen or it became unaffordable).
    void BuyItem();

    TLaboratoryDesc desc;
    // The object that can be bought now (selected and affordable); null otherwise.
    TLabDesc* chosen = nullptr;
    CSprite* background = nullptr; // the resources'

    // Runtime state of each object, in desc order.
    struct TObjectState
    {
        CSprite* icon = nullptr;    // the resources'
        CSprite* element = nullptr; // the resources'
        bool placed = false;
        bool flying = false;
        engVector flightStart;
        std::unique_ptr<CScaleFadeEffect> flight;
        std::vector<int> particles; // constant emitters, -1 for a missing kind; owned
    };
    std::vector<TObjectState> objects;

private:
    static void OnBuyClicked(uintptr_t source, void* listener);
    // The document's first element into desc (null: none); false, no objects, when unreadable.
    bool ReadDocument(const TiXmlDocument* doc, const char* sourceName);
    CBaseGui* List();
    // Sprites and emitters of every object (from the dialog's resources, else the main ones).
    void ObtainObjectResources();
    void ReleaseObjectResources();
    void StartFlight(size_t index);

    int m_ListId = -1;
};

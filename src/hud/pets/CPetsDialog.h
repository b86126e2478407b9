// The pets screen ("PetsDialog"): the pets of the dialog's data file ("data_file", root
// "Objects"), each in the state that the current profile stores as the count of the resource
// named after the pet. Pets waiting to be bought stand in a scrollable row (the inventory row);
// a click on an offered pet opens the buy dialog ("dlg_buy_pet", a CBuyPetsDialog) with its
// price in another resource; a bought pet plays its arrival and then idles in the scene, plays
// random sounds and reacts to clicks. Closing writes the states back into the profile's
// existing records and saves the game. A missing or broken data file, bad counts or unknown
// elements give a log line and the dialog without them. Game thread only.
#pragma once

#include "hud/pets/TPetObject.h"
#include "gui/CXDialog.h"
#include "media/CBlackBlender.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CResourceManager;
class TiXmlDocument;

class CPetsDialog : public CXDialog, public CBlackBlender
{
public:
    CPetsDialog();
    ~CPetsDialog() override;
    // A copy has no pets and no resources.
    CPetsDialog(const CPetsDialog& other);
    CPetsDialog& operator=(const CPetsDialog&) = delete;

    CBaseGui* CreateCopy() const override { return new CPetsDialog(*this); }
    // The dialog, the blender, the pets of "data_file", the buttons, the buy dialog and the
    // resource counters.
    void Init() override;
    // Resources made, each pet set to its stored index (4 and 5 open as 3) and resolved.
    void OpenDialog() override;
    // Result 1; states back into existing profile records, resources freed, game saved.
    void CloseNow(int result) override;
    void ReleaseResources() override;
    void UpdateInput(float dt) override;
    void Render() override;

    // Reads the data file; false, with no pets, when it cannot be read or has no root
    // "Objects". Earlier pets are deleted first.
    bool LoadPets(const std::string& path);
    // The same from a text in memory.
    bool LoadPetsFromText(const char* text, size_t length, const char* sourceName);
    // The first pet of that name set to the index (valid indexes only).
    void SetPetState(const std::string& petName, int index);
    bool HasPet(const std::string& petName) const;
    TPetObject* FindPet(const std::string& petName);

    // The pet under the mouse (last to first); sets the hovered flag of its state.
    TPetObject* FindPetUnderMouse(float x, float y);
    // Buy dialog's "Button_Buy": spends the clicked pet's cost, or plays the no-money sound
    // and opens "dlg_no_resource" spending nothing.
    void OnBuyConfirmed();
    // Every active pet (index 3) is clicked.
    void OnShowAnimation();
    void ScrollInventoryLeft();
    void ScrollInventoryRight();
    void RefreshInventoryArrows();
    // The number of pets whose current state is an inventory state.
    int InventoryPetCount();

    std::string resourceScript;
    CResourceManager* resources = nullptr; // owned, only while open
    std::vector<std::unique_ptr<TPetObject>> pets;
    CBaseGui* showAnimationButton = nullptr;
    TPetObject* clickedPet = nullptr;
    float inventoryX = 0.0f, inventoryY = 0.0f, inventoryWidth = 0.0f, inventoryHeight = 0.0f;
    float pictureStep = 0.0f;
    float shownOffset = 0.0f;
    float targetOffset = 0.0f;
    float originX = 0.0f, originY = 0.0f;
    TPetObject* topPet = nullptr;
    std::string buyPetSound;
    std::string noMoneySound;
    float randomSoundWaitMin = 0.0f;
    float randomSoundWaitMax = 8.0f;
    float randomSoundCountdown = 0.0f;
    int randomSoundChannel = -1;
    std::vector<std::pair<std::string, CBaseGui*>> resourceCounters;
    // Set by OpenDialog, cleared once the states were written back: a dialog that was never
    // opened writes nothing over the profile's records.
    bool statesLoaded = false;

private:
    bool LoadPetsFromDocument(const TiXmlDocument& document, const char* sourceName);
    // Writes each pet's index into the profile's existing record named after it (with
    // storeNonZero only indexes above 0), when the dialog was opened since the last write.
    void StoreStates(bool storeNonZero);
    void ReleasePets(bool storeNonZero);
    void UpdateRandomSounds(float dt);
    void RenderInventoryRow();
    CXDialog* FindScreenDialog(const char* parameter);
};

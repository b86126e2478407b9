#include "hud/pets/CPetsDialog.h"

CPetsDialog::CPetsDialog()
{
    renderPriority = 50;
    fadeToBlackscreen = false;
}

CPetsDialog::~CPetsDialog() = default;
CPetsDialog::CPetsDialog(const CPetsDialog& other) : CXDialog(other), CBlackBlender(other) {}
void CPetsDialog::Init() { CXDialog::Init(); }
void CPetsDialog::OpenDialog() { CXDialog::OpenDialog(); }
void CPetsDialog::CloseNow(int) { CXDialog::CloseNow(1); }
void CPetsDialog::ReleaseResources() { CXDialog::ReleaseResources(); }
void CPetsDialog::UpdateInput(float dt) { CXDialog::UpdateInput(dt); }
void CPetsDialog::Render() { CXDialog::Render(); }
bool CPetsDialog::LoadPets(const std::string&) { return false; }
bool CPetsDialog::LoadPetsFromText(const char*, size_t, const char*) { return false; }
void CPetsDialog::SetPetState(const std::string&, int) {}
bool CPetsDialog::HasPet(const std::string&) const { return false; }
TPetObject* CPetsDialog::FindPet(const std::string&) { return nullptr; }
TPetObject* CPetsDialog::FindPetUnderMouse(float, float) { return nullptr; }
void CPetsDialog::OnBuyConfirmed() {}
void CPetsDialog::OnShowAnimation() {}
void CPetsDialog::ScrollInventoryLeft() {}
void CPetsDialog::ScrollInventoryRight() {}
void CPetsDialog::RefreshInventoryArrows() {}
int CPetsDialog::InventoryPetCount() { return 0; }
void CPetsDialog::ReleasePets(bool) {}
void CPetsDialog::UpdateRandomSounds(float) {}
void CPetsDialog::RenderInventoryRow() {}
CXDialog* CPetsDialog::FindScreenDialog(const char*) { return nullptr; }

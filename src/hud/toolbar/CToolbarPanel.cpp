#include "hud/toolbar/CToolbarPanel.h"

CToolbarPanel::~CToolbarPanel() = default;
CToolbarPanel::CToolbarPanel(const CToolbarPanel& other) : CBaseGui(other) {}
void CToolbarPanel::ReleaseResources() { CBaseGui::ReleaseResources(); }
void CToolbarPanel::UpdateInput(float dt) { CBaseGui::UpdateInput(dt); }
void CToolbarPanel::Init() { CBaseGui::Init(); }
CBaseGui* CToolbarPanel::CreateCopy() const { return new CToolbarPanel(*this); }
void CToolbarPanel::Update(float dt) { CBaseGui::Update(dt); }
int CToolbarPanel::HandleMessage(const Msg* message) { return CBaseGui::HandleMessage(message); }
void CToolbarPanel::ClosePanel(int, bool) {}
void CToolbarPanel::OpenPanel(int, bool) {}
void CToolbarPanel::SetPanelVisible(int, bool, bool) {}
void CToolbarPanel::SetupForGame(CBaseGame*) {}
void CToolbarPanel::ArrangeForGame(CBaseGame*) {}
void CToolbarPanel::RestoreInventoryView(TGame*) {}
void CToolbarPanel::OnAddToInventory() {}
void CToolbarPanel::ShowFindList() {}
void CToolbarPanel::ToggleInventory() {}
void CToolbarPanel::OpenPanelUnlocked(int, bool) {}
CBaseGui* CToolbarPanel::GetPanel(int) { return nullptr; }
bool CToolbarPanel::IsPanelClosed(int) { return true; }
bool CToolbarPanel::IsCursorOverInventory() { return false; }
void CToolbarPanel::LinkController(CGameControlCenter* value) { controller = value; }
CToolbarPanel* CToolbarPanel::Find() { return nullptr; }
CMultiElement* CToolbarPanel::FindInventory() { return nullptr; }
bool IsPointOverToolbar(const engVector&, bool) { return false; }
CCheckBox* GetToolbarInventoryButton() { return nullptr; }
CButton* GetToolbarInventoryButton2() { return nullptr; }
CCheckBox* GetToolbarSearchListButton() { return nullptr; }
CBaseGui* GetToolbarListGame() { return nullptr; }
CBaseGui* GetToolbarListBack() { return nullptr; }
CBaseGui* GetToolbarDescriptionBack() { return nullptr; }

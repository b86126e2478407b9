#include "hud/inventory/CInventory.h"

CInventory::~CInventory() = default;
CInventory::CInventory(const CInventory& other) : CMultiElement(other) {}
void CInventory::Render() { CMultiElement::Render(); }
void CInventory::UpdateInput(float dt) { CMultiElement::UpdateInput(dt); }
void CInventory::Init() { CMultiElement::Init(); }
CBaseGui* CInventory::CreateCopy() const { return new CInventory(*this); }
void CInventory::Update(float dt) { CMultiElement::Update(dt); }
void CInventory::RenderHeldElement() {}
void CInventory::RefreshState() {}
void CInventory::GetSlotOffset(int, engVector*) {}
void CInventory::ShowElementInfo(int, const engVector&) {}
void CInventory::RenderHeldParticles(const engVector&) {}
void CInventory::SetOverrideMode(bool on) { overrideMode = on; }
void CInventory::CenterOnBack() {}
bool CInventory::GetHeldElementRect(engRect*) { return false; }
std::wstring CInventory::CapitaliseWords(const std::wstring& text) { return text; }

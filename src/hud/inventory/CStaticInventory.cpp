#include "hud/inventory/CStaticInventory.h"

void CStaticInventory::Render() { CInventory::Render(); }
void CStaticInventory::Init() { CInventory::Init(); }
void CStaticInventory::RefreshState() { CInventory::RefreshState(); }
engVector CStaticInventory::GetElementPosition(const std::string& name, bool current) { return CMultiElement::GetElementPosition(name, current); }
void CStaticInventory::CombineCompleteSlots() {}
bool CStaticInventory::CanPickElement(int) { return true; }
float CStaticInventory::GetElementFill(int) { return 100.0f; }
void CStaticInventory::ShowElementInfo(int index, const engVector& at) { CInventory::ShowElementInfo(index, at); }
void CStaticInventory::RenderSlotParticles() {}
bool CStaticInventory::IsBoardLayoutGame() { return false; }
void CStaticInventory::BuildEmptySlots() {}
CSprite* CStaticInventory::GetSlotBackSprite(int) { return nullptr; }
int CStaticInventory::RequiredCount(const std::string&, int need) { return need; }

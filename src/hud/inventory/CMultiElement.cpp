#include "hud/inventory/CMultiElement.h"

CMultiElement::CMultiElement() = default;
CMultiElement::~CMultiElement() = default;
CMultiElement::CMultiElement(const CMultiElement& other) : CBaseGui(other) {}
void CMultiElement::Render() { CBaseGui::Render(); }
void CMultiElement::UpdateInput(float dt) { CBaseGui::UpdateInput(dt); }
void CMultiElement::Init() { CBaseGui::Init(); }
CBaseGui* CMultiElement::CreateCopy() const { return new CMultiElement(*this); }
void CMultiElement::Update(float dt) { CBaseGui::Update(dt); }
void CMultiElement::Clear() { elements.clear(); reservedSlots.clear(); selectedIndex = -1; }
engVector CMultiElement::GetElementPosition(const std::string&, bool) { return engVector(); }
void CMultiElement::ReturnHeldElement(bool) { dragState = 2; }
void CMultiElement::AddElement(TElementIcon*, const std::string&, int, std::string, std::string, int, bool, bool, int, int) {}
void CMultiElement::AddObjectElement(std::string, int, int, int, bool, int) {}
void CMultiElement::UpdateObjectElement(const std::string&, int, int, bool) {}
void CMultiElement::RemoveElement(const std::string&) {}
void CMultiElement::RemoveGroupElements(const std::string&) {}
void CMultiElement::RemoveElementAt(int) {}
void CMultiElement::RemoveSelectedElement() {}
void CMultiElement::FadeOutElement(int) {}
void CMultiElement::SetReplacement(const std::string&, int) {}
int CMultiElement::FindElementIndex(const std::string&) const { return -1; }
CMultiElement::TElement* CMultiElement::FindElement(const std::string&) { return nullptr; }
int CMultiElement::GetElementCount() const { return static_cast<int>(elements.size() + reservedSlots.size()); }
std::string CMultiElement::GetElementName(int) const { return std::string(); }
std::string CMultiElement::GetActiveElementName() const { return std::string(); }
engVector CMultiElement::GetActiveElementPos() { return engVector(); }
CSprite* CMultiElement::GetActiveElementSprite() const { return nullptr; }
CMultiElement::TElement* CMultiElement::GetCurrentElement() { return nullptr; }
engVector CMultiElement::GetSlotPosition(int, bool) { return engVector(); }
int CMultiElement::GetElementAtCursor() { return -1; }
engVector CMultiElement::LocateElement(const std::string&, bool) { return engVector(-1000.0f, -1000.0f); }
void CMultiElement::Scroll(int) {}
void CMultiElement::ScrollTo(int) {}
void CMultiElement::StartHint() {}
bool CMultiElement::IsHintActive() const { return false; }
engVector CMultiElement::GetHotSpotPosition() { return hotSpot; }
bool CMultiElement::IsElementAllowedByTutorial(int) { return true; }
bool CMultiElement::IsCursorOverToolbarButtons() { return false; }
TInventoryList* CMultiElement::CurrentInventory() { return nullptr; }
void CMultiElement::UpdateFadeOuts() {}
void CMultiElement::RenderOverlays() {}
void CMultiElement::ClampFirstVisible() {}
void CMultiElement::ReleaseElement(TElement&) {}
void CMultiElement::DestroyOwnEmitters() {}
void CMultiElement::CreateOwnEmitters() {}
THidingObjectDesc* CMultiElement::FindDesc(const std::string&) { return nullptr; }
void CMultiElement::PickUp(int, const engVector&) {}
void CMultiElement::OnLeftClick(uintptr_t, void*) {}
void CMultiElement::OnRightClick(uintptr_t, void*) {}
void CMultiElement::OnObjectStateChanged(uintptr_t, void*) {}
void CMultiElement::Subscribe() {}

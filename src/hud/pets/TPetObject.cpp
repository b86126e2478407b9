#include "hud/pets/TPetObject.h"

TPetObject::~TPetObject() = default;
TPetState* TPetObject::Current() { return IsValidIndex(static_cast<int>(currentState)) ? states[currentState].get() : nullptr; }
void TPetObject::Resolve(CResourceManager*) {}
void TPetObject::SetState(int) {}
void TPetObject::Advance() {}
void TPetObject::Update(float) {}
void TPetObject::OnClick() {}
void TPetObject::Release() {}

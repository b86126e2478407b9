#include "hud/pets/TPetState.h"

void TPetState::Resolve(CResourceManager*) {}
void TPetState::Start() {}
void TPetState::Update(float) {}
bool TPetState::IsDone() const { return true; }
bool TPetState::HitTest(float, float, const engVector&) { return false; }
void TPetState::Render(const engVector&, int) {}
void TPetState::ResetRandomMovie() {}
void TPetState::Release() {}

#include "games/hidden/CFindObject.h"

void CFindObject::RenderEffects() {}
void CFindObject::RenderNextLocationCaption() {}
void CFindObject::RenderTopParticles() {}
void CFindObject::RenderDeveloperPanel() {}
void CFindObject::RenderDragged() {}
void CFindObject::HideHintArrows(bool) {}
void CFindObject::ShowMoveLocation() {}
void CFindObject::AddHintArrow(const engVector&, float, bool, const engVector*) {}
void CFindObject::ShowOnlyCursorArrow() {}
void CFindObject::StartFindOpenParticles() {}
void CFindObject::RenderGamePanel() {}
void CFindObject::ListGamesOfSubLocation(std::vector<int>*, std::vector<int>*) const {}
void CFindObject::UpdateAlways(float dt) { CBaseGame::UpdateAlways(dt); }

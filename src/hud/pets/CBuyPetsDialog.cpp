#include "hud/pets/CBuyPetsDialog.h"

CBuyPetsDialog::CBuyPetsDialog() { renderPriority = 50; }
void CBuyPetsDialog::Init() { CXDialog::Init(); }
void CBuyPetsDialog::UpdateInput(float dt) { CXDialog::UpdateInput(dt); }
void CBuyPetsDialog::Render() { CXDialog::Render(); }
void CBuyPetsDialog::OpenDialog() { CXDialog::OpenDialog(); }
void CBuyPetsDialog::CloseNow(int result) { CXDialog::CloseNow(result); }
bool CBuyPetsDialog::OpenWithText(const std::string& text) { return CXDialog::OpenWithText(text); }

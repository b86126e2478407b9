#include "hud/achievements/CAchievementsDialogMega.h"

#include "gui/CToolTip.h"

CAchievementsDialogMega::CAchievementsDialogMega()
{
    fadeToBlackscreen = false;
    renderBeforeBlackBlender = true;
}

CAchievementsDialogMega::~CAchievementsDialogMega() = default;
CAchievementsDialogMega::CAchievementsDialogMega(const CAchievementsDialogMega& other) : CXDialog(other) {}
void CAchievementsDialogMega::Init() { CXDialog::Init(); }
void CAchievementsDialogMega::OpenDialog() { CXDialog::OpenDialog(); }
void CAchievementsDialogMega::CloseNow(int result) { CXDialog::CloseNow(result); }
void CAchievementsDialogMega::UpdateInput(float dt) { CXDialog::UpdateInput(dt); }
void CAchievementsDialogMega::Render() { CXDialog::Render(); }
void CAchievementsDialogMega::PreviousPage() {}
void CAchievementsDialogMega::NextPage() {}
void CAchievementsDialogMega::ApplyResourceGates() {}
void CAchievementsDialogMega::ApplySwitchSkin(CBaseGui*) {}
void CAchievementsDialogMega::OnQuizClick(CBaseGui*) {}
void CAchievementsDialogMega::OnStartMiniGame(CBaseGui*) {}
TAchievementEntry* CAchievementsDialogMega::HitTest(float, float) { return nullptr; }

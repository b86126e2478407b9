// The achievements dialog with quiz and mini-game items: the achievements in paged form only,
// plus controls enabled by an in-game resource count ("enable_when_got_resource_count"), lamps
// that switch the skins of controls and the dark look of achievement icons ("switch_skin"), a
// quiz control that opens one of two quiz dialogs, and mini-game controls ("start_minigame")
// that start one game from the main menu. No fade to black. Game thread only.
#pragma once

#include "hud/achievements/AchievementItems.h"
#include "gui/CXDialog.h"

#include <map>
#include <string>
#include <vector>

class CToolTip;

// The single game a mini-game control starts: location, sub-location, parent game, game.
struct TMiniGameRequest
{
    std::string location;
    int subLocation = 0;
    int parentGame = 0;
    int game = 0;
};
using TMiniGameStarter = void (*)(const TMiniGameRequest& request);

class CAchievementsDialogMega : public CXDialog
{
public:
    CAchievementsDialogMega();
    ~CAchievementsDialogMega() override;
    CAchievementsDialogMega(const CAchievementsDialogMega& other);
    CAchievementsDialogMega& operator=(const CAchievementsDialogMega&) = delete;

    // Starts the game of a mini-game control used in the main menu, without saving; until
    // app/ installs one (none does today), such a control does nothing in the main menu.
    static void SetMiniGameStarter(TMiniGameStarter starter);

    CBaseGui* CreateCopy() const override { return new CAchievementsDialogMega(*this); }
    void Init() override;
    void OpenDialog() override;
    // Also closes the quiz control's "dlg_quiz" dialog with the same result.
    void CloseNow(int result) override;
    void UpdateInput(float dt) override;
    void Render() override;

    void PreviousPage();
    void NextPage();
    // Enables each child with a valid "enable_when_got_resource_count" by the profile's count.
    void ApplyResourceGates();
    // The control's "switch_skin" names: child controls get skin 0 or 1, other names go into
    // the switch states (1: the achievement of that name is drawn dark).
    void ApplySwitchSkin(CBaseGui* control);
    void OnQuizClick(CBaseGui* control);
    void OnStartMiniGame(CBaseGui* control);
    // The item under the design point, or null.
    TAchievementEntry* HitTest(float x, float y);

    std::vector<TAchievementEntry*> earnedList;
    std::vector<TAchievementItem> groupItems;
    std::vector<TAchievementItem> pageItems;
    int currentPage = 0;
    CToolTip* toolTip = nullptr;
    std::map<std::string, int> switchStates;

private:
    void RefreshPageArrows();
    void UpdateToolTip();
    bool IsEarned(const TAchievementEntry* entry) const;
};

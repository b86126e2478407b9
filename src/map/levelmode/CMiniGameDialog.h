// CMiniGameDialog: the main menu's choice of a mini-game group of the level list
// ("mini_games_dialog", buttons "G1" to "G6", captions "GT1" to "GT6"). A group is available
// once the profile's level-mode progress has reached its first mini-game level; choosing one
// stores SelectedMiniGameGroup / SelectedMiniGameLevel and switches to the level-mode scene.
#pragma once

#include "gui/CXDialog.h"

#include <map>

struct TLevelDesc;

class CMiniGameDialog : public CXDialog
{
public:
    CMiniGameDialog() = default;
    CBaseGui* CreateCopy() const override { return new CMiniGameDialog(*this); }

    void Init() override;
    void OpenDialog() override;

    // The groups reached by `current` (a level of the global level list, or null): the first
    // mini-game level of each group "n" up to and including `current`.
    void CollectGroups(const TLevelDesc* current);
    // The group of a sender named exactly "G1" to "G6" starts the level mode; else nothing.
    void OnGroupClicked(CBaseGui* sender);
    static void OnGroupClickedEvent(uintptr_t source, void* listener);

    std::map<int, TLevelDesc*> m_Groups;
};

// CExtrasPlayStarter: how the extras start play from the main menu: a replay without saving
// and the bonus chapter, both through the current main-menu scene. app/ installs the one
// instance at start-up; without a main-menu scene nothing starts.
#pragma once

#include "extras/ExtrasReplay.h"

class CExtrasPlayStarter final : public IExtrasPlayStarter
{
public:
    void PlayWithoutSaving() override;
    void PlayBonusChapter() override;

    // Installs the one instance (start-up).
    static void Install();
    // That instance; the collections of the main menu start their replays through it too.
    static CExtrasPlayStarter& Instance();
};

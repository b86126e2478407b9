// Starting play from the extras in the main menu: a replay of a hidden-object scene or a
// mini-game (the game flow's replay request, played without saving) and the bonus chapter
// in the ".extra" companion profile. Everything acts only while the main menu is the
// current scene; otherwise it does nothing and answers false. Game thread only.
#pragma once

#include <string>

struct TExtraElement;

// What the extras ask of the main menu (flow/ installs it; app/ at start-up). Until one is
// installed nothing starts.
class IExtrasPlayStarter
{
public:
    virtual ~IExtrasPlayStarter() = default;
    // Play of the replay request without saving (the menu's play with saving switched off).
    virtual void PlayWithoutSaving() = 0;
    // The menu fades into the bonus chapter of the companion profile.
    virtual void PlayBonusChapter() = 0;
};
void SetExtrasPlayStarter(IExtrasPlayStarter* starter);

// The replay modes the extras request (the game flow moves them on).
constexpr int kReplayHiddenObject = 1;
constexpr int kReplayMiniGame = 2;

// Sets the replay request from the element's "location", "sublocation" and "game_n" (and
// "parent_game" when `withParentGame`), resets the parent game (-1) and the return dialogs
// first, appends the names of `returnDialogs` ("|" between names, blanks ignored) and starts
// play without saving. False, changing nothing, outside the main menu or without the three
// parameters. Numbers read as their leading digits ("2a" is 2, "x" is 0, logged).
bool StartExtraReplay(const TExtraElement& element, int mode, bool withParentGame,
                      const std::string& returnDialogs = std::string());

// The bonus chapter: with a current profile that has a companion and the main menu current,
// the menu fades into the companion's game. False otherwise. `element` must have "location".
bool StartExtraBonusChapter(const TExtraElement& element);
// The companion profile of the current profile has finished its game.
bool IsBonusChapterFinished();
// Makes the companion anew from its snapshot (CProfileManager::RestartExtraGame).
void RestartBonusChapterProfile();

// The id of the element last replayed from the hidden-object and the mini-game controls;
// -1 at start, not saved.
extern int LastFreeSearchReplayId;
extern int LastPuzzleReplayId;

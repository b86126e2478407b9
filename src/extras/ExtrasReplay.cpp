/*
 * Starts replays and the bonus chapter from the main menu. A replay is described through globals:
 * StartExtraReplay fills in the location, game, stage and return dialogs from the element's
 * parameters, then tells the registered starter to play. The bonus chapter needs no such globals,
 * only a companion profile of the current player. The starter must be set before either start can
 * succeed.
 */
#include "extras/ExtrasReplay.h"

#include "engine/engParse.h"
#include "engine/EngineRef.h"
#include "extras/TExtraElement.h"
#include "profiles/CProfileManager.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"

#include <cctype>

int LastFreeSearchReplayId = -1;
int LastPuzzleReplayId = -1;

namespace
{
constexpr int kMainMenuScene = 1;
// The starter is not owned here and is never deleted; null means that no menu is ready to play.
IExtrasPlayStarter* s_Starter = nullptr;

bool InMainMenu()
{
    return g_SceneManager.GetScene() && g_SceneManager.GetSceneType() == kMainMenuScene;
}

// The leading number (0 without digits, held within int); a text that is not a whole number is
// logged.
int ReadReplayNumber(const std::string& text, const char* what)
{
    const TEngParsedInt parsed = engParseInteger(text, 10, INT32_MIN, INT32_MAX);
    const int result = static_cast<int>(parsed.value);
    // The number is used even when it is logged: "12a" is read as 12.
    if (!parsed.digits || parsed.used != text.size() || parsed.overflowed)
        EngineLog("Extras: replay %s \"%s\" is not a whole number; read as %d", what, text.c_str(), result);
    return result;
}

CProfile* Companion()
{
    CProfile* profile = g_ProfileManager.GetCurrentProfile();
    return profile ? g_ProfileManager.FindExtraProfile(profile->m_Name) : nullptr;
}
}

void SetExtrasPlayStarter(IExtrasPlayStarter* starter)
{
    s_Starter = starter;
}

bool StartExtraReplay(const TExtraElement& element, int mode, bool withParentGame, const std::string& returnDialogs)
{
    if (!InMainMenu())
        return false;
    const std::string* location = element.GetParam("location");
    const std::string* subLocation = element.GetParam("sublocation");
    const std::string* game = element.GetParam("game_n");
    // All three parameters are checked before the first global is written, so an incomplete
    // element leaves the earlier replay's values alone.
    if (!location || !subLocation || !game)
        return false;
    g_ReplayLocation = *location;
    g_ReplaySubLocation = ReadReplayNumber(*subLocation, "sublocation");
    g_ReplayGame = ReadReplayNumber(*game, "game_n");
    // Each replay starts clean: no parent game or return dialogs of an earlier one.
    g_ReplayParentGame = -1;
    if (withParentGame)
        if (const std::string* parent = element.GetParam("parent_game"))
            g_ReplayParentGame = ReadReplayNumber(*parent, "parent_game");
    g_ReplayStage = mode;
    g_ReturnToDialogs.clear();
    std::string names;
    for (char c : returnDialogs)
        if (!std::isspace(static_cast<unsigned char>(c)))
            names += c;
    size_t start = 0;
    // Empty names are dropped: "A | | B" is first packed to "A||B" and gives A and B. An empty
    // text gives no names.
    while (start <= names.size())
    {
        size_t end = names.find('|', start);
        if (end == std::string::npos)
            end = names.size();
        if (end > start)
            g_ReturnToDialogs.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    if (!s_Starter)
    {
        EngineLog("Extras: no main menu to start the replay of %s", location->c_str());
        return false;
    }
    s_Starter->PlayWithoutSaving();
    return true;
}

bool StartExtraBonusChapter(const TExtraElement& element)
{
    if (!Companion() || !element.GetParam("location") || !InMainMenu() || !s_Starter)
        return false;
    s_Starter->PlayBonusChapter();
    return true;
}

bool IsBonusChapterFinished()
{
    const CProfile* companion = Companion();
    // Without a current profile or a companion the chapter counts as not finished.
    return companion && companion->m_SaveLocation.m_GameFinished;
}

void RestartBonusChapterProfile()
{
    if (const CProfile* profile = g_ProfileManager.GetCurrentProfile())
        g_ProfileManager.RestartExtraGame(profile);
}

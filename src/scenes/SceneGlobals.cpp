/*
 * Defines the shared flow state and answers two kinds of question from it: which game runs, and
 * which music suits it. The running game is asked of an installed source each time, never stored
 * here. For music, MainGameCandidates filters g_MusicTrackList by the number in g_ActiveGameDesc,
 * using SplitMusicEntry to read the entries. ChooseNextMusicTrack draws from that result and
 * records its pick in g_LastGameMusic, which steers the following draw away from a repeat.
 */
#include "scenes/SceneGlobals.h"

#include "scenes/IWorldObjectHost.h"
#include "engine/engParse.h"

#include "shell/CSceneCamera.h"
#include "shell/CSoundManager.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "engine/EngineRef.h"

#include <algorithm>
#include <string>
#include <vector>

int g_ControlCenterState = 0;
bool g_SavingDisabled = false;
TLocation g_CurrentLocation;
TSubLocation* g_CurrentSubLocation = nullptr;
TGame* g_ActiveGameDesc = nullptr;
TGame* g_CurrentGameDesc = nullptr;
int g_CurrentSubLocationNumber = -1;
int g_CurrentGameNumber = -1;
int g_CurrentPlayer = 0;
bool g_ControllerActive = false;
// Starts at the end of a fade: the current game at 255, the previous one at 255 - 255 = 0.
float g_PreviousSceneAlpha = 255.0f;
bool g_PlayerChangePending = false;
bool g_SaveOnRelease = true;
bool g_MiniWindowOpen = false;
bool g_HudLocked = false;
float g_HintCharge = 0.0f;
int g_HintAnimation = -1;
bool g_HintAnimationDone = true;
int g_ScaleEmitter = -1;
float g_SkipCharge = 0.0f;
float g_SkipChargeRate = 0.0f;
bool EnteringSubGame = false;
bool ReturningFromSubGame = false;
bool g_FinishingStore = false;
bool g_NotLeavingFinishedGame = true;
CBaseGui* g_RightMenu = nullptr;
bool g_ConversationDim = false;
bool g_BlackFadeRequest = false;
float g_BackgroundAlpha = 255.0f;
float g_HintChargeTimer = 0.0f;
bool g_MenuShownOnce = false;
bool g_MenuSaysGameRefused = false;
bool g_ResumeMenuMusic = false;
int g_ReplayStage = 0;
std::vector<std::string> g_ReturnToDialogs;
std::string g_ReplayLocation;
int g_ReplaySubLocation = 0;
int g_ReplayGame = 0;
int g_ReplayParentGame = -1;
int g_ReplayedLevel = -1;
bool g_DebugSkipMovie = false;
bool g_DebugFreePlay = false;
std::vector<std::string> g_MusicTrackList;
std::string g_LastGameMusic;

namespace
{
// Null until installed, which RunningMainGame reports as no game.
RunningGameSource g_RunningMainGameSource = nullptr;
} // namespace

void SetRunningMainGameSource(RunningGameSource source)
{
    g_RunningMainGameSource = source;
}

IRunningGame* RunningMainGame()
{
    return g_RunningMainGameSource ? g_RunningMainGameSource() : nullptr;
}

bool HasNoBoardLayoutGame()
{
    IRunningGame* game = RunningMainGame();
    // The null test comes first, so the host is asked just about an existing game.
    return game == nullptr || !WorldObjectHost().UsesBoardLayout(game);
}

std::string MusicEntryTrack(const std::string& entry)
{
    // Without a bar, find gives npos and substr returns the whole entry.
    return entry.substr(0, entry.find('|'));
}

namespace
{
// A music list entry: its track name and the game numbers after its bars.
void SplitMusicEntry(const std::string& entry, std::string* name, std::vector<int>* games)
{
    // "forest|3||7" gives the name "forest" and the games 3 and 7. "forest" and "forest|" both
    // give no games, which MainGameCandidates takes as serving every game.
    const size_t bar = entry.find('|');
    *name = MusicEntryTrack(entry);
    games->clear();
    size_t start = bar;
    // Each turn starts on a bar and reads up to the next one; after the last number `next` is
    // npos, which ends the loop.
    while (start != std::string::npos)
    {
        const size_t next = entry.find('|', start + 1);
        const std::string number = entry.substr(start + 1, next == std::string::npos ? std::string::npos : next - start - 1);
        // An empty piece between bars is skipped, so it does not become a game number.
        if (!number.empty())
            games->push_back(engParseInt<int>(number.c_str()));
        start = next;
    }
}

// A track of the list that serves the main game; `named` when its entry names the main game or
// no game (the only entry of a list serves every game, named or not).
struct MusicCandidate
{
    std::string name;
    bool named = false;
};

// The tracks of the list that serve the main game, in list order.
std::vector<MusicCandidate> MainGameCandidates()
{
    std::vector<MusicCandidate> candidates;
    if (g_MusicTrackList.empty() || !g_ActiveGameDesc)
        return candidates;
    const int game = g_ActiveGameDesc->n;
    // A lone entry is kept even when its numbers exclude the main game, but with `named` false.
    // With the list "a|2" and game 5, "a" is still a candidate; with "a|2" and "b|5", just "b" is.
    const bool single = g_MusicTrackList.size() == 1;
    std::string name;
    std::vector<int> games;
    for (const std::string& entry : g_MusicTrackList)
    {
        SplitMusicEntry(entry, &name, &games);
        const bool named = games.empty() || std::find(games.begin(), games.end(), game) != games.end();
        if (named || single)
            candidates.push_back({name, named});
    }
    return candidates;
}
} // namespace

bool IsMainGameMusicPlaying()
{
    const uint32_t channel = g_SoundManager.GetMusicChannel();
    // Channel 0 counts as no music.
    if (channel == 0 || !g_SoundManager.IsChannelPlaying(channel))
        return false;
    const std::string playing = g_SoundManager.GetChannelSoundName(channel);
    const std::vector<MusicCandidate> candidates = MainGameCandidates();
    // Unnamed candidates count here too, unlike in ChooseNextMusicTrack, which lets the present
    // track stand just when its entry is `named`.
    return std::any_of(candidates.begin(), candidates.end(), [&](const MusicCandidate& c) { return c.name == playing; });
}

bool ChooseNextMusicTrack(std::string* key, float* delay)
{
    if (!key || !delay)
        return false;
    const std::vector<MusicCandidate> candidates = MainGameCandidates();
    if (candidates.empty())
        return false;
    // The music playing now already belongs to this game.
    const bool playing = g_SoundManager.IsChannelPlaying(g_SoundManager.GetMusicChannel());
    // *key still holds the playing track here; it is overwritten once a choice has been made.
    // Returning false leaves both outputs and g_LastGameMusic untouched.
    if (playing && std::any_of(candidates.begin(), candidates.end(), [&](const MusicCandidate& c) { return c.named && c.name == *key; }))
        return false;
    // Only unknown tracks: nothing to play (the sound manager would otherwise ask again every frame).
    if (std::none_of(candidates.begin(), candidates.end(), [](const MusicCandidate& c) { return g_SoundManager.HasSound(c.name); }))
        return false;
    EngineRef engine;
    const int last = static_cast<int>(candidates.size()) - 1;
    std::string chosen;
    // The draws are limited because the test may be impossible to meet, for example when the one
    // known track among several candidates is also the last one played.
    for (int draw = 0; draw < 100; ++draw)
    {
        // Without an engine the draw number walks the list in order: three candidates give 0, 1,
        // 2, 0 and so on.
        const int index = engine ? engine->Random_NextInt(0, last) : draw % (last + 1);
        // An index outside the list falls back to the first candidate, so the access stays in
        // range.
        chosen = candidates[static_cast<size_t>(index < 0 || index > last ? 0 : index)].name;
        // A sole candidate may repeat, since there is nothing to alternate with.
        if (g_SoundManager.HasSound(chosen) && (chosen != g_LastGameMusic || candidates.size() == 1))
            break;
    }
    *key = chosen;
    // Remembered for the next call, so that two known candidates take turns.
    g_LastGameMusic = chosen;
    *delay = g_GameParams.pause_between_sound;
    return true;
}

int g_LockButtonState = 0;
bool g_StaticInventoryShown = true;
float g_PreviousSceneOffsetX = 0.0f;
float g_PreviousSceneOffsetY = 0.0f;
bool g_HintSpent = true;
bool g_FinishMiniGameRequest = false;
bool g_DevFreezeFindGame = false;
bool g_DevShowActiveObjects = false;
bool g_EarthquakeActive = false;
CWorldObject* g_DraggedWorldObject = nullptr;
float g_BackSoundPause = 0.0f;
bool g_BackSoundPlaying = false;
bool g_GamePaused = false;
std::string g_LastClickedType;
std::string g_NextLocationName;

bool g_ComicsOpenedByMap = false;
bool g_BlackOnLeaveRequest = false;

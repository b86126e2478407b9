/*
 * Starts the program, brings its systems up and takes them down again. GameMain reads the
 * switches, acquires the engine and the virtual file system, loads the parameters and configures
 * the engine without opening it. RunGame then calls StartGameSystems, which initiates the engine,
 * connects the managers through hooks and pointers to global state, and sets the main menu scene
 * before the frame loop starts. ShutdownGame undoes this in dependency order, and finishes with
 * the optional site link and profile folder deletion. The steps communicate through globals such
 * as g_Engine, g_Vfs, g_MainResources and g_NoProfileFolder, so GameMain has to come first and
 * ShutdownGame last.
 */
#include "app/GameEntry.h"

#include "app/CCursorTable.h"
#include "app/CDebugInfo.h"
#include "app/CGameServices.h"
#include "app/CGuiGameLink.h"
#include "flow/SceneTypes.h"
#include "app/CSaveGameHost.h"
#include "app/CSpriteEffectHost.h"
#include "app/SceneSeams.h"
#include "app/UpperControlClasses.h"
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CRenderTargetList.h"
#include "shell/CResourceManager.h"
#include "shell/CSceneCamera.h"
#include "scenes/CSceneScroller.h"
#include "shell/CSoundManager.h"
#include "shell/CTranslateTable.h"
#include "shell/CVfs.h"
#include "app/FrameCallbacks.h"
#include "app/GlobalObjects.h"
#include "app/ScreenLayout.h"
#include "shell/ShellHelpers.h"
#include "shell/TextConversion.h"
#include "data/TGameParams.h"
#include "data/XmlDocuments.h"
#include "platform/SaturateCast.h"
#include "engine/CEngineParticlePool.h"
#include "engine/CMutex.h"
#include "engine/CSceneDrawQueue.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/engDesignMouse.h"
#include "engine/engSceneView.h"
#include "gui/CGuiManager.h"
#include "gui/CPopupDialogManager.h"
#include "gui/CXDialog.h"
#include "gui/MessageNames.h"
#include "media/CAnimationManager.h"
#include "media/CCursorWake.h"
#include "gui/CMovieManager.h"
#include "gui/CParticleControllerStatusCheck.h"
#include "media/CParticleManager.h"
#include "media/CSceneEffectManager.h"
#include "platform/CodecLibrary.h"
#include "platform/LinkOpener.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/UserFolders.h"
#include "profiles/CProfileManager.h"
#include "profiles/SavePoints.h"
#include "shell/ShellFlags.h"
#include "scenes/CSceneManager.h"
#include "scenes/SceneGlobals.h"
#include "hud/notices/CNotificationQueue.h"
#include "app/CAchievementHost.h"
#include "editor/CEditor.h"
#include "editor/EditorNameLists.h"
#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "extras/CExtrasManager.h"
#include "flow/CExtrasPlayStarter.h"
#include "map/CLevelList.h"
#include "map/CLocationList.h"
#include "scenes/TTutorialEvents.h"
#include "scenes/SceneIds.h"

#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <cctype>
#include <system_error>

// Indexes 0 to 3 hold the left, top, right and bottom masks, 4 to 7 the "_on" sprites in the same
// order. StartGameSystems fills the array; the entries are null until then.
CSprite* g_EdgeMaskSprites[8] = {};

namespace
{
// ParseCommandLine looks at one character less than this, so at most 511.
constexpr size_t COMMAND_LINE_BUFFER = 512;
const char* const WINDOW_CLASS = "ENGINE__WNDCLASS";

// Works before the engine is acquired and after it is released: stderr gets the text in either
// case, the engine log just while g_Engine is set. The text goes through "%s", so a percent sign
// in a path or an error message is printed as it stands.
void Log(const char* text)
{
    std::fprintf(stderr, "%s\n", text);
    if (g_Engine)
        g_Engine->System_WriteLog("%s", text);
}

void LoadingThreadDeleteSeam() {}

// Set when the profile manager found no game folder; RunGame then stops.
bool g_NoProfileFolder = false;

// What dialogs tell the program: the cursor they choose and whether the scene is ready.
void SetDialogCursor(int index)
{
    g_CursorTable.SetCurrentCursor(index);
}

bool DialogSceneReady()
{
    return g_SceneLoaded;
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// What the particle layer's profile filter reads; false without a current profile.
bool CurrentProfileParticleSettings(TParticleProfileSettings* out)
{
    const CProfile* profile = g_ProfileManager.GetCurrentProfile();
    // On false the caller's structure is left untouched, so it must not be read unless the result
    // is true.
    if (!profile || !out)
        return false;
    out->difficulty = profile->m_Settings.difficulty;
    out->sparklesOnActiveAreas = profile->m_Settings.sparkles_on_active_areas;
    out->sparklesOnHiddenObjects = profile->m_Settings.sparkles_on_hidden_objects;
    out->specialEffects = profile->m_Settings.special_effects;
    return true;
}

} // namespace

// Two conditions must hold: an http or https prefix in any letter case, and the platform's own
// test of the whole address. ShutdownGame asks this before it opens the address from the game
// parameters.
bool IsAdvertisementAddress(const std::string& text)
{
    return (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://")) &&
           PlatformIsOpenableLink(text.c_str());
}

// forceFullScreen and cheats compare the whole line, the other three search for a word anywhere in
// it. So "novfs fast_hint" sets noVfs and fastHint, while "cheats_on novfs" sets noVfs but not
// cheats.
TShellSwitches ParseCommandLine(const std::string& commandLine)
{
    const std::string line = commandLine.substr(0, COMMAND_LINE_BUFFER - 1);
    TShellSwitches s;
    s.forceFullScreen = line == "-forcefullscreen";
    s.cheats = line == "cheats_on";
    s.advancedLog = line.find("log_adv") != std::string::npos;
    s.noVfs = line.find("novfs") != std::string::npos;
    s.fastHint = line.find("fast_hint") != std::string::npos;
    return s;
}

void* VfsLoadFileHook(const char* path, uint32_t* size) { return VfsLoadFile(path, size); }

// FreeFile takes the address of a pointer, so it gets that of a local copy; the engine's own
// pointer is not changed. This hook needs g_Vfs, which is why ShutdownGame terminates the engine
// before it deletes the file system.
void VfsFreeFileHook(void* buffer)
{
    char* b = static_cast<char*>(buffer);
    if (g_Vfs)
        g_Vfs->FreeFile(&b);
}

// Deletes depth first and carries on after a failure, so as much as possible goes; the result is
// true when the folder itself and all it held are gone. An empty path, a missing folder, a plain
// file and a link to a folder are refused, because symlink_status looks at the link and not at its
// target.
bool DeleteFolderTree(const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return false;
    std::error_code ec;
    const fs::file_status top = fs::symlink_status(path, ec);
    if (ec || !fs::is_directory(top))
        return false;
    bool all = true;
    // The condition reads ec straight after it.increment, so an error in the walk itself ends the
    // loop. Errors that concern one entry are recorded in all and cleared inside the body.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path entry = it->path();
        const fs::file_status st = fs::symlink_status(entry, ec);
        if (ec) {
            all = false;
            ec.clear();
            continue;
        }
        if (fs::is_directory(st)) {
            // The recursive call stands before "&& all" on purpose: the other way round, one
            // earlier failure would short-circuit it and leave the remaining subfolders undeleted.
            all = DeleteFolderTree(entry.string()) && all;
            continue;
        }
        // Adds write permission first, since a read-only file can resist deletion on some
        // platforms. Links are left out because fs::permissions follows them and would change the
        // target, which may lie outside the tree.
        if (!fs::is_symlink(st))
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, ec);
        ec.clear();
        if (!fs::remove(entry, ec))
            all = false;
        ec.clear();
    }
    if (ec)
        std::puts("FindFirstFile");
    ec.clear();
    // fs::remove takes a folder away just when it is empty, so any entry left behind makes this
    // fail as well.
    if (!fs::remove(path, ec))
        all = false;
    return all;
}

// Decides whether the game folder may be deleted, and deletes nothing itself. The result is the
// normalised path, or an empty string for a refusal. With the user data folder /data and the name
// "Game", /data/Studio/Game is accepted; /data/../Game becomes /Game, whose relative path starts
// with "..", and is refused.
std::string DeletableGameFolder(const std::string& gamePath, const std::string& userDataFolder,
                                const std::string& gameTechName)
{
    namespace fs = std::filesystem;
    if (gamePath.empty() || userDataFolder.empty() || gameTechName.empty())
        return std::string();
    const fs::path game = fs::path(gamePath).lexically_normal();
    const fs::path base = fs::path(userDataFolder).lexically_normal();
    // The last part must equal the technical name exactly. A path that ends in a separator has an
    // empty filename and is refused too.
    if (game.filename() != gameTechName)
        return std::string();
    const fs::path rel = game.lexically_relative(base);
    // Empty means that the two paths cannot be related, "." that the game folder is the user data
    // folder itself, and a leading ".." that it lies outside.
    if (rel.empty() || rel == "." || *rel.begin() == "..")
        return std::string();
    // Every level below the user data folder must be a real folder, not a link out.
    fs::path walk = base;
    std::error_code ec;
    for (const fs::path& part : rel) {
        // The part is appended before the test, so for /data/Studio/Game the folders tested are
        // /data/Studio and /data/Studio/Game; the base itself may be a link.
        walk /= part;
        if (fs::is_symlink(fs::symlink_status(walk, ec)))
            return std::string();
    }
    return game.string();
}

// Returns 0 when the set-up is done, 1 without an engine and -1 when the game is already running.
// A missing main resource script or profile folder still gives 0: the player is told here, and
// StartGameSystems refuses to go on.
int GameMain(int, const char** commandLine)
{
    // A null array or a null first entry counts as an empty line, which sets no switch.
    const std::string line = commandLine && *commandLine ? *commandLine : "";
    const TShellSwitches sw = ParseCommandLine(line);

    std::error_code ec;
    // The error_code overload does not throw on a file system error, so an old log that cannot be
    // removed does not stop the start.
    std::filesystem::remove("debug3.log", ec);

    g_Engine = AcquireEngine(ENGINE_VERSION);
    if (!g_Engine) {
        Log("GameMain: the engine cannot be had");
        return 1;
    }

    TWindowSettings window;
    if (!LoadDrawingParams(g_Engine->Resource_BuildPath("resources/xml/drawing_params.xml"), &window))
        Log("GameMain: resources/xml/drawing_params.xml cannot be read; default window settings");
    if (sw.forceFullScreen)
        window.windowed = false;

    if (sw.advancedLog)
        g_AdvancedLog = true;
    if (sw.cheats)
        g_CheatMode = g_CheatModeForced = true;
    // The flags are shared by address, so later changes are seen as well: g_AdvertiserType gets
    // its value from the parameters further down.
    g_ShellFlags.cheatMode = &g_CheatMode;
    g_ShellFlags.cheatModeForced = &g_CheatModeForced;
    g_ShellFlags.advancedLog = &g_AdvancedLog;
    g_ShellFlags.advertiserType = &g_AdvertiserType;
    // "__PROFILE_NAME__" in the localised texts is the current profile's name.
    SetProfileNameSource(&CurrentProfileName);
    // Saves honour the switch of a run without saving.
    InstallSaveGameHost();
    CExtrasPlayStarter::Install();
    CEditor::InstallGameType();
    SetEditorCursorNames(CURSOR_NAMES, CURSOR_COUNT);

    if (!g_Vfs) {
        g_Vfs = CreateVfs();
        g_Vfs->ScanPacks();
    }
    // Switching the file system off here also keeps the engine from getting pack.dat below, where
    // IsEnabled is tested.
    if (sw.noVfs)
        g_Vfs->SetEnabled(false);
    if (sw.fastHint)
        g_FastHint = true;

    if (!g_TranslateTable.Load())
        Log("GameMain: the word table cannot be read; the window has no title");
    // Read before the single-instance claim, which takes the title along with the window class;
    // the message box and the engine window use it too.
    const std::wstring title = g_TranslateTable.GetText("GameTitle");
    std::string titleUtf8;
    WideToUtf8(title, &titleUtf8);

    if (PlatformClaimSingleInstance(WINDOW_CLASS, titleUtf8) == SingleInstanceResult::AlreadyRunning) {
        // The running game raises its window; the player who started this one hears why it ends.
        PlatformMessageBox("The game is already running: its window is brought to the front.",
                           titleUtf8.c_str(), PLATFORM_MB_OK | PLATFORM_MB_ICONINFORMATION);
        // This early exit gives back what has been acquired so far, the file system and the
        // engine, and clears both pointers.
        delete g_Vfs;
        g_Vfs = nullptr;
        g_Engine->System_DropReference();
        g_Engine = nullptr;
        return -1;
    }
    // The sound and clip decoders load on a worker while the data and the window start (the
    // first frame plays the menu's cut-scene, its clip and its sounds); the module player
    // after the first frame.
    CodecLibrary::Preload();

    const bool paramsRead = LoadGameParams("Data/Game_Param.xml");
    if (!paramsRead)
        Log("GameMain: Data/Game_Param.xml cannot be read; default game parameters");
    g_LocalizationTable.Load("Data/Scripts/System/Localization.xml");

    // Without a window size in the parameters the design screen is the standard one.
    if (g_GameParams.default_window_width <= 0 || g_GameParams.default_window_height <= 0) {
        Log("GameMain: no window size in the game parameters; 1024 x 768");
        g_GameParams.DesignWidth = 1024.0f;
        g_GameParams.DesignHeight = 768.0f;
    } else {
        // The design size is copied before FitWindowToDesktop gets the same two fields. A file
        // with 1600 x 900 therefore keeps a design screen of 1600 x 900 even if the window is made
        // smaller.
        g_GameParams.DesignWidth = static_cast<float>(g_GameParams.default_window_width);
        g_GameParams.DesignHeight = static_cast<float>(g_GameParams.default_window_height);
    }
    FitWindowToDesktop(&g_GameParams.default_window_width, &g_GameParams.default_window_height);
    g_AdvertiserType = g_GameParams.advertiser_type;

    g_ProcessLock = CreateLock();
    if (g_ProcessLock)
        g_ProcessLock->Init();
    if (g_Vfs->IsEnabled())
        g_Engine->Resource_AddPack("Packs\\pack.dat", nullptr);

    g_Engine->System_SetLoadHook(ENGINE_LOAD_HOOK, VfsLoadFileHook);
    g_Engine->System_SetFreeHook(ENGINE_FREE_HOOK, VfsFreeFileHook);
    // Without the main resource script nothing can be shown: RunGame stops at the cursors.
    if (char* probe = VfsLoadFile("Data/main.res")) {
        g_Vfs->FreeFile(&probe);
        g_MainResources = new CResourceManager("Data/main.res");
    } else {
        Log("GameMain: Data/main.res cannot be read: the game data is missing");
        PlatformMessageBox("The game data cannot be found (Data/main.res). Start the game from its folder.", "Error!",
                           PLATFORM_MB_OK | PLATFORM_MB_ICONERROR);
    }

    // The callbacks are registered while the engine is still uninitiated; System_Initiate and
    // System_Start follow in StartGameSystems and RunGame.
    g_Engine->System_SetCallback(ENGINE_FRAME_FUNC, OnFrame);
    g_Engine->System_SetCallback(ENGINE_RENDER_FUNC, OnRender);
    g_Engine->System_SetCallback(ENGINE_FOCUS_LOST_FUNC, OnFocusLost);
    g_Engine->System_SetCallback(ENGINE_FOCUS_GAINED_FUNC, OnFocusGained);
    g_Engine->System_SetCallback(ENGINE_GFX_RESTORE_FUNC, OnGraphicsRestored);
    g_Engine->System_SetCallback(ENGINE_DEVICE_LOST_FUNC, OnDeviceLost);

    g_Engine->System_SetNumber(ENGINE_FRAME_RATE, ENGINE_FPS_VSYNC);
    g_Engine->System_SetFlag(ENGINE_RUN_INACTIVE, true);
    // A starting value: with a current profile, its custom_cursor setting replaces it below.
    g_Engine->System_SetFlag(ENGINE_HIDE_MOUSE, true);
    g_Engine->System_SetFlag(ENGINE_SHOW_SPLASH, false);
    g_Engine->System_SetFlag(ENGINE_USE_SOUND, true);

    RegisterMessageNames();
    CreateFontRegistry();
    g_ExtrasManager.LoadDefault();
    // The per-user folders are named by the game parameters: without them none is made.
    // Without a game folder no profile can be kept anywhere safe: the game does not start.
    if (paramsRead && !g_ProfileManager.Init()) {
        g_NoProfileFolder = true;
        Log("GameMain: no per-user game folder ($XDG_DATA_HOME or $HOME/.local/share); the game does not start");
        PlatformMessageBox("The folder for the player profiles cannot be found. Set HOME or XDG_DATA_HOME to a "
                           "folder you can write.",
                           "Error!", PLATFORM_MB_OK | PLATFORM_MB_ICONERROR);
    }
    InitSavePoints();
    g_SceneEffectManager.Load();

    // A size that is still zero becomes 1024 x 768, the same numbers as the fallback of the design
    // screen.
    const int width = g_GameParams.default_window_width ? g_GameParams.default_window_width : 1024;
    const int height = g_GameParams.default_window_height ? g_GameParams.default_window_height : 768;
    g_SceneCamera.viewWidth = width;
    g_SceneCamera.viewHeight = height;
    g_ScreenWidth = width;
    g_ScreenHeight = height;
    ApplyScreenSize();

    g_Engine->System_SetNumber(ENGINE_SCREEN_BPP, 32);
    g_Engine->System_SetNumber(ENGINE_SCREEN_WIDTH, g_ScreenWidth);
    g_Engine->System_SetNumber(ENGINE_SCREEN_HEIGHT, g_ScreenHeight);
    // The design size is kept as float; a plain cast to int would be undefined for a value outside
    // the range of int.
    g_Engine->System_SetNumber(ENGINE_DESIGN_WIDTH, SaturateCast<int>(g_GameParams.DesignWidth));
    g_Engine->System_SetNumber(ENGINE_DESIGN_HEIGHT, SaturateCast<int>(g_GameParams.DesignHeight));

    g_MovieManager.LoadDeclarations();
    g_Engine->System_SetTitleW(ENGINE_TITLE, title.c_str());

    // Without a current profile the game starts in a window.
    bool windowed = true;
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile()) {
        windowed = !profile->m_Settings.full_screen;
        g_Engine->System_SetFlag(ENGINE_HIDE_MOUSE, profile->m_Settings.custom_cursor);
        if (profile->m_Settings.full_screen) {
            // By now the engine and g_ScreenWidth and g_ScreenHeight have their sizes, so this
            // change reaches just the code that reads the parameters from here on.
            g_GameParams.default_window_width = SaturateCast<int>(g_GameParams.DesignWidth);
            g_GameParams.default_window_height = SaturateCast<int>(g_GameParams.DesignHeight);
        }
    }
    g_Engine->System_SetFlag(ENGINE_WINDOWED, windowed);
    // Both stay null until StartGameSystems fetches them from the initiated engine.
    g_Direct3D = g_Device = nullptr;
    g_DebugInfo.Load();
    return 0;
}

// The frame loop is entered just when every system has started; false can mean a refused start or
// a failure reported by the engine.
bool RunGame()
{
    return StartGameSystems() && g_Engine->System_Start();
}

// Returns false at the first step that cannot be done and leaves the earlier steps in place;
// taking them down is the work of ShutdownGame.
bool StartGameSystems()
{
    if (g_NoProfileFolder) {
        Log("RunGame: no per-user game folder; the game does not start");
        return false;
    }
    // GameMain has told the player already; a window would only show black.
    if (!g_MainResources) {
        Log("RunGame: no game data (Data/main.res); the game does not start");
        return false;
    }
    if (!g_Engine->System_Initiate()) {
        const std::string error = g_Engine->System_GetErrorText();
        // The engine may return null for the log file, and adding a null pointer to a std::string
        // is undefined, hence the test below.
        const char* log = g_Engine->System_GetText(ENGINE_LOG_FILE);
        std::string text = "RunGame: the engine cannot start: " + (error.empty() ? std::string("no reason given") : error);
        text += log ? std::string(" (engine log: ") + log + ")" : std::string(" (no engine log file is kept)");
        Log(text.c_str());
        return false;
    }
    g_Direct3D = g_Engine->Gfx_GetDirect3D();
    g_Device = g_Engine->Gfx_GetDevice();
    UpdateScreenLayout();
    // The pool receives a resource manager of its own and takes ownership of it, so
    // g_MainResources is not involved.
    g_EngineParticlePool.Init(std::make_unique<CResourceManager>(CEngineParticlePool::kScriptPath));
    g_AnimationManager.LoadDeclarations();
    // From here on global objects hold raw pointers to one another: the registry, the scene view
    // and the mouse source. ShutdownGame sets these three back to null.
    g_SceneDrawQueue.registry = &g_AnimationManager;
    SetSceneView(&g_SceneCamera);
    SetDesignMouseSource(&GetDesignMousePos, &SetDesignMousePos);
    CGuiGameLink::Install();
    CGameServices::Install();
    CAchievementHost::Install();
    CSpriteEffectHost::Install();
    InstallUpperControlClasses();
    RegisterSceneTypes();
    InstallSceneSeams();
    TDialogHooks dialogHooks;
    dialogHooks.setCursor = &SetDialogCursor;
    dialogHooks.sceneReady = &DialogSceneReady;
    dialogHooks.dialogOpened = &NotifyTutorialDialogOpened; // tutorial
    dialogHooks.dialogClosed = &NotifyTutorialDialogClosed;
    CXDialog::SetHooks(dialogHooks);
    // The background follows the camera only outside board-layout games, at the flow's alpha.
    g_SceneDrawQueue.background.scrollsWithCamera = &HasNoBoardLayoutGame;
    // Passed by address, so the queue can follow the alpha as it changes without being told.
    g_SceneDrawQueue.background.backgroundAlpha = &g_BackgroundAlpha;
    // Plays wait for the focus; the game flow picks the next background track.
    g_SoundManager.SetWindowActiveFlag(&g_WindowActive);
    g_SoundManager.SetNextTrackChooser(&ChooseNextMusicTrack);
    g_SoundManager.SetVolumeSources(&CurrentProfileSoundVolumes, &DefaultSoundVolumes);
    g_SoundManager.Init();
    g_CursorWake.SetWindowActiveFlag(&g_WindowActive);
    g_CursorWake.Subscribe();
    // The animations are created after LoadDeclarations, by name. Each id is stored without a
    // test, so CursorAnimationIds[i] belongs to Cursors_Anims[i] even if one cannot be created.
    for (const std::string& name : g_GameParams.Cursors_Anims) {
        const int id = g_AnimationManager.Create(name.c_str());
        g_AnimationManager.Play(id, true, false, false);
        g_GameParams.CursorAnimationIds.push_back(id);
    }
    g_AchievementTable.LoadDefault();
    g_NotificationQueue.Start();
    g_AchievementManager.Init();
    g_ParticleManager.SetWindowActiveFlag(&g_WindowActive);
    g_ParticleManager.SetProfileSource(&CurrentProfileParticleSettings);
    g_ParticleManager.SetStatusLinkHooks(&AttachParticleStatusCheck, &DetachParticleStatusCheck);
    g_ParticleManager.LoadDeclarations(g_Engine);
    // Going through int makes the sprite's size whole numbers, equal to the design size GameMain
    // gave the engine.
    g_FullScreenSprite = new CSprite(nullptr, 0.0f, 0.0f, static_cast<float>(SaturateCast<int>(g_GameParams.DesignWidth)),
                                     static_cast<float>(SaturateCast<int>(g_GameParams.DesignHeight)));
    // Needs the particle declarations loaded above. The ids again keep the order of the names.
    for (const std::string& name : g_GameParams.Cursors_Particles)
        g_GameParams.CursorEmitterIds.push_back(g_ParticleManager.CreateEmitter(name.c_str()));
    if (!g_CursorTable.Init(g_MainResources)) {
        Log("RunGame: the cursor table cannot be filled (no Data/main.res)");
        return false;
    }
    if (!g_Vfs)
        return false;
    const TEdgeFieldMask& mask = g_GameParams.edge_field_mask;
    // This order fixes the meaning of the indexes in g_EdgeMaskSprites; the scroller gets the
    // first four below, so a change here must be matched there.
    const std::string* names[8] = {&mask.left_spt,    &mask.top_spt,    &mask.right_spt,    &mask.bottom_spt,
                                   &mask.left_spt_on, &mask.top_spt_on, &mask.right_spt_on, &mask.bottom_spt_on};
    for (int i = 0; i < 8; ++i)
        g_EdgeMaskSprites[i] = g_MainResources->ObtainSprite(names[i]->c_str());
    g_SceneScroller.SetEdgeMasks(g_EdgeMaskSprites[0], g_EdgeMaskSprites[1], g_EdgeMaskSprites[2], g_EdgeMaskSprites[3]);
    g_RenderTargetList.Load();
    g_CursorTable.SetCurrentCursor(0);
    g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml");
    g_Levels.LoadLevelList("Data/Scripts/Game/Levels.xml");
    g_CursorTable.SetCurrentCursor(-1);
    g_CursorAnimId = g_AnimationManager.Create("cursor_anim");
    g_AnimationManager.Play(g_CursorAnimId, true, false, false);
    if (!g_SceneManager.SetScene(SCENE_MAIN_MENU, true)) {
        Log("RunGame: the main menu scene cannot be created");
        return false;
    }
    if (CProfile* profile = g_ProfileManager.GetCurrentProfile())
        profile->ApplySettings();
    // Set last, so true means that every step above succeeded. ShutdownGame reads it to decide
    // whether to release the cursor table.
    g_GameStarted = true;
    return true;
}

// Also copes with a start that was refused: deleting a null pointer does nothing, and the engine
// is tested before use. The order matters: first the users of a service, then the service itself.
void ShutdownGame()
{
    CPopupDialogManager::Release();
    if (g_GameStarted)
        LoadingThreadDeleteSeam();
    g_SceneEffectManager.Clear();
    g_AnimationManager.Destroy(&g_CursorAnimId, true);
    g_SceneManager.Release();
    // The controls of every screen go now, while the movies, particles, fonts, resources and
    // the dispatcher they give things back to still exist; the GUI manager's own destruction
    // after the program's end then finds nothing left.
    g_GuiManager.ReleaseAllScreens();
    g_MovieManager.DestroyAll();
    g_EngineParticlePool.Destroy();
    g_ParticleManager.ReleaseDevice();
    // The queued animations are records of the registry, which forgets them now.
    g_SceneDrawQueue.frames.clear();
    g_SceneDrawQueue.animations.clear();
    g_SceneDrawQueue.registry = nullptr;
    SetSceneView(nullptr);
    SetDesignMouseSource(nullptr);
    // The hooks come out after the scene and the controls are gone, so those can still call
    // through them while they are being destroyed.
    CGameServices::Uninstall();
    CAchievementHost::Uninstall();
    CSpriteEffectHost::Uninstall();
    CGuiGameLink::Uninstall();
    UninstallSceneSeams();
    UninstallUpperControlClasses();
    CXDialog::SetHooks(TDialogHooks());
    g_AnimationManager.UnloadAll();
    g_RenderTargetList.ReleaseAll();
    g_SoundManager.Release();
    g_AchievementManager.Shutdown();
    g_AchievementTable.Release();
    // The extras' text boxes and subscriptions go while the fonts and the dispatcher still exist.
    g_ExtrasManager.Reset();
    if (g_GameStarted)
        g_CursorTable.Release();
    // The cursor table was filled from these resources and is therefore released before them.
    delete g_MainResources;
    g_MainResources = nullptr;
    DestroyFontRegistry();
    if (g_Engine) {
        g_Engine->System_Terminate();
        g_Engine->System_DropReference();
        // From here on Log writes to stderr alone, which goes for the messages at the end of this
        // function too.
        g_Engine = nullptr;
    }
    delete g_ProcessLock;
    g_ProcessLock = nullptr;
    delete g_FullScreenSprite;
    g_FullScreenSprite = nullptr;
    // Last: everything above gives its file buffers back through it.
    delete g_Vfs;
    g_Vfs = nullptr;
    // The claim is held until the engine and the files are released; a second start before that is
    // told that the game is already running.
    PlatformReleaseSingleInstance();

    const std::string& site = g_GameParams.advertisement_site;
    if (!site.empty()) {
        if (IsAdvertisementAddress(site))
            PlatformOpenLink(site.c_str());
        else
            Log("ShutdownGame: advertisement_site is no http or https address; not opened");
    }
    if (g_GameParams.delete_profile) {
        std::string game;
        WideToUtf8(GetGamePath(), &game);
        // An empty result is a refusal and nothing is deleted. It is logged when there was a game
        // path to refuse; without a game path the step passes silently.
        const std::string folder = DeletableGameFolder(game, UserDataFolder(), g_GameParams.game_tech_name);
        if (!folder.empty())
            DeleteFolderTree(folder);
        else if (!game.empty())
            Log("ShutdownGame: delete_profile refused: the folder is not the game's own");
    }
}

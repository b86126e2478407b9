// Every game type of the factory from a description and a saved state of arbitrary bytes: the
// first two bytes are the game type (low byte first; a number no class has picks the class of
// that number's place in the table, modulo its length), the rest up to the first zero byte
// is the description file, what follows it the saved state text. The game is entered as the
// controller enters one: restored from the text when it takes it, else started from its
// description; then it plays some frames and is saved. That save restores into a fresh game
// (what moved may come to rest), whose save must restore into another one that saves the same
// bytes; each restored game plays some frames after its save. Frames step the engine on its
// null window, with clicks on the game's elements where it tells
// them (the test hook's "elements" answer). Nothing may crash, hang or read
// out of range on the way.
#include "data/TGame.h"
#include "engine/Engine_Impl.h"
#include "data/TSaveSubLocation.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "platform/NullGfxDevice.h"
#include "platform/PlatformNullWindow.h"
#include "profiles/CSaveFileWriter.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

#include "FileLoaderDispatch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
constexpr const char* kDescriptionFile = "game.xml";
constexpr int kFrames = 12;
// A tenth of a second a frame: the games' start delays pass within the frames played.
constexpr float kFrameSeconds = 0.1f;

// The engine's window and input start-up and its frame steps, as the engine's loop runs them.
struct EngineSteps : Engine_Impl
{
    static bool StartWindowOf(Engine_Impl& e) { return (e.*(&EngineSteps::StartWindow))(); }
    static void StartInputOf(Engine_Impl& e) { (e.*(&EngineSteps::StartInput))(); }
    static void EndFrameOf(Engine_Impl& e) { (e.*(&EngineSteps::ClearInputQueue))(); }
    static void MouseOverOf(Engine_Impl& e) { (e.*(&EngineSteps::UpdateMouseOverWindow))(); }
};

Engine_Impl* s_Engine = nullptr;
PlatformNullWindow* s_Window = nullptr;

// Once per run: the target's folder, the engine on the null window of 1024 x 768 taking input.
void StartOnce()
{
    // Started in the game's folder (the suite and scripts/fuzz do), the games find the demo's
    // resource scripts and pictures there: their elements have pictures that clicks hit.
    const std::filesystem::path data = std::filesystem::current_path() / "Data";
    EnterOwnFuzzFolder("mini_game_states");
    std::error_code ec;
    if (std::filesystem::is_directory(data, ec) && !std::filesystem::exists("Data", ec))
        std::filesystem::create_directory_symlink(data, "Data", ec);
    PlatformUseNullBackend(true);
    s_Engine = static_cast<Engine_Impl*>(AcquireEngine(ENGINE_VERSION));
    s_Engine->m_showSplash = false;
    s_Engine->m_screenWidth = 1024;
    s_Engine->m_screenHeight = 768;
    s_Engine->m_windowed = true;
    static NullGfxDevice device{1024, 768};
    s_Engine->Gfx_SetDevice(&device);
    if (EngineSteps::StartWindowOf(*s_Engine))
        s_Window = PlatformNullWindow::Current();
    EngineSteps::StartInputOf(*s_Engine);
    s_Engine->m_active = true;
    s_Engine->Input_SetEnabled(true);
}

// Where the game's elements stand on the screen, from its answer to the test hook's "elements"
// question (CX, CY of each "eK=INDEX,ID,MODE,PX,PY,CX,CY,...").
std::vector<std::pair<int, int>> ElementPlaces(CBaseGame* game)
{
    std::vector<std::pair<int, int>> places;
    std::istringstream words(game->ReportForTests("elements"));
    std::string word;
    while (words >> word) {
        if (word.size() < 3 || word[0] != 'e' || word.find('=') == std::string::npos)
            continue;
        std::istringstream fields(word.substr(word.find('=') + 1));
        std::string field;
        std::vector<long> numbers;
        while (std::getline(fields, field, ','))
            numbers.push_back(std::strtol(field.c_str(), nullptr, 10));
        if (numbers.size() >= 7)
            places.emplace_back(static_cast<int>(numbers[5]), static_cast<int>(numbers[6]));
    }
    return places;
}

// Frames of the game with a player's clicks: the pointer goes to one element after another,
// pressed on one frame and released on the next.
void Play(CBaseGame* game)
{
    const std::vector<std::pair<int, int>> places = ElementPlaces(game);
    for (int frame = 0; frame < kFrames; ++frame) {
        if (s_Window && !places.empty()) {
            const auto [x, y] = places[static_cast<size_t>(frame / 2) % places.size()];
            if (frame % 2 == 0) {
                s_Window->SetCursorPos(x, y);
                s_Window->PushMouseMove(x, y);
            }
            s_Window->PushButton(1, frame % 2 == 0, x, y);
        }
        if (s_Window)
            while (s_Window->PendingEvents() > 0 && s_Engine->System_PumpMessage()) {
            }
        EngineSteps::MouseOverOf(*s_Engine);
        s_Engine->m_frameTime = kFrameSeconds;
        game->Update(kFrameSeconds);
        game->UpdateAlways(kFrameSeconds);
        EngineSteps::EndFrameOf(*s_Engine);
    }
}

// The game made as the controller makes one: restored from the record when it takes it, else
// started from its description; then initialised. Null for a type the factory has no class for.
CBaseGame* Enter(TGame& desc, TSaveSubLocation* record)
{
    CBaseGame* game = CreateGameByType(desc.game_type);
    if (!game)
        return nullptr;
    g_MainGame = game;
    game->SetDescription(&desc);
    if (!record || !game->RestoreFromSave(*record, false))
        game->Start(&desc);
    game->Init();
    return game;
}

void Drop(CBaseGame* game)
{
    if (g_MainGame == game)
        g_MainGame = nullptr;
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    delete game;
    g_WorldObjectRegistry.Update(0.0f);
}

std::vector<uint8_t> Bytes(const TSaveSubLocation& record)
{
    std::vector<uint8_t> out;
    CSaveFileWriter(out).WriteSubLocation(record);
    return out;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (StartOnce(), true);
    (void)entered;
    if (size < 2 || GameClassCount == 0)
        return 0;
    // Every input plays the same way each time it runs.
    s_Engine->Random_SetSeed(20261217);
    std::srand(20261217);
    const int wanted = data[0] | (data[1] << 8);
    const TGameClass* chosen = &GameClasses[wanted % GameClassCount];
    for (int i = 0; i < GameClassCount; ++i)
        if (GameClasses[i].gameType == wanted)
            chosen = &GameClasses[i];
    const TGameClass& type = *chosen;
    const char* rest = reinterpret_cast<const char*>(data) + 2;
    const size_t restSize = size - 2;
    const void* zero = std::memchr(rest, 0, restSize);
    const size_t descriptionSize = zero ? static_cast<size_t>(static_cast<const char*>(zero) - rest) : restSize;
    if (std::FILE* file = std::fopen(kDescriptionFile, "wb")) {
        std::fwrite(rest, 1, descriptionSize, file);
        std::fclose(file);
    }
    TSaveSubLocation record;
    // The text where each kind of game reads its state: the mini-games' and the scenes'.
    if (zero)
        record.m_TextA.assign(rest + descriptionSize + 1, restSize - descriptionSize - 1);
    record.m_SceneText1 = record.m_SceneText3 = record.m_TextA;

    TGame desc;
    desc.game_type = type.gameType;
    desc.n = 1;
    desc.unique_name = "fuzz";
    desc.path = kDescriptionFile;
    CBaseGame* game = Enter(desc, record.m_TextA.empty() ? nullptr : &record);
    if (!game)
        return 0;
    Play(game);
    TSaveSubLocation saved;
    game->SaveState(saved);
    Drop(game);
    // A save taken while something moves may restore at rest; from then on the game's save
    // restores to the same bytes.
    TSaveSubLocation first;
    game = Enter(desc, &saved);
    game->SaveState(first);
    Play(game);
    Drop(game);
    TSaveSubLocation copy = first;
    game = Enter(desc, &copy);
    TSaveSubLocation second;
    game->SaveState(second);
    if (Bytes(first) != Bytes(second)) {
        std::fprintf(stderr, "type %d (%s): save -> restore -> save changed the saved state\n%s\n-- then --\n%s\n",
                     type.gameType, type.className, first.StateText().c_str(),
                     second.StateText().c_str());
        std::abort();
    }
    Play(game);
    Drop(game);
    return 0;
}

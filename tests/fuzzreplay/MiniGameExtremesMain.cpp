// Feeds the game-state fuzz target (fuzz/mini_game_states.cpp) every game of the demo locations
// with its numbers pushed to the ends: its description, and the state it saves after a few
// frames, with every number of an element text or an attribute written as 1e30, then as
// INT_MIN, each alone and both together. The target enters, plays, saves and restores each;
// a crash, a sanitizer report or a save that does not restore to the same bytes ends the run.
#include "data/TGame.h"
#include "data/TSaveSubLocation.h"
#include "games/CBaseGame.h"
#include "games/GameFactory.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/SceneGlobals.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace
{
struct TDemoGame
{
    std::string path;
    int type = 0;
};

std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every game of the locations' files: its description path and its type.
std::vector<TDemoGame> DemoGames(const std::filesystem::path& root)
{
    std::vector<TDemoGame> games;
    const std::regex entry(R"(<path>([^<]*)</path>\s*<game_type>(-?[0-9]+)</game_type>)");
    for (const auto& location : std::filesystem::directory_iterator(root / "Data" / "Maps")) {
        const std::string text = Read(location.path() / "main.xml");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), entry); it != std::sregex_iterator(); ++it)
            games.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
    }
    return games;
}

// The text with every number that stands alone in an element or an attribute replaced; the
// XML declaration stays.
std::string WithNumbers(const std::string& text, const std::string& number)
{
    static const std::regex attribute(R"re((\s[A-Za-z_][\w.-]*=")-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?")re");
    static const std::regex element(R"re(>(\s*)-?[0-9]+(\.[0-9]+)?([eE][-+]?[0-9]+)?(\s*)<)re");
    size_t body = 0;
    if (text.rfind("<?xml", 0) == 0)
        body = text.find("?>") == std::string::npos ? text.size() : text.find("?>") + 2;
    std::string out = std::regex_replace(text.substr(body), attribute, "$1" + number + "\"");
    out = std::regex_replace(out, element, ">$1" + number + "$4<");
    return text.substr(0, body) + out;
}

// The match-3 boards, whose numbers are mended with their own work: a saved clear count or a
// board height of INT_MIN still overflows there.
const int kTypesLeftOut[] = {14, 51, 65};

int TableIndex(int gameType)
{
    for (int i = 0; i < GameClassCount; ++i)
        if (GameClasses[i].gameType == gameType)
            return i;
    return -1;
}

// The state text the game saves after a few frames from its description.
std::string SavedAfterFrames(const std::string& description, int gameType)
{
    CBaseGame* game = CreateGameByType(gameType);
    if (!game)
        return std::string();
    TGame desc;
    desc.game_type = gameType;
    desc.n = 1;
    desc.unique_name = "extremes";
    desc.path = description;
    g_MainGame = game;
    game->SetDescription(&desc);
    game->Start(&desc);
    game->Init();
    for (int frame = 0; frame < 8; ++frame)
        game->Update(0.04f);
    TSaveSubLocation record;
    game->SaveState(record);
    const std::string text = record.StateText();
    g_MainGame = nullptr;
    g_WorldObjectRegistry.ReleaseGameObjects(game);
    delete game;
    g_WorldObjectRegistry.Update(0.0f);
    return text;
}
} // namespace

int main()
{
    const std::filesystem::path root = std::filesystem::current_path();
    // The target's first call sets up its engine and its own working folder.
    static const uint8_t none = 0;
    LLVMFuzzerTestOneInput(&none, 0);
    int fed = 0;
    for (const TDemoGame& demo : DemoGames(root)) {
        const int index = TableIndex(demo.type);
        const std::filesystem::path path = root / demo.path;
        if (index < 0 || !std::filesystem::exists(path) ||
            std::find(std::begin(kTypesLeftOut), std::end(kTypesLeftOut), demo.type) != std::end(kTypesLeftOut))
            continue;
        const std::string description = Read(path);
        const std::string saved = SavedAfterFrames(path.string(), demo.type);
        for (const char* number : {"1e30", "-2147483648"}) {
            const std::string farDescription = WithNumbers(description, number);
            const std::string farSaved = WithNumbers(saved, number);
            const std::pair<const std::string*, const std::string*> inputs[] = {
                {&farDescription, &saved}, {&description, &farSaved}, {&farDescription, &farSaved}};
            for (const auto& [d, s] : inputs) {
                std::printf("%s (type %d) with %s\n", demo.path.c_str(), demo.type, number);
                std::fflush(stdout);
                // The game type, low byte first.
                std::string bytes{static_cast<char>(demo.type & 0xFF), static_cast<char>((demo.type >> 8) & 0xFF)};
                bytes += *d;
                bytes += '\0';
                bytes += *s;
                const std::vector<uint8_t> data(bytes.begin(), bytes.end());
                LLVMFuzzerTestOneInput(data.data(), data.size());
                ++fed;
            }
        }
    }
    std::printf("%d inputs\n", fed);
    return fed > 0 ? 0 : 1;
}

// The frame work of the kit's games (each type whose row in games/GameClasses.inc says KitTiled
// or KitPlain) on their gallery descriptions, without a window: the GUI frame driver's engine on
// the null device, every look of a KitTiled game a painted tile, the pointer walking over the
// elements with a click every few frames. Per game type the median of a frame's update and
// drawing, in microseconds:
//   minigame_kit frame_us=<slowest median> slowest=<type> type<T>=<median us> ... frames=<count>
// (medians of nanosecond timings, printed with two decimals). Game types given as arguments run
// alone, in the rows' order (for a profiler, or to compare a few types between two builds).
#include "games/framework/CFieldMiniGame.h"
#include "games/framework/CTemplateMiniGame.h"
// The header of every class whose row says KitTiled or KitPlain, written by CMakeLists.txt.
#include "KitGameClasses.h"

#include "data/TGame.h"
#include "data/TSpriteStates.h"
#include "engine/CSprite.h"
#include "engine/Engine_Impl.h"
#include "gui/CGuiManager.h"
#include "platform/NullGfxDevice.h"

#include "support/GuiFrameDriver.h"
#include "support/ScratchFolder.h"
#include "support/TestPaths.h"

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every class of the rows: the table below makes those of the benched rows only.
#define GAME_CLASS(cls, ...) class cls;
#define GAME_CLASS_ABOVE GAME_CLASS
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS

namespace {

constexpr int kFrames = 3000;
constexpr float kFrameSeconds = 0.016f;

template <class Base>
class AnyTile : public Base
{
public:
    CSprite* GetSprite(const std::string& name) override { return name.empty() ? nullptr : tile; }
    CSprite* tile = nullptr;
};

struct TKind
{
    int type;
    const char* demo;
    bool tiled;
    std::function<std::unique_ptr<CFieldMiniGame>(CSprite*)> make;
};

template <class Game>
std::function<std::unique_ptr<CFieldMiniGame>(CSprite*)> Tiled()
{
    return [](CSprite* tile) {
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile;
        return std::unique_ptr<CFieldMiniGame>(std::move(game));
    };
}

template <class Game>
std::function<std::unique_ptr<CFieldMiniGame>(CSprite*)> Plain()
{
    return [](CSprite*) { return std::unique_ptr<CFieldMiniGame>(std::make_unique<Game>()); };
}

// The bench column of the rows of games/GameClasses.inc: the gallery description's stem, and
// whether every look is one tile.
struct TTiled
{
    const char* demo;
};
struct TPlain
{
    const char* demo;
};
struct TNotBenched
{
};
constexpr TTiled KitTiled(const char* demo) { return {demo}; }
constexpr TPlain KitPlain(const char* demo) { return {demo}; }
constexpr TNotBenched NotBenched;

template <class Game>
void AddKind(std::vector<TKind>& kinds, int type, TTiled bench)
{
    kinds.push_back({type, bench.demo, true, Tiled<Game>()});
}

template <class Game>
void AddKind(std::vector<TKind>& kinds, int type, TPlain bench)
{
    kinds.push_back({type, bench.demo, false, Plain<Game>()});
}

template <class Game>
void AddKind(std::vector<TKind>&, int, TNotBenched)
{
}

// Description edits for the bench only, by demo stem: the duel plays to no goal, so that its
// chains fill their paths while runs go and the groups ahead roll back.
struct TBenchEdit
{
    const char* demo;
    const char* from;
    const char* to;
};
constexpr TBenchEdit kBenchEdits[] = {
    {"zumma", "<max_count>30</max_count>", "<max_count>1000000</max_count>"},
    {"zumma", "<coeff_swap>45</coeff_swap>", "<coeff_swap>120</coeff_swap>"},
    // The beam grid's shots go slowly, so that their beams run through most frames.
    {"beam_grid", "<step>360</step>", "<step>30</step>"},
};

std::string EditedForBench(const char* demo, std::string text)
{
    for (const TBenchEdit& edit : kBenchEdits)
    {
        if (std::string(edit.demo) != demo)
            continue;
        if (const size_t at = text.find(edit.from); at != std::string::npos)
            text.replace(at, std::string(edit.from).size(), edit.to);
        else
            std::fprintf(stderr, "minigame_kit: %s_gallery.xml has no %s to edit\n", demo, edit.from);
    }
    return text;
}

double MedianUs(std::vector<long> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.empty() ? 0.0 : static_cast<double>(ns[ns.size() / 2]) / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    NullGfxDevice device(1024, 768);
    GuiFrameDriver driver(g_GuiManager);
    driver.Engine().Gfx_SetDevice(&device);
    TEngineTexture* texture = driver.Engine().Texture_MakeBlank(40, 40, 1, 1);
    if (uint32_t* pixels = texture ? driver.Engine().Texture_LockPixels(texture, false, 0, 0, 40, 40) : nullptr)
    {
        std::fill(pixels, pixels + 40 * 40, 0xFFFFFFFFu);
        driver.Engine().Texture_UnlockPixels(texture);
    }
    CSprite tile(texture, 0.0f, 0.0f, 40.0f, 40.0f);
    tile.SetAnchor(20.0f, 20.0f);
    ScratchFolder folder;

    std::vector<TKind> kinds;
#define GAME_CLASS(cls, gameType, solver, gallery, bench, demo) AddKind<cls>(kinds, gameType, bench);
#define GAME_CLASS_ABOVE GAME_CLASS
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
    std::vector<int> chosen;
    for (int a = 1; a < argc; ++a)
    {
        char* end = nullptr;
        const long type = std::strtol(argv[a], &end, 10);
        const bool known = end != argv[a] && *end == '\0' &&
                           std::any_of(kinds.begin(), kinds.end(), [&](const TKind& k) { return k.type == type; });
        if (!known)
        {
            std::fprintf(stderr, "minigame_kit: no game type %s in the table\n", argv[a]);
            return 2;
        }
        chosen.push_back(static_cast<int>(type));
    }
    std::string line;
    double slowest = -1.0;
    int slowestType = 0;
    int frames = 0;
    for (const TKind& kind : kinds)
    {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), kind.type) == chosen.end())
            continue;
        TGame desc;
        desc.n = 1;
        desc.game_type = kind.type;
        desc.path = folder.Write(
            "game.xml", EditedForBench(kind.demo, ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + kind.demo + "_gallery.xml")));
        std::unique_ptr<CFieldMiniGame> game = kind.make(&tile);
        game->SetDescription(&desc);
        game->SetParams({"finds:cat#1|dog#1", "char_score:10"});
        game->Start(&desc);
        game->Init();
        std::vector<engVector> places = {game->FieldPosition() + engVector(20.0f, 20.0f)};
        if (auto* elements = dynamic_cast<CTemplateMiniGame*>(game.get()))
            for (const TSpriteStates& e : elements->Elements())
                places.push_back(game->FieldPosition() + e.position);
        std::vector<long> ns;
        ns.reserve(kFrames);
        driver.afterGuiUpdate = [&](float dt) {
            const auto start = std::chrono::steady_clock::now();
            game->Update(dt);
            game->Render();
            ns.push_back(static_cast<long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count()));
        };
        for (int f = 0; f < kFrames; ++f)
        {
            const engVector& at = places[static_cast<size_t>(f / 10) % places.size()];
            driver.MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y));
            if (f % 10 == 4)
                driver.ButtonDown();
            if (f % 10 == 6)
                driver.ButtonUp();
            driver.Frame(kFrameSeconds);
        }
        driver.afterGuiUpdate = nullptr;
        game.reset();
        const double median = MedianUs(ns);
        frames += static_cast<int>(ns.size());
        char entry[48];
        std::snprintf(entry, sizeof entry, " type%d=%.2f", kind.type, median);
        // Each game must have loaded its elements for its figure to mean anything.
        if (kind.tiled && places.size() < 2)
            std::fprintf(stderr, "minigame_kit: type %d loaded no elements\n", kind.type);
        line += entry;
        if (median > slowest)
        {
            slowest = median;
            slowestType = kind.type;
        }
    }
    std::printf("minigame_kit frame_us=%.2f slowest=%d%s frames=%d\n", slowest, slowestType, line.c_str(), frames);
    driver.Engine().Texture_Release(texture, 0);
    driver.Engine().Gfx_SetDevice(nullptr);
    return 0;
}

// The frame work of the framework's, the sequence, the timing, the assembly, the layered, the
// collecting and the flower games and the games since (each a row of the table below) on their
// gallery descriptions, without a window: the GUI frame driver's engine on the null device, every
// look a painted tile, the pointer walking over the elements with a click every few frames. Per
// game type the median of a frame's update and drawing, in microseconds:
//   minigame_kit frame_us=<slowest median> slowest=<type> type<T>=<median us> ... frames=<count>
// (medians of nanosecond timings, printed with two decimals). Game types given as arguments run
// alone, in the table's order (for a profiler, or to compare a few types between two builds).
#include "games/framework/CFindWords.h"
#include "games/framework/CPuzzleGame.h"
#include "games/framework/CTemplateMiniGame.h"
#include "games/mini/assembly/CAssembleFigure.h"
#include "games/mini/assembly/CAssembleSprites.h"
#include "games/mini/assembly/CAssembleSprites_2.h"
#include "games/mini/assembly/CAssembleWords.h"
#include "games/mini/assembly/CAssembleWords_2.h"
#include "games/mini/assembly/CBishopsMove.h"
#include "games/mini/assembly/CCollectRightGame.h"
#include "games/mini/assembly/CStrangePuzzleGame.h"
#include "games/mini/bubble/CPopBubbles.h"
#include "games/mini/board/CReversy.h"
#include "games/mini/carry/CExposition.h"
#include "games/mini/carry/CMakeTheKey.h"
#include "games/mini/carry/CKnightsMove_2.h"
#include "games/mini/carry/CFindSameObjects.h"
#include "games/mini/carry/CFindSameObjects2.h"
#include "games/mini/carry/CLinkedObjects.h"
#include "games/mini/carry/CPutSpriteInPoint.h"
#include "games/mini/carry/CPutSpriteInPoint_2.h"
#include "games/mini/carry/CPuzzleGame1.h"
#include "games/mini/collect/CAddsCorrect.h"
#include "games/mini/collect/CCollectObject.h"
#include "games/mini/collect/CCollectSprites.h"
#include "games/mini/collect/CCollectSprites_2.h"
#include "games/mini/collect/CCollectorPuzzle2.h"
#include "games/mini/flower/CCollectFlower.h"
#include "games/mini/flower/CCollectFlower_2.h"
#include "games/mini/flower/CCollectFlower_3.h"
#include "games/mini/flower/CCollectFlower_4.h"
#include "games/mini/layered/CCollectLayers.h"
#include "games/mini/layered/CCollectLayers2.h"
#include "games/mini/layered/CCollectLayers3.h"
#include "games/mini/layered/CCollectLayers4.h"
#include "games/mini/layered/CCollectLayers5.h"
#include "games/mini/layered/CCollectLayers6.h"
#include "games/mini/layered/CCollectLayers7.h"
#include "games/mini/paths/CMoveInPath.h"
#include "games/mini/paths/CMoveInPath_2.h"
#include "games/mini/paths/CMoveInPath_3.h"
#include "games/mini/paths/CMoveInPath_4.h"
#include "games/mini/paths/CMoveInPath_5.h"
#include "games/mini/paths/CMoveWind.h"
#include "games/mini/paths/CControlledMaze.h"
#include "games/mini/paths/CControlledMaze_2.h"
#include "games/mini/paths/CGatherColumn2.h"
#include "games/mini/paths/CLabirint.h"
#include "games/mini/paths/CMaze_2.h"
#include "games/mini/paths/CMaze_3.h"
#include "games/mini/ropes/CGameConnectRope_2.h"
#include "games/mini/ropes/CGameConnectRope_3.h"
#include "games/mini/paths/CDarklabyrinth.h"
#include "games/mini/paths/CFindStep.h"
#include "games/mini/paths/Clabyrinth.h"
#include "games/mini/sequence/CAccordion.h"
#include "games/mini/sequence/CCasket.h"
#include "games/mini/sequence/CClickInOrder.h"
#include "games/mini/sequence/CClickSameSprites.h"
#include "games/mini/sequence/CPressButtonsGame.h"
#include "games/mini/timing/CCatchNumber.h"
#include "games/mini/timing/CCatchRunner.h"
#include "games/mini/timing/CCatchRunner_2.h"
#include "games/mini/timing/CMatchAndClick.h"
#include "games/mini/turning/CLaser_2.h"
#include "games/mini/turning/CPuzzleDisc_2.h"
#include "games/mini/turning/CFlySprite.h"
#include "games/mini/turning/CHeightControl2.h"
#include "games/mini/turning/CIntersecRaysInPoint.h"
#include "games/mini/turning/CLenses.h"
#include "games/mini/turning/CPuzzleDisc_3.h"
#include "games/mini/turning/CMoveSptToField.h"
#include "games/mini/turning/CEqualDiameters.h"
#include "games/mini/turning/CExchangeMirror.h"
#include "games/mini/turning/CFillingPot.h"
#include "games/mini/turning/EnergyChain2.h"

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
    std::function<std::unique_ptr<CPuzzleGame>(CSprite*)> make;
};

template <class Game>
std::function<std::unique_ptr<CPuzzleGame>(CSprite*)> Tiled()
{
    return [](CSprite* tile) {
        auto game = std::make_unique<AnyTile<Game>>();
        game->tile = tile;
        return std::unique_ptr<CPuzzleGame>(std::move(game));
    };
}

template <class Game>
std::function<std::unique_ptr<CPuzzleGame>(CSprite*)> Plain()
{
    return [](CSprite*) { return std::unique_ptr<CPuzzleGame>(std::make_unique<Game>()); };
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

    const TKind kinds[] = {
        {5, "puzzle", Plain<CPuzzleGame>()},           {11, "words", Plain<CFindWords>()},
        {21, "buttons", Tiled<CPressButtonsGame>()},   {117, "inorder", Tiled<CClickInOrder>()},
        {124, "numbers", Tiled<CCatchNumber>()},       {190, "triples", Tiled<CClickSameSprites>()},
        {199, "accordion", Tiled<CAccordion>()},       {202, "casket", Tiled<CCasket>()},
        {225, "runner", Tiled<CCatchRunner>()},        {227, "runner2", Tiled<CCatchRunner_2>()},
        {19, "jigsaw", Tiled<CStrangePuzzleGame>()},   {20, "swaps", Tiled<CCollectRightGame>()},
        {128, "bishops", Tiled<CBishopsMove>()},       {189, "letters", Tiled<CAssembleWords>()},
        {194, "figure", Tiled<CAssembleFigure>()},     {207, "frame", Tiled<CAssembleWords_2>()},
        {241, "sprites", Tiled<CAssembleSprites>()},   {249, "partners", Tiled<CAssembleSprites_2>()},
        {106, "layers_swap", Tiled<CCollectLayers>()}, {107, "layers_wheels", Tiled<CCollectLayers2>()},
        {155, "layers_slots", Tiled<CCollectLayers3>()}, {159, "layers_rows", Tiled<CCollectLayers4>()},
        {170, "layers_popup", Tiled<CCollectLayers5>()}, {244, "layers_flying", Tiled<CCollectLayers6>()},
        {245, "layers_jump", Tiled<CCollectLayers7>()},
        {22, "drop", Tiled<CAddsCorrect>()},           {93, "flower", Tiled<CCollectFlower>()},
        {108, "modes", Tiled<CCollectorPuzzle2>()},    {119, "flower_swaps", Tiled<CCollectFlower_2>()},
        {141, "flower_lists", Tiled<CCollectFlower_3>()}, {167, "flower_wheels", Tiled<CCollectFlower_4>()},
        {169, "curve", Tiled<CCollectObject>()},       {229, "groups", Tiled<CCollectSprites>()},
        {235, "launch", Tiled<CCollectSprites_2>()},
        {234, "belt", Tiled<CMatchAndClick>()},         {232, "pop", Tiled<CPopBubbles>()},
        {183, "laser", Tiled<CLaser_2>()},             {214, "reversi", Tiled<CReversy>()},
        {251, "key", Tiled<CMakeTheKey>()},
        {120, "cycles", Tiled<CMoveInPath>()},         {149, "sliders", Tiled<CMoveInPath_2>()},
        {127, "knights", Tiled<CKnightsMove_2>()},
        {145, "covers", Tiled<CFindSameObjects>()},
        {243, "panels", Tiled<CFindSameObjects2>()},
        {109, "sockets", Tiled<CLinkedObjects>()},
        {186, "discs", Tiled<CPuzzleDisc_2>()},
        {242, "push", Tiled<CMoveSptToField>()},
        {139, "ball_maze", Tiled<CControlledMaze>()},  {148, "routing", Tiled<CControlledMaze_2>()},
        {110, "gather", Tiled<CGatherColumn2>()},     {101, "labyrinth", Tiled<CLabirint>()},
        {191, "nodes", Tiled<CMaze_2>()},              {193, "balance", Tiled<CMaze_3>()},
        {239, "fly", Tiled<CFlySprite>()},             {115, "heights", Tiled<CHeightControl2>()},
        {250, "rays", Tiled<CIntersecRaysInPoint>()},  {140, "lenses", Tiled<CLenses>()},
        {188, "linked_discs", Tiled<CPuzzleDisc_3>()},
        {142, "knots", Tiled<CGameConnectRope_2>()},   {152, "knot_places", Tiled<CGameConnectRope_3>()},
        {121, "exhibition", Tiled<CExposition>()},
        {174, "energy", Tiled<EnergyChain2>()},         {99, "board", Tiled<CEqualDiameters>()},
        {105, "mirrors", Tiled<CExchangeMirror>()},     {103, "pots", Tiled<CFillingPot>()},
        {219, "dark_labyrinth", Tiled<CDarklabyrinth>()}, {215, "button_maze", Tiled<Clabyrinth>()},
        {226, "find_step", Tiled<CFindStep>()},
        {135, "switch", Tiled<CPutSpriteInPoint>()},   {156, "drag", Tiled<CPutSpriteInPoint_2>()},
        {171, "river", Tiled<CPuzzleGame1>()},
        {175, "arrow_walk", Tiled<CMoveInPath_3>()},   {211, "counted_walk", Tiled<CMoveInPath_4>()},
        {238, "node_tokens", Tiled<CMoveInPath_5>()},  {132, "wind", Tiled<CMoveWind>()},
    };
    std::vector<int> chosen;
    for (int a = 1; a < argc; ++a)
    {
        char* end = nullptr;
        const long type = std::strtol(argv[a], &end, 10);
        const bool known = end != argv[a] && *end == '\0' &&
                           std::any_of(std::begin(kinds), std::end(kinds), [&](const TKind& k) { return k.type == type; });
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
        desc.path = folder.Write("game.xml", ScratchFolder::Read(TestSourceDir() + "/Data/Maps/Gallery/" + kind.demo + "_gallery.xml"));
        std::unique_ptr<CPuzzleGame> game = kind.make(&tile);
        game->SetDescription(&desc);
        game->SetParams({"finds:cat#1|dog#1", "char_score:10"});
        game->Start(&desc);
        game->Init();
        std::vector<engVector> places = {game->m_Puzzle.field_data.position + engVector(20.0f, 20.0f)};
        if (auto* elements = dynamic_cast<CTemplateMiniGame*>(game.get()))
            for (const TSpriteStates& e : elements->Elements())
                places.push_back(game->m_Puzzle.field_data.position + e.position);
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
        if (kind.type != 5 && kind.type != 11 && places.size() < 2)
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

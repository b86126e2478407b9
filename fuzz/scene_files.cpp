// Scene and world documents from arbitrary bytes: the global-object list and object
// descriptions, a scene's animation, particle and movie lists, the history file, the hint
// behaviour, the word and puzzle descriptions, the global map and room and a location's
// main document. The first byte picks the loader, the rest is its file, served in a
// working folder of the target's own; every loader works on fresh records.
#include "FileLoaderDispatch.h"
#include "engine/Engine.h"
#include "shell/CVfs.h"
#include "data/MiniGameDocuments.h"
#include "data/TGlobalMapDesc.h"
#include "data/TGlobalRoomDesc.h"
#include "data/THidingObjectDesc.h"
#include "data/THistoryCommics.h"
#include "data/TLocation.h"
#include "data/TPuzzleDesc.h"
#include "data/TWordsDesc.h"
#include "data/XmlDocuments.h"
#include "scenes/CBaseScene.h"
#include "scenes/CWorldObjectRegistry.h"
#include "games/hidden/tutorial/CTutorialManager.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "scenes/LocationLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace
{
const TLoader kLoaders[] = {
    {"Data/Scripts/Objects/global_objects.xml",
     [](const char* path) {
         CWorldObjectRegistry registry;
         registry.LoadGlobalObjectList(path);
         (void)registry.FindDescByName("a");
     }},
    {"object.xml",
     [](const char* path) {
         THidingObjectDesc desc;
         CWorldObjectRegistry::ParseDescFile(path, &desc);
     }},
    {"animations.xml",
     [](const char* path) {
         CBaseScene scene;
         if (scene.LoadAnimations(path))
             scene.Update(0.01f);
         scene.Release();
     }},
    {"particles.xml",
     [](const char* path) {
         CBaseScene scene;
         if (scene.LoadParticles(path))
             scene.Update(0.01f);
         scene.Release();
     }},
    {"movies.xml",
     [](const char* path) {
         CBaseScene scene;
         if (scene.LoadMovies(path))
             scene.Update(0.01f);
         scene.Release();
     }},
    {"Data/Scripts/Game/History.xml",
     [](const char* path) {
         THistoryCommics history;
         LoadRecordFile(path, "History", &history);
     }},
    {"hint.xml",
     [](const char* path) {
         CTutorialManager manager;
         manager.LoadScript(path, std::string(), 0);
     }},
    {"words.xml",
     [](const char* path) {
         TWordsDesc desc;
         LoadWordsDescription(path, &desc);
     }},
    {"puzzle.xml",
     [](const char* path) {
         TPuzzleDesc desc;
         LoadPuzzleDescription(path, &desc);
     }},
    {"global_map.xml",
     [](const char* path) {
         TGlobalMapDesc desc;
         desc.LoadFromFile(path);
     }},
    {"room.xml",
     [](const char* path) {
         TGlobalRoomDesc desc;
         desc.LoadFromFile(path);
     }},
    // Reads the location's fixed path only: in play with sub-location 0 selected (its game's
    // resources, backgrounds and scene), in the editor, and without a record.
    {"data/Maps/Fuzz/main.xml",
     [](const char*) {
         TLocation location;
         LoadLocation(3, "Fuzz", "0", 0, &location);
         LoadLocation(2, "Fuzz", "", 1, &location);
         LoadLocation(0, "Fuzz", "", 0, nullptr);
         ReleaseEditResources();
     }},
};

// Declares movie "a" (a picture, a text, moves and a sound) in the movie registry, so that
// a scene's movie list that names it builds and plays it.
bool DeclareSceneMovie()
{
    std::filesystem::create_directories("movies");
    if (std::FILE* file = std::fopen("movies/a.xml", "wb"))
    {
        std::fputs("<Scene><life_time>1</life_time><Layers><Layer><resource>none.png</resource><life_time>1</life_time>"
                   "<resource_text>t</resource_text><sound><name>s</name></sound><affine_behavior><action><type>move</type>"
                   "<coeff>0.5</coeff><move_position x=\"5\" y=\"5\"/></action></affine_behavior></Layer></Layers></Scene>",
                   file);
        std::fclose(file);
    }
    if (std::FILE* file = std::fopen("movies/Declared.xml", "wb"))
    {
        std::fputs("<Movies><Movies_array><Movie><Name>a</Name><Dir>movies/a.xml</Dir></Movie></Movies_array></Movies>", file);
        std::fclose(file);
    }
    return g_MovieManager.LoadDeclarationsFrom("movies/Declared.xml");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("scene_files"), DeclareSceneMovie(), true);
    (void)entered;
    RunPickedLoader(kLoaders, data, size);
    g_MovieManager.DestroyAll();
    g_ParticleManager.DestroyAll();
    return 0;
}

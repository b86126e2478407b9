// Declaration files of the media, extras and popup managers, and a movie file, from
// arbitrary bytes. The first byte picks the loader, the rest is its file, served under the
// loader's own path in a working folder of the target's own; every loader works on a fresh
// instance.
#include "FileLoaderDispatch.h"
#include "engine/Engine.h"
#include "shell/CVfs.h"
#include "media/CAnimationManager.h"
#include "gui/CLayeredMovie.h"
#include "gui/CMovieManager.h"
#include "media/CParticleManager.h"
#include "media/CSceneEffectManager.h"
#include "extras/CAchievementManager.h"
#include "extras/CAchievementTable.h"
#include "extras/CExtrasManager.h"
#include "gui/CPopupDialogManager.h"
#include "hud/notices/CPetObtainDialog.h"
#include "hud/notices/CResourceObtainDialog.h"
#include "hud/notices/CUniversalAchievementDialog.h"
#include "hud/dialogs/CGameShopDialog.h"
#include "hud/pets/CPetsDialog.h"
#include "map/levels/CControl.h"
#include "map/levels/CFrameControl.h"
#include "map/levels/CMapLevels.h"
#include "journal/story/CDialogsDialog.h"

#include <fstream>
#include <iterator>
#include <string>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace
{
std::string ReadWhole(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const TLoader kLoaders[] = {
    {"data/Scripts/Animations/Animations.xml",
     [](const char* path) {
         CAnimationManager manager;
         manager.LoadDeclarationsFrom(path);
     }},
    {"Data/Scripts/Particles/magic.xml",
     [](const char* path) {
         CParticleManager manager;
         manager.ReadDeclarationsFile(path);
         manager.DestroyAll();
     }},
    {"Data/Scripts/Game/SceneEffects.xml",
     [](const char* path) {
         CSceneEffectManager manager;
         manager.LoadFrom(path);
         manager.Clear();
     }},
    {"Data/Scripts/Objects/Ardwyn_Movie/Declared.xml",
     [](const char* path) {
         CMovieManager manager;
         manager.LoadDeclarationsFrom(path);
         // Each declared movie's file is read when its name is asked for.
         for (const TMovieDesc& movie : manager.GetDeclared())
             manager.GetDeclaration(movie.Name);
         manager.DestroyAll();
     }},
    {"Data/Scripts/Extra/main.xml",
     [](const char* path) {
         CExtrasManager manager;
         manager.LoadGroups(path);
         manager.Reset();
     }},
    {"Data/Scripts/Game/Achievements/main.xml",
     [](const char* path) {
         CAchievementTable table;
         table.Load(path);
         table.Release();
     }},
    // Reads its fixed path only.
    {"Data/Scripts/Game/Achievements/achievements_desc.xml",
     [](const char*) {
         CAchievementManager manager;
         manager.Init();
         manager.Shutdown();
     }},
    {"Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml",
     [](const char* path) {
         CPopupDialogManager manager;
         manager.Load(path);
     }},
    // An animation description, named by a declarations file written beside it.
    {"data/Scripts/Animations/description.xml",
     [](const char* path) {
         const char* list = "data/Scripts/Animations/Animations.xml";
         if (std::FILE* file = std::fopen(list, "wb"))
         {
             std::fprintf(file, "<Animations><Animation><name>a</name><path>%s</path></Animation></Animations>", path);
             std::fclose(file);
         }
         CAnimationManager manager;
         manager.LoadDeclarationsFrom(list);
         // The description is read when its name is asked for.
         manager.FindDeclaration("a");
         std::remove(list);
     }},
    // A movie file, named by a declarations file written beside it: read, built, played a
    // few frames, read again and released.
    {"Data/Scripts/Objects/Ardwyn_Movie/fuzz_movie.xml",
     [](const char* path) {
         const char* list = "Data/Scripts/Objects/Ardwyn_Movie/Declared.xml";
         if (std::FILE* file = std::fopen(list, "wb"))
         {
             std::fprintf(file, "<Movies><Movies_array><Movie><Name>m</Name><Dir>%s</Dir></Movie></Movies_array></Movies>",
                          path);
             std::fclose(file);
         }
         CMovieManager manager;
         manager.LoadDeclarationsFrom(list);
         std::remove(list);
         CLayeredMovie* movie = manager.CreateMovie("m");
         for (int frame = 0; frame < 3 && movie; ++frame)
             CLayeredMovie::Update(movie, 0.5f);
         manager.ReloadDeclaration("m");
         manager.StopAllPlaying();
         manager.ReleaseMovie(movie);
         manager.DestroyAll();
     }},
    // notices: the parameter files of the universal, pet and resource notices.
    {"Data/Gui/Dialogs/Universal_Dialog/dialog_params.xml",
     [](const char* path) {
         CUniversalAchievementDialog::ItemTable items;
         CUniversalAchievementDialog::ParseItems(ReadWhole(path), &items);
     }},
    {"Data/Gui/Dialogs/Pet_Obtain_Dialog/dialog_params.xml",
     [](const char* path) {
         CPetObtainDialog::PetTable pets;
         CPetObtainDialog::ParsePets(ReadWhole(path), &pets);
     }},
    {"Data/Gui/Dialogs/Resource_Obtain_Dialog/dialog_params.xml",
     [](const char* path) {
         CResourceObtainDialog::DescTable descs;
         CResourceObtainDialog::ParseDescs(ReadWhole(path), engVector(), &descs);
     }},
    // shop: the shop file, read and every item looked up (no profile: nothing is bought).
    {"Data/Scripts/Game/Shop.xml",
     [](const char* path) {
         CGameShopDialog shop;
         shop.LoadShopText(ReadWhole(path), path);
         for (const auto& group : shop.GetGroups())
             for (const auto& item : group.items->items)
                 shop.FindItem(item->uniqueId, nullptr, nullptr, nullptr);
         shop.ApplyPurchases();
         shop.ShowActiveOpenables(true);
     }},
    // pets: the pets dialog's data file, its pets set through every state and the row scrolled
    // (no profile, no opening: nothing is drawn or stored).
    {"Data/Scripts/Game/Pets/pets.xml",
     [](const char* path) {
         CPetsDialog pets;
         pets.LoadPets(path);
         for (const auto& pet : pets.pets)
         {
             for (int index = -1; index <= static_cast<int>(pet->states.size()); ++index)
                 pets.SetPetState(pet->name, index);
             pets.HasPet(pet->name);
         }
         pets.ScrollInventoryRight();
         pets.ScrollInventoryLeft();
         pets.FindPetUnderMouse(10.0f, 10.0f);
     }},
    // level map: the map file of the level map, every Level refreshed with its frames opened
    // and closed, the texts and tasks looked up (no profile: nothing is open or stored).
    {"Data/Gui/Hiding/LevelMapData.xml",
     [](const char* path) {
         CMapLevels map;
         map.LoadMapFile(path);
         for (auto& [location, table] : map.levels)
         {
             map.currentLevels = &table;
             for (auto& [index, list] : table)
             {
                 map.currentLevel = index;
                 map.GetGameText(location, index);
                 map.SelectLevel();
                 for (CControl* element : list)
                     if (element->type == CControl::kFrame)
                     {
                         auto* frame = static_cast<CFrameControl*>(element);
                         frame->Open();
                         frame->Update(0.1f);
                         map.openFrames.push_back(frame);
                         map.RefreshControls(frame->children);
                     }
                 map.CloseFrames(false);
                 map.openFrames.clear();
             }
         }
         map.currentLevels = nullptr;
         map.GetTaskText(0, 0);
         map.ReleaseResources();
     }},
    // story: a conversation file played line by line through a few frames, skips and the close.
    {"Data/Scripts/Dialogs/fuzz_talk.xml",
     [](const char* path) {
         CDialogsDialog dialog;
         dialog.SetDialogPath(path);
         dialog.StartDialog(true);
         for (int frame = 0; frame < 12; ++frame)
         {
             dialog.UpdateInput(0.7f);
             dialog.RenderElements();
         }
         dialog.CloseNow(1);
     }},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("declaration_files"), true);
    (void)entered;
    RunPickedLoader(kLoaders, data, size);
    return 0;
}

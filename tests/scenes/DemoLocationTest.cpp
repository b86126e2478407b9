// The demo location "Harbour" read through the data model: the location list names it, its
// main.xml gives one hidden-object game on a scene wider than the screen, the object list's
// descriptions parse with every sprite in the object resources, the scene file places only
// known objects inside its field (an animation and a movie among them, both declared), and
// the prompts and object names have texts; played through the location loader, the scene's
// objects come alive on a scene of the game's size; played by the controller, the view pans
// along the pier with the mouse at the screen's edges.
#include "flow/CGameControlCenter.h"
#include "map/CLocationList.h"
#include "scenes/CSceneScroller.h"
#include "scenes/CSceneWorldLink.h"
#include "scenes/SceneGlobals.h"
#include "profiles/CProfile.h"
#include "profiles/CProfileManager.h"
#include "data/TGameParams.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/LocationLoader.h"
#include "shell/CSceneCamera.h"
#include "engine/CSceneDrawQueue.h"
#include "map/CLocationList.h"
#include "gui/CMovieManager.h"
#include "media/CAnimationManager.h"
#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/TLocation.h"
#include "data/TPromt.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "shell/CLocalizationTable.h"
#include "shell/CResourceManager.h"
#include "shell/CVfs.h"
#include "engine/Engine.h"
#include "engine/Engine_Impl.h"
#include "games/CBaseGame.h"
#include "platform/PathResolver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace demo_location_test {

namespace
{
// Ends with a slash because Path joins by plain concatenation.
const char* const kFolder = "data/Maps/Harbour/";

std::string Path(const char* file)
{
    return std::string(kFolder) + file;
}

// A data path names a file, letter case aside.
bool FileExists(const std::string& path)
{
    // With an error code passed in, the check does not throw on a path it cannot query; it returns
    // false.
    std::error_code error;
    return std::filesystem::is_regular_file(ResolvePath(path), error);
}

// Before each test, reads main.xml into location and the location's texts into texts, so the tests
// compare the other data files against these two.
class DemoLocationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The log goes into the scratch folder, so a run leaves nothing beside the data.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        // Created before the first load, since the data files are read after this point.
        g_Vfs = CreateVfs();
        ASSERT_TRUE(LoadRecordFile(Path("main.xml").c_str(), nullptr, &location));
        texts.Load(Path("Localization.xml").c_str());
    }
    void TearDown() override
    {
        delete g_Vfs;
        g_Vfs = nullptr;
        // The log is taken off the scratch folder before the engine reference is dropped and the
        // folder member is destroyed.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // The object list's names in file order.
    std::vector<std::string> ListedObjects()
    {
        // A missing name is kept as an empty string, so the object fails in the tests that look
        // names up instead of vanishing from the list.
        std::vector<std::string> names;
        TiXmlDocument doc;
        EXPECT_TRUE(LoadXmlDocument(Path("Objects.xml").c_str(), &doc));
        const TiXmlElement* root = CheckedRoot(doc, "Objects");
        // ASSERT cannot be used in a function that returns a value, so a null root is recorded as
        // a failure and the loop below then runs zero times.
        EXPECT_NE(root, nullptr);
        for (const TiXmlElement* e = root ? root->FirstChildElement("Object") : nullptr; e;
             e = e->NextSiblingElement("Object"))
            names.push_back(e->Attribute("name") ? e->Attribute("name") : "");
        return names;
    }

    // Text equal to the token itself counts as missing: this takes a lookup without an entry to
    // hand the token back. The token is widened character by character, which suits plain ASCII
    // tokens.
    bool HasText(const std::string& token) { return !token.empty() && texts.GetText(token.c_str()) != std::wstring(token.begin(), token.end()); }

    Engine* engine = nullptr;
    ScratchFolder folder;
    TLocation location;
    CLocalizationTable texts;
};

TEST_F(DemoLocationTest, LocationListOpensTheHarbourFirst)
{
    ASSERT_TRUE(g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml"));
    ASSERT_FALSE(g_LocationList.GetEntries().empty());
    EXPECT_EQ(g_LocationList.GetEntries().front().name, "Harbour");
    // The list is global and would otherwise carry its entries into the next test.
    g_LocationList.Clear();
}

TEST_F(DemoLocationTest, MainDescriptionStartsWithAWideHiddenObjectGameWithItsBackground)
{
    // The pier's sub-location first; the map's places follow it.
    ASSERT_GE(location.Location.size(), 1u);
    // ASSERT stops the test here, because indexing an empty vector below would be undefined.
    ASSERT_GE(location.Location[0].Games.size(), 1u);
    const TGame& game = location.Location[0].Games[0];
    EXPECT_EQ(game.game_type, 0);
    // The limit is 1.5 * 1024 = 1536, which leaves at least 512 units of horizontal travel. The
    // height equals the view's 768, so there is none vertically.
    EXPECT_GE(game.back_width, 1.5f * 1024.0f) << "the scene must be wider than the screen to pan";
    EXPECT_EQ(game.back_height, 768.0f);
    ASSERT_EQ(location.Players_Desc_Blocks.size(), 1u);
    EXPECT_FALSE(location.Players_Desc_Blocks[0].Promts.empty());

    // Backgrounds are looked up in main.res, while the objects' sprites come from Objects.res.
    CResourceManager resources(Path("main.res").c_str());
    ASSERT_FALSE(game.Backgrounds.empty());
    for (const std::string& name : game.Backgrounds)
    {
        CSprite* sprite = resources.ObtainSprite(name.c_str());
        ASSERT_NE(sprite, nullptr) << name;
    }
    EXPECT_TRUE(HasText(game.game_capiton));
    EXPECT_TRUE(HasText(game.game_desc_local));
}

TEST_F(DemoLocationTest, EveryListedDescriptionParsesWithItsSpritesAndName)
{
    CWorldObjectRegistry registry;
    registry.LoadLocationObjects(Path("Objects.xml").c_str(), Path("Objects.res").c_str());
    // A separate manager on the same resource file, used to check that each named sprite can be
    // obtained.
    CResourceManager sprites(Path("Objects.res").c_str());
    const std::vector<std::string> names = ListedObjects();
    EXPECT_GE(names.size(), 12u);
    std::set<std::string> modes;
    for (const std::string& name : names)
    {
        const THidingObjectDesc* desc = registry.FindDescByName(name);
        ASSERT_NE(desc, nullptr) << name;
        EXPECT_EQ(desc->name, name);
        EXPECT_TRUE(HasText(desc->name_desc)) << name << " has no shown name";
        ASSERT_FALSE(desc->states.empty()) << name;
        for (const TStateHidingObjDesc& state : desc->states)
        {
            modes.insert(state.mode);
            // A state may have no picture; an empty sprite name is allowed and skipped.
            if (!state.sprite.empty()) {
                EXPECT_NE(sprites.ObtainSprite(state.sprite.c_str()), nullptr) << name << ": " << state.sprite;
            }
        }
    }
    // The modes of all states were gathered above, so one state of each kind anywhere in the
    // location is enough.
    EXPECT_TRUE(modes.count("Click")) << "something opens";
    EXPECT_TRUE(modes.count("ToInventory")) << "something is taken";
}

// Each location's object list names every description by the type the description holds: the
// inventory keeps an item by its type and finds the description again by it (the gallery's bomb,
// of type "bomb", was listed as "m3_bomb" and never showed in the inventory).
TEST_F(DemoLocationTest, EveryLocationListsItsDescriptionsUnderTheirOwnTypes)
{
    // If the folder cannot be opened, the iterator reports it here and the loop simply does not
    // run; the count at the end then fails the test.
    std::error_code error;
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ResolvePath("data/Maps"), error))
    {
        const std::string folder = "data/Maps/" + entry.path().filename().string() + "/";
        // Entries without an object list are passed over, not reported.
        if (!FileExists(folder + "Objects.xml"))
            continue;
        SCOPED_TRACE(folder);
        // A fresh registry for each location, so a description loaded for one cannot answer for a
        // name listed in another.
        CWorldObjectRegistry registry;
        registry.LoadLocationObjects((folder + "Objects.xml").c_str(), (folder + "Objects.res").c_str());
        TiXmlDocument doc;
        ASSERT_TRUE(LoadXmlDocument((folder + "Objects.xml").c_str(), &doc));
        const TiXmlElement* root = CheckedRoot(doc, "Objects");
        ASSERT_NE(root, nullptr);
        for (const TiXmlElement* e = root->FirstChildElement("Object"); e; e = e->NextSiblingElement("Object"))
        {
            const std::string name = e->Attribute("name") ? e->Attribute("name") : "";
            const std::string type = e->Attribute("type") ? e->Attribute("type") : "";
            const THidingObjectDesc* desc = registry.FindDescByName(name);
            ASSERT_NE(desc, nullptr) << name;
            EXPECT_EQ(desc->type, type) << name << " is listed under another type than it holds";
            ++checked;
        }
    }
    // Guards against passing with nothing compared, for example when the maps folder is not found.
    EXPECT_GT(checked, 100);
}

TEST_F(DemoLocationTest, SceneFilePlacesKnownObjectsInsideItsField)
{
    const TGame& game = location.Location.at(0).Games.at(0);
    THOScene scene;
    ASSERT_TRUE(LoadSceneFile(game.path.c_str(), &scene, nullptr)) << game.path;
    ASSERT_EQ(scene.fields.size(), 1u);
    const TWorldField& field = scene.fields[0];
    // The field's right and bottom are inclusive: a height of 768 is stored as bottom 767.
    EXPECT_EQ(field.rect.right + 1, static_cast<int>(game.back_width));
    EXPECT_EQ(field.rect.bottom + 1, static_cast<int>(game.back_height));

    CWorldObjectRegistry registry;
    registry.LoadLocationObjects(Path("Objects.xml").c_str(), Path("Objects.res").c_str());
    // This manager is global and is unloaded after the loop, whereas the movie manager below is a
    // local.
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom("data/Scripts/Animations/Animations.xml"));
    CMovieManager movies;
    ASSERT_TRUE(movies.LoadDeclarationsFrom("Data/Scripts/Objects/Ardwyn_Movie/Declared.xml"));

    std::set<int> kinds;
    std::set<std::string> placed;
    for (const THOObject& object : field.objects)
    {
        kinds.insert(object.type);
        // The insert reports false when the name is already in the set, so a duplicate placement
        // fails here.
        EXPECT_TRUE(placed.insert(object.name).second) << object.name << " is placed twice";
        EXPECT_GE(object.position.x, 0.0f) << object.name;
        EXPECT_LE(object.position.x, game.back_width) << object.name;
        EXPECT_GE(object.position.y, 0.0f) << object.name;
        EXPECT_LE(object.position.y, game.back_height) << object.name;
        // Type 3 is a movie. It is checked against the movie declarations and the files of its
        // layers, and skips the registry lookup that applies to the other types.
        if (object.type == 3)
        {
            ASSERT_TRUE(movies.IsDeclared(object.name)) << object.name;
            for (const TLayerMovie& layer : movies.GetDeclaration(object.name)->Layers)
                EXPECT_TRUE(FileExists(layer.resource)) << layer.resource;
            continue;
        }
        const THidingObjectDesc* desc = registry.FindDescByName(object.name);
        ASSERT_NE(desc, nullptr) << object.name;
        for (const TWorldAnimBind& bind : desc->animation_descs)
            for (const std::string& animation : bind.states)
            {
                // Creating the animation proves that its name is declared, since -1 means failure.
                // It is destroyed at once, so instances do not pile up over the loop.
                const int id = g_AnimationManager.Create(animation.c_str());
                EXPECT_NE(id, -1) << animation;
                // Destroy takes the address of an id, so it gets a copy it may write to.
                int destroyed = id;
                g_AnimationManager.Destroy(&destroyed, false);
            }
    }
    g_AnimationManager.UnloadAll();
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 3})) << "sprites, an animated object and a movie";
    // Checked before the sub-games add their names, so these twelve or more all stand in the first
    // scene.
    EXPECT_GE(placed.size(), 12u);
    // The pier's sub-games place the rest.
    for (size_t g = 1; g < location.Location.at(0).Games.size(); ++g) {
        THOScene other;
        // A sub-game whose file does not load as a scene is skipped without a failure. An object
        // placed nowhere else is still reported by the last loop.
        if (LoadSceneFile(location.Location.at(0).Games[g].path.c_str(), &other, nullptr))
            for (const TWorldField& otherField : other.fields)
                for (const THOObject& object : otherField.objects)
                    placed.insert(object.name);
    }
    for (const std::string& name : ListedObjects())
        EXPECT_TRUE(placed.count(name)) << name << " is listed but not placed";
}

TEST_F(DemoLocationTest, PromptsReadUnderTheirRootAndHaveTexts)
{
    TiXmlDocument doc;
    // The block holds the path of the prompt file; the prompts themselves are read from that
    // file's root element through the vector binding.
    ASSERT_TRUE(LoadXmlDocument(location.Players_Desc_Blocks.at(0).Promts.c_str(), &doc));
    const TiXmlElement* root = CheckedRoot(doc, "Promts");
    ASSERT_NE(root, nullptr);
    std::vector<TPromt> prompts;
    ASSERT_TRUE(GetBinding<std::vector<TPromt>>().LoadFromElement(root, &prompts));
    ASSERT_FALSE(prompts.empty());
    for (const TPromt& prompt : prompts)
    {
        // The prompt box shows caption and text as they stand.
        EXPECT_FALSE(prompt.caption.empty()) << prompt.token;
        EXPECT_FALSE(prompt.text.empty()) << prompt.token;
    }
}
TEST_F(DemoLocationTest, PlayedLocationBringsEverySceneObjectAliveOnTheWideScene)
{
    // Loading the game overwrites the global camera, so it is copied here and put back at the end.
    const CSceneCamera savedCamera = g_SceneCamera;
    CSceneWorldLink::Install();
    ASSERT_TRUE(g_AnimationManager.LoadDeclarationsFrom("data/Scripts/Animations/Animations.xml"));
    ASSERT_TRUE(g_MovieManager.LoadDeclarationsFrom("Data/Scripts/Objects/Ardwyn_Movie/Declared.xml"));

    TLocation played;
    // With "-1" the call reads the location's description into played, including its two prompts.
    // With "0" it sets up the first game, which changes the camera, the draw queue and the world
    // registry; a null output is accepted there.
    ASSERT_TRUE(LoadLocation(3, "Harbour", "-1", 0, &played));
    ASSERT_EQ(played.Players_Desc_Blocks.size(), 1u);
    EXPECT_EQ(played.Players_Desc_Blocks[0].promts.size(), 2u);
    ASSERT_TRUE(LoadLocation(3, "Harbour", "0", 0, nullptr));
    EXPECT_EQ(g_SceneCamera.sceneWidth, location.Location[0].Games[0].back_width);
    EXPECT_EQ(g_SceneCamera.sceneHeight, 768.0f);
    EXPECT_EQ(g_SceneDrawQueue.background.extraSprites.size(), 1u) << "the background sprite";

    THOScene scene;
    // The scene file is read a second time on its own, to give the number of objects the registry
    // should hold.
    ASSERT_TRUE(LoadSceneFile(location.Location[0].Games[0].path.c_str(), &scene, nullptr));
    size_t alive = 0;
    std::set<int> kinds;
    // Objects are counted across all live fields, so leftovers from an earlier test would also
    // upset the total.
    for (const auto& [id, field] : g_WorldObjectRegistry.m_Fields)
        for (CWorldObject* object : field.m_Objects)
        {
            ++alive;
            kinds.insert(object->kind);
        }
    EXPECT_EQ(alive, scene.fields[0].objects.size()) << "every placed object is made";
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 3}));

    // The live objects go first, then the data they were made from, and after that the resources,
    // movies and animations.
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.ReleaseObjectData();
    ReleaseEditResources();
    g_MovieManager.DestroyAll();
    g_AnimationManager.UnloadAll();
    // The draw queue outlives this test, so it is handed an empty list and keeps no pointers to
    // released sprites.
    const std::vector<CSprite*> none;
    g_SceneDrawQueue.background.SetSprites(nullptr, nullptr, 0, &none);
    CSceneWorldLink::Uninstall();
    g_SceneCamera = savedCamera;
}
// The shared engine with a fixed frame step of 1/60 s and a mouse the test places.
class SteppedEngine : public Engine_Impl
{
public:
    // Timer 0 gives the fixed step and other timers stand still, so movement per frame does not
    // depend on the speed of the machine.
    float Timer_GetStep(int index) override { return index == 0 ? 1.0f / 60.0f : 0.0f; }
    void Input_GetMouseXY(float* x, float* y) override
    {
        *x = mouseX;
        *y = mouseY;
    }
    // The middle of a 1024 by 768 screen, away from the edges that make the view pan.
    float mouseX = 512.0f;
    float mouseY = 384.0f;
};

// A plain TEST without the fixture above, because it puts its own engine object into the globals
// and the fixture would acquire another.
TEST(DemoLocationPlay, PlayedDemoPansAlongThePierWithTheMouseAtTheEdges)
{
    ASSERT_EQ(g_EngineImpl, nullptr) << "another engine is alive";
    SteppedEngine engine;
    g_EngineImpl = &engine;
    // Counts as one held reference. The check near the end expects 1 again, which shows that the
    // controller gave back as many references as it took.
    g_EngineRefCount = 1;
    ScratchFolder folder;
    engine.System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
    g_Vfs = CreateVfs();
    const CSceneCamera savedCamera = g_SceneCamera;
    // Parameters, camera, profiles, locations and the engine are process-wide, so each one changed
    // here is restored or cleared below.
    const TGameParams savedParams = g_GameParams;
    // Design size and view size are made equal, so mouse positions and scene offsets share one
    // scale.
    g_GameParams.DesignWidth = 1024.0f;
    g_GameParams.DesignHeight = 768.0f;
    g_SceneCamera.viewWidth = 1024;
    g_SceneCamera.viewHeight = 768;
    CSceneWorldLink::Install();
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_Profiles[L"tester"] = CProfile();
    g_ProfileManager.m_CurrentName = L"tester";
    ASSERT_TRUE(g_LocationList.LoadLocationList("Data/Scripts/Game/Maps.xml"));
    {
        // The inner block destroys the controller while the profiles, the location list and the
        // engine still exist.
        CGameControlCenter controller;
        controller.Create();
        ASSERT_NE(g_MainGame, nullptr);
        // The largest offset at which the view still lies inside the scene; a scene 1536 wide
        // gives 512.
        const float end = g_SceneCamera.sceneWidth - 1024.0f;
        EXPECT_GT(end, 500.0f) << "the game's scene is wider than the screen";
        // Turned on by hand so that the scroller reacts to the mouse.
        g_SceneInputEnabled = true;
        // Four units from the right edge of the 1024-wide view, near enough to start panning.
        engine.mouseX = 1020.0f;
        g_SceneScroller.Update();
        // Ten units in 1/60 s is a pace of 600 units a second.
        EXPECT_NEAR(g_SceneCamera.offsetX, 10.0f, 0.01f) << "one frame at the right edge";
        // At that pace the 101 frames so far can cover 1010 units, enough to reach the end and
        // then prove that the offset stops there. A much wider scene would need more frames.
        for (int frame = 0; frame < 100; ++frame)
            g_SceneScroller.Update();
        EXPECT_FLOAT_EQ(g_SceneCamera.offsetX, end) << "the view rests at the right end";
        // Four units from the left edge. A hundred frames can cover 1000 units back, and the
        // offset has to stop at zero, not go negative.
        engine.mouseX = 4.0f;
        for (int frame = 0; frame < 100; ++frame)
            g_SceneScroller.Update();
        EXPECT_FLOAT_EQ(g_SceneCamera.offsetX, 0.0f);
        controller.Release();
    }
    ReleaseEditResources();
    g_LocationList.Clear();
    // Assigning an empty location drops what the controller loaded, so later tests start from a
    // blank one.
    g_CurrentLocation = TLocation();
    g_ProfileManager.m_Profiles.clear();
    g_ProfileManager.m_CurrentName.clear();
    CSceneWorldLink::Uninstall();
    g_GameParams = savedParams;
    g_SceneCamera = savedCamera;
    // Deleted after the controller and the resources are gone, as they may still need file access
    // while closing.
    delete g_Vfs;
    g_Vfs = nullptr;
    engine.System_SetText(ENGINE_LOG_FILE, nullptr);
    EXPECT_EQ(g_EngineRefCount, 1);
    // The engine is a local object, so the global pointer is cleared before it goes out of scope;
    // the next test also expects to find it null.
    g_EngineImpl = nullptr;
    g_EngineRefCount = 0;
}
} // namespace

} // namespace demo_location_test

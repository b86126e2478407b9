// The editor's export over a small field: the files load back into records equal to the
// originals, member by member through the binding; names that would clash or escape the folder
// refuse the export before anything is written; the resource script's texture paths and sprite
// blocks; every file passes xmllint.
#include "editor/CEditor.h"
#include "editor/SceneExport.h"

#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "data/TGame.h"
#include "data/THOScene.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "data/XmlBinding.h"
#include "data/XmlDocuments.h"
#include "data/XmlText.h"
#include "engine/Engine.h"

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scene_export_test {

namespace
{
// Stands in for a placed object. The export tests need its description, position and kind, so
// drawing and hit testing do nothing.
class Still : public CWorldObject
{
public:
    void Render() override {}
    bool HitTest(float, float) override { return false; }
};

// The whole record as the binding writes it, floats exact.
std::string Bound(const THidingObjectDesc& desc)
{
    // Nothing refers to this object by name; it works by being alive, so it has to be declared
    // before the record is saved.
    TExactFloatText exact;
    TiXmlElement element("object");
    SaveValueToElement(&element, desc);
    // The result is text, so a failed comparison prints both records and shows which member
    // differs.
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.Str();
}

class SceneExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The log goes to the scratch folder so that Log can read back what the export reported.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        CSceneWorldLink::Install();
        editor = std::make_unique<CEditor>();
        editor->SetDescription(&game);
        TRECT rect;
        rect.right = 1639;
        rect.bottom = 767;
        field = g_WorldObjectRegistry.AddField(rect, editor.get());
        ASSERT_NE(field, nullptr);
    }

    // The fields go before descs, because the objects point at those descriptions, and descs is a
    // member that outlives this call. The log file is let go before the engine's reference is
    // dropped and before the scratch folder is destroyed.
    void TearDown() override
    {
        editor.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        CSceneWorldLink::Uninstall();
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // Makes a description and an object that stands in the field with it. The returned pointer
    // stays good while more are placed: descs holds the records through unique_ptr, so its growth
    // moves the pointers and not the records.
    THidingObjectDesc* Place(const std::string& name, float x, float y)
    {
        descs.push_back(std::make_unique<THidingObjectDesc>());
        THidingObjectDesc* d = descs.back().get();
        d->name = name;
        auto* object = new Still();
        object->desc = d;
        object->Init(d);
        object->SetPos(x, y);
        // An object of kind 0 gets a description file of its own in the export. One test below
        // changes the kind to 1 to show the other case.
        object->kind = 0;
        EXPECT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, object));
        return d;
    }

    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder.Path() / name); }

    // Declared first and therefore destroyed last, after the descriptions and the editor.
    ScratchFolder folder;
    Engine* engine = nullptr;
    TGame game;
    std::vector<std::unique_ptr<THidingObjectDesc>> descs;
    std::unique_ptr<CEditor> editor;
    TObjectField* field = nullptr;
};

TEST_F(SceneExportTest, ExportedFilesLoadBackIntoRecordsEqualToTheOriginals)
{
    THidingObjectDesc* anchor = Place("anchor", 1440.25f, 610.7f);
    anchor->layer = 3;
    anchor->sleep_tiegel = 2.6f;
    anchor->parts_names = {"ring", "stock"};                  // not among the usual members
    anchor->delta_accept_particle = engVector(1.25f, -3.5f);  // neither
    anchor->match3_autofind_delete_object = false;            // a flag set off
    anchor->states.resize(2);
    anchor->states[0].sprite = "spt_anchor";
    anchor->states[0].particle_wait_min_limit = 0.1f;
    anchor->states[0].arrow_hint_rot = 0.123456f;
    anchor->states[0].hint_delta = engVector(0.0f, 7.3f);
    // One third has no short decimal form, so it comes back equal only if enough digits are
    // written. 0.1 and 0.123456 above test the same thing.
    anchor->states[1].translate_time = 1.0f / 3.0f;
    anchor->states[1].mode = "ToInventory";
    anchor->states[1].static_text.text = "Anchor";
    THidingObjectDesc* plain = Place("plain", 0.5f, 0.0f);

    // The export gets a relative path, so the working folder has to be the scratch folder. This
    // object lives to the end of the test, because the loads and xmllint below use relative paths
    // as well.
    ScopedWorkingFolder inside(folder.Path());
    const TEditorExportResult result = ExportEditorScene(*editor, "ExportEditor");
    ASSERT_TRUE(result.ok) << result.message;

    for (const THidingObjectDesc* original : {anchor, plain})
    {
        SCOPED_TRACE(original->name);
        THidingObjectDesc loaded;
        ASSERT_TRUE(CWorldObjectRegistry::ParseDescFile(("ExportEditor/Object/" + original->name + ".xml").c_str(), &loaded));
        // Both sides pass through the same exact writer, so members are covered without being
        // named here, and one that the export left out would show up as a difference.
        EXPECT_EQ(Bound(loaded), Bound(*original));
    }
    // A fresh record writes only what must be there.
    TiXmlDocument doc;
    ASSERT_TRUE(LoadXmlDocument("ExportEditor/Object/plain.xml", &doc));
    std::vector<std::string> members;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        members.push_back(e->Value());
    // The list "states" is written even though this record has none, while members still at their
    // fresh values are left out.
    EXPECT_EQ(members, (std::vector<std::string>{"layer", "name", "states"}));

    THOScene scene;
    ASSERT_TRUE(LoadRecordFile("ExportEditor/Sub.xml", "Scene", &scene));
    ASSERT_EQ(scene.fields.size(), 1u);
    EXPECT_EQ(scene.fields[0].index, 0);
    EXPECT_EQ(scene.fields[0].rect.right, 1639);
    ASSERT_EQ(scene.fields[0].objects.size(), 2u);
    EXPECT_EQ(scene.fields[0].objects[0].name, "anchor");
    // Compared with EXPECT_EQ rather than EXPECT_FLOAT_EQ: positions in the scene file have to
    // come back as the very same float, 610.7 included.
    EXPECT_EQ(scene.fields[0].objects[0].position.x, 1440.25f);
    EXPECT_EQ(scene.fields[0].objects[0].position.y, 610.7f);
    EXPECT_EQ(scene.fields[0].objects[1].position.x, 0.5f);

    EXPECT_TRUE(Exists("ExportEditor/Object.res"));
    EXPECT_TRUE(Exists("ExportEditor/Localization.xml"));
    // The shell expands *.xml. The command returns 0 when every file is well formed; a machine
    // without xmllint gives another value and fails the test.
    const std::string lint = "xmllint --noout ExportEditor/Sub.xml ExportEditor/Localization.xml ExportEditor/Object/*.xml";
    EXPECT_EQ(std::system(lint.c_str()), 0);
}

TEST_F(SceneExportTest, ObjectsMadeFromANameAloneGetNoObjectFileButStayInTheScene)
{
    Place("rope", 1, 2);
    THidingObjectDesc* gull = Place("", 600, 150); // an animation's record carries no name
    (void)gull;
    // The object just placed is the last in the field. With kind 0 its empty name would refuse the
    // export, as a case further down shows; with kind 1 it is accepted.
    field->m_Objects.back()->kind = 1;
    ScopedWorkingFolder inside(folder.Path());
    const TEditorExportResult result = ExportEditorScene(*editor, "ExportEditor");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(Exists("ExportEditor/Object/rope.xml"));
    EXPECT_FALSE(Exists("ExportEditor/Object/.xml"));
    THOScene scene;
    ASSERT_TRUE(LoadRecordFile("ExportEditor/Sub.xml", "Scene", &scene));
    ASSERT_EQ(scene.fields.size(), 1u);
    ASSERT_EQ(scene.fields[0].objects.size(), 2u);
    // The kind of the object is saved as the entry's type, so the scene still tells the nameless
    // object apart.
    EXPECT_EQ(scene.fields[0].objects[1].type, 1);
}

TEST_F(SceneExportTest, ObjectsOfOneDescriptionShareItsFile)
{
    THidingObjectDesc* rope = Place("rope", 1, 2);
    auto* second = new Still();
    // Both objects point at one record. That is no clash of names, since the refusal concerns two
    // separate descriptions that share a name.
    second->desc = rope;
    second->Init(rope);
    second->SetPos(30, 40);
    second->kind = 0;
    ASSERT_TRUE(g_WorldObjectRegistry.AddObjectToField(field, second));
    ScopedWorkingFolder inside(folder.Path());
    const TEditorExportResult result = ExportEditorScene(*editor, "ExportEditor");
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(Exists("ExportEditor/Object/rope.xml"));
    THOScene scene;
    ASSERT_TRUE(LoadRecordFile("ExportEditor/Sub.xml", "Scene", &scene));
    ASSERT_EQ(scene.fields.size(), 1u);
    ASSERT_EQ(scene.fields[0].objects.size(), 2u);
    // The scene has one entry per object, not per description: both are called "rope", and the
    // second keeps its own position.
    EXPECT_EQ(scene.fields[0].objects[1].name, "rope");
    EXPECT_FLOAT_EQ(scene.fields[0].objects[1].position.x, 30.0f);
}

TEST_F(SceneExportTest, NamesThatClashOrLeaveTheFolderRefuseTheWholeExport)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> names;
        const char* message;
    };
    // The message is a part of the expected text, not the whole of it. Several cases put the good
    // name "lamp" before the bad one, so an export that checked names while writing would already
    // have left something on disk.
    const Case cases[] = {
        {"two descriptions of one name", {"rope", "lamp", "rope"}, "two objects are named \"rope\""},
        // The path resolver reads both as one file: the second would overwrite the first.
        {"names that differ in letter case", {"Rope", "lamp", "rope"}, "\"Rope\" and \"rope\" would be written to one file"},
        {"a separator", {"lamp", "../escape"}, "cannot be a file name"},
        {"a back slash", {"a\\b"}, "cannot be a file name"},
        {"the parent folder", {".."}, "cannot be a file name"},
        {"an empty name", {""}, "cannot be a file name"},
    };
    ScopedWorkingFolder inside(folder.Path());
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The objects of the previous case point into descs, so the fields are released and
        // updated before the records are cleared.
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        descs.clear();
        TRECT rect;
        field = g_WorldObjectRegistry.AddField(rect, editor.get());
        for (const std::string& name : c.names)
            Place(name, 10, 10);
        const TEditorExportResult result = ExportEditorScene(*editor, "ExportEditor");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_NE(Log().find(c.message), std::string::npos);
        // Not even the folder may exist after a refusal, so all names have to be checked before it
        // is made.
        EXPECT_FALSE(Exists("ExportEditor")) << "a refused export wrote something";
        EXPECT_FALSE(Exists("escape.xml"));
    }
}

TEST_F(SceneExportTest, AnExportFolderThatCannotBeMadeIsReported)
{
    Place("rope", 1, 2);
    ScopedWorkingFolder inside(folder.Path());
    // A plain file takes the name of the parent folder, so "blocked/ExportEditor" cannot be
    // created beneath it.
    folder.Write("blocked", "a file where the folder should be");
    const TEditorExportResult result = ExportEditorScene(*editor, "blocked/ExportEditor");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("cannot be made"), std::string::npos) << result.message;
    EXPECT_NE(Log().find("Editor export:"), std::string::npos);

    // The editor's command keeps the message for the developer.
    editor->RunCommand(kCmdExport, engVector());
    // rfind with position 0 tries a match at the very start, which makes this a test for the
    // prefix "Exported".
    EXPECT_TRUE(editor->Message().rfind("Exported", 0) == 0) << editor->Message();
}

TEST(EditorResourceScriptTest, TexturePathsAreCutAtTheProgramFolderAndSpritesComeInNameOrder)
{
    struct Case
    {
        const char* path;
        const char* folder;
        const char* relative;
    };
    // Back slashes come out as forward ones. The folder is matched as a whole name, so "Games" in
    // the first path is passed over for "Game". That result keeps the folder's name behind a
    // slash, while the third path is cut just after it. The second path does not contain the
    // folder and stays whole.
    const Case cases[] = {
        {"C:\\Games\\Game\\data\\a.png", "Game", "/Game/data/a.png"},
        {"D:\\art\\b.png", "Game", "D:/art/b.png"},
        {"/home/dev/Game/Data/c.png", "Game", "Data/c.png"},
        {"Data\\Sprites\\d.png", "", "Data/Sprites/d.png"},
        // Paths inside the game's folder are kept whole, whatever names they hold.
        {"Data\\Sprites\\test_wo.png", "test", "Data/Sprites/test_wo.png"},
        {"Game/Data/e.png", "Game", "Game/Data/e.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RelativeTexturePath(c.path, c.folder), c.relative) << c.path;

    std::vector<TEditorSpriteRecord> sprites(2);
    // The values are the name, the texture, the rectangle's four numbers and the hotspot, as the
    // expected script shows: rect=1,2,30,40 and hotspot=0,12.5. spt_b is put first on purpose of
    // the order check, since the script has to list spt_a before it.
    sprites[0] = {"spt_b", "tex_a", 1, 2, 30, 40, 0, 12.5f};
    sprites[1] = {"spt_a", "tex_a", 0, 0, 8, 8, 0, 0};
    // The texture's path goes through the same cut as above, from /home/dev/Game/Data/a.png to
    // Data/a.png.
    const std::string script = ResourceScriptText({{"tex_a", "/home/dev/Game/Data/a.png"}}, sprites, "Game");
    // The whole text is compared, so tabs, the order of the keys and the blank line after every
    // block, the last one included, are all part of what is checked.
    EXPECT_EQ(script,
              "Texture tex_a\n{\n\tfilename=Data/a.png\n\tresgroup=1\n}\n\n"
              "Sprite spt_a\n{\n\trect=0,0,8,8\n\thotspot=0,0\n\tresgroup=1\n\ttexture=tex_a\n}\n\n"
              "Sprite spt_b\n{\n\trect=1,2,30,40\n\thotspot=0,12.5\n\tresgroup=1\n\ttexture=tex_a\n}\n\n");
}
} // namespace
} // namespace scene_export_test

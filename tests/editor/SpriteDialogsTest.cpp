// The editor's textures and sprites through their dialogs, over the demo pictures: the texture
// dialog's checks (name, path inside the game's folder, an image that opens, a name or file
// already loaded) keep the registry and the engine's references as they were; the sprite
// dialog cuts sprites that must lie inside their texture; the editing dialog shows a sprite
// without losing its fractions, moves it onto another texture, and a rename onto a taken name
// leaves the displaced sprite alive. The export, the property list and the placeholder read
// the same registries.
#include "editor/CEditor.h"
#include "editor/CSpriteDialog.h"
#include "editor/CTextureDialog.h"
#include "editor/EditorSpriteRegistry.h"
#include "editor/EditorTextureRegistry.h"
#include "editor/PropertyRows.h"

#include "support/ScratchFolder.h"

#include "scenes/CSceneWorldLink.h"
#include "scenes/CWorldObject.h"
#include "scenes/CWorldObjectRegistry.h"
#include "scenes/TDescRegistry.h"
#include "shell/CResourceManager.h"
#include "data/TGame.h"
#include "data/THidingObjectDesc.h"
#include "data/TStateHidingObjDesc.h"
#include "engine/CSprite.h"
#include "engine/Engine.h"
#include "engine/TEngineTexture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace sprite_dialogs_test {

namespace
{
// Demo pictures of known sizes.
constexpr char kSquare[] = "Data/Sprites/test_wo.png";    // 64 x 64
// The tests rest on these sizes: 64 and 32 come back as field texts, size lines and edge cases, so
// a picture of another size would break the expected numbers.
constexpr char kSmall[] = "Data/Textures/particle.png";   // 32 x 32

// Each test gets its own editor over a running engine, with an engine log it can read back. Unlike
// the script editor's fixture, this one does not change the working folder, because the relative
// picture paths must lead to the demo data.
class SpriteDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine = AcquireEngine(ENGINE_VERSION);
        ASSERT_NE(engine, nullptr);
        // The log is set before the editor is built, so messages from its start land in the file
        // that Log() reads.
        engine->System_SetText(ENGINE_LOG_FILE, folder.File("engine.log").c_str());
        CSceneWorldLink::Install();
        editor = std::make_unique<CEditor>();
        editor->SetDescription(&game);
        editor->Init();
    }

    void TearDown() override
    {
        // The editor goes first, while the engine is still held, because it gives its texture
        // references back to the engine. A test may have reset it already; a second reset of an
        // empty unique_ptr does nothing.
        editor.reset();
        g_WorldObjectRegistry.ReleaseAllFields();
        g_WorldObjectRegistry.Update(0.0f);
        CSceneWorldLink::Uninstall();
        // The engine lets go of the log file here, while the scratch folder that holds it still
        // exists; the folder member is destroyed only after TearDown.
        engine->System_SetText(ENGINE_LOG_FILE, nullptr);
        engine->System_DropReference();
    }

    // The whole file is read anew on each call and its text adds up over a test, so a search can
    // also match a message from an earlier step.
    std::string Log() const { return ScratchFolder::Read(folder.File("engine.log")); }
    EditorTextureRegistry& Textures() { return editor->TextureRegistry(); }
    EditorSpriteRegistry& Sprites() { return editor->SpriteRegistry(); }

    // Through the texture dialog's OK.
    void LoadTexture(const std::string& name, const std::string& path)
    {
        CTextureDialog dialog(Textures());
        dialog.name = name;
        dialog.path = path;
        // A failed ASSERT returns from this helper only, and the calling test goes on to its next
        // statement.
        ASSERT_TRUE(dialog.Accept()) << dialog.Message();
        EXPECT_EQ(dialog.CreatedName(), name);
    }

    // Members are destroyed in reverse order, so the folder and the description given to the
    // editor both outlive the editor.
    ScratchFolder folder;
    Engine* engine = nullptr;
    TGame game;
    std::unique_ptr<CEditor> editor;
};

TEST_F(SpriteDialogsTest, TheTextureDialogRefusesWhatItCannotLoadAndKeepsTheRegistryAndReferencesAsTheyWere)
{
    LoadTexture("tex_a", kSquare);
    // The pointer is kept to watch the reference count: 1 is the registry's own hold, and a
    // refused dialog that kept a reference to the same picture would leave 2.
    TEngineTexture* first = Textures().Find("tex_a")->texture;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->refCount, 1);

    struct Case
    {
        const char* name;
        const char* path;
        const char* message;
    };
    // Each row has one thing wrong, so its message names the check that stopped it. The empty name
    // comes with a loadable picture, and the taken name with a file not loaded yet.
    // Data/../../outside.png goes down one folder and up two, which ends above the game's folder
    // although it starts inside.
    const Case cases[] = {
        {"", kSmall, "Введите имя!"},
        {"tex_b", "", "Не удалось загузить текстуру!"},
        {"tex_b", "Data/Textures/no_such_picture.png", "Не удалось загузить текстуру!"},
        {"tex_b", "Data/main.res", "Не удалось загузить текстуру!"}, // not an image
        {"tex_b", "../outside.png", "Файл должен лежать в папке игры!"},
        {"tex_b", "Data/../../outside.png", "Файл должен лежать в папке игры!"},
        {"tex_b", "/usr/share/pixmaps/debian-logo.png", "Файл должен лежать в папке игры!"},
        {"tex_b", "C:\\Game\\Data\\a.png", "Файл должен лежать в папке игры!"},
        {"tex_a", kSmall, "Такое имя текстуры уже существует!"},
        // The same file as the resolver finds it: other separators, other letter case.
        {"tex_b", "data\\sprites\\TEST_WO.png", "Текстура по такому пути уже загружена!"},
        {"tex_b", kSquare, "Текстура по такому пути уже загружена!"},
    };
    for (const Case& c : cases)
    {
        // A new dialog for each row, so neither a message nor a created name can be left over from
        // the row before.
        CTextureDialog dialog(Textures());
        dialog.name = c.name;
        dialog.path = c.path;
        EXPECT_FALSE(dialog.Accept()) << c.name << " " << c.path;
        EXPECT_EQ(dialog.Message(), c.message) << c.name << " " << c.path;
        EXPECT_TRUE(dialog.CreatedName().empty());
        EXPECT_EQ(Textures().Records().size(), 1u) << c.path;
        // A refused texture was given back: only the registry's own reference is left.
        EXPECT_EQ(first->refCount, 1) << c.path;
        // No two rows share both name and path, so a match cannot come from an earlier row. With
        // the empty name the text sought has two spaces before the bracket.
        EXPECT_NE(Log().find(std::string("the texture ") + c.name + " (" + c.path + ")"), std::string::npos)
            << c.path << "\n" << Log();
    }
    EXPECT_EQ(Textures().Records()[0].path, kSquare);
}

TEST_F(SpriteDialogsTest, AChosenTextureFillsTheWholeRectangleAndTheSpriteIsCutWithItsHotSpot)
{
    LoadTexture("tex_a", kSquare);
    CSpriteDialog dialog(CSpriteDialog::Mode::Create, Textures(), Sprites());
    EXPECT_EQ(dialog.name, "spt_");
    dialog.ChooseTexture("tex_a");
    EXPECT_EQ(dialog.pathText, kSquare);
    EXPECT_EQ(dialog.sizeText, "Width=64, Height=64");
    EXPECT_EQ(std::vector<std::string>({dialog.tu, dialog.tv, dialog.width, dialog.height, dialog.hotX, dialog.hotY}),
              std::vector<std::string>({"0", "0", "64", "64", "0.0", "0.0"}));

    // The rectangle ends at 8 + 32 = 40 across and 4 + 16 = 20 down, well inside 64 x 64. All six
    // values differ, so a swapped pair of fields would show in the exported record below.
    dialog.name = "spt_box";
    dialog.tu = "8";
    dialog.tv = "4";
    dialog.width = "32";
    dialog.height = "16";
    dialog.hotX = "2.5";
    dialog.hotY = "1";
    ASSERT_TRUE(dialog.Create()) << dialog.Message();
    CSprite* sprite = Sprites().FindSprite("spt_box");
    ASSERT_NE(sprite, nullptr);
    // The sprite must use the very texture object the registry holds, not a second one opened from
    // the same file.
    EXPECT_EQ(sprite->GetTexture(), Textures().Find("tex_a")->texture);
    EXPECT_EQ(editor->FindEditorSprite("spt_box"), sprite);
    // What the export declares of it.
    const std::vector<TEditorSpriteRecord> declared = editor->Sprites();
    ASSERT_EQ(declared.size(), 1u);
    EXPECT_EQ(declared[0].name, "spt_box");
    EXPECT_EQ(declared[0].textureName, "tex_a");
    EXPECT_EQ(std::vector<float>({declared[0].x, declared[0].y, declared[0].width, declared[0].height,
                                  declared[0].hotX, declared[0].hotY}),
              std::vector<float>({8, 4, 32, 16, 2.5f, 1}));
    ASSERT_EQ(editor->Textures().size(), 1u);
    EXPECT_EQ(editor->Textures()[0].path, kSquare);

    // The whole texture fits exactly.
    dialog.name = "spt_whole";
    // Choosing the texture again puts the rectangle back from 8, 4, 32, 16 to 0, 0, 64, 64. Its
    // far edge is then 0 + 64 = 64, so an edge that touches the texture's border counts as inside.
    dialog.ChooseTexture("tex_a");
    EXPECT_TRUE(dialog.Create()) << dialog.Message();
}

TEST_F(SpriteDialogsTest, ASpriteThatCannotBeCutIsRefusedWithItsMessageAndNothingIsRegistered)
{
    LoadTexture("tex_a", kSquare);
    {
        // The dialog ends with this block and the sprite stays in the registry, which makes its
        // name a taken one for the rows below.
        CSpriteDialog first(CSpriteDialog::Mode::Create, Textures(), Sprites());
        first.name = "spt_box";
        first.ChooseTexture("tex_a");
        ASSERT_TRUE(first.Create());
    }
    struct Case
    {
        const char* name;
        const char* texture;
        const char* x;
        const char* width;
        const char* message;
    };
    // The top edge stays 0 and the height 8, so in the last four rows only the left edge or the
    // width can cause the refusal. A width of 0 is refused as well: an empty rectangle is no
    // sprite.
    const Case cases[] = {
        {"", "tex_a", "0", "8", "Введите имя спрайта!"},
        {"spt_new", "", "0", "8", "Выберете текстуру!"},
        {"spt_box", "tex_a", "0", "8", "Спрайт с таким именем существует!"},
        {"spt_new", "tex_a", "40", "32", "Не удалось создать спрайт!"}, // 8 texels past the right edge
        {"spt_new", "tex_a", "-1", "8", "Не удалось создать спрайт!"},
        {"spt_new", "tex_a", "0", "0", "Не удалось создать спрайт!"},
        {"spt_new", "tex_a", "0", "width", "Не удалось создать спрайт!"}, // no number: 0
    };
    for (const Case& c : cases)
    {
        CSpriteDialog dialog(CSpriteDialog::Mode::Create, Textures(), Sprites());
        // This must come before the fields are set: it fills in the whole texture, and called
        // later it would overwrite the row's values with 0 and 64.
        dialog.ChooseTexture("tex_a");
        dialog.name = c.name;
        // The field is written directly, not through ChooseTexture, so the row with no texture
        // still has a filled rectangle and fails for the missing texture alone.
        dialog.texture = c.texture;
        dialog.tu = c.x;
        dialog.width = c.width;
        dialog.height = std::string("8");
        EXPECT_FALSE(dialog.Create()) << c.name << " x " << c.x << " w " << c.width;
        EXPECT_EQ(dialog.Message(), c.message) << c.name << " x " << c.x << " w " << c.width;
        EXPECT_EQ(Sprites().Names(), std::vector<std::string>{"spt_box"});
    }
    EXPECT_NE(Log().find("the sprite \"spt_new\" is not made: the rectangle does not lie inside the texture"),
              std::string::npos)
        << Log();
}

TEST_F(SpriteDialogsTest, EditingShowsASpriteWithoutLosingItsFractionsAndMovesItOntoAnotherTexture)
{
    LoadTexture("tex_a", kSquare);
    LoadTexture("tex_b", kSmall);
    // Built without the dialog, to start from known fractions. The registry takes ownership
    // through the move, and the returned pointer is kept to show that later saves change this same
    // object and do not replace it.
    auto made = std::make_unique<CSprite>(Textures().Find("tex_a")->texture, 1.5f, 2.0f, 30.0f, 40.0f);
    made->SetAnchor(0.0f, 12.5f);
    CSprite* sprite = Sprites().Add("spt_plank", "tex_a", std::move(made));
    ASSERT_NE(sprite, nullptr);

    CSpriteDialog dialog(CSpriteDialog::Mode::Edit, Textures(), Sprites());
    EXPECT_TRUE(dialog.name.empty());
    dialog.ChooseSprite("spt_plank");
    // The dialog points at the registry's own record, not at a copy of it.
    EXPECT_EQ(dialog.ChosenSprite(), Sprites().FindRecord("spt_plank"));
    EXPECT_EQ(dialog.name, "spt_plank");
    EXPECT_EQ(dialog.texture, "tex_a");
    EXPECT_EQ(dialog.pathText, kSquare);
    EXPECT_EQ(dialog.sizeText, "Width=30, Height=40");
    // Whole numbers as whole numbers, the hot spot with one decimal; 1.5 is kept, not shown as 2.
    EXPECT_EQ(std::vector<std::string>({dialog.tu, dialog.tv, dialog.width, dialog.height, dialog.hotX, dialog.hotY}),
              std::vector<std::string>({"1.5", "2", "30", "40", "0.0", "12.5"}));
    // Saved unchanged: nothing moves.
    ASSERT_TRUE(dialog.CheckSave()) << dialog.Message();
    // Saving has two steps: CheckSave judges the fields and sets the message, ApplySave then
    // writes them to the sprite. These tests apply only after the check has agreed.
    ASSERT_TRUE(dialog.ApplySave());
    // The value has gone from float to text and back. Had the field shown 2, an untouched save
    // would have shifted the sprite by half a texel.
    EXPECT_FLOAT_EQ(sprite->regionX, 1.5f);
    EXPECT_FLOAT_EQ(sprite->anchorY, 12.5f);

    // Another texture resets the rectangle to the whole of it; Save moves the sprite there.
    dialog.ChooseTexture("tex_b");
    EXPECT_EQ(dialog.width, "32");
    // Only the width is changed after the reset, so the saved region is 0, 0, 16, 32, with the old
    // corner 1.5, 2 gone.
    dialog.width = "16";
    ASSERT_TRUE(dialog.CheckSave()) << dialog.Message();
    ASSERT_TRUE(dialog.ApplySave());
    EXPECT_EQ(sprite->GetTexture(), Textures().Find("tex_b")->texture);
    EXPECT_EQ(std::vector<float>({sprite->regionX, sprite->regionY, sprite->regionW, sprite->regionH}),
              std::vector<float>({0, 0, 16, 32}));
    const std::vector<TEditorSpriteRecord> declared = editor->Sprites();
    ASSERT_EQ(declared.size(), 1u);
    // The record's texture name has to follow the sprite, or the export would pair the new
    // rectangle with the old texture.
    EXPECT_EQ(declared[0].textureName, "tex_b");
}

TEST_F(SpriteDialogsTest, SaveRefusesWhatItCannotApplyAndLeavesTheSpriteAsItWas)
{
    LoadTexture("tex_a", kSquare);
    CSprite* sprite =
        Sprites().Add("spt_plank", "tex_a", std::make_unique<CSprite>(Textures().Find("tex_a")->texture, 0, 0, 8, 8));
    ASSERT_NE(sprite, nullptr);
    struct Case
    {
        bool choose;
        const char* name;
        const char* texture;
        const char* width;
        const char* message;
    };
    // The first row has good values in every field it sets and lacks only a chosen sprite. In the
    // last, 0 + 65 goes one texel past the 64 of the picture.
    const Case cases[] = {
        {false, "spt_plank", "tex_a", "8", "Выберете спрайт!"},
        {true, "", "tex_a", "8", "Имя не может быть пустым!"},
        {true, "spt_plank", "", "8", "Выберете текстуру!"},
        {true, "spt_plank", "tex_a", "65", "Не удалось изменить спрайт!"},
    };
    for (const Case& c : cases)
    {
        CSpriteDialog dialog(CSpriteDialog::Mode::Edit, Textures(), Sprites());
        if (c.choose)
            dialog.ChooseSprite("spt_plank");
        dialog.name = c.name;
        dialog.texture = c.texture;
        dialog.width = c.width;
        EXPECT_FALSE(dialog.CheckSave()) << c.message;
        EXPECT_EQ(dialog.Message(), c.message);
        // The sprite is live while it is edited, so a refused check must not have written any part
        // of the fields to it.
        EXPECT_FLOAT_EQ(sprite->regionW, 8.0f) << c.message;
        EXPECT_EQ(Sprites().Names(), std::vector<std::string>{"spt_plank"});
    }
}

TEST_F(SpriteDialogsTest, ARenameOntoATakenNameMakesItStandForTheEditedSpriteAndKeepsTheOtherAlive)
{
    LoadTexture("tex_a", kSquare);
    TEngineTexture* texture = Textures().Find("tex_a")->texture;
    // The widths 8 and 4 tell the two sprites apart after the rename.
    CSprite* plank = Sprites().Add("spt_plank", "tex_a", std::make_unique<CSprite>(texture, 0, 0, 8, 8));
    CSprite* rope = Sprites().Add("spt_rope", "tex_a", std::make_unique<CSprite>(texture, 0, 0, 4, 4));
    ASSERT_TRUE(plank && rope);
    // An object shows the rope.
    THidingObjectDesc desc;
    desc.states.resize(1);
    // The state keeps only a pointer. If the rename destroyed the rope, this pointer would dangle
    // and the width read from it below would come from freed memory.
    desc.states[0].loadedSprite = rope;

    CSpriteDialog dialog(CSpriteDialog::Mode::Edit, Textures(), Sprites());
    dialog.ChooseSprite("spt_plank");
    dialog.name = "spt_rope";
    ASSERT_TRUE(dialog.CheckSave());
    ASSERT_TRUE(dialog.ApplySave());
    EXPECT_EQ(Sprites().FindSprite("spt_rope"), plank);
    EXPECT_EQ(Sprites().Names(), std::vector<std::string>{"spt_rope"});
    EXPECT_EQ(Sprites().FindRecord("spt_rope")->name, "spt_rope");
    // The displaced sprite is still there for the object that shows it.
    EXPECT_FLOAT_EQ(desc.states[0].loadedSprite->GetRegionWidth(), 4.0f);
    // The displaced sprite lives on but is not exported: one record remains, and its width of 8 is
    // the plank's.
    ASSERT_EQ(editor->Sprites().size(), 1u);
    EXPECT_FLOAT_EQ(editor->Sprites()[0].width, 8.0f);
}

TEST_F(SpriteDialogsTest, ThePropertyListTakesTheEditorsSpriteByNameAndTheEditorGivesItsTexturesBack)
{
    LoadTexture("tex_a", kSquare);
    TEngineTexture* texture = Textures().Find("tex_a")->texture;
    CSprite* sprite = Sprites().Add("spt_box", "tex_a", std::make_unique<CSprite>(texture, 0, 0, 8, 8));
    THidingObjectDesc desc;
    desc.states.resize(1);
    const std::vector<TPropertyRow> rows = BuildPropertyRows(desc, {});
    // This points into the rows vector, which must stay unchanged while the row is used. The row
    // in turn writes into desc, so desc has to live as long.
    const TPropertyRow* row = nullptr;
    for (const TPropertyRow& r : rows)
        if (r.label == "\x01\x01<sprite>")
            row = &r;
    ASSERT_NE(row, nullptr);
    // The commit stores the typed name and also the sprite the callback finds for it; both are
    // checked, since a name alone would show nothing.
    ASSERT_TRUE(CommitPropertyEdit(*row, "spt_box", [&](const std::string& n) { return editor->FindEditorSprite(n); }));
    EXPECT_EQ(desc.states[0].sprite, "spt_box");
    EXPECT_EQ(desc.states[0].loadedSprite, sprite);

    // One more holder of the texture sees the editor's reference go with the editor.
    TEngineTexture* held = engine->Texture_Open(kSquare, 0, false);
    // Opening the same file gives the same object with a raised count. This extra hold also keeps
    // the texture alive, so its count can still be read once the editor has gone.
    ASSERT_EQ(held, texture);
    ASSERT_EQ(texture->refCount, 2); // the registry's and this test's
    editor.reset();
    EXPECT_EQ(texture->refCount, 1);
    engine->Texture_Release(held, 0);
}

TEST_F(SpriteDialogsTest, ALocationSpriteChosenInTheListShowsAndNoDescriptionKeepsTheEditorsSprites)
{
    // The location's sprite is cut from the square picture and the editor's own from the small
    // one, so the two sides share no texture. The registry is global, so what is put here must be
    // taken out again before the test ends.
    g_WorldObjectRegistry.m_LocationSprites = std::make_unique<CResourceManager>(
        folder.Write("location.res", std::string("Texture \"tex_pier\" { filename = \"") + kSquare +
                                         "\" }\nSprite \"spt_chest\" { texture = \"tex_pier\" rect = 0, 0, 16, 24 }\n")
            .c_str());
    LoadTexture("tex_a", kSmall);
    CSprite* own = Sprites().Add("spt_box", "tex_a", std::make_unique<CSprite>(Textures().Find("tex_a")->texture, 0, 0, 8, 8));
    const auto resolve = [&](const std::string& n) { return editor->ResolveSprite(n); };

    // A new object's state takes the location's sprite and shows it.
    CWorldObject* object = editor->CreateObjectAt(engVector(100.0f, 100.0f));
    ASSERT_NE(object, nullptr);
    // A reference to the object's own description, so that an edit made through a row reaches the
    // object itself.
    THidingObjectDesc& made = *object->GetDesc();
    // The row is returned by value because the vector it was found in ends with the call. If no
    // row matches, an empty one comes back.
    const auto stateSprite = [](THidingObjectDesc& d) {
        for (const TPropertyRow& r : BuildPropertyRows(d, {}))
            if (r.label == "\x01\x01<sprite>")
                return r;
        return TPropertyRow();
    };
    ASSERT_TRUE(CommitPropertyEdit(stateSprite(made), "spt_chest", resolve));
    CSprite* chest = made.states[0].loadedSprite;
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(chest->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(chest->GetRegionWidth(), 16.0f);
    EXPECT_FLOAT_EQ(chest->GetRegionHeight(), 24.0f);
    // The object shows the new sprite right after the commit, with no further step to refresh it.
    EXPECT_EQ(object->GetCurrentSprite(), chest);
    // The editor's own sprite of a name comes first; a name neither knows shows nothing.
    EXPECT_EQ(editor->ResolveSprite("spt_box"), own);
    EXPECT_EQ(editor->ResolveSprite("spt_none"), nullptr);
    EXPECT_EQ(editor->ResolveSprite(""), nullptr);

    // A sprite the cache did not give out under a name gives none of its references back.
    const int references = SharedSpriteReferences("spt_chest");
    EXPECT_EQ(references, 1);
    // A copy of the pointer is handed over because the call sets it to null; own itself is needed
    // again below.
    CSprite* foreign = own;
    ReleaseSharedSprite("spt_chest", &foreign);
    EXPECT_EQ(foreign, nullptr);
    EXPECT_EQ(SharedSpriteReferences("spt_chest"), references);

    // A location description given the editor's sprite, the placeholder and the location's
    // sprite keeps only the last once the editor has gone.
    auto* entry = new TDescEntry();
    entry->m_Desc = new THidingObjectDesc();
    THidingObjectDesc& shared = *entry->m_Desc;
    shared.states.resize(3);
    shared.states[0].loadedSprite = own;
    shared.states[1].loadedSprite = editor->PlaceholderSprite();
    shared.states[2].loadedSprite = chest;
    shared.descSprite = own;
    // The iterator is kept so that exactly this entry is taken out later, whatever else is stored
    // under the name.
    const auto at = g_WorldObjectRegistry.m_Descriptions.m_ByName.emplace("shared_chest", entry);
    editor.reset();
    // The editor owned these sprites, so a description that outlives it must have its pointers
    // cleared, or it would go on pointing at destroyed objects.
    EXPECT_EQ(shared.states[0].loadedSprite, nullptr);
    EXPECT_EQ(shared.states[1].loadedSprite, nullptr);
    EXPECT_EQ(shared.states[2].loadedSprite, chest);
    EXPECT_EQ(shared.descSprite, nullptr);
    // The entry leaves the registry before it is deleted, so the registry never holds a pointer to
    // freed memory.
    g_WorldObjectRegistry.m_Descriptions.m_ByName.erase(at);
    delete entry;
    // The new object, gone with the editor's field, gave the location's sprite back.
    EXPECT_EQ(SharedSpriteReferences("spt_chest"), 0);
    g_WorldObjectRegistry.ReleaseAllFields();
    g_WorldObjectRegistry.Update(0.0f);
    // The shared sprites are cleared while the location's resources they came from still exist;
    // only then is the manager dropped.
    ClearSharedSprites();
    g_WorldObjectRegistry.m_LocationSprites.reset();
}

TEST_F(SpriteDialogsTest, ThePlaceholderSpriteLoadsFromTheDemoContent)
{
    const CSprite* placeholder = editor->PlaceholderSprite();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(placeholder->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(placeholder->GetRegionWidth(), 64.0f);
    EXPECT_FLOAT_EQ(placeholder->GetRegionHeight(), 64.0f);
    // The log covers the editor's start as well, so this also rules out a failed load reported
    // there.
    EXPECT_EQ(Log().find("does not load"), std::string::npos) << Log();
}
} // namespace
} // namespace sprite_dialogs_test

// The resource manager: objects made on first use and shared, undeclared files registered
// under their names, groups, reloads, and string tables.
#include "ResourceFixture.h"

#include "shell/CResourceManager.h"
#include "shell/CStringTable.h"
#include "shell/ResDesc.h"
#include "engine/CEngineFont.h"
#include "engine/CFrameAnimation.h"
#include "engine/CSprite.h"
#include "engine/CWarpMesh.h"
#include "engine/TEngineTexture.h"

namespace resource_manager_test {

using ResourceManagerTest = ResourceTest;

// Follows one script with six kinds of resource from declaration to object. The manager first
// holds plain descriptors; an Obtain call finds a descriptor by kind and name, builds the object,
// and hands the same pointer back on later calls.
TEST_F(ResourceManagerTest, ObjectsAreMadeOnFirstUseAndShared)
{
    // The hooks have to be set before the manager is built, because its constructor already reads
    // m.res through them. The bitmap is written to disk, since textures are not served from
    // ScriptFiles().
    UseScriptFiles(true);
    const std::string pic = folder.Write("pics/atlas.bmp", TinyBmp(64, 32));
    ScriptFiles()["m.res"] = "Texture atlas { filename = \"" + pic + "\" resgroup = 1 }\n"
                             "Sprite icon { texture = atlas rect = 8, 0, 16, 16 hotspot = 8, 8 color = \"80FF0000\" resgroup = 1 }\n"
                             "Animation spin { texture = atlas rect = 0, 0, 16, 16 frames = 4 fps = 8 mode = REVERSE resgroup = 2 }\n"
                             "Font main { filename = main.fnt color = FF112233 scale = 2 }\n"
                             "Distortion wave { texture = atlas rect = 0, 0, 64, 32 mesh = 3, 2 }\n"
                             "Resource blob { filename = blob.bin resgroup = 2 }\n";
    ScriptFiles()["main.fnt"] = "[ENGFONT]\nChar=\"A\",0,0,8,8,0,0\n";
    ScriptFiles()["blob.bin"] = "raw bytes";
    CResourceManager m("m.res");
    // TakeLog gives the lines added since its last call, so an empty list means that neither the
    // engine setup nor the parsing of m.res wrote a message.
    EXPECT_EQ(TakeLog(), std::vector<std::string>());

    // LookupDesc finds the descriptor without building anything, which makes it the way to look at
    // the handle before first use.
    ResDesc* iconDesc = m.LookupDesc(RES_KIND_SPRITE, "icon");
    ASSERT_NE(iconDesc, nullptr);
    EXPECT_EQ(iconDesc->handle, nullptr); // nothing is made while the script is read

    CSprite* icon = m.ObtainSprite("icon");
    ASSERT_NE(icon, nullptr);
    // Pointer equality is the point here: a second object with equal contents would fail.
    EXPECT_EQ(m.ObtainSprite("icon"), icon);
    TEngineTexture* atlas = m.ObtainTexture("atlas");
    ASSERT_NE(atlas, nullptr);
    // The sprite names its texture as atlas, and that name resolves to the same shared object that
    // a direct request returns.
    EXPECT_EQ(icon->GetTexture(), atlas);
    EXPECT_EQ(icon->GetColor(), 0x80FF0000u);
    EXPECT_EQ(icon->GetRegionWidth(), 16.0f);
    float ax = 0, ay = 0;
    icon->GetAnchor(ax, ay);
    EXPECT_EQ(ax, 8.0f);
    EXPECT_EQ(ay, 8.0f);

    CFrameAnimation* spin = m.ObtainAnimation("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->frameCount, 4);
    // The default mode is 4 and REVERSE sets bit 1, so the value is 5.
    EXPECT_EQ(spin->mode, 1 | 4); // from the default loop
    // Four frames are numbered 0 to 3, so a reversed animation begins at 3.
    EXPECT_EQ(spin->currentFrame, 3); // reverse: restarted on the last frame

    CEngineFont* font = m.ObtainFont("main");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetColor(), 0xFF112233u);
    EXPECT_EQ(font->GetScale(), 2.0f);
    EXPECT_NE(font->GetGlyph('A'), nullptr);

    EXPECT_NE(m.ObtainDistortionMesh("wave"), nullptr);
    // Comparing as a C string needs a terminating zero, and blob.bin has none of its own.
    // LoadScriptFile adds one behind the data without counting it in the reported size.
    EXPECT_STREQ(static_cast<const char*>(m.ObtainRawFile("blob")), "raw bytes");
    EXPECT_STREQ(m.GetSpriteTextureFile("icon"), pic.c_str());

    // Undeclared names of the constructed kinds give null.
    EXPECT_EQ(m.ObtainSprite("nope"), nullptr);
    // Names are kept apart by kind: icon exists as a sprite, so asking for an animation of that
    // name finds nothing.
    EXPECT_EQ(m.ObtainAnimation("icon"), nullptr);
    EXPECT_EQ(m.ObtainFont(nullptr), nullptr);
    EXPECT_EQ(m.ObtainParticleSystem("nope"), nullptr);
    EXPECT_EQ(m.ObtainTarget("nope"), nullptr);
    EXPECT_EQ(m.GetSpriteTextureFile("nope"), nullptr);
    // RES_KIND_COUNT and -1 lie just outside the valid kinds at either end; both must give null
    // instead of indexing past the maps.
    EXPECT_EQ(m.GetKindMap(RES_KIND_COUNT), nullptr);
    EXPECT_EQ(m.GetKindMap(-1), nullptr);
}

// Covers names that no script declares. A successful load adds a descriptor whose name is the file
// name, so later calls share the object; a failed load of a texture or raw file leaves no trace.
TEST_F(ResourceManagerTest, UndeclaredFilesAreRegisteredUnderTheirNames)
{
    UseScriptFiles(true);
    const std::string pic = folder.Write("loose.bmp", TinyBmp(4, 4));
    const std::string other = folder.Write("other.bmp", TinyBmp(2, 2));
    ScriptFiles()["u.res"] = "Sprite s { texture = \"" + other + "\" resgroup = 7 }\n";
    ScriptFiles()["data.bin"] = "12345";
    CResourceManager m("u.res");

    // The whole path serves as the resource name, and the second argument becomes the group of the
    // new descriptor.
    TEngineTexture* t = m.ObtainTexture(pic.c_str(), 4);
    ASSERT_NE(t, nullptr);
    // This call passes no group. It finds the existing descriptor, whose group is still 4 below.
    EXPECT_EQ(m.ObtainTexture(pic.c_str()), t);
    EXPECT_EQ(t->refCount, 1); // opened once: the second call found the descriptor
    // LookupDesc returns the base type, so the cast is valid only because the kind asked for
    // matches RTexture.
    auto* desc = static_cast<RTexture*>(m.LookupDesc(RES_KIND_TEXTURE, pic.c_str()));
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->fileName, pic);
    EXPECT_EQ(desc->group, 4);

    // A sprite whose texture is undeclared opens the file and registers it with its group.
    CSprite* s = m.ObtainSprite("s");
    ASSERT_NE(s, nullptr);
    ResDesc* otherDesc = m.LookupDesc(RES_KIND_TEXTURE, other.c_str());
    ASSERT_NE(otherDesc, nullptr);
    EXPECT_EQ(otherDesc->group, 7);
    // The texture opened on behalf of the sprite is the one a direct request gets, not a second
    // copy of the file.
    EXPECT_EQ(s->GetTexture(), m.ObtainTexture(other.c_str()));

    void* raw = m.ObtainRawFile("data.bin", 3);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(m.ObtainRawFile("data.bin"), raw);
    EXPECT_EQ(m.LookupDesc(RES_KIND_RAW, "data.bin")->group, 3);

    // What cannot be loaded is not registered and is tried again.
    EXPECT_EQ(m.ObtainTexture(folder.File("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(m.LookupDesc(RES_KIND_TEXTURE, folder.File("missing.bmp").c_str()), nullptr);
    EXPECT_EQ(m.ObtainRawFile("missing.bin"), nullptr);
    EXPECT_EQ(m.LookupDesc(RES_KIND_RAW, "missing.bin"), nullptr);
    // The failed call cached nothing, so putting the file in the map is enough for the same name
    // to load on the next request.
    ScriptFiles()["missing.bin"] = "now here";
    EXPECT_NE(m.ObtainRawFile("missing.bin"), nullptr);
    EXPECT_EQ(m.ObtainTexture(""), nullptr);
    EXPECT_EQ(m.ObtainTexture(nullptr), nullptr);
}

// Freeing a group drops the built objects but keeps their descriptors, so the next Obtain can
// build them again. ReleaseAll removes the descriptors too.
TEST_F(ResourceManagerTest, GroupsFreeAndRemakeObjects)
{
    UseScriptFiles(true);
    const std::string pic = folder.Write("g.bmp", TinyBmp(8, 8));
    ScriptFiles()["g.res"] = "Texture tex { filename = \"" + pic + "\" resgroup = 1 }\n"
                             "Sprite one { texture = tex resgroup = 1 }\n"
                             "Sprite two { texture = tex resgroup = 2 }\n"
                             "Resource bad { filename = nowhere.bin resgroup = 3 }\n";
    CResourceManager m("g.res");
    // Group 1 holds tex and one. Sprite two uses the same texture but belongs to group 2, so it
    // stays unbuilt.
    EXPECT_TRUE(m.LoadGroup(1));
    EXPECT_NE(m.LookupDesc(RES_KIND_SPRITE, "one")->handle, nullptr);
    EXPECT_EQ(m.LookupDesc(RES_KIND_SPRITE, "two")->handle, nullptr);
    // No entry for nowhere.bin exists in ScriptFiles(), so the load hook returns null and the
    // group load reports failure.
    EXPECT_FALSE(m.LoadGroup(3));
    EXPECT_FALSE(m.LoadGroup(0)); // stops at the raw file that cannot be read

    CSprite* before = m.ObtainSprite("one");
    m.FreeGroup(2);
    EXPECT_NE(m.LookupDesc(RES_KIND_SPRITE, "one")->handle, nullptr);
    // Group 0 stands for every group, here as in LoadGroup.
    m.FreeGroup(0);
    for (const char* name : {"one", "two"})
    {
        ASSERT_NE(m.LookupDesc(RES_KIND_SPRITE, name), nullptr);
        EXPECT_EQ(m.LookupDesc(RES_KIND_SPRITE, name)->handle, nullptr);
    }
    EXPECT_EQ(static_cast<RTexture*>(m.LookupDesc(RES_KIND_TEXTURE, "tex"))->texture, nullptr);
    // The old pointer is not compared with the new one: its object is gone, and the allocator may
    // reuse the address. A non-null texture shows that the sprite had tex opened again as well.
    CSprite* after = m.ObtainSprite("one");
    EXPECT_NE(after, nullptr);
    EXPECT_NE(after->GetTexture(), nullptr);
    (void)before;

    // Reloading declares the resources afresh, so the descriptor is found but the sprite built
    // above is no longer attached to it.
    m.ReloadScript("g.res");
    EXPECT_EQ(m.LookupDesc(RES_KIND_SPRITE, "one")->handle, nullptr);
    m.ReleaseAll();
    EXPECT_EQ(m.LookupDesc(RES_KIND_SPRITE, "one"), nullptr);
}

// InsertDesc takes ownership of what it is given, so a descriptor without a name must not be
// touched after the call.
TEST_F(ResourceManagerTest, InsertedDescriptorsNeedAName)
{
    // A null script name gives a manager with nothing declared, which lets the test fill the maps
    // by hand.
    CResourceManager m(nullptr);
    auto* unnamed = new RSprite();
    m.InsertDesc(RES_KIND_SPRITE, unnamed); // deleted, not stored
    EXPECT_TRUE(m.GetKindMap(RES_KIND_SPRITE)->empty());
    auto* first = new RSprite();
    first->SetName("s");
    first->x = 1;
    AddResourceDesc(&m, RES_KIND_SPRITE, first);
    auto* second = new RSprite();
    second->SetName("s");
    second->x = 2;
    // A second descriptor with the same kind and name takes the place of the first; first must not
    // be used from here on.
    m.InsertDesc(RES_KIND_SPRITE, second);
    EXPECT_EQ(FindResourceDesc(&m, RES_KIND_SPRITE, "s"), second);
    // Both free functions accept a null manager: the lookup gives null and the insertion returns
    // normally.
    EXPECT_EQ(FindResourceDesc(nullptr, RES_KIND_SPRITE, "s"), nullptr);
    AddResourceDesc(nullptr, RES_KIND_SPRITE, new RSprite());
    EXPECT_EQ(m.LookupDesc(RES_KIND_SPRITE, nullptr), nullptr);
}

TEST_F(ResourceManagerTest, StringTablesReadTheirEscapesAndFormat)
{
    UseScriptFiles(true);
    ScriptFiles()["s.res"] = "StringTable texts { filename = texts.tbl }\n";
    // The C++ literal doubles its backslashes, so the file holds a backslash followed by n, which
    // the table turns into a line feed. In folded, a real line break with the spaces around it
    // shrinks to one space.
    ScriptFiles()["texts.tbl"] = "[ENGSTRINGTABLE]\n"
                                 "; a comment = \"not an entry\"\n"
                                 "newline = \"x\\ny\"\n"
                                 "folded = \"first   \n   second\"\n"
                                 "escaped=\"say \\\"hi\\\" \\\\ done\"\n"
                                 "twice = \"old\"\n"
                                 "twice = \"new\"\n"
                                 "  spaced  =  \"v\"\n";
    ScriptFiles()["bad.tbl"] = "STRINGS\nname = \"v\"\n";
    // The third entry lacks its equals sign. Reading stops there, so ok is kept and later is lost.
    ScriptFiles()["broken.tbl"] = "[ENGSTRINGTABLE]\nok = \"1\"\nbroken \"2\"\nlater = \"3\"\n";
    ScriptFiles()["header.tbl"] = "[ENGSTRINGTABLE]";
    ScriptFiles()["long.tbl"] = "[ENGSTRINGTABLE]\n" + std::string(80, 'n') + " = \"v\"\n";
    CResourceManager m("s.res");

    CStringTable* t = m.ObtainStringTable("texts");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(m.ObtainStringTable("texts"), t);
    EXPECT_STREQ(t->GetString("newline"), "x\ny");
    EXPECT_STREQ(t->GetString("folded"), "first second");
    EXPECT_STREQ(t->GetString("escaped"), "say \"hi\" \\ done");
    EXPECT_STREQ(t->GetString("twice"), "new");
    EXPECT_STREQ(t->GetString("spaced"), "v");
    // The comment line contains text shaped like an entry, and none of it may become a key.
    EXPECT_EQ(t->GetString("a"), nullptr);
    EXPECT_EQ(t->GetString(nullptr), nullptr);
    EXPECT_EQ(TakeLog(), std::vector<std::string>());

    // A wrong header still yields a table object, just one without entries, so callers must expect
    // null from GetString even when the table itself exists.
    CStringTable* bad = m.ObtainStringTable("bad.tbl");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetString("name"), nullptr);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"String table bad.tbl has incorrect format."});

    CStringTable* broken = m.ObtainStringTable("broken.tbl");
    EXPECT_STREQ(broken->GetString("ok"), "1");
    EXPECT_EQ(broken->GetString("later"), nullptr);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"String table broken.tbl has incorrect format."});

    EXPECT_EQ(m.ObtainStringTable("header.tbl")->GetString(""), nullptr);
    // Names are cut at 64 characters: the file holds 80 n's, and the first 64 find the entry.
    EXPECT_STREQ(m.ObtainStringTable("long.tbl")->GetString(std::string(64, 'n').c_str()), "v");

    // An undeclared missing file still gives a (empty) table, registered under its name.
    CStringTable* none = m.ObtainStringTable("none.tbl", 5);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(m.LookupDesc(RES_KIND_STRINGTABLE, "none.tbl")->group, 5);
    // Unlike a missing texture or raw file, a missing table is remembered, and the same empty
    // object comes back.
    EXPECT_EQ(m.ObtainStringTable("none.tbl"), none);
}

} // namespace resource_manager_test

// The committed demo tree: well-formed XML, resource scripts that parse without a
// diagnostic, no dangling file or resource names, the files and roots that start-up reads.
#include "ContentCheck.h"

#include "shell/CResourceManager.h"
#include "shell/CBitmapFont.h"
#include "app/CCursorTable.h"
#include "shell/CFontRegistry.h"
#include "shell/CLocalizationTable.h"
#include "shell/CSoundManager.h"
#include "shell/CTranslateTable.h"
#include "shell/ResDesc.h"
#include "data/TGame.h"
#include "data/TGameParams.h"
#include "data/TLocation.h"
#include "scenes/LocationLoader.h"
#include "data/XmlDocuments.h"
#include "engine/CEngineFont.h"
#include "engine/CEngineParticlePool.h"
#include "engine/CSpriteParticleSystem.h"
#include "engine/CSprite.h"
#include "platform/PathResolver.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <tinyxml.h>

namespace content_tree_test {

namespace fs = std::filesystem;

namespace {

// Relative to the working folder, so the tests have to run from the folder that holds both.
const std::vector<std::string> kContentFolders = {"Data", "resources"};

// The extension includes its dot and is compared with letter case: ".xml" does not find a file
// ending in ".XML".
std::vector<std::string> FilesWithExtension(const std::string& ext)
{
    std::vector<std::string> out;
    for (const std::string& f : ListFiles(".", kContentFolders))
        if (fs::path(f).extension() == ext)
            out.push_back(f);
    return out;
}

// The returned element belongs to doc, so the caller must keep the document alive while using it.
// Null covers a missing file, a parse error and a document without a root.
const TiXmlElement* Root(TiXmlDocument& doc, const std::string& path)
{
    if (!doc.LoadFile(ResolvePath(path).c_str()))
        return nullptr;
    return doc.RootElement();
}

std::string ChildText(const TiXmlElement* e, const char* name)
{
    // A null element, a missing child and a child without text all give "", which lets callers
    // pass the result of Root or FirstChildElement straight in. Only the first child of that name
    // is looked at.
    const TiXmlElement* c = e ? e->FirstChildElement(name) : nullptr;
    return c && c->GetText() ? c->GetText() : "";
}

// Texts of every element of that name below e (e included).
void CollectTexts(const TiXmlElement* e, const char* name, std::vector<std::string>& out)
{
    // Elements without text are skipped, so an empty tag in a layout does not count as a name to
    // look up.
    if (e->ValueStr() == name && e->GetText())
        out.push_back(e->GetText());
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        CollectTexts(c, name, out);
}

// The names a table file defines: texts of `key` children of each `item` under the root.
std::set<std::string> TableNames(const std::string& path, const char* item, const char* key)
{
    std::set<std::string> names;
    TiXmlDocument doc;
    const TiXmlElement* root = Root(doc, path);
    // An attribute called key is preferred over a child element of that name, so both ways of
    // writing a table work. A file that cannot be read leaves the set empty, and lookups in it
    // then fail in the calling test instead of passing unnoticed.
    for (const TiXmlElement* e = root ? root->FirstChildElement(item) : nullptr; e; e = e->NextSiblingElement(item)) {
        if (const char* attr = e->Attribute(key))
            names.insert(attr);
        else if (!ChildText(e, key).empty())
            names.insert(ChildText(e, key));
    }
    return names;
}

} // namespace

TEST(ContentTree, EveryXmlFileIsWellFormed)
{
    const std::vector<std::string> xml = FilesWithExtension(".xml");
    // Keeps the test from passing on an empty list, for example when it runs from the wrong
    // working folder.
    ASSERT_GT(xml.size(), 20u);
    std::string command = "xmllint --noout";
    // All files go into one command, and the quotes keep a name with spaces in one argument. The
    // shell also returns a nonzero status when xmllint is not installed, so the tool is a
    // requirement of this test.
    for (const std::string& f : xml)
        command += " '" + f + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "xmllint reported the files above";
    // The second pass uses TinyXML, the parser the other checks rely on, and gives its own error
    // text for each file.
    for (const std::string& f : xml) {
        TiXmlDocument doc;
        EXPECT_TRUE(doc.LoadFile(f.c_str())) << f << ": " << doc.ErrorDesc();
    }
}

TEST(ContentTree, EveryFolderHasOneSpelling)
{
    // The resolver matches letter case freely, so "Data" beside "data" would split one folder.
    std::map<std::string, std::set<std::string>> seen;
    // Entries are grouped by their parent folder as spelled plus their own name in lower case.
    // "Data/Maps" and "Data/maps" both fall under the key "Data/maps", whose set then holds two
    // names and fails below. Files are grouped in the same way as folders.
    for (const std::string& top : kContentFolders)
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            std::string name = entry.path().filename().string(), lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            seen[entry.path().parent_path().generic_string() + "/" + lower].insert(name);
        }
    for (const auto& [key, names] : seen)
        EXPECT_EQ(names.size(), 1u) << key << " exists in " << names.size() << " spellings";
    // On a disk that ignores letter case both names exist but are the same folder, which
    // equivalent() reports; only two separate folders fail.
    EXPECT_FALSE(fs::exists("data") && fs::exists("Data") && !fs::equivalent("data", "Data"));
}

TEST(ContentTree, TreeStaysSmall)
{
    std::uintmax_t bytes = 0;
    for (const std::string& f : ListFiles(".", kContentFolders))
        bytes += fs::file_size(f);
    // The map, the level mode, the journal and the extras (wallpapers, concept art, two
    // tracks) brought their pictures and sounds, the locations their music: 9 MiB; each exhibit
    // of the gallery (its frame's description) brings its game's pictures, sounds and scenes:
    // 64 KiB more.
    std::uintmax_t exhibits = 0;
    // Looks only at entries directly in this folder, and only the suffix matters, so each new
    // frame description raises the budget by itself.
    for (const auto& entry : fs::directory_iterator("Data/Maps/Gallery/objects"))
        exhibits += entry.path().filename().string().ends_with("_frame.xml") ? 1 : 0;
    // With 41 exhibits this is 9,437,184 + 41 * 65,536 = 12,124,160 bytes. The comparison below is
    // strict, so a tree of exactly that size fails.
    const std::uintmax_t budget = 9u * 1024 * 1024 + exhibits * 64 * 1024;
    EXPECT_LT(bytes, budget) << "the demo tree has grown past its budget of " << budget << " bytes for " << exhibits
                             << " exhibits";
}

TEST(ContentTree, XmlFilesNameOnlyExistingFiles)
{
    // An XML file that does not parse contributes no paths here; EveryXmlFileIsWellFormed is the
    // test that reports it.
    for (const std::string& f : FilesWithExtension(".xml"))
        for (const std::string& path : XmlDataPaths(f))
            EXPECT_TRUE(DataFileExists(path)) << f << " names " << path << ", which does not exist";
}

TEST(ContentTree, EngineFontsNameTheirTexture)
{
    const std::vector<std::string> fonts = FilesWithExtension(".fnt");
    // Without a font the loop below would check nothing and pass.
    ASSERT_FALSE(fonts.empty());
    for (const std::string& f : fonts) {
        std::ifstream in(f);
        std::string first, line, bitmap;
        std::getline(in, first);
        // The marker has to be on the very first line, though not necessarily at its start.
        EXPECT_NE(first.find("[ENGFONT]"), std::string::npos) << f;
        // Takes whatever follows the equals sign, unchanged: "Bitmap=a.png" gives "a.png", whereas
        // a space after the sign would become part of the name. If several lines start with
        // "Bitmap", the last one counts.
        while (std::getline(in, line))
            if (line.rfind("Bitmap", 0) == 0)
                bitmap = line.substr(line.find('=') + 1);
        ASSERT_FALSE(bitmap.empty()) << f << " has no Bitmap line";
        // The texture is named relative to the font's own folder, not to the working folder:
        // "a.png" in "Data/x/a.fnt" is looked up as "Data/x/a.png".
        EXPECT_TRUE(DataFileExists((fs::path(f).parent_path() / bitmap).generic_string())) << f << " names " << bitmap;
    }
}

// Adds nothing to the fixture but a suite name, which also goes into the name of each test's log
// folder.
class ContentScripts : public ContentEngineTest
{
};

TEST_F(ContentScripts, EveryResourceScriptParsesWithoutDiagnosticAndNamesExistingFiles)
{
    const std::vector<std::string> scripts = FilesWithExtension(".res");
    ASSERT_GE(scripts.size(), 5u);
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        // Each call returns only the log text added during that call, so a diagnostic is charged
        // to the script in the trace and not to one loaded earlier.
        ScriptCheck check = CheckResourceScript(script, logPath);
        // A script that loads as empty might log nothing and name no files; this line makes that a
        // failure.
        EXPECT_GT(check.resourceCount, 0u) << "declares nothing";
        EXPECT_EQ(check.diagnostics, "");
        // These are EXPECT checks, so one run lists every missing file and name of all scripts
        // instead of stopping at the first.
        for (const std::string& file : check.files)
            EXPECT_TRUE(DataFileExists(file)) << "names " << file << ", which does not exist";
        for (const std::string& name : check.danglingNames)
            ADD_FAILURE() << "uses " << name << ", which it does not declare";
    }
}

TEST_F(ContentScripts, MainScriptDeclaresEveryCursorAndTheMainFont)
{
    // Loads the script by itself, with the engine that SetUp created.
    CResourceManager main("Data/main.res");
    const char* cursors[] = {"spt_cursor_default", "spt_cursor_custom", "spt_default_line", "spt_cursor_link",
                             "spt_cursor_shot", "spt_cursor_transition", "spt_cursor_hand", "spt_cursor_lupa",
                             "spt_cursor_hand-finger", "spt_cursor_lupa-shest", "spt_cursor_arrow-shest", "spt_cursor_01",
                             "spt_cursor_02", "spt_cursor_03", "spt_cursor_arrow_question", "spt_cursor_05",
                             "spt_cursor_06", "spt_cursor_07", "spt_cursor_08", "spt_cursor_09", "spt_cursor_10"};
    for (const char* name : cursors) {
        // The cast gives null both for an undeclared name and for a description of another type,
        // so the assertion has to come before the fields are read.
        auto* sprite = dynamic_cast<RSprite*>(main.LookupDesc(RES_KIND_SPRITE, name));
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->textureName, "tex_cursors") << name;
        // The width must be positive for the hot spot check to be possible at all. The range
        // excludes the far edge: in a sprite 32 wide, hotX may be 0 to 31 but not 32.
        EXPECT_GT(sprite->width, 0.0f) << name;
        // The hot spot lies inside the cursor's picture.
        EXPECT_TRUE(sprite->hotX >= 0 && sprite->hotX < sprite->width && sprite->hotY >= 0 && sprite->hotY < sprite->height)
            << name;
    }
    EXPECT_NE(main.LookupDesc(RES_KIND_FONT, "fnt_main"), nullptr);
    // The main menu sets these as its background (main sprite and tile texture).
    EXPECT_NE(main.LookupDesc(RES_KIND_SPRITE, "spt_default_back"), nullptr);
    EXPECT_NE(main.LookupDesc(RES_KIND_TEXTURE, "tex_back_default"), nullptr);
}

// The files that start-up reads, spelled as the program asks for them, with the root
// element each reader insists on (empty: any root).
TEST(ContentTree, StartUpFilesExistWithTheirRoots)
{
    struct Expected { const char* path; const char* root; };
    const Expected files[] = {
        {"resources/xml/drawing_params.xml", ""},
        {"Data/Scripts/System/Translate.xml", "Translates"},
        {"Data/Game_Param.xml", "Game_Params"},
        {"Data/Scripts/System/Localization.xml", "Localization"},
        {"Data/Scripts/fonts/fonts.xml", "fonts"},
        {"Data/Scripts/Extra/main.xml", "ExtraGroups"},
        {"Data/Scripts/Game/SavePoints/save_points.xml", "SavePoints"},
        {"Data/Scripts/Game/SceneEffects.xml", "SceneEffects"},
        {"Data/Scripts/Objects/Ardwyn_Movie/Declared.xml", "Movies"},
        {"Data/Scripts/Objects/global_objects.xml", "Objects"},
        {"data/Scripts/Animations/Animations.xml", "Animations"},
        {"Data/Scripts/Sounds/SettingsSounds.xml", "Settings"},
        {"Data/Scripts/Game/Achievements/main.xml", "Achievements"},
        {"Data/Scripts/Game/Achievements/achievements_desc.xml", "achievements_desc"},
        {"Data/Scripts/Particles/magic.xml", "magic_particles"},
        {"Data/Scripts/System/RenderTargets/RTList.xml", "Targets"},
        {"Data/Scripts/Game/Maps.xml", "Levels"},
        {"Data/Maps/Global_Map_Locations.xml", "Room"},
        {"Data/Scripts/Scenes/AuthorizeAnim.xml", "Animations"},
        {"Data/Scripts/Scenes/AuthorizeParticles.xml", "ParticlesScene"},
        {"Data/Scripts/Scenes/AuthorizeMovies.xml", "MoviesScene"},
        {"Data/Scripts/Game/History.xml", "History"},
        {"Data/Gui/Authorize/AuthorizeInterface.xml", "gui"},
        {"Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml", "PopupDialogs"},
    };
    // Root resolves each path first, so the mixed "data/" and "Data/" spellings in the table are
    // both accepted.
    for (const Expected& e : files) {
        // A new document for each entry, since root points into it and is used until the end of
        // the round.
        TiXmlDocument doc;
        const TiXmlElement* root = Root(doc, e.path);
        ASSERT_NE(root, nullptr) << e.path << " is missing or does not parse";
        if (*e.root) {
            EXPECT_EQ(root->ValueStr(), e.root) << e.path;
        }
    }
    // These are not XML, so only their existence is tested here; the ContentScripts tests load the
    // scripts themselves.
    for (const char* script : {"Data/main.res", "data/Scripts/Particles/main.res", "Data/Scripts/Scenes/AuthorizeScene.res"})
        EXPECT_TRUE(DataFileExists(script)) << script;
}

TEST(ContentTree, StartUpSettingsHaveTheirValues)
{
    TiXmlDocument params;
    const TiXmlElement* p = Root(params, "Data/Game_Param.xml");
    ASSERT_NE(p, nullptr);
    // Compared as text, so "1024.0" or a value with spaces inside would fail even if a number
    // reader took it.
    EXPECT_EQ(ChildText(p, "default_window_width"), "1024");
    EXPECT_EQ(ChildText(p, "default_window_height"), "768");
    const TiXmlElement* defaults = p->FirstChildElement("default_settings");
    ASSERT_NE(defaults, nullptr);
    for (const char* volume : {"music_volume", "sound_volume", "sound_effects_volume", "sound_envirinment_volume", "sound_voice_volume"}) {
        // atoi gives 0 for a missing element or a text that is no number, so the lower bound
        // catches those as well as a volume of 0.
        const int v = std::atoi(ChildText(defaults, volume).c_str());
        EXPECT_TRUE(v > 0 && v <= 100) << volume << " = " << v;
    }

    // The table readers below take their files from the virtual file system, so this has to exist
    // before the first of them loads and stay until the last is done.
    ScopedVfs vfs;
    CTranslateTable words;
    ASSERT_TRUE(words.LoadFile("Data/Scripts/System/Translate.xml"));
    EXPECT_EQ(words.GetText("GameTitle"), L"Hidden Object Demo");
    CLocalizationTable texts;
    texts.Load("Data/Scripts/System/Localization.xml");
    EXPECT_EQ(texts.GetText("menu_play"), L"Play");
    // Looks for one decoded letter, U+0430. A text whose bytes had merely been widened one by one
    // could not contain it, so this checks the decoding as well as the entry.
    EXPECT_NE(texts.GetText("demo_cyrillic").find(L'\u0430'), std::wstring::npos) << "the Cyrillic sample lost its letters";

    TiXmlDocument sounds;
    const TiXmlElement* s = Root(sounds, "Data/Scripts/Sounds/SettingsSounds.xml");
    ASSERT_NE(s, nullptr);
    std::map<std::string, std::string> keys;
    // An Item without a Name is stored under "", and a repeated Name keeps the last Value, so only
    // that last file is checked below.
    for (const TiXmlElement* item = s->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item"))
        keys[ChildText(item, "Name")] = ChildText(item, "Value");
    ASSERT_TRUE(keys.count("DefaultBackMusic"));
    EXPECT_TRUE(keys.count("GameStart")) << "the main menu plays it when it is created";
    // Covers every key of the file, not just the two required above.
    for (const auto& [key, file] : keys)
        EXPECT_TRUE(DataFileExists(file)) << key << " plays " << file;

    TiXmlDocument targets;
    const TiXmlElement* t = Root(targets, "Data/Scripts/System/RenderTargets/RTList.xml");
    ASSERT_NE(t, nullptr);
    bool saveTarget = false;
    for (const TiXmlElement* item = t->FirstChildElement("Item"); item; item = item->NextSiblingElement("Item")) {
        // Both stay 0 when the attribute is missing or is no number, so a target listed without a
        // size does not count as found.
        int w = 0, h = 0;
        item->QueryIntAttribute("Width", &w);
        item->QueryIntAttribute("Height", &h);
        // Attribute returns null when it is absent, which must be ruled out before a string is
        // built from it. If the name is listed twice, the later entry decides.
        if (item->Attribute("name") && std::string(item->Attribute("name")) == "screen_save_rt")
            saveTarget = w > 0 && h > 0;
    }
    EXPECT_TRUE(saveTarget) << "screen_save_rt must be listed with a size";
}

// Names that one file gives and another must define: the sprites, fonts, texts and sounds of
// the GUI layouts, and the animations of the scenes down to the frames of their parts.
TEST_F(ContentScripts, LayoutsAndScenesUseOnlyDefinedNames)
{
    ScopedVfs vfs;
    // These three tables are shared by all layouts, so they are read once. Sprites differ: each
    // layout names its own resource script and is checked against that one alone.
    const std::set<std::string> fonts = TableNames("Data/Scripts/fonts/fonts.xml", "font", "name");
    const std::set<std::string> sounds = TableNames("Data/Scripts/Sounds/SettingsSounds.xml", "Item", "Name");
    const std::set<std::string> tokens = TableNames("Data/Scripts/System/Localization.xml", "Element", "Token");
    // An empty font set means the registry file was not read; stopping here avoids a false report
    // for every font name.
    ASSERT_FALSE(fonts.empty());
    for (const std::string& layout : ListFiles(".", {"Data/Gui"})) {
        TiXmlDocument doc;
        // Files that are not XML, or whose root is not "gui", such as popup templates, are passed
        // over.
        const TiXmlElement* gui = fs::path(layout).extension() == ".xml" ? Root(doc, layout) : nullptr;
        if (!gui || gui->ValueStr() != "gui")
            continue;
        SCOPED_TRACE(layout);
        const std::string script = ChildText(gui, "Resources");
        // Stops the whole test, because without a script there is nothing to look sprites up in;
        // the layouts after this one are then not checked in that run.
        ASSERT_FALSE(script.empty()) << "a screen needs its resource script";
        // A sprite has to be declared in the script of the layout that uses it; having it in
        // another layout's script does not help.
        CResourceManager resources(script.c_str());
        std::vector<std::string> sprites, fontNames, soundNames, texts;
        // Sprites are gathered from two tags and sounds from two more, each pair into one list,
        // since the same lookup applies to both.
        CollectTexts(gui, "spt", sprites);
        CollectTexts(gui, "mask_sprite", sprites);
        CollectTexts(gui, "font", fontNames);
        CollectTexts(gui, "over_sound", soundNames);
        CollectTexts(gui, "press_sound", soundNames);
        CollectTexts(gui, "text", texts);
        // CollectTexts sees only element texts, so this second walk picks up tokens written as
        // attributes of btn_text. It uses a stack in place of recursion; the order of the visits
        // does not matter, as the tokens are only looked up.
        std::vector<const TiXmlElement*> stack = {gui};
        while (!stack.empty()) {
            const TiXmlElement* e = stack.back();
            stack.pop_back();
            if (e->ValueStr() == "btn_text" && e->Attribute("token"))
                texts.push_back(e->Attribute("token"));
            for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
                stack.push_back(c);
        }
        for (const std::string& name : sprites)
            EXPECT_NE(resources.LookupDesc(RES_KIND_SPRITE, name.c_str()), nullptr) << "sprite " << name << " is not in " << script;
        for (const std::string& name : fontNames)
            EXPECT_TRUE(fonts.count(name)) << "font " << name << " is not in the font registry";
        for (const std::string& name : soundNames)
            EXPECT_TRUE(sounds.count(name)) << "sound " << name << " has no key";
        for (const std::string& token : texts)
            EXPECT_TRUE(tokens.count(token)) << "text " << token << " is not localised";
    }

    // Scene animations -> declarations -> description files -> animation resources.
    std::map<std::string, std::string> declared;
    TiXmlDocument decl;
    const TiXmlElement* animations = Root(decl, "data/Scripts/Animations/Animations.xml");
    ASSERT_NE(animations, nullptr);
    // Maps an animation's name to the path of its description file. A name declared twice keeps
    // the last path, so only that file is opened below.
    for (const TiXmlElement* a = animations->FirstChildElement("Animation"); a; a = a->NextSiblingElement("Animation"))
        declared[ChildText(a, "name")] = ChildText(a, "path");
    for (const auto& [name, path] : declared) {
        SCOPED_TRACE(name);
        TiXmlDocument doc;
        const TiXmlElement* root = Root(doc, path);
        ASSERT_NE(root, nullptr) << path;
        const TiXmlElement* resource = root->FirstChildElement("Resource");
        // Tests both the element and its attribute, since the next line builds a manager from the
        // path.
        ASSERT_TRUE(resource && resource->Attribute("path")) << path << " names no resource script";
        // The parts are looked up in the script named by this description, so a part declared only
        // in some other script fails.
        CResourceManager parts(resource->Attribute("path"));
        int count = 0;
        // The count goes up in the loop header, so it includes parts whose lookup failed; a
        // description with no part at all is caught after the loop.
        for (const TiXmlElement* part = resource->FirstChildElement("part"); part; part = part->NextSiblingElement("part"), ++count)
            EXPECT_NE(parts.LookupDesc(RES_KIND_ANIMATION, ChildText(part, "name").c_str()), nullptr) << ChildText(part, "name");
        EXPECT_GT(count, 0) << path << " has no part";
    }
    for (const std::string& scene : ListFiles(".", {"Data/Scripts/Scenes"})) {
        TiXmlDocument doc;
        // Other files in the folder, such as particle or movie scenes, have a different root and
        // are skipped.
        const TiXmlElement* root = fs::path(scene).extension() == ".xml" ? Root(doc, scene) : nullptr;
        if (!root || root->ValueStr() != "Animations")
            continue;
        const TiXmlElement* objects = root->FirstChildElement("Objects");
        // Takes children of any tag name and checks only those whose type is exactly "1"; other
        // objects are not required to be declared.
        for (const TiXmlElement* o = objects ? objects->FirstChildElement() : nullptr; o; o = o->NextSiblingElement())
            if (ChildText(o, "type") == "1") {
                EXPECT_TRUE(declared.count(ChildText(o, "name"))) << scene << " plays " << ChildText(o, "name") << ", which is not declared";
            }
    }
}

// The shell's own start-up readers on the committed files: cursor table, engine particle
// pool, font registry and sound settings.
// An object that leads on (a door, an exhibit of the hall) names its place under the pointer:
// the game parameters name a popup that the popup templates have, the pointer drawn over such
// an object is a declared animation, and every exhibit that leads to its game has a text for
// it in the gallery's table.
TEST_F(ContentScripts, ObjectsThatLeadOnNameTheirPlaceUnderThePointer)
{
    TiXmlDocument params;
    // Root may give null here; ChildText turns that into "", and the next check fails with its
    // message instead of the test crashing.
    const std::string popup = ChildText(Root(params, "Data/Game_Param.xml"), "next_location_popup_name");
    EXPECT_FALSE(popup.empty()) << "no popup names where an object leads";
    EXPECT_TRUE(TableNames("Data/Gui/Dialogs/Popup_Dialog/PopupDialogs.xml", "PopupDialog", "name").count(popup))
        << "no popup template " << popup;
    // The name comes from a default-constructed TGame, so changing that default without declaring
    // the new animation fails here.
    EXPECT_TRUE(TableNames("Data/Scripts/Animations/Animations.xml", "Animation", "name").count(TGame().anim_translate_arrow))
        << "the pointer over an object that leads on is no declared animation: it would not be drawn";

    const std::set<std::string> tokens = TableNames("Data/Maps/Gallery/Localization.xml", "Element", "Token");
    TiXmlDocument list;
    const TiXmlElement* objects = Root(list, "Data/Maps/Gallery/Objects.xml");
    ASSERT_NE(objects, nullptr);
    // An exhibit hangs in a frame of its own, "<name>_frame".
    std::set<std::string> names;
    // All names are gathered before any is judged, because a frame may be listed after the exhibit
    // it belongs to.
    for (const TiXmlElement* o = objects->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object"))
        if (const char* name = o->Attribute("name"))
            names.insert(name);
    size_t exhibits = 0;
    // With "a" and "a_frame" in the list, "a" is taken as an exhibit, while "a_frame" is skipped
    // because there is no "a_frame_frame". Objects without a frame are skipped too.
    for (const TiXmlElement* o = objects->FirstChildElement("Object"); o; o = o->NextSiblingElement("Object")) {
        if (!o->Attribute("name") || !names.count(std::string(o->Attribute("name")) + "_frame"))
            continue;
        TiXmlDocument doc;
        // The text of an Object element is the path of its description file; an element without
        // text fails the assertion below.
        const TiXmlElement* object = o->GetText() ? Root(doc, o->GetText()) : nullptr;
        ASSERT_NE(object, nullptr) << (o->GetText() ? o->GetText() : "");
        const TiXmlElement* states = object->FirstChildElement("states");
        // The outer "states" element holds inner elements of the same name, and only the first
        // inner one is read. A missing level gives null, which ChildText treats as an empty
        // cursor.
        const TiXmlElement* first = states ? states->FirstChildElement("states") : nullptr;
        // An exhibit waiting for its game shows a cursor of its own.
        if (ChildText(first, "cursor").empty())
            continue;
        // Counted only after the cursor test, so exhibits still waiting for their game are not
        // part of the total.
        ++exhibits;
        const std::string text = ChildText(object, "text_next_location");
        EXPECT_TRUE(!text.empty() && tokens.count(text)) << ChildText(object, "name") << " names no place: \"" << text << "\"";
    }
    // Keeps the test from passing if the frame naming or the cursor element changes and the loop
    // begins to skip everything.
    EXPECT_GT(exhibits, 40u);
}

TEST_F(ContentScripts, StartUpReadersAcceptTheTree)
{
    ScopedVfs vfs;
    {
        CResourceManager main("Data/main.res");
        // Saved before the cursor table is set up and written back at the end of the block, so
        // later code finds the global as it was, whatever happened to it in between.
        CResourceManager* previous = g_MainResources;
        CCursorTable cursors;
        ASSERT_TRUE(cursors.Init(&main));
        // Indices 0 to 20 make 21 cursors, as many as the names listed in
        // MainScriptDeclaresEveryCursorAndTheMainFont.
        for (int i = 0; i <= 20; ++i) {
            CSprite* sprite = cursors.CursorSprite(i);
            ASSERT_NE(sprite, nullptr) << "cursor " << i;
            EXPECT_NE(sprite->GetTexture(), nullptr) << "cursor " << i << " has no picture";
        }
        // The cast is unchecked and relies on entry 0 holding the engine font, so reordering the
        // table means changing this line too.
        auto* font = static_cast<CEngineFont*>(cursors.Entry(0).resource);
        ASSERT_NE(font, nullptr) << "no fnt_main";
        EXPECT_GT(font->GetGlyphCount(), 200u);
        // Released while the manager it was initialised from still exists; main is destroyed only
        // when the block ends.
        cursors.Release();
        g_MainResources = previous;
    }

    {
        // The pool reads "data/Scripts/Particles/main.res", spelled so by the program.
        CEngineParticlePool pool;
        // Ownership of the manager moves into the pool, so the test keeps no pointer to it.
        pool.Init(std::make_unique<CResourceManager>(CEngineParticlePool::kScriptPath));
        int key = 0;
        for (const char* name : {"psi_sparkle", "psi_dust", "psi_trail"}) {
            // The running number gives each system its own key: 0, 1 and 2.
            CSpriteParticleSystem* system = pool.Get(name, 1, key++, false);
            ASSERT_NE(system, nullptr) << name;
            EXPECT_NE(system->info.sprite, nullptr) << name << " has no sprite";
            system->FireAt(50.0f, 50.0f);
            // Particles are expected after a quarter of a second, so an effect that emits its
            // first one later than that would fail the next check.
            system->Advance(0.25f);
            EXPECT_GT(system->particleCount, 0) << name;
            // Handed back before Destroy, so no system is still in use when the pool is torn down.
            pool.Release(&system);
        }
        pool.Destroy();
    }

    CFontRegistry registry;
    ASSERT_TRUE(registry.LoadFile("Data/Scripts/fonts/fonts.xml"));
    EXPECT_GE(registry.Entries().size(), 4u);
    for (const TFontEntry* entry : registry.Entries()) {
        // Looks each entry up by name again, so the check covers Find and the loaded font, not
        // just the list of entries.
        CBitmapFont* font = registry.Find(entry->name);
        ASSERT_NE(font, nullptr) << entry->name;
        // Exactly one page: a font that is split over a second texture fails here.
        EXPECT_EQ(font->PageCount(), 1u) << entry->name;
        EXPECT_GT(font->GlyphCount(), 200u) << entry->name;
    }

    CSoundManager sounds;
    ASSERT_TRUE(sounds.LoadSettings("Data/Scripts/Sounds/SettingsSounds.xml"));
    struct Key { const char* key; int category; };
    // One or more keys from each of three categories. The category matters as well as the file: a
    // music key filed under effects fails.
    for (Key k : {Key{"DefaultBackMusic", SOUND_CATEGORY_MUSIC}, Key{"GameStart", SOUND_CATEGORY_EFFECTS},
                  Key{"button_click", SOUND_CATEGORY_EFFECTS}, Key{"menu_ambient_env", SOUND_CATEGORY_ENVIRONMENT}}) {
        EXPECT_TRUE(sounds.HasSound(k.key)) << k.key;
        EXPECT_EQ(sounds.GetSoundCategory(k.key), k.category) << k.key;
        // May be null, which is tested before DataFileExists because a std::string cannot be built
        // from a null pointer.
        const char* file = sounds.GetSoundFilePath(k.key);
        EXPECT_TRUE(file && DataFileExists(file)) << k.key;
    }
    // Leaving out the first letter matches both "Error" and "error", though not "ERROR". The log
    // covers everything since SetUp, so a message from any reader above fails the test, and the
    // whole log is printed.
    EXPECT_EQ(Log().find("rror"), std::string::npos) << Log();
}

// Every demo location has music, and its tracks are music keys of the sound settings with files.
TEST_F(ContentScripts, EveryLocationPlaysDeclaredMusic)
{
    ScopedVfs vfs;
    CSoundManager sounds;
    ASSERT_TRUE(sounds.LoadSettings("Data/Scripts/Sounds/SettingsSounds.xml"));
    int locations = 0;
    for (const auto& entry : fs::directory_iterator("Data/Maps")) {
        // Files that lie directly in Data/Maps, such as Global_Map_Locations.xml, are not
        // locations.
        if (!entry.is_directory())
            continue;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // A new object for each folder, so music from the previous location cannot hide an empty
        // list.
        TLocation location;
        ASSERT_TRUE(LoadLocation(0, name, "0", 0, &location));
        EXPECT_FALSE(location.MusicArray.empty()) << "the location plays no music";
        for (const std::string& music : location.MusicArray) {
            // Only the part before the bar is the sound key: "theme|x" gives "theme". Without a
            // bar, find returns npos and substr keeps the whole text.
            const std::string track = music.substr(0, music.find('|'));
            EXPECT_TRUE(sounds.HasSound(track)) << track;
            EXPECT_EQ(sounds.GetSoundCategory(track), SOUND_CATEGORY_MUSIC) << track;
            const char* file = sounds.GetSoundFilePath(track);
            EXPECT_TRUE(file && DataFileExists(file)) << track;
        }
        ++locations;
    }
    // An exact count, so adding or removing a folder under Data/Maps means changing this number.
    EXPECT_EQ(locations, 3);
}

// The game parameters and window settings through their readers: every element written is
// a declared member (a misspelt tag would land in the extras and change nothing).
TEST(ContentTree, GameParametersReadIntoTheirMembers)
{
    ScopedVfs vfs;
    // The loader fills the global g_GameParams, which keeps these values after the test ends.
    ASSERT_TRUE(LoadGameParams("Data/Game_Param.xml"));
    const TGameParams& p = g_GameParams;
    // The message reads the first extra element, which exists only if the map is not empty. That
    // holds because the streamed part is evaluated only when the check fails.
    EXPECT_TRUE(p.xmlExtras.elements.empty()) << "undeclared element " << p.xmlExtras.elements.begin()->first;
    EXPECT_TRUE(p.xmlExtras.attributes.empty());
    EXPECT_EQ(p.default_window_width, 1024);
    EXPECT_EQ(p.default_window_height, 768);
    EXPECT_TRUE(p.global_map) << "the map between games opens before each game";
    EXPECT_FLOAT_EQ(p.pause_between_sound, 5.0f);
    EXPECT_EQ(p.default_settings.music_volume, 60);
    EXPECT_EQ(p.default_settings.sound_voice_volume, 90);
    EXPECT_TRUE(p.default_settings.custom_cursor);
    EXPECT_FALSE(p.default_settings.full_screen);
    // The per-user folder is publisher/company/game: one name twice gives "Demo Studio/Demo Studio".
    EXPECT_TRUE(p.publisher.empty() || p.publisher != p.company) << "publisher and company are both " << p.company;

    // Window settings come from a separate file and go into this local object, not into the
    // global.
    TWindowSettings window;
    ASSERT_TRUE(LoadDrawingParams("resources/xml/drawing_params.xml", &window));
    EXPECT_TRUE(window.windowed);
    EXPECT_EQ(window.antialiasing, 0);
    EXPECT_TRUE(window.hardwareVertexProcessing);
}

// The extras screen's wall (tools/make_pictures) paints the tab rail down to y 76 and the
// picture's gold frame from 26 pixels above the picture: each page title stands between them.
TEST(ContentTree, ExtrasPageTitlesStandBetweenTheTabsAndThePictureFrame)
{
    TiXmlDocument doc;
    const TiXmlElement* root = Root(doc, "Data/Gui/Extras/ExtraDialog.xml");
    ASSERT_NE(root, nullptr);
    // Gives -1 when the child is missing or its attribute is no integer. As a title's y this fails
    // the lower bound of 76, so an unplaced title is reported.
    const auto number = [](const TiXmlElement* ctrl, const char* child, const char* axis) {
        const TiXmlElement* e = ctrl->FirstChildElement(child);
        int value = 0;
        return e && e->QueryIntAttribute(axis, &value) == TIXML_SUCCESS ? value : -1;
    };
    const TiXmlElement* ctrls = root->FirstChildElement("ctrls");
    ASSERT_NE(ctrls, nullptr);
    int frameTop = -1;
    // The picture's control may stand after the titles in the file, so its position is found in a
    // pass of its own. A picture at y 140 gives a frame top of 140 - 26 = 114.
    for (const TiXmlElement* c = ctrls->FirstChildElement("ctrl"); c; c = c->NextSiblingElement("ctrl"))
        if (ChildText(c, "name") == "image")
            frameTop = number(c, "pos", "y") - 26;
    // Without a picture frameTop is still -1, and a picture without a y gives -27, so both fail
    // here. The picture's y has to be at least 103.
    ASSERT_GT(frameTop, 76) << "no picture under the tabs";
    int titles = 0;
    for (const TiXmlElement* c = ctrls->FirstChildElement("ctrl"); c; c = c->NextSiblingElement("ctrl")) {
        const std::string name = ChildText(c, "name");
        // True only for names that begin with "title_"; the same text further inside a name does
        // not count.
        if (name.rfind("title_", 0) != 0)
            continue;
        ++titles;
        // Both limits are inclusive. With a frame top of 114, a title at y 80 and 30 high ends at
        // 110 and passes; at 40 high it ends at 120 and fails.
        EXPECT_GE(number(c, "pos", "y"), 76) << name << " reaches into the tabs";
        EXPECT_LE(number(c, "pos", "y") + number(c, "size", "y"), frameTop) << name << " runs onto the picture's frame";
    }
    // Catches a title that was renamed and so slipped past the prefix test, as well as one that
    // was added or dropped.
    EXPECT_EQ(titles, 8);
}

// The map's level captions come from one file for every location's map: none names a
// location of the location list. Where a level has none, the map is titled by its room: every
// room of every location's map has its title.
TEST(ContentTree, MapLevelCaptionsNameNoLocationAndEveryRoomHasItsTitle)
{
    std::vector<std::string> names;
    TiXmlDocument list;
    const TiXmlElement* levels = Root(list, "Data/Scripts/Game/Maps.xml");
    ASSERT_NE(levels, nullptr);
    for (const TiXmlElement* l = levels->FirstChildElement("Level"); l; l = l->NextSiblingElement("Level"))
        names.push_back(ChildText(l, "name"));
    ASSERT_GE(names.size(), 2u);
    // Folds single bytes, so it suits names in plain ASCII; letters stored as several bytes are
    // not reliably matched across case.
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    TiXmlDocument doc;
    const TiXmlElement* root = Root(doc, "Data/Scripts/Game/GlobalMap.xml");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> texts;
    // The captions element is optional: without it the list stays empty and only the room titles
    // are checked.
    if (const TiXmlElement* captions = root->FirstChildElement("Level_Text"))
        CollectTexts(captions, "text", texts);
    // Looks for the name anywhere in the caption, ignoring case, so a location called "Gallery"
    // also rules out "the gallery's halls". A caption that happens to contain a short location
    // name inside another word fails too.
    for (const std::string& text : texts)
        for (const std::string& name : names)
            EXPECT_EQ(lower(text).find(lower(name)), std::string::npos) << "\"" << text << "\" names " << name;
    for (const std::string& name : names) {
        TiXmlDocument map;
        // The name from the location list doubles as the folder name under Data/Maps.
        const TiXmlElement* rooms = Root(map, "Data/Maps/" + name + "/rooms.xml");
        ASSERT_NE(rooms, nullptr) << name;
        int count = 0;
        for (const TiXmlElement* room = rooms->FirstChildElement("Rooms")->FirstChildElement("room"); room;
             room = room->NextSiblingElement("room"), ++count)
            EXPECT_FALSE(ChildText(room, "map_desc").empty()) << "a room of " << name << "'s map has no title";
        // A map without rooms would otherwise pass, since the loop has nothing to reject.
        EXPECT_GE(count, 1) << name;
    }
}

// The map of replays leads to every location of the list: one place each, named by it, that
// starts a game its sub-location has.
TEST(ContentTree, TheMapOfReplaysHasAPlaceForEveryLocationStartingOneOfItsGames)
{
    TiXmlDocument list;
    const TiXmlElement* levels = Root(list, "Data/Scripts/Game/Maps.xml");
    ASSERT_NE(levels, nullptr);
    TiXmlDocument map;
    const TiXmlElement* room = Root(map, "Data/Maps/Global_Map_Locations.xml");
    ASSERT_NE(room, nullptr);
    // All places are "sub" children of this one element.
    const TiXmlElement* places = room->FirstChildElement("location");
    ASSERT_NE(places, nullptr) << "the map of replays has no places";
    for (const TiXmlElement* l = levels->FirstChildElement("Level"); l; l = l->NextSiblingElement("Level")) {
        const std::string name = ChildText(l, "name");
        int count = 0;
        for (const TiXmlElement* place = places->FirstChildElement("sub"); place; place = place->NextSiblingElement("sub")) {
            // Compared exactly, letter case included, unlike the captions in the test above.
            if (ChildText(place, "name") != name)
                continue;
            ++count;
            TiXmlDocument location;
            // Read from the location's own description, which shows whether the game that the
            // place starts really exists.
            const TiXmlElement* level = Root(location, "Data/Maps/" + name + "/main.xml");
            ASSERT_NE(level, nullptr) << name;
            bool starts = false;
            // Two numbers have to match: a place with sub_location 0 and start_game 2 needs a Game
            // whose n is 2 inside the SubLocation whose n is 0. The same game number in another
            // sub-location does not count. The values are compared as text, so "02" is not "2".
            for (const TiXmlElement* sub = level->FirstChildElement("Location")->FirstChildElement("SubLocation"); sub;
                 sub = sub->NextSiblingElement("SubLocation")) {
                if (ChildText(sub, "n") != ChildText(place, "sub_location"))
                    continue;
                for (const TiXmlElement* game = sub->FirstChildElement("Games")->FirstChildElement("Game"); game;
                     game = game->NextSiblingElement("Game"))
                    starts = starts || ChildText(game, "n") == ChildText(place, "start_game");
            }
            EXPECT_TRUE(starts) << "the place of " << name << " starts no game of its sub-location";
        }
        // 0 means the location cannot be reached from the map, and 2 means it has a duplicate
        // place; both fail.
        EXPECT_EQ(count, 1) << "places of " << name << " on the map of replays";
    }
}

} // namespace content_tree_test

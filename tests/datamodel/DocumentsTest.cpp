// Document readers: root checks, disk first then the virtual file system, bad
// input, and the written forms of documents, saved whole or not at all.
#include "shell/CVfs.h"
#include "data/MiniGameDocuments.h"
#include "data/TGameParams.h"
#include "data/TGlobalMapDesc.h"
#include "data/TGlobalRoomDesc.h"
#include "data/THOScene.h"
#include "data/TIntAndEngVector.h"
#include "data/TLocation.h"
#include "data/TPuzzleDesc.h"
#include "data/TSerializeIntArray.h"
#include "data/TWordsDesc.h"
#include "data/XmlDocuments.h"
#include "data/XmlSource.h"
#include "engine/Engine.h"
#include "platform/AtomicFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace documents_test {

namespace
{
// Serves files from memory and counts reads.
class MemoryVfs final : public IVfs
{
public:
    // Keyed by the exact string a reader passes in, so a test can seed a relative name or the full
    // path of a scratch file.
    std::map<std::string, std::string> files;
    // Counts misses as well as hits. A test that expects the number to stay the same proves that
    // the disk alone answered.
    int reads = 0;

    char* LoadFile(const char* path, uint32_t* size) override
    {
        ++reads;
        const auto it = files.find(path);
        if (it == files.end())
            return nullptr;
        // One byte more than the text, and the trailing parentheses zero the whole array, so the
        // buffer also works as a null-terminated string. The size reported below leaves that extra
        // byte out.
        char* buffer = new char[it->second.size() + 1]();
        std::memcpy(buffer, it->second.data(), it->second.size());
        if (size)
            *size = static_cast<uint32_t>(it->second.size());
        return buffer;
    }
    // Goes through LoadFile, so reads made this way are counted too.
    char* LoadFileInPlace(char* path, uint32_t* size) override { return LoadFile(path, size); }
    // Pairs with the new[] in LoadFile and clears the caller's pointer, so a second call on the
    // same pointer deletes null and does nothing.
    void FreeFile(char** buffer) override
    {
        delete[] *buffer;
        *buffer = nullptr;
    }
    // The remaining members are inert: no packs to scan or load from, and the system reports
    // itself as disabled.
    void ScanPacks() override {}
    char* LoadFromPacks(char*, uint32_t*) override { return nullptr; }
    bool IsEnabled() override { return false; }
    void SetEnabled(bool) override {}
    bool ReservedCheck2(const char*) override { return false; }
};

// Puts the in-memory file system behind g_Vfs for the length of one test and restores both globals
// afterwards, so tests can change g_Vfs and g_GameParams freely.
class XmlDocuments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedVfs = g_Vfs;
        g_Vfs = &m_vfs;
        // A full copy, because LoadGameParams writes into the global record itself and takes no
        // target.
        m_savedParams = g_GameParams;
    }
    void TearDown() override
    {
        // Must happen here, before the fixture is destroyed: m_vfs is a member, and g_Vfs would
        // otherwise point at a dead object.
        g_Vfs = m_savedVfs;
        g_GameParams = m_savedParams;
    }

    std::string WriteFile(const std::string& name, const std::string& text)
    {
        const std::string path = (m_folder.Path() / name).string();
        // Binary mode keeps the bytes exactly as given, which the checksum offsets rely on. The
        // stream is a temporary, so it is flushed and closed at the end of this statement, before
        // a reader opens the path.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    MemoryVfs m_vfs;
    ScratchFolder m_folder;

private:
    IVfs* m_savedVfs = nullptr;
    TGameParams m_savedParams;
};
} // namespace

TEST_F(XmlDocuments, GameParamsNeedTheirExactRootAndKeepDefaultsOtherwise)
{
    // The value 64 stands in the text of accepted and refused rows alike, so black_alpha tells
    // whether a refused document leaked into the record: it must then still be the default 128.
    struct Case
    {
        const char* text;
        bool loaded;
        float blackAlpha;
    } cases[] = {
        {"<Game_Params><black_alpha>64</black_alpha></Game_Params>", true, 64.0f},
        {"<?xml version='1.0'?><!-- c --><Game_Params/>", true, 128.0f},
        {"<game_params><black_alpha>64</black_alpha></game_params>", false, 128.0f},
        {"<Game_Params><black_alpha>64</black_alpha>", false, 128.0f}, // malformed
        {"", false, 128.0f},
        {"just text", false, 128.0f},
    };
    for (const Case& c : cases)
    {
        // Without this reset the 64 loaded by the first row would still be there in the rows that
        // expect 128.
        g_GameParams = TGameParams();
        const std::string path = WriteFile("Game_Param.xml", c.text);
        EXPECT_EQ(LoadGameParams(path.c_str()), c.loaded) << c.text;
        EXPECT_EQ(g_GameParams.black_alpha, c.blackAlpha) << c.text;
    }
    EXPECT_FALSE(LoadGameParams(nullptr));
}

TEST_F(XmlDocuments, FilesMissingOnDiskComeFromTheVirtualFileSystem)
{
    m_vfs.files["packed/room.xml"] = "<Room><room_id>4</room_id></Room>";
    TGlobalMapDesc room;
    EXPECT_TRUE(room.LoadFromFile("packed/room.xml"));
    EXPECT_EQ(room.room_id, 4);
    EXPECT_EQ(m_vfs.reads, 1);

    // Disk wins; the file system is not asked.
    const std::string path = WriteFile("room.xml", "<Room><room_id>9</room_id></Room>");
    // The same path now exists in both places with different ids, so a result of 9 can only come
    // from the disk. The read count staying at 1 shows that the memory copy was not even opened.
    m_vfs.files[path] = "<Room><room_id>4</room_id></Room>";
    EXPECT_TRUE(room.LoadFromFile(path.c_str()));
    EXPECT_EQ(room.room_id, 9);
    EXPECT_EQ(m_vfs.reads, 1);

    // A disk file that does not parse falls back too.
    const std::string broken = WriteFile("broken.xml", "<Room><room_id>");
    m_vfs.files[broken] = "<Room><room_id>5</room_id></Room>";
    EXPECT_TRUE(room.LoadFromFile(broken.c_str()));
    EXPECT_EQ(room.room_id, 5);

    // Neither: false, record unchanged.
    EXPECT_FALSE(room.LoadFromFile("nowhere.xml"));
    // A null path is refused like an unknown one, and the 5 from the previous load must survive
    // both failures.
    EXPECT_FALSE(room.LoadFromFile(nullptr));
    EXPECT_EQ(room.room_id, 5);
    // The same name loaded at the start of this test. Without a file system the reader has to
    // return false and not call through the null pointer. TearDown puts the saved pointer back.
    g_Vfs = nullptr;
    EXPECT_FALSE(room.LoadFromFile("packed/room.xml"));
}

TEST_F(XmlDocuments, ReadersCompareTheirRootNames)
{
    m_vfs.files["map.xml"] = "<map><Rooms><room><room_id>2</room_id></room></Rooms></map>";
    // Well-formed XML with the wrong root, so the refusal below comes from comparing names and not
    // from a parse error. The file's name plays no part.
    m_vfs.files["Room.xml"] = "<map/>";
    TGlobalRoomDesc map;
    EXPECT_TRUE(map.LoadFromFile("map.xml"));
    ASSERT_EQ(map.Rooms.size(), 1u);
    EXPECT_EQ(map.Rooms[0].room_id, 2);
    TGlobalMapDesc room;
    EXPECT_FALSE(room.LoadFromFile("Room.xml"));

    // The sprites carry no index of their own. The loader is expected to number them by position,
    // here 0, 1 and 2.
    m_vfs.files["words.xml"] = "<TWordsDesc><Sprites_Desc_States><Sprite/><Sprite/><Sprite/></Sprites_Desc_States>"
                               "</TWordsDesc>";
    m_vfs.files["puzzle.xml"] = "<TWordsDesc/>";
    TWordsDesc words;
    ASSERT_TRUE(LoadWordsDescription("words.xml", &words));
    ASSERT_EQ(words.Sprites_Desc_States.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(words.Sprites_Desc_States[i].index, i);
    TPuzzleDesc puzzle;
    EXPECT_FALSE(LoadPuzzleDescription("puzzle.xml", &puzzle));

    TLocation location;
    // The element has the name of the record's list, not of its root. A saved location is read
    // back under the root "LocationDesc" further down.
    EXPECT_FALSE(LoadLocationDescFromText("<Location/>", &location));
    EXPECT_FALSE(LoadLocationDescFromText(nullptr, &location));
    location.Location.resize(1);
    char* text = nullptr;
    ASSERT_TRUE(SaveLocationDescText(&text, location));
    // The writer hands over an array the caller must release with delete[], hence the array form
    // of unique_ptr. The other text writers in these tests follow the same rule.
    std::unique_ptr<char[]> owned(text);
    TLocation back;
    EXPECT_TRUE(LoadLocationDescFromText(text, &back));
    EXPECT_EQ(back.Location.size(), 1u);
    EXPECT_FALSE(SaveLocationDescText(nullptr, location));
}

TEST_F(XmlDocuments, DeepOrHugeTextsAreRefusedBeforeParsing)
{
    // 100000 nested open tags. TinyXML descends one call level per nested element, so text this
    // deep could exhaust the stack if it reached the parser.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    THOScene scene;
    EXPECT_FALSE(LoadRecordText(deep.c_str(), "Scene", &scene));
    // The file route gets the right root in front, so the root's name cannot be the reason for the
    // refusal.
    const std::string path = WriteFile("deep.xml", "<Scene>" + deep);
    EXPECT_FALSE(LoadSceneFile(path.c_str(), &scene, nullptr));
}

TEST_F(XmlDocuments, ScenesAndSavedStatesHaveTheirWrittenForms)
{
    char* empty = nullptr;
    ASSERT_TRUE(WriteEmptySceneText(&empty));
    std::unique_ptr<char[]> ownedEmpty(empty);
    // Compared character by character, including the blank before the slash and the final line
    // break.
    EXPECT_STREQ(empty, "<?xml version=\"1.0\" ?>\n<Scene />\n");
    EXPECT_FALSE(WriteEmptySceneText(nullptr));

    // The second field is empty on purpose: it must come back with index -1 and no objects, not
    // with values left from the first.
    const std::string path =
        WriteFile("game.xml", "<Scene><fields><field><index>3</index></field><field/></fields></Scene>");
    THOScene scene;
    ASSERT_TRUE(LoadSceneFile(path.c_str(), &scene, nullptr));
    ASSERT_EQ(scene.fields.size(), 2u);
    EXPECT_EQ(scene.fields[0].index, 3);
    EXPECT_EQ(scene.fields[1].index, -1);
    EXPECT_TRUE(scene.fields[1].objects.empty());
    EXPECT_FALSE(LoadSceneFromText("<Particles/>", nullptr));
    EXPECT_FALSE(LoadSceneFromText(nullptr, nullptr));

    TSerializeIntArray state;
    // Not in sorted order, so a round trip that rearranged the values would be noticed.
    state.int_array = {3, 1, 2};
    char* text = nullptr;
    ASSERT_TRUE(SaveSerializeState(state, &text));
    std::unique_ptr<char[]> owned(text);
    EXPECT_NE(std::strstr(text, "<int_array size=\"3\">\n        <param>3</param>"), nullptr) << text;
    TSerializeIntArray back;
    ASSERT_TRUE(LoadSerializeState(text, &back));
    EXPECT_EQ(back.int_array, state.int_array);
    // One letter away from the root name "Serialize", which is enough to be refused.
    EXPECT_FALSE(LoadSerializeState("<Serialise/>", &back));

    // The overload for a list of records writes the size on the root itself, while the integer
    // array above has it on its int_array child.
    std::vector<TIntAndEngVector> items(1);
    items[0].coord = engVector(1, 2);
    char* vectorText = nullptr;
    ASSERT_TRUE(SaveSerializeState(items, &vectorText));
    std::unique_ptr<char[]> ownedVector(vectorText);
    EXPECT_NE(std::strstr(vectorText, "<Serialize size=\"1\">"), nullptr) << vectorText;
    std::vector<TIntAndEngVector> itemsBack;
    ASSERT_TRUE(LoadSerializeState(vectorText, &itemsBack));
    ASSERT_EQ(itemsBack.size(), 1u);
    EXPECT_EQ(itemsBack[0].coord, engVector(1, 2));
}

TEST_F(XmlDocuments, DrawingParamsTakeTheLastWindowElement)
{
    // The two Window elements disagree on purpose. Antialiasing must be 4 and not 2, and the
    // hardware_vertex='1' of the first must not carry over to the last, which lacks it. The
    // windowed flag is the opposite of fullscreen, so '0' gives true.
    const std::string path = WriteFile("drawing_params.xml",
                                       "<params><group><Window fullscreen='1' antialiasing='2' hardware_vertex='1'/>"
                                       "<Other/><Window fullscreen='0' antialiasing='4'/></group></params>");
    TWindowSettings settings;
    ASSERT_TRUE(LoadDrawingParams(path.c_str(), &settings));
    EXPECT_TRUE(settings.windowed);
    EXPECT_EQ(settings.antialiasing, 4);
    EXPECT_FALSE(settings.hardwareVertexProcessing); // absent: repeats "fullscreen" (0)
    m_vfs.files["vfs_only.xml"] = "<p><g><Window fullscreen='1'/></g></p>";
    EXPECT_FALSE(LoadDrawingParams("vfs_only.xml", &settings)); // disk only
}

TEST_F(XmlDocuments, ChecksumCoversTheTailAndKeepsThePosition)
{
    // The header takes 6 bytes and the payload 7, so offset 6 starts at the "P", offset 7 drops
    // it, and offset 13 is the end of the file.
    const std::string path = WriteFile("save.bin", "headerPAYLOAD");
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // Neither the start nor the offset to hash from, so the ftell check catches a function that
    // rewinds or stops at the end.
    std::fseek(file, 3, SEEK_SET);
    const uint32_t tail = ChecksumFileTail(file, 6);
    EXPECT_EQ(std::ftell(file), 3);
    EXPECT_NE(tail, 0u);
    EXPECT_EQ(ChecksumFileTail(file, 6), tail);
    EXPECT_NE(ChecksumFileTail(file, 7), tail);
    EXPECT_EQ(ChecksumFileTail(file, 13), 0u); // nothing hashed
    std::fclose(file);
    EXPECT_EQ(ChecksumFileTail(nullptr, 0), 0u);
}

// A saved document replaces its file whole: a write that fails leaves the old file.
TEST_F(XmlDocuments, ASavedDocumentReplacesItsFileWhole)
{
    TLocation location;
    location.TechName = "Harbour";
    // The old content is no XML, so reading a location back proves that it was replaced.
    const std::string path = WriteFile("location.xml", "old");
    ASSERT_TRUE(SaveLocationDescFile(path.c_str(), location));
    TLocation back;
    ASSERT_TRUE(LoadRecordFile(path.c_str(), "LocationDesc", &back));
    EXPECT_EQ(back.TechName, "Harbour");
    const std::string written = ScratchFolder::Read(path);

    location.TechName = "Lighthouse";
    // Armed with 1 and cleared with 0 right after the save, because the setting is not tied to
    // this test. The file must then still hold the "Harbour" version byte for byte.
    FailAtomicWriteForTest(1);
    EXPECT_FALSE(SaveLocationDescFile(path.c_str(), location));
    FailAtomicWriteForTest(0);
    EXPECT_EQ(ScratchFolder::Read(path), written);
    EXPECT_FALSE(SaveLocationDescFile(m_folder.File("no/such/folder.xml").c_str(), location));
}

// A document read through ReadXmlOrLog: what cannot be read, or has another root than the one
// asked for, logs the reader's own line once, with the source's name; what reads logs nothing.
TEST_F(XmlDocuments, AnUnreadableSourceLogsTheReadersLineOnce)
{
    // The reader's line goes to the engine's log, so an engine is needed to catch it in a scratch
    // file.
    Engine* engine = AcquireEngine(ENGINE_VERSION);
    ASSERT_NE(engine, nullptr);
    const std::string log = m_folder.File("engine.log");
    engine->System_SetText(ENGINE_LOG_FILE, log.c_str());
    const std::string good = WriteFile("good.xml", "<pages><page/></pages>");
    const std::string broken = WriteFile("broken.xml", "<pages><page></pages>");
    const std::string missing = m_folder.File("missing.xml");
    // An array and not a pointer, so that sizeof gives its length. The rows subtract 1 for the
    // terminating null.
    const char text[] = "<pages/>";
    struct Case
    {
        const char* what;
        TXmlSource source;
        const char* root; // the root asked for; null: any
        bool read;
        std::string line; // the line logged; empty: none
    };
    const Case cases[] = {
        {"a file", TXmlSource::File(good.c_str()), nullptr, true, ""},
        {"a file of the root asked for", TXmlSource::File(good.c_str()), "pages", true, ""},
        {"a file of another root", TXmlSource::File(good.c_str()), "page", false, "[test] <" + good + ">: unread"},
        {"a file that does not parse", TXmlSource::File(broken.c_str()), nullptr, false, "[test] <" + broken + ">: unread"},
        {"a file that does not parse, with a root", TXmlSource::File(broken.c_str()), "pages", false,
         "[test] <" + broken + ">: unread"},
        {"a missing file", TXmlSource::File(missing.c_str()), nullptr, false, "[test] <" + missing + ">: unread"},
        {"no path", TXmlSource::File(""), nullptr, false, "[test] <>: unread"},
        {"a text", TXmlSource::Text(text, sizeof text - 1, "inline"), nullptr, true, ""},
        {"a text of another root", TXmlSource::Text(text, sizeof text - 1, "inline"), "Pages", false,
         "[test] <inline>: unread"},
        {"no text", TXmlSource::Text(nullptr, 0, "nothing"), nullptr, false, "[test] <nothing>: unread"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Empties the log before each row, so the search for "[test]" sees only what this row
        // wrote.
        std::ofstream(log, std::ios::trunc).flush();
        TiXmlDocument doc;
        // The %s takes the source's name: the path for a file, the given label for a text, and
        // nothing for an empty path, which logs "<>".
        EXPECT_EQ(ReadXmlOrLog(&doc, c.source.Root(c.root), "[test] <%s>: unread"), c.read);
        const std::string written = ScratchFolder::Read(log);
        if (c.line.empty())
        {
            EXPECT_EQ(written.find("[test]"), std::string::npos) << written;
            ASSERT_NE(doc.RootElement(), nullptr);
            if (c.root)
            {
                EXPECT_STREQ(doc.RootElement()->Value(), c.root);
            }
            continue;
        }
        const size_t at = written.find(c.line);
        EXPECT_NE(at, std::string::npos) << written;
        // The expected line begins with "[test]" itself, so searching from one character further
        // skips that tag and finds only a second one.
        EXPECT_EQ(written.find("[test]", at + 1), std::string::npos) << written;
    }
    // Detach the log from the scratch file while the engine is still held, then give back the
    // reference taken by AcquireEngine.
    engine->System_SetText(ENGINE_LOG_FILE, nullptr);
    engine->System_DropReference();
}

} // namespace documents_test

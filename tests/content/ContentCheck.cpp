/*
 * Runs an engine on plain disk files and gathers what the content files name, so tests can compare
 * those names with the tree. The fixture installs a load and a free hook and points the engine's
 * log at a folder made for the running test. The script check loads one script through the
 * resource manager, sorts its descriptions into file names and unresolved references, and takes
 * the log text added meanwhile as diagnostics. It therefore needs the fixture's engine and log
 * path, whereas the XML scan and the file listing work without an engine.
 */
#include "ContentCheck.h"

#include "shell/CResourceManager.h"
#include "shell/ResDesc.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include <tinyxml.h>

namespace fs = std::filesystem;

namespace {

// The game's file hook reads through the virtual file system from the working folder; this
// one reads the same files directly.
void* LoadFromDisk(const char* name, uint32_t* size)
{
    if (!name)
        return nullptr;
    std::ifstream in(ResolvePath(name), std::ios::binary);
    if (!in)
        return nullptr;
    // A missing file returns null, but an empty file returns a one-byte buffer with a size of 0,
    // so the two cases stay apart.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    char* buffer = new char[bytes.size() + 1];
    std::memcpy(buffer, bytes.data(), bytes.size());
    // The extra byte ends the data with a zero for readers that treat it as text; the reported
    // size leaves it out, so a 10-byte file gives an 11-byte buffer and a size of 10.
    buffer[bytes.size()] = 0;
    if (size)
        *size = static_cast<uint32_t>(bytes.size());
    return buffer;
}

// Has to match the new char[] in LoadFromDisk, so change both hooks together.
void FreeFromDisk(void* buffer)
{
    delete[] static_cast<char*>(buffer);
}

std::string ReadAll(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, so a log that does not exist yet
    // counts as length 0.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool LooksLikeDataPath(const std::string& text)
{
    // Six characters are "data/" plus at least one more.
    if (text.size() < 6 || text.find('\n') != std::string::npos)
        return false;
    std::string head = text.substr(0, 5);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t dot = text.rfind('.'), slash = text.rfind('/');
    // The last dot must come after the last slash: "Data/a/b.xml" passes, while "Data/v1.2/readme"
    // fails because its dot belongs to a folder.
    return head == "data/" && dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

void CollectPaths(const TiXmlElement* e, std::vector<std::string>& out)
{
    // Collects depth first and keeps duplicates, so a path named twice is reported twice.
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
        if (LooksLikeDataPath(a->ValueStr()))
            out.push_back(a->ValueStr());
    if (const char* text = e->GetText(); text && LooksLikeDataPath(text))
        out.push_back(text);
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        CollectPaths(c, out);
}

} // namespace

void ContentEngineTest::SetUp()
{
    engine = AcquireEngine(ENGINE_VERSION);
    // A fatal failure here skips the test body but not TearDown, which is why TearDown tests the
    // pointer again.
    ASSERT_NE(engine, nullptr);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite and test name make the folder, so different tests do not share a log.
    logFolder = fs::temp_directory_path() / ("content_" + std::string(info->test_suite_name()) + "_" + info->name());
    fs::create_directories(logFolder);
    logPath = (logFolder / "engine.log").string();
    engine->System_SetText(ENGINE_LOG_FILE, logPath.c_str());
    engine->System_SetLoadHook(ENGINE_LOAD_HOOK, &LoadFromDisk);
    engine->System_SetFreeHook(ENGINE_FREE_HOOK, &FreeFromDisk);
}

void ContentEngineTest::TearDown()
{
    if (!engine)
        return;
    engine->System_SetLoadHook(ENGINE_LOAD_HOOK, nullptr);
    engine->System_SetFreeHook(ENGINE_FREE_HOOK, nullptr);
    // The log is detached before its folder is removed below.
    engine->System_SetText(ENGINE_LOG_FILE, nullptr);
    engine->System_DropReference();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(logFolder, ec);
}

std::string ContentEngineTest::Log() const
{
    return ReadAll(logPath);
}

std::vector<std::string> ListFiles(const fs::path& root, const std::vector<std::string>& folders)
{
    std::vector<std::string> files;
    for (const std::string& f : folders) {
        std::error_code ec;
        // A folder that is absent is skipped silently, so callers that need files must check that
        // the list is not empty.
        if (!fs::is_directory(root / f, ec))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / f))
            if (entry.is_regular_file())
                files.push_back(fs::relative(entry.path(), root).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool DataFileExists(const std::string& dataPath)
{
    std::error_code ec;
    return fs::is_regular_file(ResolvePath(dataPath), ec);
}

ScriptCheck CheckResourceScript(const std::string& scriptPath, const std::string& logPath)
{
    ScriptCheck result;
    // The log grows across calls within a test. With 300 bytes before the call and 420 after it,
    // the diagnostics are the last 120.
    const size_t logStart = ReadAll(logPath).size();
    {
        CResourceManager manager(scriptPath.c_str());
        auto fileOf = [&](int kind, const std::string& name) {
            if (!manager.LookupDesc(kind, name.c_str()))
                result.danglingNames.push_back(name);
        };
        for (int kind = 0; kind < RES_KIND_COUNT; ++kind) {
            for (const auto& [name, desc] : *manager.GetKindMap(kind)) {
                ++result.resourceCount;
                // A description of a type outside this chain still counts as a resource but adds
                // no file and no reference.
                if (auto* d = dynamic_cast<RTexture*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<REffect*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RMusic*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RStream*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RResource*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RStringTable*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RFont*>(desc))
                    result.files.push_back(d->fileName);
                else if (auto* d = dynamic_cast<RParticle*>(desc)) {
                    result.files.push_back(d->fileName);
                    fileOf(RES_KIND_SPRITE, d->spriteName);
                } else if (auto* d = dynamic_cast<RSprite*>(desc))
                    fileOf(RES_KIND_TEXTURE, d->textureName);
                else if (auto* d = dynamic_cast<RDistort*>(desc))
                    fileOf(RES_KIND_TEXTURE, d->textureName);
            }
        }
    }
    // Read after the block above has destroyed the manager, so messages logged during its
    // destruction are included.
    result.diagnostics = ReadAll(logPath).substr(logStart);
    return result;
}

std::vector<std::string> XmlDataPaths(const std::string& xmlPath)
{
    std::vector<std::string> out;
    TiXmlDocument doc;
    // A file that does not parse gives an empty list, the same as one without paths.
    if (!doc.LoadFile(xmlPath.c_str()))
        return out;
    for (const TiXmlElement* e = doc.FirstChildElement(); e; e = e->NextSiblingElement())
        CollectPaths(e, out);
    return out;
}

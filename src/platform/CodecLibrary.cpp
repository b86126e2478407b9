/*
 * Opens the codec shared libraries at run time and fills one table of function pointers for FFmpeg
 * and one for libopenmpt. Ffmpeg and Openmpt run their group's loader under its once_flag, so
 * table, result and error text are written by one thread and only read after that. A loader opens
 * the libraries, binds the names listed in the header, then lets Finish settle the outcome. The
 * preloads call the same two accessors on a worker, so a caller arriving meanwhile waits instead
 * of loading twice.
 */
#include "platform/CodecLibrary.h"

#include "platform/PlatformLog.h"

#include <libopenmpt/libopenmpt_version.h>

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {

// The run-time names of the libraries the headers describe.
#define GAME_SONAME(base, major) "lib" base ".so." AV_STRINGIFY(major)
// The major number comes from the headers compiled against, so a library with another major
// version, whose structs may be laid out differently, is not opened.
constexpr const char* kSoname_avutil = GAME_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kSoname_swresample = GAME_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR);
constexpr const char* kSoname_swscale = GAME_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR);
constexpr const char* kSoname_avcodec = GAME_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kSoname_avformat = GAME_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kSoname_openmpt = GAME_SONAME("openmpt", OPENMPT_API_VERSION_MAJOR);
#undef GAME_SONAME

// One group of libraries loaded together, or not at all.
template <class Api>
struct Group
{
    std::once_flag once;
    Api api;
    bool ok = false;
    // Empty means no failure so far; Finish derives ok from it.
    std::string error;
};

// Opens a library privately; the handle is kept for the life of the process.
void* OpenLibrary(const char* soname, std::string& error)
{
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    // Only the first failure is recorded, since later ones often follow from it.
    if (!handle && error.empty()) {
        const char* why = dlerror();
        error = why ? why : std::string("cannot open ") + soname;
    }
    return handle;
}

template <class Function>
void Bind(void* library, const char* name, Function& slot, std::string& error)
{
    // OpenLibrary has already recorded why the library is absent.
    if (!library)
        return;
    void* address = dlsym(library, name);
    if (!address) {
        if (error.empty())
            error = std::string("function ") + name + " is missing";
        return;
    }
    slot = reinterpret_cast<Function>(address);
}

template <class Api>
void Finish(Group<Api>& group, const char* what)
{
    group.ok = group.error.empty();
    if (!group.ok) {
        // Drops the pointers bound before the failure, so that no half-filled table remains.
        group.api = Api{};
        PlatformLog("Can't load the %s libraries: %s", what, group.error.c_str());
    }
}

Group<FfmpegApi>& FfmpegGroup()
{
    static Group<FfmpegApi> group;
    return group;
}

Group<OpenmptApi>& OpenmptGroup()
{
    static Group<OpenmptApi> group;
    return group;
}

void LoadFfmpeg()
{
    Group<FfmpegApi>& g = FfmpegGroup();
    void* lib_avutil = OpenLibrary(kSoname_avutil, g.error);
    void* lib_swresample = OpenLibrary(kSoname_swresample, g.error);
    void* lib_swscale = OpenLibrary(kSoname_swscale, g.error);
    void* lib_avcodec = OpenLibrary(kSoname_avcodec, g.error);
    void* lib_avformat = OpenLibrary(kSoname_avformat, g.error);
// Pastes the list's library name onto lib_, so the variables above must be named to match:
// X(avcodec, av_packet_free) becomes Bind(lib_avcodec, "av_packet_free", g.api.av_packet_free,
// g.error).
#define GAME_BIND(library, name) Bind(lib_##library, #name, g.api.name, g.error);
    GAME_FFMPEG_FUNCTIONS(GAME_BIND)
#undef GAME_BIND
    Finish(g, "FFmpeg");
}

void LoadOpenmpt()
{
    Group<OpenmptApi>& g = OpenmptGroup();
    void* lib_openmpt = OpenLibrary(kSoname_openmpt, g.error);
#define GAME_BIND(library, name) Bind(lib_##library, #name, g.api.name, g.error);
    GAME_OPENMPT_FUNCTIONS(GAME_BIND)
#undef GAME_BIND
    Finish(g, "libopenmpt");
}

// The worker of a preload; joined at exit so that no load runs while the process ends.
struct Preloader
{
    std::once_flag once;
    std::thread worker;
    ~Preloader()
    {
        // Not joinable when the thread was never started.
        if (worker.joinable())
            worker.join();
    }
};

// Starts Load on the preloader's worker, once.
template <class Load>
void StartPreload(Preloader& p, Load load)
{
    std::call_once(p.once, [&p, load] {
        try {
            p.worker = std::thread(load);
        } catch (const std::system_error&) {
            // No thread: the first user loads it.
        }
    });
}

} // namespace

const FfmpegApi* CodecLibrary::Ffmpeg()
{
    Group<FfmpegApi>& g = FfmpegGroup();
    std::call_once(g.once, LoadFfmpeg);
    return g.ok ? &g.api : nullptr;
}

const OpenmptApi* CodecLibrary::Openmpt()
{
    Group<OpenmptApi>& g = OpenmptGroup();
    std::call_once(g.once, LoadOpenmpt);
    return g.ok ? &g.api : nullptr;
}

std::string CodecLibrary::FfmpegError()
{
    // Makes sure the load has finished before the text is read; it is empty after a success.
    Ffmpeg();
    return FfmpegGroup().error;
}

std::string CodecLibrary::OpenmptError()
{
    Openmpt();
    return OpenmptGroup().error;
}

void CodecLibrary::Preload()
{
    // The group exists before the worker so that it outlives it at exit.
    FfmpegGroup();
    static Preloader preloader;
    StartPreload(preloader, [] { Ffmpeg(); });
}

void CodecLibrary::PreloadModules()
{
    // Built before the preloader, hence destroyed after it: the worker is joined while its group
    // still exists.
    OpenmptGroup();
    static Preloader preloader;
    StartPreload(preloader, [] { Openmpt(); });
}

// Linked into every test program that draws: leak reports of the system libraries behind a
// GL window (X11, Mesa, LLVM), built in so that a program started outside CTest has them too.
#include <dlfcn.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libSDL2\n"
           "leak:libGLX_mesa.so\n"
           "leak:libgallium\n"
           "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libfontconfig.so\n";
}

namespace {

// Mesa unloads its driver when the last context goes; the leak check at exit
// could then no longer tell the driver's allocations from ours. Keep it loaded.
const bool kDriverPinned = [] {
    for (const char* name : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libLLVM-15.so.1"})
        dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    return true;
}();

} // namespace

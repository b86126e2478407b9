// Program entry: the command line is the arguments joined by single blanks.
#include "app/GameEntry.h"
#include "platform/MessageBox.h"
#include "platform/RasteriserThreads.h"

#include <exception>
#include <string>

int main(int argc, char** argv)
{
    PlatformLimitRasteriserThreads();
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    const char* line = commandLine.c_str();
    int result = 0;
    bool shutDown = false;
    try {
        result = GameMain(0, &line);
        if (result != -1) {
            // A start that failed is no success for whoever started the program.
            if (!RunGame())
                result = 1;
            shutDown = true;
            ShutdownGame();
        }
    } catch (const std::exception& e) {
        PlatformMessageBox(e.what(), "Error!", PLATFORM_MB_OK);
        result = 1;
        // The scene and the screens go while the globals they use still exist, not in the
        // destructors after main.
        if (!shutDown) {
            try {
                ShutdownGame();
            } catch (const std::exception&) {
            }
        }
    }
    return result;
}

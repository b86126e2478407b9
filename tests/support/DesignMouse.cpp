#include "support/DesignMouse.h"

#include "support/TestProcess.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

DesignMouse::DesignMouse(std::string id) : window(std::move(id))
{
    const std::string size = ShellOutput("xdotool getwindowgeometry " + window + " | awk '/Geometry/ {print $2}'");
    w = std::atoi(size.c_str());
    h = std::atoi(size.c_str() + size.find('x') + 1);
}

void DesignMouse::MoveTo(int x, int y) const
{
    ShellOutput("xdotool mousemove --window " + window + " " + std::to_string(x * w / 1024) + " " +
                std::to_string(y * h / 768) + " 2>/dev/null");
}

void DesignMouse::Click(int x, int y) const
{
    MoveTo(x, y);
    std::this_thread::sleep_for(150ms);
    ShellOutput("xdotool click 1 2>/dev/null");
}

void DesignMouse::Glide(int fromX, int fromY, int toX, int toY) const
{
    for (int step = 1; step <= 8; ++step) {
        MoveTo(fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8);
        std::this_thread::sleep_for(60ms);
    }
}

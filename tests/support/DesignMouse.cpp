/*
 * Runs xdotool and ImageMagick's import through the shell to move, click and sample one window.
 * The constructor reads the window's size once and design coordinates are scaled by it, so a
 * window resized later needs a new object. Clicks and glides both go through MoveTo.
 */
#include "support/DesignMouse.h"

#include "support/TestProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

DesignMouse::DesignMouse(std::string id) : window(std::move(id))
{
    const std::string size = ShellOutput("xdotool getwindowgeometry " + window + " | awk '/Geometry/ {print $2}'");
    // atoi stops at the x, so "1280x960" gives w 1280 here and h 960 from the text after it.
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
    // The start point itself is not visited: a glide from 0 to 80 stops at 10, 20 and so on up to
    // 80.
    for (int step = 1; step <= 8; ++step) {
        MoveTo(fromX + (toX - fromX) * step / 8, fromY + (toY - fromY) * step / 8);
        std::this_thread::sleep_for(60ms);
    }
}

std::array<int, 3> DesignMouse::Mean(int x, int y, int width, int height) const
{
    const std::string crop = std::to_string(width * w / 1024) + "x" + std::to_string(height * h / 768) + "+" +
                             std::to_string(x * w / 1024) + "+" + std::to_string(y * h / 768);
    const std::string text = ShellOutput("import -silent -window " + window + " -crop " + crop +
                                         " -resize 1x1! -depth 8 txt:- 2>/dev/null | tail -1");
    // Stays -1 in each channel when the output holds no parenthesis, a value no real colour has.
    std::array<int, 3> rgb{-1, -1, -1};
    const size_t open = text.find('(');
    if (open != std::string::npos)
        std::sscanf(text.c_str() + open, "(%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]);
    return rgb;
}

int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

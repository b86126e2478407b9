// Drives the mouse of the game's window in design coordinates (1024 x 768), scaled to the
// window's size, through xdotool; and reads the window's colours.
#pragma once

#include <array>
#include <string>

class DesignMouse
{
public:
    explicit DesignMouse(std::string id);
    void MoveTo(int x, int y) const;
    void Click(int x, int y) const;
    // Small steps, so that the held element follows the cursor on every frame.
    void Glide(int fromX, int fromY, int toX, int toY) const;

    // Mean red, green and blue (0 to 255) of a design rectangle of a screenshot of the window.
    std::array<int, 3> Mean(int x, int y, int width, int height) const;

    std::string window;
    int w = 1024;
    int h = 768;
};

// The sum of the channel differences of two colours.
int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b);

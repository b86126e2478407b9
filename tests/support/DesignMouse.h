// Drives the mouse of the game's window in design coordinates (1024 x 768), scaled to the
// window's size, through xdotool.
#pragma once

#include <string>

class DesignMouse
{
public:
    explicit DesignMouse(std::string id);
    void MoveTo(int x, int y) const;
    void Click(int x, int y) const;
    // Small steps, so that the held element follows the cursor on every frame.
    void Glide(int fromX, int fromY, int toX, int toY) const;

    std::string window;
    int w = 1024;
    int h = 768;
};

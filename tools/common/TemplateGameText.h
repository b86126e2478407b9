// Text helpers of the picture tools that write template mini-games: the numbers, points and tags
// of a description, the sprites of its resource script, and the three files of a game (picture,
// resource script, description) under the gallery's folder, and a picture in a texture of its own.
// Header-only, as ContentIo.h.
#pragma once

#include "ContentIo.h"
#include "../make_pictures/Raster.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace template_text {

inline const std::string kFolder = "Data/Maps/Gallery/";

inline std::string Num(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

inline std::string Point(const char* tag, float x, float y)
{
    return std::string("<") + tag + " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" />";
}

// <tag>value</tag>, the value as it stands.
inline std::string Text(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">";
}

template <class T>
std::string Tag(const char* tag, T value)
{
    return std::string("<") + tag + ">" + std::to_string(value) + "</" + tag + ">";
}

inline std::string Sprite(const std::string& game, const std::string& name, int x, int y, int w, int h, int hx, int hy)
{
    return "Sprite \"" + name + "\" { texture = \"tex_" + game + "\" rect = " + std::to_string(x) + ", " + std::to_string(y) +
           ", " + std::to_string(w) + ", " + std::to_string(h) + " hotspot = " + std::to_string(hx) + ", " +
           std::to_string(hy) + " }\n";
}

inline std::string States(const std::vector<std::string>& looks)
{
    std::string out = "<States>";
    for (const std::string& look : looks)
        out += "<action>" + look + "</action>";
    return out + "</States>";
}

// A "Points" list of the points given.
inline std::string Points(const std::vector<std::pair<float, float>>& points)
{
    std::string out = "<Points size=\"" + std::to_string(points.size()) + "\">";
    for (const auto& [x, y] : points)
        out += Point("point", x, y);
    return out + "</Points>";
}

inline std::string Element(int id, int mutex, const std::string& states, float x, float y, const std::string& members)
{
    return "        <Sprite>" + states + Tag("id", id) + Tag("mutex", mutex) + Point("position", x, y) + members +
           "</Sprite>\n";
}

// A description of the game's elements on a field at (256, 160), the mini window's corner, or
// at the origin given, written by the tool named.
inline std::string Description(const std::string& tool, const std::string& comment, const std::string& game,
                               const std::string& head, const std::string& elements, float originX = 256.0f,
                               float originY = 160.0f)
{
    return "<?xml version=\"1.0\" ?>\n<!-- " + comment + " (tools/" + tool + ") -->\n<TWordsDesc>\n"
           "    <Resource>" + kFolder + game + ".res</Resource>\n"
           "    <Puzzle>\n        <field_data>" + Point("position", originX, originY) + "</field_data>\n    </Puzzle>\n" +
           head + "    <Sprites_Desc_States>\n" + elements + "    </Sprites_Desc_States>\n</TWordsDesc>\n";
}

// The game's picture (its channels in steps of `quantStep`, which packs smaller), resource
// script (its texture, then `res`) and description.
inline bool WriteGame(const std::string& tool, const std::filesystem::path& folder, const std::string& game,
                      const Canvas& picture, const std::string& what, const std::string& res, const std::string& desc,
                      int quantStep = 1)
{
    bool ok = content::WritePng(folder / (game + ".png"), picture.Width(), picture.Height(), picture.ToBytes(quantStep));
    ok = content::WriteText(folder / (game + ".res"), "; " + what + " (tools/" + tool + ")\nTexture \"tex_" + game +
                                                          "\" { filename = \"" + kFolder + game + ".png\" }\n" + res) && ok;
    return content::WriteText(folder / (game + ".xml"), desc) && ok;
}

// A picture in a texture of its own, its hot spot given: its file, texture and sprite lines.
inline bool OwnPicture(const std::filesystem::path& folder, const std::string& file, const Canvas& c, int hx, int hy,
                       std::string& res)
{
    res += "Texture \"tex_" + file + "\" { filename = \"" + kFolder + file + ".png\" }\n" + "Sprite \"spt_" + file +
           "\" { texture = \"tex_" + file + "\" rect = 0, 0, " + std::to_string(c.Width()) + ", " +
           std::to_string(c.Height()) + " hotspot = " + std::to_string(hx) + ", " + std::to_string(hy) + " }\n";
    return content::WritePng(folder / (file + ".png"), c.Width(), c.Height(), c.ToBytes());
}

} // namespace template_text

#include "platform/ParticleEffectFile.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The effect file format (text, one statement a line, words split by blanks or tabs; a "#"
// starts a comment to the end of the line; keywords are lower case):
//
//   particles 1                      first statement: the format and its version
//   emitter NAME                     opens an emitter (a file holds one or more)
//     duration SECONDS               emission time of one pass; 0 endless (default 0)
//     position_mode 0|1              1 live particles follow the emitter, 0 they stay (default 1)
//     area WIDTH HEIGHT              box around the emitter where particles are born (0 0)
//     direction DEGREES              the emitter's starting direction (0)
//     type NAME                      opens a particle type of the emitter (one or more)
//       image FILE COLUMNS ROWS CELL_W CELL_H
//                                    frames: FILE (in the particle textures folder, no
//                                    folder part) cut into COLUMNS x ROWS cells, each held
//                                    in the atlas at CELL_W x CELL_H pixels
//       frames random|life           one random frame per particle, or frames over the life
//       rate PER_SECOND              birth rate (10)
//       burst COUNT                  particles born at each start of the emission (0)
//       max COUNT                    live particles of the type at most (4096)
//       life MIN MAX                 seconds (1 1)
//       speed MIN MAX                pixels per second (0 0)
//       angle DEGREES SPREAD         flight direction from the emitter's, 0 right, 90 down,
//                                    and the whole width of the fan around it (0 0)
//       gravity X Y                  pixels per second squared (0 0)
//       spin MIN MAX                 degrees per second (0 0)
//       size START END               quad width in pixels over the life (16 16)
//       color RRGGBB RRGGBB          hexadecimal colour over the life (FFFFFF FFFFFF)
//       alpha START END              0-255 over the life (255 255)
//       intense 0|1                  1 draws additively (0)
//       diagrams N ...               the diagrams the game may scale (default all):
//                                    0 rate, 1 life, 2 speed, 3 size, 4 alpha
//     end                            closes the type
//   end                              closes the emitter
//
// Numbers must be finite and are clamped to sane ranges (counts, sizes, times); an unknown
// keyword, a missing value, an unclosed block or an emitter without a type fails the file.

namespace
{
constexpr int kMaxEmitters = 64;
constexpr int kMaxTypes = 16;
constexpr int kMaxParticlesPerType = 65536;
constexpr int kMaxCells = 1024;
constexpr float kMaxTime = 3600.0f;
constexpr float kMaxLength = 100000.0f;

struct Line
{
    std::vector<std::string> words;
    int number = 0;
};

std::vector<Line> SplitLines(const char* data, size_t size)
{
    std::vector<Line> lines;
    Line current;
    current.number = 1;
    std::string word;
    bool comment = false;
    auto endWord = [&] {
        if (!word.empty())
            current.words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < size; ++i)
    {
        const char c = data[i];
        if (c == '\n')
        {
            endWord();
            if (!current.words.empty())
                lines.push_back(current);
            current.words.clear();
            ++current.number;
            comment = false;
            continue;
        }
        if (comment)
            continue;
        if (c == '#')
        {
            endWord();
            comment = true;
        }
        else if (c == ' ' || c == '\t' || c == '\r')
            endWord();
        else
            word += c;
    }
    endWord();
    if (!current.words.empty())
        lines.push_back(current);
    return lines;
}

bool ReadFloat(const std::string& text, float lo, float hi, float* out)
{
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v))
        return false;
    *out = v < lo ? lo : (v > hi ? hi : v);
    return true;
}

bool ReadInt(const std::string& text, int lo, int hi, int* out)
{
    float v = 0.0f;
    if (!ReadFloat(text, static_cast<float>(lo), static_cast<float>(hi), &v))
        return false;
    *out = static_cast<int>(v);
    return true;
}

bool ReadColor(const std::string& text, uint32_t* out)
{
    if (text.empty() || text.size() > 8)
        return false;
    char* end = nullptr;
    const unsigned long v = std::strtoul(text.c_str(), &end, 16);
    if (*end != '\0')
        return false;
    *out = static_cast<uint32_t>(v) & 0xFFFFFFu;
    return true;
}

class Reader
{
public:
    explicit Reader(std::string& error) : m_error(error) {}

    bool Fail(const Line& line, const char* what)
    {
        char text[160];
        std::snprintf(text, sizeof text, "line %d: %s", line.number, what);
        m_error = text;
        return false;
    }

    bool Pair(const Line& l, float lo, float hi, float* a, float* b)
    {
        if (l.words.size() != 3 || !ReadFloat(l.words[1], lo, hi, a) || !ReadFloat(l.words[2], lo, hi, b))
            return Fail(l, "two numbers expected");
        return true;
    }

    bool One(const Line& l, float lo, float hi, float* a)
    {
        if (l.words.size() != 2 || !ReadFloat(l.words[1], lo, hi, a))
            return Fail(l, "one number expected");
        return true;
    }

    bool OneInt(const Line& l, int lo, int hi, int* a)
    {
        if (l.words.size() != 2 || !ReadInt(l.words[1], lo, hi, a))
            return Fail(l, "one whole number expected");
        return true;
    }

    bool TypeStatement(const Line& l, ParticleTypeDesc& t)
    {
        const std::string& k = l.words[0];
        if (k == "image")
        {
            if (l.words.size() != 6 || l.words[1].find_first_of("/\\") != std::string::npos || l.words[1] == ".." ||
                !ReadInt(l.words[2], 1, 64, &t.columns) || !ReadInt(l.words[3], 1, 64, &t.rows) ||
                !ReadInt(l.words[4], 1, kMaxCells, &t.cellWidth) || !ReadInt(l.words[5], 1, kMaxCells, &t.cellHeight))
                return Fail(l, "image FILE COLUMNS ROWS CELL_W CELL_H expected (a plain file name)");
            t.imageFile = l.words[1];
            return true;
        }
        if (k == "frames")
        {
            if (l.words.size() != 2 || (l.words[1] != "random" && l.words[1] != "life"))
                return Fail(l, "frames random|life expected");
            t.animateFrames = l.words[1] == "life";
            return true;
        }
        if (k == "rate")
            return One(l, 0.0f, 100000.0f, &t.rate);
        if (k == "burst")
            return OneInt(l, 0, kMaxParticlesPerType, &t.burst);
        if (k == "max")
            return OneInt(l, 0, kMaxParticlesPerType, &t.maxParticles);
        if (k == "life")
        {
            if (!Pair(l, 0.001f, kMaxTime, &t.lifeMin, &t.lifeMax))
                return false;
            if (t.lifeMax < t.lifeMin)
                t.lifeMax = t.lifeMin;
            return true;
        }
        if (k == "speed")
            return Pair(l, -kMaxLength, kMaxLength, &t.speedMin, &t.speedMax);
        if (k == "angle")
            return Pair(l, -3600.0f, 3600.0f, &t.angle, &t.spread);
        if (k == "gravity")
            return Pair(l, -kMaxLength, kMaxLength, &t.gravityX, &t.gravityY);
        if (k == "spin")
            return Pair(l, -36000.0f, 36000.0f, &t.spinMin, &t.spinMax);
        if (k == "size")
            return Pair(l, 0.0f, 4096.0f, &t.sizeStart, &t.sizeEnd);
        if (k == "alpha")
            return Pair(l, 0.0f, 255.0f, &t.alphaStart, &t.alphaEnd);
        if (k == "color")
        {
            if (l.words.size() != 3 || !ReadColor(l.words[1], &t.colorStart) || !ReadColor(l.words[2], &t.colorEnd))
                return Fail(l, "two hexadecimal colours expected");
            return true;
        }
        if (k == "intense")
        {
            int v = 0;
            if (!OneInt(l, 0, 1, &v))
                return false;
            t.intense = v != 0;
            return true;
        }
        if (k == "diagrams")
        {
            t.diagramMask = 0;
            for (size_t i = 1; i < l.words.size(); ++i)
            {
                int d = 0;
                if (!ReadInt(l.words[i], 0, PARTICLE_DIAGRAM_COUNT - 1, &d))
                    return Fail(l, "diagram numbers 0-4 expected");
                t.diagramMask |= 1u << d;
            }
            return true;
        }
        return Fail(l, "unknown statement in a type");
    }

    bool EmitterStatement(const Line& l, ParticleEmitterDesc& e)
    {
        const std::string& k = l.words[0];
        if (k == "duration")
            return One(l, 0.0f, kMaxTime, &e.duration);
        if (k == "position_mode")
            return OneInt(l, 0, 1, &e.positionMode);
        if (k == "area")
            return Pair(l, 0.0f, kMaxLength, &e.areaWidth, &e.areaHeight);
        if (k == "direction")
            return One(l, -3600.0f, 3600.0f, &e.direction);
        return Fail(l, "unknown statement in an emitter");
    }

    bool Run(const std::vector<Line>& lines, std::vector<ParticleEmitterDesc>& out)
    {
        if (lines.empty() || lines[0].words.size() != 2 || lines[0].words[0] != "particles" || lines[0].words[1] != "1")
        {
            m_error = "not a particle effect file (first statement \"particles 1\")";
            return false;
        }
        ParticleEmitterDesc* emitter = nullptr;
        ParticleTypeDesc* type = nullptr;
        for (size_t i = 1; i < lines.size(); ++i)
        {
            const Line& l = lines[i];
            const std::string& k = l.words[0];
            if (k == "emitter")
            {
                if (emitter)
                    return Fail(l, "emitter inside an emitter");
                if (l.words.size() != 2)
                    return Fail(l, "emitter NAME expected");
                if (out.size() >= static_cast<size_t>(kMaxEmitters))
                    return Fail(l, "too many emitters");
                out.emplace_back();
                emitter = &out.back();
                emitter->name = l.words[1];
            }
            else if (k == "type")
            {
                if (!emitter || type)
                    return Fail(l, "type outside an emitter");
                if (l.words.size() != 2)
                    return Fail(l, "type NAME expected");
                if (emitter->types.size() >= static_cast<size_t>(kMaxTypes))
                    return Fail(l, "too many types");
                emitter->types.emplace_back();
                type = &emitter->types.back();
                type->name = l.words[1];
            }
            else if (k == "end")
            {
                if (l.words.size() != 1)
                    return Fail(l, "end takes no value");
                if (type)
                    type = nullptr;
                else if (emitter)
                {
                    if (emitter->types.empty())
                        return Fail(l, "emitter without a type");
                    emitter = nullptr;
                }
                else
                    return Fail(l, "end without a block");
            }
            else if (type)
            {
                if (!TypeStatement(l, *type))
                    return false;
            }
            else if (emitter)
            {
                if (!EmitterStatement(l, *emitter))
                    return false;
            }
            else
                return Fail(l, "statement outside an emitter");
        }
        if (emitter)
        {
            m_error = "unclosed block at the end of the file";
            return false;
        }
        if (out.empty())
        {
            m_error = "no emitter";
            return false;
        }
        return true;
    }

private:
    std::string& m_error;
};
} // namespace

bool ParticleEffectFile::Parse(const char* data, size_t size, std::vector<ParticleEmitterDesc>& out, std::string& error)
{
    out.clear();
    error.clear();
    if (!data)
    {
        error = "no file image";
        return false;
    }
    Reader reader(error);
    if (!reader.Run(SplitLines(data, size), out))
    {
        out.clear();
        return false;
    }
    return true;
}

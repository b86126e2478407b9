// The developer overlay configured by "debug_info" in the game parameters file: the
// 4:3 border lines of a wider design screen, the hint-target and control-info flags
// that the text boxes and the hidden-object games read, and a few timed message lines.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CBitmapFont;
class TiXmlElement;

class CDebugInfo
{
public:
    enum : uint64_t { MODE_BORDER = 2, MODE_CTRL_INFO = 4, MODE_HINT_TARGET = 8 };
    enum : uint64_t { INFO_NAME = 2, INFO_RECT = 4 };

    struct TMode
    {
        explicit TMode(int32_t k) : kind(k) {}
        virtual ~TMode() = default;
        int32_t kind;
    };
    struct TCtrlMode : TMode
    {
        TCtrlMode() : TMode(4) {}
        int32_t controlType = 0;
        uint64_t infoFlags = 0;
    };
    struct TLine
    {
        std::wstring text;
        float timeLeft = 0.0f;
    };

    CDebugInfo() = default;
    ~CDebugInfo();
    CDebugInfo(const CDebugInfo&) = delete;
    CDebugInfo& operator=(const CDebugInfo&) = delete;

    // Reads "Data/Game_Param.xml"; an unreadable file or a missing element leaves it empty.
    void Load();
    // The same from a parsed "Game_Params" root (null: nothing).
    void LoadFrom(const TiXmlElement* gameParams);
    void Update(float dt);
    void Render();
    void AddMessage(const char* utf8Text);

    // Where the border lines stand for a window width and height.
    static float BorderInset(int windowWidth, int windowHeight);

    CBitmapFont* font = nullptr;
    std::vector<TMode*> modes;
    std::vector<TLine> lines;
    uint64_t modeFlags = 0;
    uint64_t controlTypeFlags = 0;
    std::map<int32_t, uint64_t> controlInfoFlags;

private:
    void ParseMode(const TiXmlElement* mode);
};

extern CDebugInfo g_DebugInfo;

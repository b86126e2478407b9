// Texts of the GUI's text controls from arbitrary bytes: colour codes and "@" breaks parsed
// by a text control and laid out by a text box (wrapped or single-line, by spaces or by
// character, every alignment), then drawn; and the same bytes typed into an edit field as
// characters and keys. The first byte picks the box's options; the rest, read as UTF-8, is
// the text. A bitmap font of the target's own (glyphs without pages) measures the glyphs.
#include "engine/Engine.h"
#include "data/TGameParams.h"
#include "gui/CEditField.h"
#include "gui/CText.h"
#include "gui/CTextBox.h"
#include "shell/CFontRegistry.h"
#include "shell/TextConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace
{
std::string WriteFont()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("gui_texts_fuzz_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "font.xml";
    std::string xml = "<?xml version=\"1.0\"?>\n<font><common lineHeight=\"20\" base=\"16\"/><chars>";
    for (int code = 32; code < 127; ++code)
        xml += "<char id=\"" + std::to_string(code) + "\" width=\"" + std::to_string(code % 13) +
               "\" height=\"18\" xadvance=\"" + std::to_string(code % 17) + "\"/>";
    xml += "<char id=\"1078\" width=\"40\" height=\"18\" xadvance=\"120\"/></chars></font>\n";
    if (std::FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(xml.data(), 1, xml.size(), file);
        std::fclose(file);
    }
    return path.string();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine* engine = AcquireEngine(ENGINE_VERSION);
    static const std::string fontPath = (CreateFontRegistry(), WriteFont());
    (void)engine;
    if (size == 0)
        return 0;
    const uint8_t options = data[0];
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::wstring text;
    if (!Utf8ToWide(bytes, &text))
        text.assign(bytes.begin(), bytes.end());

    CText label;
    label.type = 5; // "Text": every new text restarts the typed-out effect
    label.effectEnabled = (options & 1) != 0;
    label.mainBitmapFont = FindFont(fontPath);
    label.SetSize(40 + (options >> 4) * 10, 30);
    label.SetTextOption(options % 3);
    label.SetText(text);
    for (int frame = 0; frame < 3; ++frame)
    {
        label.UpdateInput(0.5f);
        label.Render();
    }

    g_GameParams.textbox_wrap_strings_by_symbol = (options & 2) != 0;
    CTextBox box;
    box.SetFont(fontPath);
    box.SetSize(1 + (options >> 3) * 9, 60);
    box.ParseStyleFlags((options & 4) ? "TS_MULTILINE TS_ALIGNHCENTER TS_ALIGNVCENTER" : "TS_ALIGNRIGHT TS_ALIGNBOTTOM");
    box.SetRotation(static_cast<float>(options) * 0.01f);
    box.SetText(text);
    float w = 0.0f, h = 0.0f;
    box.MeasureText(&w, &h);
    if (w < 0.0f || h < 0.0f)
        std::abort();
    box.SetColor(0xFF102030u);
    box.Render();
    box.Update(0.1f);

    CEditField field;
    field.maxCount = static_cast<int32_t>(options % 9) - 1;
    field.allowedChars.insert(text.begin(), text.end());
    field.BeginEdit();
    for (const wchar_t c : text)
    {
        field.OnCharTyped(static_cast<int>(c));
        field.OnKeyPressed(static_cast<int>(c) & 0x3F);
        if ((c & 7) == 0)
            field.SetText(text.substr(0, static_cast<size_t>(c) % (text.size() + 1)));
    }
    (void)field.GetTextWithoutCaret();
    field.EndEdit();
    g_GameParams.textbox_wrap_strings_by_symbol = false;
    return 0;
}

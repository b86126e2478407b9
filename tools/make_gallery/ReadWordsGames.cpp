// The gallery's unscrambled words, written into OUT/Data/Maps/Gallery/, in the mini window of
// 512 x 384 at (256, 160): the description (root "TReadWordsDesc"), its letter file (root
// "Letters_Desc") and the letters' resource script, each letter tile a texture of its own in
// two looks (plain, lit), since the cursor follows a letter's pixels.
// - read_words_gallery: OWL, LAMP, KEY and the Cyrillic КОТ, three rows shown at a time; two
//   letters of a row clicked one after the other change places, and a row spelling its word
//   fades away for the next.
#include "GalleryGames.h"
#include "GalleryGlyphs.h"
#include "GalleryPaint.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"
#include "../make_pictures/Raster.h"

#include <filesystem>
#include <string>

namespace {
using namespace template_text;

constexpr int kTile = 56;
// Each letter: the character as the words write it (Latin ones keyed in lower case, as the game
// looks them up), its UTF-8 key and the file stem of its tiles.
struct TTileLetter
{
    char32_t shown;
    const char* key;
    const char* stem;
};
const TTileLetter kTileLetters[] = {
    {U'O', "o", "o"}, {U'W', "w", "w"}, {U'L', "l", "l"}, {U'A', "a", "a"}, {U'M', "m", "m"},
    {U'P', "p", "p"}, {U'K', "k", "k"}, {U'E', "e", "e"}, {U'Y', "y", "y"},
    {U'К', "\xD0\x9A", "cyr_ka"}, {U'О', "\xD0\x9E", "cyr_o"}, {U'Т', "\xD0\xA2", "cyr_te"},
};

bool Tile(Glyphs& glyphs, char32_t letter, bool lit, Canvas& c)
{
    Box(c, 3, 3, kTile - 3, kTile - 3, 9, lit ? Hex(0x7a3a12) : Hex(0x4a3220));
    Box(c, 6, 6, kTile - 6, kTile - 6, 7, lit ? Hex(0xf6c454) : Hex(0xefe2c4));
    return glyphs.Draw(c, letter, kTile / 2.0f, kTile / 2.0f + 1.0f, lit ? Hex(0x6a1a08) : Hex(0x2a3444));
}
} // namespace

bool WriteReadWordsGames(const std::filesystem::path& folder)
{
    Glyphs glyphs;
    if (!glyphs.Open(32))
        return false;
    const std::string game = "read_words_gallery";
    std::string res = "; The gallery's unscrambled words (tools/make_gallery): one texture per letter tile and look,\n"
                      "; plain and lit, 56 x 56 with the hot spot at the top left.\n";
    std::string entries;
    bool ok = true;
    for (const TTileLetter& letter : kTileLetters) {
        std::string names[2];
        for (int lit = 0; lit < 2; ++lit) {
            Canvas c(kTile, kTile);
            ok = Tile(glyphs, letter.shown, lit != 0, c) && ok;
            const std::string file = game + "_" + letter.stem + (lit ? "_lit" : "");
            ok = OwnPicture(folder, file, c, 0, 0, res) && ok;
            names[lit] = "spt_" + file;
        }
        entries += "        <action>" + std::string(letter.key) + "|" + names[0] + "|" + names[0] + "|" + names[1] +
                   "</action>\n";
    }
    ok = content::WriteText(folder / (game + ".res"), res) && ok;
    const std::string letters = "<?xml version=\"1.0\" ?>\n<!-- The letters of the gallery's unscrambled words: character, "
                                "plain, second and lit tile (tools/make_gallery) -->\n<Letters_Desc>\n"
                                "    <Resources>" + std::string(kFolder) + game + ".res</Resources>\n    <Letters>\n" +
                                entries + "    </Letters>\n</Letters_Desc>\n";
    ok = content::WriteText(folder / (game + "_letters.xml"), letters) && ok;
    // Rows centred in the window's middle 400 pixels, three of 56 shown from y = 230.
    const std::string desc =
        "<?xml version=\"1.0\" ?>\n<!-- The gallery's unscrambled words: OWL, LAMP, KEY and the Cyrillic "
        "\xD0\x9A\xD0\x9E\xD0\xA2, three rows shown at a time (tools/make_gallery) -->\n<TReadWordsDesc>\n"
        "    <Letters>" + std::string(kFolder) + game + "_letters.xml</Letters>\n"
        "    <cursor>spt_cursor_hand</cursor>\n"
        "    <words>\n        <action>OWL</action>\n        <action>LAMP</action>\n        <action>KEY</action>\n"
        "        <action>\xD0\x9A\xD0\x9E\xD0\xA2</action>\n    </words>\n"
        "    <position x=\"312\" y=\"230\" />\n    <width>400</width>\n    <height>168</height>\n"
        "    <user_sound1>snd_click</user_sound1>\n    <user_sound2>snd_game_start</user_sound2>\n"
        "</TReadWordsDesc>\n";
    return content::WriteText(folder / (game + ".xml"), desc) && ok;
}

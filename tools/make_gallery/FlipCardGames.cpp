// The gallery's turning cards, written into OUT/Data/Maps/Gallery/, each in the mini window of
// 512 x 384 at (256, 160), in the room of locks and levers:
// - card_pairs_gallery (54): eight cards of four kinds on two rows, on the card picture of
//   CardGames.cpp (cards_gallery.res); a card swells, turns and shows its face; two of a kind
//   shrink away, two others stay shown, swap places and turn back. A star above them shows the
//   sparkle movie throughout; the toolbar panel is hidden while the game plays.
#include "GalleryGames.h"

#include "../common/ContentIo.h"
#include "../common/TemplateGameText.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using template_text::Tag;
using template_text::Text;

constexpr const char* kTool = "make_gallery/FlipCardGames.cpp";

// The kinds of the card picture (CardGames.cpp) and how they are dealt.
const char* const kKinds[4] = {"shell", "leaf", "drop", "bell"};
constexpr int kDeal[8] = {1, 3, 0, 2, 0, 2, 3, 1};

bool WriteCardPairs(const std::filesystem::path& folder)
{
    const std::string game = "card_pairs_gallery";
    std::string elements = template_text::Element(1, 0, template_text::States({"spt_cards_star"}), 256.0f, 34.0f,
                                                   Text("movie", "dialog_sparkle"));
    for (int i = 0; i < 8; ++i) {
        const std::string face = std::string("spt_cards_s1_face_") + kKinds[kDeal[i]];
        // Looks by state: 1 back, 2 back under the pointer, 3 clicked, 4 face.
        const std::string looks =
            template_text::States({"spt_cards_s1_back", "spt_cards_s1_back", "spt_cards_s1_back_lit", "spt_cards_s1_back_lit", face});
        elements += template_text::Element(i + 2, 1, looks, 106.0f + 100.0f * static_cast<float>(i % 4),
                                           140.0f + 150.0f * static_cast<float>(i / 4),
                                           Tag("sequence", kDeal[i] + 1) + Text("press_sound", "snd_click") +
                                               Text("user_sound1", "snd_game_start") + Text("user_sound2", "snd_hover") +
                                               Text("move_sound", "snd_hover") + Text("cursor", "spt_cursor_hand"));
    }
    const std::string head = "    <step>4</step>\n    <coeff_swap>1.2</coeff_swap>\n    <pause_time>0.8</pause_time>\n"
                             "    <hide_hint>1</hide_hint>\n    <sound_win>snd_game_start</sound_win>\n";
    std::string desc = template_text::Description(
        kTool,
        "The gallery's card pairs: eight cards (mutex 1) of four kinds by sequence on two rows turn at step scale a second; "
        "two of a kind shrink away, two others stay shown pause_time seconds, swap places at coeff_swap and turn back; the "
        "star (mutex 0) shows its movie; hide_hint hides the toolbar panel",
        game, head, elements);
    // The card picture of the gallery's other card games.
    const std::string own = template_text::kFolder + game + ".res";
    desc.replace(desc.find(own), own.size(), template_text::kFolder + "cards_gallery.res");
    return content::WriteText(folder / (game + ".xml"), desc);
}

} // namespace

bool WriteFlipCardGames(const std::filesystem::path& folder)
{
    return WriteCardPairs(folder);
}

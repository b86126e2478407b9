// make_gallery OUT: writes the demo location "Gallery" into OUT/Data/Maps/Gallery/: a hall whose
// exhibits open one game each (in a mini window unless the table says otherwise), from the table
// kExhibits below. Each exhibit is one object of the hall: state 0 opens its game, the game's win
// moves it to state 1, where it wears a ribbon that a click takes and it gives way to its frame;
// the hall is done when every ribbon is taken. An exhibit of a room (its row's last column, from
// kRooms) stands in that room instead, a sub-location of its own reached by a door at the end of
// the hall and left by a door back.
// Written: the location (main.xml), its map between games (rooms.xml), resources (main.res,
// Objects.res), object list and descriptions (Objects.xml, objects/), texts
// (Localization.xml), the hall's scene and the pictures (hall, mini-window back, map, object
// atlas, and the shelf game's things and places one picture each). The games of the pairs and
// the shelf bring their scenes and objects from here too; a game with pictures of its own
// (FrameworkGames.cpp) gets a scene of its exhibit alone for the level mode
// ("OBJECT_level.xml"), and so does the pairs game, whose cards come with its own scene.
// The writers of the games' own content (GalleryGames.h) are those the rows of
// games/GameClasses.inc name, each run once before the hall is written; a type whose row names
// gallery content has an exhibit here, and an exhibit's type has gallery content by its row.
// Adding a game to the hall or a room is one row of kExhibits.
#include "GalleryGames.h"

#include "../common/ContentIo.h"
#include "../make_pictures/Raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// One exhibit of the hall: its object's name, the label shown for it, the game type it opens,
// the game's description file, the game's parameters ("name:value", ';'-separated) and whether
// the game opens in a mini window over the hall (else full screen, with the picture
// "spt_OBJECT_back" of 1024 x 768 behind it). A game that brings its own pictures names its
// resource script, which the location's resources (for the window's back) and its object
// sprites (for the game's pictures) include, and the window back it defines (else the window's
// back is "spt_OBJECT_back" on the gallery's velvet).
struct TExhibit {
    const char* object;
    const char* label;
    int gameType;
    const char* description;
    const char* params = "";
    bool window = true;
    const char* resources = "";
    const char* back = "";
    // The description of a match-3 helper board beside the game (a game of its own after the
    // exhibits' games, opened by the game's switch button); "" for none.
    const char* helper = "";
    // The scenes its mini window shows before the game opens and after it is won ("path_top",
    // "path_inside"); "" for none.
    const char* top = "";
    const char* inside = "";
    // The room it stands in: 0 the hall, else the room of kRooms it names (from 1).
    int room = 0;
    // The game type of its helper: 65 the match-3 board, 64 the jigsaw.
    int helperType = 65;
    // The game is painted with the palette, which shows big while it plays.
    bool palette = false;
};

const TExhibit kExhibits[] = {
    {"gallery_pairs", "Pairs", 15, "Data/Maps/Gallery/pairs_scene.xml"},
    // The item-placing game shows the items of its own number only while it is the main game.
    // The match-3 helper beside it (tools/make_match3_helper) puts a held thing on its place.
    {"gallery_shelf", "The shelf", 43, "Data/Maps/Gallery/shelf_scene.xml",
     "finds:gallery_cup#1|gallery_bottle#1|gallery_clock#1;inventory_title:gallery_shelf_inventory", false, "", "",
     "Data/Maps/Gallery/shelf_helper.xml"},
    // The games of PressDropRingsGames.cpp.
    {"gallery_gems", "The gems", 21, "Data/Maps/Gallery/buttons_gallery.xml"},
    {"gallery_cauldron", "The cauldron", 22, "Data/Maps/Gallery/drop_gallery.xml"},
    {"gallery_rings", "The rings", 23, "Data/Maps/Gallery/rings_gallery.xml"},
    // The games of PiecesGames.cpp.
    {"gallery_jigsaw", "Jigsaw", 19, "Data/Maps/Gallery/jigsaw_gallery.xml"},
    {"gallery_swaps", "Swaps", 20, "Data/Maps/Gallery/swaps_gallery.xml"},
    {"gallery_lock", "The lock", 17, "Data/Maps/Gallery/lock_gallery.xml"},
    {"gallery_order", "In order", 26, "Data/Maps/Gallery/order_gallery.xml"},
    // Memory, and the flower of FlowerGames.cpp (in the room of locks and levers).
    {"gallery_memory", "Memory", 16, "Data/Maps/Gallery/memory_gallery.xml"},
    {"gallery_flower", "The flower", 93, "Data/Maps/Gallery/flower_gallery.xml", "", true, "", "", "", "", "", 2},
    // The picture puzzle's field stands at its absolute place in the window (pictures from
    // FrameworkGames.cpp).
    {"gallery_puzzle", "Picture puzzle", 5, "Data/Maps/Gallery/puzzle_gallery.xml",
     "click_score:10;double_swap_bonus:50;time_per_click:3;best_time:60;second_best_time:120;best_bonus:300;"
     "second_best_bonus:100;no_bonus:20",
     true, "Data/Maps/Gallery/puzzle_gallery.res", "spt_puzzle_gallery_back"},
    // The word search's words, one with letters beyond ASCII.
    {"gallery_words", "Word search", 11, "Data/Maps/Gallery/words_gallery.xml",
     "finds:na\xC3\xAFve#1|owl#1|bark#1|sea#1|caf\xC3\xA9#1;find_count:5;char_score:10", true,
     "Data/Maps/Gallery/words_gallery.res", "spt_words_gallery_back"},
    // The shelf again, played by the item-placing game that ends on its objects: done once every place
    // holds its thing; the shelf's own back.
    {"gallery_shelf_again", "The shelf again", 157, "Data/Maps/Gallery/shelf_scene.xml",
     "finds:gallery_cup#1|gallery_bottle#1|gallery_clock#1;inventory_title:gallery_shelf_inventory", false, "",
     "spt_gallery_shelf_back"},
    // The click games of ClickGames.cpp.
    {"gallery_inorder", "Tiles in groups", 117, "Data/Maps/Gallery/inorder_gallery.xml"},
    {"gallery_triples", "Three of a kind", 190, "Data/Maps/Gallery/triples_gallery.xml"},
    // The tiles again, kept in a chest: its window first shows the chest shut, whose lid a click
    // opens, then the tiles; once they are done, the chest's inside, whose gem a click lights.
    {"gallery_chest", "The chest", 117, "Data/Maps/Gallery/inorder_gallery.xml", "", true, "", "", "",
     "Data/Maps/Gallery/chest_top_scene.xml", "Data/Maps/Gallery/chest_inside_scene.xml"},
    // The collecting games of CollectGames.cpp.
    {"gallery_curve", "The gem loop", 169, "Data/Maps/Gallery/curve_gallery.xml"},
    {"gallery_modes", "Day and night", 108, "Data/Maps/Gallery/modes_gallery.xml"},
    {"gallery_groups", "Sunset tiles", 229, "Data/Maps/Gallery/groups_gallery.xml"},
    {"gallery_launch", "The launcher", 235, "Data/Maps/Gallery/launch_gallery.xml"},
    // The games of SequenceGames.cpp.
    {"gallery_accordion", "The accordion", 199, "Data/Maps/Gallery/accordion_gallery.xml"},
    {"gallery_casket", "The casket", 202, "Data/Maps/Gallery/casket_gallery.xml"},
    {"gallery_frame", "Word frame", 207, "Data/Maps/Gallery/frame_gallery.xml"},
    {"gallery_abacus", "The abacus", 133, "Data/Maps/Gallery/abacus_gallery.xml"},
    {"gallery_gears", "The gears", 200, "Data/Maps/Gallery/gears_gallery.xml"},
    // The assembly games of AssemblyGames.cpp.
    {"gallery_figure", "The figure", 194, "Data/Maps/Gallery/figure_gallery.xml"},
    {"gallery_rose", "The rose", 241, "Data/Maps/Gallery/sprites_gallery.xml"},
    {"gallery_dice", "Dice in pairs", 249, "Data/Maps/Gallery/partners_gallery.xml"},
    {"gallery_letters", "Four words", 189, "Data/Maps/Gallery/letters_gallery.xml"},
    {"gallery_bishops", "Bishops", 128, "Data/Maps/Gallery/bishops_gallery.xml"},
    // The flower variants of FlowerGames.cpp and the bubble shooters of BubbleGames.cpp.
    {"gallery_flower_swaps", "Swap buttons", 119, "Data/Maps/Gallery/flower_swaps_gallery.xml"},
    {"gallery_flower_lists", "Choosy rotors", 141, "Data/Maps/Gallery/flower_lists_gallery.xml"},
    {"gallery_flower_wheels", "Gem wheels", 167, "Data/Maps/Gallery/flower_wheels_gallery.xml"},
    {"gallery_bubbles", "Bubbles", 197, "Data/Maps/Gallery/bubble_gallery.xml"},
    {"gallery_bubbles_fall", "Falling bubbles", 208, "Data/Maps/Gallery/bubble_fall_gallery.xml"},
    // The timing games of TimingGames.cpp.
    {"gallery_numbers", "Stop the numbers", 124, "Data/Maps/Gallery/numbers_gallery.xml"},
    {"gallery_runner", "Catch the fox", 225, "Data/Maps/Gallery/runner_gallery.xml"},
    {"gallery_firefly", "Catch the firefly", 227, "Data/Maps/Gallery/runner2_gallery.xml"},
    // The match-3 boards of Match3Games.cpp: the board to 2000 points, on which the bomb
    // can be used, the same board to 900 points within 20 moves (lost when they are used up), and
    // the small game, won by five rubies and five topazes and giving the bomb; the first brings
    // the pictures of all three. A board turns about the corner of its first cell, which swings it
    // out of its window, so the rotate buttons of these boards are shown but disabled.
    {"gallery_match3", "Match three", 14, "Data/Maps/Gallery/match3_gallery.xml",
     "game_accept:scores;game_accept_param:2000;disable_rotate:1",
     true, "Data/Maps/Gallery/match3_gallery.res"},
    {"gallery_match3_limit", "Twenty moves", 14, "Data/Maps/Gallery/match3_limit_gallery.xml",
     "game_accept:scores;game_accept_param:900;click_limit:20;disable_rotate:1"},
    {"gallery_match3_small", "Small match three", 51, "Data/Maps/Gallery/match3_small_gallery.xml",
     "game_accept:find_objects;finds:m3_ruby#5|m3_topaz#5;bonus_artefact:m3_bomb;disable_rotate:1"},
    // A field of objects acted upon: three lamps lit by two clicks each, and the key they show.
    {"gallery_lamps", "The lamps", 18, "Data/Maps/Gallery/lamps_scene.xml", "finds:gallery_lamp_key#1;find_count:1"},
    // The layered picture games of LayeredGames.cpp.
    {"gallery_layer_swaps", "Layer swaps", 106, "Data/Maps/Gallery/layers_swap_gallery.xml"},
    {"gallery_layer_wheels", "Wheels", 107, "Data/Maps/Gallery/layers_wheels_gallery.xml"},
    {"gallery_layer_slots", "Rings", 155, "Data/Maps/Gallery/layers_slots_gallery.xml"},
    {"gallery_layer_rows", "Row shifts", 159, "Data/Maps/Gallery/layers_rows_gallery.xml"},
    {"gallery_layer_popup", "Pop-up targets", 170, "Data/Maps/Gallery/layers_popup_gallery.xml"},
    {"gallery_layer_flying", "Flying targets", 244, "Data/Maps/Gallery/layers_flying_gallery.xml"},
    {"gallery_layer_jump", "Jump and catch", 245, "Data/Maps/Gallery/layers_jump_gallery.xml"},
    // Puzzle locks: dials, code wheels, bolts, keypad, wheels and lever, tile pairs, pick and pins.
    {"gallery_dials", "Dial groups", 116, "Data/Maps/Gallery/dials_gallery.xml"},
    {"gallery_codewheels", "Code wheels", 187, "Data/Maps/Gallery/codewheels_gallery.xml"},
    {"gallery_movinglocks", "Bolts in order", 218, "Data/Maps/Gallery/movinglocks_gallery.xml"},
    {"gallery_keypad", "The keypad", 144, "Data/Maps/Gallery/keypad_gallery.xml"},
    {"gallery_wheellock", "Wheels and lever", 131, "Data/Maps/Gallery/wheellock_gallery.xml"},
    {"gallery_pairedtiles", "Tile pairs", 195, "Data/Maps/Gallery/pairedtiles_gallery.xml"},
    {"gallery_pickandpin", "Pick and pins", 166, "Data/Maps/Gallery/pickandpin_gallery.xml"},
    // The card games of CardGames.cpp.
    {"gallery_double", "Flipping pairs", 172, "Data/Maps/Gallery/double_gallery.xml"},
    {"gallery_carousel", "Card carousel", 236, "Data/Maps/Gallery/carousel_gallery.xml"},
    {"gallery_memory_pairs", "Vanishing pairs", 146, "Data/Maps/Gallery/memory_pairs_gallery.xml"},
    // The conveyor matching game and the bubble popper of BeltPopGames.cpp.
    {"gallery_belt", "The fruit belt", 234, "Data/Maps/Gallery/belt_gallery.xml"},
    {"gallery_pop", "Bubble pool", 232, "Data/Maps/Gallery/pop_gallery.xml"},
    // The laser of TurningGames.cpp and the reversi of BoardGames.cpp.
    {"gallery_laser", "The laser", 183, "Data/Maps/Gallery/laser_gallery.xml"},
    {"gallery_reversi", "Reversi", 214, "Data/Maps/Gallery/reversi_gallery.xml"},
    // The main road's bolts, tower and ropes of MainRoadGames.cpp.
    {"gallery_bolts", "The bolts", 126, "Data/Maps/Gallery/bolts_gallery.xml"},
    {"gallery_hanoi", "The tower", 111, "Data/Maps/Gallery/hanoi_gallery.xml"},
    {"gallery_ropes", "The ropes", 223, "Data/Maps/Gallery/ropes_gallery.xml"},
    // The knot games of RopeGames.cpp.
    {"gallery_knots", "The knots", 142, "Data/Maps/Gallery/knots_gallery.xml"},
    {"gallery_knot_places", "Knots in place", 152, "Data/Maps/Gallery/knot_places_gallery.xml"},
    // The staged exhibition of ExhibitionGames.cpp.
    {"gallery_exhibition", "The exhibition", 121, "Data/Maps/Gallery/exhibition_gallery.xml"},
    // The knights of KnightsGames.cpp.
    {"gallery_knights", "The knights", 127, "Data/Maps/Gallery/knights_gallery.xml"},
    // The code-entry locks of LockGames.cpp.
    {"gallery_code5", "Button code", 147, "Data/Maps/Gallery/code5_gallery.xml"},
    {"gallery_keys", "Keys and screen", 196, "Data/Maps/Gallery/keys_gallery.xml"},
    {"gallery_clips", "Buttons and clips", 168, "Data/Maps/Gallery/clips_gallery.xml"},
    {"gallery_chain", "Chained steps", 246, "Data/Maps/Gallery/chain_gallery.xml"},
    {"gallery_owl", "The owl", 220, "Data/Maps/Gallery/owl_gallery.xml"},
    {"gallery_shown", "Shown sequence", 143, "Data/Maps/Gallery/shown_gallery.xml"},
    {"gallery_lockpick", "Lock picking", 221, "Data/Maps/Gallery/lockpick_gallery.xml"},
    // The picture searches of SceneGames.cpp, and the candles on objects of a scene of their own,
    // lit by clicks, the lose dialog of the play screen named (the toolbar panel hidden meanwhile),
    // and the flower pot of a scene of its own, whose seed and can are carried to the pot.
    {"gallery_details", "Find the details", 160, "Data/Maps/Gallery/details_gallery.xml"},
    {"gallery_flashlight", "By flashlight", 217, "Data/Maps/Gallery/flashlight_gallery.xml"},
    {"gallery_candles", "The candles", 3000, "Data/Maps/Gallery/candles_scene.xml",
     "lose_dialog:LoseDialog;inventory_visible:FALSE"},
    {"gallery_morph", "The flower pot", 1000, "Data/Maps/Gallery/morph_scene.xml"},
    // The carried-piece games of CarryGames.cpp.
    {"gallery_key", "The key", 251, "Data/Maps/Gallery/key_gallery.xml"},
    // The gathering games of GatherGames.cpp.
    {"gallery_covers", "Under the lids", 145, "Data/Maps/Gallery/covers_gallery.xml"},
    {"gallery_panels", "Filled panels", 243, "Data/Maps/Gallery/panels_gallery.xml"},
    {"gallery_sockets", "The sockets", 109, "Data/Maps/Gallery/sockets_gallery.xml"},
    // The path-moving games of PathMoveGames.cpp.
    {"gallery_cycles", "Slot cycles", 120, "Data/Maps/Gallery/cycles_gallery.xml"},
    {"gallery_sliders", "Crank sliders", 149, "Data/Maps/Gallery/sliders_gallery.xml"},
    // The swapping and turning games of SwapGames.cpp.
    {"gallery_ring_gems", "Rings and gems", 95, "Data/Maps/Gallery/ring_gems_gallery.xml"},
    {"gallery_links", "Connector tiles", 100, "Data/Maps/Gallery/links_gallery.xml"},
    {"gallery_halfswap", "Half swap", 114, "Data/Maps/Gallery/halfswap_gallery.xml"},
    {"gallery_fresco", "The fresco", 129, "Data/Maps/Gallery/fresco_gallery.xml"},
    // The discs of DiscGames.cpp.
    {"gallery_discs", "Swapped discs", 186, "Data/Maps/Gallery/discs_gallery.xml"},
    // The pushing game of PushGames.cpp.
    {"gallery_push", "Stone basket", 242, "Data/Maps/Gallery/push_gallery.xml"},
    // The ball maze of PathsGames.cpp.
    {"gallery_ball_maze", "The ball maze", 139, "Data/Maps/Gallery/ball_maze_gallery.xml"},
    {"gallery_routing", "Stones home", 148, "Data/Maps/Gallery/routing_gallery.xml"},
    // The grid, labyrinth, node and balance games of NetPathsGames.cpp.
    {"gallery_gather", "Grid stones", 110, "Data/Maps/Gallery/gather_gallery.xml"},
    {"gallery_labyrinth", "Signposts", 101, "Data/Maps/Gallery/labyrinth_gallery.xml"},
    {"gallery_nodes", "Node paths", 191, "Data/Maps/Gallery/nodes_gallery.xml"},
    {"gallery_balance", "The balance", 193, "Data/Maps/Gallery/balance_gallery.xml"},
    // The steered flight of FlightGames.cpp.
    {"gallery_flight", "The paper bird", 239, "Data/Maps/Gallery/fly_gallery.xml"},
    // The linked sliders of HeightGames.cpp.
    {"gallery_heights", "Linked knobs", 115, "Data/Maps/Gallery/heights_gallery.xml"},
    // The rays of RayGames.cpp.
    {"gallery_rays", "Lamps and crystal", 250, "Data/Maps/Gallery/rays_gallery.xml"},
    // The lenses of LensGames.cpp.
    {"gallery_lenses", "The lenses", 140, "Data/Maps/Gallery/lenses_gallery.xml"},
    // The linked discs of LinkedDiscGames.cpp.
    {"gallery_linked_discs", "Linked discs", 188, "Data/Maps/Gallery/linked_discs_gallery.xml"},
    // The link chain, the turning board, the mirrors and the pots of ChainBoardGames.cpp.
    {"gallery_energy", "The link chain", 174, "Data/Maps/Gallery/energy_gallery.xml"},
    {"gallery_board", "Falling balls", 99, "Data/Maps/Gallery/board_gallery.xml"},
    {"gallery_mirrors", "Two-sided mirrors", 105, "Data/Maps/Gallery/mirrors_gallery.xml"},
    {"gallery_pots", "Pots to fill", 103, "Data/Maps/Gallery/pots_gallery.xml"},
    // The walkers of WalkerGames.cpp.
    {"gallery_dark_labyrinth", "In the dark", 219, "Data/Maps/Gallery/dark_labyrinth_gallery.xml"},
    {"gallery_button_maze", "Arrow buttons", 215, "Data/Maps/Gallery/button_maze_gallery.xml"},
    {"gallery_find_step", "Safe steps", 226, "Data/Maps/Gallery/find_step_gallery.xml"},
    // The pieces placed on points of PlacingGames.cpp.
    {"gallery_switch", "Pedestals", 135, "Data/Maps/Gallery/switch_gallery.xml"},
    {"gallery_drag", "Shapes", 156, "Data/Maps/Gallery/drag_gallery.xml"},
    {"gallery_river", "The river", 171, "Data/Maps/Gallery/river_gallery.xml"},
    // The walking path games of PathWalkGames.cpp.
    {"gallery_arrow_walk", "Arrow walk", 175, "Data/Maps/Gallery/arrow_walk_gallery.xml"},
    {"gallery_counted_walk", "Counted steps", 211, "Data/Maps/Gallery/counted_walk_gallery.xml"},
    {"gallery_node_tokens", "Tokens on paths", 238, "Data/Maps/Gallery/node_tokens_gallery.xml"},
    {"gallery_wind", "Crank runner", 132, "Data/Maps/Gallery/wind_gallery.xml"},
    // The room's games: step turns, swaps and networks.
    {"gallery_rotate", "Linked dials", 137, "Data/Maps/Gallery/rotate_gallery.xml", "", true, "", "", "", "", "", 1},
    // The colour and state swaps of ColorSwapGames.cpp, in the room of turns and swaps.
    {"gallery_swap_colors", "Colour tiles", 104, "Data/Maps/Gallery/swap_colors_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_swap_states", "Pip tokens", 182, "Data/Maps/Gallery/swap_states_gallery.xml", "", true, "", "", "", "", "", 1},
    // The linked states of LinkedStateGames.cpp, in the room of turns and swaps.
    {"gallery_counter", "Linked counters", 122, "Data/Maps/Gallery/counter_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_switches", "Colour switches", 154, "Data/Maps/Gallery/switches_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_flood", "The flood", 213, "Data/Maps/Gallery/flood_gallery.xml", "", true, "", "", "", "", "", 1},
    // The pipe games of WaterFlowGames.cpp, in the room of turns and swaps.
    {"gallery_water_swap", "Swapped pipes", 181, "Data/Maps/Gallery/water_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_water_turn", "Turned pipes", 192, "Data/Maps/Gallery/water_turn_gallery.xml", "", true, "", "", "", "", "", 1},
    // The steam network of SteamGames.cpp, in the room of turns and swaps.
    {"gallery_steam_valves", "Steam valves", 179, "Data/Maps/Gallery/steam_valves_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_steam_routing", "Steam switches", 205, "Data/Maps/Gallery/steam_routing_gallery.xml", "", true, "", "", "", "", "", 1},
    // The path swap round a turning hub of HubSwapGames.cpp, in the room of turns and swaps.
    {"gallery_hub_swap", "The hub", 123, "Data/Maps/Gallery/hub_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The linked-pair swap of PairSwapGames.cpp, in the room of turns and swaps.
    {"gallery_pair_swap", "Neighbours", 134, "Data/Maps/Gallery/pair_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The paired-sum swap of SumSwapGames.cpp, in the room of turns and swaps.
    {"gallery_sum_swap", "Nines", 102, "Data/Maps/Gallery/sum_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The track flip of FlipSwapGames.cpp, in the room of turns and swaps.
    {"gallery_flip_swap", "The wagons", 255, "Data/Maps/Gallery/flip_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The ring shift, the place-and-turn swap, the chain exchange and the matching pairs dragged
    // group by group of SwapbGames.cpp, in the room of turns and swaps.
    {"gallery_ring_shift", "The ring", 231, "Data/Maps/Gallery/ring_shift_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_turn_swap", "Turned places", 247, "Data/Maps/Gallery/turn_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_chain_swap", "The chain", 254, "Data/Maps/Gallery/chain_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_synonyms", "Numbers and dots", 96, "Data/Maps/Gallery/synonyms_gallery.xml", "", true, "", "", "", "", "", 1},
    // The row and column shift of SwapcGames.cpp, in the room of turns and swaps.
    {"gallery_row_shift", "Shifting tiles", 248, "Data/Maps/Gallery/row_shift_gallery.xml", "", true, "", "", "", "", "", 1},
    // The magic square of turning rows and sliding columns of SwapcGames.cpp, in the same room.
    {"gallery_magic_rows", "The magic rows", 180, "Data/Maps/Gallery/magic_rows_gallery.xml", "", true, "", "", "", "", "", 1},
    // The state swap with a movie of SwapcGames.cpp, in the same room.
    {"gallery_state_swap", "Six gems", 210, "Data/Maps/Gallery/state_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The pairs in groups of TrueClickGames.cpp, in the room of turns and swaps.
    {"gallery_true_pairs", "Pairs by threes", 125, "Data/Maps/Gallery/true_pairs_gallery.xml", "", true, "", "", "", "", "", 1},
    // The repeated sequence of TrueClickGames.cpp, in the same room.
    {"gallery_repeat", "Watch the lamps", 161, "Data/Maps/Gallery/repeat_gallery.xml", "", true, "", "", "", "", "", 1},
    // The ball-chain duel of DuelGames.cpp, in the same room.
    {"gallery_zumma", "The ball duel", 209, "Data/Maps/Gallery/zumma_gallery.xml", "", true, "", "", "", "", "", 1},
    // The vacuum gun and its turning rings of balls of VacuumGames.cpp, in the room of turns and swaps.
    {"gallery_vacuum", "The vacuum gun", 97, "Data/Maps/Gallery/vacuum_gallery.xml", "", true, "", "", "", "", "", 1},
    // The fitted pictures of FitGames.cpp, in the same room.
    {"gallery_fit_pictures", "Fitting pictures", 118, "Data/Maps/Gallery/fit_gallery.xml", "", true, "", "", "", "", "", 1},
    // The sliders on straight tracks of DragWayGames.cpp, in the room of turns and swaps.
    {"gallery_track_sliders", "The sliders", 253, "Data/Maps/Gallery/track_sliders_gallery.xml", "", true,
     "Data/Maps/Gallery/track_sliders_gallery.res", "spt_sliders_back", "", "", "", 1},
    // The stones guided along a garden path of DragWayGames.cpp, in the same room.
    {"gallery_way_pieces", "The garden path", 230, "Data/Maps/Gallery/way_pieces_gallery.xml", "", true, "", "", "", "", "", 1},
    // The wagons dragged along the rails of a yard of DragWayGames.cpp, in the same room.
    {"gallery_track_pieces", "The yard", 237, "Data/Maps/Gallery/track_pieces_gallery.xml", "", true, "", "", "", "", "", 1},
    // The shooting gallery of BoardbGames.cpp, in the room of turns and swaps.
    {"gallery_range", "Target wheels", 252, "Data/Maps/Gallery/range_gallery.xml", "", true, "", "", "", "", "", 1},
    // The telescope of BoardbGames.cpp, in the same room.
    {"gallery_telescope", "The telescope", 158, "Data/Maps/Gallery/telescope_gallery.xml", "", true, "", "", "", "", "", 1},
    // The plates along links of BoardbGames.cpp, in the same room.
    {"gallery_plates", "Passing the cake", 198, "Data/Maps/Gallery/plates_gallery.xml", "", true, "", "", "", "", "", 1},
    // The sliding tiles, the sliding blocks and the turning board of TilesGames.cpp, in the same
    // room.
    {"gallery_sliding_tiles", "Eight tiles", 162, "Data/Maps/Gallery/sliding_tiles_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_sliding_blocks", "The key tile", 165, "Data/Maps/Gallery/sliding_blocks_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_tabletop", "The turning maze", 203, "Data/Maps/Gallery/tabletop_gallery.xml", "", true, "", "", "", "", "", 1},
    // A hidden-object scene of the room of locks and levers, full screen, with the jigsaw of
    // HelperGames.cpp beside it: every four pieces placed find one of its four things.
    {"gallery_study", "The study", 0, "Data/Maps/Gallery/study_scene.xml",
     "finds:gallery_study_key#1|gallery_study_quill#1|gallery_study_candle#1|gallery_study_coin#1;find_count:4", false, "", "",
     "Data/Maps/Gallery/helper_gallery.xml", "", "", 2, 64},
    // The games of toggled looks of ToggleGames.cpp, in the room of locks and levers.
    {"gallery_doll", "Dress the doll", 69, "Data/Maps/Gallery/doll_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_eyes", "Open eyes", 58, "Data/Maps/Gallery/eyes_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_push_lamps", "Pushed lamps", 83, "Data/Maps/Gallery/push_lamps_gallery.xml", "", true, "", "", "", "", "", 2},
    // The relief and the levers of ReliefGames.cpp, in the room of locks and levers.
    {"gallery_relief", "Bas-relief", 38, "Data/Maps/Gallery/relief_gallery.xml", "", true, "", "", "", "", "", 2},
    // The gear train on pegs of PegGearsGames.cpp, in the room of locks and levers.
    {"gallery_peg_gears", "Gear train", 41, "Data/Maps/Gallery/peg_gears_gallery.xml", "", true, "", "", "", "", "", 2},
    // The dragged discs of DraggedDiscGames.cpp, in the room of locks and levers.
    {"gallery_dragged_discs", "Linked discs", 92, "Data/Maps/Gallery/dragged_discs_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_rotate_discs", "Turning discs", 60, "Data/Maps/Gallery/rotate_discs_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_door_discs", "The door lock", 42, "Data/Maps/Gallery/door_discs_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_levers", "Levers", 62, "Data/Maps/Gallery/levers_gallery.xml", "", true, "", "", "", "", "", 2},
    // The linked relief and the turning boxes of TurnedTileGames.cpp, in the room of locks and levers.
    {"gallery_relief2", "Linked relief", 90, "Data/Maps/Gallery/relief2_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_box_rotate", "Turning boxes", 52, "Data/Maps/Gallery/box_rotate_gallery.xml", "", true, "", "", "", "", "", 2},
    // The rolling-ball maze of RollingMazeGames.cpp, in the room of locks and levers.
    {"gallery_rolling_maze", "Rolling ball", 34, "Data/Maps/Gallery/rolling_maze_gallery.xml", "", true, "", "", "", "", "", 2},
    // The number rings, the sum discs, the lock gate and the clock of SumsGames.cpp, in the room of
    // locks and levers, each on its own window back.
    {"gallery_number_rings", "Number rings", 86, "Data/Maps/Gallery/number_rings_gallery.xml", "", true,
     "Data/Maps/Gallery/number_rings_gallery.res", "spt_number_rings_back", "", "", "", 2},
    {"gallery_sum_discs", "Sum discs", 81, "Data/Maps/Gallery/sum_discs_gallery.xml", "", true,
     "Data/Maps/Gallery/sum_discs_gallery.res", "spt_sum_discs_back", "", "", "", 2},
    {"gallery_lock_gate", "The lock gate", 39, "Data/Maps/Gallery/lock_gate_gallery.xml", "", true,
     "Data/Maps/Gallery/lock_gate_gallery.res", "spt_lock_gate_back", "", "", "", 2},
    {"gallery_clock_hands", "The clock", 36, "Data/Maps/Gallery/clock_hands_gallery.xml", "", true,
     "Data/Maps/Gallery/clock_hands_gallery.res", "spt_clock_hands_back", "", "", "", 2},
    // The barn gate and the locker of GateGames.cpp, in the room of locks and levers.
    {"gallery_barngate", "The barn gate", 40, "Data/Maps/Gallery/barngate_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_locker", "The locker", 33, "Data/Maps/Gallery/locker_gallery.xml", "", true, "", "", "", "", "", 2},
    // The code locks of CodeLockGames.cpp, in the room of locks and levers.
    {"gallery_combination", "Push buttons", 70, "Data/Maps/Gallery/combination_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_sliding_lock", "Sliding buttons", 79, "Data/Maps/Gallery/sliding_lock_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_key_order", "Keys in order", 45, "Data/Maps/Gallery/key_order_gallery.xml", "", true, "", "", "", "", "", 2},
    // The linked points and the notepad of LinkGames.cpp, in the room of locks and levers.
    {"gallery_link_points", "Connect the dots", 56, "Data/Maps/Gallery/link_points_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_link_figure", "Join the stars", 73, "Data/Maps/Gallery/link_figure_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_notepad", "The notepad", 29, "Data/Maps/Gallery/notepad_gallery.xml", "", true, "", "", "", "", "", 2},
    // The pivot games of PivotsGames.cpp, in the room of locks and levers.
    {"gallery_pivots", "Pivots", 63, "Data/Maps/Gallery/pivots_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_partner_rings", "Partner rings", 30, "Data/Maps/Gallery/partner_rings_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_sphere", "Turning dials", 47, "Data/Maps/Gallery/sphere_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_turn_parts", "Wheels and sums", 82, "Data/Maps/Gallery/turn_parts_gallery.xml", "", true, "", "", "", "", "", 2},
    // The wheel games of WheelsGames.cpp, in the room of turns and swaps.
    {"gallery_turn_pieces", "Turned tiles", 153, "Data/Maps/Gallery/turn_pieces_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_two_wheels", "Two wheels", 185, "Data/Maps/Gallery/two_wheels_gallery.xml", "", true, "", "", "", "", "", 1},
    // The ring games of RingsGames.cpp, in the room of turns and swaps.
    {"gallery_bead_rings", "Rings of beads", 240, "Data/Maps/Gallery/bead_rings_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_rotors", "Rotors", 164, "Data/Maps/Gallery/rotors_gallery.xml", "", true, "", "", "", "", "", 1},
    // The slotted wheel, the sector wheel and the limited dials of WheelGames.cpp, in the room of turns and swaps.
    {"gallery_slot_wheel", "The slotted wheel", 177, "Data/Maps/Gallery/slot_wheel_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_sector_wheel", "The sector wheel", 184, "Data/Maps/Gallery/sector_wheel_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_limited_dials", "Limited dials", 150, "Data/Maps/Gallery/limited_dials_gallery.xml", "", true, "", "", "", "", "", 1},
    // The wheel and turntable games of TablesGames.cpp, in the room of turns and swaps.
    {"gallery_pair_wheels", "Pair wheels", 222, "Data/Maps/Gallery/pair_wheels_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_turntables", "Turntables", 233, "Data/Maps/Gallery/turntables_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_spin_wheels", "Spinning wheels", 130, "Data/Maps/Gallery/spin_wheels_gallery.xml", "", true, "", "", "", "", "", 1},
    // The value, delivery and group swaps of SwapaGames.cpp, in the room of turns and swaps.
    {"gallery_value_swap", "Flying gems", 138, "Data/Maps/Gallery/value_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_delivery_swap", "Hungry mice", 163, "Data/Maps/Gallery/delivery_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_group_swap", "Rows in order", 204, "Data/Maps/Gallery/group_swap_gallery.xml", "", true, "", "", "", "", "", 1},
    // The dial games of DialsGames.cpp, in the room of turns and swaps.
    {"gallery_dial_maze", "The dial maze", 206, "Data/Maps/Gallery/dial_maze_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_crank_wheels", "Crank and wheels", 212, "Data/Maps/Gallery/crank_wheels_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_gear_train", "The gear train", 216, "Data/Maps/Gallery/gear_train_gallery.xml", "", true, "", "", "", "", "", 1},
    // The disc games of DiscsGames.cpp, in the room of turns and swaps.
    {"gallery_ring_discs", "Ring of discs", 112, "Data/Maps/Gallery/ring_discs_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_shift_discs", "Shifting discs", 113, "Data/Maps/Gallery/shift_discs_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_stage_discs", "Wheel and slides", 173, "Data/Maps/Gallery/stage_discs_gallery.xml", "", true, "", "", "", "", "", 1},
    // The cups, the scales and the typed slots of CupsGames.cpp, in the room of turns and swaps.
    {"gallery_cups", "Find the ball", 136, "Data/Maps/Gallery/cups_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_scales", "The scales", 98, "Data/Maps/Gallery/scales_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_typed_slots", "Sun and moon", 151, "Data/Maps/Gallery/typed_slots_gallery.xml", "", true, "", "", "", "", "", 1},
    // The film strips, the switch combinations and the lamp tiles of StripsGames.cpp, in the room
    // of turns and swaps.
    {"gallery_film_strips", "Film strips", 201, "Data/Maps/Gallery/film_strips_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_combinations", "Lever plates", 224, "Data/Maps/Gallery/combinations_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_switch_picture", "Lamps and picture", 176, "Data/Maps/Gallery/switch_picture_gallery.xml", "", true, "", "", "", "", "", 1},
    // The slalom run and the chained gauges of TimedGames.cpp, in the room of turns and swaps.
    {"gallery_slalom", "Slalom", 228, "Data/Maps/Gallery/slalom_gallery.xml", "", true, "", "", "", "", "", 1},
    {"gallery_gauges", "Gauges", 178, "Data/Maps/Gallery/gauges_gallery.xml", "", true, "", "", "", "", "", 1},
    // The painting games of PaletteGames.cpp, in the room of locks and levers beside the painter's things.
    {"gallery_painted_flower", "The painted flower", 46, "Data/Maps/Gallery/painted_flower_gallery.xml", "", true, "", "", "",
     "", "", 2, 65, true},
    {"gallery_palette_flower", "The blue flower", 44, "Data/Maps/Gallery/palette_flower_gallery.xml", "", true, "", "", "",
     "", "", 2, 65, true},
    // The discs on grooves of TrackGames.cpp, in the room of locks and levers.
    {"gallery_tracks", "Discs on grooves", 66, "Data/Maps/Gallery/tracks_gallery.xml", "", true, "", "", "", "", "", 2},
    // The web of coloured beads and the garden door of SlotGames.cpp, in the room of locks and levers.
    {"gallery_color_web", "The web of beads", 74, "Data/Maps/Gallery/color_web_gallery.xml", "", true,
     "Data/Maps/Gallery/color_web_gallery.res", "spt_color_web_back", "", "", "", 2},
    {"gallery_door_garden", "The garden door", 35, "Data/Maps/Gallery/door_garden_gallery.xml", "", true,
     "Data/Maps/Gallery/door_garden_gallery.res", "spt_door_garden_back", "", "", "", 2},
    // The guided table and the height sliders of GuidedDragGames.cpp, in the room of locks and
    // levers, each on its own window back.
    {"gallery_guided_table", "The guided puck", 37, "Data/Maps/Gallery/guided_table_gallery.xml", "", true,
     "Data/Maps/Gallery/guided_table_gallery.res", "spt_guided_table_back", "", "", "", 2},
    {"gallery_height_sliders", "Upright sliders", 28, "Data/Maps/Gallery/height_sliders_gallery.xml", "", true,
     "Data/Maps/Gallery/height_sliders_gallery.res", "spt_height_sliders_back", "", "", "", 2},
    // The polygons and the lift of ShapesGames.cpp, in the room of locks and levers.
    {"gallery_shape_points", "Shapes on pins", 68, "Data/Maps/Gallery/shape_points_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_lift", "The lift", 48, "Data/Maps/Gallery/lift_gallery.xml", "", true, "", "", "", "", "", 2},
    // The sliding shield of ShieldGames.cpp, in the room of locks and levers.
    {"gallery_shield", "The sliding shield", 49, "Data/Maps/Gallery/shield_gallery.xml", "", true, "", "", "", "", "", 2},
    // The stones on lines and the painted picture of StonePaintGames.cpp, in the room of locks
    // and levers.
    {"gallery_stone_lines", "Stones on lines", 32, "Data/Maps/Gallery/stone_lines_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_paint_brush", "Painting", 67, "Data/Maps/Gallery/paint_brush_gallery.xml", "", true, "", "", "", "", "", 2},
    // The turning cards of FlipCardGames.cpp, in the room of locks and levers.
    {"gallery_card_pairs", "Swapping pairs", 54, "Data/Maps/Gallery/card_pairs_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_sided_tiles", "Two-sided tiles", 94, "Data/Maps/Gallery/sided_tiles_gallery.xml", "", true, "", "", "", "", "", 2},
    // The column, neighbour and counter swaps of PickSwapGames.cpp, in the room of locks and
    // levers, the counters on their own window back.
    {"gallery_swap_columns", "Columns in order", 61, "Data/Maps/Gallery/swap_columns_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_neighbour_swap", "Neighbours", 59, "Data/Maps/Gallery/neighbour_swap_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_swap_counters", "Counters", 24, "Data/Maps/Gallery/swap_counters_gallery.xml", "", true,
     "Data/Maps/Gallery/swap_counters_gallery.res", "spt_swap_counters_back", "", "", "", 2},
    // The mosaic of MosaicLockGames.cpp, in the room of locks and levers, on its own window back.
    {"gallery_mosaic", "The sun mosaic", 80, "Data/Maps/Gallery/mosaic_gallery.xml", "", true,
     "Data/Maps/Gallery/mosaic_gallery.res", "spt_mosaic_back", "", "", "", 2},
    // The padlock of MosaicLockGames.cpp, in the same room.
    {"gallery_slot_lock", "The padlock", 27, "Data/Maps/Gallery/slot_lock_gallery.xml", "", true,
     "Data/Maps/Gallery/slot_lock_gallery.res", "spt_slot_lock_back", "", "", "", 2},
    // The door of crossed bars of MosaicLockGames.cpp, in the same room.
    {"gallery_crossbars", "Crossed bars", 50, "Data/Maps/Gallery/crossbars_gallery.xml", "", true,
     "Data/Maps/Gallery/crossbars_gallery.res", "spt_crossbars_back", "", "", "", 2},
    // The boards of moved pieces of BoardMovesGames.cpp, in the room of locks and levers, each on
    // its own window back.
    {"gallery_knight_moves", "The knights' swap", 89, "Data/Maps/Gallery/knight_moves_gallery.xml", "", true,
     "Data/Maps/Gallery/knight_moves_gallery.res", "spt_knight_moves_back", "", "", "", 2},
    {"gallery_linked_cells", "Arrows on a ring", 53, "Data/Maps/Gallery/linked_cells_gallery.xml", "", true,
     "Data/Maps/Gallery/linked_cells_gallery.res", "spt_linked_cells_back", "", "", "", 2},
    {"gallery_linked_places", "Turning arrows", 71, "Data/Maps/Gallery/linked_places_gallery.xml", "", true,
     "Data/Maps/Gallery/linked_places_gallery.res", "spt_linked_places_back", "", "", "", 2},
    {"gallery_falling_pieces", "Falling blocks", 87, "Data/Maps/Gallery/falling_pieces_gallery.xml", "", true,
     "Data/Maps/Gallery/falling_pieces_gallery.res", "spt_falling_pieces_back", "", "", "", 2},
    // The colour gun of ColorGunGames.cpp, in the room of locks and levers.
    {"gallery_color_gun", "The colour gun", 91, "Data/Maps/Gallery/color_gun_gallery.xml", "", true, "", "", "", "", "", 2},
    // The ropes along a curve of CurveRopeGames.cpp, in the room of locks and levers.
    {"gallery_curve_ropes", "Ropes on a curve", 72, "Data/Maps/Gallery/curve_ropes_gallery.xml", "", true, "", "", "", "", "", 2},
    // The rainbow ball run of RainbowGames.cpp, in the room of locks and levers, on its own window back.
    {"gallery_rainbow", "The rainbow run", 84, "Data/Maps/Gallery/rainbow_gallery.xml", "", true,
     "Data/Maps/Gallery/rainbow_gallery.res", "spt_rainbow_back", "", "", "", 2},
    // The hexagon duel of HexagonGames.cpp, in the room of locks and levers, on its own window back.
    {"gallery_hexagon", "The hexagon duel", 76, "Data/Maps/Gallery/hexagon_gallery.xml", "", true,
     "Data/Maps/Gallery/hexagon_gallery.res", "spt_hexagon_back", "", "", "", 2},
    // The air jets of AirJetGames.cpp, in the room of locks and levers, on their own window back.
    {"gallery_air_jets", "Air jets and fans", 88, "Data/Maps/Gallery/air_jets_gallery.xml", "", true,
     "Data/Maps/Gallery/air_jets_gallery.res", "spt_air_jets_back", "", "", "", 2},
    // The beam games of BeamGames.cpp, in the room of locks and levers, each on its own window back.
    {"gallery_beam_grid", "Laser and mirrors", 85, "Data/Maps/Gallery/beam_grid_gallery.xml", "", true,
     "Data/Maps/Gallery/beam_grid_gallery.res", "spt_beam_grid_back", "", "", "", 2},
    {"gallery_mirror_beam", "The mirror beam", 75, "Data/Maps/Gallery/mirror_beam_gallery.xml", "", true,
     "Data/Maps/Gallery/mirror_beam_gallery.res", "spt_mirror_beam_back", "", "", "", 2},
    {"gallery_energy_flow", "The energy flow", 31, "Data/Maps/Gallery/energy_flow_gallery.xml", "", true,
     "Data/Maps/Gallery/energy_flow_gallery.res", "spt_energy_flow_back", "", "", "", 2},
    // The picture tile puzzles of PictureTileGames.cpp, in the room of locks and levers.
    {"gallery_new_tag", "Sliding picture", 57, "Data/Maps/Gallery/new_tag_gallery.xml", "", true, "", "", "", "", "", 2},
    {"gallery_tag", "Sliding castle", 10, "Data/Maps/Gallery/tag_gallery.xml", "", true, "Data/Maps/Gallery/tag_gallery.res",
     "spt_tag_gallery_back", "", "", "", 2},
    {"gallery_swap_puzzle", "Swapped picture", 55, "Data/Maps/Gallery/swap_puzzle_gallery.xml", "", true, "", "", "", "", "",
     2},
    // The unscrambled words of ReadWordsGames.cpp, in the room of locks and levers: three rows shown,
    // each made word scoring 10 a letter and fading out.
    {"gallery_read_words", "Scrambled words", 12, "Data/Maps/Gallery/read_words_gallery.xml",
     "find_count:3;char_score:10;fade_out_coeff:600", true, "", "", "", "", "", 2},
    // The springs and weights of SpringGames.cpp, in the room of locks and levers.
    {"gallery_springs", "Spring weights", 77, "Data/Maps/Gallery/springs_gallery.xml", "", true, "", "", "", "", "", 2},
};

constexpr size_t kExhibitCount = sizeof kExhibits / sizeof kExhibits[0];

// The rooms off the hall, one for each later set of games: room r (from 1) is sub-location r,
// a scene of its own with its exhibits, their ribbons, and a door back to the hall; the hall has
// a door to it after its last exhibit. A door's name shows when the pointer is on it.
struct TRoom {
    const char* name;  // the room's scene and the stem of its doors' names
    const char* label; // its name for the player: the room's title as it opens
    const char* sign;  // its short name, on the plate of the hall's door to it
    const char* desc;  // what the room holds, shown as it opens
};

// The rooms beyond the hall: the turning, swap and network games; the locks, sequences, levers
// and palettes.
constexpr std::array<TRoom, 2> kRooms{{
    {"gallery_turns", "Turns and swaps", "Turns and swaps", "Wheels, swaps, networks."},
    {"gallery_locks", "Locks and levers", "Locks and levers", "Locks, levers, sequences."},
}};

constexpr size_t kRoomCount = kRooms.size();

// What a helper's window shows by the helper's type: its back, the resource script that defines
// it and the helper's caption.
struct THelperLook {
    int gameType;
    const char* back;
    const char* resources;
    const char* caption;
};

constexpr THelperLook kHelperLooks[] = {
    {65, "spt_m3h_panel", "Data/Maps/Harbour/helper_match3.res", "Match 3"},
    {64, "spt_helper_gallery_panel", "Data/Maps/Gallery/helper_gallery.res", "Jigsaw"},
};

const THelperLook* HelperLookOf(const TExhibit& e)
{
    for (const THelperLook& look : kHelperLooks)
        if (look.gameType == e.helperType)
            return &look;
    return nullptr;
}

// A type's row of games/GameClasses.inc as the gallery reads it: the writer of its gallery
// content (NoGallery: null).
struct TGameRow {
    int gameType;
    const char* className;
    const char* writerName;
    GalleryContent content;
};

const TGameRow kGameRows[] = {
#define GAME_CLASS(cls, gameType, solver, gallery, ...) {gameType, #cls, #gallery, gallery},
#define GAME_CLASS_ABOVE GAME_CLASS
#include "games/GameClasses.inc"
#undef GAME_CLASS_ABOVE
#undef GAME_CLASS
};

// The rows and the hall agree: every type with gallery content has an exhibit, and every
// exhibit's type has gallery content. False, with a line on stderr for each that does not.
bool HallMatchesTheRows()
{
    bool matches = true;
    for (const TGameRow& row : kGameRows) {
        // A helper stands beside its exhibit.
        if (row.content && std::none_of(std::begin(kExhibits), std::end(kExhibits), [&](const TExhibit& e) {
                return e.gameType == row.gameType || (*e.helper && e.helperType == row.gameType);
            })) {
            std::fprintf(stderr, "make_gallery: type %d (%s) has gallery content (%s) but no exhibit in the hall\n",
                         row.gameType, row.className, row.writerName);
            matches = false;
        }
    }
    for (const TExhibit& e : kExhibits) {
        const TGameRow* row = std::find_if(std::begin(kGameRows), std::end(kGameRows),
                                           [&](const TGameRow& r) { return r.gameType == e.gameType; });
        if (row == std::end(kGameRows) || !row->content) {
            std::fprintf(stderr, "make_gallery: the exhibit %s opens type %d, which has no gallery content by its row\n",
                         e.object, e.gameType);
            matches = false;
        }
        if (*e.helper && !HelperLookOf(e)) {
            std::fprintf(stderr, "make_gallery: the exhibit %s has a helper of type %d, which no helper look names\n", e.object,
                         e.helperType);
            matches = false;
        }
    }
    return matches;
}

// World objects whose descriptions other tools write into objects/: the match-3 stones, ice
// block, amulet and bomb of Match3Games.cpp, by name and type. The list gives the type
// the description holds: the inventory keeps an item by its type and finds the description by
// it, so the bomb (of type "bomb", the booster's kind) is listed under that type.
const std::pair<const char*, const char*> kObjectsOfOtherTools[] = {
    {"m3_ruby", "m3_ruby"},         {"m3_sapphire", "m3_sapphire"}, {"m3_emerald", "m3_emerald"},
    {"m3_topaz", "m3_topaz"},       {"m3_amethyst", "m3_amethyst"}, {"m3_pearl", "m3_pearl"},
    {"m3_ice", "m3_ice"},           {"m3_amulet", "m3_amulet"},     {"m3_bomb", "bomb"}};

// The texts that other tools' and the games' own content name: the names ("name_desc") of those
// that the player may hold (the small board gives the bomb), the keypad's code and the lock
// picking's hint.
const std::pair<const char*, const char*> kTextsOfOtherTools[] = {
    {"m3_bomb_name", "Bomb"},
    {"painted_flower_blossom_hint", "Take the brush from the palette, dip it in a paint and paint the blossoms by their dots."},
    {"painted_flower_leaf_hint", "The leaves come once the blossoms are painted."},
    {"painted_flower_wrong", "Not that one yet: start the layer again."},
    {"painted_flower_leaves", "The blossoms are done: now the leaves, the lower one first."},
    {"palette_flower_hint", "Dip the brush in the blue paint: the flower takes blue. Paint the petals by their dots, then the heart."},
    {"gallery_keypad_code", "2413"},
    {"lockpick_gallery_hint", "The first pin wants another number: try the other tool."},
    {"exhibition_gallery_vase", "The vase"},
    {"exhibition_gallery_bust", "The bust"},
    {"exhibition_gallery_lamp", "The lamp"},
    {"exhibition_gallery_clock", "The clock"},
    {"exhibition_gallery_globe", "The globe"},
};

// The games built on the hidden-object game: the candles and the flower pot.
bool OnSceneOfObjects(const TExhibit& e)
{
    return e.gameType == 1000 || e.gameType == 3000;
}

// The sprite behind the exhibit's game in its window or on its screen.
std::string BackSprite(const TExhibit& e)
{
    return *e.back ? std::string(e.back) : "spt_" + std::string(e.object) + "_back";
}

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kCell = 128;
constexpr int kWindowW = 512;
constexpr int kWindowH = 384;
// Where the mini windows stand on the screen (their "window_pos").
constexpr int kWindowX = 256;
constexpr int kWindowY = 160;
const char* const kFolder = "Data/Maps/Gallery";

// --- Painting helpers ---

void Box(Canvas& c, float x0, float y0, float x1, float y1, float r, Rgba col)
{
    c.FillColor(x0, y0, x1, y1, [=](float x, float y) { return SdRoundBox(x, y, x0, y0, x1, y1, r); }, col);
}

void Disc(Canvas& c, float cx, float cy, float r, Rgba col)
{
    c.FillColor(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return SdCircle(x, y, cx, cy, r); }, col);
}

void Oval(Canvas& c, float cx, float cy, float rx, float ry, Rgba col)
{
    c.FillColor(cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); }, col);
}

void Line(Canvas& c, float ax, float ay, float bx, float by, float w, Rgba col)
{
    c.FillColor(std::min(ax, bx) - w, std::min(ay, by) - w, std::max(ax, bx) + w, std::max(ay, by) + w,
                [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, w); }, col);
}

void Ring(Canvas& c, float cx, float cy, float r, float w, Rgba col)
{
    c.FillColor(cx - r - w, cy - r - w, cx + r + w, cy + r + w,
                [=](float x, float y) { return std::fabs(SdCircle(x, y, cx, cy, r)) - w; }, col);
}

void Band(Canvas& c, int y0, int y1, Rgba top, Rgba bottom, std::uint32_t seed)
{
    for (int y = std::max(0, y0); y < std::min(c.Height(), y1); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0));
            c.At(x, y) = Shade(Mix(top, bottom, t), 0.93f + 0.14f * Fbm(x * 0.02f, y * 0.02f, seed, 3));
        }
}

// A hue per exhibit, so that neighbouring frames differ.
Rgba ExhibitColour(size_t index)
{
    static const std::uint32_t colours[] = {0x3a6ab0, 0xb04a3a, 0x3a9a5a, 0x9a6ab0, 0xc09a30, 0x3a9aa0};
    return Hex(colours[index % (sizeof colours / sizeof colours[0])]);
}

// --- Pictures ---

// The hall: a wall with a dado rail above a parquet floor.
Canvas PaintHall(int width = kWidth)
{
    Canvas c(width, kHeight);
    Band(c, 0, 520, Hex(0x8a6a5a), Hex(0x6a4a40), 3u);
    Band(c, 520, kHeight, Hex(0x7a5030), Hex(0x4a3020), 5u);
    for (int i = 0; i < width / 64 + 2; ++i)
        Line(c, i * 64.0f, 520.0f, i * 64.0f - 120.0f, 768.0f, 1.5f, Hex(0x3a2418, 0.6f));
    Box(c, 0, 500, static_cast<float>(width), 520, 2, Hex(0xc8b090));
    Box(c, 0, 40, static_cast<float>(width), 52, 2, Hex(0xc8b090));
    return c;
}

// A room off the hall: the hall's rail and parquet under a green wall.
Canvas PaintRoom()
{
    Canvas c = PaintHall();
    Band(c, 0, 500, Hex(0x4a6a5a), Hex(0x324a40), 7u);
    Box(c, 0, 40, static_cast<float>(kWidth), 52, 2, Hex(0xc8b090));
    return c;
}

// An ASCII line of `pixels` high letters centred on cx, its baseline at y; false when the font
// cannot be opened.
bool Label(Canvas& c, const std::string& text, int pixels, float cx, float baseline, Rgba col)
{
    const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib))
        return false;
    if (FT_New_Face(lib, file, 0, &face)) {
        std::fprintf(stderr, "make_gallery: cannot open %s\n", file);
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    float width = 0.0f;
    for (const char ch : text)
        if (!FT_Load_Char(face, static_cast<FT_ULong>(ch), FT_LOAD_DEFAULT))
            width += static_cast<float>(face->glyph->advance.x) / 64.0f;
    float pen = cx - width / 2.0f;
    for (const char ch : text) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(ch), FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot g = face->glyph;
        const int left = static_cast<int>(std::lround(pen)) + g->bitmap_left;
        const int top = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r)
            for (unsigned k = 0; k < g->bitmap.width; ++k)
                c.Blend(left + static_cast<int>(k), top + static_cast<int>(r), col,
                        g->bitmap.buffer[r * static_cast<unsigned>(g->bitmap.pitch) + k] / 255.0f);
        pen += static_cast<float>(g->advance.x) / 64.0f;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return true;
}

// A door between the hall and a room: an arched opening in a gilt frame under a plate with its
// name, an arrow on its step pointing through (`in`: up, into the room; else down, back).
void Door(Canvas& c, float ox, float oy, bool in, const std::string& name)
{
    Box(c, ox + 2, oy + 2, ox + 126, oy + 26, 5, Hex(0x3a2418));
    Box(c, ox + 4, oy + 4, ox + 124, oy + 24, 4, Hex(0xc8a040));
    Label(c, name, 12, ox + 64, oy + 19, Hex(0x2a1a10));
    Box(c, ox + 28, oy + 30, ox + 100, oy + 126, 30, Hex(0xc8a040));
    Box(c, ox + 36, oy + 38, ox + 92, oy + 126, 24, Hex(0x2a1a14));
    const float tip = in ? oy + 62 : oy + 108;
    const float back = in ? oy + 108 : oy + 62;
    Line(c, ox + 64, tip, ox + 64, back, 5, Hex(0xf0e0a0));
    FillPolygon(c, {{ox + 64, tip + (in ? -8.0f : 8.0f)}, {ox + 48, tip + (in ? 12.0f : -12.0f)}, {ox + 80, tip + (in ? 12.0f : -12.0f)}},
                Hex(0xf0e0a0));
}

// The painter's things of the room of locks and levers: a brush (its tip in the colour of a
// paint, none for a bare one), a painter's board and a pot of paint.
void PainterBrush(Canvas& c, float ox, float oy)
{
    Line(c, ox + 30, oy + 104, ox + 88, oy + 40, 6, Hex(0x8a5a2a));
    Line(c, ox + 84, oy + 44, ox + 96, oy + 32, 7, Hex(0xb0b0b8));
    Oval(c, ox + 102, oy + 26, 9, 12, Hex(0xe8d8b0));
}

void PainterBoard(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 64, oy + 68, 54, 40, Hex(0x6a4a2a));
    Oval(c, ox + 64, oy + 68, 50, 36, Hex(0xc89858));
    Disc(c, ox + 38, oy + 84, 10, Hex(0x6a4a2a));
    const std::uint32_t dabs[3] = {0xd04848, 0x4870d0, 0xe0c040};
    for (int k = 0; k < 3; ++k)
        Disc(c, ox + 48 + 22.0f * static_cast<float>(k), oy + 52 + (k == 1 ? -6.0f : 0.0f), 8, Hex(dabs[k]));
}

void PaintPot(Canvas& c, float ox, float oy, Rgba paint)
{
    Box(c, ox + 34, oy + 50, ox + 94, oy + 116, 8, Hex(0x5a5a66));
    Box(c, ox + 38, oy + 54, ox + 90, oy + 112, 6, Hex(0x8a8a98));
    Oval(c, ox + 64, oy + 52, 30, 9, Shade(paint, 0.7f));
    Oval(c, ox + 64, oy + 52, 26, 6, paint);
    Box(c, ox + 40, oy + 72, ox + 88, oy + 96, 4, paint);
}

// The mini window's back: a dark velvet with a gold border.
Canvas PaintWindowBack()
{
    Canvas c(kWindowW, kWindowH);
    for (int y = 0; y < kWindowH; ++y)
        for (int x = 0; x < kWindowW; ++x)
            c.At(x, y) = Shade(Hex(0x3a2030), 0.8f + 0.3f * Fbm(x * 0.03f, y * 0.03f, 17u, 4));
    c.Fill(0, 0, kWindowW - 1, kWindowH - 1,
           [](float x, float y) { return std::fabs(SdRoundBox(x, y, 6, 6, kWindowW - 6, kWindowH - 6, 10)) - 4.0f; },
           [](float, float) { return Hex(0xd0a848); });
    return c;
}

// The shelf game's picture, full screen: a cabinet with two shelves against the gallery's wall.
Canvas PaintShelfBack()
{
    Canvas c = PaintHall();
    Box(c, 212, 120, 812, 560, 10, Hex(0x5a3a20));
    Box(c, 232, 140, 792, 540, 6, Hex(0x3a2030));
    for (int row = 0; row < 2; ++row) {
        const float y = 326.0f + row * 200.0f;
        Box(c, 232, y, 792, y + 16, 3, Hex(0x8a5a30));
        Box(c, 232, y + 16, 792, y + 22, 2, Hex(0x4a3018));
    }
    return c;
}

// The plan of the gallery for the map between games.
Canvas PaintPlan()
{
    Canvas c(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            c.At(x, y) = Shade(Hex(0xe0d4b8), 0.92f + 0.12f * Fbm(x * 0.01f, y * 0.01f, 29u, 4));
    const Rgba ink = Hex(0x4a3a2a);
    c.Fill(0, 0, kWidth - 1, kHeight - 1, [](float x, float y) { return std::fabs(SdRoundBox(x, y, 180, 160, 844, 620, 4)) - 3.0f; },
           [=](float, float) { return ink; });
    for (int i = 0; i < 5; ++i)
        Box(c, 230.0f + i * 120.0f, 180.0f, 300.0f + i * 120.0f, 196.0f, 2, Hex(0x9a7a5a));
    return c;
}

// --- The object atlas: cells of 128 x 128, eight to a row ---

struct TCell {
    std::string sprite; // the sprite's name; "_icon" gets a second sprite with the hot spot at the corner
    bool icon = false;
    std::function<void(Canvas&, float, float)> paint;
    // A picture of its own (OBJECT.png, 128 x 128) instead of a cell of the atlas: an item dropped
    // in the scene finds the object it lands on by the masks of their whole textures, so an
    // item and the places it may be used on must not share one.
    bool own = false;
};

void Frame(Canvas& c, float ox, float oy, Rgba picture, bool done)
{
    Box(c, ox + 14, oy + 10, ox + 114, oy + 118, 6, Hex(0xc8a040));
    Box(c, ox + 22, oy + 18, ox + 106, oy + 110, 3, picture);
    Disc(c, ox + 64, oy + 56, 18, Shade(picture, 1.5f));
    Line(c, ox + 30, oy + 100, ox + 98, oy + 70, 3, Shade(picture, 0.6f));
    if (done)
        Ring(c, ox + 100, oy + 24, 14, 4, Hex(0xf0e0a0));
}

// A rosette with two tails, drawn at (ox, oy) in a cell of 128 scaled by k.
void Ribbon(Canvas& c, float ox, float oy, Rgba colour, float k)
{
    const auto p = [=](float x, float y) { return Pt{ox + x * k, oy + y * k}; };
    FillPolygon(c, {p(48, 70), p(60, 70), p(50, 118), p(38, 110)}, Shade(colour, 0.6f));
    FillPolygon(c, {p(68, 70), p(80, 70), p(90, 110), p(78, 118)}, Shade(colour, 0.6f));
    Disc(c, ox + 64 * k, oy + 56 * k, 30 * k, Hex(0xe0b040));
    Disc(c, ox + 64 * k, oy + 56 * k, 22 * k, Shade(colour, 0.7f));
}

// A card of the pairs game: a suit-like sign on a light face; `light` is its hover glow.
void Card(Canvas& c, float ox, float oy, int sign, bool light)
{
    if (light) {
        c.Fill(ox, oy, ox + 127, oy + 127, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, ox + 20, oy + 8, ox + 108, oy + 120, 10)) - 5.0f; },
               [](float, float) { return Hex(0xfff0a0, 0.9f); });
        return;
    }
    Box(c, ox + 24, oy + 12, ox + 104, oy + 116, 8, Hex(0xf4eee0));
    Box(c, ox + 30, oy + 18, ox + 98, oy + 110, 6, Hex(0xe6dcc8));
    const float cx = ox + 64;
    const float cy = oy + 64;
    switch (sign) {
    case 0: // sun
        Disc(c, cx, cy, 18, Hex(0xe0a020));
        for (int k = 0; k < 8; ++k) {
            const float a = k * 3.14159265f / 4.0f;
            Line(c, cx + 24 * std::cos(a), cy + 24 * std::sin(a), cx + 32 * std::cos(a), cy + 32 * std::sin(a), 3, Hex(0xe0a020));
        }
        break;
    case 1: // moon
        Disc(c, cx, cy, 26, Hex(0x5a6ab0));
        Disc(c, cx + 12, cy - 8, 22, Hex(0xe6dcc8));
        break;
    default: // star
        FillPolygon(c, {{cx, cy - 30}, {cx + 9, cy - 9}, {cx + 30, cy - 8}, {cx + 13, cy + 6}, {cx + 19, cy + 28},
                        {cx, cy + 15}, {cx - 19, cy + 28}, {cx - 13, cy + 6}, {cx - 30, cy - 8}, {cx - 9, cy - 9}},
                    Hex(0xc03a3a));
        break;
    }
}

void Vase(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 64, oy + 84, 30, 34, Hex(0x3a7a8a));
    Box(c, ox + 52, oy + 24, ox + 76, oy + 58, 4, Hex(0x3a7a8a));
    Oval(c, ox + 64, oy + 24, 18, 6, Hex(0x2a5a6a));
}

void Plant(Canvas& c, float ox, float oy)
{
    Box(c, ox + 44, oy + 84, ox + 84, oy + 120, 4, Hex(0x9a5a3a));
    for (int k = 0; k < 5; ++k)
        Oval(c, ox + 40 + k * 12, oy + 50 + (k % 2) * 12, 10, 26, Hex(0x3a8a4a));
}

void Cup(Canvas& c, float ox, float oy)
{
    Box(c, ox + 40, oy + 50, ox + 84, oy + 104, 8, Hex(0xe8e4dc));
    Ring(c, ox + 90, oy + 76, 12, 4, Hex(0xe8e4dc));
    Box(c, ox + 30, oy + 104, ox + 94, oy + 110, 3, Hex(0xc8c0b0));
}

void Bottle(Canvas& c, float ox, float oy)
{
    Box(c, ox + 44, oy + 54, ox + 84, oy + 114, 8, Hex(0x3a8a3a, 0.9f));
    Box(c, ox + 56, oy + 20, ox + 72, oy + 56, 3, Hex(0x3a8a3a, 0.9f));
    Box(c, ox + 54, oy + 14, ox + 74, oy + 22, 2, Hex(0x8a6a40));
}

void Clock(Canvas& c, float ox, float oy)
{
    Disc(c, ox + 64, oy + 70, 38, Hex(0xb08a40));
    Disc(c, ox + 64, oy + 70, 30, Hex(0xf0e8d0));
    Line(c, ox + 64, oy + 70, ox + 64, oy + 48, 3, Hex(0x2a2a2a));
    Line(c, ox + 64, oy + 70, ox + 80, oy + 78, 3, Hex(0x2a2a2a));
}

// The study's four things to find: a key, a quill, a candle and a coin.
void StudyKey(Canvas& c, float ox, float oy)
{
    Ring(c, ox + 44, oy + 64, 14, 5, Hex(0xc8a030));
    Line(c, ox + 58, oy + 64, ox + 100, oy + 64, 4, Hex(0xc8a030));
    Line(c, ox + 92, oy + 64, ox + 92, oy + 78, 4, Hex(0xc8a030));
    Line(c, ox + 82, oy + 64, ox + 82, oy + 74, 4, Hex(0xc8a030));
}

void Quill(Canvas& c, float ox, float oy)
{
    FillPolygon(c, {{ox + 36, oy + 104}, {ox + 60, oy + 40}, {ox + 92, oy + 20}, {ox + 74, oy + 60}}, Hex(0xf0ece0));
    Line(c, ox + 36, oy + 104, ox + 80, oy + 36, 2, Hex(0x8a7a60));
}

void Candle(Canvas& c, float ox, float oy)
{
    Box(c, ox + 50, oy + 50, ox + 78, oy + 108, 4, Hex(0xf4ecd0));
    Box(c, ox + 40, oy + 106, ox + 88, oy + 114, 3, Hex(0x9a7a3a));
    Oval(c, ox + 64, oy + 38, 7, 12, Hex(0xffb040));
    Oval(c, ox + 64, oy + 41, 3, 6, Hex(0xfff0a0));
}

void Coin(Canvas& c, float ox, float oy)
{
    Disc(c, ox + 64, oy + 64, 26, Hex(0xb08a20));
    Disc(c, ox + 64, oy + 64, 21, Hex(0xe8c040));
    Ring(c, ox + 64, oy + 64, 12, 2, Hex(0xb08a20));
}

// An empty place on the shelf: a faint outline.
void Spot(Canvas& c, float ox, float oy)
{
    c.Fill(ox, oy, ox + 127, oy + 127, [=](float x, float y) { return std::fabs(SdRoundBox(x, y, ox + 30, oy + 30, ox + 98, oy + 112, 8)) - 2.0f; },
           [](float, float) { return Hex(0xf0e0a0, 0.7f); });
}

// A lamp of the lamps game: a brass stand and a glass whose glow grows with `light` (0 dark, 1
// dim, 2 lit).
void Lamp(Canvas& c, float ox, float oy, int light)
{
    if (light > 0)
        Disc(c, ox + 64, oy + 48, light == 2 ? 44.0f : 34.0f, Hex(0xffe080, light == 2 ? 0.55f : 0.3f));
    Box(c, ox + 44, oy + 106, ox + 84, oy + 116, 3, Hex(0x9a7a3a));
    Box(c, ox + 60, oy + 74, ox + 68, oy + 108, 2, Hex(0x9a7a3a));
    const Rgba glass = light == 0 ? Hex(0x4a4a58) : light == 1 ? Hex(0xc0a050) : Hex(0xfff0a0);
    Oval(c, ox + 64, oy + 48, 22, 28, glass);
    Box(c, ox + 52, oy + 16, ox + 76, oy + 24, 3, Hex(0x9a7a3a));
}

// The key that the lamps' light shows on the table.
void Key(Canvas& c, float ox, float oy)
{
    Ring(c, ox + 44, oy + 64, 14, 5, Hex(0xd0a040));
    Box(c, ox + 56, oy + 60, ox + 104, oy + 68, 2, Hex(0xd0a040));
    Box(c, ox + 88, oy + 66, ox + 94, oy + 80, 1, Hex(0xd0a040));
    Box(c, ox + 98, oy + 66, ox + 104, oy + 76, 1, Hex(0xd0a040));
}

// The chest of the chest game: shut (`open` false), its lid down, or open, the lid up behind its
// dark inside.
void Chest(Canvas& c, float ox, float oy, bool open)
{
    if (open) {
        Box(c, ox + 14, oy + 14, ox + 114, oy + 50, 6, Hex(0x7a4a22));
        Box(c, ox + 20, oy + 20, ox + 108, oy + 46, 4, Hex(0x5a3416));
    }
    Box(c, ox + 12, oy + 56, ox + 116, oy + 116, 6, Hex(0x8a5a2a));
    Box(c, ox + 12, oy + 80, ox + 116, oy + 86, 1, Hex(0xc8a040));
    if (open)
        Box(c, ox + 18, oy + 56, ox + 110, oy + 70, 3, Hex(0x2a1a0c));
    else
        Box(c, ox + 10, oy + 36, ox + 118, oy + 60, 8, Hex(0x9a6a34));
    Box(c, ox + 56, oy + 52, ox + 72, oy + 70, 3, Hex(0xd8b048));
}

// The gem in the chest: dull until a click lights it.
void ChestGem(Canvas& c, float ox, float oy, bool lit)
{
    if (lit)
        Disc(c, ox + 64, oy + 64, 40, Hex(0x80ffd0, 0.35f));
    Oval(c, ox + 64, oy + 64, 24, 18, lit ? Hex(0x40e0a0) : Hex(0x3a7060));
    Oval(c, ox + 56, oy + 58, 8, 5, Hex(0xffffff, lit ? 0.8f : 0.3f));
}

// --- Text output ---

std::string Xml(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

std::string Escape(const std::string& text)
{
    std::string out;
    for (char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(by, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// One state of an object description.
struct TState {
    std::string sprite;
    std::string extra; // further elements, as they stand
};

std::string ObjectDesc(const std::string& comment, const std::string& name, const std::string& type, int layer, bool decor,
                       const std::string& extra, const std::vector<TState>& states)
{
    std::string s = "<!-- " + comment + " -->\n<Object>\n    <name>" + name + "</name>\n";
    // An object the match-3 helper may use for the player says so in its extra elements.
    if (extra.find("<match3_autofind_delete_object>") == std::string::npos)
        s += "    <match3_autofind_delete_object>0</match3_autofind_delete_object>\n";
    s += "    <name_desc>" + name + "_name</name_desc>\n    <type>" + type + "</type>\n";
    s += "    <layer>" + std::to_string(layer) + "</layer>\n    <decor>" + (decor ? "true" : "false") + "</decor>\n" + extra;
    s += "    <states size=\"" + std::to_string(states.size()) + "\">\n";
    for (const TState& state : states) {
        s += "        <states>\n";
        if (!state.sprite.empty())
            s += "            <sprite>" + state.sprite + "</sprite>\n";
        s += state.extra + "        </states>\n";
    }
    s += "    </states>\n</Object>\n";
    return Xml(s);
}

// A placed object of a scene: name, position and further elements.
struct TPlaced {
    std::string name;
    float x;
    float y;
    std::string extra;
};

// A scene of one field at (left, top) of that size; the objects' positions are relative to it and
// written in screen coordinates.
std::string Scene(const std::string& comment, int left, int top, int width, int height, const std::vector<TPlaced>& objects)
{
    std::string s = "<!-- " + comment + " -->\n<Scene>\n    <fields size=\"1\">\n        <field>\n            <index>0</index>\n";
    s += "            <rect><left>" + std::to_string(left) + "</left><top>" + std::to_string(top) + "</top><right>" +
         std::to_string(left + width - 1) + "</right><bottom>" + std::to_string(top + height - 1) + "</bottom></rect>\n";
    s += "            <objects size=\"" + std::to_string(objects.size()) + "\">\n";
    for (const TPlaced& o : objects) {
        char at[64];
        std::snprintf(at, sizeof at, "<position x=\"%d\" y=\"%d\"/>", left + static_cast<int>(o.x), top + static_cast<int>(o.y));
        s += "                <object><name>" + o.name + "</name><type>0</type>" + o.extra + at + "</object>\n";
    }
    s += "            </objects>\n        </field>\n    </fields>\n</Scene>\n";
    return Xml(s);
}

struct TOutput {
    std::vector<TCell> cells;
    std::vector<std::pair<std::string, std::string>> objects; // name, type
    std::vector<std::pair<std::string, std::string>> texts;   // token, text
    std::vector<std::pair<std::string, std::string>> files;   // path below the location, text
    void Object(const std::string& name, const std::string& type, const std::string& desc)
    {
        objects.emplace_back(name, type);
        files.emplace_back("objects/" + name + ".xml", desc);
    }
    void Text(const std::string& token, const std::string& text) { texts.emplace_back(token, text); }
    void Cell(const std::string& sprite, std::function<void(Canvas&, float, float)> paint, bool icon = false,
              bool own = false)
    {
        cells.push_back({sprite, icon, std::move(paint), own});
    }
};

// The hall holds its exhibits in pages of five to a row and four rows. A page's frames span
// x 230..890 and y 110..584 on the screen: clear of the HUD's buttons down the left edge (to
// x 172), of the visitors' buttons and the helper's switch across the top (to y 104), of the
// hint button (from y 588) and of the inventory (from y 608). Each page after the first widens
// the hall by kPage and the hall pans: at pan k * kPage page k stands where the first one stands
// unpanned. kPage is wider than a page, so at either end of the pan, where the view stops, the
// neighbouring page lies wholly off the screen rather than under the buttons at its edges. The
// hall's "pan_page" says so to the game: the view comes to rest at whole pages only.
constexpr size_t kPerRow = 5;
constexpr size_t kPerPage = 4 * kPerRow;
constexpr float kColumn = 140.0f;
constexpr float kRow = 122.0f;
// How far below the last row of exhibits the room's painter's things stand, on the floor.
constexpr float kPainterDrop = 110.0f;
// The middles of the first page's middle column and of its top row. An exhibit's frame reaches
// 50 to either side and 54 up and down of its middle.
constexpr float kPageMiddle = 560.0f;
constexpr float kTopRow = 164.0f;
constexpr int kPage = 900;

// Two visitors tour the gallery, each in a hall of their own: the first starts in game 0, the
// second in `secondHall`.
std::string PlayerBlocks(const std::string& secondHall)
{
    std::string blocks = "    <Players_Desc_Blocks size=\"2\">\n";
    for (int player = 0; player < 2; ++player)
        blocks += "        <block>\n            <Name>" + std::string(player == 0 ? "Gallery" : "GallerySecond") +
                  "</Name>\n            <player_index>" + std::to_string(player) +
                  "</player_index>\n" + (player == 0 ? std::string() : "            <start_game>" + secondHall + "</start_game>\n") +
                  "            <global_map>Data/Maps/Gallery/rooms.xml</global_map>\n            <game_time>600</game_time>\n"
                  "            <splash_title>gallery_title</splash_title>\n            <splash_desc>gallery_hall_desc</splash_desc>\n"
                  "            <splash_time>3</splash_time>\n            <Default_SubLocation>0</Default_SubLocation>\n"
                  "            <Default_Game>0</Default_Game>\n        </block>\n";
    return blocks + "    </Players_Desc_Blocks>\n";
}

int HallWidth(size_t count)
{
    const size_t pages = count == 0 ? 1 : (count + kPerPage - 1) / kPerPage;
    return kWidth + static_cast<int>(pages - 1) * kPage;
}

// Where exhibit i of `count` stands in the hall; the last row of a one-page hall is centred.
void ExhibitSpot(size_t i, size_t count, float* x, float* y)
{
    const size_t page = i / kPerPage;
    const size_t row = (i % kPerPage) / kPerRow;
    size_t inRow = kPerRow;
    if (count <= kPerPage && count - (i - i % kPerRow) < kPerRow)
        inRow = count - (i - i % kPerRow);
    *x = kPageMiddle + static_cast<float>(page) * static_cast<float>(kPage) +
         (static_cast<float>(i % kPerRow) - static_cast<float>(inRow - 1) / 2.0f) * kColumn;
    *y = kTopRow + static_cast<float>(row) * kRow;
}

// The pairs game: three pairs of cards (pair numbers by "combi_mutex") and two decorations
// that cannot be picked.
void AddPairsGame(TOutput& out, std::vector<TPlaced>* scene)
{
    const char* signs[] = {"sun", "moon", "star"};
    for (int sign = 0; sign < 3; ++sign) {
        const std::string face = std::string("spt_gallery_card_") + signs[sign];
        out.Cell(face, [sign](Canvas& c, float x, float y) { Card(c, x, y, sign, false); });
        out.Cell(face + "_light", [sign](Canvas& c, float x, float y) { Card(c, x, y, sign, true); });
    }
    // Cards in a grid of 3 x 2, the pairs spread over it.
    const int layout[6] = {0, 1, 2, 1, 2, 0};
    const char* halves[2] = {"a", "b"};
    int seen[3] = {0, 0, 0};
    for (int slot = 0; slot < 6; ++slot) {
        const int sign = layout[slot];
        const std::string name = std::string("gallery_card_") + signs[sign] + "_" + halves[seen[sign]++];
        const std::string face = std::string("spt_gallery_card_") + signs[sign];
        out.Object(name, name,
                   ObjectDesc(std::string("A card of the pairs game; its twin shows the same ") + signs[sign] + ".", name, name, 1,
                              false, "", {{face, "            <spritelight>" + face + "_light</spritelight>\n"}}));
        out.Text(name + "_name", std::string("Card"));
        scene->push_back({name, 136.0f + static_cast<float>(slot % 3) * 120.0f, 120.0f + static_cast<float>(slot / 3) * 150.0f,
                          "<combi_mutex>" + std::to_string(sign + 1) + "</combi_mutex>"});
    }
    out.Cell("spt_gallery_vase", Vase);
    out.Cell("spt_gallery_plant", Plant);
    for (const char* decor : {"vase", "plant"}) {
        const std::string name = std::string("gallery_") + decor;
        out.Object(name, name,
                   ObjectDesc("A decoration of the pairs game: it cannot be picked.", name, name, 0, true, "",
                              {{"spt_gallery_" + std::string(decor), ""}}));
        out.Text(name + "_name", decor == std::string("vase") ? "Vase" : "Plant");
    }
    scene->push_back({"gallery_vase", 52.0f, 300.0f, ""});
    scene->push_back({"gallery_plant", 460.0f, 300.0f, ""});
}

// The lamps game (type 18): three lamps in its mini window, each lit by two clicks (dark, dim,
// lit; the last state takes no click), and a key on the table that its find list asks for.
void AddLampsGame(TOutput& out, std::vector<TPlaced>* scene)
{
    const char* looks[3] = {"dark", "dim", "lit"};
    for (int light = 0; light < 3; ++light)
        out.Cell(std::string("spt_gallery_lamp_") + looks[light], [light](Canvas& c, float x, float y) { Lamp(c, x, y, light); });
    for (int lamp = 0; lamp < 3; ++lamp) {
        const std::string name = "gallery_lamp_" + std::to_string(lamp + 1);
        out.Object(name, name,
                   ObjectDesc("A lamp of the lamps game: each click turns it up, dark to dim to lit.", name, name, 1, false, "",
                              {{"spt_gallery_lamp_dark", "            <mode>Click</mode>\n"},
                               {"spt_gallery_lamp_dim", "            <mode>Click</mode>\n"},
                               {"spt_gallery_lamp_lit", ""}}));
        out.Text(name + "_name", "Lamp");
        scene->push_back({name, 116.0f + static_cast<float>(lamp) * 140.0f, 150.0f, ""});
    }
    out.Cell("spt_gallery_lamp_key", Key);
    out.Object("gallery_lamp_key", "gallery_lamp_key",
               ObjectDesc("The key of the lamps game, found by a click.", "gallery_lamp_key", "gallery_lamp_key", 2, false, "",
                          {{"spt_gallery_lamp_key", ""}}));
    out.Text("gallery_lamp_key_name", "Key");
    scene->push_back({"gallery_lamp_key", 256.0f, 300.0f, ""});
}

// The chest game's two scenes in its mini window: the chest shut, opened by a click (its last
// state takes none), and its inside, whose gem a click lights.
void AddChestGame(TOutput& out, std::vector<TPlaced>* top, std::vector<TPlaced>* inside)
{
    out.Cell("spt_gallery_chest_shut", [](Canvas& c, float x, float y) { Chest(c, x, y, false); });
    out.Cell("spt_gallery_chest_open", [](Canvas& c, float x, float y) { Chest(c, x, y, true); });
    out.Cell("spt_gallery_chest_gem", [](Canvas& c, float x, float y) { ChestGem(c, x, y, false); });
    out.Cell("spt_gallery_chest_gem_lit", [](Canvas& c, float x, float y) { ChestGem(c, x, y, true); });
    out.Object("gallery_chest_lid", "gallery_chest_lid",
               ObjectDesc("The chest of the chest game, shut until a click opens it.", "gallery_chest_lid", "gallery_chest_lid", 1,
                          false, "", {{"spt_gallery_chest_shut", "            <mode>Click</mode>\n"}, {"spt_gallery_chest_open", ""}}));
    out.Text("gallery_chest_lid_name", "Chest");
    top->push_back({"gallery_chest_lid", 256.0f, 200.0f, ""});
    out.Object("gallery_chest_gem", "gallery_chest_gem",
               ObjectDesc("The gem in the chest, lit by a click once the tiles are done.", "gallery_chest_gem", "gallery_chest_gem",
                          1, false, "", {{"spt_gallery_chest_gem", "            <mode>Click</mode>\n"}, {"spt_gallery_chest_gem_lit", ""}}));
    out.Text("gallery_chest_gem_name", "Gem");
    inside->push_back({"gallery_chest_gem", 256.0f, 200.0f, ""});
}

// The flower pot (type 1000): a seed and a watering can, each carried to the pot and used
// there by a press (within the game's "radius" of the pot, held upright); the seed stays in the
// pot ("mode_param4" 1), the can goes back. The pot grows from earth to a sprout to a flower. A
// butterfly sits on the sill for the find list.
void Pot(Canvas& c, float ox, float oy, int stage)
{
    if (stage == 2) {
        Line(c, ox + 64, oy + 70, ox + 64, oy + 30, 3, Hex(0x3a8a3a));
        for (int k = 0; k < 5; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 5.0f;
            Disc(c, ox + 64 + 11 * std::cos(a), oy + 26 + 11 * std::sin(a), 8, Hex(0xe05a8a));
        }
        Disc(c, ox + 64, oy + 26, 6, Hex(0xf8d040));
    } else if (stage == 1) {
        Line(c, ox + 64, oy + 74, ox + 64, oy + 58, 2.5f, Hex(0x3a8a3a));
        Oval(c, ox + 70, oy + 56, 7, 4, Hex(0x4aa84a));
    }
    c.FillColor(ox + 30, oy + 72, ox + 98, oy + 124, [=](float x, float y) {
        return SdPolygon(x, y, {{ox + 34, oy + 76}, {ox + 94, oy + 76}, {ox + 84, oy + 122}, {ox + 44, oy + 122}});
    }, Hex(0xb8643a));
    Box(c, ox + 30, oy + 70, ox + 98, oy + 82, 3, Hex(0xc87448));
    Oval(c, ox + 64, oy + 76, 28, 4, Hex(0x4a3020));
}

void SeedBag(Canvas& c, float ox, float oy)
{
    Box(c, ox + 40, oy + 30, ox + 88, oy + 100, 6, Hex(0xd8c090));
    Disc(c, ox + 64, oy + 62, 12, Hex(0xe05a8a));
    Box(c, ox + 40, oy + 30, ox + 88, oy + 40, 3, Hex(0xa08050));
}

void WateringCan(Canvas& c, float ox, float oy)
{
    Box(c, ox + 34, oy + 50, ox + 84, oy + 100, 8, Hex(0x6a8aa8));
    Line(c, ox + 84, oy + 80, ox + 112, oy + 48, 4, Hex(0x6a8aa8));
    Ring(c, ox + 42, oy + 66, 16, 3, Hex(0x4a6a88));
}

void Butterfly(Canvas& c, float ox, float oy)
{
    Oval(c, ox + 50, oy + 56, 16, 22, Hex(0xe8a030));
    Oval(c, ox + 78, oy + 56, 16, 22, Hex(0xe8a030));
    Oval(c, ox + 52, oy + 78, 10, 12, Hex(0xd07a20));
    Oval(c, ox + 76, oy + 78, 10, 12, Hex(0xd07a20));
    Box(c, ox + 61, oy + 44, ox + 67, oy + 92, 3, Hex(0x3a2a1a));
}

void AddMorphGame(TOutput& out, std::vector<TPlaced>* scene)
{
    out.Cell("spt_gallery_butterfly", Butterfly);
    out.Object("gallery_butterfly", "gallery_butterfly",
               ObjectDesc("The butterfly of the flower pot game, found by a click: the scene game's own find.",
                          "gallery_butterfly", "gallery_butterfly", 2, false, "", {{"spt_gallery_butterfly", ""}}));
    out.Text("gallery_butterfly_name", "Butterfly");
    scene->push_back({"gallery_butterfly", 430.0f, 300.0f, ""});
    const char* stages[3] = {"earth", "sprout", "flower"};
    for (int stage = 0; stage < 3; ++stage)
        out.Cell(std::string("spt_gallery_pot_") + stages[stage], [stage](Canvas& c, float x, float y) { Pot(c, x, y, stage); });
    out.Cell("spt_gallery_seed", SeedBag);
    out.Cell("spt_gallery_can", WateringCan);
    out.Object("gallery_pot", "gallery_pot",
               ObjectDesc("The pot of the flower pot game: the seed turns its earth into a sprout, the can the sprout into a "
                          "flower.",
                          "gallery_pot", "gallery_pot", 1, false, "",
                          {{"spt_gallery_pot_earth", ""}, {"spt_gallery_pot_sprout", ""}, {"spt_gallery_pot_flower", ""}}));
    out.Text("gallery_pot_name", "Pot");
    out.Object("gallery_seed", "gallery_seed",
               ObjectDesc("The seed of the flower pot game: carried to the pot of earth, it stays in it.", "gallery_seed",
                          "gallery_seed", 2, false, "    <drag_spt>spt_gallery_seed</drag_spt>\n",
                          {{"spt_gallery_seed", "            <mode>ActiveDrag</mode>\n            <mode_param>gallery_pot</mode_param>\n"
                                                "            <mode_param2>0</mode_param2>\n            <mode_param4>1</mode_param4>\n"},
                           {"", ""}}));
    out.Text("gallery_seed_name", "Seed");
    out.Object("gallery_can", "gallery_can",
               ObjectDesc("The watering can of the flower pot game: carried to the sprout, it waters it and goes back.",
                          "gallery_can", "gallery_can", 2, false, "    <drag_spt>spt_gallery_can</drag_spt>\n",
                          {{"spt_gallery_can", "            <mode>ActiveDrag</mode>\n            <mode_param>gallery_pot</mode_param>\n"
                                               "            <mode_param2>1</mode_param2>\n"},
                           {"spt_gallery_can", ""}}));
    out.Text("gallery_can_name", "Watering can");
    scene->push_back({"gallery_pot", 256.0f, 250.0f, ""});
    scene->push_back({"gallery_seed", 90.0f, 120.0f, ""});
    scene->push_back({"gallery_can", 420.0f, 120.0f, ""});
}

// The candles (type 3000): three candles on a shelf, each lit by a click, and a curtain (a
// decoration, never in the way of the win).
void Candle(Canvas& c, float ox, float oy, bool lit)
{
    if (lit) {
        Disc(c, ox + 64, oy + 30, 26, Hex(0xffe080, 0.35f));
        Oval(c, ox + 64, oy + 30, 6, 12, Hex(0xffc040));
    }
    Line(c, ox + 64, oy + 40, ox + 64, oy + 46, 1, Hex(0x303030));
    Box(c, ox + 52, oy + 46, ox + 76, oy + 116, 4, Hex(0xf0e6d0));
    Box(c, ox + 40, oy + 112, ox + 88, oy + 122, 3, Hex(0x9a7a3a));
}

void Curtain(Canvas& c, float ox, float oy)
{
    for (int k = 0; k < 4; ++k)
        Box(c, ox + 16 + static_cast<float>(k) * 24, oy + 4, ox + 36 + static_cast<float>(k) * 24, oy + 124, 8, Hex(k % 2 ? 0x8a2a3a : 0xa03848));
}

void AddCandlesGame(TOutput& out, std::vector<TPlaced>* scene)
{
    out.Cell("spt_gallery_candle_out", [](Canvas& c, float x, float y) { Candle(c, x, y, false); });
    out.Cell("spt_gallery_candle_lit", [](Canvas& c, float x, float y) { Candle(c, x, y, true); });
    out.Cell("spt_gallery_curtain", Curtain);
    for (int k = 0; k < 3; ++k) {
        const std::string name = "gallery_candle_" + std::to_string(k + 1);
        out.Object(name, name,
                   ObjectDesc("A candle of the candles game: a click lights it.", name, name, 1, false, "",
                              {{"spt_gallery_candle_out", "            <mode>Click</mode>\n"}, {"spt_gallery_candle_lit", ""}}));
        out.Text(name + "_name", "Candle");
        scene->push_back({name, 136.0f + static_cast<float>(k) * 120.0f, 220.0f, ""});
    }
    out.Object("gallery_curtain", "gallery_curtain",
               ObjectDesc("The curtain of the candles game: a decoration of two states that stays in its first.",
                          "gallery_curtain", "gallery_curtain", 0, true, "    <decorate>true</decorate>\n",
                          {{"spt_gallery_curtain", ""}, {"spt_gallery_curtain", ""}}));
    out.Text("gallery_curtain_name", "Curtain");
    scene->push_back({"gallery_curtain", 450.0f, 120.0f, ""});
}

// The memory game's cards turning over, eight frames of 128 x 128 in a row: four to the back
// (edge on, a third, two thirds, the whole back) and four back to the face (the whole back, two
// thirds, a third, edge on; the face's sprite shows after the last).
Canvas PaintCardFlips()
{
    Canvas c(8 * kCell, kCell);
    const float widths[8] = {0.06f, 0.36f, 0.7f, 1.0f, 1.0f, 0.7f, 0.36f, 0.06f};
    for (int k = 0; k < 8; ++k) {
        const float ox = static_cast<float>(k * kCell);
        const float half = 40.0f * widths[k];
        const float x0 = ox + 64 - half;
        const float x1 = ox + 64 + half;
        Box(c, x0, 12, x1, 116, std::min(8.0f, half), Hex(0x2a4a7a));
        if (half > 12.0f) {
            Box(c, x0 + 6, 18, x1 - 6, 110, std::min(6.0f, half - 6.0f), Hex(0x3a6aa8));
            for (int d = 0; d < 3; ++d)
                Disc(c, ox + 64, 40.0f + 24.0f * static_cast<float>(d), std::max(2.0f, 8.0f * widths[k]), Hex(0xd0b050));
        }
    }
    return c;
}

// The memory game (type 16): three pairs of cards dealt face down over a grid of 3 x 2 in its
// mini window; the cards are world objects that turn over with the two flip animations.
void AddMemoryGame(TOutput& out)
{
    const char* signs[] = {"sun", "moon", "star"};
    std::string deck;
    for (const char* sign : signs) {
        const std::string name = std::string("gallery_memory_") + sign;
        out.Object(name, name,
                   ObjectDesc(std::string("A card of the memory game: its face shows the ") + sign +
                                  "; the game deals two of it face down.",
                              name, name, 1, false,
                              "    <to_image_anim>gallery_card_to_face</to_image_anim>\n"
                              "    <to_shirt_anim>gallery_card_to_back</to_shirt_anim>\n",
                              {{std::string("spt_gallery_card_") + sign, ""}}));
        out.Text(name + "_name", "Card");
        deck += "        <object_pair><name>" + name + "</name><cnt>1</cnt></object_pair>\n";
    }
    // The grid's first cell in the middle of the window at (256, 160): 3 x 2 cards, 130 x 150 apart.
    out.files.emplace_back("memory_gallery.xml",
                           Xml("<!-- The gallery's memory game (tools/make_gallery): three pairs of cards dealt face down "
                               "over 3 x 2 cells, 130 x 150 pixels apart, from (382, 277) in its 512 x 384 mini window at "
                               "(256, 160). -->\n<TWordsDesc>\n    <Puzzle>\n        <field_data>\n"
                               "            <position x=\"382\" y=\"277\" />\n        </field_data>\n    </Puzzle>\n"
                               "    <width>3</width>\n    <height>2</height>\n    <width_segment>130</width_segment>\n"
                               "    <height_segment>150</height_segment>\n    <Memory_Desc size=\"3\">\n" +
                               deck + "    </Memory_Desc>\n</TWordsDesc>\n"));
    const char* flips[2][2] = {{"to_back", "0"}, {"to_face", "512"}};
    std::string res = "; The memory game's card flips (tools/make_gallery): four frames of 128 x 128 each, hot spot in the\n"
                      "; middle; to the back first, then back to the face.\n"
                      "Texture \"tex_gallery_card_flips\" { filename = \"Data/Maps/Gallery/gallery_card_flips.png\" }\n";
    for (const auto& flip : flips) {
        const std::string anim = std::string("gallery_card_") + flip[0];
        res += "Animation \"anim_" + anim + "\" {\n    texture = \"tex_gallery_card_flips\"\n    rect = " + flip[1] +
               ", 0, 128, 128\n    hotspot = 64, 64\n    frames = 4\n    fps = 16\n    mode = FORWARD, NOPINGPONG, NOLOOP\n"
               "    blendmode = COLORMUL, ALPHABLEND, NOZWRITE\n}\n";
        out.files.emplace_back("memory_card_" + std::string(flip[0]) + ".xml",
                               Xml("<!-- A card of the memory game turning to its " +
                                   std::string(flip[0][3] == 'b' ? "back" : "face") +
                                   " (tools/make_gallery): one part. -->\n<Animation>\n"
                                   "    <Resource path=\"Data/Maps/Gallery/memory_card_flips.res\">\n        <part><name>anim_" +
                                   anim + "</name></part>\n    </Resource>\n</Animation>\n"));
    }
    out.files.emplace_back("memory_card_flips.res", res);
}

// The shelf game: three things handed to the inventory, each to be put on its place.
void AddShelfGame(TOutput& out, std::vector<TPlaced>* scene)
{
    struct TThing {
        const char* name;
        const char* label;
        void (*paint)(Canvas&, float, float);
        float x;
        float y;
    };
    // On the cabinet's shelves (top at y 326 and 526).
    const TThing things[] = {{"cup", "Cup", Cup, 372.0f, 272.0f}, {"bottle", "Bottle", Bottle, 652.0f, 272.0f},
                             {"clock", "Clock", Clock, 512.0f, 472.0f}};
    out.Cell("spt_gallery_spot", Spot, false, true);
    for (const TThing& thing : things) {
        const std::string item = std::string("gallery_") + thing.name;
        const std::string sprite = "spt_" + item;
        out.Cell(sprite, thing.paint, true, true);
        out.Object(item, item,
                   ObjectDesc(std::string("The ") + thing.name + " of the shelf game, handed to the inventory when the game starts.",
                              item, item, 2, false,
                              "    <sprite_icon>" + sprite + "_icon</sprite_icon>\n    <inventory_obj>1</inventory_obj>\n"
                              "    <match3_autofind_delete_object>1</match3_autofind_delete_object>\n",
                              {{sprite, ""}}));
        out.Text(item + "_name", thing.label);
        const std::string spot = item + "_spot";
        out.Object(spot, spot,
                   ObjectDesc(std::string("The place of the ") + thing.name + " on the shelf: the item used on it stands there.",
                              spot, spot, 1, false, "",
                              {{"spt_gallery_spot", "            <cursor>spt_cursor_hand</cursor>\n            <inventory_cast_obj>" +
                                                        item + "</inventory_cast_obj>\n            <iterate_obj>1</iterate_obj>\n"
                                                        "            <kill_inventory size=\"1\">\n                <object><type>" +
                                                        item + "</type></object>\n            </kill_inventory>\n"},
                               {sprite, ""}}));
        out.Text(spot + "_name", std::string("Place of the ") + thing.name);
        scene->push_back({spot, thing.x, thing.y, ""});
    }
    out.Text("gallery_shelf_inventory", "On the shelf");
}

// The study: a hidden-object scene of four things, each found by a click, left of where the
// jigsaw's window opens beside it.
void AddStudyGame(TOutput& out, std::vector<TPlaced>* scene)
{
    struct TThing {
        const char* name;
        const char* label;
        void (*paint)(Canvas&, float, float);
        float x;
        float y;
    };
    const TThing things[] = {{"key", "Key", StudyKey, 236.0f, 180.0f},
                             {"quill", "Quill", Quill, 400.0f, 250.0f},
                             {"candle", "Candle", Candle, 250.0f, 400.0f},
                             {"coin", "Coin", Coin, 410.0f, 430.0f}};
    for (const TThing& thing : things) {
        const std::string name = std::string("gallery_study_") + thing.name;
        out.Cell("spt_" + name, thing.paint);
        out.Object(name, name,
                   ObjectDesc(std::string("The ") + thing.name + " of the study, found by a click (or by the jigsaw beside it).",
                              name, name, 2, false, "", {{"spt_" + name, ""}}));
        out.Text(name + "_name", thing.label);
        scene->push_back({name, thing.x, thing.y, ""});
    }
}

} // namespace

bool HallScene(const std::filesystem::path&)
{
    return true;
}

int main(int argc, char** argv)
{
    const auto root = content::OutputRoot(argc, argv);
    const auto folder = root / kFolder;
    TOutput out;
    const size_t count = kExhibitCount;

    if (!HallMatchesTheRows())
        return 1;
    // The games' own content, each writer once, in the rows' order.
    std::vector<GalleryContent> written;
    for (const TGameRow& row : kGameRows) {
        if (!row.content || std::find(written.begin(), written.end(), row.content) != written.end())
            continue;
        written.push_back(row.content);
        if (!row.content(folder))
            return 1;
    }

    // The hall (room 0) and the rooms: one object per exhibit, each in the scene of its room.
    std::vector<std::vector<size_t>> members(1 + kRoomCount);
    for (size_t i = 0; i < count; ++i) {
        if (kExhibits[i].room < 0 || static_cast<size_t>(kExhibits[i].room) > kRoomCount) {
            std::fprintf(stderr, "make_gallery: the exhibit %s names room %d, which is not in kRooms\n", kExhibits[i].object,
                         kExhibits[i].room);
            return 1;
        }
        members[static_cast<size_t>(kExhibits[i].room)].push_back(i);
    }
    // A scene's spots: its exhibits', then its doors' (the hall's to each room, a room's back).
    const auto spots = [&](size_t room) { return members[room].size() + (room == 0 ? kRoomCount : 1); };
    std::vector<std::vector<TPlaced>> scenes(1 + kRoomCount);
    std::vector<std::string> findsOf(1 + kRoomCount);
    const std::vector<TPlaced>& hall = scenes[0];
    for (size_t i = 0; i < count; ++i) {
        const TExhibit& e = kExhibits[i];
        const std::string object = e.object;
        const Rgba colour = ExhibitColour(i);
        out.Cell("spt_" + object, [colour](Canvas& c, float x, float y) { Frame(c, x, y, colour, false); });
        out.Cell("spt_" + object + "_ribbon", [colour](Canvas& c, float x, float y) {
            Frame(c, x, y, colour, false);
            Ribbon(c, x + 24.0f, y + 30.0f, colour, 0.6f);
        });
        out.Cell("spt_" + object + "_done", [colour](Canvas& c, float x, float y) { Frame(c, x, y, colour, true); });
        // Found, the exhibit goes at once (no exit effect) and uncovers its frame, which stays.
        out.Object(object, object,
                   ObjectDesc("An exhibit of the hall: in state 0 its sub-game entry opens its game; the game's win moves "
                              "it to state 1, where it wears a ribbon that a click takes (the hall's find); it then goes "
                              "at once and uncovers its frame.",
                              object, object, 1, false,
                              "    <accept_no_effect>1</accept_no_effect>\n    <text_next_location>" + object +
                                  "_next</text_next_location>\n",
                              {{"spt_" + object, "            <cursor>spt_cursor_lupa</cursor>\n"},
                               {"spt_" + object + "_ribbon", "            <mode>Click</mode>\n"},
                               {"", "            <no_hint>1</no_hint>\n"}}));
        const std::string frame = object + "_frame";
        out.Object(frame, frame,
                   ObjectDesc("The frame of an exhibit, under it: it shows once the exhibit is played.", frame, frame, 0, true,
                              "", {{"spt_" + object + "_done", ""}}));
        out.Text(frame + "_name", e.label);
        out.Text(object + "_name", e.label);
        out.Text(object + "_caption", e.label);
        out.Text(object + "_desc", e.label);
        out.Text(object + "_next", e.label);
        const size_t room = static_cast<size_t>(e.room);
        const auto at = std::find(members[room].begin(), members[room].end(), i);
        float x = 0.0f;
        float y = 0.0f;
        ExhibitSpot(static_cast<size_t>(at - members[room].begin()), spots(room), &x, &y);
        scenes[room].push_back({object + "_frame", x, y, ""});
        scenes[room].push_back({object, x, y, ""});
        findsOf[room] += (findsOf[room].empty() ? "" : "|") + object + "#1";
    }
    // The doors: one into each room after the hall's exhibits, one back in each room after its own.
    out.Cell("spt_gallery_door_back", [](Canvas& c, float x, float y) { Door(c, x, y, false, "To the hall"); });
    for (size_t r = 1; r <= kRoomCount; ++r) {
        const std::string room = kRooms[r - 1].name;
        const std::string sign = kRooms[r - 1].sign;
        out.Cell("spt_" + room + "_door", [sign](Canvas& c, float x, float y) { Door(c, x, y, true, sign); });
        for (const bool in : {true, false}) {
            const std::string door = room + (in ? "_door" : "_door_back");
            out.Object(door, door,
                       ObjectDesc(in ? "The door from the hall into a room: a click goes in."
                                     : "The door from a room back to the hall: a click goes back.",
                                  door, door, 1, false, "    <text_next_location>" + door + "_next</text_next_location>\n",
                                  {{in ? "spt_" + door : std::string("spt_gallery_door_back"),
                                    "            <cursor>spt_cursor_hand</cursor>\n"}}));
            const std::string label = in ? std::string(kRooms[r - 1].label) : std::string("To the hall");
            out.Text(door + "_name", label);
            out.Text(door + "_next", label);
            float x = 0.0f;
            float y = 0.0f;
            const size_t scene = in ? 0 : r;
            ExhibitSpot(in ? members[0].size() + r - 1 : members[r].size(), spots(scene), &x, &y);
            scenes[scene].push_back({door, x, y, ""});
        }
        out.Text(room + "_caption", kRooms[r - 1].label);
        out.Text(room + "_desc", kRooms[r - 1].desc);
    }
    // The painter's things in the room of locks and levers, on its floor below the exhibits: a click
    // on the brush gives brush 1 (it stays, bare), on the board switches the palette on, on a pot
    // gives its paint; the palette's games are played with them.
    {
        out.Cell("spt_gallery_painter_brush", [](Canvas& c, float x, float y) { PainterBrush(c, x, y); });
        out.Cell("spt_gallery_painter_board", [](Canvas& c, float x, float y) { PainterBoard(c, x, y); });
        out.Cell("spt_gallery_paint_red", [](Canvas& c, float x, float y) { PaintPot(c, x, y, Hex(0xd04848)); });
        out.Cell("spt_gallery_paint_blue", [](Canvas& c, float x, float y) { PaintPot(c, x, y, Hex(0x4870d0)); });
        struct TPainterThing {
            const char* object;
            const char* label;
            const char* mode;
            const char* param;
        };
        const TPainterThing things[] = {
            {"gallery_painter_brush", "A brush", "ToBrush", "1"},
            {"gallery_painter_board", "A painter's board", "CreatePalette", ""},
            {"gallery_paint_red", "A pot of red paint", "ToPaint", "1"},
            {"gallery_paint_blue", "A pot of blue paint", "ToPaint", "2"},
        };
        const auto room = std::find_if(kRooms.begin(), kRooms.end(),
                                       [](const TRoom& r) { return std::string(r.name) == "gallery_locks"; });
        const size_t r = static_cast<size_t>(room - kRooms.begin()) + 1;
        size_t k = 0;
        for (const TPainterThing& t : things) {
            const std::string object = t.object;
            const std::string mode = "            <mode>" + std::string(t.mode) + "</mode>\n" +
                                     (*t.param ? "            <mode_param>" + std::string(t.param) + "</mode_param>\n" : "") +
                                     "            <cursor>spt_cursor_hand</cursor>\n            <no_hint>1</no_hint>\n";
            // The brush stays where it lay, its picture gone; the others leave the room.
            std::vector<TState> states = {{"spt_" + object, mode}};
            if (std::string(t.mode) == "ToBrush")
                states.push_back({"", "            <no_hint>1</no_hint>\n"});
            out.Object(object, object,
                       ObjectDesc(std::string("A painter's thing of the room of locks and levers: a click ") +
                                      (std::string(t.mode) == "ToBrush"       ? "gives the palette's brush " + std::string(t.param)
                                       : std::string(t.mode) == "ToPaint"     ? "gives the palette's paint " + std::string(t.param)
                                                                              : std::string("switches the palette on")) +
                                      ".",
                                  object, object, 2, false, "", states));
            out.Text(object + "_name", t.label);
            float x = 0.0f;
            float y = 0.0f;
            // A row of four in the middle of the floor, below the page's four rows of exhibits.
            ExhibitSpot(k++, std::size(things), &x, &y);
            scenes[r].push_back({object, x, y + 3.0f * kRow + kPainterDrop, ""});
        }
    }
    out.Text("gallery_title", "The Gallery");
    out.Text("gallery_hall_caption", "The hall");
    out.Text("gallery_hall_desc", "Play every exhibit and take its ribbon.");
    for (const auto& [token, text] : kTextsOfOtherTools)
        out.Text(token, text);

    std::vector<TPlaced> pairs;
    AddPairsGame(out, &pairs);
    std::vector<TPlaced> shelf;
    AddShelfGame(out, &shelf);
    AddMemoryGame(out);
    std::vector<TPlaced> lamps;
    AddLampsGame(out, &lamps);
    std::vector<TPlaced> study;
    AddStudyGame(out, &study);
    std::vector<TPlaced> chestTop;
    std::vector<TPlaced> chestInside;
    AddChestGame(out, &chestTop, &chestInside);
    std::vector<TPlaced> morph;
    AddMorphGame(out, &morph);
    std::vector<TPlaced> candles;
    AddCandlesGame(out, &candles);
    const int hallWidth = HallWidth(spots(0));
    for (size_t r = 1; r <= kRoomCount; ++r)
        out.files.emplace_back(std::string(kRooms[r - 1].name) + ".xml",
                               Scene(std::string("A room off the hall, ") + std::to_string(HallWidth(spots(r))) +
                                         " x 768: its exhibits along the wall and the door back to the hall.",
                                     0, 0, HallWidth(spots(r)), kHeight, scenes[r]));
    out.files.emplace_back("gallery_hall.xml", Scene("The hall, " + std::to_string(hallWidth) + " x 768" +
                                                         (hallWidth > kWidth ? " (wider than the screen, it pans)" : "") +
                                                         ": the exhibits along the wall; each wears a ribbon once its game "
                                                         "is won.",
                                                     0, 0, hallWidth, kHeight, hall));
    out.files.emplace_back("pairs_scene.xml", Scene("The pairs game in the mini window of 512 x 384 at (256, 160): three pairs of cards "
                                                    "(the pair number in combi_mutex) and two decorations.",
                                                    kWindowX, kWindowY, kWindowW, kWindowH, pairs));
    out.files.emplace_back("lamps_scene.xml", Scene("The lamps game in the mini window of 512 x 384 at (256, 160): three lamps "
                                                    "lit by clicks and the key on the table.",
                                                    kWindowX, kWindowY, kWindowW, kWindowH, lamps));
    out.files.emplace_back("chest_top_scene.xml", Scene("The chest game's first view in the mini window of 512 x 384 at "
                                                        "(256, 160): the chest, shut until a click opens it.",
                                                        kWindowX, kWindowY, kWindowW, kWindowH, chestTop));
    out.files.emplace_back("chest_inside_scene.xml", Scene("The chest game's last view: its inside, whose gem a click lights.",
                                                           kWindowX, kWindowY, kWindowW, kWindowH, chestInside));
    out.files.emplace_back("morph_scene.xml", Scene("The flower pot game in the mini window of 512 x 384 at (256, 160): "
                                                    "the pot, the seed, the watering can and the butterfly.",
                                                    kWindowX, kWindowY, kWindowW, kWindowH, morph));
    out.files.emplace_back("candles_scene.xml", Scene("The candles game in the mini window of 512 x 384 at (256, 160): "
                                                      "three candles and the curtain.",
                                                      kWindowX, kWindowY, kWindowW, kWindowH, candles));
    out.files.emplace_back("study_scene.xml", Scene("The study, full screen: four things to find left of the jigsaw's window "
                                                    "beside it.",
                                                    0, 0, kWidth, kHeight, study));
    out.files.emplace_back("shelf_scene.xml", Scene("The shelf game, full screen: the places of the three things the game "
                                                    "hands to the inventory.",
                                                    0, 0, kWidth, kHeight, shelf));
    // The level mode plays scenes: a game whose description is no scene gets one of its exhibit
    // alone for its mini-game level, on the wall left of the middle, where the level's game
    // plays over the hall.
    for (const TExhibit& e : kExhibits)
        if (*e.resources)
            out.files.emplace_back(std::string(e.object) + "_level.xml",
                                   Scene(std::string("The level mode's scene of the exhibit ") + e.object +
                                             ": the exhibit alone, left of the game's place.",
                                         0, 0, kWidth, kHeight, {{std::string(e.object) + "_frame", 200.0f, 352.0f, ""},
                                                                 {e.object, 200.0f, 352.0f, ""}}));
    // The pairs game brings its cards in a scene of its own, so its level's scene holds only the
    // exhibit, left of the cards' window.
    out.files.emplace_back("gallery_pairs_level.xml",
                           Scene("The level mode's scene of the exhibit gallery_pairs: the exhibit alone, left of the "
                                 "window of its cards.",
                                 0, 0, kWidth, kHeight, {{"gallery_pairs_frame", 128.0f, 352.0f, ""},
                                                         {"gallery_pairs", 128.0f, 352.0f, ""}}));

    // The location: per room a sub-location of its scene (game 0) and one game per exhibit of it
    // (game k + 1 for its k-th), then the helpers beside its games.
    struct TRoomGames {
        std::string games;
        std::string subgames;
        std::vector<std::string> helpers;
    };
    const auto roomGames = [&](size_t room) {
    TRoomGames built;
    std::string& games = built.games;
    std::string& subgames = built.subgames;
    std::vector<std::string>& helpers = built.helpers;
    const size_t count = members[room].size();
    for (size_t k = 0; k < count; ++k) {
        const TExhibit& e = kExhibits[members[room][k]];
        const std::string object = e.object;
        const std::string n = std::to_string(k + 1);
        const std::vector<std::string> params = Split(e.params, ';');
        subgames += "                        <subgame>\n                            <clk_object>" + object +
                    "</clk_object>\n                            <state>0</state>\n                            <game>" + n + "</game>\n";
        if (e.window)
            subgames += "                            <mini_window>1</mini_window>\n"
                        "                            <sub_game_block>\n                                <unique_name>" + object +
                        "_window</unique_name>\n                                <back_spt>" + BackSprite(e) +
                        "</back_spt>\n                                <window_pos x=\"" + std::to_string(kWindowX) + "\" y=\"" +
                        std::to_string(kWindowY) + "\"/>\n"
                        // Close under the window's right corner, Skip under its left one.
                        "                                <button_delta x=\"" + std::to_string(kWindowW - 160) + "\" y=\"" +
                        std::to_string(kWindowH + 8) + "\"/>\n"
                        "                                <button_skip_delta x=\"0\" y=\"" + std::to_string(kWindowH + 8) + "\"/>\n"
                        "                            </sub_game_block>\n";
        subgames += "                        </subgame>\n";
        games += "                <Game>\n                    <n>" + n + "</n>\n                    <unique_name>" + object +
                 "</unique_name>\n                    <path>" + e.description + "</path>\n" +
                 (*e.top ? "                    <path_top>" + std::string(e.top) + "</path_top>\n" : std::string()) +
                 (*e.inside ? "                    <path_inside>" + std::string(e.inside) + "</path_inside>\n" : std::string()) +
                 "                    <game_type>" +
                 std::to_string(e.gameType) + "</game_type>\n                    <sub_game>1</sub_game>\n"
                 "                    <return_to_game_n>0</return_to_game_n>\n" +
                 // A game on a scene of objects takes a click beside its objects for one outside
                 // it, which closes its window; the other window games stay open then, and so
                 // does it: Skip, Escape or the win end it.
                 (e.window && OnSceneOfObjects(e) ? "                    <do_not_close_by_click>1</do_not_close_by_click>\n"
                                                  : "") +
                 (e.window ? std::string("                    <back_width>512</back_width>\n                    <back_height>384</back_height>\n")
                           : "                    <back_width>1024</back_width>\n                    <back_height>768</back_height>\n"
                             "                    <Backgrounds size=\"1\">\n                        <item>" + BackSprite(e) +
                                 "</item>\n                    </Backgrounds>\n") +
                 "                    <game_capiton>" + object + "_caption</game_capiton>\n                    <game_desc_local>" +
                 object + "_desc</game_desc_local>\n";
        if (e.palette)
            games += "                    <palette_on>1</palette_on>\n";
        if (!params.empty()) {
            games += "                    <game_params size=\"" + std::to_string(params.size()) + "\">\n";
            for (const std::string& p : params)
                games += "                        <item>" + Escape(p) + "</item>\n";
            games += "                    </game_params>\n";
        }
        if (*e.helper) {
            // The helper's switch button opens it in a window beside the game.
            const THelperLook& look = *HelperLookOf(e);
            const std::string helper = std::to_string(count + 1 + helpers.size());
            games += "                    <helper_game_number>" + helper + "</helper_game_number>\n"
                     "                    <subgames size=\"1\">\n                        <subgame>\n"
                     "                            <game>" + helper + "</game>\n                            <mini_window>1</mini_window>\n"
                     "                            <sub_game_block>\n                                <unique_name>" + object +
                     "_helper_window</unique_name>\n                                <back_spt>" + look.back + "</back_spt>\n"
                     "                                <window_pos x=\"552\" y=\"72\"/>\n                            </sub_game_block>\n"
                     "                        </subgame>\n                    </subgames>\n";
            helpers.push_back("                <Game>\n                    <n>" + helper + "</n>\n                    <unique_name>" + object +
                              "_helper</unique_name>\n                    <path>" + e.helper +
                              "</path>\n                    <game_type>" + std::to_string(e.helperType) + "</game_type>\n"
                              "                    <sub_game>1</sub_game>\n"
                              "                    <return_to_game_n>" + n + "</return_to_game_n>\n"
                              "                    <back_width>440</back_width>\n                    <back_height>540</back_height>\n"
                              "                    <game_capiton>" + object + "_helper_caption</game_capiton>\n"
                              "                    <game_params size=\"1\">\n"
                              "                        <item>on_open_hide_button:CloseMiniWindowBtn|SkipMiniWindowBtn</item>\n"
                              "                    </game_params>\n                </Game>\n");
            out.Text(object + "_helper_caption", look.caption);
        }
        // No iterated objects: a won sub-game moves its entry object on by one state by itself,
        // and a second step would skip the ribbon's state.
        games += "                </Game>\n";
    }
    for (const std::string& helper : helpers)
        games += helper;
    // The doors: the hall's into each room, a room's back to the hall.
    for (size_t r = 1; r <= kRoomCount; ++r)
        if (room == 0 || room == r)
            subgames += "                        <subgame>\n                            <clk_object>" + std::string(kRooms[r - 1].name) +
                        (room == 0 ? "_door" : "_door_back") + "</clk_object>\n                            <sublocation>" +
                        std::to_string(room == 0 ? r : 0) + "</sublocation>\n                        </subgame>\n";
    return built;
    };
    const TRoomGames hallGames = roomGames(0);
    const std::string& games = hallGames.games;
    const std::vector<std::string>& helpers = hallGames.helpers;
    const size_t hallCount = members[0].size();
    // The hall, and the second visitor's hall after every other game: the same hall with a saved
    // state of its own.
    const std::string secondHall = std::to_string(hallCount + 1 + helpers.size());
    // A room's scene game: the hall's (the hall's scene, caption and texts) or a room's.
    const auto sceneGame = [&](size_t room, const std::string& n, const std::string& uniqueName, const TRoomGames& built) {
        const size_t exhibits = members[room].size();
        const size_t entries = exhibits + (room == 0 ? kRoomCount : 1);
        const std::string stem = room == 0 ? std::string("gallery_hall") : std::string(kRooms[room - 1].name);
        const std::string wide = std::to_string(HallWidth(spots(room)));
        // A room with no exhibits yet has no finds, and so is never done.
        const std::string params =
            exhibits == 0 ? std::string()
                          : "                    <game_params size=\"3\">\n                        <item>finds:" + findsOf[room] +
                                "</item>\n                        <item>find_count:" + std::to_string(exhibits) +
                                "</item>\n                        <item>pan_page:" + std::to_string(kPage) +
                                "</item>\n                    </game_params>\n";
        return "                <Game>\n                    <n>" + n + "</n>\n                    <unique_name>" + uniqueName +
               "</unique_name>\n"
               "                    <path>Data/Maps/Gallery/" + stem + ".xml</path>\n                    <game_type>0</game_type>\n"
               "                    <back_width>" + wide +
               "</back_width>\n                    <back_height>768</back_height>\n"
               "                    <Backgrounds size=\"1\">\n                        <item>" +
               (room == 0 ? "spt_gallery_hall_back" : "spt_gallery_room_back") + "</item>\n"
               "                    </Backgrounds>\n                    <game_capiton>" + stem + "_caption</game_capiton>\n"
               "                    <game_desc_local>" + stem + "_desc</game_desc_local>\n"
               "                    <title_game>" + (room == 0 ? std::string("The Gallery") : std::string(kRooms[room - 1].label)) +
               "</title_game>\n                    <declaration_game>" +
               (room == 0 ? std::string("Play every exhibit.") : std::string(kRooms[room - 1].desc)) + "</declaration_game>\n" + params +
               "                    <subgames size=\"" + std::to_string(entries) +
               "\">\n" + built.subgames +
               "                    </subgames>\n                    <game_behavior size=\"1\">\n"
               "                        <item>game</item>\n                    </game_behavior>\n                </Game>\n";
    };
    std::string rooms;
    for (size_t r = 1; r <= kRoomCount; ++r) {
        const TRoomGames built = roomGames(r);
        rooms += "        <SubLocation>\n            <n>" + std::to_string(r) + "</n>\n            <Games size=\"" +
                 std::to_string(1 + members[r].size() + built.helpers.size()) + "\">\n" +
                 sceneGame(r, "0", kRooms[r - 1].name, built) + built.games + "            </Games>\n        </SubLocation>\n";
    }
    std::string main = "<!-- The demo's gallery (written by tools/make_gallery): the hall (sub-location 0, game 0) whose "
                       "exhibits open one game each by their sub-game entries, in a mini window or full screen, and the "
                       "second visitor's hall (game " + secondHall + "); a room per later set of games (sub-locations "
                       "from 1), each reached by its door in the hall and left by its door back. -->\n<Level>\n"
                       "    <TechName>Gallery</TechName>\n    <Resources>Data/Maps/Gallery/main.res</Resources>\n"
                       "    <MusicArray size=\"1\">\n        <action>gallery_mus</action>\n    </MusicArray>\n"
                       "    <AlternativeGui>Data/Maps/Gallery/Gui.xml</AlternativeGui>\n" +
                       PlayerBlocks(secondHall) +
                       "    <Location size=\"" + std::to_string(1 + kRoomCount) + "\">\n        <SubLocation>\n            <n>0</n>\n            <Games size=\"" +
                       std::to_string(hallCount + 2 + helpers.size()) + "\">\n" + sceneGame(0, "0", "gallery_hall", hallGames) + games +
                       sceneGame(0, secondHall, "gallery_hall_second", hallGames) + "            </Games>\n        </SubLocation>\n" +
                       rooms + "    </Location>\n</Level>\n";
    out.files.emplace_back("main.xml", Xml(main));

    // The hidden-object screen in the gallery: the choice of the visitor who plays shows.
    out.files.emplace_back("Gui.xml", Xml("<!-- Changes of the hidden-object screen in the gallery (tools/make_gallery): the two "
                                          "visitors' buttons show. -->\n<gui>\n"
                                          "    <ctrl name=\"players_panel\">\n        <visible>1</visible>\n    </ctrl>\n</gui>\n"));

    out.files.emplace_back(
        "rooms.xml",
        Xml("<!-- The gallery's map between games: one room, the plan of the gallery, with the hall's seal. -->\n<map>\n"
            "    <Rooms size=\"1\">\n        <room>\n            <room_id>0</room_id>\n"
            "            <back_sprite>spt_map_gallery</back_sprite>\n            <map_desc>The gallery</map_desc>\n"
            "            <location size=\"1\">\n                <sub>\n                    <n>0</n>\n"
            "                    <name>Gallery</name>\n                    <default_name_desc>The hall</default_name_desc>\n"
            "                    <state_general><sprite>spt_map_place_done</sprite><font>main</font></state_general>\n"
            "                    <state_no_finished><sprite>spt_map_place_open</sprite><font>main</font></state_no_finished>\n"
            "                    <state_over><sprite>spt_map_place_over</sprite><font>main</font></state_over>\n"
            "                    <state_inactive><sprite>spt_map_place_closed</sprite><font>main</font></state_inactive>\n"
            "                    <position x=\"448\" y=\"320\"/>\n                    <text_position x=\"392\" y=\"452\"/>\n"
            "                    <rect><right>128</right><bottom>128</bottom></rect>\n"
            "                    <over_cursor_name>spt_cursor_hand-finger</over_cursor_name>\n"
            "                    <finish_caption>The hall</finish_caption>\n"
            "                    <finish_text>Every exhibit of the hall is played.</finish_text>\n"
            "                </sub>\n            </location>\n        </room>\n    </Rooms>\n</map>\n"));

    // Resources: the pictures, the map's looks, and per exhibit the back of its game.
    const std::string hallWide = std::to_string(hallWidth);
    std::string res = "; Resources of the gallery (tools/make_gallery): the hall (" + hallWide + " x 768), the backs of the mini\n"
                      "; windows (512 x 384), the plan for the map between games and the looks of its places.\n"
                      "Texture \"tex_gallery_hall_back\" { filename = \"Data/Maps/Gallery/gallery_hall_back.jpg\" }\n"
                      "Sprite \"spt_gallery_hall_back\" { texture = \"tex_gallery_hall_back\" rect = 0, 0, " + hallWide + ", 768 }\n"
                      "Texture \"tex_gallery_window_back\" { filename = \"Data/Maps/Gallery/gallery_window_back.jpg\" }\n"
                      "Texture \"tex_gallery_room_back\" { filename = \"Data/Maps/Gallery/gallery_room_back.jpg\" }\n"
                      "Sprite \"spt_gallery_room_back\" { texture = \"tex_gallery_room_back\" rect = 0, 0, 1024, 768 }\n";
    for (size_t i = 0; i < count; ++i) {
        const std::string object = kExhibits[i].object;
        // The helper's panel behind its window (its board brings its own pictures).
        if (*kExhibits[i].helper)
            res += "Include \"" + std::string(HelperLookOf(kExhibits[i])->resources) + "\"\n";
        if (*kExhibits[i].resources)
            res += "Include \"" + std::string(kExhibits[i].resources) + "\"\n";
        if (*kExhibits[i].back)
            continue;
        if (kExhibits[i].window)
            res += "Sprite \"spt_" + object + "_back\" { texture = \"tex_gallery_window_back\" rect = 0, 0, 512, 384 }\n";
        else
            res += "Texture \"tex_" + object + "_back\" { filename = \"Data/Maps/Gallery/" + object + "_back.jpg\" }\n"
                   "Sprite \"spt_" + object + "_back\" { texture = \"tex_" + object + "_back\" rect = 0, 0, 1024, 768 }\n";
    }
    res += "Texture \"tex_map_gallery\" { filename = \"Data/Maps/Gallery/gallery_plan.jpg\" }\n"
           "Sprite \"spt_map_gallery\" { texture = \"tex_map_gallery\" rect = 0, 0, 1024, 768 }\n"
           "Texture \"tex_map_places\" { filename = \"Data/Textures/map_places.png\" }\n"
           "Sprite \"spt_map_place_open\" { texture = \"tex_map_places\" rect = 0, 0, 128, 128 }\n"
           "Sprite \"spt_map_place_over\" { texture = \"tex_map_places\" rect = 128, 0, 128, 128 }\n"
           "Sprite \"spt_map_place_closed\" { texture = \"tex_map_places\" rect = 256, 0, 128, 128 }\n"
           "Sprite \"spt_map_place_done\" { texture = \"tex_map_places\" rect = 384, 0, 128, 128 }\n";
    out.files.emplace_back("main.res", res);

    // The object atlas and its sprites; the cells of their own pictures apart.
    size_t inAtlas = 0;
    for (const TCell& cell : out.cells)
        inAtlas += cell.own ? 0 : 1;
    const int rows = static_cast<int>((inAtlas + 7) / 8);
    Canvas atlas(8 * kCell, rows * kCell);
    std::vector<std::pair<std::string, Canvas>> ownPictures;
    std::string sprites = "; Sprites of the gallery's world objects (tools/make_gallery): cells of 128 x 128, eight to a row,\n"
                          "; hot spot in the middle; an inventory icon repeats its cell with the hot spot at the corner.\n"
                          "; The shelf game's things and places have pictures of their own.\n"
                          "Texture \"tex_gallery_objects\" { filename = \"Data/Maps/Gallery/gallery_objects.png\" }\n";
    // The field games take their pictures from the location's object sprites.
    for (const TExhibit& e : kExhibits)
        if (*e.resources)
            sprites += "Include \"" + std::string(e.resources) + "\"\n";
    for (size_t i = 0, slot = 0; i < out.cells.size(); ++i) {
        const TCell& cell = out.cells[i];
        std::string texture = "tex_gallery_objects";
        int x = 0;
        int y = 0;
        if (cell.own) {
            const std::string file = cell.sprite.substr(4) + ".png"; // without "spt_"
            texture = "tex_" + cell.sprite.substr(4);
            sprites += "Texture \"" + texture + "\" { filename = \"Data/Maps/Gallery/" + file + "\" }\n";
            Canvas own(kCell, kCell);
            cell.paint(own, 0.0f, 0.0f);
            ownPictures.emplace_back(file, std::move(own));
        } else {
            x = static_cast<int>(slot % 8) * kCell;
            y = static_cast<int>(slot / 8) * kCell;
            ++slot;
            cell.paint(atlas, static_cast<float>(x), static_cast<float>(y));
        }
        const std::string rect = std::to_string(x) + ", " + std::to_string(y) + ", 128, 128";
        sprites += "Sprite \"" + cell.sprite + "\" { texture = \"" + texture + "\" rect = " + rect + " hotspot = 64, 64 }\n";
        if (cell.icon)
            sprites += "Sprite \"" + cell.sprite + "_icon\" { texture = \"" + texture + "\" rect = " + rect + " hotspot = 0, 0 }\n";
    }
    out.files.emplace_back("Objects.res", sprites);

    std::string list = "<!-- The descriptions of the gallery's world objects, by name and type (tools/make_gallery). -->\n<Objects>\n";
    for (const auto& [name, type] : out.objects)
        list += "    <Object name=\"" + name + "\" type=\"" + type + "\">Data/Maps/Gallery/objects/" + name + ".xml</Object>\n";
    for (const auto& [name, type] : kObjectsOfOtherTools)
        list += "    <Object name=\"" + std::string(name) + "\" type=\"" + type + "\">Data/Maps/Gallery/objects/" + name + ".xml</Object>\n";
    list += "</Objects>\n";
    out.files.emplace_back("Objects.xml", Xml(list));

    std::string texts = "<!-- Texts of the gallery, by token (tools/make_gallery). -->\n<Localization>\n";
    for (const auto& [token, text] : out.texts)
        texts += "    <Element><Token>" + token + "</Token><Text>" + Escape(text) + "</Text></Element>\n";
    texts += "</Localization>\n";
    out.files.emplace_back("Localization.xml", Xml(texts));

    for (const auto& [path, text] : out.files)
        if (!content::WriteText(folder / path, text))
            return 1;
    struct Job { const char* file; Canvas (*paint)(); };
    {
        const Canvas c = PaintHall(hallWidth);
        if (!content::WriteJpeg(folder / "gallery_hall_back.jpg", c.Width(), c.Height(), c.ToBytes(), 85))
            return 1;
    }
    std::vector<Job> pictures = {{"gallery_room_back.jpg", PaintRoom},
                                 {"gallery_window_back.jpg", PaintWindowBack},
                                 {"gallery_plan.jpg", PaintPlan}};
    if (!content::WritePng(folder / "gallery_card_flips.png", 8 * kCell, kCell, PaintCardFlips().ToBytes()))
        return 1;
    // The picture behind each game played full screen: the cabinet for the item-placing game.
    // An exhibit that names another's back has none of its own.
    std::vector<std::string> backs;
    for (const TExhibit& e : kExhibits)
        if (!e.window && !*e.back)
            backs.push_back(std::string(e.object) + "_back.jpg");
    for (size_t i = 0, b = 0; i < count; ++i)
        if (!kExhibits[i].window && !*kExhibits[i].back) {
            pictures.push_back({backs[b++].c_str(), kExhibits[i].gameType == 43 ? PaintShelfBack : [] { return PaintHall(); }});
        }
    for (const Job& j : pictures) {
        const Canvas c = j.paint();
        if (!content::WriteJpeg(folder / j.file, c.Width(), c.Height(), c.ToBytes(), 85))
            return 1;
    }
    for (const auto& [file, picture] : ownPictures)
        if (!content::WritePng(folder / file, picture.Width(), picture.Height(), picture.ToBytes()))
            return 1;
    return content::WritePng(folder / "gallery_objects.png", atlas.Width(), atlas.Height(), atlas.ToBytes()) ? 0 : 1;
}

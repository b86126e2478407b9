// make_pictures OUT: paints every demo picture into OUT/Data/Textures/.
#include "../common/ContentIo.h"
#include "Pictures.h"

#include <cstdio>

// Works from one table: each entry names a file and the function that paints it, and the loop
// below paints, converts and writes them one after another. A new picture needs only a new entry,
// with a file name no other entry uses, since the name alone decides where the result goes. The
// exit status is 0 when every picture was written and 1 as soon as one write fails, so a calling
// script can test it.
int main(int argc, char** argv)
{
    // The arguments go to OutputRoot unchecked by this function, which only appends the two folder
    // names. With a root of OUT the result is OUT/Data/Textures, and all the file names in the
    // table are relative to it.
    const auto dir = content::OutputRoot(argc, argv) / "Data" / "Textures";
    // The paint member is a plain function pointer without parameters. Painters that take none are
    // named directly; the others are wrapped in a lambda that fixes their arguments. Such a lambda
    // converts to the pointer only while it captures nothing, so the values must be written inside
    // it as constants. Look numbers belong to the painter, not to the table: disabled is 3 for
    // PaintTiegelButton but 4 for PaintCheckBox, so copy an entry with care. The quant member is
    // handed on to ToBytes; hud_panel.png is the one entry that uses 4 instead of 1.
    struct Job { const char* file; Canvas (*paint)(); int quant; };
    // The opaque background is a JPEG (the first picture the game shows decodes fast);
    // the rest keep their alpha in PNG.
    const Job jobs[] = {{"menu_back.jpg", PaintMenuBackground, 1}, {"back_tile.png", PaintBackTile, 1},
                        {"cursors.png", PaintCursors, 1},          {"objects.png", PaintObjects, 1},
                        {"particle.png", PaintParticle, 1},        {"button_normal.png", [] { return PaintButton(0); }, 1},
                        {"button_hover.png", [] { return PaintButton(1); }, 1},
                        {"button_press.png", [] { return PaintButton(2); }, 1},
                        {"button_disabled.png", [] { return PaintButton(3); }, 1},
                        {"sparkle.png", PaintSparkleStrip, 1},
                        {"dialog_panel.png", [] { return PaintDialogPanel(448, 256); }, 1},
                        {"settings_panel.png", [] { return PaintDialogPanel(640, 576); }, 1},
                        {"button_small_normal.png", [] { return PaintSmallButton(0); }, 1},
                        {"button_small_hover.png", [] { return PaintSmallButton(1); }, 1},
                        {"button_small_press.png", [] { return PaintSmallButton(2); }, 1},
                        {"button_small_disabled.png", [] { return PaintSmallButton(3); }, 1},
                        {"popup_frame.png", PaintPopupFrame, 1},
                        {"tooltip_up.png", [] { return PaintToolTipPart(0); }, 1},
                        {"tooltip_middle.png", [] { return PaintToolTipPart(1); }, 1},
                        {"tooltip_down.png", [] { return PaintToolTipPart(2); }, 1},
                        {"lantern.png", PaintLanternStrip, 1},
                        {"check_clear.png", [] { return PaintCheckBox(0); }, 1},
                        {"check_clear_hover.png", [] { return PaintCheckBox(1); }, 1},
                        {"check_ticked.png", [] { return PaintCheckBox(2); }, 1},
                        {"check_ticked_hover.png", [] { return PaintCheckBox(3); }, 1},
                        {"check_disabled.png", [] { return PaintCheckBox(4); }, 1},
                        {"slider_track.png", [] { return PaintSliderTrack(false); }, 1},
                        {"slider_fill.png", [] { return PaintSliderTrack(true); }, 1},
                        {"slider_knob.png", [] { return PaintSliderKnob(0); }, 1},
                        {"slider_knob_hover.png", [] { return PaintSliderKnob(1); }, 1},
                        {"slider_knob_press.png", [] { return PaintSliderKnob(2); }, 1},
                        {"edit_back.png", [] { return PaintInsetBox(256, 36); }, 1},
                        {"list_back.png", [] { return PaintInsetBox(256, 120); }, 1},
                        {"list_row.png", PaintListRow, 1},
                        {"loading_back.jpg", PaintLoadingBack, 1},
                        {"loading_canvas.png", PaintLoadingCanvas, 1},
                        {"loading_line.png", PaintLoadingLine, 1},
                        {"loading_over.png", PaintLoadingOver, 1},
                        {"loading_cursor.png", PaintLoadingCursor, 1},
                        {"hud_panel.png", PaintHudPanel, 4},
                        {"hud_arrow_left_normal.png", [] { return PaintHudArrow(false, 0); }, 1},
                        {"hud_arrow_left_hover.png", [] { return PaintHudArrow(false, 1); }, 1},
                        {"hud_arrow_left_press.png", [] { return PaintHudArrow(false, 2); }, 1},
                        {"hud_arrow_left_disabled.png", [] { return PaintHudArrow(false, 4); }, 1},
                        {"hud_arrow_right_normal.png", [] { return PaintHudArrow(true, 0); }, 1},
                        {"hud_arrow_right_hover.png", [] { return PaintHudArrow(true, 1); }, 1},
                        {"hud_arrow_right_press.png", [] { return PaintHudArrow(true, 2); }, 1},
                        {"hud_arrow_right_disabled.png", [] { return PaintHudArrow(true, 4); }, 1},
                        {"hud_handle_normal.png", [] { return PaintHudHandle(0); }, 1},
                        {"hud_handle_hover.png", [] { return PaintHudHandle(1); }, 1},
                        {"hud_handle_press.png", [] { return PaintHudHandle(2); }, 1},
                        {"hud_handle_disabled.png", [] { return PaintHudHandle(4); }, 1},
                        {"hud_bag_normal.png", [] { return PaintHudViewBox(false, 0); }, 1},
                        {"hud_bag_hover.png", [] { return PaintHudViewBox(false, 1); }, 1},
                        {"hud_bag_ticked.png", [] { return PaintHudViewBox(false, 2); }, 1},
                        {"hud_bag_ticked_hover.png", [] { return PaintHudViewBox(false, 3); }, 1},
                        {"hud_bag_disabled.png", [] { return PaintHudViewBox(false, 4); }, 1},
                        {"hud_list_normal.png", [] { return PaintHudViewBox(true, 0); }, 1},
                        {"hud_list_hover.png", [] { return PaintHudViewBox(true, 1); }, 1},
                        {"hud_list_ticked.png", [] { return PaintHudViewBox(true, 2); }, 1},
                        {"hud_list_ticked_hover.png", [] { return PaintHudViewBox(true, 3); }, 1},
                        {"hud_list_disabled.png", [] { return PaintHudViewBox(true, 4); }, 1},
                        {"hud_lock_normal.png", [] { return PaintHudLock(0); }, 1},
                        {"hud_lock_hover.png", [] { return PaintHudLock(1); }, 1},
                        {"hud_lock_ticked.png", [] { return PaintHudLock(2); }, 1},
                        {"hud_lock_ticked_hover.png", [] { return PaintHudLock(3); }, 1},
                        {"hud_lock_disabled.png", [] { return PaintHudLock(4); }, 1},
                        // crucible
                        {"hud_tiegel_back.png", PaintTiegelBack, 1},
                        {"hud_tiegel_button_normal.png", [] { return PaintTiegelButton(0); }, 1},
                        {"hud_tiegel_button_hover.png", [] { return PaintTiegelButton(1); }, 1},
                        {"hud_tiegel_button_press.png", [] { return PaintTiegelButton(2); }, 1},
                        {"hud_tiegel_button_disabled.png", [] { return PaintTiegelButton(3); }, 1},
                        {"hud_tiegel.png", [] { return PaintTiegel(false); }, 1},
                        {"hud_tiegel_drag.png", [] { return PaintTiegel(true); }, 1},
                        // notices
                        {"notice_panel.png", [] { return PaintDialogPanel(320, 96); }, 1},
                        {"notice_star.png", PaintNoticeStar, 1},
                        {"notice_trophy.png", PaintNoticeTrophy, 1},
                        // level mode
                        {"level_map.jpg", PaintLevelMap, 1},
                        {"level_marker.png", PaintLevelMarker, 1},
                        {"levelmode.png", PaintLevelModeAtlas, 1},
                        {"level_end_panel.png", [] { return PaintDialogPanel(640, 320); }, 1},
                        // level map
                        {"levels_panel.png", PaintLevelsPanel, 1},
                        {"levels_nodes.png", PaintLevelsNodes, 1},
                        {"levels_arrows.png", PaintLevelsArrows, 1},
                        {"levels_warehouse.png", PaintLevelsWarehouse, 1},
                        {"levels_popup.png", PaintLevelsPopup, 1},
                        // map between games
                        {"map_quay.jpg", PaintMapQuay, 1},
                        {"map_bay.jpg", PaintMapBay, 1},
                        {"map_places.png", PaintMapPlaces, 1},
                        // notebook and journal
                        {"notebook_page_ship.png", [] { return PaintNotebookPage(0); }, 1},
                        {"notebook_page_bottle.png", [] { return PaintNotebookPage(1); }, 1},
                        {"notebook_page_lantern.png", [] { return PaintNotebookPage(2); }, 1},
                        {"journal_tag_locked.png", [] { return PaintJournalTag(0); }, 1},
                        {"journal_tag_normal.png", [] { return PaintJournalTag(1); }, 1},
                        {"journal_tag_hover.png", [] { return PaintJournalTag(2); }, 1},
                        {"notebook_button_normal.png", [] { return PaintNotebookButton(0); }, 1},
                        {"notebook_button_hover.png", [] { return PaintNotebookButton(1); }, 1},
                        {"notebook_button_press.png", [] { return PaintNotebookButton(2); }, 1},
                        {"notebook_button_disabled.png", [] { return PaintNotebookButton(4); }, 1},
                        // dossiers, mechanisms, collections and the global objects
                        {"dossier_shell.png", [] { return PaintDossierSheet(0); }, 1},
                        {"dossier_master.png", [] { return PaintDossierSheet(1); }, 1},
                        {"mechanism_winch.png", PaintMechanismSheet, 1},
                        {"collection_compass.png", [] { return PaintCollectionCard(0, true); }, 1},
                        {"collection_lantern.png", [] { return PaintCollectionCard(1, true); }, 1},
                        {"collection_spyglass.png", [] { return PaintCollectionCard(2, true); }, 1},
                        {"collection_closed.png", [] { return PaintCollectionCard(0, false); }, 1},
                        {"notebook_coin_left.png", [] { return PaintCoinHalf(false, true); }, 1},
                        {"notebook_coin_right.png", [] { return PaintCoinHalf(true, true); }, 1},
                        {"notebook_coin_left_faint.png", [] { return PaintCoinHalf(false, false); }, 1},
                        {"notebook_coin_right_faint.png", [] { return PaintCoinHalf(true, false); }, 1},
                        {"journal_wide_panel.png", [] { return PaintDialogPanel(640, 440); }, 1},
                        // story dialogs
                        {"story_portrait.png", PaintStoryPortrait, 1},
                        {"story_gull.png", PaintStoryGull, 1},
                        {"story_comic_1.jpg", [] { return PaintStoryComicPage(0); }, 1},
                        {"story_comic_2.jpg", [] { return PaintStoryComicPage(1); }, 1},
                        {"story_final.png", PaintStoryFinal, 1},
                        {"story_text_panel.png", [] { return PaintDialogPanel(640, 128); }, 1}};
    // Jobs run in table order, and the loop itself passes nothing from one to the next, so entries
    // can be regrouped freely. The order matters only after a failure, because it decides which
    // pictures were already written. Canvas and byte buffer are local to the body, so the memory
    // of one picture is released before the next is painted.
    for (const Job& j : jobs) {
        // The picture's size is chosen by the painter and not stored in the table.
        // PaintDialogPanel, for example, serves six entries with sizes from 320 x 96 to 640 x 576,
        // each given inside its lambda. To resize a picture, change the painter or the arguments
        // in the lambda; the writing code below asks the canvas for its width and height and needs
        // no change.
        Canvas c = j.paint();
        // Joining gives, for the first entry, OUT/Data/Textures/menu_back.jpg. Keep the table's
        // names relative: with std::filesystem, appending an absolute path discards the folder on
        // the left, and the picture would land outside the output tree.
        const std::filesystem::path file = dir / j.file;
        // The buffer comes from the same canvas whose width and height go to the writer, so the
        // three belong together. Painting works on Rgba colours in the canvas; this step turns
        // them into bytes, and it is the only place where the entry's quant value has an effect.
        const std::vector<uint8_t> rgba = c.ToBytes(j.quant);
        // The extension includes its dot and is compared exactly, so a name ending in .jpeg or
        // .JPG would be written as PNG data. JPEG stores no alpha, so only a picture that covers
        // its whole canvas should use .jpg; the two comic pages qualify because their sea view
        // fills every pixel first. Sprites, buttons and panels with see-through corners need .png.
        // Both writers report success as a bool, which lets one test below serve both formats.
        const bool ok = file.extension() == ".jpg" ? content::WriteJpeg(file, c.Width(), c.Height(), rgba, 90)
                                                   : content::WritePng(file, c.Width(), c.Height(), rgba);
        // The first failed write ends the run, and the remaining entries are not painted. Nothing
        // is rolled back: if cursors.png, the third entry, failed, menu_back.jpg and back_tile.png
        // would already be written. An exit status of 1 therefore means the folder may hold only
        // part of the set, or a mix of new pictures and ones from an earlier run. No message is
        // printed at this point.
        if (!ok)
            return 1;
    }
    // Reached only after every writer has returned true, so 0 stands for the complete set.
    return 0;
}

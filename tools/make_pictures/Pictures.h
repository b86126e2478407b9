// The demo pictures, one painter per picture. Layout constants that the resource scripts
// repeat (cell sizes, hot spots) live here and in Data/main.res together.
#pragma once

#include "Raster.h"

#include <string>

// Where Debian puts the DejaVu fonts.
inline const std::string kFontDir = "/usr/share/fonts/truetype/dejavu/";

Canvas PaintMenuBackground();   // 1024 x 768, painted scene with the title banner
Canvas PaintBackTile();         // 64 x 64 tile behind letterboxed scenes
Canvas PaintCursors();          // 256 x 256, 16 cells of 64 x 64 (see Data/main.res for hot spots)
Canvas PaintObjects();          // 512 x 256, 8 cells of 128 x 128
Canvas PaintPalette();          // 1024 x 512, the painter's palette (see Data/main.res for its cells)
Canvas PaintParticle();         // 32 x 32 soft white dot
Canvas PaintButton(int look);   // 256 x 64; 0 normal, 1 hover, 2 pressed, 3 disabled
Canvas PaintSparkleStrip();     // 512 x 64, 8 frames of a twinkling star
Canvas PaintEditorPlaceholder(); // 64 x 64 dashed frame with a cross: the editor's "no sprite yet"
Canvas PaintDialogPanel(int width, int height); // wooden panel of the menu's dialogs
Canvas PaintSmallButton(int look); // 160 x 48; looks as PaintButton, then 4 gold and 5 slate
Canvas PaintPopupFrame();       // 64 x 64, nine parts with 16 x 16 corners
Canvas PaintToolTipPart(int part); // 256 wide: 0 top (24), 1 middle (160), 2 bottom (24)
Canvas PaintLanternStrip();     // 512 x 64, 8 frames of a glow that swells and shrinks
// The settings dialog's controls.
Canvas PaintCheckBox(int look);  // 32 x 32; 0 clear, 1 clear hovered, 2 ticked, 3 ticked hovered, 4 disabled
Canvas PaintSliderTrack(bool filled); // 232 x 16 groove, empty or filled
Canvas PaintSliderKnob(int look); // 24 x 32; 0 normal, 1 hovered, 2 held
Canvas PaintInsetBox(int width, int height); // dark sunken field behind edit fields and lists
Canvas PaintListRow();
Canvas PaintLoadingBack();      // 1024 x 768 harbour at dawn behind the loading bar
Canvas PaintLoadingCanvas();    // 528 x 56 wooden frame of the progress line
Canvas PaintLoadingLine();      // 496 x 24 golden progress line
Canvas PaintLoadingOver();      // 528 x 56 glass over the frame
Canvas PaintLoadingCursor();    // 40 x 40 spark at the end of the line           // 256 x 24 highlight of the chosen list row
// The hidden-object screen's toolbar (looks as PaintCheckBox: 0 normal, 1 hover, 2 pressed or
// ticked, 3 ticked hovered, 4 disabled).
Canvas PaintHudPanel();          // 720 x 140 wooden panel with five slot wells
Canvas PaintHudArrow(bool right, int look); // 32 x 64 scroll arrow
Canvas PaintListArrow(bool up, int look); // 32 x 32 arrow of a list that scrolls up and down
// The match-3 boards' controls (looks as PaintCheckBox): a rule-set check box over the plate of
// its name, 84 x 60; a rotate button, 40 x 40.
Canvas PaintRuleSetBox(int look);
Canvas PaintRotateButton(bool right, int look);
Canvas PaintHudHandle(int look); // 96 x 48 inventory handle with the bag
Canvas PaintHudViewBox(bool list, int look); // 48 x 48 view box: the bag or the find list
Canvas PaintHudLock(int look);   // 32 x 32 lock: closed padlock unticked, open ticked
// The crucible (tools/make_pictures/Tiegel.cpp).
Canvas PaintTiegelBack();           // 96 x 96 stone plate under the crucible's button
Canvas PaintTiegelButton(int look); // 80 x 80; 0 normal, 1 hover, 2 pressed, 3 disabled
Canvas PaintTiegel(bool drag);      // 64 x 64 crucible, glowing while dragged
// The notices: 64 x 64 icons of an obtained resource and of an earned achievement.
Canvas PaintNoticeStar();
Canvas PaintNoticeTrophy();
// The level mode (tools/make_pictures/LevelMode.cpp).
Canvas PaintLevelMap();       // 1024 x 768 world map with the five areas of the global map
Canvas PaintLevelMarker();    // 64 x 64 flag on a reached area
Canvas PaintLevelModeAtlas(); // 512 x 512 cloud, path points, bar circles and bar back
// The level map (tools/make_pictures/LevelMap.cpp).
Canvas PaintLevelsPanel();     // 800 x 560 parchment chart of the harbour with its coast and paths
Canvas PaintLevelsNodes();     // 960 x 96: the ten looks of a game's marker
Canvas PaintLevelsArrows();    // 384 x 64: right arrow locked, open, hovered; the same leftwards
Canvas PaintLevelsWarehouse(); // 384 x 352: the warehouse's three looks, its inside, the close button
Canvas PaintLevelsPopup();     // 256 x 208: the popup's top, middle and bottom; four game pictures
// The map between games (tools/make_pictures/Map.cpp).
Canvas PaintMapQuay();   // 1024 x 768 chart of the quay room
Canvas PaintMapBay();    // 1024 x 768 chart of the bay room
Canvas PaintMapRoad();   // 1024 x 768 chart of the locations map of replays
Canvas PaintMapPlaces(); // 384 x 128: place looks open, hovered, closed
// The journal's close-ups and collections (tools/make_pictures/Journal.cpp).
Canvas PaintDossierSheet(int who);    // 400 x 300 sheet: 0 the shell collector, 1 the harbour master
Canvas PaintMechanismSheet();         // 400 x 300 sheet of the anchor's winch
Canvas PaintCollectionCard(int which, bool open); // 240 x 240: 0 compass, 1 lantern, 2 spyglass; closed: a question
Canvas PaintCoinHalf(bool right, bool found);      // 96 x 96 half of the pier's coin, found or a faint outline
// The notebook and the journal (tools/make_pictures/Notebook.cpp).
Canvas PaintNotebookPage(int sketch);  // 320 x 240 parchment: 0 a ship, 1 a bottle, 2 a lantern
Canvas PaintJournalTag(int look);      // 128 x 64 bookmark; 0 not obtained, 1 normal, 2 hovered
Canvas PaintNotebookButton(int look);  // 64 x 64 HUD button; looks as PaintButton (4 disabled)
// The story dialogs (tools/make_pictures/Story.cpp).
Canvas PaintStoryPortrait();          // 160 x 200 the harbour master
Canvas PaintStoryGull();              // 128 x 64 a gull in flight
Canvas PaintStoryComicPage(int page); // 1024 x 768; 0 the ship leaving, 1 the lantern at night
Canvas PaintStoryFinal();             // 512 x 320 the coins back on the pier
// The help pages, the strategy guide and the slideshow (tools/make_pictures/Guide.cpp).
Canvas PaintHelpPage(int page);        // 512 x 384: 0 finding, 1 the inventory, 2 hints
Canvas PaintGuideButton(int look);     // 64 x 64 HUD button of the guide; looks as PaintButton (4 disabled)
Canvas PaintGuidePicture(int picture); // 128 x 96 sketch: 0 the coins on the pier, 1 the key and the door
Canvas PaintSlide(int slide, bool large); // 192 x 144 or 576 x 432: 0 lighthouse, 1 schooner, 2 gulls
Canvas PaintNoticeBoard();             // 96 x 112 the pier's board whose pictures open the slideshow
// The bonus extras (tools/make_pictures/Extras.cpp).
Canvas PaintExtraWallpaper(int n); // 640 x 480; 0 the pier at dusk, 1 the lighthouse at night
Canvas PaintExtraConcept(int n);   // 640 x 480 ink sketch on paper; 0 the warehouse, 1 the boat
Canvas PaintExtraLocked();         // 320 x 240 padlock of an element not opened yet
// 256 x 192 thumbnails: 0 the bonus chapter, 1 the scene replay, 2 the mini-game replay, 3 the
// cut-scene, 4 the mosaic, 5 and 6 the two tracks, 7 the mosaic's reward game.
Canvas PaintExtraThumb(int n);
// 160 x 120 pictures of the notice that an element opened: 0 the bonus chapter, 1 the lighthouse
// wallpaper, 2 the warehouse sketch (each its picture above, scaled down).
Canvas PaintExtraNotice(int n);

// The extras screen (tools/make_pictures/ExtrasScreen.cpp).
Canvas PaintExtrasBack();               // 1024 x 768 gallery wall with the picture frame and the tab rail
Canvas PaintExtrasTab(int look);        // 112 x 40; looks as PaintCheckBox
Canvas PaintExtrasTrackPanel();         // 480 x 72 back of a music track's panel
Canvas PaintExtrasIcon(int icon, int look); // 48 x 48; icon 0 play, 1 stop, 2 save; looks as PaintButton (4 disabled)

// The lookups of the hidden-object screen's HUD panels that every game uses. Each answers null
// when the screen has no such control.
#pragma once

class CBaseGui;
class CMultiElement;

// "toolbar_panel" of GUI screen 2, else the child "toolbar_panel" of screen 2's "right_menu".
CBaseGui* FindToolbarPanel();
// While the running game uses the board layout, the top-level "inventory" of screen 2; else
// the child "inventory" of the toolbar panel.
CMultiElement* FindInventoryPanel();

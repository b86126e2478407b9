// TSpriteStates: Word and field mini-game description record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"
#include "data/GeometryXml.h"

#include <string>
#include <vector>

class CSprite;

struct TSpriteStates
{
    std::vector<std::string> States; // sprites of the element's states
    std::vector<std::string> States_Over; // state sprites under the mouse
    std::vector<std::string> States_Press; // state sprites when pressed
    std::vector<std::string> States_Finished; // state sprites when finished
    std::vector<std::string> States_Error; // state sprites on an error
    int id = 0; // element id
    int parent = 2147483647; // id of the parent element
    int mutex = 0; // exclusion group
    int sequence = 0; // sequence number
    int brush = 0; // brush value
    int paint = 0; // paint value
    std::string cursor; // cursor name
    std::string dialog; // dialog
    std::string error_dialog; // dialog on an error
    std::string mask_spt; // mask sprite
    std::string mask2_spt; // second mask sprite
    engVector position; // position (relative to the parent element)
    engVector need_position; // target position
    engVector need_position2; // second target position
    float min_height = 0.0f; // lowest height
    float max_height = 0.0f; // highest height
    float min_length = 0.0f; // shortest length
    int first_state = 0; // state at the start
    int need_state = 0; // target state
    std::string need_states; // target states
    float rotate = 0.0f; // rotation
    float velocity_angle = 0.0f; // angular speed
    bool accept_good_state = false; // accept the good state
    int angles = 1; // number of angles
    int first_angle = 0; // angle at the start
    int need_angle = 0; // target angle
    int need_delta_first_angle = 0; // target offset from the first angle
    std::string icon_spt; // icon sprite
    engVector icon_position; // icon position
    std::string drop_spt; // sprite when dropped
    std::string particle_fx; // particle
    engVector particle_fx_delta; // its offset
    std::string particle_fx_highlight; // highlight particle
    engVector particle_fx_highlight_delta; // its offset
    std::string press_sound; // sound on press
    std::string move_sound; // sound on move
    std::string user_sound1; // sound
    std::string user_sound2; // sound
    std::string user_sound3; // sound
    std::string user_sound_rotate; // sound on rotation
    std::string user_sound_place; // sound on placing
    std::string neighbors; // neighbour list
    std::vector<std::string> Animations; // animation names
    std::vector<std::string> strings; // strings
    std::vector<engVector> Points; // points
    std::string movie; // movie
    std::string movie2; // second movie
    std::vector<int> vector_int; // integer parameters
    engRect rect; // rectangle
    float speed = 1.0f; // speed
    float timer = 0.0f; // timer
    bool visible = true; // visible
    std::vector<float> floats; // float parameters

    // Run-time part, copied with the record.
    TSpriteStates* parentElement = nullptr; // set by the mini-game code
    int index = -1;                         // position in the description's element list
    std::vector<CSprite*> statesSprites;    // resolved sprites of the five state lists
    std::vector<CSprite*> statesOverSprites;
    std::vector<CSprite*> statesPressSprites;
    std::vector<CSprite*> statesFinishedSprites;
    std::vector<CSprite*> statesErrorSprites;
    int particleFx = -1;                    // emitters beside "particle_fx" and "particle_fx_highlight"
    int particleFxHighlight = -1;
    // The template mini-game's run-time state of the element (other games' names in brackets):
    // resolved "mask_spt", "mask2_spt" [mask_sprite], "icon_spt" and "drop_spt" sprites; the
    // frame index of its looks [frame_index]; where it started [start_position] and where it is
    // drawn while it glides [target_position]; its mode and the one it fades from [mode,
    // previous_mode]; the fade (0..255) [alpha]; the press timer (seconds) [press_timer]; its
    // angle (radians) [current_angle]; the chosen state index [state_index].
    CSprite* maskSprite = nullptr;
    CSprite* mask2Sprite = nullptr;
    CSprite* iconSprite = nullptr;
    CSprite* dropSprite = nullptr;
    int frame = 0;
    engVector startPosition;
    engVector drawPosition;
    int mode = 0;
    int prevMode = 0;
    float alpha = 255.0f;
    float pressTimer = 0.0f;
    float angle = 0.0f;
    int currentState = 0;
    // Raised by a game (a piece lifted above the others); the jigsaw draws it larger.
    bool raised = false;
    // A second angle (radians) that each game gives its own meaning [spare_angle]: a target
    // angle, an offset to a parent element. The template never reads it.
    float spareAngle = 0.0f;
    // "need_states" read into numbers once, by the game that compares them (the lock at load).
    std::vector<int> needStateValues;

    // "position" plus the absolute position of the parent element, up the chain
    // (a chain that loops is cut after 256 links). Writes into `out` and returns it.
    engVector& GetAbsolutePosition(engVector& out) const;
};

inline const char* XmlItemTag(const TSpriteStates*) { return "Sprite"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSpriteStates>& binding);

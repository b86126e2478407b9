// What a movie needs from the layers above the GUI: the world objects waiting for movie
// events, the game-flow controller's play GUI and its leaving flag, the notifications and
// the hidden-object scene's zoom. The program installs one; until then every answer is
// "nothing there": no object hears, no controller, no notification, no zoom.
#pragma once

#include <string>

class IMovieGameLink
{
public:
    virtual ~IMovieGameLink() = default;

    // World-object event: kind 0 a movie started, 1 it stopped, with the movie's name.
    virtual void SendObjectEvent(int /*kind*/, const std::string& /*movieName*/) {}
    // Hides or shows the current game-flow controller's play GUI; nothing without one.
    virtual void SetPlayGuiHidden(bool /*hidden*/) {}
    // True while the controller's leaving flag is raised and the current play saves its
    // progress (not a replay without saving).
    virtual bool IsLeavingWithSave() { return false; }
    virtual void HideAllNotifications() {}
    // Sets the hidden-object scene's zoom transform aside when that scene is current and
    // zoomed; true when it did, and RestoreSceneZoom must follow.
    virtual bool SetSceneZoomAside() { return false; }
    virtual void RestoreSceneZoom() {}
};

// Null goes back to the empty link. The link is not owned.
void SetMovieGameLink(IMovieGameLink* link);
IMovieGameLink& MovieGameLink();

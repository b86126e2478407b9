// The track list of the music extras: one panel per element of the music group, cloned from a
// template ("Title", "ButtonPlay", "ButtonStop", "ButtonSave", "music_progress_status_check"),
// one track at a time with the background music paused while it plays. The music control and
// the extras screen's music page each own one; they say where the panels live and what the
// buttons' clicks call. Game thread only.
#pragma once

#include "shell/CEventDispatcher.h"

#include <cstdint>
#include <string>
#include <vector>

class CBaseGui;
class CInterface;
struct TExtraElement;

// The element of the music group that the button's "extra_element_id_param" names by id
// (the first with that id); null for no button, no group or no such id.
TExtraElement* GetTrackElement(CBaseGui* button);

class CExtraTrackPlayer
{
public:
    CExtraTrackPlayer() = default;
    ~CExtraTrackPlayer();
    CExtraTrackPlayer(const CExtraTrackPlayer&) = delete;
    CExtraTrackPlayer& operator=(const CExtraTrackPlayer&) = delete;

    // What the panels' buttons call (kind 0, event 1, the button as source) and for whom.
    struct TClicks
    {
        void* listener = nullptr;
        EventCallback play = nullptr;
        EventCallback stop = nullptr;
        EventCallback save = nullptr;
    };

    // One panel per element of the music group, named after the template and the element's
    // id; each is appended to `screen` when given. Logs once when the group's ids are not
    // its positions. Nothing without a template or a group.
    void Build(CBaseGui* panelTemplate, const TClicks& clicks, CInterface* screen);
    // Takes the panels from the end: out of `screen` when given, the clicks unsubscribed,
    // children destroyed, deleted.
    void Destroy(const TClicks& clicks, CInterface* screen);

    // Stops the playing track and resets its panel; the background music is left as it is.
    void StopPlaying();
    // The button's track at the profile's music volume, the background music paused; false
    // (with a log line when the sound does not play) when nothing started. A playing track
    // is stopped first either way.
    bool Play(CBaseGui* button);
    // Only while a track plays: stops it, resumes the background music, resets the panel of
    // the button's element.
    bool Stop(CBaseGui* button);
    // The progress bar of the playing track; true in the frame the track reached its end.
    bool UpdateProgress();
    // Stops a playing track and switches the background music back in.
    void StopAndRestoreMusic();

    CBaseGui* FindPanel(int id) const;
    bool IsPlaying() const { return channel != 0 && playingId != -1; }

    std::vector<CBaseGui*> panels; // owned
    int playingId = -1;
    uint32_t channel = 0;
    // The save button whose click asked for the confirmation.
    CBaseGui* saveButton = nullptr;

private:
    static void ResetPanel(CBaseGui* panel);
};

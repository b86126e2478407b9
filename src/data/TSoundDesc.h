// TSoundDesc: Shared record.
// Its members are declared once for the XML binding (DeclareXmlMembers); reading
// keeps these defaults for members that the element does not give.
#pragma once

#include "data/XmlBindingFwd.h"

#include <string>

struct TSoundDesc
{
    std::string name; // sound key of the sound manager
    bool loop = false; // play as one looping sound
    bool period = false; // repeat the one-shot sound; false plays it once
    float period_min = 0.0f; // shortest delay before a one-shot play, seconds
    float period_max = 0.0f; // longest delay, seconds
    bool release_with_fade = false; // a release (mode 2) fades the sound out instead of leaving it
    bool catch_sound = false; // kept with the record; the movie layers copy it

    // Run-time state of the sound, not stored.
    int loopChannel = 0;     // 0: none
    float shotTimer = 0.0f;  // seconds to the next one-shot play
    bool armed = true;
    int shotChannel = 0;     // 0: none
    bool started = false;

    // Loops start at once; a one-shot sound waits a random delay in
    // [period_min, period_max] and then plays (again after each delay with "period").
    void Start();
    void Update(float seconds);
    // Mode 0 stops at once, 1 fades out, 2 releases (fades with "release_with_fade",
    // otherwise lets the sound run on and only forgets the channel).
    void StopLoop(int mode);
    void StopShot(int mode);
    bool IsShotPlaying() const;

};

inline const char* XmlItemTag(const TSoundDesc*) { return "sound"; }
void DeclareXmlMembers(MemberTiXmlBinding<TSoundDesc>& binding);

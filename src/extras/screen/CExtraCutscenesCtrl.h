// The cut-scene viewer: the cut-scene extras by id with their text boxes, and a play button
// that runs the element's scripted movie in a video control of the parent, every other
// control of the parent's screen disabled and a skip control shown until the movie ends or is
// skipped. One movie and one skip control are shared by every cut-scene viewer. Game thread only.
#pragma once

#include "extras/screen/CExtraViewerCtrl.h"

#include <utility>
#include <vector>

class CLayeredMovie;

class CExtraCutscenesCtrl : public CExtraViewerCtrl
{
public:
    CExtraCutscenesCtrl();
    CBaseGui* CreateCopy() const override { return new CExtraCutscenesCtrl(*this); }
    // The viewer's children; with a parent, its video control (drawing the movie after it is
    // drawn) and the shared skip control (its click stops the movie).
    void Init() override;
    // The children's content first, then the viewer's.
    void FillContent(int value) override;
    void ClearContent(int value) override;
    void Render() override;
    void Update(float dt) override;

    // The movie of the current element's "movie_name" from its start; the parent's other
    // controls disabled, their own states kept for StopCutscene.
    void PlayCutscene();
    // Releases the movie; the skip control hidden and every control of the parent's screen
    // back to the enabled state it had when the movie started.
    void StopCutscene();

    static CLayeredMovie* PlayingMovie() { return s_Movie; }

    CBaseGui* videoControl = nullptr;

protected:
    void OnAction() override { PlayCutscene(); }

private:
    CBaseGui* ParentScreenControl(const std::string& childName) const;

    static CLayeredMovie* s_Movie;
    static CBaseGui* s_SkipControl;
    // The controls of the parent's screen with their enabled state before the movie.
    static std::vector<std::pair<CBaseGui*, bool>> s_SavedStates;
    static CInterface* s_SavedScreen;
};

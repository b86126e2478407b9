// CShowDoubleImage (game type 172): pairs of face-down cards that flip with a cross-fade. Cards
// are the elements of "mutex" 100; two cards of one "sequence" are a pair. Other elements with a
// nonzero "mutex" take the pointer (its cursor, idle once left) but no click; "parent" places an
// element on the absolute position of the element whose "mutex" it names, and "first_angle"
// (degrees) turns it. Looks by state index: 1 face down, 2 face down under the pointer (and the
// first half of a flip), 3 face up (and the second half), 4 matched. A click is the button's
// release, on a card not matched; clicking the one face-up card again turns it back at once.
// With two cards up the game waits "pause_time" seconds, plays "user_sound2" (a pair) or
// "sound_lose" once at its start, then leaves both matched or turns both back. Won when every
// card is matched ("sound_win"). Input waits more than 500 ms after a load. A card's flip
// ("paint": 1 fading its hovered look out, 2 fading its face in; its alpha at "step" per second,
// 1000 for none above 0) advances as it is drawn. Saved: an empty point list; a restore only asks whether every card is
// matched. The base of the carousel pairs (CFindPair). Game thread only.
#pragma once

#include "games/framework/CTemplateMiniGame.h"

class CShowDoubleImage : public CTemplateMiniGame
{
public:
    static constexpr int kCardMutex = 100;
    static constexpr int kFaceDown = 1;
    static constexpr int kFaceDownLit = 2;
    static constexpr int kFaceUp = 3;
    static constexpr int kMatched = 4;
    // A card's flip ("paint").
    static constexpr int kFlipNone = 0;
    static constexpr int kFlipOut = 1;
    static constexpr int kFlipIn = 2;
    static constexpr int kChoosing = 0;
    static constexpr int kPairShown = 9;
    static constexpr int kAllMatched = 10;
    // Alpha a second of a flip when the description's "step" is no speed above 0.
    static constexpr float kDefaultFlipSpeed = 1000.0f;

    CShowDoubleImage();

    // The template's load, then parents linked by "mutex" and every angle from "first_angle".
    bool LoadDescription(const char* path) override;
    // Every element face down at its start, unturned and shown; no card turned, choosing. Flips
    // under way go on; the solved flag stays.
    void ResetPlay() override;
    void Step(const TMiniInput& input, float dt) override;
    // Nothing is kept; a restore sets the solved flag from the cards' looks.
    void KeepState(TStateKeeper& keep) override;
    // Only cards light under the pointer.
    bool HoversByRole(const TSpriteStates& e) override { return IsCard(e); }
    // A card in its flip: its alpha moved by "step" and the flip's look at that alpha.
    bool LookOf(int index, TElementLook& look);
    void DrawElement(int index) override;

    static bool IsCard(const TSpriteStates& e) { return e.mutex == kCardMutex; }
    // No card shows another look than matched (also when there is no card).
    bool IsEveryTargetDone() const;

    // The two cards of the try (element indices), -1 for none.
    int m_First = -1;
    int m_Second = -1;
    int m_Phase = kChoosing;
    // Seconds left of the pause with two cards up.
    float m_PauseTimer = 0.0f;
    // The pause's sound is still to play.
    bool m_PairSoundDue = true;
    // Alpha a second of a flip ("step").
    float m_FlipSpeed = kDefaultFlipSpeed;

protected:
    explicit CShowDoubleImage(const TMiniGameRow& row);
    // The card at the index turned up by a click (its sound, its face, its flip); with two
    // cards up the pause begins, the same card twice turns it back.
    void TurnUp(int index);
    // The pause's sound once, then the timer down by dt; true once the pause is over.
    bool RunPause(float dt);
    // Both cards matched (true) or turned back; the try ends.
    bool ResolvePair();
    // The sprite of the flip's look of a card (2 fading out, 3 fading in); -1 for none.
    virtual int FlipSprite(const TSpriteStates& card, int look) const;

public:
    // "pieces" (kind "double"): busy until the delay is over and while a pair turns; a card
    // counts done once matched.
    void DeclareReport(TReportSheet& sheet) override;
};

// The "bubbles" answer of the bubble shooters to the end-to-end tests' hook
// (CBaseGame::ReportForTests). Game thread only.
#pragma once

#include <string>

class CBubbleField;
class CTemplateMiniGame;

// What a shooter tells beyond its field: whether it takes input, the fall of its shot (its
// gravity, 0 when it flies straight), its charge level, its highest level and the hold time
// per level (seconds).
struct TBubbleShooterWords
{
    bool ready = true;
    float fall = 0.0f;
    int level = 1;
    int levels = 1;
    float spawn = 0.0f;
};

// "count=N phase=P ready=0/1 sx= sy= colour= speed= fall= level= levels= spawn= step= left= right=
// top= eK=ID,X,Y,OCC,COLOUR" of the game's field (see app/TestHook.h).
std::string ReportBubbleShooter(CTemplateMiniGame& game, CBubbleField& field, const TBubbleShooterWords& words);

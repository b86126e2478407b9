// CSuperMagicCircles (game type 30): the rotating rings of CMagicCircles, each with a partner
// ring, the element whose list index (from 0) is its "mutex": whatever the dragged ring turns,
// while dragged and while it settles on its nearest position, its partner turns the other way,
// so that the sum of the two angles stays. A ring that names its own index does not turn while
// dragged. A ring whose "mutex" names no element is logged at load and cannot be grabbed.
// Solved, looked, drawn and saved as CMagicCircles. Game thread only.
#pragma once

#include "games/mini/rings/CMagicCircles.h"

#include <string>

class CSuperMagicCircles : public CMagicCircles
{
public:
    CSuperMagicCircles();

    bool LoadDescription(const char* path) override;
    // The base game's step, then the cursor of the ring under the pointer once more.
    void Step(const TMiniInput& input, float dt) override;
    bool TurnsPartnerRing() override { return true; }
    bool IsRingInert(const TSpriteStates& ring) override;

    // "elements" as the rings answer, then "partners=P0+P1+..." (each ring's "mutex").
    std::string ReportForTests(const std::string& question) override;
};

// CTiegel: the crucible element of the HUD. Today it is only the one-instance lookup: an object
// made registers itself as the instance and its destruction clears it; nothing is drawn and no
// drop is tested. Game thread only.
#pragma once

class CTiegel
{
public:
    CTiegel();
    ~CTiegel();
    CTiegel(const CTiegel&) = delete;
    CTiegel& operator=(const CTiegel&) = delete;

    // The crucible that exists now; null when there is none.
    static CTiegel* Instance();
};

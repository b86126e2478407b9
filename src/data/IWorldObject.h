// IWorldObject: a world object as the layers below scenes/ see it. The GUI's controls and the
// data records keep it, compare it and hand it back to the links the layers above install
// (IGuiGameLink, g_ShowWorldObjectByName); nothing below scenes/ calls it. CWorldObject is its
// one implementation (CWorldObject::From turns it back).
#pragma once

class IWorldObject
{
protected:
    IWorldObject() = default;
    ~IWorldObject() = default;
};

// The GUI world object is wholly inline (CGuiWorldObject.h); this file anchors its vtable.
#include "scenes/CGuiWorldObject.h"

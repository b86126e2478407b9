// Audio state of the engine: the mixer back end while loaded and the streams
// opened from files. Owned by the sound family (Engine_Impl_Sound.cpp).
#pragma once

struct EngineSoundState
{
};

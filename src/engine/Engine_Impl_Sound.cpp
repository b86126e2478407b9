// Sound family of the engine: samples, tracker music, streams and channels.
// Without a loaded back end every operation does nothing and answers 0 (or -1 where
// a level is asked for).
#include "engine/Engine_Impl.h"
#include "engine/EngineSoundState.h"

uint32_t Engine_Impl::Sound_LoadEffect(const void*, uint32_t) { return 0; }
void Engine_Impl::Sound_FreeEffect(uint32_t) {}
uint32_t Engine_Impl::Sound_PlayEffect(uint32_t) { return 0; }
uint32_t Engine_Impl::Sound_PlayEffectWithParams(uint32_t, int, int, float, bool) { return 0; }
uint32_t Engine_Impl::Sound_LoadMusic(const void*, uint32_t) { return 0; }
void Engine_Impl::Sound_FreeMusic(uint32_t) {}
uint32_t Engine_Impl::Sound_PlayMusic(uint32_t, bool, int, int, int) { return 0; }
void Engine_Impl::Sound_SetMusicAmplify(uint32_t, int) {}
int Engine_Impl::Sound_GetMusicAmplify(uint32_t) { return -1; }
int Engine_Impl::Sound_GetMusicOrders(uint32_t) { return -1; }
void Engine_Impl::Sound_SetMusicPosition(uint32_t, int, int) {}
bool Engine_Impl::Sound_GetMusicPosition(uint32_t, int*, int*) { return false; }
void Engine_Impl::Sound_SetInstrumentVolume(uint32_t, int, int) {}
int Engine_Impl::Sound_GetInstrumentVolume(uint32_t, int) { return -1; }
void Engine_Impl::Sound_SetMusicChannelVolume(uint32_t, int, int) {}
int Engine_Impl::Sound_GetMusicChannelVolume(uint32_t, int) { return -1; }
uint32_t Engine_Impl::Sound_OpenStream(const void*, uint32_t) { return 0; }
void Engine_Impl::Sound_CloseStream(uint32_t) {}
uint32_t Engine_Impl::Sound_PlayStream(uint32_t, bool, int) { return 0; }
uint32_t Engine_Impl::Sound_LoadSample(const char*) { return 0; }
void Engine_Impl::Sound_FreeSample(uint32_t) {}
uint32_t Engine_Impl::Sound_PlaySample(uint32_t, bool, int, bool) { return 0; }
void Engine_Impl::Sound_SetChannelPan(uint32_t, int) {}
void Engine_Impl::Sound_SetChannelVolume(uint32_t, int) {}
int Engine_Impl::Sound_GetChannelVolume(uint32_t) { return -1; }
void Engine_Impl::Sound_SetChannelPitch(uint32_t, float) {}
void Engine_Impl::Sound_PauseChannel(uint32_t) {}
void Engine_Impl::Sound_ResumeChannel(uint32_t) {}
void Engine_Impl::Sound_RewindChannel(uint32_t) {}
void Engine_Impl::Sound_StopChannel(uint32_t) {}
void Engine_Impl::Sound_PauseOutput() {}
void Engine_Impl::Sound_ResumeOutput() {}
void Engine_Impl::Sound_StopOutput() {}
bool Engine_Impl::Sound_IsChannelPlaying(uint32_t) { return false; }
bool Engine_Impl::Sound_IsChannelPaused(uint32_t) { return false; }
float Engine_Impl::Sound_GetChannelLength(uint32_t) { return -1.0f; }
float Engine_Impl::Sound_GetChannelPosition(uint32_t) { return -1.0f; }
void Engine_Impl::Sound_SetChannelPosition(uint32_t, float) {}
void Engine_Impl::Sound_SlideChannel(uint32_t, float, int, int, float) {}
bool Engine_Impl::Sound_IsChannelSliding(uint32_t) { return false; }

bool Engine_Impl::StartSound()
{
    // No back end yet: run silent rather than refuse to start.
    m_noSoundDevice = true;
    return true;
}

void Engine_Impl::StopSound()
{
}

bool Engine_Impl::IsSoundLoaded()
{
    return false;
}

void Engine_Impl::ApplyVolume(int)
{
}

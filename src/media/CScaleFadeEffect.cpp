#include "media/CScaleFadeEffect.h"

CScaleFadeEffect::CScaleFadeEffect() = default;

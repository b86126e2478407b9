#include "media/CSpriteEffect.h"

CSpriteEffect::CSpriteEffect(const CSpriteEffect& other) : name(other.name)
{
    for (int i = 0; i < 2; ++i)
        spriteFlags[i] = other.spriteFlags[i];
    for (int i = 0; i < 4; ++i)
        spriteSettings[i] = other.spriteSettings[i];
}

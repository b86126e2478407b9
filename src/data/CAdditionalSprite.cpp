/*
 * Draws one extra sprite of a popup, looked up by name on first use; the pointer is then kept, so
 * a later change of the name has no effect while it is set.
 */
#include "data/CAdditionalSprite.h"

#include "data/XmlBinding.h"
#include "engine/engDrawHelpers.h"
#include "shell/CResourceManager.h"

void DeclareXmlMembers(MemberTiXmlBinding<CAdditionalSprite>& binding)
{
    binding.Element("sprite", &CAdditionalSprite::sprite);
    binding.Element("x_flag", &CAdditionalSprite::x_flag);
    binding.Element("x", &CAdditionalSprite::x);
    binding.Element("y_flag", &CAdditionalSprite::y_flag);
    binding.Element("y", &CAdditionalSprite::y);
}

namespace
{
// With origin 100, value 5 and edges 0 and 200, flags 0, 1 and 2 give 105, 205 and 305; another
// flag gives 100, without the value.
float Place(float origin, float value, int flag, float nearEdge, float farEdge)
{
    switch (flag)
    {
    case 0: return origin + value + nearEdge;
    case 1: return origin + value + (farEdge - nearEdge) / 2.0f;
    case 2: return origin + value + farEdge;
    default: return origin;
    }
}
} // namespace

void CAdditionalSprite::Render(const engVector& corner, const engRect& textRect, float fade)
{
    if (!found && g_MainResources && !sprite.empty())
        found = g_MainResources->ObtainSprite(sprite.c_str());
    if (!found)
        return;
    // The fade scales the sprite but not x and y; CPopupDialog::Layout has already scaled the
    // rectangle it passes on.
    DrawSpriteTinted(found, Place(corner.x, x, x_flag, textRect.x1, textRect.x2),
                     Place(corner.y, y, y_flag, textRect.y1, textRect.y2), 0.0f, fade, fade);
}

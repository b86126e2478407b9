#include "gui/IGuiGameLink.h"

namespace
{
IGuiGameLink s_EmptyLink;
IGuiGameLink* s_Link = &s_EmptyLink;
} // namespace

void SetGuiGameLink(IGuiGameLink* link)
{
    s_Link = link ? link : &s_EmptyLink;
}

IGuiGameLink& GuiGameLink()
{
    return *s_Link;
}

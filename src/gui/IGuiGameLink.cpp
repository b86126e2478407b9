/*
 * Holds the current link; the do-nothing default spares callers a null check.
 */
#include "gui/IGuiGameLink.h"

namespace
{
IGuiGameLink s_EmptyGuiLink;
IGuiGameLink* s_GuiLink = &s_EmptyGuiLink;
} // namespace

void SetGuiGameLink(IGuiGameLink* link)
{
    s_GuiLink = link ? link : &s_EmptyGuiLink;
}

IGuiGameLink& GuiGameLink()
{
    return *s_GuiLink;
}

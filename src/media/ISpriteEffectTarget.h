// ISpriteEffectTarget: a control that a sprite effect flies to (a collect effect's control, a
// flight's inventory panel) as media/ sees it. The effects keep it and hand it back to the
// ISpriteEffectHost the program installs; nothing in media/ calls it. CBaseGui is its one
// implementation (CBaseGui::From turns it back).
#pragma once

class ISpriteEffectTarget
{
protected:
    ISpriteEffectTarget() = default;
    ~ISpriteEffectTarget() = default;
};

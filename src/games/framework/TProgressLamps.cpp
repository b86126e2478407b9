/*
 * Finds the element whose mutex equals the number an owner keeps in the chosen member, and
 * switches that element between two looks. Showing and checking both resolve the lamp through
 * LampOf, whose negative result means no lamp.
 */
#include "games/framework/TProgressLamps.h"

#include "games/framework/CTemplateMiniGame.h"
#include "games/framework/MiniGameElements.h"

int TProgressLamps::LampOf(CTemplateMiniGame& game, int owner) const
{
    const TSpriteStates* element = game.ElementAt(owner);
    return element && element->*m_Member != 0 ? game.IndexOf(game.FindElementByMutex(element->*m_Member)) : -1;
}

bool TProgressLamps::Show(CTemplateMiniGame& game, int owner, bool lit, bool sound) const
{
    // An owner without a lamp gives -1 here, which ends in the null check below.
    TSpriteStates* lamp = game.ElementAt(LampOf(game, owner));
    if (!lamp)
        return false;
    game.SetElementState(lamp, lit ? kLit : kOut);
    if (lit && sound)
        PlayNamedSound(lamp->press_sound);
    return true;
}

int TProgressLamps::CheckNamed(CTemplateMiniGame& game, const std::function<bool(const TSpriteStates&)>& isOwner,
                               const char* member) const
{
    int missing = 0;
    for (int i = 0; const TSpriteStates& element : game.Elements())
    {
        if (isOwner(element) && element.*m_Member != 0 && LampOf(game, i) < 0)
        {
            game.GameLog("element %d names lamp %d (%s), which no element has as its mutex", element.id, element.*m_Member,
                         member);
            ++missing;
        }
        // Counts skipped elements too, since LampOf needs the list index.
        ++i;
    }
    return missing;
}

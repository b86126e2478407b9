/*
 * Fills a particle record by two routes: the declared XML binding, or hand-written readers for GUI
 * control items. The control route runs ReadFromElements, which resets what it reads, then
 * ReadAttributes, which overwrites only what is given.
 */
#include "data/TMagicParticleDescStruct.h"

#include "data/XmlBinding.h"

#include <cstring>

// The binding covers sound but not skipRender; the control readers cover skipRender but leave
// sound alone.
void DeclareXmlMembers(MemberTiXmlBinding<TMagicParticleDescStruct>& binding)
{
    binding.Element("name", &TMagicParticleDescStruct::name);
    binding.Element("position", &TMagicParticleDescStruct::position);
    binding.Element("loop", &TMagicParticleDescStruct::loop);
    binding.Element("period_time_min_limit", &TMagicParticleDescStruct::period_time_min_limit);
    binding.Element("period_time_max_limit", &TMagicParticleDescStruct::period_time_max_limit);
    binding.Element("sound", &TMagicParticleDescStruct::sound);
}

namespace
{
// Folds a missing child and an empty one into null, so callers test once. The text belongs to the
// XML document and must not outlive it.
const char* ChildText(const TiXmlElement* item, const char* name)
{
    const TiXmlElement* child = item->FirstChildElement(name);
    if (!child)
        return nullptr;
    const char* text = child->GetText();
    return text && *text ? text : nullptr;
}

// Only the exact text "0" is false: "00" and "false" both give true.
bool ChildFlag(const TiXmlElement* item, const char* name, bool fallback)
{
    const char* text = ChildText(item, name);
    return text ? std::strcmp(text, "0") != 0 : fallback;
}

// Starts from 0, which is the result whenever TextToValue writes nothing.
float ChildFloat(const TiXmlElement* item, const char* name)
{
    float value = 0.0f;
    TextToValue(ChildText(item, name), &value);
    return value;
}
} // namespace

void TMagicParticleDescStruct::ReadFromElements(const TiXmlElement* item)
{
    if (!item)
        return;
    const char* nameText = ChildText(item, "name");
    name = nameText ? nameText : "";
    // Reset first, so a reused record does not keep an old position when the item has none.
    position = engVector();
    if (const TiXmlElement* pos = item->FirstChildElement("position"))
    {
        position.x = ChildFloat(pos, "x");
        position.y = ChildFloat(pos, "y");
        // Attributes on the position element win over its children: x="5" with a child x of 3
        // gives 5.
        const char* ax = pos->Attribute("x");
        const char* ay = pos->Attribute("y");
        if (ax && *ax)
            TextToValue(ax, &position.x);
        if (ay && *ay)
            TextToValue(ay, &position.y);
    }
    loop = ChildFlag(item, "loop", true);
    period_time_min_limit = ChildFloat(item, "period_time_min_limit");
    period_time_max_limit = ChildFloat(item, "period_time_max_limit");
    // Absent means true here, although the member itself starts as false.
    skipRender = ChildFlag(item, "skip_render_in_xo_and_mini", true);
}

void TMagicParticleDescStruct::ReadAttributes(const TiXmlElement* item)
{
    if (!item)
        return;
    const auto attribute = [item](const char* key) -> const char* {
        const char* text = item->Attribute(key);
        return text && *text ? text : nullptr;
    };
    if (const char* text = attribute("name"))
        name = text;
    if (const char* text = attribute("x"))
        TextToValue(text, &position.x);
    if (const char* text = attribute("y"))
        TextToValue(text, &position.y);
    if (const char* text = attribute("loop"))
        loop = std::strcmp(text, "0") != 0;
    if (const char* text = attribute("period_time_min_limit"))
        TextToValue(text, &period_time_min_limit);
    if (const char* text = attribute("period_time_max_limit"))
        TextToValue(text, &period_time_max_limit);
    if (const char* text = attribute("skip_render_in_xo_and_mini"))
        skipRender = std::strcmp(text, "0") != 0;
}

// The order matters: run second, ReadFromElements would wipe the attribute values. A child
// position x of 10 and an item attribute x of 25 end as 25. A null item changes nothing.
void TMagicParticleDescStruct::ReadControlItem(const TiXmlElement* item)
{
    ReadFromElements(item);
    ReadAttributes(item);
}

// The XML binding layer: one binding object per value type, built on first use
// and kept until exit. A record type declares its members once, in a free
// function DeclareXmlMembers(MemberTiXmlBinding<T>&) beside the record; basic
// values, vectors and records are then read from and written to TinyXML elements
// by LoadValueFromElement / SaveValueToElement. Nothing here logs or throws
// (other than std::bad_alloc); a member that cannot be read keeps its value.
#pragma once

#include "data/TXmlExtras.h"
#include "data/XmlBindingFwd.h"
#include "data/XmlText.h"
#include "engine/engParse.h"

#include <tinyxml.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class TiXmlBinding
{
public:
    virtual ~TiXmlBinding() = default;
    // Fills `value` from `element`; false when nothing could be read.
    virtual bool LoadFromElement(const TiXmlElement* element, T* value) = 0;
    // Writes `value` into `element`, which the caller made and named.
    virtual bool SaveToElement(TiXmlElement* element, const T& value) = 0;
};

// ---- item tags of the vector bindings ------------------------------------------
// Records give theirs as `const char* XmlItemTag(const T*)` beside the record.
inline const char* XmlItemTag(const int*) { return "param"; }
inline const char* XmlItemTag(const float*) { return "param"; }
inline const char* XmlItemTag(const std::string*) { return "action"; }

template <class T>
struct IsXmlVector : std::false_type
{
};
template <class X>
struct IsXmlVector<std::vector<X>> : std::true_type
{
};

template <class T>
concept XmlBasicValue = std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, short> ||
                        std::is_same_v<T, unsigned short> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                        std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, std::wstring>;

// Records that keep their undeclared content (TAction, TGameParams).
template <class T>
concept XmlRecordWithExtras = requires(T& record) {
    { record.xmlExtras } -> std::same_as<TXmlExtras&>;
};

template <class T>
TiXmlBinding<T>& GetBinding(const T* record = nullptr);

// ---- basic values ----------------------------------------------------------------
template <class V>
class GenericTiXmlBinding final : public TiXmlBinding<V>
{
public:
    bool LoadFromElement(const TiXmlElement* element, V* value) override
    {
        const TiXmlNode* first = element->FirstChild();
        if (!first || !first->ToText())
            return false;
        ReadText(first->Value(), value);
        return true;
    }

    // A number that does not read gives 0; while TSavedStateNumbers lives a float gives NaN and an
    // integer past its range the nearer limit.
    static void ReadText(const char* text, V* value)
    {
        if (TextToValue(text, value))
            return;
        if constexpr (std::is_floating_point_v<V>)
        {
            *value = TSavedStateNumbers::Active() ? std::numeric_limits<V>::quiet_NaN() : V{};
        }
        else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>)
        {
            const TEngParsedInt read = engParseInteger(text ? text : "", 10, static_cast<int64_t>(std::numeric_limits<V>::min()),
                                                       static_cast<int64_t>(std::numeric_limits<V>::max()));
            *value = TSavedStateNumbers::Active() && read.overflowed ? static_cast<V>(read.value) : V{};
        }
    }

    bool SaveToElement(TiXmlElement* element, const V& value) override
    {
        const char* text = ValueToText(value);
        // An empty text gives an element without text: it reads back as missing.
        if (*text)
            element->LinkEndChild(new TiXmlText(text));
        return true;
    }
};

// ---- vectors ---------------------------------------------------------------------
template <class V>
class StlContainerTiXmlBinding final : public TiXmlBinding<std::vector<V>>
{
public:
    explicit StlContainerTiXmlBinding(const char* itemTag) : m_itemTag(itemTag) {}

    const char* ItemTag() const { return m_itemTag; }

    // Every child element is an item whatever its name; the "size" attribute is
    // not trusted. The first item that fails ends the read with false.
    bool LoadFromElement(const TiXmlElement* element, std::vector<V>* value) override
    {
        value->clear();
        for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        {
            value->emplace_back();
            V& item = value->back();
            if constexpr (std::is_same_v<V, std::string>)
            {
                // An empty string is written as an item without text: read it back
                // as the empty string instead of failing the whole list.
                if (!child->FirstChild())
                    continue;
            }
            if (!GetBinding<V>(&item).LoadFromElement(child, &item))
                return false;
        }
        return true;
    }

    bool SaveToElement(TiXmlElement* element, const std::vector<V>& value) override
    {
        element->SetAttribute(m_sizeAttribute, ValueToText(static_cast<unsigned int>(value.size())));
        for (const V& item : value)
        {
            TiXmlElement* child = new TiXmlElement(m_itemTag);
            if (!GetBinding<V>(&item).SaveToElement(child, item))
            {
                delete child;
                return false;
            }
            element->LinkEndChild(child);
        }
        return true;
    }

private:
    const char* m_itemTag;
    const char* m_sizeAttribute = "size";
};

// ---- members -----------------------------------------------------------------------
template <class T, class MT>
class IMemberValuePolicy
{
public:
    virtual const MT& GetValue(const T& record) const = 0;
    virtual void SetValue(T& record, MT&& value) const = 0;

protected:
    ~IMemberValuePolicy() = default;
};

template <class T, class MT>
class MemberPtrHolder final : public IMemberValuePolicy<T, MT>
{
public:
    explicit MemberPtrHolder(MT T::*member) : m_member(member) {}
    const MT& GetValue(const T& record) const override { return record.*m_member; }
    // The member is replaced whole by a freshly read value, never merged.
    void SetValue(T& record, MT&& value) const override { record.*m_member = std::move(value); }

private:
    MT T::*m_member;
};

template <class T>
class IMemberHolder
{
public:
    virtual ~IMemberHolder() = default;
    const char* GetTag() const { return m_tag; }
    // Child-element members get their own child element, attribute members the
    // record's element.
    virtual bool LoadFromElement(const TiXmlElement* element, T* record) = 0;
    virtual bool SaveToElement(TiXmlElement* element, const T& record) = 0;
    virtual bool IsAttribute() const = 0;

    void SetTag(const char* tag) { m_tag = tag; }

private:
    const char* m_tag = nullptr;
};

template <class T, class MT>
class FromXmlChildElement final : public IMemberHolder<T>
{
public:
    explicit FromXmlChildElement(MT T::*member) : m_policy(member) {}

    bool LoadFromElement(const TiXmlElement* element, T* record) override
    {
        if (!XmlTagsEqualNoCase(element->Value(), this->GetTag()))
            return false;
        MT fresh{};
        if (!GetBinding<MT>(&fresh).LoadFromElement(element, &fresh))
            return false;
        m_policy.SetValue(*record, std::move(fresh));
        return true;
    }

    bool SaveToElement(TiXmlElement* element, const T& record) override
    {
        const MT& value = m_policy.GetValue(record);
        TiXmlElement* child = new TiXmlElement(this->GetTag());
        if (!GetBinding<MT>(&value).SaveToElement(child, value))
        {
            delete child;
            return false;
        }
        element->LinkEndChild(child);
        return true;
    }

    bool IsAttribute() const override { return false; }

private:
    MemberPtrHolder<T, MT> m_policy;
};

template <class T, class MT>
class FromXmlAttribute final : public IMemberHolder<T>
{
public:
    explicit FromXmlAttribute(MT T::*member) : m_policy(member) {}

    bool LoadFromElement(const TiXmlElement* element, T* record) override
    {
        const char* text = element->Attribute(this->GetTag());
        if (!text || !*text)
            return false;
        MT fresh{};
        GenericTiXmlBinding<MT>::ReadText(text, &fresh);
        m_policy.SetValue(*record, std::move(fresh));
        return true;
    }

    bool SaveToElement(TiXmlElement* element, const T& record) override
    {
        element->SetAttribute(this->GetTag(), ValueToText(m_policy.GetValue(record)));
        return true;
    }

    bool IsAttribute() const override { return true; }

private:
    MemberPtrHolder<T, MT> m_policy;
};

template <class T, class MT>
IMemberHolder<T>* CreateChildElementHolder(MT T::*member)
{
    return new FromXmlChildElement<T, MT>(member);
}

template <class T, class MT>
IMemberHolder<T>* CreateAttributeHolder(MT T::*member)
{
    return new FromXmlAttribute<T, MT>(member);
}

// ---- records -----------------------------------------------------------------------
template <class T>
class MemberTiXmlBinding final : public TiXmlBinding<T>
{
public:
    // Tags compare as unsigned bytes, a shorter prefix first.
    using HolderMap = std::map<std::string, IMemberHolder<T>*, std::less<>>;

    MemberTiXmlBinding() = default;
    MemberTiXmlBinding(const MemberTiXmlBinding&) = delete;
    MemberTiXmlBinding& operator=(const MemberTiXmlBinding&) = delete;
    ~MemberTiXmlBinding() override
    {
        for (auto& entry : m_elementMembers)
            delete entry.second;
        for (auto& entry : m_attributeMembers)
            delete entry.second;
    }

    // A second registration under a tag already in that map replaces the first.
    IMemberHolder<T>* RegisterElementMember(const char* tag, IMemberHolder<T>* holder)
    {
        return Register(m_elementMembers, tag, holder);
    }
    IMemberHolder<T>* RegisterAttributeMember(const char* tag, IMemberHolder<T>* holder)
    {
        return Register(m_attributeMembers, tag, holder);
    }

    // Declaration shorthands used by the DeclareXmlMembers functions.
    template <class MT, class Owner>
    void Element(const char* tag, MT Owner::*member)
    {
        RegisterElementMember(tag, CreateChildElementHolder<T, MT>(static_cast<MT T::*>(member)));
    }
    template <class MT, class Owner>
    void Attribute(const char* tag, MT Owner::*member)
    {
        RegisterAttributeMember(tag, CreateAttributeHolder<T, MT>(static_cast<MT T::*>(member)));
    }

    bool HasMembers() const { return !m_elementMembers.empty() || !m_attributeMembers.empty(); }
    const HolderMap& ElementMembers() const { return m_elementMembers; }
    const HolderMap& AttributeMembers() const { return m_attributeMembers; }
    void SetExtras(TXmlExtras* extras) { m_extras = extras; }

    bool LoadFromElement(const TiXmlElement* element, T* record) override
    {
        // Nested reads may fetch this binding again; keep this call's store.
        TXmlExtras* extras = m_extras;
        if (!m_attributeMembers.empty() || extras)
        {
            for (const TiXmlAttribute* attr = element->FirstAttribute(); attr; attr = attr->Next())
            {
                const auto it = m_attributeMembers.find(std::string_view(attr->Name()));
                if (it != m_attributeMembers.end())
                {
                    if (it->second->IsAttribute())
                        it->second->LoadFromElement(element, record);
                }
                else if (extras)
                {
                    extras->attributes[attr->Name()] = attr->Value();
                }
            }
        }
        for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        {
            const auto it = m_elementMembers.find(std::string_view(child->Value()));
            if (it != m_elementMembers.end())
            {
                if (!it->second->IsAttribute())
                    it->second->LoadFromElement(child, record);
            }
            else if (extras)
            {
                const TiXmlNode* first = child->FirstChild();
                if (first && first->ToText())
                    extras->elements[child->Value()] = first->Value();
            }
        }
        return true;
    }

    bool SaveToElement(TiXmlElement* element, const T& record) override
    {
        TXmlExtras* extras = m_extras;
        for (auto& entry : m_attributeMembers)
            entry.second->SaveToElement(element, record);
        if (extras)
        {
            for (const auto& attr : extras->attributes)
                element->SetAttribute(attr.first.c_str(), attr.second.c_str());
        }
        for (auto& entry : m_elementMembers)
            entry.second->SaveToElement(element, record);
        if (extras)
        {
            for (const auto& child : extras->elements)
            {
                TiXmlElement* node = new TiXmlElement(child.first.c_str());
                if (!child.second.empty())
                    node->LinkEndChild(new TiXmlText(child.second.c_str()));
                element->LinkEndChild(node);
            }
        }
        return true;
    }

private:
    static IMemberHolder<T>* Register(HolderMap& map, const char* tag, IMemberHolder<T>* holder)
    {
        holder->SetTag(tag);
        auto it = map.find(std::string_view(tag));
        if (it != map.end())
        {
            delete it->second;
            it->second = holder;
        }
        else
        {
            map.emplace(tag, holder);
        }
        return holder;
    }

    HolderMap m_elementMembers;
    HolderMap m_attributeMembers;
    TXmlExtras* m_extras = nullptr;
};

// The one binding of T. For records with extras the binding's store is pointed at
// the record passed, so fetch the binding with the record right before using it.
template <class T>
TiXmlBinding<T>& GetBinding(const T* record)
{
    if constexpr (XmlBasicValue<T>)
    {
        (void)record;
        static GenericTiXmlBinding<T> binding;
        return binding;
    }
    else if constexpr (IsXmlVector<T>::value)
    {
        (void)record;
        using Item = typename T::value_type;
        static StlContainerTiXmlBinding<Item> binding(XmlItemTag(static_cast<const Item*>(nullptr)));
        return binding;
    }
    else
    {
        static MemberTiXmlBinding<T> binding;
        binding.SetExtras(nullptr);
        if (!binding.HasMembers())
            DeclareXmlMembers(binding);
        if constexpr (XmlRecordWithExtras<T>)
        {
            if (record)
                binding.SetExtras(&const_cast<T*>(record)->xmlExtras);
        }
        else
        {
            (void)record;
        }
        return binding;
    }
}

// The record binding itself (member maps), for tools and tests that inspect it.
template <class T>
MemberTiXmlBinding<T>& GetRecordBinding()
{
    return static_cast<MemberTiXmlBinding<T>&>(GetBinding<T>());
}

template <class T>
bool LoadValueFromElement(const TiXmlElement* element, T* value)
{
    if (!element || !value)
        return false;
    return GetBinding<T>(value).LoadFromElement(element, value);
}

template <class T>
bool SaveValueToElement(TiXmlElement* element, const T& value)
{
    if (!element)
        return false;
    return GetBinding<T>(&value).SaveToElement(element, value);
}

#include "engine/resources/Json.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>

namespace Lumo
{
namespace
{

/// Copying, comparing and writing a document recurse, so depth must be bounded before any of them runs.
constexpr int MAX_DEPTH = 64;

/// The parser itself copies members as an object grows, so the text is measured first.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i)
    {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += int(c == '[' || c == '{') - int(c == ']' || c == '}');
    }
    return depth > MAX_DEPTH;
}

std::optional<double> NumberIn(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(" \t") + 1));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class T>
T Saturated(double value)
{
    return T(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

} // namespace

Json::Json(bool value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(int value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(std::int64_t value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(double value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(const char* value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(std::string_view value) : m_Node(std::make_shared<Node>(value)) {}
Json::Json(const std::string& value) : m_Node(std::make_shared<Node>(value)) {}

Json Json::NewObject()
{
    return Holding(Node::object());
}
Json Json::NewArray()
{
    return Holding(Node::array());
}

Json Json::Holding(Node node)
{
    Json json;
    json.m_Node = std::make_shared<Node>(std::move(node));
    return json;
}

Json Json::Within(Node& node) const
{
    Json json;
    json.m_Node = std::shared_ptr<Node>(m_Node, &node);
    return json;
}

Json Json::Parse(std::string_view text)
{
    if (NestsTooDeep(text))
        throw JsonError("the text is nested too deeply");
    try
    {
        return Holding(Node::parse(text));
    }
    catch (const Node::exception& error)
    {
        throw JsonError(error.what());
    }
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try
    {
        return Parse(text);
    }
    catch (const JsonError&)
    {
        return std::nullopt;
    }
}

Json Json::Load(std::string_view resource)
{
    try
    {
        if (const auto text = Resources::ReadText(resource))
            return Parse(*text);
        Log::Error("The resource \"{}\" is missing", resource);
    }
    catch (const JsonError& error)
    {
        Log::Error("The resource \"{}\" is broken: {}", resource, error.what());
    }
    return {};
}

bool Json::IsNull() const
{
    return !m_Node || m_Node->is_null();
}
bool Json::IsBool() const
{
    return m_Node && m_Node->is_boolean();
}
bool Json::IsNumber() const
{
    return m_Node && m_Node->is_number();
}
bool Json::IsInteger() const
{
    return m_Node && m_Node->is_number_integer();
}
bool Json::IsText() const
{
    return m_Node && m_Node->is_string();
}
bool Json::IsArray() const
{
    return m_Node && m_Node->is_array();
}
bool Json::IsObject() const
{
    return m_Node && m_Node->is_object();
}

bool Json::Has(std::string_view key) const
{
    return (*this)[key].m_Node != nullptr;
}

Json Json::operator[](std::string_view key) const
{
    if (IsObject())
        for (auto& [name, value] : m_Node->get_ref<Node::object_t&>())
            if (name == key)
                return Within(value);
    return {};
}

Json Json::operator[](int index) const
{
    return IsArray() && index >= 0 && index < Size() ? Within((*m_Node)[std::size_t(index)]) : Json();
}

int Json::Size() const
{
    return IsArray() || IsObject() ? int(m_Node->size()) : 0;
}

std::vector<Json> Json::Items() const
{
    std::vector<Json> items;
    if (IsArray())
        for (Node& item : *m_Node)
            items.push_back(Within(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    std::vector<std::pair<std::string, Json>> members;
    if (IsObject())
        for (auto& [name, value] : m_Node->get_ref<Node::object_t&>())
            members.emplace_back(name, Within(value));
    return members;
}

double Json::Double(double fallback) const
{
    if (IsNumber())
        return m_Node->get<double>();
    return IsText() ? NumberIn(m_Node->get_ref<const std::string&>()).value_or(fallback) : fallback;
}

float Json::Float(float fallback) const
{
    return Saturated<float>(Double(fallback));
}
int Json::Int(int fallback) const
{
    return Saturated<int>(Double(fallback));
}
bool Json::Bool(bool fallback) const
{
    return IsBool() ? m_Node->get<bool>() : Double(fallback) != 0;
}

std::string Json::Text(std::string_view fallback) const
{
    if (IsText())
        return m_Node->get<std::string>();
    return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

Vec2 Json::Point(Vec2 fallback) const
{
    return {(*this)[0].Float(fallback.x), (*this)[1].Float(fallback.y)};
}

// Others may be looking into the document, and growing it would move what they look at.
Json::Node& Json::Unshared()
{
    if (m_Node.use_count() > 1)
        m_Node = std::make_shared<Node>(*m_Node);
    return *m_Node;
}

Json& Json::Set(std::string_view key, const Json& value)
{
    Node copy = value.m_Node ? *value.m_Node : Node();
    if (!IsObject())
        *this = NewObject();
    Unshared()[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Add(const Json& value)
{
    Node copy = value.m_Node ? *value.m_Node : Node();
    if (!IsArray())
        *this = NewArray();
    Unshared().push_back(std::move(copy));
    return *this;
}

std::string Json::Dump(int indent) const
{
    return m_Node ? m_Node->dump(indent, ' ', false, Node::error_handler_t::replace) : "null";
}

bool Json::operator==(const Json& other) const
{
    return IsNull() || other.IsNull() ? IsNull() == other.IsNull() : *m_Node == *other.m_Node;
}

} // namespace Lumo

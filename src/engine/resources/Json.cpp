/*
 * Reads, queries, edits and writes JSON through handles that share ownership of a tree of nodes.
 * `Parse` checks the text's size, then lets the library's parser call a `Builder`, which puts each
 * value in its place and stops the parser by returning false once a limit is passed. Looking
 * something up gives a handle that points into the same tree and keeps all of it alive. The
 * editing methods therefore go through `Unshared`, which copies the node first when another handle
 * shares the tree. A handle without a node counts as null throughout.
 */
#include "engine/resources/Json.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

namespace Lumo
{
namespace
{

/// Copying, comparing and writing a document recurse, so depth must be bounded before any of them runs.
constexpr int MAX_DEPTH = 64;
/// Below this many members an object is searched for a repeated name; above it, the names are indexed.
constexpr std::size_t MEMBERS_SEARCHED = 16;

using Node = nlohmann::ordered_json;

/// Builds the document as it is read. The library's own builder looks for every new member among those before it,
/// which makes an object of n members cost n squared; here a large object keeps an index of its names.
class Builder final : public nlohmann::json_sax<Node>
{
public:
    explicit Builder(const JsonLimits& limits) : m_Limits(limits) {}

    // Empties the builder, so it is to be called once, after the parser has reported success.
    Node TakeRoot() { return std::move(m_Root); }
    const std::string& Error() const { return m_Error; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return Refuse("it holds binary data"); }

    bool start_object(std::size_t) override { return Open(Node::object()); }
    bool start_array(std::size_t) override { return Open(Node::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        Container& open = m_Open.back();
        // The library's ordered object is a vector of pairs underneath. Seen as that vector, it
        // takes a new member at its end without the library's own search for the name.
        auto& members = static_cast<Members&>(open.node->get_ref<Node::object_t&>());
        if (const auto index = open.Find(name, members))
        {
            // As the library does: a repeated name keeps its place and takes the later value.
            m_Member = &members[*index].second;
            return true;
        }
        // Asked after the search, so a full object still accepts a name that it already has. With
        // a limit of 10,000, the 10,001st different name is refused.
        if (std::ssize(members) >= m_Limits.entries)
            return Refuse(fmt::format("an object has more than {} members", m_Limits.entries));
        members.emplace_back(std::move(name), Node());
        // Has to follow every insertion: `Find` relies on the index alone once there are 17
        // members.
        open.Index(members);
        m_Member = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        m_Error = error.what();
        return false;
    }

private:
    using Members = std::vector<std::pair<const std::string, Node>>;

    struct Container
    {
        // Stays valid while the container is open, because its parent gets no further entries
        // until it is closed, and so the parent's vector does not move.
        Node* node;
        /// Where each name is among the members, once there are many.
        std::unordered_map<std::string, std::size_t> names;

        std::optional<std::size_t> Find(const std::string& name, const Members& members) const
        {
            if (members.size() <= MEMBERS_SEARCHED)
            {
                const auto found = std::ranges::find(members, name, &Members::value_type::first);
                return found == members.end() ? std::nullopt : std::optional(std::size_t(found - members.begin()));
            }
            const auto found = names.find(name);
            return found == names.end() ? std::nullopt : std::optional(found->second);
        }

        void Index(const Members& members)
        {
            // The 17th member brings in all 17 names at once, and from the 18th on just the newest
            // is added. An object of 16 members or fewer never pays for an index. Positions are
            // kept and not pointers, since the vector moves its members as it grows.
            if (members.size() == MEMBERS_SEARCHED + 1)
                for (std::size_t i = 0; i < members.size(); ++i)
                    names.emplace(members[i].first, i);
            else if (members.size() > MEMBERS_SEARCHED + 1)
                names.emplace(members.back().first, members.size() - 1);
        }
    };

    // Stores a value where the parser now stands: as the root when nothing is open, at the end of
    // an open array, or in the member that `key` chose last. `m_Placed` then tells `Open` where
    // the value ended up.
    template <class Value>
    bool Put(Value&& value)
    {
        Node* placed = &m_Root;
        // Parentheses matter here and below: with braces, the library may take the value for a
        // list and wrap it in an array.
        if (m_Open.empty())
            m_Root = Node(std::forward<Value>(value));
        else if (Node& open = *m_Open.back().node; open.is_array())
        {
            auto& entries = open.get_ref<Node::array_t&>();
            if (std::ssize(entries) >= m_Limits.entries)
                return Refuse(fmt::format("an array has more than {} entries", m_Limits.entries));
            placed = &entries.emplace_back(std::forward<Value>(value));
        }
        else
            placed = &(*m_Member = Node(std::forward<Value>(value)));
        m_Placed = placed;
        return true;
    }

    bool Open(Node container)
    {
        // Counts the containers already open, so 64 levels are accepted and the 65th is refused
        // before it is stored.
        if (std::ssize(m_Open) >= MAX_DEPTH)
            return Refuse("the text is nested too deeply");
        if (!Put(std::move(container)))
            return false;
        // The container was moved into the tree by `Put`, so what follows must be added to the
        // node there and not to the parameter.
        m_Open.push_back({m_Placed, {}});
        return true;
    }

    bool Close()
    {
        m_Open.pop_back();
        return true;
    }

    // Returning false is how a handler tells the parser to stop; `Parse` then throws with the
    // reason kept here.
    bool Refuse(std::string reason)
    {
        m_Error = std::move(reason);
        return false;
    }

    // A reference, so the limits must outlive the builder. `Parse` ensures this, as its argument
    // lasts for the whole call.
    const JsonLimits& m_Limits;
    Node m_Root;
    std::vector<Container> m_Open;
    /// The value of the member whose name was read last.
    Node* m_Member = nullptr;
    Node* m_Placed = nullptr;
    std::string m_Error;
};

// Accepts a text that is a number from end to end, apart from blanks around it and a leading plus:
// " +2.5 " gives 2.5, while "12px" and an empty text give nothing.
std::optional<double> NumberIn(std::string_view text)
{
    // `from_chars` takes neither leading blanks nor a plus. When nothing else is found, the
    // minimum turns `npos` into the whole length and leaves an empty text, which then fails to
    // parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(" \t") + 1));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" are numbers to `from_chars`, so they have to be turned away separately.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Converting a number beyond the target's range would be undefined, so it is clamped first: as an
// `int`, 3e9 becomes 2147483647, and -2.7 becomes -2. The lower end is `lowest`, because `min` of
// a floating type is its smallest positive value.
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
// Without this overload a string literal would become a boolean, since C++ prefers turning a
// pointer into `bool` to building a `string_view`.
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

// The new pointer shares ownership with this one but points at the inner node. The part thus
// outlives the handle that it came from, and raises the use count that `Unshared` looks at.
Json Json::Within(Node& node) const
{
    Json json;
    json.m_Node = std::shared_ptr<Node>(m_Node, &node);
    return json;
}

Json Json::Parse(std::string_view text, const JsonLimits& limits)
{
    if (text.size() > limits.bytes)
        throw JsonError(fmt::format("the text is {} bytes, more than {}", text.size(), limits.bytes));
    Builder builder(limits);
    try
    {
        if (!Node::sax_parse(text.data(), text.data() + text.size(), &builder))
            throw JsonError(builder.Error());
    }
    catch (const Node::exception& error)
    {
        // Turns the library's exceptions into the one type that callers catch. The `JsonError`
        // thrown above is not one of them and passes by this handler.
        throw JsonError(error.what());
    }
    return Holding(builder.TakeRoot());
}

std::optional<Json> Json::TryParse(std::string_view text, const JsonLimits& limits)
{
    try
    {
        return Parse(text, limits);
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
        // Nothing also comes back for a name that is refused or a file that cannot be read, so
        // these are logged as missing too.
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
    // Asks for a node and not for a value: a member that is present but null counts, although
    // `IsNull` is true for it.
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
    // The bounds are checked first because the library's own operator, on an array that is not
    // const, would grow it to reach the index.
    return IsArray() && index >= 0 && index < Size() ? Within((*m_Node)[std::size_t(index)]) : Json();
}

int Json::Size() const
{
    // The kind is checked because the library gives a size of 1 to a number, a string or a
    // boolean.
    return IsArray() || IsObject() ? int(m_Node->size()) : 0;
}

// Each entry points into the shared document and copies none of it. The list stays valid when this
// value is changed later, as the change is then made to a copy.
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
    // A string goes through `Double`, so "0" is false and "2" is true, while "true" is no number
    // and gives the fallback.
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
    // Each coordinate falls back on its own: `[5]` with a fallback of (1, 2) gives (5, 2).
    return {(*this)[0].Float(fallback.x), (*this)[1].Float(fallback.y)};
}

// Others may be looking into the document, and growing it would move what they look at.
Json::Node& Json::Unshared()
{
    // Handles to inner nodes count as well. When this handle is itself an inner node, only its own
    // part is copied, and the document that it came from stays as it was.
    if (m_Node.use_count() > 1)
        m_Node = std::make_shared<Node>(*m_Node);
    return *m_Node;
}

Json& Json::Set(std::string_view key, const Json& value)
{
    // Copied before anything changes, because `value` may be this very object or a part of it,
    // which the steps below would replace or move.
    Node copy = value.m_Node ? *value.m_Node : Node();
    if (!IsObject())
        *this = NewObject();
    Unshared()[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Add(const Json& value)
{
    // Taken first for the same reason as in `Set`: an array may be added to itself.
    Node copy = value.m_Node ? *value.m_Node : Node();
    if (!IsArray())
        *this = NewArray();
    Unshared().push_back(std::move(copy));
    return *this;
}

std::string Json::Dump(int indent) const
{
    // A string built in code may hold invalid UTF-8, on which the library would throw by default;
    // here the bad bytes are written as replacement characters.
    return m_Node ? m_Node->dump(indent, ' ', false, Node::error_handler_t::replace) : "null";
}

bool Json::operator==(const Json& other) const
{
    // A handle without a node equals one whose node is null. Past this test both nodes exist, so
    // following the pointers is valid.
    return IsNull() || other.IsNull() ? IsNull() == other.IsNull() : *m_Node == *other.m_Node;
}

} // namespace Lumo

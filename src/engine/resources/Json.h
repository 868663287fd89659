#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumo
{

struct JsonError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// How much a text may hold before it is refused unread. The defaults are those of the configuration documents, far
/// above any file that ships with the game; a reader that needs more or less names its own.
struct JsonLimits
{
    /// The whole text.
    std::size_t bytes = 1024 * 1024;
    /// The entries of one array, or the members of one object.
    int entries = 10'000;
};

/// A JSON value that is read leniently: whatever is missing or of the wrong kind reads as the fallback, so
/// `json["a"][3].Int()` never fails. It is a value: copies are cheap, and changing one leaves the rest alone.
class Json
{
public:
    /// Null.
    Json() = default;
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(const std::string& value);
    static Json NewObject();
    static Json NewArray();

    /// Throws `JsonError` for a text that is not JSON, is nested absurdly deep or holds more than the limits allow.
    /// Reading takes time that grows with the text's length alone, however many members an object has. Once read,
    /// `Has`, `operator[]` and `Set` look a name up among an object's members one by one, so each costs up to the
    /// limit on entries: read an object of many members with `Members` instead.
    static Json Parse(std::string_view text, const JsonLimits& limits = {});
    static std::optional<Json> TryParse(std::string_view text, const JsonLimits& limits = {});
    /// A shipped resource. One that is missing or broken is logged and reads as null.
    static Json Load(std::string_view resource);

    /// True for a missing value too.
    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json operator[](int index) const;
    /// The number of entries of an array or members of an object.
    int Size() const;
    /// An array's entries.
    std::vector<Json> Items() const;
    /// An object's members, in document order.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// A number, or a string that holds one.
    double Double(double fallback = 0) const;
    float Float(float fallback = 0) const;
    /// Truncated toward zero, and held within the type's range.
    int Int(int fallback = 0) const;
    /// A boolean, or a number other than 0.
    bool Bool(bool fallback = false) const;
    /// A string's characters, or how a number or boolean is written.
    std::string Text(std::string_view fallback = {}) const;
    /// From `[x, y]`.
    Vec2 Point(Vec2 fallback = {0, 0}) const;

    /// Sets a member; anything but an object becomes an empty one first. Members keep the order of setting.
    Json& Set(std::string_view key, const Json& value);
    /// Appends an entry; anything but an array becomes an empty one first.
    Json& Add(const Json& value);
    /// On one line, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool operator==(const Json& other) const;

private:
    using Node = nlohmann::ordered_json;
    static Json Holding(Node node);
    Json Within(Node& node) const;
    Node& Unshared();

    std::shared_ptr<Node> m_Node;
};

} // namespace Lumo

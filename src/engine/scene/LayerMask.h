#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Lumo
{

/// A set of object layers, which queries and cameras use to choose what they see. A layer exists once it is named;
/// there can be 32, and objects start on "Default".
class LayerMask
{
public:
    LayerMask(std::initializer_list<std::string_view> names);

    static constexpr LayerMask Default() { return LayerMask(1u); }
    static constexpr LayerMask All() { return LayerMask(~0u); }

    constexpr LayerMask Without(LayerMask other) const { return LayerMask(m_Bits & ~other.m_Bits); }
    constexpr bool Intersects(LayerMask other) const { return (m_Bits & other.m_Bits) != 0; }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : m_Bits(bits) {}

    std::uint32_t m_Bits = 0;
};

} // namespace Lumo

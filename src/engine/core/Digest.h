#pragma once

#include <cstdint>
#include <string_view>

namespace Lumo
{

/// A digest of bytes that is the same in every build and on every machine (64-bit FNV-1a), so that a file can be named
/// by what it holds. Bytes given in pieces, each with the digest of those before it, digest as they do in one.
constexpr std::uint64_t Digest(std::string_view bytes, std::uint64_t before = 0xcbf29ce484222325)
{
    for (const char byte : bytes)
        before = (before ^ std::uint8_t(byte)) * 0x100000001b3;
    return before;
}

} // namespace Lumo

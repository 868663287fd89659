#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Lumo
{

struct ConfigRecords;

/// One configuration document: the three places that it can come from, and how it is read.
struct ConfigDocument
{
    /// In the stored settings.
    std::string_view savedKey;
    std::string_view remoteKey;
    /// A file of `data/Config`.
    std::string_view shippedName;
    void (*parser)(std::string_view text, ConfigRecords& records);

    static std::span<const ConfigDocument> All();

    std::string ShippedResource() const { return "Data/Config/" + std::string(shippedName); }
    /// Runs the parser, and logs what it throws.
    void Parse(std::string_view text, ConfigRecords& records) const;

    /// Makes a fetched text the saved copy, unless it is empty or no document at all.
    void SaveFetched(std::string_view text) const;
    /// Makes the shipped text the saved copy, if there is none.
    void SaveShippedIfMissing() const;
};

} // namespace Lumo

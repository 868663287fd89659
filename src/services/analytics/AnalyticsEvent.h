/*
 * Plain values for one analytics report: a name and a list of parameters, equal only if their
 * order matches too.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Lumo
{

struct AnalyticsParameter
{
    std::string name;
    std::variant<std::string, int> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent
{
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

} // namespace Lumo

#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace Lumo
{

/// Reads a command's line from left to right. What is missing or malformed is a `DriverError`.
class Words
{
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Rest.empty(); }

    std::string Word();
    /// All that is left, with its spaces, and without the quotes around it if it has any.
    std::string Rest();
    double Number();
    int Integer();
    /// "on" or "off".
    bool Switch();
    /// Two numbers in a screenshot's pixels, as a screen point.
    Vec2 Point();

private:
    std::string_view m_Rest;
};

} // namespace Lumo

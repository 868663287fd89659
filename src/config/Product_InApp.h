#pragma once

#include <string>

namespace Lumo
{

/// Something that the store sells.
struct Product_InApp
{
    std::string id;
    std::string product_type;
    /// The price that analytics and the purchase totals count.
    int money = 0;
};

} // namespace Lumo

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lumo
{

enum class BallType;
class Image;
class Label;

/// One booster's entry in the catalogue.
struct BoosterField
{
    /// The inventory's id.
    std::string id;
    BallType type{};
    std::string name;
    std::string description;
    /// A picture's name.
    std::string icon;

    /// Puts the booster's name, description and picture on a card that sells it.
    void Present(Label& nameText, Label& descriptionText, Image& picture) const;
};

/// What the game shows and says of each booster.
struct BoosterConfigures
{
    /// The shipped catalogue; it always has an entry.
    static const BoosterConfigures& Get();

    const BoosterField* GetBoosterById(std::string_view id) const;
    /// The first entry, for a kind that has none of its own.
    const BoosterField& GetBoosterByType(BallType type) const;

    std::vector<BoosterField> boosters;
};

/// One pack on offer in the booster shop.
struct BoosterItem
{
    std::string id;
    int amount = 0;
    /// In coins.
    int price = 0;
    std::string icon;
};

} // namespace Lumo

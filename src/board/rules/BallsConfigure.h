#pragma once

#include "board/rules/BallStats.h"

#include <optional>
#include <string>
#include <vector>

namespace Lumo
{

class Json;

/// The ball catalogue: a record for every kind, subtype and shield that a level or a rule may ask for.
///
/// One entry of the file stands for each of its subtypes under each of its shields:
///
///     {"type": "ColorBall", "subtypes": "colors", "shields": ["None", "Ice"], "prefab": "Prefabs/Balls/ColorBall",
///      "texture": "balls/color/{color}", "itemTexture": "", "icon": "", "score": 10,
///      "shape": {"columns": 3, "cells": [1, 0, 1]}}
///
/// "subtypes" is "colors" or a list of numbers, [0] when left out; "shields" is ["None"] when left out. In a picture's
/// name, `{color}` is the name of the subtype's colour and `{subtype}` its number.
struct BallsConfigure
{
    std::vector<BallStats> balls;
    /// The names of the colours, by subtype.
    std::vector<std::string> colorArray;

    /// The resource "Data/Catalogues/balls", read once.
    static const BallsConfigure& Shipped();
    static BallsConfigure FromJson(const Json& json);

    int ColorCount() const { return int(colorArray.size()); }
    /// A copy of the first record that matches.
    std::optional<BallStats> GetBallByType(BallType type, int subtype = 0,
                                           ShieldType shieldType = ShieldType::None) const;
};

} // namespace Lumo

#pragma once

#include "ui/screens/GUIBasePopup.h"

#include <vector>

namespace Lumo
{

/// Asks for a rating in stars, and leads to the store's page.
class RatingGUI : public GUIBasePopup
{
public:
    static constexpr auto NAME = "Rating Popup";

    std::vector<Ref<Object>> starFills;

    /// Stars count from 0.
    void OnClickStar(int index);
    void OnShow() override { FillStars(0); }

private:
    void FillStars(int count);
};

RatingGUI& BuildRatingPopup(Object& parent);

} // namespace Lumo

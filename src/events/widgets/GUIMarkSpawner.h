#pragma once

#include "core/BaseBehaviour.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

#include <span>

namespace Lumo
{

class GUICustomMarkProgress;
class Image;
class Label;

/// A point on a progress bar, with its number and the gift that waits there.
class GUIMark : public BaseBehaviour
{
public:
    /// At the origin of its parent.
    Ref<Image> giftBoxImage;
    Ref<Label> pointText;

    /// An empty picture shows no gift.
    void Configure(int point, std::string_view giftBox);
    /// Opens the gift.
    void HighlightTheMark();
    void AnimateGiftBox();
};

/// Lays marks out evenly along a bar, and lets the gifts open as the bar passes them. For a vertical bar, turn the
/// object: the marks stay upright.
class GUIMarkSpawner : public BaseBehaviour
{
public:
    Ref<GUICustomMarkProgress> progressBar;
    /// As wide as the bar.
    Ref<Object> markContainer;
    Template markTemplate;

    /// The bar runs from 0 through the points, and stands at `startPoint`. Every mark gets a closed gift.
    /// `floor` is where the bar starts, below the first mark.
    void Configure(std::span<const int> points, int startPoint, int floor = 0);
    /// From 1, like the bar's own numbering: 0 is its start, which has no mark.
    GUIMark& Mark(int index) const { return *m_Marks[index - 1]; }

    void HandleProgressPassMark(int markIndex);
    void HandleProgressAnimateCompleted(int nextMark);
    void HideAllMarks();

private:
    std::vector<Ref<GUIMark>> m_Marks;
};

} // namespace Lumo

/*
 * Spaces gift marks evenly along a progress bar and gives the bar the matching points and
 * fractions. Marks are made from the template when a layout needs more than there are, then hidden
 * and reused. Mark numbers follow the bar, where 0 is the start, so Configure has to run before
 * Mark is used.
 */
#include "events/widgets/GUIMarkSpawner.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "events/widgets/Flourishes.h"
#include "ui/widgets/GUICustomMarkProgress.h"

namespace Lumo
{

void GUIMark::Configure(int point, std::string_view giftBox)
{
    Object& gift = giftBoxImage->Owner();
    // A reused gift may still have a tween on it, which would go on overwriting the place and size
    // set below.
    Tweens::Kill(gift);
    gift.SetLocalPosition({0, 0});
    gift.SetLocalScale(1);
    giftBoxImage->SetPicture(giftBox);
    pointText->SetText(std::to_string(point));
}

void GUIMark::HighlightTheMark()
{
    giftBoxImage->SetPicture("icons/gift_open");
}
void GUIMark::AnimateGiftBox()
{
    Flourishes::Hop(giftBoxImage->Owner());
}

void GUIMarkSpawner::Configure(std::span<const int> points, int startPoint, int floor)
{
    HideAllMarks();
    const float width = UiRect::Of(*markContainer).Size().x;
    std::vector<int> barPoints{floor};
    std::vector<float> fractions{0};
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        barPoints.push_back(points[i]);
        fractions.push_back(float(i + 1) / float(points.size()));
        if (i == m_Marks.size())
            m_Marks.emplace_back(markTemplate.Instantiate(markContainer).Get<GUIMark>());
        // Measured from the container's middle: with a width of 400 and four points, the first
        // mark stands at -100 and the last at 200.
        m_Marks[i]->Owner().SetLocalPosition({width * (fractions.back() - 0.5f), 0});
        m_Marks[i]->Owner().SetLocalRotation(-Owner().LocalRotation());
        m_Marks[i]->Owner().SetActive(true);
        m_Marks[i]->Configure(points[i], "icons/gift_red");
    }
    progressBar->Configure(std::move(barPoints), std::move(fractions), startPoint);
}

void GUIMarkSpawner::HandleProgressPassMark(int markIndex)
{
    if (markIndex > 0)
        Mark(markIndex).HighlightTheMark();
}

void GUIMarkSpawner::HandleProgressAnimateCompleted(int nextMark)
{
    if (nextMark > 0)
        Mark(nextMark).AnimateGiftBox();
}

void GUIMarkSpawner::HideAllMarks()
{
    for (const Ref<GUIMark>& mark : m_Marks)
        mark->Owner().SetActive(false);
}

} // namespace Lumo

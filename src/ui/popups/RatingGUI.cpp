/*
 * Fills the stars up to the one pressed and opens the rating link if the setup has one.
 */
#include "ui/popups/RatingGUI.h"

#include "engine/platform/Application.h"
#include "engine/resources/Json.h"
#include "services/Services.h"

namespace Lumo
{

void RatingGUI::OnClickStar(int index)
{
    // Index 2 fills 3 stars.
    FillStars(index + 1);
    if (const std::string link = Services::Setup()["links"]["rating"].Text(); !link.empty())
        Application::OpenUrl(link);
}

void RatingGUI::FillStars(int count)
{
    for (int i = 0; i < int(starFills.size()); ++i)
        starFills[i]->SetActive(i < count);
}

} // namespace Lumo

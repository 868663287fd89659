/*
 * Draws one scenery name when the level starts and builds both picture names from it, so sky and
 * land match.
 */
#include "level/effects/BackgroundController.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"

namespace Lumo
{

void BackgroundController::OnStart()
{
    static constexpr const char* COUNTRIES[] = {"scenery/woodland", "scenery/orchard", "scenery/lakeside"};
    const std::string country = Random::Effects().Pick(COUNTRIES);
    sky->SetPicture(country + "_sky");
    land->SetPicture(country + "_land");
}

} // namespace Lumo

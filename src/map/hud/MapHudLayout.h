#pragma once

namespace Lumo
{

class MapController;
class Object;

/// The chapter map's buttons, icons and popups.
void BuildMapInterface(Object& scene, MapController& map);

} // namespace Lumo

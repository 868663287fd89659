#pragma once

namespace Lumo
{

class GlobalUIManager;
class Object;

/// The overlay, with an empty container for the popups that it lends.
GlobalUIManager& BuildOverlay(Object& scene);

} // namespace Lumo

#pragma once

namespace Lumo
{

class Object;
class TutorialMaskController;

/// The overlay, hidden, with its lessons.
TutorialMaskController& BuildTutorial(Object& scene);

void RegisterTutorialTemplates();

} // namespace Lumo

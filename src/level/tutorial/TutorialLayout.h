#pragma once

namespace Lumo
{

class Object;
class TutorialMaskController;

/// The overlay, hidden, with its lessons. The cat's bubble stays below `ceiling`, the status bar, wherever it stands.
TutorialMaskController& BuildTutorial(Object& scene, const Object& ceiling);

void RegisterTutorialTemplates();

} // namespace Lumo

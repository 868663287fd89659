#pragma once

namespace Lumo
{

class Object;

// From the launch to the first level.
void BuildSplashScene(Object& scene);
void BuildHomeScene(Object& scene);
void BuildStoryScene(Object& scene);
/// In place of them all, when another game has the profile.
void BuildAlreadyRunningScene(Object& scene);

} // namespace Lumo

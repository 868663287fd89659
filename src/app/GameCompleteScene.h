#pragma once

namespace Lumo
{

class Object;

void BuildGameCompleteScene(Object& scene);

} // namespace Lumo

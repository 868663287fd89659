/*
 * Declares the map scene's builder and the registration that must precede it.
 */
#pragma once

namespace Lumo
{

class Object;

void RegisterMapTemplates();
void BuildMapScene(Object& scene);

} // namespace Lumo

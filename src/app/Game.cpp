#include "app/Game.h"

namespace Lumo
{

void RegisterContent() {}

} // namespace Lumo

#include "app/Game.h"

#include "board/BoardLayout.h"

namespace Lumo
{

void RegisterContent()
{
    Board::RegisterBoardTemplates();
}

} // namespace Lumo

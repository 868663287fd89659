#pragma once

namespace Lumo
{
class Driver;
}

namespace Lumo::Bot
{

/// Does what the lesson on screen asks for, by touch. False when no lesson is asking for anything.
/// The bot calls this before each of its moves, and several times a second while it waits for its turn.
bool FollowLesson(Driver& driver);

} // namespace Lumo::Bot

#pragma once

namespace Lumo
{
class Driver;
}

namespace Lumo::Bot
{

/// Touches where the hand of the lesson on screen points, or anywhere if there is no hand. False without a lesson.
/// The bot calls this before each of its moves, and several times a second while it waits for its turn.
bool FollowLesson(Driver& driver);

} // namespace Lumo::Bot

#include "monkey/TheGameIsKilled.h"

namespace Lumo
{
namespace
{

using Killed::TheGameIsKilled;

// Every frame of the four seconds after Buy: the goods come, and the break popup waits to be opened.
TEST_F(TheGameIsKilled, AtEveryFrameAfterABankIsBoughtInTheLastSecondOfItsEvent)
{
    constexpr int FRAMES = 4 * 60;
    std::vector<int> frames;
    for (int frame = 0; frame < FRAMES; ++frame)
        frames.push_back(frame);
    KillAfterABankIsBoughtInTheLastSecondOfItsEvent(frames);
}

} // namespace
} // namespace Lumo

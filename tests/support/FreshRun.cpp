#include "core/DataManager.h"

#include <gtest/gtest.h>

namespace Lumo
{
namespace
{

/// Each test plays a run of its own, whatever ran before it in this process, so that a binary passes in any order.
class FreshRun : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { DataManager::Reset(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return true;
}();

} // namespace
} // namespace Lumo

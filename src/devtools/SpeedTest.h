#pragma once

#include "core/BaseBehaviour.h"
#include "devtools/TestContainers.h"

#include <queue>
#include <string>

namespace Lumo
{

class Label;

/// Times the filling of five containers when it starts, and logs the nanoseconds that each took.
class SpeedTest : public BaseBehaviour
{
public:
    /// Shows the same lines.
    Ref<Label> report;

    void OnStart() override;

private:
    static constexpr int COUNTS = 100'000;

    template <class Store>
    void Measure(std::string_view name, Store store);

    // Members, so that the optimiser cannot drop the work as unused.
    std::vector<int> m_List1;
    TestList<int> m_List2{COUNTS};
    std::queue<int> m_Queue1;
    TestQueue<int> m_Queue2{COUNTS};
    std::vector<int> m_Array = std::vector<int>(COUNTS);
};

} // namespace Lumo

/*
 * Times the same run of ints through each container in turn on the steady clock, writes one line
 * per container to the log and adds it to the report label, which must be set.
 */
#include "devtools/SpeedTest.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"

#include <chrono>

namespace Lumo
{

template <class Store>
void SpeedTest::Measure(std::string_view name, Store store)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < COUNTS; ++i)
        store(i);
    const std::chrono::nanoseconds elapsed = std::chrono::steady_clock::now() - start;

    const std::string line = fmt::format("{}: {}", name, elapsed.count());
    Log::Write(Log::Level::Info, line);
    report->SetText(report->Text() + "\n" + line);
}

void SpeedTest::OnStart()
{
    // Done before the clock starts, so growth is not charged to List1.
    m_List1.reserve(COUNTS);
    Measure("List1", [this](int i) { m_List1.push_back(i); });
    Measure("List2", [this](int i) { m_List2.Add(i); });
    Measure("Queue1", [this](int i) { m_Queue1.push(i); });
    Measure("Queue2", [this](int i) { m_Queue2.Enqueue(i); });
    Measure("Array", [this](int i) { m_Array[i] = i; });
}

} // namespace Lumo

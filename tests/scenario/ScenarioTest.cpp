#include "scenario/ScenarioTest.h"

namespace Lumo
{

Driver& ScenarioTest::Player()
{
    return m_Driver ? *m_Driver : m_Driver.emplace(options);
}

Json ScenarioTest::Do(std::string_view command)
{
    const Json answer = Player().Execute(command);
    if (!answer["ok"].Bool())
        throw DriverError(fmt::format("{}: {}\n{}", command, answer["error"].Text(), Player().Execute("state").Dump()));
    return answer;
}

} // namespace Lumo

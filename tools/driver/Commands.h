#pragma once

#include <string_view>

namespace Lumo
{

class Driver;
class Json;

/// Carries out one line of docs/driver.md's language, and adds what it has to say to the answer. Throws if it fails.
void RunCommand(Driver& driver, std::string_view line, Json& answer);

} // namespace Lumo

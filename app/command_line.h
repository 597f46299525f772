#pragma once

#include <span>
#include <string>
#include <string_view>

namespace redox {

// What the program is asked to do by its arguments. Only these two options are
// the program's own; every other argument is left to Qt (-platform, -style, ...).
enum class CommandLineRequest { OpenStartWindow, ShowHelp, ShowVersion };

// `arguments` without the program's own name, as main() gets them after argv[0].
CommandLineRequest readCommandLine(std::span<const char* const> arguments);

std::string helpText();
std::string versionText();

}  // namespace redox

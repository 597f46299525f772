/*
 * Turns the program's arguments into one request and builds the German help and version texts that
 * are printed for it. The arguments are scanned in order and the first help or version option
 * decides; any other argument is passed over and leaves the start window as the request. The help
 * text is put together from pieces that differ by platform: the name the program is called by, and
 * where it keeps its catalogue.
 */
#include "app/command_line.h"

#include "program_version.h"

namespace redox {

// An empty span, or one with neither option, gives OpenStartWindow.
CommandLineRequest readCommandLine(std::span<const char* const> arguments) {
  for (const std::string_view argument : arguments) {
    // The first match returns at once, so for "-v --help" the version is shown and the help is
    // not.
    if (argument == "-h" || argument == "--help") return CommandLineRequest::ShowHelp;
    if (argument == "-v" || argument == "--version") return CommandLineRequest::ShowVersion;
  }
  return CommandLineRequest::OpenStartWindow;
}

namespace {

// The Windows program is called by its file's name; elsewhere the launcher
// is called, which takes the program to its working folder. On Windows the
// program goes there itself.
#ifdef _WIN32
std::string calledAs() { return "redox"; }

std::string workingFolderText() {
  // On Windows the folder is named by the %APPDATA% variable followed by the command name, since
  // the program enters that folder itself.
  return "speichert es in seinem Arbeitsordner\n  %APPDATA%\\" + std::string(commandName) + "\n";
}
#else
std::string calledAs() { return std::string(commandName); }

std::string workingFolderText() {
  const std::string command(commandName);
  // Outside Windows the program works in whatever folder it is started in, and only the launcher
  // moves it to the XDG folder, so both are described.
  return "speichert es im Ordner, in dem es gestartet wird. Der Befehl\n" + command +
         " startet es in seinem Arbeitsordner\n  $XDG_DATA_HOME/" + command +
         "\n(ohne XDG_DATA_HOME: ~/.local/share/" + command + ")\n";
}
#endif

}  // namespace

std::string helpText() {
  return "Aufruf: " + calledAs() +
         " [Option]\n"
         "\n"
         "Lehrprogramm zu Redoxreaktionen: Oxidationszahlen, mögliche Produkte,\n"
         "Übungen zu Oxidationszahlen, Teilgleichungen für saure und alkalische\n"
         "Lösung, Redoxgleichungen und Übungen zu Teilgleichungen.\n"
         "\n"
         "Ohne Option öffnet es das Startfenster. Den Katalog Redox-F.txt liest und\n" +
         workingFolderText() +
         "und legt dort beim ersten Start eine Kopie des mitgelieferten Katalogs an;\n"
         "eine vorhandene Datei bleibt, wie sie ist.\n"
         "\n"
         "Optionen:\n"
         "  -h, --help     diese Hilfe zeigen\n"
         "  -v, --version  die Versionsnummer und die Lizenz zeigen\n";
}

std::string versionText() {
  // Converting commandName to std::string first makes the whole chain of + build one std::string.
  return std::string(commandName) + ' ' + std::string(programVersion) +
         "\n"
         "Copyright (C) 2026 Redox-Lehrprogramm-Team\n"
         "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
         "Dies ist freie Software: Sie dürfen sie verändern und weitergeben.\n"
         "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
}

}  // namespace redox

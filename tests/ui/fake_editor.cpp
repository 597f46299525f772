// Stands in for an editor in the tests of how the program starts one:
// writes the folder it was started in and its arguments, one a line, into
// the file that REDOX_EDITOR_REPORT names, at once and whole.
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStringList>

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  QStringList lines{QDir::currentPath()};
  lines += QCoreApplication::arguments().mid(1);
  QSaveFile report(qEnvironmentVariable("REDOX_EDITOR_REPORT"));
  if (!report.open(QIODevice::WriteOnly)) return 1;
  report.write(lines.join(QLatin1Char('\n')).toUtf8());
  return report.commit() ? 0 : 1;
}

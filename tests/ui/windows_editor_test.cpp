#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "ui/platform/qt_editor_launcher.h"

// How the catalogue reaches an editor on Windows: "wordpad Redox-F.txt" in
// the catalogue's folder where WordPad exists, else the program Windows
// opens text files with. A stand-in editor reports how it was started.
class WindowsEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void wordPadGetsTheFileNameInTheCataloguesFolder();
  void withoutWordPadTheProgramForTextFilesOpensIt();
  void failsWhenNeitherStarts();

 private:
  QString report() const;
  QStringList awaitReport() const;
  void installWordPad() const;
  void openTextFilesWith(const QString& program);

  QTemporaryDir root_;
  QString catalogue_;
  QByteArray programFiles_ = qgetenv("ProgramFiles");
  QByteArray path_ = qgetenv("PATH");
  QString textFileType_;
};

namespace {

// Where Windows looks up the program for a kind of file.
const QString kClasses = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Classes");

const QString kTestType = QStringLiteral("RedoxTest.Editor");

}  // namespace

// No WordPad and no search path but what a test puts there; a folder whose
// name a shell would split at its blanks and its "&".
void WindowsEditorTest::init() {
  QVERIFY(root_.isValid());
  const QDir root(root_.path());
  QVERIFY(root.mkpath(QStringLiteral("Programme")));
  QVERIFY(root.mkpath(QStringLiteral("leer")));
  QVERIFY(root.mkpath(QStringLiteral("Chemie & Physik (Übung)")));
  catalogue_ = root.filePath(QStringLiteral("Chemie & Physik (Übung)/Redox-F.txt"));
  QFile file(catalogue_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Wasser#H2O\r\n");
  qputenv("ProgramFiles", QDir::toNativeSeparators(root.filePath("Programme")).toUtf8());
  qputenv("PATH", QDir::toNativeSeparators(root.filePath("leer")).toUtf8());
  qputenv("REDOX_EDITOR_REPORT", QDir::toNativeSeparators(report()).toUtf8());
  textFileType_ =
      QSettings(kClasses, QSettings::NativeFormat).value(QStringLiteral(".txt/.")).toString();
}

void WindowsEditorTest::cleanup() {
  qputenv("ProgramFiles", programFiles_);
  qputenv("PATH", path_);
  QSettings settings(kClasses, QSettings::NativeFormat);
  settings.setValue(QStringLiteral(".txt/."), textFileType_);
  settings.remove(kTestType);
}

QString WindowsEditorTest::report() const {
  return QDir(root_.path()).filePath(QStringLiteral("bericht.txt"));
}

// The editor runs on its own; its report comes when it has started.
QStringList WindowsEditorTest::awaitReport() const {
  if (!QTest::qWaitFor([this] { return QFile::exists(report()); }, 30000)) return {};
  QFile file(report());
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

void WindowsEditorTest::installWordPad() const {
  const QDir accessories(root_.filePath(QStringLiteral("Programme/Windows NT/Accessories")));
  QVERIFY(accessories.mkpath(QStringLiteral(".")));
  QVERIFY(QFile::copy(QStringLiteral(REDOX_FAKE_EDITOR),
                      accessories.filePath(QStringLiteral("wordpad.exe"))));
}

void WindowsEditorTest::openTextFilesWith(const QString& program) {
  QSettings settings(kClasses, QSettings::NativeFormat);
  settings.setValue(QStringLiteral(".txt/."), kTestType);
  settings.setValue(
      kTestType + QStringLiteral("/shell/open/command/."),
      QStringLiteral("\"%1\" \"%2\"").arg(QDir::toNativeSeparators(program), QStringLiteral("%1")));
}

void WindowsEditorTest::wordPadGetsTheFileNameInTheCataloguesFolder() {
  installWordPad();
  redox::QtEditorLauncher launcher;

  QVERIFY(launcher.openCatalogue(catalogue_));

  const QStringList started = awaitReport();
  QCOMPARE(started, (QStringList{QFileInfo(catalogue_).absolutePath(), "Redox-F.txt"}));
}

void WindowsEditorTest::withoutWordPadTheProgramForTextFilesOpensIt() {
  const QString program = QDir(root_.path()).filePath(QStringLiteral("Texteditor.exe"));
  QVERIFY(QFile::copy(QStringLiteral(REDOX_FAKE_EDITOR), program));
  openTextFilesWith(program);
  redox::QtEditorLauncher launcher;

  QVERIFY(launcher.openCatalogue(catalogue_));

  const QStringList started = awaitReport();
  QCOMPARE(started.size(), 2);
  QCOMPARE(QFileInfo(started.at(1)).canonicalFilePath(), QFileInfo(catalogue_).canonicalFilePath());
}

void WindowsEditorTest::failsWhenNeitherStarts() {
  openTextFilesWith(QDir(root_.path()).filePath(QStringLiteral("fehlt/Texteditor.exe")));
  redox::QtEditorLauncher launcher;

  QVERIFY(!launcher.openCatalogue(catalogue_));
}

QTEST_MAIN(WindowsEditorTest)
#include "windows_editor_test.moc"

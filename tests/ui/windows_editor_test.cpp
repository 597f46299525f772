#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <string>
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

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

  // Made anew for each test: a WordPad or a report of one test is not the next one's.
  std::optional<QTemporaryDir> root_;
  QString catalogue_;
  QByteArray programFiles_ = qgetenv("ProgramFiles");
  std::optional<std::wstring> textFileType_;
};

namespace {

// Where Windows looks up the program for a kind of file, and the kind of
// file the tests make up.
const std::wstring kTextFiles = L"Software\\Classes\\.txt";
const std::wstring kTestType = L"RedoxTest.Editor";

std::optional<std::wstring> defaultValue(const std::wstring& key) {
  wchar_t value[512];
  DWORD size = sizeof value;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value,
                   &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(value);
}

bool setDefaultValue(const std::wstring& key, const std::wstring& value) {
  return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, REG_SZ, value.c_str(),
                         DWORD((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// The program Windows opens text files with.
void openTextFilesWith(const QString& program) {
  const QString command =
      QStringLiteral("\"%1\" \"%2\"").arg(QDir::toNativeSeparators(program), QStringLiteral("%1"));
  QVERIFY(setDefaultValue(kTextFiles, kTestType));
  QVERIFY(setDefaultValue(L"Software\\Classes\\" + kTestType + L"\\shell\\open\\command",
                          command.toStdWString()));
}

}  // namespace

// No WordPad but what a test puts there (Windows keeps none on the search
// path); a folder whose name a shell would split at its blanks and its "&".
void WindowsEditorTest::init() {
  root_.emplace();
  QVERIFY(root_->isValid());
  const QDir root(root_->path());
  QVERIFY(root.mkpath(QStringLiteral("Programme")));
  QVERIFY(root.mkpath(QStringLiteral("Chemie & Physik (Übung)")));
  catalogue_ = root.filePath(QStringLiteral("Chemie & Physik (Übung)/Redox-F.txt"));
  QFile file(catalogue_);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Wasser#H2O\r\n");
  qputenv("ProgramFiles", QDir::toNativeSeparators(root.filePath("Programme")).toUtf8());
  qputenv("REDOX_EDITOR_REPORT", QDir::toNativeSeparators(report()).toUtf8());
  textFileType_ = defaultValue(kTextFiles);
}

void WindowsEditorTest::cleanup() {
  qputenv("ProgramFiles", programFiles_);
  if (textFileType_) {
    setDefaultValue(kTextFiles, *textFileType_);
  } else {
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kTextFiles.c_str(), nullptr);
  }
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, (L"Software\\Classes\\" + kTestType).c_str());
  // The stand-in editor may still be ending, and Windows keeps a running
  // program's file.
  QTRY_VERIFY_WITH_TIMEOUT(root_->remove(), 10000);
  root_.reset();
}

QString WindowsEditorTest::report() const {
  return QDir(root_->path()).filePath(QStringLiteral("bericht.txt"));
}

// The editor runs on its own; its report comes when it has started.
// The report can be seen a moment before it can be read: under Wine the
// editor may still hold it when its name appears.
QStringList WindowsEditorTest::awaitReport() const {
  QStringList lines;
  QTest::qWaitFor(
      [&] {
        QFile file(report());
        if (!file.open(QIODevice::ReadOnly)) return false;
        lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        return true;
      },
      30000);
  return lines;
}

void WindowsEditorTest::installWordPad() const {
  const QDir accessories(root_->filePath(QStringLiteral("Programme/Windows NT/Accessories")));
  QVERIFY(accessories.mkpath(QStringLiteral(".")));
  QVERIFY(QFile::copy(QStringLiteral(REDOX_FAKE_EDITOR),
                      accessories.filePath(QStringLiteral("wordpad.exe"))));
}

void WindowsEditorTest::wordPadGetsTheFileNameInTheCataloguesFolder() {
  installWordPad();
  redox::QtEditorLauncher launcher;

  QVERIFY(launcher.openCatalogue(catalogue_));

  const QStringList started = awaitReport();
  QCOMPARE(started, (QStringList{QFileInfo(catalogue_).absolutePath(), "Redox-F.txt"}));
}

void WindowsEditorTest::withoutWordPadTheProgramForTextFilesOpensIt() {
  const QString program = QDir(root_->path()).filePath(QStringLiteral("Texteditor.exe"));
  QVERIFY(QFile::copy(QStringLiteral(REDOX_FAKE_EDITOR), program));
  openTextFilesWith(program);
  redox::QtEditorLauncher launcher;

  QVERIFY(launcher.openCatalogue(catalogue_));

  const QStringList started = awaitReport();
  QCOMPARE(started.size(), 2);
  QCOMPARE(QFileInfo(started.at(1)).canonicalFilePath(), QFileInfo(catalogue_).canonicalFilePath());
}

void WindowsEditorTest::failsWhenNeitherStarts() {
  openTextFilesWith(QDir(root_->path()).filePath(QStringLiteral("fehlt/Texteditor.exe")));
  redox::QtEditorLauncher launcher;

  QVERIFY(!launcher.openCatalogue(catalogue_));
}

QTEST_MAIN(WindowsEditorTest)
#include "windows_editor_test.moc"

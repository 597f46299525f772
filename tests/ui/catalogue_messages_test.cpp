#include "ui/platform/catalogue_messages.h"

#include <QTest>

using redox::MessageBoxRequest;

namespace {

redox::CatalogueLoad loadWithEveryProblem() {
  redox::CatalogueLoad load;
  load.linesWithoutHash = {3, 7};
  load.linesPastCapacity = 99699;
  return load;
}

redox::CatalogueLoad loadIn(redox::CatalogueFileState state) {
  redox::CatalogueLoad load;
  load.state = state;
  return load;
}

}  // namespace

Q_DECLARE_METATYPE(MessageBoxRequest)

class CatalogueMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void sentenceIsReadableBesideTheTitle_data();
  void sentenceIsReadableBesideTheTitle();
};

void CatalogueMessagesTest::sentenceIsReadableBesideTheTitle_data() {
  QTest::addColumn<MessageBoxRequest>("message");
  const QString file = QStringLiteral("Redox-F.txt");

  const auto loadMessages = redox::catalogueLoadMessages(loadWithEveryProblem(), file);
  QTest::newRow("lines without #") << loadMessages.at(0);
  QTest::newRow("too many entries") << loadMessages.at(1);
  QTest::newRow("missing file")
      << redox::catalogueLoadMessages(loadIn(redox::CatalogueFileState::Missing), file).at(0);
  QTest::newRow("unreadable file")
      << redox::catalogueLoadMessages(loadIn(redox::CatalogueFileState::Unreadable), file).at(0);
  QTest::newRow("unreadable file kept") << redox::unreadableCatalogueKeptMessage(file);
  QTest::newRow("failed save") << redox::catalogueNotWrittenMessage(
      file, std::make_error_code(std::errc::no_space_on_device));
  QTest::newRow("row Windows-1252 cannot hold")
      << redox::rowNotEncodableMessage(file, 4, QStringLiteral("→"));
  QTest::newRow("row with a hash in its name")
      << redox::rowNotEncodableMessage(file, 4, QStringLiteral("#"));
  QTest::newRow("refused character") << redox::entryNotEncodableMessage(file, QStringLiteral("→"));
  QTest::newRow("hash in a new name") << redox::entryNotEncodableMessage(file, QStringLiteral("#"));
  QTest::newRow("no file for the editor") << redox::catalogueMissingForEditorMessage(file);
  QTest::newRow("no editor") << redox::editorNotStartedMessage(file);
  QTest::newRow("changed outside") << redox::catalogueChangedOutsideQuestion(file);
}

// A window manager cuts a long title; the informative text shows it whole.
void CatalogueMessagesTest::sentenceIsReadableBesideTheTitle() {
  QFETCH(MessageBoxRequest, message);
  QVERIFY(!message.text.isEmpty());
  QVERIFY(message.title.contains(QStringLiteral("Redox-F.txt")));
  QCOMPARE(message.informativeText, message.title);
}

QTEST_MAIN(CatalogueMessagesTest)
#include "catalogue_messages_test.moc"

/*
 * Runs each message from everyCatalogueMessage through one data-driven test. Each must have a
 * sentence, name the file "Redox-F.txt" in its title, and repeat that whole title as its
 * informative text.
 */
#include "ui/platform/catalogue_messages.h"

#include <QTest>

#include "every_catalogue_message.h"

using redox::MessageBoxRequest;

Q_DECLARE_METATYPE(MessageBoxRequest)

class CatalogueMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void sentenceIsReadableBesideTheTitle_data();
  void sentenceIsReadableBesideTheTitle();
};

void CatalogueMessagesTest::sentenceIsReadableBesideTheTitle_data() {
  QTest::addColumn<MessageBoxRequest>("message");
  // Each row is named after the pair's first member, so a failing row names the message it came
  // from.
  for (const auto& [name, message] : everyCatalogueMessage()) QTest::newRow(name) << message;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop link opener hands well-formed links to the desktop unchanged
// and drops malformed ones. Handlers registered here stand in for the mail
// program and the browser, so nothing outside the test is started.

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "platform/qt_link_opener.h"

using namespace mazewend;

class LinkRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }
};

class QtLinkOpenerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void opensWellFormedLinksOnly_data();
  void opensWellFormedLinksOnly();

 private:
  LinkRecorder recorder_;
};

void QtLinkOpenerTest::initTestCase() {
  for (const char* scheme : {"mailto", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &recorder_, "open");
}

void QtLinkOpenerTest::cleanupTestCase() {
  for (const char* scheme : {"mailto", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
}

void QtLinkOpenerTest::opensWellFormedLinksOnly_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<bool>("opened");
  QTest::newRow("mail") << "mailto:mazewend@example.org" << true;
  QTest::newRow("web") << "https://mazewend.example.org/" << true;
  QTest::newRow("web with path and query") << "http://example.org/maze?size=8x5" << true;
  QTest::newRow("blank in the host") << "https://maze wend.example.org/" << false;
  QTest::newRow("stray percent") << "https://example.org/%zz" << false;
}

void QtLinkOpenerTest::opensWellFormedLinksOnly() {
  QFETCH(QString, target);
  QFETCH(bool, opened);
  recorder_.opened.clear();
  QtLinkOpener links;
  links.Open(target);
  if (opened) {
    QCOMPARE(recorder_.opened.size(), 1);
    QCOMPARE(recorder_.opened.first().toString(QUrl::FullyEncoded), target);
  } else {
    QVERIFY(recorder_.opened.isEmpty());
  }
}

QTEST_MAIN(QtLinkOpenerTest)
#include "qt_link_opener_test.moc"

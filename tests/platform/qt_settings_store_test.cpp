// SPDX-License-Identifier: GPL-3.0-or-later
// The settings store on QSettings, in a private config folder: where the file
// lies and what it holds, that reading never writes, and that a damaged or
// hand-edited file can only ever yield the defaults, never a crash.

#include "platform/qt_settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>
#include <cstdlib>
#include <string>

namespace {

// QSettings fixes its folders when the first one is made, so the private
// folder must be in place before main() runs.
QString& ConfigHome() {
  static QString path;
  return path;
}

void UsePrivateConfigHome() {
  char pattern[] = "/tmp/mazewend-settings-XXXXXX";
  if (const char* made = mkdtemp(pattern)) {
    ConfigHome() = QString::fromLocal8Bit(made);
    setenv("XDG_CONFIG_HOME", made, 1);
  }
}
Q_CONSTRUCTOR_FUNCTION(UsePrivateConfigHome)

QString ConfFile(const QString& application) { return ConfigHome() + '/' + application + '/' + application + ".conf"; }

void WriteConfFile(const QString& application, const QByteArray& content) {
  QDir().mkpath(ConfigHome() + '/' + application);
  QFile file(ConfFile(application));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(content);
}

}  // namespace

class QtSettingsStoreTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void absentKeyGivesTheDefaultAndWritesNothing();
  void savedTextsReadBackInTheConfFile();
  void damagedFileYieldsDefaults_data();
  void damagedFileYieldsDefaults();
};

void QtSettingsStoreTest::initTestCase() { QVERIFY2(!ConfigHome().isEmpty(), "no private config folder"); }

void QtSettingsStoreTest::cleanupTestCase() { QDir(ConfigHome()).removeRecursively(); }

void QtSettingsStoreTest::absentKeyGivesTheDefaultAndWritesNothing() {
  mazewend::QtSettingsStore store;
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "Navigation", "2"), std::string("2"));
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "StatusBar", "True"), std::string("True"));
  QVERIFY(!QFile::exists(ConfFile("Mazewend")));
}

void QtSettingsStoreTest::savedTextsReadBackInTheConfFile() {
  {
    mazewend::QtSettingsStore store;
    store.SaveSetting("Mazewend", "Settings", "MultiCheese", "True");
    store.SaveSetting("Mazewend", "Settings", "FakeStones", "False");
    store.SaveSetting("Mazewend", "Settings", "Navigation", "0");
    store.SaveSetting("Mazewend", "Settings", "StatusBar", "False");
  }
  mazewend::QtSettingsStore store;
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "MultiCheese", "False"), std::string("True"));
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "FakeStones", "True"), std::string("False"));
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "Navigation", "2"), std::string("0"));
  QCOMPARE(store.GetSetting("Mazewend", "Settings", "StatusBar", "True"), std::string("False"));
  // Another section is another place.
  QCOMPARE(store.GetSetting("Mazewend", "Other", "Navigation", "2"), std::string("2"));

  // The file a player would find and could edit by hand.
  QFile file(ConfFile("Mazewend"));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(ConfFile("Mazewend")));
  const QByteArray content = file.readAll();
  QVERIFY2(content.contains("[Settings]\n"), content.constData());
  for (const char* line : {"MultiCheese=True\n", "FakeStones=False\n", "Navigation=0\n", "StatusBar=False\n"}) {
    QVERIFY2(content.contains(line), content.constData());
  }
}

void QtSettingsStoreTest::damagedFileYieldsDefaults_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("navigation");  // what reading "Navigation" gives, default "2"

  QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x80\x81Navigation\x00=1", 24) << QString("2");
  QTest::newRow("list written by hand") << QByteArray("[Settings]\nNavigation=1, 2\n") << QString("2");
  QTest::newRow("rectangle value") << QByteArray("[Settings]\nNavigation=@Rect(1 2 3 4)\n") << QString("2");
  QTest::newRow("broken variant") << QByteArray("[Settings]\nNavigation=@Variant(\\0\\0\\0\\x7f\\0)\n") << QString("2");
  QTest::newRow("invalid value") << QByteArray("[Settings]\nNavigation=@Invalid()\n") << QString("2");
  QTest::newRow("key in another section") << QByteArray("[General]\nNavigation=1\n") << QString("2");
  // Text stays text, however odd: the game's conversion decides what it means.
  QTest::newRow("empty text") << QByteArray("[Settings]\nNavigation=\n") << QString("");
  QTest::newRow("odd text") << QByteArray("[Settings]\nNavigation=maybe\n") << QString("maybe");
  QTest::newRow("quoted text") << QByteArray("[Settings]\nNavigation=\"1\"\n") << QString("1");
}

void QtSettingsStoreTest::damagedFileYieldsDefaults() {
  QFETCH(QByteArray, content);
  QFETCH(QString, navigation);
  // A fresh application name per row, so no cached copy of another row's
  // file can answer.
  const QString application = QString("Damaged%1").arg(QTest::currentDataTag()).remove(' ');
  WriteConfFile(application, content);

  mazewend::QtSettingsStore store;
  const std::string app = application.toStdString();
  QCOMPARE(QString::fromStdString(store.GetSetting(app, "Settings", "Navigation", "2")), navigation);
  QCOMPARE(store.GetSetting(app, "Settings", "MultiCheese", "False"), std::string("False"));
  QCOMPARE(store.GetSetting(app, "Settings", "StatusBar", "True"), std::string("True"));
  // Saving over the damage works, and reads back.
  store.SaveSetting(app, "Settings", "Navigation", "1");
  QCOMPARE(store.GetSetting(app, "Settings", "Navigation", "2"), std::string("1"));
}

QTEST_MAIN(QtSettingsStoreTest)
#include "qt_settings_store_test.moc"

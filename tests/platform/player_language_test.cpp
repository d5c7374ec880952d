// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: the first of the player's languages it has a
// catalogue for, English as written when English comes first or under the C
// locale, and the build's catalogues where the program looks for them.

#include <QtTest>

#include "platform/player_language.h"

using mazewend::ChooseLanguage;
using mazewend::PlayerLanguage;

namespace {

const QStringList Shipped = {"de", "fr", "es", "it", "nl", "pl", "pt_BR", "ru"};

}  // namespace

class PlayerLanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void choosesTheFirstLanguageSpoken_data();
  void choosesTheFirstLanguageSpoken();
  void findsTheBuildsCatalogues();
};

void PlayerLanguageTest::choosesTheFirstLanguageSpoken_data() {
  QTest::addColumn<bool>("cLocale");
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<QString>("chosen");
  // The lists as QLocale::system() gives them for LANG and LANGUAGE.
  QTest::newRow("German") << false << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
  QTest::newRow("Austrian German, no plain de listed") << false << QStringList{"de-AT", "de-Latn-AT"} << "de";
  QTest::newRow("Brazilian Portuguese") << false << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
  QTest::newRow("European Portuguese is not Brazilian") << false << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
  QTest::newRow("unspoken first, then Russian") << false << QStringList{"sv-SE", "sv", "ru-RU", "ru"} << "ru";
  QTest::newRow("English before German") << false << QStringList{"en", "en-Latn-US", "en-US", "de", "de-DE"} << "";
  QTest::newRow("British English") << false << QStringList{"en-GB", "en-Latn-GB", "en"} << "";
  QTest::newRow("C locale, whatever LANGUAGE says") << true << QStringList{"de", "de-Latn-DE", "de-DE"} << "";
  QTest::newRow("C") << true << QStringList{"C"} << "";
  QTest::newRow("nothing spoken") << false << QStringList{"ja-JP", "ja"} << "";
  QTest::newRow("empty list") << false << QStringList{} << "";
}

void PlayerLanguageTest::choosesTheFirstLanguageSpoken() {
  QFETCH(bool, cLocale);
  QFETCH(QStringList, uiLanguages);
  QFETCH(QString, chosen);
  QCOMPARE(ChooseLanguage(cLocale, uiLanguages, [](const QString& language) { return Shipped.contains(language); }),
           chosen);
}

// The build keeps every catalogue where the program in the build folder
// looks, and a language without one has none.
void PlayerLanguageTest::findsTheBuildsCatalogues() {
  const PlayerLanguage language({QStringLiteral(MAZEWEND_BINARY_DIR)});
  for (const QString& shipped : Shipped) {
    const QString file = language.CatalogueFile(shipped);
    QVERIFY2(file.endsWith("/translations/mazewend_" + shipped + ".qm"), qPrintable(shipped + ": " + file));
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    QCOMPARE(translator.language(), shipped);
  }
  QVERIFY(language.CatalogueFile("en").isEmpty());
  QVERIFY(language.CatalogueFile("sv").isEmpty());
}

QTEST_MAIN(PlayerLanguageTest)
#include "player_language_test.moc"

// The About box: the version line, the two links through a recording link
// opener, and the look of the links.

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "art.h"
#include "dialogs/about_dialog.h"

using namespace mazewend;

namespace {

class RecordingLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& target) override { opened << target; }
  QStringList opened;
};

template <typename T>
T* Control(QWidget& dialog, const char* name) {
  T* control = dialog.findChild<T*>(name);
  if (control == nullptr) qFatal("no control %s", name);
  return control;
}

}  // namespace

class AboutDialogTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsTheVersionOnceAtEveryOpening();
  void linksOpenTheirTargetsAndTheBoxStaysOpen_data();
  void linksOpenTheirTargetsAndTheBoxStaysOpen();
  void doubleClickOpensOnce_data() { linksOpenTheirTargetsAndTheBoxStaysOpen_data(); }
  void doubleClickOpensOnce();
  void linksLookLikeLinks();
  void enterAndEscapeClose_data();
  void enterAndEscapeClose();
  void windowAndControls_data();
  void windowAndControls();
  void centredOnTheScreenWithItsFrame();

 private:
  QWidget owner_;
};

// The version is appended to the design text at load: "Mazewend 3.2", and a
// second box does not repeat it. The line must follow the project's version,
// the one the build and the package carry.
void AboutDialogTest::showsTheVersionOnceAtEveryOpening() {
  RecordingLinkOpener links;
  for (int opening = 0; opening < 2; ++opening) {
    AboutDialog dialog(links, &owner_);
    dialog.show();
    QCOMPARE(Control<QLabel>(dialog, "versionLabel")->text(), QString("Mazewend 3.2"));
    QCOMPARE(Control<QLabel>(dialog, "versionLabel")->text(), QString("Mazewend ") + MAZEWEND_PROJECT_VERSION);
    dialog.close();
  }
}

// An icon does what its label does; "mailto:" directly precedes the address,
// and the web address goes out unchanged. A second click opens it again.
void AboutDialogTest::linksOpenTheirTargetsAndTheBoxStaysOpen_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("target");
  const QString mail = QString("mailto:") + MAZEWEND_CONTACT_EMAIL;
  QTest::newRow("e-mail address") << "mailLink" << mail;
  QTest::newRow("mail icon") << "mailIcon" << mail;
  QTest::newRow("web address") << "webLink" << QString(MAZEWEND_HOMEPAGE);
  QTest::newRow("web-browser icon") << "webBrowserIcon" << QString(MAZEWEND_HOMEPAGE);
}

void AboutDialogTest::linksOpenTheirTargetsAndTheBoxStaysOpen() {
  QFETCH(QString, control);
  QFETCH(QString, target);
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* clicked = Control<QLabel>(dialog, control.toUtf8().constData());
  QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(links.opened, QStringList({target, target}));
  QVERIFY(dialog.isVisible());
  QCOMPARE(Control<QLabel>(dialog, "mailLink")->text(), QString(MAZEWEND_CONTACT_EMAIL));
  QCOMPARE(Control<QLabel>(dialog, "webLink")->text(), QString(MAZEWEND_HOMEPAGE));

  // Pressing elsewhere and letting go over the link is no click.
  QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseRelease(clicked, Qt::LeftButton, {}, QPoint(4, 4));
  QCOMPARE(links.opened.size(), 2);
}

// A double-click is one click: one mail draft, one browser tab. It goes in
// through the window as the window system delivers it (press, release, press,
// double-click, release); a later single click opens the link again.
void AboutDialogTest::doubleClickOpensOnce() {
  QFETCH(QString, control);
  QFETCH(QString, target);
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* clicked = Control<QLabel>(dialog, control.toUtf8().constData());
  const QPoint inside = clicked->mapTo(&dialog, QPoint(4, 4));
  QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, {}, inside);
  QCOMPARE(links.opened, QStringList({target}));
  QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, inside);
  QCOMPARE(links.opened, QStringList({target, target}));
}

// Blue text, no underline, and the hand over both links and their icons.
void AboutDialogTest::linksLookLikeLinks() {
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner_);
  for (const char* name : {"mailLink", "webLink"}) {
    auto* label = Control<QLabel>(dialog, name);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!label->font().underline());
  }
  QVERIFY(Control<QLabel>(dialog, "versionLabel")->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
  const QCursor hand = art::HandCursor();
  for (const char* name : {"mailLink", "webLink", "mailIcon", "webBrowserIcon"}) {
    auto* control = Control<QWidget>(dialog, name);
    QVERIFY2(control->testAttribute(Qt::WA_SetCursor), name);
    QCOMPARE(control->cursor().shape(), hand.shape());
    QCOMPARE(control->cursor().hotSpot(), hand.hotSpot());
  }
  QVERIFY(!Control<QWidget>(dialog, "noticeLabel")->testAttribute(Qt::WA_SetCursor));
}

// OK is the default and the cancel button; nothing else takes the focus.
void AboutDialogTest::enterAndEscapeClose_data() {
  QTest::addColumn<int>("key");
  QTest::newRow("Enter") << int(Qt::Key_Return);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void AboutDialogTest::enterAndEscapeClose() {
  QFETCH(int, key);
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner_);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* ok = Control<QPushButton>(dialog, "okButton");
  QCOMPARE(QApplication::focusWidget(), ok);
  QVERIFY(ok->isDefault());
  for (QWidget* child : dialog.findChildren<QWidget*>()) {
    if (child != ok) QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QVERIFY(!dialog.isVisible());
  QVERIFY(links.opened.isEmpty());
}

// Design places in pixels (twips / 15); text boxes may only have grown to fit.
void AboutDialogTest::windowAndControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("design");
  QTest::addColumn<bool>("text");
  QTest::newRow("okButton") << "okButton" << QRect(248, 8, 81, 25) << true;
  QTest::newRow("versionLabel") << "versionLabel" << QRect(24, 24, 161, 17) << true;
  QTest::newRow("stoneTileByVersion") << "stoneTileByVersion" << QRect(192, 24, 16, 16) << false;
  QTest::newRow("noticeLabel") << "noticeLabel" << QRect(24, 56, 241, 17) << true;
  QTest::newRow("freeSoftwareEmblem") << "freeSoftwareEmblem" << QRect(280, 48, 32, 32) << false;
  QTest::newRow("mailIcon") << "mailIcon" << QRect(32, 88, 32, 32) << false;
  QTest::newRow("mailLink") << "mailLink" << QRect(72, 96, 129, 17) << true;
  QTest::newRow("stoneTileBelowEmblem") << "stoneTileBelowEmblem" << QRect(280, 104, 16, 16) << false;
  QTest::newRow("webBrowserIcon") << "webBrowserIcon" << QRect(32, 128, 32, 32) << false;
  QTest::newRow("webLink") << "webLink" << QRect(72, 136, 273, 17) << true;
}

void AboutDialogTest::windowAndControls() {
  QFETCH(QString, name);
  QFETCH(QRect, design);
  QFETCH(bool, text);
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner_);
  QCOMPARE(dialog.windowTitle(), QString("About"));
  QCOMPARE(dialog.windowType(), Qt::Dialog);
  QCOMPARE(dialog.parentWidget(), &owner_);
  QCOMPARE(dialog.minimumSize(), QSize(344, 184));
  QCOMPARE(dialog.maximumSize(), QSize(344, 184));
  QVERIFY(!(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

  auto* control = Control<QWidget>(dialog, name.toUtf8().constData());
  if (!text) {
    QCOMPARE(control->geometry(), design);
    return;
  }
  QCOMPARE(control->geometry().topLeft(), design.topLeft());
  QVERIFY(control->width() >= design.width() && control->height() >= design.height());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
    // The notice is one line that stops short of the emblem beside it.
    if (name == "noticeLabel") QVERIFY(label->geometry().right() < Control<QWidget>(dialog, "freeSoftwareEmblem")->x());
  }
}

// The whole box, title bar included, sits in the middle of the screen, not
// over its owner.
void AboutDialogTest::centredOnTheScreenWithItsFrame() {
  QWidget owner;
  owner.setGeometry(20, 30, 200, 100);
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  RecordingLinkOpener links;
  AboutDialog dialog(links, &owner);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  const QPoint offset = dialog.frameGeometry().center() - owner.screen()->geometry().center();
  QVERIFY2(offset.manhattanLength() <= 1, qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"

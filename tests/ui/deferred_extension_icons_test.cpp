// The extension buttons' pictures, asked of the style only when drawn: a menu
// bar can be built without reading any picture, and what it draws is the
// style's own picture all the same.

#include <QCommonStyle>
#include <QMenuBar>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include "ui/deferred_extension_icons.h"

using namespace mazewend;

namespace {

// Qt's common style, counting the pictures it is asked for.
class CountingStyle final : public QCommonStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    ++asked[which];
    return QCommonStyle::standardIcon(which, option, widget);
  }
  // Mutable because standardIcon() is const. value() gives 0 for a picture that was never asked
  // for, so the tests can read it without a prior entry.
  mutable QHash<int, int> asked;
};

// Taking the pixmap is what makes a deferred icon fetch its picture; as images, two icons can then
// be compared pixel by pixel.
QImage Pixels(const QIcon& icon, int side) { return icon.pixmap(QSize(side, side)).toImage(); }

// A menu bar too narrow for its menus, so that its extension button shows.
QImage CrampedMenuBar() {
  QWidget window;
  auto* bar = new QMenuBar(&window);
  for (const char* title : {"File", "Size", "Settings", "Help", "Extra", "More"}) bar->addMenu(title);
  // Only the width is forced: six titles do not fit in 90 pixels, so some menus go behind the
  // extension button.
  bar->setGeometry(0, 0, 90, bar->sizeHint().height());
  window.resize(90, 40);
  window.show();
  // A null image stands for failure; the caller checks its first image for that before comparing.
  if (!QTest::qWaitForWindowExposed(&window)) return {};
  return window.grab().toImage();
}

}  // namespace

class DeferredExtensionIconsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void asksTheStyleOnlyWhenFirstDrawnAndDrawsTheSamePixels() {
    auto* base = new CountingStyle;
    DeferredExtensionIconStyle style(base);
    QCommonStyle plain;

    for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon icon = style.standardIcon(which);
      // Copied before anything is drawn, so the picture fetched later through one icon has to
      // reach the other.
      const QIcon copy = icon;
      QVERIFY(!icon.isNull());
      // Read after isNull(), which therefore must not fetch the picture either.
      QCOMPARE(base->asked.value(which), 0);

      QCOMPARE(Pixels(icon, 16), Pixels(plain.standardIcon(which), 16));
      QCOMPARE(Pixels(copy, 12), Pixels(plain.standardIcon(which), 12));  // copies share the one picture
      // Two draws, at 16 and at 12 pixels, one of them through the copy, still add up to one
      // request. The expected pixels come from a separate style and are not counted.
      QCOMPARE(base->asked.value(which), 1);
    }
  }

  void asksAtOnceForOtherPicturesAndWithAnOption() {
    auto* base = new CountingStyle;
    DeferredExtensionIconStyle style(base);

    style.standardIcon(QStyle::SP_MessageBoxWarning);
    QCOMPARE(base->asked.value(QStyle::SP_MessageBoxWarning), 1);

    QStyleOption option;
    option.direction = Qt::RightToLeft;
    const QIcon rightToLeft = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
    // Checked before Pixels() draws anything, so the one request was made during the call, while
    // the option was at hand.
    QCOMPARE(base->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 1);
    QCOMPARE(Pixels(rightToLeft, 16),
             Pixels(QCommonStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option), 16));
  }

  void menuBarIsBuiltWithoutThePictureAndDrawnAsWithThePlainStyle() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    const QImage plain = CrampedMenuBar();
    QVERIFY(!plain.isNull());

    auto* counting = new CountingStyle;
    // The application owns the style from here on and deletes it when another is set, so the
    // counter is read before the next setStyle().
    QApplication::setStyle(new DeferredExtensionIconStyle(counting));
    {
      QMenuBar bar;
      bar.addMenu("File");
      // The bar is never shown, so a request counted here could only come from building it.
      QCOMPARE(counting->asked.value(QStyle::SP_ToolBarHorizontalExtensionButton), 0);
    }

    QApplication::setStyle(new DeferredExtensionIconStyle(QStyleFactory::create("Fusion")));
    QCOMPARE(CrampedMenuBar(), plain);
  }

  void wrapsTheApplicationsOwnStyleOnce() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Becomes null if the style is deleted, so the comparison below also fails if wrapping
    // destroyed the style instead of taking it over.
    const QPointer<QStyle> chosen = QApplication::style();

    DeferExtensionIcons();
    // The second call finds the wrapper already in place and must not wrap it again; the last
    // check looks for a wrapper inside the wrapper.
    DeferExtensionIcons();
    auto* wrapper = dynamic_cast<DeferredExtensionIconStyle*>(QApplication::style());
    QVERIFY(wrapper != nullptr);
    QCOMPARE(wrapper->baseStyle(), chosen.data());  // the same object, kept alive
    QVERIFY(dynamic_cast<DeferredExtensionIconStyle*>(wrapper->baseStyle()) == nullptr);
  }

  void leavesAStyleSheetsStyleAlone() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // With a style sheet set, Qt puts a style of its own around the application's, and
    // QApplication::style() returns that one.
    qApp->setStyleSheet("QMenuBar { padding: 1px; }");
    DeferExtensionIcons();
    QVERIFY(dynamic_cast<DeferredExtensionIconStyle*>(QApplication::style()) == nullptr);
    qApp->setStyleSheet(QString());
  }
};

QTEST_MAIN(DeferredExtensionIconsTest)
#include "deferred_extension_icons_test.moc"

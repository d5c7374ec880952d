// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are drawn as XPM text; these checks catch a picture that went
// missing from the build, lost its transparency, grew past its size or
// colour count, turns blurry on a HiDPI screen, or differs from its XPM text
// once the build has decoded it.
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QTest>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "art.h"

using mazewend::art::Art;

Q_DECLARE_METATYPE(mazewend::art::Art)

namespace {

// The XPM text itself, which Qt decodes here at run time: what the build's
// decoding must match.
// clang-format off
#include "pictures/mouse_left.xpm"
#include "pictures/mouse_right.xpm"
#include "pictures/mouse_up.xpm"
#include "pictures/mouse_down.xpm"
#include "pictures/cheese.xpm"
#include "pictures/stone.xpm"
#include "pictures/window_icon.xpm"
#include "pictures/small_stone.xpm"
#include "pictures/small_cheese.xpm"
#include "pictures/small_keyboard.xpm"
#include "pictures/small_joystick.xpm"
#include "pictures/small_mouse.xpm"
#include "pictures/keyboard.xpm"
#include "pictures/joystick.xpm"
#include "pictures/computer_mouse.xpm"
#include "pictures/status_strip.xpm"
#include "pictures/free_software.xpm"
#include "pictures/mail.xpm"
#include "pictures/web_browser.xpm"
#include "pictures/hand_cursor.xpm"
// clang-format on

enum class Background { Transparent, Opaque };

QImage ImageOf(Art art) { return mazewend::art::Pixmap(art).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

Q_DECLARE_METATYPE(Background)

class ArtTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void everyPictureIsDrawnAtItsSize_data() {
    QTest::addColumn<Art>("art");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Background>("background");
    const QSize icon(32, 32), small(16, 16);
    const auto T = Background::Transparent, O = Background::Opaque;
    QTest::newRow("mouse left") << Art::MouseLeft << icon << T;
    QTest::newRow("mouse right") << Art::MouseRight << icon << T;
    QTest::newRow("mouse up") << Art::MouseUp << icon << T;
    QTest::newRow("mouse down") << Art::MouseDown << icon << T;
    QTest::newRow("cheese") << Art::Cheese << icon << T;
    QTest::newRow("stone") << Art::Stone << icon << O;
    QTest::newRow("window icon") << Art::WindowIcon << icon << O;
    QTest::newRow("small stone") << Art::SmallStone << small << O;
    QTest::newRow("small cheese") << Art::SmallCheese << small << T;
    QTest::newRow("small keyboard") << Art::SmallKeyboard << small << T;
    QTest::newRow("small joystick") << Art::SmallJoystick << small << T;
    QTest::newRow("small mouse") << Art::SmallMouse << small << T;
    QTest::newRow("keyboard") << Art::Keyboard << icon << T;
    QTest::newRow("joystick") << Art::Joystick << icon << T;
    QTest::newRow("computer mouse") << Art::ComputerMouse << icon << T;
    QTest::newRow("status strip") << Art::StatusStrip << QSize(104, 26) << O;
    QTest::newRow("free software") << Art::FreeSoftware << icon << T;
    QTest::newRow("mail") << Art::Mail << icon << T;
    QTest::newRow("web browser") << Art::WebBrowser << icon << T;
  }

  void everyPictureIsDrawnAtItsSize() {
    QFETCH(Art, art);
    QFETCH(QSize, size);
    QFETCH(Background, background);
    const QImage image = ImageOf(art);
    QCOMPARE(image.size(), size);

    QSet<QRgb> colours;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (qAlpha(pixel) == 255) {
          ++opaque;
          colours.insert(pixel);
        } else {
          QCOMPARE(qAlpha(pixel), 0);  // pixel art: a pixel is there or not, nothing half-blended
        }
      }
    // Not a stand-in: real drawing in a handful of colours, and no more than the 16 of an icon.
    QVERIFY2(colours.size() >= 2, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    QVERIFY2(colours.size() <= 16, qPrintable(QStringLiteral("%1 colours").arg(colours.size())));
    QVERIFY(opaque >= size.width() * size.height() / 6);

    const int w = size.width() - 1, h = size.height() - 1;
    if (background == Background::Opaque) {
      QCOMPARE(opaque, size.width() * size.height());
    } else {
      // The teal board or the dialog shows through around the drawing.
      for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
        QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
  }

  void everyPictureIsItsXpmText() {
    const std::pair<Art, const char* const*> pictures[] = {
        {Art::MouseLeft, mouse_left_xpm},
        {Art::MouseRight, mouse_right_xpm},
        {Art::MouseUp, mouse_up_xpm},
        {Art::MouseDown, mouse_down_xpm},
        {Art::Cheese, cheese_xpm},
        {Art::Stone, stone_xpm},
        {Art::WindowIcon, window_icon_xpm},
        {Art::SmallStone, small_stone_xpm},
        {Art::SmallCheese, small_cheese_xpm},
        {Art::SmallKeyboard, small_keyboard_xpm},
        {Art::SmallJoystick, small_joystick_xpm},
        {Art::SmallMouse, small_mouse_xpm},
        {Art::Keyboard, keyboard_xpm},
        {Art::Joystick, joystick_xpm},
        {Art::ComputerMouse, computer_mouse_xpm},
        {Art::StatusStrip, status_strip_xpm},
        {Art::FreeSoftware, free_software_xpm},
        {Art::Mail, mail_xpm},
        {Art::WebBrowser, web_browser_xpm},
    };
    QCOMPARE(std::size(pictures), std::size(mazewend::art::AllArt));
    for (const auto& [art, xpm] : pictures) {
      // The same size, colours and pixels, and the same format, as Qt's own decoding.
      QVERIFY2(mazewend::art::Image(art) == QImage(xpm), qPrintable(mazewend::art::Name(art)));
    }
    const QImage hand = mazewend::art::HandCursor().pixmap().toImage();
    QCOMPARE(hand, QPixmap::fromImage(QImage(hand_cursor_xpm)).toImage());
  }

  void theMouseFacingRightIsTheLeftOneMirrored() {
    // Turning on the board must not change the animal, only its heading.
    QCOMPARE(ImageOf(Art::MouseRight), ImageOf(Art::MouseLeft).mirrored(true, false));
  }

  void theFourMouseViewsDiffer() {
    const QImage views[] = {ImageOf(Art::MouseLeft), ImageOf(Art::MouseRight), ImageOf(Art::MouseUp),
                            ImageOf(Art::MouseDown)};
    for (int i = 0; i < 4; ++i)
      for (int j = i + 1; j < 4; ++j)
        QVERIFY2(views[i] != views[j], qPrintable(QStringLiteral("views %1 and %2").arg(i).arg(j)));
  }

  // A picture for a scaled screen fills the device pixels of its logical
  // size, each a copy of one pixel of the picture: no blending, no pixel lost,
  // so pixel art stays crisp and a stone keeps its one-pixel edges.
  void crispPixmapFillsTheDevicePixelsWithoutSmoothing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("expectedRatio");
    QTest::newRow("100 %") << 1.0 << 1.0;
    QTest::newRow("125 %") << 1.25 << 1.25;
    QTest::newRow("150 %") << 1.5 << 1.5;
    QTest::newRow("175 %") << 1.75 << 1.75;
    QTest::newRow("200 %") << 2.0 << 2.0;
    QTest::newRow("300 %") << 3.0 << 3.0;
    QTest::newRow("nonsense ratio") << std::numeric_limits<qreal>::quiet_NaN() << 1.0;
    QTest::newRow("zero ratio") << 0.0 << 1.0;
  }

  void crispPixmapFillsTheDevicePixelsWithoutSmoothing() {
    QFETCH(qreal, ratio);
    QFETCH(qreal, expectedRatio);
    for (const Art art : {Art::MouseLeft, Art::Cheese, Art::Stone, Art::StatusStrip}) {
      const QImage base = ImageOf(art);
      const QPixmap crisp = mazewend::art::CrispPixmap(art, ratio);
      QCOMPARE(crisp.size(), QSize(qRound(base.width() * expectedRatio), qRound(base.height() * expectedRatio)));
      QCOMPARE(crisp.devicePixelRatio(), expectedRatio);
      // Same logical size, so layouts measured at 100 % still hold.
      QCOMPARE(crisp.deviceIndependentSize().toSize(), base.size());
      const QImage scaled = crisp.toImage().convertToFormat(QImage::Format_ARGB32);
      // A device pixel shows the picture pixel under its centre; where the
      // picture's size rounds up (26 rows at 125 %: 33), the last row repeats.
      const auto source = [expectedRatio](int device, int limit) {
        return qMin(limit - 1, static_cast<int>((device + 0.5) / expectedRatio));
      };
      for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
          if (scaled.pixel(x, y) != base.pixel(source(x, base.width()), source(y, base.height())))
            QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 is not picture pixel %4,%5")
                                 .arg(mazewend::art::Name(art))
                                 .arg(x)
                                 .arg(y)
                                 .arg(source(x, base.width()))
                                 .arg(source(y, base.height()))));
    }
  }

  void theHandPointsWithItsFingerTip() {
    const QCursor cursor = mazewend::art::HandCursor();
    QCOMPARE(cursor.hotSpot(), QPoint(13, 3));
    const QImage hand = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(hand.size(), QSize(32, 32));
    // The hot spot sits on the outline at the very top of the finger: drawn there, empty above.
    QCOMPARE(hand.pixel(13, 3), qRgb(0, 0, 0));
    QCOMPARE(qAlpha(hand.pixel(13, 2)), 0);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 32; ++x) QCOMPARE(qAlpha(hand.pixel(x, y)), 0);
    // Two colours: white inside a black outline.
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (qAlpha(hand.pixel(x, y)) != 0) colours.insert(hand.pixel(x, y));
    QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
  }
};

QTEST_MAIN(ArtTest)
#include "art_test.moc"

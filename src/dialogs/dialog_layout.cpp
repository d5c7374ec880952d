#include "dialogs/dialog_layout.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QWidget>

#include "core/basic_types.h"

namespace mazewend {

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

void PlaceCaptioned(QWidget* control, const QRect& design) {
  const QSize hint = control->sizeHint();
  // A check box or option button asks for more height than its text needs
  // (room for a focus frame); one text line is enough and keeps the rows of
  // option buttons from overlapping.
  const bool isButtonLike = qobject_cast<QAbstractButton*>(control) != nullptr;
  const int neededHeight = isButtonLike ? control->fontMetrics().height() : hint.height();
  control->setGeometry(design.left(), design.top(), qMax(design.width(), hint.width()),
                       qMax(design.height(), neededHeight));
}

}  // namespace mazewend

#include "ui/deferred_extension_icons.h"

#include <memory>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace mazewend {

namespace {

// An icon that makes its real picture the first time it is asked for pixels
// or sizes. Copies share what was made.
class DeferredIconEngine final : public QIconEngine {
 public:
  struct Shared {
    QPointer<QStyle> style;
    QStyle::StandardPixmap which;
    QPointer<QWidget> asker;
    QIcon icon;
    bool made = false;
  };

  explicit DeferredIconEngine(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString iconName() override { return Icon().name(); }
  // Answered without making the picture: a style gives these buttons one.
  bool isNull() override { return shared_->made && shared_->icon.isNull(); }
  QString key() const override { return QStringLiteral("mazewend.deferred"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(shared_); }

 private:
  const QIcon& Icon() {
    if (!shared_->made) {
      if (shared_->style) shared_->icon = shared_->style->standardIcon(shared_->which, nullptr, shared_->asker.data());
      shared_->made = true;
    }
    return shared_->icon;
  }

  std::shared_ptr<Shared> shared_;
};

bool IsExtensionButton(QStyle::StandardPixmap which) {
  return which == QStyle::SP_ToolBarHorizontalExtensionButton || which == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

DeferredExtensionIconStyle::DeferredExtensionIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredExtensionIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                               const QWidget* widget) const {
  // An option lives only for this call, so a picture asked with one is made
  // at once; the buttons ask without.
  if (!IsExtensionButton(which) || option != nullptr) return QProxyStyle::standardIcon(which, option, widget);
  auto shared = std::make_shared<DeferredIconEngine::Shared>(
      DeferredIconEngine::Shared{baseStyle(), which, const_cast<QWidget*>(widget), {}, false});
  return QIcon(new DeferredIconEngine(std::move(shared)));
}

void DeferExtensionIcons() {
  if (!qApp->styleSheet().isEmpty()) return;
  QStyle* current = QApplication::style();
  if (current == nullptr || dynamic_cast<DeferredExtensionIconStyle*>(current) != nullptr) return;
  // The wrapper takes the very style object over (the application then no
  // longer deletes it), so the player's style is neither made again nor lost.
  QApplication::setStyle(new DeferredExtensionIconStyle(current));
}

}  // namespace mazewend

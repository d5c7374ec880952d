#pragma once

#include <QProxyStyle>

namespace mazewend {

// The application's style, with the pictures of the menu bar's and tool
// bars' extension buttons asked of it only when first drawn. A menu bar makes
// its extension button (shown only when the menus do not fit) as it is built,
// and the button asks the style for its picture at once: reading that picture
// loads every image format plugin Qt has, on the main thread, before the
// window can map. The picture handed out instead draws exactly what the
// style's own would, reading it the first time it is drawn.
class DeferredExtensionIconStyle final : public QProxyStyle {
 public:
  // Takes `base` over, as QProxyStyle does.
  explicit DeferredExtensionIconStyle(QStyle* base);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Wraps the application's style in a DeferredExtensionIconStyle, keeping the
// style the player chose. Left alone under a style sheet, which wraps the
// style in its own way. Call it before the first widget is made.
void DeferExtensionIcons();

}  // namespace mazewend

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_pointer_watch.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdlib>

// Last: Xlib's macros clash with Qt's names. Only its DisplayString macro is
// used, so nothing links against Xlib.
#include <X11/Xlib.h>

namespace mazewend {

namespace {

// A question this long after the last goes to the server even without raw
// motion, for warps by other programs. A little under the slow tick's second,
// which a coarse timer may fire a few per cent early.
constexpr std::chrono::milliseconds AskAtLeastEvery{900};

// The display Qt opened (it may come from -display rather than DISPLAY).
const char* QtDisplayName() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->display() == nullptr) return nullptr;
  return DisplayString(x11->display());
}

}  // namespace

X11PointerWatch::X11PointerWatch() = default;

X11PointerWatch::~X11PointerWatch() {
  delete notifier_;
  if (connection_ != nullptr) xcb_disconnect(connection_);
}

bool X11PointerWatch::Connect() {
  const char* name = QtDisplayName();
  if (name == nullptr) return false;
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(name, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return false;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  // Raw motion reaches the root window whatever window the pointer is over
  // and whoever holds a grab from input extension 2.1 on.
  const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
  bool rawMotion = false;
  if (screens.rem > 0 && input != nullptr && input->present != 0) {
    xcb_input_xi_query_version_reply_t* version =
        xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 1), nullptr);
    rawMotion = version != nullptr &&
                (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1));
    std::free(version);
  }
  if (!rawMotion) {
    xcb_disconnect(connection);
    return false;
  }
  connection_ = connection;
  root_ = screens.data->root;
  // Always on: turning it off and on would cost the event loop a wakeup each.
  notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
  QObject::connect(notifier_, &QSocketNotifier::activated, this, &X11PointerWatch::Readable);
  return true;
}

void X11PointerWatch::Listen(bool on) {
  struct {
    xcb_input_event_mask_t head;
    uint32_t bits;
  } mask{{XCB_INPUT_DEVICE_ALL, 1}, on ? uint32_t{XCB_INPUT_XI_EVENT_MASK_RAW_MOTION} : 0u};
  xcb_input_xi_select_events(connection_, root_, 1, &mask.head);
  xcb_flush(connection_);
  listening_ = on;
  // Motion while nobody listened went unseen.
  if (on) moved_ = true;
}

bool X11PointerWatch::TakeMotion(unsigned since) {
  bool moved = false;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
    // Raw motion, or an error, after which nothing read here can be trusted.
    if (event->full_sequence >= since || (event->response_type & 0x7f) == 0) moved = true;
    std::free(event);
  }
  return moved;
}

std::optional<QPoint> X11PointerWatch::AskAndWait() {
  const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection_, root_);
  xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection_, cookie, nullptr);
  std::optional<QPoint> place;
  // On another X screen the root coordinates are not ours to compare.
  if (reply != nullptr && reply->same_screen != 0) place = QPoint(reply->root_x, reply->root_y);
  std::free(reply);
  // Motion the answer shows is done with; motion after it counts next tick.
  moved_ = TakeMotion(cookie.sequence);
  return place;
}

void X11PointerWatch::Readable() {
  if (!TakeMotion(0) || !listening_) return;
  // The pointer moved: that is all a paused tick needs to know. Stop
  // listening until the next tick asks, so a moving pointer wakes the
  // program once, and nothing piles up unread when no tick comes again
  // (steering resumed, the window went behind, the mode changed).
  moved_ = true;
  Listen(false);
  if (motionHandler_) motionHandler_();
}

bool X11PointerWatch::Watching() const {
  return listening_ && !moved_ && connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
}

std::optional<QPoint> X11PointerWatch::Position() {
  if (!tried_) {
    tried_ = true;
    if (!Connect()) return std::nullopt;  // at first use: start-up does not pay for it
  }
  if (connection_ == nullptr || xcb_connection_has_error(connection_) != 0) return std::nullopt;
  if (!listening_) Listen(true);

  const auto now = std::chrono::steady_clock::now();
  if (moved_ || !last_ || now - lastAsked_ >= AskAtLeastEvery) {
    last_ = AskAndWait();
    lastAsked_ = now;
  }
  if (xcb_connection_has_error(connection_) != 0) return std::nullopt;
  return last_;
}

}  // namespace mazewend

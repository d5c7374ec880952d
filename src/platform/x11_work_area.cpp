// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11_work_area.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/reserved_edges.h"

// Last: Xlib's macros clash with Qt's names. Only its DefaultScreen macro is
// used, so nothing links against Xlib.
#include <X11/Xlib.h>

namespace mazewend {

namespace {

// Works out the free part of a monitor by asking the X server, over Qt's own connection, which
// strips the docks reserve. FreeArea first rules out the cases it leaves to the caller, then walks
// the root's children and their children, gathers the reservations of shown windows and cuts them
// from the monitor. The helpers each wait for one reply and turn a failed one into none, empty or
// false, so a window that closes during the walk is simply passed over.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// An atom's number, or none if no client ever named it (then no window has
// such a property either).
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name) {
  // The 1 asks for an existing atom only, so looking a name up never creates it on the server.
  const ReplyPtr<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr));
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit numbers, if the window has at least `count` of them.
std::vector<uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                uint32_t count) {
  // FreeArea goes on when just one of the two strut atoms exists, so the other arrives here as
  // none.
  if (property == XCB_ATOM_NONE) return {};
  const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, count), nullptr));
  // The request counts in 32-bit units but the length is in bytes: 12 numbers need 48. A property
  // of another type comes back without a value and fails here too.
  if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(count * 4)) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + count};
}

bool Shown(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPtr<xcb_get_window_attributes_reply_t> reply(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
  // Viewable means that the window and all its ancestors are mapped, so a dock inside a hidden
  // frame reserves nothing.
  return reply != nullptr && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::vector<xcb_window_t> Children(xcb_connection_t* connection, xcb_window_t window) {
  const ReplyPtr<xcb_query_tree_reply_t> reply(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (reply == nullptr) return {};
  const xcb_window_t* children = xcb_query_tree_children(reply.get());
  // The array lies inside the reply, so it is copied out before the reply is freed.
  return {children, children + xcb_query_tree_children_length(reply.get())};
}

}  // namespace

std::optional<QRect> X11WorkArea::FreeArea(const QRect& monitor) const {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < DefaultScreen(x11->display()) && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_screen_t& screen = *screens.data;
  if (!Cardinals(connection, screen.root, ExistingAtom(connection, "_NET_WORKAREA"), 4).empty()) return std::nullopt;

  const xcb_atom_t partial = ExistingAtom(connection, "_NET_WM_STRUT_PARTIAL");
  const xcb_atom_t full = ExistingAtom(connection, "_NET_WM_STRUT");
  if (partial == XCB_ATOM_NONE && full == XCB_ATOM_NONE) return std::nullopt;
  std::vector<ReservedEdges> reservations;
  // A window manager that frames its windows keeps each client one level
  // down, inside its frame; docks it leaves unframed are the root's own.
  std::vector<xcb_window_t> windows = Children(connection, screen.root);
  // Loops over a copy: push_back may reallocate the list, and the clients added must not be
  // searched in turn.
  for (const xcb_window_t frame : std::vector<xcb_window_t>(windows)) {
    for (const xcb_window_t client : Children(connection, frame)) windows.push_back(client);
  }
  for (const xcb_window_t window : windows) {
    const std::vector<uint32_t> strip = Cardinals(connection, window, partial, 12);
    // The older four-number form is read only without the partial one; an empty strip later tells
    // which form was found.
    const std::vector<uint32_t> whole = strip.empty() ? Cardinals(connection, window, full, 4) : strip;
    if (whole.empty() || !Shown(connection, window)) continue;
    const auto at = [&whole](int i) { return static_cast<Long>(whole[i]); };
    reservations.push_back(
        strip.empty()
            ? FullLengthEdges(at(0), at(1), at(2), at(3), screen.width_in_pixels, screen.height_in_pixels)
            : ReservedEdges{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11)});
  }
  if (reservations.empty()) return std::nullopt;
  // QRect's right and bottom are the last pixels inside, PixelRect's lie one past them: a
  // 1920-pixel monitor at 0 has right() 1919 and passes 1920. The return takes the 1 off again.
  const PixelRect free =
      FreeOfReservedEdges(PixelRect{monitor.left(), monitor.top(), monitor.right() + 1, monitor.bottom() + 1},
                          screen.width_in_pixels, screen.height_in_pixels, reservations);
  return QRect(QPoint(free.Left, free.Top), QPoint(free.Right - 1, free.Bottom - 1));
}

}  // namespace mazewend

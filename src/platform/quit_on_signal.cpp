// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/quit_on_signal.h"

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

#include <QSocketNotifier>

namespace mazewend {

namespace {

// Carries a signal from its handler into Qt's event loop: the handler writes a byte to one end of
// a socket pair, and the notifier on the other end has Drain run the callback.
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work here: one byte down the pipe.
void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

QuitOnSignal::QuitOnSignal(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSignal::Drain);
  Handle(SIGTERM, OnSignal);
  Handle(SIGINT, OnSignal);
}

QuitOnSignal::~QuitOnSignal() {
  if (notifier_ == nullptr) return;
  // The default handling comes back before the descriptors close, so a late signal does not write
  // to a closed one.
  Handle(SIGTERM, SIG_DFL);
  Handle(SIGINT, SIG_DFL);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds[0] = pipeEnds[1] = -1;
}

void QuitOnSignal::Drain() {
  char bytes[16];
  // The sockets do not block, so the loop ends once they are empty; signals already queued
  // together lead to one callback.
  while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
  }
  onSignal_();
}

}  // namespace mazewend

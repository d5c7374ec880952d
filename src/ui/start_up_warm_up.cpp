#include "ui/start_up_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QImageReader>
#include <QThread>
#include <QtGlobal>

#include "ui/short_slice.h"

#ifdef MAZEWEND_HAVE_QT_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#endif

namespace mazewend {

#ifdef MAZEWEND_HAVE_QT_DBUS
namespace {

// The question Qt's menu bar asks when it is made, sent without waiting: the
// answer is taken in by the bus connection's own thread meanwhile.
void AskForGlobalMenuBar(const QDBusConnection& bus, GlobalMenuProbe& probe) {
  if (!bus.isConnected()) return;
  QDBusMessage question =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                     QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  question << QStringLiteral("com.canonical.AppMenu.Registrar");
  const QDBusPendingCall call = bus.asyncCall(question);
  probe.Asked([call]() -> std::optional<bool> {
    QDBusPendingReply<bool> reply(call);
    reply.waitForFinished();
    if (!reply.isValid()) return std::nullopt;
    return reply.value();
  });
}

}  // namespace
#endif

StartUpWarmUp::StartUpWarmUp() {
  // Qt takes the first thread that asks for its own thread object as the
  // main thread: this one asks before the thread below touches Qt.
  QThread::currentThread();
  thread_ = std::thread([this] { Run(); });
  split_.Split(thread_);
}

StartUpWarmUp::~StartUpWarmUp() { Finish(); }

void StartUpWarmUp::Finish() {
  if (!thread_.joinable()) return;
  split_.Release();
  {
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
  }
  ready_.notify_one();
  thread_.join();
}

void StartUpWarmUp::ApplicationReady() {
  {
    const std::lock_guard lock(mutex_);
    applicationReady_ = true;
  }
  ready_.notify_one();
}

void StartUpWarmUp::WindowShown() {
  split_.Release();
  {
    const std::lock_guard lock(mutex_);
    windowShown_ = true;
  }
  ready_.notify_one();
}

void StartUpWarmUp::Run() {
  if (!PrepareForWindow()) return;
  {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return windowShown_ || cancelled_; });
    if (cancelled_) return;
  }
  // Loads every image format plugin once for the process: any picture read
  // through Qt's image readers (a message box's icon) asks each of them
  // first.
  QImageReader::supportedImageFormats();
}

bool StartUpWarmUp::PrepareForWindow() {
  // The main thread meanwhile waits on the display server request by request
  // (see ShortSlice).
  const ShortSlice shortTurns;
  // The font configuration first: it is the longest step, and the font
  // database after it can start only once the application object exists, so
  // any of it still running then delays the status bar's first text measure.
  // The library guards its first configuration itself: should Qt get there
  // first, one of the two loaded configs is dropped and both callers share the
  // other.
  FcInit();
#ifdef MAZEWEND_HAVE_QT_DBUS
  // Qt keeps the session bus connection for the process and hands the same
  // one to everything in it that asks. Only a bus the session names: without
  // one libdbus forks to try to launch a bus, and a fork from this thread
  // while the main thread holds locks can leave the child hung before it
  // starts the launcher, and this thread (and so the program's exit) waiting
  // for it for ever. That attempt stays on the main thread, where Qt makes it.
  if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
    AskForGlobalMenuBar(QDBusConnection::sessionBus(), globalMenu_);
#endif
  {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return applicationReady_ || cancelled_; });
    if (cancelled_) return false;
  }
  // Lists the system's fonts for Qt's font database, which the status bar's
  // first text measure would otherwise do on the main thread. The database is
  // shared by all threads under its own lock; the font engines are not, so
  // none is made here.
  QFontDatabase::families();
  // After the database, which the main thread waits for: the heap's pages
  // serve the rest of the window's build and its first paint.
  HeapReserve::FaultIn();
  return true;
}

}  // namespace mazewend

#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "ui/global_menu_probe.h"
#include "ui/heap_reserve.h"
#include "ui/processor_split.h"

namespace mazewend {

// Does on a thread of its own the slow preparation that the main window's
// first build would otherwise wait for, while the main thread connects to the
// display. It starts at the top of main(): it reads the font configuration,
// connects to the session bus (Qt's accessibility bridge asks it when the
// first child widget is shown) and asks it whether there is a global menu bar
// (see GlobalMenuProbe);
// once the application object exists it fills Qt's font database and faults
// in the heap that the main thread is filling (see HeapReserve), and once the
// window is on the screen it loads the image format plugins (Qt's image
// readers ask each of them, so the first dialog with a picture would). Qt and
// fontconfig keep what they prepared for the whole process, under their own
// locks, so the main thread finds it done or waits for it. Until the window is
// on the screen the two threads keep to processors of their own (see
// ProcessorSplit), and until the window's build the helper takes short turns
// on its processor (see ShortSlice).
class StartUpWarmUp {
 public:
  // To be made on the thread that then makes the QApplication.
  StartUpWarmUp();
  ~StartUpWarmUp();
  StartUpWarmUp(const StartUpWarmUp&) = delete;
  StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

  // To be called once the QApplication exists: the plugin folders are known
  // only then.
  void ApplicationReady();

  // To be called once, before the main window is made: true when the session
  // bus has already said that there is no global menu bar, so that the menu
  // bar need not ask it again on this thread.
  bool GlobalMenuBarAbsent() { return globalMenu_.KnownAbsent(); }

  // To be called once the window has been painted: nothing before the first
  // picture reads an image (see DeferExtensionIcons), and the plugins' load
  // would only take a processor from the main thread's build meanwhile. Every
  // thread may run on any processor again from here.
  void WindowShown();

  // Waits for the thread; to be called before the QApplication goes.
  void Finish();

 private:
  void Run();
  // Everything up to the window's build; false when cancelled meanwhile.
  bool PrepareForWindow();

  HeapReserve heapReserve_;  // made before the thread starts
  GlobalMenuProbe globalMenu_;
  std::mutex mutex_;
  std::condition_variable ready_;
  bool applicationReady_ = false;
  bool windowShown_ = false;
  bool cancelled_ = false;
  std::thread thread_;
  ProcessorSplit split_;
};

}  // namespace mazewend

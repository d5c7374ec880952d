// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and prints how many milliseconds passed until its first
// window was mapped on the root (by the window manager's frame, or by itself
// with no window manager), then its process id. The program keeps running.
// Usage: map_time PROGRAM [ARGS...]
#include <X11/Xlib.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: map_time PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "map_time: no X display\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const double start = now_ms();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)) break;
  }
  printf("%.1f %d\n", now_ms() - start, (int)child);
  XCloseDisplay(display);
  return 0;
}

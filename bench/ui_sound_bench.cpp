// SPDX-License-Identifier: GPL-3.0-or-later
// From a piece being eaten to the chew reaching the sound server: the device
// is opened for each chew, so this is the open, the queueing and the audio
// thread's first pull. Run it against a real sound server (bench/rest_bench.sh
// starts a PulseAudio one, and a PipeWire one where installed); with no sound
// device it reports an error. The argument is how long the player rests
// between chews once the previous device is closed: 0 is a chew right after
// the last one (the close may still be under way), 1500 a chew after a pause,
// the usual case in play.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "platform/sdl_sound_player.h"

namespace mazewend {
namespace {

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

void BM_ChewStart(benchmark::State& run) {
  SdlSoundPlayer player({QStringLiteral(MAZEWEND_ASSETS_DIR)});
  player.Preload(EatingSound);
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 whole = 0;
  if (!SDL_LoadWAV(MAZEWEND_ASSETS_DIR "/Njam.wav", &spec, &data, &whole)) {
    run.SkipWithError("no chew to play");
    return;
  }
  SDL_FreeWAV(data);
  run.counters["worst_ms"] = 0;
  run.counters["late"] = 0;  // chews over 30 ms
  for (auto _ : run) {
    // Every chew starts from a closed device, as at rest in the game.
    if (!WaitFor([&] { return !player.DeviceOpen(); }, 3000)) {
      run.SkipWithError("the device was not closed after the chew");
      break;
    }
    WaitFor([] { return false; }, static_cast<int>(run.range(0)));
    QElapsedTimer clock;
    clock.start();
    player.Play(EatingSound);
    if (!player.DeviceOpen()) {
      run.SkipWithError("no sound device");
      break;
    }
    while (player.QueuedBytes() >= whole && clock.elapsed() < 3000) {
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    run.SetIterationTime(seconds);
    // One late start is what a player notices; the mean would hide it.
    run.counters["worst_ms"] = std::max(static_cast<double>(run.counters["worst_ms"]), seconds * 1e3);
    if (seconds > 0.030) run.counters["late"] = run.counters["late"] + 1;
  }
}
BENCHMARK(BM_ChewStart)->ArgName("rest_ms")->Arg(0)->Arg(1500)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mazewend

/*
 * Implements the clock on the system's wall clock and a thread sleep, and seeds the random engine
 * from a time of day.
 */
#include <bit>
#include <chrono>
#include <ctime>
#include <thread>

#include "game/Clock.h"
#include "game/RandomSource.h"

namespace kelvora {

double SystemClock::SecondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Whole seconds are cut from the time since the epoch, leaving the part that tm_sec lacks;
  // 01:00:02 and a quarter gives 3602.25.
  const double fraction =
      duration<double>(now.time_since_epoch() - duration_cast<seconds>(now.time_since_epoch())).count();
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

void SystemClock::Nap(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void TwisterRandom::Seed(float secondsSinceMidnight) {
  // The float's bits, so that every distinct time of day gives its own stream.
  engine_.seed(std::bit_cast<std::uint32_t>(secondsSinceMidnight));
}

}  // namespace kelvora

// The machine's own clock, which only the program uses (the tests and the
// simulator nap on fakes): a nap sleeps for about its time without keeping a
// core busy, and the time of day is the seconds since local midnight. The
// bounds are loose on purpose, for a loaded machine: they catch a nap that
// returns at once or spins, not a slow one.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "game/Clock.h"

namespace kelvora {
namespace {

constexpr double kSecondsPerDay = 86400.0;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

TEST(SystemClock, ANapSleepsForItsTimeWithoutSpinning) {
  SystemClock clock;
  for (const double nap : {0.05, 0.2}) {
    SCOPED_TRACE(nap);
    const double cpu = ThreadCpuSeconds(), start = SteadySeconds();
    clock.Nap(nap);
    const double took = SteadySeconds() - start, busy = ThreadCpuSeconds() - cpu;
    EXPECT_GE(took, nap * 0.95);
    EXPECT_LT(took, nap + 5.0);
    EXPECT_LT(busy, nap * 0.25) << "the nap kept the processor busy";
  }
  // Nothing to wait for: back at once.
  for (const double nap : {0.0, -1.0}) {
    const double start = SteadySeconds();
    clock.Nap(nap);
    EXPECT_LT(SteadySeconds() - start, 0.5) << nap;
  }
}

// Sets the time zone for the life of the object, and puts the old one back.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

double UtcSecondsSinceEpoch() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// `t` is in [from, to] on a clock that comes round at midnight.
bool WithinOnTheDial(double t, double from, double to) {
  from = std::fmod(from, kSecondsPerDay);
  to = std::fmod(to, kSecondsPerDay);
  return from <= to ? from <= t && t <= to : t >= from || t <= to;
}

TEST(SystemClock, TheTimeOfDayIsTheSecondsSinceLocalMidnight) {
  // Zones without summer time, an hour and a half hour apart from UTC, so
  // that hours and minutes each show: when one reads hour 0, the other does
  // not. POSIX writes the offset west of UTC.
  struct Zone {
    const char* tz;
    double aheadOfUtc;
  };
  const Zone zones[] = {{"UTC0", 0.0}, {"<+0530>-5:30", 5.5 * 3600}, {"<-0345>3:45", -3.75 * 3600}};
  SystemClock clock;
  for (const Zone& zone : zones) {
    SCOPED_TRACE(zone.tz);
    const TimeZone inZone(zone.tz);
    const double before = UtcSecondsSinceEpoch() + zone.aheadOfUtc + kSecondsPerDay;
    const double t = clock.SecondsSinceMidnight();
    const double after = UtcSecondsSinceEpoch() + zone.aheadOfUtc + kSecondsPerDay;
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, kSecondsPerDay);
    // The system clock's own reading, to within a millisecond of rounding.
    EXPECT_TRUE(WithinOnTheDial(t, before - 1e-3, after + 1e-3))
        << std::fmod(before, kSecondsPerDay) << " <= " << t << " <= " << std::fmod(after, kSecondsPerDay);
  }
}

TEST(SystemClock, TheTimeOfDayKeepsItsFractions) {
  SystemClock clock;
  const double start = SteadySeconds();
  const double a = clock.SecondsSinceMidnight();
  clock.Nap(0.2);
  double b = clock.SecondsSinceMidnight();
  const double took = SteadySeconds() - start;
  if (b < a) b += kSecondsPerDay;  // midnight passed
  EXPECT_GE(b - a, 0.2 - 1e-3);
  EXPECT_LE(b - a, took + 1e-3);
}

}  // namespace
}  // namespace kelvora

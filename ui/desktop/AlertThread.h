#pragma once
// A sound port that plays on a thread of its own, so that a request returns
// at once whatever the player does (connects to a sound server, waits for
// one that does not answer). A request made while another is still waiting
// to be played joins it: a refusal is answered by one sound, never by a
// backlog that plays on after the player has moved on.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "ui/desktop/Bell.h"

namespace kelvora {

class AlertThread final : public SoundPort {
 public:
  // `play` runs on the thread, once for every request or group of requests.
  explicit AlertThread(std::function<void()> play);
  ~AlertThread() override;  // waits for the sound under way
  void PlayAlert() override;

 private:
  void Run();

  std::function<void()> play_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool waiting_ = false;  // a request not yet taken up by the thread
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is there
};

// Plays the freedesktop sound theme's "bell" through libcanberra, loaded and
// connected at the first call; silent where libcanberra or a sound server
// is missing. Each player has a libcanberra context of its own.
std::function<void()> CanberraBellPlayer();

// The desktop's alert sound: a CanberraBellPlayer on an AlertThread.
SoundPort& DesktopAlertSound();

}  // namespace kelvora

#include "ui/desktop/AlertThread.h"

#include <dlfcn.h>

#include <cstdint>
#include <memory>
#include <utility>

#if defined(KELVORA_HAVE_CANBERRA)
#include <canberra.h>
#endif

namespace kelvora {

AlertThread::AlertThread(std::function<void()> play) : play_(std::move(play)), thread_([this] { Run(); }) {}

AlertThread::~AlertThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AlertThread::PlayAlert() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = true;
  }
  wake_.notify_one();
}

void AlertThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return waiting_ || stopping_; });
    if (stopping_) return;
    waiting_ = false;
    lock.unlock();
    play_();
    lock.lock();
  }
}

namespace {

#if defined(KELVORA_HAVE_CANBERRA)
// libcanberra, opened on the sound thread at the first beep: the program's
// start neither links nor loads it.
class Canberra {
 public:
  Canberra() = default;
  Canberra(const Canberra&) = delete;
  Canberra& operator=(const Canberra&) = delete;
  ~Canberra() {
    if (context_ != nullptr) destroy_(context_);
  }

  void PlayBell() {
    if (!opened_) Open();
    if (context_ == nullptr) return;
    // Asynchronous where a sound server plays it; an error (no server, no
    // sound theme) is a beep not heard, nothing more.
    play_(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Refused", nullptr);
  }

 private:
  using Create = int (*)(ca_context**);
  using Destroy = int (*)(ca_context*);
  using SetDriver = int (*)(ca_context*, const char*);
  using ChangeProps = int (*)(ca_context*, ...);
  using Play = int (*)(ca_context*, std::uint32_t, ...);

  void Open() {
    opened_ = true;
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return;
    auto create = reinterpret_cast<Create>(dlsym(library, "ca_context_create"));
    destroy_ = reinterpret_cast<Destroy>(dlsym(library, "ca_context_destroy"));
    auto setDriver = reinterpret_cast<SetDriver>(dlsym(library, "ca_context_set_driver"));
    auto changeProps = reinterpret_cast<ChangeProps>(dlsym(library, "ca_context_change_props"));
    play_ = reinterpret_cast<Play>(dlsym(library, "ca_context_play"));
    if (create == nullptr || destroy_ == nullptr || setDriver == nullptr || changeProps == nullptr ||
        play_ == nullptr || create(&context_) != 0) {
      context_ = nullptr;
      return;
    }
    // The sound server's, PulseAudio or PipeWire's, as a desktop has it:
    // libcanberra's fallback to ALSA would print ALSA's complaints at every
    // beep where there is none.
    setDriver(context_, "pulse");
    changeProps(context_, CA_PROP_APPLICATION_NAME, "Kelvora", CA_PROP_APPLICATION_ID, "org.kelvora.Kelvora",
                nullptr);
  }

  bool opened_ = false;
  ca_context* context_ = nullptr;
  Destroy destroy_ = nullptr;
  Play play_ = nullptr;
};
#else
class Canberra {
 public:
  void PlayBell() {}
};
#endif

}  // namespace

std::function<void()> CanberraBellPlayer() {
  return [canberra = std::make_shared<Canberra>()] { canberra->PlayBell(); };
}

SoundPort& DesktopAlertSound() {
  // Never destroyed: a sound under way at the end must not hold up the exit.
  static auto* const sound = new AlertThread(CanberraBellPlayer());
  return *sound;
}

}  // namespace kelvora

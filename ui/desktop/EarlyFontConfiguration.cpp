#include "ui/desktop/EarlyFontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace kelvora {

// Fontconfig reports any fault of the configuration itself, as it would for Qt.
EarlyFontConfiguration::EarlyFontConfiguration() : loading_([] { FcInit(); }) {}

EarlyFontConfiguration::~EarlyFontConfiguration() { Wait(); }

void EarlyFontConfiguration::Wait() {
  if (loading_.joinable()) loading_.join();
}

}  // namespace kelvora

#include "ui/window/RecordText.h"

#include <algorithm>

namespace kelvora {

bool ExtendsRecord(const std::string& record, const std::string& text) {
  if (text.size() <= record.size() || text.compare(0, record.size(), record) != 0) return false;
  return record.empty() || record.back() != '\r';
}

std::string DisplayedRecord(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    shown += text[i];
  }
  return shown;
}

std::size_t DisplayedPosition(const std::string& record, std::size_t position) {
  position = std::min(position, record.size());
  std::size_t pairs = 0;
  // The CR of a pair takes no place in the box, also when `position` falls
  // between the CR and its LF.
  for (std::size_t i = 0; i < position && i + 1 < record.size(); ++i)
    if (record[i] == '\r' && record[i + 1] == '\n') ++pairs;
  return position - pairs;
}

}  // namespace kelvora

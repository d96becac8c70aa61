/*
 * Records messages in a bounded queue and gives each a running number. The number stays valid as a
 * reference while older records leave, because dropped_ counts those that have left the front.
 */
#include "engine/message.h"

namespace engine {

const char* ArgTypeName(ArgType type) {
  switch (type) {
    case ArgType::None:
      return "none";
    case ArgType::Int:
      return "int";
    case ArgType::String:
      return "string";
  }
  return "none";
}

long MessageBus::Record(MessageRecord record) {
  if (!recording_) return -1;
  if (records_.size() >= kMaxRecorded) {
    records_.pop_front();
    ++dropped_;
  }
  records_.push_back(std::move(record));
  // With 3 records gone and 2 in the queue, the newest is number 4, at position 4 - 3 = 1.
  return dropped_ + static_cast<long>(records_.size()) - 1;
}

void MessageBus::SetDelivered(long number, bool delivered) {
  // A record already dropped or drained gives a negative position, and the -1 of an unrecorded
  // message is refused too, so late calls do nothing.
  const long pos = number - dropped_;
  if (number >= 0 && pos >= 0 && static_cast<size_t>(pos) < records_.size()) {
    records_[static_cast<size_t>(pos)].delivered = delivered;
  }
}

std::vector<MessageRecord> MessageBus::Drain() {
  std::vector<MessageRecord> out(std::make_move_iterator(records_.begin()),
                                 std::make_move_iterator(records_.end()));
  // Must come before the clear, which would make the size 0 and let old numbers point at new
  // records.
  dropped_ += static_cast<long>(records_.size());
  records_.clear();
  return out;
}

}  // namespace engine

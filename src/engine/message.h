#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <variant>
#include <vector>

// Name-addressed messages: a handler name and at most one argument, an int or
// a string. Every message passes the bus, which can record them.

namespace engine {

using MessageArg = std::variant<std::monostate, int, std::string>;

enum class ArgType { None, Int, String };

inline ArgType TypeOf(const MessageArg& arg) {
  return static_cast<ArgType>(arg.index());
}
const char* ArgTypeName(ArgType type);

struct MessageRecord {
  std::string to;  // the addressed object name (kept when no such object), "" for a null target
  std::string handler;
  MessageArg arg;
  bool delivered = false;  // at least one handler ran
};

class MessageBus {
 public:
  void SetRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  // Returns the record's number, or -1 when not recording. When the buffer is
  // full the oldest records are dropped.
  long Record(MessageRecord record);
  void SetDelivered(long index, bool delivered);
  // Returns the recorded messages and forgets them.
  std::vector<MessageRecord> Drain();

  static constexpr size_t kMaxRecorded = 100000;

 private:
  bool recording_ = false;
  std::deque<MessageRecord> records_;
  long dropped_ = 0;  // records dropped or drained before records_.front()
};

}  // namespace engine

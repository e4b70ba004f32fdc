// Records the messages and questions that the code under test puts to the user, answering each
// with its default button. The handler goes with the recorder, also after a failed assertion.
#pragma once

#include <string>
#include <vector>

#include "core/ask.h"

namespace qx::test {

class AskRecorder {
 public:
  AskRecorder() { set_ask_handler(record, this); }
  ~AskRecorder() { set_ask_handler(nullptr, nullptr); }
  AskRecorder(const AskRecorder&) = delete;
  AskRecorder& operator=(const AskRecorder&) = delete;

  // Every message so far, first first.
  const std::vector<std::string>& asked() const { return asked_; }
  // All of them, one after the other.
  std::string all() const {
    std::string out;
    for (const std::string& m : asked_) out += m;
    return out;
  }

 private:
  static int record(uint32_t flags, const char* message, void* self) {
    static_cast<AskRecorder*>(self)->asked_.emplace_back(message);
    return ask_default_answer(flags);
  }

  std::vector<std::string> asked_;
};

}  // namespace qx::test

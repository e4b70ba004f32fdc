// Shared by the load and save tests: a fresh folder per test, texts that stand as documents of
// a view, and recorders for the questions and status lines of saving.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/ask.h"
#include "core/text.h"
#include "support/temp_folder.h"
#include "textio/file_write.h"
#include "textio/save_ui.h"
#include "textio/textio_init.h"

namespace qx::test {

inline std::string content(Text* t) {
  return std::string(text_contents(t), static_cast<size_t>(text_length(t)));
}

// A view that accepts every change: a text with one attached is a document.
struct NullView : TextObserver {
  void text_changed(Text*, intptr_t, intptr_t, intptr_t) override {}
};

// Each test starts with a fresh folder, no settings, no faults, a save seam that records its
// status lines and dialogs that answer from queues.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_ = std::make_unique<TempFolder>();
    folder_ = temp_->path();
    settings_ = text_new();
    textio_init(settings_);
    set_write_fault(nullptr);
    save_ui() = SaveUi();
    save_ui().context = this;
    save_ui().status = [](const char* line, void* self) { static_cast<FileTest*>(self)->status_ += line; };
    save_ui().choose_encoding = [](Text*, Id preselected, void* self) {
      auto* me = static_cast<FileTest*>(self);
      me->preselected_ = preselected;
      return me->choices_.empty() ? preselected : take(me->choices_);
    };
    save_ui().file_changed = [](Text*, const char* message, void* self) {
      auto* me = static_cast<FileTest*>(self);
      me->asked_.push_back(message);
      return me->answers_.empty() ? kAskCancel : static_cast<int>(take(me->answers_));
    };
    set_ask_handler(
        [](uint32_t, const char* message, void* self) {
          auto* me = static_cast<FileTest*>(self);
          me->asked_.push_back(message);
          return me->answers_.empty() ? kAskNo : static_cast<int>(take(me->answers_));
        },
        this);
  }
  void TearDown() override {
    set_ask_handler(nullptr, nullptr);
    set_write_fault(nullptr);
    save_ui() = SaveUi();
    textio_init(nullptr);
    for (Text* t : texts_) text_release(t);
    text_release(settings_);
    temp_.reset();
  }

  std::string at(const std::string& name) const { return folder_ + name; }

  // A new text released at the end of the test; as a document when asked.
  Text* make_text(bool document = false) {
    Text* t = text_new();
    if (document) t->view = &view_;
    texts_.push_back(t);
    return t;
  }
  // Sets a field of the system settings record ("BACKUP", "5").
  void set_setting(const char* name, const std::string& value) {
    text_append(settings_, (std::string(name) + ": " + value + "\n").c_str());
  }

  std::string folder_;
  Text* settings_ = nullptr;
  std::string status_;              // the status lines, one after the other
  std::vector<std::string> asked_;  // the messages of questions and dialogs
  std::deque<uint32_t> answers_;    // answers to questions, first first
  std::deque<Id> choices_;          // answers to the character dialog
  Id preselected_ = 0;

 private:
  template <class T>
  static T take(std::deque<T>& q) {
    const T v = q.front();
    q.pop_front();
    return v;
  }
  std::unique_ptr<TempFolder> temp_;
  NullView view_;
  std::vector<Text*> texts_;
};

}  // namespace qx::test

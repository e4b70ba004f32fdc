// Shared by the load and save tests: a fresh folder per test (removed afterwards, read-only
// files included), file helpers, texts that stand as documents of a view, and recorders for the
// questions and status lines of saving. Paths are ASCII, so the internal encoding and UTF-16
// differ only in width.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/ask.h"
#include "core/text.h"
#include "os/files.h"
#include "os/temp.h"
#include "textio/file_write.h"
#include "textio/save_ui.h"
#include "textio/textio_init.h"

namespace qx::test {

inline std::u16string widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}
inline std::string narrow(const std::u16string& ascii) {
  return std::string(ascii.begin(), ascii.end());
}

inline std::string read_file(const std::string& path) {
  std::string out;
  return os::read_whole_file(widen(path).c_str(), &out) ? out : "<unreadable>";
}
inline void write_file(const std::string& path, const std::string& data) {
  ASSERT_TRUE(os::write_whole_file(widen(path).c_str(), data.data(), static_cast<intptr_t>(data.size())));
}
inline bool exists(const std::string& path) {
  return os::path_exists(widen(path).c_str());
}
inline uint64_t write_time(const std::string& path) {
  os::FileInfo info;
  return os::file_info(widen(path).c_str(), &info) ? info.write_time : 0;
}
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
    const std::u16string tmp = os::create_temp_file(os::temp_folder(), u"qxt");
    os::delete_file(tmp.c_str());
    folder_ = narrow(tmp) + ".d/";
    ASSERT_TRUE(os::create_directory(widen(folder_).c_str()));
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
    remove_tree(widen(folder_));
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
  static void remove_tree(const std::u16string& dir) {
    std::vector<os::FileInfo> entries;
    os::list_files((dir + u"*").c_str(), &entries);
    for (const os::FileInfo& e : entries) {
      const std::u16string p = dir + e.name;
      if (e.is_directory()) {
        remove_tree(p + u"/");
      } else {
        os::set_file_attributes(p.c_str(), os::kAttrNormal);
        os::delete_file(p.c_str());
      }
    }
    os::remove_directory(dir.c_str());
  }

  NullView view_;
  std::vector<Text*> texts_;
};

}  // namespace qx::test

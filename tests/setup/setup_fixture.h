// What the setup tests share: a temporary machine (program files, a user profile with desktop
// and start menu, a common start menu) inside a fresh folder, recorded answers to the user's
// questions, and small package archives built in memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "core/ask.h"
#include "core/status.h"
#include "core/text.h"
#include "core/ui_thread.h"
#include "os/files.h"
#include "os/registry.h"
#include "os/temp.h"
#include "package/archive_view.h"
#include "setup/setup_context.h"
#include "setup/setup_paths.h"

namespace qx::test {

inline std::string read_file(const std::string& path) {
  std::string out;
  return os::read_whole_file(wide_path(path).c_str(), &out) ? out : "<missing>";
}
inline bool write_file(const std::string& path, const std::string& data) {
  ensure_folder(parent_folder(path));
  return os::write_whole_file(wide_path(path).c_str(), data.data(), static_cast<intptr_t>(data.size()));
}
inline uint64_t write_time(const std::string& path) {
  os::FileInfo info;
  return os::file_info(wide_path(path).c_str(), &info) ? info.write_time : 0;
}
inline std::string text_string(Text* t) {
  return t ? std::string(text_contents(t), static_cast<size_t>(text_length(t))) : "<null>";
}

// A fresh folder, removed with everything in it afterwards. Paths are ASCII.
class TempFolder {
 public:
  TempFolder() {
    const std::u16string tmp = os::create_temp_file(os::temp_folder(), u"qxs");
    os::delete_file(tmp.c_str());
    path_ = strip_separators(std::string(tmp.begin(), tmp.end()) + ".d");
    EXPECT_TRUE(ensure_folder(path_));
  }
  ~TempFolder() { remove_tree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string at(const std::string& name) const { return join_path(path_, name); }

  static void remove_tree(const std::string& dir) {
    std::vector<os::FileInfo> entries;
    os::list_files(wide_path(join_path(dir, "*")).c_str(), &entries);
    for (const os::FileInfo& e : entries) {
      const std::string p = join_path(dir, std::string(e.name.begin(), e.name.end()));
      if (e.is_directory()) {
        remove_tree(p);
      } else {
        os::set_file_attributes(wide_path(p).c_str(), os::kAttrNormal);
        os::delete_file(wide_path(p).c_str());
      }
    }
    os::remove_directory(wide_path(dir).c_str());
  }

 private:
  std::string path_;
};

// A machine inside a temporary folder: bob's profile below Users, next to alice's.
struct TestMachine {
  TempFolder root;
  SetupContext context;

  TestMachine() {
    context.program_files = root.at("Program Files");
    context.app_data = root.at("Users\\bob\\AppData\\Roaming");
    context.desktop = root.at("Users\\bob\\Desktop");
    context.start_menu = root.at("Users\\bob\\Start Menu\\Programs");
    context.common_start_menu = root.at("ProgramData\\Start Menu\\Programs");
    context.login = "bob";
    context.program = root.at("Program Files\\QX WRITE 2\\qxsetup.exe");
    for (const std::string* f : {&context.program_files, &context.app_data, &context.desktop,
                                 &context.start_menu, &context.common_start_menu}) {
      ensure_folder(*f);
    }
    ensure_folder(root.at("Users\\alice\\Desktop"));
    // The parents that Windows always has; the registry of the native build starts empty.
    for (const os::RegistryRoot r : {os::RegistryRoot::kLocalMachine, os::RegistryRoot::kCurrentUser}) {
      os::RegistryKey(r).create(u"Software");
    }
    register_ui_thread();
  }
  std::string installed() const { return join_path(context.program_files, "QX WRITE 2"); }
};

// Answers the user's questions from a script (the default button once it runs out) and keeps
// every message.
class AskRecorder {
 public:
  explicit AskRecorder(std::deque<int> answers = {}) : answers_(std::move(answers)) {
    set_ask_handler(&AskRecorder::answer, this);
  }
  ~AskRecorder() { set_ask_handler(nullptr, nullptr); }
  AskRecorder(const AskRecorder&) = delete;
  AskRecorder& operator=(const AskRecorder&) = delete;

  std::vector<std::string> messages;
  std::vector<uint32_t> flags;

  bool saw(const std::string& part) const {
    for (const std::string& m : messages) {
      if (m.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  static int answer(uint32_t flags, const char* message, void* context) {
    auto* self = static_cast<AskRecorder*>(context);
    self->messages.push_back(message);
    self->flags.push_back(flags);
    if (self->answers_.empty()) return ask_default_answer(flags);
    const int a = self->answers_.front();
    self->answers_.pop_front();
    return a;
  }
  std::deque<int> answers_;
};

// A package archive built entry by entry; data is stored as it is (no compression).
class TestArchive {
 public:
  // An entry with a DATE ("28 Jul 2008 00:00:00 +0000" form) unless date is empty.
  TestArchive& add(const std::string& name, const std::string& data,
                   const std::string& date = "14 Nov 2023 18:43:58 +0900") {
    std::string header = "\r\nFNAME: " + name + "\r\n";
    if (!date.empty()) header += "DATE: " + date + "\r\n";
    header += "SIZE: " + std::to_string(data.size()) + "\r\n";
    const uint32_t n = static_cast<uint32_t>(header.size());
    body_.append(reinterpret_cast<const char*>(&n), 4);
    body_ += header;
    body_ += data;
    return *this;
  }
  // The image, with the last cut bytes of its entries left off (the signature then names the
  // shorter length, so the view is valid and the last entry's data runs past its end).
  const ArchiveView& view(size_t cut = 0) {
    const std::string body = body_.substr(0, body_.size() - cut);
    char signature[20];
    std::snprintf(signature, sizeof signature, "qxpak1.0(%08X)", static_cast<unsigned>(19 + body.size()));
    image_.assign(signature, 19);  // the NUL after ")" belongs to the signature
    image_ += body;
    EXPECT_TRUE(make_archive_view(reinterpret_cast<const uint8_t*>(image_.data()), image_.size(), &view_));
    return view_;
  }

 private:
  std::string body_;
  std::string image_;
  ArchiveView view_;
};

// The status log's lines written since the mark.
class StatusMark {
 public:
  StatusMark() : start_(text_length(status_log())) {}
  std::string since() const {
    status_flush();
    const std::string all = text_string(status_log());
    return all.substr(std::min(all.size(), static_cast<size_t>(start_)));
  }

 private:
  intptr_t start_;
};

}  // namespace qx::test

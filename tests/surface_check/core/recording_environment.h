// A recording fake of the Vardel environment: every call is appended to one ordered log, the
// clock is settable (and moves on with the recorded pauses), files live in a map, and hooks let
// a test act inside a drain (for instance press "Stop Batch"). Nothing is started or ended.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/environment.h"
#include "core/window_data.h"

namespace vardel::testing {

enum class Call {
  kEndStale,
  kLaunch,
  kOpenWebPage,
  kFileOpens,
  kReadFile,
  kReplaceFile,
  kLoadPictures,
  kCreateWindow,
  kBuildMenus,
  kBuildChecklist,
  kShowWindow,
  kDrawPicture,
  kStatus,
  kRowColour,
  kMenuEnabled,
  kDrain,
  kErrorBox,
  kMsgBox,
  kIpDialog,
  kInfoWindow,
  kSleep,
};

struct Event {
  Call call;
  std::string text;               // program, path, status text, caption, address ...
  std::string text2;              // second text (box text, file bytes)
  std::vector<std::string> args;  // launch arguments
  int number = 0;                 // image, row, menu id, ms, seconds
  bool flag = false;              // enabled
  Rgb colour{};
};

class RecordingEnvironment : public VardelEnvironment {
 public:
  // ---- Settings a test may change -------------------------------------------------------
  std::string current_folder = "/home/tech/vardel";
  std::map<std::string, std::string> files;  // path -> bytes
  bool replace_fails = false;
  int launch_failures = 0;        // this many launches report failure first
  LocalDateTime clock{2026, 12, 15, 14, 5, 0};
  bool clock_follows_pauses = true;
  std::vector<std::string> dialog_saves;  // texts the IP dialog saves in turn, then Cancel
  int msg_box_result = 6;
  std::function<void()> on_drain;         // runs inside every drain
  std::function<void(const std::string&)> on_status;

  // ---- The log --------------------------------------------------------------------------
  std::vector<Event> log;
  long long slept_ms = 0;

  // ---- VardelEnvironment ----------------------------------------------------------------
  void EndStaleCommandProcesses() override { log.push_back({Call::kEndStale, "", "", {}, 0, false, {}}); }
  bool LaunchDetached(const std::string& program, const std::vector<std::string>& args) override {
    log.push_back({Call::kLaunch, program, "", args, 0, false, {}});
    if (launch_failures > 0) {
      --launch_failures;
      return false;
    }
    return true;
  }
  void OpenWebPage(const std::string& address) override {
    log.push_back({Call::kOpenWebPage, address, "", {}, 0, false, {}});
  }
  std::string CurrentFolder() override { return current_folder; }
  bool FileOpensForReading(const std::string& path) override {
    log.push_back({Call::kFileOpens, path, "", {}, 0, false, {}});
    return files.count(path) != 0;
  }
  std::optional<std::string> ReadFile(const std::string& path) override {
    log.push_back({Call::kReadFile, path, "", {}, 0, false, {}});
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool ReplaceFile(const std::string& path, const std::string& bytes) override {
    log.push_back({Call::kReplaceFile, path, bytes, {}, 0, false, {}});
    if (replace_fails) return false;
    files[path] = bytes;
    return true;
  }
  void LoadPictures() override { log.push_back({Call::kLoadPictures, "", "", {}, 0, false, {}}); }
  void CreateMainWindow(const std::string& title) override {
    log.push_back({Call::kCreateWindow, title, "", {}, 0, false, {}});
  }
  void BuildMenus(std::span<const MenuEntry> entries) override {
    log.push_back({Call::kBuildMenus, "", "", {}, static_cast<int>(entries.size()), false, {}});
  }
  void BuildChecklist(std::span<const std::string_view> rows) override {
    Event e{Call::kBuildChecklist, "", "", {}, static_cast<int>(rows.size()), false, {}};
    for (std::string_view row : rows) e.args.emplace_back(row);
    log.push_back(std::move(e));
  }
  void ShowMainWindow() override { log.push_back({Call::kShowWindow, "", "", {}, 0, false, {}}); }
  void DrawPicture(int image) override { log.push_back({Call::kDrawPicture, "", "", {}, image, false, {}}); }
  bool SetStatusField(int part, const std::string& text, Rgb text_colour, Rgb back_colour, int format) override {
    Event e{Call::kStatus, text, "", {}, part, false, text_colour};
    e.args = {std::to_string(back_colour.red) + "," + std::to_string(back_colour.green) + "," +
                  std::to_string(back_colour.blue),
              std::to_string(format)};
    log.push_back(std::move(e));
    if (on_status) on_status(text);
    return part >= 0 && part <= 15;
  }
  void SetChecklistRowColour(int number, Rgb colour) override {
    log.push_back({Call::kRowColour, "", "", {}, number, false, colour});
  }
  void SetMenuEnabled(int id, bool enabled) override {
    log.push_back({Call::kMenuEnabled, "", "", {}, id, enabled, {}});
    menu_state[id] = enabled;
  }
  void DrainEvents() override {
    log.push_back({Call::kDrain, "", "", {}, 0, false, {}});
    if (on_drain) on_drain();
  }
  void ShowErrorBox(const std::string& caption, const std::string& text) override {
    log.push_back({Call::kErrorBox, caption, text, {}, 0, false, {}});
  }
  int ShowMsgBox(const std::string& text, const std::string& caption, int buttons, int seconds,
                 int default_code) override {
    Event e{Call::kMsgBox, caption, text, {}, seconds, false, {}};
    e.args = {std::to_string(buttons), std::to_string(default_code)};
    log.push_back(std::move(e));
    return msg_box_result;
  }
  void RunIpDialog(const std::function<bool(const std::string& entered)>& on_save) override {
    log.push_back({Call::kIpDialog, "", "", {}, 0, false, {}});
    for (const std::string& entered : dialog_saves) {
      if (on_save(entered)) return;
    }
  }
  void ShowInfoWindow(const std::string& title, const std::string& text) override {
    log.push_back({Call::kInfoWindow, title, text, {}, 0, false, {}});
  }
  LocalDateTime Now() override {
    if (!clock_follows_pauses) return clock;
    long long total_s = clock.hour * 3600LL + clock.minute * 60LL + clock.second + slept_ms / 1000;
    LocalDateTime now = clock;
    now.second = static_cast<int>(total_s % 60);
    now.minute = static_cast<int>((total_s / 60) % 60);
    now.hour = static_cast<int>((total_s / 3600) % 24);
    return now;
  }
  void SleepMs(int ms) override {
    log.push_back({Call::kSleep, "", "", {}, ms, false, {}});
    slept_ms += ms;
  }

  // ---- Views on the log -----------------------------------------------------------------
  std::map<int, bool> menu_state;

  // The command texts launched (the element after "-o"), in order.
  std::vector<std::string> Commands() const {
    std::vector<std::string> out;
    for (const Event& e : log) {
      if (e.call == Call::kLaunch && e.args.size() == 9) out.push_back(e.args[6]);
    }
    return out;
  }
  std::vector<const Event*> Of(Call call) const {
    std::vector<const Event*> out;
    for (const Event& e : log) {
      if (e.call == call) out.push_back(&e);
    }
    return out;
  }
  std::vector<std::string> StatusTexts() const {
    std::vector<std::string> out;
    for (const Event* e : Of(Call::kStatus)) out.push_back(e->text);
    return out;
  }
  std::vector<int> RowsColoured() const {
    std::vector<int> out;
    for (const Event* e : Of(Call::kRowColour)) out.push_back(e->number);
    return out;
  }
  long long TotalSleep() const {
    long long total = 0;
    for (const Event* e : Of(Call::kSleep)) total += e->number;
    return total;
  }
  // Forgets the log; the clock keeps the time it has reached.
  void Clear() { log.clear(); }
};

}  // namespace vardel::testing

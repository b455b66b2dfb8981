// A recording fake of the Vardel environment: every call is appended to one ordered log, the
// clock is settable (and moves on with the recorded pauses), files live in a map, and hooks let
// a test act inside a drain (for instance press "Stop Batch"). Nothing is started or ended: a
// "launch" is a record with a run time on the fake clock and an exit code, and it is reported
// as ended once the recorded pauses have carried the clock past its end.
#pragma once

#include <algorithm>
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
  // A fade ("fade <group> <range> <seconds> <dB>") runs its seconds; any other command 0 ms.
  static int DefaultRunMs(const std::string& command) {
    if (command.rfind("fade ", 0) != 0) return 0;
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < command.size()) {
      const std::size_t end = std::min(command.find(' ', pos), command.size());
      if (end > pos) words.push_back(command.substr(pos, end - pos));
      pos = end + 1;
    }
    return words.size() >= 4 ? std::stoi(words[3]) * 1000 : 0;
  }

  // ---- Settings a test may change -------------------------------------------------------
  std::string current_folder = "/home/tech/vardel";
  std::map<std::string, std::string> files;  // path -> bytes
  bool replace_fails = false;
  int launch_failures = 0;        // this many launches report failure first
  std::string launch_failure_reason = "No such file or directory";
  // How long the command program of a command runs, in ms of the fake clock: by default a fade
  // runs for the seconds of its fourth word, everything else ends at once.
  std::function<int(const std::string& command)> run_ms = DefaultRunMs;
  // The exit code each command program ends with (0 by default).
  std::function<int(const std::string& command)> exit_code = [](const std::string&) { return 0; };
  LocalDateTime clock{2026, 12, 15, 14, 5, 0};
  bool clock_follows_pauses = true;
  std::vector<std::string> dialog_saves;  // texts the IP dialog saves in turn, then Cancel
  int msg_box_result = 6;
  std::function<void()> on_drain;         // runs inside every drain
  std::function<void(const std::string&)> on_status;

  // ---- The log --------------------------------------------------------------------------
  std::vector<Event> log;
  // One record per started command program: when it started and ended on the fake clock.
  struct Started {
    int launch;
    std::string command;
    long long start_ms;
    long long end_ms;
    int exit;
    bool taken;
  };
  std::vector<Started> started;
  std::vector<std::string> dialog_messages;  // reasons the IP dialog showed for refused Saves
  long long slept_ms = 0;

  // ---- VardelEnvironment ----------------------------------------------------------------
  void EndStaleCommandProcesses() override { log.push_back({Call::kEndStale, "", "", {}, 0, false, {}}); }
  int Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) override {
    log.push_back({Call::kLaunch, program, "", args, 0, false, {}});
    if (launch_failures > 0) {
      --launch_failures;
      failure = launch_failure_reason;
      return 0;
    }
    const std::string command = args.size() == 9 ? args[6] : std::string();
    const long long end = slept_ms + run_ms(command);
    started.push_back({static_cast<int>(started.size()) + 1, command, slept_ms, end, exit_code(command), false});
    return started.back().launch;
  }
  std::vector<EndedLaunch> TakeEndedLaunches() override {
    std::vector<EndedLaunch> out;
    for (Started& s : started) {
      if (!s.taken && s.end_ms <= slept_ms) {
        s.taken = true;
        out.push_back({s.launch, s.exit});
      }
    }
    return out;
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
  void RunIpDialog(const std::function<std::string(const std::string& entered)>& on_save) override {
    log.push_back({Call::kIpDialog, "", "", {}, 0, false, {}});
    for (const std::string& entered : dialog_saves) {
      const std::string problem = on_save(entered);
      if (problem.empty()) return;
      dialog_messages.push_back(problem);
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

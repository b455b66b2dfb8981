// A recording fake of the Vardel environment: every call is appended to one ordered log, the
// clock is settable (and moves on with the recorded pauses), files live in a map, and hooks let
// a test act inside a drain (for instance press "Stop Batch"). Nothing is started or ended: a
// "launch" is a record with a run time on the fake clock and an exit code, and it is reported
// as ended once the recorded pauses have carried the clock past its end (or once the core has
// ended it). The steady clock is the sum of the recorded pauses.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/environment.h"
#include "core/window_data.h"

namespace vardel::testing {

enum class Call {
    kClaimFolder,
    kClaimConsole,
    kEndStale,
    kLaunch,
    kEndLaunch,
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
    Call Kind;
    std::string Text;               // program, path, status text, caption, address ...
    std::string Text2;              // second text (box text, file bytes)
    std::vector<std::string> Args;  // launch arguments
    int Number = 0;                 // image, row, menu id, ms, seconds
    bool Flag = false;              // enabled
    Rgb Colour{};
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
    std::string CurrentFolderPath = "/home/tech/vardel";
    std::map<std::string, std::string> Files;  // path -> bytes
    bool ReplaceFails = false;
    int LaunchFailures = 0;  // this many launches report failure first
    std::string LaunchFailureReason = "No such file or directory";
    // How long the command program of a command runs, in ms of the fake clock: by default a fade
    // runs for the seconds of its fourth word, everything else ends at once.
    std::function<int(const std::string& command)> RunMs = DefaultRunMs;
    // The exit code each command program ends with (0 by default).
    std::function<int(const std::string& command)> ExitCode = [](const std::string&) { return 0; };
    // The signal that ends each command program (0 by default: it exits with its exit code).
    std::function<int(const std::string& command)> Signal = [](const std::string&) { return 0; };
    bool FolderHeldByAnother = false;  // another Vardel holds the current folder
    std::set<std::string> ConsolesOfOthers;  // addresses of consoles other Vardels talk to
    LocalDateTime Clock{2026, 12, 15, 14, 5, 0};
    bool ClockFollowsPauses = true;
    std::vector<std::string> DialogSaves;  // texts the IP dialog saves in turn, then Cancel
    MsgBoxAnswer BoxAnswer = MsgBoxAnswer::Yes;  // what every message box ends with
    std::function<void()> OnDrain;  // runs inside every drain
    std::function<void(const std::string&)> OnStatus;

    // ---- The log --------------------------------------------------------------------------
    std::vector<Event> Log;
    // One record per started command program: when it started and ended on the fake clock.
    struct StartedProgram {
        int Launch;
        std::string Command;
        long long StartMs;
        long long EndMs;
        int Exit;
        bool Taken;
        bool EndedByVardel = false;
        int Signal = 0;
    };
    std::vector<StartedProgram> Started;
    std::vector<std::string> DialogMessages;  // reasons the IP dialog showed for refused Saves
    long long SleptMs = 0;

    // ---- VardelEnvironment ----------------------------------------------------------------
    void EndStaleCommandProcesses() override { Log.push_back({Call::kEndStale, "", "", {}, 0, false, {}}); }
    int Launch(const std::string& program, const std::vector<std::string>& args, std::string& failure) override {
        Log.push_back({Call::kLaunch, program, "", args, 0, false, {}});
        if (LaunchFailures > 0) {
            --LaunchFailures;
            failure = LaunchFailureReason;
            return 0;
        }
        const std::string command = args.size() == 9 ? args[6] : std::string();
        const long long end = SleptMs + RunMs(command);
        Started.push_back(
            {static_cast<int>(Started.size()) + 1, command, SleptMs, end, ExitCode(command), false, false,
             Signal(command)});
        return Started.back().Launch;
    }
    std::vector<EndedLaunch> TakeEndedLaunches() override {
        std::vector<EndedLaunch> out;
        for (StartedProgram& s : Started) {
            if (!s.Taken && s.EndMs <= SleptMs) {
                s.Taken = true;
                out.push_back({s.Launch, s.Exit, s.Signal});
            }
        }
        return out;
    }
    // Nothing is signalled: the program's record ends now, as by SIGKILL.
    void EndLaunch(int launch) override {
        Log.push_back({Call::kEndLaunch, "", "", {}, launch, false, {}});
        for (StartedProgram& s : Started) {
            if (s.Launch == launch && !s.Taken) {
                s.EndMs = SleptMs;
                s.Exit = 0;
                s.Signal = 9;
                s.EndedByVardel = true;
            }
        }
    }
    void OpenWebPage(const std::string& address) override {
        Log.push_back({Call::kOpenWebPage, address, "", {}, 0, false, {}});
    }
    bool ClaimCurrentFolder() override {
        Log.push_back({Call::kClaimFolder, CurrentFolderPath, "", {}, 0, false, {}});
        return !FolderHeldByAnother;
    }
    bool ClaimConsole(const std::string& address) override {
        Log.push_back({Call::kClaimConsole, address, "", {}, 0, false, {}});
        return ConsolesOfOthers.count(address) == 0;
    }
    std::string CurrentFolder() override { return CurrentFolderPath; }
    bool FileOpensForReading(const std::string& path) override {
        Log.push_back({Call::kFileOpens, path, "", {}, 0, false, {}});
        return Files.count(path) != 0;
    }
    std::optional<std::string> ReadFile(const std::string& path) override {
        Log.push_back({Call::kReadFile, path, "", {}, 0, false, {}});
        const auto it = Files.find(path);
        if (it == Files.end()) return std::nullopt;
        return it->second;
    }
    bool ReplaceFile(const std::string& path, const std::string& bytes) override {
        Log.push_back({Call::kReplaceFile, path, bytes, {}, 0, false, {}});
        if (ReplaceFails) return false;
        Files[path] = bytes;
        return true;
    }
    void LoadPictures() override { Log.push_back({Call::kLoadPictures, "", "", {}, 0, false, {}}); }
    void CreateMainWindow(const std::string& title) override {
        Log.push_back({Call::kCreateWindow, title, "", {}, 0, false, {}});
    }
    void BuildMenus(std::span<const MenuEntry> entries) override {
        Log.push_back({Call::kBuildMenus, "", "", {}, static_cast<int>(entries.size()), false, {}});
    }
    void BuildChecklist(std::span<const std::string_view> rows) override {
        Event e{Call::kBuildChecklist, "", "", {}, static_cast<int>(rows.size()), false, {}};
        for (std::string_view row : rows) e.Args.emplace_back(row);
        Log.push_back(std::move(e));
    }
    void ShowMainWindow() override { Log.push_back({Call::kShowWindow, "", "", {}, 0, false, {}}); }
    void DrawPicture(int image) override { Log.push_back({Call::kDrawPicture, "", "", {}, image, false, {}}); }
    bool SetStatusField(int part, const std::string& text, Rgb textColour, Rgb backColour, int format) override {
        Event e{Call::kStatus, text, "", {}, part, false, textColour};
        e.Args = {std::to_string(backColour.Red) + "," + std::to_string(backColour.Green) + "," +
                      std::to_string(backColour.Blue),
                  std::to_string(format)};
        Log.push_back(std::move(e));
        if (OnStatus) OnStatus(text);
        return part >= 0 && part <= 15;
    }
    void SetChecklistRowColour(int number, Rgb colour) override {
        Log.push_back({Call::kRowColour, "", "", {}, number, false, colour});
    }
    void SetMenuEnabled(int id, bool enabled) override {
        Log.push_back({Call::kMenuEnabled, "", "", {}, id, enabled, {}});
        MenuState[id] = enabled;
    }
    void DrainEvents() override {
        Log.push_back({Call::kDrain, "", "", {}, 0, false, {}});
        if (OnDrain) OnDrain();
    }
    void ShowErrorBox(const std::string& caption, const std::string& text) override {
        Log.push_back({Call::kErrorBox, caption, text, {}, 0, false, {}});
    }
    MsgBoxAnswer ShowMsgBox(const std::string& text, const std::string& caption, MsgBoxButtonSet buttons,
                            int seconds, MsgBoxAnswer defaultAnswer) override {
        constexpr const char* kButtonSets[] = {"Ok", "YesNo", "YesNoCancel"};
        constexpr const char* kAnswers[] = {"None", "Yes", "No", "Cancel"};
        Event e{Call::kMsgBox, caption, text, {}, seconds, false, {}};
        e.Args = {kButtonSets[static_cast<int>(buttons)], kAnswers[static_cast<int>(defaultAnswer)]};
        Log.push_back(std::move(e));
        return BoxAnswer;
    }
    void RunIpDialog(const std::function<std::string(const std::string& entered)>& onSave) override {
        Log.push_back({Call::kIpDialog, "", "", {}, 0, false, {}});
        for (const std::string& entered : DialogSaves) {
            const std::string problem = onSave(entered);
            if (problem.empty()) return;
            DialogMessages.push_back(problem);
        }
    }
    void ShowInfoWindow(const std::string& title, const std::string& text) override {
        Log.push_back({Call::kInfoWindow, title, text, {}, 0, false, {}});
    }
    LocalDateTime Now() override {
        if (!ClockFollowsPauses) return Clock;
        long long totalS = Clock.Hour * 3600LL + Clock.Minute * 60LL + Clock.Second + SleptMs / 1000;
        LocalDateTime now = Clock;
        now.Second = static_cast<int>(totalS % 60);
        now.Minute = static_cast<int>((totalS / 60) % 60);
        now.Hour = static_cast<int>((totalS / 3600) % 24);
        return now;
    }
    void SleepMs(int ms) override {
        Log.push_back({Call::kSleep, "", "", {}, ms, false, {}});
        SleptMs += ms;
    }
    long long ElapsedMs() override { return SleptMs; }

    // ---- Views on the log -----------------------------------------------------------------
    std::map<int, bool> MenuState;

    // The command texts launched (the element after "-o"), in order.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const Event& e : Log) {
            if (e.Kind == Call::kLaunch && e.Args.size() == 9) out.push_back(e.Args[6]);
        }
        return out;
    }
    std::vector<const Event*> Of(Call call) const {
        std::vector<const Event*> out;
        for (const Event& e : Log) {
            if (e.Kind == call) out.push_back(&e);
        }
        return out;
    }
    std::vector<std::string> StatusTexts() const {
        std::vector<std::string> out;
        for (const Event* e : Of(Call::kStatus)) out.push_back(e->Text);
        return out;
    }
    std::vector<int> RowsColoured() const {
        std::vector<int> out;
        for (const Event* e : Of(Call::kRowColour)) out.push_back(e->Number);
        return out;
    }
    long long TotalSleep() const {
        long long total = 0;
        for (const Event* e : Of(Call::kSleep)) total += e->Number;
        return total;
    }
    // Forgets the log; the clock keeps the time it has reached.
    void Clear() { Log.clear(); }
};

}  // namespace vardel::testing

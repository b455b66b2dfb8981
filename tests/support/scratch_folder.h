#pragma once
// A folder of the test's own: made empty under the system's temporary folder when it is created,
// named after the process and the running test (so that tests run side by side in other processes
// never share one), and removed with everything in it when it ends. Header-only, on the standard
// library and GoogleTest alone, so that every test program can use it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace qn::test {

class ScratchFolder {
public:
    // tag names the tests the folder serves: <temp>/qn-<tag>-<pid>-<test name>.
    explicit ScratchFolder(const std::string& tag)
        : path_(std::filesystem::temp_directory_path() /
                ("qn-" + tag + "-" + std::to_string(::getpid()) + "-" + RunningTestName())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The full path of `name` (a file or folder, possibly in a sub-folder) inside the folder.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string operator/(const std::string& name) const { return File(name); }
    // Writes the bytes as they stand (line ends included), making the sub-folders the name holds;
    // returns the full path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path path = path_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // The bytes of `name` (a name inside the folder or a full path); empty when it does not open.
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of what the folder (or its sub-folder `sub`) holds, sorted.
    std::vector<std::string> Names(const std::string& sub = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_ / sub))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // The running test's name, with the "/" of a parameterised test's name made a "_".
    static std::string RunningTestName() {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? info->name() : "outside-a-test";
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    std::filesystem::path path_;
};

// A scratch folder that is the current folder while it lives; the folder that was current before
// is current again when it ends (before the folder is removed).
class ScratchCurrentFolder : public ScratchFolder {
public:
    explicit ScratchCurrentFolder(const std::string& tag)
        : ScratchFolder(tag), saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(Path());
    }
    ~ScratchCurrentFolder() {
        std::error_code ignored;
        std::filesystem::current_path(saved_, ignored);
    }

private:
    std::filesystem::path saved_;
};

}  // namespace qn::test

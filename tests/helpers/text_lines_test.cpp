// Reading files as lines: the line-by-line reader gives exactly the lines of the whole-text
// splitter, across the edges of its read buffer too.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "helpers/text_lines.h"

namespace qn::test {
namespace {

std::vector<std::string> ReadByLine(const std::string& path) {
    TextLineReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

TEST(TextLineReader, SameLinesAsTheSplitter) {
    const std::string path = "/tmp/qn-text-lines-" + std::to_string(::getpid()) + ".txt";
    constexpr size_t chunk = 64 * 1024;
    const std::string fill(chunk - 1, 'x');
    const std::vector<std::string> texts = {
        "",
        "a",
        "a\r\nb\nc\rd",
        "a\n",
        "a\n\n",
        "\r\n\r\n",
        "\r\r\n\n",
        "last line without end\r\n",
        // A CR as the last byte of one buffer and its LF as the first of the next.
        fill + "\r\nnext",
        // A line end exactly on the buffer's edge, and a line longer than the buffer.
        fill + "\n" + fill + "yy\rz",
        std::string(3 * chunk + 5, 'q') + "\n",
    };
    for (const std::string& text : texts) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(ReadByLine(path), SplitTextLines(text)) << text.size();
    }
    ::unlink(path.c_str());
}

TEST(TextLineReader, OnlyARegularFileOpens) {
    for (const char* path : {"/tmp", "/dev/null", "/nonexistent/qn-file"}) {
        TextLineReader reader(path);
        EXPECT_FALSE(reader.IsOpen()) << path;
        std::string line = "left";
        EXPECT_FALSE(reader.Next(line)) << path;
    }
}

}  // namespace
}  // namespace qn::test

#include "osc/packet.h"

#include <bit>

namespace qn {

namespace {

void AppendPadded(std::string& out, std::string_view s) {
    out.append(s);
    out.append(4 - s.size() % 4, '\0');
}

void AppendBigEndian32(std::string& out, uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    out.append(bytes, 4);
}

void AppendBigEndian64(std::string& out, uint64_t v) {
    AppendBigEndian32(out, static_cast<uint32_t>(v >> 32));
    AppendBigEndian32(out, static_cast<uint32_t>(v));
}

// Writes one argument in its binary form.
struct ArgumentWriter {
    std::string& out;
    void operator()(int32_t v) const { AppendBigEndian32(out, static_cast<uint32_t>(v)); }
    void operator()(float v) const { AppendBigEndian32(out, std::bit_cast<uint32_t>(v)); }
    void operator()(const std::string& v) const { AppendPadded(out, v); }
    void operator()(const OscBlob& v) const {
        AppendBigEndian32(out, static_cast<uint32_t>(v.Bytes.size()));
        out.append(v.Bytes);
        out.append((4 - v.Bytes.size() % 4) % 4, '\0');  // the data is padded, with no NUL of its own
    }
    void operator()(int64_t v) const { AppendBigEndian64(out, static_cast<uint64_t>(v)); }
    void operator()(double v) const { AppendBigEndian64(out, std::bit_cast<uint64_t>(v)); }
    void operator()(const OscTimeTag& v) const { AppendBigEndian64(out, v.Bits); }
};

// Reads the binary form front to back; every read is false when it would run past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }

    // A NUL-terminated string and its padding.
    bool String(std::string& out) {
        const size_t end = bytes_.find('\0', at_);
        if (end == std::string_view::npos) return false;
        const size_t padded = (end - at_) / 4 * 4 + 4;
        if (at_ + padded > bytes_.size()) return false;
        out.assign(bytes_.substr(at_, end - at_));
        at_ += padded;
        return true;
    }

    bool Word32(uint32_t& out) {
        if (at_ + 4 > bytes_.size()) return false;
        out = (uint32_t(uint8_t(bytes_[at_])) << 24) | (uint32_t(uint8_t(bytes_[at_ + 1])) << 16) |
              (uint32_t(uint8_t(bytes_[at_ + 2])) << 8) | uint32_t(uint8_t(bytes_[at_ + 3]));
        at_ += 4;
        return true;
    }

    bool Word64(uint64_t& out) {
        uint32_t high = 0, low = 0;
        if (at_ + 8 > bytes_.size() || !Word32(high) || !Word32(low)) return false;
        out = (uint64_t(high) << 32) | low;
        return true;
    }

    // A size word, then that many bytes padded to a multiple of four.
    bool Blob(std::string& out) {
        uint32_t size = 0;
        if (!Word32(size)) return false;
        const size_t padded = (static_cast<size_t>(size) + 3) / 4 * 4;
        if (size > bytes_.size() || at_ + padded > bytes_.size()) return false;
        out.assign(bytes_.substr(at_, size));
        at_ += padded;
        return true;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

// Reads the argument of one type tag into arguments; true also for a tag that carries no data.
bool ReadArgument(Reader& in, char tag, std::vector<OscArgument>& arguments) {
    switch (tag) {
        case 'i': {
            uint32_t v = 0;
            if (!in.Word32(v)) return false;
            arguments.emplace_back(static_cast<int32_t>(v));
            return true;
        }
        case 'f': {
            uint32_t v = 0;
            if (!in.Word32(v)) return false;
            arguments.emplace_back(std::bit_cast<float>(v));
            return true;
        }
        case 's': {
            std::string v;
            if (!in.String(v)) return false;
            arguments.emplace_back(std::move(v));
            return true;
        }
        case 'b': {
            OscBlob v;
            if (!in.Blob(v.Bytes)) return false;
            arguments.emplace_back(std::move(v));
            return true;
        }
        case 'h': case 'd': case 't': {
            uint64_t v = 0;
            if (!in.Word64(v)) return false;
            if (tag == 'h') arguments.emplace_back(static_cast<int64_t>(v));
            else if (tag == 'd') arguments.emplace_back(std::bit_cast<double>(v));
            else arguments.emplace_back(OscTimeTag{v});
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

void EncodeInto(const OscMessage& message, std::string& out) {
    out.clear();
    AppendPadded(out, message.Address);
    if (!message.TypeTags.empty()) AppendPadded(out, message.TypeTags);
    for (const OscArgument& argument : message.Arguments) std::visit(ArgumentWriter{out}, argument);
}

std::string Encode(const OscMessage& message) {
    std::string out;
    EncodeInto(message, out);
    return out;
}

std::optional<OscMessage> Decode(std::string_view bytes) {
    Reader in(bytes);
    OscMessage message;
    if (!in.String(message.Address)) return std::nullopt;
    if (in.AtEnd()) return message;  // the address alone
    if (!in.String(message.TypeTags) || message.TypeTags.empty() || message.TypeTags.front() != ',')
        return std::nullopt;
    for (size_t i = 1; i < message.TypeTags.size(); ++i) {
        if (!ReadArgument(in, message.TypeTags[i], message.Arguments)) return std::nullopt;
    }
    return message;
}

}  // namespace qn

#include "osc/packet.h"

#include <bit>

namespace qn {

namespace {

// The length of a string written with its NUL and padding: a multiple of four, 1 to 4 NULs added.
size_t PaddedSize(size_t length) { return length / 4 * 4 + 4; }
// The length of a blob's data padded to a multiple of four (no NUL of its own).
size_t BlobDataSize(size_t length) { return (length + 3) / 4 * 4; }

// The bytes one argument takes.
struct ArgumentSize {
    size_t operator()(int32_t) const { return 4; }
    size_t operator()(float) const { return 4; }
    size_t operator()(const std::string& v) const { return PaddedSize(v.size()); }
    size_t operator()(const OscBlob& v) const { return 4 + BlobDataSize(v.Bytes.size()); }
    size_t operator()(int64_t) const { return 8; }
    size_t operator()(double) const { return 8; }
    size_t operator()(const OscTimeTag&) const { return 8; }
};

// Writes the pieces into storage already sized and filled with NULs, so padding needs no writing.
struct Writer {
    char* at;

    void Text(std::string_view s, size_t size) {
        s.copy(at, s.size());
        at += size;
    }
    void Word32(uint32_t v) {
        at[0] = static_cast<char>(v >> 24);
        at[1] = static_cast<char>(v >> 16);
        at[2] = static_cast<char>(v >> 8);
        at[3] = static_cast<char>(v);
        at += 4;
    }
    void Word64(uint64_t v) {
        Word32(static_cast<uint32_t>(v >> 32));
        Word32(static_cast<uint32_t>(v));
    }

    void operator()(int32_t v) { Word32(static_cast<uint32_t>(v)); }
    void operator()(float v) { Word32(std::bit_cast<uint32_t>(v)); }
    void operator()(const std::string& v) { Text(v, PaddedSize(v.size())); }
    void operator()(const OscBlob& v) {
        Word32(static_cast<uint32_t>(v.Bytes.size()));
        Text(v.Bytes, BlobDataSize(v.Bytes.size()));
    }
    void operator()(int64_t v) { Word64(static_cast<uint64_t>(v)); }
    void operator()(double v) { Word64(std::bit_cast<uint64_t>(v)); }
    void operator()(const OscTimeTag& v) { Word64(v.Bits); }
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
        const size_t padded = PaddedSize(end - at_);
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
        const size_t padded = BlobDataSize(size);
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
        case 'h':
        case 'd':
        case 't': {
            uint64_t v = 0;
            if (!in.Word64(v)) return false;
            if (tag == 'h')
                arguments.emplace_back(static_cast<int64_t>(v));
            else if (tag == 'd')
                arguments.emplace_back(std::bit_cast<double>(v));
            else
                arguments.emplace_back(OscTimeTag{v});
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

void EncodeInto(const OscMessage& message, std::string& out) {
    // The size first, then one fill with NULs and the pieces written into it.
    size_t size = PaddedSize(message.Address.size());
    if (!message.TypeTags.empty()) size += PaddedSize(message.TypeTags.size());
    for (const OscArgument& argument : message.Arguments) size += std::visit(ArgumentSize{}, argument);
    out.assign(size, '\0');
    Writer writer{out.data()};
    writer.Text(message.Address, PaddedSize(message.Address.size()));
    if (!message.TypeTags.empty()) writer.Text(message.TypeTags, PaddedSize(message.TypeTags.size()));
    for (const OscArgument& argument : message.Arguments) std::visit(writer, argument);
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

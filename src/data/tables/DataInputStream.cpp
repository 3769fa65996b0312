/*
 * Decodes numbers, texts and lists from a run of bytes, walking a position from front to back.
 * TakeUpTo moves that position and gives what is left; Take insists on the full count and throws
 * Failure if it falls short. Single-byte Read, the buffer Reads, ReadLine and Skip treat the end
 * as a normal result instead. DecodeUTF repairs malformed text through ToValidUtf8, whereas
 * ConvertUTF8WithBuf works on bytes passed to it and throws on a bad sequence.
 */
#include "data/tables/DataInputStream.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace kerbside {
namespace {

using Failure = DataInputStream::Failure;

template <class T>
std::span<T> CheckedPart(std::span<T> whole, int offset, int length) {
    // Added in 64 bits, since an offset near INT_MAX plus a length would overflow an int. An
    // offset equal to the size passes with length 0 and gives an empty part.
    if (offset < 0 || length < 0 || int64_t{offset} + length > std::ssize(whole)) throw Failure("index out of range");
    return whole.subspan(static_cast<size_t>(offset), static_cast<size_t>(length));
}

/// What may follow a lead byte. The narrow ranges of the second byte rule out overlong forms and surrogates.
struct Utf8Form {
    size_t length;  // 0: no character starts with this byte.
    uint8_t lowestSecond = 0x80, highestSecond = 0xBF;
};

Utf8Form FormOf(uint8_t lead) {
    if (lead < 0x80) return {1};
    // 80 to BF are continuation bytes, C0 and C1 could only begin overlong forms, and F5 upwards
    // lies beyond U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return {0};
    if (lead < 0xE0) return {2};
    if (lead == 0xE0) return {3, 0xA0};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead < 0xF0) return {3};
    if (lead == 0xF0) return {4, 0x90};
    // A second byte of 0x90 or more would pass U+10FFFF.
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {4};
}

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::string ToValidUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Form form = FormOf(static_cast<uint8_t>(bytes[0]));
        size_t good = 1;
        // Counts the bytes that fit the form. It starts at 1, so even an impossible lead byte is
        // consumed and the outer loop moves on.
        for (; good < std::min(form.length, bytes.size()); ++good) {
            const auto byte = static_cast<uint8_t>(bytes[good]);
            if (good == 1 ? byte < form.lowestSecond || byte > form.highestSecond : !IsContinuation(bytes[good])) break;
        }
        // A broken sequence becomes one U+FFFD for its fitting bytes, and reading resumes at the
        // byte that broke it: E2 82 41 gives U+FFFD, then "A".
        text += good == form.length ? bytes.substr(0, good) : "\uFFFD";
        bytes.remove_prefix(good);
    }
    return text;
}

int DataInputStream::Available() const {
    return static_cast<int>(std::min<size_t>(stream.size() - position, INT_MAX));
}

void DataInputStream::Close() {
    *this = DataInputStream({});
    // Set after the assignment, which replaces the whole object, this flag included.
    closed = true;
}

std::string_view DataInputStream::TakeUpTo(size_t count) {
    const std::string_view part = stream.substr(position, count);
    // Advances by what was found, not by what was asked, so the position never passes the end.
    position += part.size();
    return part;
}

std::string_view DataInputStream::Take(size_t count) {
    const std::string_view part = TakeUpTo(count);
    // The remaining bytes are already consumed when this throws.
    if (part.size() < count) throw Failure(closed ? "Stream is null" : "the data ends too soon");
    return part;
}

uint64_t DataInputStream::ReadBits(size_t byteCount) {
    uint64_t bits = 0;
    // The first byte is the highest: 01 02 gives 258. The unsigned cast keeps bytes from 0x80 up
    // from spreading their sign over the higher bits.
    for (const char byte : Take(byteCount)) bits = bits << 8 | static_cast<uint8_t>(byte);
    return bits;
}

float DataInputStream::ReadFloat() {
    // Reinterprets the bits and converts no number: 0x3F800000 becomes 1.0.
    return std::bit_cast<float>(ReadInt());
}

double DataInputStream::ReadDouble() {
    return std::bit_cast<double>(ReadLong());
}

std::string DataInputStream::DecodeUTF(int n) {
    // Checked before the cast, which would turn a negative length into a huge one.
    if (n < 0) throw Failure("index out of range");
    return ToValidUtf8(Take(static_cast<size_t>(n)));
}

void DataInputStream::ReadFully(std::span<std::byte> buffer) {
    const std::string_view part = TakeUpTo(buffer.size());
    // What is there is copied before the shortage is reported: with 5 bytes left for a buffer of
    // 8, the first 5 are filled and then it throws.
    std::ranges::copy(std::as_bytes(std::span(part)), buffer.begin());
    if (part.size() < buffer.size()) throw Failure(closed ? "Stream is null" : "the data ends too soon");
}

void DataInputStream::ReadFully(std::span<std::byte> buffer, int offset, int length) {
    // The faults are told in this order.
    if (length < 0) throw Failure("index out of range");
    // A zero length succeeds even on a closed stream, and its offset goes unchecked.
    if (length == 0) return;
    if (closed) throw Failure("Stream is null");
    if (!buffer.data()) throw Failure("buffer is null");
    ReadFully(CheckedPart(buffer, offset, length));
}

int DataInputStream::Read() {
    return Available() > 0 ? ReadUnsignedByte() : -1;
}

int DataInputStream::Read(std::span<std::byte> buffer) {
    // Capped at what is left, so ReadFully cannot run short; at the end the result is 0, not -1.
    const size_t count = std::min(buffer.size(), static_cast<size_t>(Available()));
    ReadFully(buffer.first(count));
    return static_cast<int>(count);
}

int DataInputStream::Read(std::span<std::byte> buffer, int offset, int length) {
    return Read(CheckedPart(buffer, offset, length));
}

std::optional<std::string> DataInputStream::ReadLine() {
    // Tells the end of the data from a blank line, which gives an empty text.
    if (Available() == 0) return std::nullopt;
    std::string line;
    for (int byte = Read(); byte != -1 && byte != '\n'; byte = Read()) {
        // Each byte is taken as one character up to U+00FF and written as UTF-8: E9 becomes C3 A9.
        // The newline is consumed but not kept; a carriage return stays in the line.
        if (byte >= 0x80) line += static_cast<char>(0xC0 | byte >> 6);
        line += static_cast<char>(byte >= 0x80 ? 0x80 | (byte & 0x3F) : byte);
    }
    return line;
}

int64_t DataInputStream::Skip(int64_t n) {
    return n > 0 ? std::ssize(TakeUpTo(static_cast<size_t>(n))) : 0;
}

int DataInputStream::SkipBytes(int n) {
    Skip(n);
    // Returns the count asked for even if the data ended sooner; Skip returns the real one.
    return std::max(n, 0);
}

template <class T>
std::vector<T> DataInputStream::ReadList(T (DataInputStream::*readOne)()) {
    std::vector<T> list;
    // The element count comes first in the data; a shortage midway throws and the partial list is
    // lost.
    for (int left = ReadUnsignedShort(); left > 0; --left) list.push_back((this->*readOne)());
    return list;
}

std::vector<int> DataInputStream::ReadListInt() {
    return ReadList(&DataInputStream::ReadInt);
}

std::vector<bool> DataInputStream::ReadListBool() {
    return ReadList(&DataInputStream::ReadBoolean);
}

std::vector<std::string> DataInputStream::ReadListString() {
    return ReadList(&DataInputStream::ReadUTF);
}

std::vector<int64_t> DataInputStream::ReadListLong() {
    return ReadList(&DataInputStream::ReadLong);
}

std::vector<float> DataInputStream::ReadListFloat() {
    return ReadList(&DataInputStream::ReadFloat);
}

std::u16string DataInputStream::ConvertUTF8WithBuf(std::string_view bytes, std::span<char16_t> units, int offset,
                                                   int size) {
    const std::span<const char> part = CheckedPart(std::span(bytes), offset, size);
    size_t made = 0;
    for (size_t at = 0; at < part.size();) {
        int unit = static_cast<uint8_t>(part[at++]);
        size_t following = 0;
        if ((unit & 0xE0) == 0xC0) {
            following = 1;
            unit &= 0x1F;
        } else if ((unit & 0xF0) == 0xE0) {
            following = 2;
            unit &= 0x0F;
        } else if (unit >= 0x80) {
            // Reached by stray continuation bytes and by leads from F0 up, so four-byte characters
            // are refused.
            throw Failure("K0065");
        }
        if (at + following > part.size()) throw Failure(following == 1 ? "K0062" : "K0063");
        for (const char byte : part.subspan(at, following)) {
            if (!IsContinuation(byte)) throw Failure(following == 1 ? "K0062" : "K0064");
            // Each following byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
            unit = unit << 6 | (byte & 0x3F);
        }
        at += following;
        if (made == units.size()) throw Failure("index out of range");
        units[made++] = static_cast<char16_t>(unit);
    }
    return {units.data(), made};
}

}  // namespace kerbside

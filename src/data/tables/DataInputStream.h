#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kerbside {

struct TestStruct {
    int Ele1 = 0;
    std::string Ele2;
};

struct SmallLevelItem {
    std::string name;
    int loopCount = 0, passRule = 0;
};

struct t_PropBuff {
    int type = 0, type1 = 0, target = 0, value = 0;
    float time = 0;
    std::vector<int> para;
};

struct PropValue {
    std::vector<int> ids;
    std::vector<std::string> count, value;
};

/// Reads big-endian values from bytes that outlive it. Unless it says otherwise, a reader that finds too few bytes
/// passes over them and throws a Failure.
class DataInputStream {
public:
    struct Failure : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit DataInputStream(std::string_view bytes) : stream(bytes) {}

    int Available() const;
    /// Forgets the bytes.
    void Close();

    bool ReadBoolean() { return ReadUnsignedByte() != 0; }
    int8_t ReadByte() { return static_cast<int8_t>(ReadBits(1)); }
    int ReadUnsignedByte() { return static_cast<int>(ReadBits(1)); }
    int16_t ReadShort() { return static_cast<int16_t>(ReadBits(2)); }
    int ReadUnsignedShort() { return static_cast<int>(ReadBits(2)); }
    char16_t ReadChar() { return static_cast<char16_t>(ReadBits(2)); }
    int ReadInt() { return static_cast<int32_t>(ReadBits(4)); }
    int64_t ReadLong() { return static_cast<int64_t>(ReadBits(8)); }
    float ReadFloat();
    double ReadDouble();
    /// A 16-bit length, then that many bytes of UTF-8.
    std::string ReadUTF() { return DecodeUTF(ReadUnsignedShort()); }
    /// Malformed bytes become U+FFFD.
    std::string DecodeUTF(int n);

    // Bytes of either sign go through std::as_writable_bytes. Those that there are fill the buffer before a Failure.
    void ReadFully(std::span<std::byte> buffer);
    void ReadFully(std::span<std::byte> buffer, int offset, int length);

    // These do not fail at the end of the data.
    /// The next byte, or -1.
    int Read();
    /// As many as there are; returns their count.
    int Read(std::span<std::byte> buffer);
    int Read(std::span<std::byte> buffer, int offset, int length);
    /// Up to a line feed, each byte taken as one character. Nothing at the end of the data.
    std::optional<std::string> ReadLine();
    /// Returns how many it passed over.
    int64_t Skip(int64_t n);
    /// Returns n, however many there were; 0 for a negative n.
    int SkipBytes(int n);

    /// Remembers the position for Reset.
    void Mark(int /*limit*/) { marked = position; }
    void Reset() { position = marked; }

    // A 16-bit count, then the elements.
    std::vector<int> ReadListInt();
    std::vector<bool> ReadListBool();
    std::vector<std::string> ReadListString();
    std::vector<int64_t> ReadListLong();
    std::vector<float> ReadListFloat();

    TestStruct ReadTestStruct() { return {ReadInt(), ReadUTF()}; }
    SmallLevelItem ReadSmallLevelItem() { return {ReadUTF(), ReadInt(), ReadInt()}; }
    t_PropBuff Readt_PropBuff() { return {ReadInt(), ReadInt(), ReadInt(), ReadInt(), ReadFloat(), ReadListInt()}; }
    PropValue ReadPropValue() { return {ReadListInt(), ReadListString(), ReadListString()}; }
    int ReadPropType() { return ReadInt(); }
    int Readt_SkillBuff() { return ReadInt(); }
    int Readt_PropUseType() { return ReadInt(); }

    /// Decodes the 1- to 3-byte forms of UTF-8 into `units` and returns those made. Anything else is a Failure.
    static std::u16string ConvertUTF8WithBuf(std::string_view bytes, std::span<char16_t> units, int offset, int size);

private:
    std::string_view TakeUpTo(size_t count);
    std::string_view Take(size_t count);
    uint64_t ReadBits(size_t byteCount);
    template <class T>
    std::vector<T> ReadList(T (DataInputStream::*readOne)());

    std::string_view stream;
    size_t position = 0, marked = 0;
    bool closed = false;
};

/// The text with each malformed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace kerbside

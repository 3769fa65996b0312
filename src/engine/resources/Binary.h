#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kerbside {

/// Writes compiled content in the machine's own byte order. Plain structs are copied whole, so they must have no
/// padding.
class BinaryWriter {
public:
    template <class T>
    void Write(const T& value) requires std::is_trivially_copyable_v<T> {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void WriteCount(size_t count) { Write(static_cast<uint32_t>(count)); }
    void WriteText(std::string_view text) {
        WriteCount(text.size());
        bytes.append(text);
    }
    template <class T>
    void WriteArray(const std::vector<T>& items) requires std::is_trivially_copyable_v<T> {
        WriteCount(items.size());
        if (!items.empty()) bytes.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T));
    }

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
};

/// Reads what a BinaryWriter wrote. Past the end it gives zeros and empty values, and Ok() turns false for good.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : rest(bytes) {}

    template <class T>
    T Read() requires std::is_trivially_copyable_v<T> {
        T value{};
        if (const std::string_view part = Take(sizeof value); ok) std::memcpy(&value, part.data(), sizeof value);
        return value;
    }
    /// A number of items that follow; never more than the remaining bytes could hold.
    size_t ReadCount(size_t leastItemSize = 1) {
        const size_t count = Read<uint32_t>();
        if (count > rest.size() / leastItemSize) Fail();
        return ok ? count : 0;
    }
    std::string ReadText() { return std::string(Take(ReadCount())); }
    template <class T>
    std::vector<T> ReadArray() requires std::is_trivially_copyable_v<T> {
        std::vector<T> items(ReadCount(sizeof(T)));
        if (!items.empty()) std::memcpy(items.data(), Take(items.size() * sizeof(T)).data(), items.size() * sizeof(T));
        return items;
    }

    bool Ok() const { return ok; }
    bool AtEnd() const { return rest.empty(); }
    /// For data that can be read but makes no sense.
    void Fail() {
        ok = false;
        rest = {};
    }

private:
    std::string_view Take(size_t size) {
        if (size > rest.size()) Fail();
        const std::string_view part = rest.substr(0, size);
        rest.remove_prefix(part.size());
        return part;
    }

    std::string_view rest;
    bool ok = true;
};

}  // namespace kerbside

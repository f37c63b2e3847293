#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// A binary layout is described once, as a function template over an archive. Run with an
// OutputArchive it gives the bytes; run with an InputArchive it checks them and takes them back.

namespace host {

static_assert(std::endian::native == std::endian::little, "Values are stored as they lie in memory");

/// Bytes that do not hold what their layout says.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept RawValue = std::is_trivially_copyable_v<T>;

class OutputArchive {
public:
    void Bytes(const void* data, std::size_t size) { m_bytes.append(static_cast<const char*>(data), size); }
    void Marker(std::string_view text) { m_bytes += text; }
    void Values(const RawValue auto&... values) { (Bytes(&values, sizeof values), ...); }
    void Count(std::int32_t count, int /*capacity*/) { Values(count); }
    void SizeOf(const auto& list, int capacity) { Count(static_cast<std::int32_t>(list.size()), capacity); }

    /// Stores the low bits of the value's whole part.
    template <class Stored>
    void Narrowed(auto value) {
        Values(static_cast<Stored>(static_cast<std::int64_t>(value)));
    }

    const std::string& Contents() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// Every operation throws FormatError when the input ends early or fails its check.
class InputArchive {
public:
    explicit InputArchive(std::istream& input) : m_input(input) {}

    void Bytes(void* data, std::size_t size) {
        if (!m_input.read(static_cast<char*>(data), static_cast<std::streamsize>(size))) {
            throw FormatError("the file is too short");
        }
    }

    void Marker(std::string_view text) {
        std::string found(text.size(), '\0');
        Bytes(found.data(), found.size());
        if (found != text) {
            throw FormatError("a marker is missing");
        }
    }

    void Values(RawValue auto&... values) { (Bytes(&values, sizeof values), ...); }

    void Count(std::int32_t& count, int capacity) {
        Values(count);
        if (count < 0 || count > capacity) {
            throw FormatError("a count is out of range");
        }
    }

    void SizeOf(auto& list, int capacity) {
        std::int32_t size = 0;
        Count(size, capacity);
        list.resize(size);
    }

    template <class Stored>
    void Narrowed(auto& value) {
        Stored stored{};
        Values(stored);
        value = stored;
    }

private:
    std::istream& m_input;
};

}  // namespace host

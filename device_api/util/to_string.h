#pragma once

// The text of values, lists, pairs and records, for the log.

#include <locale>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "fenwarde/Data.h"

namespace fenwarde {

inline std::ostream& operator<<(std::ostream& stream, const com_vum_yolv_zup2_data::Data& record) {
    return stream << record.toString();
}

template <class T>
std::ostream& operator<<(std::ostream& stream, const std::vector<T>& values);

template <class First, class Second>
std::ostream& operator<<(std::ostream& stream, const std::pair<First, Second>& pair) {
    return stream << "{ [pair] first = [" << pair.first << "] second = [" << pair.second << "] }";
}

/// A stream whose numbers look the same whatever locale the program has chosen.
inline std::ostringstream textStream() {
    std::ostringstream stream;
    stream.exceptions(std::ios::badbit);
    stream.imbue(std::locale::classic());
    return stream;
}

template <class T>
void writeJoined(std::ostream& stream, const T* values, std::size_t count, const char* separator) {
    for (std::size_t i = 0; i < count; ++i) {
        stream << (i > 0 ? separator : "") << values[i];
    }
}

/// A list of search keys has a form of its own. Any other is its elements, joined by commas.
template <class T>
std::ostream& operator<<(std::ostream& stream, const std::vector<T>& values) {
    if constexpr (std::is_enum_v<T>) {
        writeJoined(stream << "{ [vector] ", values.data(), values.size(), "");
        stream << " }";
    } else {
        writeJoined(stream, values.data(), values.size(), ",");
    }
    return stream;
}

/// The values joined by commas, or "NULL".
template <class T>
std::string toString(const T* values, std::size_t count = 1) {
    if (!values) {
        return "NULL";
    }
    std::ostringstream stream = textStream();
    writeJoined(stream, values, count, ",");
    return stream.str();
}

template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::ostringstream stream = textStream();
    (stream << ... << pieces);
    return stream.str();
}

}  // namespace fenwarde

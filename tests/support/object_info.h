#pragma once

#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

namespace support {

// The arguments of one UpdateObjInfo, with a text form that carries them between processes without loss.
struct ObjectInfo {
    std::string name;
    std::string place;
    std::int32_t x = 0, y = 0, z = 0;
    double vx = 0, vy = 0, vz = 0;

    std::string Text() const {
        std::ostringstream text;
        text << std::quoted(name) << ' ' << std::quoted(place) << ' ' << x << ' ' << y << ' ' << z << ' '
             << std::setprecision(17) << vx << ' ' << vy << ' ' << vz;
        return text.str();
    }

    // By the text, in which a NaN equals itself and -0 is not 0.
    bool operator==(const ObjectInfo& other) const { return Text() == other.Text(); }
};

inline std::ostream& operator<<(std::ostream& stream, const ObjectInfo& info) {
    return stream << info.Text();
}

inline std::istream& operator>>(std::istream& stream, ObjectInfo& info) {
    stream >> std::quoted(info.name) >> std::quoted(info.place) >> info.x >> info.y >> info.z;
    for (double* value : {&info.vx, &info.vy, &info.vz}) {
        std::string word;
        stream >> word;
        *value = std::strtod(word.c_str(), nullptr);  // A stream does not read "inf" or "nan".
    }
    return stream;
}

}  // namespace support

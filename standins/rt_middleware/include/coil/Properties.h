#pragma once

#include <map>
#include <string>

namespace coil {

class Properties {
public:
    // Reads keys and values by turns, up to the first empty key.
    explicit Properties(const char* const table[]) {
        for (; **table != '\0'; table += 2) {
            m_values[table[0]] = table[1];
        }
    }

    // For the layer's own use. Empty if the key is not there.
    std::string Value(const std::string& key) const {
        const auto found = m_values.find(key);
        return found != m_values.end() ? found->second : std::string();
    }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace coil

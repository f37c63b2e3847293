#pragma once

#include <clocale>
#include <optional>
#include <string>
#include <string_view>

namespace fenwarde {

/// The character set of native text.
enum class Charset {
    Utf8,
    Locale,  // That of the environment's locale, with plain C counted as UTF-8.
};

/// A locale of Charset::Locale, which the program may never have made its own. The caller owns it. Null if
/// there is none.
locale_t newEnvironmentLocale();

/// Malformed bytes become U+FFFD.
std::u16string decode(std::string_view text, Charset charset);

/// Half a surrogate pair becomes U+FFFD, and a character that the set lacks becomes "?".
std::string encode(std::u16string_view text, Charset charset);

/// The integer at the start of the text, after any white space.
std::optional<int> fromString(const std::string& text);

}  // namespace fenwarde

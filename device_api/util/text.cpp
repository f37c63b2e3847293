#include "device_api/util/text.h"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <locale>
#include <sstream>
#include <system_error>

namespace fenwarde {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;  // From here on, UTF-16 needs a pair of surrogates.
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr char16_t kSurrogateBits = 0x3FF;
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

/// Takes one character off the front. Of a malformed one it takes the bytes that could have begun a good one.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return kReplacement;
    }
    // The range of the second byte rules out overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (byte < lowest || byte > highest) {
            return kReplacement;
        }
        character = character << 6 | (byte & 0x3F);
        text.remove_prefix(1);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

char32_t takeCharacter(std::u16string_view& text) {
    const auto isIn = [](char16_t range, char16_t unit) { return (unit & ~kSurrogateBits) == range; };
    const char16_t first = text.front();
    text.remove_prefix(1);
    if (isIn(kHighSurrogate, first) && !text.empty() && isIn(kLowSurrogate, text.front())) {
        const char16_t second = text.front();
        text.remove_prefix(1);
        return kFirstPaired + ((first & kSurrogateBits) << 10 | (second & kSurrogateBits));
    }
    return isIn(kHighSurrogate, first) || isIn(kLowSurrogate, first) ? kReplacement : first;
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
    text += static_cast<char>(0xFF80U >> following | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

void append(std::u16string& text, char32_t character) {
    if (character < kFirstPaired) {
        text += static_cast<char16_t>(character);
        return;
    }
    text += static_cast<char16_t>(kHighSurrogate | (character - kFirstPaired) >> 10);
    text += static_cast<char16_t>(kLowSurrogate | (character & kSurrogateBits));
}

/// Between UTF-8 and UTF-16. Nearly every call does this, so it does without the cost of opening iconv.
template <class To, class From>
To transcode(From text) {
    To result;
    result.reserve(text.size());
    while (!text.empty()) {
        append(result, takeCharacter(text));
    }
    return result;
}

/// The name of the locale's character set; empty where that is UTF-8 or counts as such.
const std::string& legacyCharset() {
    // Never destroyed: the destructors of the program's globals may still need it.
    static const std::string& charset = *new std::string([] {
        locale_t locale = newEnvironmentLocale();
        if (!locale) {
            return std::string();
        }
        const std::string name = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
        return name == "UTF-8" ? std::string() : name;
    }());
    return charset;
}

class Iconv {
public:
    Iconv(const char* from, const char* to) : m_handle(iconv_open(to, from)) {
        if (reinterpret_cast<std::intptr_t>(m_handle) == -1) {
            throw std::system_error(errno, std::generic_category(), "iconv_open");
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    ~Iconv() { iconv_close(m_handle); }

    /// Converts all of the text. Where it cannot go on, skip takes something off the text's front.
    template <class Out, class In, class Skip>
    std::basic_string<Out> convert(std::basic_string_view<In> text, Out substitute, Skip skip) {
        std::basic_string<Out> result;
        while (!text.empty()) {
            if (!convertSome(&text, result)) {
                skip(text);
                result += substitute;
            }
        }
        convertSome<In>(nullptr, result);
        return result;
    }

private:
    /// False at input that cannot be converted. Without input, gives up what iconv has held back.
    template <class In, class Out>
    bool convertSome(std::basic_string_view<In>* text, std::basic_string<Out>& result) {
        std::array<Out, 256> buffer{};
        char* in = text ? const_cast<char*>(reinterpret_cast<const char*>(text->data())) : nullptr;
        char* out = reinterpret_cast<char*>(buffer.data());
        std::size_t inLeft = text ? text->size() * sizeof(In) : 0;
        std::size_t outLeft = sizeof buffer;
        const bool good = iconv(m_handle, &in, &inLeft, &out, &outLeft) != SIZE_MAX || errno == E2BIG;
        result.append(buffer.data(), buffer.size() - outLeft / sizeof(Out));
        if (text) {
            text->remove_prefix(text->size() - inLeft / sizeof(In));
        }
        return good;
    }

    iconv_t m_handle;
};

}  // namespace

locale_t newEnvironmentLocale() {
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", nullptr)) {
        if (std::string_view(nl_langinfo_l(CODESET, locale)) != "ANSI_X3.4-1968") {
            return locale;
        }
        freelocale(locale);
    }
    return newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
}

std::u16string decode(std::string_view text, Charset charset) {
    if (charset == Charset::Utf8 || legacyCharset().empty()) {
        return transcode<std::u16string>(text);
    }
    return Iconv(legacyCharset().c_str(), kUtf16).convert(text, kReplacement, [](std::string_view& rest) {
        rest.remove_prefix(1);
    });
}

std::string encode(std::u16string_view text, Charset charset) {
    if (charset == Charset::Utf8 || legacyCharset().empty()) {
        return transcode<std::string>(text);
    }
    return Iconv(kUtf16, legacyCharset().c_str()).convert(text, '?', [](std::u16string_view& rest) {
        takeCharacter(rest);
    });
}

std::optional<int> fromString(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    int value = 0;
    return stream >> value ? std::optional(value) : std::nullopt;
}

}  // namespace fenwarde

#pragma once

#include <jni.h>

#include <string>

namespace com_vum_yolv_zup2_data {

/// Converts between native text and Java strings.
///
/// Native text is UTF-8 when the flag is false. When it is true, it is in the character set of the
/// environment's locale, where plain C counts as UTF-8. Malformed bytes become U+FFFD, and a character that
/// the locale lacks becomes "?".
class StringHelper {
public:
    /// A new local reference, null if the JVM is out of memory.
    static jstring getString(JNIEnv* env, const std::string& text, bool wide);

    /// With the flag set, the text ends before its first NUL.
    static std::string getString(JNIEnv* env, jstring text, bool bytes);

private:
    StringHelper() = default;
};

}  // namespace com_vum_yolv_zup2_data

#pragma once

// The arguments of a facade operation. Each knows how it is logged, passed to Java and read back.

#include <string>
#include <type_traits>
#include <vector>

#include "device_api/jvm/converters.h"
#include "device_api/util/logging.h"
#include "fenwarde/CallbackHandler.h"

namespace fenwarde {

/// The name of an argument that reaches no log.
constexpr const char* kUnlogged = nullptr;

/// The steps that forward() takes with each argument, in their order. A kind of argument hides those that it
/// has a use for, and adds pass(), which gives its Java value.
struct Argument {
    static void logInput(const Trace& /*trace*/) {}
    static void clear() {}
    static void readBack(Jni /*jni*/) {}
    static void logOutput(const Trace& /*trace*/) {}
};

template <class T>
class Input : public Argument {
public:
    Input(const char* name, const T& value, Charset charset)
        : m_name(name), m_value(value), m_charset(charset) {}

    void logInput(const Trace& trace) const {
        if (m_name) {
            trace.show(Level::Debug, "input: ", m_name, " = ", m_value);
        }
    }

    auto pass(Jni jni, const Trace& /*trace*/) const {
        if constexpr (std::is_scalar_v<T>) {
            return m_value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return toJava(jni, m_value, m_charset);
        } else {
            return toJava(jni, m_value);
        }
    }

private:
    const char* m_name;
    const T& m_value;
    Charset m_charset;
};

/// Java fills a holder: a StringBuffer for a string, an ArrayList for a vector, a new record for a record.
template <class T>
class Output : public Argument {
public:
    Output(const char* name, T& value, Charset charset) : m_name(name), m_value(value), m_charset(charset) {}

    void clear() {
        if constexpr (kIsList<T>) {
            m_value.clear();
        }
    }

    jobject pass(Jni jni, const Trace& /*trace*/) {
        if constexpr (std::is_same_v<T, std::string>) {
            return m_holder = jni.create(Method::StringBuffer_new);
        } else if constexpr (kIsList<T>) {
            return m_holder = jni.create(Method::ArrayList_new);
        } else {
            return m_holder = jni.create(Schema<T>::kConstructor);
        }
    }

    void readBack(Jni jni) {
        if constexpr (!std::is_same_v<T, std::string>) {
            m_value = fromJava<T>(jni, m_holder);
        } else if (jobject text = jni.call<jobject>(m_holder, Method::StringBuffer_toString)) {
            m_value = convert(jni, text, To<T>(), m_charset);
        }
    }

    void logOutput(const Trace& trace) const {
        if (m_name) {
            trace.show(Level::Debug, "output: ", m_name, " = ", m_value);
        }
    }

protected:
    /// Makes the caller's value the holder.
    jobject passValue(Jni jni) { return m_holder = toJava(jni, m_value); }

private:
    const char* m_name;
    T& m_value;
    Charset m_charset;
    jobject m_holder = nullptr;
};

/// An output whose holder starts as the caller's record, so the fields that Java leaves alone come back.
template <class Record>
class Update : public Output<Record> {
public:
    Update(const char* name, Record& value) : Output<Record>(name, value, Charset::Utf8) {}

    jobject pass(Jni jni, const Trace& /*trace*/) { return this->passValue(jni); }
};

/// Tells Java whether there is a native handler. The Java object carries nothing: deliveries go by key.
class Handler : public Argument {
public:
    explicit Handler(const com_vum_yolv_zup2_api::CallbackHandler* handler) : m_exists(handler != nullptr) {}

    jobject pass(Jni jni, const Trace& /*trace*/) const {
        return m_exists ? jni.create(Method::NativeCallbackHandlerImpl_new) : nullptr;
    }

private:
    bool m_exists;
};

template <class T>
Input<T> in(const char* name, const T& value, Charset charset = Charset::Utf8) {
    return {name, value, charset};
}

template <class T>
Output<T> out(const char* name, T& value, Charset charset = Charset::Utf8) {
    return {name, value, charset};
}

}  // namespace fenwarde

#pragma once

#include <jni.h>

#include <exception>
#include <type_traits>

#include "device_api/jvm/gate.h"
#include "device_api/jvm/java_api.h"
#include "device_api/jvm/java_api_info.h"
#include "fenwarde/JniManager.h"

namespace fenwarde {

using com_vum_yolv_zup2_api::JniManager;

/// Stands for an exception that Java threw, and that has been cleared.
class JavaException : public std::exception {};

/// A thread's JNI environment, with calls by id. Where Java throws, these throw JavaException, so no
/// exception is ever pending afterwards.
class Jni {
public:
    explicit Jni(JNIEnv* env) : m_env(env) {}

    /// For the functions of JNI itself. Follow one that can fail with check().
    JNIEnv* operator->() const { return m_env; }

    void check() const {
        if (m_env->ExceptionCheck()) {
            m_env->ExceptionClear();
            throw JavaException();
        }
    }

    template <class Result>
    Result checked(Result result) const {
        check();
        return result;
    }

    template <class Result, class... Arguments>
    Result call(jobject self, Method method, Arguments... arguments) const {
        jmethodID id = JavaApiInfo::getMethod(method);
        if constexpr (std::is_void_v<Result>) {
            m_env->CallVoidMethod(self, id, arguments...);
            check();
        } else if constexpr (std::is_same_v<Result, bool>) {
            return checked(m_env->CallBooleanMethod(self, id, arguments...)) != JNI_FALSE;
        } else if constexpr (std::is_same_v<Result, int>) {
            return checked(m_env->CallIntMethod(self, id, arguments...));
        } else if constexpr (std::is_same_v<Result, double>) {
            return checked(m_env->CallDoubleMethod(self, id, arguments...));
        } else {
            return checked(m_env->CallObjectMethod(self, id, arguments...));
        }
    }

    template <class Result, class... Arguments>
    Result callStatic(Method method, Arguments... arguments) const {
        jmethodID id = JavaApiInfo::getMethod(method);
        if constexpr (std::is_same_v<Result, int>) {
            return checked(m_env->CallStaticIntMethod(ownerOf(method), id, arguments...));
        } else {
            return checked(m_env->CallStaticObjectMethod(ownerOf(method), id, arguments...));
        }
    }

    template <class... Arguments>
    jobject create(Method constructor, Arguments... arguments) const {
        return checked(
            m_env->NewObject(ownerOf(constructor), JavaApiInfo::getMethod(constructor), arguments...));
    }

    /// The object must not be null, which JNI counts as an instance of every class.
    bool isA(jobject object, Class javaClass) const {
        return m_env->IsInstanceOf(object, JavaApiInfo::getClass(javaClass)) != JNI_FALSE;
    }

private:
    static jclass ownerOf(Method method) { return JavaApiInfo::getClass(describe(method).owner); }

    JNIEnv* m_env;
};

/// The calling thread's use of the JVM, which cannot stop while this lives. False if there is none to use.
class JvmAccess {
public:
    explicit JvmAccess(Gate& gate) : m_pass(gate), m_env(m_pass ? JniManager::getJniEnv() : nullptr) {}

    explicit operator bool() const { return m_env != nullptr; }
    Jni jni() const { return Jni(m_env); }

private:
    Gate::Pass m_pass;
    JNIEnv* m_env;
};

/// Releases the local references that are made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(Jni jni) : m_jni(jni) {
        if (jni->PushLocalFrame(JniManager::LOCAL_FRAME_CAPACITY) != JNI_OK) {
            jni->ExceptionClear();
            throw JavaException();
        }
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() { m_jni->PopLocalFrame(nullptr); }

private:
    Jni m_jni;
};

/// What a function gives, or the fallback if Java throws on the way.
template <class Result, class Function>
Result unlessJavaThrows(const Function& function, const Result& fallback) {
    try {
        return function();
    } catch (const JavaException&) {
        return fallback;
    }
}

}  // namespace fenwarde

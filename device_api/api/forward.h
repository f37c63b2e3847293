#pragma once

// The steps that all facades share.

#include <tuple>

#include "device_api/api/arguments.h"
#include "device_api/jvm/operation.h"
#include "fenwarde/Auth.h"

namespace fenwarde {

/// The log prefix and the level of faults for the facade operation that calls this method.
Operation operationFor(Method method);

/// Logs that getInstance or login has nothing to call.
void reportCannotCall(const Operation& operation, Method method);

/// Calls a method of a facade's Java object and gives its result. If that is OK, also calls onSuccess.
template <class OnSuccess, class... Arguments>
int forwardThen(const OnSuccess& onSuccess, jobject self, Method method, Arguments... arguments) noexcept {
    const Operation operation = operationFor(method);
    return operation.run([&] {
        const JvmAccess access(callGate);
        if (!access || !self) {
            return ZupSystem::ERROR_JNI;
        }
        const Jni jni = access.jni();
        const LocalFrame frame(jni);

        (arguments.logInput(operation), ...);
        (arguments.clear(), ...);
        const std::tuple<decltype(arguments.pass(jni, operation))...> values{
            arguments.pass(jni, operation)...};
        const int result = operation.callJava(method, [&] {
            return std::apply([&](auto... value) { return jni.call<int>(self, method, value...); }, values);
        });
        (arguments.readBack(jni), ...);
        (arguments.logOutput(operation), ...);

        if (result == ZupSystem::OK) {
            onSuccess();
        }
        return result;
    });
}

template <class... Arguments>
int forward(jobject self, Method method, Arguments... arguments) noexcept {
    return forwardThen([] {}, self, method, arguments...);
}

/// The course of getInstance and login: gives wrap(call(jni)), or an empty Result where that is not to be
/// had. A call that lacks its Java object is not callable.
template <class Result, class Call, class Wrap>
Result obtain(Method method, const Call& call, const Wrap& wrap, bool callable = true) noexcept {
    const Operation operation = operationFor(method);
    operation.start();
    Result result{};
    operation.guard([&] {
        const JvmAccess access(callGate);
        if (!access || !callable) {
            reportCannotCall(operation, method);
            return ZupSystem::ERROR_JNI;
        }
        const LocalFrame frame(access.jni());
        if (jobject object = operation.callJava(
                method, [&] { return call(access.jni()); }, jobject{})) {
            result = wrap(object);
        }
        return ZupSystem::OK;
    });
    operation.end();
    return result;
}

/// The getInstance of a facade that takes a token. make gives a new facade for the Java object.
template <class Make>
auto instantiate(Method factory, com_vum_yolv_zup2_api::Auth::Token& token, const Make& make) {
    using Facade = std::remove_pointer_t<std::invoke_result_t<Make, jobject>>;
    const auto call = [&](Jni jni) { return jni.callStatic<jobject>(factory, token.getValue()); };
    return obtain<com_vum_yolv_zup2_util::ApiRef<Facade>>(factory, call, make);
}

}  // namespace fenwarde

#pragma once

#include "device_api/jvm/jni_calls.h"
#include "device_api/util/logging.h"
#include "fenwarde/ZupSystem.h"

namespace fenwarde {

using com_vum_yolv_zup2_api::ZupSystem;

/// An operation at the library's edge, where exceptions end and become log lines and result codes.
class Operation : public Trace {
public:
    explicit constexpr Operation(const Trace& trace, Level faultLevel = Level::Error)
        : Trace(trace), m_faultLevel(faultLevel) {}

    /// What the body gives, or the failure if it throws.
    template <class Body, class Result = int>
    Result guard(const Body& body, Result failure = ZupSystem::ERROR_DEVICE) const noexcept {
        try {
            return body();
        } catch (const JavaException&) {
            reportJavaException();
        } catch (...) {
            // The line below is all that is said of it.
        }
        say(m_faultLevel, "ERROR");
        return failure;
    }

    /// The guarded body between the operation's first and last lines.
    template <class Body>
    int run(const Body& body) const noexcept {
        start();
        return finish(guard(body));
    }

    /// The Java call that the operation exists for. If Java throws, the operation goes on with the failure.
    template <class Call, class Result = int>
    Result callJava(Method method, const Call& call, Result failure = ZupSystem::ERROR_DEVICE) const {
        say(Level::Info, "call java ", describe(method).name);
        try {
            return call();
        } catch (const JavaException&) {
            reportJavaException();
            return failure;
        }
    }

private:
    void reportJavaException() const { say(m_faultLevel, "exception occurred in java"); }

    Level m_faultLevel;
};

}  // namespace fenwarde

#include "fenwarde/ZupSystem.h"

#include <atomic>
#include <mutex>

#include "device_api/jvm/gate.h"
#include "device_api/jvm/java_api_info.h"
#include "device_api/jvm/operation.h"
#include "fenwarde/Event.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

namespace {

std::mutex lifeCycleMutex;
std::atomic<bool> isInit = false;

/// Runs initialize or destroy, one at a time. A handler gets its answer at once: the thread that holds the
/// lock may be waiting for it.
template <class Body>
int changeState(const Operation& operation, int answerToHandlers, const Body& body) {
    std::unique_lock lock(lifeCycleMutex, std::defer_lock);
    if (!Gate::holdsPass()) {
        lock.lock();
    }
    operation.start(Level::Info);
    return operation.finish(lock ? operation.guard(body) : answerToHandlers, Level::Info);
}

int callJavaSide(const Operation& operation, Method method) {
    const JvmAccess access(jvmGate);
    if (!access) {
        return ZupSystem::ERROR_JNI;
    }
    return operation.callJava(method, [&] { return access.jni().callStatic<int>(method); });
}

}  // namespace

int ZupSystem::initialize() {
    const Operation operation({"ZupSystem", "Initialize"});
    return changeState(operation, isInit ? NG_DEVICE_INIT : ERROR_START_JVM, [&] {
        if (isInit) {
            return NG_DEVICE_INIT;
        }
        if (JniManager::startVM() < 0) {
            return ERROR_START_JVM;
        }
        if (JavaApiInfo::prepare() < 0) {
            return ERROR_JNI;
        }
        callGate.open();
        if (Event::prepare() < 0) {
            return ERROR_LIBRARY;
        }
        const int result = callJavaSide(operation, Method::ZupSystem_initialize);
        isInit = result == OK;
        return result;
    });
}

int ZupSystem::destroy() {
    const Operation operation({"ZupSystem", "destroy"});
    return changeState(operation, isInit ? ERROR_STOP_JVM : NG_DEVICE_NO_INIT, [&] {
        if (!isInit.exchange(false)) {
            return NG_DEVICE_NO_INIT;
        }
        callGate.close();
        const int result = callJavaSide(operation, Method::ZupSystem_destroy);
        if (result != OK) {
            callGate.open();  // The JVM runs on, and so do the facades.
            return result;
        }
        return JniManager::stopVM();
    });
}

bool ZupSystem::isInitialize() {
    return isInit;
}

int ZupSystem::detachCurrentThread() {
    return Operation({"ZupSystem", "detachCurrentThread"}).run(JniManager::removeJniEnv);
}

}  // namespace com_vum_yolv_zup2_api

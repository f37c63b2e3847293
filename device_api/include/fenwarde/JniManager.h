#pragma once

#include <jni.h>

namespace com_vum_yolv_zup2_api {

/// The owner of the JVM. ZupSystem and the facades drive it; a program needs it only for JNI calls of its
/// own, and must have ended those before ZupSystem::destroy. Results are the codes of ZupSystem.
class JniManager {
public:
    static constexpr int LOCAL_FRAME_CAPACITY = 50;

    /// Starts the JVM with the jars of $ZUPAPI_HOME/device/bin. A process can start only one.
    static int startVM();

    /// Waits for the calls and handlers that are running, and stops the JVM.
    static int stopVM();

    /// The calling thread's environment, null without a JVM. Attaches the thread until it ends, if need be.
    static JNIEnv* getJniEnv();

    /// Detaches the calling thread, if getJniEnv attached it.
    static int removeJniEnv();

    /// Trades a local reference for a global one that lives until the JVM stops.
    static jobject getGlobalRef(jobject local);

private:
    JniManager() = default;

    static void removeGlobalRefs();
};

}  // namespace com_vum_yolv_zup2_api

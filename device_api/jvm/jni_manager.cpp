#include "fenwarde/JniManager.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "device_api/jvm/gate.h"
#include "device_api/jvm/operation.h"
#include "device_api/util/paths.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

namespace {

std::atomic<JavaVM*> jvm = nullptr;

std::mutex globalRefsMutex;
std::vector<jobject> globalRefs;

/// Attaches threads to the JVM, and detaches each one when it ends.
class AttachedThreads {
public:
    enum class Reason { StartedJvm, CalledLibrary };

    AttachedThreads() { pthread_key_create(&m_key, &onThreadEnd); }
    AttachedThreads(const AttachedThreads&) = delete;
    AttachedThreads& operator=(const AttachedThreads&) = delete;
    ~AttachedThreads() { pthread_key_delete(m_key); }

    /// As a daemon, since stopping the JVM waits for every thread that is not one.
    JNIEnv* attach(JavaVM* vm, Reason reason) {
        void* env = nullptr;
        if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
            return nullptr;
        }
        threadReason = reason;
        pthread_setspecific(m_key, vm);
        return static_cast<JNIEnv*>(env);
    }

    /// Fails on a thread with Java frames on its stack.
    bool detach(JavaVM* vm) {
        return vm->DetachCurrentThread() == JNI_OK && pthread_setspecific(m_key, nullptr) == 0;
    }

    bool isAttachedFor(Reason reason) const { return pthread_getspecific(m_key) && threadReason == reason; }

private:
    // Runs after the thread's thread_local destructors, which may still call the library.
    static void onThreadEnd(void* vm) {
        if (const Gate::Pass pass(jvmGate); pass) {
            static_cast<JavaVM*>(vm)->DetachCurrentThread();
        }
    }

    static inline thread_local Reason threadReason = Reason::CalledLibrary;
    pthread_key_t m_key{};
};

AttachedThreads attachedThreads;

/// The working directory comes last, so that a class which happens to lie there cannot replace a jar's.
std::string classPathOption(const std::string& home) {
    std::string option = "-Djava.class.path=";
    FileUtil jars;
    for (int left = jars.search((home + "device/bin").c_str(), "*.jar", true); left > 0; --left) {
        option += jars.next() + ":";
    }
    return option + ".";
}

/// The Java side loads this library by name, but knows nothing of the run path by which the program found it.
/// The JVM appends this property to its own directories, whereas java.library.path would replace the user's.
std::string libraryPathOption() {
    return "-Dsun.boot.library.path=" + getModulePath().parent_path().string();
}

/// The JVM fences the main thread's stack in at the size that it gives its own threads, so that size follows
/// the program's limit, within the range that the JVM takes.
std::string stackSizeOption() {
    constexpr rlim_t kMegabyte = 1 << 20;
    constexpr rlim_t kWhenUnlimited = 256 * kMegabyte;  // Each Java thread reserves as much.
    rlimit stack{};
    getrlimit(RLIMIT_STACK, &stack);
    const rlim_t size = stack.rlim_cur == RLIM_INFINITY ? kWhenUnlimited : stack.rlim_cur;
    return "-Xss" + std::to_string(std::clamp(size, kMegabyte, 1024 * kMegabyte));
}

/// A thread that attaches has no context class loader, where a JVM's first thread has the system's.
void useSystemClassLoader(Jni jni) {
    const LocalFrame frame(jni);
    const auto callGetter = [&](jclass owner, const char* name, const char* signature) {
        jmethodID getter = jni.checked(jni->GetStaticMethodID(owner, name, signature));
        return jni.checked(jni->CallStaticObjectMethod(owner, getter));
    };
    jclass loaders = jni.checked(jni->FindClass("java/lang/ClassLoader"));
    jclass threads = jni.checked(jni->FindClass("java/lang/Thread"));
    jobject loader = callGetter(loaders, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject thread = callGetter(threads, "currentThread", "()Ljava/lang/Thread;");
    jni->CallVoidMethod(
        thread, jni.checked(jni->GetMethodID(threads, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V")),
        loader);
    jni.check();
}

int createJvm(const std::string& home, const Trace& trace) {
    std::string classPath = classPathOption(home);
    std::string libraryPath = libraryPathOption();
    std::string stackSize = stackSizeOption();
    std::string leaveSignals = "-Xrs";  // SIGINT, SIGTERM, SIGHUP and SIGQUIT stay the program's.
    trace.say(Level::Info, "import lib:", classPath);

    std::array<JavaVMOption, 4> options{{{classPath.data(), nullptr},
                                         {libraryPath.data(), nullptr},
                                         {stackSize.data(), nullptr},
                                         {leaveSignals.data(), nullptr}}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_TRUE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    // A starting JVM switches the whole process to the environment's locale, but only to read it.
    const std::string programLocale = std::setlocale(LC_ALL, nullptr);
    const jint created = JNI_CreateJavaVM(&vm, &env, &arguments);
    std::setlocale(LC_ALL, programLocale.c_str());
    trace.say(Level::Info, "create jvm ret=", created);
    if (created != JNI_OK) {
        return ZupSystem::ERROR_START_JVM;
    }
    jvm = vm;
    jvmGate.open();
    exitGate.open();
    // A handler that never returns must not keep the process from ending.
    std::atexit([] { exitGate.abandon(std::chrono::seconds(1)); });

    // The JVM has attached this thread as no daemon, so no other thread could stop it.
    attachedThreads.detach(vm);
    JNIEnv* daemonEnv = attachedThreads.attach(vm, AttachedThreads::Reason::StartedJvm);
    if (!daemonEnv) {
        return ZupSystem::ERROR_START_JVM;
    }
    useSystemClassLoader(Jni(daemonEnv));
    return ZupSystem::OK;
}

JNIEnv* findOrAttach(const Trace& trace) {
    const Gate::Pass pass(jvmGate);
    if (!pass) {
        return nullptr;
    }
    if (void* env = nullptr; jvm.load()->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    JNIEnv* env = attachedThreads.attach(jvm, AttachedThreads::Reason::CalledLibrary);
    if (env) {
        trace.say(Level::Info, "thread ", gettid(), "is attached");
    }
    return env;
}

}  // namespace

int JniManager::startVM() {
    const Operation operation({"JniManager", "StartVM"});
    operation.start();
    bool hasHome = true;
    const int result = operation.guard([&] {
        const std::string home = getEnvDirectory(kHomeVariable);
        hasHome = !home.empty();
        if (!hasHome) {
            writeLog(Level::Error, "ZUPAPI_HOME not found.");
            return ZupSystem::ERROR_START_JVM;
        }
        return createJvm(home, operation);
    });
    return hasHome ? operation.finish(result) : result;
}

int JniManager::stopVM() {
    return Operation({"JniManager", "stopVM"}).run([] {
        if (!jvm) {
            return ZupSystem::ERROR_NO_JVM;
        }
        if (Gate::holdsPass()) {
            return ZupSystem::ERROR_STOP_JVM;
        }
        callGate.closeForGood();
        removeGlobalRefs();
        JavaVM* vm = jvm.exchange(nullptr);
        // DestroyJavaVM waits until one non-daemon thread is left, which is meant to be its caller.
        const bool stopped = vm && attachedThreads.detach(vm) && vm->DestroyJavaVM() >= 0;
        return stopped ? ZupSystem::OK : ZupSystem::ERROR_STOP_JVM;
    });
}

JNIEnv* JniManager::getJniEnv() {
    constexpr Trace kTrace("JniManager", "getJniEnv");
    kTrace.start();
    JNIEnv* env = findOrAttach(kTrace);
    kTrace.end();
    return env;
}

int JniManager::removeJniEnv() {
    const Operation operation({"JniManager", "removeJniEnv"});
    return operation.run([&] {
        const Gate::Pass pass(jvmGate);
        if (!pass || !attachedThreads.isAttachedFor(AttachedThreads::Reason::CalledLibrary) ||
            !attachedThreads.detach(jvm)) {
            return ZupSystem::ERROR_JNI;
        }
        operation.say(Level::Info, "thread ", gettid(), "is detached");
        return ZupSystem::OK;
    });
}

jobject JniManager::getGlobalRef(jobject local) {
    if (!local) {
        return nullptr;
    }
    const JvmAccess access(jvmGate);
    if (!access) {
        return nullptr;
    }
    jobject global = access.jni()->NewGlobalRef(local);
    access.jni()->DeleteLocalRef(local);
    if (global) {
        const std::lock_guard lock(globalRefsMutex);
        globalRefs.push_back(global);
    }
    return global;
}

void JniManager::removeGlobalRefs() {
    JNIEnv* env = getJniEnv();
    jvmGate.closeForGood();  // Until then a delivery may be using the cached classes.
    const std::lock_guard lock(globalRefsMutex);
    if (env) {
        for (jobject global : globalRefs) {
            env->DeleteGlobalRef(global);
        }
    }
    globalRefs.clear();
}

}  // namespace com_vum_yolv_zup2_api

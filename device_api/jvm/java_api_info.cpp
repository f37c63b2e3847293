#include "device_api/jvm/java_api_info.h"

#include <algorithm>
#include <array>

#include "device_api/jvm/java_api.h"
#include "device_api/jvm/operation.h"
#include "fenwarde/JniManager.h"

namespace fenwarde {
namespace {

template <class Id, class Handle, std::size_t kCount>
class Cache {
public:
    void put(Id id, Handle handle) {
        if (!get(id)) {
            m_handles.at(static_cast<std::size_t>(id)) = handle;
        }
    }

    Handle get(Id id) const {
        const auto index = static_cast<std::size_t>(id);
        return index < kCount ? m_handles[index] : nullptr;
    }

private:
    std::array<Handle, kCount> m_handles{};
};

Cache<Class, jclass, kClassCount> classes;
Cache<Method, jmethodID, kMethodCount> methods;

std::string reportedName(const ClassInfo& javaClass) {
    std::string name(javaClass.shortName);
    std::replace(name.begin(), name.end(), '$', '.');
    return name;
}

std::string reportedName(const MethodInfo& method) {
    switch (method.id) {
        case Method::CabinetObjectInfo_getRegistrationByString:
        case Method::CabinetObjectInfo_setRegistrationByString:
        case Method::LogActionInfo_getTimeByString:
        case Method::LogActionInfo_setTimeByString:
            return method.name.substr(0, method.name.rfind("ByString"));
        default:
            return method.name;
    }
}

Level missLevel(const ClassInfo& owner, const MethodInfo& method) {
    if (method.id == Method::RobotExtend_linkVision) {
        return Level::Error;
    }
    return method.name == kConstructorName ? owner.constructorMissLevel : owner.missLevel;
}

/// Binds a class and its methods. False after logging the first miss.
bool bind(JNIEnv* env, const ClassInfo& owner, const Trace& trace) {
    auto* const javaClass =
        static_cast<jclass>(JniManager::getGlobalRef(env->FindClass(owner.name().c_str())));
    if (!javaClass) {
        env->ExceptionClear();
        trace.say(owner.missLevel, "'", reportedName(owner), "' class can't be found");
        return false;
    }
    JavaApiInfo::putClass(owner.id, javaClass);

    for (const MethodInfo& method : javaMethods()) {
        if (method.owner != owner.id) {
            continue;
        }
        const auto lookUp = method.isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
        jmethodID found = (env->*lookUp)(javaClass, method.name.c_str(), method.signature.c_str());
        if (!found) {
            env->ExceptionClear();
            trace.say(missLevel(owner, method), "'", reportedName(owner), ".", reportedName(method),
                      "' method can't be found");
            return false;
        }
        JavaApiInfo::putMethod(method.id, found);
    }
    return true;
}

}  // namespace

int JavaApiInfo::prepare() {
    const Operation operation({"JavaApiInfo", "prepare"}, Level::Info);
    operation.start();
    JNIEnv* env = JniManager::getJniEnv();
    if (!env) {
        return operation.finish(ZupSystem::ERROR_JNI);
    }
    const int result = operation.guard([&] {
        const auto bindOne = [&](const ClassInfo& owner) { return bind(env, owner, operation); };
        return std::ranges::all_of(javaClasses(), bindOne) ? ZupSystem::OK : ZupSystem::ERROR_JNI;
    });
    return result == ZupSystem::ERROR_JNI ? result : operation.finish(result);  // A miss is the last line.
}

void JavaApiInfo::putClass(Class id, jclass javaClass) {
    classes.put(id, javaClass);
}

void JavaApiInfo::putMethod(Method id, jmethodID method) {
    methods.put(id, method);
}

jclass JavaApiInfo::getClass(Class id) {
    return classes.get(id);
}

jmethodID JavaApiInfo::getMethod(Method id) {
    return methods.get(id);
}

}  // namespace fenwarde

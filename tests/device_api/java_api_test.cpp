#include "device_api/jvm/java_api.h"

#include <jvmti.h>

#include <fstream>
#include <set>

#include "device_api/jvm/converters.h"
#include "tests/device_api/support.h"

namespace fenwarde {
namespace {

Lines readTable() {
    Lines lines;
    std::ifstream file(JAVA_API_TABLE);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !line.starts_with('#')) {
            lines.push_back(line);
        }
    }
    return lines;
}

/// The JVM's tool interface, which can tell what a handle stands for.
jvmtiEnv* tools() {
    JavaVM* vm = nullptr;
    void* env = nullptr;
    JniManager::getJniEnv()->GetJavaVM(&vm);
    vm->GetEnv(&env, JVMTI_VERSION_1_2);
    return static_cast<jvmtiEnv*>(env);
}

constexpr jint kPublic = 1;
constexpr jint kStatic = 8;

jint modifiersOf(jvmtiEnv* jvmti, jmethodID method) {
    jint modifiers = 0;
    jvmti->GetMethodModifiers(method, &modifiers);
    return modifiers;
}

std::string nameAndSignature(jvmtiEnv* jvmti, jmethodID method) {
    char* name = nullptr;
    char* signature = nullptr;
    return jvmti->GetMethodName(method, &name, &signature, nullptr) == JVMTI_ERROR_NONE
               ? concat(name, " ", signature)
               : "unbound";
}

TEST(DeviceJavaApi, BindsEveryClassAndMethodUnderItsNumberInOrder) {
    const RunningLibrary library;
    jvmtiEnv* jvmti = tools();
    Lines bound;
    for (const ClassInfo& owner : javaClasses()) {
        char* descriptor = nullptr;
        ASSERT_EQ(jvmti->GetClassSignature(JavaApiInfo::getClass(owner.id), &descriptor, nullptr),
                  JVMTI_ERROR_NONE);
        const std::string name = descriptor;
        bound.push_back(concat("class ", static_cast<int>(owner.id), " ", name.substr(1, name.size() - 2)));
        for (const MethodInfo& method : javaMethods()) {
            if (method.owner == owner.id) {
                jmethodID id = JavaApiInfo::getMethod(method.id);
                bound.push_back(concat(modifiersOf(jvmti, id) & kStatic ? "static " : "method ",
                                       static_cast<int>(method.id), " ", nameAndSignature(jvmti, id)));
            }
        }
    }
    EXPECT_EQ(bound.size(), 45 + 403);
    EXPECT_THAT(bound, testing::ElementsAreArray(readTable()));
    EXPECT_EQ(JavaApiInfo::getClass(Class{45}), nullptr);
    EXPECT_EQ(JavaApiInfo::getMethod(Method{403}), nullptr);
}

TEST(DeviceJavaApi, TheStandInOffersNoMethodBeyondThoseBound) {
    useStandIn();
    const RunningLibrary library;
    jvmtiEnv* jvmti = tools();
    std::set<jmethodID> bound;
    for (const MethodInfo& method : javaMethods()) {
        bound.insert(JavaApiInfo::getMethod(method.id));
    }
    Lines others;
    for (const ClassInfo& owner : javaClasses()) {
        jint count = 0;
        jmethodID* methods = nullptr;
        jvmti->GetClassMethods(JavaApiInfo::getClass(owner.id), &count, &methods);
        for (jmethodID method : std::span(methods, owner.package.starts_with("java/") ? 0 : count)) {
            if ((modifiersOf(jvmti, method) & kPublic) && !bound.contains(method)) {
                others.push_back(concat(owner.shortName, ".", nameAndSignature(jvmti, method)));
            }
        }
    }
    EXPECT_EQ(others, (Lines{"VID_LocationInfo.<init> ()V",
                             "NativeCallbackHandlerImpl.forward (Ljava/lang/Object;)I"}));
}

int countLocalReferences(jvmtiEnv* jvmti) {
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo*, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL ? 1 : 0;
        return 0;  // The roots alone.
    };
    int count = 0;
    EXPECT_EQ(jvmti->FollowReferences(0, nullptr, nullptr, &callbacks, &count), JVMTI_ERROR_NONE);
    return count;
}

TEST(DeviceJavaApi, ALongListLeavesOneLocalReference) {
    const RunningLibrary library;
    jvmtiEnv* jvmti = tools();
    jvmtiCapabilities capabilities{};
    capabilities.can_tag_objects = 1;
    ASSERT_EQ(jvmti->AddCapabilities(&capabilities), JVMTI_ERROR_NONE);

    RobotInfo robot;
    robot.setSkills(Lines(100, "skill"));
    const Jni jni(JniManager::getJniEnv());
    const LocalFrame frame(jni);
    const int before = countLocalReferences(jvmti);
    jobject list = toJava(jni, std::vector(100, robot));
    EXPECT_EQ(fromJava<std::vector<RobotInfo>>(jni, list).size(), 100);
    EXPECT_EQ(countLocalReferences(jvmti), before + 1);
}

}  // namespace
}  // namespace fenwarde

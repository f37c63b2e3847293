// What the device library adds to a JNI call, how it scales, and whether it leaks. It runs against the Java
// stand-in, which logs at error level. Each ratio comes from alternating the two sides within one run.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fenwarde/JniManager.h"
#include "fenwarde/Location.h"
#include "fenwarde/Tag.h"

using namespace com_vum_yolv_zup2_api;
using namespace com_vum_yolv_zup2_data;

namespace {

const std::string kRobot = "robot1";
constexpr int kWarmUpRounds = 50;  // Until the JVM has compiled its side.

void require(bool condition) {
    if (!condition) {
        throw std::runtime_error("a call failed");
    }
}

template <class Function>
double nanosecondsEach(int count, const Function& function) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        function();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

/// Reports the mean of what each side measures, and the second's ratio to the first.
template <class Base, class Other>
void compare(benchmark::State& state, const char* baseName, const Base& base, const char* otherName,
             const Other& other) {
    for (int i = 0; i < kWarmUpRounds; ++i) {
        base();
        other();
    }
    double baseSum = 0;
    double otherSum = 0;
    for ([[maybe_unused]] const auto round : state) {
        baseSum += base();
        otherSum += other();
    }
    state.counters[baseName] = {baseSum, benchmark::Counter::kAvgIterations};
    state.counters[otherName] = {otherSum, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = otherSum / baseSum;
}

Auth::Token login() {
    return Auth::getInstance(kRobot, "bench", "")->login();
}

template <class Record>
Record fullLocation() {
    Record record;
    record.setCoordinateX(1.0);
    record.setCoordinateY(2.0);
    record.setCoordinateZ(3.0);
    record.setOrientP(4.0);
    record.setOrientR(5.0);
    record.setOrientY(6.0);
    record.setVelocityX(7.0);
    record.setVelocityY(8.0);
    record.setVelocityZ(9.0);
    record.setAdditionalInfo("near the door");
    record.setTime("2012/03/04 05:06:07");
    return record;
}

ApiRef<Location> locationWithARobot() {
    Auth::Token token = login();
    ApiRef<Location> location = Location::getInstance(token);
    require(location->setLocationInfoByRobotID(kRobot, fullLocation<LocationInfo>()) == ZupSystem::OK);
    return location;
}

/// getLocationInfoByRobotID in plain JNI: the same Java calls, with everything looked up beforehand.
class HandWritten {
public:
    struct Answer {
        std::array<std::optional<double>, 9> numbers;
        std::array<std::optional<std::string>, 2> texts;
    };

    explicit HandWritten(Auth::Token token) {
        jclass facade = m_env->FindClass("com/vum/yolv/zup2/api/Location");
        jmethodID factory = m_env->GetStaticMethodID(
            facade, "getInstance", "(Lcom/vum/yolv/zup2/api/Auth$Token;)Lcom/vum/yolv/zup2/api/Location;");
        m_location = checked(m_env->CallStaticObjectMethod(facade, factory, token.getValue()));
        m_get = m_env->GetMethodID(facade, "getLocationInfoByRobotID",
                                   "(Ljava/lang/String;Lcom/vum/yolv/zup2/data/LocationInfo;)I");
        for (const char* name :
             {"getCoordinateX", "getCoordinateY", "getCoordinateZ", "getOrientP", "getOrientR", "getOrientY",
              "getVelocityX", "getVelocityY", "getVelocityZ"}) {
            m_numberGetters.push_back(m_env->GetMethodID(m_record, name, "()Ljava/lang/Double;"));
        }
        for (const char* name : {"getAdditionalInfo", "getTimeByString"}) {
            m_textGetters.push_back(m_env->GetMethodID(m_record, name, "()Ljava/lang/String;"));
        }
    }

    int get(const std::string& robotid, Answer& answer) const {
        m_env->PushLocalFrame(JniManager::LOCAL_FRAME_CAPACITY);
        jobject id = m_env->NewStringUTF(robotid.c_str());
        jobject holder = checked(m_env->NewObject(m_record, m_new));
        const int result = checked(m_env->CallIntMethod(m_location, m_get, id, holder));
        answer = {};
        for (std::size_t i = 0; i < answer.numbers.size(); ++i) {
            if (jobject boxed = checked(m_env->CallObjectMethod(holder, m_numberGetters[i]))) {
                answer.numbers[i] = checked(m_env->CallDoubleMethod(boxed, m_doubleValue));
            }
        }
        for (std::size_t i = 0; i < answer.texts.size(); ++i) {
            if (auto* text =
                    static_cast<jstring>(checked(m_env->CallObjectMethod(holder, m_textGetters[i])))) {
                const char* characters = m_env->GetStringUTFChars(text, nullptr);
                answer.texts[i] = characters;
                m_env->ReleaseStringUTFChars(text, characters);
            }
        }
        m_env->PopLocalFrame(nullptr);
        return result;
    }

private:
    template <class Result>
    Result checked(Result result) const {
        require(!m_env->ExceptionCheck());
        return result;
    }

    JNIEnv* m_env = JniManager::getJniEnv();
    jclass m_record = m_env->FindClass("com/vum/yolv/zup2/data/LocationInfo");
    jmethodID m_new = m_env->GetMethodID(m_record, "<init>", "()V");
    jmethodID m_doubleValue = m_env->GetMethodID(m_env->FindClass("java/lang/Double"), "doubleValue", "()D");
    jobject m_location;
    jmethodID m_get;
    std::vector<jmethodID> m_numberGetters;
    std::vector<jmethodID> m_textGetters;
};

void LocationAgainstHandWrittenJni(benchmark::State& state) {
    constexpr int kCallsPerRound = 1000;
    const ApiRef<Location> location = locationWithARobot();
    const HandWritten handWritten(login());
    HandWritten::Answer answer;
    LocationInfo info;
    const auto byHand = [&] { require(handWritten.get(kRobot, answer) == ZupSystem::OK); };
    const auto byLibrary = [&] {
        require(location->getLocationInfoByRobotID(kRobot, info) == ZupSystem::OK);
    };
    compare(
        state, "jni_ns", [&] { return nanosecondsEach(kCallsPerRound, byHand); }, "library_ns",
        [&] { return nanosecondsEach(kCallsPerRound, byLibrary); });
    require(answer.numbers[8] == *info.getVelocityZ() && answer.texts[1] == *info.getTime());
}
BENCHMARK(LocationAgainstHandWrittenJni)->Unit(benchmark::kMillisecond)->MinTime(2);

void TimePerTag(benchmark::State& state) {
    constexpr int kFew = 100;
    constexpr int kMany = 10'000;
    Auth::Token token = login();
    const ApiRef<Tag> tag = Tag::getInstance(token);
    std::vector<std::string> many;
    std::vector<TagInfo> tags(kMany);
    for (TagInfo& info : tags) {
        CabinetObjectInfo cabinet;
        cabinet.setName("cabinet");
        info.setTagid(many.emplace_back("tag" + std::to_string(many.size())));
        info.setObj(cabinet);
        info.setLoc(fullLocation<TagLocationInfo>());
    }
    require(tag->setTagInfo(tags) == ZupSystem::OK);

    const std::vector<std::string> few(many.begin(), many.begin() + kFew);
    const auto perTag = [&](const std::vector<std::string>& ids) {
        const int count = static_cast<int>(ids.size());
        const auto get = [&] {
            std::vector<TagInfo> found;
            require(tag->getTagInfo(ids, found) == ZupSystem::OK);
        };
        return nanosecondsEach(kMany / count, get) / count;
    };
    compare(
        state, "at_100_ns", [&] { return perTag(few); }, "at_10000_ns", [&] { return perTag(many); });
}
BENCHMARK(TimePerTag)->Unit(benchmark::kMillisecond)->Iterations(20);

double residentKibibytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1024;
}

void MemoryOverAMillionCalls(benchmark::State& state) {
    const ApiRef<Location> location = locationWithARobot();
    LocationInfo info;
    const auto call = [&] { require(location->getLocationInfoByRobotID(kRobot, info) == ZupSystem::OK); };
    nanosecondsEach(kWarmUpRounds * 1000, call);
    const double before = residentKibibytes();
    for ([[maybe_unused]] const auto round : state) {
        call();
    }
    state.counters["growth_KiB"] = residentKibibytes() - before;
    state.counters["resident_MiB"] = before / 1024;
}
BENCHMARK(MemoryOverAMillionCalls)->Iterations(1'000'000);

}  // namespace

int main(int argc, char** argv) {
    // The library reads its log configuration as it is loaded, which is before main.
    if (const char* home = std::getenv("ZUPAPI_HOME"); !home || std::string(home) != STANDIN_HOME) {
        setenv("ZUPAPI_HOME", STANDIN_HOME, 1);
        return execv("/proc/self/exe", argv);
    }
    // A capped heap that is resident from the start: a leak either shows as growth or exhausts it.
    setenv("JAVA_TOOL_OPTIONS", "-Xms64m -Xmx64m -XX:+AlwaysPreTouch", 0);
    benchmark::Initialize(&argc, argv);
    require(ZupSystem::initialize() == ZupSystem::OK);
    benchmark::RunSpecifiedBenchmarks();
    return ZupSystem::destroy();
}

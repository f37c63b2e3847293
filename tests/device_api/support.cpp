#include "tests/device_api/support.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <sys/prctl.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string callSpy(const char* owner, const char* method, const char* signature,
                    const std::function<jobject(JNIEnv*)>& argument) {
    JNIEnv* env = JniManager::getJniEnv();
    env->PushLocalFrame(8);
    jclass spyClass = env->FindClass(owner);
    jmethodID id = env->GetStaticMethodID(spyClass, method, signature);
    auto* answer = static_cast<jstring>(env->CallStaticObjectMethod(spyClass, id, argument(env)));
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        std::abort();
    }
    const char* characters = env->GetStringUTFChars(answer, nullptr);
    std::string text = characters;
    env->ReleaseStringUTFChars(answer, characters);
    env->PopLocalFrame(nullptr);
    return text;
}

log4cxx::LoggerPtr libraryLogger() {
    return log4cxx::Logger::getLogger("com.vum.yolv.zup2_cpp");
}

fs::path makeDirectory() {
    std::string pattern = fs::temp_directory_path() / "fenwarde-XXXXXX";
    return mkdtemp(pattern.data());
}

}  // namespace

void useSpy(const std::string& variant) {
    setenv("ZUPAPI_HOME", (SPY_HOMES "/" + variant).c_str(), 1);
}

void useStandIn() {
    setenv("ZUPAPI_HOME", STANDIN_HOME, 1);
}

void useLocale(const std::string& name) {
    setenv("LOCPATH", LOCALES ":/usr/lib/locale", 1);
    setenv("LC_ALL", name.c_str(), 1);
}

std::string spy(const std::string& command) {
    return callSpy("spy/Spy", "command", "(Ljava/lang/String;)Ljava/lang/String;",
                   [&](JNIEnv* env) { return env->NewStringUTF(command.c_str()); });
}

void script(const std::string& method, const std::string& behaviour) {
    spy("script " + method + " " + behaviour);
}

int deliver(const std::string& payload) {
    return std::stoi(spy("deliver " + payload));
}

std::string show(jobject object) {
    return callSpy("spy/Thing", "show", "(Ljava/lang/Object;)Ljava/lang/String;",
                   [&](JNIEnv*) { return object; });
}

RunningLibrary::RunningLibrary() {
    if (ZupSystem::initialize() != ZupSystem::OK) {
        throw std::runtime_error("the library did not start");
    }
}

RunningLibrary::~RunningLibrary() {
    if (ZupSystem::isInitialize()) {
        EXPECT_FALSE(JniManager::getJniEnv()->ExceptionCheck());
        EXPECT_EQ(ZupSystem::destroy(), ZupSystem::OK);
    }
}

class LogCapture::Appender : public log4cxx::AppenderSkeleton {
public:
    void close() override {}
    bool requiresLayout() const override { return false; }

    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& /*pool*/) override {
        const std::lock_guard lock(linesMutex);
        lines.push_back(event->getLevel()->toString() + " " + event->getMessage());
    }

    std::mutex linesMutex;
    Lines lines;
};

LogCapture::LogCapture(const std::string& level) : m_appender(std::make_shared<Appender>()) {
    libraryLogger()->addAppender(m_appender);
    libraryLogger()->setLevel(log4cxx::Level::toLevel(level));
}

LogCapture::~LogCapture() {
    libraryLogger()->setLevel(log4cxx::Level::getOff());
    libraryLogger()->removeAppender(m_appender);
}

Lines LogCapture::take(const std::string& text) {
    const std::lock_guard lock(m_appender->linesMutex);
    Lines lines = std::exchange(m_appender->lines, {});
    std::erase_if(lines, [&](const std::string& line) { return line.find(text) == std::string::npos; });
    return lines;
}

TemporaryDirectory::TemporaryDirectory() : path(makeDirectory()) {}

TemporaryDirectory::~TemporaryDirectory() {
    fs::remove_all(path);
}

std::string TemporaryDirectory::touch(const std::string& name) const {
    fs::create_directories((path / name).parent_path());
    const std::ofstream file(path / name);
    return path / name;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

namespace {

constexpr const char* kInOwnProcess = "FENWARDE_TEST_IN_OWN_PROCESS";

bool passesInOwnProcess(const testing::TestInfo& test) {
    const std::string command = "exec '" + fs::read_symlink("/proc/self/exe").string() +
                                "' --gtest_filter=" + test.test_suite_name() + "." + test.name() + " 2>&1";
    FILE* child = popen(command.c_str(), "r");
    std::string output;
    for (int c = 0; (c = std::fgetc(child)) != EOF;) {
        output += static_cast<char>(std::putchar(c));
    }
    // Neither a JNI call that breaks the rules nor a crash during the exit changes the exit status.
    const bool warned = std::regex_search(output, std::regex("WARNING|Warning:|fatal error"));
    return pclose(child) == 0 && !warned && output.find("[  PASSED  ] 1 test") != std::string::npos;
}

class ProcessPerTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        int failures = 0;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const testing::TestInfo& test = *suite.GetTestInfo(t);
                failures += test.should_run() && !passesInOwnProcess(test) ? 1 : 0;
            }
        }
        std::printf("%d failed\n", failures);
        std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (std::getenv(kInOwnProcess)) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // A test that hangs ends with the process that times out.
        libraryLogger()->setLevel(log4cxx::Level::getOff());
        useSpy();
    } else {
        setenv(kInOwnProcess, "1", 1);
        // The JVM's periodic check of signal handlers gives false alarms while a process exits.
        setenv("JAVA_TOOL_OPTIONS",
               "-Xcheck:jni -XX:+AllowUserSignalHandlers -XX:+UseSerialGC -XX:TieredStopAtLevel=1 "
               "-XX:-UsePerfData",
               1);
        // Freed memory is overwritten at once, so that using it shows.
        setenv("GLIBC_TUNABLES", "glibc.malloc.perturb=165:glibc.malloc.tcache_count=0", 1);
        setenv("LC_ALL", "C", 1);
        unsetenv("ZUPAPI_HOME");
        unsetenv("LD_LIBRARY_PATH");
        testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
    }
    return RUN_ALL_TESTS();
}

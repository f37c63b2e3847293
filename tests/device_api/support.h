#pragma once

// What the tests of the device library share. Its main() gives every test a process of its own, as a process
// can start only one JVM. That JVM checks all JNI calls, and a warning of it fails the test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fenwarde/Auth.h"
#include "fenwarde/CallbackHandler.h"
#include "fenwarde/JniManager.h"

using namespace com_vum_yolv_zup2_api;
using namespace com_vum_yolv_zup2_data;

using Lines = std::vector<std::string>;

/// The hiragana "a", which the spy shows as <3042>.
inline const std::string kUtf8A = "\xE3\x81\x82";
inline const std::string kEucA = "\xA4\xA2";

/// Each of these takes effect at the next start.
void useSpy(const std::string& variant = "whole");
void useStandIn();
void useLocale(const std::string& name);

/// Talks to java/spy/Spy.java.
std::string spy(const std::string& command);
void script(const std::string& method, const std::string& behaviour);
int deliver(const std::string& payload);
std::string show(jobject object);

/// Initialises the library, and destroys it again unless the test has.
class RunningLibrary {
public:
    RunningLibrary();
    ~RunningLibrary();
};

struct Login {
    explicit Login(const std::string& deviceid = "dev", const std::string& userid = "user")
        : auth(Auth::getInstance(deviceid, userid, "secret")), token(auth->login()) {}

    template <class Facade>
    ApiRef<Facade> open() {
        return Facade::getInstance(token);
    }

    ApiRef<Auth> auth;
    Auth::Token token;
};

struct Callback final : CallbackHandler {
    explicit Callback(std::function<void(EventData&)> function) : function(std::move(function)) {}
    void handle(EventData& data) override { function(data); }

    std::function<void(EventData&)> function;
};

/// Collects the library's log, as in "INFO [Auth.logout] ret = 0".
class LogCapture {
public:
    explicit LogCapture(const std::string& level = "DEBUG");
    ~LogCapture();

    /// The lines since the last take that contain the text.
    Lines take(const std::string& text = "");

private:
    class Appender;
    std::shared_ptr<Appender> m_appender;
};

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();

    /// Makes an empty file, with the directories on its way.
    std::string touch(const std::string& name) const;

    const std::filesystem::path path;
};

/// Waits for a condition; false if it has not come true after a minute.
bool eventually(const std::function<bool()>& condition);

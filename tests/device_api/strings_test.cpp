#include <log4cxx/fileappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/simplelayout.h>

#include <fstream>
#include <random>
#include <sstream>

#include "fenwarde/Event.h"
#include "fenwarde/StringHelper.h"
#include "tests/device_api/support.h"

namespace {

using namespace std::string_literals;

jstring send(const std::string& text, bool wide) {
    return StringHelper::getString(JniManager::getJniEnv(), text, wide);
}

std::string receive(jstring text, bool bytes) {
    return StringHelper::getString(JniManager::getJniEnv(), text, bytes);
}

TEST(DeviceStrings, ValidUtf8CrossesUnchangedAndMalformedBytesAreReplaced) {
    const RunningLibrary library;
    using Case = std::pair<std::string, std::string>;
    for (const auto& [text, inJava] : {Case{"", ""},
                                       {"𠮷野家", "<d842><dfb7><91ce><5bb6>"},
                                       {"a\0b"s, "a<0000>b"},
                                       {"\x7F\u0080\u07FF\u0800", "<007f><0080><07ff><0800>"},
                                       {"\uD7FF\uE000\uFFFF", "<d7ff><e000><ffff>"},
                                       {"\U00010000\U0010FFFF", "<d800><dc00><dbff><dfff>"}}) {
        EXPECT_EQ(show(send(text, false)), inJava);
        EXPECT_EQ(receive(send(text, false), false), text);
    }
    for (const auto& [text, inJava] :
         {Case{"x\xFFy\x80", "x<fffd>y<fffd>"},
          {"\xE3\x81z\xF0\xA0\xAE", "<fffd>z<fffd>"},
          {"\xC0\x80\xE0\x80", "<fffd><fffd><fffd><fffd>"},
          {"\xED\xA0\xF4\x90\xF0\x8F", "<fffd><fffd><fffd><fffd><fffd><fffd>"}}) {
        EXPECT_EQ(show(send(text, false)), inJava);
    }
    const jchar halves[] = {0xDC00, 0xD842, 'a', 0xD842};
    EXPECT_EQ(receive(JniManager::getJniEnv()->NewString(halves, 4), false), "\uFFFD\uFFFDa\uFFFD");
}

struct LocaleCase {
    std::string name;
    std::string locale;
    std::string japanese;  // "日本a"
    std::string foreign;   // What a four-byte character comes back as.
};

class DeviceStringsInALocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceStringsInALocale, JapaneseGoesOutWideAndComesBackAsBytes) {
    useLocale(GetParam().locale);
    const RunningLibrary library;
    const std::string& japanese = GetParam().japanese;
    EXPECT_EQ(show(send(japanese, true)), "<65e5><672c>a");
    EXPECT_EQ(show(send(japanese + "\xFFz" + japanese[0], true)), "<65e5><672c>a<fffd>z<fffd>");
    EXPECT_EQ(receive(send("𠮷a", false), true), GetParam().foreign + "a");
    EXPECT_EQ(receive(send("a\0b"s, true), true), "a");
    EXPECT_EQ(receive(send("", true), true), "");

    std::string longText;
    for (int i = 0; i < 1000; ++i) {
        longText += japanese;
    }
    EXPECT_EQ(receive(send(longText, true), true), longText);

    std::mt19937 random(1);
    std::string noise(100'000, ' ');
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<char>(1 + random() % 255); });
    const std::string cleaned = receive(send(noise, true), true);
    EXPECT_TRUE(receive(send(cleaned, true), true) == cleaned);
}

TEST_P(DeviceStringsInALocale, JapaneseReachesTheLog) {
    useLocale(GetParam().locale);
    const RunningLibrary library;
    const ApiRef<Event> event = Login().open<Event>();
    const TemporaryDirectory dir;
    log4cxx::Logger::getRootLogger()->addAppender(
        std::make_shared<log4cxx::FileAppender>(std::make_shared<log4cxx::SimpleLayout>(), dir.touch("log")));
    LogCapture log;
    event->notifyEvent(1, GetParam().japanese + "\xFF");
    EXPECT_EQ(log.take("detail"), Lines{"DEBUG [Event :: notifyEvent] input: detail = 日本a\uFFFD"});
    std::ostringstream written;
    written << std::ifstream(dir.path / "log").rdbuf();
    EXPECT_THAT(written.str(), testing::HasSubstr("detail = " + GetParam().japanese));
}

INSTANTIATE_TEST_SUITE_P(
    , DeviceStringsInALocale,
    testing::Values(LocaleCase{"Utf8", "C.UTF-8", "日本a", "𠮷"}, LocaleCase{"C", "C", "日本a", "𠮷"},
                    LocaleCase{"EucJp", "ja_JP.EUC-JP", "\xC6\xFC\xCB\xDC\x61", "?"},
                    LocaleCase{"ShiftJis", "ja_JP.SHIFT_JIS", "\x93\xFA\x96\x7B\x61", "?"}),
    [](const auto& test) { return test.param.name; });

}  // namespace

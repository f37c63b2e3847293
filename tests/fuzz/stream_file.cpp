#include "host/recording/player.h"
#include "tests/fuzz/subject.h"
#include "tests/support/measure.h"

namespace {

std::string ValidFile() {
    const auto frame = std::make_unique<host::StreamFrame>();
    frame->particles.m_particleCount = 3;
    frame->persons.resize(1);
    host::StreamWriter writer(host::kStreamFolder);
    for (int scan = 0; scan < 2; ++scan) {
        support::Measure(sim::Room(1, 2), scan, frame->measurements);
        writer.Append(*frame);
    }
    return support::ReadFile("stream/stream0.qzks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Subject subject;
    static const std::string valid = ValidFile();
    FuzzedDataProvider input(data, size);
    support::WriteFile("stream/stream0.qzks", fuzz::Damage(valid, input, [&] {
                           return input.ConsumeIntegralInRange<std::size_t>(0, valid.size());
                       }));

    host::Player player(subject.document, subject.filter, subject.witness);
    for (player.Play(); subject.document.m_playing;) {
        player.ReadStreamFrame();
    }
    subject.TrackAndCheck();
    std::filesystem::remove_all("updatetime");
    return 0;
}

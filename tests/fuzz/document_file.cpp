#include "host/common/file.h"
#include "tests/fuzz/subject.h"
#include "tests/support/measure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Subject subject;
    host::ChostDoc& document = subject.document;
    // Detections and floor points stay through a load, and then meet the file's poses in the tracker.
    support::Measure(sim::Room(1, 2), 0, document.Lock()->nodes.measurements);
    static const std::string valid = (document.Save("valid.qzk"), support::ReadFile("valid.qzk"));

    // Nearly all of the file is pixels and points. The flags, poses and counts lie around these offsets.
    FuzzedDataProvider input(data, size);
    const auto pickOffset = [&] {
        const std::size_t end = input.PickValueInArray({591'808, 1'183'616, 1'775'424, 2'367'232, 2'448'048});
        return input.ConsumeBool() ? end - 4 * input.ConsumeIntegralInRange(0, 36)
                                   : input.ConsumeIntegralInRange<std::size_t>(0, end);
    };
    support::WriteFile("damaged.qzk", fuzz::Damage(valid, input, pickOffset));
    try {
        document.Load(*document.Read("damaged.qzk"));
    } catch (const host::FileError&) {
        // Refusing it is sound.
    }
    subject.TrackAndCheck();
    return 0;
}

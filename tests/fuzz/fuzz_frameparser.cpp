// The receive parser fed arbitrary byte streams cut into arbitrary chunks.
// Invariants: the frame position never passes length + 5; every frame handed on starts
// with 0x0B and carries the checksum of its own bytes.

#include "FuzzApp.h"
#include "link/FrameParser.h"

#include <cstddef>
#include <cstdint>

using namespace talvimo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    FrameParser parser;
    QObject::connect(&parser, &FrameParser::frameReady, [](const DeviceFrame &frame) {
        FUZZ_CHECK(frame.start == kFrameStart);
        const QByteArray bytes = frame.encode();
        FUZZ_CHECK(bytes.size() == frame.length + kFrameOverhead);
        FUZZ_CHECK(std::uint8_t(bytes.back()) == frame.checksum);
    });

    // Each chunk: one byte giving its length (1 to 256), then that many bytes.
    std::size_t at = 0;
    while (at < size) {
        const std::size_t wanted = std::size_t(data[at++]) + 1;
        const std::size_t n = std::min(wanted, size - at);
        if (n == 0)
            break;
        parser.mycomReceiveData(QByteArrayView(data + at, qsizetype(n)));
        at += n;
        if (parser.rxInFrame()) {
            FUZZ_CHECK(parser.rxIndex() >= 1);
            FUZZ_CHECK(parser.rxIndex() <= parser.rxFrame().length + 5);
        } else {
            FUZZ_CHECK(parser.rxIndex() == 0 && parser.rxChecksum() == 0);
        }
    }
    return 0;
}

// The sequencer fed arbitrary verified frames during a download or an upload.
// Invariants: it only ever sends well-formed chunk writes, read requests and prepares,
// a chunk write carries 128 bytes, and nothing is stored outside the image (the
// sanitizers watch the image's storage).

#include "FakeLink.h"
#include "FuzzApp.h"
#include "transfer/Engine.h"
#include "transfer/HeadlessHost.h"

#include <cstddef>
#include <cstdint>

using namespace talvimo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ensureApplication();
    if (size < 1)
        return 0;
    FakeLink link;
    HeadlessHost host;
    Engine engine(host, link);
    QObject::connect(&link, &FakeLink::wrote, [](const QByteArray &bytes) {
        FUZZ_CHECK(bytes.size() >= kFrameOverhead);
        FUZZ_CHECK(bytes[0] == char(kFrameStart));
        const int command = std::uint8_t(bytes[1]);
        FUZZ_CHECK(command == WriteChunk || command == ReadRequest || command == PrepareBlock);
        FUZZ_CHECK(bytes.size() == std::uint8_t(bytes[2]) + kFrameOverhead);
        FUZZ_CHECK(xorChecksum(bytes.constData(), int(bytes.size()) - 1) ==
                   std::uint8_t(bytes.back()));
        if (command == WriteChunk)
            FUZZ_CHECK(bytes.size() == 128 + kFrameOverhead);
        else
            FUZZ_CHECK(bytes.size() == 7);
    });
    data[0] & 1 ? engine.session().startDownload() : engine.session().startUpload();
    if (data[0] & 2)
        link.open(QStringLiteral("fuzz")); // else every send goes into a closed port

    // Each frame: command, address high, address low, length, then up to length bytes.
    std::size_t at = 1;
    while (at + 4 <= size) {
        DeviceFrame frame;
        frame.start = kFrameStart;
        frame.command = data[at] % 16; // mostly the codes the unit uses, some beyond
        frame.address = std::uint16_t(data[at + 1] << 8 | data[at + 2]);
        frame.length = data[at + 3];
        at += 4;
        const std::size_t n = std::min<std::size_t>(frame.length, size - at);
        std::copy_n(data + at, n, frame.data.begin());
        at += n;
        engine.sequencer().HandleReply(frame);
    }
    return 0;
}

// talvimo-micro-bench: single operations on the receive and conversion paths, with Google
// Benchmark. The whole transfers are talvimo-transfer-bench's.
//
//   talvimo-micro-bench [--benchmark_repetitions=5 --benchmark_report_aggregates_only=true]

#include "link/DeviceFrame.h"
#include "link/FrameParser.h"
#include "settings/Conversion.h"
#include "settings/FieldModel.h"
#include "settings/SettingsImage.h"

#include <benchmark/benchmark.h>

using namespace talvimo;

namespace {

// A read reply as the unit sends it: 128 data bytes, 134 bytes on the line.
QByteArray readReply()
{
    DeviceFrame frame;
    frame.command = ReadReply;
    frame.length = 128;
    frame.address = 0x0180;
    for (int i = 0; i < 128; ++i)
        frame.data[std::size_t(i)] = std::uint8_t(i * 7 + 11); // 0x0B among them
    return frame.encode();
}

// The 134-byte reply as one chunk, or cut in two at byte 40 (a pause on the line).
void BM_ParseReadReply(benchmark::State &state)
{
    const QByteArray reply = readReply();
    const qsizetype cut = state.range(0) ? 40 : reply.size();
    FrameParser parser;
    std::int64_t frames = 0;
    QObject::connect(&parser, &FrameParser::frameReady, [&frames] { ++frames; });
    for (auto _ : state) {
        parser.mycomReceiveData(QByteArrayView(reply).first(cut));
        if (cut < reply.size())
            parser.mycomReceiveData(QByteArrayView(reply).sliced(cut));
    }
    if (frames != state.iterations())
        state.SkipWithError("a reply was not parsed");
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_ParseReadReply)->Arg(0)->Arg(1)->ArgName("split");

// The chunk write the configurator sends: 128 image bytes framed, checksum computed.
void BM_EncodeWriteChunk(benchmark::State &state)
{
    DeviceFrame frame;
    frame.command = WriteChunk;
    frame.length = 128;
    frame.address = 0x0200;
    for (auto _ : state)
        benchmark::DoNotOptimize(frame.encode());
}
BENCHMARK(BM_EncodeWriteChunk);

// "Save Settings" prepares the image: erase, then encode every field of a fresh window.
void BM_FormToImage(benchmark::State &state)
{
    FieldModel fields;
    SettingsImage image;
    for (auto _ : state) {
        image.ClearImage();
        benchmark::DoNotOptimize(FormToImage(fields, image));
    }
}
BENCHMARK(BM_FormToImage);

// The end of an upload: every field decoded from 3,584 bytes of unit memory.
void BM_ImageToForm(benchmark::State &state)
{
    SettingsImage image;
    image.ClearImage();
    FieldModel source;
    FormToImage(source, image);
    image.PutText("+4912345678901234567", 512);
    FieldModel fields;
    for (auto _ : state)
        benchmark::DoNotOptimize(ImageToForm(image, fields));
}
BENCHMARK(BM_ImageToForm);

} // namespace

BENCHMARK_MAIN();

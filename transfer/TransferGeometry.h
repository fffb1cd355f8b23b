#pragma once

#include <cstdint>

// How a transfer cuts the unit's first 3,584 bytes: seven blocks of 512 bytes, each
// announced by one prepare and written or read in four 128-byte chunks.
namespace talvimo::geometry {

constexpr int kChunkSize = 128;
constexpr int kBlockSize = 512;
constexpr int kBlockCount = 7;
constexpr int kTransferSize = kBlockSize * kBlockCount;  // 3584
constexpr int kBlockEndOffset = kBlockSize - kChunkSize; // 384
constexpr int kLastChunk = kTransferSize - kChunkSize;   // 3456
constexpr std::uint8_t kAccepted = 1;

constexpr bool isBlockStart(int a)
{
    return a < kTransferSize && a % kBlockSize == 0;
}
constexpr bool isBlockEnd(int a)
{
    return a < kTransferSize && a % kBlockSize == kBlockEndOffset;
}
// [block start, block end) of one of the seven blocks: a chunk whose successor is in the
// same block. Tested by comparison, so an address off the 128 grid still counts.
constexpr bool inChunkRange(int a)
{
    return a < kTransferSize && a % kBlockSize < kBlockEndOffset;
}

} // namespace talvimo::geometry

#pragma once

#include <chrono>

namespace talvimo {

// The engine's timer intervals. The window runs with these values; tests shorten them
// to run the same logic fast.
struct Timing
{
    std::chrono::milliseconds connectPoll{200};      // timer_tb: connect command until answered
    std::chrono::milliseconds closeAfterSuccess{20}; // timer_gb: port closed after a success box
    std::chrono::milliseconds resend{2000};          // timer_cf: pending command resent
};

} // namespace talvimo

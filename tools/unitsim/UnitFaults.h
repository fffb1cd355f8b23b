#pragma once

#include <QList>
#include <chrono>

namespace talvimo::unitsim {

// The ways the simulated unit can misbehave, all deterministic so that a run can be
// repeated exactly. "Every Nth" counts from 1 and 0 switches the fault off; "after N"
// also uses 0 for "never". Replies are numbered in the order the unit produces them,
// a dropped one included.
struct UnitFaults
{
    int ignoreConnects = 0; // the first N connect commands get no answer at all
    int refuseEvery = 0;    // every Nth write or prepare is answered with status 0
    int dropEvery = 0;      // every Nth reply is lost on the line
    int corruptEvery = 0;   // every Nth reply has a byte inverted, so its checksum fails
    int duplicateEvery = 0; // every Nth reply goes out twice, back to back
    int splitEvery = 0;     // every Nth reply pauses for splitPause after splitAfter bytes
    int splitAfter = 40;
    std::chrono::milliseconds splitPause{30}; // longer than the 20 ms that ends a chunk
    std::chrono::milliseconds latency{0};     // from a command's last byte to its reply
    int silentAfter = 0; // after N replies the unit hangs: it hears, but neither acts nor answers
    int vanishAfter = 0; // after N replies the next command finds the device gone (pty closed)
    // Memory cells (0 to 3583) that acknowledge a write but keep their old byte, as a worn
    // cell does.
    QList<int> stuckCells;
};

} // namespace talvimo::unitsim

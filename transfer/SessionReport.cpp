/*
 * Maps each outcome to the fixed English word the journal and tool write, and back by trying every
 * outcome for a match.
 */
#include "transfer/SessionReport.h"

#include <array>

namespace talvimo {

namespace {

// All six outcomes, so the reverse lookup can try each in turn.
constexpr std::array kOutcomes = {Outcome::Success, Outcome::GaveUp,   Outcome::PortError,
                                  Outcome::Stopped, Outcome::NoAnswer, Outcome::VerifyFailed};

} // namespace

QString outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Success:
        return QStringLiteral("success");
    case Outcome::GaveUp:
        return QStringLiteral("Command Over Time");
    case Outcome::PortError:
        return QStringLiteral("port error");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    case Outcome::NoAnswer:
        return QStringLiteral("no answer");
    case Outcome::VerifyFailed:
        return QStringLiteral("verify failed");
    }
    return {};
}

std::optional<Outcome> outcomeFromText(QStringView text)
{
    for (const Outcome outcome : kOutcomes) {
        // The match is exact and case-sensitive: "Success" gives nullopt.
        if (text == outcomeText(outcome))
            return outcome;
    }
    return std::nullopt;
}

} // namespace talvimo

#pragma once

#include "diagnose/PortDoctor.h"

#include <memory>

namespace talvimo {

// The port doctor's checks short of opening the port, each system's own
// (PortDoctorPosix.cpp, PortDoctorWin.cpp); PortDoctor.cpp runs them, then opens the port.
class PortExamination
{
public:
    explicit PortExamination(PortDiagnosis &diagnosis) : d(diagnosis) {}
    virtual ~PortExamination() = default;
    PortExamination(const PortExamination &) = delete;
    PortExamination &operator=(const PortExamination &) = delete;

    // Every check that does not open the port; true if it may be opened to see.
    virtual bool run() = 0;
    // A failure to open that the checks did not explain: `message` is the link's.
    virtual void unexplained(const QString &message) = 0;

    void note(const QString &check, const QString &text) { d.findings.append({check, text}); }
    void blame(PortProblem problem, const QString &reason)
    {
        if (d.problem != PortProblem::None)
            return; // the first cause found is the one to mend first
        d.problem = problem;
        d.reason = reason;
    }

protected:
    PortDiagnosis &d;
};

// This system's checks of the port `diagnosis.name`, filling `diagnosis` in.
std::unique_ptr<PortExamination> examinePort(PortDiagnosis &diagnosis);

} // namespace talvimo

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// What stops a port from opening.
enum class PortProblem {
    None,
    Missing,    // no such device
    NotSerial,  // a file or folder, not a device
    Permission, // this user may not open it
    InUse,      // another transfer or program holds it
    Driver,     // Windows: the adapter's driver is missing or the device does not work
    Other,      // anything else: the system's own message says what
};

// The port doctor's findings on one port.
struct PortDiagnosis
{
    struct Finding
    {
        QString check; // "device", "access", "locks"...
        QString text;
    };

    QString name;      // as given: "com1", "/tmp/unit"
    QString device;    // the path the port opens at; on Windows the port, "COM7"
    QString canonical; // the device itself, every symbolic link resolved; empty if missing
                       // (on Windows the port again)
    PortProblem problem = PortProblem::None;
    // What stops the port and how to mend it, in a few sentences, beginning with the kind
    // of problem ("no such device", "permission denied", "in use"; on Windows "no such
    // port", "the adapter does not work"); empty when nothing.
    QString reason;
    QList<Finding> findings; // one per check, in the order they ran
    bool tried = false;      // the port was opened to see (diagnosePort only)
    bool opens = false;

    // The report: the findings one per line, then whether the port opens and why not.
    QString reportText(int width = 78) const;
};

// Why a port did not open when a transfer tried it: every check short of opening it, and
// the system's own message `systemMessage` where they find nothing more specific. For the
// window's status and the command-line tool's message.
PortDiagnosis explainOpenFailure(const QString &name, const QString &systemMessage);

// Every check, then the port opened as a transfer opens it and closed again, unless a
// lock shows that another program is using it.
PortDiagnosis diagnosePort(const QString &name);

// Whether this user can open `device` (a PortEntry's), judged without opening it, as the
// command-line tool's port list says it: "yes"; "missing"; "no: " and who may; "in use: "
// and who holds it. On Windows, which does not tell which program has a port open, only
// this program's transfers are found holding one.
QString portAccessText(const QString &device);

// `text` cut into lines of at most `width` characters at spaces, each but the first
// starting with `indent`.
QString wrapText(const QString &text, int width, const QString &indent = {});

} // namespace talvimo

#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

namespace talvimo {

// Standard input read in the event loop as it comes, never waited for: each piece read is
// handed on as arrived(), and the input's end as ended(), once.
//
// The system's own. On a POSIX system (StandardInputPosix.cpp) a notifier on the
// descriptor. On Windows (StandardInputWin.cpp) a console's key presses, watched through
// the console's input handle: each character typed arrives as UTF-8 and Enter as "\n", and
// Ctrl+Z, Windows' end of console input, ends it. A pipe cannot be watched on Windows: it
// is looked at ten times a second and read when it holds something. A file (or NUL) is
// read to its end at once.
class StandardInput : public QObject
{
    Q_OBJECT

public:
    explicit StandardInput(QObject *parent = nullptr);
    ~StandardInput() override;

signals:
    void arrived(const QByteArray &bytes);
    void ended();

private:
    struct Platform;
    std::unique_ptr<Platform> m_platform;
};

} // namespace talvimo

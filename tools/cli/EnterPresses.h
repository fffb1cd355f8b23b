#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

namespace talvimo {
class StandardInput;
} // namespace talvimo

namespace talvimo::cli {

// The Enter presses that let a batch run with --pause go on to its next unit, read from
// standard input (core/StandardInput.h).
//
// From a terminal an Enter counts only while one is asked for: one pressed while a unit
// is under way counts for nothing, so that the next unit is never polled for before the
// installer has connected it. From anything else (a script, `yes ''`, a bench controller
// writing newlines) every Enter counts, whenever it arrives: they are kept and spent one
// for each unit that needs one, and several piped in at once are as good as pressed one
// at a time.
//
// Only when an Enter is needed, none is kept and the input has ended (so no more can
// come) is the input exhausted.
class EnterPresses : public QObject
{
    Q_OBJECT

public:
    // `countAhead`: keep the Enters that arrive while none is asked for.
    explicit EnterPresses(bool countAhead, QObject *parent = nullptr);
    ~EnterPresses() override;

    // An Enter is needed now: pressed() follows, at once if one is kept, else when one
    // comes; exhausted() if none can.
    void ask();

    int kept() const { return m_kept; }

signals:
    void pressed();
    void exhausted();

private:
    void arrived(const QByteArray &bytes);
    void settle();

    bool m_countAhead;
    std::unique_ptr<StandardInput> m_input;
    int m_kept = 0;
    bool m_asked = false;
    bool m_ended = false;
};

} // namespace talvimo::cli

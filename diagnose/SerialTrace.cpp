#include "diagnose/SerialTrace.h"

#include "core/AppPaths.h"
#include "core/PrivateFiles.h"
#include "core/Retention.h"
#include "diagnose/TraceFolder.h"
#include "link/CommandSender.h"
#include "link/FrameParser.h"
#include "link/Link.h"
#include "transfer/Engine.h"
#include "transfer/SessionReport.h"
#include "transfer/TransferGeometry.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace talvimo {

namespace {

const char *commandName(std::uint8_t command)
{
    switch (command) {
    case WriteChunk:
        return "write chunk";
    case WriteReply:
        return "write reply";
    case ReadRequest:
        return "read request";
    case ReadReply:
        return "read reply";
    case PrepareBlock:
        return "prepare";
    case PrepareReply:
        return "prepare reply";
    case Connect:
        return "connect";
    case ConnectReply:
        return "connect reply";
    }
    return "unknown command";
}

QByteArray describe(std::uint8_t command, std::uint16_t address, int length)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s (%02x), address 0x%04x, %d data byte%s",
                  commandName(command), command, address, length, length == 1 ? "" : "s");
    return text;
}

// A reply that carries the unit's yes or no; without data it counts as a no.
bool isAnswer(const DeviceFrame &frame)
{
    return frame.command == WriteReply || frame.command == PrepareReply ||
           frame.command == ConnectReply;
}

bool refused(const DeviceFrame &frame)
{
    return isAnswer(frame) && !(frame.length > 0 && frame.status() == geometry::kAccepted);
}

// Writes all of `bytes`. A write the disk takes only part of is followed by one for the
// rest, so that a failure comes with the system's reason ("No space left on device").
bool writeWhole(QFile &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// Every line goes to the system as it is written: nothing waits in a buffer of ours.
constexpr QIODevice::OpenMode kWriteEachLine = QIODevice::WriteOnly | QIODevice::Unbuffered;

} // namespace

// The first line of every session's trace.
QByteArray SerialTrace::heading() const
{
    return QStringLiteral("# Talvimo Configurator %1: serial trace%2\n")
        .arg(programVersion(), m_showSecrets
                                   ? QStringLiteral(", WITH THE UNIT'S PASSWORD IN CLEAR "
                                                    "(--trace-secrets): keep it private, delete it "
                                                    "after the support case")
                                   : QString())
        .toUtf8();
}

QByteArray SerialTrace::hexOf(PasswordMask &mask, const QByteArray &bytes) const
{
    const QByteArray masked = mask.hex(bytes); // in step with the stream, shown or not
    return m_showSecrets ? bytes.toHex(' ') : masked;
}

SerialTrace::SerialTrace(Engine &engine, QObject *parent)
    : QObject(parent), m_engine(engine), m_parser(new FrameParser(this))
{
    Link &link = engine.link();
    connect(&engine, &Engine::sessionStarted, this, &SerialTrace::sessionStarted);
    connect(&engine, &Engine::sessionEnded, this, &SerialTrace::sessionEnded);
    connect(&link, &Link::opened, this, &SerialTrace::portOpened);
    connect(&link, &Link::closed, this, [this] { portClosed("closed", "port closed"); });
    connect(&link, &Link::portLost, this,
            [this] { portClosed("lost", "port lost: the device went away"); });
    connect(&link, &Link::bytesSent, this, [this](const QByteArray &bytes) {
        const QByteArray hex = hexOf(m_txMask, bytes);
        if (recording())
            line("tx", hex);
    });
    connect(&link, &Link::bytesRead, this, [this](const QByteArray &bytes) {
        const QByteArray hex = hexOf(m_rxMask, bytes);
        if (!recording())
            return;
        line("rx", hex);
        if (m_holding)
            keepInFolder(); // the unit answered: this session's trace is worth its file
    });
    connect(&link, &Link::chunkCut, this, &SerialTrace::chunkCut);
    connect(m_parser, &FrameParser::frameReady, this, &SerialTrace::frameAccepted);
    connect(m_parser, &FrameParser::checksumFailed, this, &SerialTrace::checksumFailed);
    connect(&engine.sender(), &CommandSender::resending, this, &SerialTrace::resending);
}

SerialTrace::~SerialTrace()
{
    finish();
}

bool SerialTrace::setFile(const QString &path, QString *why, FileMode mode)
{
    auto file = std::make_unique<QFile>(path);
    const QIODevice::OpenMode how = mode == Append ? QIODevice::Append : QIODevice::Truncate;
    const QByteArray first = heading();
    if (!file->open(kWriteEachLine | how | QIODevice::Text) || !writeWhole(*file, first)) {
        if (why)
            *why = file->errorString();
        return false;
    }
    m_sinks.erase(std::remove_if(m_sinks.begin(), m_sinks.end(),
                                 [](const Sink &sink) { return !sink.perSession; }),
                  m_sinks.end());
    m_sinks.push_back({std::move(file), false, true});
    return true;
}

void SerialTrace::portOpened(const QString &device)
{
    // The session this open belongs to starts right after it; its clock starts here.
    m_openedAt.start();
    m_openedDevice = device;
    m_txMask.reset();
    m_rxMask.reset();
}

void SerialTrace::sessionStarted(const SessionReport &report)
{
    finish(); // the session before, if its port is still open
    m_inSession = true;
    m_problem.clear();
    m_problemReason.clear();
    m_lastFolderFile.clear();
    m_started = report.started;
    m_download = report.isDownload();
    m_holding = !m_folder.isEmpty() || !m_whyNoFolder.isEmpty();
    m_held.clear();

    m_active = true;
    const bool opened = m_openedAt.isValid();
    if (opened)
        m_clock = m_openedAt;
    else
        m_clock.start();
    m_openedAt.invalidate();

    const QByteArray first = heading();
    for (Sink &sink : m_sinks) {
        if (std::exchange(sink.headed, false))
            continue; // setFile wrote it
        if (!writeWhole(*sink.file, first))
            noteError(sink);
    }
    if (m_holding)
        m_held += first;
    comment(QStringLiteral("%1 on port \"%2\" (%3), started %4")
                .arg(report.isDownload() ? QStringLiteral("download") : QStringLiteral("upload"),
                     report.port, report.device, report.started.toString(Qt::ISODateWithMs)));
    comment(m_showSecrets ? QStringLiteral("time in microseconds since the port opened; tx: to "
                                           "the unit, rx: from the unit, bytes in hex")
                          : QStringLiteral("time in microseconds since the port opened; tx: to "
                                           "the unit, rx: from the unit, bytes in hex; the "
                                           "password's bytes and their frame's checksum as **"));
    if (opened)
        line("open", "port opened: " + m_openedDevice.toLocal8Bit(), 0);
    m_openedDevice.clear();
}

void SerialTrace::sessionEnded(const SessionReport &report)
{
    if (!m_active)
        return;
    if (report.outcome == Outcome::GaveUp)
        line("give-up", "no verified reply after the third resend");
    else if (report.outcome == Outcome::PortError)
        line("open", "the port did not open: " + report.detail.toLocal8Bit());
    QString end = QStringLiteral("ended: %1").arg(outcomeText(report.outcome));
    if (!report.detail.isEmpty() && report.outcome != Outcome::PortError)
        end += QStringLiteral(" (%1)").arg(report.detail);
    if (report.leftUnitHalfWritten())
        end += QStringLiteral("; the unit holds part of the new settings");
    comment(end);
    if (report.outcome == Outcome::PortError && m_holding)
        keepInFolder(); // why the port did not open is what its trace is for
    m_active = false;
    if (m_engine.link().isOpen())
        m_tail = true; // whatever still comes before the port closes belongs to this session
    else
        finish();
}

void SerialTrace::portClosed(const char *what, const char *detail)
{
    if (recording())
        line(what, detail);
    if (m_tail)
        finish();
}

void SerialTrace::chunkCut(const QByteArray &chunk, bool bySilence)
{
    if (recording()) {
        char text[64];
        std::snprintf(text, sizeof text, "%lld bytes, %s", static_cast<long long>(chunk.size()),
                      bySilence ? "ended by silence" : "full");
        line("chunk", text);
    }
    // The same bytes, in the same order, as the engine's own parser takes them (traced or
    // not, so that both stand at the same place in the stream): the frames found here are
    // the ones the engine acts on, and they are written before it acts.
    m_parser->mycomReceiveData(chunk);
}

void SerialTrace::frameAccepted(const DeviceFrame &frame)
{
    if (!recording())
        return;
    QByteArray text = describe(frame.command, frame.address, frame.length);
    if (isAnswer(frame) && frame.length > 0) {
        char status[24];
        std::snprintf(status, sizeof status, ", status %u", frame.status());
        text += status;
    }
    if (refused(frame))
        line("refusal", text + ": the unit said no");
    else if (!m_showSecrets && PasswordMask::holdsPassword(frame))
        line("frame", "accepted: " + text + "; checksum right (the password masked)");
    else
        line("frame", "accepted: " + text);
}

void SerialTrace::checksumFailed(const DeviceFrame &frame, std::uint8_t expected)
{
    if (!recording())
        return;
    char sums[80];
    // A frame that holds the password: its checksum would tell something of it.
    if (!m_showSecrets && PasswordMask::holdsPassword(frame))
        std::snprintf(sums, sizeof sums,
                      "; checksum wrong (its values hidden: they tell of the password)");
    else
        std::snprintf(sums, sizeof sums, "; checksum %02x, expected %02x", frame.checksum,
                      expected);
    line("checksum",
         "failure, frame dropped: " + describe(frame.command, frame.address, frame.length) + sums);
}

void SerialTrace::resending(int count)
{
    if (!recording())
        return;
    const QByteArray bytes = m_engine.sender().retryBytes();
    if (bytes.size() < 5)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%d of %d: ", count, CommandSender::kMaxSends - 1);
    line("resend",
         text + describe(std::uint8_t(bytes.at(1)),
                         std::uint16_t(std::uint8_t(bytes.at(3)) << 8 | std::uint8_t(bytes.at(4))),
                         std::uint8_t(bytes.at(2))));
}

void SerialTrace::line(const char *what, const QByteArray &detail, qint64 micros)
{
    if (micros < 0)
        micros = m_clock.nsecsElapsed() / 1000;
    char head[40];
    const int n =
        std::snprintf(head, sizeof head, "%10lld  %-9s ", static_cast<long long>(micros), what);
    m_line.clear();
    m_line.append(head, n).append(detail).append('\n');
    put(m_line);
}

void SerialTrace::comment(const QString &text)
{
    put("# " + text.toUtf8() + '\n');
}

void SerialTrace::put(const QByteArray &text)
{
    for (Sink &sink : m_sinks) {
        if (!writeWhole(*sink.file, text))
            noteError(sink);
    }
    if (m_holding) {
        m_held += text;
        if (m_held.size() > kHeldAtMost)
            keepInFolder(); // a long poll is worth its file too
    }
}

void SerialTrace::keepInFolder()
{
    m_holding = false;
    const QByteArray held = std::exchange(m_held, {});
    QString why = m_whyNoFolder;
    if (!m_folder.isEmpty() &&
        makePrivateFolder(m_folder, QStringLiteral("the traces folder"), &why)) {
        why = QCoreApplication::translate("SerialTrace", "no free name in %1")
                  .arg(QDir::toNativeSeparators(m_folder));
        // Another program may take the same name between the look and the open: then the
        // next one. Sessions that start faster than the names of one millisecond allow take
        // the next millisecond's, which still sort as the sessions started.
        QDateTime stamp = m_started;
        for (int attempt = 0; attempt < 12; ++attempt) {
            const QString path = newTracePath(m_folder, stamp, m_download);
            if (path.isEmpty()) {
                stamp = stamp.addMSecs(1);
                continue;
            }
            auto file = std::make_unique<QFile>(path);
            if (!file->open(kWriteEachLine | QIODevice::NewOnly, kPrivateFile) ||
                !keepFilePrivate(*file)) {
                why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path),
                                                   file->errorString());
                m_problemReason = file->errorString();
                continue;
            }
            m_lastFolderFile = path;
            m_sinks.push_back({std::move(file), true});
            const QString note = pruneTraces(m_folder, retentionPolicy().traceDays, path);
            if (!note.isEmpty())
                emit noticed(note);
            if (!writeWhole(*m_sinks.back().file, held))
                noteError(m_sinks.back());
            return;
        }
    }
    m_problem = QCoreApplication::translate("SerialTrace", "The trace was not kept: %1").arg(why);
    if (m_problemReason.isEmpty())
        m_problemReason = why;
}

void SerialTrace::finish()
{
    m_active = false;
    m_tail = false;
    m_holding = false; // the unit sent nothing: no file
    m_held.clear();
    // The folder's file of a session is complete; the one file goes on.
    bool kept = false;
    m_sinks.erase(std::remove_if(m_sinks.begin(), m_sinks.end(),
                                 [&kept](const Sink &sink) {
                                     kept = kept || sink.perSession;
                                     return sink.perSession;
                                 }),
                  m_sinks.end());
    if (!std::exchange(m_inSession, false))
        return;
    // Said once: again only after a trace was kept whole in between.
    if (!m_problem.isEmpty() && m_problemReason != m_said) {
        m_said = m_problemReason;
        emit notKept(m_problem);
    } else if (m_problem.isEmpty() && kept) {
        m_said.clear();
    }
}

void SerialTrace::noteError(const Sink &sink)
{
    const QString what = QStringLiteral("%1: %2").arg(
        QDir::toNativeSeparators(sink.file->fileName()), sink.file->errorString());
    if (!sink.perSession) {
        if (m_fileError.isEmpty())
            m_fileError = what;
    } else if (m_problem.isEmpty()) {
        m_problem = QCoreApplication::translate("SerialTrace", "The trace was not kept whole: %1")
                        .arg(what);
        m_problemReason = sink.file->errorString();
    }
}

bool SerialTrace::closeFile(QString *why)
{
    for (auto sink = m_sinks.begin(); sink != m_sinks.end(); ++sink) {
        if (sink->perSession)
            continue;
        sink->file->close();
        if (sink->file->error() != QFileDevice::NoError)
            noteError(*sink);
        m_sinks.erase(sink);
        break;
    }
    if (why)
        *why = m_fileError;
    return m_fileError.isEmpty();
}

} // namespace talvimo

#include "register/RegisterEvent.h"

#include "records/Journal.h"
#include "records/JournalErasure.h"
#include "records/TransferRecorder.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

namespace talvimo {

namespace {

QString hexSha256(QByteArrayView bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString profileBesides(const QString &imageName)
{
    if (imageName.isEmpty())
        return {};
    return QFileInfo(imageName).completeBaseName() + QStringLiteral(".sf");
}

} // namespace

QString eventUuid(const QString &key)
{
    // The namespace of Talvimo's register events: any fixed UUID, never to change.
    static const QUuid ns(QStringLiteral("6f0c5a52-37d4-4c8e-9a57-0b9c2e7f1d43"));
    return QUuid::createUuidV5(ns, key).toString(QUuid::WithoutBraces);
}

QString hostName()
{
    return QSysInfo::machineHostName();
}

RegisterEvent eventFromJournal(const JournalEntry &entry, const QByteArray &image)
{
    RegisterEvent e;
    e.key = hexSha256(Journal::line(entry));
    e.time = entry.time;
    e.direction = entry.direction;
    // A failed verify is kept as the read that ended well, and the flag that it differed.
    e.verifyFailed = entry.outcome == Outcome::VerifyFailed;
    e.outcome = e.verifyFailed ? Outcome::Success : entry.outcome;
    e.port = entry.port;
    e.operatorName = operatorName();
    e.host = hostName();
    e.profile = entry.profile;
    // Another unit's read in an erased client's batch row keeps its line, without the label.
    e.batchLabel = isErased(entry.batchLabel) ? QString() : entry.batchLabel;
    e.batchRow = entry.batchRow;
    e.batchRun = entry.batchRun;
    e.halfWritten = entry.halfWritten;
    e.backupImage = entry.backup;
    e.backupProfile = profileBesides(entry.backup);
    e.sim = entry.sim;
    e.imageSha256 = entry.sha256;
    if (!image.isEmpty() && hexSha256(image) == entry.sha256)
        e.image = image;
    e.detail = entry.detail;
    e.version = entry.version;
    return e;
}

RegisterEvent eventFromRecord(const TransferRecord &record)
{
    RegisterEvent e = eventFromJournal(record.entry, record.report.image);
    // The outcome as the engine gave it, not as the journal spells it.
    e.outcome = record.report.outcome;
    // The bytes of a transfer that did not end well, and those of a verify that found what
    // was sent, are known by their checksum alone, as a register made again from the records
    // knows them: no backup of theirs is kept (the download's backup holds a verify's bytes,
    // when it ended well).
    if ((record.outcome != Outcome::Success && record.outcome != Outcome::VerifyFailed) ||
        (record.direction == u"verify" && record.backup.isEmpty())) {
        e.image.clear();
        return e;
    }
    if (!record.report.image.isEmpty()) {
        e.image = record.report.image;
        e.imageSha256 = hexSha256(record.report.image);
    }
    return e;
}

RegisterEvent eventFromBackup(const QString &fileName, const QByteArray &image)
{
    static const QRegularExpression name(QStringLiteral(
        R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.\d{3})_(download|upload|verify|backup)(?:_.*)?\.bin$)"));
    const QRegularExpressionMatch m = name.match(fileName);
    RegisterEvent e;
    if (!m.hasMatch() || image.isEmpty())
        return e;
    e.time = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd_HH-mm-ss.zzz"));
    if (!e.time.isValid())
        return e;
    e.time = e.time.toOffsetFromUtc(e.time.offsetFromUtc());
    e.key = QStringLiteral("backup:") + fileName;
    e.direction = m.captured(2);
    // A backup is kept of a transfer that ended well, or of a verify that found the unit
    // holding something else; the name does not tell which.
    e.outcome = Outcome::Success;
    e.operatorName = operatorName();
    e.host = hostName();
    e.backupImage = fileName;
    e.backupProfile = profileBesides(fileName);
    e.sim = simNumberOf(image);
    e.image = image;
    e.imageSha256 = hexSha256(image);
    return e;
}

} // namespace talvimo

// Appends journal lines in a loop, for the tests of the journal: two at once, or one that
// is killed at a random moment. Usage: journal_appender FILE TAG [COUNT]; without COUNT
// it appends until it is killed. Prints "ready" once its first line is in the file.
#include "records/Journal.h"

#include <QString>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const talvimo::Journal journal(QString::fromLocal8Bit(argv[1]));
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const long count = argc > 3 ? std::atol(argv[3]) : -1;
    talvimo::JournalEntry entry;
    entry.direction = QStringLiteral("download");
    entry.port = QStringLiteral("/dev/ttyUSB0");
    entry.outcome = talvimo::Outcome::Success;
    entry.sim = QStringLiteral("+4930123456");
    entry.profile = QStringLiteral("/home/installer/units/grandma, kitchen \"new\".sf");
    entry.sha256 = QString(64, u'a');
    entry.version = QStringLiteral("1.0.0");
    for (long i = 0; count < 0 || i < count; ++i) {
        entry.time = QDateTime::currentDateTime();
        entry.detail = QStringLiteral("%1-%2").arg(tag).arg(i);
        entry.halfWritten = i % 2 == 1;
        QString why;
        if (!journal.append(entry, &why)) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
        if (i == 0) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}

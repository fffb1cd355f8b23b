// talvimo sheet SOURCE --output FILE.pdf: the settings sheet of a profile, an image file or
// a unit, for the client's file.
#include "Cli.h"
#include "Commands.h"
#include "SourceReading.h"
#include "print/SettingsSheet.h"
#include "records/Backups.h"
#include "register/ClientLabel.h"

#include <ctime>

namespace talvimo::cli {

int runSheet(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(Cli::tr(
        "Writes the settings sheet of a unit as a PDF, to print and keep in the client's file: "
        "every setting as the window groups and labels it, as the unit holds it, values that "
        "differ from the factory settings marked, under a head with the unit's SIM number, "
        "the client as the unit register knows it, the source, the date, the operator and "
        "the SHA-256 fingerprint of the settings.\n"
        "With SOURCE_DATE_EPOCH set, the sheet is dated then, in UTC, and the same settings "
        "give the same PDF byte for byte."));
    parser.addPositionalArgument(QStringLiteral("sheet"), QString());
    SourceArguments sources(parser, {QStringLiteral("SOURCE")});
    const QCommandLineOption output(QStringLiteral("output"),
                                    Cli::tr("Write the PDF to this file (required)."),
                                    QStringLiteral("file"));
    const QCommandLineOption changedOnly(
        QStringLiteral("changed-only"),
        Cli::tr("List only the values that differ from the factory settings."));
    const QCommandLineOption showPassword(
        QStringLiteral("show-password"),
        Cli::tr("Print the password (else it shows as ••••, and the "
                "fingerprint leaves it out). The SHA-256 is then that of the whole "
                "settings, as the journal keeps it."));
    const QCommandLineOption paper(QStringLiteral("paper"),
                                   Cli::tr("a4 or letter (default: the locale's paper, "
                                           "A4 unless it is Letter)."),
                                   QStringLiteral("size"));
    parser.addOptions({output, changedOnly, showPassword, paper});

    // Starts at the locale's paper. The lambda below runs after parsing and before any SOURCE is
    // read, and changes it only when --paper is given.
    QPageSize::PageSizeId paperSize = localePaper();
    const SourceImages read = sources.read(QStringLiteral("sheet"), arguments, [&] {
        // A missing --output is caught before any unit is read, so no transfer is spent on a sheet
        // that cannot be saved.
        if (parser.value(output).isEmpty()) {
            say(Cli::tr("talvimo sheet needs --output and a file name for the PDF."));
            return false;
        }
        if (parser.isSet(paper)) {
            // The check ignores case, so "A4" passes, while the error message echoes the value as
            // typed.
            const QString name = parser.value(paper).toLower();
            if (name != u"a4" && name != u"letter") {
                say(Cli::tr("--paper takes a4 or letter, not \"%1\".").arg(parser.value(paper)));
                return false;
            }
            paperSize = name == u"a4" ? QPageSize::A4 : QPageSize::Letter;
        }
        return true;
    });
    // Any failure of the reading is returned with the exit code it already carries.
    if (read.exitCode != Success)
        return read.exitCode;

    const QDateTime made = sheetTime();
    if (made.timeSpec() == Qt::UTC) {
        // SOURCE_DATE_EPOCH: the PDF writer dates the document in the local zone; in UTC,
        // the sheet comes out the same wherever it is made.
        qputenv("TZ", "UTC");
        ::tzset();
    }
    // read has already required exactly one positional SOURCE, so this is that text as typed and
    // goes into the sheet's head.
    const QString source = parser.positionalArguments().constFirst();
    const QByteArray &image = read.images.constFirst();
    // The client label is looked up in the unit register by the SIM number that the image itself
    // holds.
    const QString client = registeredClientLabel(simNumberOf(image));
    const SettingsSheet sheet(image, {source, made, operatorName(), client},
                              {parser.isSet(changedOnly), parser.isSet(showPassword)});
    QString why;
    // The PDF is made on the chosen paper and saved. A save failure names the output file and is
    // FileError.
    if (!saveSheet(parser.value(output), sheet.pdf(paperSize), &why)) {
        say(QStringLiteral("%1: %2").arg(parser.value(output), why));
        return FileError;
    }
    return Success;
}

} // namespace talvimo::cli

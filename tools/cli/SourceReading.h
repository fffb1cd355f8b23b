#pragma once

#include "Cli.h"
#include "RecordOptions.h"

#include <QByteArrayList>
#include <functional>

namespace talvimo::cli {

// The settings the SOURCEs of show or diff hold: a profile (.sf), an image file of 3,584
// bytes, or port:DEVICE, which reads the unit (recorded like any upload).
struct SourceImages
{
    int exitCode = Success; // on failure, after saying why
    QByteArrayList images;  // one per SOURCE, in their order
};

// What show and diff share: SOURCE arguments, --connect-timeout for a unit, and the
// records' options.
class SourceArguments
{
public:
    // `names` are the SOURCE arguments the command takes: {"SOURCE"}, {"A", "B"}.
    SourceArguments(QCommandLineParser &parser, const QStringList &names);

    // Parses `arguments` for `command` and reads every SOURCE. Every SOURCE is checked,
    // and every file read, before any unit is: a mistyped file name never costs a
    // transfer. `checkOptions`, if given, checks the command's own options once they are
    // parsed, before any SOURCE is read; false (after saying why) ends it as Usage.
    SourceImages read(const QString &command, const QStringList &arguments,
                      const std::function<bool()> &checkOptions = {});

private:
    QCommandLineParser &m_parser;
    QStringList m_names;
    TransferOptions m_transfer;
    RecordOptions m_records;
};

} // namespace talvimo::cli

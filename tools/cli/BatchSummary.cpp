/*
 * Formats what the batch command reports: a unit's name, notices about rows whose unit was
 * programmed before with other values, and the plain-text tables of outcomes on standard output.
 * Column widths are measured over the data, with the header words' lengths as minimums, so the
 * header and the rows line up.
 */
#include "BatchSummary.h"

#include "Cli.h"

#include <algorithm>

namespace talvimo::cli {

// "Anna Berg, row 2", or "row 2".
QString unitName(const UnitIdentity &unit)
{
    const QString row = Cli::tr("row %1").arg(unit.row);
    return unit.name().isEmpty() ? row : QStringLiteral("%1, %2").arg(unit.name(), row);
}

// The rows of an edited table whose unit holds what the table said before.
void sayChangedRows(const ResumePlan &plan, bool reprogram)
{
    for (const ResumePlan::Changed &c : plan.changed) {
        QStringList what;
        // "settings" becomes "other settings" and any other word gets "another". For example,
        // {"SIM number", "settings"} joins to "another SIM number and other settings".
        for (const QString &w : c.what)
            what << (w == u"settings" ? QStringLiteral("other ") : QStringLiteral("another ")) + w;
        say(QStringLiteral("%1 was programmed with %2 (as row %3, %4): %5")
                .arg(c.unit.text().replace(0, 1, u'R'), what.join(QStringLiteral(" and ")))
                .arg(c.rowThen)
                .arg(c.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                     reprogram ? QStringLiteral("it is written again.")
                               : QStringLiteral("it is not written again.")));
    }
    // The hint about --reprogram-changed is given only once, after all the rows, and only when
    // some rows were left alone. It says "it" for one row and "these N" for more.
    if (!plan.changed.isEmpty() && !reprogram)
        say(Cli::tr("--reprogram-changed writes %1 again, with the values the table "
                    "has now.")
                .arg(plan.changed.size() == 1 ? Cli::tr("it")
                                              : Cli::tr("these %1").arg(plan.changed.size())));
}

void printSummary(const QList<UnitResult> &results, bool withPorts)
{
    // Each minimum is the length of its header word: Row 3, Label 5, SIM 3, Port 4.
    int rowWidth = 3;
    int labelWidth = 5;
    int simWidth = 3;
    int portWidth = 4;
    for (const UnitResult &r : results) {
        rowWidth = std::max(rowWidth, int(QString::number(r.unit.row).size()));
        labelWidth = std::max(labelWidth, int(r.unit.label.size()));
        simWidth = std::max(simWidth, int(r.unit.simNumber.size()));
        portWidth = std::max(portWidth, int(r.port.size()));
    }
    const auto line = [&](const QString &row, const QString &label, const QString &sim,
                          const QString &port, const QString &outcome) {
        // A negative field width pads on the right, so columns are left-aligned. For example, with
        // rowWidth 3, row "7" becomes "7  ", followed by the two-space gap.
        QString text = QStringLiteral("%1  %2  %3  ")
                           .arg(row, -rowWidth)
                           .arg(label, -labelWidth)
                           .arg(sim, -simWidth);
        if (withPorts)
            text += QStringLiteral("%1  ").arg(port, -portWidth);
        // trimmed drops the padding left at the end when the outcome is empty.
        print((text + outcome).trimmed());
    };
    line(QStringLiteral("Row"), QStringLiteral("Label"), QStringLiteral("SIM"),
         QStringLiteral("Port"), QStringLiteral("Outcome"));
    for (const UnitResult &r : results)
        line(QString::number(r.unit.row), r.unit.label, r.unit.simNumber, r.port, r.text());
}

void printPortSummary(const QStringList &ports, const QList<UnitResult> &results,
                      const QStringList &stopped)
{
    int portWidth = 4;
    for (const QString &port : ports)
        portWidth = std::max(portWidth, int(port.size()));
    print(QString());
    // The Done and Failed headers are 4 and 6 characters long, matching the -4 and -6 widths of
    // the counts below them.
    print(QStringLiteral("%1  Done  Failed  Stopped").arg(QStringLiteral("Port"), -portWidth));
    for (int i = 0; i < ports.size(); ++i) {
        int done = 0;
        int failed = 0;
        for (const UnitResult &r : results) {
            if (r.port != ports[i])
                continue;
            // Interrupted units count as failed. Skipped units and any other state count in
            // neither column.
            if (r.state == UnitResult::Done)
                ++done;
            else if (r.state == UnitResult::Failed || r.state == UnitResult::Interrupted)
                ++failed;
        }
        print(QStringLiteral("%1  %2  %3  %4")
                  .arg(ports[i], -portWidth)
                  .arg(done, -4)
                  .arg(failed, -6)
                  .arg(stopped.value(i))
                  .trimmed());
    }
}

} // namespace talvimo::cli

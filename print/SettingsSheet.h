#pragma once

#include "core/Operator.h"
#include "print/SheetContent.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPrinter;

namespace talvimo {

// Where the settings of a sheet come from and who made it, for the sheet's head.
struct SheetOrigin
{
    QString source;       // a SOURCE as the command line names it, or the window
    QDateTime made;       // when the sheet was made, as it shows and as the PDF says
    QString operatorName; // who made it
    // The client the unit serves, when a record of the units knows it. Empty, the sheet
    // leaves a line to write the name on.
    QString clientLabel;
};

// A sheet of a unit's settings for the client's file, printed or as a PDF: a head that
// names the unit (its SIM number), the client, the source, the date, the operator and a
// fingerprint that matches the sheet to a backup; then every setting as the window groups
// and labels it (SheetContent.h), values that differ from the factory settings marked.
// A full unit fills at most two pages of A4 or Letter. The text is set in DejaVu Sans,
// which the install script installs, and the PDF embeds it.
class SettingsSheet
{
    Q_DECLARE_TR_FUNCTIONS(SettingsSheet)

public:
    // `image`: the unit's 3,584 settings bytes.
    SettingsSheet(const QByteArray &image, const SheetOrigin &origin,
                  const SheetChoices &choices = {});

    // The unit's own number as the SIMCard No. field holds it (no quotes), or empty.
    QString simNumber() const;
    // The fingerprint in the head: the SHA-256 of the 3,584 bytes, as the journal and
    // `sha256sum` of a backup's .bin give it, when the password shows; else that of
    // imageWithoutPassword(), which does not give the password away.
    QString fingerprint() const;
    QString fingerprintLabel() const;

    // Draws the sheet on the device's pages, from the page it stands on, in the device's
    // page layout (a PDF writer, a printer, a print preview). The number of pages.
    int paint(QPagedPaintDevice &device) const;

    // The sheet as a PDF document on this paper. Its creation date is origin.made, and
    // nothing else in it changes from one run to the next, so that the same settings,
    // origin and paper give the same bytes.
    QByteArray pdf(QPageSize::PageSizeId paper) const;

    // A printer set for the sheet: the paper (the user may choose another in the print
    // dialog), the margins and the document's name.
    void setUpPrinter(QPrinter &printer, QPageSize::PageSizeId paper) const;

    // "Talvimo settings sheet +4917011112222"; the PDF's title and the print job's name.
    QString title() const;

private:
    QByteArray m_image;
    SheetOrigin m_origin;
    SheetChoices m_choices;
};

// Writes a sheet's PDF as the whole of the file at `path`, or leaves the path as it was
// (core/WholeFile.h). A file made new is readable by its owner only, as a sheet holds a
// client's telephone numbers and messages; one replaced keeps its permissions. False, with
// `why`, when it cannot be written.
bool saveSheet(const QString &path, const QByteArray &pdf, QString *why);

// The page of a sheet: the paper, portrait, 15 mm margins all round.
QPageLayout sheetPageLayout(QPageSize::PageSizeId paper);

// The paper of the user's locale: Letter where the locale's paper is Letter (LC_PAPER on
// Linux; the country elsewhere), else A4.
QPageSize::PageSizeId localePaper();

// When a sheet is made: now, or SOURCE_DATE_EPOCH (seconds since 1970, UTC) when that is
// set to a whole number, so that a sheet can be made again byte for byte.
QDateTime sheetTime();

} // namespace talvimo

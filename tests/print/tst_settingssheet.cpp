/*
 * Unit tests for the settings sheet at three levels. sheetContent turns a settings image into
 * titled groups of tables and rows of values. SettingsSheet fingerprints and paints that content
 * onto PDF pages. stampPdf rewrites the creation date of a finished PDF. Test images either start
 * from the factory FieldModel with a few controls changed and go through downloadImage, or come
 * whole from fullUnitImage. The content tests read the groups directly; the page tests write PDFs
 * into memory or a temporary file and read their text back.
 */
#include "FullUnit.h"
#include "PdfText.h"
#include "print/PdfStamp.h"
#include "print/SettingsSheet.h"
#include "print/SheetContent.h"
#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace talvimo;

namespace {

// The fields of the sheet's rows, in the order it shows them.
QList<int> fieldsOn(const QList<SheetGroup> &groups)
{
    // Walks groups, tables, rows and values depth first, so a field placed twice on the sheet
    // appears twice in the result.
    QList<int> fields;
    for (const SheetGroup &group : groups)
        for (const SheetTable &table : group.tables)
            for (const SheetRow &row : table.rows)
                for (const SheetValue &value : row.values)
                    fields.append(value.field);
    return fields;
}

// Each change is split at its first '=' only, so a value that itself holds '=' stays whole;
// "edt_call1=+4930123456" sets control edt_call1 to "+4930123456".
QByteArray imageWith(const QStringList &changes) // control=value; a siren's value 1 or 0
{
    FieldModel fields;
    for (const QString &change : changes) {
        const QString control = change.section(u'=', 0, 0);
        const QString value = change.section(u'=', 1);
        const int field = fieldIndex(control);
        // Flag fields take a checked state, which is true only for the exact value "1"; fields of
        // any other kind take the value as text.
        if (memoryMap()[std::size_t(field)].kind() == FieldKind::Flag)
            fields.setChecked(field, value == u"1");
        else
            fields.setText(field, value);
    }
    // Every field not named in changes keeps the FieldModel's starting value, so the image departs
    // from a default model's only where asked.
    return downloadImage(fields);
}

// A PDF as Qt writes it, in PDF/A, which adds XMP metadata and a random /ID.
QByteArray pdfA()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("sheet"));
    // Ending the painter finishes the document; the buffer's bytes are read only after that.
    painter.end();
    return buffer.data();
}

} // namespace

class tst_SettingsSheet : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldStandsOnceOnTheSheet();
    void changedOnlyKeepsTheRowsThatChanged_data();
    void changedOnlyKeepsTheRowsThatChanged();
    void passwordIsHiddenUnlessAsked();
    void fingerprintOfAHiddenPasswordDoesNotGiveItAway();
    void stampSetsTheCreationDate_data();
    void stampSetsTheCreationDate();
    void stampedPdfAIsTheSameEveryTime();
    void fullUnitFillsAtMostTwoPages_data();
    void fullUnitFillsAtMostTwoPages();
    void textsFromTheUnitStayAsTheyAre();
};

void tst_SettingsSheet::everyFieldStandsOnceOnTheSheet()
{
    // Sorting and then comparing against 0 to kFieldCount-1 catches both a field left off the
    // sheet and one placed on it twice.
    QList<int> fields = fieldsOn(sheetContent(fullUnitImage(), {}));
    std::sort(fields.begin(), fields.end());
    QList<int> all;
    for (int i = 0; i < kFieldCount; ++i)
        all.append(i);
    QCOMPARE(fields, all);
}

void tst_SettingsSheet::changedOnlyKeepsTheRowsThatChanged_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("rows"); // label: control*, the changed ones starred
    QTest::addColumn<QStringList>("groups");

    // With no changes nothing differs from the factory, so no row and no group survives.
    QTest::newRow("factory settings") << QStringList{} << QStringList{} << QStringList{};
    QTest::newRow("a telephone number")
        << QStringList{"edt_call1=+4930123456"} << QStringList{"Alarm Dial No.1: edt_call1*"}
        << QStringList{"Telephone Number Settings"};
    // A row of times shows whole, the changed one marked.
    QTest::newRow("an end minute")
        << QStringList{"edt_gjf3=30"}
        << QStringList{"3rd Watchdog Zone Time: edt_gkh3 edt_gkf3 edt_gjh3 edt_gjf3*"}
        << QStringList{"Basic Settings"};
    // Two changes in different groups give one row each and both group titles, in the sheet's
    // order.
    QTest::newRow("a message and a siren")
        << QStringList{"edt_d2=Power is back.", "CheckBox3=1"}
        << QStringList{"When AC Power goes on(Goes off more than 30minutes then goes on): edt_d2*",
                       "Click it to enable the wireless strobe siren sounds 4minutes when any "
                       "Panic Button activated.(Excludes the Big Red SOS Button on the panel.): "
                       "CheckBox3*"}
        << QStringList{"Extenal Power Status SMS Alert Message Contents",
                       "Wireless Siren(Optional Function) :"};
    // The factory password is no change, whatever it looks like.
    QTest::newRow("the password set to the factory's")
        << QStringList{"edt_mm=8062"} << QStringList{} << QStringList{};
}

void tst_SettingsSheet::changedOnlyKeepsTheRowsThatChanged()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, groups);

    // The second option flag is the one passwordIsHiddenUnlessAsked varies to show the password;
    // here it stays off while the first is on.
    const QList<SheetGroup> sheet = sheetContent(imageWith(changes), {true, false});
    QStringList shownRows, shownGroups;
    for (const SheetGroup &group : sheet) {
        shownGroups << group.title;
        for (const SheetTable &table : group.tables) {
            for (const SheetRow &row : table.rows) {
                QStringList controls;
                for (const SheetValue &value : row.values)
                    controls << QString::fromLatin1(memoryMap()[std::size_t(value.field)].name) +
                                    (value.changed ? QStringLiteral("*") : QString());
                // Yields strings such as "Alarm Dial No.1: edt_call1*", the form the data rows
                // expect.
                shownRows << row.label + QStringLiteral(": ") + controls.join(u' ');
            }
        }
    }
    QCOMPARE(shownRows, rows);
    QCOMPARE(shownGroups, groups);
    // The changed count must equal the number of starred controls. A row shown whole still counts
    // only its starred values: the end-minute row lists four controls but one star, so
    // changedFieldCount must be 1.
    QCOMPARE(changedFieldCount(imageWith(changes)),
             int(std::count_if(rows.cbegin(), rows.cend(),
                               [](const QString &row) { return row.contains(u'*'); })));
}

void tst_SettingsSheet::passwordIsHiddenUnlessAsked()
{
    const QByteArray image = imageWith({"edt_mm=4711"});
    const int password = fieldIndex("edt_mm");
    for (bool show : {false, true}) {
        const QList<SheetGroup> sheet = sheetContent(image, {false, show});
        for (const SheetGroup &group : sheet)
            for (const SheetTable &table : group.tables)
                for (const SheetRow &row : table.rows)
                    for (const SheetValue &value : row.values) {
                        // The test password may appear in a value only when show is on, and then
                        // only in the password field itself.
                        QVERIFY(!value.text.contains(QStringLiteral("4711")) ||
                                (show && value.field == password));
                        if (value.field == password) {
                            // Shown, the password is quoted; hidden, kHidden takes its place.
                            // Either way the value stays marked changed, so masking never hides
                            // that the password was altered.
                            QCOMPARE(value.text, show ? QStringLiteral("\"4711\"")
                                                      : QString::fromUtf16(kHiddenPassword));
                            QVERIFY(value.changed);
                        }
                    }
    }
}

void tst_SettingsSheet::fingerprintOfAHiddenPasswordDoesNotGiveItAway()
{
    // Two units alike but for their passwords.
    const QByteArray first = imageWith({"edt_own=+4917011112222", "edt_mm=4711"});
    const QByteArray second = imageWith({"edt_own=+4917011112222", "edt_mm=1234"});
    // Both images share one origin, so only the image and the show flag differ between calls.
    const SheetOrigin origin{QStringLiteral("unit.bin"), QDateTime(), QStringLiteral("anna"), {}};
    auto fingerprint = [&](const QByteArray &image, bool show) {
        return SettingsSheet(image, origin, {false, show}).fingerprint();
    };
    // Shown, the fingerprint is that of the whole settings, as the journal keeps it.
    QCOMPARE(
        fingerprint(first, true),
        QString::fromLatin1(QCryptographicHash::hash(first, QCryptographicHash::Sha256).toHex()));
    QVERIFY(fingerprint(first, true) != fingerprint(second, true));
    // Hidden, it says nothing of the password: trying passwords against it finds none.
    QCOMPARE(fingerprint(first, false), fingerprint(second, false));
    // The hidden fingerprint is the SHA-256 of the image with bytes 0 to 3 overwritten by 0xFF.
    // Since both images give the same value, they can differ only within those four bytes.
    QByteArray erased = first;
    erased.replace(0, 4, QByteArray(4, char(0xFF)));
    QCOMPARE(
        fingerprint(first, false),
        QString::fromLatin1(QCryptographicHash::hash(erased, QCryptographicHash::Sha256).toHex()));
}

void tst_SettingsSheet::stampSetsTheCreationDate_data()
{
    QTest::addColumn<QByteArray>("written"); // the date as the PDF writer put it
    QTest::addColumn<QByteArray>("stamped");

    // 2024-05-01 12:00:00 UTC, in the zone the writer used.
    QTest::newRow("UTC") << QByteArray("/CreationDate (D:20261215230236Z)")
                         << QByteArray("/CreationDate (D:20240501120000Z)");
    // Written at UTC+2, the stamp keeps the +02'00' offset and moves the hour, so 12:00 UTC
    // becomes 14:00.
    QTest::newRow("east of UTC") << QByteArray("/CreationDate (D:20261216010236+02'00')")
                                 << QByteArray("/CreationDate (D:20240501140000+02'00')");
    // With -05'30', 12:00 UTC becomes 06:30, so half-hour offsets come through intact.
    QTest::newRow("west, half hours") << QByteArray("/CreationDate (D:20261215173236-05'30')")
                                      << QByteArray("/CreationDate (D:20240501063000-05'30')");
}

void tst_SettingsSheet::stampSetsTheCreationDate()
{
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, stamped);

    const QByteArray head = "%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n";
    const QByteArray tail = "\n>>\nendobj\nxref\n";
    // A minimal PDF-like byte string with the date in one dictionary. stampPdf edits the bytes in
    // place and must leave the head and tail untouched.
    QByteArray pdf = head + written + tail;
    QVERIFY(stampPdf(pdf, QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)));
    QCOMPARE(pdf, head + stamped + tail);

    // Without a /CreationDate entry, stampPdf reports false and leaves the bytes exactly as they
    // were.
    QByteArray undated = head + tail;
    QVERIFY(!stampPdf(undated, QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)));
    QCOMPARE(undated, head + tail);
}

void tst_SettingsSheet::stampedPdfAIsTheSameEveryTime()
{
    QByteArray first = pdfA();
    QByteArray second = pdfA();
    QVERIFY(first.contains("/ID [")); // random: the two differ
    QVERIFY(first != second);
    const QDateTime when(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);
    // The two stamped files can only compare equal if stamping replaces every part that varied,
    // the random /ID included.
    QVERIFY(stampPdf(first, when));
    QVERIFY(stampPdf(second, when));
    QCOMPARE(first, second);
    // The XMP date is checked only up to the seconds and the Info date only up to the day, so the
    // zone part of each is left unchecked.
    QVERIFY(first.contains("xmp:CreateDate=\"2024-05-01T12:00:00"));
    QVERIFY(first.contains("/CreationDate (D:20240501"));
}

void tst_SettingsSheet::fullUnitFillsAtMostTwoPages_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("A4") << QPageSize::A4;
    QTest::newRow("Letter") << QPageSize::Letter;
}

void tst_SettingsSheet::fullUnitFillsAtMostTwoPages()
{
    QFETCH(QPageSize::PageSizeId, paper);
    const SheetOrigin origin{
        QStringLiteral("full.bin"), QDateTime::currentDateTime(), QStringLiteral("anna"), {}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(sheetPageLayout(paper));
    // paint draws onto the writer and returns the number of pages it used. The full unit with its
    // password shown must take one or two pages on each paper size.
    const int pages = SettingsSheet(fullUnitImage(), origin, {false, true}).paint(writer);
    QVERIFY2(pages >= 1 && pages <= 2, qPrintable(QString::number(pages)));
}

void tst_SettingsSheet::textsFromTheUnitStayAsTheyAre()
{
    // A profile can give the SIM number any text; the head, the footer and the title say it
    // as it is.
    const QByteArray image = imageWith({"edt_own=%1<b>&amp;%2"});
    const SheetOrigin origin{
        QStringLiteral("odd.sf"), QDateTime::currentDateTime(), QStringLiteral("anna"), {}};
    const SettingsSheet sheet(image, origin);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("odd.pdf"));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // sheet.pdf returns the document bytes for the paper size. They are written to disk because
    // pdfText and pdfInfo take a path.
    file.write(sheet.pdf(QPageSize::A4));
    file.close();
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("SIMCard No. %1<b>&amp;%2 Client")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Talvimo settings sheet %1<b>&amp;%2 \u00B7")));
    // The sheet runs to two pages, and the footer numbers them.
    QVERIFY(text.contains(QStringLiteral("page 1 of 2")));
    // The PDF's Title metadata carries the same text unaltered.
    QCOMPARE(pdfInfo(pdf).value(QStringLiteral("Title")),
             QStringLiteral("Talvimo settings sheet %1<b>&amp;%2"));
}

QTEST_MAIN(tst_SettingsSheet)
#include "tst_settingssheet.moc"

/*
 * Turns a settings image into a printable sheet: a title, a head table of who and what, a note,
 * then one group of tables per entry that sheetContent returns, laid out in a QTextDocument sized
 * to the page of a paged paint device. paint() must build all the content, then call
 * keepGroupsWhole(), and only then count pages and draw them one slice at a time, each with a
 * footer below the text area. pdf() paints into a QPdfWriter with a fixed hash seed and passes the
 * bytes to stampPdf, so that the same image and origin give the same bytes. saveSheet writes the
 * result, and the remaining helpers choose the paper and the time the sheet carries.
 */
#include "print/SettingsSheet.h"

#include "core/AppPaths.h"
#include "core/WholeFile.h"
#include "print/PdfStamp.h"
#include "records/ImageBytes.h"
#include "settings/Charset.h"
#include "settings/MemoryMap.h"
#include "transfer/TransferGeometry.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHashSeed>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#if defined(__GLIBC__)
#include <langinfo.h>
#include <locale.h>
#endif

namespace talvimo {

namespace {

// The same margin on all four sides, in millimetres, as sheetPageLayout builds it.
constexpr qreal kMarginMillimetres = 15;
const QString kFamily = QStringLiteral("DejaVu Sans");
const QString kMonoFamily = QStringLiteral("DejaVu Sans Mono");
// Point sizes for body text, small notes and header cells, group headings, and the title.
constexpr qreal kBodyPoints = 8.5;
constexpr qreal kSmallPoints = 7;
constexpr qreal kHeadingPoints = 10.5;
constexpr qreal kTitlePoints = 15;
// Percentages of the width: the labels of the basic settings, and each hour or minute.
constexpr qreal kGridLabel = 40;
// With n value columns, the last column takes what is left: for 3 values the widths are 40, 12,
// 12, 12 and 24 percent.
constexpr qreal kGridColumn = 12;
// kShade fills header cells; kQuiet colours small text and the footer.
const QColor kShade(0xEE, 0xEE, 0xEE);
const QColor kQuiet(0x55, 0x55, 0x55);
// Marks a value that differs from the factory setting: a glyph that DejaVu Sans has, and
// that prints clearly on any printer, in black and white too.
constexpr char16_t kChangedMark[] = u"\u25C6";

QFont font(const QString &family, qreal points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    // The one family everywhere, and no hinting, so that the layout follows the outlines
    // and not the screen the program happens to run on. Without shaping, Latin text has no
    // ligatures either: "ff" stays two letters in the PDF's text, as a search expects.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// FontPropertiesAll writes every font property into the format, so the text does not take any of
// them from the document's default font.
QTextCharFormat charFormat(const QFont &f, const QColor &colour = Qt::black)
{
    QTextCharFormat format;
    format.setFont(f, QTextCharFormat::FontPropertiesAll);
    format.setForeground(colour);
    return format;
}

// A table that spans the page, without borders, its columns as wide as `percents` say.
QTextTable *insertTable(QTextCursor &cursor, int rows, const QList<qreal> &percents)
{
    // With no spacing and no border, shaded header cells touch each other; the column count is the
    // number of percentages given.
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(1.5);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (qreal percent : percents)
        widths.append(QTextLength(QTextLength::PercentageLength, percent));
    format.setColumnWidthConstraints(widths);
    return cursor.insertTable(rows, int(percents.size()), format);
}

// An invalid colour (the default) leaves the cell unshaded; the text goes in at the cell's first
// position.
void put(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format,
         const QColor &background = QColor())
{
    QTextTableCell cell = table->cellAt(row, column);
    if (background.isValid()) {
        QTextCharFormat shaded = cell.format();
        shaded.setBackground(background);
        cell.setFormat(shaded);
    }
    cell.firstCursorPosition().insertText(text, format);
}

// Builds the sheet in a document whose layout knows its paint device and page size.
class SheetWriter
{
public:
    // The four formats are built once and shared by every table and note.
    explicit SheetWriter(QTextDocument &document) : m_document(document), m_cursor(&document)
    {
        m_body = charFormat(font(kFamily, kBodyPoints));
        m_bold = charFormat(font(kFamily, kBodyPoints, true));
        m_small = charFormat(font(kFamily, kSmallPoints), kQuiet);
        m_mono = charFormat(font(kMonoFamily, kBodyPoints));
    }

    // Sets the format of the block the cursor is in rather than inserting a new one, so the
    // document begins with the title and not with an empty block.
    void title(const QString &text)
    {
        QTextBlockFormat block;
        block.setBottomMargin(4);
        m_cursor.setBlockFormat(block);
        m_cursor.insertText(text, charFormat(font(kFamily, kTitlePoints, true)));
    }

    // The head: label and value per line.
    struct HeadLine
    {
        QString label;
        QString value;
        bool mono = false;
        bool blank = false; // a line to write on
    };
    // Labels take 30 percent, values 70. A blank line gets a bottom rule, and a non-breaking space
    // at body size gives that cell a line of height to draw the rule under.
    void head(const QList<HeadLine> &lines)
    {
        QTextTable *table = insertTable(m_cursor, int(lines.size()), {30, 70});
        for (int row = 0; row < lines.size(); ++row) {
            const HeadLine &line = lines[row];
            put(table, row, 0, line.label, m_bold);
            if (line.blank) {
                QTextTableCellFormat cell = table->cellAt(row, 1).format().toTableCellFormat();
                cell.setBottomBorder(0.75);
                cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cell.setBottomBorderBrush(Qt::black);
                table->cellAt(row, 1).setFormat(cell);
                put(table, row, 1, QString(QChar::Nbsp), m_body);
            } else {
                put(table, row, 1, line.value, line.mono ? m_mono : m_body);
            }
        }
        // insertTable leaves the cursor in the table's first cell; without this move the next
        // block would land inside the table.
        m_cursor.movePosition(QTextCursor::End);
    }

    void note(const QString &text)
    {
        QTextBlockFormat block;
        block.setTopMargin(4);
        m_cursor.insertBlock(block);
        m_cursor.insertText(text, m_small);
    }

    // A group: its heading, its description, its tables. Where it would not fit on what
    // is left of a page, keepGroupsWhole() moves it to the next.
    void group(const SheetGroup &group)
    {
        QTextBlockFormat heading;
        heading.setTopMargin(9);
        heading.setBottomMargin(1);
        m_cursor.insertBlock(heading);
        // first is the heading block and last is the last table inserted; keepGroupsWhole measures
        // a group's extent from these two.
        Group placed;
        placed.first = m_cursor.block();
        m_cursor.insertText(group.title, charFormat(font(kFamily, kHeadingPoints, true)));
        if (!group.description.isEmpty()) {
            m_cursor.insertText(QStringLiteral("  "), m_small);
            m_cursor.insertText(group.description, m_small);
        }
        for (const SheetTable &table : group.tables)
            placed.last = insertSheetTable(table);
        m_cursor.movePosition(QTextCursor::End);
        m_groups.append(placed);
    }

    // Moves each group that would break over the end of a page, and fits on one, to the
    // start of the next page.
    void keepGroupsWhole(qreal pageHeight)
    {
        // Groups are taken in document order, so each one is measured after any earlier group has
        // moved. Example with a page height of 700: top 650 and bottom 900 fall on pages 0 and 1,
        // and 250 fits on a page, so the heading gets a page break before it and loses its top
        // margin so that it starts at the top of the page. A group taller than one page is left
        // where it is.
        QAbstractTextDocumentLayout *layout = m_document.documentLayout();
        for (const Group &group : std::as_const(m_groups)) {
            const qreal top = layout->blockBoundingRect(group.first).top();
            const qreal bottom = layout->frameBoundingRect(group.last).bottom();
            const int firstPage = int(top / pageHeight);
            const bool breaks = int(bottom / pageHeight) != firstPage;
            if (!breaks || bottom - top > pageHeight)
                continue;
            QTextCursor cursor(group.first);
            QTextBlockFormat format = group.first.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            format.setTopMargin(0);
            cursor.setBlockFormat(format);
        }
    }

private:
    struct Group
    {
        QTextBlock first;
        QTextTable *last = nullptr;
    };

    QTextTable *insertSheetTable(const SheetTable &sheetTable)
    {
        if (!sheetTable.caption.isEmpty()) {
            QTextBlockFormat caption;
            caption.setTopMargin(4);
            m_cursor.insertBlock(caption);
            m_cursor.insertText(sheetTable.caption, m_bold);
        }
        // A table without column titles still has one value column. headRows is 2 when both column
        // groups and column titles are given, 1 when only one of them is, and 0 otherwise.
        const int values = int(std::max<qsizetype>(1, sheetTable.columns.size()));
        const int headRows =
            (sheetTable.columns.isEmpty() ? 0 : 1) + (sheetTable.columnGroups.isEmpty() ? 0 : 1);
        // One value: label and value, the value wide where it may be a message. More: the
        // label, then narrow columns for numbers.
        QList<qreal> widths;
        if (values == 1) {
            // A table whose first value belongs to a phone or message field gets a wide value
            // column (62 percent), since those values are texts.
            const bool texts = std::any_of(
                sheetTable.rows.cbegin(), sheetTable.rows.cend(), [](const SheetRow &row) {
                    const FieldGroup group = memoryMap()[std::size_t(row.values[0].field)].group;
                    return group == FieldGroup::Phone || group == FieldGroup::Message;
                });
            // When no value is a text, a label longer than 60 characters widens the label column
            // to 75 percent.
            const bool longLabels =
                std::any_of(sheetTable.rows.cbegin(), sheetTable.rows.cend(),
                            [](const SheetRow &row) { return row.label.size() > 60; });
            widths = texts        ? QList<qreal>{38, 62}
                     : longLabels ? QList<qreal>{75, 25}
                                  : QList<qreal>{kGridLabel, 100 - kGridLabel};
        } else {
            widths = {kGridLabel};
            for (int i = 0; i < values; ++i)
                widths.append(kGridColumn);
            widths.append(100 - kGridLabel - kGridColumn * values);
        }
        QTextTable *table = insertTable(m_cursor, int(sheetTable.rows.size()) + headRows, widths);
        QTextTableFormat format = table->format();
        // Header rows are repeated at the top of each page a table breaks across.
        format.setHeaderRowCount(headRows);
        table->setFormat(format);

        int row = 0;
        if (!sheetTable.columnGroups.isEmpty()) {
            // Adjacent columns with the same group name are merged: groups {"A","A","B"} give "A"
            // over value columns 1 and 2 and "B" over column 3. The +1 skips the label column.
            for (int c = 0; c < values;) {
                int span = 1;
                while (c + span < values &&
                       sheetTable.columnGroups.value(c + span) == sheetTable.columnGroups.value(c))
                    ++span;
                if (span > 1)
                    table->mergeCells(row, c + 1, 1, span);
                put(table, row, c + 1, sheetTable.columnGroups.value(c), m_small, kShade);
                c += span;
            }
            put(table, row, 0, QString(), m_small, kShade);
            ++row;
        }
        if (!sheetTable.columns.isEmpty()) {
            put(table, row, 0, QString(), m_small, kShade);
            for (int c = 0; c < values; ++c)
                put(table, row, c + 1, sheetTable.columns[c], m_small, kShade);
            ++row;
        }
        for (const SheetRow &sheetRow : sheetTable.rows) {
            put(table, row, 0, sheetRow.label, m_body);
            // Only as many cells are filled as this row has values, so a shorter row leaves its
            // last cells empty.
            for (int c = 0; c < sheetRow.values.size(); ++c) {
                const SheetValue &value = sheetRow.values[c];
                QTextCursor cell = table->cellAt(row, c + 1).firstCursorPosition();
                // Text inserted, unlike HTML, keeps every space as the unit holds it.
                cell.insertText(value.text, value.changed ? m_bold : m_body);
                // A changed value is set in bold and followed by the mark in regular weight.
                if (value.changed)
                    cell.insertText(QStringLiteral(" ") + QString::fromUtf16(kChangedMark), m_body);
            }
            ++row;
        }
        m_cursor.movePosition(QTextCursor::End);
        return table;
    }

    QTextDocument &m_document;
    QTextCursor m_cursor;
    QTextCharFormat m_body, m_bold, m_small, m_mono;
    QList<Group> m_groups;
};

// A UTC time is labelled "UTC"; any other time is followed by the zone name Qt gives for it.
QString dateText(const QDateTime &when)
{
    if (when.timeSpec() == Qt::UTC)
        return when.toString(QStringLiteral("yyyy-MM-dd HH:mm 'UTC'"));
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm t"));
}

} // namespace

SettingsSheet::SettingsSheet(const QByteArray &image, const SheetOrigin &origin,
                             const SheetChoices &choices)
    : m_image(image), m_origin(origin), m_choices(choices)
{}

// Reads the field named "edt_own" at its address and slot length in the image, then decodes it
// with the unit's charset.
QString SettingsSheet::simNumber() const
{
    const FieldDescriptor &own = memoryMap()[std::size_t(fieldIndex("edt_own"))];
    return charset::decode(imageFromBytes(m_image).GetText(own.address, own.slotLength));
}

QString SettingsSheet::fingerprint() const
{
    // With the password shown, the hash covers the first kTransferSize bytes of the image;
    // otherwise it covers the image with the password left out, and fingerprintLabel() says which
    // of the two it is.
    const QByteArray bytes =
        m_choices.showPassword
            ? imageFromBytes(m_image).bytes(0, geometry::kTransferSize).toByteArray()
            : imageWithoutPassword(m_image);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString SettingsSheet::fingerprintLabel() const
{
    return m_choices.showPassword ? tr("SHA-256 of the settings")
                                  : tr("SHA-256 without the password");
}

QString SettingsSheet::title() const
{
    const QString sim = simNumber();
    return sim.isEmpty() ? tr("Talvimo settings sheet") : tr("Talvimo settings sheet %1").arg(sim);
}

int SettingsSheet::paint(QPagedPaintDevice &device) const
{
    // The text area is the page's paint rectangle at the device's DPI, minus two lines of the
    // footer font at the bottom.
    const QRectF paintRect = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QFont footerFont = font(kFamily, kSmallPoints);
    const qreal footerHeight = QFontMetricsF(footerFont, &device).height() * 2;
    const QSizeF page(paintRect.width(), paintRect.height() - footerHeight);

    QTextDocument document;
    // Measuring against the device rather than the screen makes line breaks match what is drawn.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font(kFamily, kBodyPoints));
    document.setDocumentMargin(0);
    // A page size makes the document paginate, which gives pageCount() and the page breaks that
    // keepGroupsWhole works with.
    document.setPageSize(page);
    document.setUndoRedoEnabled(false);

    SheetWriter writer(document);
    writer.title(tr("Talvimo Settings Sheet"));
    const QString sim = simNumber();
    writer.head({
        {tr("SIMCard No."), sim.isEmpty() ? tr("(none)") : sim},
        {tr("Client"), m_origin.clientLabel, false, m_origin.clientLabel.isEmpty()},
        {tr("Source"), m_origin.source},
        {tr("Date"), dateText(m_origin.made)},
        {tr("Operator"), m_origin.operatorName},
        {fingerprintLabel(), fingerprint(), true},
    });
    const int changed = changedFieldCount(m_image);
    QString note =
        m_choices.changedOnly
            ? QCoreApplication::translate(
                  "SettingsSheet",
                  "Only the values that differ from the factory settings are listed "
                  "(%1 of %2), each marked %3.")
            : QCoreApplication::translate(
                  "SettingsSheet", "%3 marks a value that differs from the factory settings (%1 of "
                                   "%2 do).");
    // arg() fills the lowest number first, wherever it stands in the text: in the second wording
    // %3 comes first, yet still receives the mark, while %1 gets the changed count and %2 the
    // field count.
    note = note.arg(changed).arg(kFieldCount).arg(QString::fromUtf16(kChangedMark));
    note += QCoreApplication::translate("SettingsSheet",
                                        " Texts are in quotes, as the unit holds them.");
    if (!m_choices.showPassword)
        note += tr(" The password is not shown.");
    writer.note(note);
    const QList<SheetGroup> groups = sheetContent(m_image, m_choices);
    for (const SheetGroup &group : groups)
        writer.group(group);
    if (groups.isEmpty())
        writer.note(tr("Every value is the factory setting."));
    // This must come after the last group and before pageCount(), since the breaks it adds can
    // change the number of pages.
    writer.keepGroupsWhole(page.height());

    const int pages = document.pageCount();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Page i draws the document from i times the page height downward: with a height of 700, the
    // second page translates by -700 and shows document y from 700 to 1400.
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout draws a line that only touches the view, too: one that starts where a
        // page ends would be on two pages, hidden by the clip on one but still in its text.
        context.clip = view.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();

        // Drawn after restore(), so the footer is placed in page coordinates, below the text area
        // and outside its clip. Pages are numbered from 1.
        painter.setFont(footerFont);
        painter.setPen(kQuiet);
        const QRectF footerRect(0, page.height(), page.width(), footerHeight);
        // One arg() for all three: a "%1" in a SIM number stays what it is.
        const QString footer =
            QStringLiteral("%1 \u00B7 %2 \u00B7 %3")
                .arg(title(), dateText(m_origin.made), tr("page %1 of %2").arg(i + 1).arg(pages));
        painter.drawText(footerRect, Qt::AlignLeft | Qt::AlignBottom, footer);
    }
    return pages;
}

QByteArray SettingsSheet::pdf(QPageSize::PageSizeId paper) const
{
    // The writer lives in its own scope, so it is destroyed, and its output is in the buffer,
    // before buffer.data() is read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The PDF writer keeps its fonts in a hash and writes them in the hash's order, which
    // a random seed makes another each run.
    QHashSeed::setDeterministicGlobalSeed();
    // The guard restores a random seed on any way out, and it runs after the writer has gone.
    const auto randomAgain = qScopeGuard([] { QHashSeed::resetRandomGlobalSeed(); });
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
        writer.setCreator(QStringLiteral("Talvimo Configurator %1").arg(programVersion()));
        writer.setTitle(title());
        writer.setPageLayout(sheetPageLayout(paper));
        paint(writer); // the document ends with the painter
    }
    QByteArray bytes = buffer.data();
    // Sets the dates to the sheet's time and the /ID to a digest. If no creation date is found,
    // the bytes stay exactly as Qt wrote them.
    stampPdf(bytes, m_origin.made);
    return bytes;
}

void SettingsSheet::setUpPrinter(QPrinter &printer, QPageSize::PageSizeId paper) const
{
    // The same layout, title and creator as the PDF, so a printed sheet matches the saved one.
    printer.setPageLayout(sheetPageLayout(paper));
    printer.setDocName(title());
    printer.setCreator(QStringLiteral("Talvimo Configurator %1").arg(programVersion()));
}

// A file is created only when nothing, not even a symbolic link, exists at the path. NewOnly makes
// that creation fail if a file appears meanwhile, and the file is readable and writable by its
// owner only. writeWholeFile then writes the content. If writing fails, a file this call created
// is removed, while a file that was already there is left in place.
bool saveSheet(const QString &path, const QByteArray &pdf, QString *why)
{
    bool made = false;
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (why)
                *why = SettingsSheet::tr("The file cannot be written: %1").arg(file.errorString());
            return false;
        }
        made = true;
    }
    if (writeWholeFile(path, pdf, why))
        return true;
    if (made)
        QFile::remove(path);
    return false;
}

QPageLayout sheetPageLayout(QPageSize::PageSizeId paper)
{
    const qreal m = kMarginMillimetres;
    return QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

QPageSize::PageSizeId localePaper()
{
#if defined(__GLIBC__) && defined(LC_PAPER_MASK)
    // The paper of the locale the environment names (LC_ALL, LC_PAPER, LANG), which the
    // program itself does not switch to. glibc keeps it as whole millimetres in the
    // pointer's place.
    if (const locale_t paper = ::newlocale(LC_PAPER_MASK, "", locale_t(nullptr))) {
        union {
            const char *text;
            unsigned int millimetres;
        } width, height;
        width.text = ::nl_langinfo_l(_NL_PAPER_WIDTH, paper);
        height.text = ::nl_langinfo_l(_NL_PAPER_HEIGHT, paper);
        ::freelocale(paper);
        // Zero means the locale gives no size, and the territory decides. 216 by 279 millimetres
        // is taken as Letter; any other known size is taken as A4.
        if (width.millimetres > 0 && height.millimetres > 0)
            return width.millimetres == 216 && height.millimetres == 279 ? QPageSize::Letter
                                                                         : QPageSize::A4;
    }
#endif
    // The system locale's territory chooses Letter for the countries listed and A4 for all others.
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::DominicanRepublic:
    case QLocale::ElSalvador:
    case QLocale::Guatemala:
    case QLocale::Nicaragua:
    case QLocale::Panama:
    case QLocale::Philippines:
    case QLocale::PuertoRico:
    case QLocale::Venezuela:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QDateTime sheetTime()
{
    bool ok = false;
    // A non-negative whole number in SOURCE_DATE_EPOCH fixes the time, in UTC, which dateText
    // shows as "UTC". A value that is negative or not a number is ignored, and the local current
    // time is used instead.
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (ok && epoch >= 0)
        return QDateTime::fromSecsSinceEpoch(epoch, Qt::UTC);
    return QDateTime::currentDateTime();
}

} // namespace talvimo

#pragma once

#include "ToolRun.h"

#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// A PDF as poppler's tools read it (poppler-utils: scripts/install-deps --tests installs
// them). Each fails the test that calls it when the tool is missing.

inline QString popplerTool(const char *name)
{
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (path.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 is missing: scripts/install-deps --tests "
                                               "installs poppler-utils")
                                    .arg(QString::fromLatin1(name))),
                     __FILE__, __LINE__);
    return path;
}

// The text in the order it is drawn (pdftotext -raw), every run of white space one
// blank: a value that wraps in its cell reads as one again.
inline QString pdfText(const QString &pdf)
{
    const QString tool = popplerTool("pdftotext");
    if (tool.isEmpty())
        return {};
    const Run run = runProgram(tool, {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                      QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    return QString::fromUtf8(run.out).simplified();
}

// pdfinfo's "Key: value" lines.
inline QMap<QString, QString> pdfInfo(const QString &pdf)
{
    QMap<QString, QString> info;
    const QString tool = popplerTool("pdfinfo");
    if (tool.isEmpty())
        return info;
    const Run run = runProgram(tool, {pdf});
    for (const QByteArray &line : run.lines()) {
        const QString text = QString::fromUtf8(line);
        const qsizetype colon = text.indexOf(u':');
        if (colon > 0)
            info.insert(text.left(colon), text.mid(colon + 1).trimmed());
    }
    return info;
}

// pdffonts' table: per font, its name and whether it is embedded ("yes"/"no").
inline QMap<QString, QString> pdfFonts(const QString &pdf)
{
    QMap<QString, QString> fonts;
    const QString tool = popplerTool("pdffonts");
    if (tool.isEmpty())
        return fonts;
    const Run run = runProgram(tool, {pdf});
    const QByteArrayList lines = run.lines();
    static const QRegularExpression columns(QStringLiteral("\\s+"));
    for (qsizetype i = 2; i < lines.size(); ++i) { // after the heading and its rule
        const QStringList cells = QString::fromUtf8(lines[i]).split(columns, Qt::SkipEmptyParts);
        if (cells.size() >= 5)
            fonts.insert(cells[0], cells[cells.size() - 5]); // emb sub uni object ID
    }
    return fonts;
}

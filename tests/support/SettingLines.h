#pragma once

#include <QRegularExpression>
#include <QString>

// Whether `text` holds the line of a settings listing ("label  key  value") that gives
// `key` this value, however wide the listing's key column is.
inline bool listsSetting(const QString &text, const QString &key, const QString &value)
{
    const QRegularExpression line(
        QStringLiteral("  %1 +%2(?:\n|$)")
            .arg(QRegularExpression::escape(key), QRegularExpression::escape(value)));
    return line.match(text).hasMatch();
}

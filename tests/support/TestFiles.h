#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>

// Files as the tests make and read them: whole, in one go.

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lines joined with CR LF, the last one ended too, as the profile files write them.
inline QByteArray lines(std::initializer_list<const char *> list)
{
    QByteArray bytes;
    for (const char *line : list)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

#pragma once

#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

// Points every folder the program keeps its own files in at a fresh temporary directory
// for the life of the object: the data folder (backups, journal), the cache folder
// (traces), and the configuration folder in which QSettings keeps the window's settings.
// A test that runs a transfer through the window or the command-line tool holds one, so
// that it never reads or writes the user's files. Child processes inherit it.
class TestHome
{
public:
    TestHome()
    {
        qputenv("TALVIMO_DATA_DIR", QFile::encodeName(dataDir()));
        qputenv("TALVIMO_CACHE_DIR", QFile::encodeName(cacheDir()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configDir()));
        qputenv("TALVIMO_CONFIG_DIR", QFile::encodeName(configDir())); // for Windows' sake
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configDir());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configDir());
    }

    QString path() const { return m_dir.path(); }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QString cacheDir() const { return m_dir.filePath(QStringLiteral("cache")); }
    QString configDir() const { return m_dir.filePath(QStringLiteral("config")); }
    QString backupsDir() const { return m_dir.filePath(QStringLiteral("data/backups")); }
    QString journal() const { return m_dir.filePath(QStringLiteral("data/backups/journal.csv")); }

    // The data and cache folders and everything in them, folders included: what the program
    // keeps of its clients.
    QStringList keptPaths() const { return pathsUnder({dataDir(), cacheDir()}); }

    // The folders `tops` and everything under them, hidden files included.
    static QStringList pathsUnder(const QStringList &tops)
    {
        QStringList paths;
        for (const QString &top : tops) {
            paths << top;
            QDirIterator it(top,
                            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                paths << it.next();
        }
        return paths;
    }

private:
    QTemporaryDir m_dir;
};

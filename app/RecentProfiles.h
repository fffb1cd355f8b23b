#pragma once

#include <QStringList>

// The profiles last loaded or saved in the window, newest first, kept between runs.
class RecentProfiles
{
public:
    static constexpr int kCount = 8;

    QStringList list() const;
    // Puts the file first (once), dropping the oldest beyond kCount.
    void add(const QString &fileName);
    void remove(const QString &fileName);
    void clear();

private:
    void store(const QStringList &files);
};

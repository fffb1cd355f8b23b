/*
 * Builds the program's icon on a QIcon engine that reads its pictures lazily. Every request goes
 * through bestFor, which picks a picture from header sizes alone. pixmap then decodes only that
 * picture, keeps it in its Picture entry and shrinks it when it is too big, and paint centres it
 * in the target rectangle.
 */
#include "WindowIcon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <optional>

namespace {

// The 64-pixel picture serves displays scaled above 100 %.
const QStringList kPictures = {QStringLiteral(":/icons/talvimo-16.png"),
                               QStringLiteral(":/icons/talvimo.png"),
                               QStringLiteral(":/icons/talvimo@2x.png")};

// Every mode and state draws the same picture: the icon only ever stands for the
// program (the window's, the About box's), never on a control that can be disabled.
class PictureIconEngine : public QIconEngine
{
public:
    // Each file starts with no size and a null pixmap; nothing is read here.
    explicit PictureIconEngine(const QStringList &files)
    {
        for (const QString &file : files)
            m_pictures.append({file, {}, {}});
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        Picture *picture = bestFor(size);
        if (!picture)
            return {};
        // An empty size comes back when no file has a readable header. A picture is never
        // enlarged: 16x16 asked at 32x32 stays 16x16, while 64x64 asked at 32x32 becomes 32x32.
        const QSize own = sizeOf(*picture);
        return own.width() <= size.width() && own.height() <= size.height()
                   ? own
                   : own.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        Picture *picture = bestFor(size);
        if (!picture)
            return {};
        // Decoded on first use and kept, so later requests that pick the same picture reuse it.
        if (picture->pixmap.isNull())
            picture->pixmap = QPixmap(picture->file);
        const QSize wanted = actualSize(size, mode, state);
        return picture->pixmap.size() == wanted
                   ? picture->pixmap
                   : picture->pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        // A picture smaller than the rectangle is not enlarged, so it is centred in it.
        const QRect place =
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn.size(), rect);
        painter->drawPixmap(place, drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (Picture &picture : m_pictures) {
            // Unreadable files are left out rather than listed with an invalid size.
            if (const QSize size = sizeOf(picture); size.isValid())
                sizes.append(size);
        }
        return sizes;
    }

    QIconEngine *clone() const override { return new PictureIconEngine(*this); }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }

private:
    struct Picture
    {
        QString file;
        std::optional<QSize> size; // from the file's header, once asked for
        QPixmap pixmap;            // decoded, once drawn
    };

    // Reads only the picture's header.
    static QSize sizeOf(Picture &picture)
    {
        // An unreadable file caches an invalid size, so it is not read again, and callers skip it.
        if (!picture.size)
            picture.size = QImageReader(picture.file).size();
        return *picture.size;
    }

    // The smallest picture at least as large as `size`, or else the largest.
    Picture *bestFor(const QSize &size)
    {
        Picture *best = nullptr;
        for (Picture &picture : m_pictures) {
            const QSize own = sizeOf(picture);
            if (!own.isValid())
                continue;
            const bool covers = own.width() >= size.width() && own.height() >= size.height();
            if (!best) {
                best = &picture;
                continue;
            }
            // best->size is already set, because sizeOf ran on best when it was chosen.
            const QSize bestSize = *best->size;
            const bool bestCovers =
                bestSize.width() >= size.width() && bestSize.height() >= size.height();
            const bool smaller = own.width() * own.height() < bestSize.width() * bestSize.height();
            // A covering picture replaces a best that does not cover, or a larger one that does. A
            // non-covering picture replaces only a non-covering best of no larger area. With sizes
            // 16, 32 and 64 asked at 24x24: 16 starts, 32 covers and wins, and 64 is larger and
            // loses. Asked at 100x100, none covers and 64 ends as best.
            if (covers ? !bestCovers || smaller : !bestCovers && !smaller)
                best = &picture;
        }
        return best;
    }

    QList<Picture> m_pictures;
};

} // namespace

QIcon configuratorIcon()
{
    // QIcon owns the engine and deletes it.
    return QIcon(new PictureIconEngine(kPictures));
}

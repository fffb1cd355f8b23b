#pragma once

#include "link/Link.h"

#include <QByteArrayList>
#include <QStringList>

// An in-memory link: records what is written, lets a test hand in received chunks and
// make the open fail. Chunks go through the same in-order, non-re-entrant delivery as
// the serial link's.
class FakeLink : public talvimo::Link
{
    Q_OBJECT

public:
    using Link::Link;

    bool open(const QString &name, QString *why = nullptr) override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool write(QByteArrayView bytes) override;

    void receive(const QByteArray &chunk) { deliverChunk(chunk); }

    bool failOpen = false;
    QStringList opened;     // every name an open was tried with
    QByteArrayList written; // every accepted write, in order

signals:
    void wrote(const QByteArray &bytes);

private:
    bool m_open = false;
};

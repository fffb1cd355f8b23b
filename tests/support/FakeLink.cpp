/*
 * Records every name an open was tried with, failing ones included, and keeps each accepted write.
 * A write is refused while closed or when empty, and each accepted write is also emitted through
 * `wrote`.
 */
#include "FakeLink.h"

bool FakeLink::open(const QString &name, QString *why)
{
    opened.append(name);
    if (failOpen) {
        if (why)
            *why = QStringLiteral("no such device");
        return false;
    }
    m_open = true;
    return true;
}

void FakeLink::close()
{
    m_open = false;
}

bool FakeLink::write(QByteArrayView bytes)
{
    if (!m_open || bytes.isEmpty())
        return false;
    written.append(bytes.toByteArray());
    emit wrote(written.last());
    return true;
}

#include "register/ClientLabel.h"

#include "register/Register.h"

#include <QFileInfo>

namespace talvimo {

QString registeredClientLabel(const QString &simNumber, const QString &registerPath)
{
    // "#12" would name a unit by its row in the register, not by a number.
    const QString sim = simNumber.trimmed();
    if (sim.isEmpty() || sim.startsWith(u'#') || registerPath.isEmpty() ||
        !QFileInfo(registerPath).isFile())
        return {};
    Register reg(registerPath);
    QString why;
    if (!reg.open(&why))
        return {};
    const std::optional<UnitSummary> unit = reg.unit(sim, &why);
    return unit ? unit->label : QString();
}

QString registeredClientLabel(const QString &simNumber)
{
    return registeredClientLabel(simNumber, Register::defaultPath());
}

} // namespace talvimo

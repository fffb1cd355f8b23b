#pragma once

#include "diagnose/PortList.h"

#include <QComboBox>
#include <functional>

// The port selector cbox_com: an editable combo box whose list holds "com1".."com5" and,
// after them, the serial ports this machine has, refreshed whenever the list opens. The
// list shows a machine port with its description ("ttyUSB0 — FT232R USB UART"); picking it
// puts the device's path in the text, which names the port as a typed name does.
class PortSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit PortSelector(QWidget *parent = nullptr);

    // Where the machine's ports come from: the system's list unless a test gives its own.
    void setPortSource(std::function<QList<talvimo::PortEntry>()> source);

    // The five specified names, then the machine's ports. The text stays as it is.
    void refreshPorts();

    // Puts a port's name in the box as the program does (the remembered port, a loaded
    // profile's): it shows from its start, "/dev/ttyUSB0" rather than "USB0".
    void showPortName(const QString &name);

    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showStart();

    std::function<QList<talvimo::PortEntry>()> m_source;
};

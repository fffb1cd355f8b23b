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

    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::function<QList<talvimo::PortEntry>()> m_source;
};

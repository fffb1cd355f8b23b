#include "PortSelector.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

constexpr int kDeviceRole = Qt::UserRole + 1;
constexpr int kSpecifiedCount = 5; // "com1".."com5", from the window's form

// An editable combo box puts an item's edit text in its line edit and shows its display
// text in the list: here the device's path and its label.
class PortItemModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::EditRole) {
            const QVariant device = QStandardItemModel::data(index, kDeviceRole);
            if (device.isValid())
                return device;
        }
        return QStandardItemModel::data(index, role);
    }
};

QString portToolTip(const talvimo::PortEntry &port)
{
    QStringList lines{port.device};
    if (!port.manufacturer.isEmpty())
        lines << port.manufacturer;
    if (!port.usbId().isEmpty())
        lines << QCoreApplication::translate("PortSelector", "USB %1").arg(port.usbId());
    if (!port.serialNumber.isEmpty())
        lines << QCoreApplication::translate("PortSelector", "serial number %1")
                     .arg(port.serialNumber);
    return lines.join(u'\n');
}

} // namespace

PortSelector::PortSelector(QWidget *parent)
    : QComboBox(parent), m_source([] { return talvimo::machinePorts(); })
{
    setModel(new PortItemModel(this)); // before the form adds its five items
    // A device picked from the list is a text the user did not type: its start shows.
    connect(this, &QComboBox::activated, this, &PortSelector::showStart);
}

void PortSelector::showPortName(const QString &name)
{
    if (currentText() != name)
        setCurrentText(name);
    showStart();
}

void PortSelector::showStart()
{
    if (lineEdit())
        lineEdit()->setCursorPosition(0);
}

void PortSelector::setPortSource(std::function<QList<talvimo::PortEntry>()> source)
{
    m_source = std::move(source);
}

void PortSelector::refreshPorts()
{
    const QString text = currentText();
    const QList<talvimo::PortEntry> ports = talvimo::portList(m_source());
    {
        // Rebuilding the list moves the current item about; the text, which names the
        // port, must not change on the way.
        const QSignalBlocker blocker(this);
        while (count() > kSpecifiedCount)
            removeItem(count() - 1);
        auto *items = static_cast<QStandardItemModel *>(model());
        int widest = 0;
        for (qsizetype i = kSpecifiedCount; i < ports.size(); ++i) {
            const talvimo::PortEntry &port = ports.at(i);
            auto *item = new QStandardItem(port.label());
            item->setData(port.name, kDeviceRole);
            item->setToolTip(portToolTip(port));
            items->appendRow(item);
            widest = std::max(widest, fontMetrics().horizontalAdvance(port.label()));
        }
        // The list is as wide as its longest label, however narrow the box.
        view()->setMinimumWidth(widest > 0 ? widest + 4 * fontMetrics().averageCharWidth() : 0);
        const int current =
            findData(text, Qt::EditRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        setCurrentIndex(current);
        if (currentText() != text)
            setEditText(text);
    }
}

void PortSelector::showPopup()
{
    refreshPorts();
    QComboBox::showPopup();
}

void PortSelector::changeEvent(QEvent *event)
{
    QComboBox::changeEvent(event);
    // The text box inside does not always follow a font set on the combo box after it was
    // made; the window's font must reach it all the same.
    if (event->type() == QEvent::FontChange && lineEdit())
        lineEdit()->setFont(font());
}

/*
 * Gives the status bar's lamps, the bar itself and a status note accessible interfaces through one
 * factory, and adds an interface for the message panel, which the bar draws and which has no
 * widget. The bar's interface slips that panel in among its widget children right after the last
 * lamp, shifting the later indexes by one both ways. Lamp and panel changes reach assistive tools
 * as NameChanged events, and only while accessibility is active.
 */
#include "StatusAccessible.h"

#include "MYStatusBar.h"

#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The panel of the bar that holds text rather than a caption or a lamp.
constexpr int kMessagePanel = 5;

// A lamp: a label whose name is its caption and its state.
class LampAccessible : public QAccessibleWidget
{
public:
    explicit LampAccessible(TLamp *lamp) : QAccessibleWidget(lamp, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *lamp = static_cast<const TLamp *>(widget());
        switch (t) {
        case QAccessible::Name:
            // The name joins caption and state; the value is the state alone.
            return lamp->spokenText();
        case QAccessible::Value:
            return lamp->stateText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The message panel: drawn by the bar, so an interface without an object of its own.
class PanelAccessible : public QAccessibleInterface
{
public:
    PanelAccessible(TMYStatusBar *bar, int index) : m_bar(bar), m_index(index) {}

    // The QPointer turns null when the bar is destroyed, and then the panel is invalid and reports
    // nothing.
    bool isValid() const override { return m_bar; }
    // No object: the panel is only drawn by the bar.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        const QAccessibleInterface *bar = parent();
        return bar ? bar->window() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_bar ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_bar)
            return {};
        switch (t) {
        case QAccessible::Name:
            return m_bar->panelSpokenText(m_index);
        case QAccessible::Value:
            return m_bar->panelText(m_index);
        case QAccessible::Description:
            // The tooltip, such as the reason a port did not open.
            return m_bar->panelToolTip(m_index);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_bar)
            return {};
        const QRect r = m_bar->panelRect(m_index);
        // panelRect is in the bar's coordinates; assistive tools need screen coordinates.
        return {m_bar->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // Invisible when the bar is gone or hidden.
        if (!m_bar || !m_bar->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<TMYStatusBar> m_bar;
    int m_index;
};

// The bar: its widget children, with the message panel after the lamps.
class StatusBarAccessible : public QAccessibleWidget
{
public:
    explicit StatusBarAccessible(TMYStatusBar *bar) : QAccessibleWidget(bar, QAccessible::StatusBar)
    {
        // The registered interface is looked up by id whenever needed and freed in the destructor.
        m_messageId =
            QAccessible::registerAccessibleInterface(new PanelAccessible(bar, kMessagePanel));
    }
    ~StatusBarAccessible() override { QAccessible::deleteAccessibleInterface(m_messageId); }

    QAccessibleInterface *message() const { return QAccessible::accessibleInterface(m_messageId); }

    // The widget children plus the message panel.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }

    QAccessibleInterface *child(int index) const override
    {
        const int at = messageIndex();
        if (index == at)
            return message();
        // With lamps at 0 and 1 the panel is child 2, and child 3 is widget child 2.
        return QAccessibleWidget::child(index > at ? index - 1 : index);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child == message())
            return messageIndex();
        const int index = QAccessibleWidget::indexOfChild(child);
        // The reverse: widget child 2 of that example is child 3; a missing child stays negative.
        return index < 0 || index < messageIndex() ? index : index + 1;
    }

private:
    // Right after the last lamp, as the panels stand on the bar.
    int messageIndex() const
    {
        // No lamp puts the panel first.
        int after = 0;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            if (QAccessibleInterface *c = QAccessibleWidget::child(i);
                c && qobject_cast<TLamp *>(c->object()))
                after = i + 1;
        }
        return after;
    }

    QAccessible::Id m_messageId;
};

QAccessibleInterface *statusFactory(const QString &className, QObject *object)
{
    if (className == u"TLamp")
        return new LampAccessible(static_cast<TLamp *>(object));
    if (className == u"TMYStatusBar")
        return new StatusBarAccessible(static_cast<TMYStatusBar *>(object));
    // A note drawn as text: a label with the note as its name.
    if (className == u"StatusNote")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    // Any other class is left to Qt's own factories.
    return nullptr;
}

} // namespace

void installStatusAccessibility()
{
    // A function-local static runs once, so the factory is installed once however many bars are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(statusFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceLampChange(TLamp *lamp)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(lamp, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announcePanelChange(TMYStatusBar *bar, int index)
{
    // Only the message panel has an interface of its own; other panels announce nothing.
    if (!QAccessible::isActive() || index != kMessagePanel)
        return;
    // Null when the bar's interface is not the one this factory makes, and then nothing is
    // announced.
    auto *accessible =
        dynamic_cast<StatusBarAccessible *>(QAccessible::queryAccessibleInterface(bar));
    if (QAccessibleInterface *message = accessible ? accessible->message() : nullptr) {
        QAccessibleEvent event(message, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

#pragma once

#include <QString>
#include <QWidget>

class TMYStatusBar;

// A short note in the free part of the status bar's message panel, right of where the
// status texts stand, which it never touches. Two sources share it: a note about the
// field that has the keyboard (how much of an SMS text is used, why a value will not
// reach the unit as shown), and a standing note that stays until it is withdrawn (the
// unit left half-written). The field's note shows while there is one; the standing note
// otherwise. It draws its text itself, in the colour of its tone, as the status bar draws
// its panels: the window's skin gives every label one colour.
class StatusNote : public QWidget
{
    Q_OBJECT

public:
    enum class Tone { Plain, Warning, Alarm };
    struct Note
    {
        QString text;
        Tone tone = Tone::Plain;
        QString details; // the tooltip; the text itself when empty

        bool isEmpty() const { return text.isEmpty(); }
    };

    explicit StatusNote(TMYStatusBar &bar);

    void setFieldNote(const Note &note);
    void setStandingNote(const Note &note);
    const Note &fieldNote() const { return m_field; }
    const Note &standingNote() const { return m_standing; }
    // What shows now.
    const Note &shown() const { return m_field.isEmpty() ? m_standing : m_field; }
    // The text as drawn: the note's, cut short with "…" if it is wider than the room.
    QString text() const;
    // Leaves `pixels` at the bar's right end to a mark of its own (the team register's).
    void keepRightFree(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    Note m_field;
    Note m_standing;
};

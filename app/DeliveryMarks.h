#pragma once

#include "StatusNote.h"
#include "settings/DeliveryCheck.h"
#include "settings/MemoryMap.h"

#include <QObject>
#include <array>

class QLineEdit;

namespace talvimo {
class FieldModel;
}

// Marks every edit whose value will not reach the unit exactly as it shows: a frame and
// a corner in amber, and a tooltip that says why ("3 characters will be sent as ?",
// "-5 is sent as 251"). The marks follow the field model, so typing, uploads and loaded
// profiles alike. The password box still holding the factory password gets a quiet
// corner and a hint instead. Marks only warn: nothing here stops a transfer.
//
// While an edit has the keyboard, the status note tells about it: an SMS text's use of
// its 63 characters, and why it is marked or hinted.
class DeliveryMarks : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSmsCharacters = 63;

    // `edits` is indexed like memoryMap(); fields without an edit are left alone.
    DeliveryMarks(talvimo::FieldModel &fields,
                  const std::array<QLineEdit *, talvimo::kFieldCount> &edits, StatusNote &note,
                  QObject *parent = nullptr);

    // Why the field will not reach the unit as it shows; empty when it will.
    const QList<talvimo::DeliveryIssue> &issues(int field) const;
    bool hasFactoryPassword() const;
    // What the status note says while the field has the keyboard.
    StatusNote::Note noteFor(int field) const;

private:
    void check(int field);
    void focusMoved(QWidget *now);
    void showNoteFor(int field);

    talvimo::FieldModel &m_fields;
    std::array<QLineEdit *, talvimo::kFieldCount> m_edits;
    std::array<QList<talvimo::DeliveryIssue>, talvimo::kFieldCount> m_issues;
    StatusNote &m_note;
    int m_focused = -1;
};

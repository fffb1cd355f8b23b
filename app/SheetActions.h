#pragma once

#include "print/SettingsSheet.h"

#include <QObject>

class QMenu;
class QWidget;
class WindowRecords;

namespace talvimo {
class FieldModel;
}

// The settings sheet of what the window shows, for the client's file: printed through
// the system's print dialog after a preview, or saved as a PDF. Both offer the sheet's
// choices, each off whenever the command starts: only the values that differ from the
// factory settings, and the password shown.
class SheetActions : public QObject
{
    Q_OBJECT

public:
    // The sheet shows what `fields` hold; its source is the profile `records` last loaded or
    // saved. Dialogs open over `window`.
    SheetActions(QWidget &window, WindowRecords &records, const talvimo::FieldModel &fields);

    // Adds Print Settings Sheet... and Save Settings Sheet as PDF..., then a separator.
    void addTo(QMenu *menu);

    // The preview, its tool bar holding the choices; its Print button opens the system's
    // print dialog.
    void printSheet();
    // A file dialog with the choices and the paper below its file list; the PDF is
    // written whole or not at all, readable by its owner only.
    void saveSheetAsPdf();

    // The sheet of the window's settings as a download would send them.
    talvimo::SettingsSheet sheet(const talvimo::SheetChoices &choices) const;

private:
    QString sourceText() const;

    QWidget &m_window;
    WindowRecords &m_records;
    const talvimo::FieldModel &m_fields;
    QString m_lastFolder;
};

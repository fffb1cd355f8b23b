#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace talvimo {

// What a settings sheet says, before it is laid out on paper: the unit's settings grouped
// and labelled as the window groups and labels its fields, each value as the unit gets it
// and whether it differs from the factory setting. No fonts, no pages.

// One value: the text `talvimo show` prints for the field (a text in quotes, a number in
// decimal, a siren "on" or "off"), or kHiddenPassword.
struct SheetValue
{
    int field = -1; // in memoryMap()
    QString text;
    bool changed = false; // the factory setting is another
};

// A labelled line: one value, or the hour and minute pairs of a row of times.
struct SheetRow
{
    QString label;
    QList<SheetValue> values;

    bool changed() const;
};

// A table of a group: an optional caption over it ("Medicine Alert Timers:") and the
// headings of its value columns when it has more than one, with headings over runs of
// them where the window has those ("Start Time" over an hour and a minute).
struct SheetTable
{
    QString caption;
    QStringList columns;
    QStringList columnGroups; // empty, or one per column: equal neighbours share one heading
    QList<SheetRow> rows;
};

// A group box of the window, or the siren options below them, as a heading.
struct SheetGroup
{
    QString title;       // the group's caption up to its colon, which it keeps
    QString description; // the rest of the caption, if any
    QList<SheetTable> tables;
};

struct SheetChoices
{
    bool changedOnly = false;  // only rows holding a value that differs from the factory's
    bool showPassword = false; // else the password shows as kHiddenPassword
};

inline constexpr char16_t kHiddenPassword[] = u"\u2022\u2022\u2022\u2022";

// The factory settings: the 3,584 bytes a fresh window sends.
QByteArray factoryImage();

// The groups of the window in the order a reader of the window meets them: telephone
// numbers, the five groups of SMS texts, the basic settings, the sirens. With
// changedOnly, a row only where one of its values changed, and a group only where one of
// its rows is left.
QList<SheetGroup> sheetContent(QByteArrayView image, const SheetChoices &choices);

// How many of the 56 fields differ from the factory settings.
int changedFieldCount(QByteArrayView image);

// The 3,584 bytes with the password's slot erased, as a unit without a password would
// hold them. The fingerprint of a sheet that hides the password is taken of these: that
// of the whole image would give the password away to anyone who tries the 11,111
// passwords of at most four digits against the values the sheet shows.
QByteArray imageWithoutPassword(QByteArrayView image);

} // namespace talvimo

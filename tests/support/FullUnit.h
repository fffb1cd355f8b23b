#pragma once

#include "records/ImageBytes.h"
#include "settings/FieldModel.h"
#include "settings/MemoryMap.h"

#include <QString>

// A unit with every text slot filled to its last byte, letters the unit holds beyond
// ASCII among them (é, ä, ö), and every number and option set away from the factory's:
// the most a sheet has to show. Each value differs from every other, so that a value
// found on a sheet is that field's.
inline void fillToTheLimit(talvimo::FieldModel &fields)
{
    using namespace talvimo;
    int hour = 13;   // 13..24 over the twelve hours
    int minute = 48; // 48..59 over the twelve minutes
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDescriptor &field = memoryMap()[std::size_t(i)];
        const QString name = QString::fromLatin1(field.name);
        switch (field.group) {
        case FieldGroup::Phone:
            fields.setText(i,
                           (QStringLiteral("+%1").arg(i + 10) + QString(17, QChar(u'0' + i % 10))));
            break;
        case FieldGroup::Message: {
            // Wide letters, so that the texts take the room the longest could.
            QString text = name.mid(4) + QStringLiteral(": Äiti é ö WMWM ");
            while (text.size() < field.slotLength)
                text += QStringLiteral("MWäöé ");
            fields.setText(i, text.left(field.slotLength));
            break;
        }
        case FieldGroup::Password:
            fields.setText(i, QStringLiteral("9473"));
            break;
        case FieldGroup::Time:
            fields.setText(i, QString::number(field.rule == ChangeRule::Hour ? hour++ : minute++));
            break;
        case FieldGroup::Interval:
            fields.setText(i, QStringLiteral("240"));
            break;
        case FieldGroup::Siren:
            fields.setChecked(i, true);
            break;
        }
    }
}

inline QByteArray fullUnitImage()
{
    talvimo::FieldModel fields;
    fillToTheLimit(fields);
    return talvimo::downloadImage(fields);
}

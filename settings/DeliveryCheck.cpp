/*
 * Predicts, field by field, what the unit will hold after a transfer and collects the differences
 * as issues. checkDelivery(field, value) looks the field up in memoryMap() and sends texts to
 * checkText and numbers to checkNumber; flags give nothing. The model overload runs it on every
 * field's current text. unitLength measures a text in encoded bytes.
 */
#include "settings/DeliveryCheck.h"

#include "settings/Charset.h"
#include "settings/FieldModel.h"
#include "settings/InputRules.h"
#include "settings/MemoryMap.h"

#include <QCoreApplication>

namespace talvimo {

namespace {

// The byte an erased slot holds; the unit's reading of a text stops at its first occurrence.
constexpr char kErasedByte = char(0xFF);

// What the window's key filter lets anyone type, one character after another: digits and
// a leading "+".
bool typable(const QString &value)
{
    // The value is replayed through the key filter with the text typed so far, so "+" passes only
    // as the first character: "+358" passes, "3+5" fails at the "+".
    QString typed;
    for (const QChar c : value) {
        // The filter accepts a backspace, but a backspace inside a value is no typed character.
        if (c == u'\b' || !edt_key1KeyPress(typed, c))
            return false;
        typed.append(c);
    }
    return true;
}

QList<DeliveryIssue> checkText(int field, const FieldDescriptor &descriptor, const QString &value)
{
    QList<DeliveryIssue> issues;
    auto add = [&](DeliveryIssue::Kind kind, const QString &received, const QString &message) {
        issues.append({field, kind, value, received, message});
    };
    QByteArray bytes = charset::encode(value);
    // Passwords are cut instead of dropped, and that case is reported further down.
    if (descriptor.group != FieldGroup::Password && bytes.size() > descriptor.slotLength) {
        add(DeliveryIssue::NotSent, QString(),
            QCoreApplication::translate("DeliveryCheck", "longer than %1 characters: not sent")
                .arg(descriptor.slotLength));
        // A text that is not sent leaves its slot empty, so none of the later checks apply to it.
        return issues;
    }
    if (descriptor.digitsOnly() && !typable(value)) {
        add(DeliveryIssue::NotDigits, value,
            QCoreApplication::translate("DeliveryCheck",
                                        "only digits and a leading \"+\" can be entered here"));
    }
    if (descriptor.group == FieldGroup::Message && bytes.size() > kSmsTextCharacters) {
        add(DeliveryIssue::NoEndMark, value,
            QCoreApplication::translate("DeliveryCheck",
                                        "longer than %1 characters: the unit finds no end to it")
                .arg(kSmsTextCharacters));
    }
    // Each character the set lacks is one "?" (a character beyond the 16-bit range too).
    const QString roundTrip = charset::decode(bytes);
    int replaced = 0;
    // One encoded byte stands for each character, and a surrogate pair is one character, so i
    // skips its second half while j moves one: for "x" followed by such a pair, j = 1 meets the
    // "?" and it counts once.
    for (qsizetype i = 0, j = 0; i < value.size() && j < roundTrip.size(); ++i, ++j) {
        if (value.at(i).isHighSurrogate() && i + 1 < value.size())
            ++i;
        if (roundTrip.at(j) == u'?' && value.at(i) != u'?')
            ++replaced;
    }
    if (replaced > 0) {
        add(DeliveryIssue::Replaced, roundTrip,
            replaced == 1
                ? QCoreApplication::translate("DeliveryCheck", "1 character will be sent as ?")
                : QCoreApplication::translate("DeliveryCheck", "%1 characters will be sent as ?")
                      .arg(replaced));
    }
    if (descriptor.group == FieldGroup::Password && bytes.size() > descriptor.slotLength) {
        bytes.truncate(descriptor.slotLength);
        // The reported text is the truncated bytes decoded, what the unit compares against.
        add(DeliveryIssue::CutShort, charset::decode(bytes),
            QCoreApplication::translate("DeliveryCheck",
                                        "longer than %1 characters: only \"%2\" is sent")
                .arg(descriptor.slotLength)
                .arg(charset::decode(bytes)));
    }
    // The unit reads a text up to its first erased or NUL byte.
    const qsizetype end =
        std::min(bytes.indexOf(kErasedByte) < 0 ? bytes.size() : bytes.indexOf(kErasedByte),
                 bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
    // The position in the message is 1-based: for "ab" NUL "c", end is 2 and the message names
    // character 3.
    if (end < bytes.size()) {
        const QString kept = charset::decode(bytes.left(end));
        add(DeliveryIssue::CutShort, kept,
            QCoreApplication::translate(
                "DeliveryCheck", "the unit ends the text at character %1: only \"%2\" is kept")
                .arg(end + 1)
                .arg(kept));
    }
    return issues;
}

std::optional<DeliveryIssue> checkNumber(int field, const FieldDescriptor &descriptor,
                                         const QString &value)
{
    // The rule is applied first because the model applies it on every setText; the low byte of its
    // result is what gets written.
    const QString ruled = applyChangeRule(descriptor.rule, value);
    const auto number = parseDecimal(ruled);
    if (!number)
        return std::nullopt; // the rules never leave an unreadable number
    const QString received = QString::number(number->lowByte());
    const auto written = parseDecimal(value);
    // Written digits are normalised, so an hour written "007" gives "7", matches the received "7"
    // and raises no issue.
    if (written && !written->negative && written->digits == received)
        return std::nullopt;
    QString message;
    if (!written)
        message =
            QCoreApplication::translate("DeliveryCheck", "not a number: sent as %1").arg(received);
    else if (ruled != value && parseDecimal(ruled)->digits != written->digits)
        message =
            QCoreApplication::translate("DeliveryCheck", "out of range: sent as %1").arg(received);
    else
        message =
            QCoreApplication::translate("DeliveryCheck", "%1 is sent as %2").arg(value, received);
    return DeliveryIssue{field, DeliveryIssue::NumberChanged, value, received, message};
}

} // namespace

QList<DeliveryIssue> checkDelivery(int field, const QString &value)
{
    // An index outside the map has no descriptor, so it has no issues.
    if (field < 0 || field >= kFieldCount)
        return {};
    const FieldDescriptor &descriptor = memoryMap()[std::size_t(field)];
    switch (descriptor.kind()) {
    case FieldKind::Text:
        return checkText(field, descriptor, value);
    case FieldKind::Number:
        if (auto issue = checkNumber(field, descriptor, value))
            return {*issue};
        return {};
    case FieldKind::Flag:
        return {};
    }
    return {};
}

QList<DeliveryIssue> checkDelivery(const FieldModel &fields)
{
    QList<DeliveryIssue> issues;
    // Issues come in field order; a field's own issues keep the order checkText adds them in.
    for (int i = 0; i < kFieldCount; ++i)
        issues += checkDelivery(i, fields.text(i));
    return issues;
}

int unitLength(const QString &text)
{
    // Each character counts as one byte, whatever the character set makes of it.
    return int(charset::encode(text).size());
}

} // namespace talvimo

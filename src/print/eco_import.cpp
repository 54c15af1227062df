/*
 * Turns a vehicle's hand-entry CSV into values of its inspection record, after asking the user.
 * The vehicle ID gives the file path, the bytes become one flat list of fields, and each field is
 * read by its position in that list. Values go into a copy of the record, which replaces the
 * caller's only when every number could be read. If nothing is imported, the job's progress flags
 * and the caller's situation decide the code returned. Importing leaves the file on disk; removing
 * it is a separate call.
 */
#include "print/eco_import.h"

#include "base/messages.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/index_table.h"
#include "store/kensa_record.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <limits>

namespace lm::print
{

namespace
{

const QString kTitle = QStringLiteral("ｴｺ診断装置連動処理");
using lm::vb::kCrLf;

// Thrown by the number readers below and caught only in ecoApplyFields, so they must be called
// inside its try block.
struct ReadFailure {
};

// A number field as a Single member; missing or out of range fails the import.
float single(const QStringList& f, int n)
{
    const QVariant v = EcoCsv_ReadField(f, n - 1, QStringLiteral("9"));
    // The range is tested as a double because converting a larger value to float would be
    // undefined.
    if (!v.isValid() || std::fabs(v.toDouble()) > double(std::numeric_limits<float>::max()))
        throw ReadFailure{};
    return float(v.toDouble());
}

// A pad or tread thickness: 0 to 99.9 mm, as the record holds it; any other number fails the import
// rather than being clamped into the record.
float thickness(const QStringList& f, int n)
{
    const float v = single(f, n);
    // The limit is a float literal so that a field of 99.9, already rounded to float, equals it
    // and passes.
    if (!(v >= 0 && v <= 99.9f))
        throw ReadFailure{};
    return v;
}

// A number field taken as a whole number (halves to even).
qint32 whole(const QStringList& f, int n)
{
    const QVariant v = EcoCsv_ReadField(f, n - 1, QStringLiteral("9"));
    if (!v.isValid())
        throw ReadFailure{};
    // Rounding comes before the range test and the cast: 2.5 gives 2, 3.5 gives 4, and 0.4 gives
    // 0, which callers then treat as no value.
    const double r = std::nearbyint(v.toDouble());
    if (r < std::numeric_limits<qint32>::min() || r > std::numeric_limits<qint32>::max())
        throw ReadFailure{};
    return qint32(r);
}

// Field numbers here count from 1. A field past the end gives an empty string instead of failing
// the import as a missing number does.
QString text(const QStringList& f, int n)
{
    return EcoCsv_ReadField(f, n - 1, QStringLiteral("X")).toString();
}

// Stores a two-bit state at position `bit` and leaves the other keys alone. With bit 2 and state
// 3, bits 2 and 3 are cleared, then 12 is or-ed in.
void setState(qint32& keys, int bit, int state)
{
    keys = (keys & ~(3 << bit)) | ((state & 3) << bit);
}

} // namespace

QString ecoGetFile(const QString& id)
{
    QString serial = id.mid(11, 4);
    serial.remove(u' ');
    // Pads on the left to four characters: "12" becomes "000012", whose last four are "0012".
    serial = (QStringLiteral("0000") + serial).right(4);
    // The characters at positions 4, 8 and 10 of the ID are left out, so the ID must have its
    // fixed display columns.
    const QString name = serial + id.mid(0, 4) + id.mid(5, 3) + id.mid(9, 1);
    return QDir(QDir(settings::sysIni().CSVDataDir).filePath(QStringLiteral("GET")))
        .filePath(name + QStringLiteral(".CSV"));
}

QStringList ecoCsvFields(const QByteArray& bytes)
{
    QStringList fields;
    const QString all = cp932::decode(bytes);
    for (QString line : all.split(QLatin1Char('\n'))) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QString field;
        // The quote state starts afresh on each line, so an unclosed quote cannot swallow the next
        // one.
        bool quoted = false;
        for (const QChar c : line) {
            if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted) {
                fields.append(field);
                field.clear();
            } else
                field += c;
        }
        // A line's end closes a field just as a comma does: "a,b" followed by "c" gives three
        // fields. A comma at the end of a line therefore adds an empty field and shifts all later
        // positions.
        fields.append(field);
    }
    return fields;
}

QVariant EcoCsv_ReadField(const QStringList& fields, int index, const QString& kind)
{
    if (index < 0 || index >= fields.size())
        return {};
    const QString f = fields.at(index).trimmed();
    if (kind == QStringLiteral("9")) {
        // A blank field is 0 (nothing measured); a text that is no finite number is no value, and the
        // import that needs it fails rather than storing 0 for it.
        if (f.isEmpty())
            return QVariant(0.0);
        bool ok = false;
        const double v = f.toDouble(&ok);
        return ok && std::isfinite(v) ? QVariant(v) : QVariant();
    }
    if (kind == QStringLiteral("X"))
        return f;
    return QString();
}

bool ecoApplyFields(const QStringList& f, KensaRec& k, QString& completionMarks)
{
    // Work on a copy, since a failure can come after several members have been set.
    KensaRec r = k;
    try {
        // Fields 1 to 4, and likewise 5 to 8, go to array slots 0, 1, 6 and 7; the slots between
        // keep their values.
        static const int kTread[4] = {0, 1, 6, 7};
        for (int i = 0; i < 4; ++i)
            r.タイヤ溝[size_t(kTread[i])] = thickness(f, 1 + i);
        for (int i = 0; i < 4; ++i)
            r.パッド残り[size_t(kTread[i])] = thickness(f, 5 + i);
        qint32 keys = r.測定キー;

        const QString aux = text(f, 13);
        // The number is read before the flag is looked at, so an unreadable one fails the import
        // even where the flag makes it unused. The needle, horn and noise values below work the
        // same way.
        const qint32 auxValue = whole(f, 14);
        if (aux == QStringLiteral("1"))
            setState(keys, 0, 2);
        else if (auxValue != 0) {
            setState(keys, 0, 3);
            r.補助前照灯 = auxValue;
        } else
            setState(keys, 0, 1);

        // State 3 means a value was stored, 1 that the flag came with a zero value; any flag other
        // than "1" or "2" clears both state and value.
        const QString needle = text(f, 15);
        const float needleValue = single(f, 16);
        if (needle == QStringLiteral("2"))
            setState(keys, 2, 2);
        else if (needle == QStringLiteral("1")) {
            if (needleValue != 0) {
                setState(keys, 2, 3);
                r.指示針 = needleValue;
            } else
                setState(keys, 2, 1);
        } else {
            setState(keys, 2, 0);
            r.指示針 = 0;
        }

        const QString f17 = text(f, 17);
        setState(keys, 14, f17 == QStringLiteral("2") ? 2 : f17 == QStringLiteral("1") ? 1 : 0);

        const QString horn = text(f, 18);
        const qint32 hornValue = whole(f, 19);
        if (horn == QStringLiteral("1"))
            setState(keys, 6, 1);
        else if (hornValue != 0) {
            setState(keys, 6, 2);
            r.警音器 = float(hornValue);
        } else {
            setState(keys, 6, 0);
            r.警音器 = 0;
        }

        // Running and exhaust noise: "1" entered by ear, "2" not measured, else the measured value.
        auto noise = [&](int stateField, int bit, float& value) {
            const QString s = text(f, stateField);
            const qint32 v = whole(f, stateField + 1);
            if (s == QStringLiteral("1"))
                setState(keys, bit, 1);
            else if (s != QStringLiteral("2") && v != 0) {
                setState(keys, bit, 2);
                value = float(v);
            } else {
                setState(keys, bit, 0);
                value = 0;
            }
        };
        noise(20, 8, r.定常騒音);
        noise(22, 4, r.排気騒音);

        const int smoke = settings::mesIni().SmokeTester;
        // When the condition fails, bits 10 and 11 keep what the record already had.
        if (text(f, 24) == QStringLiteral("1") && smoke != 1 && smoke != 3)
            setState(keys, 10, 1);
        r.測定キー = keys;

        QString marks;
        // Fields 25 to 47 give one character each, so the string always has 23 and a position
        // identifies its item. Missing fields give a space.
        for (int i = 1; i <= 23; ++i) {
            const QString m = text(f, 24 + i);
            marks += m == QStringLiteral("0") ? u'/' : m == QStringLiteral("1") ? u'ﾚ' : u' ';
        }
        // Nothing below can throw, so record and marks change together or not at all.
        k = r;
        completionMarks = marks;
        return true;
    } catch (const ReadFailure&) {
        return false;
    }
}

int EcoDiag_ImportCsv(bool fromMeasureKeys, const IndexRec& indexRec, KensaRec& kensaRec,
                      QString& completionMarks)
{
    // Stays empty if the user declines the import; text here means an attempt failed, and it is
    // put before whatever is shown next.
    QString message;
    int buttons = 4;
    if (Msg_Question(QStringLiteral("記録簿手入力ﾃﾞｰﾀを取り込みますか？"), kTitle, buttons) == AnsYes) {
        QFile file(ecoGetFile(indexRec.車両ID));
        if (!file.exists()) {
            message = QStringLiteral("【") + indexRec.車両ID +
                      QStringLiteral("】の記録簿手入力ﾃﾞｰﾀが在りません｡") + kCrLf +
                      QStringLiteral("取り込み処理を中止します｡") + kCrLf + kCrLf;
        } else if (file.open(QIODevice::ReadOnly) &&
                   ecoApplyFields(ecoCsvFields(file.readAll()), kensaRec, completionMarks)) {
            return 0;
        } else {
            message = QStringLiteral("CSV取り込み時にｴﾗｰが発生しました｡") + kCrLf +
                      QStringLiteral("取り込み処理を中止します｡") + kCrLf + kCrLf;
        }
    }
    // Both bits of 0x140 must be set when that mask applies: a progress of 0x100 alone passes the
    // mask 0x100 but not 0x140.
    const qint32 mask = settings::sysIni().HhcType() != 0 ? 0x140 : 0x100;
    if ((indexRec.進捗状況1 & mask) == mask) {
        if (!message.isEmpty())
            Msg_Critical(message + QStringLiteral("既に登録されている記録簿手入力ﾃﾞｰﾀを使用します｡") + kCrLf,
                         kTitle, 0);
        return 1;
    }
    // A caller already in the measurement keys is not asked to open them and gets 7.
    if (!fromMeasureKeys) {
        int yesNo = 4;
        return Msg_Question(message + QStringLiteral("ﾒﾆｭｰより「測定ｷｰ」を選択し項目を手動入力して下さい｡") +
                                kCrLf + QStringLiteral("「測定ｷｰ」を実行しますか？"),
                            kTitle, yesNo) == AnsYes
                   ? 6
                   : 7;
    }
    if (!message.isEmpty())
        Msg_Critical(message + QStringLiteral("測定ｷｰ項目を手動入力して下さい｡"), kTitle, 0);
    return 7;
}

// Takes the ID in the same form as the import, since both build the path with ecoGetFile.
void EcoDiag_CsvDelete(const QString& carId)
{
    QFile::remove(ecoGetFile(carId));
}

} // namespace lm::print

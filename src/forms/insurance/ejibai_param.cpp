/*
 * Builds the request that passes an application to the e-JIBAI program and writes it to the
 * exchange file. EJibaiParam_Keys turns the form's values into an ordered list of keys, using the
 * part functions for names, addresses, phone and postal numbers and the caller's lookups for
 * codes. It reports a value that cannot be sent as a refusal text, or throws when the office is
 * not found. The caller has to look at the refusal before it hands the keys to EJibaiParam_Write,
 * because some refusals leave the keys gathered so far in the result.
 */
#include "forms/insurance/ejibai_param.h"

#include "base/ejibai_files.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"

#include <QFile>

namespace lm::forms
{

namespace
{

// The texts are widened before they are split, which turns half-width blanks into this one, so it
// is the only blank to compare with.
const QChar kWideBlank(0x3000);

// Gives one full-width digit, so n has to be 0 to 9. The split keys end in such digits, as in
// 漢字住所１.
QString wideDigit(int n)
{
    return QString(QChar(u'０' + n));
}

// Dates up to 1900 count as not given, like the VB zero date. The key is still sent then, with an
// empty value.
QString ymd(const QDate& d)
{
    return d.isValid() && d.year() > 1900 ? d.toString(QStringLiteral("yyyyMMdd")) : QString();
}

QString trimBlanks(const QString& text)
{
    return vb::TrimAll(text);
}

// The field of the application that a key of the file carries, as the screen names it.
QString fieldOfKey(const QString& key)
{
    // Compared by the beginning of the key, since the split keys carry a number at the end: 漢字住所２
    // is reported as the contractor's address. A key that is not listed is named as it stands.
    static const QPair<QString, QString> fields[] = {
        {QStringLiteral("漢字住所"), QStringLiteral("契約者の住所")},
        {QStringLiteral("漢字氏名"), QStringLiteral("契約者の氏名")},
        {QStringLiteral("カナ氏名"), QStringLiteral("カナ氏名")},
        {QStringLiteral("電話番号"), QStringLiteral("電話番号")},
        {QStringLiteral("郵便番号"), QStringLiteral("郵便番号")},
    };
    for (const auto& [prefix, field] : fields)
        if (key.startsWith(prefix))
            return field;
    return key;
}

// The refusal of a value the CP932 file cannot carry (empty when it can): e-JIBAI would receive a "?".
QString unsendable(const QString& field, const QString& value)
{
    const QString c = cp932::unencodable(value);
    if (c.isEmpty())
        return QString();
    return Cp932_RefusalText(field, c, QStringLiteral("e-JIBAIの申込ﾌｧｲﾙ")) + QStringLiteral("\r\n") +
           QStringLiteral("e-JIBAIへは送信しません｡別の文字に置き換えて下さい｡");
}

} // namespace

// Cuts a text into parts of at most 15 full-width characters under the keys １ to ３. Three or more
// blanks end a part early, while one or two between words stay in it. A text of 20 characters
// gives 15 and 5. One of 45 fills all three parts, and the 46th character sets overflow.
ParamKeys EJibai_TextParts(const QString& key, const QString& text, bool& overflow)
{
    ParamKeys out;
    overflow = false;
    const QString wide = vb::StrConv(text, vb::vbWide);
    // Taken after the widening, since a half-width kana and its voicing mark can become one
    // character.
    const qsizetype length = wide.size();
    // The two extra blanks let the test below look two places ahead at the end of the text. They
    // also make a single blank at the very end count as a separator.
    const QString padded = wide + QString(2, kWideBlank);
    int n = 1;
    QString part;
    bool skip = false;
    // A part beyond the third is dropped and only noted in overflow. The caller has to refuse the
    // text then, as the returned parts are incomplete.
    const auto write = [&] {
        if (n > 3)
            overflow = true;
        else
            out.append({key + wideDigit(n), part});
        part.clear();
        ++n;
    };
    for (qsizetype j = 0; j < length; ++j) {
        const QChar c = padded[j];
        if (c != kWideBlank) {
            part += c;
            skip = false;
        } else if (skip) {
            // a blank of a run already taken as a separator
        } else if (padded[j + 1] == kWideBlank && padded[j + 2] == kWideBlank) {
            // Ends the part at the first blank of the run. The skip flag then swallows the rest of
            // it, so five blanks separate just as three do.
            write();
            skip = true;
        } else {
            part += c;
        }
        if (part.size() >= 15)
            write();
    }
    // The remainder is added even when it is empty, so there is always at least a first part, and
    // a text of exactly 15 characters also gets an empty second one. After a full third part only
    // a remaining character is an overflow.
    if (n <= 3)
        out.append({key + wideDigit(n), part});
    else if (!part.isEmpty())
        overflow = true;
    return out;
}

// Brings the ways of typing a phone number to one form with hyphens, then cuts it in up to three
// parts. An empty number gives no keys at all.
ParamKeys EJibai_PhoneParts(const QString& phone)
{
    ParamKeys out;
    const QString raw = phone.trimmed().toLower();
    if (raw.isEmpty())
        return out;
    QString number;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c == u' ')
            continue;
        // An opening bracket at the start is dropped and elsewhere becomes a hyphen, as does a
        // closing one. "(03)1234-5678" and "03(1234)5678" both become 03-1234-5678.
        if (c == u'(')
            number += i == 0 ? QString() : QStringLiteral("-");
        else if (c == u')')
            number += u'-';
        else
            number += c;
    }
    const qsizetype dash = number.indexOf(u'-');
    // Without a hyphen the first three digits decide whether the number is cut as a mobile one.
    const QString head = dash < 0 ? number.left(3) : number.left(dash);
    const bool mobile = head == QStringLiteral("080") || head == QStringLiteral("090") ||
                        head == QStringLiteral("070") || head == QStringLiteral("050");
    // Lengths for places where no hyphen was typed. 09012345678 is cut into 090, 1234 and 5678,
    // any other number by 4 and 2 with the rest last: 0312345678 gives 0312, 34 and 5678.
    const int first = mobile ? 3 : 4, second = mobile ? 4 : 2;
    const QString k1 = QStringLiteral("電話番号１"), k2 = QStringLiteral("電話番号２"),
                  k3 = QStringLiteral("電話番号３");
    if (dash >= 0) {
        out.append({k1, number.left(dash)});
        const QString rest = number.mid(dash + 1);
        if (rest.isEmpty())
            return out;
        // A second hyphen settles the cut. With only one, the rest is cut by length: 090-12345678
        // gives 090, 1234 and 5678.
        const qsizetype next = rest.indexOf(u'-');
        if (next >= 0) {
            out.append({k2, rest.left(next)});
            if (!rest.mid(next + 1).isEmpty())
                out.append({k3, rest.mid(next + 1)});
        } else {
            out.append({k2, rest.left(second)});
            if (!rest.mid(second).isEmpty())
                out.append({k3, rest.mid(second)});
        }
        return out;
    }
    out.append({k1, number.left(first)});
    const QString rest = number.mid(first);
    if (!rest.isEmpty()) {
        out.append({k2, rest.left(second)});
        if (!rest.mid(second).isEmpty())
            out.append({k3, rest.mid(second)});
    }
    return out;
}

// "123-4567" and "1234567" both give 123 and 4567. With a hyphen the second part starts one place
// later to step over it. An empty postal code gives no keys.
ParamKeys EJibai_PostalParts(const QString& postal)
{
    QString code = postal.trimmed().toLower();
    code.remove(u' ');
    if (code.isEmpty())
        return {};
    return {{QStringLiteral("郵便番号１"), code.left(3)},
            {QStringLiteral("郵便番号２"), code.mid(code.contains(u'-') ? 4 : 3, 4)}};
}

// The INI file can list another spelling under the car's name. A missing or blank entry leaves the
// name as it is.
QString EJibai_CarName(const QString& iniFile, const QString& carName)
{
    const QString converted =
        ini::GetPrivateProfileString(QStringLiteral("車名変換"), carName, QString(), iniFile).trimmed();
    return converted.isEmpty() ? carName : converted;
}

// Three outcomes: the keys with an empty refusal, a refusal text for something the user can change
// on the screen, or a DbError when the office has no entry in the master.
ParamResult EJibaiParam_Keys(const EJibaiValues& v, const EJibaiLookups& lookups, const QString& classTable)
{
    ParamResult r;
    ParamKeys& k = r.keys;
    // Every value goes into a CP932 file: one it cannot carry sends nothing. The contractor's texts that
    // are split into parts are checked whole, before a part could end inside a character; the other
    // values once the keys stand.
    if (!v.noPlates || v.usedNewPrint) {
        QList<QPair<QString, QString>> whole{{QStringLiteral("契約者の氏名"), v.name},
                                             {QStringLiteral("契約者の住所"), v.address}};
        // A reading that is not shown is neither checked here nor sent below.
        if (v.kanaShown)
            whole.append({QStringLiteral("カナ氏名"), v.kana});
        for (const auto& [field, value] : std::as_const(whole)) {
            r.refusal = unsendable(field, value);
            if (!r.refusal.isEmpty())
                return r;
        }
    }
    k.append({QStringLiteral("保険会社コード"), v.insurerTag.left(2)});
    const QString office = trimBlanks(v.carId.mid(0, 4));
    const std::optional<QString> officeCode = lookups.officeCode(office);
    if (!officeCode)
        throw DbError::fromResult(DbNotFound, QStringLiteral("各種マスター"), QStringLiteral("M支局名"));
    // Filled with blanks on the right to exactly four characters: a code "12" goes out followed by
    // two blanks.
    k.append(
        {QStringLiteral("自動車登録番号(運輸支局コード)"), (*officeCode + QStringLiteral("    ")).left(4)});
    k.append({QStringLiteral("自動車登録番号(運輸支局名)"), office});
    k.append({QStringLiteral("自動車登録番号(分類番号)"), v.carId.mid(5, 3)});
    k.append({QStringLiteral("自動車登録番号(かな)"), v.carId.mid(9, 1)});
    k.append({QStringLiteral("自動車登録番号(番号)"), v.carId.mid(11, 4)});
    k.append({QStringLiteral("申込日"), ymd(v.applied)});
    k.append({QStringLiteral("車台番号"), v.chassis.trimmed().left(30)});
    k.append({QStringLiteral("保険期間(保険始期)"), ymd(v.start)});
    // Without a period both keys are left out, not sent empty.
    if (v.periodText != QStringLiteral("該当ﾅｼ")) {
        k.append({QStringLiteral("保険期間(月数または日数)"), v.periodValue});
        // The unit comes from the wording of the period: a text with 日 is sent as days, all others
        // as months.
        k.append({QStringLiteral("保険期間(MD区分)"),
                  v.periodText.contains(QStringLiteral("日")) ? QStringLiteral("D") : QStringLiteral("M")});
    }
    k.append({QStringLiteral("車検満了日"), ymd(v.expiry)});
    // Has to be the same condition as at the whole-text check above, or parts would be sent whose
    // full text was never checked.
    if (!v.noPlates || v.usedNewPrint) {
        bool addressOverflow = false, nameOverflow = false;
        k += EJibai_TextParts(QStringLiteral("漢字住所"), v.address, addressOverflow);
        // Replaced before the split, because each of these signs grows from one character to
        // three, and the 15 characters of a part have to be counted on the longer text.
        QString name = v.name;
        name.replace(QStringLiteral("㈱"), QStringLiteral("(株)"))
            .replace(QStringLiteral("㈲"), QStringLiteral("(有)"))
            .replace(QStringLiteral("㈹"), QStringLiteral("(代)"));
        k += EJibai_TextParts(QStringLiteral("漢字氏名"), name, nameOverflow);
        // When both texts are too long, the address is reported first and the name only at the
        // next try.
        if (addressOverflow || nameOverflow) {
            r.refusal = (addressOverflow ? QStringLiteral("契約者の住所") : QStringLiteral("契約者の氏名")) +
                        QStringLiteral("が e-JIBAI の欄(全角15文字×3行)に入りきらないため送信できません｡") +
                        QStringLiteral("\r\n") + QStringLiteral("3つ続けた空白で行を区切るか短くして下さい｡");
            return r;
        }
        // Katakana first, then half-width: hiragana has no half-width form and would otherwise
        // stay as it is. The reading is not split and uses only the first key.
        if (v.kanaShown)
            k.append({QStringLiteral("カナ氏名１"),
                      vb::StrConv(vb::StrConv(v.kana.trimmed(), vb::vbKatakana), vb::vbNarrow)});
        k += EJibai_PhoneParts(v.phone);
        k += EJibai_PostalParts(v.postal);
    }
    // A class the premium table no longer holds (another workstation deleted it) is refused, the screen
    // stays for another choice.
    const std::optional<QString> classCode = lookups.classCode(v.cls.trimmed());
    if (!classCode) {
        r.refusal = QStringLiteral("車種 = [") + v.cls.trimmed() + QStringLiteral("] が") + classTable +
                    QStringLiteral("にないため e-JIBAI へ送信できません｡") + QStringLiteral("\r\n") +
                    QStringLiteral("車種を選び直して下さい｡");
        return r;
    }
    k.append({QStringLiteral("自動車の種別"), *classCode});
    // Kinds 1 and 3 are sent as 1, every other kind as 2.
    k.append({QStringLiteral("離島区分"),
              v.islandKind == 1 || v.islandKind == 3 ? QStringLiteral("1") : QStringLiteral("2")});
    k.append({QStringLiteral("契約区分"), v.noPlates ? QStringLiteral("2") : QStringLiteral("3")});
    k.append({QStringLiteral("特種用途"), lookups.specialUseCode(v.specialUse.trimmed())});
    k.append({QStringLiteral("使用の本拠地"), lookups.baseCode(v.base.trimmed())});
    k.append({QStringLiteral("車名"), lookups.carNameOf(v.carName)});
    // The return file is named by the chassis number; a number that cannot name a file sends nothing.
    const std::optional<QString> returnFile = EJibaiReturn_Path(v.returnDir, v.vehicleChassis);
    // The file name is made from vehicleChassis, while the 車台番号 key above carries chassis.
    if (!returnFile) {
        r.refusal = QStringLiteral("車台番号に使えない文字があるため e-JIBAI へ送信できません｡") +
                    QStringLiteral("\r\n") + QStringLiteral("車台番号は英数字と「-」で入力して下さい｡");
        return r;
    }
    k.append({QStringLiteral("連携情報ダウンロード先パスファイル名"), *returnFile});
    k.append({QStringLiteral("OSS連携項目"), v.ossLink ? QStringLiteral("1") : QStringLiteral("0")});
    // Looks at the final values, after conversion and lookup, so codes and paths are covered as
    // well. The refusal is set anew for each key and is empty after the last one when all can be
    // sent. Here the keys are emptied on a refusal.
    for (const auto& [key, value] : std::as_const(k)) {
        r.refusal = unsendable(fieldOfKey(key), value);
        if (!r.refusal.isEmpty()) {
            k.clear();
            return r;
        }
    }
    return r;
}

bool EJibaiParam_Write(const QString& path, const ParamKeys& keys)
{
    // The old request goes first, so that no key of an earlier application survives. If it cannot
    // be removed, nothing is written and the caller gets false.
    if (QFile::exists(path) && !QFile::remove(path))
        return false;
    QList<ini::ProfileKey> batch;
    // An empty value is written as an empty key (a null one would delete it).
    for (const auto& [key, value] : keys)
        batch.append({QStringLiteral("BODY"), key, value.isNull() ? QStringLiteral("") : value});
    // The request is this workstation's file for the e-JIBAI program, made whole for each send.
    return ini::WriteExchangeFile(path, batch).ok();
}

} // namespace lm::forms

/*
 * Builds an OCR address code by looking an address up in the master level by level: prefecture,
 * then city, then town. Each level keeps the longest leading text the master knows and passes the
 * rest on, so the order of the lookups is fixed, and one AddressRec carries the names and codes
 * between them. A failed level is reported and ends the search with the code found so far. A
 * separate function cuts an address number into two fixed-width fields.
 */
#include "print/ocr_address.h"

#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "settings/sysinit_settings.h"
#include "store/address_master.h"

namespace lm::print
{

namespace
{

constexpr int kNotFound = 4;

int cityCodeDigits()
{
    return settings::sysIni().CityCodeDigits();
}

QString prefectureName(const QString& address)
{
    // These names do not end in 県, so the search below would miss them.
    for (const QString& whole : {QStringLiteral("東京都"), QStringLiteral("北海道"), QStringLiteral("大阪府"),
                                 QStringLiteral("京都府")})
        if (address.startsWith(whole))
            return whole;
    // Four characters suffice for the longest name, 神奈川県; a 県 further along belongs to some other
    // word and must not count.
    const qsizetype ken = address.left(4).indexOf(u'県');
    return ken >= 0 ? address.left(ken + 1) : QString();
}

// The longest leading part of `candidate` that the master knows at `level`; each character taken off
// its end goes to the front of `remainder`. Returns the last lookup's result.
int longestKnown(QString& candidate, QString& remainder, AddressRec& rec, QString AddressRec::*name,
                 int level)
{
    // With AB known and ABCD given, ABCD and ABC fail, leaving AB in candidate and CD in
    // remainder. The last character is never taken off, and a result other than kNotFound ends the
    // loop at once.
    const int digits = cityCodeDigits();
    for (;;) {
        rec.*name = candidate;
        int show = 0;
        const int result = Address_Lookup(digits, 0, rec, show, level, 1);
        if (result != kNotFound || candidate.size() < 2)
            return result;
        remainder.prepend(candidate.back());
        candidate.chop(1);
    }
}

QString placedCityCode(const QString& code, int cityForm)
{
    // Fills three columns from a two-digit code: "12" becomes " 12", "012" or "12 ".
    const QString two = code.trimmed();
    switch (cityForm) {
    case 1:
        return QStringLiteral(" ") + two;
    case 2:
        return QStringLiteral("0") + two;
    default:
        return two + QStringLiteral(" ");
    }
}

} // namespace

QString Ocr_AddressToCode(QString& address, const QString& fieldName, AddressRec& rec, int cityForm,
                          QString& rest)
{
    const QString title = fieldName + QStringLiteral("住所からコードを検索");
    auto fail = [&title](const QString& text) { Msg_Exclamation(text, title, 0); };
    rest.clear();
    rec.都道府県名.clear();
    rec.市区郡名.clear();
    rec.町村小字名.clear();
    address = vb::StrConv(address, vb::vbNarrow);

    const QString pref = prefectureName(address);
    if (pref.isEmpty()) {
        fail(QStringLiteral("都道府県を識別できません！"));
        return {};
    }
    rec.都道府県名 = pref;
    int show = 0;
    int result = Address_Lookup(cityCodeDigits(), 0, rec, show, 1, 1);
    if (result != 0) {
        fail(result == kNotFound ? QStringLiteral("住所マスターに都道府県が登録されていません！")
                                 : QStringLiteral("都道府県コードの検索においてデータベースエラー発生！"));
        return {};
    }
    QString code = rec.都道府県コード.left(2);
    if (address == pref || fieldName == QStringLiteral("使用本拠地"))
        return code;

    // The city candidate starts as everything after the prefecture; the lookup moves what is not
    // city into town.
    QString city = address.mid(pref.size()), town;
    result = longestKnown(city, town, rec, &AddressRec::市区郡名, 2);
    if (result != 0) {
        fail(result == kNotFound ? QStringLiteral("住所マスターに市区郡が登録されていません！")
                                 : QStringLiteral("市区郡コードの検索においてデータベースエラー発生！"));
        return code;
    }
    // A three-digit master code fills the columns by itself, so cityForm matters only for shorter
    // codes.
    code += cityCodeDigits() == 3 ? rec.市区郡コード.left(3) : placedCityCode(rec.市区郡コード, cityForm);
    if (town.isEmpty())
        return code;

    QString number;
    result = longestKnown(town, number, rec, &AddressRec::町村小字名, 3);
    if (result != 0 && result != kNotFound) {
        fail(QStringLiteral("町村小字コードの検索においてデータベースエラー発生！"));
        return code;
    }
    for (qsizetype i = 0; i < number.size(); ++i) {
        if (number.at(i).isDigit()) {
            rest = Text_StrConv(number.mid(i), vb::vbKatakana, vb::vbNarrow);
            break;
        }
    }
    if (result == kNotFound) {
        fail(QStringLiteral("住所マスターに町村小字が登録されていません！"));
        return code;
    }
    // Two, three and seven characters make up the 12 of a complete code.
    return code + rec.町村小字コード.left(7);
}

void Ocr_SplitChome(const QString& number, int length, QString& chome, QString& rest)
{
    qsizetype p = number.indexOf(u'丁');
    if (p < 0)
        p = number.indexOf(u'-');
    // Only one or two characters before the mark count as 丁目: "12-3" gives "12" and "3", while
    // "123-4" stays whole as a lot number.
    const qsizetype pos = p + 1; // counted from 1; 0 when there is neither
    QString remainder = number;
    chome.clear();
    if (pos == 2 || pos == 3) {
        chome = number.left(pos - 1);
        remainder = number.mid(pos - 1);
    }
    chome = (chome + QStringLiteral("  ")).left(2);
    QString lot;
    // Each run of double-byte characters becomes one hyphen, so "5番3号" turns into "5-3-" and, once
    // trimmed, "5-3".
    for (const QChar c : remainder) {
        if (cp932::encode(QString(c)).size() == 1)
            lot += c;
        else if (!lot.isEmpty() && !lot.endsWith(u'-'))
            lot += u'-';
    }
    // The separator stays at the front of remainder after the split and may leave a hyphen here.
    if (lot.startsWith(u'-'))
        lot.remove(0, 1);
    if (lot.endsWith(u'-'))
        lot.chop(1);
    rest = (lot + QString(qMax(length, 0), u' ')).left(qMax(length, 0));
}

} // namespace lm::print

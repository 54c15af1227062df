/*
 * Reads fixed-size records from the reader's file and turns their byte ranges into the values a
 * screen shows. CarDeed_Read fetches one whole record, CarDeed_Values cuts it into fields, and
 * CarDeed_Requester picks the requester's entries from those values and the screen;
 * CarDeed_MarkTaken sets the record's flag byte in the file. Offsets count bytes from 0, while
 * record numbers count from 1. Content that cannot be used does not stop the conversion: it leaves
 * a text in refusal, which the caller must check before using the values. CarDeedRecordWriter
 * builds records of the same layout.
 */
#include "links/cardeed.h"

#include "base/config_paths.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "print/box_limits.h"
#include "vehicle/value_formats.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <tuple>

namespace lm::links
{

QString CarDeedRecord::field(int offset, int length) const
{
    return Bytes_ToText(IndexedBytes(bytes, 0), offset, int16_t(length)).text;
}

// A blank field is 0, while nullopt means text that is no whole number in range. The upper limit
// follows the width, so 3 bytes allow 0 to 999.
std::optional<int> CarDeedRecord::number(int offset, int length) const
{
    const QString text = field(offset, length);
    if (text.trimmed().isEmpty())
        return 0;
    int most = 0;
    // Stops at nine digits, as 999999999 is the longest row of nines an int can hold.
    for (int i = 0; i < length && i < 9; ++i)
        most = most * 10 + 9;
    if (const std::optional<int64_t> n = vb::WholeIn(text, 0, most))
        return int(*n);
    return std::nullopt;
}

QString CarDeed_FilePath(const QString& readerFolder)
{
    return cfgpath::join(readerFolder, QStringLiteral("CarDeedData.bin"));
}

std::optional<CarDeedRecord> CarDeed_Read(const QString& file, int recordNo)
{
    if (recordNo < 1)
        return std::nullopt;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The cast comes before the multiplication, so a large record number does not overflow int.
    if (!f.seek(qint64(recordNo - 1) * kCarDeedRecordSize))
        return std::nullopt;
    CarDeedRecord r;
    r.bytes = f.read(kCarDeedRecordSize);
    // A record past the end of the file, or one cut short, gives fewer bytes and is refused.
    if (r.bytes.size() != kCarDeedRecordSize)
        return std::nullopt;
    return r;
}

// A missing file counts as success, as there is nothing to mark.
bool CarDeed_MarkTaken(const QString& file, int recordNo)
{
    // Has to come before the open: ReadWrite would create the missing file.
    if (!QFileInfo::exists(file))
        return true;
    if (recordNo < 1)
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    // Only a record the file holds whole is marked, and only its flag byte is written: whatever the
    // reader wrote into the file meanwhile stays as it is.
    const qint64 start = qint64(recordNo - 1) * kCarDeedRecordSize;
    // Without this test the write could go past the end and lengthen the file with a partial
    // record.
    if (f.size() < start + kCarDeedRecordSize)
        return false;
    if (!f.seek(start + kCarDeedTakenOffset))
        return false;
    // The write is buffered, so a failure on the disk may show up only in the flush.
    return f.write("1", 1) == 1 && f.flush();
}

namespace
{

// "yyyy/mm/dd" from the parts as the certificate gives them; no date when the calendar has no such day.
QDate cardeedDate(int year, int month, int day)
{
    if (year == 0 || month == 0 || day == 0)
        return {};
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

QString plain(int value)
{
    return QString::number(value);
}

// Code 0 stands for no code and gives an empty text, where plain() gives "0". Leading zeros are
// lost: "00123" becomes "123".
QString codeText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

// Remarks without a noise entry give an empty text. "平成10年騒音" gives "平成10年～", and "平成9年騒音" matches
// none of the listed years and gives "平成9年以前".
QString CarDeed_NoiseYear(const QString& remarks)
{
    // Narrowing first lets full-width digits match the year numbers below.
    const QString t = vb::StrConv(remarks, vb::vbNarrow).trimmed();
    if (!t.contains(QStringLiteral("年騒音")))
        return {};
    for (int year : {10, 11, 12, 13})
        if (t.contains(QString::number(year) + QStringLiteral("年騒音")))
            return QStringLiteral("平成%1年～").arg(year);
    return QStringLiteral("平成9年以前");
}

// The order of the reads matters: the first field that fails sets the refusal and later ones do
// not replace it. The conversion runs to its end all the same, with 0 for each number that failed.
CarDeedValues CarDeed_Values(const CarDeedRecord& r)
{
    CarDeedValues v;
    // A number field the record's digits cannot hold: the record is not used, and the field is named.
    const auto number = [&](int offset, int length, const char16_t* name) {
        const std::optional<int> n = r.number(offset, length);
        if (!n && v.refusal.isEmpty())
            v.refusal = QStringLiteral("車検証読取ﾃﾞｰﾀの") + QString::fromUtf16(name) + u'[' +
                        r.field(offset, length).trimmed() + QStringLiteral("]は数値として扱えません｡");
        return n.value_or(0);
    };
    const QString office = Compact(r.field(0, 8).trimmed());
    // The office name takes exactly four characters, filled up with full-width blanks, so "品川"
    // gets two of them. A blank field becomes "中古新規".
    v.office = office.isEmpty() ? QStringLiteral("中古新規") : (office + QStringLiteral("　　　　")).left(4);
    v.classNo = (r.field(8, 3).trimmed() + QStringLiteral("   ")).left(3);
    v.kana = r.field(11, 2).trimmed();
    // Aligned to the right in four places: "12" becomes two blanks and "12".
    v.serial = vb::StrConv(r.field(13, 4), vb::vbNarrow).trimmed().rightJustified(4, u' ');

    const QString first = r.field(25, 6);
    const int fy = first.left(4).toInt(), fm = first.mid(4, 2).toInt();
    // "202304" gives 2023/04/01. A month of 00 gives January, as in "202300" to 2023/01/01, and
    // monthUnstated tells that the month was filled in; a year of 0 gives no date.
    v.firstReg = fy == 0 ? QDate() : cardeedDate(fy, fm == 0 ? 1 : fm, 1);
    v.monthUnstated = fm == 0;
    const QString expiry = r.field(603, 8);
    v.expiry = cardeedDate(expiry.left(4).toInt(), expiry.mid(4, 2).toInt(), expiry.mid(6, 2).toInt());
    const QString issue = r.field(17, 8);
    v.issueDate = cardeedDate(issue.left(4).toInt(), issue.mid(4, 2).toInt(), issue.mid(6, 2).toInt());

    v.carName = r.field(65, 16).trimmed();
    v.bodyCode = r.field(62, 3).trimmed();
    number(62, 3, u"車体形状ｺｰﾄﾞ"); // the code stays text; a body code that is no number refuses the record
    v.bodyName = r.field(34, 28).trimmed();
    // The leading zeros are put back after the numeric check: 123 becomes "00123", and a blank
    // field "00000".
    v.designation = QStringLiteral("%1").arg(number(237, 5, u"型式指定番号"), 5, 10, QChar(u'0'));
    v.category = QStringLiteral("%1").arg(number(242, 4, u"類別区分番号"), 4, 10, QChar(u'0'));
    v.userName = r.field(380, 40).trimmed();
    v.userAddress = r.field(425, 80).trimmed();
    v.ownerName = r.field(246, 40).trimmed();
    v.ownerAddress = r.field(291, 80).trimmed();
    v.userNameCode = codeText(number(420, 5, u"使用者ｺｰﾄﾞ"));
    v.userAddrCode = codeText(number(505, 9, u"使用者住所ｺｰﾄﾞ"));
    v.ownerNameCode = codeText(number(286, 5, u"所有者ｺｰﾄﾞ"));
    v.ownerAddrCode = codeText(number(371, 9, u"所有者住所ｺｰﾄﾞ"));
    // The one-byte codes are not trimmed, so a blank stays a blank rather than an empty text.
    v.jijiCode = r.field(33, 1);
    v.youtoCode = r.field(32, 1);
    v.kindCode = r.field(31, 1);
    v.fuelCode = r.field(236, 1);
    v.chassis = r.field(132, 20).trimmed();
    v.model = r.field(196, 18).trimmed();
    v.engine = r.field(214, 18).trimmed();
    // A text longer than what its box on the screen takes (what its printed items hold) is refused as a
    // number is, naming the field: the box would keep only its head, unsaid.
    for (const auto& [text, box, name] :
         {std::tuple{&v.userName, print::Box::CustomerName, u"使用者氏名"},
          std::tuple{&v.userAddress, print::Box::CustomerAddress, u"使用者住所"},
          std::tuple{&v.ownerName, print::Box::CustomerName, u"所有者氏名"},
          std::tuple{&v.ownerAddress, print::Box::CustomerAddress, u"所有者住所"},
          std::tuple{&v.chassis, print::Box::Chassis, u"車台番号"},
          std::tuple{&v.engine, print::Box::EngineModel, u"原動機型式"}})
        if (v.refusal.isEmpty() && !print::Box_Holds(box, *text))
            v.refusal = QStringLiteral("車検証読取ﾃﾞｰﾀの") + QString::fromUtf16(name) + u'[' + *text +
                        QStringLiteral("]は") + print::Box_Room(box) +
                        QStringLiteral("までしか印字できません｡");

    // "000" marks a part as absent. 002 and 003 give "2+3/1.5", 002 and 000 give "2", 000 and 003
    // give "3/1.5"; with both absent the plain capacity at byte 84 is used.
    const QString a = r.field(90, 3), b = r.field(93, 3);
    const bool hasA = a != QStringLiteral("000"), hasB = b != QStringLiteral("000");
    const QString an = plain(number(90, 3, u"乗車定員")), bn = plain(number(93, 3, u"乗車定員"));
    if (hasA && hasB)
        v.capacity = an + u'+' + bn + QStringLiteral("/1.5");
    else if (hasA)
        v.capacity = an;
    else if (hasB)
        v.capacity = bn + QStringLiteral("/1.5");
    else
        v.capacity = plain(number(84, 3, u"乗車定員"));

    // The order in which the screen's number fields take their values.
    const struct {
        // The index is the number of the screen field and differs from the position in this table,
        // so sorting the rows by index would change both the order of v.numbers and which bad
        // field is named first.
        int index, offset, length;
        const char16_t* name;
    } numbers[] = {{1, 87, 3, u"乗車定員"},   {2, 96, 6, u"最大積載量"},  {3, 102, 6, u"最大積載量"},
                   {4, 108, 6, u"車両重量"},  {5, 120, 6, u"車両総重量"}, {6, 126, 6, u"車両総重量"},
                   {10, 176, 5, u"前前軸重"}, {11, 181, 5, u"前後軸重"},  {12, 186, 5, u"後前軸重"},
                   {13, 191, 5, u"後後軸重"}, {7, 152, 4, u"長さ"},       {14, 156, 4, u"長さ"},
                   {8, 160, 4, u"幅"},        {15, 164, 4, u"幅"},        {9, 168, 4, u"高さ"},
                   {16, 172, 4, u"高さ"}};
    for (const auto& n : numbers)
        v.numbers.emplace_back(n.index, number(n.offset, n.length, n.name));

    // The field holds hundredths: "0200" gives "2.00" and "0066" gives "0.66". Dividing by 100.0
    // keeps the decimals.
    v.displacement = vb::Format(number(232, 4, u"総排気量") / 100.0, QStringLiteral("#0.00"));
    v.displacementKw = v.fuelCode == QStringLiteral("6");
    // The remarks' first 512 bytes carry the noise regulation.
    v.noiseYear = CarDeed_NoiseYear(r.field(611, 512));
    return v;
}

// Party setting 3 and code setting 2 leave their member as a new RequesterChoice has it, so the
// caller can tell them from a real choice. Any party setting other than 1 to 3 means the user; any
// code setting other than 1 and 2 turns the codes on.
RequesterChoice CarDeed_RequesterChoice(int requesterSetting, int useCodesSetting)
{
    RequesterChoice c;
    switch (requesterSetting) {
    case 1:
        c.party = RequesterParty::Owner;
        break;
    case 2:
        c.party = RequesterParty::Blank;
        break;
    case 3:
        break;
    default:
        c.party = RequesterParty::User;
        break;
    }
    if (useCodesSetting != 2)
        c.useCodes = useCodesSetting != 1;
    return c;
}

// For the user, name and address come from the screen rather than the record, so what was changed
// there is carried over. Without useCodes the code fields all stay empty.
RequesterFill CarDeed_Requester(const CarDeedValues& v, RequesterParty party, bool useCodes,
                                const QString& screenUserName, const QString& screenUserAddress)
{
    RequesterFill f;
    switch (party) {
    case RequesterParty::Owner:
        f.name = v.ownerName;
        f.address = v.ownerAddress;
        break;
    case RequesterParty::Blank:
        break;
    case RequesterParty::User:
        f.name = screenUserName;
        f.address = screenUserAddress;
        break;
    }
    if (!useCodes)
        return f;
    f.userNameCode = v.userNameCode;
    f.userAddrCode = v.userAddrCode;
    if (party == RequesterParty::Owner) {
        f.reqNameCode = v.ownerNameCode;
        f.reqAddrCode = v.ownerAddrCode;
    } else if (party == RequesterParty::User) {
        f.reqNameCode = v.userAddrCode;
        f.reqAddrCode = v.userAddrCode;
    }
    return f;
}

CarDeedRecordWriter::CarDeedRecordWriter()
{
    // Starts all blank, so a field that is never written reads back as empty text or as the number
    // 0.
    rec_.bytes = QByteArray(kCarDeedRecordSize, ' ');
}

// The caller keeps offset + length within the record, as nothing here grows it. The exception is
// thrown before a byte changes, so the record stays as it was.
CarDeedRecordWriter& CarDeedRecordWriter::text(int offset, int length, const QString& value)
{
    // Whole characters of the field; a text the reader's CP932 record cannot carry is the caller's mistake.
    const std::optional<QByteArray> encoded = cp932::encodeExact(value);
    if (!encoded)
        throw std::invalid_argument("a reader record field has no CP932 form");
    // A double-byte character that would be split at the end of the field is dropped whole: two of
    // them in a field of 3 bytes leave the first and one blank.
    const QByteArray b = encoded->left(cp932::wholeBytes(*encoded, length));
    for (int i = 0; i < b.size(); ++i)
        rec_.bytes[offset + i] = b[i];
    // Blanks the rest of the field, so a shorter text leaves nothing of a longer one written
    // before.
    for (int i = int(b.size()); i < length; ++i)
        rec_.bytes[offset + i] = ' ';
    return *this;
}

} // namespace lm::links

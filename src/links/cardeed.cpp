#include "links/cardeed.h"

#include "base/config_paths.h"
#include "base/text_helpers.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "vehicle/value_formats.h"

#include <QFile>
#include <QFileInfo>

namespace lm::links
{

QString CarDeedRecord::field(int offset, int length) const
{
    return Bytes_ToText(IndexedBytes(bytes, 0), offset, int16_t(length)).text;
}

int CarDeedRecord::number(int offset, int length) const
{
    return int(vb::Val(field(offset, length)));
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
    if (!f.seek(qint64(recordNo - 1) * kCarDeedRecordSize))
        return std::nullopt;
    CarDeedRecord r;
    r.bytes = f.read(kCarDeedRecordSize);
    if (r.bytes.size() != kCarDeedRecordSize)
        return std::nullopt;
    return r;
}

bool CarDeed_MarkTaken(const QString& file, int recordNo)
{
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
    if (f.size() < start + kCarDeedRecordSize)
        return false;
    if (!f.seek(start + kCarDeedTakenOffset))
        return false;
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

QString codeText(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

} // namespace

QString CarDeed_NoiseYear(const QString& remarks)
{
    const QString t = vb::StrConv(remarks, vb::vbNarrow).trimmed();
    if (!t.contains(QStringLiteral("年騒音")))
        return {};
    for (int year : {10, 11, 12, 13})
        if (t.contains(QString::number(year) + QStringLiteral("年騒音")))
            return QStringLiteral("平成%1年～").arg(year);
    return QStringLiteral("平成9年以前");
}

CarDeedValues CarDeed_Values(const CarDeedRecord& r)
{
    CarDeedValues v;
    const QString office = Compact(r.field(0, 8).trimmed());
    v.office = office.isEmpty() ? QStringLiteral("中古新規") : (office + QStringLiteral("　　　　")).left(4);
    v.classNo = (r.field(8, 3).trimmed() + QStringLiteral("   ")).left(3);
    v.kana = r.field(11, 2).trimmed();
    v.serial = vb::StrConv(r.field(13, 4), vb::vbNarrow).trimmed().rightJustified(4, u' ');

    const QString first = r.field(25, 6);
    const int fy = first.left(4).toInt(), fm = first.mid(4, 2).toInt();
    v.firstReg = fy == 0 ? QDate() : cardeedDate(fy, fm == 0 ? 1 : fm, 1);
    v.monthUnstated = fm == 0;
    const QString expiry = r.field(603, 8);
    v.expiry = cardeedDate(expiry.left(4).toInt(), expiry.mid(4, 2).toInt(), expiry.mid(6, 2).toInt());
    const QString issue = r.field(17, 8);
    v.issueDate = cardeedDate(issue.left(4).toInt(), issue.mid(4, 2).toInt(), issue.mid(6, 2).toInt());

    v.carName = r.field(65, 16).trimmed();
    v.bodyCode = r.field(62, 3).trimmed();
    v.bodyName = r.field(34, 28).trimmed();
    v.designation = QStringLiteral("%1").arg(r.number(237, 5), 5, 10, QChar(u'0'));
    v.category = QStringLiteral("%1").arg(r.number(242, 4), 4, 10, QChar(u'0'));
    v.userName = r.field(380, 40).trimmed();
    v.userAddress = r.field(425, 80).trimmed();
    v.ownerName = r.field(246, 40).trimmed();
    v.ownerAddress = r.field(291, 80).trimmed();
    v.userNameCode = codeText(r.number(420, 5));
    v.userAddrCode = codeText(r.number(505, 9));
    v.ownerNameCode = codeText(r.number(286, 5));
    v.ownerAddrCode = codeText(r.number(371, 9));
    v.jijiCode = r.field(33, 1);
    v.youtoCode = r.field(32, 1);
    v.kindCode = r.field(31, 1);
    v.fuelCode = r.field(236, 1);
    v.chassis = r.field(132, 20).trimmed();
    v.model = r.field(196, 18).trimmed();
    v.engine = r.field(214, 18).trimmed();

    const QString a = r.field(90, 3), b = r.field(93, 3);
    const bool hasA = a != QStringLiteral("000"), hasB = b != QStringLiteral("000");
    const QString an = plain(int(vb::Val(a))), bn = plain(int(vb::Val(b)));
    if (hasA && hasB)
        v.capacity = an + u'+' + bn + QStringLiteral("/1.5");
    else if (hasA)
        v.capacity = an;
    else if (hasB)
        v.capacity = bn + QStringLiteral("/1.5");
    else
        v.capacity = plain(r.number(84, 3));

    // The order in which the screen's number fields take their values.
    const std::pair<int, std::pair<int, int>> numbers[] = {
        {1, {87, 3}},   {2, {96, 6}},   {3, {102, 6}},  {4, {108, 6}},  {5, {120, 6}}, {6, {126, 6}},
        {10, {176, 5}}, {11, {181, 5}}, {12, {186, 5}}, {13, {191, 5}}, {7, {152, 4}}, {14, {156, 4}},
        {8, {160, 4}},  {15, {164, 4}}, {9, {168, 4}},  {16, {172, 4}}};
    for (const auto& [index, place] : numbers)
        v.numbers.emplace_back(index, r.number(place.first, place.second));

    v.displacement = vb::Format(vb::Val(r.field(232, 4)) / 100.0, QStringLiteral("#0.00"));
    v.displacementKw = v.fuelCode == QStringLiteral("6");
    // The remarks' first 512 bytes carry the noise regulation.
    v.noiseYear = CarDeed_NoiseYear(r.field(611, 512));
    return v;
}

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
    rec_.bytes = QByteArray(kCarDeedRecordSize, ' ');
}

CarDeedRecordWriter& CarDeedRecordWriter::text(int offset, int length, const QString& value)
{
    QByteArray b = cp932::encode(value).left(length);
    for (int i = 0; i < b.size(); ++i)
        rec_.bytes[offset + i] = b[i];
    for (int i = int(b.size()); i < length; ++i)
        rec_.bytes[offset + i] = ' ';
    return *this;
}

} // namespace lm::links

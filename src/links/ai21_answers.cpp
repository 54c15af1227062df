/*
 * Builds the fixed-width answer frames of the dealer host from plain field texts. Ai21Answer_Frame
 * lays texts out on 255 blanks, and the header, vehicle, instruction and parts builders are
 * position tables on top of it. Ai21Answer_TcpRecord wraps a finished block for TCP, while the
 * line carries the bare frame. The positions must stay equal to those the answer store and the
 * item readers use.
 */
#include "links/ai21_answers.h"

#include "links/ai21_link.h"
#include "platform/codepage/codepage.h"

#include <stdexcept>

namespace lm::links
{

QByteArray Ai21Answer_Frame(const std::vector<std::pair<int, QString>>& fields)
{
    QByteArray f(kAi21TextSize, ' ');
    for (const auto& [position, text] : fields) {
        // The builder of a host's answers (tests and the companion simulator): a text it cannot carry
        // is the caller's mistake, never a "?".
        const std::optional<QByteArray> encoded = cp932::encodeExact(text);
        if (!encoded)
            throw std::invalid_argument("a host answer field has no CP932 form");
        // Only the end of the frame limits a text, not the width of its field: position 250 leaves
        // 255 - 250 + 1 = 6 bytes. Fields are written in list order, so an overlong text is
        // overwritten where a later field begins.
        const QByteArray b = encoded->left(cp932::wholeBytes(*encoded, kAi21TextSize - position + 1));
        for (int i = 0; i < b.size() && position - 1 + i < kAi21TextSize; ++i)
            f[position - 1 + i] = b[i];
    }
    return f;
}

QByteArray Ai21Answer_Header(const QString& command, const QString& result, int count)
{
    std::vector<std::pair<int, QString>> fields{
        {1, kAi21AnswerAddress}, {9, Ai21_AnswerCommand(command)}, {15, result}};
    // A negative count leaves positions 16 to 19 blank; a count of 7 is written as "0007".
    if (count >= 0)
        fields.push_back({16, QStringLiteral("%1").arg(count, 4, 10, QChar(u'0'))});
    return Ai21Answer_Frame(fields);
}

std::array<QByteArray, 4> Ai21Answer_VehicleBlocks(const Ai21VehicleAnswer& v)
{
    // Index 0 here is block 1 of the answer store, whose block 0 is the header. Without the serial
    // at position 9 the link refuses the vehicle.
    std::array<QByteArray, 4> b;
    b[0] = Ai21Answer_Frame({{1, v.orderNo},
                             {9, v.serial},
                             {13, v.classNo},
                             {16, v.kana},
                             {17, v.office},
                             {25, v.firstReg},
                             {33, v.kiroku},
                             {36, v.expiry},
                             {44, v.mileage},
                             {50, v.reception},
                             {58, v.completion},
                             {70, v.receptionist},
                             {90, v.shop}});
    b[1] = Ai21Answer_Frame({{1, v.requester},
                             {41, v.postCode},
                             {48, v.requesterAddress[0]},
                             {88, v.requesterAddress[1]},
                             {128, v.requesterAddress[2]},
                             {168, v.phone}});
    b[2] = Ai21Answer_Frame(
        {{1, v.user}, {48, v.userAddress[0]}, {88, v.userAddress[1]}, {128, v.userAddress[2]}});
    b[3] =
        Ai21Answer_Frame({{9, v.chassisModel}, {16, v.chassisSerial}, {23, v.designation}, {28, v.category}});
    return b;
}

std::vector<QByteArray> Ai21Answer_InstructionFrames(const std::vector<std::pair<QString, QString>>& items)
{
    std::vector<QByteArray> frames;
    // The last frame may hold fewer than three items: five items give a frame of three and one of
    // two, whose third place stays blank.
    for (size_t i = 0; i < items.size(); i += 3) {
        std::vector<std::pair<int, QString>> fields;
        for (size_t j = 0; j < 3 && i + j < items.size(); ++j) {
            fields.push_back({int(15 + 82 * j), items[i + j].first});
            fields.push_back({int(23 + 82 * j), items[i + j].second});
        }
        frames.push_back(Ai21Answer_Frame(fields));
    }
    return frames;
}

std::vector<QByteArray> Ai21Answer_PartsFrames(const std::vector<std::array<QString, 3>>& items)
{
    std::vector<QByteArray> frames;
    for (size_t i = 0; i < items.size(); i += 3) {
        std::vector<std::pair<int, QString>> fields;
        for (size_t k = 0; k < 3 && i + k < items.size(); ++k) {
            fields.push_back({int(15 + 64 * k), items[i + k][0]});
            fields.push_back({int(30 + 64 * k), items[i + k][1]});
            fields.push_back({int(60 + 64 * k), items[i + k][2]});
        }
        frames.push_back(Ai21Answer_Frame(fields));
    }
    return frames;
}

QByteArray Ai21Answer_TcpRecord(const QString& flag, int sequence, const QByteArray& block)
{
    QByteArray r(100, ' ');
    r[0] = '0';
    r[48] = flag.isEmpty() ? ' ' : char(flag.at(0).toLatin1());
    // Right-aligned in three bytes: 7 becomes two blanks and "7", while 1234 keeps its last three
    // digits, "234".
    const QByteArray seq = QByteArray::number(sequence).rightJustified(3, ' ');
    r.replace(49, 3, seq.right(3));
    // The 100 leading bytes and a block cut or padded to 255 make the 355 bytes of a record.
    return r + block.leftJustified(kAi21TextSize, ' ', true);
}

} // namespace lm::links

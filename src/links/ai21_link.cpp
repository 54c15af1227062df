/*
 * Encodes requests to the dealer host, reads fields and list items out of its 255-byte frames, and
 * words the data errors. The transports put received frames into the store of the single state
 * object that ai21() returns; the item readers append to its lists, and the session reads its
 * flags and texts. Positions count bytes, not characters, so a two-byte character takes two of
 * them.
 */
#include "links/ai21_link.h"

#include "base/text_helpers.h"
#include "platform/vb/vb.h"

namespace lm::links
{

QString Ai21_AnswerCommand(const QString& command)
{
    return u'2' + command.mid(1);
}

QString Ai21_RequestText(const QString& command, const QString& key)
{
    // The host reads the key as single-byte characters.
    const QString narrow = vb::StrConv(key, vb::vbNarrow);
    // For a key "12345678" the vehicle command carries "45678" and the others all eight
    // characters. The cut comes after the narrowing, so it counts the characters as they are sent.
    const QString part = command == kCmdVehicle ? narrow.right(5) : narrow;
    return (kAi21Address + command + part).leftJustified(kAi21TextSize, u' ', true);
}

QString Ai21Store::text(int block, int position, int length) const
{
    return Bytes_ToText(IndexedBytes(blocks[size_t(block)], 1), position, int16_t(length)).text;
}

namespace
{

QString fieldOf(const QByteArray& frame, int position, int length)
{
    // Padding lets a field that lies past the end of a short frame be read as blanks.
    return Bytes_ToText(IndexedBytes(frame.leftJustified(kAi21TextSize, ' ', true), 1), position,
                        int16_t(length))
        .text;
}

} // namespace

std::optional<int> Ai21_ItemCount(const QByteArray& header)
{
    // Zero is a valid count here; the caller decides whether an empty list is an error.
    if (const std::optional<int64_t> n = vb::WholeIn(fieldOf(header, 16, 4), 0, 9999))
        return int(*n);
    return std::nullopt;
}

void Ai21_TakeInstructions(std::vector<Ai21Instruction>& list, const QByteArray& frame, int count,
                           int textBytes)
{
    // The count is for the whole list and not for the frame: with a count of 4 the first frame
    // adds three items and the second one. Blank places behind the last item are thus not added.
    for (int j = 0; j < 3 && int(list.size()) < count; ++j)
        list.push_back({fieldOf(frame, 15 + 82 * j, 8), fieldOf(frame, 23 + 82 * j, textBytes)});
}

void Ai21_TakeParts(std::vector<Ai21Part>& list, const QByteArray& frame, int count, bool* badQuantity)
{
    for (int k = 0; k < 3 && int(list.size()) < count; ++k) {
        const QString q = fieldOf(frame, 60 + 64 * k, 3);
        // Three digits in tenths; a field that holds no such number is told (and its leading number, when
        // the field can hold it, taken).
        std::optional<double> value = vb::NumberIn(q, 0, 999);
        if (!value) {
            const double lead = vb::Val(q);
            // A field "12X" gives 12 and sets the flag; a leading number below zero gives 0. The
            // value stays in tenths, so "015" is stored as 15.
            value = lead >= 0 && lead <= 999 ? lead : 0.0;
            if (badQuantity)
                *badQuantity = true;
        }
        list.push_back({fieldOf(frame, 15 + 64 * k, 15), fieldOf(frame, 30 + 64 * k, 30), float(*value)});
    }
}

QString Ai21_DataErrorText(Ai21Transport t, int code, const QString& value, const QString& expected,
                           const QString& key, bool instructions)
{
    const auto wide = [](const QString& s) { return vb::StrConv(s, vb::vbWide); };
    const QString crlf = QStringLiteral("\r\n");
    if (t == Ai21Transport::Tcp) {
        switch (code) {
        case 1:
            return QStringLiteral("トヨタ新ａｉ２１から受信した区分アドレスが不正です｡") + crlf +
                   QStringLiteral("実際に受信した区分アドレスは ") + wide(value) + QStringLiteral(" でした｡");
        case 2:
            return QStringLiteral("トヨタ新ａｉ２１から受信したコマンドが不正です｡") + crlf +
                   QStringLiteral("通信仕様上でのコマンドは ") + wide(expected) + QStringLiteral(" ですが") +
                   crlf + QStringLiteral("実際に受信したコマンドは ") + wide(value) +
                   QStringLiteral(" でした｡");
        case 3:
            return QStringLiteral("要求した受注番号 ") + key.right(5) +
                   QStringLiteral(" に該当する車両がトヨタ新ａｉ２１に存在しません｡");
        case 4:
            return QStringLiteral("トヨタ新ａｉ２１から受信した検索結果コードが不正です｡") + crlf +
                   QStringLiteral("通信仕様上での検索結果コードは ") + wide(QStringLiteral("1")) +
                   QStringLiteral(" ですが") + crlf + QStringLiteral("実際に受信した検索結果コードは ") +
                   wide(value) + QStringLiteral(" でした｡");
        case 9:
            return QStringLiteral("トヨタ新ａｉ２１に交換部品データが入力されていません｡");
        case 11:
            return QStringLiteral("トヨタ新ａｉ２１から受信した件数が不正です｡") + crlf +
                   QStringLiteral("実際に受信した件数は ") + wide(value) + QStringLiteral(" でした｡");
        case 10:
            return QStringLiteral("トヨタ新ａｉ２１に作業指示データが入力されていません｡");
        // Codes 5 to 8 have no TCP wording of their own and take the line's texts below; an
        // unknown code ends with an empty text.
        default:
            break;
        }
    }
    switch (code) {
    case 1:
        return QStringLiteral("C90/AI21から受信した区分ｱﾄﾞﾚｽ(=") + value + QStringLiteral(")が不正です");
    case 2:
        return QStringLiteral("C90/AI21から受信したｺﾏﾝﾄﾞ(=") + value + QStringLiteral(")が不正です");
    case 3:
        return instructions ? QStringLiteral("C90/AI21に該当する車両データがありません")
                            : QStringLiteral("C90/AI21に該当する車両ﾃﾞｰﾀがありません");
    case 4:
        return QStringLiteral("C90/AI21から受信した検索結果(=") + value + QStringLiteral(")が不正です");
    case 5:
        return QStringLiteral("C90/AI21から規定数を超えて(=") + value +
               QStringLiteral(")ﾃﾞｰﾀが送信されました");
    case 6:
        return QStringLiteral("C90/AI21から通信中断通知を受信しました");
    case 7:
        return QStringLiteral("C90/AI21から回線切断通知を受信しました");
    case 8:
        return QStringLiteral("受信したﾃｷｽﾄ長(=") + value + QStringLiteral(")が仕様と違います");
    case 9:
        return QStringLiteral("C90/AI21に交換部品が入力されていません");
    case 10:
        return QStringLiteral("C90/AI21に作業指示が入力されていません");
    case 11:
        return QStringLiteral("C90/AI21から受信した件数(=") + value + QStringLiteral(")が不正です");
    default:
        return {};
    }
}

// The error stays until the caller clears it, and a later call replaces code and text. The release
// flag is left as it is.
void Ai21LinkState::setDataError(int code, const QString& text)
{
    dataError = true;
    dataErrorCode = code;
    errorDetail = text;
}

Ai21LinkState& ai21()
{
    // One state for the whole program, created on first use; the transports and the session work
    // on the same object, so a reset affects them together.
    static Ai21LinkState state;
    return state;
}

bool Ai21_VehicleBlockUsable(const Ai21Store& store)
{
    // A received frame of blanks still counts as present; only a missing one fails here.
    for (int block = 1; block <= 4; ++block)
        if (!store.has(block))
            return false;
    // The serial number is the part of the vehicle ID every job table is keyed by.
    return !store.text(1, 9, 4).trimmed().isEmpty();
}

} // namespace lm::links

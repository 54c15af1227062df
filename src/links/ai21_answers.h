#pragma once
// Answers of the dealer host built from their fields: what the host simulator of the demo sends and
// what the tests feed the link with.

#include <QByteArray>
#include <QString>
#include <array>
#include <utility>
#include <vector>

namespace lm::links
{

// A 255-byte frame with the texts at their 1-based positions (CP932), blanks elsewhere.
QByteArray Ai21Answer_Frame(const std::vector<std::pair<int, QString>>& fields);
// The header of an answer to `command`: address, answer command, search result and item count.
QByteArray Ai21Answer_Header(const QString& command, const QString& result, int count = -1);

// The fields of a vehicle answer.
struct Ai21VehicleAnswer {
    QString orderNo = QStringLiteral("12345678");
    QString serial = QStringLiteral("1234"), classNo = QStringLiteral("500"), kana = QStringLiteral("ｻ");
    QString office = QStringLiteral("品川");
    QString firstReg = QStringLiteral("20150401"), kiroku = QStringLiteral("1");
    QString expiry = QStringLiteral("20260331");
    QString mileage = QStringLiteral("012345");
    QString reception = QStringLiteral("20240603");
    QString completion = QStringLiteral("202406051730");
    QString receptionist = QStringLiteral("佐藤"), shop = QStringLiteral("本店");
    QString requester = QStringLiteral("山田太郎"), postCode = QStringLiteral("1234567");
    std::array<QString, 3> requesterAddress{QStringLiteral("東京都品川区"), QStringLiteral("北品川1-2-3"),
                                            QString()};
    QString phone = QStringLiteral("03-1234-5678");
    QString user = QStringLiteral("山田花子");
    std::array<QString, 3> userAddress{QStringLiteral("東京都品川区"), QStringLiteral("南品川4-5-6"),
                                       QString()};
    QString chassisModel = QStringLiteral("ZRE142"), chassisSerial = QStringLiteral("1234567");
    QString designation = QStringLiteral("12345"), category = QStringLiteral("0001");
};
// Data blocks 1 to 4 of a vehicle answer.
std::array<QByteArray, 4> Ai21Answer_VehicleBlocks(const Ai21VehicleAnswer& v);
// Data frames of instructions (code, text) or parts (code, name, quantity digits), three items a frame.
std::vector<QByteArray> Ai21Answer_InstructionFrames(const std::vector<std::pair<QString, QString>>& items);
std::vector<QByteArray> Ai21Answer_PartsFrames(const std::vector<std::array<QString, 3>>& items);
// A TCP answer record carrying one block.
QByteArray Ai21Answer_TcpRecord(const QString& flag, int sequence, const QByteArray& block);

} // namespace lm::links

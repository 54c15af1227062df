#pragma once
// The dealer host's messages and the state both transports share: the request text, the answer store
// (five vehicle blocks, the instruction and parts lists), the header checks, the data errors with their
// texts, the link's step and error texts, and the flags the calling screens read while a line exchange
// runs.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace lm::links
{

inline constexpr int kAi21TextSize = 255;
inline const QString kAi21Address = QStringLiteral("N620HC90");
inline const QString kAi21AnswerAddress = QStringLiteral("HC90N620");

// Commands and their answers.
inline const QString kCmdVehicle = QStringLiteral("102000");
inline const QString kCmdInstr = QStringLiteral("104000");
inline const QString kCmdParts = QStringLiteral("105000");
inline const QString kCmdDelete = QStringLiteral("10A000");
QString Ai21_AnswerCommand(const QString& command); // "102000" -> "202000"

// The request: address, command and key part, blank-padded to 255 characters. The vehicle command
// carries the last five characters of the key, the others the whole key.
QString Ai21_RequestText(const QString& command, const QString& key);

struct Ai21Instruction {
    QString code, text;
};
struct Ai21Part {
    QString code, name;
    float quantity = 0; // tenths of a unit, as received
};

// What one exchange received. The store is emptied when an exchange starts, so a later step never
// reads what an earlier fetch left.
struct Ai21Store {
    // Blocks 0 (header) to 4 (data); a frame's 255 bytes, empty when not received.
    std::array<QByteArray, 5> blocks;
    std::vector<Ai21Instruction> instructions;
    std::vector<Ai21Part> parts;

    void clear() { *this = Ai21Store{}; }
    bool has(int block) const { return !blocks[size_t(block)].isEmpty(); }
    // Text of a field by 1-based position and byte length (bytes that are no character are skipped).
    QString text(int block, int position, int length) const;
};

// Items of one data frame appended to the lists until the header's count: three per frame. Instructions
// take a code of 8 bytes and a text of `textBytes` (30 on the line, 60 over TCP) from 15 + 82 j and
// 23 + 82 j; parts a code of 15, a name of 30 and a quantity of 3 from 15, 30 and 60 + 64 k. A quantity
// that is no number counts as its leading number and sets *badQuantity.
void Ai21_TakeInstructions(std::vector<Ai21Instruction>& list, const QByteArray& frame, int count,
                           int textBytes);
void Ai21_TakeParts(std::vector<Ai21Part>& list, const QByteArray& frame, int count, bool* badQuantity);
// The item count of a header (positions 16-19): a whole number of up to four digits, nothing for a field
// that holds none (the header is then refused with data error 11).
std::optional<int> Ai21_ItemCount(const QByteArray& header);

// Which transport's texts a data error takes.
enum class Ai21Transport { Bsc, Tcp };
// The texts of the data errors (1 address, 2 command, 3 no vehicle, 4 result, 5 frames, 6 and 7 end
// notices, 8 length, 9 no parts, 10 no instructions, 11 an item count that is no number). `value` is what was
// received (or the frame number, the length); `expected` the expected command; `key` the link key (TCP code
// 3); `instructions` picks the wording of BSC code 3.
QString Ai21_DataErrorText(Ai21Transport t, int code, const QString& value, const QString& expected = {},
                           const QString& key = {}, bool instructions = false);

// The link's state for one call of the session.
struct Ai21LinkState {
    QString modeTitle, stepText, operationText, errorDetail;
    bool macroError = false, releaseNeeded = false, dataError = false, tcpError = false, logOn = false;
    int dataErrorCode = 0;
    // A line exchange runs (set by the callers) and the user interrupted it.
    bool hostLinkActive = false;
    bool hostCancelled = false;
    Ai21Store store;

    // Sets a data error with its text.
    void setDataError(int code, const QString& text);
    void reset() { *this = Ai21LinkState{}; }
};
Ai21LinkState& ai21();

// A vehicle answer is usable when all four data blocks came (the vehicle is read from each) and the
// first names a vehicle; any other is no vehicle found.
bool Ai21_VehicleBlockUsable(const Ai21Store& store);

} // namespace lm::links
